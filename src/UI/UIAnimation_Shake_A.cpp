#include "UI/UIAnimation_Shake_A.h"

#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::UI {

void UIAnimation_Shake_A::Shake(Platform::Transform& element, double wave) {
    const auto degrees = static_cast<float>(wave);
    element.SetLocalRotation(Platform::Math::EulerDegrees(Platform::Vec3{0.0f, 0.0f, degrees}));
}

}  // namespace Dunro::Brindle::UI
