#pragma once
// A line or block of text on the interface: its font and size, one of the
// nine anchors for its alignment within its rectangle, and its colour.
// Strings are drawn left to right as given (Persian arrives shaped and in
// display order). A text too long for its rectangle is drawn smaller until it
// fits, down to its smallest size. A text lets taps through unless it is
// made a pointer target.

#include <string>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

class Font;

class Text : public Graphic {
public:
    static constexpr const char* TypeName = "Text";
    static constexpr int DefaultFontSize = 14;

    Text() { m_RaycastTarget = false; }

    void Read(Authored& a) override;

    std::string m_Text;
    Font* m_Font = nullptr;
    int m_FontSize = DefaultFontSize;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    // The smallest size it shrinks to; 0: half its size.
    int m_MinFontSize = 0;

    // The share of its size that it may shrink to.
    float SmallestShare() const {
        if (m_MinFontSize <= 0 || m_FontSize <= 0) return 0.5f;
        return m_MinFontSize >= m_FontSize ? 1.0f : static_cast<float>(m_MinFontSize) / static_cast<float>(m_FontSize);
    }

protected:
    void OnCreate() override;
};

}  // namespace Platform
