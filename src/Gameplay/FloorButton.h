#pragma once
// A pressure plate. A one-shot button is pressed for good by the first
// runner, physics object or NPC that reaches within 0.4 of it; a hold button
// is pressed while one reaches within 1 of it and released when none does.
// Each press and release sinks or raises the plate, raises its notification
// and plays its sound once on the button's own audio source.

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"
#include "Platform/Math/Math.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
}  // namespace Platform

namespace Orv::Pallox::Gameplay {

class FloorButton : public Platform::Component {
public:
    static constexpr const char* TypeName = "FloorButton";

    static constexpr float OneShotRadius = 0.4f;
    static constexpr float HoldRadius = 1.0f;
    // Local to the plate's parent.
    static constexpr Platform::Vec3 PressedPlatePosition{0.0f, -0.05f, 0.0f};
    static constexpr Platform::Vec3 ReleasedPlatePosition{0.0f, 1.0f, 0.0f};

    static void RegisterMethods(Platform::MethodTable<FloorButton>& methods);
    void Read(Platform::Authored& a) override;

    void HandlePress();
    void HandleRelease();

    bool m_RequireHold = false;
    Platform::GameObject* m_ButtonBase = nullptr;
    bool m_Touched = false;
    Platform::Event OnPressed;
    Platform::Event OnReleased;
    Platform::AudioClip* m_PressSound = nullptr;
    Platform::AudioClip* m_ReleaseSound = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateOneShot();
    void UpdateHold();
    void Press();
    void Release();
    bool IsStoodOn(float radius);
    static bool IsMatchingBody(const Platform::Collider& collider);
    void PlayOnce(const Platform::AudioClip* clip);
    void ReportMissingFields() const;

    Platform::AudioSource* m_Audio = nullptr;
    // Kept between frames, so the query allocates nothing once grown.
    std::vector<Platform::Collider*> m_Found;
};

}  // namespace Orv::Pallox::Gameplay
