#include "Platform/Render/Gl/GlCanvasPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/ImageFill.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Text.h"

namespace Platform {

namespace {

// Texts smaller than this many pixels are not drawn: nothing could be read.
constexpr float SmallestShownSize = 2.0f;

// The eight directions of the outline copies.
constexpr std::array<Vec2, 8> OutlineDirections{Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0},
                                                Vec2{1, 0},   Vec2{-1, 1}, Vec2{0, 1},  Vec2{1, 1}};

// The states the painter changes, put back as they were when it is done.
class KeptGlState {
public:
    KeptGlState()
        : m_DepthTest(glIsEnabled(GL_DEPTH_TEST)), m_Blend(glIsEnabled(GL_BLEND)), m_Cull(glIsEnabled(GL_CULL_FACE)) {
        glGetBooleanv(GL_DEPTH_WRITEMASK, &m_DepthWrite);
    }
    ~KeptGlState() {
        Set(GL_DEPTH_TEST, m_DepthTest);
        Set(GL_BLEND, m_Blend);
        Set(GL_CULL_FACE, m_Cull);
        glDepthMask(m_DepthWrite);
    }
    KeptGlState(const KeptGlState&) = delete;
    KeptGlState& operator=(const KeptGlState&) = delete;

private:
    static void Set(GLenum state, GLboolean on) { on ? glEnable(state) : glDisable(state); }

