// `brindle --headless --autoplay N`: the autopilot plays whole level
// attempts from the stored progress, one line each, then the tally; it
// comes in through the splash, the start menu and the level grid, and with
// --shop it spends its coins in the three shops before each attempt.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

// The progress a player brings: these keys stored before the run.
void Store(const TempDir& data, const std::vector<std::pair<std::string, int>>& values) {
    Platform::Log log;
    Platform::PreferenceStore store(log, data.Path() / "preferences.sqlite");
    for (const auto& [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.Flush());
}

ProcessResult Autoplay(const TempDir& data, const std::string& attempts, const std::string& scene,
                       std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--headless", "--autoplay",        attempts, "--seed", "1", "--scene", scene,
                                       "--data-dir", data.Path().string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunBrindle(arguments);
}

TEST(AutoplayTest, WinsTwoLevelsFromTheSplashOnFreshProgressAndTheNextRunGoesOnFromTheMenu) {
    TempDir data;
    const std::regex attempt(R"(level (\d+): won coins=\d+ lives=[123] squad=\d+ seconds=\d+\.\d\d)");
    const ProcessResult first = Autoplay(data, "2", "Splash");
    EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::vector<std::string> lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 3u) << first.out;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, attempt)) << lines[0];
    EXPECT_EQ(match[1], "1");
    ASSERT_TRUE(std::regex_match(lines[1], match, attempt)) << lines[1];
    EXPECT_EQ(match[1], "2");
    EXPECT_EQ(lines[2], "2 passed, 0 failed");

    // The wins were saved as a player's are: the next run picks level 3 in the grid.
    const ProcessResult next = Autoplay(data, "1", "StartMenu");
    ASSERT_FALSE(Lines(next.out).empty()) << next.err;
    EXPECT_TRUE(Lines(next.out)[0].starts_with("level 3: ")) << next.out;
}

struct GridCase {
    const char* name;
    int stored;  // LevelNumber and UnlockedLevelNumber, from 0
    const char* played;
};

class AutoplayGridTest : public ::testing::TestWithParam<GridCase> {};

// Rows past the first eight lie below the grid's window: the autopilot drags the grid to them.
TEST_P(AutoplayGridTest, PlaysTheStoredLevelFromItsButtonInTheGrid) {
    TempDir data;
    Store(data, {{"LevelNumber", GetParam().stored}, {"UnlockedLevelNumber", GetParam().stored}});
    const ProcessResult run = Autoplay(data, "1", "StartMenu");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out << run.err;
    EXPECT_TRUE(lines[0].starts_with(std::string("level ") + GetParam().played + ": ")) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayGridTest,
                         ::testing::Values(GridCase{"BelowTheWindow", 40, "41"}, GridCase{"AtTheGridsEnd", 69, "70"},
                                           // More than the grid holds: every button is unlocked, 70 is the furthest.
                                           GridCase{"PastTheGrid", 2147483647, "70"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShopCase {
    const char* name;
    int coins;
    int attempts;
    // The lines before the first attempt's, and the line after it.
    std::vector<std::string> firstRound;
    std::string afterTheFirst;
};

class AutoplayShopTest : public ::testing::TestWithParam<ShopCase> {};

// Every purchase printed is in the store: the item owned, the price raised by
// 100 a purchase, and the last bought item of each shop the one played with.
TEST_P(AutoplayShopTest, BuysWhatTheCoinsPayForBeforeEachAttemptAndPlaysWithIt) {
    TempDir data;
    Store(data, {{"Coin", GetParam().coins}});
    const ProcessResult run = Autoplay(data, std::to_string(GetParam().attempts), "Splash", {"--shop"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string>& round = GetParam().firstRound;
    ASSERT_GT(lines.size(), round.size() + 1) << run.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(round.size())), round);
    EXPECT_TRUE(lines[round.size()].starts_with("level 1: won ")) << run.out;
    EXPECT_EQ(lines[round.size() + 1], GetParam().afterTheFirst) << run.out;
    EXPECT_EQ(lines.back(), std::to_string(GetParam().attempts) + " passed, 0 failed");

    struct Bought {
        int count = 0;
        int last = 0;
    };
    std::map<std::string, Bought> bought;
    const std::regex purchase(R"(bought (skin|outfit|ball) (\d+) for (\d+) coins)");
    for (const std::string& line : lines) {
        std::smatch match;
        if (!std::regex_match(line, match, purchase)) continue;
        Bought& shop = bought[match[1]];
        EXPECT_EQ(std::stoi(match[3]), 1000 + 100 * shop.count) << line;
        ++shop.count;
        shop.last = std::stoi(match[2]);
        EXPECT_EQ(shop.last, shop.count) << "the first locked item: " << line;
    }
    Platform::Log log;
    const Platform::PreferenceStore stored(log, data.Path() / "preferences.sqlite");
    for (const auto& [noun, key] :
         {std::pair{"skin", "Skin"}, std::pair{"outfit", "Outfit"}, std::pair{"ball", "Ball"}}) {
        const Bought shop = bought[noun];
        EXPECT_EQ(stored.GetInt(key, -1), shop.last) << noun << ": chosen";
        EXPECT_EQ(stored.GetInt(std::string("m_LastPrice_") + key, -1), 1000 + 100 * shop.count) << noun;
        const std::string owned = std::string("Unlocks_") + key + "s";
        for (int item = 1; item <= shop.count + 1; ++item)
            EXPECT_EQ(stored.GetInt(owned + std::to_string(item), 0), item <= shop.count ? 1 : 0) << owned << item;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Coins, AutoplayShopTest,
    ::testing::Values(ShopCase{"EnoughForAllThree",
                               5000,
                               1,
                               {"bought skin 1 for 1000 coins", "bought outfit 1 for 1000 coins",
                                "bought ball 1 for 1000 coins"},
                               "1 passed, 0 failed"},
                      // Nothing before the first attempt; its winnings pay for a skin before the second.
                      ShopCase{"OneCoinShort", 999, 2, {}, "bought skin 1 for 1000 coins"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayTest, HelpTellsTheOptionAndItsLimits) {
    const ProcessResult run = RunBrindle({"--help"});
    EXPECT_NE(run.out.find("\n  --autoplay N "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 to 100000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  --shop "), std::string::npos) << run.out;
}

struct BadAutoplay {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class BadAutoplayTest : public ::testing::TestWithParam<BadAutoplay> {};

TEST_P(BadAutoplayTest, IsRefusedWithExitCode2AndTheReason) {
    TempDir data;
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
    const ProcessResult run = RunBrindle(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brindle: " + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadAutoplayTest,
    ::testing::Values(
        BadAutoplay{"NoAttempts",
                    {"--autoplay", "0"},
                    "--autoplay \"0\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{"NotANumber",
                    {"--autoplay", "ten"},
                    "--autoplay \"ten\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{"TooMany",
                    {"--autoplay", "100001"},
                    "--autoplay \"100001\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{
            "WithATimeline", {"--autoplay", "2", "--input", "fingers.json"}, "give --autoplay or --input, not both"},
        BadAutoplay{
            "ShopWithoutIt", {"--shop"}, "--shop is how the autopilot spends its coins: give it with --autoplay"},
        BadAutoplay{"WithAnEnd",
                    {"--autoplay", "2", "--seconds", "5"},
                    "--autoplay ends when its attempts are played: give it without --seconds or --frames"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
