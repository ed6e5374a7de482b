#pragma once
// Where the quads of a playing particle effect are. Each quad flies out of
// the effect's centre in a direction and at a pace of its own, slowing to a
// stop by the end of the effect while it shrinks and fades. Everything is
// worked out from the effect's age and seed, never from the game's random
// numbers, so the same play draws the same burst on every run. A looping
// effect spreads its quads over the loop, so it streams instead of pulsing.

#include <cstdint>

#include "Platform/Math/Math.h"

namespace Platform {

struct BurstParticle {
    // From the effect's centre, in world units.
    Vec3 offset{0.0f};
    // Half the quad's side, in world units.
    float size = 0.0f;
    // Multiplies the effect colour's alpha.
    float alpha = 0.0f;
};

struct BurstShape {
    float duration = 1.0f;
    float speed = 2.0f;
    bool loop = false;
};

// Half the side of a new quad.
inline constexpr float BurstParticleSize = 0.15f;

// Quad `index` of an effect `age` seconds into its play.
BurstParticle ParticleAt(const BurstShape& shape, std::uint32_t seed, int index, float age);

}  // namespace Platform
