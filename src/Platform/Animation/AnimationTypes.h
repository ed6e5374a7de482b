#pragma once
// The animation asset classes, by their content names.

namespace Platform {

class ComponentRegistry;

void RegisterAnimationTypes(ComponentRegistry& registry);

}  // namespace Platform
