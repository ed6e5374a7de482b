/*
 * Loads an animator's states and transitions from authored content and turns state names into
 * indices into m_States, with -1 for none.
 */
#include "Platform/Animation/AnimatorController.h"

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Content/Authored.h"

namespace Platform {

void AnimatorState::Read(Authored& a) {
    a("name", m_Name);
    a("clip", m_Clip);
    a("speed", m_Speed);
}

void AnimatorTransition::Read(Authored& a) {
    a("from", m_From);
    a("anyState", m_AnyState);
    a("to", m_To);
    a("trigger", m_Trigger);
    a("bool", m_Bool);
    a("value", m_BoolValue);
    a("exitTime", m_ExitTime);
    a("duration", m_Duration);
}

void AnimatorController::Read(Authored& a) {
    a("bools", m_Bools);
    a("triggers", m_Triggers);
    a("defaultState", m_DefaultState);
    a("states", m_States);
    a("transitions", m_Transitions);
}

// The match is exact, and of two states with the same name the earlier one wins.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].m_Name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultState() const {
    if (m_States.empty()) return -1;
    // A default name that matches no state falls back to index 0, so -1 comes back only when there
    // are no states.
    const int named = FindState(m_DefaultState);
    return named >= 0 ? named : 0;
}

}  // namespace Platform
