/*
 * Draws font glyphs on demand into shared pages of one byte a pixel and remembers where each one
 * landed. GetGlyph looks in m_Glyphs and on a miss goes through Rasterise, Place and Copy; Copy
 * widens the page's range of changed rows, which TakeChangedRows hands over and resets. When no
 * page has room, Place sets m_Full and the glyph comes back without a place; the next BeginFrame
 * empties the pages and forgets the glyphs, so places handed out before it no longer hold. The
 * pixel size is state of the FreeType face, so SetSize runs before anything is measured or
 * rendered.
 */
#include "Platform/Render/Gl/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Platform/Core/FileText.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/Utf8.h"
#include "Platform/UI/TextShaper.h"

namespace Platform {

struct GlyphAtlas::Face {
    std::string name;
    std::string bytes;  // FreeType reads the font from here for the face's whole life
    FT_Face face = nullptr;
    // The size last set on the face. It starts at 0, which no request equals, since sizes are
    // clamped to at least 1.
    int pixelSize = 0;
};

namespace {

// A pixel of empty space around every glyph, so that filtering never reaches the next one.
constexpr int Gap = 1;

// The face sits from bit 40, the size in bits 24 to 39 and the codepoint below: face 1, size 16
// and 'A' give 1 << 40 | 16 << 24 | 0x41. The parts stay apart while the size is below 65536.
std::uint64_t GlyphKey(int face, int pixelSize, char32_t codepoint) {
    return (std::uint64_t(unsigned(face)) << 40) | (std::uint64_t(unsigned(pixelSize)) << 24) | codepoint;
}

// 0x1FFFFF lies past 0x10FFFF, the last Unicode codepoint, so this key is no character's.
std::uint64_t MetricsKey(int face, int pixelSize) { return GlyphKey(face, pixelSize, 0x1FFFFF); }

// FreeType measures in 64ths of a pixel: 832 is 13 pixels.
float Pixels(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

std::string CodepointName(char32_t codepoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codepoint));
    return text;
}

}  // namespace

// Opens a FreeType library of its own, so it works without an atlas. `error` doubles as the
// verdict: the first failure ends the loop, and the face and the library are still closed on the
// way out.
bool GlyphAtlas::HasGlyphsFor(const std::filesystem::path& file, std::string_view needed, std::string& error) {
    const std::optional<std::string> bytes = ReadTextFile(file, error, MaxFontBytes);
    if (!bytes) return false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->data()),
                           static_cast<FT_Long>(bytes->size()), 0, &face) != 0)
        error = "not a font FreeType can read";
    for (std::size_t at = 0; face && error.empty() && at < needed.size();) {
        const Utf8Step step = DecodeUtf8(needed, at);
        const bool drawn = step.codepoint != U'\n' && !IsZeroWidth(step.codepoint);
        if (drawn && FT_Get_Char_Index(face, step.codepoint) == 0)
            error = "has no glyph for " + CodepointName(step.codepoint);
        // The loop ends only if each step is at least one byte long, for malformed text as well.
        at += step.length;
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return error.empty();
}

GlyphAtlas::GlyphAtlas(Log& log) : m_Log(log) {
    FT_Library library = nullptr;
    // m_Library then stays null, and LoadFace reports each font as failed.
    if (FT_Init_FreeType(&library) != 0) m_Log.Error("Render", "FreeType does not start; no text is drawn");
    m_Library = library;
    m_Glyphs.reserve(1024);
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go before the library, because FT_Done_FreeType destroys those still open and their
    // pointers would dangle.
    for (const auto& face : m_Faces)
        if (face && face->face) FT_Done_Face(face->face);
    if (m_Library) FT_Done_FreeType(static_cast<FT_Library>(m_Library));
}

// The id is an index into m_Faces. A font that fails is remembered as -1, which FaceAt turns into
// null, so its file is read and logged once however often it is asked for.
int GlyphAtlas::LoadFace(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (const auto known = m_FaceIds.find(name); known != m_FaceIds.end()) return known->second;
    std::string error;
    // On the heap, so that the bytes FreeType reads stay at one address when m_Faces grows.
    auto face = std::make_unique<Face>();
    face->name = name;
    if (std::optional<std::string> bytes = ReadTextFile(file, error, MaxFontBytes)) face->bytes = std::move(*bytes);
    FT_Face loaded = nullptr;
    if (error.empty() && m_Library &&
        FT_New_Memory_Face(static_cast<FT_Library>(m_Library), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &loaded) != 0)
        error = "not a font FreeType can read";
    // If the library never started, nothing above has set an error and `loaded` is still null; the
    // message below tells the two cases apart.
    if (!error.empty() || !loaded) {
        m_Log.Error("Render", "font " + name + ": " + (error.empty() ? "FreeType is not running" : error));
        m_FaceIds.emplace(name, -1);
        return -1;
    }
    face->face = loaded;
    m_Faces.push_back(std::move(face));
    const int id = static_cast<int>(m_Faces.size()) - 1;
    m_FaceIds.emplace(name, id);
    return id;
}

