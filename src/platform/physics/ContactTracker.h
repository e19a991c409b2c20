#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ReceiverCache.h"

class b2Contact;

namespace nl {

class Collider;

// Which pairs of colliders touch, and the reports that follow. A pair is the unit of reporting:
// it enters once when its colliders start touching (through any of their Box2D contacts, or by
// an overlap the world found itself), stays on every step they keep touching, and exits once
// when they part, when one of them leaves the simulation, or when a solid pair becomes a trigger
// pair (or back), which exits the one kind and enters the other.
//
// Box2D's callbacks only record; the pairs are updated from the records after the Box2D call that
// made them, and the reports are delivered after the step, when hooks may change anything. Before
// every single report both colliders are checked again: a collider that left the simulation or
// whose object is destroyed is reported no more (other than the exit it is owed), and a
// behaviour that is disabled, inactive or destroyed hears nothing. A behaviour is only called for
// the hooks its type declares (BehaviourHook); reports that no behaviour of either side declares
// are kept track of but not delivered, which is most of the contacts of a pile of boxes.
class ContactTracker {
public:
    ContactTracker();
    ~ContactTracker();

    void began(b2Contact* contact);
    void ended(b2Contact* contact);
    // Takes in the recorded Box2D callbacks.
    void drain();
    // An overlap the world found itself this step (a trigger between two bodies Box2D does not
    // pair).
    void overlap(Collider& a, Collider& b, std::uint64_t step);
    // Compares what touches now with what was reported, and queues the step's reports.
    void reconcile(std::uint64_t step);
    // The collider became a trigger or a solid.
    void triggerChanged(Collider& c);
    // The behaviours hearing the collider now declare these hooks (the world looks before every
    // step); a report that no behaviour of either side declares is not even queued.
    void hooksChanged(Collider& c, std::uint32_t hooks);
    // The collider leaves the simulation: its pairs end now, with their exits queued.
    void endPairsOf(Collider& c);
    // Delivers what is queued; a call while delivering leaves the rest to the running delivery.
    void deliver();
    bool hasPairs(const Collider& c) const;

    // The report being delivered now (0 between reports); Collision uses it to know whether it
    // may still ask for its points.
    static std::uint64_t liveReport();
    // Works out a collision's points and relative velocity.
    void fill(const Collision& c) const;

private:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint32_t generation = 0;
        std::uint64_t overlapStep = 0;
        bool live = false;
        bool entered = false;
        bool trigger = false;     // the kind it entered as
        bool triggerNow = false;  // the kind its colliders are now
        std::uint32_t hooks = 0;  // declared by the behaviours of either side
        std::uint32_t activeSlot = 0;
        bool dirty = false;    // listed in dirty_
        bool regular = false;  // listed in regulars_
        Vec2 impact;           // b's velocity minus a's where they met, before the step resolved it
        std::vector<b2Contact*> contacts;  // its touching Box2D contacts
    };
    struct Record {
        b2Contact* contact;
        Collider* a;
        Collider* b;
        bool began;
        Vec2 impact;  // B's velocity minus A's at the contact, when it began
    };
    struct Report {
        Collider* a;
        Collider* b;
        std::uint32_t pair;  // kNoPair for the exit of a pair that has already ended
        std::uint32_t generation;
        Phase phase;
        bool trigger;
    };
    static constexpr std::uint32_t kNoPair = 0xffffffffu;
    static constexpr std::uint32_t kStayHooks = kCollisionStayHook | kTriggerStayHook;
    struct Regular {
        std::uint32_t pair;
        std::uint32_t generation;
    };

    std::uint32_t pairOf(Collider& a, Collider& b);
    std::uint32_t findPair(const Collider& a, const Collider& b) const;
    void freePair(std::uint32_t index);
    void touch(std::uint32_t index);
    void watch(std::uint32_t index);
    static bool needsWatching(const Pair& p) { return (p.hooks & kStayHooks) || p.overlapStep; }
    void gatherVisits();
    void queue(std::uint32_t index, Phase phase, bool trigger);
    using Receivers = std::vector<ReceiverCache::Receiver>;
    struct Hearing {
        const Receivers* own = nullptr;
        const Receivers* body = nullptr;
        std::uint32_t hooks = 0;
    };
    Hearing hearing(Collider& c);
    static constexpr std::uint32_t hookOf(bool trigger, Phase phase) {
        constexpr std::uint32_t kHooks[2][3] = {
            {kCollisionEnterHook, kCollisionStayHook, kCollisionExitHook},
            {kTriggerEnterHook, kTriggerStayHook, kTriggerExitHook}};
        return kHooks[trigger ? 1 : 0][static_cast<int>(phase)];
    }
    void deliverReport(const Report& r);
    template <typename Call>
    void each(const Report& r, const Hearing& h, Call call);
    template <typename Call>
    bool each(const Report& r, const Receivers& list, Call call);
    void deliverTrigger(const Report& r, const Hearing& h, Collider& other);
    void deliverCollision(const Report& r, const Hearing& h, Collider& self, Collider& other);
    bool stillOn(const Report& r) const;
    static std::uint64_t key(const Collider& a, const Collider& b);

    std::vector<Pair> pairs_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
    std::vector<Record> records_;
    std::vector<Report> reports_;
    std::vector<std::uint32_t> ended_;
    // A pair whose state cannot have changed since the last step, and whose stays nobody hears,
    // has nothing to report: each step looks only at the pairs that Box2D or the world told of
    // since the last one (dirty_), and at those looked at on every step (regulars_: their stays
    // are heard, or the world finds their overlaps itself).
    std::vector<std::uint32_t> dirty_;
    std::vector<Regular> regulars_;
    std::vector<std::uint32_t> visits_;
    std::uint64_t batch_ = 0;  // deliveries so far
    bool delivering_ = false;
    std::uint32_t hook_ = 0;  // the hook of the report being delivered
    bool hookRan_ = false;    // since the report was last checked
    Collision scratch_;       // handed to the collision hooks, so that none is built per report
};

}  // namespace nl
