#pragma once
// The look of a level: which background the level flow shows with it.

#include <cstdint>

namespace Dunro::Brindle::Gameplay {

enum class LevelThemes : std::int32_t { Field = 0, Jungle = 1, Island = 2, Desert = 3, Street = 4 };

}  // namespace Dunro::Brindle::Gameplay
