// The autopilot plays as a finger would: every touch it makes reaches the
// game through Platform::Input, fed by the headless backend, and it knows
// the game only from what is shown. Small screens and tracks built here
// stand where the game's would be; the steering case runs the game's own
// joystick (TouchControl) under a runner that moves as the game's does.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Autopilot/Autopilot.h"
#include "Autopilot/ShownNames.h"
#include "Gameplay/TouchControl.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "unit/UI/UIFixture.h"

namespace {

using namespace Platform;
using Brindle::AttemptEnd;
using Brindle::Autopilot;
using Brindle::ShownNames;

// Screen height that the tap zones are fractions of: the start tap must stay at or below 0.3 *
// 1920 = 576, and the shot line lies at 0.45 * 1920 = 864.
constexpr float Height = 1920.0f;

// The game's running step in small: full speed ahead, steered across by the joystick, kept on the track.
class RunnerStandIn : public Component {
public:
    static constexpr const char* TypeName = "RunnerStandIn";
    // The default puts the line out of reach; TrackFixture sets it to 20.
    float finishZ = 1e9f;

protected:
    void OnUpdate() override {
        Transform& t = GetTransform();
        // The runner stops in the first frame that ends at or past the line, so it may stand up to
        // one step beyond it.
        if (t.Position().z >= finishZ) return;
        const float dt = GetEngine().GetTime().DeltaTime();
        // Read without a null check, so a TouchControl has to be in the scene before the runner's
        // first update.
        const float steer = TouchControl::CurrentTouchControl()->InputDirection().x;
        // Full deflection moves 8 units a second across against 4 ahead, so a dodge of 2 units
        // costs 1 unit of track.
        Vec3 p = t.Position() + Vec3{8.0f * steer, 0.0f, 4.0f} * dt;
        p.x = std::clamp(p.x, -3.5f, 3.5f);
        t.SetPosition(p);
    }
};

class AutopilotTest : public UITest::UIFixture {
protected:
    AutopilotTest() : backend(engine), autopilot(engine), ui(scene().CreateObject("UI")) {
        // The backend holds a pointer to this member, so both live in the fixture, and the
        // autopilot's touches go into each RunFrame.
        backend.SetLiveInput(&autopilot);
    }

    // A screen root below "UI", as the game scene holds them; shown or hidden.
    GameObject& AddScreen(std::string_view path, bool shown) {
        // Keeps what follows the first slash, as the root already hangs below "UI". Without a
        // slash, find gives npos, npos + 1 wraps to 0 and the whole path is the name.
        const std::string name(path.substr(path.find('/') + 1));
        GameObject& root = scene().CreateObject(name, &ui.GetTransform());
        root.AddComponent<Canvas>();
        root.SetActive(shown);
        return root;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) backend.RunFrame();
    }
    // Frames until the finger is down; where it is.
    std::optional<Vec2> NextTouch(int limit = 120) {
        // Stops in the very frame the finger is down, so a caller can change the screens or read
        // the clock before another frame runs. Without a touch inside the limit it gives nullopt.
        for (int i = 0; i < limit; ++i) {
            backend.RunFrame();
            if (engine.GetInput().TouchCount() == 1) return engine.GetInput().GetTouch(0).position;
        }
        return std::nullopt;
    }
    // Both changes fall between two frames, so no frame runs with both screens shown or with
    // neither.
    void Swap(GameObject& from, GameObject& to) {
        from.SetActive(false);
        to.SetActive(true);
    }

    HeadlessBackend backend;
    Autopilot autopilot;
    GameObject& ui;
};

// The button's height of 380 is under the limit of 576, so keeping low is not enough: the tap also
// has to miss the button. A started attempt is counted by the change of screen, not by the tap, so
// the count stays 0 here.
TEST_F(AutopilotTest, StartTapLandsInTheLowestThirtyPercentAndOnNoButtonOfThePreLevelScreen) {
    GameObject& preLevel = AddScreen(ShownNames::LevelStartScreen, true);
    // A shop button right where a careless thumb would start the level.
    AddButton("Btn_Skins", preLevel, UITest::At(Vec2{340.0f, 380.0f}, Vec2{400.0f, 200.0f}));
    const std::optional<Vec2> tap = NextTouch();
    ASSERT_TRUE(tap);
    EXPECT_LE(tap->y, 0.3f * Height);
    Frames(3);
    EXPECT_EQ(engine.GetInput().TouchCount(), 0) << "a tap, not a hold";
    EXPECT_EQ(Clicks("Btn_Skins"), 0);
    EXPECT_EQ(autopilot.StartedAttempts(), 0) << "the level has not started while the screen stays";
}

struct EndScreenCase {
    const char* name;
    std::string_view screen;
    std::string_view button;
    bool won;
};

class AutopilotEndTest : public AutopilotTest, public ::testing::WithParamInterface<EndScreenCase> {};

