/*
 * Plays the level flow from scene start to a win or a loss and checks the controller's state, the
 * screens, the sounds, the stored progress and what gets saved. A test builds the assets, writes
 * the store, builds the scene and steps once, in that order, because the controller reads the
 * store when it starts. It then calls the controller's handlers directly, in place of the runner
 * or the buttons, and runs the clock to one frame before a delay ends and then to its end. Tables
 * cover the last level, the bonus powers, counters at the ends of the integer range, stored levels
 * outside the list, and wins that arrive twice.
 */
#include <functional>
#include <limits>
#include <set>

#include "Platform/Content/Authored.h"
#include "game/Gameplay/LevelFlowFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::GameControl;
using Gameplay::Player;

// Frames of 1/8 s add up exactly, so the delays land on known frames.
constexpr float Frame = 0.125f;

// Stands for whatever a scene wires to the end of a level.
class FinishListener : public Platform::Component {
public:
    static constexpr const char* TypeName = "FinishListener";
    static void RegisterMethods(Platform::MethodTable<FinishListener>& methods) {
        methods.Add("Cheer", &FinishListener::Cheer);
    }
    // Records the state at the moment of the call, which shows whether the event is raised before
    // or after the state changes. It needs a live current controller.
    void Cheer() { cheers.push_back(GameControl::Current()->m_GameState); }
    std::vector<int> cheers;
};

class GameControlTest : public LevelFlowFixture {
protected:
    // The store is written between the assets and the scene, so the controller finds these values
    // at its start. LevelCoin gets 7, a leftover that is not zero, so that its reset can be seen.
    void StartScene(int levelCount, int levelNumber) {
        BuildAssets();
        store->LevelNumber = levelNumber;
        store->LevelCoin = 7;
        BuildScene(levelCount);
        Step(1, Frame);
    }
    // Runs frames until `seconds` of clock have passed since `from`.
    void RunTo(double from, double seconds) {
        while (engine.GetTime().Clock() < from + seconds - 1e-9) engine.Frame(Frame);
    }
    // Asks about the whole chain of parents, so a panel that is itself on but sits under a hidden
    // one counts as not shown.
    bool Shown(Platform::GameObject* object) { return object->ActiveInHierarchy(); }
    // Looked up anew at each call, so no test holds on to a runner that has been replaced.
    Player* Runner() { return Player::CurrentPlayer(); }
};

