#include "UI/UIAnimation_Spin.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::UI {

void UIAnimation_Spin::Read(Platform::Authored& a) { a("m_Speed", m_Speed); }

// Whole turns dropped in double precision, so a long session turns as smoothly as a short one.
void UIAnimation_Spin::OnUpdate() {
    const double degrees = std::fmod(static_cast<double>(m_Speed) * GetEngine().GetTime().Clock(), 360.0);
    GetTransform().SetLocalRotation(
        Platform::Math::EulerDegrees(Platform::Vec3{0.0f, 0.0f, static_cast<float>(degrees)}));
}

}  // namespace Dunro::Brindle::UI
