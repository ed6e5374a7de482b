#pragma once
// Pictures as PNG files, through libpng: textures read from content, and
// screenshots written from the drawn frame. Pixels are 8-bit RGBA, rows
// from the top.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    // The pixel at column x, row y from the top, as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
};

// What a phone can hold of decoded pictures: each side at most
// MaxPictureSide pixels (the largest texture every GLES 3 device takes), and
// all the pictures a run keeps at most MaxPictureBytes of decoded pixels
// (before their mipmaps). A picture past either is refused from its header,
// before a byte of it is decoded.
inline constexpr int MaxPictureSide = 2048;
inline constexpr std::size_t MaxPictureBytes = 48u * 1024u * 1024u;

// Decoded bytes of a picture of that size.
std::size_t PictureBytes(std::uint32_t width, std::uint32_t height);

// The picture, or nothing with `error` saying why (the file's own reason,
// or libpng's, or a size past the budget: more than `allowance` decoded
// bytes). The reason does not repeat the path.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error,
                                 std::size_t allowance = MaxPictureBytes);
std::optional<RgbaImage> DecodePng(const std::string& bytes, std::string& error,
                                   std::size_t allowance = MaxPictureBytes);

// The pictures a run decodes, counted against MaxPictureBytes: the texture
// cache reads through one, and so does the content check, so that the
// check passes only what a run can keep.
class PictureBudget {
public:
    std::optional<RgbaImage> Read(const std::filesystem::path& file, std::string& error);
    std::size_t Used() const { return m_Used; }

private:
    std::size_t m_Used = 0;
};
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);
// The PNG file's bytes, for a caller that writes them its own way.
std::optional<std::string> EncodePng(const RgbaImage& image, std::string& error);

// OpenGL reads the framebuffer bottom row first; pictures run from the top.
void FlipRows(RgbaImage& image);

}  // namespace Platform
