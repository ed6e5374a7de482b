#include "Autopilot/Steering.h"

#include <algorithm>
#include <cmath>

#include "Autopilot/TrackView.h"

namespace Brindle {

namespace {

constexpr float LaneStep = 0.5f;
// How far ahead the player looks for obstacles, and how finely.
constexpr float LookAhead = 8.0f;
constexpr float LookStep = 1.0f;
// A little more than the runner's own reach (0.3) and a half body beside it.
constexpr float ClearRadius = 0.55f;
constexpr float EnemyReach = 12.0f;
constexpr float PickupReach = 8.0f;
constexpr float SideSpeedOverForward = 2.0f;  // the runner goes 8 across for 4 ahead

float Nearness(float gap, float width) { return std::max(0.0f, 1.0f - std::abs(gap) / width); }

}  // namespace

float Steering::ChooseLane(TrackView& view) {
    const Platform::Vec3 runner = *view.Runner();
    float best = runner.x;
    float bestCost = LaneCost(view, runner, runner.x);
    for (float lane = -TrackHalfWidth + 0.25f; lane <= TrackHalfWidth - 0.25f + 1e-3f; lane += LaneStep) {
        const float cost = LaneCost(view, runner, lane);
        if (cost < bestCost) {
            bestCost = cost;
            best = lane;
        }
    }
    return best;
}

float Steering::LaneCost(TrackView& view, Platform::Vec3 runner, float lane) {
    float cost = ObstacleCost(view, runner, lane);
    for (const Platform::Vec3& enemy : view.Enemies()) {
        const float ahead = enemy.z - runner.z;
        if (ahead > -0.5f && ahead < EnemyReach)
            cost += 40.0f * Nearness(lane - enemy.x, 2.0f) * (1.2f - ahead / EnemyReach);
    }
    for (const Platform::Vec3& mate : view.WaitingTeammates()) {
        const float ahead = mate.z - runner.z;
        if (ahead < LookAhead + 2.0f) cost -= 12.0f * Nearness(lane - mate.x, 1.5f);
    }
    for (const Platform::Vec3& pickup : view.Pickups()) {
        const float ahead = pickup.z - runner.z;
        if (ahead > 0.0f && ahead < PickupReach) cost -= 3.0f * Nearness(lane - pickup.x, 1.0f);
    }
    // A hand that moves no more than it must; and the middle near the finish, where the goal is.
    cost += 0.4f * std::abs(lane - runner.x);
    if (view.FinishZ() && *view.FinishZ() - runner.z < 6.0f) cost += 1.5f * std::abs(lane);
    return cost;
}

// The nearer a lane is blocked, the worse; the way across to it counts as well.
float Steering::ObstacleCost(TrackView& view, Platform::Vec3 runner, float lane) {
    float cost = 0.0f;
    for (float ahead = 0.5f; ahead <= LookAhead; ahead += LookStep) {
        // While the runner crosses to the lane he also goes forward.
        const float across = std::min(1.0f, ahead * SideSpeedOverForward / std::max(std::abs(lane - runner.x), 1e-3f));
        const float x = runner.x + (lane - runner.x) * across;
        if (view.ObstacleAt({x, runner.y, runner.z + ahead}, ClearRadius))
            cost += 100.0f * (1.0f - ahead / (LookAhead + 1.0f));
    }
    return cost;
}

float Steering::Deflection(float runnerX, float lane) { return std::clamp((lane - runnerX) / 0.6f, -1.0f, 1.0f); }

Platform::Vec2 Steering::FingerFor(float deflection, int screenWidth, float frameTime) {
    const Platform::Vec2 finger{m_Base.x + deflection * FullDeflection * static_cast<float>(screenWidth), m_Base.y};
    m_Base += (finger - m_Base) * std::clamp(4.0f * frameTime, 0.0f, 1.0f);
    return finger;
}

}  // namespace Brindle
