#include "Platform/UI/RectPlacement.h"

#include "Platform/Core/Engine.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

RectPlacement ScreenPlacement(const Input& input) {
    RectPlacement screen;
    screen.local.max = Vec2{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
    return screen;
}

RectPlacement PlaceBelow(const RectPlacement& parent, const GameObject& object) {
    // The top-most canvas sets the units; a canvas below it is an element like any other.
    if (!parent.canvas)
        if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->Placement();
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->PlaceIn(parent);
    return parent;
}

RectPlacement PlacementOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    const RectPlacement above =
        parent ? PlacementOf(parent->Object()) : ScreenPlacement(object.GetScene().GetEngine().GetInput());
    return PlaceBelow(above, object);
}

}  // namespace Platform
