#include "Gameplay/RotationCurve.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

void RotationCurve::Read(Platform::Authored& a) {
    a("m_Curve", m_Curve);
    a("Axis", Axis);
    a("Speed", Speed);
}

void RotationCurve::OnStart() { m_Curve.CheckKeys(*this, "m_Curve"); }

// The cycle wraps by one only: a frame longer than a whole cycle leaves the
// timer above 1 (the curve holds its last key there) until the next frame.
void RotationCurve::OnUpdate() {
    timer += Speed * GetEngine().GetTime().DeltaTime();
    if (timer > 1.0f) timer -= 1.0f;
    GetTransform().SetLocalRotation(Platform::Math::AngleAxisDegrees(m_Curve.Evaluate(timer), Axis));
}
