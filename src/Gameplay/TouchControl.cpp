#include "Gameplay/TouchControl.h"

#include "Platform/Core/Engine.h"

using Platform::Vec3;

namespace {
// A drag of this share of the screen width is full deflection.
constexpr float FullDeflectionWidth = 0.1f;
// Share of the gap to the finger the anchor closes per second.
constexpr float AnchorFollowRate = 4.0f;
}  // namespace

void TouchControl::OnCreate() { m_Current = this; }

void TouchControl::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

void TouchControl::OnUpdate() {
    ReadTouch();
    if (!m_IsTouching) {
        m_InputDirection = Vec3{0.0f};
        m_Touched = false;
        return;
    }
    if (!m_Touched) {
        v_InitPosition = v_CurrentPosition;
        m_Touched = true;
    }
    Steer();
}

void TouchControl::ReadTouch() {
    const Platform::Input& input = GetEngine().GetInput();
    m_IsTouching = false;
    if (input.MouseButtonHeld()) {
        m_IsTouching = true;
        v_CurrentPosition = Vec3{input.MousePosition(), 0.0f};
    }
    // One finger steers, and wins over the mouse; two or more are no touch.
    if (input.TouchCount() == 1) {
        m_IsTouching = true;
        v_CurrentPosition = Vec3{input.GetTouch(0).position, 0.0f};
    }
}

void TouchControl::Steer() {
    const Platform::Input& input = GetEngine().GetInput();
    const float fullDeflection = static_cast<float>(input.ScreenWidth()) * FullDeflectionWidth;
    m_InputDirection = Platform::Math::ClampLength((v_CurrentPosition - v_InitPosition) / fullDeflection, 1.0f);
    // The engine's interpolation, which stays finite even for positions far off the screen.
    v_InitPosition =
        Platform::Math::Lerp(v_InitPosition, v_CurrentPosition, AnchorFollowRate * GetEngine().GetTime().DeltaTime());
}
