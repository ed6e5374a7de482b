#pragma once
// The track as a player sees it: where the runner is, what stands ahead of
// him (obstacles, enemies, team mates still waiting, pickups), the finish
// line and the goal, and the camera the picture is seen through. Only what
// is shown counts, read from positions, tags and names: nothing of the
// game's own state.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {
class Camera;
class Collider;
class Engine;
class GameObject;
class Transform;
}  // namespace Platform

namespace Brindle {

class TrackView {
public:
    explicit TrackView(Platform::Engine& engine);

    // Looks at the scene as it is now, from its top objects down.
    void Look(const std::vector<Platform::GameObject*>& roots);

    std::optional<Platform::Vec3> Runner() const { return m_Runner; }
    std::optional<float> FinishZ() const { return m_FinishZ; }
    std::optional<Platform::Vec3> Goal() const { return m_Goal; }
    const std::vector<Platform::Vec3>& Enemies() const { return m_Enemies; }
    // Team mates ahead of the runner: those still waiting to join.
    const std::vector<Platform::Vec3>& WaitingTeammates() const { return m_WaitingTeammates; }
    const std::vector<Platform::Vec3>& Pickups() const { return m_Pickups; }
    Platform::Camera* Camera() const { return m_Camera; }

    // An obstacle reaches into the sphere, where it stands now.
    bool ObstacleAt(Platform::Vec3 center, float radius);

private:
    void Visit(const Platform::Transform& transform);
    void Sort(const Platform::Transform& transform);
    static bool IsPickup(const std::string& name);

    Platform::Engine& m_Engine;
    std::optional<Platform::Vec3> m_Runner;
    std::optional<float> m_FinishZ;
    std::optional<Platform::Vec3> m_Goal;
    std::vector<Platform::Vec3> m_Enemies;
    std::vector<Platform::Vec3> m_Teammates;
    std::vector<Platform::Vec3> m_WaitingTeammates;
    std::vector<Platform::Vec3> m_Pickups;
    Platform::Camera* m_Camera = nullptr;
    std::vector<Platform::Collider*> m_Found;
};

}  // namespace Brindle
