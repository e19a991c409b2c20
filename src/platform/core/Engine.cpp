/*
 * Builds the systems, runs the frame and keeps the delayed calls. runFrame advances the clocks
 * first, then passes control through fixed phases: first-frame hooks, physics steps, frame hooks,
 * routines, delayed calls, the systems, late hooks, and at last destruction and scene changes. The
 * behaviour lists hold raw pointers, which works because destroy only marks its target and the
 * freeing waits for destructionPhase. Hooks that create or schedule during a pass add to lists the
 * pass has already copied, moved out or bounded.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateStore.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace nl {

namespace {
Engine*& currentEngine() {
    static Engine* e = nullptr;
    return e;
}
// One step more than the longest frame holds, for time carried over from the frame before. A time
// scale above one can ask for more; physicsPhase then drops the surplus.
constexpr int kMaxStepsPerFrame = static_cast<int>(Time::kLongestFrame / Time::kPhysicsStep) + 1;
}  // namespace

Engine::Engine() : templates_(std::make_unique<TemplateStore>(*this)) {
    currentEngine() = this;
    makeSystems();
}

// Each system is attached before the next is made, so a system finds those before it in the list.
void Engine::makeSystems() {
    std::size_t next = 0;
    auto make = [&]<typename T>(std::unique_ptr<T>& slot) {
        slot = std::make_unique<T>();
        systemOrder_[next++] = slot.get();
        slot->attach(*this);
    };
    std::apply([&](auto&... slots) { (make(slots), ...); }, systems_);
}

Engine::~Engine() {
    // Scene, routines, delayed calls and templates go before the systems, so hooks that run during
    // the teardown can still reach the systems.
    inFrame_ = true;
    for (SceneObject* r : roots())
        r->persistent_ = false;
    unloadScene();
    routines_.clear();
    delayedCalls_.clear();
    templates_.reset();
    // In the order of the list: the UI overlay goes with the drawing it sits on.
    std::apply([](auto&... slots) { (slots.reset(), ...); }, systems_);
    if (currentEngine() == this) currentEngine() = nullptr;
}

Engine* Engine::current() {
    return currentEngine();
}

void Engine::runFrame(float realDeltaSeconds) {
    inFrame_ = true;
    float real = std::max(0.0f, realDeltaSeconds);
    time_.realFrameTime_ = real;
    // The cut to kLongestFrame comes before the scale and touches game time only; realTime_ takes
    // the frame in full.
    time_.frameTime_ = std::min(real, Time::kLongestFrame) * time_.timeScale_;
    time_.time_ += time_.frameTime_;
    time_.realTime_ += real;
    ++time_.frameCount_;

    firstFramePhase();
    physicsPhase();
    behaviourPhase(FrameHookLists::kFrame, &Behaviour::onFrame);
    routines_.resumeDue(time_.time_, time_.realTime_, time_.frameCount_);
    delayedCallPhase();
    for (EngineSystem* s : systemOrder_)
        s->frame(time_.frameTime_);
    behaviourPhase(FrameHookLists::kLateFrame, &Behaviour::onLateFrame);
    for (EngineSystem* s : systemOrder_)
        s->lateFrame(time_.frameTime_);
    destructionPhase();
    scenePhase();
    for (EngineSystem* s : systemOrder_)
        s->endOfFrame();
    inFrame_ = false;
}

void Engine::firstFramePhase() {
    // Hooks may create objects whose first frame is this one too; bounded so a runaway chain cannot
    // hang.
    for (int round = 0; round < kMaxHookRounds && !firstFrameQueue_.empty(); ++round) {
        auto queue = std::move(firstFrameQueue_);
        firstFrameQueue_.clear();
        for (Behaviour* b : queue) {
            b->queuedForFirstFrame_ = false;
            if (b->started_ || b->isDestroyed()) continue;
            if (!b->activeAndEnabled()) continue;  // queued again when it becomes active
            // Set before the hook, so switching the behaviour off and on inside it does not queue
            // it again.
            b->started_ = true;
            b->onFirstFrame();
        }
    }
    if (!firstFrameQueue_.empty())
        Log::warning("First-frame hooks went on queueing first-frame hooks for " +
                     std::to_string(kMaxHookRounds) +
                     " rounds; the rest waits for the next frame (behaviours left: " +
                     std::to_string(firstFrameQueue_.size()) + ").");
}

void Engine::physicsPhase() {
    time_.accumulator_ += time_.frameTime_;
    int steps = 0;
    // The small margin keeps a step from slipping to the next frame through rounding. With 2.5
    // steps gathered and room under the cap, two run and half a step is carried over.
    while (time_.accumulator_ >= Time::kPhysicsStep - 1e-6 && steps < kMaxStepsPerFrame) {
        time_.inPhysicsStep_ = true;
        behaviourPhase(FrameHookLists::kPhysicsStep, &Behaviour::onPhysicsStep);
        for (EngineSystem* s : systemOrder_)
            s->physicsStep(Time::kPhysicsStep);
        time_.inPhysicsStep_ = false;
        time_.accumulator_ -= Time::kPhysicsStep;
        time_.physicsTime_ += Time::kPhysicsStep;
        ++steps;
    }
    // At the cap at most one step of backlog is kept, so a slow stretch does not pile up ever more
    // steps for later frames.
    if (steps == kMaxStepsPerFrame)
        time_.accumulator_ = std::min<double>(time_.accumulator_, Time::kPhysicsStep);
}

void Engine::behaviourPhase(FrameHookLists::Phase phase, void (Behaviour::*hook)()) {
    // Behaviours added during the pass wait for their first frame; removal happens only at the end
    // of the frame.
    const std::vector<Behaviour*>& list = hooked_.of(phase);
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b->started_ || !b->enabled_ || b->destroyRequested_) continue;
        SceneObject& o = *b->object_;
        if (!o.activeInScene_ || o.destroyRequested_) continue;
        (b->*hook)();
    }
}

// Waits in game time, and a negative delay counts as zero. A call added by another delayed call
// runs in the next frame at the earliest, as the due list is already gathered.
void Engine::callLater(Behaviour& owner, float seconds, std::function<void()> fn, std::string key) {
    delayedCalls_.push_back(std::make_shared<DelayedCall>(
        DelayedCall{&owner, &owner, time_.time_ + std::max(0.0f, seconds), delayedOrder_++,
                    std::move(key), std::move(fn)}));
}

// Only empties the function; delayedCallPhase erases the entry later, so a running call can cancel
// others. An empty key matches all calls of the owner.
void Engine::cancelCalls(const Behaviour& owner, std::string_view key) {
    for (auto& c : delayedCalls_)
        if (c->ownerKey == &owner && (key.empty() || c->key == key)) c->fn = nullptr;
}

bool Engine::hasCalls(const Behaviour& owner, std::string_view key) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const auto& c) {
        return c->fn && c->ownerKey == &owner && (key.empty() || c->key == key);
    });
}

void Engine::delayedCallPhase() {
    // Due calls run in the order they fell due; one may cancel another that is due in the same
    // frame.
    std::vector<std::shared_ptr<DelayedCall>> due;
    for (auto& c : delayedCalls_)
        if (c->fn && c->at <= time_.time_ + 1e-9) due.push_back(c);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->at != b->at ? a->at < b->at : a->order < b->order;
    });
    for (auto& c : due) {
        // Moved out before it runs: the call no longer counts in hasCalls, and cancelling its own
        // key cannot destroy the function while it executes.
        auto fn = std::move(c->fn);
        c->fn = nullptr;
        Behaviour* b = c->owner.get();
        if (!fn || !b || b->isDestroyed()) continue;
        fn();
    }
    std::erase_if(delayedCalls_, [](const auto& c) { return !c->fn; });
}

}  // namespace nl
