#pragma once
// The end of the track. Gameplay compares z values with its position; when
// the level is won it starts its celebration effects.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class ParticleEffect;
}

namespace Dunro::Brindle::Gameplay {

class FinishLine : public Platform::Component {
public:
    static constexpr const char* TypeName = "FinishLine";

    void Read(Platform::Authored& a) override;

    // Starts every celebration effect, in order.
    void EnableParticles();

    std::vector<Platform::ParticleEffect*> m_Particles;
};

}  // namespace Dunro::Brindle::Gameplay
