/*
 * Reads a text's shared and own fields. OnCreate reports a font size or an alignment that is out
 * of range and puts a usable default in its place, so a bad value does not stay in the object.
 */
#include "Platform/UI/Text.h"

#include "Platform/Content/Authored.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Font.h"

namespace Platform {

void Text::Read(Authored& a) {
    ReadGraphic(a);
    a("text", m_Text);
    a("font", m_Font);
    a("fontSize", m_FontSize);
    a("alignment", m_Alignment);
    a("minFontSize", m_MinFontSize);
}

void Text::OnCreate() {
    if (m_FontSize <= 0) {
        ReportBadField(*this, TypeName, "fontSize", "must be above 0; 14 used");
        m_FontSize = DefaultFontSize;
    }
    if (!IsTextAnchor(m_Alignment)) {
        ReportBadField(*this, TypeName, "alignment", "is not one of the nine anchors 0..8; upper left (0) used");
        m_Alignment = TextAnchor::UpperLeft;
    }
}

}  // namespace Platform
