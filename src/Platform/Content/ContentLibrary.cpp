#include "Platform/Content/ContentLibrary.h"

#include "Platform/Core/Engine.h"

namespace Platform {

ContentLibrary::ContentLibrary(Engine& engine, std::filesystem::path root)
    : m_Engine(engine), m_Root(std::move(root)), m_Templates(std::make_unique<Scene>(engine, "Templates", false)) {}

ContentLibrary::~ContentLibrary() = default;

const SceneTemplate* ContentLibrary::GetScene(std::string_view name) {
    const auto found = m_Scenes.find(name);
    return found == m_Scenes.end() ? nullptr : found->second.get();
}

GameObject* ContentLibrary::GetPrefab(std::string_view path) {
    const auto found = m_Prefabs.find(path);
    return found == m_Prefabs.end() ? nullptr : found->second;
}

Asset* ContentLibrary::GetAsset(std::string_view path) {
    const auto found = m_Assets.find(path);
    return found == m_Assets.end() ? nullptr : found->second.get();
}

Asset& ContentLibrary::AddAsset(std::string path, std::unique_ptr<Asset> asset) {
    asset->Bind(&m_Engine, path);
    Asset& added = *asset;
    m_Assets[std::move(path)] = std::move(asset);
    return added;
}

std::optional<std::string> ContentLibrary::CheckAll() { return std::nullopt; }

}  // namespace Platform
