// The game's screens as a player sees them in a window: the pre-level
// screen at two window sizes, the joystick under a held finger, the runner
// at the finish line, the win screen and the frame it comes up in, the frame
// of a reload under the cover, the lose screen, and the Persian level label
// drawn in real letters. Each case keeps its picture as
// <build>/screenshots/<Suite>.<Case>.png; a case that compares with a second
// run takes that one first, so the picture kept is the case's own.
//
// Where things are drawn comes from the screens' layout (designed at
// 1080 x 1920, scaled with the window), given here as fractions of the
// picture. Long runs use frames of 1/10 s: the game plays the same level
// the same way (the autopilot wins it in the same 23 s), in a sixth of the
// frames to draw.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/ContentPaths.h"
#include "e2e/PictureChecks.h"
#include "e2e/Screenshot.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;
using Platform::RgbaImage;

// The Field theme's sky (content/materials/themes/FieldSky.json), cleared behind everything.
constexpr Rgb FieldSky{143, 211, 255};
// The default outfit's shirt (content/materials/outfits/Outfit0.json), as the light shows it.
constexpr Rgb RedShirt{217, 38, 38};
// The screens' primary green, under every continue and retry button.
constexpr Rgb PrimaryGreen{67, 160, 71};
const PixelTest HudWhite = Whitish(250);
// White under the scene's bluish sky light: the goal's posts and net.
const PixelTest LitWhite = Whitish(225);
// Panels: white at 92 % over the dimmed scene.
const PixelTest PanelWhite = Whitish(225);

// Long runs: the autopilot's level and the lose timeline play at this frame time.
const std::string LongRunFrameTime = "1/10";

// Regions of the screens' layout.
constexpr Region PreLevelLabel{240.0 / 1080, 190.0 / 1920, 840.0 / 1080, 300.0 / 1920};
constexpr Region SkyAlongTheTop{0.0, 0.0, 1.0, 0.02};
constexpr Region RunnerAtTheStart{0.35, 0.6, 0.65, 0.8};
// The pictures on the three shop buttons, side by side above the power offer.
constexpr Region SkinPicture{80.0 / 1080, 480.0 / 1920, 320.0 / 1080, 720.0 / 1920};
constexpr Region OutfitPicture{420.0 / 1080, 480.0 / 1920, 660.0 / 1080, 720.0 / 1920};
constexpr Region BallPicture{760.0 / 1080, 480.0 / 1920, 1000.0 / 1080, 720.0 / 1920};
constexpr Region StartHint{0.1, 0.78, 0.95, 0.92};
constexpr Region RunnerAtTheFinish{0.3, 0.72, 0.8, 0.96};
// The goal's crossbar, between the posts: the posts stand on the track's white edge lines.
constexpr Region GoalCrossbar{0.25, 0.385, 0.75, 0.43};
// The continue button of the win screen and the retry button of the lose
// screen sit at the same place at the foot of the panel: a strip along the
// button's top, above its label; and the panel's left margin.
constexpr Region ResultButton{300.0 / 1080, 1270.0 / 1920, 780.0 / 1080, 1310.0 / 1920};
constexpr Region ResultPanelMargin{100.0 / 1080, 600.0 / 1920, 200.0 / 1080, 1100.0 / 1920};
// On the win screen's panel: the level label, and the row where the three
// gold bars show once counted with three held; and the coins at the top left.
constexpr Region WinLevelLabel{540.0 / 1080, 510.0 / 1920, 700.0 / 1080, 600.0 / 1920};
constexpr Region WinGoldRow{250.0 / 1080, 800.0 / 1920, 830.0 / 1080, 960.0 / 1920};
constexpr Region CoinAmount{150.0 / 1080, 45.0 / 1920, 350.0 / 1080, 145.0 / 1920};