    GLboolean m_DepthTest;
    GLboolean m_Blend;
    GLboolean m_Cull;
    GLboolean m_DepthWrite = GL_TRUE;
};

// Premultiplied blending: pictures are premultiplied when uploaded.
void BlendOver() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

// A white picture, sampled as every picture and glyph page is.
unsigned WhitePicture() {
    RgbaImage white;
    white.width = white.height = 2;
    white.pixels.assign(static_cast<std::size_t>(white.width * white.height * 4), 255);
    return GlTextureCache::UploadPicture(white);
}

// Dark outlines only go round light letters; dark ones stand on light panels.
bool IsLight(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.5f; }

Vec3 Point(Vec3 origin, Vec3 right, Vec3 up, Vec2 at) { return origin + right * at.x + up * at.y; }

// Cuts the quad `quad` to `clip`, its texture window with it (u runs from the
// left edge, v from the top); false when nothing of it is left.
bool ClipQuad(Rect& quad, Vec2& uvTopLeft, Vec2& uvBottomRight, const Rect& clip) {
    const Rect cut{glm::max(quad.min, clip.min), glm::min(quad.max, clip.max)};
    if (!(cut.min.x < cut.max.x && cut.min.y < cut.max.y)) return false;
    if (cut == quad) return true;
    const Vec2 size = quad.Size();
    const auto share = [&](Vec2 at) { return (at - quad.min) / size; };
    const Vec2 low = share(cut.min);
    const Vec2 high = share(cut.max);
    const Vec2 uvSpan = uvBottomRight - uvTopLeft;
    const Vec2 topLeft = uvTopLeft;
    uvTopLeft = Vec2{topLeft.x + uvSpan.x * low.x, topLeft.y + uvSpan.y * (1.0f - high.y)};
    uvBottomRight = Vec2{topLeft.x + uvSpan.x * high.x, topLeft.y + uvSpan.y * (1.0f - low.y)};
    quad = cut;
    return true;
}

bool Inside(const Rect& rect, const Rect& clip) {
    return rect.min.x >= clip.min.x && rect.min.y >= clip.min.y && rect.max.x <= clip.max.x && rect.max.y <= clip.max.y;
}

// The screen box round `rect` of the upright layout, turned by `right` and `up` about `origin`.
Rect TurnedBounds(const Rect& rect, Vec3 origin, Vec3 right, Vec3 up) {
    Rect bounds{Vec2{Point(origin, right, up, rect.min)}, Vec2{Point(origin, right, up, rect.min)}};
    for (const Vec2 corner : {Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
        const Vec2 at{Point(origin, right, up, corner)};
        bounds.min = glm::min(bounds.min, at);
        bounds.max = glm::max(bounds.max, at);
    }
    return bounds;
}

// The camera's right and up in the world, from the rows of a perspective or
// orthographic view-projection (its projection has no skew).
Vec3 Row(const Mat4& m, int row) { return Vec3{m[0][row], m[1][row], m[2][row]}; }

}  // namespace

// An upright element is its screen rectangle; a turned one is the turned
// rectangle's corner and the screen vectors of its two sides.
GlCanvasPainter::ScreenQuad GlCanvasPainter::ScreenQuad::Of(const RectPlacement& placement) {
    if (placement.rotation == 0.0f) {
        const Rect screen = placement.ScreenRect();
        return ScreenQuad{screen.min, Vec2{screen.Size().x, 0}, Vec2{0, screen.Size().y}};
    }
    const Rect& local = placement.local;
    const Vec2 corner = placement.CanvasPoint(local.min);
    const Vec2 width = placement.CanvasPoint(Vec2{local.max.x, local.min.y}) - corner;
    const Vec2 height = placement.CanvasPoint(Vec2{local.min.x, local.max.y}) - corner;
    const float k = placement.pixelsPerUnit;
    return ScreenQuad{corner * k, width * k, height * k};
}

GlCanvasPainter::GlCanvasPainter(Engine& engine, GlProgramCache* programs)
    : m_Engine(engine),
      m_Atlas(engine.GetLog()),
      m_Textures(engine.GetLog(), engine.Content().Root()),
      m_Batch(engine.GetLog(), programs) {
    m_TextMeshes.reserve(64);
}

GlCanvasPainter::~GlCanvasPainter() = default;

// ---- The world's texts ----

void GlCanvasPainter::PaintWorldTexts(const Mat4& viewProjection, Vec2 surface, RenderStats& stats) {
    (void)surface;
    m_Atlas.BeginFrame();
    m_Batch.Begin();
    m_TextMeshes.clear();
    m_Engine.ActiveScene().FindComponents(m_TextMeshes);
    const Vec3 right = Math::Normalized(Row(viewProjection, 0));
    const Vec3 up = Math::Normalized(Row(viewProjection, 1));
    for (const TextMesh* mesh : m_TextMeshes) PaintWorldText(*mesh, right, up);
    if (m_Batch.Empty()) return;
    m_GlyphPages.Sync(m_Atlas);
    const KeptGlState kept;
    BlendOver();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    m_Batch.Draw(viewProjection, m_GlyphPages.Names(), stats);
}

// Centred on its object and facing the camera; a line is `m_CharacterSize` world units tall (its em).
void GlCanvasPainter::PaintWorldText(const TextMesh& mesh, Vec3 right, Vec3 up) {
    const Color color = mesh.Color();
    const float size = mesh.m_CharacterSize * std::abs(mesh.GetTransform().LossyScale().y);
    if (mesh.m_Text.empty() || !(color.a > 0.0f) || !(size > 0.0f) || !std::isfinite(size)) return;
    TextBlock block;
    block.text = mesh.m_Text;
    block.face = FaceOf(mesh.m_Font);
    block.rasterSize = WorldTextRasterSize;
    block.scale = size / static_cast<float>(WorldTextRasterSize);
    block.anchor = IsTextAnchor(mesh.m_Anchor) ? mesh.m_Anchor : TextAnchor::MiddleCenter;
    if (!m_Layout.Lay(m_Atlas, block) && m_Engine.GetLog().FirstReport(&mesh, "text"))
        m_Engine.GetLog().Warning("Render", "TextMesh on \"" + mesh.Object().Name() +
                                                "\": the text is not UTF-8; U+FFFD drawn for the bad bytes");
    AddGlyphs(color, size * OutlineShare, mesh.GetTransform().Position(), right, up);
}

// ---- The canvases ----

void GlCanvasPainter::PaintCanvases(Vec2 surface, RenderStats& stats) {
    m_Atlas.BeginFrame();
    m_Batch.Begin();
    for (const Canvas* canvas : m_Engine.GetUI().CanvasesInDrawOrder())
        if (canvas->IsRoot()) PaintTree(canvas->Object(), canvas->Placement());
    if (m_Batch.Empty()) return;
    m_GlyphPages.Sync(m_Atlas);
    const KeptGlState kept;
    BlendOver();
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, static_cast<GLsizei>(surface.x), static_cast<GLsizei>(surface.y));
    m_Batch.Draw(glm::ortho(0.0f, surface.x, 0.0f, surface.y, -1.0f, 1.0f), m_GlyphPages.Names(), stats);
}

