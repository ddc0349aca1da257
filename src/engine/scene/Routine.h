#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

/// Something a routine can wait for. Every wait takes at least one frame.
class Wait {
public:
    enum class Resume { AfterSteps, AfterFixedStep, AtEndOfFrame };

    /// `isOver` is asked once a frame; without it the wait ends at the first chance.
    explicit Wait(std::function<bool()> isOver = {}, Resume resume = Resume::AfterSteps)
        : isOver(std::move(isOver)), resume(resume) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

private:
    std::function<bool()> isOver;
    Resume resume;
};

Wait NextFrame();
Wait NextFixedStep();
/// Resumes in the same frame, after drawing.
Wait EndOfFrame();
/// On the scaled clock. See Timeline::Seconds for the named clocks.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Let the lambda capture only `this`, Refs, numbers and references: g++ 12 destroys the captures of a lambda
/// written inside a co_await expression twice.
Wait Until(std::function<bool()> condition);

/// Work that spans frames: a coroutine that does nothing until a component starts it or another routine awaits it.
/// Take its parameters by value, and make no capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// `co_await Other()` runs the other routine as a step of this one; stopping this one stops both.
    bool await_ready() const noexcept { return !handle; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend struct detail::RoutineState;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<detail::RoutineState> state;
};

}  // namespace engine
