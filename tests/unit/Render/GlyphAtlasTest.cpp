// Glyphs without a window: the default font found and covering the Persian
// level label, the box glyph for what a font lacks, UTF-8 read as it should
// be, full pages emptied at the next frame, and texts laid out at their
// anchors.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/Render/Gl/TextLayout.h"
#include "Platform/Render/Gl/Utf8.h"
#include "Platform/UI/Font.h"
#include "UI/ScreenText.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

using namespace Platform;

// A code point no DejaVu font has (a CJK ideograph).
constexpr char32_t Missing = 0x4E2D;

// Steps by the length each decode reports, so a malformed sequence must still advance by at least
// one byte or the loop would not end. Decoding goes on after a fault; wellFormed is true only if
// no step failed.
std::vector<char32_t> Decode(std::string_view text, bool& wellFormed) {
    std::vector<char32_t> codepoints;
    wellFormed = true;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = DecodeUtf8(text, at);
        codepoints.push_back(step.codepoint);
        wellFormed = wellFormed && step.wellFormed;
        at += step.length;
    }
    return codepoints;
}

// The glyph's picture, row by row, as the atlas holds it.
std::vector<std::uint8_t> Picture(const GlyphAtlas& atlas, const Glyph& glyph) {
    std::vector<std::uint8_t> pixels;
    const auto& page = atlas.PagePixels(glyph.page);
    // The atlas gives the corner as a fraction of the page; times the page size it is a pixel
    // again. The glyph must have a page: one with page -1 has no picture to read.
    const int x0 = static_cast<int>(glyph.uvMin.x * GlyphAtlas::PageSize);
    const int y0 = static_cast<int>(glyph.uvMin.y * GlyphAtlas::PageSize);
    for (int y = 0; y < static_cast<int>(glyph.size.y); ++y)
        for (int x = 0; x < static_cast<int>(glyph.size.x); ++x)
            pixels.push_back(page[static_cast<std::size_t>(y0 + y) * GlyphAtlas::PageSize + std::size_t(x0 + x)]);
    return pixels;
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetEcho(false);
        std::string error;
        // The content folder here is an empty temporary one, so the default font has to come from
        // the installed font packages.
        const auto file = LocateFontFile(Font::DefaultFile, dir.Path(), error);
        ASSERT_TRUE(file) << error << " (scripts/setup installs fonts-dejavu-core)";
        face = atlas.LoadFace(*file);
        ASSERT_GE(face, 0);
    }

    TempDir dir;
    Log log;
    GlyphAtlas atlas{log};
    int face = -1;
};

TEST_F(GlyphAtlasTest, ThePersianLevelLabelHasARealGlyphForEveryLetter) {
    bool wellFormed = false;
    const std::vector<char32_t> label = Decode(Dunro::Brindle::UI::LevelWordPersian, wellFormed);
    ASSERT_TRUE(wellFormed);
    // The box is drawn at the letters' own size, 32, so a letter that fell back to the box would
    // have the very same picture.
    const Glyph box = atlas.GetGlyph(face, 32, Missing);
    ASSERT_GE(box.page, 0);
    const std::vector<std::uint8_t> boxPicture = Picture(atlas, box);
    for (char32_t letter : label) {
        // A space has no picture and page -1, which the assert below would take for a failure.
        if (letter == U' ') continue;
        EXPECT_NE(atlas.GlyphIndex(face, letter), 0u) << std::hex << "U+" << unsigned(letter);
        const Glyph glyph = atlas.GetGlyph(face, 32, letter);
        ASSERT_GE(glyph.page, 0) << std::hex << "U+" << unsigned(letter);
        EXPECT_NE(Picture(atlas, glyph), boxPicture) << std::hex << "U+" << unsigned(letter) << " looks like the box";
    }
    EXPECT_EQ(log.Count("has no glyph"), 1u) << "only the box asked for on purpose";
}

TEST_F(GlyphAtlasTest, ALackingCodePointIsTheBoxGlyphLoggedOnceForTheFont) {
    const Glyph small = atlas.GetGlyph(face, 20, Missing);
    // Asked for at two sizes, the lack is one fact about the font, so the log count below is 1,
    // not 2.
    const Glyph large = atlas.GetGlyph(face, 40, Missing);
    EXPECT_EQ(atlas.GlyphIndex(face, Missing), 0u);
    EXPECT_GE(small.page, 0) << "the box is drawn, not nothing";
    EXPECT_GT(large.size.y, small.size.y);
    EXPECT_EQ(log.Count("has no glyph for U+4E2D"), 1u);
    EXPECT_TRUE(log.Contains("DejaVuSans-Bold.ttf"));
}

