#include "Platform/Core/Random.h"

namespace Platform {

Random::Random(std::uint64_t seed) : m_Engine(seed) {}

void Random::Seed(std::uint64_t seed) { m_Engine.seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> distribution(a, b - 1);
    return distribution(m_Engine);
}

float Random::Range(float a, float b) {
    if (!(b > a)) return a;
    // Both ends reachable: draw on a 2^24 grid over [0, 1] inclusive.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> distribution(0, steps);
    const float t = static_cast<float>(distribution(m_Engine)) / static_cast<float>(steps);
    return a + (b - a) * t;
}

}  // namespace Platform
