#pragma once
// The device's copies of picture assets: each texture's PNG file decoded once
// (ReadPng) on its first use or ahead of it (ReadAhead), premultiplied,
// uploaded with mipmaps at its first use, and kept
// for the renderer's life, all within one PictureBudget (a largest side and
// a total of decoded pixels). A picture that cannot be read, or that is past
// the budget, is one log line
// naming the texture and its file, and the image shows as a quad of its
// colour; it is not tried again. GL names stay here
// and in the painter: no component ever holds one.

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "Platform/Render/Gl/PngImage.h"

namespace Platform {

class Log;
class Texture;

class GlTextureCache {
public:
    GlTextureCache(Log& log, std::filesystem::path contentRoot);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture's GL name; 0 for none or for a picture that cannot be read.
    unsigned Get(Texture* texture);
    // Reads the texture's picture and makes its smaller copies now, with no
    // GL call, for its first Get to upload: the window's first frame has its
    // pictures read while the driver is still busy preparing.
    void ReadAhead(Texture* texture);
    // A GL texture of premultiplied RGBA rows from the top, with its mipmaps,
    // sampled as every picture is; held at sides that are powers of two
    // (StretchedToPowersOfTwo), which the texture coordinates 0..1 do not see.
    static unsigned UploadPicture(const RgbaImage& picture);
    // How every picture is sampled (trilinear from its smaller copies, edges
    // clamped), set on the bound texture: anything drawn as a picture is
    // (the glyph pages) takes it from here.
    static void SampleAsAPicture();

private:
    // Every level of the texture's picture; none, logged, when it cannot be read.
    std::vector<RgbaImage> Read(Texture& texture);
    static unsigned UploadLevels(const std::vector<RgbaImage>& levels);

    Log& m_Log;
    std::filesystem::path m_ContentRoot;
    PictureBudget m_Budget;
    std::unordered_map<const Texture*, unsigned> m_Textures;
    // Read ahead and not yet uploaded; no levels for a picture that cannot be read.
    std::unordered_map<const Texture*, std::vector<RgbaImage>> m_ReadAhead;
};

}  // namespace Platform
