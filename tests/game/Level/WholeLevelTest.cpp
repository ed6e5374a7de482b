// A whole level of the real game, headless: the same seed and the same
// fingers give the same game, to the last position, counter and saved key.
// Each run is a fresh engine on the committed content, as a new process is.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"

namespace {

using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;

// A player on the first level: the start tap, a drag that weaves left and
// right down the track, the finger off at the finish, then taps on the goal.
constexpr const char* Fingers = R"({"events": [
  {"time": 0.5, "touch": {"id": 1, "phase": "down", "x": 540, "y": 200}},
  {"time": 0.6, "touch": {"id": 1, "phase": "up"}},
  {"time": 1.0, "touch": {"id": 2, "phase": "down", "x": 540, "y": 300}},
  {"time": 2.0, "touch": {"id": 2, "phase": "move", "x": 640, "y": 300}},
  {"time": 4.0, "touch": {"id": 2, "phase": "move", "x": 440, "y": 300}},
  {"time": 7.0, "touch": {"id": 2, "phase": "move", "x": 600, "y": 300}},
  {"time": 10.0, "touch": {"id": 2, "phase": "move", "x": 480, "y": 300}},
  {"time": 14.0, "touch": {"id": 2, "phase": "move", "x": 560, "y": 300}},
  {"time": 19.5, "touch": {"id": 2, "phase": "up"}},
  {"time": 20.5, "touch": {"id": 3, "phase": "down", "x": 560, "y": 1250}},
  {"time": 20.6, "touch": {"id": 3, "phase": "up"}},
  {"time": 22.0, "touch": {"id": 4, "phase": "down", "x": 540, "y": 1300}},
  {"time": 22.1, "touch": {"id": 4, "phase": "up"}}]})";
// The last finger lifts at 22.1, which leaves almost 8 seconds for the shot and what follows it to
// play out before the state is read.
constexpr double RunSeconds = 30.0;
// The progress a level changes, as the store keeps it.
constexpr const char* ProgressKeys[] = {"Coin", "GoldBar", "LevelNumber", "UnlockedLevelNumber", "EnemyOutfit",
                                        "Skin", "Outfit",  "Ball",        "m_UnlockCounter",     "m_NewUnlock"};

// The format must take three doubles, as "%.0f" or "%.6f". Whole-number counters are passed as
// doubles too and print without decimals. Text past 95 characters is cut off, not written beyond
// the buffer.
std::string Line(const char* format, double a, double b, double c) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Writes one line for the object, then goes down into its children in their order, so a change in
// the order of the tree shows as well as a moved object. Hidden objects are listed too, and six
// decimals let a very small drift in position show.
void Describe(const Platform::Transform& transform, const std::string& parent, std::vector<std::string>& out) {
    const Platform::GameObject& object = transform.Object();
    const std::string path = parent + "/" + object.Name();
    const Platform::Vec3 p = transform.Position();
    out.push_back(path + (object.ActiveInHierarchy() ? " shown " : " hidden ") + Line("%.6f %.6f %.6f", p.x, p.y, p.z));
    for (const Platform::Transform* child : transform.Children()) Describe(*child, path, out);
}

// What is left of a run once its engine is gone: plain text and numbers, with no pointer into the
// scene.
struct EndState {
    std::vector<std::string> lines;
    bool gameplayLanded = false;
    // Stays 0 if there is no runner when the run ends.
    float runnerZ = 0.0f;
};

// The engine, its preferences and the backend are locals, so two calls share no engine. The types
// have to be registered before LoadNow, which builds the scene's components from them. The state
// is written out as text before the engine is destroyed at the return.
EndState PlayFirstLevel(std::uint64_t seed) {
    Platform::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = seed;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
    Platform::Engine engine(settings);
    Platform::RegisterPlatformTypes(engine.Registry());
    Brindle::RegisterGameTypes(engine.Registry());
    std::string error;
    std::optional<Platform::InputTimeline> timeline = Platform::InputTimeline::Parse(Fingers, "fingers", error);
    EXPECT_TRUE(timeline) << error;
    // The timeline is moved into the backend, which plays its events by their times while RunFrame
    // steps 1/60 s at a time.
    Platform::HeadlessBackend backend(engine, 1.0 / 60.0, std::move(*timeline));
    EXPECT_TRUE(engine.Scenes().LoadNow("Level_1"));
    while (engine.GetTime().Clock() < RunSeconds) backend.RunFrame();

    EndState state;
    state.gameplayLanded = engine.Registry().FindComponent("Teammate") != nullptr;
    std::vector<Platform::GameObject*> roots;
    engine.ActiveScene().GetRoots(roots);
    for (const Platform::GameObject* root : roots) Describe(root->GetTransform(), "", state.lines);
    // Without a runner this line is left out, so a run that lost its runner also differs in the
    // number of lines.
    if (const Player* runner = Player::CurrentPlayer()) {
        state.runnerZ = runner->GetTransform().Position().z;
        state.lines.push_back(Line("runner state %.0f lives %.0f squad %.0f", runner->m_PlayerState,
                                   runner->m_PlayerLife, runner->m_TeamMateCounter));
    }
    if (const GameControl* flow = GameControl::Current(); flow && flow->m_DataStorage)
        state.lines.push_back(Line("game state %.0f level coins %.0f bonus %.0f", flow->m_GameState,
                                   flow->m_DataStorage->LevelCoin, flow->m_RandomBonusPower));
    // The default of -1 tells a key that was never written from one stored as 0.
    for (const char* key : ProgressKeys)
        state.lines.push_back(std::string("stored ") + key + " " +
                              std::to_string(engine.Preferences().GetInt(key, -1)));
    state.lines.push_back("log errors " + std::to_string(engine.GetLog().ErrorCount()));
    return state;
}

TEST(WholeLevelTest, SameSeedAndFingersGiveTheSameEndState) {
    const EndState first = PlayFirstLevel(11);
    const EndState second = PlayFirstLevel(11);
    // Equal lengths are asserted first, as the loop indexes both lists by the size of the first.
    // The loop stops at the first line that differs, which names the object, counter or key
    // concerned.
    ASSERT_EQ(first.lines.size(), second.lines.size());
    for (std::size_t i = 0; i < first.lines.size(); ++i) ASSERT_EQ(first.lines[i], second.lines[i]) << "line " << i;
}

TEST(WholeLevelTest, TheFingersPlayTheLevelDownTheTrack) {
    const EndState state = PlayFirstLevel(11);
    // Without the Teammate type the level lacks the parts a full run needs, so the case is
    // skipped, not failed.
    if (!state.gameplayLanded) GTEST_SKIP() << "needs the team mates, enemies, ball, pickups and props registered";
    EXPECT_GT(state.runnerZ, 40.0f) << "the runner ran";
}

}  // namespace
