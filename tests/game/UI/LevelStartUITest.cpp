// The pre-level screen in the real game scene: the start tap's 30 % line,
// held fingers and the Up Arrow, the mute choice, the power offer and the
// shop buttons.

#include "Data/Ball.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "UI/LevelStartUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::LevelStartUI;

// Prepares input, platform and network, acts through taps, and judges the result by which screens
// show, the flow's flags and the store. Started() is the common measure of whether the level
// began. OfferedPower() finds the power button on offer, and the tests build its path from its
// name because the offer is drawn at random. Order matters: what the scene must meet as it starts,
// such as the random seed or a finger already down, is set before StartGame().
constexpr const char* PreLevel = "UI/LevelStartUI";

class LevelStartUITest : public ScreenFixture {
protected:
    // All three must hold, so a half-made change of screens does not count as started. A false
    // answer says only that at least one of them fails, which is why some tests also check that
    // this screen still shows.
    bool Started() {
        return !Shown(PreLevel) && Shown("UI/InGameUI") &&
               GameControl::Current()->m_GameState == GameControl::State_Gameplay;
    }
    LevelStartUI& Screen() { return Get<LevelStartUI>(PreLevel); }
    // Returns the first active power button, or null when none is active, which the tests read as
    // an offer used up.
    GameObject* OfferedPower() {
        for (GameObject* power : Screen().m_PowerButtons)
            if (power->ActiveSelf()) return power;
        return nullptr;
    }
};

struct StartTapCase {
    const char* name;
    int screenHeight;
    // Pixels counted from the bottom edge, which is 0.
    float y;
    bool mouse;
    bool starts;
};

class StartTapTest : public LevelStartUITest, public ::testing::WithParamInterface<StartTapCase> {};

TEST_P(StartTapTest, StartsAtMostThirtyPercentAboveTheBottom) {
    const StartTapCase& c = GetParam();
    // Keeps the 9:16 shape for the height given: 1920 gives a width of 1080, and 1000 gives 562,
    // the half pixel being dropped by integer division.
    engine.GetInput().SetScreenSize(1080 * c.screenHeight / 1920, c.screenHeight);
    StartGame();
    ASSERT_TRUE(Shown(PreLevel));
    const Vec2 at{100.0f, c.y};
    if (c.mouse) {
        engine.GetInput().SetMouse(true, at);
        Frames();
        engine.GetInput().SetMouse(false, at);
    } else {
        Finger(at);
        engine.GetInput().SetTouches(nullptr, 0);
    }
    Frames();
    EXPECT_EQ(Started(), c.starts);
}

