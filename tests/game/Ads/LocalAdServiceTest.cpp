// The game's own adverts in the real game scene, through taps on the real
// buttons and on the advert drawn over the game: the banner, interstitials,
// rewarded videos that pay once, and the game held while one is up.

#include <vector>

#include "Ads/HouseAdverts.h"
#include "Ads/ZefaMainControl.h"
#include "Autopilot/Autopilot.h"
#include "Data/Items.h"
#include "Data/PlayerSkin.h"
#include "Platform/Services/LocalAdService.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TextShaper.h"
#include "UI/LevelStartUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

constexpr const char* RewardLine = "[Zefa Hub] Reward video ad reward, give rewards to the player.";
constexpr const char* OpenedLine = "[Zefa Hub] Reward video ad has shown successful.";
constexpr const char* ClosedLine = "[Zefa Hub] Reward video ad has been closed.";
constexpr const char* NotCached = "[Zefa Hub] Interstitial ad has not been cached.";
// Frames of the fixture's length (1/8 s): most of the rewarded video's
// countdown, and enough to see it out.
constexpr int AlmostTheVideo = 8 * LocalAdService::RewardSeconds - 2;
// Added to AlmostTheVideo this makes 8 * RewardSeconds + 1 frames, one more than the countdown
// lasts, so a test can look just before the end and then just past it.
constexpr int RestOfTheVideo = 3;

// The local provider that counts how often the banner poll asks.
class CountingAdService : public LocalAdService {
public:
    using LocalAdService::LocalAdService;
    // Counts the question and passes the real answer on, so the provider behaves as it would
    // uncounted. The counters are mutable because these queries are const.
    bool IsBannerLoaded() const override {
        ++bannerPolls;
        return LocalAdService::IsBannerLoaded();
    }
    bool IsInterstitialLoaded() const override {
        ++interstitialAsks;
        return LocalAdService::IsInterstitialLoaded();
    }
    mutable int bannerPolls = 0;
    mutable int interstitialAsks = 0;
};

class LocalAdServiceTest : public ScreenFixture {
protected:
    // Goes before StartGame, so that the game starts with this provider in place. The setting must
    // be one that Parse accepts, as its result is dereferenced unchecked. The engine takes
    // ownership; the reference is taken before the move and holds until another service is set.
    CountingAdService& Install(const char* setting) {
        Online();
        auto ads = std::make_unique<CountingAdService>(engine, *LocalAdSettings::Parse(setting));
        CountingAdService& installed = *ads;
        engine.SetAdService(std::move(ads));
        return installed;
    }
    // The cast is unchecked, so this may be called only while the engine's service is a
    // LocalAdService, that is after Install.
    AdOverlay& Overlay() { return static_cast<LocalAdService&>(engine.Ads()).Overlay(); }
    // Looked up afresh at each call and null while the advert has no close button, so callers must
    // not keep the pointer from one advert to the next.
    Button* CloseButton() {
        Transform* close = Overlay().FullScreenRoot().GetTransform().Find("Backdrop/AdvertClose");
        return close ? close->Object().GetComponent<Button>() : nullptr;
    }
    // False both when there is no button and when the button has no point to tap, so a test need
    // not tell the two apart.
    bool CloseTappable() { return CloseButton() && engine.GetUI().TapPoint(*CloseButton()).has_value(); }
    // Presses and releases at the button's tap point through the real input. It returns false
    // without touching anything when the button cannot be tapped, which is why the tests assert on
    // it.
    bool TapClose() {
        if (!CloseTappable()) return false;
        Finger(*engine.GetUI().TapPoint(*CloseButton()));
        Lift();
        return true;
    }
    // The level's coins are set between the start and the win, because the win screen counts what
    // the level holds at that moment. Passing 0 leaves it nothing to count, so a change in the
    // total comes from the video.
    void WinWithCoins(int levelCoins) {
        StartGame();
        StartLevel();
        Store().LevelCoin = levelCoins;
        WinLevel();
    }
    // Reads the preferences and not the data storage, so a reward that was added in memory but not
    // saved shows up as a difference.
    int SavedCoins() { return engine.Preferences().GetInt("Coin"); }
};

