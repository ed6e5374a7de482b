#include "Platform/UI/Font.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void Font::Read(Authored& a) { a("file", m_File); }

}  // namespace Platform
