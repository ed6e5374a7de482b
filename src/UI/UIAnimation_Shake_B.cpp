#include "UI/UIAnimation_Shake_B.h"

#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::UI {

void UIAnimation_Shake_B::Shake(Platform::Transform& element, double wave) {
    element.SetLocalScale(Platform::Vec3{static_cast<float>(1.0 + wave)});
}

}  // namespace Dunro::Brindle::UI
