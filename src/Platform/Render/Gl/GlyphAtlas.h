#pragma once
// Glyphs from FreeType, rasterised on first use into alpha pages that the
// painter uploads as textures.
//
// Design note: a glyph is kept per font file, pixel size and code point, at
// the pixel size it is shown at, so screen texts are sharp at every window
// size. The atlas grows by pages of PageSize x PageSize (one byte a pixel),
// filled shelf by shelf, up to MaxPages. When every page is full, a glyph
// that does not fit is drawn as nothing for that frame, and the next frame
// begins with empty pages (the glyphs in use are rasterised again), so a
// long run that meets many sizes never runs out. Only rasterising allocates:
// looking up a glyph already made does not.
//
// A code point the font lacks is drawn as the font's box glyph (glyph 0) and
// logged once for that font. Joiners (ZWNJ, ZWJ, direction marks) and the
// filler that a shaped ligature leaves are drawn as nothing, with no width.
//
// Every page starts with a small solid block: plain colour (an image with no
// picture) is drawn from it, so it joins the letters' draw call.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class Log;

// Pixels at the size the glyph was rasterised at; y up, from the pen on the baseline.
struct Glyph {
    // The page holding the picture; -1 for a glyph with nothing to draw (a space).
    int page = -1;
    Vec2 uvMin{0.0f};   // the picture's top left in the page, 0..1
    Vec2 uvMax{0.0f};   // its bottom right
    Vec2 offset{0.0f};  // pen to the picture's lower left corner
    Vec2 size{0.0f};
    float advance = 0.0f;
};

// A font at one pixel size: ascender above the baseline, descender below it
// (negative), and the distance from one baseline to the next.
struct FontMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f;
};

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 4;
    static constexpr int MaxPixelSize = 256;
    // Larger than any font we ship by far.
    static constexpr std::size_t MaxFontBytes = 32u * 1024u * 1024u;

    // Reads `file` as LoadFace does and asks it for every character of the
    // UTF-8 `needed`: false, with `error` naming the first it lacks, when a
    // text would show boxes (the content check).
    static bool HasGlyphsFor(const std::filesystem::path& file, std::string_view needed, std::string& error);

    explicit GlyphAtlas(Log& log);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font in `file`, loaded on the first call; -1, logged once, when it
    // cannot be read.
    int LoadFace(const std::filesystem::path& file);

    FontMetrics Metrics(int face, int pixelSize);
    const Glyph& GetGlyph(int face, int pixelSize, char32_t codepoint);
    // The font's index for the code point; 0 when the font lacks it.
    unsigned GlyphIndex(int face, char32_t codepoint) const;

    // Where each page's solid block is: draw plain colour from here.
    static constexpr int SolidSide = 4;
    static constexpr Vec2 SolidUv{SolidSide * 0.5f / PageSize};
    // A page to draw plain colour from, made when there is none yet.
    int SolidPage();

    // Starts a frame: empties the pages if the last frame found them full.
    void BeginFrame();

    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    // Row 0 is the top (v = 0); one byte of coverage a pixel.
    const std::vector<std::uint8_t>& PagePixels(int page) const { return m_Pages[page].pixels; }
    // Rows changed since the last TakeChangedRows (first and one past the last),
    // or an empty range; used to upload only what is new.
    std::pair<int, int> TakeChangedRows(int page);
    // How many times the pages were emptied.
    int Resets() const { return m_Resets; }

private:
    struct Face;
    struct Page {
        std::vector<std::uint8_t> pixels;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        int changedFrom = PageSize;
        int changedTo = 0;
    };
    struct Cell {
        int page;
        int x;
        int y;
    };

    Face* FaceAt(int face) const;
    bool SetSize(Face& face, int pixelSize);
    Glyph Rasterise(Face& face, char32_t codepoint, bool& stored);
    bool Place(int width, int height, Cell& cell);
    void AddPage();
    void StartPage(Page& page);
    bool PlaceOn(Page& page, int width, int height, Cell& cell);
    void Copy(const Cell& cell, const std::uint8_t* rows, int width, int height, int pitch);
    void ReportMissing(const Face& face, char32_t codepoint);

    Log& m_Log;
    void* m_Library = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> m_Faces;
    std::unordered_map<std::string, int> m_FaceIds;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::unordered_map<std::uint64_t, FontMetrics> m_Metrics;
    std::vector<Page> m_Pages;
    Glyph m_Unplaced;
    bool m_Full = false;
    int m_Resets = 0;
};

}  // namespace Platform
