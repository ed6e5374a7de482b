#pragma once
// The game scene's camera. After all other work of a frame it picks a
// framing (a target position and rotation) from the game state and the
// runner: behind and above him during play, a little further back for every
// squad member, and over the last 10 units before the finish line a blend
// into a high view that looks at the shoot target while the lens narrows.
// A smoothed pose follows the framing and a sideways and along-the-track
// shake is added on top, never into the smoothed pose. It also gives the ray
// through a screen point for aiming the shot.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/Render/Ray.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Dunro::Brindle::Gameplay {

class GameControl;
class Player;

class CameraControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "CameraControl";

    // The blend into the finish view runs over this many units before the line.
    static constexpr float FinishBlendDistance = 10.0f;

    static CameraControl* Current() { return m_Current; }

    void Read(Platform::Authored& a) override;

    // A running shake never loses amplitude to a weaker one; the newest call
    // always sets the remaining time.
    void StartShake(float t, float r);
    // The ray from this camera through a screen point in pixels (origin at
    // the lower left).
    Platform::Ray GetRay(Platform::Vec3 screenPosition) const;

    float m_ShakeTimer = 0.0f;
    float m_ShakeRadius = 1.0f;
    Platform::Transform* m_PlayerTransform = nullptr;
    Platform::Vec3 m_Offset{0.0f, 8.0f, -8.0f};
    // Downward pitch of the play view at the 10-unit mark, in degrees.
    float m_Angle = 35.0f;
    Platform::Vec3 m_LerpedPosition{0.0f};
    Platform::Quat m_LerpedRotation{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    struct Framing {
        Platform::Vec3 position{0.0f};
        Platform::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Platform::Vec3 ShakeOffset() const;
    Framing FramingFor(const GameControl& game, const Player& runner);
    Framing PlayFraming(const GameControl& game, const Player& runner, float k);
    Framing NearFinishFraming(const GameControl& game, Platform::Vec3 runner, float k);
    // How far the runner still is from the finish line, within [0, 10].
    float DistanceToFinish(const GameControl& game, Platform::Vec3 runner) const;
    // Lens change toward `fieldOfView` at the rate of the frame time.
    void NarrowLensTowards(float fieldOfView);
    void FollowFraming(const Framing& framing);
    // What a bad scene may lack; each is told once, and a frame that finds
    // it missing again builds no message.
    enum Missing : unsigned { NoCamera = 1u, NoGameControl = 2u, NoFinishLine = 4u, NoShootTarget = 8u };
    void ReportMissing(Missing what) const;

    static inline CameraControl* m_Current = nullptr;
    Platform::Camera* m_Camera = nullptr;
    mutable unsigned m_Reported = 0;
};

}  // namespace Dunro::Brindle::Gameplay
