// What animation costs in a frame: a squad's worth of animators (100) that
// run, dash and jump on their parameters with cross-fades, clips moving a
// body, its scale and its colour, and 300 curve reads (pickups' flights,
// popups' scales, rotating props); and the heap allocations of such a
// steady frame, which must be none.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchEngine.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/MeshRenderer.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

// Builds an animator controller in code, shares it among 100 members and times whole engine frames
// over them; a second benchmark times curve reads alone. SquadAnimation owns the clips and the
// controller, FillSquad wires each member to them, and SquadMember then drives its own Animator's
// parameters from the frame count. The squad runs for 300 frames before TimeSteadyFrames starts
// counting, so the allocations of first uses stay out of the result.
constexpr int Animators = 100;
constexpr int CurveReadsPerAnimator = 3;
constexpr float FrameTime = 1.0f / 60.0f;

// A hump: 0 at time 0, 1 at 0.5 and 0 again at 1, so a looping clip joins without a jump in value.
AnimationCurve Arc() {
    return AnimationCurve{{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
}

// A team mate's controller: idle, run and dash on two booleans, a jump on a trigger.
struct SquadAnimation {
    SquadAnimation() {
        // The tracks name their target Body, which has to match the child made in FillSquad.
        AnimationTrack bob("Body", "position");
        bob.y = Arc();
        AnimationTrack lean("Body", "rotation");
        lean.x = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 15.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
        AnimationTrack flash("Body", "color");
        flash.g = Arc();
        run.m_Loop = true;
        run.m_Tracks = {bob, lean, flash};
        run.FitLengthToKeys();
        AnimationTrack squash("", "scale");
        squash.y = Arc();
        jump.m_Tracks = {squash, bob};
        jump.FitLengthToKeys();

        controller.m_Bools = {"IsRunning", "IsDashing"};
        controller.m_Triggers = {"Jump"};
        // The states point at this object's own clips, so a copied SquadAnimation would still
        // refer to the original's. Run and Dash share one clip, Dash at twice the speed.
        controller.m_States = {State("Idle", nullptr), State("Run", &run), State("Dash", &run, 2.0f),
                               State("Jump", &jump)};
        // Apart from the trigger, which works from any state, Dash is entered from Run and left to
        // Run. A jump also comes back through Run, even for a member whose IsRunning is false; the
        // second transition then takes it on to Idle.
        controller.m_Transitions = {Bool("Idle", "Run", "IsRunning", true),
                                    Bool("Run", "Idle", "IsRunning", false),
                                    Bool("Run", "Dash", "IsDashing", true),
                                    Bool("Dash", "Run", "IsDashing", false),
                                    Trigger("Jump"),
                                    Exit("Jump", "Run")};
    }
    static AnimatorState State(const char* name, AnimationClip* clip, float speed = 1.0f) {
        AnimatorState state;
        state.m_Name = name;
        state.m_Clip = clip;
        state.m_Speed = speed;
        return state;
    }
    static AnimatorTransition Bool(const char* from, const char* to, const char* name, bool value) {
        AnimatorTransition t;
        t.m_From = from;
        t.m_To = to;
        t.m_Bool = name;
        t.m_BoolValue = value;
        t.m_Duration = 0.1f;
        return t;
    }
    static AnimatorTransition Trigger(const char* name) {
        AnimatorTransition t;
        t.m_AnyState = true;
        t.m_To = "Jump";
        t.m_Trigger = name;
        return t;
    }
    static AnimatorTransition Exit(const char* from, const char* to) {
        AnimatorTransition t;
        t.m_From = from;
        t.m_To = to;
        t.m_ExitTime = 1.0f;
        t.m_Duration = 0.2f;
        return t;
    }
    AnimationClip run;
    AnimationClip jump;
    AnimatorController controller;
};

// Sets the parameters as a team mate copies the runner's, each on its own beat.
class SquadMember : public Component {
public:
    int beat = 0;
    const AnimationCurve* curve = nullptr;
    float sum = 0.0f;

protected:
    void OnUpdate() override {
        Animator& animator = *GetComponent<Animator>();
        const long long frame = GetEngine().GetTime().FrameCount() + beat;
        animator.SetBool("IsRunning", frame % 240 < 200);
        animator.SetBool("IsDashing", frame % 90 < 24);
        if (frame % 150 == 0) animator.SetTrigger("Jump");
        const float t = static_cast<float>(frame % 60) / 60.0f;
        // The reads reach up to 0.2 past t: when frame % 60 is 54 they fall at 0.9, 1.0 and 1.1,
        // the last beyond the curve's end key.
        for (int i = 0; i < CurveReadsPerAnimator; ++i) sum += curve->Evaluate(t + 0.1f * static_cast<float>(i));
    }
};

void FillSquad(Engine& engine, SquadAnimation& animation, const AnimationCurve& curve, Material& outfit) {
    for (int i = 0; i < Animators; ++i) {
        GameObject& member = engine.ActiveScene().CreateObject("Teammate");
        GameObject& body = engine.ActiveScene().CreateObject("Body", &member.GetTransform());
        body.AddComponent<MeshRenderer>()->m_Materials = {&outfit};
        // Kept inactive while it is wired, so the member goes live with its controller and curve
        // in place; OnUpdate dereferences the curve unconditionally.
        member.SetActive(false);
        member.AddComponent<Animator>()->m_Controller = &animation.controller;
        auto* squad = member.AddComponent<SquadMember>();
        // Shifts each member's pattern by 7 frames. As 7 and the jump's period of 150 share no
        // factor, no two of the 100 members set the trigger in the same frame.
        squad->beat = i * 7;
        squad->curve = &curve;
        member.SetActive(true);
    }
}

void BM_SquadAnimationFrame(benchmark::State& state) {
    Engine engine(QuietSettings());
    SquadAnimation animation;
    const AnimationCurve curve = Arc();
    Material outfit;
    FillSquad(engine, animation, curve, outfit);
    // Past the first uses (own material copies) and through every state once.
    for (int i = 0; i < 300; ++i) engine.Frame(FrameTime);
    TimeSteadyFrames(state, engine, FrameTime);
    // One item is one animator in one frame.
    state.SetItemsProcessed(state.iterations() * Animators);
}
BENCHMARK(BM_SquadAnimationFrame)->Unit(benchmark::kMicrosecond);

void BM_CurveEvaluate(benchmark::State& state) {
    const AnimationCurve curve = Arc();
    float t = 0.0f;
    float sum = 0.0f;
    for (auto _ : state) {
        sum += curve.Evaluate(t);
        // Sweeps from before the first key to past the last: t climbs until it exceeds 1.2, is
        // read there once, then restarts at -0.2.
        t = t > 1.2f ? -0.2f : t + 0.013f;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CurveEvaluate);

}  // namespace
