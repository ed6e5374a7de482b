/*
 * Plays a controller's states on an object: each late update advances the state's time, fires clip
 * events, takes at most one transition and writes the pose. Creation first merges the controller's
 * parameter names with the authored ones and then resolves transitions to indices, so that the
 * per-frame checks compare numbers and not names. Parameters may be set before creation, because
 * the setters do the merge themselves. Enter is the one way into a state; a transition with a
 * duration then also remembers the state it left, and the pose is a cross-fade until that time has
 * passed.
 */
#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

// CurrentStateName returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string NoState;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// New names go at the end, so indices already in use stay valid: "open" merged with "open" and
// "lit" leaves "open" at 0 and puts "lit" at 1.
void AddMissing(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& name : more)
        if (IndexOf(names, name) < 0) names.push_back(name);
}

}  // namespace

// A copy takes the names and the controller but not the parameter values, the playing state, the
// links or the bindings, which point at the original's objects.
Animator::Animator(const Animator& other)
    : Component(other), m_Bools(other.m_Bools), m_Triggers(other.m_Triggers), m_Controller(other.m_Controller) {}

void Animator::Read(Authored& a) {
    a("bools", m_Bools);
    a("triggers", m_Triggers);
    a("controller", m_Controller);
}

void Animator::OnCreate() {
    // The order matters: linking looks up parameter indices in the lists that the merge completes.
    MergeControllerParameters();
    LinkTransitions();
}

void Animator::OnEnable() {
    // Enabling starts over from the default state, while parameter values are kept: a trigger set
    // while the object was hidden can still fire. Without a controller the state stays -1 and Step
    // does nothing.
    m_State = -1;
    if (m_Controller) Enter(m_Controller->DefaultState());
}

void Animator::OnStart() {
    CheckClipTracks();
    // Room for the bindings of every state's clip: entering a state in play,
    // as a team mate does when he joins, allocates nothing.
    if (!m_Controller) return;
    // A reserve never shrinks the vector, so the loop ends with room for the clip with the most
    // tracks.
    for (const AnimatorState& state : m_Controller->m_States)
        if (state.m_Clip) m_Bindings.reserve(state.m_Clip->m_Tracks.size());
}

void Animator::OnLateUpdate() { Step(GetEngine().GetTime().DeltaTime()); }

// Parameters ----------------------------------------------------------------

void Animator::MergeControllerParameters() {
    if (m_Merged) return;
    m_Merged = true;
    if (m_Controller) {
        AddMissing(m_Bools, m_Controller->m_Bools);
        AddMissing(m_Triggers, m_Controller->m_Triggers);
    }
    // Values set before the object was first shown are kept.
    m_BoolValues.resize(m_Bools.size());
    m_TriggerValues.resize(m_Triggers.size());
}

// The pointer leads into `values` and holds only until that vector is resized, so callers use it
// at once. The merge comes first so that a name known only to the controller is found before
// OnCreate has run.
Animator::Parameter* Animator::Find(const std::vector<std::string>& names, std::vector<Parameter>& values,
                                    std::string_view name, const char* kind) {
    MergeControllerParameters();
    values.resize(names.size());
    const int index = IndexOf(names, name);
    if (index >= 0) return &values[static_cast<std::size_t>(index)];
    WarnMissing(name, kind);
    return nullptr;
}

void Animator::WarnMissing(std::string_view name, const char* kind) {
    // The list of names already reported keeps a call repeated every frame from building the
    // message again.
    for (const std::string& missing : m_Missing)
        if (missing == name) return;
    m_Missing.emplace_back(name);
    GetEngine().GetLog().WarningOnce(
        "Animation", "animator on \"" + Object().Name() + "\" has no " + kind + " \"" + std::string(name) + "\"");
}

// The reading side neither merges nor warns. An unknown name, or one whose value has no slot yet,
// gives null, which the getters turn into false or 0.
const Animator::Parameter* Animator::Find(const std::vector<std::string>& names, const std::vector<Parameter>& values,
                                          std::string_view name) const {
    const int index = IndexOf(names, name);
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return nullptr;
    return &values[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Find(m_Bools, m_BoolValues, name, "boolean")) {
        parameter->value = value;
        ++parameter->count;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(m_Bools, m_BoolValues, name);
    return parameter && parameter->value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(m_Triggers, m_TriggerValues, name, "trigger")) {
        parameter->value = true;
        // The count grows with each set and is not lowered when the trigger is reset or used, so
        // it tells how often the trigger was set, not whether it is pending.
        ++parameter->count;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(m_Triggers, m_TriggerValues, name, "trigger")) parameter->value = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* parameter = Find(m_Triggers, m_TriggerValues, name);
    return parameter && parameter->value;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* parameter = Find(m_Triggers, m_TriggerValues, name);
    return parameter ? parameter->count : 0;
}

