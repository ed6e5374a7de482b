#include "Platform/Core/Random.h"

namespace Platform {

namespace {

struct Product {
    std::uint64_t high;
    std::uint64_t low;
};

// The whole 128-bit product, from 32-bit halves: no wider type is needed.
Product Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Half = 0xffffffffu;
    const std::uint64_t lowLow = (a & Half) * (b & Half);
    const std::uint64_t highLow = (a >> 32) * (b & Half);
    const std::uint64_t lowHigh = (a & Half) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & Half) + (lowHigh & Half);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & Half)};
}

}  // namespace

Random::Random(std::uint64_t seed) : m_Engine(seed) {}

void Random::Seed(std::uint64_t seed) { m_Engine.seed(seed); }

// The generator's draws are the same on every build, but each C++ library
// spreads them over a range its own way; this is the one way, the desktop's
// library's (the draw times the count, its high word, the few draws that
// would favour the low values drawn again), so a seed keeps its game everywhere.
std::uint64_t Random::Below(std::uint64_t count) {
    Product product = Multiply(m_Engine(), count);
    if (product.low < count) {
        const std::uint64_t favoured = (0 - count) % count;
        while (product.low < favoured) product = Multiply(m_Engine(), count);
    }
    return product.high;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Below(count)));
}

float Random::Range(float a, float b) {
    if (!(b > a)) return a;
    // Both ends reachable: draw on a 2^24 grid over [0, 1] inclusive.
    constexpr std::uint64_t steps = 1u << 24;
    const float t = static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
    return a + (b - a) * t;
}

}  // namespace Platform
