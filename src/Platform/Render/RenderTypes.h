#pragma once
// The render-side component and asset classes, by their content names.

namespace Platform {

class ComponentRegistry;

void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace Platform
