// The world's list of running routines, resumed in start order once per frame (routine
// phase) and at the end of the frame (end-of-frame waits). Engine-internal: game code
// starts and stops routines through its Behaviour. Resuming allocates nothing; the list
// keeps its capacity and closes gaps after each pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace engine::detail {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}
    ~RoutineScheduler() { stopEverything(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine over and runs it to its first wait.
    RoutineHandle start(Behaviour& host, Routine routine);
    // Stops one routine of `host`; a routine that stops itself ends at its next wait.
    void stop(const Behaviour& host, RoutineHandle handle);
    void stopAll(const Behaviour& host);
    void stopEverything();
    bool running(const Behaviour& host, RoutineHandle handle) const;
    std::size_t count() const { return _tasks.size() - _holes; }

    // Frame phases, called by the world.
    void beginStep() { _inStep = true; }
    void resumeFrame();
    void resumeEndOfFrame();
    void endStep() {
        _inStep = false;
        _endOfFramePhase = false;
    }

    const Clock& clock() const { return _clock; }
    // Which frame's end an end_of_frame() awaited now waits for.
    std::int64_t endOfFrameTarget() const;

private:
    void run(RoutineTask* task);
    void finish(RoutineTask* task);
    bool ready(RoutineTask& task);
    void compact();
    RoutineTask* find(const Behaviour& host, std::uint64_t id) const;

    const Clock& _clock;
    std::vector<RoutineTask*> _tasks;
    std::size_t _holes = 0;
    int _iterating = 0;
    std::uint64_t _nextId = 0;
    bool _inStep = false;
    bool _endOfFramePhase = false;
};

}  // namespace engine::detail
