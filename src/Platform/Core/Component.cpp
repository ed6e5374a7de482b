/*
 * Passes a component's delayed calls and step functions to the engine's scheduler, along with
 * times taken from the engine's clock.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

void Component::Invoke(std::string_view method, float seconds) {
    if (m_Destroyed) return;
    Engine& engine = GetEngine();
    // The scheduler gets a due time, not a delay: 1.5 seconds asked for at clock 10 gives 11.5.
    engine.GetScheduler().ScheduleCall(*this, method, engine.GetTime().Clock() + static_cast<double>(seconds));
}

void Component::StartRoutine(Routine routine) {
    // A hidden or destroyed object runs no step functions.
    if (m_Destroyed || !m_Object->ActiveInHierarchy()) return;
    Engine& engine = GetEngine();
    engine.GetScheduler().StartRoutine(*this, std::move(routine), engine.GetTime().Clock());
}

void Component::StopAllRoutines() { GetEngine().GetScheduler().StopRoutines(*this); }

}  // namespace Platform