#define SKIP_WITHOUT_DISPLAY(shot) \
    if ((shot).failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << (shot).failure

std::string WindowArgument(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// A preferences file as the game keeps it, with these values stored.
void StorePreferences(const fs::path& dataDir, const std::vector<std::pair<std::string, int>>& numbers,
                      const std::vector<std::pair<std::string, std::string>>& texts) {
    Platform::Log log;
    log.SetEcho(false);
    Platform::PreferenceStore store(log, dataDir / "preferences.sqlite");
    for (const auto& [key, value] : numbers) store.SetInt(key, value);
    for (const auto& [key, value] : texts) store.SetString(key, value);
    ASSERT_TRUE(store.Flush());
}

// Every case here is of the game scene, which a run opens at when told so.
Screenshot GameSceneShot(double at, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--scene", "Level_1"});
    return TakeScreenshot(at, arguments);
}

fs::path WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// A touch as the input timeline writes it, in window pixels from the lower left.
std::string Touch(double time, const char* phase, int x = 0, int y = 0) {
    std::string event = "{\"time\": " + std::to_string(time) + ", \"touch\": {\"id\": 0, \"phase\": \"" + phase + "\"";
    if (std::string(phase) != "up") event += ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y);
    return event + "}}";
}

std::string Timeline(const std::vector<std::string>& events) {
    std::string json = "{\"screen\": [540, 960], \"events\": [";
    for (std::size_t i = 0; i < events.size(); ++i) json += (i ? ",\n " : "\n ") + events[i];
    return json + "]}";
}

// The start tap: low in the lowest 30 % of the screen, clear of its buttons.
std::vector<std::string> StartTap() { return {Touch(0.5, "down", 270, 60), Touch(0.6, "up")}; }

// A timeline file: the start tap, then a tap at (x, y) at `time` that lifts a frame of 1/8 s later.
fs::path StartThenTap(const TempDir& dir, const char* file, double time, int x, int y) {
    std::vector<std::string> events = StartTap();
    events.push_back(Touch(time, "down", x, y));
    events.push_back(Touch(time + 0.125, "up"));
    return WriteFile(dir / file, Timeline(events));
}

// A drag of the finger from x0 by dx every tenth of a second, then lifted.
void Drag(std::vector<std::string>& events, double from, double to, int x0, int dx, int y) {
    events.push_back(Touch(from, "down", x0, y));
    const int steps = static_cast<int>((to - from) * 10 + 0.5);
    for (int step = 1; step <= steps; ++step) events.push_back(Touch(from + step * 0.1, "move", x0 + step * dx, y));
    events.push_back(Touch(from + (steps + 1) * 0.1, "up"));
}

// A copy of the game's content whose texts are drawn in a font without the
// Persian letters (DejaVu Serif Bold), so every Persian letter is the box glyph.
fs::path ContentDrawingBoxes(const TempDir& dir) {
    const fs::path content = dir / "content";
    fs::copy(RealContent(), content, fs::copy_options::recursive);
    const fs::path serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    fs::create_directories(content / "fonts");
    for (const char* name : {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"}) fs::copy_file(serif, content / "fonts" / name);
    return content;
}

std::string Where(const Screenshot& shot) { return " in " + shot.file.string(); }

// Not blank: a drawn scene has many colours, and no one of them covers nearly
// all of it (the plain track may fill half the picture).
void ExpectNotBlank(const Screenshot& shot) {
    EXPECT_GT(DistinctColours(*shot.picture, Region{}), 500u) << Where(shot);
    EXPECT_LT(CommonestColourShare(*shot.picture, Region{}), 0.8) << Where(shot);
}

// The panel of the win or the lose screen, with its green button at the foot.
void ExpectResultPanel(const Screenshot& shot, const char* button) {
    EXPECT_GT(Fraction(*shot.picture, ResultButton, Near(PrimaryGreen, 6)), 0.6) << button << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, ResultPanelMargin, PanelWhite), 0.9) << "the panel" << Where(shot);
}

// ---------------------------------------------------------------- the pre-level screen

struct WindowCase {
    const char* name;
    int width;
    int height;
};

class PreLevelShotTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PreLevelShotTest, ShowsSkyRunnerLabelAndStartHintWhereTheLayoutPutsThem) {
    const WindowCase& window = GetParam();
    const Screenshot shot = GameSceneShot(1.0, {"--window", WindowArgument(window.width, window.height)});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    const RgbaImage& picture = *shot.picture;
    ASSERT_EQ(picture.width, window.width);
    ASSERT_EQ(picture.height, window.height);
    ExpectNotBlank(shot);
    EXPECT_GT(Fraction(picture, SkyAlongTheTop, Near(FieldSky, 4)), 0.6) << "the sky" << Where(shot);
    EXPECT_GT(Fraction(picture, RunnerAtTheStart, ShadeOf(RedShirt, 25)), 0.02) << "the red shirt" << Where(shot);
    EXPECT_GT(Fraction(picture, PreLevelLabel, HudWhite), 0.04) << "the level label" << Where(shot);
    EXPECT_GT(Fraction(picture, StartHint, HudWhite), 0.04) << "\"Tap here to start\"" << Where(shot);

