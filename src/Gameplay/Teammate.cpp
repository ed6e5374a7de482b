#include "Gameplay/Teammate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Gameplay/Effect.h"
#include "Gameplay/Enemy.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/Player.h"
#include "Gameplay/SquadMotion.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace Dunro::Brindle::Gameplay {

namespace {

using Platform::Vec3;

constexpr float TurnFactor = 10.0f;
constexpr float FollowFactor = 20.0f;
// The runner counts as standing at the finish line within this band of z.
constexpr float FinishBand = 1.0f;
constexpr float FirstHopMin = 1.0f;
constexpr float FirstHopMax = 4.0f;
constexpr float HopMin = 2.0f;
constexpr float HopMax = 4.0f;
// A coin left on the track stays until it is collected.
constexpr float CoinLifetime = std::numeric_limits<float>::infinity();
// Kept coins of a scene: one for each team mate, up to this many.
constexpr int MostWarmCoins = 256;
// The body's slots 1 and 2 take the level's colours; slot 0 the outfit.
constexpr std::size_t FirstColourSlot = 1;
constexpr std::size_t LastColourSlot = 2;

}  // namespace

void Teammate::Read(Platform::Authored& a) {
    a("m_IsFollowing", m_IsFollowing);
    a("m_ChaseEnemy", m_ChaseEnemy);
    a("m_FollowOffset", m_FollowOffset);
    a("m_NewMaterials", m_NewMaterials);
    a("m_MainMesh", m_MainMesh);
    a("m_Animator", m_Animator);
    a("m_JumpDelay", m_JumpDelay);
    a("m_LastJumpTime", m_LastJumpTime);
    a("m_HitParticle", m_HitParticle);
    a("m_PickParticle", m_PickParticle);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

// The clock runs on across reloads: the first wait counts from this scene's
// start, so the mates of a reloaded level do not all hop in its first frame.
void Teammate::OnStart() {
    m_LastJumpTime = static_cast<float>(GetEngine().GetTime().Clock());
    m_JumpDelay = GetEngine().GetRandom().Range(FirstHopMin, FirstHopMax);
    ReportMissingFields();
    m_Overlaps.reserve(OverlapRoom);
    MakeOwnColours();
    Effect::Warm(*this, m_HitParticle);
    Effect::Warm(*this, m_PickParticle);
    WarmCoin();
}

void Teammate::OnUpdate() {
    if (m_ChaseEnemy) return ChaseEnemy();
    const Player* runner = Player::CurrentPlayer();
    if (!runner) return;
    if (!m_IsFollowing) return WaitIdle(*runner);
    if (IsAtFinish(*runner)) return RunToFinish(*SquadMotion::CurrentFinishLine());
    FollowRunner(*runner);
}

// A team mate that goes with its scene must not stay behind as a pointer:
// its squad entry becomes a missing one and its enemy loses its target.
void Teammate::OnDestroy() {
    if (Player* runner = Player::CurrentPlayer())
        std::replace(runner->m_Teammates.begin(), runner->m_Teammates.end(), this, static_cast<Teammate*>(nullptr));
    if (!m_ChaseTarget) return;
    Enemy* enemy = m_ChaseTarget->Object().GetComponent<Enemy>();
    if (enemy && enemy->m_ChaseTarget == &GetTransform()) enemy->m_ChaseTarget = nullptr;
}

// Behaviours ------------------------------------------------------------------

void Teammate::ChaseEnemy() {
    SetAnimatorBool("IsRunning", true);
    if (!m_ChaseTarget) return;
    Platform::Transform& own = GetTransform();
    const Vec3 d = Platform::Math::Normalized(SquadMotion::Level(m_ChaseTarget->Position() - own.Position()));
    StepTo(own.Position() + d * ChaseSpeed * GetEngine().GetTime().DeltaTime());
    TurnTowards(d, TurnFactor);
    CheckForEnemyHit();
}

void Teammate::WaitIdle(const Player& runner) {
    TurnTowards(SquadMotion::Level(runner.GetTransform().Position() - GetTransform().Position()), TurnFactor);
    CheckForPlayer();
    const double clock = GetEngine().GetTime().Clock();
    if (clock > static_cast<double>(m_LastJumpTime) + static_cast<double>(m_JumpDelay)) HopNow();
}

void Teammate::HopNow() {
    if (m_Animator) m_Animator->SetTrigger("Jump");
    m_LastJumpTime = static_cast<float>(GetEngine().GetTime().Clock());
    m_JumpDelay = GetEngine().GetRandom().Range(HopMin, HopMax);
}

void Teammate::RunToFinish(const FinishLine& finish) {
    SetAnimatorBool("IsRunning", true);
    Platform::Transform& own = GetTransform();
    const Vec3 gathering = finish.GetTransform().Position() + GatheringOffset;
    const Vec3 d = Platform::Math::Normalized(SquadMotion::Level(gathering - own.Position()));
    StepTo(own.Position() + d * FinishRunSpeed * GetEngine().GetTime().DeltaTime());
    TurnTowards(d, TurnFactor);
    // Measured on the level it runs on: the point may lie above or below it.
    Vec3 gatheringAtOwnHeight = gathering;
    gatheringAtOwnHeight.y = own.Position().y;
    if (DistanceAlongStride(gatheringAtOwnHeight) > ReachDistance) return;
    // It stays listed, so the coin left here is collected by its last place at once.
    LeaveCoin();
    Object().SetActive(false);
}

void Teammate::FollowRunner(const Player& runner) {
    if (runner.m_IsRunning) {
        SetAnimatorBool("IsRunning", true);
        SetAnimatorBool("IsDashing", runner.m_IsDashing);
    } else {
        SetAnimatorBool("IsRunning", false);
    }
    Platform::Transform& own = GetTransform();
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    own.SetRotation(Platform::Math::Nlerp(own.Rotation(), runner.GetTransform().Rotation(), TurnFactor * deltaTime));
    Vec3 target = runner.GetTransform().Position() + m_FollowOffset;
    target.x = Platform::Math::Clamp(target.x, -TrackEdge, TrackEdge);
    StepTo(Platform::Math::Lerp(own.Position(), target, FollowFactor * deltaTime));
    CheckForHit();
}

bool Teammate::IsAtFinish(const Player& runner) const {
    const FinishLine* finish = SquadMotion::CurrentFinishLine();
    if (!finish) return false;
    return std::abs(runner.GetTransform().Position().z - finish->GetTransform().Position().z) <= FinishBand;
}

// Tests -----------------------------------------------------------------------

// Joins next to whoever touched it: the runner first, then the first free
// follower in squad order. A chasing member is busy and recruits nobody.
void Teammate::CheckForPlayer() {
    const Player* runner = Player::CurrentPlayer();
    if (!runner) return;
    const Vec3 own = GetTransform().Position();
    const Vec3 runnerPosition = runner->GetTransform().Position();
    if (runner->DistanceAlongStride(own) <= ReachDistance) {
        Vec3 offset = Platform::Math::Normalized(own - runnerPosition);
        offset.y = 0.0f;
        return AddTeammate(offset);
    }
    for (const Teammate* member : runner->m_Teammates) {
        if (!member || member == this || !member->m_IsFollowing || member->m_ChaseEnemy) continue;
        if (member->DistanceAlongStride(own) > ReachDistance) continue;
        const Vec3 memberPosition = member->GetTransform().Position();
        Vec3 step = Platform::Math::Normalized(own - memberPosition);
        step.y = 0.0f;
        // Appending invalidates the walk, which ends here.
        return AddTeammate((memberPosition - runnerPosition) + step);
    }
}

// Tested along the step just taken, so that one long frame cannot carry a
// follower through a thin obstacle: it is knocked out where it first touched one.
void Teammate::CheckForHit() {
    Platform::Transform& own = GetTransform();
    const Vec3 from = StrideStart();
    const Vec3 to = own.Position();
    GetEngine().Physics().SweepSphere(from, to, ObstacleRadius, "Block", m_Overlaps);
    float first = 2.0f;
    for (const Platform::SweepHit& met : m_Overlaps) first = std::min(first, met.fraction);
    if (first > 1.0f) return;
    own.SetPosition(Platform::Math::Lerp(from, to, first));
    DestroyTeammate(true);
}

void Teammate::CheckForEnemyHit() {
    if (!m_ChaseTarget) return;
    // The enemy's own step is at most 1 unit (3 a second in the slowest
    // frame), too short to carry it past; the team mate's is not.
    if (DistanceAlongStride(m_ChaseTarget->Position()) > ReachDistance) return;
    if (Enemy* enemy = m_ChaseTarget->Object().GetComponent<Enemy>()) enemy->DestroyEnemy();
    LeaveCoin();
    DestroyTeammate(false);
}

// Operations ------------------------------------------------------------------

void Teammate::AddTeammate(Platform::Vec3 offset) {
    m_IsFollowing = true;
    TurnColor();
    m_FollowOffset = offset;
    if (Player* runner = Player::CurrentPlayer()) {
        runner->m_TeamMateCounter += 1;
        runner->m_Teammates.push_back(this);
    }
    Effect::Spawn(*this, m_PickParticle, "m_PickParticle", GetTransform().Position());
}

void Teammate::StartChasingEnemy(Platform::Transform* target) {
    m_ChaseTarget = target;
    m_ChaseEnemy = true;
    SetAnimatorBool("IsDashing", false);
    SetAnimatorBool("IsRunning", true);
}

void Teammate::DestroyTeammate(bool particle) {
    LeaveSquad();
    if (particle) ExplodeEffect();
    Object().SetActive(false);
}

void Teammate::ExplodeEffect() { Effect::Spawn(*this, m_HitParticle, "m_HitParticle", GetTransform().Position()); }

// The renderer's own copies of the slots TurnColor paints, made before the
// level runs rather than in the frame the team mate joins. Each starts as the
// shared material, so nothing drawn changes until he is recoloured.
void Teammate::MakeOwnColours() {
    if (!m_MainMesh) return;
    for (std::size_t slot = 0; slot <= LastColourSlot; ++slot)
        if (m_MainMesh->SharedMaterial(slot)) m_MainMesh->Material(slot);
}

void Teammate::TurnColor() {
    if (!m_MainMesh) return;
    CopyInto(0, OutfitMaterial());
    for (std::size_t slot = FirstColourSlot; slot <= LastColourSlot; ++slot) CopyInto(slot, NewMaterial(slot));
}

// Helpers ---------------------------------------------------------------------

// The counter follows the list: a team mate that is not listed (never
// joined through AddTeammate) takes nobody's place away.
void Teammate::LeaveSquad() {
    Player* runner = Player::CurrentPlayer();
    if (!runner) return;
    std::vector<Teammate*>& squad = runner->m_Teammates;
    const auto entry = std::find(squad.begin(), squad.end(), this);
    if (entry == squad.end()) return;
    squad.erase(entry);
    runner->m_TeamMateCounter -= 1;
}

void Teammate::LeaveCoin() {
    if (!m_Items || !m_Items->m_PickupTemplate_Coin) {
        if (m_Items) ReportMissing("m_Items.m_PickupTemplate_Coin", "no coin is left");
        return;
    }
    // A kept copy: it waits for the runner as long as it takes, and once it
    // has flown to him it waits, parked, for the next coin a team mate leaves.
    const Platform::GameObject& coin = *m_Items->m_PickupTemplate_Coin;
    GetEngine().Spawn(coin, GetTransform().Position(), coin.GetTransform().Rotation(), CoinLifetime);
}

// Each team mate leaves one coin at most: one kept copy each, made before the
// level runs.
void Teammate::WarmCoin() {
    if (m_Items && m_Items->m_PickupTemplate_Coin)
        GetEngine().WarmCopiesFor(*m_Items->m_PickupTemplate_Coin, *this, 0, MostWarmCoins);
}

const Platform::Material* Teammate::OutfitMaterial() const {
    if (!m_Items || !m_DataStorage) return nullptr;
    const Data::Outfit* outfit = m_Items->OutfitAt(m_DataStorage->Outfit);
    if (outfit && outfit->m_Material) return outfit->m_Material;
    ReportMissing("m_Items.m_Outfits[Outfit].m_Material", "the body keeps its shirt");
    return nullptr;
}

const Platform::Material* Teammate::NewMaterial(std::size_t slot) const {
    if (slot < m_NewMaterials.size() && m_NewMaterials[slot]) return m_NewMaterials[slot];
    ReportMissing(slot == 1 ? "m_NewMaterials[1]" : "m_NewMaterials[2]", "that body slot keeps its colour");
    return nullptr;
}

void Teammate::CopyInto(std::size_t slot, const Platform::Material* source) {
    if (source) m_MainMesh->Material(slot)->CopyPropertiesFrom(*source);
}

void Teammate::TurnTowards(Platform::Vec3 direction, float factor) {
    SquadMotion::TurnTowards(GetTransform(), direction, factor, GetEngine().GetTime().DeltaTime());
}

float Teammate::DistanceAlongStride(Platform::Vec3 point) const {
    return m_Stride.DistanceFrom(point, GetTransform().Position(), GetEngine().GetTime().FrameCount());
}

bool Teammate::StrideReaches(Platform::Vec3 point, float reach) const {
    return m_Stride.Reaches(point, GetTransform().Position(), GetEngine().GetTime().FrameCount(), reach);
}

Platform::Vec3 Teammate::StrideStart() const {
    return m_Stride.Start(GetTransform().Position(), GetEngine().GetTime().FrameCount());
}

void Teammate::StepTo(Platform::Vec3 position) {
    Platform::Transform& own = GetTransform();
    const Vec3 from = own.Position();
    own.SetPosition(position);
    m_Stride.Record(from, own.Position(), GetEngine().GetTime().FrameCount());
}

void Teammate::SetAnimatorBool(const char* name, bool value) {
    if (m_Animator) m_Animator->SetBool(name, value);
}

void Teammate::ReportMissingFields() const {
    if (!m_MainMesh) ReportMissing("m_MainMesh", "it joins without new colours");
    if (!m_Animator) ReportMissing("m_Animator", "it moves without animation");
    if (!m_Items) ReportMissing("m_Items", "it joins without the outfit and leaves no coins");
    if (!m_DataStorage) ReportMissing("m_DataStorage", "it joins without the outfit");
}

void Teammate::ReportMissing(const char* field, const char* consequence) const {
    GetEngine().GetLog().ErrorOnce(
        "Gameplay", "team mate \"" + Object().Name() + "\" has no " + std::string(field) + "; " + consequence);
}

}  // namespace Dunro::Brindle::Gameplay
