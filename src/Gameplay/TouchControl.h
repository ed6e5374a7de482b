#pragma once
// A floating joystick: where a drag begins becomes the anchor; the vector
// from the anchor to the finger, with a tenth of the screen width as full
// deflection and limited to length 1, is the steering input. The anchor
// creeps after the finger, so a finger held still slowly stops steering.
// Positions are screen pixels, origin at the lower left, z always 0.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

class TouchControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "TouchControl";

    static TouchControl* CurrentTouchControl() { return m_Current; }

    Platform::Vec3 InitPosition() const { return v_InitPosition; }
    Platform::Vec3 CurrentPosition() const { return v_CurrentPosition; }
    Platform::Vec3 InputDirection() const { return m_InputDirection; }
    bool IsTouching() const { return m_IsTouching; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void ReadTouch();
    void Steer();

    Platform::Vec3 v_InitPosition{0.0f};
    Platform::Vec3 v_CurrentPosition{0.0f};
    Platform::Vec3 m_InputDirection{0.0f};
    bool m_Touched = false;
    bool m_IsTouching = false;
    static inline TouchControl* m_Current = nullptr;
};
