#include "Platform/Render/Gl/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/MipChain.h"
#include "Platform/Render/Gl/PngImage.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Font.h"

namespace Platform {

namespace {

// Without this, filtering at a picture's transparent edges would bring in the colour of its empty pixels.
void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            pixels[at + channel] = static_cast<std::uint8_t>((pixels[at + channel] * pixels[at + 3] + 127) / 255);
}

}  // namespace

unsigned GlTextureCache::UploadPicture(const RgbaImage& picture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    RgbaImage stretched;
    if (!HasPowerOfTwoSides(picture)) stretched = StretchedToPowersOfTwo(picture);
    const RgbaImage* level = HasPowerOfTwoSides(picture) ? &picture : &stretched;
    RgbaImage smaller;
    for (int mip = 0;; ++mip) {
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, level->width, level->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level->pixels.data());
        if (level->width == 1 && level->height == 1) break;
        smaller = HalvedPicture(*level);
        level = &smaller;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GlTextureCache::GlTextureCache(Log& log, std::filesystem::path contentRoot)
    : m_Log(log), m_ContentRoot(std::move(contentRoot)) {}

GlTextureCache::~GlTextureCache() {
    for (const auto& [texture, name] : m_Textures)
        if (name) glDeleteTextures(1, &name);
}

unsigned GlTextureCache::Get(Texture* texture) {
    if (!texture) return 0;
    if (const auto known = m_Textures.find(texture); known != m_Textures.end()) return known->second;
    const unsigned name = Load(*texture);
    m_Textures.emplace(texture, name);
    return name;
}

unsigned GlTextureCache::Load(Texture& texture) {
    std::string error;
    const std::filesystem::path file = std::filesystem::path(texture.m_File).lexically_normal();
    std::optional<RgbaImage> image;
    if (!StaysInsideItsFolder(file))
        error = "the file must be a path inside content/ without \"..\"";
    else
        image = m_Budget.Read(m_ContentRoot / file, error);
    if (!image) {
        m_Log.Error("Render", "texture \"" + texture.Path() + "\" (" + texture.m_File + "): " + error +
                                  "; drawn as a plain quad of its colour");
        return 0;
    }
    texture.m_Width = image->width;
    texture.m_Height = image->height;
    Premultiply(image->pixels);
    return UploadPicture(*image);
}

}  // namespace Platform
