// A quick shot on level 28 with a straggler: the autopilot plays the level to
// the finish line, a finger taps the goal at once, and one squad member is
// still far behind on its finish run, so its coin lands after the level's
// coins are banked (team mates turn into coins at the end of their finish
// run). Every coin the win screen counts is kept and saved.

#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Autopilot/Autopilot.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Gameplay/Teammate.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Text.h"

namespace {

using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;
using Dunro::Brindle::Gameplay::Teammate;

constexpr float Frame = 1.0f / 60.0f;

class QuickShotTest : public ::testing::Test {
protected:
    QuickShotTest() : engine(Settings()), backend(engine, Frame, {}), autopilot(engine) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }
    static Platform::EngineSettings Settings() {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 1;
        settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
        return settings;
    }
    // Frames of the game with the input as it stands.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(Frame);
            engine.GetInput().BeginFrame();
        }
    }

    Platform::Engine engine;
    Platform::HeadlessBackend backend;
    Brindle::Autopilot autopilot;
};

TEST_F(QuickShotTest, EveryCoinTheWinScreenCountsIsKept) {
    engine.Preferences().SetInt("LevelNumber", 27);
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));
    backend.SetLiveInput(&autopilot);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        backend.RunFrame();
        if (Player::CurrentPlayer() && Player::CurrentPlayer()->m_PlayerState == Player::State_Shoot) break;
    }
    ASSERT_EQ(Player::CurrentPlayer()->m_PlayerState, Player::State_Shoot) << "at the finish line";
    backend.SetLiveInput(nullptr);
    Teammate* straggler = nullptr;
    for (Teammate* mate : Player::CurrentPlayer()->m_Teammates)
        if (mate) straggler = mate;
    ASSERT_NE(straggler, nullptr) << "a squad at the finish line";
    // Three seconds of finish run behind the line: it arrives after the bank.
    straggler->GetTransform().SetPosition(straggler->GetTransform().Position() - Platform::Vec3{0.0f, 0.0f, 15.0f});

    const Platform::Touch onTheGoal{9, Platform::Vec2{540.0f, 1500.0f}};
    engine.GetInput().SetTouches(&onTheGoal, 1);
    Frames(3);
    engine.GetInput().SetTouches(nullptr, 0);
    const GameControl& flow = *GameControl::Current();
    const Dunro::Brindle::Data::DataStorage& store = *flow.m_DataStorage;
    int bankedAtTheWin = -1;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Frames(1);
        if (bankedAtTheWin < 0 && flow.IsLevelWon()) bankedAtTheWin = store.LevelCoin;
    }
    ASSERT_GE(bankedAtTheWin, 0) << "won";
    ASSERT_GT(store.LevelCoin, bankedAtTheWin) << "coins landed after the bank";

    const auto* reward = engine.ActiveScene().Find("UI/WinUI/Panel/Reward")->GetComponent<Platform::Text>();
    EXPECT_EQ(reward->m_Text, "+ " + std::to_string(store.LevelCoin));
    EXPECT_EQ(store.Coin, store.LevelCoin) << "from no coins before";
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), store.LevelCoin);
}

}  // namespace
