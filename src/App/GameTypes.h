#pragma once
// Every component and data asset class of the game, by its content name,
// and the scenes its code loads by name.

#include <span>

namespace Platform {
class ComponentRegistry;
struct SceneLoadedByCode;
}  // namespace Platform

namespace Brindle {
void RegisterGameTypes(Platform::ComponentRegistry& registry);
// What --check-content checks besides the scenes that content names.
std::span<const Platform::SceneLoadedByCode> ScenesLoadedByCode();
}  // namespace Brindle
