/*
 * Works out where interface objects lie from their place in the object tree. PlacementOf climbs to
 * the root by recursion, starts there from the screen's rectangle, and on the way back PlaceBelow
 * turns each parent's placement into its child's. The finished placement carries all that its
 * point conversions and hit tests need, so they do not go back to the tree.
 */
#include "Platform/UI/RectPlacement.h"

#include <cmath>

#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

Vec2 Turned(Vec2 v, float radians) {
    if (radians == 0.0f) return v;
    const float c = Math::Cos(radians);
    const float s = Math::Sin(radians);
    return Vec2{c * v.x - s * v.y, s * v.x + c * v.y};
}

// Scales first and turns after: with scale 2 and a quarter turn, the point (10, 0) lands 20 units
// above the pivot.
Vec2 RectPlacement::CanvasPoint(Vec2 point) const { return pivot + Turned(scale * point, rotation); }

Rect RectPlacement::CanvasRect() const {
    if (rotation == 0.0f) return UprightCanvasRect();
    // Which corner lies outermost depends on the angle, so all four go into the box.
    const Vec2 a = CanvasPoint(local.min);
    const Vec2 b = CanvasPoint(Vec2{local.max.x, local.min.y});
    const Vec2 c = CanvasPoint(local.max);
    const Vec2 d = CanvasPoint(Vec2{local.min.x, local.max.y});
    return Rect{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

// Turned back into the element's own units; a rectangle scaled flat on an
// axis covers only the line it lies on.
bool RectPlacement::Contains(Vec2 canvasPoint) const {
    if (rotation == 0.0f) return CanvasRect().Contains(canvasPoint);
    const Vec2 unturned = Turned(canvasPoint - pivot, -rotation);
    const Vec2 along = UprightCanvasRect().Size();
    if (along.x == 0.0f || along.y == 0.0f) return false;
    // A negative scale swaps the low and high corners; FromCorners puts them back in order,
    // without which no point would count as inside.
    return Rect::FromCorners(scale * local.min, scale * local.max).Contains(unturned);
}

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
