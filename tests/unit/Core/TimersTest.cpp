#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Routine.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// Frames of 1/4 s add up exactly, so due times land on known frames.
constexpr float Frame = 0.25f;

// What the calls said, kept outside the components: a call that reaches a
// destroyed one shows up here as a failure rather than in freed memory.
std::vector<std::string> g_Heard;

class Timed : public Component {
public:
    static constexpr const char* TypeName = "Timed";
    static void RegisterMethods(MethodTable<Timed>& methods) {
        methods.Add("Ring", &Timed::Ring);
        methods.Add("RingAgain", &Timed::RingAgain);
        methods.Add("Kick", &Timed::Kick);
        methods.Add("Pass", &Timed::Pass);
        methods.Add("Shoot", &Timed::Shoot);
        methods.Add("DestroyVictim", &Timed::DestroyVictim);
    }
    void Ring() {
        g_Heard.push_back(label + ".ring");
        rings.push_back(GetEngine().GetTime().Clock());
    }
    void Kick() { g_Heard.push_back(label + ".kick"); }
    void Pass() { g_Heard.push_back(label + ".pass"); }
    void Shoot() { g_Heard.push_back(label + ".shoot"); }
    void DestroyVictim() { GetEngine().Destroy(*victim); }
    // Reschedules itself with no delay: must wait for the next frame.
    void RingAgain() {
        Ring();
        Invoke("RingAgain", 0.0f);
    }

    Routine Steps(std::vector<std::string>& trace) {
        trace.push_back("begin");
        co_await WaitSeconds(1.0f);
        trace.push_back("one second");
        co_await WaitSeconds(0.5f);
        trace.push_back("end");
    }
    Routine HideSelf(std::vector<std::string>& trace) {
        trace.push_back("hiding");
        Object().SetActive(false);
        co_await WaitSeconds(0.0f);
        trace.push_back("never");
    }

    std::string label = "timed";
    GameObject* victim = nullptr;
    std::vector<double> rings;
};

// Destroys its victim in its per-frame step, before the frame's due calls.
class Tackler : public Component {
public:
    GameObject* victim = nullptr;

protected:
    void OnUpdate() override {
        if (victim) GetEngine().Destroy(*std::exchange(victim, nullptr));
    }
};

class TimersTest : public BrindleTest::EngineFixture {
protected:
    void SetUp() override { g_Heard.clear(); }
    Timed& Make(std::string label = "timed") {
        auto* timed = scene().CreateObject("Timed").AddComponent<Timed>();
        timed->label = std::move(label);
        return *timed;
    }
    std::size_t Pending() { return engine.GetScheduler().PendingCallCount(); }
};

TEST_F(TimersTest, DelayedCallRunsInTheFirstFrameAtItsDueTimeEvenWhileHidden) {
    Timed& timed = Make();
    timed.Invoke("Ring", 1.0f);
    timed.Object().SetActive(false);
    Step(3, Frame);
    EXPECT_TRUE(timed.rings.empty());
    Step(1, Frame);
    EXPECT_EQ(timed.rings, (std::vector<double>{1.0}));
    Step(4, Frame);
    EXPECT_EQ(timed.rings.size(), 1u) << "one call, one run";
}

TEST_F(TimersTest, TwoCallsOfOneNameBothRunAndALaterOneCancelsNothing) {
    Timed& timed = Make();
    timed.Invoke("Ring", 2.0f);
    Step(2, Frame);
    timed.Invoke("Ring", 0.5f);
    Step(8, Frame);
    EXPECT_EQ(timed.rings, (std::vector<double>{1.0, 2.0}));
}

// The counts are read at once: once the frame frees the object, a call left
// behind could only show itself by reaching freed memory.
TEST_F(TimersTest, CallsAreDroppedWithTheirObjectAndWithTheScene) {
    Timed& destroyed = Make("destroyed");
    destroyed.Invoke("Ring", 0.5f);
    engine.Destroy(destroyed.Object());
    ASSERT_EQ(Pending(), 0u);

    // A scene change destroys every object, and their pending calls with them.
    Timed& old = Make("old");
    old.Invoke("Ring", 0.5f);
    scene().Unload();
    ASSERT_EQ(Pending(), 0u);
    Step(4, Frame);
    EXPECT_TRUE(g_Heard.empty());
}

TEST_F(TimersTest, InvokeOnAComponentDestroyedThisFrameSchedulesNothing) {
    Timed& timed = Make();
    Step(1, Frame);
    engine.Destroy(timed.Object());
    timed.Invoke("Ring", 0.0f);
    timed.Invoke("Ring", 1.0f);
    ASSERT_EQ(Pending(), 0u);
    Step(8, Frame);
    EXPECT_TRUE(g_Heard.empty());
}

// The object still exists in memory until the end of the frame, so a call that
// slipped through would be heard rather than crash.
enum class Tackle { ByAPerFrameStep, ByAnEarlierCall };

class CallOfADestroyedObjectTest : public TimersTest, public ::testing::WithParamInterface<Tackle> {};

