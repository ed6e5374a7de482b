// The committed pictures of the screens, one case per Texture asset: the file
// it names exists, decodes, has the declared size, shows something and leaves
// its corners clear; a
// picture that some image tints with a colour is drawn in greys, so that the
// tint reads as the designer chose it. The pictures together stay small
// enough to ship with the game, and every catalogue item has an icon of its own.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/FileText.h"
#include "Platform/Render/Gl/PngImage.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path ContentRoot = fs::path(BRINDLE_SOURCE_DIR) / "content";
constexpr std::uintmax_t TextureFolderBudget = 1500u * 1000u;
constexpr std::uintmax_t IconFolderBudget = 600u * 1000u;

struct TextureAsset {
    std::string name;  // "textures/ui/back", as content refers to it
    std::string file;
    int width = 0;
    int height = 0;
};

void PrintTo(const TextureAsset& texture, std::ostream* out) { *out << texture.name; }

// A file that cannot be read reads as empty, and its case then fails naming the file.
std::string ReadText(const fs::path& path) {
    std::string error;
    return Platform::ReadTextFile(path, error).value_or("");
}

json ReadJson(const fs::path& path) { return json::parse(ReadText(path), nullptr, false); }

std::vector<fs::path> ContentJsonFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ContentRoot))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A field of the wrong kind reads as empty, and the case then fails naming the file.
std::string StringField(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

int IntField(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_number_integer() ? object[key].get<int>() : 0;
}

std::vector<TextureAsset> TextureAssets() {
    std::vector<TextureAsset> found;
    for (const fs::path& path : ContentJsonFiles()) {
        // Cases are listed each time the test program starts: parse only what may be a Texture.
        const std::string text = ReadText(path);
        if (text.find("\"Texture\"") == std::string::npos) continue;
        const json asset = json::parse(text, nullptr, false);
        if (!asset.is_object() || StringField(asset, "asset") != "Texture") continue;
        const json fields = asset.contains("fields") ? asset["fields"] : json::object();
        fs::path name = fs::relative(path, ContentRoot);
        name.replace_extension();
        found.push_back({name.generic_string(), StringField(fields, "file"), IntField(fields, "width"),
                         IntField(fields, "height")});
    }
    return found;
}

bool IsChromatic(const json& colour) {
    if (!colour.is_array() || colour.size() < 3 || !colour[0].is_number() || !colour[1].is_number() ||
        !colour[2].is_number())
        return false;
    const float r = colour[0].get<float>(), g = colour[1].get<float>(), b = colour[2].get<float>();
    return std::max({r, g, b}) - std::min({r, g, b}) > 0.01f;
}

void CollectTintedSprites(const json& node, std::set<std::string>& tinted) {
    if (node.is_object()) {
        if (StringField(node, "type") == "Image" && node.contains("fields") && node["fields"].is_object()) {
            const json& fields = node["fields"];
            if (fields.contains("sprite") && fields["sprite"].is_object() && fields.contains("color") &&
                IsChromatic(fields["color"]))
                tinted.insert(StringField(fields["sprite"], "asset"));
        }
        for (const auto& item : node.items()) CollectTintedSprites(item.value(), tinted);
    } else if (node.is_array()) {
        for (const json& item : node) CollectTintedSprites(item, tinted);
    }
}

// Every picture that an image in the scenes or templates tints with a colour.
const std::set<std::string>& TintedPictures() {
    static const std::set<std::string> tinted = [] {
        std::set<std::string> names;
        for (const fs::path& path : ContentJsonFiles()) CollectTintedSprites(ReadJson(path), names);
        return names;
    }();
    return tinted;
}

bool HasOpaquePixel(const Platform::RgbaImage& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] == 255) return true;
    return false;
}

std::string CornerAlphas(const Platform::RgbaImage& image) {
    const int right = image.width - 1, bottom = image.height - 1;
    std::string alphas;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{right, 0}, std::pair{right, bottom}, std::pair{0, bottom}})
        alphas += (alphas.empty() ? "" : " ") + std::to_string(image.At(x, y) & 0xFF);
    return alphas;
}

// The first visible pixel whose colour is not a grey, as "x,y", or "".
std::string FirstColouredPixel(const Platform::RgbaImage& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF),
                      b = static_cast<int>((p >> 8) & 0xFF), a = static_cast<int>(p & 0xFF);
            if (a > 0 && std::max({r, g, b}) - std::min({r, g, b}) > 2)
                return std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

class PictureFilesTest : public ::testing::TestWithParam<TextureAsset> {};