TEST_F(GameControlTest, SceneStartShowsTheStoredLevelItsBackgroundAndTheRunnerAtItsStartPoint) {
    StartScene(4, 2);
    EXPECT_EQ(control->m_GameState, GameControl::State_Start);
    EXPECT_EQ(control->m_LevelNumber, 2);
    EXPECT_EQ(ShownLevelCount(), 1);
    EXPECT_TRUE(LevelObject(2).ActiveSelf());
    // One background must be on and the others off; level 2 of this scene goes with background 2.
    for (int t = 0; t < ThemeCount; ++t) EXPECT_EQ(backgrounds[static_cast<std::size_t>(t)]->ActiveSelf(), t == 2) << t;

    // Stops the test here if there is no runner, since the lines below go through the pointer.
    ASSERT_NE(Runner(), nullptr);
    EXPECT_EQ(Runner()->Object().Name(), "Runner0");
    // The runner in play must be a copy made from the skin's template, not the template itself.
    EXPECT_FALSE(Runner()->Object().IsTemplate());
    EXPECT_EQ(Runner()->GetTransform().Position(), (Platform::Vec3{0, 0, 10}));
    // Whatever way the skin was made facing, he stands facing the camera.
    const Platform::Quat facingCamera = Platform::Math::LookRotation({0, 0, -1});
    // A rotation and its negated quaternion turn the same way, so the dot product may be 1 or -1
    // for equal facings; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(Runner()->GetTransform().Rotation(), facingCamera)), 1.0f, 1e-5f);

    ASSERT_NE(control->m_FinishLine, nullptr);
    // The parent check shows that the finish line was taken from the level in play and not from
    // one of the three hidden ones.
    EXPECT_TRUE(control->m_FinishLine->GetTransform().IsChildOf(LevelObject(2).GetTransform()));
    ASSERT_NE(control->m_ShootTarget, nullptr) << "found although hidden";
    EXPECT_TRUE(control->m_ShootTarget->GetTransform().IsChildOf(LevelObject(2).GetTransform()));
    // The 7 coins set before the start are gone: an attempt begins with none.
    EXPECT_EQ(store->LevelCoin, 0);
    EXPECT_TRUE(items->m_Outfits[0]->m_Unlocked);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

TEST_F(GameControlTest, LevelWithoutStartPointStartsTheRunnerAtTheDefaultPlaceInTheChosenSkin) {
    // Done by hand instead of through StartScene, because the skin too must be in the store before
    // the controller starts.
    BuildAssets();
    store->LevelNumber = 1;
    store->Skin = 2;
    BuildScene(3);
    Step(1, Frame);
    ASSERT_NE(Runner(), nullptr);
    EXPECT_EQ(Runner()->Object().Name(), "Runner2");
    EXPECT_EQ(Runner()->GetTransform().Position(), GameControl::DefaultStartPosition);
}

TEST_F(GameControlTest, BonusPowerIsOneToFourAndOnlyItsButtonShowsAndEnemyOutfitIsADrawnIndex) {
    std::set<int> powers;
    std::set<int> enemyOutfits;
    // A new controller per seed on the same scene draws afresh.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Seeded before the controller starts, as the draws happen during its start. Fixed seeds
        // also make the sixty results the same on every run.
        engine.GetRandom().Seed(seed);
        // The first pass has no controller yet and builds the scene; later passes swap the
        // controller and keep the rest.
        if (control == nullptr) {
            StartScene(2, 0);
        } else {
            Platform::GameObject& flow = control->Object();
            engine.Destroy(flow);
            // A frame runs between the destroy call and the new controller, so the old one is
            // dealt with before its successor is made.
            Step(1, Frame);
            // Made hidden so that the component does not start while its fields are still empty.
            // It is switched on once the levels, backgrounds, items and store are set.
            Platform::GameObject& again = scene().CreateHiddenObject("GameControl");
            control = again.AddComponent<GameControl>();
            control->m_Levels = levels;
            control->m_LevelBackgrounds = backgrounds;
            control->m_Items = items;
            control->m_DataStorage = store;
            again.SetActive(true);
            Step(1, Frame);
        }
        // Powers count from 1 and buttons from 0, so power 3 must show the button at index 2 and
        // hide the other three.
        const int power = control->m_RandomBonusPower;
        powers.insert(power);
        enemyOutfits.insert(store->EnemyOutfit);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(preLevel->m_PowerButtons[static_cast<std::size_t>(b)]->ActiveSelf(), b == power - 1) << power;
    }
    // With even draws, the chance that a given power never comes up in 60 tries is 0.75 to the
    // 60th, about 3 in 100 million.
    EXPECT_EQ(powers, (std::set<int>{1, 2, 3, 4}));
    // The set is sorted, so its first and last entries are the smallest and largest draw. The size
    // check after them catches a draw stuck on a few values within 0 to 10.
    EXPECT_GE(*enemyOutfits.begin(), 0);
    EXPECT_LE(*enemyOutfits.rbegin(), 10);
    EXPECT_GT(enemyOutfits.size(), 5u);
}