// The 150 coins give the win screen something to count, without which its unchanged text under the
// advert would prove nothing. The coin total is read after the win, so exactly the video's 100 is
// expected on top.
TEST_F(LocalAdServiceTest, ARewardedVideoHoldsTheGameCountsDownPaysOnceThenCloses) {
    Install("fill");
    WinWithCoins(150);
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    ASSERT_TRUE(Overlay().FullScreenShown());
    const double clock = engine.GetTime().Clock();
    const std::string counted = TextOf("UI/WinUI/Panel/Reward");
    // Stops a quarter of a second short of the reward: 8 * RewardSeconds - 2 frames of 1/8 s. The
    // clock, the text and the taps are then checked while the advert still holds the game.
    Frames(AlmostTheVideo);
    EXPECT_EQ(engine.GetTime().Clock(), clock) << "the clock stands still under the advert";
    EXPECT_EQ(TextOf("UI/WinUI/Panel/Reward"), counted) << "the win screen counts no coin meanwhile";
    EXPECT_FALSE(CloseTappable()) << "no close button before the reward";
    EXPECT_FALSE(Tap("UI/WinUI/Panel/Continue")) << "the advert takes every tap";
    Frames(RestOfTheVideo);
    ASSERT_TRUE(TapClose());
    EXPECT_FALSE(Overlay().FullScreenShown());
    // One frame after closing, so that the game's clock can move on from the value it was held at.
    Frames();
    EXPECT_GT(engine.GetTime().Clock(), clock);
    EXPECT_EQ(Store().Coin, coins + 100);
    EXPECT_EQ(SavedCoins(), coins + 100) << "saved at once";
    EXPECT_EQ(engine.GetLog().Count(RewardLine), 1u);
    EXPECT_EQ(engine.GetLog().Count(ClosedLine), 1u);
}

// Opened and closed must each be logged once here, so a missing reward line means that no reward
// came and not that the events went unheard.
TEST_F(LocalAdServiceTest, ClosedBeforeItsRewardAVideoLogsOpenedAndClosedOnlyAndPaysNothing) {
    Install("fill");
    WinWithCoins(0);
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    Frames(8);
    // Eight frames are one second into the video. The key is held for one frame and then released,
    // so that it counts as a single press.
    engine.GetInput().SetKey(Key::Escape, true);  // the back key
    Frames();
    engine.GetInput().SetKey(Key::Escape, false);
    EXPECT_FALSE(Overlay().FullScreenShown());
    // With the 8 frames before, the time passed is now 8 * RewardSeconds + 6 frames, beyond the
    // whole countdown. A countdown left running after the close would have paid by now.
    Frames(AlmostTheVideo);
    EXPECT_EQ(Store().Coin, coins);
    EXPECT_EQ(engine.GetLog().Count(OpenedLine), 1u);
    EXPECT_EQ(engine.GetLog().Count(ClosedLine), 1u);
    EXPECT_EQ(engine.GetLog().Count(RewardLine), 0u);
}

