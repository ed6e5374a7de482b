#pragma once
// The real game scene with its screens, played through Platform::Input as a
// finger would: taps land on the centre of a shown button, and the level
// starts with a tap in the lowest part of the screen.

#include <string>

#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/UIControl.h"
#include "game/Ads/WatchedVideoAdService.h"
#include "support/GameSceneFixture.h"

namespace ScreenTest {

using namespace Platform;
using Dunro::Brindle::Data::DataStorage;
using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;
using Dunro::Brindle::UI::UIControl;

class ScreenFixture : public BrindleTest::GameSceneFixture {
protected:
    ScreenFixture() = default;
    // The game scene from another content tree that holds it.
    explicit ScreenFixture(const char* contentRoot) : GameSceneFixture(contentRoot) {}

    void StartGame() {
        ASSERT_TRUE(engine.Scenes().LoadNow("Level_1")) << engine.GetLog().Lines().back().text;
        Frames();
        ASSERT_NE(GameControl::Current(), nullptr);
        ASSERT_NE(UIControl::Current(), nullptr);
    }

    // Frames with the input as it stands; key presses count in the first only.
    void Frames(int count = 1, float frameTime = Frame) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(frameTime);
            engine.GetInput().BeginFrame();
        }
    }
    void RunSeconds(double seconds) {
        const double end = engine.GetTime().Clock() + seconds;
        while (engine.GetTime().Clock() < end - 1e-9) Frames();
    }

    void Finger(Vec2 pixels) {
        const Touch touch{1, pixels};
        engine.GetInput().SetTouches(&touch, 1);
        Frames();
    }
    void Lift() {
        engine.GetInput().SetTouches(nullptr, 0);
        Frames();
    }
    // A tap on the button at `path`: false when it is not shown, or covered.
    bool Tap(const std::string& path) {
        GameObject* object = engine.ActiveScene().Find(path);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        const auto point = button ? engine.GetUI().TapPoint(*button) : std::nullopt;
        if (!point) return false;
        Finger(*point);
        Lift();
        return true;
    }
    // The start tap: low on the screen, where no button is.
    void StartLevel() {
        Finger(Vec2{540.0f, 200.0f});
        Lift();
    }

    GameObject& Find(const std::string& path) {
        GameObject* object = engine.ActiveScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    const std::string& TextOf(const std::string& path) { return Get<Text>(path).m_Text; }

    DataStorage& Store() { return *GameControl::Current()->m_DataStorage; }
    UIControl& Screens() { return *UIControl::Current(); }
    std::size_t Played(const std::string& clip) { return engine.GetAudio().PlayCount(clip); }
    void Offline() { engine.App().OverrideReachability(NetworkReachability::NotReachable); }
    void Online() { engine.App().OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }
    // Online, with a rewarded video always ready and watched to its end.
    BrindleTest::WatchedVideoAdService& WatchEveryVideo() {
        Online();
        auto ads = std::make_unique<BrindleTest::WatchedVideoAdService>();
        BrindleTest::WatchedVideoAdService& watched = *ads;
        engine.SetAdService(std::move(ads));
        return watched;
    }

    // The level flow's own ends of a level; the screens follow them.
    void WinLevel() {
        GameControl::Current()->FinishLevel();
        RunSeconds(3.0);
    }
    void LoseLevel() {
        GameControl::Current()->HandleGameOver();
        RunSeconds(2.0);
    }
    // A won level with three gold bars, counted, and its continue tapped.
    void OpenRewardBoxes() {
        StartGame();
        StartLevel();
        Store().LevelCoin = 0;
        Store().GoldBar = 3;
        WinLevel();
        Frames();
        RunSeconds(2.0);  // the three gold bars have shown
        ASSERT_TRUE(Tap("UI/WinUI/Panel/Continue"));
        ASSERT_TRUE(Shown("UI/RandomRewardUI"));
    }
};

}  // namespace ScreenTest
