#pragma once
// Per-scene look settings that gameplay switches: the distance fog.

#include "Platform/Math/Math.h"

namespace Platform {

struct Fog {
    bool enabled = false;
    Color color{0.75f, 0.85f, 1.0f, 1.0f};
    float start = 20.0f;
    float end = 80.0f;
};

struct RenderSettings {
    Fog fog;
    Color ambient{0.6f, 0.6f, 0.6f, 1.0f};
};

}  // namespace Platform
