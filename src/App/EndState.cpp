/*
 * Builds the end-state text as one "name value" line per fact, in a fixed order, so two texts line
 * up. Describe takes the scene, clock and preferences from the engine, while the runner and level
 * sections look up the current Player and GameControl themselves. When one of those is absent, its
 * section shrinks to a single "none" line.
 */
#include "App/EndState.h"

#include <cstdio>

#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Platform/Core/Engine.h"

namespace Brindle {

namespace {

using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;

// The keys a level attempt changes, and the language.
constexpr const char* ProgressKeys[] = {"Coin",       "GoldBar", "Key",  "LevelNumber", "UnlockedLevelNumber",
                                        "Skin",       "Outfit",  "Ball", "EnemyOutfit", "m_UnlockCounter",
                                        "m_NewUnlock"};

// Shortest forms that read back to the same bits.
std::string Exact(double value) {
    // Seventeen significant digits identify any double: 0.1 becomes 0.10000000000000001. The
    // longest such text has 24 characters, so it fits.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Exact(float value) {
    // Nine digits are enough for a float: 0.1f becomes 0.100000001. Widening it to double changes
    // no value.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string Line(const std::string& name, const std::string& value) { return name + " " + value + "\n"; }

std::string RunnerLines() {
    const Player* runner = Player::CurrentPlayer();
    if (!runner) return Line("runner", "none");
    const Platform::Vec3 at = runner->GetTransform().Position();
    return Line("runner.position", Exact(at.x) + " " + Exact(at.y) + " " + Exact(at.z)) +
           Line("runner.state", std::to_string(runner->m_PlayerState)) +
           Line("runner.lives", std::to_string(runner->m_PlayerLife)) +
           Line("runner.squad", std::to_string(runner->m_TeamMateCounter));
}

std::string LevelLines() {
    const GameControl* flow = GameControl::Current();
    if (!flow) return Line("level", "none");
    std::string lines = Line("level.state", std::to_string(flow->m_GameState));
    // Without storage the two counter lines are left out, but the state line stays.
    if (const auto* progress = flow->m_DataStorage)
        lines += Line("level.coins", std::to_string(progress->LevelCoin)) +
                 Line("level.goldBars", std::to_string(progress->GoldBar));
    return lines;
}

std::string ProgressLines(Platform::PreferenceStore& store) {
    std::string lines;
    // HasKey keeps a stored 0 apart from a key never written, which reads "unset".
    for (const char* key : ProgressKeys)
        lines += Line(std::string("progress.") + key,
                      store.HasKey(key) ? std::to_string(store.GetInt(key)) : std::string("unset"));
    // Read as a string, so it stays out of ProgressKeys, whose values are read as integers; the
    // quotes keep an empty one visible.
    return lines + Line("progress.CURRENT_LANGUAGE", "\"" + store.GetString("CURRENT_LANGUAGE") + "\"");
}

}  // namespace

std::string EndState::Describe(Platform::Engine& engine, long long frames) {
    return Line("scene", "\"" + engine.Scenes().ActiveSceneName() + "\"") + Line("frames", std::to_string(frames)) +
           Line("clock", Exact(engine.GetTime().Clock())) + RunnerLines() + LevelLines() +
           ProgressLines(engine.Preferences());
}

}  // namespace Brindle
