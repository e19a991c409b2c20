#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace nl {

class Behaviour;
class RoutineScheduler;

struct RoutineTask {
    std::uint32_t id = 0;
    Ref<Behaviour> owner;
    const void* ownerKey = nullptr;
    Routine root;
    co::coroutine_handle<> resumePoint;
    WaitKind kind = WaitKind::None;
    double wakeAt = 0;
    std::uint64_t frame = 0;
    std::function<bool()> predicate;
    RoutineScheduler* scheduler = nullptr;
    bool running = false;
    bool cancelled = false;
    bool done = false;
};

// Owns every running routine and resumes those whose wait is over, once per frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait, like a function call; returns its id (0 when
    // it finished without waiting).
    std::uint32_t start(Routine routine, Behaviour* owner);
    void stop(std::uint32_t id);
    void stopAll(const Behaviour* owner);
    bool isRunning(std::uint32_t id) const;
    std::size_t runningCount() const;

    void resumeDue(double scaledTime, double realTime, std::uint64_t frame);
    void clear();

    double scaledTime() const { return scaledTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }

private:
    bool ready(const RoutineTask& t) const;
    void resume(RoutineTask& t);
    void finish(RoutineTask& t);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint32_t nextId_ = 1;
    double scaledTime_ = 0, realTime_ = 0;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace nl
