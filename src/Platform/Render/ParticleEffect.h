#pragma once
// A particle effect on an object: plays and stops. What it emits (count,
// colours, speed) is authored; the renderer draws it while it plays.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class ParticleEffect : public Component {
public:
    static constexpr const char* TypeName = "ParticleEffect";

    void Read(Authored& a) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Times Play() has started the effect; effects are fire-and-forget, so
    // this is what tells a burst happened.
    int PlayCount() const { return m_PlayCount; }

    bool m_PlayOnAwake = true;
    bool m_Loop = false;
    float m_Duration = 1.0f;
    int m_Count = 30;
    Color m_Color;
    float m_Speed = 2.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool m_Playing = false;
    float m_Age = 0.0f;
    int m_PlayCount = 0;
};

}  // namespace Platform
