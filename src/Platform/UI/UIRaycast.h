#pragma once
// What the pointer touches at a screen point: the top-most pointer target of
// the shown canvases, and the button it belongs to. Canvases are searched top
// first; inside one, later siblings and children lie above earlier ones and
// their parent, as they are drawn. The first target found covers everything
// below it, whether it belongs to a button or not.

#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class Button;
class Canvas;
class GameObject;

struct UIHit {
    const GameObject* target = nullptr;
    // The nearest button at or above the target, on the same canvas; null when it has none.
    Button* button = nullptr;
};

UIHit RaycastCanvases(const std::vector<Canvas*>& bottomFirst, Vec2 pixels);

}  // namespace Platform
