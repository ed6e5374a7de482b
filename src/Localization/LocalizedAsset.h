#pragma once
// Gives its target the current language's version of the texture it shows:
// a raw image's texture, a material's main texture, or the main texture of a
// mesh renderer's material. Each language keeps its version of a texture
// under the same name, so the next switch finds it again. It localizes when
// created and at every switch while active.
//
// The target is authored as `localizeTarget`, the object whose raw image or
// mesh renderer is localized, or as `localizeMaterial` for a material.

#include <variant>

#include "Platform/Core/ComponentType.h"

namespace Platform {
class GameObject;
class Material;
class MeshRenderer;
class RawImage;
}  // namespace Platform

class LocalizedAsset : public Platform::Component {
public:
    static constexpr const char* TypeName = "LocalizedAsset";

    // Whatever the target is, by its exact kind; another component is of a kind that cannot be localized.
    using Target = std::variant<std::nullptr_t, Platform::RawImage*, Platform::Material*, Platform::MeshRenderer*,
                                Platform::Component*>;

    static void RegisterMethods(Platform::MethodTable<LocalizedAsset>& table);
    void Read(Platform::Authored& a) override;

    void LocalizeAsset() { LocalizeAsset(GetEngine(), localizeTarget()); }
    static void LocalizeAsset(Platform::Engine& engine, Target target);

    Platform::GameObject* localizeObject = nullptr;
    Platform::Material* localizeMaterial = nullptr;

    // The authored target as its kind.
    Target localizeTarget() const;

protected:
    void OnCreate() override { LocalizeAsset(); }
};
