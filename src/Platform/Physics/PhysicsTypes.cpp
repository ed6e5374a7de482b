/*
 * Adds the box, capsule and sphere colliders and the Rigidbody to the given registry, one call per
 * type; a new physics component needs its own line here.
 */
#include "Platform/Physics/PhysicsTypes.h"

#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

namespace Platform {

void RegisterPhysicsTypes(ComponentRegistry& registry) {
    registry.AddComponent<BoxCollider>();
    registry.AddComponent<CapsuleCollider>();
    registry.AddComponent<SphereCollider>();
    registry.AddComponent<Rigidbody>();
}

}  // namespace Platform
