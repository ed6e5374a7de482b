#pragma once
// The game scene's camera: follows the runner and shakes on impacts.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Gameplay {

class CameraControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "CameraControl";

    static CameraControl* Current() { return m_Current; }

    // A running shake never loses amplitude to a weaker one; the newest call
    // always sets the remaining time.
    void StartShake(float t, float r);

    float m_ShakeTimer = 0.0f;
    float m_ShakeRadius = 1.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline CameraControl* m_Current = nullptr;
};

}  // namespace Dunro::Brindle::Gameplay
