#pragma once
// What team mates and enemies share when they move: directions on the level
// of the track, the turn towards a heading, and the finish line they measure
// the track against.

#include "Platform/Math/Math.h"

namespace Platform {
class Transform;
}

namespace Dunro::Brindle::Gameplay {

class FinishLine;

namespace SquadMotion {

// The direction with its height dropped: squads run on the track's level.
Platform::Vec3 Level(Platform::Vec3 direction);

// Smooths the rotation towards facing `direction` (world up as up) with
// `factor` × frame time, clamped to [0, 1].
void TurnTowards(Platform::Transform& transform, Platform::Vec3 direction, float factor, float frameTime);

// The current level's finish line, or null before the level flow has found
// one (it reports a level without one).
const FinishLine* CurrentFinishLine();

}  // namespace SquadMotion
}  // namespace Dunro::Brindle::Gameplay
