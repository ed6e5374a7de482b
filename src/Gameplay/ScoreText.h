#pragma once
// A floating score text in the world: it rises 1 unit a second, takes its
// size from a curve read over [0, 1] in its 2-second life, and is gone.

#include <string>

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"

class ScoreText : public Platform::Component {
public:
    static constexpr const char* TypeName = "ScoreText";

    static constexpr float Lifetime = 2.0f;
    // The timer runs at half speed, so the curve spans [0, 1] over the life.
    static constexpr float TimerRate = 0.5f;
    static constexpr float RiseSpeed = 1.0f;

    void Read(Platform::Authored& a) override;

    // Sets the text of every 3D text element of the popup.
    void SetText(const std::string& text);

    Platform::AnimationCurve m_ScaleCurve;
    float m_Timer = 0.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
