/*
 * Turns PNG bytes into RgbaImage and back through libpng's simplified API. ReadPng loads the file
 * and hands it to DecodePng, which reads the header, lets SizeProblem judge the size, and only
 * then allocates and decodes. PictureBudget goes the same way, with the allowance cut by what it
 * has already read. Both writers start from PngOf. A failure comes back as an empty optional or
 * false, with the reason in `error`.
 */
#include "Platform/Render/Gl/PngImage.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Platform/Core/FileText.h"

namespace Platform {

namespace {

// A PNG compresses well below this; the cap only stops a huge file early.
constexpr std::size_t MaxPngBytes = 64u * 1024u * 1024u;

// libpng's description of an RGBA picture to be written.
png_image PngOf(const RgbaImage& image) {
    png_image png;
    // libpng needs the struct cleared and its version set before the first call, and refuses a
    // version it does not know.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png;
}

}  // namespace

// Shifting gives the same value on machines of either byte order. The caller keeps x and y inside
// the picture; nothing is checked here.
std::uint32_t RgbaImage::At(int x, int y) const {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{pixels[at]} << 24) | (std::uint32_t{pixels[at + 1]} << 16) |
           (std::uint32_t{pixels[at + 2]} << 8) | std::uint32_t{pixels[at + 3]};
}

// Each side is widened before multiplying, so with a 64-bit size_t the product cannot wrap at 32
// bits.
std::size_t PictureBytes(std::uint32_t width, std::uint32_t height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Two separate limits apply: MaxPngBytes to the file as stored, `allowance` to its decoded pixels.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error, std::size_t allowance) {
    const std::optional<std::string> bytes = ReadTextFile(file, error, MaxPngBytes);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes, error, allowance);
}

namespace {

// Empty when the picture may be decoded. The sides are checked first, so the byte count compared
// with the allowance is at most 2048 * 2048 * 4, or 16 MiB.
std::string SizeProblem(const png_image& png, std::size_t allowance) {
    const std::string size =
        "a picture of " + std::to_string(png.width) + " x " + std::to_string(png.height) + " pixels";
    if (png.width == 0 || png.height == 0 || png.width > MaxPictureSide || png.height > MaxPictureSide)
        return size + "; each side must be 1 to " + std::to_string(MaxPictureSide);
    // A picture that just fills the allowance passes. The total so far is worked back from what is
    // left: an allowance of 40 MiB reports 8192 KiB. The min keeps the unsigned subtraction from
    // wrapping when the allowance is above the maximum.
    if (PictureBytes(png.width, png.height) > allowance)
        return size + " would take the decoded pictures past their total of " +
               std::to_string(MaxPictureBytes / (1024 * 1024)) + " MiB (" +
               std::to_string((MaxPictureBytes - std::min(allowance, MaxPictureBytes)) / 1024) + " KiB so far)";
    return {};
}

}  // namespace

// A picture larger than the remainder is refused, so m_Used never passes MaxPictureBytes and the
// subtraction cannot wrap. A failed read costs nothing, and a file read twice counts twice.
std::optional<RgbaImage> PictureBudget::Read(const std::filesystem::path& file, std::string& error) {
    std::optional<RgbaImage> image = ReadPng(file, error, MaxPictureBytes - m_Used);
    if (image) m_Used += image->pixels.size();
    return image;
}

std::optional<RgbaImage> DecodePng(const std::string& bytes, std::string& error, std::size_t allowance) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("not a PNG picture: ") + png.message;
        return std::nullopt;
    }
    // From here `png` holds libpng's reading state, so leaving before the decode has to free it.
    if (std::string problem = SizeProblem(png, allowance); !problem.empty()) {
        png_image_free(&png);
        error = std::move(problem);
        return std::nullopt;
    }
    // Replaces the file's own format, so libpng converts grey, palette or 16-bit pictures to 8-bit
    // RGBA. It must come before the resize, because PNG_IMAGE_SIZE is worked out from the format.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // The row stride of 0 means rows packed without gaps, top row first. No background is given
    // because the alpha is kept.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = std::string("a damaged PNG picture: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    png_image png = PngOf(image);
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        error = std::string("cannot write the picture: ") + png.message;
        return false;
    }
    return true;
}

std::optional<std::string> EncodePng(const RgbaImage& image, std::string& error) {
    png_image png = PngOf(image);
    // The first call only measures; the second fills the bytes.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        std::string bytes(size, '\0');
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
            // libpng sets `size` to the bytes it wrote, and the string is cut to them.
            bytes.resize(size);
            return bytes;
        }
    }
    // Reached when either call fails; `message` holds the reason from the last one.
    error = std::string("cannot make the picture: ") + png.message;
    return std::nullopt;
}

// Swaps rows in place from the outside in: of 5 rows, 0 with 4 and 1 with 3, while row 2 stays. A
// height of 0 or 1 changes nothing.
void FlipRows(RgbaImage& image) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
}

}  // namespace Platform
