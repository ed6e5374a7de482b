#include "UI/WinUI.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/ParticleEffect.h"

namespace Dunro::Brindle::UI {

void WinUI::Read(Platform::Authored& a) { a("m_Particles", m_Particles); }

void WinUI::Restart() {
    for (Platform::ParticleEffect* particle : m_Particles)
        if (particle) particle->Play();
}

}  // namespace Dunro::Brindle::UI
