#include "Platform/Render/TextMesh.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void TextMesh::Read(Authored& a) {
    a("text", m_Text);
    a("characterSize", m_CharacterSize);
    a("color", m_Color);
}

}  // namespace Platform
