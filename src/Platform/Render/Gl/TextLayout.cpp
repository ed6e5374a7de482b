/*
 * Turns a string and a rectangle into glyph quads in two passes. Measure decodes the text and
 * records its glyphs and line widths; Place then walks those glyphs with a pen, starting each line
 * from its recorded width. Lay runs both passes, while Extent and FitToRect only measure, so after
 * them Quads() still holds the result of the last Lay. A text to be fitted goes through FitToRect
 * first, because that writes the raster size and scale Lay reads.
 */
#include "Platform/Render/Gl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/Gl/Utf8.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/Text.h"

namespace Platform {

namespace {

// Column and Row rely on the anchors being numbered row by row from the upper left, three to a
// row: value 5 gives column 2 (right) and row 1 (middle).
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

TextBlock ScreenTextBlock(const Text& text, const RectPlacement& placement, float& shown) {
    // The size grows with the canvas's scale and with the scales of the element and its parents.
    shown = static_cast<float>(text.m_FontSize) * placement.pixelsPerUnit * std::abs(placement.scale.y);
    TextBlock block;
    // The block only views the string, which must stay alive and unchanged while the block is in
    // use.
    block.text = text.m_Text;
    // Laid out upright, then turned about the pivot with the rest of the element.
    block.rect = placement.UprightCanvasRect().Scaled(placement.pixelsPerUnit);
    block.anchor = IsTextAnchor(text.m_Alignment) ? text.m_Alignment : TextAnchor::UpperLeft;
    return block;
}

int TextLayout::RasterSizeFor(float shownSize) {
    // Exactly its size up to this, then in steps of 4 pixels, so an animated
    // size does not fill the atlas.
    constexpr int ExactRasterSizes = 48;
    const int exact = static_cast<int>(std::lround(shownSize));
    // A size of 50 gives 12.5 steps, rounded to 13, so it is rasterised at 52 and shown at a scale
    // of 50/52.
    const int stepped = exact <= ExactRasterSizes ? exact : 4 * static_cast<int>(std::lround(shownSize / 4.0f));
    // The lower bound of 1 also keeps FitToRect from dividing by zero when the shown size rounds
    // to 0.
    return std::clamp(stepped, 1, GlyphAtlas::MaxPixelSize);
}

Vec2 TextLayout::Extent(GlyphAtlas& atlas, const TextBlock& block) {
    Measure(atlas, block);
    const FontMetrics metrics = atlas.Metrics(block.face, block.rasterSize);
    // Measure leaves at least one width even for empty text, so this cannot wrap below zero and
    // the maximum below exists.
    const float lines = static_cast<float>(m_LineWidths.size() - 1);
    const float height = (metrics.ascender - metrics.descender + metrics.lineHeight * lines) * block.scale;
    return Vec2{*std::max_element(m_LineWidths.begin(), m_LineWidths.end()), height};
}

float TextLayout::FitToRect(GlyphAtlas& atlas, TextBlock& block, float shown, float smallest) {
    const auto showAt = [&](float size) {
        block.rasterSize = RasterSizeFor(size);
        block.scale = size / static_cast<float>(block.rasterSize);
    };
    showAt(shown);
    // Glyphs are hinted at each size, so a width does not scale exactly: measured again after each step.
    for (int step = 0; step < 4 && shown > smallest; ++step) {
        const Vec2 extent = Extent(atlas, block);
        const Vec2 room = block.rect.Size();
        // A side that fits counts as 1 and the tighter side decides: at size 40, a text 300 wide
        // in a room of 200 gives 2/3, so the next size is 26.
        const float share =
            std::min(extent.x > room.x ? room.x / extent.x : 1.0f, extent.y > room.y ? room.y / extent.y : 1.0f);
        if (!(share < 1.0f)) break;
        // Rounding down makes each step strictly smaller; a rectangle without any room goes
        // straight to the smallest size.
        shown = std::max(smallest, std::floor(shown * share));
        showAt(shown);
    }
    return shown;
}

bool TextLayout::Lay(GlyphAtlas& atlas, const TextBlock& block) {
    m_Quads.clear();
    const bool wellFormed = Measure(atlas, block);
    Place(block, atlas.Metrics(block.face, block.rasterSize));
    return wellFormed;
}

// The glyphs in order and the width of each line, in shown pixels.
bool TextLayout::Measure(GlyphAtlas& atlas, const TextBlock& block) {
    m_Glyphs.clear();
    m_LineWidths.clear();
    bool wellFormed = true;
    float width = 0.0f;
    for (std::size_t at = 0; at < block.text.size();) {
        const Utf8Step step = DecodeUtf8(block.text, at);
        at += step.length;
        wellFormed = wellFormed && step.wellFormed;
        if (step.codepoint == U'\n') {
            // The break keeps its place among the glyphs, so Place knows where to take the next
            // width.
            m_Glyphs.push_back(Placed{Glyph{}, true});
            m_LineWidths.push_back(width);
            width = 0.0f;
            continue;
        }
        const Glyph& glyph = atlas.GetGlyph(block.face, block.rasterSize, step.codepoint);
        m_Glyphs.push_back(Placed{glyph, false});
        width += glyph.advance * block.scale;
    }
    // The last line has no '\n' to close it, so widths always number one more than breaks: "a\n"
    // gives two lines, the second of width 0.
    m_LineWidths.push_back(width);
    return wellFormed;
}

float TextLayout::FirstBaseline(const TextBlock& block, const FontMetrics& metrics) const {
    const float ascender = metrics.ascender * block.scale;
    const float descender = metrics.descender * block.scale;
    const float between = metrics.lineHeight * block.scale * static_cast<float>(m_LineWidths.size() - 1);
    switch (Row(block.anchor)) {
        case 0:
            return block.rect.max.y - ascender;
        case 1:
            return block.rect.Center().y + (ascender - descender + between) * 0.5f - ascender;
        default:
            // The last baseline sits just high enough for its descender to touch the bottom, and
            // the first is higher by the gaps between lines.
            return block.rect.min.y - descender + between;
    }
}

float TextLayout::LineStart(const TextBlock& block, float width) const {
    switch (Column(block.anchor)) {
        case 0:
            return block.rect.min.x;
        case 1:
            // A line wider than the rectangle starts left of it and runs over both sides equally.
            return block.rect.Center().x - width * 0.5f;
        default:
            return block.rect.max.x - width;
    }
}

void TextLayout::Place(const TextBlock& block, const FontMetrics& metrics) {
    const bool sharp = block.onWholePixels;
    float baseline = FirstBaseline(block, metrics);
    std::size_t line = 0;
    float pen = LineStart(block, m_LineWidths[0]);
    if (sharp) baseline = std::round(baseline), pen = std::round(pen);
    for (const Placed& placed : m_Glyphs) {
        if (placed.lineBreak) {
            baseline -= metrics.lineHeight * block.scale;
            pen = LineStart(block, m_LineWidths[++line]);
            if (sharp) baseline = std::round(baseline), pen = std::round(pen);
            continue;
        }
        const Glyph& glyph = placed.glyph;
        // A glyph with a negative page gets no quad but still moves the pen.
        if (glyph.page >= 0) {
            const Vec2 min = Vec2{pen, baseline} + glyph.offset * block.scale;
            m_Quads.push_back(
                GlyphQuad{Rect{min, min + glyph.size * block.scale}, glyph.uvMin, glyph.uvMax, glyph.page});
        }
        pen += glyph.advance * block.scale;
    }
}

}  // namespace Platform
