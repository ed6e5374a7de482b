#pragma once
// The runner the player steers. One exists in the game scene: the level flow
// copies the chosen skin's template, which carries this component, to the
// level's start point. The runner waits at the start, runs down the track
// under finger steering with the ball dribbling ahead, dashes, takes hits
// with a short immunity, and at the finish line turns to the goal and shoots.
// The squad that follows him (m_Teammates) is his; team mates add and remove
// themselves.

#include <cstdint>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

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

    static Player* CurrentPlayer() { return m_Current; }

    void Read(Platform::Authored& a) override;

    // Puts the invincibility effect on the runner for the rest of the level.
    void EnableInvincibility();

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
    std::int32_t m_PlayerLife = 3;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Player* m_Current = nullptr;
};

}  // namespace Dunro::Brindle::Gameplay