    // The label scales with the window: its letters fill the middle of its place at every size.
    const std::optional<Region> label = InkBox(picture, PreLevelLabel, HudWhite);
    ASSERT_TRUE(label) << Where(shot);
    EXPECT_NEAR((label->left + label->right) / 2, 0.5, 0.02) << Where(shot);
    EXPECT_NEAR((label->top + label->bottom) / 2, (PreLevelLabel.top + PreLevelLabel.bottom) / 2, 0.01) << Where(shot);
    EXPECT_GT(label->right - label->left, 0.2) << "\"Level 1\" is about a quarter of the width" << Where(shot);
}

INSTANTIATE_TEST_SUITE_P(Windows, PreLevelShotTest,
                         ::testing::Values(WindowCase{"Phone", 540, 960}, WindowCase{"FullHd", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pictures of the chosen skin, outfit and ball on the three shop
// buttons: each is a drawn picture, not the plain panel, and the outfit's is
// the red shirt of the default outfit.
TEST(ShopPicturesShotTest, TheShopButtonsShowTheChosenItems) {
    const Screenshot shot = GameSceneShot(1.0, {});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    for (const Region& picture : {SkinPicture, OutfitPicture, BallPicture})
        EXPECT_GT(DistinctColours(*shot.picture, picture), 50u) << "a plain square" << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, OutfitPicture, ShadeOf(RedShirt, 25)), 0.05) << "the red outfit" << Where(shot);
}

// ---------------------------------------------------------------- the shops

// At 540 x 960 the design's 1080 x 1920 is halved. The shop buttons of the
// pre-level screen, in timeline pixels from the lower left; the shops' cards
// (four a row, 270 apart, the top row 420 above the middle) and the buy button.
struct ShopShot {
    const char* name;
    int openX;
};
const ShopShot ShopShots[] = {{"Skins", 100}, {"Outfits", 270}, {"Balls", 440}};
constexpr int ShopButtonY = 645;
// The highlighted card's coloured edge (tools/pictures/cards.py), the lock's gold body.
constexpr Rgb CardEdgeGreen{86, 170, 89};
constexpr Rgb LockGold{255, 200, 40};
constexpr Region BuyButtonFace{140.0 / 540, 756.0 / 960, 400.0 / 540, 764.0 / 960};

struct Pixel {
    int x = 0;
    int y = 0;
};
// Card i's centre in picture pixels from the top left.
Pixel CardCentre(int item) {
    const int column = item % 4;
    const int row = item / 4;
    return Pixel{static_cast<int>(270 + (column - 1.5) * 135), 480 - (420 - row * 270) / 2};
}
std::string TapAt(double time, int x, int y) { return Touch(time, "down", x, y) + ",\n " + Touch(time + 0.125, "up"); }
// The tap on card i of an open shop, in timeline pixels.
std::string TapCard(double time, int item) {
    const Pixel centre = CardCentre(item);
    return TapAt(time, centre.x, 960 - centre.y);
}
double GreenEdgeAround(const Screenshot& shot, int item) {
    const Pixel centre = CardCentre(item);
    return Fraction(*shot.picture, Around(*shot.picture, centre.x, centre.y, 62), Near(CardEdgeGreen, 12));
}
double LockAt(const Screenshot& shot, int item) {
    const Pixel centre = CardCentre(item);
    return Fraction(*shot.picture, Around(*shot.picture, centre.x, centre.y, 22), Near(LockGold, 45));
}

class ShopShotTest : public ::testing::TestWithParam<ShopShot> {
protected:
    // The shop opened from the pre-level screen, and the further taps.
    Screenshot OpenedShop(const std::vector<std::string>& taps) {
        std::string events = TapAt(0.5, GetParam().openX, ShopButtonY);
        for (const std::string& tap : taps) events += ",\n " + tap;
        const fs::path timeline =
            WriteFile(dir / "shop.json", "{\"screen\": [540, 960], \"events\": [" + events + "]}");
        return GameSceneShot(1.5, {"--input", timeline.string()});
    }
    TempDir dir;
};

// Opened on fresh progress: item 0's card has the coloured edge and no lock,
// every other card its lock; no buy button.
TEST_P(ShopShotTest, ItemZeroHighlighted) {
    const Screenshot shot = OpenedShop({});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(GreenEdgeAround(shot, 0), 0.08) << "item 0's edge" << Where(shot);
    EXPECT_LT(LockAt(shot, 0), 0.02) << "item 0 is owned" << Where(shot);
    for (int item : {1, 5, 7}) {
        EXPECT_LT(GreenEdgeAround(shot, item), 0.01) << item << Where(shot);
        EXPECT_GT(LockAt(shot, item), 0.2) << "the lock on " << item << Where(shot);
    }
    EXPECT_LT(Fraction(*shot.picture, BuyButtonFace, Near(PrimaryGreen, 6)), 0.05) << "no buy button" << Where(shot);
}

// Card 5 tapped: the edge is on it, still locked, and the green buy button shows.
TEST_P(ShopShotTest, ALockedItemHighlighted) {
    const Screenshot shot = OpenedShop({TapCard(1.0, 5)});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(GreenEdgeAround(shot, 5), 0.08) << "item 5's edge" << Where(shot);
    EXPECT_LT(GreenEdgeAround(shot, 0), 0.01) << Where(shot);
    EXPECT_GT(LockAt(shot, 5), 0.2) << "still locked" << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, BuyButtonFace, Near(PrimaryGreen, 6)), 0.6) << "the buy button" << Where(shot);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopShotTest, ::testing::ValuesIn(ShopShots),
                         [](const auto& info) { return std::string(info.param.name); });

