#pragma once
// The triangles of one pass of pictures and letters, gathered in draw order
// and drawn in as few calls as the changes of texture allow: a run of
// triangles ends only where the next one needs another texture. Vertices
// and indices are kept from frame to frame, so a steady frame allocates
// nothing; they go to the device in one upload a pass.
//
// Colours are straight (not premultiplied) on the way in; pictures are
// premultiplied when uploaded, and blending is premultiplied.

#include <array>
#include <cstdint>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/GlProgram.h"
#include "Platform/Render/Gl/GlStreamBuffer.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class GlProgramCache;
class Log;

struct CanvasVertex {
    Vec3 position;
    Vec2 uv;
    std::uint8_t color[4];
};

class GlCanvasBatch {
public:
    explicit GlCanvasBatch(Log& log, GlProgramCache* programs = nullptr);
    ~GlCanvasBatch();
    GlCanvasBatch(const GlCanvasBatch&) = delete;
    GlCanvasBatch& operator=(const GlCanvasBatch&) = delete;

    bool Valid() const { return m_Program.Valid(); }

    void Begin();
    // What the triangles that follow sample: a picture's GL name.
    void UsePicture(unsigned texture) { Use(texture, false); }
    // Or a page of the glyph atlas, by its number.
    void UseGlyphPage(int page) { Use(static_cast<unsigned>(page), true); }
    // The glyph page the triangles that follow sample, or -1 for a picture.
    int GlyphPage() const { return m_Glyphs ? static_cast<int>(m_Texture) : -1; }
    // Corners counter-clockwise from the lower left; uv from the top left to the bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
    // A fan about points[0]; triangles (0, i, i + 1).
    void AddFan(const Vec3* points, const Vec2* uvs, int count, Color color);
    bool Empty() const { return m_Indices.empty(); }

    // Draws what was gathered through `transform`, counting calls and
    // triangles; `glyphPages` gives the GL name of each atlas page.
    void Draw(const Mat4& transform, const std::vector<unsigned>& glyphPages, RenderStats& stats);

private:
    struct Run {
        unsigned texture = 0;
        bool glyphs = false;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Use(unsigned texture, bool glyphs);
    std::uint32_t AddVertex(Vec3 position, Vec2 uv, const std::uint8_t* color);
    void Upload();

    GlProgram m_Program;
    int m_TransformUniform = -1;
    int m_TextureUniform = -1;
    unsigned m_VertexArray = 0;
    GlStreamBuffer m_VertexBuffer;
    GlStreamBuffer m_IndexBuffer{GlStreamBuffer::Kind::Indices};
    std::vector<CanvasVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
    unsigned m_Texture = 0;
    bool m_Glyphs = false;
};

}  // namespace Platform
