#pragma once
// Delayed calls by name and step functions. Both belong to a component: they
// are dropped when it is destroyed (and step functions when it is hidden), so
// nothing ever calls into a destroyed object. Storage is reserved up front and
// reused, so steady frames allocate nothing.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Routine.h"

namespace Platform {

class Component;
class Log;

class Scheduler {
public:
    explicit Scheduler(Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One run of `method` on `owner` when the clock reaches `due`.
    void ScheduleCall(Component& owner, std::string_view method, double due);
    // Runs the routine to its first wait; keeps it if it is not finished.
    void StartRoutine(Component& owner, Routine routine, double now);

    // The object was destroyed: its calls and step functions go.
    void CancelAll(Component& owner);
    // The object was hidden: its step functions stop, its calls stay.
    void StopRoutines(Component& owner);

    // Phase 6 of the frame: due calls earliest first, then due step functions.
    void RunDue(double now);

    std::size_t PendingCallCount() const;
    std::size_t RunningRoutineCount() const;

private:
    struct Call {
        double due = 0.0;
        std::uint64_t sequence = 0;
        Component* owner = nullptr;  // null once cancelled
        const ComponentMethod* method = nullptr;
    };
    struct Step {
        Routine::Handle handle;
        Component* owner = nullptr;
        double resumeAt = 0.0;
        // Executing right now: hiding its own object must not destroy a
        // coroutine mid-step, so the stop waits until it suspends.
        bool running = false;
        bool stopRequested = false;
    };

    void RunDueCalls(double now);
    void ResumeDueRoutines(double now);
    // Resumes m_Steps[index] and settles it: finished, stopped meanwhile, or waiting again.
    void Resume(std::size_t index, double now);
    static bool Later(const Call& a, const Call& b);

    Log& m_Log;
    std::vector<Call> m_Calls;  // a min-heap on (due, sequence)
    // Calls scheduled by calls that are running now; they join the heap after
    // the phase, so a call that reschedules itself cannot loop within a frame.
    std::vector<Call> m_Incoming;
    bool m_RunningCalls = false;
    std::vector<Step> m_Steps;
    std::uint64_t m_NextSequence = 0;
    std::set<std::string> m_ReportedUnknown;
};

}  // namespace Platform
