#pragma once
// The device's copies of picture assets: each texture's PNG file decoded once
// (ReadPng) on its first use, premultiplied, uploaded with mipmaps, and kept
// for the renderer's life, all within one PictureBudget (a largest side and
// a total of decoded pixels). A picture that cannot be read, or that is past
// the budget, is one log line
// naming the texture and its file, and the image shows as a quad of its
// colour; it is not tried again. GL names stay here
// and in the painter: no component ever holds one.

#include <filesystem>
#include <unordered_map>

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
    // A GL texture of premultiplied RGBA rows from the top, with its mipmaps,
    // sampled as every picture is; held at sides that are powers of two
    // (StretchedToPowersOfTwo), which the texture coordinates 0..1 do not see.
    static unsigned UploadPicture(const RgbaImage& picture);

private:
    unsigned Load(Texture& texture);

    Log& m_Log;
    std::filesystem::path m_ContentRoot;
    PictureBudget m_Budget;
    std::unordered_map<const Texture*, unsigned> m_Textures;
};

}  // namespace Platform
