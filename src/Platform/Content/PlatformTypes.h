#pragma once
// The engine's own component and data asset classes, by their content names.

namespace Platform {

class ComponentRegistry;

void RegisterPlatformTypes(ComponentRegistry& registry);

}  // namespace Platform
