/*
 * Each late update turns the game state and the runner's position into a framing, moves a smoothed
 * pose part of the way to it and writes that pose plus the shake to the transform. The smoothed
 * pose lives in fields between frames, so a change of state shows as a glide and not a cut.
 * Without a runner or a GameControl the camera stays where it is, while a missing lens, finish
 * line or shoot target only drops the part that needs it.
 */
#include "Gameplay/CameraControl.h"

#include <cmath>
#include <string>

#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Gameplay/ShootTarget.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"
#include "Platform/Render/Camera.h"

namespace Dunro::Brindle::Gameplay {

namespace Math = Platform::Math;
using Platform::Quat;
using Platform::Vec3;

namespace {

// Framings, relative to the runner.
constexpr Vec3 StartView{-0.5f, 5.0f, -6.0f};
constexpr Vec3 StartLookAbove{0.0f, 2.0f, 0.0f};
constexpr Vec3 PlayOffset{0.0f, 5.0f, -4.0f};
constexpr float PlayPitch = 25.0f;
constexpr float SideFollow = 0.4f;
constexpr float SquadPullBack = 0.05f;
constexpr Vec3 FinishView{0.0f, 8.0f, -16.0f};
constexpr float FinishFieldOfView = 30.0f;
constexpr Vec3 LoseView{-0.5f, 6.0f, -8.0f};
constexpr Vec3 ShootView{-0.5f, 10.0f, -11.0f};
constexpr float ShootPitch = 30.0f;
constexpr float ShootFieldOfView = 60.0f;

constexpr float Smoothing = 5.0f;
// The shake's amplitude fades over its last half second.
constexpr float ShakeFade = 0.5f;
constexpr double ShakeSideRate = 50.0;
constexpr double ShakeTrackRate = 30.0;

// A rotation of `degrees` about x: positive looks down.
Quat Pitch(float degrees) { return Math::AngleAxisDegrees(degrees, Math::Right); }

Quat Facing(Vec3 direction) { return Math::LookRotation(direction, Math::Up); }

// The runner's place as the play view follows it: 40 % of the way sideways.
Vec3 FollowPoint(Vec3 runner) { return Vec3{SideFollow * runner.x, runner.y, runner.z}; }

}  // namespace

void CameraControl::Read(Platform::Authored& a) {
    a("m_Offset", m_Offset);
    a("m_Angle", m_Angle);
}

void CameraControl::OnCreate() { m_Current = this; }

void CameraControl::OnDestroy() {
    // A newer camera may already have registered itself, and its entry must survive the end of
    // this one.
    if (m_Current == this) m_Current = nullptr;
}

void CameraControl::OnStart() {
    // Seeding the smoothed pose with the placed one makes the first frames glide from there
    // instead of from the origin.
    m_LerpedPosition = GetTransform().Position();
    m_LerpedRotation = GetTransform().Rotation();
    if (Player* runner = Player::CurrentPlayer()) m_PlayerTransform = &runner->GetTransform();
    m_Camera = GetComponent<Platform::Camera>();
    if (!m_Camera) ReportMissing(NoCamera);
}

void CameraControl::StartShake(float t, float r) {
    // A timer of 0 means no shake is running, so the new radius is taken as it is; otherwise the
    // larger one stays. With radius 1 running, StartShake(0.2, 0.5) keeps 1 and sets 0.2 seconds.
    if (m_ShakeTimer == 0.0f || m_ShakeRadius < r) m_ShakeRadius = r;
    m_ShakeTimer = t;
}

Platform::Ray CameraControl::GetRay(Vec3 screenPosition) const {
    // Looks the component up afresh, so aiming does not depend on OnStart having filled m_Camera.
    if (auto* camera = GetComponent<Platform::Camera>()) return camera->ScreenPointToRay(screenPosition);
    ReportMissing(NoCamera);
    return Platform::Ray{GetTransform().Position(), GetTransform().Forward()};
}

void CameraControl::OnUpdate() {
    m_ShakeTimer -= GetEngine().GetTime().DeltaTime();
    // Stops at exactly 0, the value StartShake compares with.
    if (m_ShakeTimer <= 0.0f) m_ShakeTimer = 0.0f;
}

void CameraControl::OnLateUpdate() {
    // The runner is made by the level flow as the scene starts, possibly after
    // this camera's own start.
    Player* runner = Player::CurrentPlayer();
    if (!runner) return;
    m_PlayerTransform = &runner->GetTransform();
    const GameControl* game = GameControl::Current();
    if (!game) return ReportMissing(NoGameControl);
    const Vec3 shake = ShakeOffset();
    FollowFraming(FramingFor(*game, *runner));
    GetTransform().SetPositionAndRotation(m_LerpedPosition + shake, m_LerpedRotation);
}

Vec3 CameraControl::ShakeOffset() const {
    const double clock = GetEngine().GetTime().Clock();
    // The clamped timer is itself the fade: radius 1 gives 0.5 with 2 seconds left and 0.2 with
    // 0.2 seconds left.
    const float amplitude = m_ShakeRadius * Math::Clamp(m_ShakeTimer, 0.0f, ShakeFade);
    return Vec3{amplitude * static_cast<float>(Math::Sin(ShakeSideRate * clock)), 0.0f,
                amplitude * static_cast<float>(Math::Cos(ShakeTrackRate * clock))};
}

CameraControl::Framing CameraControl::FramingFor(const GameControl& game, const Player& runner) {
    const Vec3 at = m_PlayerTransform->Position();
    switch (game.m_GameState) {
        case GameControl::State_Start: {
            const Vec3 position = at + StartView;
            return {position, Facing(at + StartLookAbove - position)};
        }
        case GameControl::State_Gameplay:
            return PlayFraming(game, runner, DistanceToFinish(game, at));
        case GameControl::State_Lose: {
            const Vec3 position = at + LoseView;
            return {position, Facing(at - position)};
        }
        case GameControl::State_Shoot:
            // The lens moves toward 60 from either side, so one narrowed at the finish widens
            // again here.
            NarrowLensTowards(ShootFieldOfView);
            return {at + ShootView, Pitch(ShootPitch)};
        default:
            return {};
    }
}

CameraControl::Framing CameraControl::PlayFraming(const GameControl& game, const Player& runner, float k) {
    const Vec3 at = m_PlayerTransform->Position();
    if (k < FinishBlendDistance) return NearFinishFraming(game, at, k);
    m_Offset = PlayOffset;
    // Ten team mates put the camera half a unit further back.
    const float pullBack = SquadPullBack * static_cast<float>(runner.m_TeamMateCounter);
    return {FollowPoint(at) + m_Offset - Vec3{0.0f, 0.0f, pullBack}, Pitch(PlayPitch)};
}

// From the play view at 10 units to the high view behind the runner at the
// line, looking ever more at the shoot target.
CameraControl::Framing CameraControl::NearFinishFraming(const GameControl& game, Vec3 runner, float k) {
    // t falls from 1 at 10 units to 0 at the line; 4 units before it, t is 0.4 and the position is
    // 60 % finish view.
    const float t = k / FinishBlendDistance;
    const Vec3 position = Math::Lerp(runner + FinishView, FollowPoint(runner) + m_Offset, t);
    Quat lookAtTarget = Pitch(m_Angle);
    // The direction starts at the camera's present place, before this frame's move. Without a
    // target both ends of the blend are Pitch(m_Angle), so the view holds that pitch.
    if (game.m_ShootTarget)
        lookAtTarget = Facing(game.m_ShootTarget->GetTransform().Position() - GetTransform().Position());
    else
        ReportMissing(NoShootTarget);
    NarrowLensTowards(FinishFieldOfView);
    return {position, Math::Nlerp(lookAtTarget, Pitch(m_Angle), t)};
}

float CameraControl::DistanceToFinish(const GameControl& game, Vec3 runner) const {
    if (!game.m_FinishLine) {
        ReportMissing(NoFinishLine);
        // This value is not below the blend distance, so PlayFraming stays with the play view.
        return FinishBlendDistance;
    }
    // Past the line the difference is negative and becomes 0, which holds the finish view.
    return Math::Clamp(game.m_FinishLine->GetTransform().Position().z - runner.z, 0.0f, FinishBlendDistance);
}

void CameraControl::NarrowLensTowards(float fieldOfView) {
    if (!m_Camera) return;
    // A frame of 0.02 seconds closes 2 % of the gap: 60 on the way to 30 becomes 59.4.
    m_Camera->m_FieldOfView = Math::Lerp(m_Camera->m_FieldOfView, fieldOfView, GetEngine().GetTime().DeltaTime());
}

void CameraControl::FollowFraming(const Framing& framing) {
    // At 0.02 seconds a frame t is 0.1, a tenth of the remaining gap, so the steps shrink as the
    // pose nears its framing.
    const float t = Smoothing * GetEngine().GetTime().DeltaTime();
    m_LerpedPosition = Math::Lerp(m_LerpedPosition, framing.position, t);
    m_LerpedRotation = Math::Nlerp(m_LerpedRotation, framing.rotation, t);
}

// Each kind has its own bit in m_Reported, which is mutable because const methods report too.
void CameraControl::ReportMissing(Missing what) const {
    if (m_Reported & what) return;
    m_Reported |= what;
    const char* text = "";
    switch (what) {
        case NoCamera:
            text = "a Camera on its object; the lens is not changed and the shot aims straight ahead";
            break;
        case NoGameControl:
            text = "a GameControl in the scene; it holds still";
            break;
        case NoFinishLine:
            text = "the level's finish line (GameControl.m_FinishLine); it keeps the play view";
            break;
        case NoShootTarget:
            text = "the level's shoot target (GameControl.m_ShootTarget); it looks down the track at the finish";
            break;
    }
    GetEngine().GetLog().Warning("Gameplay", "CameraControl on \"" + Object().Name() + "\" is missing " + text);
}

}  // namespace Dunro::Brindle::Gameplay