void GlCanvasPainter::Prepare(Vec2 surface) {
    const unsigned picture = WhitePicture();
    m_Atlas.BeginFrame();
    m_Batch.Begin();
    const std::array<Vec3, 4> nowhere{};
    m_Batch.UsePicture(picture);
    m_Batch.AddQuad(nowhere, Vec2{0.0f}, Vec2{1.0f}, Color{1, 1, 1, 1});
    m_Batch.UseGlyphPage(m_Atlas.SolidPage());
    m_Batch.AddQuad(nowhere, GlyphAtlas::SolidUv, GlyphAtlas::SolidUv, Color{1, 1, 1, 1});
    m_GlyphPages.Sync(m_Atlas);
    RenderStats unseen;
    {
        const KeptGlState kept;
        BlendOver();
        glDisable(GL_DEPTH_TEST);
        m_Batch.Draw(glm::ortho(0.0f, surface.x, 0.0f, surface.y, -1.0f, 1.0f), m_GlyphPages.Names(), unseen);
    }
    m_Batch.Begin();
    glDeleteTextures(1, &picture);
}

void GlCanvasPainter::ReadPicturesAhead(const std::vector<Component*>& running) {
    for (Component* component : running) {
        if (const auto* image = dynamic_cast<const Image*>(component))
            m_Textures.ReadAhead(image->m_Sprite);
        else if (const auto* raw = dynamic_cast<const RawImage*>(component))
            m_Textures.ReadAhead(raw->m_Texture);
    }
}

void GlCanvasPainter::PaintTree(const GameObject& object, const RectPlacement& placement) {
    const Rect outer = m_Clip;
    PaintGraphics(object, placement);
    if (object.GetComponent<ScrollView>()) {
        const Rect window = placement.ScreenRect();
        m_Clip = Rect{glm::max(outer.min, window.min), glm::min(outer.max, window.max)};
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& below = child->Object();
        if (below.IsDestroyed() || !below.ActiveSelf()) continue;
        PaintTree(below, PlaceBelow(placement, below));
    }
    m_Clip = outer;
}

void GlCanvasPainter::PaintGraphics(const GameObject& object, const RectPlacement& placement) {
    for (const auto& component : object.Components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            PaintImage(*image, ScreenQuad::Of(placement));
        else if (const auto* raw = dynamic_cast<const RawImage*>(component.get()))
            PaintRawImage(*raw, ScreenQuad::Of(placement));
        else if (const auto* text = dynamic_cast<const Text*>(component.get()))
            PaintText(*text, placement);
    }
}

