#pragma once
// The states and transitions of an animator, shared by every animator that
// names it (all team mates share one). A state plays a clip; a transition
// leaves its state (or any state) for another when its condition holds: a
// trigger that is set (and is consumed by firing), a boolean with the given
// value, or neither; and, with an exit time, once the state has played that
// many lengths of its clip. A duration above 0 cross-fades the two clips.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {

class AnimationClip;

struct AnimatorState {
    std::string m_Name;
    AnimationClip* m_Clip = nullptr;
    // Playback rate; 1 plays the clip at its authored speed.
    float m_Speed = 1.0f;

    void Read(Authored& a);
};

struct AnimatorTransition {
    // From the state of this name, or from whichever state plays.
    std::string m_From;
    bool m_AnyState = false;
    std::string m_To;
    // At most one of the two conditions; none leaves on exit time alone.
    std::string m_Trigger;
    std::string m_Bool;
    bool m_BoolValue = true;
    // In lengths of the state's clip; 0 does not wait.
    float m_ExitTime = 0.0f;
    // Seconds of cross-fade.
    float m_Duration = 0.0f;

    void Read(Authored& a);
};

class AnimatorController : public Asset {
public:
    static constexpr const char* TypeName = "AnimatorController";

    void Read(Authored& a) override;

    // Index of the state of that name, or -1.
    int FindState(std::string_view name) const;
    // The state an animator starts in: the one named, else the first.
    int DefaultState() const;

    // Parameters every animator with this controller has, beside its own.
    std::vector<std::string> m_Bools;
    std::vector<std::string> m_Triggers;
    std::string m_DefaultState;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
};

}  // namespace Platform