// Persian reads from the right: the video's seconds stand left of their words,
// and a house advert's item name is joined as the tables' texts are.
TEST_F(LocalAdServiceTest, InPersianTheCountdownAndTheItemsNameReadFromTheRight) {
    // The language is switched before the game starts, so that the screens and the advert are
    // built with Persian texts.
    ASSERT_TRUE(engine.Localization().SwitchLanguage("FA"));
    Install("fill");
    WinWithCoins(0);
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    Transform* countdown = Overlay().FullScreenRoot().GetTransform().Find("Backdrop/Countdown");
    ASSERT_NE(countdown, nullptr);
    const std::string words = engine.Localization().GetText("ADVERT_REWARD_IN");
    // No frame has run since the tap, so the countdown still shows its full number of seconds. The
    // string is in drawing order, so the number at its front stands on the left.
    EXPECT_EQ(countdown->Object().GetComponent<Text>()->m_Text,
              std::to_string(LocalAdService::RewardSeconds) + " " + words);

    std::string failure;
    // The cast gives null both for an asset that did not load and for one of another type; the
    // assertion below stops the test in either case.
    const auto* items = dynamic_cast<const Dunro::Brindle::Data::Items*>(
        engine.Content().GetAssetQuietly(HouseAdverts::CatalogueAsset, failure));
    ASSERT_NE(items, nullptr) << failure;
    const std::string& name = items->m_PlayerSkins.at(0)->m_TitleFarsi;
    // Guards the next check: if shaping left this name as it was, an advert that skipped the
    // shaping would pass too.
    ASSERT_NE(ShapeForDisplay(name), name) << "a name with letters to join";
    EXPECT_EQ(HouseAdverts::Of(*items, true).at(0).title, ShapeForDisplay(name));
}

// Where each screen's video pays: the level won, or 100 coins saved.
enum class Screen { InPlay, AfterALoss, AfterAWin, RewardUnlock };

// One screen and the button on it that starts a video. The flag chooses which reward is checked: a
// level gained, or 100 coins saved. The name ends up in the test's name, so it must be unique and
// made of letters, digits or underscores.
struct ScreenRewardCase {
    const char* name;
    const char* button;
    Screen screen;
    bool winsTheLevel;
};

class ScreenRewardTest : public LocalAdServiceTest, public ::testing::WithParamInterface<ScreenRewardCase> {
protected:
    // Leaves the game on the screen whose button is to be tapped. The reward unlock screen is
    // switched on by hand in place of the pre-level screen, without playing a level; InPlay takes
    // neither of the last two branches and stays in the running level.
    void BringUp(Screen screen) {
        StartGame();
        if (screen == Screen::RewardUnlock) {
            Screens().m_LevelStartUI->SetActive(false);
            Screens().m_RewardUnlockUI->SetActive(true);
            Frames();
            return;
        }
        StartLevel();
        Store().LevelCoin = 0;
        if (screen == Screen::AfterALoss) LoseLevel();
        if (screen == Screen::AfterAWin) WinLevel();
    }
};

// The level and coins are read after the screen is up, so a win on the way there is not mistaken
// for the video's reward.
TEST_P(ScreenRewardTest, EachScreensVideoPaysItsRewardThroughTheAdvert) {
    const ScreenRewardCase& c = GetParam();
    Install("fill");
    BringUp(c.screen);
    const int level = Store().LevelNumber;
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap(c.button));
    ASSERT_TRUE(Overlay().FullScreenShown());
    Frames(AlmostTheVideo + RestOfTheVideo);
    ASSERT_TRUE(TapClose());
    Frames();
    EXPECT_EQ(engine.GetLog().Count(RewardLine), 1u);
    if (c.winsTheLevel) {
        EXPECT_EQ(Store().LevelNumber, level + 1) << "the level counts as won";
        // The level number rises at once, but the win screen is looked for only after 3.1 seconds
        // of play, as it does not have to be up straight away.
        RunSeconds(3.1);
        EXPECT_TRUE(Shown("UI/WinUI"));
    } else {
        EXPECT_EQ(SavedCoins(), coins + 100);
    }
}

