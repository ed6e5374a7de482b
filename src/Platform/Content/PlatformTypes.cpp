/*
 * Fills a ComponentRegistry with the engine's built-in component and asset classes. Some are added
 * here one by one; the physics, animation, render and UI groups are added by their own functions,
 * which are handed the same registry.
 */
#include "Platform/Content/PlatformTypes.h"

#include "Platform/Animation/AnimationTypes.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/Render/RenderTypes.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"
#include "Platform/Services/LocalizationSettings.h"
#include "Platform/UI/UITypes.h"

namespace Platform {

// Has to run before content that uses these types is built: ObjectTreeBuilder refuses a component
// type that its registry cannot find.
void RegisterPlatformTypes(ComponentRegistry& registry) {
    registry.AddComponent<Animator>();
    registry.AddComponent<AudioSource>();
    registry.AddComponent<ParticleEffect>();
    registry.AddComponent<TextMesh>();
    registry.AddComponent<Light>();
    RegisterPhysicsTypes(registry);
    registry.AddAsset<AudioClip>();
    registry.AddAsset<Material>();
    registry.AddAsset<Mesh>();
    registry.AddAsset<Texture>();
    registry.AddAsset<LocalizationSettings>();
    RegisterAnimationTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUITypes(registry);
}

}  // namespace Platform
