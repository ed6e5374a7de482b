/*
 * Copies changed glyph coverage from the atlas into textures with a full chain of smaller levels.
 * Sync drives the work: it makes a texture for a page it has not met, takes the page's changed
 * rows, uploads them at level 0, then halves and uploads the rows below them. Each level is made
 * from the CPU copy of the one above, so levels run in order. The GL context must be current for
 * all of it, the destructor included.
 */
#include "Platform/Render/Gl/GlGlyphPages.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Platform/Render/Gl/GlTextureCache.h"

namespace Platform {

namespace {

constexpr int SideAt(int level) { return GlyphAtlas::PageSize >> level; }

// Rows [from, to) of level `level` from the level above, each texel the mean of the 2x2 block above it.
void HalveRows(const std::uint8_t* above, std::uint8_t* below, int level, int from, int to) {
    const auto side = static_cast<std::size_t>(SideAt(level));
    const std::size_t aboveSide = side * 2;
    for (auto y = static_cast<std::size_t>(from); y < static_cast<std::size_t>(to); ++y) {
        const std::uint8_t* top = above + 2 * y * aboveSide;
        const std::uint8_t* bottom = top + aboveSide;
        std::uint8_t* out = below + y * side;
        for (std::size_t x = 0; x < side; ++x) {
            // The 2 added here makes the division by 4 round to nearest: 255, 255, 0 and 0 give
            // 512 / 4 = 128, not 127.
            const int sum = top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2;
            out[x] = static_cast<std::uint8_t>(sum / 4);
        }
    }
}

}  // namespace

GlGlyphPages::~GlGlyphPages() {
    if (!m_Names.empty()) glDeleteTextures(static_cast<GLsizei>(m_Names.size()), m_Names.data());
}

void GlGlyphPages::Sync(GlyphAtlas& atlas) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int page = 0; page < atlas.PageCount(); ++page) {
        if (page >= static_cast<int>(m_Names.size())) MakePage();
        auto [from, to] = atlas.TakeChangedRows(page);
        if (from >= to) continue;
        Upload(page, atlas.PagePixels(page).data(), 0, from, to);
        Smaller& smaller = m_Smaller[static_cast<std::size_t>(page)];
        const std::uint8_t* above = atlas.PagePixels(page).data();
        for (int level = 1; level < LevelCount(); ++level) {
            // The rows below [from, to): every row that one of them falls in.
            from /= 2;
            // Rounding up keeps a last row that is only half covered: rows [5, 7) become [2, 4),
            // then [1, 2). Plain halving would stop at 3 and leave row 3 stale.
            to = std::min(SideAt(level), (to + 1) / 2);
            std::uint8_t* below = smaller[static_cast<std::size_t>(level - 1)].data();
            HalveRows(above, below, level, from, to);
            Upload(page, below, level, from, to);
            above = below;
        }
    }
}

// Every level is given its size here; its texels come with the page's first changed rows (the whole page).
void GlGlyphPages::MakePage() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(), GL_RGBA8, GlyphAtlas::PageSize, GlyphAtlas::PageSize);
    Smaller smaller(static_cast<std::size_t>(LevelCount() - 1));
    for (int level = 1; level < LevelCount(); ++level)
        smaller[static_cast<std::size_t>(level - 1)].assign(static_cast<std::size_t>(SideAt(level)) * SideAt(level), 0);
    GlTextureCache::SampleAsAPicture();
    // Both lists grow together, so one page number indexes the texture and its smaller levels.
    m_Names.push_back(name);
    m_Smaller.push_back(std::move(smaller));
}

void GlGlyphPages::Upload(int page, const std::uint8_t* coverage, int level, int from, int to) {
    const int side = SideAt(level);
    const auto count = static_cast<std::size_t>(to - from) * static_cast<std::size_t>(side);
    // The buffer only grows; bytes past count * 4 are left from earlier uploads and are not sent.
    if (m_Texels.size() < count * 4) m_Texels.resize(count * 4);
    const std::uint8_t* in = coverage + static_cast<std::size_t>(from) * static_cast<std::size_t>(side);
    std::uint8_t* out = m_Texels.data();
    for (std::size_t texel = 0; texel < count; ++texel) {
        // The product repeats the byte in all four channels, whatever the byte order: 0x80 becomes
        // 0x80808080.
        const std::uint32_t white = in[texel] * 0x01010101u;
        std::memcpy(out + texel * 4, &white, 4);
    }
    glBindTexture(GL_TEXTURE_2D, m_Names[static_cast<std::size_t>(page)]);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, from, side, to - from, GL_RGBA, GL_UNSIGNED_BYTE, m_Texels.data());
}

}  // namespace Platform
