#pragma once
// A half-line in the world: where a finger on the screen points.

#include "Platform/Math/Math.h"

namespace Platform {

struct Ray {
    Vec3 origin{0.0f};
    // Unit length.
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
