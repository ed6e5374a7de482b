#pragma once
// The glyph atlas's pages as textures, one per page, kept up to date with
// the rows the atlas changed.
//
// A page is sampled exactly as a picture is (four bytes a texel, a full
// chain of smaller copies, trilinear filtering): a software renderer makes
// its drawing code per way of sampling, so letters sampled as pictures are
// need no code of their own at start-up. A texel is the glyph's coverage in
// all four channels, white premultiplied by it, so letters are drawn as
// pictures are. The smaller copies also keep letters drawn small (a world
// text far away) from flickering.
//
// Each page keeps its coverage at every smaller level on the CPU, one byte a
// texel, so a change of a few rows remakes and uploads only the rows below
// them at each level. Nothing is allocated once every page has been made.

#include <cstdint>
#include <vector>

#include "Platform/Render/Gl/GlyphAtlas.h"

namespace Platform {

class GlGlyphPages {
public:
    GlGlyphPages() = default;
    ~GlGlyphPages();
    GlGlyphPages(const GlGlyphPages&) = delete;
    GlGlyphPages& operator=(const GlGlyphPages&) = delete;

    // Makes a texture for each new page and uploads each page's changed rows.
    void Sync(GlyphAtlas& atlas);
    // The GL texture of each page, by page number.
    const std::vector<unsigned>& Names() const { return m_Names; }

    // Levels of a page's chain: PageSize, PageSize / 2, ... 1 texels a side.
    static constexpr int LevelCount() {
        int levels = 1;
        for (int side = GlyphAtlas::PageSize; side > 1; side /= 2) ++levels;
        return levels;
    }

private:
    // A page's coverage at levels 1 and below, one byte a texel; level 0 is the atlas's own.
    using Smaller = std::vector<std::vector<std::uint8_t>>;

    void MakePage();
    void Upload(int page, const std::uint8_t* coverage, int level, int from, int to);

    std::vector<unsigned> m_Names;
    std::vector<Smaller> m_Smaller;
    // The rows being uploaded, four bytes a texel.
    std::vector<std::uint8_t> m_Texels;
};

}  // namespace Platform