// The controller's names, checked once ----------------------------------------

void Animator::LinkTransitions() {
    // Links hold pointers into the controller's transition list, so that list must not change
    // while they are in use.
    m_Links.clear();
    if (!m_Controller) return;
    const auto& transitions = m_Controller->m_Transitions;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        Link link;
        if (LinkTransition(transitions[i], i, link)) m_Links.push_back(link);
    }
    // Any-state transitions are looked at first.
    std::stable_partition(m_Links.begin(), m_Links.end(), [](const Link& l) { return l.transition->m_AnyState; });
}

// Fills `link` with indices and returns false at the first name that cannot be resolved, after a
// warning; LinkTransitions then drops the transition. An any-state transition gets no `from`, as
// IsReady does not read it for one.
bool Animator::LinkTransition(const AnimatorTransition& transition, std::size_t index, Link& link) {
    link.transition = &transition;
    link.to = m_Controller->FindState(transition.m_To);
    if (link.to < 0) {
        WarnController(index, "no state \"" + transition.m_To + "\" to go to");
        return false;
    }
    if (!transition.m_AnyState) {
        link.from = m_Controller->FindState(transition.m_From);
        if (link.from < 0) {
            WarnController(index, "no state \"" + transition.m_From + "\" to leave");
            return false;
        }
    }
    if (!transition.m_Trigger.empty()) {
        link.trigger = IndexOf(m_Triggers, transition.m_Trigger);
        if (link.trigger < 0) {
            WarnController(index, "no trigger \"" + transition.m_Trigger + "\"");
            return false;
        }
    }
    if (!transition.m_Bool.empty()) {
        link.boolean = IndexOf(m_Bools, transition.m_Bool);
        if (link.boolean < 0) {
            WarnController(index, "no boolean \"" + transition.m_Bool + "\"");
            return false;
        }
    }
    return true;
}

void Animator::WarnController(std::size_t index, const std::string& problem) {
    GetEngine().GetLog().WarningOnce("Animation", "controller \"" + m_Controller->Path() + "\": transitions[" +
                                                      std::to_string(index) + "]: " + problem +
                                                      "; the transition is left out");
}

// Reports tracks that cannot be bound, once at the start. It changes nothing: playing skips such
// tracks by their empty binding.
void Animator::CheckClipTracks() {
    if (!m_Controller) return;
    for (const AnimatorState& state : m_Controller->m_States) {
        if (!state.m_Clip) continue;
        const auto& tracks = state.m_Clip->m_Tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string where = "clip \"" + state.m_Clip->Path() + "\": tracks[" + std::to_string(i) + "]: ";
            if (tracks[i].Property() == AnimatedProperty::Unknown)
                GetEngine().GetLog().WarningOnce(
                    "Animation", where + "unknown property \"" + tracks[i].m_Property +
                                     "\" (position, rotation, scale, color or active); the track is left out");
            else if (!TrackBinding::Find(Object(), tracks[i]).object)
                GetEngine().GetLog().WarningOnce("Animation", where + "no object \"" + tracks[i].m_Path +
                                                                  "\" below \"" + Object().Name() +
                                                                  "\"; the track is skipped");
        }
    }
}

// States ------------------------------------------------------------------------

const std::string& Animator::CurrentStateName() const {
    if (!m_Controller || m_State < 0) return NoState;
    return m_Controller->m_States[static_cast<std::size_t>(m_State)].m_Name;
}

const AnimationClip* Animator::ClipOf(int state) const {
    if (!m_Controller || state < 0) return nullptr;
    return m_Controller->m_States[static_cast<std::size_t>(state)].m_Clip;
}

float Animator::SpeedOf(int state) const {
    if (!m_Controller || state < 0) return 0.0f;
    return m_Controller->m_States[static_cast<std::size_t>(state)].m_Speed;
}

// Not wrapped for looping clips: 3 seconds into a clip of 2 gives 1.5. Without a clip, or with one
// of no length, it is the plain state time in seconds, and exit times are then compared with that.
float Animator::NormalizedTime() const {
    const AnimationClip* clip = ClipOf(m_State);
    if (!clip || !(clip->Length() > 0.0f)) return m_StateTime;
    return m_StateTime / clip->Length();
}

