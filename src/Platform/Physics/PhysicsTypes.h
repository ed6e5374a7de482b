#pragma once
// Content names of the colliders and the body.

namespace Platform {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace Platform
