/*
 * Turns a phase between 0 and 1 into a position. OnStart sets the phase and the centre; each
 * active OnUpdate lets Advance move the phase, then places the object afresh from the centre, so
 * rounding errors in its position do not build up.
 */
#include "Gameplay/Swing_A.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Engine.h"

void Swing_A::RegisterMethods(Platform::MethodTable<Swing_A>& methods) {
    methods.Add("Activate", &Swing_A::Activate);
    methods.Add("Deactivate", &Swing_A::Deactivate);
}

void Swing_A::Read(Platform::Authored& a) {
    a("Speed", Speed);
    a("Lerp", Lerp);
    a("Direction", Direction);
    a("InitPosition", InitPosition);
    a("Axis", Axis);
    a("Radius", Radius);
    a("m_StartPosition", m_StartPosition);
    a("m_IsActive", m_IsActive);
}

void Swing_A::OnStart() {
    // The values read for these three are replaced here; a start of 0.5 puts the object at its
    // centre.
    Lerp = m_StartPosition;
    Direction = 1;
    InitPosition = GetTransform().Position();
}

void Swing_A::OnUpdate() {
    if (!m_IsActive) return;
    Advance(GetEngine().GetTime().DeltaTime());
    // Axis is not normalized, so its length scales the reach: length 2 with Radius 3 swings 6
    // units to either side.
    const Platform::Vec3 reach = Axis * Radius;
    GetTransform().SetPosition(Platform::Math::Lerp(InitPosition - reach, InitPosition + reach, Lerp));
}

// A frame that would carry it past an end stops it exactly there and turns it.
void Swing_A::Advance(float frameTime) {
    if (Direction == 1) {
        Lerp += Speed * frameTime;
        if (Lerp >= 1.0f) {
            Lerp = 1.0f;
            Direction = -1;
        }
    } else if (Direction == -1) {
        Lerp -= Speed * frameTime;
        if (Lerp <= 0.0f) {
            Lerp = 0.0f;
            Direction = 1;
        }
    }
}