// The last argument names each run after its case, for example
// Ads/ScreenRewardTest.EachScreensVideoPaysItsRewardThroughTheAdvert/SkipInPlay, so a failure
// tells which screen it was.
INSTANTIATE_TEST_SUITE_P(
    Ads, ScreenRewardTest,
    ::testing::Values(ScreenRewardCase{"SkipInPlay", "UI/InGameUI/Skip", Screen::InPlay, true},
                      ScreenRewardCase{"SkipAfterALoss", "UI/LoseUI/Panel/Skip", Screen::AfterALoss, true},
                      ScreenRewardCase{"PlusHundredOnTheWinScreen", "UI/WinUI/Panel/WatchVideo", Screen::AfterAWin,
                                       false},
                      ScreenRewardCase{"PlusHundredOnTheRewardUnlockScreen", "UI/RewardUnlockUI/Panel/WatchVideo",
                                       Screen::RewardUnlock, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The offered power is granted: its switch set, or its coins or gold bar added.
bool PowerGranted(const GameControl& flow, const DataStorage& store, int coins, int goldBars) {
    // The offer is random, so whichever of the four took effect counts. Both totals must be taken
    // before the button is tapped: from 50 coins and 2 gold bars, 150 coins or 3 bars is a grant.
    return flow.m_Power_Invinsible || flow.m_Power_DoubleCoin || store.Coin == coins + 100 ||
           store.GoldBar == goldBars + 1;
}

// Each round installs a new service and starts the game again, so nothing granted in the Android
// round carries over into the other. Without Android the power must be there right after the tap,
// with no advert shown.
TEST_F(LocalAdServiceTest, OnAndroidTheBonusPowerComesWithTheVideoAndElsewhereAtOnceWithoutOne) {
    for (const bool android : {true, false}) {
        Install("fill");
        engine.App().SetIsAndroid(android);
        StartGame();
        const GameControl& flow = *GameControl::Current();
        const int coins = Store().Coin;
        const int goldBars = Store().GoldBar;
        const auto& offers = Get<Dunro::Brindle::UI::LevelStartUI>("UI/LevelStartUI").m_PowerButtons;
        // The power's number counts from 1 and the buttons from 0, so power 3 is the button at
        // index 2.
        const GameObject* offer = offers[static_cast<std::size_t>(flow.m_RandomBonusPower - 1)];
        ASSERT_TRUE(Tap("UI/LevelStartUI/" + offer->Name())) << android;
        EXPECT_EQ(Overlay().FullScreenShown(), android);
        EXPECT_EQ(PowerGranted(flow, Store(), coins, goldBars), !android) << "on Android not before the video";
        if (!android) continue;
        Frames(AlmostTheVideo + RestOfTheVideo);
        ASSERT_TRUE(TapClose());
        Frames();
        EXPECT_TRUE(PowerGranted(flow, Store(), coins, goldBars));
    }
}

// An interstitial comes up where the game asks for one; its close button after 2 seconds.
enum class Asker { FourthLevelWon, BackInPlay, ExitBeforeTheLevel };

// How the advert is asked for, and the scene that must be active as soon as it was. That scene
// also decides whether the advert's events are expected in the log.
struct InterstitialCase {
    const char* name;
    Asker asker;
    const char* sceneAfter;
};

class InterstitialTest : public LocalAdServiceTest, public ::testing::WithParamInterface<InterstitialCase> {
protected:
    // Level numbers count from 0, so a stored 3 is the fourth level; it must be stored before the
    // game starts and reads it. A failed assertion leaves only this helper, and the test then
    // stops at its own check that an advert is up.
    void Ask(Asker asker) {
        if (asker == Asker::FourthLevelWon) engine.Preferences().SetInt("LevelNumber", 3);
        StartGame();
        if (asker == Asker::ExitBeforeTheLevel) {
            ASSERT_TRUE(Tap("UI/LevelStartUI/Btn_Exit"));
            return;
        }
        StartLevel();
        if (asker == Asker::BackInPlay) {
            ASSERT_TRUE(Tap("UI/InGameUI/Back"));
            return;
        }
        Store().LevelCoin = 0;
        WinLevel();
    }
};

TEST_P(InterstitialTest, ShowsOverTheGameWithItsCloseButtonAfterTwoSeconds) {
    const InterstitialCase& c = GetParam();
    Install("fill");
    Ask(c.asker);
    ASSERT_TRUE(Overlay().FullScreenShown());
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), c.sceneAfter) << "the menu loads at once, under the advert";
    Frames(14);  // 1.75 s
    EXPECT_FALSE(CloseTappable());
    // 14 and 3 frames make 17, or 2.125 s, just past the two seconds after which the close button
    // comes.
    Frames(3);
    ASSERT_TRUE(TapClose());
    Frames();
    EXPECT_FALSE(Overlay().FullScreenShown());
    // Only the game scene holds the advert controller: the menu hears no advert event.
    const std::size_t heard = std::string(c.sceneAfter) == "Level_1" ? 1u : 0u;
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Interstital ad has been shown."), heard);
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Interstital ad has been closed."), heard);
    EXPECT_EQ(engine.GetLog().Count(NotCached), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialTest,
    ::testing::Values(InterstitialCase{"OnTheFourthLevelsWinScreen", Asker::FourthLevelWon, "Level_1"},
                      InterstitialCase{"BackFromPlay", Asker::BackInPlay, "StartMenu"},
                      InterstitialCase{"ExitFromThePreLevelScreen", Asker::ExitBeforeTheLevel, "StartMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

// The opposite of the cases above: with nothing to show, the request leaves one log line and must
// not hold up the change to the menu.
TEST_F(LocalAdServiceTest, BackWithNoInterstitialLogsItAndTheMenuComesAtOnce) {
    Install("none");
    StartGame();
    StartLevel();
    ASSERT_TRUE(Tap("UI/InGameUI/Back"));
    EXPECT_EQ(engine.GetLog().Count(NotCached), 1u);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "StartMenu");
    EXPECT_FALSE(Overlay().FullScreenShown());
}

// Twelve seconds is time enough for several banner polls, as the test of the late banner shows, so
// a count of 0 means that polling never began.
TEST_F(LocalAdServiceTest, AFailedStartLogsBothLinesNeverShowsABannerAndRequestsStillAsk) {
    CountingAdService& ads = Install("init-fails");
    StartGame();
    RunSeconds(12.0);
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Banner ad has not been cached."), 1u);
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] InitializeDelegate, success:False, error: \n1: the advert service "
                                    "could not start"),
              1u);
    EXPECT_EQ(ads.bannerPolls, 0) << "no banner is polled for";
    EXPECT_FALSE(Overlay().BannerShown());
    // Asked directly and not through a button. A failed start does not block the request: the
    // provider is still asked once, has nothing, and the usual line is logged.
    ZefaMainControl::MainZefaControl()->ShowIntersetial();
    EXPECT_EQ(ads.interstitialAsks, 1);
    EXPECT_EQ(engine.GetLog().Count(NotCached), 1u);
}

// The banner is there from 10.5 s on but shows only when a poll finds it. At 11.75 s five polls
// have found none; by 12.25 s the sixth has run and shown it.
TEST_F(LocalAdServiceTest, WithoutABannerForTenSecondsFivePollsFindNoneAndTheFirstThatFindsOneShowsIt) {
    CountingAdService& ads = Install("late:10.5");
    StartGame();
    RunSeconds(11.75);
    EXPECT_EQ(ads.bannerPolls, 5);
    EXPECT_FALSE(Overlay().BannerShown());
    RunSeconds(0.5);
    EXPECT_EQ(ads.bannerPolls, 6);
    ASSERT_TRUE(Overlay().BannerShown());
    RunSeconds(10.0);
    EXPECT_EQ(ads.bannerPolls, 6) << "shown once, and the poll ends";
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Banner ad has been shown."), 1u);
    // Bottom, centred, and still there in the next scene.
    const Rect banner =
        Overlay().BannerRoot().GetTransform().Find("Banner")->Object().GetComponent<RectTransform>()->ScreenRect();
    // Screen heights run from the bottom, so a lower edge at 0 touches the bottom of the screen.
    // Half a pixel is allowed for rounding.
    EXPECT_NEAR(banner.min.y, 0.0f, 0.5f);
    EXPECT_NEAR(banner.Center().x, 0.5f * static_cast<float>(engine.GetInput().ScreenWidth()), 0.5f);
    engine.Scenes().LoadScene("StartMenu");
    Frames();
    EXPECT_TRUE(Overlay().BannerShown());
}

// The advert never comes up, so nothing has to be closed. The error reaches the log as its code, a
// colon and its message, and the coins stay as they were.
TEST_F(LocalAdServiceTest, EveryShowOfTheErrorsSettingEndsInAnErrorAndPaysNothing) {
    Install("errors");
    WinWithCoins(0);
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    EXPECT_FALSE(Overlay().FullScreenShown());
    Frames();
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Reward video ad error, 2: the advert could not be shown"), 1u);
    EXPECT_EQ(Store().Coin, coins);
}

// The connection goes only after the win, since Install sets it up and the start of the game needs
// no failure of its own. The log's length is noted before the tap, so that earlier advert lines
// are not counted.
TEST_F(LocalAdServiceTest, WithoutInternetTheMessageShowsForThreeSecondsAndTheServiceIsNotTouched) {
    Install("fill");
    WinWithCoins(0);
    Offline();
    const std::size_t lines = engine.GetLog().Lines().size();
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    EXPECT_FALSE(Overlay().FullScreenShown());
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    // The two waits enclose the three seconds: the message is still up after 2.5 s and gone after
    // 3.25 s.
    RunSeconds(2.5);
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    RunSeconds(0.75);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    for (std::size_t i = lines; i < engine.GetLog().Lines().size(); ++i)
        EXPECT_EQ(engine.GetLog().Lines()[i].text.find("[Zefa Hub]"), std::string::npos)
            << engine.GetLog().Lines()[i].text;
}

// Another callback is registered just before the tap. The screen's own must take its place when
// the button is pressed, or the 100 coins would not arrive.
TEST_F(LocalAdServiceTest, ThePressedScreenGetsTheRewardWhoeverRegisteredBefore) {
    Install("fill");
    WinWithCoins(0);
    const int coins = Store().Coin;
    ZefaMainControl::MainZefaControl()->SetDelegates();  // the controller's callback in place
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    Frames(AlmostTheVideo + RestOfTheVideo);
    ASSERT_TRUE(TapClose());
    Frames();
    EXPECT_EQ(Store().Coin, coins + 100);
}

// A provider whose events come as the test says, after the show: the orders
// a service may send them in.
class ScriptedAdService : public NoFillAdService {
public:
    // Claims a video at all times, so that the game goes on to show one; the show itself is only
    // counted, and no event comes until the test sends it.
    bool IsRewardedVideoLoaded() const override { return true; }
    void ShowRewardedVideo() override { ++shown; }
    // Raises the events one after another within this call. The error is passed with Error alone
    // and null with the others, and it lives only until the call returns.
    void Send(const std::vector<AdEventKind>& events) {
        const AdError error{7, "broken"};
        for (AdEventKind kind : events) RaiseRewardedVideoEvent(kind, kind == AdEventKind::Error ? &error : nullptr);
    }
    int shown = 0;
};

// The events to send after one show, and by how many coins the total must have grown afterwards.
struct EventOrderCase {
    const char* name;
    std::vector<AdEventKind> events;
    int coins;
};

// Built on ScreenFixture directly, because the Overlay helper of the other fixture casts to a
// LocalAdService, which the scripted provider is not. The plain TEST_F on this class has no
// parameter and must not call GetParam.
class EventOrderTest : public ScreenFixture, public ::testing::WithParamInterface<EventOrderCase> {};

TEST_P(EventOrderTest, OneVideoPaysAtMostOnceWhateverTheOrderOfItsEvents) {
    Online();
    auto owned = std::make_unique<ScriptedAdService>();
    ScriptedAdService& ads = *owned;
    engine.SetAdService(std::move(owned));
    StartGame();
    StartLevel();
    Store().LevelCoin = 0;
    WinLevel();
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    ASSERT_EQ(ads.shown, 1);
    // The total is checked with no frame in between, so the reward has to be paid while its event
    // is being handled.
    ads.Send(GetParam().events);
    EXPECT_EQ(Store().Coin, coins + GetParam().coins);
}

using Kind = AdEventKind;
// Closing does not cancel a reward that comes later, but an error does: closed then earned pays
// 100, error then earned pays 0. A second reward for the same video adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Ads, EventOrderTest,
    ::testing::Values(EventOrderCase{"EarnedThenClosed", {Kind::Opened, Kind::RewardEarned, Kind::Closed}, 100},
                      EventOrderCase{"ClosedThenEarned", {Kind::Opened, Kind::Closed, Kind::RewardEarned}, 100},
                      EventOrderCase{"ClosedOnly", {Kind::Opened, Kind::Closed}, 0},
                      EventOrderCase{"Error", {Kind::Error}, 0},
                      EventOrderCase{"ErrorThenEarned", {Kind::Opened, Kind::Error, Kind::RewardEarned}, 0},
                      EventOrderCase{"EarnedTwice", {Kind::Opened, Kind::RewardEarned, Kind::RewardEarned}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Two videos are started and only the first pays. Hiding the screen keeps its callback working,
// while loading the scene anew destroys the screen that the second reward was meant for.
TEST_F(EventOrderTest, ARewardForAHiddenScreenPaysAndOneForAGoneSceneReachesNothing) {
    Online();
    auto owned = std::make_unique<ScriptedAdService>();
    ScriptedAdService& ads = *owned;
    engine.SetAdService(std::move(owned));
    StartGame();
    StartLevel();
    Store().LevelCoin = 0;
    WinLevel();
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    Screens().m_WinUI->SetActive(false);
    ads.Send({Kind::RewardEarned});
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), coins + 100);
    Screens().m_WinUI->SetActive(true);
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    engine.Scenes().LoadScene("Level_1");
    Frames();
    // The second video was still waiting when its scene went. The saved coins must stay at 100
    // above the start, not 200, and the late event must not reach the destroyed screen.
    ads.Send({Kind::RewardEarned});
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), coins + 100);
}

}  // namespace
}  // namespace ScreenTest

