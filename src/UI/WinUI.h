#pragma once
// The screen shown after a won level; here, the start of its presentation.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class ParticleEffect;
}

namespace Dunro::Brindle::UI {

class WinUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "WinUI";

    void Read(Platform::Authored& a) override;

    // Starts the presentation: every celebration effect plays.
    void Restart();

    std::vector<Platform::ParticleEffect*> m_Particles;
};

}  // namespace Dunro::Brindle::UI