TEST_F(GlyphAtlasTest, GlyphsScaleWithTheirPixelSizeAndASpaceDrawsNothing) {
    const FontMetrics small = atlas.Metrics(face, 16);
    const FontMetrics large = atlas.Metrics(face, 32);
    EXPECT_NEAR(large.lineHeight, 2 * small.lineHeight, 1.0f);
    EXPECT_GT(small.ascender, 0.0f);
    EXPECT_LT(small.descender, 0.0f);
    const Glyph space = atlas.GetGlyph(face, 16, U' ');
    // Page -1 means there is nothing to draw; the advance still moves the pen.
    EXPECT_EQ(space.page, -1);
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_NEAR(atlas.GetGlyph(face, 32, U'8').advance, 2 * atlas.GetGlyph(face, 16, U'8').advance, 1.0f);
}

// Shaped Persian keeps its ZWNJ between letters that must not join, and a
// ligature leaves a filler where its second letter was: neither is drawn or
// takes room, and neither is a letter the font must have.
TEST_F(GlyphAtlasTest, JoinersAndALigaturesFillerTakeNoRoomAndDrawNothing) {
    for (char32_t zeroWidth : {U'\u200C', U'\u200D', U'\u200F', U'\uFEFF'}) {
        const Glyph glyph = atlas.GetGlyph(face, 20, zeroWidth);
        EXPECT_EQ(glyph.page, -1) << std::hex << unsigned(zeroWidth);
        EXPECT_EQ(glyph.advance, 0.0f) << std::hex << unsigned(zeroWidth);
    }
    EXPECT_EQ(log.Count("has no glyph"), 0u);
    std::string error;
    const auto file = LocateFontFile(Font::DefaultFile, dir.Path(), error);
    // The check of a whole text passes over the same invisible code points and the line break; the
    // letters and the digit are what the font must have.
    EXPECT_TRUE(GlyphAtlas::HasGlyphsFor(*file, "\uFEFB\uFEFF\u200C\uFEEA\n1", error)) << error;
}

TEST_F(GlyphAtlasTest, FullPagesLeaveAGlyphUndrawnForOneFrameAndStartAgainEmpty) {
    // Large letters at many sizes until every page is full.
    Glyph unplaced;
    bool full = false;
    // Each pair of size and letter is a glyph of its own, up to 26 for each size, and starting
    // from the largest fills the pages quickly. The search stops at the first glyph without a
    // page, which is kept for the checks below.
    for (int size = GlyphAtlas::MaxPixelSize; size > 100 && !full; --size)
        for (char32_t letter = U'A'; letter <= U'Z' && !full; ++letter) {
            unplaced = atlas.GetGlyph(face, size, letter);
            full = unplaced.page < 0;
        }
    ASSERT_TRUE(full);
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::MaxPages);
    EXPECT_GT(unplaced.advance, 0.0f) << "the text keeps its width while the glyph waits";
    // Pages are emptied here and not in the middle of a frame, where quads already laid out would
    // point at pixels that have been replaced.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Resets(), 1);
    EXPECT_GE(atlas.GetGlyph(face, 150, U'W').page, 0);
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::MaxPages) << "pages are reused, not added";
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Resets(), 1) << "pages with room are kept";
}

TEST_F(GlyphAtlasTest, AFileThatIsNotAFontIsOneErrorAndNoFace) {
    std::ofstream(dir / "broken.ttf") << "not a font";
    EXPECT_EQ(atlas.LoadFace(dir / "broken.ttf"), -1);
    // The second call must fail again but silently: another log line would make the count below 2.
    EXPECT_EQ(atlas.LoadFace(dir / "broken.ttf"), -1);
    EXPECT_EQ(log.Count("broken.ttf: not a font"), 1u);
    // A face that failed to load may be passed on: the result is a glyph with nothing to draw.
    EXPECT_EQ(atlas.GetGlyph(-1, 20, U'A').page, -1);
}

struct Utf8Case {
    const char* name;
    std::string text;
    std::vector<char32_t> codepoints;
    bool wellFormed;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ReadsCodePointsAndReplacesWhatIsMalformed) {
    bool wellFormed = false;
    EXPECT_EQ(Decode(GetParam().text, wellFormed), GetParam().codepoints);
    EXPECT_EQ(wellFormed, GetParam().wellFormed);
}

constexpr char32_t Bad = ReplacementCharacter;

