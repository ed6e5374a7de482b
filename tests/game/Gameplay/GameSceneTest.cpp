/*
 * Loads the game's real scene and checks the level flow in it: stored progress, reloads, restarts
 * and loading in the background. Preferences are set before the scene loads, and one step after
 * the load lets the new objects start before they are looked at. Because a reload replaces the
 * controller, tests fetch the current one again afterwards and tell old from new by state or time.
 * The last fixture runs the engine on a private copy of the content, which its test deletes to
 * show that a reload needs no files.
 */
#include <algorithm>
#include <vector>

#include <filesystem>
#include <vector>

#include "App/GameTypes.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Level.h"
#include "Gameplay/Player.h"
#include "Gameplay/Teammate.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "UI/UIControl.h"
#include "e2e/TempDir.h"
#include "support/GameSceneFixture.h"

namespace {

using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;
using Dunro::Brindle::UI::UIControl;

class GameSceneTest : public BrindleTest::GameSceneFixture {
protected:
    // Returns nothing because the ASSERT macros leave a function with a bare return. If the load
    // fails, the last log line is added to the message.
    void StartGame() {
        ASSERT_TRUE(engine.Scenes().LoadNow("Level_1")) << engine.GetLog().Lines().back().text;
        Step();
        ASSERT_NE(GameControl::Current(), nullptr);
    }
};

TEST_F(GameSceneTest, StoredProgressIsLoadedBeforeTheLevelFlowShowsItsLevel) {
    engine.Preferences().SetInt("LevelNumber", 3);
    engine.Preferences().SetInt("Skin", 2);
    StartGame();
    GameControl& flow = *GameControl::Current();
    EXPECT_EQ(flow.m_LevelNumber, 3);
    ASSERT_EQ(flow.m_Levels.size(), 70u);
    // A list entry may be null, so the pointer is tested first; a null entry counts as not shown.
    for (std::size_t i = 0; i < flow.m_Levels.size(); ++i)
        EXPECT_EQ(flow.m_Levels[i] && flow.m_Levels[i]->Object().ActiveSelf(), i == 3) << i;
    // The level's own theme is the index of the background expected, so the check follows the
    // content if the theme is changed.
    const auto theme = static_cast<std::size_t>(flow.m_Levels[3]->m_LevelTheme);
    for (std::size_t t = 0; t < flow.m_LevelBackgrounds.size(); ++t)
        EXPECT_EQ(flow.m_LevelBackgrounds[t]->ActiveSelf(), t == theme) << t;
    ASSERT_NE(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::CurrentPlayer()->Object().Name(), "Runner_Captain");
    EXPECT_EQ(flow.m_GameState, GameControl::State_Start);
    EXPECT_NE(flow.m_FinishLine, nullptr);
    EXPECT_NE(flow.m_ShootTarget, nullptr);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

// A level attempt copies the level it shows and none of the others.
TEST_F(GameSceneTest, AReloadCopiesOnlyTheLevelItShows) {
    engine.Preferences().SetInt("LevelNumber", 3);
    StartGame();
    // The second load is the one under test: after it, the list keeps its 70 places but just one
    // of them is filled.
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));
    Step();
    const GameControl& flow = *GameControl::Current();
    ASSERT_EQ(flow.m_Levels.size(), 70u);
    for (std::size_t i = 0; i < flow.m_Levels.size(); ++i) {
        EXPECT_EQ(flow.m_Levels[i] != nullptr, i == 3) << i;
        // Object names count from 1 and the list from 0, so index 3 is the object Level_4.
        EXPECT_EQ(engine.ActiveScene().Find("Levels/Level_" + std::to_string(i + 1)) != nullptr, i == 3) << i;
    }
    ASSERT_NE(flow.m_Levels[3], nullptr);
    EXPECT_TRUE(flow.m_Levels[3]->Object().ActiveInHierarchy());
    EXPECT_NE(flow.m_FinishLine, nullptr);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

// The clock runs on across reloads; each level's mates still wait a second
// or more before their first hop, each its own time.
TEST_F(GameSceneTest, AfterAReloadTheIdleMatesFirstHopsComeOneToFourSecondsInAndNotTogether) {
    StartGame();
    // Puts the clock far past 4 s, so a hop time reckoned from clock zero instead of from the
    // level's start would already be over after the reload.
    RunFor(30.0);
    GameControl::Current()->RestartLevel();
    // The reload comes one second later; the new controller may sit where the
    // old one did, so the time tells it, not the address.
    RunFor(1.0 - Frame);
    Step();
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level_1");
    std::vector<Dunro::Brindle::Gameplay::Teammate*> mates;
    std::vector<Platform::GameObject*> roots;
    engine.ActiveScene().GetRoots(roots);
    // Adds the mates under each root to the same list, which then covers the whole scene.
    for (Platform::GameObject* root : roots) root->GetComponentsInChildren(mates);
    ASSERT_GE(mates.size(), 2u) << "the shown level's team mates";
    const double start = engine.GetTime().Clock();
    // 0 stands for a mate that has not hopped yet, so just the first hop is recorded.
    std::vector<double> firstHops(mates.size(), 0.0);
    // Half a second more than the latest hop allowed, so a late one is recorded and fails the
    // upper bound.
    while (engine.GetTime().Clock() < start + 4.5) {
        Step();
        for (std::size_t i = 0; i < mates.size(); ++i)
            if (firstHops[i] == 0.0 && mates[i]->m_Animator->TriggerCount("Jump") > 0)
                firstHops[i] = engine.GetTime().Clock() - start;
    }
    for (const double hop : firstHops) {
        // One frame of slack on both sides, as a hop is noticed after the frame in which it
        // happens. A mate that never hopped still has 0 and fails here.
        EXPECT_GT(hop, 1.0 - Frame);
        EXPECT_LE(hop, 4.0 + Frame);
    }
    // If the earliest and latest differ, the mates did not all hop together.
    EXPECT_NE(*std::min_element(firstHops.begin(), firstHops.end()),
              *std::max_element(firstHops.begin(), firstHops.end()));
}

TEST_F(GameSceneTest, RestartReloadsTheSceneOneSecondLaterAndDropsAPendingWinScreen) {
    StartGame();
    GameControl* before = GameControl::Current();
    ASSERT_EQ(before->m_GameState, GameControl::State_Start);
    before->PlayLevel();
    before->FinishLevel();  // the win screen is due 3 s from now
    const int savedLevel = engine.Preferences().GetInt("LevelNumber", -1);
    EXPECT_EQ(savedLevel, 1);

    // Counted from the win, the restart is asked for at 0.5 s and reloads at 1.5 s, before the win
    // screen due at 3 s.
    RunFor(0.5);
    before->RestartLevel();
    RunFor(1.0 - Frame);
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_End) << "not yet reloaded";
    // The reload happens in this step, so the old pointer must not be used from here on.
    Step();
    // The new controller may sit where the old one did; its state tells them apart.
    GameControl* after = GameControl::Current();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->m_GameState, GameControl::State_Start);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level_1");

    // Runs to about 5.5 s after the win, well past the 3 s at which the old controller's screen
    // was due.
    RunFor(4.0);
    EXPECT_EQ(after->m_GameState, GameControl::State_Start);
    EXPECT_FALSE(UIControl::Current()->m_WinUI->ActiveInHierarchy()) << "the old controller's call went with it";
    EXPECT_EQ(after->m_LevelNumber, 1) << "the new attempt plays the advanced level";
    EXPECT_EQ(engine.GetScheduler().PendingCallCount(), 0u);
}

