#include "UI/UIAnimation_Shake_A.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"

namespace Dunro::Brindle::UI {

void UIAnimation_Shake_A::Read(Platform::Authored& a) {
    a("m_Radius", m_Radius);
    a("m_Speed", m_Speed);
}

// The sine's argument in double precision: the clock runs for the whole session.
void UIAnimation_Shake_A::OnUpdate() {
    const double t = GetEngine().GetTime().Clock();
    const auto degrees = static_cast<float>(m_Radius * Platform::Math::Sin(static_cast<double>(m_Speed) * t));
    GetTransform().SetLocalRotation(Platform::Math::EulerDegrees(Platform::Vec3{0.0f, 0.0f, degrees}));
}

}  // namespace Dunro::Brindle::UI
