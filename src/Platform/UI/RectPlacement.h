#pragma once
// Where an element of the interface lies. Every element is placed inside its
// parent's rectangle (see RectTransform); a root canvas covers the screen in
// its own units, and an object without a rectangle takes its parent's, so a
// plain object can group elements. Layout follows position, scale and the
// turn of a rectangle about the axis out of the screen (a rocking logo): a
// turned element is drawn turned and hit where it is drawn. Turns of other
// axes are not part of it, and a turned element in a parent scaled unevenly
// stays a rectangle instead of being sheared.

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
    // Radians anticlockwise on the screen about the pivot: the turns of the element and its parents.
    float rotation = 0.0f;
    // The rectangle in the element's own units, relative to its pivot.
    Rect local;

    // A point in the element's own units (relative to its pivot) on the canvas.
    Vec2 CanvasPoint(Vec2 point) const;
    // The box that holds the (turned) rectangle.
    Rect CanvasRect() const;
    Rect ScreenRect() const { return CanvasRect().Scaled(pixelsPerUnit); }
    // The rectangle as it would lie without its turn.
    Rect UprightCanvasRect() const { return Rect::FromCorners(pivot + scale * local.min, pivot + scale * local.max); }
    // Whether a canvas point lies on the turned rectangle, edges included.
    bool Contains(Vec2 canvasPoint) const;
};

// `v` turned by `radians` anticlockwise.
Vec2 Turned(Vec2 v, float radians);

// The whole screen as the rectangle of objects that are on no canvas.
RectPlacement ScreenPlacement(const Input& input);
// The placement of `object` inside the placement of its parent.
RectPlacement PlaceBelow(const RectPlacement& parent, const GameObject& object);
// The placement of any object, worked out down from the top of its tree.
RectPlacement PlacementOf(const GameObject& object);

}  // namespace Platform
