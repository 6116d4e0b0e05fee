#include "platform/Routine.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Whole microseconds of a wait; bad values wait one frame rather than forever.
std::int64_t WaitMicros(double seconds, const char* what)
{
    if (std::isnan(seconds) || seconds < 0) {
        LogWarning(std::string(what) + ": bad wait of " + std::to_string(seconds) + " s counts as 0");
        return 0;
    }
    // Keep the conversion inside int64 (about 292,000 years of microseconds).
    constexpr double kLongestSeconds = 1e12;
    return SecondsToMicros(seconds < kLongestSeconds ? seconds : kLongestSeconds);
}

void SetWait(Routine::Handle h, RoutineWaitKind kind, std::int64_t amount)
{
    RoutineTask* task = h.promise().task;
    if (!task) return;   // cannot happen: a routine only runs once started or awaited
    task->current = h;
    task->waitKind = kind;
    task->waitLeft = amount;
}

}

Routine Routine::promise_type::get_return_object() noexcept
{
    return Routine{Handle::from_promise(*this)};
}

void Routine::promise_type::unhandled_exception() noexcept
{
    if (parent) {
        exception = std::current_exception();   // rethrown in the parent's co_await
        return;
    }
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string name = task && !task->name.empty() ? task->name : std::string("(unnamed)");
    LogError("routine " + name + " ended by an exception: " + what);
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) handle.destroy();
}

Routine::Handle Routine::Release()
{
    return std::exchange(handle, {});
}

bool Routine::await_ready() const noexcept
{
    return !handle || handle.done();
}

std::coroutine_handle<> Routine::await_suspend(Handle parentHandle) noexcept
{
    promise_type& child = handle.promise();
    child.parent = parentHandle;
    child.task = parentHandle.promise().task;
    // A chain stopped during this step starts nothing new; the runner destroys it as soon
    // as control is back.
    if (!child.task || child.task->stopped) return std::noop_coroutine();
    child.task->current = handle;
    return handle;   // the child's first step runs now, inside the parent's step
}

void Routine::await_resume() const
{
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept
{
    SetWait(h, RoutineWaitKind::gameMicros, WaitMicros(seconds, "WaitSeconds"));
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept
{
    SetWait(h, RoutineWaitKind::realMicros, WaitMicros(seconds, "WaitRealSeconds"));
}

void WaitFrames::await_suspend(Routine::Handle h) const noexcept
{
    int n = frames;
    if (n < 1) {
        LogWarning("WaitFrames: " + std::to_string(n) + " frames counts as 1");
        n = 1;
    }
    SetWait(h, RoutineWaitKind::frames, n);
}

bool WaitUntil::await_ready()
{
    if (!predicate) {
        LogWarning("WaitUntil: empty predicate counts as true");
        return true;
    }
    return predicate();   // an exception here is the routine's own
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept
{
    SetWait(h, RoutineWaitKind::until, 0);
    if (RoutineTask* task = h.promise().task) task->waitPredicate = std::move(predicate);
}
