/*
 * Walks the shown objects of the scene and sorts their positions by tag or name into what the
 * getters give out. Each Look starts from nothing, and picks the waiting team mates last, because
 * that needs the runner's position. The results then stand until the next Look, while ObstacleAt
 * asks the physics engine anew on each call.
 */
#include "Autopilot/TrackView.h"

#include <string>

#include "Autopilot/ShownNames.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"

namespace Brindle {

namespace {
// A team mate this far ahead of the runner is not in his formation yet.
constexpr float WaitingAhead = 1.2f;
}  // namespace

TrackView::TrackView(Platform::Engine& engine) : m_Engine(engine) {}

void TrackView::Look(const std::vector<Platform::GameObject*>& roots) {
    m_Runner.reset();
    m_FinishZ.reset();
    m_Goal.reset();
    m_Enemies.clear();
    m_Teammates.clear();
    m_WaitingTeammates.clear();
    m_Pickups.clear();
    m_Camera = nullptr;
    for (const Platform::GameObject* root : roots)
        if (root->ActiveInHierarchy()) Visit(root->GetTransform());
    // With no runner there is nothing to measure from, so the waiting list stays empty. With the
    // runner at z 10, a mate at 11 is in his formation and one at 11.5 is waiting.
    if (!m_Runner) return;
    for (const Platform::Vec3& mate : m_Teammates)
        if (mate.z > m_Runner->z + WaitingAhead) m_WaitingTeammates.push_back(mate);
}

// Hidden objects are not seen, and neither is anything below them.
void TrackView::Visit(const Platform::Transform& transform) {
    Sort(transform);
    for (const Platform::Transform* child : transform.Children())
        if (child->Object().ActiveInHierarchy()) Visit(*child);
}

void TrackView::Sort(const Platform::Transform& transform) {
    const Platform::GameObject& object = transform.Object();
    const Platform::Vec3 at = transform.Position();
    if (!m_Camera) m_Camera = object.GetComponent<Platform::Camera>();
    // Tags go before names: an enemy called "Coin" is an enemy and no pickup. Of several runners,
    // finish lines or goals the first one visited counts, a parent before its children.
    if (object.CompareTag(ShownNames::RunnerTag)) {
        if (!m_Runner) m_Runner = at;
    } else if (object.CompareTag(ShownNames::EnemyTag)) {
        m_Enemies.push_back(at);
    } else if (object.CompareTag(ShownNames::TeammateTag)) {
        m_Teammates.push_back(at);
    } else if (object.Name() == ShownNames::FinishLine) {
        if (!m_FinishZ) m_FinishZ = at.z;
    } else if (object.Name() == ShownNames::ShootTarget) {
        if (!m_Goal) m_Goal = at;
    } else if (IsPickup(object.Name())) {
        m_Pickups.push_back(at);
    }
}

// "Coin", and the level's numbered ones, "Coin_3".
bool TrackView::IsPickup(const std::string& name) {
    for (std::string_view pickup : ShownNames::PickupNames)
        if (name.starts_with(pickup) && (name.size() == pickup.size() || name[pickup.size()] == '_')) return true;
    return false;
}

bool TrackView::ObstacleAt(Platform::Vec3 center, float radius) {
    m_Engine.Physics().OverlapSphere(center, radius, m_Found);
    // The tag is read from the collider's own object, so a tag on its parent alone does not make
    // it an obstacle.
    for (const Platform::Collider* collider : m_Found)
        if (collider->Object().CompareTag(ShownNames::ObstacleTag)) return true;
    return false;
}

}  // namespace Brindle
