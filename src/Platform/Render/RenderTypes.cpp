/*
 * Adds the camera and mesh renderer components to the registry the caller passes in.
 */
#include "Platform/Render/RenderTypes.h"

#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform {

void RegisterRenderTypes(ComponentRegistry& registry) {
    registry.AddComponent<Camera>();
    registry.AddComponent<MeshRenderer>();
}

}  // namespace Platform
