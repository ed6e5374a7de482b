/*
 * Sets the size of its object's rectangle when the component is created; a later change of screen
 * size is not followed here.
 */
#include "UI/CanvasSizeFix.h"

#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/RectTransform.h"

namespace Dunro::Brindle::UI {

void CanvasSizeFix::OnCreate() {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) return Platform::ReportBadField(*this, TypeName, "RectTransform", "is missing on its object");
    const Platform::Input& input = GetEngine().GetInput();
    // Both sides are made float first, since whole numbers would give 1080 / 1920 = 0.
    const float width = static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight()) * Height;
    rect->m_SizeDelta = Platform::Vec2{width, Height};
}

}  // namespace Dunro::Brindle::UI
