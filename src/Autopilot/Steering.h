#pragma once
// How a player steers: he looks a few units down the track, picks the lane
// across it that is clear of obstacles, keeps away from enemies and passes
// over team mates still waiting and pickups; then he drags his finger
// beside the joystick's base as far as he wants the runner to turn.
//
// The joystick floats: its base is where the finger went down, and it
// creeps after the finger (4 x the frame time of the gap each frame), so a
// finger held still stops steering. The base is modelled here from what the
// player sees of it, as he would keep his finger a little ahead of it.

#include "Platform/Math/Math.h"

namespace Brindle {

class TrackView;

class Steering {
public:
    // The runner keeps to this half width of the track.
    static constexpr float TrackHalfWidth = 3.5f;
    // A drag of this fraction of the screen's width turns the runner fully.
    static constexpr float FullDeflection = 0.1f;

    // The x across the track to make for now.
    static float ChooseLane(TrackView& view);
    // How far to turn, -1 (left) to 1 (right), to reach `lane` from `runnerX`.
    static float Deflection(float runnerX, float lane);

    // The finger went down here: the base is under it.
    void PlaceBase(Platform::Vec2 finger) { m_Base = finger; }
    // Where to hold the finger for `deflection`, then the base's creep over the coming frame.
    Platform::Vec2 FingerFor(float deflection, int screenWidth, float frameTime);
    Platform::Vec2 Base() const { return m_Base; }

private:
    static float LaneCost(TrackView& view, Platform::Vec3 runner, float lane);
    static float ObstacleCost(TrackView& view, Platform::Vec3 runner, float lane);

    Platform::Vec2 m_Base{0.0f};
};

}  // namespace Brindle
