#include "Platform/Render/Gl/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "Platform/Math/Functions.h"

namespace Platform {

namespace {

// An integer hash whose every output bit hangs on every input bit.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A number in [0, 1) drawn for quad `index`; `draw` tells its numbers apart.
float Draw(std::uint32_t seed, int index, std::uint32_t draw) {
    const std::uint32_t bits = Hash(seed ^ Hash(static_cast<std::uint32_t>(index) * 4u + draw));
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

// Mostly up and out, a few a little down: a burst on the ground.
Vec3 Direction(std::uint32_t seed, int index) {
    const float around = 2.0f * Math::Pi * Draw(seed, index, 0);
    const float up = -0.2f + 1.2f * Draw(seed, index, 1);
    const float out = std::sqrt(std::max(0.0f, 1.0f - up * up));
    return Vec3{out * Math::Cos(around), up, out * Math::Sin(around)};
}

}  // namespace

BurstParticle ParticleAt(const BurstShape& shape, std::uint32_t seed, int index, float age) {
    if (!(shape.duration > 0.0f) || !std::isfinite(age) || age < 0.0f) return {};
    float time = age;
    if (shape.loop) time = std::fmod(age + Draw(seed, index, 2) * shape.duration, shape.duration);
    if (time >= shape.duration) return {};
    const float life = time / shape.duration;
    const float pace = shape.speed * (0.5f + 0.5f * Draw(seed, index, 3));
    // At `pace` at first, slowing evenly to a stop when the effect ends.
    const float travelled = pace * shape.duration * (life - 0.5f * life * life);
    BurstParticle particle;
    particle.offset = Direction(seed, index) * travelled;
    particle.size = BurstParticleSize * (1.0f - 0.6f * life);
    particle.alpha = 1.0f - life * life;
    return particle;
}

}  // namespace Platform