// The line lies at 0.3 x 1920 = 576 and at 0.3 x 1000 = 300, and belongs to the starting zone; one
// pixel higher must not start. The short screen shows that the share is taken of the actual
// height, since 301 would pass a fixed limit of 576.
INSTANTIATE_TEST_SUITE_P(UI, StartTapTest,
                         ::testing::Values(StartTapCase{"FingerOnTheLine", 1920, 576.0f, false, true},
                                           StartTapCase{"FingerOnePixelHigher", 1920, 577.0f, false, false},
                                           StartTapCase{"FingerAtTheBottom", 1920, 0.0f, false, true},
                                           StartTapCase{"MouseOnTheLine", 1920, 576.0f, true, true},
                                           StartTapCase{"MouseOnePixelHigher", 1920, 577.0f, true, false},
                                           StartTapCase{"ShortScreenOnTheLine", 1000, 300.0f, false, true},
                                           StartTapCase{"ShortScreenOnePixelHigher", 1000, 301.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Held low on the screen since before the scene: a finger counts (held
// fingers do), a mouse button does not until it is pressed anew.
struct HeldCase {
    const char* name;
    bool mouse;
    bool starts;
};

class HeldFromBeforeTest : public LevelStartUITest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldFromBeforeTest, OnlyAFingerHeldFromBeforeTheSceneStartsOnTheFirstFrame) {
    const HeldCase& c = GetParam();
    const Vec2 low{540.0f, 100.0f};
    const Touch held{1, low};
    // The input is set before StartGame(), so the first frame of the scene already finds it held.
    if (c.mouse)
        engine.GetInput().SetMouse(true, low);
    else
        engine.GetInput().SetTouches(&held, 1);
    StartGame();
    EXPECT_EQ(Started(), c.starts);
    if (c.starts) return;
    Frames(3);
    EXPECT_FALSE(Started()) << "still the same press";
    // The release gets a frame of its own before the button goes down again, so that the screen
    // can tell a new press from the old one.
    engine.GetInput().SetMouse(false, low);
    Frames();
    engine.GetInput().SetMouse(true, low);
    Frames();
    EXPECT_TRUE(Started()) << "a press made on the screen";
}

INSTANTIATE_TEST_SUITE_P(UI, HeldFromBeforeTest,
                         ::testing::Values(HeldCase{"Finger", false, true}, HeldCase{"MouseButton", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStartUITest, AMouseButtonHeldDownDoesNotStartAgainAndAgain) {
    StartGame();
    engine.GetInput().SetMouse(true, Vec2{100.0f, 1500.0f});
    Frames();
    // The pointer slides down to a height where a fresh press would start, with the button never
    // let up between the two calls.
    engine.GetInput().SetMouse(true, Vec2{100.0f, 100.0f});
    Frames();
    EXPECT_FALSE(Started()) << "the press began high on the screen";
}

TEST_F(LevelStartUITest, TheUpArrowStartsWhereverThePointerIs) {
    StartGame();
    engine.GetInput().SetMouse(true, Vec2{540.0f, 1800.0f});
    Frames();
    EXPECT_FALSE(Started());
    // The mouse is left held high on the screen, so the key is the only thing that changes.
    engine.GetInput().SetKey(Key::UpArrow, true);
    Frames();
    EXPECT_TRUE(Started());
}

TEST_F(LevelStartUITest, MuteIsSavedAtOnceSilencesEverythingAndItsPictureSurvivesARestart) {
    StartGame();
    EXPECT_FALSE(Shown("UI/LevelStartUI/Mute")) << "behind the settings button";
    ASSERT_TRUE(Tap("UI/LevelStartUI/Settings"));
    ASSERT_TRUE(Tap("UI/LevelStartUI/Mute"));
    EXPECT_EQ(engine.Preferences().GetInt("MuteMusic"), 1);
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges()) << "saved, not only set";
    EXPECT_EQ(engine.GetAudio().GlobalVolume(), 0.0f);
    // Entry 1 is the muted picture and entry 0 the one with sound. The pointer is kept over the
    // reload below, so the new scene must show the same texture object, not an equal copy.
    Texture* muted = Screen().m_Sound[1];
    EXPECT_EQ(Get<Image>("UI/LevelStartUI/Mute").m_Sprite, muted);
    EXPECT_FALSE(Started());

    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));
    Frames();
    EXPECT_EQ(Get<Image>("UI/LevelStartUI/Mute").m_Sprite, muted);
    ASSERT_TRUE(Tap("UI/LevelStartUI/Settings"));
    ASSERT_TRUE(Tap("UI/LevelStartUI/Mute"));
    EXPECT_EQ(engine.Preferences().GetInt("MuteMusic"), 0);
    EXPECT_EQ(engine.GetAudio().GlobalVolume(), 1.0f);
    EXPECT_EQ(Get<Image>("UI/LevelStartUI/Mute").m_Sprite, Screen().m_Sound[0]);
}

TEST_F(LevelStartUITest, OnAndroidWithoutInternetThePowerOfferGoesAndTheMessageShowsForThreeSeconds) {
    engine.App().SetIsAndroid(true);
    Offline();
    StartGame();
    GameObject* power = OfferedPower();
    ASSERT_NE(power, nullptr);
    const int coins = Store().Coin;
    const int goldBars = Store().GoldBar;
    ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + power->Name()));
    EXPECT_EQ(OfferedPower(), nullptr) << "the offer is used up";
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    RunSeconds(3.0);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    const GameControl& flow = *GameControl::Current();
    // Which power is offered is not fixed here, so all four possible gains are ruled out: the two
    // flags, the coins and the gold bars.
    EXPECT_FALSE(flow.m_Power_Invinsible || flow.m_Power_DoubleCoin);
    EXPECT_EQ(Store().Coin, coins);
    EXPECT_EQ(Store().GoldBar, goldBars);
    EXPECT_TRUE(Shown(PreLevel));
}

TEST_F(LevelStartUITest, OnAndroidWithInternetButNoVideoTheOfferGoesAndNothingIsGranted) {
    engine.App().SetIsAndroid(true);
    Online();
    StartGame();
    GameObject* power = OfferedPower();
    ASSERT_NE(power, nullptr);
    ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + power->Name()));
    EXPECT_EQ(OfferedPower(), nullptr);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    EXPECT_EQ(engine.Ads().RewardedVideoOwner(), &Screen()) << "the reward would reach this screen";
    const GameControl& flow = *GameControl::Current();
    EXPECT_FALSE(flow.m_Power_Invinsible || flow.m_Power_DoubleCoin);
}

