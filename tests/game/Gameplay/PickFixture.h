#pragma once
// A short track from tests/fixtures/pick: the level flow with one level
// (finish line at z = 50), the runner at the origin, and prefabs of every
// pickup, the hit target, the score popup and both floor buttons, copied
// where a test wants them.

#include <string>

#include "App/GameTypes.h"
#include "Data/DataStorage.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Gameplay/Teammate.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace BrindleTest {

namespace Data = Dunro::Brindle::Data;
namespace Gameplay = Dunro::Brindle::Gameplay;

// Where the track's finish line lies (scenes/Track.json).
inline constexpr float TrackFinishZ = 50.0f;

class PickFixture : public ::testing::Test {
protected:
    PickFixture() : engine(Settings()) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }

    static Platform::EngineSettings Settings() {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 7;
        settings.contentRoot = BRINDLE_SOURCE_DIR "/tests/fixtures/pick";
        return settings;
    }

    // Loads the track and runs its first frame: the runner stands at the origin.
    void StartTrack() {
        ASSERT_TRUE(engine.Scenes().LoadNow("Track"));
        Step();
        runner = Gameplay::Player::CurrentPlayer();
        control = Gameplay::GameControl::Current();
        store = engine.Content().GetAsset<Data::DataStorage>("data/DataStorage");
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(store, nullptr);
        store->LevelCoin = 0;
        store->GoldBar = 0;
        store->Key = 0;
    }

    // A copy of `prefab` named `name` (the prefab's own name when empty).
    Platform::GameObject& Place(const std::string& prefab, Platform::Vec3 position, const std::string& name = "") {
        Platform::GameObject* source = engine.Content().GetPrefab(prefab);
        EXPECT_NE(source, nullptr) << prefab;
        Platform::GameObject& copy = engine.Instantiate(*source, position, Platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (!name.empty()) copy.SetName(name);
        return copy;
    }

    template <class T>
    T& PlaceWith(const std::string& prefab, Platform::Vec3 position, const std::string& name = "") {
        T* component = Place(prefab, position, name).GetComponent<T>();
        EXPECT_NE(component, nullptr) << prefab;
        return *component;
    }

    // Whether a root object of that name is still in the scene. A destroyed
    // object's memory goes at the end of its frame, so tests ask by name.
    bool Exists(const std::string& name) { return engine.ActiveScene().Find(name) != nullptr; }

    // A squad member listed with the runner. Null until team mates are part
    // of the game (the class is registered with the others).
    Gameplay::Teammate* ListTeammate(Platform::Vec3 position, bool shown) {
        const Platform::ComponentType* type = engine.Registry().FindComponent("Teammate");
        if (!type) return nullptr;
        Platform::GameObject& object = engine.ActiveScene().CreateHiddenObject("Mate");
        object.GetTransform().SetPosition(position);
        // A real team mate, made by its registered type. Its one base,
        // Component, sits at its start, so the pointer is the same; a
        // static_cast would need the class's type information, which comes
        // with the team mates' own source.
        auto* mate = reinterpret_cast<Gameplay::Teammate*>(&object.AddComponent(type->Create(), *type));
        object.SetActive(shown);
        runner->m_Teammates.push_back(mate);
        return mate;
    }

    // A tagged body of one small sphere: a kinematic shot ball enters
    // triggers; a body without physics stands on floor buttons.
    Platform::GameObject& Body(const std::string& tag, Platform::Vec3 position, bool kinematicBall = false) {
        Platform::GameObject& body = engine.ActiveScene().CreateObject(tag + "Body");
        body.SetTag(tag);
        body.GetTransform().SetPosition(position);
        body.AddComponent<Platform::SphereCollider>()->SetRadius(kinematicBall ? 0.2f : 0.1f);
        if (kinematicBall) body.AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
        return body;
    }
    Platform::GameObject& Ball(Platform::Vec3 position, const std::string& tag = "Ball") {
        return Body(tag, position, true);
    }

    void Step(int frames = 1, float frameTime = Frame) {
        for (int i = 0; i < frames; ++i) engine.Frame(frameTime);
    }
    void Run(double seconds, float frameTime = Frame) {
        const double end = engine.GetTime().Clock() + seconds;
        while (engine.GetTime().Clock() < end - 1e-9) engine.Frame(frameTime);
    }
    void MoveRunner(Platform::Vec3 position) { runner->GetTransform().SetPosition(position); }
    Platform::Vec3 RunnerPosition() const { return runner->GetTransform().Position(); }

    // Frames of 1/8 s add up exactly.
    static constexpr float Frame = 0.125f;

    Platform::Engine engine;
    Gameplay::Player* runner = nullptr;
    Gameplay::GameControl* control = nullptr;
    Data::DataStorage* store = nullptr;
};

}  // namespace BrindleTest