// C3 A9 gives (3 << 6) + 0x29 = 0xE9. A malformed sequence costs one replacement for each of its
// bytes, not one for the whole: the cut EF BB gives two and the surrogate ED A0 80 three. After C3
// the letter z is kept, as it is no continuation byte. C0 AF would spell "/" in more bytes than
// needed, and F4 90 80 80 would be 0x110000, one past the last code point 0x10FFFF.
INSTANTIATE_TEST_SUITE_P(Glyph, Utf8Test,
                         ::testing::Values(Utf8Case{"Ascii", "Level 7", {'L', 'e', 'v', 'e', 'l', ' ', '7'}, true},
                                           Utf8Case{"TwoBytes", "\xC3\xA9", {0xE9}, true},
                                           Utf8Case{"PersianPresentationForm", "\xEF\xBB\xAA", {0xFEEA}, true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x8E\x89", {0x1F389}, true},
                                           Utf8Case{"StrayContinuation", "a\x80z", {'a', Bad, 'z'}, false},
                                           Utf8Case{"CutShortAtTheEnd", "a\xEF\xBB", {'a', Bad, Bad}, false},
                                           Utf8Case{"CutShortByAnotherLetter", "\xC3z", {Bad, 'z'}, false},
                                           Utf8Case{"Overlong", "\xC0\xAF", {Bad, Bad}, false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", {Bad, Bad, Bad}, false},
                                           Utf8Case{
                                               "PastTheLastCodePoint", "\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}, false},
                                           Utf8Case{"ByteThatBeginsNothing", "\xFF", {Bad}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where font files are found ----

class FontFileTest : public ::testing::Test {
protected:
    // Installed.ttf is in both packages and Shipped.ttf in the content and in a package, so which
    // copy is found shows the order of search. b-package is made before a-package, so creation
    // order cannot pass for name order.
    void SetUp() override {
        std::filesystem::create_directories(content / "fonts");
        std::filesystem::create_directories(system / "b-package");
        std::filesystem::create_directories(system / "a-package");
        std::ofstream(content / "fonts" / "Shipped.ttf") << "x";
        std::ofstream(system / "b-package" / "Installed.ttf") << "x";
        std::ofstream(system / "a-package" / "Installed.ttf") << "x";
        std::ofstream(system / "b-package" / "Shipped.ttf") << "x";
    }

    std::optional<std::filesystem::path> Locate(std::string_view file) {
        error.clear();
        // The last argument puts the test's folder in place of the system's font folder.
        return LocateFontFile(file, content, error, system);
    }

    TempDir dir;
    std::filesystem::path content = dir / "content";
    std::filesystem::path system = dir / "fonts";
    std::string error;
};

TEST_F(FontFileTest, TheContentFolderComesFirstThenTheFontPackagesByFileName) {
    EXPECT_EQ(Locate("fonts/Shipped.ttf"), content / "fonts" / "Shipped.ttf");
    // The font packages are searched by file name alone: neither package has a folder named fonts
    // inside it, yet the path matches.
    EXPECT_EQ(Locate("fonts/Installed.ttf"), system / "a-package" / "Installed.ttf") << "packages in name order";
    EXPECT_FALSE(Locate("fonts/Nowhere.ttf"));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

TEST_F(FontFileTest, APathThatLeavesItsFolderIsRefused) {
    // The first two paths lead out of the content folder to files that exist, for
    // content/fonts/../../fonts is the package folder itself, so their refusal cannot be put down
    // to a missing file.
    for (const char* file : {"../fonts/a-package/Installed.ttf", "fonts/../../fonts/b-package/Shipped.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", ""}) {
        EXPECT_FALSE(Locate(file)) << file;
        EXPECT_NE(error.find("inside content/"), std::string::npos) << file << ": " << error;
    }
}

TEST(FontAssetTest, TheShippedFontAssetsNameFontsTheSetUpInstalls) {
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
    Engine engine(settings);
    RegisterPlatformTypes(engine.Registry());
    // A log apart from the engine's, so the error count at the end covers the atlas alone.
    Log log;
    GlyphAtlas atlas(log);
    for (const char* path : {"fonts/Bold", "fonts/Regular"}) {
        const Font* font = engine.Content().GetAsset<Font>(path);
        ASSERT_TRUE(font) << path;
        std::string error;
        const auto file = LocateFontFile(font->m_File, settings.contentRoot, error);
        ASSERT_TRUE(file) << path << ": " << error;
        EXPECT_GE(atlas.LoadFace(*file), 0) << path;
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// ---- Text layout ----

struct GlyphAnchorCase {
    const char* name;
    TextAnchor anchor;
    // Where the block's ink lies in the rectangle: -1 at the low side, 0 centred, 1 at the high side.
    int column;
    // Up is positive, as in the rectangle, so an upper anchor has row 1.
    int row;
};

class GlyphLayoutTest : public GlyphAtlasTest, public ::testing::WithParamInterface<GlyphAnchorCase> {
protected:
    Rect Ink(std::string_view text, TextAnchor anchor) {
        TextBlock block;
        block.text = text;
        block.face = face;
        block.rasterSize = 40;
        block.onWholePixels = true;
        block.rect = box;
        block.anchor = anchor;
        EXPECT_TRUE(layout.Lay(atlas, block));
        Rect ink{Vec2{1e9f}, Vec2{-1e9f}};
        for (const GlyphQuad& quad : layout.Quads()) {
            ink.min = glm::min(ink.min, quad.rect.min);
            ink.max = glm::max(ink.max, quad.rect.max);
        }
        return ink;
    }

    const Rect box{Vec2{100, 200}, Vec2{600, 500}};
    TextLayout layout;
};

TEST_P(GlyphLayoutTest, TheBlockSitsAtItsAnchorInsideTheRectangle) {
    // Two lines of unequal length: the gaps are measured on the block as a whole, the longest line
    // across and both lines up.
    const Rect ink = Ink("Level 12\n3", GetParam().anchor);
    EXPECT_GE(ink.min.x, box.min.x);
    EXPECT_GE(ink.min.y, box.min.y);
    EXPECT_LE(ink.max.x, box.max.x);
    EXPECT_LE(ink.max.y, box.max.y);
    // The gap to each side is small on the anchor's side and even when centred.
    const Vec2 low = ink.min - box.min;
    const Vec2 high = box.max - ink.max;
    // The ink need not touch the edge even on the anchor's side, since a line keeps room around
    // its letters, so a gap under 16 pixels passes. A centred block's two gaps may differ by 12,
    // because that room is not the same above and below.
    const auto check = [](int side, float lowGap, float highGap, const char* axis) {
        if (side < 0) {
            EXPECT_LT(lowGap, 16.0f) << axis;
        } else if (side > 0) {
            EXPECT_LT(highGap, 16.0f) << axis;
        } else {
            EXPECT_NEAR(lowGap, highGap, 12.0f) << axis;
        }
    };
    check(GetParam().column, low.x, high.x, "across");
    check(GetParam().row, low.y, high.y, "up");
}

// Between them the cases put the block at the low side, the middle and the high side of each axis.
INSTANTIATE_TEST_SUITE_P(Glyph, GlyphLayoutTest,
                         ::testing::Values(GlyphAnchorCase{"UpperLeft", TextAnchor::UpperLeft, -1, 1},
                                           GlyphAnchorCase{"MiddleCenter", TextAnchor::MiddleCenter, 0, 0},
                                           GlyphAnchorCase{"LowerRight", TextAnchor::LowerRight, 1, -1},
                                           GlyphAnchorCase{"UpperRight", TextAnchor::UpperRight, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphLayoutTest, ANewLineStartsBelowAndEachLineIsAlignedOnItsOwn) {
    Ink("Level 12\n3", TextAnchor::UpperRight);
    const std::vector<GlyphQuad> quads = layout.Quads();
    ASSERT_EQ(quads.size(), 8u) << "seven letters, one digit; the space draws nothing";
    // Quads follow the text: 0 to 4 are "Level", 5 and 6 are "12", and 7 is the "3" of the second
    // line.
    const GlyphQuad& lastOfFirst = quads[6];
    const GlyphQuad& second = quads[7];
    EXPECT_LT(second.rect.max.y, lastOfFirst.rect.min.y + 1.0f) << "the second line is below";
    EXPECT_NEAR(second.rect.max.x, lastOfFirst.rect.max.x, 4.0f) << "both lines end at the right edge";
    for (const GlyphQuad& quad : quads) {
        // A number equal to its own rounding is whole; Ink asks for this with onWholePixels.
        EXPECT_EQ(quad.rect.min.x, std::round(quad.rect.min.x)) << "letters sit on whole pixels";
        EXPECT_EQ(quad.rect.min.y, std::round(quad.rect.min.y));
    }
}

TEST_F(GlyphLayoutTest, BadUtf8IsReportedAndDrawnAsTheReplacementCharacter) {
    TextBlock block;
    block.text = "a\xFFz";
    block.face = face;
    block.rasterSize = 20;
    // False reports the bad byte, but the text is still laid out: a, the replacement and z make
    // three quads.
    EXPECT_FALSE(layout.Lay(atlas, block));
    EXPECT_EQ(layout.Quads().size(), 3u);
}

}  // namespace
}  // namespace BrindleTest
