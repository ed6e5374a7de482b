/*
 * Reads the string, look and anchor of a text shown in the world from its content.
 */
#include "Platform/Render/TextMesh.h"

#include "Platform/Content/Authored.h"
#include "Platform/UI/Font.h"

namespace Platform {

void TextMesh::Read(Authored& a) {
    a("text", m_Text);
    a("characterSize", m_CharacterSize);
    a("color", m_Color);
    a("font", m_Font);
    a("fontSize", m_FontSize);
    a("anchor", m_Anchor);
}

}  // namespace Platform