TEST_F(GameControlTest, WonLevelFinishesTwoSecondsAfterTheShotAndShowsTheWinScreenThreeSecondsLater) {
    StartScene(4, 1);
    store->UnlockedLevelNumber = 1;
    store->Coin = 40;
    control->PlayLevel();
    EXPECT_EQ(control->m_GameState, GameControl::State_Gameplay);
    EXPECT_EQ(Runner()->m_PlayerState, Player::State_Run);
    // The test swaps the two panels itself, so that the later check for a hidden in-game panel
    // starts from a shown one.
    ui->m_LevelStartUI->SetActive(false);
    ui->m_InGameUI->SetActive(true);
    Step(2, Frame);
    store->LevelCoin = 25;

    control->HandlePlayerEndRunning();
    EXPECT_FALSE(scene().Render().fog.enabled);
    EXPECT_TRUE(Shown(inGame->m_ShootHint));

    auto* listener = scene().CreateObject("Crowd").AddComponent<FinishListener>();
    // Wired after the scene has started, by target and method name; the listener added in code
    // below must be called as well.
    control->OnLevelFinished.m_Targets = {&listener->Object()};
    control->OnLevelFinished.m_Methods = {"Cheer"};
    int codeListenerCalls = 0;
    control->OnLevelFinished.AddListener([&] { ++codeListenerCalls; });

    // Taken before the shot, so both delays are measured from the same moment. Times are exact
    // sums of eighths, and RunTo's tiny margin only guards its comparison.
    const double shot = engine.GetTime().Clock();
    control->HandlePlayerShot();
    EXPECT_FALSE(Shown(inGame->m_ShootHint));
    // Stops at 1.875 s, the last frame before the level is finished.
    RunTo(shot, 2.0 - Frame);
    EXPECT_EQ(control->m_GameState, GameControl::State_Gameplay);
    EXPECT_EQ(store->LevelNumber, 1);

    // One more frame completes the 2 s, and everything checked below must have happened in it.
    RunTo(shot, 2.0);
    EXPECT_EQ(control->m_GameState, GameControl::State_End);
    EXPECT_EQ(store->LevelNumber, 2);
    EXPECT_EQ(store->UnlockedLevelNumber, 2);
    // The 40 coins held plus the 25 collected in the level make 65.
    EXPECT_EQ(store->Coin, 65);
    EXPECT_EQ(engine.Preferences().GetInt("Coin", -1), 65) << "saved";
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber", -1), 2);
    // Setting a preference is not enough: the win must also have flushed it.
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges());
    EXPECT_FALSE(Shown(ui->m_InGameUI));
    EXPECT_EQ(control->m_FinishLine->m_Particles[0]->PlayCount(), 1);
    EXPECT_FALSE(musicPlayer->MyAudio->IsPlaying());
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelWin"), 1u);
    EXPECT_EQ(Runner()->m_PlayerState, Player::State_Run) << "the runner's own state is his";
    // The list holds a single entry, so this checks that the listener was called once as well as
    // when.
    EXPECT_EQ(listener->cheers, (std::vector<int>{GameControl::State_End})) << "raised after the state is set";
    EXPECT_EQ(codeListenerCalls, 1);

    // The win screen is due 3 s after the finish at 2 s; at 4.875 s it must still be hidden.
    RunTo(shot, 5.0 - Frame);
    EXPECT_FALSE(Shown(ui->m_WinUI));
    RunTo(shot, 5.0);
    EXPECT_TRUE(Shown(ui->m_WinUI));
}

TEST_F(GameControlTest, LostLevelShakesTheCameraAndShowsTheLoseScreenTwoSecondsLaterWithoutBankingOrSaving) {
    StartScene(3, 0);
    store->Coin = 40;
    control->PlayLevel();
    ui->m_LevelStartUI->SetActive(false);
    ui->m_InGameUI->SetActive(true);
    store->LevelCoin = 25;

    const double lost = engine.GetTime().Clock();
    control->HandleGameOver();
    EXPECT_EQ(control->m_GameState, GameControl::State_Lose);
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelLose"), 1u);
    auto* camera = Gameplay::CameraControl::Current();
    // Read before a frame runs, while the timer still has its full second.
    EXPECT_FLOAT_EQ(camera->m_ShakeTimer, 1.0f);
    EXPECT_FLOAT_EQ(camera->m_ShakeRadius, 0.5f);

    RunTo(lost, 2.0 - Frame);
    EXPECT_FALSE(Shown(ui->m_LoseUI));
    // The in-game panel stays up during the wait and gives way in the same frame in which the lose
    // screen appears.
    EXPECT_TRUE(Shown(ui->m_InGameUI));
    RunTo(lost, 2.0);
    EXPECT_TRUE(Shown(ui->m_LoseUI));
    EXPECT_FALSE(Shown(ui->m_InGameUI));
    // The 25 coins collected in the lost level are not added to the 40, and the level number does
    // not move.
    EXPECT_EQ(store->Coin, 40);
    EXPECT_EQ(store->LevelNumber, 0);
    // The key was never written, which shows that a loss saves nothing, not even the unchanged
    // coins.
    EXPECT_FALSE(engine.Preferences().HasKey("Coin"));
}

