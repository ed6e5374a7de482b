/*
 * Drives the runner through a level as a state machine: waiting, running, aiming, celebrating or
 * fallen. Each update first counts down the immunity left by a hit, then hands the frame to the
 * current state. A running frame sets the speeds, moves, clamps to the track, sweeps the step for
 * obstacles and only then tests the finish line. Crossing it switches to aiming, where a touch far
 * enough up the screen starts two delayed routines: one launches the ball, the other starts the
 * celebration. Pickups measure against the step recorded at the end of each running frame.
 */
#include "Gameplay/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Gameplay/Ball.h"
#include "Gameplay/CameraControl.h"
#include "Gameplay/Effect.h"
#include "Gameplay/Enemy.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/ShootTarget.h"
#include "Gameplay/Teammate.h"
#include "Gameplay/TouchControl.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleEffect.h"

namespace Dunro::Brindle::Gameplay {

namespace Math = Platform::Math;
using Platform::Vec3;

namespace {

constexpr float MaxSpeed = 4.0f;
// From standstill to full speed in a quarter of a second.
constexpr float Acceleration = 4.0f;
// Sideways units per second for a steering input of 1; an input of 0.5 gives 4.
constexpr float SideSpeed = 8.0f;
constexpr float DashSpeed = 12.0f;
// At full steering a dash covers 3 units forward for each unit sideways, while a run covers 1
// forward for 2 sideways, so a dash dodges poorly.
constexpr float DashSideSpeed = 4.0f;
// Times the frame time, this is the share of the remaining turn taken in a frame: at 10 and a
// frame of 0.02 s, a fifth.
constexpr float RunTurnRate = 10.0f;
constexpr float ShootTurnRate = 10.0f;
constexpr float CelebrateTurnRate = 4.0f;
constexpr Vec3 TowardGoal{0.0f, 0.0f, 1.0f};
constexpr Vec3 TowardCamera{0.0f, 0.0f, -1.0f};

// The ball bounces between 0.3 and 1.0 units ahead of the feet and spins.
constexpr float BallPointHeight = -0.25f;
constexpr float BallNearest = 0.3f;
constexpr float BallBounce = 0.7f;
// Radians per second. The absolute sine repeats every half turn, so one bounce takes pi / 4, about
// 0.79 s.
constexpr double BounceRate = 4.0;
constexpr double SpinDegreesPerSecond = 1000.0;

// Touches along a step this close together (in units) are met at once.
constexpr float SameTouch = 1e-3f;
constexpr float HitSlowdown = 0.2f;
constexpr float KnockBack = 1.0f;
constexpr float HitShakeTime = 0.6f;
constexpr float HitShakeRadius = 0.2f;

// Added in world axes, so the effect appears on the goal side of the runner whichever way he
// faces.
constexpr Vec3 ShotEffectOffset{0.0f, 0.0f, 1.2f};
constexpr Vec3 BallLift{0.0f, 0.2f, 0.0f};
constexpr float ShotSpeed = 14.0f;
// Added on top of the aimed velocity: a level shot leaves at 14 forward and 3 up, about 14.3 in
// all.
constexpr Vec3 ShotRise{0.0f, 3.0f, 0.0f};
// A spin about x far past the body's cap: the cap keeps it a look.
constexpr Vec3 ShotSpin{5000.0f, 0.0f, 0.0f};

}  // namespace

void Player::RegisterMethods(Platform::MethodTable<Player>& methods) {
    // Public steps the scene may bind to controls or clip events.
    methods.Add("StartDash", &Player::StartDash);
    methods.Add("StartRunning", &Player::StartRunning);
    methods.Add("StartBlinking", &Player::StartBlinking);
    methods.Add("RearrangeTeammates", &Player::RearrangeTeammates);
}

void Player::Read(Platform::Authored& a) {
    a("m_MaxSpeed", m_MaxSpeed);
    a("m_ShotParticle", m_ShotParticle);
    a("m_HitParticle", m_HitParticle);
    a("m_BallPoint", m_BallPoint);
    a("m_MainMesh", m_MainMesh);
    a("m_DashParticle", m_DashParticle);
    a("m_MyAnimator", m_MyAnimator);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void Player::OnCreate() {
    m_Current = this;
    m_Teammates.clear();
    // Room taken up front lets the squad grow to SquadRoom without the list moving in memory.
    m_Teammates.reserve(SquadRoom);
    GetTransform().ReserveChildren(RiderRoom);
    m_Met.reserve(16);
}

void Player::OnDestroy() {
    // A newer runner may already hold the pointer, so one that goes away clears it only if it is
    // still his own.
    if (m_Current == this) m_Current = nullptr;
}

// Start-up ---------------------------------------------------------------

void Player::OnStart() {
    m_PlayerState = State_Start;
    // He faces the camera while he waits; the turns of the first running steps bring him round.
    GetTransform().SetRotation(Math::LookRotation(TowardCamera));
    m_TeamMateCounter = 0;
    // Replaces the limit read from the content, so each start begins with 4.
    m_MaxSpeed = MaxSpeed;
    // Comes before the outfit and the ball are set up: both return silently when a field is empty
    // and leave the telling to this report.
    ReportMissingTemplateFields();
    Effect::Warm(*this, m_HitParticle);
    Effect::Warm(*this, m_ShotParticle);
    SetOutfitMaterial();
    m_PlayerLife = Lives;
    m_DashTime = 0.0f;
    m_DashRechargeTime = 0.0f;
    m_IsDashing = false;
    if (m_DashParticle) m_DashParticle->Stop();
    TakeBall();
}

// One line per template field the runner cannot do without, so a skin made
// without one still plays.
void Player::ReportMissingTemplateFields() const {
    struct Need {
        bool present;
        const char* field;
        const char* consequence;
    };
    const Need needs[] = {
        {m_BallPoint != nullptr, "m_BallPoint", "no ball is carried or dribbled"},
        {m_MainMesh != nullptr, "m_MainMesh", "the outfit is not shown"},
        {m_DashParticle != nullptr, "m_DashParticle", "dashes show no effect"},
        {m_MyAnimator != nullptr, "m_MyAnimator", "the runner is not animated"},
        {m_Items != nullptr, "m_Items", "no ball, outfit or invincibility effect"},
        {m_DataStorage != nullptr, "m_DataStorage", "the chosen ball and outfit are unknown"},
    };
    for (const Need& need : needs)
        if (!need.present)
            GetEngine().GetLog().WarningOnce(
                "Gameplay", "Player on \"" + Object().Name() + "\" has no " + need.field + "; " + need.consequence);
}

void Player::SetOutfitMaterial() {
    if (!m_MainMesh || !m_Items || !m_DataStorage) return;
    const Data::Outfit* outfit = m_Items->OutfitAt(m_DataStorage->Outfit);
    if (!outfit || !outfit->m_Material) {
        GetEngine().GetLog().WarningOnce("Gameplay", "outfit " + std::to_string(m_DataStorage->Outfit) +
                                                         " has no m_Material; the runner keeps his own colours");
        return;
    }
    // Only the first material slot takes the outfit. Its properties are copied into the material
    // already there, and the outfit's material serves as the source.
    m_MainMesh->Material(0)->CopyPropertiesFrom(*outfit->m_Material);
}

// The chosen ball, on the ball point, facing its way, carried without physics.
void Player::TakeBall() {
    if (!m_BallPoint || !m_Items || !m_DataStorage) return;
    const Data::Ball* item = m_Items->BallAt(m_DataStorage->Ball);
    if (!item || !item->m_Template) {
        GetEngine().GetLog().WarningOnce("Gameplay", "ball " + std::to_string(m_DataStorage->Ball) +
                                                         " has no m_Template; the runner plays without a ball");
        return;
    }
    Platform::Transform& point = m_BallPoint->GetTransform();
    Platform::GameObject& copy =
        GetEngine().Instantiate(*item->m_Template, point.Position(), Math::LookRotation(point.Forward()), &point);
    m_CurrentBall = copy.GetComponent<Ball>();
    // The copy stays on the ball point and is dribbled as usual; m_CurrentBall stays null, and
    // ShootBall then skips the launch.
    if (!m_CurrentBall) {
        GetEngine().GetLog().WarningOnce(
            "Gameplay", "ball template \"" + item->m_Template->Name() + "\" has no Ball; the shot launches nothing");
        return;
    }
    // LaunchBall turns physics on again; until then the ball is carried as a child of the ball
    // point.
    m_CurrentBall->DisablePhysics();
}

// Every frame ------------------------------------------------------------

void Player::OnUpdate() {
    const float frameTime = GetEngine().GetTime().DeltaTime();
    // Counted before the state's step, so immunity that ends in this frame no longer covers this
    // frame's move.
    CountDownImmunity(frameTime);
    switch (m_PlayerState) {
        case State_End:
            TurnTowards(TowardCamera, CelebrateTurnRate * frameTime);
            break;
        case State_Shoot:
            // The last running step left this flag true, and crossing the line changes only the
            // state.
            SetAnimatorBool("IsRunning", false);
            TurnTowards(TowardGoal, ShootTurnRate * frameTime);
            ShotCheck();
            break;
        case State_Run:
            RunningStep(frameTime);
            break;
        // Before the run, after a fall and between shot and celebration the runner neither moves
        // nor turns by himself.
        default:
            break;
    }
}

void Player::CountDownImmunity(float frameTime) {
    if (!m_IsBlinking) return;
    m_BlinkTime -= frameTime;
    if (m_BlinkTime <= 0.0f) m_IsBlinking = false;
}

void Player::RunningStep(float frameTime) {
    // Asked before the speeds are set, so a dash begun now already moves this frame.
    if (GetEngine().GetInput().KeyDown(Platform::Key::Space)) StartDash();
    UpdateSpeeds(frameTime);
    // With steering 1 and a speed of 4, a frame of 0.02 s moves him 0.16 sideways and 0.08
    // forward.
    const Vec3 move{m_SideSpeed * Steering().x, 0.0f, m_Speed};
    Platform::Transform& runner = GetTransform();
    const Vec3 stepStart = runner.Position();
    runner.SetPosition(runner.Position() + move * frameTime);
    m_IsRunning = true;
    SetAnimatorBool("IsRunning", true);
    Dribble();
    CountDownDash(frameTime);
    // Must come before the hit test, so that the swept step ends at a place on the track.
    KeepOnTrack();
    // Uses the intended move, not the clamped one: pressed against the edge, he still faces the
    // way he is steered.
    TurnTowards(move, RunTurnRate * frameTime);
    // A hit puts him back to a touch before the line, so the finish has to wait for a later frame.
    if (!CheckForHit(stepStart) && ReachedFinishLine()) HandleFinishLine();
    // Recorded last, after any clamp or knock-back, so the stride ends where the runner really
    // stands.
    m_Stride.Record(stepStart, runner.Position(), GetEngine().GetTime().FrameCount());
}

// PickupBase compares this with its Reach, so a coin passed in the middle of a long step is still
// taken.
float Player::DistanceAlongStride(Vec3 point) const {
    return m_Stride.DistanceFrom(point, GetTransform().Position(), GetEngine().GetTime().FrameCount());
}

Vec3 Player::StrideStart() const {
    return m_Stride.Start(GetTransform().Position(), GetEngine().GetTime().FrameCount());
}

// A dash runs at a fixed 12 forward and 4 sideways; otherwise the runner
// accelerates back to his limit, so after a dash he drops to it at once.
void Player::UpdateSpeeds(float frameTime) {
    if (m_IsDashing) {
        m_Speed = DashSpeed;
        m_SideSpeed = DashSideSpeed;
        return;
    }
    m_SideSpeed = SideSpeed;
    // At a limit of 4 this gains 16 units per second each second, or 0.32 in a frame of 0.02 s.
    m_Speed += Acceleration * m_MaxSpeed * frameTime;
    if (m_Speed > m_MaxSpeed) m_Speed = m_MaxSpeed;
}

void Player::Dribble() {
    if (!m_BallPoint) return;
    const double clock = GetEngine().GetTime().Clock();
    // The absolute value folds the lower half of the sine upward: the ball turns back sharply near
    // the feet and slows at the far end, as if kicked.
    const float ahead = BallNearest + BallBounce * static_cast<float>(std::abs(Math::Sin(BounceRate * clock)));
    // Wrapped while still a double, because a large clock would cost a float angle its precision.
    // After 1.5 s, 1500 degrees become 60.
    const auto spin = static_cast<float>(std::fmod(SpinDegreesPerSecond * clock, 360.0));
    Platform::Transform& point = m_BallPoint->GetTransform();
    point.SetLocalPosition(Vec3{0.0f, BallPointHeight, ahead});
    point.SetLocalRotation(Math::AngleAxisDegrees(spin, Math::Right));
}

// Called after the move, so the frame in which the dash runs out is still dashed in full.
void Player::CountDownDash(float frameTime) {
    if (!m_IsDashing) {
        m_DashRechargeTime -= frameTime;
        // Held at exactly zero: StartDash tests for equality with 0, and a negative rest would
        // refuse every later dash.
        if (m_DashRechargeTime <= 0.0f) m_DashRechargeTime = 0.0f;
        return;
    }
    SetAnimatorBool("IsDashing", true);
    m_DashTime -= frameTime;
    if (m_DashTime <= 0.0f) StopDash();
}

void Player::StopDash() {
    if (m_DashParticle) m_DashParticle->Stop();
    m_IsDashing = false;
    m_DashTime = 0.0f;
    // The recharge does not count down during a dash, so the full wait starts here, at its end.
    m_DashRechargeTime = DashRechargeTime;
    SetAnimatorBool("IsDashing", false);
}

void Player::KeepOnTrack() {
    Platform::Transform& runner = GetTransform();
    Vec3 position = runner.Position();
    position.x = Math::Clamp(position.x, -TrackEdge, TrackEdge);
    runner.SetPosition(position);
}

bool Player::ReachedFinishLine() const {
    const GameControl* game = GameControl::Current();
    // A level without a finish line was reported by the level flow.
    if (!game || !game->m_FinishLine) return false;
    // Standing exactly on the line counts as finished, in step with FirstHitAlong, which drops
    // touches at or past it.
    return GetTransform().Position().z >= game->m_FinishLine->GetTransform().Position().z;
}

// A share of the remaining turn in each frame.
void Player::TurnTowards(Vec3 direction, float factor) {
    Platform::Transform& runner = GetTransform();
    runner.SetRotation(Math::Nlerp(runner.Rotation(), Math::LookRotation(direction), factor));
}

void Player::StartDash() {
    // A request at the wrong moment is dropped, not kept for later, and one made during a dash
    // does not lengthen it.
    if (m_PlayerState != State_Run || m_IsDashing || m_DashRechargeTime != 0.0f) return;
    m_DashTime = DashTime;
    m_DashRechargeTime = DashRechargeTime;
    m_IsDashing = true;
    if (m_DashParticle) m_DashParticle->Play();
}

Platform::Routine Player::StartState(int newState, float delay) {
    co_await Platform::WaitSeconds(delay);
    // The state is set whatever it is by then; ShotCheck puts the runner in State_AfterShoot for
    // the wait, where no update step changes it.
    m_PlayerState = newState;
    if (newState == State_End) FireTrigger("Celebrate");
}

// Makes only the visible effect. The protection itself comes from the m_Power_Invinsible flag that
// CheckForHit reads.
void Player::EnableInvincibility() {
    if (!m_Items || !m_Items->m_ParticleTemplate_Inv) {
        GetEngine().GetLog().WarningOnce("Gameplay", "Player on \"" + Object().Name() +
                                                         "\" has no invincibility effect "
                                                         "(m_Items.m_ParticleTemplate_Inv); the power works unseen");
        return;
    }
    Platform::Transform& runner = GetTransform();
    Platform::GameObject& effect =
        GetEngine().Instantiate(*m_Items->m_ParticleTemplate_Inv, runner.Position(), runner.Rotation());
    effect.GetTransform().SetParent(&runner, true);
}

void Player::StartRunning() { m_PlayerState = State_Run; }

void Player::StartBlinking() {
    // Starts the full time afresh instead of adding to what is left.
    m_BlinkTime = BlinkTime;
    m_IsBlinking = true;
}

// Hits -------------------------------------------------------------------

// The step is tested along its whole length, so a thin obstacle crossed in
// one long frame hits as it would in short ones: the first touch along it
// counts, and where it happened is where the runner is hit. Every obstacle
// and enemy met there counts, even after the first has made the runner
// immune; once he has fallen, the rest are left, so the lose sequence
// starts once.
bool Player::CheckForHit(Vec3 stepStart) {
    const GameControl* game = Game();
    // Immune, he passes through obstacles without a sweep, and the false result still lets him
    // cross the finish line.
    if ((game && game->m_Power_Invinsible) || m_IsBlinking) return false;
    Platform::Transform& runner = GetTransform();
    const Vec3 stepEnd = runner.Position();
    GetEngine().Physics().SweepSphere(stepStart, stepEnd, HitRadius, m_Met);
    const float first = FirstHitAlong(stepStart, stepEnd);
    if (first > 1.0f) return false;
    // Set back before the hits are handled, so the knock-back counts from the touch. A step from z
    // 10 to 10.4 touched halfway puts him at 10.2, and a survived hit then at 9.2.
    runner.SetPosition(Math::Lerp(stepStart, stepEnd, first));
    // The distance as a fraction of the step: for a step of 0.1 units, 0.001 becomes 0.01. The
    // lower bound avoids a division by zero when he has not moved.
    const float sameTouch = SameTouch / std::max(Math::Distance(stepStart, stepEnd), SameTouch);
    for (const Platform::SweepHit& met : m_Met) {
        if (m_PlayerState == State_Fall) break;
        // Each result is compared with the earliest touch, so the list need not be in order.
        if (met.fraction > first + sameTouch) continue;
        Platform::GameObject& touched = met.collider->Object();
        if (touched.CompareTag("Block")) {
            HandleGetHit();
        } else if (touched.CompareTag("Enemy")) {
            HandleGetHit();
            if (Enemy* enemy = touched.GetComponent<Enemy>())
                enemy->DestroyEnemy();
            else
                GetEngine().GetLog().WarningOnce(
                    "Gameplay", "\"" + touched.Name() + "\" is tagged \"Enemy\" but has no Enemy to knock out");
        }
    }
    return true;
}

// Where along the step the first obstacle or enemy was touched, or more than
// 1 when none was before the finish line: at the line the run is over.
float Player::FirstHitAlong(Vec3 stepStart, Vec3 stepEnd) const {
    const GameControl* game = GameControl::Current();
    const bool lineAhead = game && game->m_FinishLine;
    const float lineZ = lineAhead ? game->m_FinishLine->GetTransform().Position().z : 0.0f;
    // Any start above 1 would do, since a step ends at fraction 1; it survives when nothing
    // counts.
    float first = 2.0f;
    for (const Platform::SweepHit& met : m_Met) {
        const Platform::GameObject& touched = met.collider->Object();
        if (!touched.CompareTag("Block") && !touched.CompareTag("Enemy")) continue;
        // With the line at z 10 and a step from 9 to 11, a touch at 0.4 lies at 9.8 and counts,
        // one at 0.6 lies at 10.2 and does not.
        if (lineAhead && Math::Lerp(stepStart.z, stepEnd.z, met.fraction) >= lineZ) continue;
        first = std::min(first, met.fraction);
    }
    return first;
}

void Player::HandleGetHit() {
    if (m_PlayerLife < 2) {
        Fall();
    } else {
        StartBlinking();
        m_PlayerLife -= 1;
        // From 0.8 he is back at 4 after 0.2 s. During a dash the next UpdateSpeeds sets the dash
        // speed again.
        m_Speed = HitSlowdown * m_MaxSpeed;
        if (CameraControl* camera = CameraControl::Current()) camera->StartShake(HitShakeTime, HitShakeRadius);
        Platform::Transform& runner = GetTransform();
        runner.SetPosition(runner.Position() - Vec3{0.0f, 0.0f, KnockBack});
    }
    // Comes after the knock-back, so the effect shows where the runner now stands; a fall shows it
    // too.
    Effect::Spawn(*this, m_HitParticle, "m_HitParticle", GetTransform().Position());
}

// The last life is kept: one heart still shows until the lose screen.
void Player::Fall() {
    m_IsRunning = false;
    m_PlayerState = State_Fall;
    FireTrigger("Die");
    if (GameControl* game = Game()) game->HandleGameOver();
}

// The shot ---------------------------------------------------------------

void Player::HandleFinishLine() {
    if (GameControl* game = Game()) game->HandlePlayerEndRunning();
    // Ends the running steps, so the level flow is told of the finish once.
    m_PlayerState = State_Shoot;
}

void Player::ShotCheck() {
    const TouchControl* touch = TouchControl::CurrentTouchControl();
    if (!touch) return ReportMissing(NoTouchControl);
    const Vec3 finger = touch->CurrentPosition();
    const auto screenHeight = static_cast<float>(GetEngine().GetInput().ScreenHeight());
    // The line is a share of the screen height, so it sits at the same relative place at every
    // resolution.
    if (!touch->IsTouching() || !(finger.y > ShotLine * screenHeight)) return;
    const Vec3 target = AimAt(AimRay(finger));
    Platform::Transform& runner = GetTransform();
    const Vec3 toTarget = target - runner.Position();
    // The height is left out so that he turns about the vertical axis and does not tip toward a
    // high target.
    runner.SetRotation(Math::LookRotation(Vec3{toTarget.x, 0.0f, toTarget.z}));
    // The target is fixed now; moving the finger during the delay no longer changes the shot.
    StartRoutine(ShootBall(target, ShotDelay));
    FireTrigger("Shoot");
    // Only State_Shoot calls ShotCheck, so leaving it here keeps a held touch from shooting again
    // in the next frame.
    m_PlayerState = State_AfterShoot;
    StartRoutine(StartState(State_End, CelebrateDelay));
    if (GameControl* game = Game()) game->HandlePlayerShot();
}

// Without a camera the shot goes straight down the track from the runner.
Platform::Ray Player::AimRay(Vec3 finger) {
    if (const CameraControl* camera = CameraControl::Current()) return camera->GetRay(finger);
    ReportMissing(NoCamera);
    return Platform::Ray{GetTransform().Position(), TowardGoal};
}

// Without a shoot target the aim plane is unknown: the ray's origin, as for
// a ray along the plane.
Vec3 Player::AimAt(const Platform::Ray& ray) {
    const GameControl* game = Game();
    if (!game || !game->m_ShootTarget) {
        ReportMissing(NoShootTarget);
        return ray.origin;
    }
    return AimPoint(ray, game->m_ShootTarget->GetTransform().Position().z);
}

// A negative distance (the plane behind the camera) is used as it is.
Vec3 Player::AimPoint(const Platform::Ray& ray, float targetZ) {
    // From z -6 to a plane at z 14 with a direction z of 0.8, the distance is 20 / 0.8 = 25. A ray
    // along the plane never meets it, and 0 avoids the division.
    const float distance = ray.direction.z == 0.0f ? 0.0f : (targetZ - ray.origin.z) / ray.direction.z;
    return ray.origin + distance * ray.direction;
}

Platform::Routine Player::ShootBall(Vec3 targetPoint, float delay) {
    co_await Platform::WaitSeconds(delay);
    Effect::Spawn(*this, m_ShotParticle, "m_ShotParticle", GetTransform().Position() + ShotEffectOffset);
    // A runner without a ball was reported when he started.
    if (m_CurrentBall) LaunchBall(targetPoint);
}

void Player::LaunchBall(Vec3 targetPoint) {
    Platform::Transform& ball = m_CurrentBall->GetTransform();
    const Vec3 holder = m_BallPoint ? m_BallPoint->GetTransform().Position() : ball.Position();
    // Must come before the direction is worked out, which is measured from this raised place.
    ball.SetPosition(holder + BallLift);
    m_CurrentBall->EnablePhysics();
    const Vec3 direction = Math::Normalized(targetPoint - ball.Position());
    Platform::Rigidbody* body = m_CurrentBall->Body();
    // Without a body the ball stays at the lifted place and gets no push.
    if (!body) return;
    body->SetVelocity(ShotSpeed * direction + ShotRise);
    body->SetAngularVelocity(ShotSpin);
}

// The squad --------------------------------------------------------------

void Player::RearrangeTeammates() {
    // Starting at 0 means members behind the runner never lower it: if all offsets are negative,
    // the squad still moves back by one unit.
    float foremost = 0.0f;
    for (const Teammate* teammate : m_Teammates)
        if (teammate && teammate->m_FollowOffset.z > foremost) foremost = teammate->m_FollowOffset.z;
    // Puts the foremost member one unit behind the runner if he was ahead, keeping the spacing:
    // offsets 2, 0.5 and -1 become -1, -2.5 and -4. Another call moves everyone back one more.
    const float shift = foremost + 1.0f;
    for (Teammate* teammate : m_Teammates)
        if (teammate) teammate->m_FollowOffset.z -= shift;
}

// Helpers ----------------------------------------------------------------

Vec3 Player::Steering() {
    if (const TouchControl* touch = TouchControl::CurrentTouchControl()) return touch->InputDirection();
    // Zero steering still lets him run, straight ahead.
    ReportMissing(NoTouchControl);
    return Vec3{0.0f};
}

// Reports a missing level flow, while ReachedFinishLine and FirstHitAlong ask GameControl directly
// and stay quiet.
GameControl* Player::Game() {
    GameControl* game = GameControl::Current();
    if (!game) ReportMissing(NoGameControl);
    return game;
}

void Player::SetAnimatorBool(std::string_view name, bool value) {
    if (m_MyAnimator) m_MyAnimator->SetBool(name, value);
}

void Player::FireTrigger(std::string_view name) {
    if (m_MyAnimator) m_MyAnimator->SetTrigger(name);
}

void Player::ReportMissing(Missing what) {
    // One bit for each kind keeps callers that ask every frame from filling the log, so the plain
    // Warning below is enough.
    if (m_Reported & what) return;
    m_Reported |= what;
    const char* text = "";
    switch (what) {
        case NoTouchControl:
            text = "no TouchControl in the scene: the runner is not steered and cannot shoot";
            break;
        case NoGameControl:
            text = "no GameControl in the scene: the level flow hears nothing of the runner";
            break;
        case NoCamera:
            text = "no CameraControl in the scene: the shot goes straight down the track";
            break;
        case NoShootTarget:
            text = "no shoot target in the level (GameControl.m_ShootTarget): the shot aims at the camera";
            break;
    }
    GetEngine().GetLog().Warning("Gameplay", "Player on \"" + Object().Name() + "\": " + text);
}

}  // namespace Dunro::Brindle::Gameplay
