#pragma once
// Frame-stepped timed routines: a C++20 coroutine returning `Routine` runs a step, waits,
// runs the next step... A RoutineRunner (platform/RoutineRunner.h) owns every started
// routine and resumes it once per frame when its wait is over.
//
//   Routine CharacterObject::SetCharacterOut()
//   {
//       co_await WaitSeconds{1.0f};
//       ...
//   }
//   runner.Start(SetCharacterOut(), this, "SetCharacterOut");   // start, don't await
//   co_await MoveCharacter(path);                                 // inside a routine: wait for it
//
// Rules for writing a routine (g++ 12 gets some of these wrong, and -O2 hides it):
// - Take parameters by value. A reference parameter bound to the caller's temporary
//   dangles once the routine first waits. `this` is fine while the owner stops its routines
//   before it dies (RoutineRunner::StopAllOf).
// - A coroutine lambda takes no captures: pass its state as (by-value) parameters.
// - Never `co_await (flag ? A() : B());`: the temporary is destroyed twice. Use if/else.
// - No braced list inside a co_await (`co_await Walk({a, b})` does not compile: "array
//   used as initializer"): build the vector in its own statement.
// - Build a WaitUntil predicate in its own statement, never inside the co_await:
//       auto landed = [this] { return !tweens.IsTweening(body); };
//       co_await WaitUntil{landed};
//   (WaitUntil refuses a temporary at compile time for that reason.)
// - Await only the waits below and child routines.
// - An exception that leaves a routine ends it with one log line; a child's exception
//   reaches its parent at the co_await first.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;                      // set when started or awaited
        std::coroutine_handle<promise_type> parent;       // the awaiting routine, if any
        std::exception_ptr exception;                     // a child's, for its parent

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Destroys the coroutine frame if this object still owns it (never started, or awaited).
    ~Routine();

    // True when this object holds no coroutine (default-made or moved into a runner).
    bool IsEmpty() const { return !handle; }

    // `co_await child;` runs the child's first step at once and resumes the parent in the
    // same frame the child ends. An empty or finished child continues at once.
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept;
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle(h) {}
    Handle Release();

    Handle handle;
};

// The waits. Each suspends the routine until a later RoutineRunner::Tick.

// Game seconds: scaled by the clock's time scale, so a paused game never ends the wait.
// Counted in whole microseconds of the frames' game deltas; the routine resumes in the
// first frame at which the total reaches the wait. Negative or NaN waits count as 0 (the
// next frame) and are logged.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Real seconds: as WaitSeconds but on the unscaled frame deltas (runs while paused).
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Whole frames: WaitFrames{1} resumes in the next Tick. Counts below 1 are logged and
// count as 1.
struct WaitFrames {
    explicit WaitFrames(int n) : frames(n) {}
    int frames;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Until `predicate` returns true. Tested at the co_await (already true: no wait) and then
// once per Tick. A class, not an aggregate: g++ 12 destroys an aggregate temporary with
// owning members twice inside a co_await. The predicate is copied; it must stay valid to
// call while the routine waits. A predicate that throws ends the routine with a log line.
// An empty predicate is logged and counts as true.
class WaitUntil {
public:
    // Takes a named predicate only (see the rules at the top of this file).
    template <class F>
    explicit WaitUntil(F& named) : predicate(named) {}
    template <class F>
        requires(!std::is_lvalue_reference_v<F>)
    explicit WaitUntil(F&& temporary) = delete;

    bool await_ready();
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate;
};

// What a started routine is waiting for, kept by its RoutineTask.
enum class RoutineWaitKind { none, gameMicros, realMicros, frames, until };

// Book-keeping of one started routine, owned by the RoutineRunner. The awaitables above
// write the wait; game code never touches this.
struct RoutineTask {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    std::string name;
    Routine::Handle top;        // the started routine's frame; null once it has ended
    Routine::Handle current;    // the innermost routine of the chain, the one to resume

    RoutineWaitKind waitKind = RoutineWaitKind::none;
    std::int64_t waitLeft = 0;  // microseconds or frames still to wait
    std::function<bool()> waitPredicate;

    bool running = false;       // one of its steps (or its predicate) is on the call stack
    bool stopped = false;       // stopped while running: ended once the step suspends
};

inline auto Routine::promise_type::final_suspend() noexcept
{
    // A child hands control back to its parent in the same frame; a started routine goes
    // back to the runner, which then destroys it. A stopped chain resumes no one.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept
        {
            promise_type& p = h.promise();
            if (p.parent && p.task && !p.task->stopped) {
                p.task->current = p.parent;
                return p.parent;
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    return FinalAwaiter{};
}
