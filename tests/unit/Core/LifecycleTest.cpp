/*
 * Pins the order in which components get their calls as objects are shown, hidden, destroyed and
 * copied. A recording component appends its label and the name of the call to one global list, and
 * most tests compare that list with an exact sequence after one or more frames. The creation and
 * enable calls come at once when an object is shown, so set-up code before the first frame already
 * fills the list. Tests that care only about later calls clear it first.
 */
#include <string>
#include <utility>
#include <vector>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Routine.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// Shared by all recorders, so the calls of different objects are kept in the one order in which
// they happened.
std::vector<std::string> g_Calls;

class Recorder : public Component {
public:
    // Invoke and the events below find these methods by the text given here, so a changed name
    // must be changed in the tests too.
    static void RegisterMethods(MethodTable<Recorder>& methods) {
        methods.Add("Call", &Recorder::Call);
        methods.Add("DestroyVictim", &Recorder::DestroyVictim);
        methods.Add("ShowVictim", &Recorder::ShowVictim);
    }
    void Call() { g_Calls.push_back(label + ".call"); }
    void DestroyVictim() { GetEngine().Destroy(*victim); }
    void ShowVictim() { victim->SetActive(true); }
    // A wait of zero still suspends: nothing is logged when the routine starts, and the rest runs
    // in the next Step, after the delayed calls that are due.
    Routine ResumeNextFrame() {
        co_await WaitSeconds(0.0f);
        g_Calls.push_back(label + ".resume");
    }

    std::string label = "r";
    GameObject* victim = nullptr;
    // What it shows in its start, or in its first per-frame step.
    GameObject* showAtStart = nullptr;
    GameObject* showAtUpdate = nullptr;
    // What it hides and destroys in its next per-frame step.
    GameObject* hideAtUpdate = nullptr;
    GameObject* destroyAtUpdate = nullptr;

protected:
    void OnCreate() override { g_Calls.push_back(label + ".create"); }
    void OnEnable() override { g_Calls.push_back(label + ".enable"); }
    void OnDisable() override { g_Calls.push_back(label + ".disable"); }
    void OnStart() override {
        g_Calls.push_back(label + ".start");
        // The pointer is cleared before the object is shown, so the action happens once and later
        // frames do not repeat it.
        if (showAtStart) std::exchange(showAtStart, nullptr)->SetActive(true);
    }
    void OnUpdate() override {
        g_Calls.push_back(label + ".update");
        if (showAtUpdate) std::exchange(showAtUpdate, nullptr)->SetActive(true);
        if (hideAtUpdate) std::exchange(hideAtUpdate, nullptr)->SetActive(false);
        if (destroyAtUpdate) GetEngine().Destroy(*std::exchange(destroyAtUpdate, nullptr));
    }
    void OnLateUpdate() override { g_Calls.push_back(label + ".late"); }
    void OnDestroy() override { g_Calls.push_back(label + ".destroy"); }
};

Recorder& AddRecorder(GameObject& object, std::string label) {
    // Added while hidden so the label is set before the creation call.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    auto* recorder = object.AddComponent<Recorder>();
    recorder->label = std::move(label);
    // For an object that was active, the creation and enable calls are logged here, before any
    // frame runs. One that was hidden stays hidden and gets them when it is first shown.
    object.SetActive(wasActive);
    return *recorder;
}

class LifecycleTest : public BrindleTest::EngineFixture {
protected:
    // The list outlives a test, so whatever an earlier one left in it would spoil the comparison.
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(LifecycleTest, FirstFrameRunsCreateEnableStartUpdateDueCallsAndStepsThenLateAfterAllOfThem) {
    GameObject& a = scene().CreateObject("A");
    GameObject& b = scene().CreateObject("B");
    Recorder& first = AddRecorder(a, "a");
    Recorder& second = AddRecorder(b, "b");
    // The step function is started first: due calls still go before waiting steps.
    second.StartRoutine(second.ResumeNextFrame());
    first.Invoke("Call", 0.0f);
    Step();
    // Each phase goes through all objects before the next begins: both starts come before the
    // first update, and both late calls after the delayed call and the resumed routine. Create and
    // enable stand in pairs because each AddRecorder showed its object before the next was made.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start",
                                                 "a.update", "b.update", "a.call", "b.resume", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, HiddenObjectsGetNoCallsUntilShownAndThenCreateOnce) {
    GameObject& parent = scene().CreateObject("Parent");
    GameObject& child = scene().CreateObject("Child", &parent.GetTransform());
    // Only the parent is hidden; the child's own flag stays on, yet it must get no calls while
    // something above it is hidden.
    parent.SetActive(false);
    AddRecorder(child, "c");
    Step(2);
    EXPECT_TRUE(g_Calls.empty());

    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    // The second showing brings only an enable: create and start belong to the first one and are
    // not repeated.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.create", "c.enable", "c.start", "c.update", "c.late", "c.disable",
                                                 "c.enable", "c.update", "c.late"}));
}

