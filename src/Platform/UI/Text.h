#pragma once
// A line or block of text on the interface: its font and size, one of the
// nine anchors for its alignment within its rectangle, and its colour.
// Strings are drawn left to right as given (Persian arrives shaped and in
// display order). A text lets taps through unless it is made a pointer target.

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

protected:
    void OnCreate() override;
};

}  // namespace Platform
