#pragma once
// A particle effect on an object: plays and stops. What it emits (count,
// colours, speed) is authored; the renderer draws it while it plays.

#include <cstdint>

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
    // Seconds since Play(); a looping effect counts round its duration.
    float Age() const { return m_Age; }
    // Fixed at Play() from where the effect is and how often it has played,
    // never from the game's random numbers: what it draws is a function of
    // its age and this, so replays draw the same bursts.
    std::uint32_t Seed() const { return m_Seed; }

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
    std::uint32_t m_Seed = 0;
};

}  // namespace Platform
