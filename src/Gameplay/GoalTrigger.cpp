/*
 * Lets the ball itself draw its hit effect on the first entry, then latches so the trigger stays
 * quiet.
 */
#include "Gameplay/GoalTrigger.h"

#include "Gameplay/Ball.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Collider.h"

namespace Dunro::Brindle::Gameplay {

void GoalTrigger::RegisterMethods(Platform::MethodTable<GoalTrigger>& methods) {
    methods.Add("HandleGoal", &GoalTrigger::HandleGoal);
}

void GoalTrigger::Read(Platform::Authored& a) { OnGoal.Read(a, "OnGoal"); }

void GoalTrigger::OnStart() {
    OnGoal = Platform::Event{};
    OnGoal.AddListener([this] { HandleGoal(); });
}

void GoalTrigger::HandleGoal() {}

void GoalTrigger::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject& entering = other.Object();
    // The latch is tested before the tag, so once a goal is scored no later entry is looked at.
    if (m_Goaled || !entering.CompareTag("Ball")) return;
    if (Ball* ball = entering.GetComponent<Ball>())
        ball->CreateHitParticle();
    else
        GetEngine().GetLog().ErrorOnce("Gameplay", "\"" + entering.Name() +
                                                       "\" is tagged \"Ball\" but has no Ball; "
                                                       "the goal shows no hit effect");
    // Set even when the tagged object carries no Ball, so such an object also uses up the goal's
    // one reaction.
    m_Goaled = true;
}

}  // namespace Dunro::Brindle::Gameplay
