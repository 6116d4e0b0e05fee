#pragma once
// Owns the started routines (platform/Routine.h) and steps them once per frame.
//
// Order inside one frame: Tick resumes the routines whose wait is over in the order they
// were started. A routine started during a Tick runs its first step at once (inside
// Start) and is first resumed by the next Tick.
//
// Stopping destroys the routine's coroutine frame, so its locals (and a child it awaits)
// are freed at once. Stopping a routine whose step is on the call stack (a routine
// stopping itself, or one that started the caller) cannot free that frame under its own
// feet: it is marked stopped, counts as not running from then on, and is destroyed as
// soon as that step reaches its next wait or its end.
//
// Frame order: advance the clock, Tick the tweens, then Tick the routines, so a routine
// waiting until a tween is over resumes in the frame the tween ended.
//
// Main thread only. Not re-entrant: Tick from inside a routine is refused. Never destroy
// the runner from inside one of its routines.

#include "platform/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FrameClock;

// Names one started routine; stays safe to use after the routine ended (it then matches
// nothing). A default handle matches nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Stops every routine still alive.
    ~RoutineRunner();

    // Takes the routine and runs its first step now, up to its first wait. `owner` and
    // `name` let it be stopped or queried later (several may share them). Returns its
    // handle; an empty or already started routine is logged and gives an invalid handle.
    RoutineHandle Start(Routine routine, const void* owner = nullptr, std::string name = {});

    // One frame: resumes, once, every routine that was alive before this call and whose
    // wait the clock's deltas have ended. Call exactly once per frame after the clock
    // advanced.
    void Tick(const FrameClock& clock);

    // Stops that routine; false when it had already ended.
    bool Stop(RoutineHandle handle);
    // Stops every routine started with this owner and name; returns how many.
    int Stop(const void* owner, std::string_view name);
    // Stops every routine of `owner` (a pooled object going back to its pool); returns how many.
    int StopAllOf(const void* owner);
    // Stops every routine; returns how many.
    int StopAll();

    // True while that routine has neither ended nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    // True while some routine with this owner and name is running.
    bool IsRunning(const void* owner, std::string_view name) const;
    // Number of running routines.
    int RunningCount() const;

private:
    bool IsAlive(const RoutineTask& task) const { return task.top && !task.stopped; }
    bool StopTask(RoutineTask& task);
    bool IsWaitOver(RoutineTask& task, const FrameClock& clock);
    void Resume(RoutineTask& task);
    void EndIfDone(RoutineTask& task);
    void Destroy(RoutineTask& task);
    void Enter() { ++busyDepth; }
    void Leave();

    // Stable addresses: promises point at their task. Ended tasks are erased only when no
    // call of this runner is on the stack (busyDepth 0), so loops by index stay valid.
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::uint64_t nextId = 1;
    int busyDepth = 0;
};
