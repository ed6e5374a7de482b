#pragma once
// An axis-aligned rectangle of the interface: in canvas units or in screen
// pixels, origin at the lower left like every screen position of the engine.

#include <algorithm>

#include "Platform/Math/Math.h"

namespace Platform {

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromCorners(Vec2 a, Vec2 b) { return Rect{glm::min(a, b), glm::max(a, b)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a tap on the border of a button reaches it.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Scaled(float factor) const { return FromCorners(min * factor, max * factor); }
    bool operator==(const Rect&) const = default;
};

}  // namespace Platform
