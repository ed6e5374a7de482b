/*
 * Starts the splash's three particle effects from one method registered by name, reporting each
 * one that is not set.
 */
#include "UI/SplashAnimationBase.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/UI/BadField.h"

void SplashAnimationBase::RegisterMethods(Platform::MethodTable<SplashAnimationBase>& methods) {
    methods.Add("StartParticle_1", &SplashAnimationBase::StartParticle_1);
}

void SplashAnimationBase::Read(Platform::Authored& a) {
    a("m_Particle1", m_Particle1);
    a("m_Particle2", m_Particle2);
    a("m_Particle3", m_Particle3);
}

// An effect left out of the scene is one line; the others still burst.
void SplashAnimationBase::StartParticle_1() {
    // Both arrays must keep the same order, because index i picks the effect and also the field
    // name in its report. Swapping entries in just one would blame the wrong field.
    const char* names[] = {"m_Particle1", "m_Particle2", "m_Particle3"};
    Platform::ParticleEffect* effects[] = {m_Particle1, m_Particle2, m_Particle3};
    for (int i = 0; i < 3; ++i) {
        if (effects[i])
            effects[i]->Play();
        else
            Platform::ReportBadField(*this, TypeName, names[i], "is not set");
    }
}
