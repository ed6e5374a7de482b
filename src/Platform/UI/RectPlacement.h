#pragma once
// Where an element of the interface lies. Every element is placed inside its
// parent's rectangle (see RectTransform); a root canvas covers the screen in
// its own units, and an object without a rectangle takes its parent's, so a
// plain object can group elements. Layout follows position and scale; the
// rotation of interface objects is not part of it.

#include "Platform/Math/Math.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class Canvas;
class GameObject;
class Input;

struct RectPlacement {
    // The root canvas above, or null: then the screen itself serves, one unit a pixel.
    const Canvas* canvas = nullptr;
    float pixelsPerUnit = 1.0f;
    // The canvas point of the element's pivot.
    Vec2 pivot{0.0f};
    // Canvas units per local unit: the scales of the element and of its parents.
    Vec2 scale{1.0f};
    // The rectangle in the element's own units, relative to its pivot.
    Rect local;

    Rect CanvasRect() const { return Rect::FromCorners(pivot + scale * local.min, pivot + scale * local.max); }
    Rect ScreenRect() const { return CanvasRect().Scaled(pixelsPerUnit); }
};

// The whole screen as the rectangle of objects that are on no canvas.
RectPlacement ScreenPlacement(const Input& input);
// The placement of `object` inside the placement of its parent.
RectPlacement PlaceBelow(const RectPlacement& parent, const GameObject& object);
// The placement of any object, worked out down from the top of its tree.
RectPlacement PlacementOf(const GameObject& object);

}  // namespace Platform
