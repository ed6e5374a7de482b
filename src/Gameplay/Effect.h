#pragma once
// Hit, pick and shot effects: a copy of an effect template created at a
// position and destroyed 4 seconds later. A missing template is a content
// fault: one log line naming the owner and the field, and no effect.

#include "Platform/Math/Math.h"

namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Dunro::Brindle::Gameplay {

class Effect {
public:
    static constexpr float Lifetime = 4.0f;

    // The copy, or null when `effectTemplate` is missing; `field` names the
    // owner's template field for the log ("m_HitParticle").
    static Platform::GameObject* Spawn(const Platform::Component& owner, const Platform::GameObject* effectTemplate,
                                       const char* field, Platform::Vec3 position,
                                       Platform::Quat rotation = Platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
};

}  // namespace Dunro::Brindle::Gameplay
