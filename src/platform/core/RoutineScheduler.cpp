/*
 * Drives timed routines from wait to wait. A started routine runs until a WaitAwaiter notes in its
 * RoutineTask what it waits for and which coroutine to resume; resumeDue then checks these notes
 * once per frame. When an awaited child ends, its final awaiter hands control back to the parent,
 * and only the outermost routine marks the task done. Frames are destroyed in finish, which must
 * not run while the routine is executing.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"

namespace nl {

#ifdef NL_CO_NO_SYMMETRIC_TRANSFER
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // A child that ended inside its parent's co_await lets the parent go on by itself.
        if (p.startedInline) return;
        // Resuming the parent may destroy this frame: nothing of it is touched afterwards.
        co::coroutine_handle<> parent = p.continuation;
        parent.resume();
        return;
    }
    if (p.task) p.task->done = true;
}
#else
co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Returning the parent's handle resumes it in place of this coroutine, so long chains of
    // children do not deepen the stack.
    if (p.continuation) return p.continuation;
    if (p.task) p.task->done = true;
    // With no parent to go on to, control returns to the scheduler's resume, which sees done and
    // frees the frames.
    return co::noop_coroutine();
}
#endif

void Routine::promise_type::unhandled_exception() {
    Log::error("A timed routine ended with an exception; it is stopped.");
    // Only a mark: the frame is still executing here, so resume destroys it after control comes
    // back.
    if (task) task->cancelled = true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    // The handle may belong to a child several levels down; the next resume goes straight to it,
    // not through the root.
    t->resumePoint = h;
    t->kind = kind;
    t->predicate = std::move(predicate);
    RoutineScheduler& s = *t->scheduler;
    t->frame = s.frame();
    // Counted from the time of the latest resumeDue: at 10.0, a wait of 1.5 wakes at 11.5.
    if (kind == WaitKind::ScaledTime) t->wakeAt = s.scaledTime() + seconds;
    if (kind == WaitKind::RealTime) t->wakeAt = s.realTime() + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

std::uint32_t RoutineScheduler::start(Routine routine, Behaviour* owner) {
    if (!routine.valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    // A bare address, compared but never dereferenced, so stopAll can still match once the Ref
    // reads empty.
    task->ownerKey = owner;
    task->scheduler = this;
    task->root = std::move(routine);
    task->root.handle().promise().task = task.get();
    task->resumePoint = task->root.handle();
    // The task is on the heap, so this reference survives when the routine starts others and
    // tasks_ grows.
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    resume(t);
    return t.done ? 0 : t.id;
}

void RoutineScheduler::resume(RoutineTask& t) {
    t.kind = WaitKind::None;
    t.running = true;
    auto h = t.resumePoint;
    h.resume();
    t.running = false;
    if (t.cancelled || t.done) finish(t);
}

void RoutineScheduler::finish(RoutineTask& t) {
    // Marked done before the frames go, so a destructor in them that calls stop skips this task.
    t.done = true;
    t.cancelled = true;
    t.predicate = nullptr;
    t.root = Routine{};  // destroys the whole chain of frames
}

bool RoutineScheduler::ready(const RoutineTask& t) const {
    switch (t.kind) {
        case WaitKind::None:
            return false;
        case WaitKind::NextFrame:
            return frame_ > t.frame;
        case WaitKind::ScaledTime:
            // The small margin absorbs rounding in summed frame times, which could otherwise cost
            // a whole extra frame.
            return scaledTime_ >= t.wakeAt - 1e-9;
        case WaitKind::RealTime:
            return realTime_ >= t.wakeAt - 1e-9;
        case WaitKind::Until:
            return frame_ > t.frame && t.predicate && t.predicate();
    }
    return false;
}

void RoutineScheduler::resumeDue(double scaledTime, double realTime, std::uint64_t frame) {
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    frame_ = frame;
    ++updating_;
    // Routines started during this pass wait for the next frame.
    std::size_t count = tasks_.size();
    // Goes by index because a resumed routine may start another, and the push_back can move the
    // vector's storage.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.done || t.running) continue;
        if (!t.owner) {
            finish(t);
            continue;
        }
        if (ready(t)) resume(t);
    }
    --updating_;
    // Only the outermost pass removes finished tasks, since a nested one would shift the indices
    // of the loop around it.
    if (!updating_) std::erase_if(tasks_, [](const auto& t) { return t->done && !t->running; });
}

void RoutineScheduler::stop(std::uint32_t id) {
    for (auto& t : tasks_) {
        if (t->id != id || t->done) continue;
        // A routine may stop itself, and a coroutine cannot be destroyed while it executes; resume
        // finishes it when it next suspends.
        if (t->running)
            t->cancelled = true;
        else
            finish(*t);
    }
}

void RoutineScheduler::stopAll(const Behaviour* owner) {
    for (auto& t : tasks_) {
        if (t->ownerKey != owner || t->done) continue;
        if (t->running)
            t->cancelled = true;
        else
            finish(*t);
    }
}

bool RoutineScheduler::isRunning(std::uint32_t id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->done; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

void RoutineScheduler::clear() {
    for (auto& t : tasks_)
        if (!t->running) finish(*t);
    // A running task stays, because the resume call further up the stack still uses it.
    std::erase_if(tasks_, [](const auto& t) { return !t->running; });
}

}  // namespace nl
