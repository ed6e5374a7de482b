#pragma once
// A font asset: the font file that screen texts are drawn with, read by the
// renderer. Each language has its own "font" asset.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {

class Font : public Asset {
public:
    static constexpr const char* TypeName = "Font";

    void Read(Authored& a) override;

    // Relative to content/, like "fonts/NotoSans-Bold.ttf".
    std::string m_File;
};

}  // namespace Platform
