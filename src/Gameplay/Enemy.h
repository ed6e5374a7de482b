#pragma once
// An opposing player on the track. It waits, turned to the runner, until the
// runner comes near or nears the finish; then it picks once the nearest free
// team mate (who runs at it) or, with none free, the runner, and runs at its
// target. Once the runner has passed it, it stands still for good.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::Gameplay {

class Player;
class Teammate;

class Enemy : public Platform::Component {
public:
    static constexpr const char* TypeName = "Enemy";

    // How far ahead along the track the runner wakes an enemy.
    static constexpr float WakeDistance = 12.0f;
    // Within this much of the finish line the runner wakes every enemy.
    static constexpr float FinishWakeDistance = 5.0f;
    // Slower than a chasing team mate, so the team mate meets it first.
    static constexpr float ChaseSpeed = 3.0f;

    void Read(Platform::Authored& a) override;

    void SetOutfit(int outfitNumber);
    // Knocked out: the explosion, then the enemy's object is hidden.
    void DestroyEnemy();
    void ExplodeEffect();

    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;
    Platform::Transform* m_ChaseTarget = nullptr;
    bool m_IsChasing = false;
    Platform::Animator* m_Animator = nullptr;
    Platform::GameObject* m_HitParticle = nullptr;
    bool m_PlayerPassed = false;
    Platform::MeshRenderer* m_MainMesh = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool CheckPassed(const Player& runner);
    void RunAtTarget();
    void WaitForRunner(Player& runner);
    bool IsWokenBy(const Player& runner, float aheadZ) const;
    bool MayChaseRunner() const;
    Teammate* NearestFreeTeammate(const Player& runner) const;
    void TurnTowards(Platform::Vec3 direction, float factor);
    void SetRunning(bool running);
    void ReportMissingFields() const;
    void ReportMissing(const char* field, const char* consequence) const;
};

}  // namespace Dunro::Brindle::Gameplay
