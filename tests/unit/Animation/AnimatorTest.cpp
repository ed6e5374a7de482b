/*
 * Drives an animator through a small controller and checks which state it is in, what happens to
 * its parameters and how the state's clip moves a child object. Helpers build states and
 * transitions; the fixture joins them into one controller, which a test may extend before it adds
 * an animator. A test then sets parameters and steps frames, since transitions are taken during a
 * frame. The frame that enters a state leaves it at time 0, so after n frames from the trigger the
 * clip has run for n - 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// Equal to the fixture's default step, so expected times can be written as a number of frames.
constexpr float Frame = 1.0f / 60.0f;

// Both tangents are the slope of the chord, which gives a straight line: Ramp(0, 1, 0.5, 2) has
// slope 2 and reads 1.5 at t = 0.25. The times must differ.
AnimationCurve Ramp(float t0, float v0, float t1, float v1) {
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

// A null clip is allowed and makes a state that moves nothing.
AnimatorState State(std::string name, AnimationClip* clip) {
    AnimatorState state;
    state.m_Name = std::move(name);
    state.m_Clip = clip;
    return state;
}

// "*" stands for any state and sets the flag in place of a source name. The helpers below add one
// condition each to what this returns.
AnimatorTransition Transition(std::string from, std::string to) {
    AnimatorTransition transition;
    transition.m_AnyState = from == "*";
    if (!transition.m_AnyState) transition.m_From = std::move(from);
    transition.m_To = std::move(to);
    return transition;
}

AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
    AnimatorTransition transition = Transition(std::move(from), std::move(to));
    transition.m_Trigger = std::move(trigger);
    return transition;
}

AnimatorTransition OnBool(std::string from, std::string to, std::string name, bool value) {
    AnimatorTransition transition = Transition(std::move(from), std::move(to));
    transition.m_Bool = std::move(name);
    transition.m_BoolValue = value;
    return transition;
}

// The exit time is a fraction of the clip's length, not seconds: 1.0 on the half-second shot means
// 0.5 s. A duration of 0 switches without a fade.
AnimatorTransition AtExit(std::string from, std::string to, float exitTime, float duration = 0.0f) {
    AnimatorTransition transition = Transition(std::move(from), std::move(to));
    transition.m_ExitTime = exitTime;
    transition.m_Duration = duration;
    return transition;
}

// The runner's controller, in small: idle and run on "IsRunning", a shot and
// a fall from any state, the shot going back to idle at its end.
class AnimatorTest : public BrindleTest::EngineFixture {
protected:
    AnimatorTest() {
        // One unit in one second, so the body's height equals the clip's normalized time during
        // the first cycle.
        run.m_Loop = true;
        run.m_Tracks.push_back(AnimationTrack("Body", "position"));
        run.m_Tracks.back().y = Ramp(0.0f, 0.0f, 1.0f, 1.0f);
        run.FitLengthToKeys();
        shoot.m_Tracks.push_back(AnimationTrack("Body", "scale"));
        shoot.m_Tracks.back().x = Ramp(0.0f, 1.0f, 0.5f, 2.0f);
        shoot.FitLengthToKeys();

        // Gives the controller the path that its warnings quote.
        controller.Bind(nullptr, "animations/Runner");
        controller.m_Bools = {"IsRunning"};
        controller.m_Triggers = {"Shoot", "Die", "Celebrate"};
        // No default state is named, so the first in the list, "Idle", is where an animator
        // starts.
        controller.m_States = {State("Idle", nullptr), State("Run", &run), State("Shoot", &shoot),
                               State("Die", nullptr)};
        // No transition here takes "Celebrate", which leaves it free for the tests of an untaken
        // trigger and of the cross-fade.
        controller.m_Transitions = {OnBool("Idle", "Run", "IsRunning", true), OnBool("Run", "Idle", "IsRunning", false),
                                    OnTrigger("*", "Shoot", "Shoot"), AtExit("Shoot", "Idle", 1.0f),
                                    OnTrigger("*", "Die", "Die")};
    }

    GameObject& Runner() {
        GameObject& runner = scene().CreateObject("Runner");
        scene().CreateObject("Body", &runner.GetTransform());
        return runner;
    }

    Animator& AddAnimator(GameObject& object) {
        // The controller has to be set before the object is shown, as the animator enters its
        // first state at that moment, without waiting for a frame.
        object.SetActive(false);
        auto* animator = object.AddComponent<Animator>();
        animator->m_Controller = &controller;
        object.SetActive(true);
        return *animator;
    }

    Transform& Body(GameObject& runner) { return *runner.GetTransform().Find("Body"); }

    AnimationClip run;
    AnimationClip shoot;
    AnimatorController controller;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndABooleanMovesItBothWays) {
    Animator& animator = AddAnimator(Runner());
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetBool("IsRunning", true);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    Step(5);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    animator.SetBool("IsRunning", false);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerFiresOnceIsConsumedAndTheStateLeavesAtItsExitTime) {
    Animator& animator = AddAnimator(Runner());
    animator.SetTrigger("Shoot");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    EXPECT_FALSE(animator.IsTriggerSet("Shoot"));
    // Counts how often the trigger was set, so it stays at 1 after the trigger is consumed.
    EXPECT_EQ(animator.TriggerCount("Shoot"), 1);
    // Not started over by the any-state transition in the next frames.
    Step(10);
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    // The entering frame adds no time: ten frames are 1/6 s, a third of the half-second clip.
    EXPECT_NEAR(animator.NormalizedTime(), 10.0f * Frame / 0.5f, 1e-4f);
    // 1/6 + 0.4 is about 0.57 s, past the exit at 0.5 s.
    Run(0.4);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // A trigger that no transition takes stays set.
    animator.SetTrigger("Celebrate");
    Step(3);
    EXPECT_TRUE(animator.IsTriggerSet("Celebrate"));
}

TEST_F(AnimatorTest, AnyStateTriggerInterruptsAndStartsItsStateOverButABooleanDoesNot) {
    // Has to be added before the animator, which goes through the controller's transitions when it
    // starts.
    controller.m_Transitions.push_back(OnBool("*", "Run", "IsRunning", true));
    Animator& animator = AddAnimator(Runner());
    animator.SetBool("IsRunning", true);
    Step(20);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // A held boolean leads into Run (in the first frame) but does not restart it every frame.
    EXPECT_NEAR(animator.NormalizedTime(), 19.0f * Frame, 1e-4f);
    // Must be cleared, or the any-state boolean would lead out of "Die" into "Run" again.
    animator.SetBool("IsRunning", false);
    animator.SetTrigger("Die");
    Step(30);
    EXPECT_EQ(animator.CurrentStateName(), "Die");
    // Set while already in "Die": a trigger may enter the state it is in, and the time goes back
    // to 0.
    animator.SetTrigger("Die");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Die");
    EXPECT_NEAR(animator.NormalizedTime(), 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, ATriggerSetInThisFramesStepIsSeenInThisFrame) {
    class Shooter : public Component {
    protected:
        void OnUpdate() override { GetComponent<Animator>()->SetTrigger("Shoot"); }
    };
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    // Added after the animator, yet its trigger must count in the same frame, so transitions have
    // to be tried after the components' updates.
    runner.AddComponent<Shooter>();
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
}

TEST_F(AnimatorTest, UnknownParameterIsIgnoredWithOneWarningPerName) {
    Animator& animator = AddAnimator(Runner());
    for (int i = 0; i < 3; ++i) animator.SetBool("IsRuning", true);
    animator.SetTrigger("Jmup");
    // Reading an undeclared boolean gives false and adds no second warning.
    EXPECT_FALSE(animator.GetBool("IsRuning"));
    EXPECT_EQ(engine.GetLog().Count("has no boolean \"IsRuning\""), 1u);
    EXPECT_EQ(engine.GetLog().Count("has no trigger \"Jmup\""), 1u);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATransitionNamingAMissingStateOrParameterIsLeftOutWithOneWarning) {
    // Put in front, so they get the indices 0 and 1 quoted in the warnings. Were the first one
    // kept, it would claim the "Shoot" trigger ahead of the fixture's own transition.
    controller.m_Transitions.insert(controller.m_Transitions.begin(),
                                    {OnTrigger("*", "Dance", "Shoot"), OnBool("Idle", "Shoot", "IsFlying", true)});
    Animator& first = AddAnimator(Runner());
    // A second animator on the same controller must not repeat the warnings.
    AddAnimator(Runner());
    EXPECT_EQ(engine.GetLog().Count("controller \"animations/Runner\": transitions[0]: no state \"Dance\""), 1u);
    EXPECT_EQ(engine.GetLog().Count("transitions[1]: no boolean \"IsFlying\""), 1u);
    first.SetTrigger("Shoot");
    Step();
    EXPECT_EQ(first.CurrentStateName(), "Shoot");
}

TEST_F(AnimatorTest, ShowingTheObjectAgainRestartsTheDefaultStateAndKeepsParameters) {
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    animator.SetBool("IsRunning", true);
    Step();
    runner.SetActive(false);
    runner.SetActive(true);
    // Checked before any frame is run: hiding and showing alone resets the state. The kept boolean
    // then leads back to "Run" in the next frame.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.GetBool("IsRunning"));
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, ACopyStartsAfreshWithTheSameController) {
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    animator.SetBool("IsRunning", true);
    Step();
    GameObject& copy = engine.Instantiate(runner);
    Animator& copied = *copy.GetComponent<Animator>();
    EXPECT_EQ(copied.CurrentStateName(), "Idle");
    // State and parameters are the animator's own and are not copied, while the controller is, as
    // the trigger below shows.
    EXPECT_FALSE(copied.GetBool("IsRunning"));
    copied.SetTrigger("Shoot");
    Step();
    EXPECT_EQ(copied.CurrentStateName(), "Shoot");
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, TheClipOfTheStateMovesTheNamedChild) {
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    animator.SetBool("IsRunning", true);
    // One frame to enter "Run" and 30 to advance it: 0.5 s, height 0.5.
    Step(31);
    EXPECT_NEAR(Body(runner).LocalPosition().y, 30.0f * Frame, 1e-4f);
    animator.SetTrigger("Shoot");
    Step();
    // Scale is now the shot's; what the run moved stays where it was left.
    EXPECT_NEAR(Body(runner).LocalScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Body(runner).LocalPosition().y, 30.0f * Frame, 1e-4f);
}

// The tracks are bound once; a body that is replaced, or hung elsewhere,
// must still be found by its path, and a gone one no longer moved.
TEST_F(AnimatorTest, TheClipFollowsTheNamedChildWhenTheTreeBelowChanges) {
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    animator.SetBool("IsRunning", true);
    Step(10);
    Transform& first = Body(runner);
    engine.Destroy(first.Object());
    GameObject& second = scene().CreateObject("Body", &runner.GetTransform());
    // The run goes on over the change of body: 9 frames before it and 10 after make 19.
    Step(10);
    EXPECT_NEAR(second.GetTransform().LocalPosition().y, 19.0f * Frame, 1e-4f);

    // Moved out from below the runner, it is no longer his body.
    second.GetTransform().SetParent(nullptr);
    const float left = second.GetTransform().LocalPosition().y;
    Step(5);
    // Compared exactly, because nothing may write to it any more.
    EXPECT_EQ(second.GetTransform().LocalPosition().y, left);
    GameObject& third = scene().CreateObject("Body", &runner.GetTransform());
    Step();
    // The clip's time also ran through the five frames without a body: 19 + 5 + 1 = 25.
    EXPECT_NEAR(third.GetTransform().LocalPosition().y, 25.0f * Frame, 1e-4f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheTwoClipsOverItsDuration) {
    AnimationClip lift;
    // Set by hand, as the single key at time 0 would give no length.
    lift.m_Length = 1.0f;
    lift.m_Tracks.push_back(AnimationTrack("Body", "position"));
    lift.m_Tracks.back().y = AnimationCurve{{0.0f, 3.0f, 0.0f, 0.0f}};
    controller.m_States.push_back(State("Lift", &lift));
    AnimatorTransition fade = OnTrigger("Run", "Lift", "Celebrate");
    fade.m_Duration = 0.5f;
    controller.m_Transitions.push_back(fade);
    GameObject& runner = Runner();
    Animator& animator = AddAnimator(runner);
    animator.SetBool("IsRunning", true);
    Step();
    animator.SetTrigger("Celebrate");
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    Run(0.25);
    // Half-way: half the run's height (which still rises) and half of 3.
    const float runHeight = 16.0f * Frame;
    EXPECT_NEAR(Body(runner).LocalPosition().y, 0.5f * runHeight + 0.5f * 3.0f, 0.02f);
    // 0.55 s in all, past the fade's 0.5, so the run no longer has a share.
    Run(0.3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(Body(runner).LocalPosition().y, 3.0f, 1e-5f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndAnUnknownOneIsIgnoredWithAWarning) {
    Animator& animator = AddAnimator(Runner());
    // Takes effect at once, with no frame in between; the result tells whether the state exists.
    EXPECT_TRUE(animator.Play("Die"));
    EXPECT_EQ(animator.CurrentStateName(), "Die");
    EXPECT_FALSE(animator.Play("Dye"));
    EXPECT_EQ(animator.CurrentStateName(), "Die");
    EXPECT_TRUE(engine.GetLog().Contains("has no state \"Dye\""));
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerKeepsItsParameters) {
    GameObject& object = scene().CreateObject("Transition");
    object.SetActive(false);
    auto* animator = object.AddComponent<Animator>();
    // Without a controller the names come from the component's own list. No transition can consume
    // the trigger, so it stays set after the frame.
    animator->m_Triggers = {"TransitionIn", "TransitionOut"};
    object.SetActive(true);
    animator->SetTrigger("TransitionOut");
    Step();
    EXPECT_TRUE(animator->IsTriggerSet("TransitionOut"));
    EXPECT_EQ(animator->TriggerCount("TransitionOut"), 1);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

}  // namespace
