/*
 * Loads the colour and the pointer flag that derived elements share.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void Graphic::ReadGraphic(Authored& a) {
    a("color", m_Color);
    a("raycastTarget", m_RaycastTarget);
}

}  // namespace Platform
