/*
 * Swaps a texture for the current language's version, looked up by a name derived from the texture
 * now shown. localizeTarget narrows the authored object or material to one typed target,
 * LocalizeAsset picks the texture field belonging to that target, and Localize overwrites the
 * field only when a replacement is found.
 */
#include "Localization/LocalizedAsset.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/RawImage.h"

namespace {

// The current language's texture named like `shown`; null when it has none.
Platform::Texture* Localized(Platform::Engine& engine, const Platform::Texture* shown) {
    if (!shown) return nullptr;
    Platform::LocalizationService& languages = engine.Localization();
    // The cast also gives null for an asset that is not a texture, and Localize then keeps the one
    // shown.
    return dynamic_cast<Platform::Texture*>(languages.GetAsset(languages.AssetName(*shown)));
}

void Localize(Platform::Engine& engine, Platform::Texture*& texture) {
    if (Platform::Texture* found = Localized(engine, texture)) texture = found;
}

}  // namespace

void LocalizedAsset::RegisterMethods(Platform::MethodTable<LocalizedAsset>& table) {
    table.Add(Platform::LocalizationService::LocalizeAssetMethod, &LocalizedAsset::LocalizeAsset);
}

void LocalizedAsset::Read(Platform::Authored& a) {
    a("localizeTarget", localizeObject);
    a("localizeMaterial", localizeMaterial);
}

LocalizedAsset::Target LocalizedAsset::localizeTarget() const {
    // A set object wins over the material, even when it has neither component that can be
    // localized.
    if (localizeObject) {
        if (auto* raw = localizeObject->GetComponent<Platform::RawImage>()) return raw;
        if (auto* renderer = localizeObject->GetComponent<Platform::MeshRenderer>()) return renderer;
        // Neither: the object's first component names the kind it is.
        const auto& components = localizeObject->Components();
        // This leads only to the error at the end of LocalizeAsset, which names the component's
        // type.
        if (!components.empty()) return components.front().get();
        return nullptr;
    }
    if (localizeMaterial) return localizeMaterial;
    return nullptr;
}

void LocalizedAsset::LocalizeAsset(Platform::Engine& engine, Target target) {
    Platform::Log& log = engine.GetLog();
    // Null has to be sorted out first, because the std::get in the last line would throw for it.
    if (std::holds_alternative<std::nullptr_t>(target)) return log.Error("LocalizedAsset target is null");
    if (auto* raw = std::get_if<Platform::RawImage*>(&target)) return Localize(engine, (*raw)->m_Texture);
    if (auto* material = std::get_if<Platform::Material*>(&target)) return Localize(engine, (*material)->m_MainTexture);
    if (auto* renderer = std::get_if<Platform::MeshRenderer*>(&target)) {
        // A renderer without a material is passed over with no message.
        if (Platform::Material* material = (*renderer)->Material()) Localize(engine, material->m_MainTexture);
        return;
    }
    log.Error("Could not localize this object type: " + std::get<Platform::Component*>(target)->Type().Name());
}
