#pragma once
// Draws what is made of text and pictures: the world's 3D texts (TextMesh)
// and the interface canvases (images with colour and fill fraction, raw
// images, texts) over the world, in the UI layer's layout and draw order.
// GlRenderer owns one and calls it after the world's meshes.
//
// Canvases are drawn bottom first (UISystem's order: sort order, then the
// order they were shown), each as a walk of its shown tree: an object before
// its children, children in order. Light texts get a dark outline so they
// read on the bright sky and track. Sliced and tiled images are drawn
// stretched, as simple ones: texture assets carry no borders yet.
//
// Leaves depth testing, depth writes, blending and face culling as it found
// them; sets its own blend function and viewport. An element turned about
// the axis out of the screen is drawn turned about its pivot, its pictures
// and its letters alike (texts are laid out upright, then turned).

#include <unordered_map>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/GlCanvasBatch.h"
#include "Platform/Render/Gl/GlGlyphPages.h"
#include "Platform/Render/Gl/GlTextureCache.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/Render/Gl/TextLayout.h"
#include "Platform/Render/Renderer.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class Component;
class Engine;
class Font;
class GlProgramCache;
class GameObject;
class Image;
class RawImage;
class Text;
class TextMesh;
class Texture;
struct RectPlacement;

class GlCanvasPainter {
public:
    // Texts in the world are rasterised at this size and scaled to their world size.
    static constexpr int WorldTextRasterSize = 64;
    // The outline of light texts: its width as a share of the text's size, and its colour.
    static constexpr float OutlineShare = 1.0f / 24.0f;
    static constexpr Color OutlineColor{0.08f, 0.08f, 0.12f, 0.85f};

    explicit GlCanvasPainter(Engine& engine, GlProgramCache* programs = nullptr);
    ~GlCanvasPainter();
    GlCanvasPainter(const GlCanvasPainter&) = delete;
    GlCanvasPainter& operator=(const GlCanvasPainter&) = delete;

    // The active scene's shown texts in the world, seen through
    // `viewProjection`; depth tested against the world, not written.
    void PaintWorldTexts(const Mat4& viewProjection, Vec2 surface, RenderStats& stats);
    // Every shown canvas of the active scene, in draw order, over the world.
    void PaintCanvases(Vec2 surface, RenderStats& stats);
    // A picture's quad of no size, drawn over the world as frames draw
    // them, so that the driver has made its code before the first frame
    // needs it (GlRenderer::Prepare); letters are sampled the same way. The
    // first glyph page is made and uploaded here too, off the first frame.
    void Prepare(Vec2 surface);

    // Reads the pictures of the shown images in `running` (a scene's running
    // components) with no GL call, for their first draw to upload
    // (GlTextureCache::ReadAhead).
    void ReadPicturesAhead(const std::vector<Component*>& running);

    // The font texts of `font` are drawn with (null: the default), for tests.
    int FaceOf(const Font* font);
    const GlyphAtlas& Atlas() const { return m_Atlas; }

private:
    // Where an element's rectangle lies on the screen, turned or not: a point
    // at fractions (0..1 across, 0..1 up) of it is corner + across x width + up x height.
    struct ScreenQuad {
        Vec2 corner{0.0f};
        Vec2 width{0.0f};
        Vec2 height{0.0f};

        static ScreenQuad Of(const RectPlacement& placement);
        Vec3 At(Vec2 fraction) const { return Vec3{corner + width * fraction.x + height * fraction.y, 0.0f}; }
        // Its sides run along the screen's axes, so it can be cut to a window.
        bool Upright() const { return width.y == 0.0f && height.x == 0.0f; }
        // The smallest screen rectangle that holds it.
        Rect Bounds() const {
            const Vec2 far = corner + width + height;
            const Vec2 low = glm::min(glm::min(corner, far), glm::min(corner + width, corner + height));
            const Vec2 high = glm::max(glm::max(corner, far), glm::max(corner + width, corner + height));
            return Rect{low, high};
        }
    };

    void PaintTree(const GameObject& object, const RectPlacement& placement);
    void PaintGraphics(const GameObject& object, const RectPlacement& placement);
    void PaintImage(const Image& image, const ScreenQuad& screen);
    void PaintRawImage(const RawImage& image, const ScreenQuad& screen);
    bool UsePicture(Texture* texture);
    void AddRectangle(const ScreenQuad& screen, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
    void PaintText(const Text& text, const RectPlacement& placement);
    void PaintWorldText(const TextMesh& mesh, Vec3 right, Vec3 up);
    // The laid-out glyphs as quads in a plane: x along `right`, y along `up`, from `origin`.
    void AddGlyphs(Color color, float outline, Vec3 origin, Vec3 right, Vec3 up);
    void AddGlyphQuads(Color color, Vec2 shift, Vec3 origin, Vec3 right, Vec3 up);
    int LocateFace(const Font* font);

    Engine& m_Engine;
    GlyphAtlas m_Atlas;
    TextLayout m_Layout;
    GlTextureCache m_Textures;
    GlCanvasBatch m_Batch;
    GlGlyphPages m_GlyphPages;
    std::unordered_map<const Font*, int> m_Faces;
    std::vector<TextMesh*> m_TextMeshes;
    // Where the tree being painted may draw, in screen pixels: a scroll
    // view's window cuts off what is scrolled out of it.
    Rect m_Clip = NoClip;
    static constexpr Rect NoClip{Vec2{-1e30f}, Vec2{1e30f}};
};

}  // namespace Platform
