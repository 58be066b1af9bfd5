#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. Use the named forms below.
class Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

// Each lasts until the next frame at least, except a condition that already holds and the two marks of this frame.
inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait FixedStep() {
    return Wait(Wait::Kind::FixedStep);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// A timed sequence of steps, written as a coroutine: `Routine Blink() { co_await Seconds(0.5f); ... }`. It does
/// nothing until Component::StartRoutine runs it or another routine awaits it. Take parameters by value and don't
/// write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const {
        if (m_Frame.promise().failure) std::rethrow_exception(m_Frame.promise().failure);
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// A started routine. Empty by default, and safe to keep after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    void Stop() const;
};

}  // namespace engine