TEST_P(PictureFilesTest, DecodesAtTheDeclaredSizeShowsSomethingAndIsGreyWhereTinted) {
    const TextureAsset& texture = GetParam();
    const fs::path file = ContentRoot / texture.file;
    ASSERT_TRUE(fs::is_regular_file(file)) << texture.name << " names " << texture.file << ", which does not exist";
    std::string error;
    const std::optional<Platform::RgbaImage> image = Platform::ReadPng(file, error);
    ASSERT_TRUE(image) << texture.file << ": " << error;
    EXPECT_EQ(image->width, texture.width) << texture.file;
    EXPECT_EQ(image->height, texture.height) << texture.file;
    EXPECT_TRUE(HasOpaquePixel(*image)) << texture.file << " has no opaque pixel";
    // Every picture of ours is rounded or stands free: a square edge on the screen is a fault.
    EXPECT_EQ(CornerAlphas(*image), "0 0 0 0") << texture.file << ": alpha of the corners, clockwise from the top left";
    if (TintedPictures().count(texture.name)) {
        EXPECT_EQ(FirstColouredPixel(*image), "")
            << texture.file << " is tinted by an image's colour, so it must be grey";
    }
}

std::string CaseName(const ::testing::TestParamInfo<TextureAsset>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryTexture, PictureFilesTest, ::testing::ValuesIn(TextureAssets()), CaseName);

TEST(PictureFolderTest, TintedPicturesAreFoundAndThePicturesStayWithinTheirBudget) {
    // Buttons are tinted green and blue in the screens; finding none would
    // mean the neutral check above looks at nothing.
    EXPECT_TRUE(TintedPictures().count("textures/ui/button_green"));
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ContentRoot / "textures"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, TextureFolderBudget) << "content/textures holds " << bytes << " bytes";
}

// What a run keeps of decoded pictures, and the check with it: one more than fits is refused whole.
TEST(PictureBudgetTest, ThePicturesTogetherStayWithinTheDecodedTotal) {
    const fs::path file =
        fs::temp_directory_path() / ("brindle-largest-picture-" + std::to_string(::getpid()) + ".png");
    Platform::RgbaImage largest;
    largest.width = largest.height = Platform::MaxPictureSide;
    largest.pixels.assign(Platform::PictureBytes(Platform::MaxPictureSide, Platform::MaxPictureSide), 255);
    std::string error;
    ASSERT_TRUE(Platform::WritePng(file, largest, error)) << error;
    Platform::PictureBudget budget;
    const std::size_t fits = Platform::MaxPictureBytes / largest.pixels.size();
    for (std::size_t i = 0; i < fits; ++i) EXPECT_TRUE(budget.Read(file, error)) << "picture " << i << ": " << error;
    EXPECT_FALSE(budget.Read(file, error));
    EXPECT_NE(error.find("would take the decoded pictures past their total of 48 MiB"), std::string::npos) << error;
    EXPECT_EQ(budget.Used(), fits * largest.pixels.size());
    fs::remove(file);
}

// The committed pictures, decoded as a run keeps them, leave room in the budget.
TEST(PictureFolderTest, TheDecodedPicturesFitTheBudgetOfARun) {
    Platform::PictureBudget budget;
    std::string error;
    for (const TextureAsset& texture : TextureAssets())
        EXPECT_TRUE(budget.Read(ContentRoot / texture.file, error)) << texture.file << ": " << error;
    EXPECT_LT(budget.Used(), Platform::MaxPictureBytes / 2) << budget.Used() << " bytes decoded";
}

// A catalogue item without an icon is a blank card on the pre-level screen and in the shops.
TEST(PictureFolderTest, EveryCatalogueItemShowsAnIconOfItsOwnWithinTheIconBudget) {
    const json items = ReadJson(ContentRoot / "data/Items.json");
    ASSERT_TRUE(items.is_object() && items.contains("fields")) << "content/data/Items.json";
    std::set<std::string> icons;
    std::size_t count = 0;
    for (const char* list : {"m_PlayerSkins", "m_Outfits", "m_balls"}) {
        ASSERT_TRUE(items["fields"].contains(list)) << "content/data/Items.json has no " << list;
        for (const json& reference : items["fields"][list]) {
            const std::string item = StringField(reference, "asset");
            const json fields = ReadJson(ContentRoot / (item + ".json")).value("fields", json::object());
            const std::string icon = fields.contains("m_Icon") ? StringField(fields["m_Icon"], "asset") : "";
            ASSERT_FALSE(icon.empty()) << item << " has no m_Icon";
            EXPECT_EQ(StringField(ReadJson(ContentRoot / (icon + ".json")), "asset"), "Texture")
                << item << ": m_Icon " << icon << " is not a Texture asset";
            icons.insert(icon);
            ++count;
        }
    }
    EXPECT_EQ(icons.size(), count) << "two catalogue items share one icon";
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ContentRoot / "icons"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, IconFolderBudget) << "content/icons holds " << bytes << " bytes";
}

}  // namespace
}  // namespace ContentTest
