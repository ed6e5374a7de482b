// The game's float functions and random draws over a sweep of arguments,
// one line for each: its name, how many values, and a hash of their bits.
// Built for the desktop and for the page; the page tests run both and want
// the same lines, so every build computes the game's numbers to the bit.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Platform/Core/Random.h"
#include "Platform/Math/Functions.h"
#include "Platform/Math/Math.h"

namespace {

namespace Math = Platform::Math;

struct Hash {
    std::uint64_t value = 14695981039346656037u;
    long count = 0;
    void Add(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) value = (value ^ ((bits >> (8 * i)) & 0xff)) * 1099511628211u;
        ++count;
    }
    void Add(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(std::uint64_t{bits});
    }
    void Add(double d) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        Add(bits);
    }
    void Print(const char* name) const {
        std::printf("%s %ld %016llx\n", name, count, static_cast<unsigned long long>(value));
    }
};

constexpr int Points = 200000;

// Evenly over [low, high].
float At(int i, float low, float high) { return low + (high - low) * (static_cast<float>(i) / Points); }

template <typename Function>
void Sweep(const char* name, float low, float high, Function f) {
    Hash hash;
    for (int i = 0; i <= Points; ++i) hash.Add(f(At(i, low, high), i));
    hash.Print(name);
}

}  // namespace

int main() {
    Sweep("Sin", -100.0f, 100.0f, [](float x, int) { return Math::Sin(x); });
    Sweep("Cos", -100.0f, 100.0f, [](float x, int) { return Math::Cos(x); });
    Sweep("Tan", -1.57f, 1.57f, [](float x, int) { return Math::Tan(x); });
    Sweep("Asin", -1.0f, 1.0f, [](float x, int) { return Math::Asin(x); });
    Sweep("Atan2", -100.0f, 100.0f, [](float x, int i) { return Math::Atan2(At(i * 7919 % Points, -5.0f, 5.0f), x); });
    Sweep("Exp2", -149.0f, 128.0f, [](float x, int) { return Math::Exp2(x); });
    Sweep("Log2", 1e-6f, 1e6f, [](float x, int) { return Math::Log2(x); });
    Sweep("Pow", 0.0f, 1.0f, [](float x, int i) { return Math::Pow(x, At(i * 7919 % Points, 0.0f, 0.1f)); });
    Sweep("SinOfClock", 0.0f, 3600.0f, [](float x, int) { return Math::Sin(50.0 * x + 0.25); });
    Sweep("CosOfClock", 0.0f, 3600.0f, [](float x, int) { return Math::Cos(30.0 * x + 0.25); });
    Sweep("Turn", -720.0f, 720.0f, [](float x, int) {
        return Math::ToEulerDegrees(Math::EulerDegrees({x, 0.5f * x, 10.0f})).y;
    });
    Hash draws;
    Platform::Random random(1);
    for (int i = 0; i < Points; ++i) {
        draws.Add(static_cast<std::uint64_t>(random.Range(-3, 1 + i % 1000)));
        draws.Add(random.Range(0.5f, 2.5f));
    }
    draws.Print("Random");
    return 0;
}
