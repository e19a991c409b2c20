/*
 * Turns Box2D's begin and end callbacks, and overlaps passed in by step number, into Enter, Stay
 * and Exit reports, one stream per pair of colliders however many fixture contacts they share. The
 * callbacks only append records; drain folds these into pairs, and reconcile then compares each
 * visited pair with what was last reported, queues the difference and frees pairs that have
 * parted. Pairs neither changed nor watched are skipped. Within a step, drain and overlap have to
 * come before reconcile, which otherwise judges by stale contacts.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/physics/Collider.h"

namespace nl {

namespace {
Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// Fills the gap with the last entry, so removal shifts nothing but does not keep the order.
void dropIndex(std::vector<std::uint32_t>& list, std::uint32_t index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

ContactTracker::ContactTracker() {
    index_.reserve(1024);
}
ContactTracker::~ContactTracker() = default;

// The same key whichever way round the two are given: ids 7 and 3 both ways give 3 in the high
// half and 7 in the low.
std::uint64_t ContactTracker::key(const Collider& a, const Collider& b) {
    std::uint64_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
    return lo << 32 | hi;
}

// Box2D calls this before it solves the step, so the velocities are those of the impact.
void ContactTracker::began(b2Contact* contact) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // A sensor contact has no manifold points, so the centre of A's body stands in for the place
    // of impact.
    b2Vec2 at =
        contact->GetManifold()->pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    b2Vec2 v = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
               fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    records_.push_back({contact, colliderOf(fa), colliderOf(fb), true, {v.x, v.y}});
}

void ContactTracker::ended(b2Contact* contact) {
    records_.push_back({contact,
                        colliderOf(contact->GetFixtureA()),
                        colliderOf(contact->GetFixtureB()),
                        false,
                        {}});
}

// Contact pointers are only stored and compared here, never followed, since Box2D may have
// destroyed a contact that ended. A pair left without contacts stays until reconcile, so parting
// and touching again between two reconciles counts as one lasting touch.
void ContactTracker::drain() {
    for (const Record& r : records_) {
        if (!r.a || !r.b || r.a == r.b) continue;
        if (r.began) {
            std::uint32_t i = pairOf(*r.a, *r.b);
            touch(i);
            Pair& p = pairs_[i];
            // Only the first contact of a new touch sets the impact. It is kept as b's velocity
            // minus a's, so it is negated when Box2D had the two the other way round: (3, 0)
            // becomes (-3, 0).
            if (p.contacts.empty() && !p.entered) {
                bool same = p.a == r.a;
                p.impact = {same ? r.impact.x : -r.impact.x, same ? r.impact.y : -r.impact.y};
            }
            p.contacts.push_back(r.contact);
            continue;
        }
        std::uint32_t i = findPair(*r.a, *r.b);
        if (i == kNoPair) continue;
        touch(i);
        auto& list = pairs_[i].contacts;
        if (auto it = std::find(list.begin(), list.end(), r.contact); it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }
    records_.clear();
}

std::uint32_t ContactTracker::findPair(const Collider& a, const Collider& b) const {
    auto it = index_.find(key(a, b));
    return it == index_.end() ? kNoPair : it->second;
}

// May grow pairs_, so references into it must be taken after this call.
std::uint32_t ContactTracker::pairOf(Collider& a, Collider& b) {
    if (std::uint32_t found = findPair(a, b); found != kNoPair) return found;
    std::uint32_t i;
    if (free_.empty()) {
        i = static_cast<std::uint32_t>(pairs_.size());
        pairs_.emplace_back();
    } else {
        i = free_.back();
        free_.pop_back();
    }
    Pair& p = pairs_[i];
    // The lower id is always a, whatever the order of the arguments; the sign of the impact rests
    // on this.
    bool aFirst = a.id_ < b.id_;
    p.a = aFirst ? &a : &b;
    p.b = aFirst ? &b : &a;
    p.live = true;
    p.entered = false;
    p.triggerNow = a.isTrigger() || b.isTrigger();
    p.hooks = a.hooks_ | b.hooks_;
    p.overlapStep = 0;
    p.impact = {};
    p.contacts.clear();
    p.activeSlot = static_cast<std::uint32_t>(active_.size());
    active_.push_back(i);
    a.pairs_.push_back(i);
    b.pairs_.push_back(i);
    index_[key(a, b)] = i;
    touch(i);
    if (needsWatching(p)) watch(i);
    return i;
}

// The flag keeps an index in dirty_ once, however often the pair changes before the next visit.
void ContactTracker::touch(std::uint32_t i) {
    Pair& p = pairs_[i];
    if (p.dirty) return;
    p.dirty = true;
    dirty_.push_back(i);
}

void ContactTracker::watch(std::uint32_t i) {
    Pair& p = pairs_[i];
    if (p.regular) return;
    p.regular = true;
    regulars_.push_back({i, p.generation});
}

void ContactTracker::freePair(std::uint32_t i) {
    Pair& p = pairs_[i];
    if (!p.live) return;
    // The dirty flag is left alone because the index may still be in dirty_; if the slot is reused
    // first, that entry serves the new pair.
    p.live = false;
    p.regular = false;
    // Makes entries in regulars_ that name the old pair stale, even once the slot is reused.
    ++p.generation;
    p.contacts.clear();
    index_.erase(key(*p.a, *p.b));
    dropIndex(p.a->pairs_, i);
    dropIndex(p.b->pairs_, i);
    // The last active pair moves into the freed place and must be told its new slot.
    std::uint32_t last = active_.back();
    active_[p.activeSlot] = last;
    pairs_[last].activeSlot = p.activeSlot;
    active_.pop_back();
    free_.push_back(i);
}

void ContactTracker::overlap(Collider& a, Collider& b, std::uint64_t step) {
    std::uint32_t i = pairOf(a, b);
    pairs_[i].overlapStep = step;
    watch(i);  // its parting is found by looking, not told
}

void ContactTracker::queue(std::uint32_t i, Phase phase, bool trigger) {
    const Pair& p = pairs_[i];
    if (!(p.hooks & hookOf(trigger, phase))) return;
    // An exit needs nothing from the pair, which may be gone by the time it is delivered.
    std::uint32_t ref = phase == Phase::Exit ? kNoPair : i;
    reports_.push_back({p.a, p.b, ref, p.generation, phase, trigger});
}

// The pairs to look at this step, in the order of active_ (which keeps the reports in the same
// order however many pairs are looked at).
void ContactTracker::gatherVisits() {
    visits_.clear();
    std::size_t kept = 0;
    for (Regular r : regulars_) {
        Pair& p = pairs_[r.pair];
        // Freed, or freed and reused since it was listed.
        if (!p.live || p.generation != r.generation) continue;
        if (!needsWatching(p)) {
            p.regular = false;
            continue;
        }
        regulars_[kept++] = r;
        visits_.push_back(r.pair);
    }
    regulars_.resize(kept);
    for (std::uint32_t i : dirty_) {
        // Cleared for dead pairs too, or a later touch of the reused slot would never list it.
        pairs_[i].dirty = false;
        if (pairs_[i].live) visits_.push_back(i);
    }
    dirty_.clear();
    // A pair can be both regular and dirty; slots are unique, so sorting puts its duplicates side
    // by side for unique to remove.
    std::sort(visits_.begin(), visits_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return pairs_[a].activeSlot < pairs_[b].activeSlot;
    });
    visits_.erase(std::unique(visits_.begin(), visits_.end()), visits_.end());
}

void ContactTracker::reconcile(std::uint64_t step) {
    ended_.clear();
    gatherVisits();
    for (std::uint32_t i : visits_) {
        Pair& p = pairs_[i];
        // Solid contacts last until they are ended, but an overlap counts only for the step it was
        // given.
        bool now = !p.contacts.empty() || p.overlapStep == step;
        bool trigger = p.triggerNow;
        if (now && p.entered && trigger == p.trigger) {
            // Nearly every pair: it lasts, and is only reported if somebody hears its stays.
            if (p.hooks & hookOf(trigger, Phase::Stay)) queue(i, Phase::Stay, trigger);
            continue;
        }
        // A touching solid pair that becomes a trigger gets a solid Exit here and a trigger Enter
        // below, in the same step.
        if (p.entered) {  // it parted, or became the other kind
            queue(i, Phase::Exit, p.trigger);
            p.entered = false;
        }
        if (now) {
            p.entered = true;
            p.trigger = trigger;
            queue(i, Phase::Enter, trigger);
        } else {
            // A pair that touched and parted before this visit never entered, so it goes without a
            // report.
            ended_.push_back(i);
        }
    }
    for (std::uint32_t i : ended_)
        freePair(i);
}

void ContactTracker::endPairsOf(Collider& c) {
    // A copy, because freePair removes entries from the collider's own list.
    std::vector<std::uint32_t> mine = c.pairs_;
    for (std::uint32_t i : mine) {
        if (pairs_[i].entered) queue(i, Phase::Exit, pairs_[i].trigger);
        freePair(i);
    }
}

// A pair that no longer needs watching is not removed here; gatherVisits drops it at its next
// pass.
void ContactTracker::hooksChanged(Collider& c, std::uint32_t hooks) {
    c.hooks_ = hooks;
    for (std::uint32_t i : c.pairs_) {
        pairs_[i].hooks = pairs_[i].a->hooks_ | pairs_[i].b->hooks_;
        if (needsWatching(pairs_[i])) watch(i);
    }
}

// Only marks the pairs; reconcile sees the old kind in trigger and reports the change.
void ContactTracker::triggerChanged(Collider& c) {
    for (std::uint32_t i : c.pairs_) {
        pairs_[i].triggerNow = pairs_[i].a->isTrigger() || pairs_[i].b->isTrigger();
        touch(i);
    }
}

bool ContactTracker::hasPairs(const Collider& c) const {
    return !c.pairs_.empty();
}

}  // namespace nl
