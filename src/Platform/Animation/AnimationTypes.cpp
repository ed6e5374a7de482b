/*
 * Adds clips and animator controllers to the given registry as asset classes; a further animation
 * asset class would be registered here.
 */
#include "Platform/Animation/AnimationTypes.h"

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Content/ComponentRegistry.h"

namespace Platform {

void RegisterAnimationTypes(ComponentRegistry& registry) {
    registry.AddAsset<AnimationClip>();
    registry.AddAsset<AnimatorController>();
}

}  // namespace Platform
