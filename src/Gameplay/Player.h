#pragma once
// The runner the player steers. One exists in the game scene: the level flow
// copies the chosen skin's template, which carries this component, to the
// level's start point. The runner waits at the start, runs down the track
// under finger steering with the ball dribbling ahead, dashes, takes hits
// with a short immunity, and at the finish line turns to the goal and shoots.
// The squad that follows him (m_Teammates) is his; team mates add and remove
// themselves.
//
// A frame of running, in order: the dash key, the speeds, the move, the
// dribble, the dash's own clock, the track's edges, the turn toward the
// move, and then the hit test along the step and the finish line. The
// dash's clock and the hit test run only while he runs, so a dash still
// going at the finish line stays on, and nothing hits him after the line.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Gameplay/SquadMotion.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"
#include "Platform/Math/Math.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Render/Ray.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
class ParticleEffect;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::Gameplay {

class Ball;
class GameControl;
class Teammate;

class Player : public Platform::Component {
public:
    static constexpr const char* TypeName = "Player";

    static constexpr int State_Start = 0;
    static constexpr int State_Idle = 1;
    static constexpr int State_Run = 2;
    static constexpr int State_Shoot = 3;
    static constexpr int State_AfterShoot = 4;
    static constexpr int State_Fall = 5;
    static constexpr int State_End = 6;

    // Lives at the start; the hit that finds one life left makes him fall.
    static constexpr int Lives = 3;
    // Room kept from the start, so that no frame of a level grows a list:
    // squad members, and what rides on him (pick sparkles, for 4 seconds each).
    static constexpr std::size_t SquadRoom = 128;
    static constexpr std::size_t RiderRoom = 64;
    // The runner keeps to x in [-TrackEdge, TrackEdge].
    static constexpr float TrackEdge = 3.5f;
    static constexpr float DashTime = 0.4f;
    static constexpr float DashRechargeTime = 1.0f;
    // Seconds of immunity after a hit.
    static constexpr float BlinkTime = 3.0f;
    // Obstacles and enemies within this of the runner hit him.
    static constexpr float HitRadius = 0.3f;
    // The shot takes a finger above this fraction of the screen's height.
    static constexpr float ShotLine = 0.4f;
    // From the shot tap to the ball leaving the foot, and to the celebration.
    static constexpr float ShotDelay = 0.4f;
    static constexpr float CelebrateDelay = 2.0f;

    static Player* CurrentPlayer() { return m_Current; }
    static void RegisterMethods(Platform::MethodTable<Player>& methods);

    void Read(Platform::Authored& a) override;

    // The chosen outfit's material on the body's own first material.
    void SetOutfitMaterial();
    // A dash, if running, not dashing and fully recharged.
    void StartDash();
    // Step function: after `delay` seconds the runner enters `newState`;
    // State_End also fires "Celebrate".
    Platform::Routine StartState(int newState, float delay);
    // Puts the invincibility effect on the runner for the rest of the level.
    void EnableInvincibility();
    void StartRunning();
    // 3 seconds of hit immunity.
    void StartBlinking();

    // Obstacles ("Block") and enemies ("Enemy") the runner touched on his way
    // from `stepStart` to where he stands, before the finish line: those met
    // first are hits, each one, and he is put back where he met them. True
    // when something hit him.
    bool CheckForHit(Platform::Vec3 stepStart);
    void HandleGetHit();
    // At the finish line: the level flow is told, and the runner waits for the shot.
    void HandleFinishLine();
    // Step function: after `delay` seconds the ball flies at `targetPoint`.
    Platform::Routine ShootBall(Platform::Vec3 targetPoint, float delay);
    // Moves the whole formation back, the foremost team mate 1 unit behind
    // the runner (or every one 1 unit further back when none is ahead).
    void RearrangeTeammates();

    // Where the camera ray through the finger meets the goal's aim plane
    // (z of the shoot target); a ray along that plane aims at its own origin.
    static Platform::Vec3 AimPoint(const Platform::Ray& ray, float targetZ);

    // How near `point` the runner came in his latest step (team mates join
    // within reach of it).
    float DistanceAlongStride(Platform::Vec3 point) const;
    // Where that step began (where he stands when he has not stepped since).
    Platform::Vec3 StrideStart() const;

    std::int32_t m_PlayerState = State_Start;
    bool m_IsRunning = false;
    bool m_IsDashing = false;
    float m_Speed = 0.0f;
    float m_SideSpeed = 0.0f;
    float m_MaxSpeed = 4.0f;
    float m_DashTime = 0.0f;
    float m_DashRechargeTime = 0.0f;
    Platform::GameObject* m_ShotParticle = nullptr;
    Platform::GameObject* m_HitParticle = nullptr;
    Platform::GameObject* m_BallPoint = nullptr;
    Ball* m_CurrentBall = nullptr;
    std::int32_t m_TeamMateCounter = 0;
    // The following team mates, in joining order.
    std::vector<Teammate*> m_Teammates;
    Platform::MeshRenderer* m_MainMesh = nullptr;
    Platform::ParticleEffect* m_DashParticle = nullptr;
    Platform::Animator* m_MyAnimator = nullptr;
    bool m_IsBlinking = false;
    float m_BlinkTime = 0.0f;
    std::int32_t m_PlayerLife = Lives;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // What the runner finds missing in a frame; each is told once.
    enum Missing : unsigned { NoTouchControl = 1u, NoGameControl = 2u, NoCamera = 4u, NoShootTarget = 8u };

    void ReportMissingTemplateFields() const;
    void TakeBall();
    void CountDownImmunity(float frameTime);

    void RunningStep(float frameTime);
    void UpdateSpeeds(float frameTime);
    void Dribble();
    void CountDownDash(float frameTime);
    void StopDash();
    void KeepOnTrack();
    bool ReachedFinishLine() const;
    float FirstHitAlong(Platform::Vec3 stepStart, Platform::Vec3 stepEnd) const;
    void TurnTowards(Platform::Vec3 direction, float factor);

    void ShotCheck();
    Platform::Ray AimRay(Platform::Vec3 finger);
    Platform::Vec3 AimAt(const Platform::Ray& ray);
    void LaunchBall(Platform::Vec3 targetPoint);
    void Fall();

    Platform::Vec3 Steering();
    GameControl* Game();
    void SetAnimatorBool(std::string_view name, bool value);
    void FireTrigger(std::string_view name);
    void ReportMissing(Missing what);

    static inline Player* m_Current = nullptr;
    // What this frame's hit test met; kept so that steady frames allocate nothing.
    std::vector<Platform::SweepHit> m_Met;
    unsigned m_Reported = 0;
    SquadMotion::Stride m_Stride;
};

}  // namespace Dunro::Brindle::Gameplay
