/*
 * Reads the shared graphic fields, then the texture and the window of coordinates it shows.
 */
#include "Platform/UI/RawImage.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"

namespace Platform {

void RawImage::Read(Authored& a) {
    ReadGraphic(a);
    a("texture", m_Texture);
    a("uvPosition", m_UvPosition);
    a("uvSize", m_UvSize);
}

}  // namespace Platform
