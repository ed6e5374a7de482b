#pragma once
// The device's copies of picture assets: each texture's PNG file decoded once
// (ReadPng) on its first use, premultiplied, uploaded with mipmaps, and kept
// for the renderer's life. A picture that cannot be read is one log line
// naming the texture and its file, and is drawn as plain white (so the image
// shows as a quad of its colour); it is not tried again. GL names stay here
// and in the painter: no component ever holds one.

#include <filesystem>
#include <unordered_map>

namespace Platform {

class Log;
class Texture;

class GlTextureCache {
public:
    GlTextureCache(Log& log, std::filesystem::path contentRoot);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // One white texel: what an image without a picture is drawn with.
    unsigned White();
    // The texture's GL name; White() for none or for a picture that cannot be read.
    unsigned Get(Texture* texture);

private:
    unsigned Load(Texture& texture);

    Log& m_Log;
    std::filesystem::path m_ContentRoot;
    unsigned m_White = 0;
    std::unordered_map<const Texture*, unsigned> m_Textures;
};

// Makes a GL texture of RGBA rows from the top; straight alpha is premultiplied first.
unsigned UploadPicture(const unsigned char* rgba, int width, int height, bool mipmaps);

}  // namespace Platform