void GlCanvasPainter::PaintImage(const Image& image, const ScreenQuad& screen) {
    const Color color = image.Color();
    if (!(color.a > 0.0f)) return;
    const bool plain = !UsePicture(image.m_Sprite);
    if (image.m_Type != ImageType::Filled) {
        AddRectangle(screen, plain ? GlyphAtlas::SolidUv : Vec2{0, 0}, plain ? GlyphAtlas::SolidUv : Vec2{1, 1}, color);
        return;
    }
    int origin = image.m_FillOrigin;
    if (origin < 0 || origin >= FillOriginCount(image.m_FillMethod)) {
        if (m_Engine.GetLog().FirstReport(&image, "fillOrigin"))
            m_Engine.GetLog().Warning("UI", "Image on \"" + image.Object().Name() + "\": fillOrigin " +
                                                std::to_string(origin) + " is not one of its fill method's; 0 used");
        origin = 0;
    }
    // A bar or sweep is drawn whole or not at all inside a scroll view's window.
    if (!Inside(screen.Bounds(), m_Clip)) return;
    const FillFan fan = FilledPart(image.m_FillMethod, origin, image.m_FillClockwise, image.FillFraction());
    std::array<Vec3, 8> points{};
    std::array<Vec2, 8> uvs{};
    for (int i = 0; i < fan.count; ++i) {
        const Vec2 at = fan.points[static_cast<std::size_t>(i)];
        points[static_cast<std::size_t>(i)] = screen.At(at);
        // Pictures run from the top.
        uvs[static_cast<std::size_t>(i)] = plain ? GlyphAtlas::SolidUv : Vec2{at.x, 1.0f - at.y};
    }
    m_Batch.AddFan(points.data(), uvs.data(), fan.count, color);
}

// The window of the texture counts y from the picture's bottom, as the screen does.
void GlCanvasPainter::PaintRawImage(const RawImage& image, const ScreenQuad& screen) {
    const Color color = image.Color();
    if (!(color.a > 0.0f)) return;
    if (!UsePicture(image.m_Texture)) {
        AddRectangle(screen, GlyphAtlas::SolidUv, GlyphAtlas::SolidUv, color);
        return;
    }
    const Vec2 low = image.m_UvPosition;
    const Vec2 high = image.m_UvPosition + image.m_UvSize;
    AddRectangle(screen, Vec2{low.x, 1.0f - high.y}, Vec2{high.x, 1.0f - low.y}, color);
}

// A picture's texture, or, with none to be had, the solid block of a glyph
// page (the current one when the letters before used one), so plain colour
// joins the letters' draw call. Whether there is a picture.
bool GlCanvasPainter::UsePicture(Texture* texture) {
    if (const unsigned name = m_Textures.Get(texture)) {
        m_Batch.UsePicture(name);
        return true;
    }
    const int page = m_Batch.GlyphPage();
    m_Batch.UseGlyphPage(page >= 0 ? page : m_Atlas.SolidPage());
    return false;
}

void GlCanvasPainter::AddRectangle(const ScreenQuad& screen, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    if (!screen.Upright()) {
        // A turned picture is drawn whole or not at all inside a scroll view's window.
        if (!Inside(screen.Bounds(), m_Clip)) return;
        m_Batch.AddQuad({screen.At(Vec2{0, 0}), screen.At(Vec2{1, 0}), screen.At(Vec2{1, 1}), screen.At(Vec2{0, 1})},
                        uvTopLeft, uvBottomRight, color);
        return;
    }
    Rect shown = screen.Bounds();
    if (!ClipQuad(shown, uvTopLeft, uvBottomRight, m_Clip)) return;
    m_Batch.AddQuad(
        {Vec3{shown.min, 0}, Vec3{shown.max.x, shown.min.y, 0}, Vec3{shown.max, 0}, Vec3{shown.min.x, shown.max.y, 0}},
        uvTopLeft, uvBottomRight, color);
}

