#pragma once
// An animation controller on an object: named booleans and triggers that
// the game sets, and, with an AnimatorController, the state they drive and
// the clip that state plays on the object and the objects below it.
//
// The parameters are the animator's own authored names plus those of its
// controller. Setting one it lacks is ignored with one warning (a typo in a
// name must show, but must not stop the game).
//
// When it steps: in the late phase of the frame (OnLateUpdate), so that a
// parameter set anywhere in this frame's steps, delayed calls or step
// functions is seen in the same frame. Late steps run in creation order, so
// another late step (the follow camera) sees this frame's pose only when its
// component came after the animator: clips should move bodies and screen
// parts, not what the camera follows (the runner's root). One step advances
// the state's time by the frame time, calls the clip's events that time
// passed, takes at most one transition (any-state transitions are looked at
// first, and also during a cross-fade), and writes the pose. A state is
// entered from its start; showing the object again restarts the
// controller's default state, keeping the parameters.
//
// An event calls, on every component of the animator's object that
// registered a method of its name (RegisterMethods), that method; one at
// time 0 runs in the first step of its state. Bad controller content (a
// transition to a state that is not there, a parameter it lacks, a track of
// an unknown property or of a missing object) is one warning and is left out.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/AnimationTrack.h"
#include "Platform/Core/Component.h"

namespace Platform {

class AnimationClip;
class AnimatorController;
struct AnimatorTransition;

class Animator : public Component {
public:
    static constexpr const char* TypeName = "Animator";

    Animator() = default;
    // A copy takes the authored values; its state and parameters start afresh.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;

    void Read(Authored& a) override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger stays set until a transition it fires consumes it.
    bool IsTriggerSet(std::string_view name) const;
    // Times the trigger has been set since the animator was created.
    int TriggerCount(std::string_view name) const;

    // The state playing now; empty without a controller or states.
    const std::string& CurrentStateName() const;
    // Seconds in the state over its clip's length: 1 at the end of the first
    // play, growing on for a looping clip. A state without a clip (or with an
    // empty one) counts as one second long.
    float NormalizedTime() const;
    bool IsInTransition() const { return m_Previous >= 0; }
    // Enters the state at once, from its start, without a cross-fade. An
    // unknown name is ignored with one warning; returns whether it played.
    bool Play(std::string_view state);

    std::vector<std::string> m_Bools;
    std::vector<std::string> m_Triggers;
    // Authored; read when the object is first shown.
    AnimatorController* m_Controller = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    struct Parameter {
        bool value = false;
        int count = 0;
    };
    // A controller transition with its names turned into indices.
    struct Link {
        const AnimatorTransition* transition = nullptr;
        int from = -1;
        int to = -1;
        int trigger = -1;
        int boolean = -1;
    };

    void MergeControllerParameters();
    void LinkTransitions();
    bool LinkTransition(const AnimatorTransition& transition, std::size_t index, Link& link);
    void WarnController(std::size_t index, const std::string& problem);
    void CheckClipTracks();

    Parameter* Find(const std::vector<std::string>& names, std::vector<Parameter>& values, std::string_view name,
                    const char* kind);
    const Parameter* Find(const std::vector<std::string>& names, const std::vector<Parameter>& values,
                          std::string_view name) const;
    void WarnMissing(std::string_view name, const char* kind);

    void Step(float deltaTime);
    void AdvanceTimes(float deltaTime);
    // Calls the events of the state's clip from the last step's clip time to this one's.
    void FireEvents();
    // False when the call hid or destroyed the object: the step ends there.
    bool CallEvent(const std::string& method);
    const Link* ReadyTransition() const;
    bool IsReady(const Link& link) const;
    void Fire(const Link& link);
    void Enter(int state);
    void ApplyPose();
    std::vector<TrackBinding>& BindingsOf(const AnimationClip& clip);
    void CrossFade(const AnimationClip* from, const AnimationClip* to, float weight);
    const AnimationClip* ClipOf(int state) const;
    float SpeedOf(int state) const;

    std::vector<Parameter> m_BoolValues;
    std::vector<Parameter> m_TriggerValues;
    // Names already warned about: a typo set every frame costs a lookup, not
    // a message built and dropped each time.
    std::vector<std::string> m_Missing;
    bool m_Merged = false;

    std::vector<Link> m_Links;
    int m_State = -1;
    float m_StateTime = 0.0f;
    // The state's time at the last step's events; below 0 before the first.
    float m_EventTime = -1.0f;
    // The state faded out of, while a cross-fade runs; -1 otherwise.
    int m_Previous = -1;
    float m_PreviousTime = 0.0f;
    float m_FadeTime = 0.0f;
    float m_FadeDuration = 0.0f;

    // The playing clip's tracks bound to their objects: found by path when the
    // state is entered, and again only when an object joins or leaves the
    // tree below the animator.
    const AnimationClip* m_BoundClip = nullptr;
    unsigned long long m_BoundTree = 0;
    std::vector<TrackBinding> m_Bindings;
};

}  // namespace Platform