bool Animator::Play(std::string_view state) {
    const int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        WarnMissing(state, "state");
        return false;
    }
    Enter(index);
    return true;
}

// Starts `state` from 0 and ends any fade. Forgetting the bound clip makes the next plain pose
// bind again, even when the same state is entered anew.
void Animator::Enter(int state) {
    m_BoundClip = nullptr;
    m_State = state;
    m_StateTime = 0.0f;
    // Below 0, so that an event authored at time 0 is later than it and fires on the first step.
    m_EventTime = -1.0f;
    m_Previous = -1;
}

void Animator::Step(float deltaTime) {
    if (m_State < 0) return;
    AdvanceTimes(deltaTime);
    FireEvents();
    // An event's method may have hidden or destroyed the object, and then neither a transition nor
    // a pose may follow.
    if (m_State < 0 || !Object().ActiveInHierarchy() || Object().IsDestroyed()) return;
    // The transition comes before the pose, so the step that fires it already shows the new state,
    // or the start of the fade.
    if (const Link* ready = ReadyTransition()) Fire(*ready);
    ApplyPose();
}

// Fires the events whose time lies after the last step's time and up to the present one, so each
// passing is met by one step only.
void Animator::FireEvents() {
    const AnimationClip* clip = ClipOf(m_State);
    const float from = m_EventTime;
    // Moved forward before any method is called: an event that enters another state resets it
    // through Enter, and a later assignment would undo that.
    m_EventTime = m_StateTime;
    if (!clip || clip->m_Events.empty()) return;
    const float length = clip->Length();
    const int state = m_State;
    for (const AnimationEvent& event : clip->m_Events) {
        // In state time, the event's first time after `from`: a looping clip
        // passes it again every length (once per step, however long).
        float at = event.m_Time;
        // With a length of 2, an event at 0.5 and `from` at 2.6, floor(2.1 / 2) + 1 is 2 cycles,
        // which puts the next passing at 4.5.
        if (clip->Loops() && length > 0.0f && at <= from) at += length * (std::floor((from - at) / length) + 1.0f);
        if (at > from && at <= m_StateTime && !CallEvent(event.m_Method)) return;
        // An event may have entered another state (Play): the rest are not this one's.
        if (m_State != state) return;
    }
}

// Calls the method on every component here that registered it. False means that the object was
// hidden or destroyed by a call, so the caller must stop; a name that nobody registered is only
// reported and returns true.
bool Animator::CallEvent(const std::string& method) {
    GameObject& object = Object();
    bool called = false;
    // By index: a method may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (const ComponentMethod* found = component.Type().FindMethod(method)) {
            (*found)(component);
            called = true;
            if (object.IsDestroyed() || !object.ActiveInHierarchy()) return false;
        }
    }
    if (!called)
        GetEngine().GetLog().WarningOnce("Animation", "animator on \"" + object.Name() + "\": clip event \"" + method +
                                                          "\" names no method of a component here");
    return true;
}

// State times run at their state's speed, but the fade runs in unscaled step time, so a fast state
// does not shorten it.
void Animator::AdvanceTimes(float deltaTime) {
    m_StateTime += deltaTime * SpeedOf(m_State);
    if (m_Previous < 0) return;
    m_PreviousTime += deltaTime * SpeedOf(m_Previous);
    m_FadeTime += deltaTime;
    // Ending the fade here keeps the weight in ApplyPose below 1: with a duration of 0.25 and
    // steps of 0.1, the weights are 0, 0.4 and 0.8, and the next step shows the new clip alone.
    if (m_FadeTime >= m_FadeDuration) m_Previous = -1;
}

// The first ready link wins, so within any-state links and within the others, the authored order
// is the priority.
const Animator::Link* Animator::ReadyTransition() const {
    for (const Link& link : m_Links)
        if (IsReady(link)) return &link;
    return nullptr;
}

// All conditions a link has must hold together. Ordinary links also wait until a running fade is
// over, while any-state links may interrupt it.
bool Animator::IsReady(const Link& link) const {
    const AnimatorTransition& transition = *link.transition;
    if (transition.m_AnyState) {
        // Only a trigger starts the playing state over; a boolean that holds
        // would otherwise restart it every frame.
        if (link.to == m_State && link.trigger < 0) return false;
    } else if (link.from != m_State || IsInTransition()) {
        return false;
    }
    if (link.trigger >= 0 && !m_TriggerValues[static_cast<std::size_t>(link.trigger)].value) return false;
    if (link.boolean >= 0 && m_BoolValues[static_cast<std::size_t>(link.boolean)].value != transition.m_BoolValue)
        return false;
    // An exit time of 0 or less sets no condition. One of 0.9 on a clip of 2 seconds is met from
    // 1.8 seconds on.
    return !(transition.m_ExitTime > 0.0f) || NormalizedTime() >= transition.m_ExitTime;
}

