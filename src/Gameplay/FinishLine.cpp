/*
 * Plays the authored celebration effects on request, in list order and all in one call, skipping
 * empty entries in the list.
 */
#include "Gameplay/FinishLine.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/ParticleEffect.h"

namespace Dunro::Brindle::Gameplay {

void FinishLine::Read(Platform::Authored& a) { a("m_Particles", m_Particles); }

void FinishLine::EnableParticles() {
    for (Platform::ParticleEffect* particle : m_Particles)
        if (particle) particle->Play();
}

}  // namespace Dunro::Brindle::Gameplay