// The attempt's length runs from the tap's frame to the clock at which the end screen was put up,
// here 61 frame steps. The autopilot reports it in the frame after, yet that frame must not be
// counted, and the tolerance of 1e-9 would show it. Taking the result clears it, so the second
// call comes back empty.
TEST_P(AutopilotEndTest, AttemptRunsFromTheStartTapToItsScreenThenTapsItsButton) {
    GameObject& preLevel = AddScreen(ShownNames::LevelStartScreen, true);
    GameObject& inGame = AddScreen(ShownNames::InGameScreen, false);
    GameObject& end = AddScreen(GetParam().screen, false);
    AddButton(std::string(GetParam().button), end, UITest::At(Vec2{340.0f, 200.0f}, Vec2{400.0f, 180.0f}));

    ASSERT_TRUE(NextTouch());
    const double tapClock = engine.GetTime().Clock();
    Swap(preLevel, inGame);  // as the game's start check does in the tap's frame
    Frames(1);
    EXPECT_EQ(autopilot.StartedAttempts(), 1);
    EXPECT_TRUE(autopilot.InAttempt());

    Frames(60);
    Swap(inGame, end);
    const double shownClock = engine.GetTime().Clock();
    EXPECT_FALSE(autopilot.TakeEndedAttempt()) << "seen in the next frame";
    Frames(1);
    const std::optional<AttemptEnd> ended = autopilot.TakeEndedAttempt();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->won, GetParam().won);
    EXPECT_NEAR(ended->seconds, shownClock - tapClock, 1e-9);
    EXPECT_FALSE(autopilot.TakeEndedAttempt()) << "once";

    // Long enough for the tap on the end screen's button; the screen stays up, so a count of
    // exactly 1 also shows that the tap is not repeated.
    Frames(60);
    EXPECT_EQ(Clicks(std::string(GetParam().button)), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, AutopilotEndTest,
                         ::testing::Values(EndScreenCase{"Win", ShownNames::WinScreen, ShownNames::WinContinue, true},
                                           EndScreenCase{"Lose", ShownNames::LoseScreen, ShownNames::LoseRetry, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutopilotTest, OpensThreeRewardBoxesThenTheirContinue) {
    GameObject& rewards = AddScreen(ShownNames::RewardScreen, true);
    // Lays the boxes out three to a row: box 4 is in column 1 of row 1, at x = 60 + 330 = 390 and
    // y = 600 + 330 = 930.
    for (std::size_t i = 0; i < ShownNames::RewardBoxes.size(); ++i)
        AddButton(
            std::string(ShownNames::RewardBoxes[i]), rewards,
            UITest::At(Vec2{60.0f + 330.0f * static_cast<float>(i % 3), 600.0f + 330.0f * static_cast<float>(i / 3)},
                       Vec2{300.0f, 300.0f}));
    Button& next = AddButton("Continue", rewards, UITest::At(Vec2{340.0f, 150.0f}, Vec2{400.0f, 180.0f}));
    // Hidden until the boxes are open, so the autopilot has to wait for it rather than tap where
    // it will be.
    next.Object().SetActive(false);

    // The screen goes on showing unopened boxes for these frames, which gives a fourth tap time to
    // show up if there were one.
    Frames(240);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Box_0", "Box_1", "Box_2"})) << "three, one per gold bar";
    next.Object().SetActive(true);  // the screen shows it after the third box
    Frames(120);
    EXPECT_EQ(Clicks("Continue"), 1);
    EXPECT_EQ(clicks.size(), 4u) << "no fourth box";
}

struct LaneCase {
    const char* name;
    const char* tag;  // of what stands on the centre line ahead
    float x;
    // The runner should pass it at least this far away (negative: within this distance).
    float passAtLeast;
};

// The game's joystick, the in-game screen, a runner at the start and a finish line 20 units on.
class TrackFixture : public AutopilotTest {
protected:
    // The in-game screen is up from the first frame, so steering begins without a start tap. The
    // finish object and the runner's finishZ must hold the same 20, since the autopilot sees the
    // one and the runner stops at the other.
    TrackFixture() {
        scene().CreateObject("TouchControl").AddComponent<TouchControl>();
        AddScreen(ShownNames::InGameScreen, true);
        runner.SetTag("Player");
        runner.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
        runner.AddComponent<RunnerStandIn>()->finishZ = 20.0f;
        scene().CreateObject(std::string(ShownNames::FinishLine)).GetTransform().SetPosition({0.0f, 1.0f, 20.0f});
    }

    // This initializer runs after the base fixture is built and before the constructor's body, so
    // the scene is ready for it and the body can already use the runner.
    GameObject& runner = scene().CreateObject("Runner");
};

class AutopilotSteeringTest : public TrackFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(AutopilotSteeringTest, DragSteersTheGamesJoystick) {
    GameObject& thing = scene().CreateObject("Thing");
    thing.SetTag(GetParam().tag);
    thing.GetTransform().SetPosition({GetParam().x, 1.5f, 9.0f});
    thing.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    thing.AddComponent<BoxCollider>();

    float closest = 1e9f;
    float hits = 0;
    std::vector<Collider*> found;
    // Twenty units at 4 a second take 5 seconds, or 300 frames of 1/60 s; the limit of 480 ends
    // the loop if the runner never arrives.
    for (int i = 0; i < 60 * 8 && runner.GetTransform().Position().z < 20.0f; ++i) {
        backend.RunFrame();
        const Vec3 at = runner.GetTransform().Position();
        // Measured on the ground plane, from the runner's centre to the thing's centre, so heights
        // play no part.
        closest = std::min(closest, glm::distance(Vec2{at.x, at.z}, Vec2{GetParam().x, 9.0f}));
        engine.Physics().OverlapSphere(at, 0.3f, found);
        hits += static_cast<float>(
            std::count_if(found.begin(), found.end(), [](Collider* c) { return c->Object().CompareTag("Block"); }));
    }
    EXPECT_GE(runner.GetTransform().Position().z, 20.0f) << "reached the finish line";
    // The sign picks the check: 1.2 asks for a closest distance of 1.2 or more, -0.6 for one of
    // 0.6 or less.
    if (GetParam().passAtLeast > 0)
        EXPECT_GE(closest, GetParam().passAtLeast);
    else
        EXPECT_LE(closest, -GetParam().passAtLeast);
    EXPECT_EQ(hits, 0) << "never touched an obstacle";
}

INSTANTIATE_TEST_SUITE_P(Track, AutopilotSteeringTest,
                         ::testing::Values(LaneCase{"AroundAnObstacle", "Block", 0.0f, 1.2f},
                                           LaneCase{"AwayFromAnEnemy", "Enemy", 0.0f, 1.5f},
                                           LaneCase{"TowardAWaitingTeammate", "NPC", 2.5f, -0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShotCase {
    const char* name;
    float cameraPitch;  // degrees down
    // Where the tap lands in the screen's height when the goal is drawn below the shot line.
    bool goalBelowTheLine;
};

class AutopilotShotTest : public TrackFixture, public ::testing::WithParamInterface<ShotCase> {};

// The runner starts 2 units before the line, half a second at 4 a second, so the steering phase
// comes first and the shot has to follow a real arrival. The goal is 9.3 below the camera and 23
// ahead, about 22 degrees down. A pitch of 30 therefore draws it above the middle of the screen,
// and a level camera draws it well below.
TEST_P(AutopilotShotTest, AtTheFinishItLiftsLooksThenTapsTheGoalAboveTheShotLine) {
    runner.GetTransform().SetPosition({0.0f, 1.5f, 18.0f});
    GameObject& target = scene().CreateObject(std::string(ShownNames::ShootTarget));
    target.GetTransform().SetPosition({1.0f, 2.2f, 32.0f});
    GameObject& eye = scene().CreateObject("Main Camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({-0.5f, 11.5f, 9.0f});
    eye.GetTransform().SetRotation(glm::angleAxis(glm::radians(GetParam().cameraPitch), Vec3{1.0f, 0.0f, 0.0f}));

    std::optional<double> arrived;
    bool liftedSinceArriving = false;
    bool liftedBeforeTheShot = false;
    std::optional<Vec2> shot;
    for (int i = 0; i < 300 && !shot; ++i) {
        backend.RunFrame();
        const bool touching = engine.GetInput().TouchCount() == 1;
        // Arrival is noted at the end of the loop's body, so lifting counts from the frame after
        // it.
        if (arrived && !touching) liftedSinceArriving = true;
        // A touch above 0.4 * 1920 = 768 is taken as the shot. The bound lies under the shot line
        // at 864, so a shot on the line itself is still caught.
        if (arrived && touching && engine.GetInput().GetTouch(0).position.y > 0.4f * Height) {
            shot = engine.GetInput().GetTouch(0).position;
            liftedBeforeTheShot = liftedSinceArriving;
        }
        if (!arrived && runner.GetTransform().Position().z >= 20.0f) arrived = engine.GetTime().Clock();
    }
    ASSERT_TRUE(shot);
    EXPECT_TRUE(liftedBeforeTheShot) << "the steering finger comes off first";
    EXPECT_GE(engine.GetTime().Clock() - *arrived, Autopilot::ReactionSeconds - 1e-6) << "a look before the tap";
    const Vec3 goal = eye.GetComponent<Camera>()->WorldToScreenPoint(target.GetTransform().Position());
    // Checks that the camera really draws the goal on the side of the line this case is meant for;
    // otherwise the height check below would test the wrong branch.
    ASSERT_EQ(goal.y < 0.45f * Height, GetParam().goalBelowTheLine) << "the case's own premise";
    EXPECT_NEAR(shot->x, goal.x, 1.0f);
    // A goal drawn lower than 864 is tapped at 864, straight above where it is seen; a higher one
    // is tapped where it is.
    EXPECT_NEAR(shot->y, std::max(goal.y, 0.45f * Height), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Goal, AutopilotShotTest,
                         ::testing::Values(ShotCase{"SeenHigh", 30.0f, false}, ShotCase{"SeenLow", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