namespace ScreenTest {
namespace {

// The autopilot told to watch videos, in the real game scene: after a loss
// it skips by video and waits for the win screen the skip brings, where it
// watches the +100 video too, tapping each advert's close button.
TEST_F(LocalAdServiceTest, TheAutopilotSkipsALostLevelByVideoThenWatchesTheWinScreensVideo) {
    Install("fill");
    StartGame();
    Brindle::Autopilot autopilot(engine);
    autopilot.WatchVideos();
    const int level = Store().LevelNumber;
    bool lost = false;
    bool winScreenSeen = false;
    // Ends at the second reward, or after 2000 frames (250 s of 1/8 s each) so that a stuck
    // autopilot fails the test instead of hanging it.
    for (int frame = 0; frame < 2000 && engine.GetLog().Count(RewardLine) < 2; ++frame) {
        engine.GetInput().BeginFrame();
        // The order matters: the input starts its new frame first, then the autopilot adds its
        // touches for the time this frame will have, and then the engine runs the frame that reads
        // them.
        autopilot.Feed(engine.GetInput(), engine.GetTime().ClockAfter(Frame));
        engine.Frame(Frame);
        // The loss is forced once, in the first frame that shows the level in play; the flag keeps
        // a later level from being lost as well.
        if (!lost && Shown("UI/InGameUI")) {
            GameControl::Current()->HandleGameOver();
            lost = true;
        }
        winScreenSeen = winScreenSeen || Shown("UI/WinUI");
    }
    ASSERT_TRUE(lost);
    EXPECT_EQ(engine.GetLog().Count(RewardLine), 2u) << "the skip's video and the win screen's";
    EXPECT_TRUE(winScreenSeen) << "no retry after the skip paid";
    // One level gained from two videos: the skip wins the lost level, and the win screen's video
    // pays coins only.
    EXPECT_EQ(Store().LevelNumber, level + 1);
    EXPECT_GE(SavedCoins(), 100) << "the win screen's +100 saved";
    EXPECT_FALSE(Overlay().FullScreenShown()) << "its close button was tapped";
}

}  // namespace
}  // namespace ScreenTest
