#include "Gameplay/Enemy.h"

#include <cmath>
#include <string>

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Gameplay/Effect.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/Player.h"
#include "Gameplay/SquadMotion.h"
#include "Gameplay/Teammate.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace Dunro::Brindle::Gameplay {

namespace {

using Platform::Vec3;

constexpr float WaitTurnFactor = 10.0f;
constexpr float ChaseTurnFactor = 2.0f;

}  // namespace

void Enemy::Read(Platform::Authored& a) {
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
    a("m_IsChasing", m_IsChasing);
    a("m_Animator", m_Animator);
    a("m_HitParticle", m_HitParticle);
    a("m_PlayerPassed", m_PlayerPassed);
    a("m_MainMesh", m_MainMesh);
}

// The outfit is the one drawn when this enemy starts; a later draw does not
// recolour it.
void Enemy::OnStart() {
    ReportMissingFields();
    if (m_DataStorage) SetOutfit(m_DataStorage->EnemyOutfit);
    Effect::Warm(*this, m_HitParticle);
}

void Enemy::OnUpdate() {
    Player* runner = Player::CurrentPlayer();
    if (!runner) return;
    if (CheckPassed(*runner)) return SetRunning(false);
    if (m_IsChasing) return RunAtTarget();
    WaitForRunner(*runner);
}

// A team mate sent at an enemy that goes with its scene must not run at
// freed memory: it loses its target.
void Enemy::OnDestroy() {
    if (!m_ChaseTarget) return;
    Teammate* mate = m_ChaseTarget->Object().GetComponent<Teammate>();
    if (mate && mate->m_ChaseTarget == &GetTransform()) mate->m_ChaseTarget = nullptr;
}

// Passed is final: the enemy stands on the spot, even in the middle of a chase.
bool Enemy::CheckPassed(const Player& runner) {
    if (runner.GetTransform().Position().z > GetTransform().Position().z) m_PlayerPassed = true;
    return m_PlayerPassed;
}

void Enemy::RunAtTarget() {
    if (!m_ChaseTarget) return;
    Platform::Transform& own = GetTransform();
    const Vec3 d = Platform::Math::Normalized(SquadMotion::Level(m_ChaseTarget->Position() - own.Position()));
    own.SetPosition(own.Position() + d * ChaseSpeed * GetEngine().GetTime().DeltaTime());
    TurnTowards(d, ChaseTurnFactor);
}

// The target is chosen once: a claimed team mate is marked before the next
// enemy looks, so two enemies never share one.
void Enemy::WaitForRunner(Player& runner) {
    const Vec3 d = runner.GetTransform().Position() - GetTransform().Position();
    TurnTowards(SquadMotion::Level(d), WaitTurnFactor);
    if (!IsWokenBy(runner, d.z)) return;
    if (Teammate* mate = NearestFreeTeammate(runner)) {
        m_ChaseTarget = &mate->GetTransform();
        mate->StartChasingEnemy(&GetTransform());
    } else if (MayChaseRunner()) {
        m_ChaseTarget = &runner.GetTransform();
    } else {
        return;
    }
    m_IsChasing = true;
    SetRunning(true);
}

bool Enemy::IsWokenBy(const Player& runner, float aheadZ) const {
    if (std::abs(aheadZ) <= WakeDistance) return true;
    const FinishLine* finish = SquadMotion::CurrentFinishLine();
    return finish &&
           std::abs(runner.GetTransform().Position().z - finish->GetTransform().Position().z) <= FinishWakeDistance;
}

// An enemy at or beyond the finish line leaves the runner alone.
bool Enemy::MayChaseRunner() const {
    const FinishLine* finish = SquadMotion::CurrentFinishLine();
    return !finish || GetTransform().Position().z < finish->GetTransform().Position().z;
}

// Ties keep the earlier team mate in squad order.
Teammate* Enemy::NearestFreeTeammate(const Player& runner) const {
    const Vec3 own = GetTransform().Position();
    Teammate* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Teammate* mate : runner.m_Teammates) {
        if (!mate || mate->m_ChaseEnemy) continue;
        const float distance = Platform::Math::Distance(own, mate->GetTransform().Position());
        if (nearest && distance >= nearestDistance) continue;
        nearest = mate;
        nearestDistance = distance;
    }
    return nearest;
}

void Enemy::SetOutfit(int outfitNumber) {
    if (!m_MainMesh || !m_Items) return;
    const Data::Outfit* outfit = m_Items->OutfitAt(outfitNumber);
    if (!outfit || !outfit->m_Material)
        return ReportMissing("m_Items.m_Outfits[EnemyOutfit].m_Material", "it keeps its shirt");
    m_MainMesh->Material(0)->CopyPropertiesFrom(*outfit->m_Material);
}

void Enemy::DestroyEnemy() {
    ExplodeEffect();
    Object().SetActive(false);
}

void Enemy::ExplodeEffect() { Effect::Spawn(*this, m_HitParticle, "m_HitParticle", GetTransform().Position()); }

void Enemy::TurnTowards(Platform::Vec3 direction, float factor) {
    SquadMotion::TurnTowards(GetTransform(), direction, factor, GetEngine().GetTime().DeltaTime());
}

void Enemy::SetRunning(bool running) {
    if (m_Animator) m_Animator->SetBool("IsRunning", running);
}

void Enemy::ReportMissingFields() const {
    if (!m_MainMesh) ReportMissing("m_MainMesh", "it keeps its shirt");
    if (!m_Animator) ReportMissing("m_Animator", "it moves without animation");
    if (!m_Items) ReportMissing("m_Items", "it keeps its shirt");
    if (!m_DataStorage) ReportMissing("m_DataStorage", "it keeps its shirt");
}

void Enemy::ReportMissing(const char* field, const char* consequence) const {
    GetEngine().GetLog().ErrorOnce(
        "Gameplay", "enemy \"" + Object().Name() + "\" has no " + std::string(field) + "; " + consequence);
}

}  // namespace Dunro::Brindle::Gameplay
