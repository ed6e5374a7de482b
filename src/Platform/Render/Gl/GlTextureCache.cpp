/*
 * Turns a picture file into a GL texture name in two halves: Read decodes, premultiplies and
 * builds the mip levels without touching GL, and UploadLevels hands those levels to the driver.
 * ReadAhead runs the first half early and parks the result in m_ReadAhead; Get takes it from
 * there, or reads on the spot, and records the name in m_Textures. A failure is recorded too, as
 * an empty list of levels and then as name 0.
 */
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
    // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100,
    // and alpha 255 leaves a channel as it was.
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            pixels[at + channel] = static_cast<std::uint8_t>((pixels[at + channel] * pixels[at + 3] + 127) / 255);
}

}  // namespace

unsigned GlTextureCache::UploadPicture(const RgbaImage& picture) { return UploadLevels(MipLevels(picture)); }

unsigned GlTextureCache::UploadLevels(const std::vector<RgbaImage>& levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The alignment is state shared by the whole context, so it is set here rather than taken as
    // found.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // No GL_TEXTURE_MAX_LEVEL is set, so the mipmapped filter needs the levels to run all the way
    // down to 1x1.
    for (std::size_t mip = 0; mip < levels.size(); ++mip)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(mip), GL_RGBA8, levels[mip].width, levels[mip].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, levels[mip].pixels.data());
    SampleAsAPicture();
    return name;
}

void GlTextureCache::SampleAsAPicture() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    unsigned name = 0;
    if (const auto read = m_ReadAhead.find(texture); read != m_ReadAhead.end()) {
        if (!read->second.empty()) name = UploadLevels(read->second);
        // The driver has its own copy by now, so the decoded pixels are let go.
        m_ReadAhead.erase(read);
    } else if (const std::vector<RgbaImage> levels = Read(*texture); !levels.empty()) {
        name = UploadLevels(levels);
    }
    m_Textures.emplace(texture, name);
    return name;
}

void GlTextureCache::ReadAhead(Texture* texture) {
    if (!texture || m_Textures.contains(texture) || m_ReadAhead.contains(texture)) return;
    m_ReadAhead.emplace(texture, Read(*texture));
}

std::vector<RgbaImage> GlTextureCache::Read(Texture& texture) {
    std::string error;
    // Normalised first, so that "a/../b.png" is checked and opened as "b.png".
    const std::filesystem::path file = std::filesystem::path(texture.m_File).lexically_normal();
    std::optional<RgbaImage> image;
    if (!StaysInsideItsFolder(file))
        error = "the file must be a path inside content/ without \"..\"";
    else
        image = m_Budget.Read(m_ContentRoot / file, error);
    if (!image) {
        m_Log.Error("Render", "texture \"" + texture.Path() + "\" (" + texture.m_File + "): " + error +
                                  "; drawn as a plain quad of its colour");
        return {};
    }
    // Taken before MipLevels moves the image away: these are the sides of the picture as decoded.
    texture.m_Width = image->width;
    texture.m_Height = image->height;
    Premultiply(image->pixels);
    return MipLevels(std::move(*image));
}

}  // namespace Platform