// The size grows with the canvas's scale and with the scales of the element and its parents.
void GlCanvasPainter::PaintText(const Text& text, const RectPlacement& placement) {
    const Color color = text.Color();
    float shown = 0.0f;
    TextBlock block = ScreenTextBlock(text, placement, shown);
    if (text.m_Text.empty() || !(color.a > 0.0f) || !(shown >= SmallestShownSize) || !std::isfinite(shown)) return;
    block.face = FaceOf(text.m_Font);
    shown = m_Layout.FitToRect(m_Atlas, block, shown, shown * text.SmallestShare());
    block.onWholePixels = block.scale == 1.0f && placement.rotation == 0.0f;
    if (!m_Layout.Lay(m_Atlas, block) && m_Engine.GetLog().FirstReport(&text, "text"))
        m_Engine.GetLog().Warning("Render", "Text on \"" + text.Object().Name() +
                                                "\": the text is not UTF-8; U+FFFD drawn for the bad bytes");
    const Vec2 pivot = placement.pivot * placement.pixelsPerUnit;
    const Vec2 right = Turned(Vec2{1, 0}, placement.rotation);
    const Vec2 up = Turned(Vec2{0, 1}, placement.rotation);
    const Vec2 origin = placement.rotation == 0.0f ? Vec2{0.0f} : pivot - Turned(pivot, placement.rotation);
    AddGlyphs(color, std::max(1.0f, std::round(shown * OutlineShare)), Vec3{origin, 0}, Vec3{right, 0}, Vec3{up, 0});
}

// ---- Glyphs ----

void GlCanvasPainter::AddGlyphs(Color color, float outline, Vec3 origin, Vec3 right, Vec3 up) {
    if (IsLight(color)) {
        const Color dark{OutlineColor.r, OutlineColor.g, OutlineColor.b, OutlineColor.a * color.a};
        for (Vec2 direction : OutlineDirections) AddGlyphQuads(dark, direction * outline, origin, right, up);
    }
    AddGlyphQuads(color, Vec2{0.0f}, origin, right, up);
}

// The layout is upright; the clip is where letters are drawn. An upright
// letter is cut to it; a turned one is drawn whole or not at all, as a turned
// picture is. Screen texts lie in the screen's plane, where the clip is;
// world texts have none.
void GlCanvasPainter::AddGlyphQuads(Color color, Vec2 shift, Vec3 origin, Vec3 right, Vec3 up) {
    const bool upright = right == Vec3{1, 0, 0} && up == Vec3{0, 1, 0};
    for (const GlyphQuad& quad : m_Layout.Quads()) {
        Rect glyph{quad.rect.min + shift, quad.rect.max + shift};
        Vec2 uvMin = quad.uvMin;
        Vec2 uvMax = quad.uvMax;
        if (upright ? !ClipQuad(glyph, uvMin, uvMax, m_Clip) : !Inside(TurnedBounds(glyph, origin, right, up), m_Clip))
            continue;
        const Vec2 min = glyph.min;
        const Vec2 max = glyph.max;
        m_Batch.UseGlyphPage(quad.page);
        m_Batch.AddQuad({Point(origin, right, up, min), Point(origin, right, up, Vec2{max.x, min.y}),
                         Point(origin, right, up, max), Point(origin, right, up, Vec2{min.x, max.y})},
                        uvMin, uvMax, color);
    }
}

// ---- Fonts ----

int GlCanvasPainter::FaceOf(const Font* font) {
    if (const auto known = m_Faces.find(font); known != m_Faces.end()) return known->second;
    const int face = LocateFace(font);
    m_Faces.emplace(font, face);
    return face;
}

// A font that cannot be found or read is one error, and its texts take the default font.
int GlCanvasPainter::LocateFace(const Font* font) {
    const std::string_view file = font ? std::string_view(font->m_File) : Font::DefaultFile;
    std::string error;
    const std::optional<std::filesystem::path> path = LocateFontFile(file, m_Engine.Content().Root(), error);
    const int face = path ? m_Atlas.LoadFace(*path) : -1;
    if (!path)
        m_Engine.GetLog().Error("Render",
                                (font ? "font \"" + font->Path() + "\" (" : std::string("the default font (")) +
                                    std::string(file) + "): " + error +
                                    (font ? "; the default font is used" : "; no text is drawn"));
    if (face < 0 && font) return FaceOf(nullptr);
    return face;
}

}  // namespace Platform