GlyphAtlas::Face* GlyphAtlas::FaceAt(int face) const {
    return face >= 0 && face < static_cast<int>(m_Faces.size()) ? m_Faces[static_cast<std::size_t>(face)].get()
                                                                : nullptr;
}

bool GlyphAtlas::SetSize(Face& face, int pixelSize) {
    if (face.pixelSize == pixelSize) return true;
    // A width of 0 means the same as the height. On failure the remembered size is left alone, so
    // the next request tries again.
    if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    face.pixelSize = pixelSize;
    return true;
}

FontMetrics GlyphAtlas::Metrics(int faceId, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (const auto known = m_Metrics.find(MetricsKey(faceId, pixelSize)); known != m_Metrics.end())
        return known->second;
    Face* face = FaceAt(faceId);
    // Not stored, so a later call tries again.
    if (!face || !SetSize(*face, pixelSize)) return FontMetrics{};
    const FT_Size_Metrics& size = face->face->size->metrics;
    const FontMetrics metrics{Pixels(size.ascender), Pixels(size.descender), Pixels(size.height)};
    m_Metrics.emplace(MetricsKey(faceId, pixelSize), metrics);
    return metrics;
}

unsigned GlyphAtlas::GlyphIndex(int faceId, char32_t codepoint) const {
    const Face* face = FaceAt(faceId);
    // 0 means that the font lacks the character, or that there is no such face.
    return face ? FT_Get_Char_Index(face->face, codepoint) : 0;
}

// The reference may be to m_Unplaced, which later calls overwrite, or to an entry that BeginFrame
// clears, so read it before asking for another glyph.
const Glyph& GlyphAtlas::GetGlyph(int faceId, int pixelSize, char32_t codepoint) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Joiners and a ligature's filler take no room and show nothing.
    if (IsZeroWidth(codepoint)) return m_Unplaced = Glyph{};
    const std::uint64_t key = GlyphKey(faceId, pixelSize, codepoint);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;
    Face* face = FaceAt(faceId);
    m_Unplaced = Glyph{};
    if (!face || !SetSize(*face, pixelSize)) return m_Unplaced;
    bool stored = false;
    m_Unplaced = Rasterise(*face, codepoint, stored);
    // A glyph that found no room is left out of the map, so it is tried again once the pages have
    // been emptied.
    if (!stored) return m_Unplaced;
    return m_Glyphs.emplace(key, m_Unplaced).first->second;
}

// `stored` tells GetGlyph whether the answer is final. It stays false when Place finds no room,
// and is true for glyphs with nothing to draw.
Glyph GlyphAtlas::Rasterise(Face& face, char32_t codepoint, bool& stored) {
    const FT_UInt index = FT_Get_Char_Index(face.face, codepoint);
    if (index == 0) ReportMissing(face, codepoint);
    Glyph glyph;
    // Outlines only: a font's own small bitmaps could be one bit a pixel.
    if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        stored = true;  // nothing to draw, and asking again will not help
        return glyph;
    }
    const FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Taken before the test for an empty bitmap, so that a space keeps its width.
    glyph.advance = Pixels(slot->advance.x);
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // Copy needs one byte a pixel and rows that run downwards in memory; any other bitmap is
    // treated as having nothing to draw.
    const bool coverage = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch >= static_cast<int>(bitmap.width);
    if (width == 0 || height == 0 || !coverage) {
        stored = true;
        return glyph;
    }
    Cell cell{};
    if (!Place(width, height, cell)) return glyph;
    Copy(cell, bitmap.buffer, width, height, bitmap.pitch);
    const float page = static_cast<float>(PageSize);
    glyph.page = cell.page;
    glyph.uvMin = Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} / page;
    glyph.uvMax = Vec2{static_cast<float>(cell.x + width), static_cast<float>(cell.y + height)} / page;
    glyph.size = Vec2{static_cast<float>(width), static_cast<float>(height)};
    // bitmap_top counts up from the baseline to the top row, so this is the bottom edge: a top of
    // 12 and a height of 15 give -3, three pixels below the baseline.
    glyph.offset = Vec2{static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - height)};
    stored = true;
    return glyph;
}

