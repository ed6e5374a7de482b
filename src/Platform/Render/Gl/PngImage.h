#pragma once
// Pictures as PNG files, through libpng: textures read from content, and
// screenshots written from the drawn frame. Pixels are 8-bit RGBA, rows
// from the top.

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

// Largest side a picture of ours may have; bigger files are refused.
inline constexpr int MaxPngSide = 8192;

// The picture, or nothing with `error` saying why (the file's own reason,
// or libpng's). The reason does not repeat the path.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error);
std::optional<RgbaImage> DecodePng(const std::string& bytes, std::string& error);
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);
// The PNG file's bytes, for a caller that writes them its own way.
std::optional<std::string> EncodePng(const RgbaImage& image, std::string& error);

// OpenGL reads the framebuffer bottom row first; pictures run from the top.
void FlipRows(RgbaImage& image);

}  // namespace Platform