TEST_F(LevelStartUITest, OnTheDesktopThePowerIsGrantedAtOnceWithoutAnAdvert) {
    // Several seeds let different powers come up, and each is set before StartGame() so that the
    // offer is drawn from it. Coins and gold bars are read anew each round, so gains from earlier
    // rounds do not disturb the sums.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine.GetRandom().Seed(seed);
        StartGame();
        GameControl& flow = *GameControl::Current();
        const int coins = Store().Coin;
        const int goldBars = Store().GoldBar;
        GameObject* power = OfferedPower();
        ASSERT_NE(power, nullptr);
        // The power number counts from 1 and the buttons from 0, so power 3 sits at index 2.
        EXPECT_EQ(power, Screen().m_PowerButtons[static_cast<std::size_t>(flow.m_RandomBonusPower - 1)]);
        ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + power->Name()));
        EXPECT_EQ(OfferedPower(), nullptr);
        // Each number has one gain: 1 and 2 set their flag, 3 adds 100 coins, 4 adds one gold bar.
        // The other three must stay as they were, so with power 4 the coins do not change.
        EXPECT_EQ(flow.m_Power_Invinsible, flow.m_RandomBonusPower == 1) << seed;
        EXPECT_EQ(flow.m_Power_DoubleCoin, flow.m_RandomBonusPower == 2) << seed;
        EXPECT_EQ(Store().Coin, coins + (flow.m_RandomBonusPower == 3 ? 100 : 0)) << seed;
        EXPECT_EQ(Store().GoldBar, goldBars + (flow.m_RandomBonusPower == 4 ? 1 : 0)) << seed;
        EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    }
}

// Each pair holds a button's name below this screen and the full path of the shop it opens.
const std::pair<const char*, const char*> Shops[] = {
    {"Btn_Skins", "UI/SkinUI"}, {"Btn_Outfits", "UI/TeamUI"}, {"Btn_Balls", "UI/BallUI"}};

// A shop that content left without a single button, which the player could
// not leave: its button leaves the player here, with the click, and the
// level still starts.
TEST_F(LevelStartUITest, AShopWithoutAButtonToLeaveItByStaysClosed) {
    for (const auto& [button, shop] : Shops) {
        StartGame();
        GameObject& empty = engine.ActiveScene().CreateObject("EmptyShop", &Find("UI").GetTransform());
        empty.SetActive(false);
        // A reference to the pointer, so that the assignment below replaces the shop in the
        // screens' own field and not in a local copy. The comparison goes through std::string
        // because == on two const char* compares addresses, not letters.
        GameObject*& root = std::string(shop) == "UI/SkinUI"   ? Screens().m_SkinUI
                            : std::string(shop) == "UI/TeamUI" ? Screens().m_TeamUI
                                                               : Screens().m_BallUI;
        root = &empty;
        const std::size_t clicks = Played("Click");
        ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + button)) << button;
        EXPECT_EQ(Played("Click"), clicks + 1) << button;
        EXPECT_FALSE(empty.ActiveSelf()) << button;
        EXPECT_TRUE(Shown(PreLevel)) << button;
        StartLevel();
        EXPECT_TRUE(Started()) << button;
    }
}

// This screen goes while the shop shows, its back brings the player back,
// and the level starts once back here.
TEST_F(LevelStartUITest, EachShopButtonSwapsThisScreenForItsShopAndItsBackBringsThePlayerBack) {
    for (const auto& [button, shop] : Shops) {
        StartGame();
        const std::size_t clicks = Played("Click");
        ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + button)) << button;
        EXPECT_EQ(Played("Click"), clicks + 1) << button;
        EXPECT_FALSE(Shown(PreLevel)) << button;
        EXPECT_TRUE(Shown(shop)) << button;
        EXPECT_FALSE(Shown("UI/InGameUI")) << button;
        ASSERT_TRUE(Tap(std::string(shop) + "/TitleBar/Back")) << button;
        EXPECT_TRUE(Shown(PreLevel)) << button;
        EXPECT_FALSE(Shown(shop)) << button;
        StartLevel();
        EXPECT_TRUE(Started()) << button;
    }
}

TEST_F(LevelStartUITest, AChoiceMadeInAShopShowsAtOnceWithTheCoins) {
    StartGame();
    const Dunro::Brindle::Data::Items& items = *Screen().m_Items;
    // Written straight to the store, without opening a shop. Three different indexes make a
    // picture that follows the wrong choice show up as a failure.
    Store().Skin = 2;
    Store().Outfit = 3;
    Store().Ball = 4;
    Store().Coin = 1234;
    Frames();
    const Texture* skin = items.m_PlayerSkins[2]->m_Icon;
    const Texture* outfit = items.m_Outfits[3]->m_Icon;
    const Texture* ball = items.m_balls[4]->m_Icon;
    // Without this the checks below could pass for nothing: an unset icon would equal an unset
    // sprite, and a shared icon would hide two images swapped.
    ASSERT_TRUE(skin && outfit && ball && skin != outfit && outfit != ball && ball != skin) << "icons of their own";
    EXPECT_EQ(Screen().m_SkinImage->m_Sprite, skin);
    EXPECT_EQ(Screen().m_OutfitImage->m_Sprite, outfit);
    EXPECT_EQ(Screen().m_BallImage->m_Sprite, ball);
    EXPECT_EQ(TextOf("UI/LevelStartUI/CoinPanel/CoinAmount"), "1234");
}

}  // namespace
}  // namespace ScreenTest
