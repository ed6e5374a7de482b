#pragma once
// Counters the player keeps (coins, the level, gold bars) start from stored
// values, which may sit at either end of their range. Adding to one stops at
// that end instead of wrapping round to the other.

#include <concepts>
#include <limits>

namespace Platform::Math {

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer value, Integer amount) {
    constexpr Integer Highest = std::numeric_limits<Integer>::max();
    constexpr Integer Lowest = std::numeric_limits<Integer>::min();
    if (amount > 0 && value > Highest - amount) return Highest;
    if (amount < 0 && value < Lowest - amount) return Lowest;
    return static_cast<Integer>(value + amount);
}

}  // namespace Platform::Math
