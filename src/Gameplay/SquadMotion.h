#pragma once
// What team mates and enemies share when they move: directions on the level
// of the track, the turn towards a heading, the stretch a step covered, and
// the finish line they measure the track against.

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

// Whether `point` lies within `reach` of the box from `low` to `high`.
bool WithinBox(Platform::Vec3 point, Platform::Vec3 low, Platform::Vec3 high, float reach);
// What a box that turns points away before measuring is widened by: far more
// than the rounding of any distance on a track, so near its edge the measure
// alone decides.
inline constexpr float BoxSlack = 0.01f;

// The stretch a runner or team mate covered in his latest step. Reach is
// measured to the whole stretch, so one long frame cannot carry two players
// past each other unseen: at the slowest frame a chasing team mate and its
// enemy close 3.67 units, far more than the reach of 1.
class Stride {
public:
    void Record(Platform::Vec3 from, Platform::Vec3 to, long long frame);
    // From `point` to the nearest place of the stretch while it is this
    // frame's or the last one's (updates run in any order) and it still ends
    // where the mover stands; otherwise to where he stands, as he was placed
    // or knocked back since.
    float DistanceFrom(Platform::Vec3 point, Platform::Vec3 standing, long long frame) const;
    // Where the stretch that DistanceFrom measures to begins: `standing` when
    // it measures from where the mover stands.
    Platform::Vec3 Start(Platform::Vec3 standing, long long frame) const;
    // DistanceFrom(point, standing, frame) <= reach, with a point plainly
    // outside the box around the stretch turned away before any measuring:
    // most of a level's pickups lie far down the track.
    bool Reaches(Platform::Vec3 point, Platform::Vec3 standing, long long frame, float reach) const;

private:
    Platform::Vec3 m_From{0.0f};
    Platform::Vec3 m_To{0.0f};
    long long m_Frame = -2;
};

// The current level's finish line, or null before the level flow has found
// one (it reports a level without one).
const FinishLine* CurrentFinishLine();

}  // namespace SquadMotion
}  // namespace Dunro::Brindle::Gameplay
