/*
 * Reads a light's colour and intensity; its direction is taken from the object's transform at each
 * call.
 */
#include "Platform/Render/Light.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Transform.h"

namespace Platform {

void Light::Read(Authored& a) {
    a("color", m_Color);
    a("intensity", m_Intensity);
}

Vec3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace Platform
