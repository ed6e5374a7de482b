// The screens in both languages as a player sees them: each screen's table
// texts drawn in English and in Persian at the same moment, different where
// the texts stand and alike around them; the Persian letters drawn, not
// boxes; and a caption anchored left in English standing at the right in
// Persian. The Persian picture of each case is the one kept
// (<build>/screenshots/LanguageShotTest.<Case>.png).
//
// Regions are fractions of the picture, from the screens' layout (designed at
// 1080 x 1920, halved in the 540 x 960 window these runs use).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/PictureChecks.h"
#include "e2e/Screenshot.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

constexpr Region Design(double left, double top, double right, double bottom) {
    return Region{left / 1080, top / 1920, right / 1080, bottom / 1920};
}

// A tap in timeline pixels of the 540 x 960 window, from the lower left.
std::string Tap(double time, int x, int y) {
    return "{\"time\": " + std::to_string(time) +
           ", \"touch\": {\"id\": 0, \"phase\": \"down\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}},\n {\"time\": " + std::to_string(time + 0.125) +
           ", \"touch\": {\"id\": 0, \"phase\": \"up\"}}";
}

std::string Touch(double time, const char* phase, int x, int y) {
    return "{\"time\": " + std::to_string(time) + ", \"touch\": {\"id\": 0, \"phase\": \"" + phase +
           "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}}";
}

// A finger from x0 moving by dx every tenth of a second, then lifted.
std::string Drag(double from, double to, int x0, int dx, int y) {
    std::string events = Touch(from, "down", x0, y);
    const int steps = static_cast<int>((to - from) * 10 + 0.5);
    for (int step = 1; step <= steps; ++step) events += ",\n " + Touch(from + step * 0.1, "move", x0 + step * dx, y);
    return events + ",\n {\"time\": " + std::to_string(from + (steps + 1) * 0.1) +
           ", \"touch\": {\"id\": 0, \"phase\": \"up\"}}";
}

struct LanguageShot {
    const char* name;
    double at;
    // Further arguments; `timeline` is a file holding the case's taps, when it has any.
    std::vector<std::string> arguments;
    std::vector<std::string> taps;
    // Where the screen's table texts stand.
    Region texts;
    // Where the screen is the same in both languages.
    Region alike;
    std::vector<std::pair<std::string, int>> stored = {};
};

const LanguageShot Shots[] = {
    {"StartMenu", 1.0, {"--scene", "StartMenu"}, {}, Design(330, 1150, 860, 1290), Design(100, 1500, 980, 1700)},
    {"PreLevel", 1.0, {}, {}, Design(190, 820, 890, 900), Design(80, 480, 1000, 700)},
    {"InGame", 2.0, {}, {Tap(0.5, 270, 60)}, Design(790, 350, 1040, 500), Design(0, 0, 1080, 20)},
    {"SkinShop", 1.5, {}, {Tap(0.5, 100, 645)}, Design(340, 265, 740, 375), Design(0, 400, 1080, 700)},
    {"OutfitShop", 1.5, {}, {Tap(0.5, 270, 645)}, Design(340, 265, 740, 375), Design(0, 400, 1080, 700)},
    {"BallShop", 1.5, {}, {Tap(0.5, 440, 645)}, Design(340, 265, 740, 375), Design(0, 400, 1080, 700)},
    // The win screen a moment after it came up, before the autopilot goes on; its title on the panel.
    {"Win",
     24.3,
     {"--autoplay", "2", "--frame-time", "1/10"},
     {},
     Design(110, 390, 970, 510),
     Design(100, 600, 200, 1100)},
    // Level 9's kerbs of blocks: steered into three of them, the runner falls; the lose screen's title.
    {"Lose",
     21.0,
     {"--frame-time", "1/10"},
     {Tap(0.5, 270, 60), Drag(1.0, 2.0, 500, -25, 300), Drag(6.5, 7.5, 40, 25, 300)},
     Design(110, 390, 970, 510),
     Design(100, 600, 200, 1100),
     {{"LevelNumber", 8}}},
    // Three gold bars held: the win screen's continue opens the reward boxes; their title.
    {"RewardBoxes",
     25.2,
     {"--autoplay", "2", "--frame-time", "1/10"},
     {},
     Design(40, 170, 1040, 310),
     Design(0, 1800, 1080, 1920),
     {{"GoldBar", 3}}},
    // The banner under the pre-level screen: its line beside the item's picture.
    {"Banner", 3.0, {"--ads", "fill"}, {}, Design(250, 1800, 1000, 1915), Design(80, 480, 1000, 700)},
    // The exit of the pre-level screen brings an interstitial over the menu; its close button's label.
    {"Interstitial",
     3.0,
     {"--ads", "fill"},
     {Tap(0.5, 57, 832)},
     Design(820, 55, 1040, 205),
     Design(130, 560, 190, 640)},
    // On Android the power offer asks for a rewarded video; its countdown above the house advert's card.
    {"RewardedVideo",
     3.0,
     {"--ads", "fill", "--android", "--internet", "lan"},
     {Tap(0.5, 270, 460)},
     Design(110, 240, 970, 360),
     Design(130, 560, 190, 640)},
};