// With 1000 coins stored, outfit 5 bought: its lock gives way to its
// picture, the edge stays on it and the buy button goes.
TEST(OutfitShopShotTest, AfterAPurchase) {
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    StorePreferences(data, {{"Coin", 1000}}, {});
    const fs::path bought =
        WriteFile(dir / "buy.json", "{\"screen\": [540, 960], \"events\": [" + TapAt(0.5, 270, ShopButtonY) + ",\n " +
                                        TapCard(1.0, 5) + ",\n " + TapAt(1.5, 270, 170) + "]}");
    const Screenshot shot = GameSceneShot(2.0, {"--input", bought.string(), "--data-dir", data.string()});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(GreenEdgeAround(shot, 5), 0.08) << Where(shot);
    EXPECT_LT(LockAt(shot, 5), 0.02) << "the lock is gone" << Where(shot);
    EXPECT_GT(DistinctColours(*shot.picture, Around(*shot.picture, CardCentre(5).x, CardCentre(5).y, 40)), 50u)
        << "the outfit's picture" << Where(shot);
    EXPECT_LT(Fraction(*shot.picture, BuyButtonFace, Near(PrimaryGreen, 6)), 0.05) << "no buy button" << Where(shot);
}

// ---------------------------------------------------------------- in play

// A finger held low on the right of the track: base and knob of the joystick
// come up around it, white at 30 % and 80 % over what the scene shows there.
TEST(JoystickShotTest, TheJoystickIsDrawnUnderTheHeldFinger) {
    TempDir dir;
    const int fingerX = 430;
    const int fingerY = 100;  // from the bottom
    std::vector<std::string> held = StartTap();
    held.push_back(Touch(1.0, "down", fingerX - 20, fingerY));
    held.push_back(Touch(1.1, "move", fingerX - 10, fingerY));
    held.push_back(Touch(1.2, "move", fingerX, fingerY));
    const fs::path started = WriteFile(dir / "started.json", Timeline(StartTap()));
    const fs::path holding = WriteFile(dir / "holding.json", Timeline(held));

    const Screenshot without = GameSceneShot(1.6, {"--input", started.string()});
    SKIP_WITHOUT_DISPLAY(without);
    ASSERT_TRUE(without.picture) << without.failure;
    const Screenshot shot = GameSceneShot(1.6, {"--input", holding.string()});
    ASSERT_TRUE(shot.picture) << shot.failure;
    ExpectNotBlank(shot);

    const RgbaImage& picture = *shot.picture;
    const double x = fingerX;
    const double y = picture.height - fingerY;
    // At 540 wide the ring is 110 px across and the knob 55 px.
    const Region knob = Around(picture, x, y, 12);
    const Region ringLeft = Around(picture, x - 40, y, 6);
    const Region ringRight = Around(picture, x + 40, y, 6);
    const auto knobOverRing = [](Rgb under) { return WhiteOver(WhiteOver(under, 0.3), 0.8); };
    const auto ring = [](Rgb under) { return WhiteOver(under, 0.3); };
    EXPECT_GT(FractionDrawnOver(picture, *without.picture, knob, knobOverRing, 8), 0.9) << "the knob" << Where(shot);
    EXPECT_GT(FractionDrawnOver(picture, *without.picture, ringLeft, ring, 8), 0.9) << "the ring" << Where(shot);
    EXPECT_GT(FractionDrawnOver(picture, *without.picture, ringRight, ring, 8), 0.9) << "the ring" << Where(shot);
    // Without the finger nothing is drawn there: the same spot is not white-washed.
    EXPECT_LT(FractionDiffering(*without.picture, picture, Around(picture, x, y + 100, 20), 8), 0.1)
        << "below the joystick the pictures agree" << Where(shot);
    EXPECT_GT(FractionDiffering(*without.picture, picture, knob, 8), 0.9) << Where(without);
}