// Whatever a frame shows (in a per-frame step, a delayed call, or a start
// that shows an object made before its own) has its start call before the
// frame ends, so the frame is drawn with its set-up done; its first
// per-frame step comes in the next frame, in creation order.
TEST_F(LifecycleTest, WhatAFrameShowsStartsBeforeTheFrameEndsAndStepsFromTheNext) {
    GameObject& early = scene().CreateObject("Early");
    GameObject& byStep = scene().CreateObject("ByStep");
    GameObject& byCall = scene().CreateObject("ByCall");
    // Hidden before their recorders are added, so AddRecorder leaves them hidden and their
    // creation calls wait for the frame that shows them.
    for (GameObject* hidden : {&early, &byStep, &byCall}) hidden->SetActive(false);
    AddRecorder(early, "e");
    AddRecorder(byStep, "s");
    AddRecorder(byCall, "c");
    Recorder& shower = AddRecorder(scene().CreateObject("Shower"), "x");
    shower.showAtUpdate = &byStep;
    shower.victim = &byCall;
    shower.Invoke("ShowVictim", 0.0f);
    Step();
    // ByStep is created inside the update of Shower and ByCall inside the delayed call, which
    // comes after the updates. Both get their start only after x.late, and neither gets an update
    // or a late call in this frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"x.create", "x.enable", "x.start", "x.update", "s.create", "s.enable",
                                                 "c.create", "c.enable", "x.late", "s.start", "c.start"}));
    g_Calls.clear();
    // A start that shows an object made before its own: that one starts in this frame too.
    Recorder& late = AddRecorder(scene().CreateObject("Late"), "l");
    late.showAtStart = &early;
    Step();
    // Early is shown during the starts, before the updates begin, so it gets its update and late
    // call in this same frame. It goes first because it was made first, although it was shown
    // last. ByStep and ByCall, started at the end of the frame before, now take their first
    // update.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"l.create", "l.enable", "l.start", "e.create", "e.enable", "e.start",
                                                 "e.update", "s.update", "c.update", "x.update", "l.update", "e.late",
                                                 "s.late", "c.late", "x.late", "l.late"}));
}

// A step that hides or destroys objects later in creation order (a knock-out
// hides a team mate and its enemy): they step no more in that frame.
TEST_F(LifecycleTest, WhatAStepHidesOrDestroysStepsNoMoreInThatFrame) {
    Recorder& knocker = AddRecorder(scene().CreateObject("Knocker"), "x");
    GameObject& hidden = scene().CreateObject("Hidden");
    AddRecorder(hidden, "h");
    AddRecorder(scene().CreateObject("Below", &hidden.GetTransform()), "b");
    GameObject& destroyed = scene().CreateObject("Destroyed");
    AddRecorder(destroyed, "d");
    Step();
    g_Calls.clear();
    knocker.hideAtUpdate = &hidden;
    knocker.destroyAtUpdate = &destroyed;
    Step();
    // The disable and destroy calls come at once, inside the update of Knocker and so before
    // x.late. Hiding reaches the child as well: Below is disabled after its parent. None of the
    // three gets an update or a late call.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"x.update", "h.disable", "b.disable", "d.disable", "d.destroy", "x.late"}));
}

TEST_F(LifecycleTest, DestroyGivesLastCallsAndRemovesTheWholeTreeAtTheEndOfTheFrame) {
    GameObject& parent = scene().CreateObject("Parent");
    GameObject& child = scene().CreateObject("Child", &parent.GetTransform());
    AddRecorder(child, "c");
    Step();
    g_Calls.clear();
    engine.Destroy(parent);
    // The whole tree is marked and hidden from lookups at once, but the objects are freed only by
    // the frame that follows, after which the count is 0.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(scene().Find("Parent"), nullptr);
    Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.disable", "c.destroy"}));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

// An authored event whose targets are destroyed during the frame, before the
// end of the frame frees them: the listeners on them must not run.
TEST_F(LifecycleTest, EventSkipsTargetsDestroyedEarlierInTheFrame) {
    Recorder& doomed = AddRecorder(scene().CreateObject("Doomed"), "doomed");
    Recorder& alive = AddRecorder(scene().CreateObject("Alive"), "alive");
    Event event;
    // The two lists go together by index: the method at place i is called on the target at place
    // i.
    event.m_Targets = {&doomed.Object(), &alive.Object()};
    event.m_Methods = {"Call", "Call"};
    engine.Destroy(doomed.Object());
    // Cleared after the destroy, which logs its own disable and destroy calls, so that only what
    // the event runs remains.
    g_Calls.clear();
    event.Invoke(engine.GetLog());
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"alive.call"}));
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u) << "a destroyed target is no content error";
}