TEST_F(GameControlTest, SkipFromTheLoseScreenPlaysTheWholeWinSequence) {
    StartScene(3, 0);
    control->PlayLevel();
    store->LevelCoin = 5;
    control->HandleGameOver();
    // Runs 2 s from now, the full wait for the lose screen, so the skip comes while that screen is
    // up.
    RunTo(engine.GetTime().Clock(), 2.0);
    const double skipped = engine.GetTime().Clock();
    control->FinishLevel();
    // Checked without a frame in between: FinishLevel takes effect at once, unlike the shot with
    // its 2 s wait.
    EXPECT_EQ(control->m_GameState, GameControl::State_End);
    EXPECT_EQ(store->LevelNumber, 1);
    EXPECT_EQ(store->Coin, 5);
    // The wait for the win screen is the same 3 s, now counted from the skip.
    RunTo(skipped, 3.0);
    EXPECT_TRUE(Shown(ui->m_WinUI));
    EXPECT_FALSE(Shown(ui->m_LoseUI)) << "the win screen takes its place";
}

// However the ends of a level meet (a skip rewarded after the shot, twice,
// in the seconds before the lose screen, or a fall after a skip), the level
// is won once: its number advances once, its coins are banked once, and the
// lose screen never shows over it.
struct WonOnceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing and are handed the
    // controller and the clock runner.
    void (*play)(GameControl& control, const std::function<void(double)>& run);
    // Whether the losing sound is heard depends on which end came first: 1 when the game over
    // precedes the win, otherwise 0.
    std::size_t loseSounds;
};

class WonOnceTest : public GameControlTest, public ::testing::WithParamInterface<WonOnceCase> {};