TEST_F(GameSceneTest, BackgroundLoadReportsProgressFrameByFrameAndThenMakesTheSceneActive) {
    Platform::SceneLoad& load = engine.Scenes().LoadSceneAsync("Level_1");
    EXPECT_EQ(load.Progress(), 0.0f);
    std::vector<float> progress;
    // The cap of 1000 frames ends the loop if the load never finishes, and the check after it then
    // reports the failure.
    while (!load.IsDone() && progress.size() < 1000) {
        // No scene was loaded before this one, so the active name stays empty until the load is
        // done.
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), "") << "the old scene runs while the new one is made";
        Step();
        progress.push_back(load.Progress());
    }
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The scene's objects are made a frame's share at a time, so a bar moves through the middle.
    EXPECT_GE(progress.size(), 5u);
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.4f && p < 0.8f; }));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level_1");
    // The load makes the scene active; a further step lets its controller start and become the
    // current one.
    Step();
    EXPECT_NE(GameControl::Current(), nullptr);
}

// The game over a copy of content/, so that a test may take its files away.
class GameSceneCopyTest : public ::testing::Test {
protected:
    // The content is copied while the engine is being constructed, so it is in place before the
    // engine gets its root folder.
    GameSceneCopyTest() : engine(SettingsOn(CopyOfContent(copy))) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }

    static const std::filesystem::path& CopyOfContent(const BrindleTest::TempDir& into) {
        std::filesystem::copy(BRINDLE_SOURCE_DIR "/content", into.Path(), std::filesystem::copy_options::recursive);
        return into.Path();
    }
    // The fixed seed makes the draws repeat from run to run.
    static Platform::EngineSettings SettingsOn(const std::filesystem::path& contentRoot) {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 7;
        settings.contentRoot = contentRoot;
        return settings;
    }

    // Declared before the engine and so built first and destroyed last: the folder must exist when
    // the engine's settings are made and outlive the engine.
    BrindleTest::TempDir copy;
    Platform::Engine engine;
};

TEST_F(GameSceneCopyTest, ReloadingTheSceneReadsNoFileAgain) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1")) << engine.GetLog().Lines().back().text;
    engine.Frame(0.125f);
    // Kept for comparison, since a reload that lost part of the scene would end with a different
    // count.
    const std::size_t objects = engine.ActiveScene().ObjectCount();

    // Every attempt reloads the scene: it comes from what was read the first time.
    std::filesystem::remove_all(copy.Path());
    // This only asks for the reload; the two frames after it let the scene be replaced and its
    // objects start.
    engine.Scenes().LoadScene("Level_1");
    engine.Frame(0.125f);
    engine.Frame(0.125f);
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), objects);
    EXPECT_NE(GameControl::Current(), nullptr);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

}  // namespace
