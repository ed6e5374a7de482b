#pragma once
// The trigger volume inside the goal. The first ball that enters it shows
// its hit effect there; every later entry, of that ball or another, is
// ignored. The goal tells the level flow nothing: the shot itself has
// already set the end of the level in motion.

#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"

namespace Dunro::Brindle::Gameplay {

class GoalTrigger : public Platform::Component {
public:
    static constexpr const char* TypeName = "GoalTrigger";

    static void RegisterMethods(Platform::MethodTable<GoalTrigger>& methods);
    void Read(Platform::Authored& a) override;

    // The only listener of OnGoal; nothing happens in it.
    void HandleGoal();

    bool m_Goaled = false;
    // A hook left open: the goal builds it afresh when it starts (listeners
    // from the level data are dropped) and never raises it.
    Platform::Event OnGoal;

protected:
    void OnStart() override;
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Dunro::Brindle::Gameplay
