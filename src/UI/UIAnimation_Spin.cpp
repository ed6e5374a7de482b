#include "UI/UIAnimation_Spin.h"

#include <cmath>

#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::UI {

// Whole turns dropped in double precision, so a long session turns as smoothly as a short one.
void UIAnimation_Spin::Pose(Platform::Transform& element, double t) {
    const double degrees = std::fmod(static_cast<double>(m_Speed) * t, 360.0);
    element.SetLocalRotation(Platform::Math::EulerDegrees(Platform::Vec3{0.0f, 0.0f, static_cast<float>(degrees)}));
}

}  // namespace Dunro::Brindle::UI