// ---------------------------------------------------------------- the autopilot's level

// A window run of the autopilot playing Level 1 from fresh progress, with
// what the run's end state says of that moment.
Screenshot AutoplayShot(double at, const char* attempts, const TempDir& dir, std::string& endState) {
    Screenshot shot = GameSceneShot(
        at, {"--autoplay", attempts, "--frame-time", LongRunFrameTime, "--end-state", (dir / "end.txt").string()});
    endState = ReadBytes(dir / "end.txt");
    return shot;
}

// The runner has stopped at the finish line and turned to the goal: the
// moment the autopilot's runner reaches it, a beat before its shot.
TEST(FinishLineShotTest, ShowsTheRunnerAtTheLineAndTheGoalAhead) {
    TempDir dir;
    std::string end;
    const Screenshot shot = AutoplayShot(18.5, "1", dir, end);
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    ASSERT_NE(end.find("\nrunner.state 3\n"), std::string::npos) << "not waiting to shoot: " << end;
    ExpectNotBlank(shot);
    EXPECT_GT(Fraction(*shot.picture, RunnerAtTheFinish, ShadeOf(RedShirt, 25)), 0.01) << "the runner" << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, GoalCrossbar, LitWhite), 0.015) << "the goal's crossbar" << Where(shot);
}

