/*
 * Enters the interface's classes in the registry it is given: those that sit on objects as
 * components, and the font, which texts refer to by pointer, as an asset. The registry is used
 * only during the call and not kept.
 */
#include "Platform/UI/UITypes.h"

#include "Platform/Content/ComponentRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/GridLayout.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Text.h"

namespace Platform {

void RegisterUITypes(ComponentRegistry& registry) {
    registry.AddComponent<Canvas>();
    registry.AddComponent<RectTransform>();
    registry.AddComponent<Image>();
    registry.AddComponent<RawImage>();
    registry.AddComponent<Text>();
    registry.AddComponent<Button>();
    registry.AddComponent<GridLayout>();
    registry.AddComponent<ScrollView>();
    registry.AddAsset<Font>();
}

}  // namespace Platform
