/*
 * Places a floor button on a running track, moves tagged bodies onto and off it, and steps the
 * engine to see what it does. Each check compares what the button changes: its touched flag, the
 * local position of its plate, the one-shot sounds in the audio record and the press and release
 * notices. The fixture counts notices through listeners added after the button's first step, since
 * what was wired before that step is expected to be dropped. A table of distances and tags then
 * fixes how near a body must come and which bodies count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/FloorButton.h"
#include "Platform/Physics/SphereCollider.h"
#include "game/Gameplay/PickFixture.h"

namespace {

using namespace BrindleTest;
using Orv::Pallox::Gameplay::FloorButton;
using Platform::Vec3;

// Away from the origin on purpose of the checks: a plate's local position such as (0, 1, 0) then
// cannot be mistaken for its world position.
constexpr Vec3 ButtonAt{10, 0, 20};

// Stands for whatever a level might have wired to a button.
class Door : public Platform::Component {
public:
    // Binds the text "Open" to the member function, so that an event holding method names can
    // reach it.
    static void RegisterMethods(Platform::MethodTable<Door>& methods) { methods.Add("Open", &Door::Open); }
    void Open() { ++opened; }
    int opened = 0;
};

class FloorButtonTest : public PickFixture {
protected:
    void SetUp() override { StartTrack(); }

    // A button whose notifications are counted (listeners added after its start).
    FloorButton& CountedButton(const std::string& prefab) {
        // The reference stays in use for the whole test, so the button must not be destroyed while
        // a test runs.
        auto& button = PlaceWith<FloorButton>(prefab, ButtonAt);
        Step();
        // Each notice records the sounds played before it.
        button.OnPressed.AddListener([this] {
            // The count and the sound total are taken in the same call, so entry n of the list
            // belongs to the nth notice, whether press or release.
            ++presses;
            soundsBeforeNotice.push_back(Sounds().size());
        });
        button.OnReleased.AddListener([this] {
            ++releases;
            soundsBeforeNotice.push_back(Sounds().size());
        });
        return button;
    }

    // Keeps the order of playing and leaves out sounds that are not one-shots, so tests can
    // compare the whole list exactly.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& sound : engine.GetAudio().Played())
            if (sound.oneShot) clips.push_back(sound.clip);
        return clips;
    }

    Vec3 Plate(const FloorButton& button) { return button.m_ButtonBase->GetTransform().LocalPosition(); }

    int presses = 0;
    int releases = 0;
    std::vector<std::size_t> soundsBeforeNotice;
};

TEST_F(FloorButtonTest, TwoBodiesArrivingTogetherPressAOneShotButtonOnceAndForGood) {
    auto& button = CountedButton("prefabs/FloorButton");
    EXPECT_EQ(Plate(button), (Vec3{0, 1, 0}));
    // The two bodies stand 0.1 to either side of the centre, well inside the reach, so both touch
    // in the same step.
    Platform::GameObject& runner = Body("Player", ButtonAt + Vec3{0.1f, 0, 0});
    Platform::GameObject& npc = Body("NPC", ButtonAt - Vec3{0.1f, 0, 0});
    // More steps than one press needs, so a second press by the other body would show in the
    // counts.
    Step(3);
    EXPECT_TRUE(button.m_Touched);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonPress"});
    EXPECT_EQ(Plate(button), FloorButton::PressedPlatePosition);
    // Both bodies must leave, because one left behind would keep even a hold button down.
    runner.GetTransform().SetPosition({0, 0, -30});
    npc.GetTransform().SetPosition({0, 0, -30});
    Step(3);
    EXPECT_TRUE(button.m_Touched) << "a one-shot button stays pressed";
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonPress"});
}

TEST_F(FloorButtonTest, HoldButtonReleasedAndPressedAgainSoundsReleaseThenPressOnceEach) {
    auto& button = CountedButton("prefabs/HoldButton");
    Platform::GameObject& body = Body("PhysicObject", ButtonAt);
    Step(2);
    EXPECT_EQ(Plate(button), FloorButton::PressedPlatePosition);
    // Five units is far beyond the reach of about 1.1 that the table below gives for this prefab.
    body.GetTransform().SetPosition(ButtonAt + Vec3{0, 0, 5});
    Step(2);
    EXPECT_FALSE(button.m_Touched);
    EXPECT_EQ(Plate(button), FloorButton::ReleasedPlatePosition);
    body.GetTransform().SetPosition(ButtonAt);
    Step(2);
    EXPECT_TRUE(button.m_Touched);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ButtonPress", "ButtonRelease", "ButtonPress"}));
    // The first press sees no sounds, the release sees the one press sound, and the second press
    // sees two. A sound played before its notice would make the list 1, 2, 3.
    EXPECT_EQ(soundsBeforeNotice, (std::vector<std::size_t>{0, 1, 2})) << "each notice comes before its sound";
}

TEST_F(FloorButtonTest, ListenersWiredInTheLevelAreDroppedAndOnlyThePlateMoves) {
    Platform::GameObject& doorObject = engine.ActiveScene().CreateObject("Door");
    Door* door = doorObject.AddComponent<Door>();
    auto& button = PlaceWith<FloorButton>("prefabs/HoldButton", ButtonAt);
    // Both events get the same target and method, so a single counter on the door catches a call
    // from either.
    for (Platform::Event* notice : {&button.OnPressed, &button.OnReleased}) {
        notice->m_Targets = {&doorObject};
        notice->m_Methods = {"Open"};
    }
    // The button starts here, after the wiring, so its start meets the filled lists.
    Step();
    Platform::GameObject& body = Body("Player", ButtonAt);
    Step(2);
    body.GetTransform().SetPosition(ButtonAt + Vec3{0, 0, 5});
    Step(2);
    // The sounds prove that a press and a release took place, so the zero count on the door is not
    // that of an idle button.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ButtonPress", "ButtonRelease"}));
    EXPECT_EQ(Plate(button), FloorButton::ReleasedPlatePosition);
    EXPECT_EQ(door->opened, 0);
}

struct ButtonReach {
    const char* name;
    const char* prefab;
    const char* tag;
    // From the button's centre to the body's (whose radius is 0.1).
    float distance;
    bool pressed;
};

class FloorButtonReachTest : public FloorButtonTest, public ::testing::WithParamInterface<ButtonReach> {};

TEST_P(FloorButtonReachTest, PressedOnlyByAMatchingBodyReachingIntoItsSphere) {
    const ButtonReach& row = GetParam();
    auto& button = CountedButton(row.prefab);
    Body(row.tag, ButtonAt + Vec3{row.distance, 0, 0});
    Step(2);
    // The flag and the notice count are checked together: a press must set one and raise the
    // other.
    EXPECT_EQ(button.m_Touched, row.pressed);
    EXPECT_EQ(presses, row.pressed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FloorButtonReachTest,
    ::testing::Values(ButtonReach{"OneShotReachedWithinPointFour", "prefabs/FloorButton", "Player", 0.45f, true},
                      ButtonReach{"OneShotNotReached", "prefabs/FloorButton", "Player", 0.55f, false},
                      ButtonReach{"HoldReachedWithinOne", "prefabs/HoldButton", "NPC", 1.05f, true},
                      ButtonReach{"HoldNotReached", "prefabs/HoldButton", "NPC", 1.15f, false},
                      ButtonReach{"PhysicObjectPresses", "prefabs/FloorButton", "PhysicObject", 0.0f, true},
                      ButtonReach{"ObstacleDoesNotPress", "prefabs/HoldButton", "Block", 0.0f, false},
                      ButtonReach{"UntaggedDoesNotPress", "prefabs/FloorButton", "Untagged", 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
