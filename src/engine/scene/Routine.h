// Coroutines that tell a story across frames. Component::Start runs one; the world's scheduler then owns it.
//
// A routine takes its arguments by value, and a lambda that is a routine captures nothing: both outlive the call.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace lark {

struct RoutineTask;

// What a routine waits for. Make one with the functions below.
struct [[nodiscard]] Wait {
    enum class Moment { AfterUpdate, EndOfFrame };

    Moment moment = Moment::AfterUpdate;
    std::function<bool()> isOver;  // none: the moment's next coming is enough
    bool skipWhenOver = false;

    bool await_ready() const { return skipWhenOver && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Park(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    void Park(RoutineTask& task, std::coroutine_handle<> routine);
};

// Resumes after the next frame's per-frame steps.
Wait NextFrame();
// Resumes when this frame has been drawn; asked for at the end of a frame, when the next one has.
Wait EndOfFrame();
// Scaled game time. Lasts at least a frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
// Does not wait when the condition holds already; otherwise asks once a frame.
Wait Until(std::function<bool()> condition, Wait::Moment moment = Wait::Moment::AfterUpdate);

// Nothing runs until it is started or awaited. An awaited routine is part of the one that awaits it, and stops with it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const { return !mFrame; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

// A started routine. Awaiting it waits until it has ended or was stopped; dropping it lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : mTask(std::move(task)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> mTask;
};

}  // namespace lark
