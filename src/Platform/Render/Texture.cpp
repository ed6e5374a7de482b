/*
 * Reads a texture's file name and size, without opening the image.
 */
#include "Platform/Render/Texture.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void Texture::Read(Authored& a) {
    a("file", m_File);
    a("width", m_Width);
    a("height", m_Height);
}

}  // namespace Platform
