#pragma once
// Where the glyphs of one text go: left to right as the string gives them
// (Persian arrives shaped and in display order), a new line at each '\n',
// the block placed at one of the nine anchors of its rectangle. Upper
// anchors put the first line's ascender at the top, lower ones the last
// line's descender at the bottom, middle ones centre the block between the
// two; each line is aligned left, centred or right on its own. A screen
// text too wide or too tall for its rectangle is shown smaller until it
// fits, down to its smallest size (FitToRect); past that it runs over the
// rectangle rather than being cut.
//
// Glyphs are rasterised at `rasterSize` pixels and shown `scale` times as
// large (in pixels, or in world units for texts in the world).

#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

struct RectPlacement;
class Text;

struct TextBlock {
    std::string_view text;
    int face = -1;
    int rasterSize = 14;
    float scale = 1.0f;
    // Lines start on whole pixels (screen texts shown at their raster size).
    bool onWholePixels = false;
    Rect rect;
    TextAnchor anchor = TextAnchor::UpperLeft;
};

// A screen text's block where `placement` puts it (upright, in screen
// pixels); `shown` is its size in pixels as authored, before it is fitted
// to its rectangle. The caller gives it its face.
TextBlock ScreenTextBlock(const Text& text, const RectPlacement& placement, float& shown);

// One glyph's picture where it is shown, y up.
struct GlyphQuad {
    Rect rect;
    Vec2 uvMin{0.0f};  // at the rectangle's top left
    Vec2 uvMax{0.0f};  // at its bottom right
    int page = 0;
};

class TextLayout {
public:
    // The size glyphs are rasterised at to show them `shownSize` pixels tall.
    static int RasterSizeFor(float shownSize);
    // Sets the block's raster size and scale to show it `shown` pixels tall,
    // or smaller, down to `smallest`, until it fits its rectangle; returns
    // the size it is shown at.
    float FitToRect(GlyphAtlas& atlas, TextBlock& block, float shown, float smallest);
    // The widest line and the height of the block, in shown pixels.
    Vec2 Extent(GlyphAtlas& atlas, const TextBlock& block);

    // Lays the block out; false when the text is not well-formed UTF-8 (each
    // bad byte is drawn as U+FFFD).
    bool Lay(GlyphAtlas& atlas, const TextBlock& block);
    const std::vector<GlyphQuad>& Quads() const { return m_Quads; }

private:
    struct Placed {
        Glyph glyph;
        bool lineBreak = false;
    };

    bool Measure(GlyphAtlas& atlas, const TextBlock& block);
    float FirstBaseline(const TextBlock& block, const FontMetrics& metrics) const;
    float LineStart(const TextBlock& block, float width) const;
    void Place(const TextBlock& block, const FontMetrics& metrics);

    std::vector<Placed> m_Glyphs;
    std::vector<float> m_LineWidths;
    std::vector<GlyphQuad> m_Quads;
};

}  // namespace Platform
