#pragma once
// The interface's component and asset classes, by their content names.

namespace Platform {

class ComponentRegistry;

void RegisterUITypes(ComponentRegistry& registry);

}  // namespace Platform