// The win screen a moment after it came up (the autopilot, playing on, has
// not yet tapped continue): the panel and its green continue button.
TEST(WinScreenShotTest, ShowsThePanelWithItsContinueButton) {
    TempDir dir;
    std::string end;
    const Screenshot shot = AutoplayShot(24.3, "2", dir, end);
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    ASSERT_NE(end.find("\nlevel.state 3\n"), std::string::npos) << "the level is not won: " << end;
    ASSERT_NE(end.find("\nprogress.LevelNumber 1\n"), std::string::npos) << "not the first win: " << end;
    ExpectNotBlank(shot);
    ExpectResultPanel(shot, "continue");
}

// Level 1 played straight down its middle, at frames of 1/8 s that add up
// exactly: the runner waits at the line from about 20 s; the shot tap at
// 22 s shoots; the level is finished 2 s later, and the win screen comes up
// 3 s after that, at 27 s.
constexpr double WinScreenComesUp = 27.0;

// The frame the win screen comes up in (the frame before has none of it)
// shows what the screen shows a few frames on, but for the count, which
// climbs: the level's label, the banked coins, and no gold bars with fewer
// than three held; not the three gold bars, "Level 1" and 0 coins it was
// authored with.
TEST(WinScreenShotTest, ItsFirstFrameShowsItsOwnValuesNotItsPlaceholders) {
    TempDir dir;
    const fs::path timeline = StartThenTap(dir, "straight-and-shoot.json", 22.0, 270, 700);
    const auto shotAt = [&](double at, const char* name) {
        const fs::path data = dir / name;
        fs::create_directories(data);
        StorePreferences(data, {{"Coin", 345}}, {});
        return GameSceneShot(at, {"--input", timeline.string(), "--frame-time", "1/8", "--data-dir", data.string(),
                                  "--end-state", (dir / (std::string(name) + ".txt")).string()});
    };
    const Screenshot later = shotAt(WinScreenComesUp + 0.5, "later");
    SKIP_WITHOUT_DISPLAY(later);
    ASSERT_TRUE(later.picture) << later.failure;
    const Screenshot before = shotAt(WinScreenComesUp - 0.125, "before");
    ASSERT_TRUE(before.picture) << before.failure;
    ASSERT_LT(Fraction(*before.picture, ResultButton, Near(PrimaryGreen, 6)), 0.1)
        << "the win screen came up earlier" << Where(before);
    const Screenshot first = shotAt(WinScreenComesUp, "first");
    ASSERT_TRUE(first.picture) << first.failure;
    const std::string end = ReadBytes(dir / "first.txt");
    ASSERT_NE(end.find("\nlevel.state 3\n"), std::string::npos) << "the level is not won: " << end;
    ExpectResultPanel(first, "continue");
    EXPECT_LT(FractionDiffering(*first.picture, *later.picture, WinLevelLabel, 24), 0.01)
        << "the level" << Where(first);
    EXPECT_LT(FractionDiffering(*first.picture, *later.picture, WinGoldRow, 24), 0.01) << "gold bars" << Where(first);
    EXPECT_LT(FractionDiffering(*first.picture, *later.picture, CoinAmount, 48), 0.01) << "the coins" << Where(first);
}

// ---------------------------------------------------------------- the reload

// The transition's cover (content/scenes/Level_1.json, UI/Transition/Cover).
constexpr Rgb CoverColour{13, 13, 20};