TEST_P(CallOfADestroyedObjectTest, DueInTheFrameItsObjectIsDestroyedDoesNotRun) {
    Timed& victim = Make("victim");
    if (GetParam() == Tackle::ByAPerFrameStep) {
        scene().CreateObject("Tackler").AddComponent<Tackler>()->victim = &victim.Object();
    } else {
        Timed& tackler = Make("tackler");
        tackler.victim = &victim.Object();
        tackler.Invoke("DestroyVictim", 0.25f);
    }
    victim.Invoke("Ring", 0.25f);
    victim.Invoke("Kick", 0.5f);
    Step(1, Frame);
    EXPECT_TRUE(g_Heard.empty());
    EXPECT_EQ(Pending(), 0u);
    Step(4, Frame);
    EXPECT_TRUE(g_Heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Tackles, CallOfADestroyedObjectTest,
                         ::testing::Values(Tackle::ByAPerFrameStep, Tackle::ByAnEarlierCall),
                         [](const ::testing::TestParamInfo<Tackle>& info) {
                             return info.param == Tackle::ByAPerFrameStep ? "ByAPerFrameStep" : "ByAnEarlierCall";
                         });

TEST_F(TimersTest, CallsDueTogetherRunEarliestDueFirstThenOldestFirst) {
    Timed& back = Make("back");
    Timed& forward = Make("forward");
    // Same due time, scheduled in an order that is neither by name nor by creation.
    forward.Invoke("Shoot", 1.0f);
    back.Invoke("Pass", 1.0f);
    forward.Invoke("Kick", 1.0f);
    Step(2, Frame);
    // Scheduled later for the same moment: still behind the three above.
    back.Invoke("Kick", 0.5f);
    // Both due within the next frame: the earlier due runs first.
    forward.Invoke("Pass", 0.1f);
    back.Invoke("Shoot", 0.05f);
    Step(2, Frame);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"back.shoot", "forward.pass", "forward.shoot", "back.pass",
                                                 "forward.kick", "back.kick"}));
}

TEST_F(TimersTest, ACallThatReschedulesItselfRunsOncePerFrame) {
    Timed& timed = Make();
    timed.Invoke("RingAgain", 0.0f);
    Step(3, Frame);
    EXPECT_EQ(timed.rings, (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST_F(TimersTest, UnknownMethodIsLoggedOnceWithComponentAndMethod) {
    Timed& timed = Make();
    timed.Invoke("Rnig", 1.0f);
    timed.Invoke("Rnig", 1.0f);
    Step(8, Frame);
    EXPECT_EQ(engine.GetLog().Count("\"Rnig\" on component Timed"), 1u);
    EXPECT_TRUE(timed.rings.empty());
}

TEST_F(TimersTest, StepFunctionWaitsBetweenStepsAndStopsWhenHidden) {
    Timed& timed = Make();
    std::vector<std::string> trace;
    timed.StartRoutine(timed.Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    Step(3, Frame);
    EXPECT_EQ(trace.size(), 1u);
    Step(1, Frame);
    EXPECT_EQ(trace.back(), "one second");
    Step(2, Frame);
    EXPECT_EQ(trace.back(), "end");
    EXPECT_EQ(engine.GetScheduler().RunningRoutineCount(), 0u);

    std::vector<std::string> stopped;
    timed.StartRoutine(timed.Steps(stopped));
    timed.Object().SetActive(false);
    timed.Object().SetActive(true);
    Step(8, Frame);
    EXPECT_EQ(stopped, (std::vector<std::string>{"begin"}));
}

TEST_F(TimersTest, StepFunctionThatHidesItsOwnObjectEndsSafely) {
    Timed& timed = Make();
    std::vector<std::string> trace;
    timed.StartRoutine(timed.HideSelf(trace));
    Step(4, Frame);
    EXPECT_EQ(trace, (std::vector<std::string>{"hiding"}));
    EXPECT_EQ(engine.GetScheduler().RunningRoutineCount(), 0u);
}

TEST_F(TimersTest, StepFunctionIsDroppedWhenItsObjectIsDestroyed) {
    Timed& timed = Make();
    std::vector<std::string> trace;
    timed.StartRoutine(timed.Steps(trace));
    engine.Destroy(timed.Object());
    Step(8, Frame);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

TEST_F(TimersTest, FrameTimeIsCappedAndTheClockRunsAcrossFrames) {
    Step(1, 2.0f);
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), Time::MaxFrameTime);
    Step(1, Frame);
    EXPECT_NEAR(engine.GetTime().Clock(), Time::MaxFrameTime + Frame, 1e-6);
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndFloatRangeIncludesBothEnds) {
    Random random(3);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(1, 5);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 5);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (int v = 1; v < 5; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 400) << v;
    EXPECT_EQ(random.Range(3, 3), 3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
    }
    Random a(11);
    Random b(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "a seed replays";
}

// The page's C++ library spreads a draw over a range its own way; the game's
// own spreading keeps the desktop's, so seeds give the same games as ever.
TEST(RandomTest, DrawsSpreadOverARangeAsTheDesktopLibraryDoes) {
    struct Span {
        int a;
        int b;
    };
    for (const Span span : {Span{0, 3}, Span{-5, 7}, Span{0, 1000}, Span{std::numeric_limits<int>::min(), 7},
                            Span{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
        Random ours(7);
        std::mt19937_64 engine(7);
        std::uniform_int_distribution<int> library(span.a, span.b - 1);
        for (int i = 0; i < 500; ++i) ASSERT_EQ(ours.Range(span.a, span.b), library(engine)) << span.a << " " << i;
    }
    Random ours(9);
    std::mt19937_64 engine(9);
    std::uniform_int_distribution<std::uint32_t> grid(0, 1u << 24);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(ours.Range(2.0f, 6.0f), 2.0f + 4.0f * (static_cast<float>(grid(engine)) / (1u << 24))) << i;
    }
}

}  // namespace
