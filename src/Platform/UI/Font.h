#pragma once
// A font asset: the font file that screen texts are drawn with, read by the
// renderer. Each language has its own "font" asset.
//
// Where the file is found: first under the content root (a font shipped with
// the game), then by its file name in the package folders of Debian's font
// folder (/usr/share/fonts/truetype/<package>/<name>), so that content can
// name a font the set-up installs without copying it. A path that is
// absolute or climbs out with ".." is refused: content names files inside
// those two folders only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Content/Asset.h"

namespace Platform {

class Font : public Asset {
public:
    static constexpr const char* TypeName = "Font";
    // Texts that name no font are drawn in bold DejaVu Sans (fonts-dejavu-core):
    // it covers Latin, digits and the Persian presentation forms.
    static constexpr std::string_view DefaultFile = "fonts/DejaVuSans-Bold.ttf";
    static constexpr std::string_view SystemFontFolder = "/usr/share/fonts/truetype";

    void Read(Authored& a) override;

    // Relative to content/, like "fonts/NotoSans-Bold.ttf".
    std::string m_File;
};

// A relative path that stays inside the folder it is read from: not
// absolute, no "..". Content names its files this way.
bool StaysInsideItsFolder(const std::filesystem::path& path);

// The font file `file` names, or nothing with `error` saying why.
std::optional<std::filesystem::path> LocateFontFile(
    std::string_view file, const std::filesystem::path& contentRoot, std::string& error,
    const std::filesystem::path& systemFolder = std::filesystem::path(Font::SystemFontFolder));

}  // namespace Platform
