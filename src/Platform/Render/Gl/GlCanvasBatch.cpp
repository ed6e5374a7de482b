/*
 * Gathers coloured, textured polygons as indexed triangles and draws them with one program and one
 * vertex array. A pass goes Begin, then a choice of texture before the polygons that sample it,
 * then Draw. Each polygon joins the last run or opens a new one, so the order of adding is the
 * order of drawing. Glyph runs hold a page number that becomes a GL name only in Draw, so pages
 * may get their textures after the letters are added. Blending, depth and viewport are left to the
 * caller.
 */
#include "Platform/Render/Gl/GlCanvasBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Platform/Math/Math.h"

namespace Platform {

namespace {

// The colour is multiplied by its alpha here because the texture is already premultiplied, which
// makes their product premultiplied too: white at alpha 0.5 goes on as 0.5 in all four channels.
const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Transform;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
    gl_Position = u_Transform * vec4(a_Position, 1.0);
}
)";

// Pictures are premultiplied; a glyph page is white premultiplied by each letter's coverage.
const char* const FragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    o_Color = v_Color * texture(u_Texture, v_Uv);
}
)";

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Math::Clamp01(std::isfinite(channel) ? channel : 0.0f) * 255.0f));
}

}  // namespace

GlCanvasBatch::GlCanvasBatch(Log& log, GlProgramCache* programs) {
    m_Vertices.reserve(4096);
    m_Indices.reserve(6144);
    m_Runs.reserve(64);
    // A failed build leaves the vertex array at 0, and Draw then does nothing.
    if (!m_Program.Build(log, "canvas", VertexSource, FragmentSource, programs)) return;
    m_TransformUniform = m_Program.Uniform("u_Transform");
    m_TextureUniform = m_Program.Uniform("u_Texture");
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer.Id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(CanvasVertex, color)));
    glBindVertexArray(0);
}

GlCanvasBatch::~GlCanvasBatch() {
    if (m_VertexArray) glDeleteVertexArrays(1, &m_VertexArray);
}

void GlCanvasBatch::Begin() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
    m_Texture = 0;
    m_Glyphs = false;
}

void GlCanvasBatch::Use(unsigned texture, bool glyphs) {
    m_Texture = texture;
    m_Glyphs = glyphs;
}

std::uint32_t GlCanvasBatch::AddVertex(Vec3 position, Vec2 uv, const std::uint8_t* color) {
    m_Vertices.push_back(CanvasVertex{position, uv, {color[0], color[1], color[2], color[3]}});
    return static_cast<std::uint32_t>(m_Vertices.size() - 1);
}

void GlCanvasBatch::AddFan(const Vec3* points, const Vec2* uvs, int count, Color color) {
    // Leaves before a run is opened, so no run is ever empty.
    if (count < 3) return;
    // The glyph flag is compared too, since page 3 and the GL name 3 are different textures.
    if (m_Runs.empty() || m_Runs.back().texture != m_Texture || m_Runs.back().glyphs != m_Glyphs)
        m_Runs.push_back(Run{m_Texture, m_Glyphs, m_Indices.size(), 0});
    const std::uint8_t bytes[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const std::uint32_t first = static_cast<std::uint32_t>(m_Vertices.size());
    for (int i = 0; i < count; ++i) AddVertex(points[i], uvs[i], bytes);
    // With first at 8, four points give 8, 9, 10 and 8, 10, 11; indices count from the start of
    // the whole vertex list, not of the run.
    for (int i = 1; i + 1 < count; ++i) {
        m_Indices.push_back(first);
        m_Indices.push_back(first + static_cast<std::uint32_t>(i));
        m_Indices.push_back(first + static_cast<std::uint32_t>(i + 1));
    }
    m_Runs.back().indexCount = m_Indices.size() - m_Runs.back().firstIndex;
}

void GlCanvasBatch::AddQuad(const std::array<Vec3, 4>& corners, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    // Swaps the v values, since the corners start at the lower left while v runs down from the
    // top.
    const Vec2 uvs[4] = {Vec2{uvTopLeft.x, uvBottomRight.y}, uvBottomRight, Vec2{uvBottomRight.x, uvTopLeft.y},
                         uvTopLeft};
    AddFan(corners.data(), uvs, 4, color);
}

void GlCanvasBatch::Upload() {
    // The element buffer is bound into the vertex array, which is bound here.
    m_VertexBuffer.Upload(m_Vertices);
    m_IndexBuffer.Upload(m_Indices);
}

void GlCanvasBatch::Draw(const Mat4& transform, const std::vector<unsigned>& glyphPages, RenderStats& stats) {
    if (!Valid() || m_Indices.empty()) return;
    m_Program.Use();
    glBindVertexArray(m_VertexArray);
    Upload();
    glUniformMatrix4fv(m_TransformUniform, 1, GL_FALSE, &transform[0][0]);
    glUniform1i(m_TextureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : m_Runs) {
        // A page with no GL name yet is skipped and not counted.
        if (run.glyphs && run.texture >= glyphPages.size()) continue;
        glBindTexture(GL_TEXTURE_2D, run.glyphs ? glyphPages[run.texture] : run.texture);
        // The offset is in bytes: a run starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<long long>(run.indexCount / 3);
    }
    glBindVertexArray(0);
}

}  // namespace Platform