void Animator::Fire(const Link& link) {
    // Only the trigger of the link that fires is used up; others stay set until their own link
    // fires or they are reset.
    if (link.trigger >= 0) m_TriggerValues[static_cast<std::size_t>(link.trigger)].value = false;
    const int from = m_State;
    const float fromTime = m_StateTime;
    // Enter clears the time and the previous state, so the old values are saved before it and the
    // fade is set up after it. A state left without a clip has no pose to fade from, and the
    // switch is immediate.
    Enter(link.to);
    if (link.transition->m_Duration > 0.0f && ClipOf(from)) {
        m_Previous = from;
        m_PreviousTime = fromTime;
        m_FadeTime = 0.0f;
        m_FadeDuration = link.transition->m_Duration;
    }
}

// The pose ------------------------------------------------------------------------

void Animator::ApplyPose() {
    const AnimationClip* clip = ClipOf(m_State);
    if (IsInTransition()) {
        CrossFade(ClipOf(m_Previous), clip, m_FadeTime / m_FadeDuration);
    } else if (clip) {
        clip->Apply(BindingsOf(*clip), clip->ClipTime(m_StateTime));
    }
}

// Bindings are reused while the clip and the object tree stay the same. Binding again after a
// change in the tree keeps them from pointing at objects that are gone; reusing them otherwise
// preserves the rotation angles they remember.
std::vector<TrackBinding>& Animator::BindingsOf(const AnimationClip& clip) {
    const unsigned long long tree = GetTransform().TreeChangedAt();
    if (&clip != m_BoundClip || tree != m_BoundTree) {
        clip.Bind(Object(), m_Bindings);
        m_BoundClip = &clip;
        m_BoundTree = tree;
    }
    return m_Bindings;
}

// Weight 0 is the old pose and 1 the new one: values 2 and 6 at 0.25 give 3. Either clip may be
// null. The bindings made here last for one track only, apart from those kept by BindingsOf.
void Animator::CrossFade(const AnimationClip* from, const AnimationClip* to, float weight) {
    GameObject& root = Object();
    const float fromTime = from ? from->ClipTime(m_PreviousTime) : 0.0f;
    const float toTime = to ? to->ClipTime(m_StateTime) : 0.0f;
    if (to) {
        for (const AnimationTrack& track : to->m_Tracks) {
            TrackBinding binding = TrackBinding::Find(root, track);
            if (!binding.object) continue;
            const AnimationTrack* old = from ? from->Matching(track) : nullptr;
            // With nothing to blend from, the new value applies at once. So does an active flag,
            // which has no state between shown and hidden.
            if (!old || track.Property() == AnimatedProperty::Active) {
                binding.Write(SampleOnto(track, binding, toTime));
                continue;
            }
            // One reading serves both samples, so a channel without keys in either clip gets the
            // same current value on both sides.
            const bool keeps = track.KeepsSomeChannel() || old->KeepsSomeChannel();
            const Vec4 current = keeps ? binding.Current() : Vec4{0.0f};
            const Vec4 before = old->Sample(fromTime, current);
            const Vec4 after = track.Sample(toTime, current);
            // Angles are turned into rotations before blending, because mixing the numbers can
            // miss badly: halfway between 350 and 10 degrees they give 180.
            if (track.Property() == AnimatedProperty::Rotation)
                binding.WriteRotation(
                    Math::Nlerp(Math::EulerDegrees(Vec3{before}), Math::EulerDegrees(Vec3{after}), weight));
            else
                binding.Write(glm::mix(before, after, weight));
        }
    }
    if (!from) return;
    // What only the old clip moves holds its old pose until the fade ends.
    for (const AnimationTrack& track : from->m_Tracks) {
        // Tracks that both clips have were blended above; writing them again would replace the
        // blend with the old pose.
        if (to && to->Matching(track)) continue;
        TrackBinding binding = TrackBinding::Find(root, track);
        if (binding.object) binding.Write(SampleOnto(track, binding, fromTime));
    }
}

}  // namespace Platform
