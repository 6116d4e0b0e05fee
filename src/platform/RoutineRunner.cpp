#include "platform/RoutineRunner.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

// Start       task made, first step run (Resume), handle returned
// Tick        for each task alive before the call: IsWaitOver -> Resume
// Resume      runs the innermost routine of the chain until it waits or ends -> EndIfDone
// StopTask    Destroy now, or (step on the stack) mark stopped; Resume's EndIfDone ends it
// Leave       erases ended tasks once the outermost call returns

RoutineRunner::~RoutineRunner()
{
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner, std::string name)
{
    if (routine.IsEmpty()) {
        LogWarning("RoutineRunner::Start: empty routine '" + name + "' not started");
        return {};
    }
    if (routine.handle.promise().task || routine.handle.done()) {
        LogWarning("RoutineRunner::Start: routine '" + name + "' already ran; not started again");
        return {};
    }
    Enter();
    auto owned = std::make_unique<RoutineTask>();
    RoutineTask& task = *owned;
    task.id = nextId++;
    task.owner = owner;
    task.name = std::move(name);
    task.top = routine.Release();
    task.current = task.top;
    task.top.promise().task = &task;
    tasks.push_back(std::move(owned));
    const RoutineHandle handle{task.id};
    Resume(task);
    Leave();
    return handle;
}

void RoutineRunner::Tick(const FrameClock& clock)
{
    if (busyDepth > 0) {
        LogError("RoutineRunner::Tick called from inside a routine; ignored");
        return;
    }
    Enter();
    // Tasks started from here on sit past `count`: their first step already ran in Start,
    // and their first wait counts from the next frame.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (!IsAlive(task) || task.running) continue;
        if (IsWaitOver(task, clock)) Resume(task);
    }
    Leave();
}

bool RoutineRunner::Stop(RoutineHandle handle)
{
    if (!handle.IsValid()) return false;
    Enter();
    bool stopped = false;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->id == handle.id) {
            stopped = StopTask(*tasks[i]);
            break;
        }
    }
    Leave();
    return stopped;
}

int RoutineRunner::Stop(const void* owner, std::string_view name)
{
    Enter();
    int stopped = 0;
    // By index and re-reading the size: a destroyed frame may start routines.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        if (task.owner == owner && task.name == name && StopTask(task)) ++stopped;
    }
    Leave();
    return stopped;
}

int RoutineRunner::StopAllOf(const void* owner)
{
    Enter();
    int stopped = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        if (task.owner == owner && StopTask(task)) ++stopped;
    }
    Leave();
    return stopped;
}

int RoutineRunner::StopAll()
{
    Enter();
    int stopped = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (StopTask(*tasks[i])) ++stopped;
    Leave();
    return stopped;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    if (!handle.IsValid()) return false;
    for (const auto& task : tasks)
        if (task->id == handle.id) return IsAlive(*task);
    return false;
}

bool RoutineRunner::IsRunning(const void* owner, std::string_view name) const
{
    for (const auto& task : tasks)
        if (IsAlive(*task) && task->owner == owner && task->name == name) return true;
    return false;
}

int RoutineRunner::RunningCount() const
{
    int count = 0;
    for (const auto& task : tasks)
        if (IsAlive(*task)) ++count;
    return count;
}

bool RoutineRunner::StopTask(RoutineTask& task)
{
    if (!IsAlive(task)) return false;
    task.stopped = true;
    if (!task.running) Destroy(task);
    return true;
}

bool RoutineRunner::IsWaitOver(RoutineTask& task, const FrameClock& clock)
{
    switch (task.waitKind) {
    case RoutineWaitKind::none:
        return true;   // awaited something that set no wait: one frame
    case RoutineWaitKind::gameMicros:
        task.waitLeft -= clock.DeltaGameMicros();
        return task.waitLeft <= 0;
    case RoutineWaitKind::realMicros:
        task.waitLeft -= clock.DeltaRealMicros();
        return task.waitLeft <= 0;
    case RoutineWaitKind::frames:
        return --task.waitLeft <= 0;
    case RoutineWaitKind::until:
        break;
    }
    if (!task.waitPredicate) return true;
    // The predicate is game code: while it runs, a Stop of this task must not free the
    // predicate being called.
    bool over = false;
    task.running = true;
    try {
        over = task.waitPredicate();
    } catch (const std::exception& e) {
        LogError("routine " + task.name + " ended by an exception in its WaitUntil: " + e.what());
        task.stopped = true;
    } catch (...) {
        LogError("routine " + task.name + " ended by an exception in its WaitUntil");
        task.stopped = true;
    }
    task.running = false;
    EndIfDone(task);
    return over && IsAlive(task);
}

void RoutineRunner::Resume(RoutineTask& task)
{
    task.waitKind = RoutineWaitKind::none;
    task.waitPredicate = nullptr;
    task.running = true;
    task.current.resume();   // exceptions never leave a routine: its promise catches them
    task.running = false;
    EndIfDone(task);
}

void RoutineRunner::EndIfDone(RoutineTask& task)
{
    if (task.top && (task.stopped || task.top.done())) Destroy(task);
}

void RoutineRunner::Destroy(RoutineTask& task)
{
    // Detach first: the frame's destructors may call back into the runner (stop or start
    // routines), and must then see this task as ended.
    Routine::Handle frame = std::exchange(task.top, {});
    task.current = {};
    task.stopped = true;
    std::function<bool()> predicate = std::move(task.waitPredicate);
    if (frame) frame.destroy();   // the top frame owns its awaited child, so the chain goes
}

void RoutineRunner::Leave()
{
    if (--busyDepth > 0) return;
    std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& task) { return !task->top; });
}
