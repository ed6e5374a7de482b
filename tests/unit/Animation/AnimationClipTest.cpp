/*
 * Plays hand-built clips on a small object tree and checks what they write to position, scale,
 * rotation, active flag and colour, and when they call methods by name. One fixture builds a clip
 * of property tracks, the other a clip of timed events. Both controllers point at the fixture's
 * clip, so a test can change that clip before Build hangs an animator on an object. Frames are
 * then stepped by hand, 1/60 s unless a test passes another length, and the expected values follow
 * from the time added up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/ColorTarget.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// A bare ColorTarget, so a colour track can be checked without a renderer. The type is written
// Platform::Color because the method Color hides that name inside the class.
class Tint : public Component, public ColorTarget {
public:
    Platform::Color Color() const override { return color; }
    void SetColor(Platform::Color c) override { color = c; }
    Platform::Color color;
};

// A key is time, value, in-tangent, out-tangent. Giving both keys the slope of the chord makes the
// cubic a straight line: Line(0, 0, 1, 2) has slope 2 and reads 0.5 at t = 0.25. The two times
// must differ, since their difference is the divisor.
AnimationCurve Line(float t0, float v0, float t1, float v1) {
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

// The 1-second clip: the root rises 2 units and grows to twice its size,
// the child "Flag" shows from half-way, the child "Glow" fades in.
class AnimationClipTest : public BrindleTest::EngineFixture {
protected:
    AnimationClipTest() {
        AnimationTrack rise("", "position");
        rise.y = Line(0.0f, 0.0f, 1.0f, 2.0f);
        AnimationTrack grow("", "scale");
        grow.x = Line(0.0f, 1.0f, 1.0f, 2.0f);
        grow.y = Line(0.0f, 1.0f, 1.0f, 2.0f);
        AnimationTrack flag("Flag", "active");
        // Two keys at 0.5 make a step: 0 before that time, 1 from it on.
        flag.value = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}};
        AnimationTrack glow("Glow", "color");
        glow.a = Line(0.0f, 0.0f, 1.0f, 1.0f);
        AnimationTrack typo("", "postion");
        typo.x = Line(0.0f, 5.0f, 1.0f, 5.0f);
        clip.m_Tracks = {rise, grow, flag, glow, typo};
        // Needs the tracks in place. The last key is at 1, so the length becomes 1, and tests that
        // swap the tracks afterwards keep that length.
        clip.FitLengthToKeys();

        AnimatorState state;
        state.m_Name = "Show";
        state.m_Clip = &clip;
        controller.m_States = {state};
    }

    GameObject& Build() {
        GameObject& root = scene().CreateObject("Panel");
        // A height track without x keys must leave this 4 alone.
        root.GetTransform().SetLocalPosition(Vec3{4.0f, 0.0f, 0.0f});
        scene().CreateObject("Flag", &root.GetTransform()).SetActive(false);
        glow = scene().CreateObject("Glow", &root.GetTransform()).AddComponent<Tint>();
        // Hidden while the animator is added, so that it already has its controller when the
        // object is shown and it starts.
        root.SetActive(false);
        root.AddComponent<Animator>()->m_Controller = &controller;
        root.SetActive(true);
        return root;
    }

    // Find has to return hidden children too, as the flag is inactive for the first half of the
    // clip.
    GameObject& Flag(GameObject& root) { return root.GetTransform().Find("Flag")->Object(); }

    AnimationClip clip;
    AnimatorController controller;
    Tint* glow = nullptr;
};

TEST_F(AnimationClipTest, MovesPositionScaleActiveAndColourOverTime) {
    GameObject& root = Build();
    // 15 frames are 0.25 s: height 2 * 0.25, scale 1 + 0.25, alpha 0.25, and the flag's step at
    // 0.5 still ahead.
    Step(15);
    const Transform& t = root.GetTransform();
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 1e-4f);
    // Channels without keys keep their values.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().z, 1.0f);
    EXPECT_NEAR(t.LocalScale().x, 1.25f, 1e-4f);
    EXPECT_FALSE(Flag(root).ActiveSelf());
    EXPECT_NEAR(glow->color.a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(glow->color.r, 1.0f);
    // 31 frames in all, one past the flag's step at frame 30.
    Step(16);
    EXPECT_TRUE(Flag(root).ActiveSelf());
    EXPECT_NEAR(t.LocalPosition().y, 2.0f * 31.0f / 60.0f, 1e-4f);
}

struct LongFrameCase {
    const char* name;
    bool loop;
    // After 4/3 s a looping clip is at 4/3 - 1 = 1/3, so the height is 2/3 and the flag is hidden
    // again; a held one stays at 2 with the flag shown.
    float expectedHeight;
};

class LongFrameTest : public AnimationClipTest, public ::testing::WithParamInterface<LongFrameCase> {};

TEST_P(LongFrameTest, LandsWhereTheClipTimeLands) {
    clip.m_Loop = GetParam().loop;
    GameObject& root = Build();
    // The longest frame there is (a third of a second), four times: 4/3 s.
    Step(4, Time::MaxFrameTime);
    EXPECT_NEAR(root.GetTransform().LocalPosition().y, GetParam().expectedHeight, 1e-3f);
    EXPECT_EQ(Flag(root).ActiveSelf(), !GetParam().loop);
}

INSTANTIATE_TEST_SUITE_P(Clips, LongFrameTest,
                         ::testing::Values(LongFrameCase{"LoopingWrapsPastItsEnd", true, 2.0f / 3.0f},
                                           LongFrameCase{"HoldsItsLastValue", false, 2.0f}),
                         [](const ::testing::TestParamInfo<LongFrameCase>& info) {
                             return std::string(info.param.name);
                         });

// A turn about x alone, from 0 to 150 degrees over the second, on an object
// authored turned 30 degrees about y: the channels without keys stay 30 and
// 0 however far x goes, and a turn the game gives the object is kept.
TEST_F(AnimationClipTest, RotationChannelsWithoutKeysKeepTheirAnglesPastAQuarterTurn) {
    AnimationTrack nod("", "rotation");
    nod.x = Line(0.0f, 0.0f, 1.0f, 150.0f);
    clip.m_Tracks = {nod};
    GameObject& root = Build();
    Transform& t = root.GetTransform();
    t.SetLocalRotation(Math::EulerDegrees({0.0f, 30.0f, 0.0f}));
    const auto turnedLike = [&t](Vec3 degrees) {
        // q and -q are the same turn, hence the absolute value. The dot product is the cosine of
        // half the angle between them, so the limit allows about half a degree.
        return std::abs(glm::dot(t.LocalRotation(), Math::EulerDegrees(degrees))) > 1.0f - 1e-5f;
    };
    // 48 frames are 0.8 s, and 150 * 0.8 = 120 degrees.
    Step(48);
    EXPECT_TRUE(turnedLike({120.0f, 30.0f, 0.0f}));
    t.SetLocalRotation(Math::EulerDegrees({0.0f, 60.0f, 0.0f}));
    Step(6);
    EXPECT_TRUE(turnedLike({135.0f, 60.0f, 0.0f}));
}

// A clip held at its end writes its pose every frame, over any turn the game gave meanwhile.
TEST_F(AnimationClipTest, AHeldRotationIsWrittenAgainOverATurnFromTheGame) {
    AnimationTrack spin("", "rotation");
    spin.x = Line(0.0f, 0.0f, 1.0f, 20.0f);
    spin.y = Line(0.0f, 0.0f, 1.0f, 40.0f);
    spin.z = Line(0.0f, 0.0f, 1.0f, 10.0f);
    clip.m_Tracks = {spin};
    GameObject& root = Build();
    Transform& t = root.GetTransform();
    // Ten frames past the end. With x, y and z all keyed, nothing of the 90 degree turn below may
    // remain.
    Step(70);
    t.SetLocalRotation(Math::EulerDegrees({0.0f, 90.0f, 0.0f}));
    Step(1);
    EXPECT_GT(std::abs(glm::dot(t.LocalRotation(), Math::EulerDegrees({20.0f, 40.0f, 10.0f}))), 1.0f - 1e-5f);
}

TEST_F(AnimationClipTest, LengthDefaultsToTheLastKeyAndAMissingTargetIsSkipped) {
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
    GameObject& lonely = scene().CreateObject("Lonely");
    // Applied directly, with no animator. The object has no "Flag" or "Glow" child, yet the height
    // track still writes 2 * 0.5 = 1.
    clip.Apply(lonely, 0.5f);
    EXPECT_NEAR(lonely.GetTransform().LocalPosition().y, 1.0f, 1e-4f);
    // The misspelt property writes nothing.
    EXPECT_FLOAT_EQ(lonely.GetTransform().LocalPosition().x, 0.0f);
}

}  // namespace

namespace {

// A splash's cues: methods called by name when the clip passes their time.
class Cues : public Component {
public:
    static void RegisterMethods(MethodTable<Cues>& table) {
        table.Add("StartParticle_1", &Cues::StartParticle);
        table.Add("LoadNextScene", &Cues::LoadNextScene);
    }
    // Keeps the frame number, so a test can tell in which frame a cue ran.
    void StartParticle() { particles.push_back(GetEngine().GetTime().FrameCount()); }
    void LoadNextScene() {
        ++loads;
        if (hideOnLoad) Object().SetActive(false);
    }
    std::vector<long long> particles;
    int loads = 0;
    bool hideOnLoad = false;
};

class ClipEventTest : public BrindleTest::EngineFixture {
protected:
    ClipEventTest() {
        // The list is not in time order, and two events share the time 1.0, where their order in
        // the list decides which runs first.
        splash.m_Length = 1.0f;
        splash.m_Events = {Event(0.0f, "StartParticle_1"), Event(0.5f, "StartParticle_1"), Event(1.0f, "LoadNextScene"),
                           Event(1.0f, "StartParticle_1"), Event(0.25f, "Nothing")};
        AnimatorState state;
        state.m_Name = "Splash";
        state.m_Clip = &splash;
        controller.m_States = {state};
    }
    static AnimationEvent Event(float time, std::string method) {
        AnimationEvent event;
        event.m_Time = time;
        event.m_Method = std::move(method);
        return event;
    }
    Cues& Build() {
        GameObject& object = scene().CreateObject("Splash");
        object.SetActive(false);
        object.AddComponent<Animator>()->m_Controller = &controller;
        Cues& cues = *object.AddComponent<Cues>();
        object.SetActive(true);
        return cues;
    }
    AnimationClip splash;
    AnimatorController controller;
};

TEST_F(ClipEventTest, EventsRunOnceWhenTheirTimeIsPassedAndAnUnknownOneWarnsOnce) {
    Cues& cues = Build();
    Step(3, 0.2f);
    // The clip stands at 0.2, 0.4 and 0.6 s: the cue at 0 runs in frame 1, the one at 0.5 in frame
    // 3.
    EXPECT_EQ(cues.particles, (std::vector<long long>{1, 3}));
    EXPECT_EQ(cues.loads, 0);
    Step(3, 0.2f);
    EXPECT_EQ(cues.loads, 1);
    EXPECT_EQ(cues.particles.size(), 3u);
    // A clip that holds its end runs its last events once.
    Step(10, 0.2f);
    EXPECT_EQ(cues.loads, 1);
    EXPECT_EQ(engine.GetLog().Count("clip event \"Nothing\" names no method"), 1u);
}

TEST_F(ClipEventTest, ALoopingClipRunsItsEventsEveryCycleButOncePerLongFrame) {
    splash.m_Loop = true;
    splash.m_Events = {Event(0.5f, "StartParticle_1")};
    Cues& cues = Build();
    Step(6, 0.25f);  // 1.5 s: passes 0.5 and 1.5
    EXPECT_EQ(cues.particles.size(), 2u);
    splash.m_Length = 0.1f;
    Step(1, Time::MaxFrameTime);  // three cycles in one frame
    EXPECT_EQ(cues.particles.size(), 3u);
}

TEST_F(ClipEventTest, AnEventThatHidesTheObjectEndsTheStep) {
    Cues& cues = Build();
    // Both cues at 1.0 fall due together; the load hides the object first, leaving the particle
    // cues of 0 and 0.5.
    cues.hideOnLoad = true;
    Step(6, 0.2f);
    EXPECT_EQ(cues.loads, 1);
    // The particle cue after the load in the list did not run.
    EXPECT_EQ(cues.particles.size(), 2u);
}

TEST_F(AnimationClipTest, BadTracksAreOneWarningEachWhenTheAnimatorStarts) {
    // Added behind the fixture's five tracks, so its index in the warning is 5, while "postion"
    // has 4.
    clip.m_Tracks.push_back(AnimationTrack("Missing/Child", "scale"));
    Build();
    // A second animator on the same clip must not repeat the warnings.
    Build();
    Step();
    EXPECT_EQ(engine.GetLog().Count("tracks[4]: unknown property \"postion\""), 1u);
    EXPECT_EQ(engine.GetLog().Count("tracks[5]: no object \"Missing/Child\" below \"Panel\""), 1u);
}

}  // namespace