class LanguageShotTest : public ::testing::TestWithParam<LanguageShot> {
protected:
    Screenshot Take(const char* language) {
        const LanguageShot& shot = GetParam();
        const fs::path data = dir / language;
        fs::create_directories(data);
        {
            Platform::Log log;
            log.SetEcho(false);
            Platform::PreferenceStore store(log, data / "preferences.sqlite");
            store.SetString(Platform::LocalizationService::LanguageKey, language);
            for (const auto& [key, value] : shot.stored) store.SetInt(key, value);
            EXPECT_TRUE(store.Flush());
        }
        std::vector<std::string> arguments = shot.arguments;
        // The game scene unless the shot names another.
        if (std::find(arguments.begin(), arguments.end(), "--scene") == arguments.end())
            arguments.insert(arguments.end(), {"--scene", "Level_1"});
        arguments.insert(arguments.end(), {"--data-dir", data.string(), "--window", "540x960"});
        if (!shot.taps.empty()) {
            std::string events;
            for (const std::string& tap : shot.taps) events += (events.empty() ? "" : ",\n ") + tap;
            const fs::path timeline = dir / "taps.json";
            std::ofstream(timeline) << "{\"screen\": [540, 960], \"events\": [" << events << "]}";
            arguments.insert(arguments.end(), {"--input", timeline.string()});
        }
        return TakeScreenshot(shot.at, arguments);
    }
    TempDir dir;
};

TEST_P(LanguageShotTest, TheTextsChangeWithTheLanguageAndNothingElse) {
    const Screenshot english = Take("EN");
    if (english.failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << english.failure;
    ASSERT_TRUE(english.picture) << english.failure;
    const Screenshot persian = Take("FA");
    ASSERT_TRUE(persian.picture) << persian.failure;
    const LanguageShot& shot = GetParam();
    EXPECT_GT(FractionDiffering(*persian.picture, *english.picture, shot.texts, 60), 0.03)
        << "the texts look the same in both languages in " << persian.file;
    EXPECT_LT(FractionDiffering(*persian.picture, *english.picture, shot.alike, 12), 0.05)
        << "the screen around the texts differs in " << persian.file;
    // Letters have holes and strokes: a box glyph's hollow square leaves more of the region plain.
    EXPECT_GT(DistinctColours(*persian.picture, shot.texts), 40u) << persian.file;
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageShotTest, ::testing::ValuesIn(Shots),
                         [](const auto& info) { return std::string(info.param.name); });

// The pre-level offer's caption is anchored to the left of its button in
// English; in Persian, read from the right, it stands at the right.
TEST(LanguageAnchorShotTest, TheOfferCaptionStandsOnTheSideItsLanguageIsReadFrom) {
    const Region caption = Design(190, 820, 890, 900);
    TempDir dir;
    const auto shotIn = [&](const char* language) {
        const fs::path data = dir / language;
        fs::create_directories(data);
        Platform::Log log;
        log.SetEcho(false);
        Platform::PreferenceStore store(log, data / "preferences.sqlite");
        store.SetString(Platform::LocalizationService::LanguageKey, language);
        EXPECT_TRUE(store.Flush());
        return TakeScreenshot(1.0, {"--scene", "Level_1", "--data-dir", data.string()});
    };
    const Screenshot english = shotIn("EN");
    if (english.failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << english.failure;
    ASSERT_TRUE(english.picture) << english.failure;
    const Screenshot persian = shotIn("FA");
    ASSERT_TRUE(persian.picture) << persian.failure;
    const auto englishInk = InkBox(*english.picture, caption, Whitish(250));
    const auto persianInk = InkBox(*persian.picture, caption, Whitish(250));
    ASSERT_TRUE(englishInk && persianInk) << persian.file;
    const double left = caption.left, right = caption.right, slack = 0.03;
    EXPECT_LT(englishInk->left, left + slack) << "English starts at the left";
    EXPECT_LT(englishInk->right, right - 0.15) << "English leaves the right free";
    EXPECT_GT(persianInk->right, right - slack) << "Persian ends at the right in " << persian.file;
    EXPECT_GT(persianInk->left, left + 0.15) << "Persian leaves the left free in " << persian.file;
}

}  // namespace
}  // namespace BrindleTest
