#pragma once
// Hit, pick and shot effects: a copy of an effect template created at a
// position and gone 4 seconds later. A missing template is a content fault:
// one log line naming the owner and the field, and no effect.
//
// The copies are the engine's kept ones (Engine::Spawn): a gone effect waits,
// hidden, for the next spawn of its template, which plays it from the start.
// Whoever may spawn an effect warms its template when it starts, so that no
// frame of a level makes a copy.

#include "Platform/Math/Math.h"

namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Dunro::Brindle::Gameplay {

class Effect {
public:
    static constexpr float Lifetime = 4.0f;
    // Copies made of each template before they are needed: at least this
    // many, and one for each component that may spawn it (sixty team mates
    // joining at once each show one), up to MostWarmCopies. Every kept copy
    // is one more object for whole-scene walks, so no more than that.
    static constexpr int WarmCopies = 24;
    static constexpr int MostWarmCopies = 64;

    // The copy, or null when `effectTemplate` is missing; `field` names the
    // owner's template field for the log ("m_HitParticle").
    static Platform::GameObject* Spawn(const Platform::Component& owner, const Platform::GameObject* effectTemplate,
                                       const char* field, Platform::Vec3 position,
                                       Platform::Quat rotation = Platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Makes the kept copies of `effectTemplate` (when there is one) ahead of
    // its first spawn, counting `owner` among its spawners.
    static void Warm(const Platform::Component& owner, const Platform::GameObject* effectTemplate);
};

}  // namespace Dunro::Brindle::Gameplay
