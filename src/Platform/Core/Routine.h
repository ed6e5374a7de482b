#pragma once
// Step functions: a component method written as a C++20 coroutine that waits
// between its steps with `co_await WaitSeconds(t)`. The engine owns the
// coroutine once started; it resumes in the first frame at least t seconds of
// clock later, and is dropped when its object is hidden or destroyed.

#include <coroutine>
#include <exception>
#include <utility>

namespace Platform {

class Routine {
public:
    struct promise_type {
        // Seconds asked for by the last WaitSeconds.
        float wait = 0.0f;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine to the scheduler, which destroys it when done.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }

    Handle m_Handle;
};

class WaitSeconds {
public:
    explicit WaitSeconds(float seconds) : m_Seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = m_Seconds; }
    void await_resume() const noexcept {}

private:
    float m_Seconds;
};

}  // namespace Platform
