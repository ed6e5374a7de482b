/*
 * Spawns timed copies of effect templates for other components and prepares such copies ahead of
 * need. Both steps accept a missing template, but only a spawn reports it, once for an owner and
 * field.
 */
#include "Gameplay/Effect.h"

#include <string>

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

namespace Dunro::Brindle::Gameplay {

Platform::GameObject* Effect::Spawn(const Platform::Component& owner, const Platform::GameObject* effectTemplate,
                                    const char* field, Platform::Vec3 position, Platform::Quat rotation) {
    Platform::Engine& engine = owner.GetEngine();
    if (!effectTemplate) {
        // Met again at every hit or pick: the message is built only the first time.
        if (!engine.GetLog().FirstReport(&owner, field)) return nullptr;
        engine.GetLog().ErrorOnce("Gameplay", "\"" + owner.Object().Name() + "\" has no effect template (" +
                                                  std::string(field) + "); the effect is skipped");
        return nullptr;
    }
    // Lifetime goes with the spawn, so the caller need not remove the copy.
    return &engine.Spawn(*effectTemplate, position, rotation, Lifetime);
}

void Effect::Warm(const Platform::Component& owner, const Platform::GameObject* effectTemplate) {
    // A missing template is passed over silently here, because Spawn reports it.
    if (effectTemplate) owner.GetEngine().WarmCopiesFor(*effectTemplate, owner, WarmCopies, MostWarmCopies);
}

}  // namespace Dunro::Brindle::Gameplay
