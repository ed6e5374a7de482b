#pragma once
// A team mate waiting on the track. It stands idle, turned to the runner and
// hopping now and then, until the runner or a squad member comes within
// reach; then it joins the squad in the chosen outfit and keeps its place in
// the formation. An enemy may claim it (it runs at the enemy and both are
// knocked out, leaving a coin), an obstacle may knock it out, and at the
// finish it runs to the gathering point and turns into a coin.
//
// Each frame one behaviour runs, the first that holds: chasing an enemy,
// idle, the finish run (the runner stands at the finish line), following.

#include <vector>

#include "Gameplay/SquadMotion.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::Gameplay {

class FinishLine;
class Player;

class Teammate : public Platform::Component {
public:
    static constexpr const char* TypeName = "Teammate";

    // Reach of the runner and of squad members, and of a chased enemy.
    static constexpr float ReachDistance = 1.0f;
    static constexpr float ChaseSpeed = 8.0f;
    static constexpr float FinishRunSpeed = 5.0f;
    // Followers keep inside the track, a little wider than the runner's.
    static constexpr float TrackEdge = 3.8f;
    // Beside the finish line, where the squad gathers and turns into coins.
    static constexpr Platform::Vec3 GatheringOffset{4.5f, 0.0f, 0.0f};
    static constexpr float ObstacleRadius = 0.3f;

    void Read(Platform::Authored& a) override;

    void AddTeammate(Platform::Vec3 offset);
    void StartChasingEnemy(Platform::Transform* target);
    void DestroyTeammate(bool particle);
    void ExplodeEffect();
    void TurnColor();
    void CheckForPlayer();
    void CheckForHit();
    void CheckForEnemyHit();
    // How near `point` the team mate came in its latest step.
    float DistanceAlongStride(Platform::Vec3 point) const;
    // DistanceAlongStride(point) <= reach, quick for a point far away.
    bool StrideReaches(Platform::Vec3 point, float reach) const;
    // Where that step began (where it stands when it has not stepped since).
    Platform::Vec3 StrideStart() const;

    bool m_IsFollowing = false;
    bool m_ChaseEnemy = false;
    Platform::Transform* m_ChaseTarget = nullptr;
    Platform::Vec3 m_FollowOffset{0.0f};
    std::vector<Platform::Material*> m_NewMaterials;
    Platform::MeshRenderer* m_MainMesh = nullptr;
    Platform::Animator* m_Animator = nullptr;
    float m_JumpDelay = 2.0f;
    float m_LastJumpTime = 0.0f;
    Platform::GameObject* m_HitParticle = nullptr;
    Platform::GameObject* m_PickParticle = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ChaseEnemy();
    void WaitIdle(const Player& runner);
    void RunToFinish(const FinishLine& finish);
    void FollowRunner(const Player& runner);
    void HopNow();
    bool IsAtFinish(const Player& runner) const;
    void MakeOwnColours();
    void LeaveSquad();
    void LeaveCoin();
    void WarmCoin();
    const Platform::Material* OutfitMaterial() const;
    const Platform::Material* NewMaterial(std::size_t slot) const;
    void CopyInto(std::size_t slot, const Platform::Material* source);
    void TurnTowards(Platform::Vec3 direction, float factor);
    void StepTo(Platform::Vec3 position);
    void SetAnimatorBool(const char* name, bool value);
    void ReportMissingFields() const;
    void ReportMissing(const char* field, const char* consequence) const;

    // The obstacle test's results; kept so a steady frame allocates nothing.
    static constexpr std::size_t OverlapRoom = 16;
    std::vector<Platform::SweepHit> m_Overlaps;
    SquadMotion::Stride m_Stride;
};

}  // namespace Dunro::Brindle::Gameplay