// Restart tapped in play (the in-game restart button at the top right, at
// 1/8 s frames): the cover comes up, and the frame in which the scene
// reloads, 1 s after the tap, is drawn under it, all of it, not the bright
// new scene behind.
TEST(ReloadShotTest, TheFrameOfTheReloadIsDrawnUnderTheCover) {
    TempDir dir;
    const fs::path timeline = StartThenTap(dir, "restart.json", 1.5, 482, 833);
    const Screenshot shot = GameSceneShot(
        2.625, {"--input", timeline.string(), "--frame-time", "1/8", "--end-state", (dir / "end.txt").string()});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    const std::string end = ReadBytes(dir / "end.txt");
    ASSERT_NE(end.find("\nlevel.state 0\n"), std::string::npos) << "the scene did not reload: " << end;
    EXPECT_GT(Fraction(*shot.picture, Region{}, Near(CoverColour, 3)), 0.99) << "the cover" << Where(shot);
}

// ---------------------------------------------------------------- the lose screen

// Level 9 lines its track with blocks on both sides: the finger steers the
// runner to the left edge into the first, then to the right edge, where he
// keeps to the kerb into two more. The third hit fells him; the lose screen
// follows 2 s later.
TEST(LoseScreenShotTest, ShowsThePanelWithItsRetryButton) {
    TempDir dir;
    StorePreferences(dir.Path(), {{"LevelNumber", 8}}, {});
    std::vector<std::string> events = StartTap();
    Drag(events, 1.0, 2.0, 500, -25, 300);
    Drag(events, 6.5, 7.5, 40, 25, 300);
    const fs::path timeline = WriteFile(dir / "into-the-blocks.json", Timeline(events));
    const Screenshot shot =
        GameSceneShot(21.0, {"--input", timeline.string(), "--frame-time", LongRunFrameTime, "--data-dir",
                             dir.Path().string(), "--end-state", (dir / "end.txt").string()});
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    const std::string end = ReadBytes(dir / "end.txt");
    ASSERT_NE(end.find("\nlevel.state 2\n"), std::string::npos) << "the level is not lost: " << end;
    ExpectNotBlank(shot);
    ExpectResultPanel(shot, "retry");
}

// ---------------------------------------------------------------- Persian

// The pre-level screen with Persian chosen: the level label is "1" and the
// pre-shaped word for level. Drawn with letters it differs clearly from the
// same label drawn as box glyphs, and from the English "Level 1".
TEST(PersianLabelShotTest, TheLevelLabelIsDrawnInLettersNotBoxes) {
    TempDir dir;
    const auto persianDataDir = [&dir](const char* name) {
        const fs::path data = dir / name;
        fs::create_directories(data);
        StorePreferences(data, {}, {{Platform::LocalizationService::LanguageKey, "FA"}});
        return data.string();
    };
    const Screenshot english = GameSceneShot(1.0, {});
    SKIP_WITHOUT_DISPLAY(english);
    ASSERT_TRUE(english.picture) << english.failure;
    const Screenshot boxes =
        GameSceneShot(1.0, {"--data-dir", persianDataDir("boxes"), "--content", ContentDrawingBoxes(dir).string()});
    ASSERT_TRUE(boxes.picture) << boxes.failure;
    const Screenshot shot = GameSceneShot(1.0, {"--data-dir", persianDataDir("persian")});
    ASSERT_TRUE(shot.picture) << shot.failure;

    ExpectNotBlank(shot);
    EXPECT_GT(Fraction(*shot.picture, PreLevelLabel, HudWhite), 0.04) << "the label has ink" << Where(shot);
    EXPECT_GT(FractionDiffering(*shot.picture, *boxes.picture, PreLevelLabel, 60), 0.15)
        << "the Persian label looks like box glyphs" << Where(shot);
    EXPECT_GT(FractionDiffering(*shot.picture, *english.picture, PreLevelLabel, 60), 0.1)
        << "the Persian label looks like the English one" << Where(shot);
    // Outside the label the two languages draw the same scene.
    EXPECT_LT(FractionDiffering(*shot.picture, *english.picture, RunnerAtTheStart, 8), 0.05) << Where(shot);
}

}  // namespace
}  // namespace BrindleTest