void GlyphAtlas::ReportMissing(const Face& face, char32_t codepoint) {
    // The same character is rasterised again at each size and after the pages are emptied, hence a
    // warning given once.
    m_Log.WarningOnce(
        "Render", "font " + face.name + " has no glyph for " + CodepointName(codepoint) + "; its box glyph is drawn");
}

bool GlyphAtlas::Place(int width, int height, Cell& cell) {
    for (std::size_t i = 0; i < m_Pages.size(); ++i)
        if (PlaceOn(m_Pages[i], width, height, cell)) {
            cell.page = static_cast<int>(i);
            return true;
        }
    if (static_cast<int>(m_Pages.size()) >= MaxPages) {
        // Just a mark: glyphs handed out earlier in this frame still point into the pages, so the
        // emptying waits for BeginFrame.
        m_Full = true;
        return false;
    }
    AddPage();
    cell.page = static_cast<int>(m_Pages.size()) - 1;
    return PlaceOn(m_Pages.back(), width, height, cell);
}

void GlyphAtlas::AddPage() {
    Page& page = m_Pages.emplace_back();
    page.pixels.assign(static_cast<std::size_t>(PageSize) * PageSize, 0);
    StartPage(page);
}

// An empty page but for its solid block.
void GlyphAtlas::StartPage(Page& page) {
    std::fill(page.pixels.begin(), page.pixels.end(), std::uint8_t{0});
    // Reset before the solid block is placed, so that it lands at the top left corner, where the
    // loop below fills it.
    page.shelfY = page.shelfHeight = page.cursorX = 0;
    Cell solid{};
    PlaceOn(page, SolidSide, SolidSide, solid);
    for (int row = 0; row < SolidSide; ++row)
        std::fill_n(page.pixels.begin() + static_cast<std::ptrdiff_t>(row) * PageSize, SolidSide, std::uint8_t{255});
    // The whole page counts as changed, so that old glyphs are overwritten on the device as well.
    page.changedFrom = 0;
    page.changedTo = PageSize;
}

int GlyphAtlas::SolidPage() {
    // Each page starts with a solid block, so the first one serves.
    if (m_Pages.empty()) AddPage();
    return 0;
}

// Shelf packing: glyphs side by side on the current shelf, a new shelf below when the row is full.
bool GlyphAtlas::PlaceOn(Page& page, int width, int height, Cell& cell) {
    // A 10 by 12 glyph takes 11 by 13, and the next on its shelf starts 11 pixels further right.
    const int w = width + Gap;
    const int h = height + Gap;
    if (w > PageSize || h > PageSize) return false;
    if (page.cursorX + w > PageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > PageSize) return false;
    cell.x = page.cursorX;
    cell.y = page.shelfY;
    page.cursorX += w;
    // The tallest glyph so far sets where the next shelf starts.
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

void GlyphAtlas::Copy(const Cell& cell, const std::uint8_t* rows, int width, int height, int pitch) {
    Page& page = m_Pages[static_cast<std::size_t>(cell.page)];
    for (int row = 0; row < height; ++row) {
        // FreeType's rows can be padded, so the source steps by pitch while the page steps by
        // PageSize.
        const std::uint8_t* from = rows + static_cast<std::ptrdiff_t>(row) * pitch;
        std::uint8_t* to = page.pixels.data() + static_cast<std::size_t>(cell.y + row) * PageSize + cell.x;
        std::memcpy(to, from, static_cast<std::size_t>(width));
    }
    page.changedFrom = std::min(page.changedFrom, cell.y);
    // The end is one past the last row: 12 rows from row 20 give 20 to 32.
    page.changedTo = std::max(page.changedTo, cell.y + height);
}

std::pair<int, int> GlyphAtlas::TakeChangedRows(int pageIndex) {
    Page& page = m_Pages[static_cast<std::size_t>(pageIndex)];
    // With nothing changed, the start is PageSize and the end 0; the maximum makes that an empty
    // range instead of a negative one. The range is forgotten once taken, so the caller has to use
    // it.
    const std::pair<int, int> rows{page.changedFrom, std::max(page.changedFrom, page.changedTo)};
    page.changedFrom = PageSize;
    page.changedTo = 0;
    return rows;
}

// Belongs before a frame's first GetGlyph. m_Resets goes up each time, which shows a holder of
// older glyphs that their places are gone; faces and metrics are kept.
void GlyphAtlas::BeginFrame() {
    if (!m_Full) return;
    m_Full = false;
    ++m_Resets;
    m_Glyphs.clear();
    for (Page& page : m_Pages) StartPage(page);
    m_Log.Info("Render", "the glyph pages were full; they start again empty");
}

}  // namespace Platform
