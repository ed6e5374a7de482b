#pragma once
// A team mate waiting on the track. It stands idle, turned to the runner and
// hopping now and then, until the runner or a squad member comes within
// reach; then it joins the squad in the chosen outfit and keeps its place in
// the formation. An enemy may claim it (it runs at the enemy and both are
// knocked out, leaving a coin), an obstacle may knock it out, and at the
// finish it runs to the gathering point and turns into a coin.

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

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

class Teammate : public Platform::Component {
public:
    static constexpr const char* TypeName = "Teammate";

    void Read(Platform::Authored& a) override;

    void AddTeammate(Platform::Vec3 offset);
    void StartChasingEnemy(Platform::Transform* target);
    void DestroyTeammate(bool particle);
    void ExplodeEffect();
    void TurnColor();
    void CheckForPlayer();
    void CheckForHit();
    void CheckForEnemyHit();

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
};

}  // namespace Dunro::Brindle::Gameplay
