/*
 * Keeps delayed calls in a heap and coroutine steps in a flat list, and runs whichever are due
 * when RunDue is called with the clock. Cancelling only blanks entries in place, because a cancel
 * can arrive from inside a running call or step; blanked calls are dropped when popped and empty
 * steps are swept after the resume pass. Each component carries one count that covers both its
 * pending calls and its live routines, so every path that ends an entry must lower it exactly
 * once.
 */
#include "Platform/Core/Scheduler.h"

#include <algorithm>

#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {
constexpr std::size_t ReservedCalls = 256;
constexpr std::size_t ReservedSteps = 256;
}  // namespace

Scheduler::Scheduler(Log& log) : m_Log(log) {
    m_Calls.reserve(ReservedCalls);
    m_Incoming.reserve(ReservedCalls);
    m_Steps.reserve(ReservedSteps);
}

Scheduler::~Scheduler() {
    for (Step& step : m_Steps)
        if (step.handle) step.handle.destroy();
}

bool Scheduler::Later(const Call& a, const Call& b) {
    // The comparison is inverted because the standard heap functions keep the greatest element in
    // front. Two calls due at 2.0 with sequences 5 and 6 therefore run 5 first, in the order they
    // were scheduled.
    if (a.due != b.due) return a.due > b.due;
    return a.sequence > b.sequence;
}

void Scheduler::ScheduleCall(Component& owner, std::string_view method, double due) {
    const ComponentMethod* found = owner.Type().FindMethod(method);
    if (!found) {
        std::string key = owner.Type().Name() + "." + std::string(method);
        // The insert succeeds only the first time, so a call repeated every frame logs one error
        // per type and method.
        if (m_ReportedUnknown.insert(key).second)
            m_Log.Error("Core", "delayed call of unknown method \"" + std::string(method) + "\" on component " +
                                    owner.Type().Name());
        return;
    }
    const Call call{due, m_NextSequence++, &owner, found};
    ++owner.m_ScheduledCount;
    if (m_RunningCalls) {
        m_Incoming.push_back(call);
        return;
    }
    m_Calls.push_back(call);
    std::push_heap(m_Calls.begin(), m_Calls.end(), Later);
}

void Scheduler::StartRoutine(Component& owner, Routine routine, double now) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    ++owner.m_ScheduledCount;
    m_Steps.push_back(Step{handle, &owner, now});
    Resume(m_Steps.size() - 1, now);
}

void Scheduler::Resume(std::size_t index, double now) {
    // Copied out because the resumed code may start another routine, which can reallocate m_Steps.
    const Routine::Handle handle = m_Steps[index].handle;
    m_Steps[index].running = true;
    handle.resume();
    // The list may have grown while the step ran: look it up again by index.
    Step& step = m_Steps[index];
    step.running = false;
    if (step.stopRequested || handle.done()) {
        handle.destroy();
        // The owner is already null when StopRoutines ended this step, and the count was lowered
        // there.
        if (step.owner) --step.owner->m_ScheduledCount;
        step.handle = {};
        step.owner = nullptr;
        return;
    }
    step.resumeAt = now + handle.promise().wait;
}

void Scheduler::CancelAll(Component& owner) {
    if (owner.m_ScheduledCount == 0) return;
    // Clearing the owner leaves due and sequence alone, so the heap order still holds.
    for (Call& call : m_Calls)
        if (call.owner == &owner) call.owner = nullptr;
    for (Call& call : m_Incoming)
        if (call.owner == &owner) call.owner = nullptr;
    StopRoutines(owner);
    owner.m_ScheduledCount = 0;
}

void Scheduler::StopRoutines(Component& owner) {
    if (owner.m_ScheduledCount == 0) return;
    for (Step& step : m_Steps) {
        if (step.owner != &owner || !step.handle) continue;
        --owner.m_ScheduledCount;
        step.owner = nullptr;
        if (step.running) {
            step.stopRequested = true;
            continue;
        }
        step.handle.destroy();
        step.handle = {};
    }
}

void Scheduler::RunDue(double now) {
    RunDueCalls(now);
    ResumeDueRoutines(now);
}

void Scheduler::RunDueCalls(double now) {
    m_RunningCalls = true;
    while (!m_Calls.empty() && m_Calls.front().due <= now) {
        std::pop_heap(m_Calls.begin(), m_Calls.end(), Later);
        // Copied and popped before the call, so a method that cancels its own component finds
        // neither this entry nor its count.
        const Call call = m_Calls.back();
        m_Calls.pop_back();
        if (call.owner == nullptr) continue;
        --call.owner->m_ScheduledCount;
        (*call.method)(*call.owner);
    }
    m_RunningCalls = false;
    for (const Call& call : m_Incoming) {
        m_Calls.push_back(call);
        std::push_heap(m_Calls.begin(), m_Calls.end(), Later);
    }
    m_Incoming.clear();
}

void Scheduler::ResumeDueRoutines(double now) {
    // Steps appended during the pass lie beyond this count and have already run to their first
    // wait. Erasing waits until the loop ends so that indices held by Resume stay valid.
    const std::size_t count = m_Steps.size();
    for (std::size_t i = 0; i < count; ++i)
        if (m_Steps[i].handle && m_Steps[i].resumeAt <= now) Resume(i, now);
    std::erase_if(m_Steps, [](const Step& step) { return !step.handle; });
}

std::size_t Scheduler::PendingCallCount() const {
    // Cancelled calls stay stored until they come due, so the vector sizes would count too many.
    auto live = [](const Call& call) { return call.owner != nullptr; };
    return static_cast<std::size_t>(std::count_if(m_Calls.begin(), m_Calls.end(), live) +
                                    std::count_if(m_Incoming.begin(), m_Incoming.end(), live));
}

std::size_t Scheduler::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Steps.begin(), m_Steps.end(), [](const Step& step) { return static_cast<bool>(step.handle); }));
}

}  // namespace Platform
