#pragma once
// The one random generator. Seedable, so a run can be replayed exactly.

#include <cstdint>
#include <random>

namespace Platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    void Seed(std::uint64_t seed);

    // Uniform in [a, b): b excluded. An empty range gives a.
    int Range(int a, int b);
    // Uniform in [a, b]: both ends included.
    float Range(float a, float b);

private:
    // Uniform in [0, count), count above 0.
    std::uint64_t Below(std::uint64_t count);

    std::mt19937_64 m_Engine;
};

}  // namespace Platform
