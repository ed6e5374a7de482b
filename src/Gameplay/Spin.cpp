#include "Gameplay/Spin.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace {

// Whole turns dropped in double precision, so a long session spins as smoothly as a short one.
float Wrapped(double degrees) { return static_cast<float>(std::fmod(degrees, 360.0)); }

}  // namespace

void Spin::Read(Platform::Authored& a) {
    a("Speed", Speed);
    a("Axis", Axis);
}

void Spin::OnStart() { m_InitRotation = GetTransform().LocalRotation(); }

// The turn (about z, then x, then y) is applied in the parent's frame after the initial rotation.
void Spin::OnUpdate() {
    const double turned = GetEngine().GetTime().Clock() * Speed;
    const Platform::Vec3 degrees{Wrapped(Axis.x * turned), Wrapped(Axis.y * turned), Wrapped(Axis.z * turned)};
    GetTransform().SetLocalRotation(Platform::Math::EulerDegrees(degrees) * m_InitRotation);
}
