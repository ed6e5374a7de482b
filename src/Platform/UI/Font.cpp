/*
 * Resolves the font name written in content to a file on disk. LocateFontFile normalises the path,
 * refuses one that leaves its folder, then tries the content root before the system's package
 * folders, so a shipped font wins over an installed one. Failure comes back as an empty optional
 * with the reason in the error string.
 */
#include "Platform/UI/Font.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "Platform/Content/Authored.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The package folders of the font folder, in name order, so the same font wins on every run.
std::vector<fs::path> PackageFolders(const fs::path& systemFolder) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator it(systemFolder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error)) folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

void Font::Read(Authored& a) { a("file", m_File); }

bool StaysInsideItsFolder(const fs::path& path) {
    if (path.empty() || path.has_root_name() || path.has_root_directory()) return false;
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> LocateFontFile(std::string_view file, const fs::path& contentRoot, std::string& error,
                                       const fs::path& systemFolder) {
    // Normalising first folds inner steps: "fonts/../a.ttf" becomes "a.ttf" and passes, while
    // "../a.ttf" keeps its ".." and is refused.
    const fs::path relative = fs::path(file).lexically_normal();
    if (!StaysInsideItsFolder(relative)) {
        error = "must be a path inside content/ without \"..\"";
        return std::nullopt;
    }
    if (IsFile(contentRoot / relative)) return contentRoot / relative;
    for (const fs::path& folder : PackageFolders(systemFolder))
        if (IsFile(folder / relative.filename())) return folder / relative.filename();
    error = "no such file in the content folder or in " + systemFolder.string();
    return std::nullopt;
}

}  // namespace Platform
