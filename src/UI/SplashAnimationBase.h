#pragma once
// The splash's bursts: a cue of the splash animation calls StartParticle_1,
// which plays its three effects in order. It does nothing else.

#include "Platform/Core/Component.h"

namespace Platform {
class ParticleEffect;
}

class SplashAnimationBase : public Platform::Component {
public:
    static constexpr const char* TypeName = "SplashAnimationBase";

    static void RegisterMethods(Platform::MethodTable<SplashAnimationBase>& methods);
    void Read(Platform::Authored& a) override;

    void StartParticle_1();

    Platform::ParticleEffect* m_Particle1 = nullptr;
    Platform::ParticleEffect* m_Particle2 = nullptr;
    Platform::ParticleEffect* m_Particle3 = nullptr;
};