TEST_F(LifecycleTest, EventSkipsATargetThatAnEarlierListenerDestroyed) {
    Recorder& killer = AddRecorder(scene().CreateObject("Killer"), "killer");
    Recorder& victim = AddRecorder(scene().CreateObject("Victim"), "victim");
    killer.victim = &victim.Object();
    Event event;
    // Killer stands in the list again after its victim to show that skipping one target does not
    // stop the listeners behind it.
    event.m_Targets = {&killer.Object(), &victim.Object(), &killer.Object()};
    event.m_Methods = {"DestroyVictim", "Call", "Call"};
    g_Calls.clear();
    event.Invoke(engine.GetLog());
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"victim.disable", "victim.destroy", "killer.call"}));
}

// A last call may add a component to its dying object: the component dies
// with it, so nothing keeps it, or a call for it, past the frame.
TEST_F(LifecycleTest, ComponentAddedToADestroyedObjectIsBornDestroyed) {
    GameObject& object = scene().CreateObject("Dying");
    engine.Destroy(object);
    auto* late = object.AddComponent<Recorder>();
    EXPECT_TRUE(late->IsDestroyed());
    // The call must be dropped when it is asked for; left pending, it could come due after its
    // component is gone.
    late->Invoke("Call", 0.0f);
    ASSERT_EQ(engine.GetScheduler().PendingCallCount(), 0u);
    Step(2);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, TimedDestroyWaitsForItsClock) {
    GameObject& effect = scene().CreateObject("Effect");
    engine.Destroy(effect, 4.0f);
    // The times add up to 3.9 and then 4.1, a step of 0.1 on either side of the 4.0 asked for, so
    // rounding in the summed frame times does not decide the result.
    Run(3.9, 0.1f);
    EXPECT_NE(scene().Find("Effect"), nullptr);
    Run(0.2, 0.1f);
    EXPECT_EQ(scene().Find("Effect"), nullptr);
}

TEST_F(LifecycleTest, LookupsBelowAnObjectFindHiddenOnesOnlyWhenAsked) {
    GameObject& root = scene().CreateObject("Root");
    GameObject& hidden = scene().CreateObject("Hidden", &root.GetTransform());
    GameObject& deep = scene().CreateObject("Deep", &hidden.GetTransform());
    deep.AddComponent<Recorder>();
    hidden.SetActive(false);
    // Deep is active itself but lies below a hidden object, which is enough for the plain lookup
    // to pass it over. Find by path, below, reaches it all the same.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(scene().Find("Root/Hidden/Deep"), &deep);

    root.AddComponent<Recorder>();
    std::vector<Recorder*> shown;
    std::vector<Recorder*> all;
    scene().FindComponents(shown);
    scene().FindComponents(all, true);
    // The one shown is the recorder just added to Root; the second is the one on Deep.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(LifecycleTest, CopyOfATemplateKeepsAuthoredValuesAndPointsInsideTheCopy) {
    // Has a link to an object, a link to a component and a plain number, so that each kind of
    // field can be checked in the copy.
    struct Linker : Component {
        GameObject* target = nullptr;
        Recorder* recorder = nullptr;
        int speed = 0;
        void Read(Authored& a) override {
            a("target", target);
            a("recorder", recorder);
            a("speed", speed);
        }
    };
    Platform::Scene& templates = engine.Content().Templates();
    GameObject& prefab = templates.CreateObject("Runner");
    GameObject& ballPoint = templates.CreateObject("BallPoint", &prefab.GetTransform());
    auto* recorder = ballPoint.AddComponent<Recorder>();
    auto* linker = prefab.AddComponent<Linker>();
    linker->target = &ballPoint;
    linker->recorder = recorder;
    linker->speed = 4;
    GameObject& outside = scene().CreateObject("Outside");
    // A second Linker on the same object, pointing outside the template. It is added last, which
    // is why the copy's last component is the one checked for it below.
    auto* outsideLink = prefab.AddComponent<Linker>();
    outsideLink->target = &outside;
    EXPECT_TRUE(g_Calls.empty()) << "templates never run";

    GameObject& copy = engine.Instantiate(prefab, Vec3{0, 1.5f, -11}, Quat{1, 0, 0, 0});
    auto* copiedLinker = copy.GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    EXPECT_EQ(copiedLinker->speed, 4);
    ASSERT_NE(copy.GetTransform().Find("BallPoint"), nullptr);
    // A link to something inside the template must lead to its counterpart in the copy. If it
    // still led to the template, every copy would act on the same BallPoint.
    EXPECT_EQ(copiedLinker->target, &copy.GetTransform().Find("BallPoint")->Object());
    EXPECT_EQ(copiedLinker->recorder, copy.GetComponentInChildren<Recorder>());
    EXPECT_NE(copiedLinker->recorder, recorder);
    EXPECT_EQ(static_cast<Linker*>(copy.Components().back().get())->target, &outside);
    EXPECT_EQ(copy.GetTransform().Position(), (Vec3{0, 1.5f, -11}));
    // No frame has run yet, so these calls come from Instantiate itself. The label is the default
    // "r" because this recorder was added without AddRecorder.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.create", "r.enable"})) << "creation calls run at once";
}

}  // namespace