TEST_P(WonOnceTest, TheLevelIsWonOnce) {
    const WonOnceCase& c = GetParam();
    StartScene(4, 1);
    store->Coin = 40;
    control->PlayLevel();
    ui->m_LevelStartUI->SetActive(false);
    ui->m_InGameUI->SetActive(true);
    store->LevelCoin = 25;
    // Set as soon as the lose screen is seen after any frame, since a check at the end alone would
    // miss one that showed briefly.
    bool loseScreenShown = false;
    // Counts its seconds from the call, not from the start of the test, so a case can chain calls
    // and waits.
    auto run = [&](double seconds) {
        const double from = engine.GetTime().Clock();
        while (engine.GetTime().Clock() < from + seconds - 1e-9) {
            engine.Frame(Frame);
            loseScreenShown = loseScreenShown || Shown(ui->m_LoseUI);
        }
    };
    c.play(*control, run);
    // Longer than the longest chain of delays, 2 s from shot to finish and 3 s to the win screen,
    // so a late second win would have landed by now.
    run(6.0);
    EXPECT_EQ(control->m_GameState, GameControl::State_End);
    EXPECT_EQ(store->LevelNumber, 2);
    // 40 + 25 = 65; banking the same 25 coins a second time would give 90.
    EXPECT_EQ(store->Coin, 65);
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber", -1), 2);
    EXPECT_EQ(engine.Preferences().GetInt("Coin", -1), 65);
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelWin"), 1u);
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelLose"), c.loseSounds);
    EXPECT_EQ(control->m_FinishLine->m_Particles[0]->PlayCount(), 1);
    EXPECT_TRUE(Shown(ui->m_WinUI));
    EXPECT_FALSE(loseScreenShown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WonOnceTest,
    ::testing::Values(WonOnceCase{"SkipRewardedAfterTheShot",
                                  [](GameControl& control, const std::function<void(double)>& run) {
                                      // The shot's own finish is due at 2 s and the skip comes at
                                      // 1 s, so the later one must find the level already won and
                                      // do nothing.
                                      control.HandlePlayerShot();
                                      run(1.0);
                                      control.FinishLevel();
                                  },
                                  0},
                      WonOnceCase{"SkipRewardedTwice",
                                  [](GameControl& control, const std::function<void(double)>& run) {
                                      // Both calls would finish at once, so the second has to be
                                      // stopped by the state the first one left.
                                      control.FinishLevel();
                                      run(1.0);
                                      control.FinishLevel();
                                  },
                                  0},
                      WonOnceCase{"SkipRewardedBeforeTheLoseScreen",
                                  [](GameControl& control, const std::function<void(double)>& run) {
                                      // The losing sound plays at once, hence the 1 expected here,
                                      // but the lose screen due at 2 s must not appear after the
                                      // skip at 1 s.
                                      control.HandleGameOver();
                                      run(1.0);
                                      control.FinishLevel();
                                  },
                                  1},
                      WonOnceCase{"FallAfterASkip",
                                  [](GameControl& control, const std::function<void(double)>& run) {
                                      // Here the level is won first, so the later game over may
                                      // neither change the state nor play its sound.
                                      control.FinishLevel();
                                      run(1.0);
                                      control.HandleGameOver();
                                  },
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControlTest, WithoutTheProgressStoreTheLevelFlowLogsOnceAndGoesOn) {
    BuildAssets();
    BuildScene(3);
    // Cleared after the scene is built but before the first step, so the controller already starts
    // without a store.
    control->m_DataStorage = nullptr;
    Step(1, Frame);
    control->StartLevel();
    // Tries each of the four powers: invincibility and double coins are flags on the controller
    // and must still work, while coins and gold bars have no store to go to.
    for (int power = 1; power <= 4; ++power) {
        control->m_RandomBonusPower = power;
        control->HandleVideoReward_BonusPower();
    }
    EXPECT_TRUE(control->m_Power_Invinsible);
    EXPECT_TRUE(control->m_Power_DoubleCoin);

    ui->m_InGameUI->SetActive(true);
    const double finished = engine.GetTime().Clock();
    control->FinishLevel();
    EXPECT_EQ(control->m_GameState, GameControl::State_End);
    EXPECT_FALSE(Shown(ui->m_InGameUI));
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelWin"), 1u);
    RunTo(finished, 3.0);
    EXPECT_TRUE(Shown(ui->m_WinUI));
    // The start, the level start, the powers and the win all ran without a store, yet they leave
    // one log line between them, and it is the sole error.
    EXPECT_EQ(engine.GetLog().Count("missing m_DataStorage"), 1u);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 1u);
    EXPECT_FALSE(engine.Preferences().HasKey("LevelNumber"));
}

// The stored level and highest unlocked level before a win, and what both must be after it.
struct LastLevelCase {
    int levelCount;
    int levelNumber;
    int unlocked;
    int expectedLevel;
    int expectedUnlocked;
};

class LastLevelTest : public GameControlTest, public ::testing::WithParamInterface<LastLevelCase> {};

TEST_P(LastLevelTest, WinningAdvancesTheLevelAndPastTheLastGoesToFifty) {
    const LastLevelCase c = GetParam();
    StartScene(c.levelCount, c.levelNumber);
    store->UnlockedLevelNumber = c.unlocked;
    control->FinishLevel();
    EXPECT_EQ(store->LevelNumber, c.expectedLevel);
    EXPECT_EQ(store->UnlockedLevelNumber, c.expectedUnlocked);
}

// The unlocked level never falls: winning level 10 with 30 unlocked moves the level to 11 and
// keeps 30. In the last row 50 lies outside a list of five, a case the controller's start handles
// by taking the nearest level.
INSTANTIATE_TEST_SUITE_P(Levels, LastLevelTest,
                         ::testing::Values(LastLevelCase{60, 59, 65, 50, 65},  // last of 60: 50, unlocked keeps 65
                                           LastLevelCase{60, 49, 49, 50, 50},  // 49 + 1 = 50 the normal way
                                           LastLevelCase{60, 58, 58, 59, 59},  // the one before the last
                                           LastLevelCase{60, 10, 30, 11, 30},
                                           LastLevelCase{5, 4, 4, 50, 50}),  // short list: still 50
                         [](const auto& info) {
                             // Test names must be unique and free of punctuation, so a new row
                             // needs a pair of level and count that no other row has.
                             return "Level" + std::to_string(info.param.levelNumber) + "Of" +
                                    std::to_string(info.param.levelCount);
                         });

struct PowerCase {
    int power;
    int goldBars;
    bool invincible;
    bool doubleCoin;
    int expectedCoin;
    int expectedGoldBars;
};

class BonusPowerTest : public GameControlTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(BonusPowerTest, VideoRewardGrantsTheOfferedPowerWithoutSaving) {
    const PowerCase c = GetParam();
    StartScene(2, 0);
    store->Coin = 10;
    store->GoldBar = c.goldBars;
    // Replaces the power drawn at the start, so the row decides which one is granted.
    control->m_RandomBonusPower = c.power;
    control->HandleVideoReward_BonusPower();
    EXPECT_EQ(control->m_Power_Invinsible, c.invincible);
    EXPECT_EQ(control->m_Power_DoubleCoin, c.doubleCoin);
    EXPECT_EQ(store->Coin, c.expectedCoin);
    EXPECT_EQ(store->GoldBar, c.expectedGoldBars);
    // The coins change in memory, but the key is not written until something saves.
    EXPECT_FALSE(engine.Preferences().HasKey("Coin"));
    // Looked for among the runner's children, because an effect attached there moves with him; the
    // other powers must leave none.
    auto* effect = Runner()->Object().GetComponentInChildren<Platform::ParticleEffect>();
    EXPECT_EQ(effect != nullptr, c.invincible) << "invincibility effect travels with the runner";
}

// Power 3 adds 100 coins, 10 + 100 = 110. Power 4 adds one gold bar, 1 to 2, but stops at three,
// so a player with 3 keeps 3.
INSTANTIATE_TEST_SUITE_P(Powers, BonusPowerTest,
                         ::testing::Values(PowerCase{1, 0, true, false, 10, 0}, PowerCase{2, 0, false, true, 10, 0},
                                           PowerCase{3, 0, false, false, 110, 0}, PowerCase{4, 1, false, false, 10, 2},
                                           PowerCase{4, 3, false, false, 10, 3}),
                         [](const auto& info) {
                             return "Power" + std::to_string(info.param.power) + "With" +
                                    std::to_string(info.param.goldBars) + "GoldBars";
                         });

// Stored counters at the ends of the integer range: what the level flow adds
// to them stops at the end (a win, or the coins and gold bar powers).
struct CounterCase {
    const char* name;
    int power;  // 0: the level is won
    int levelNumber;
    int coin;
    int levelCoin;
    int goldBar;
    int expectedLevel;
    int expectedCoin;
    int expectedGoldBar;
};

class StoredCounterTest : public GameControlTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(StoredCounterTest, AdditionsStopAtTheEndOfTheRange) {
    const CounterCase& c = GetParam();
    // Starts on an ordinary level and overwrites the store afterwards, so the range check at the
    // start does not replace the extreme level number first.
    StartScene(60, 0);
    store->LevelNumber = c.levelNumber;
    store->Coin = c.coin;
    store->LevelCoin = c.levelCoin;
    store->GoldBar = c.goldBar;
    if (c.power == 0) {
        control->FinishLevel();
    } else {
        control->m_RandomBonusPower = c.power;
        control->HandleVideoReward_BonusPower();
    }
    EXPECT_EQ(store->LevelNumber, c.expectedLevel);
    EXPECT_EQ(store->Coin, c.expectedCoin);
    EXPECT_EQ(store->GoldBar, c.expectedGoldBar);
}

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

// Plain int addition would overflow in these rows. The most minus 5, plus 25, stays at the most;
// the least plus 5, minus 25, stays at the least; the most minus 99, plus 100, stops at the most.
// The highest level number counts as past the last and goes to 50, and gold bars far above their
// limit come back to 3.
INSTANTIATE_TEST_SUITE_P(Counters, StoredCounterTest,
                         ::testing::Values(CounterCase{"WinAtTheHighestLevelNumber", 0, Most, 0, 0, 0, 50, 0, 0},
                                           CounterCase{"WinBankingPastTheMostCoins", 0, 3, Most - 5, 25, 0, 4, Most, 0},
                                           CounterCase{"WinBankingNegativeLevelCoinsAtTheFewest", 0, 3, Least + 5, -25,
                                                       0, 4, Least, 0},
                                           CounterCase{"CoinsPowerAtTheMostCoins", 3, 0, Most - 99, 0, 0, 0, Most, 0},
                                           CounterCase{"GoldBarPowerAtTheMostGoldBars", 4, 0, 0, 0, Most, 0, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControlTest, LevelsBelowTheBaseFillTheLevelListInOrderHiddenOnesIncluded) {
    StartScene(4, 0);
    // Emptied first, so a match can come from the refill alone. Three of the four levels are
    // hidden at this point, and the comparison also checks their order.
    control->m_Levels.clear();
    control->FillLevelsFromBase();
    EXPECT_EQ(control->m_Levels, levels);
}

// A stored level outside a list of four plays the nearest end, and the
// store takes the index played, so the next win goes on from there.
struct OutOfRangeCase {
    const char* name;
    int stored;
    int played;
    int afterWin;
};

class StoredLevelOutOfRangeTest : public GameControlTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(StoredLevelOutOfRangeTest, PlaysTheNearestEndWhichTheStoreTakesAndStoredIndicesAreLoggedOnce) {
    const OutOfRangeCase& c = GetParam();
    BuildAssets();
    store->LevelNumber = c.stored;
    // No skin has this index, so the runner must fall back to skin 0 while the level number is
    // corrected separately.
    store->Skin = 42;
    BuildScene(4);
    // Three frames, so that a message repeated on each frame would push the counts below past 1.
    Step(3, Frame);
    EXPECT_EQ(control->m_LevelNumber, c.played);
    EXPECT_TRUE(LevelObject(c.played).ActiveSelf());
    EXPECT_EQ(ShownLevelCount(), 1);
    ASSERT_NE(Runner(), nullptr);
    EXPECT_EQ(Runner()->Object().Name(), "Runner0") << "skin 0";
    EXPECT_EQ(engine.GetLog().Count("level number " + std::to_string(c.stored)), 1u);
    EXPECT_EQ(engine.GetLog().Count("skin index 42"), 1u);

    EXPECT_EQ(store->LevelNumber, c.played) << "the store follows the level played";
    EXPECT_FALSE(engine.Preferences().HasKey("LevelNumber")) << "in memory until the next save";
    // The win counts from the corrected level. A stored 9 was played as 3, the last of four, so it
    // goes to 50; a stored -3 was played as 0 and goes to 1.
    control->FinishLevel();
    EXPECT_EQ(store->LevelNumber, c.afterWin);
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber", -1), c.afterWin);
}

// 4 is the first index past a list of four, and the lowest integer checks that the correction
// holds at the far end of the range.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelOutOfRangeTest,
                         ::testing::Values(OutOfRangeCase{"AboveTheList", 9, 3, 50},
                                           OutOfRangeCase{"JustPastTheLast", 4, 3, 50},
                                           OutOfRangeCase{"Negative", -3, 0, 1}, OutOfRangeCase{"Lowest", Least, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
