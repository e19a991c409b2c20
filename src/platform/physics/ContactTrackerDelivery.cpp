// Delivering the contact reports to the behaviours.
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/core/Behaviour.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2dMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactTracker.h"

namespace nl {

namespace {
// While an object is being switched off, its children still read as active until the engine
// reaches them: the whole line of parents is looked at.
bool hears(const Behaviour& b) {
    if (!b.enabled() || b.isDestroyed()) return false;
    for (const SceneObject* o = &b.object(); o; o = o->parentObject())
        if (!o->activeInScene()) return false;
    return true;
}

const Collider* colliderOfFixture(b2Fixture* f) {
    return reinterpret_cast<const Collider*>(f->GetUserData().pointer);
}

const b2Body* bodyOf(const std::vector<b2Fixture*>& fixtures) {
    return fixtures.empty() ? nullptr : fixtures.front()->GetBody();
}

// Clears the flag when it goes out of scope, so a hook that throws cannot wedge delivery.
struct Delivering {
    explicit Delivering(bool& flag) : flag_(flag) { flag_ = true; }
    ~Delivering() { flag_ = false; }
    bool& flag_;
};
}  // namespace

// A collider that leaves the simulation ends its pairs at once, so a live pair means both are
// still in it; only a destruction asked for (which takes effect at the end of the frame) is
// looked for besides.
bool ContactTracker::stillOn(const Report& r) const {
    if (r.pair == kNoPair) return false;
    const Pair& p = pairs_[r.pair];
    return p.live && p.generation == r.generation && !r.a->isDestroyed() && !r.b->isDestroyed();
}

void ContactTracker::deliver() {
    if (delivering_) return;
    Delivering guard(delivering_);
    ++batch_;
    // Hooks may queue more reports (exits of colliders they switch off); they are delivered here
    // too, in order.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        Report r = reports_[i];
        deliverReport(r);
    }
    reports_.clear();
}

// The behaviours that hear a collider: those of its object, then those of its body's object.
// Components are only added, never removed, while reports are delivered, so the lists are
// checked once per delivery, and a list being walked is never rebuilt under the walk.
ContactTracker::Hearing ContactTracker::hearing(Collider& c) {
    bool onChild = c.owner_ && &c.owner_->object() != &c.object();
    if (c.heardInBatch_ != batch_) {
        c.receivers_.refresh(c.object());
        if (onChild) c.owner_->receivers_.refresh(c.owner_->object());
        c.heardInBatch_ = batch_;
    }
    Hearing h{&c.receivers_.receivers(), nullptr, c.receivers_.hooks()};
    if (onChild) {
        h.body = &c.owner_->receivers_.receivers();
        h.hooks |= c.owner_->receivers_.hooks();
    }
    return h;
}

namespace {
// Report numbers are shared by every world, so a collision kept from one never matches another's.
struct Tokens {
    std::uint64_t next = 0;
    std::uint64_t live = 0;
};
constinit Tokens gTokens;
Tokens& tokens() {
    return gTokens;
}
}  // namespace

std::uint64_t ContactTracker::liveReport() {
    return tokens().live;
}

// Only behaviours whose type declares the report's hook are called; a report nobody declares is
// not even checked.
void ContactTracker::deliverReport(const Report& r) {
    hook_ = hookOf(r.trigger, r.phase);
    Hearing ha = hearing(*r.a), hb = hearing(*r.b);
    if (!((ha.hooks | hb.hooks) & hook_)) return;
    if (r.phase != Phase::Exit && !stillOn(r)) return;
    tokens().live = ++tokens().next;
    hookRan_ = false;
    if (r.trigger) {
        deliverTrigger(r, ha, *r.b);
        deliverTrigger(r, hb, *r.a);
    } else {
        if (ha.hooks & hook_) deliverCollision(r, ha, *r.a, *r.b);
        if (hb.hooks & hook_) deliverCollision(r, hb, *r.b, *r.a);
    }
    tokens().live = 0;
}

// Every hook may change the world, so the report is checked again after each one.
template <typename Call>
bool ContactTracker::each(const Report& r, const Receivers& list, Call call) {
    for (const ReceiverCache::Receiver& receiver : list) {
        if (!(receiver.hooks & hook_)) continue;
        if (hookRan_ && r.phase != Phase::Exit && !stillOn(r)) return false;
        if (!hears(*receiver.behaviour)) continue;
        hookRan_ = true;
        call(*receiver.behaviour);
    }
    return true;
}

template <typename Call>
void ContactTracker::each(const Report& r, const Hearing& h, Call call) {
    if (each(r, *h.own, call) && h.body) each(r, *h.body, call);
}

void ContactTracker::deliverTrigger(const Report& r, const Hearing& h, Collider& other) {
    switch (r.phase) {
        case Phase::Enter:
            each(r, h, [&](Behaviour& b) { b.onTriggerEnter(other); });
            break;
        case Phase::Stay:
            each(r, h, [&](Behaviour& b) { b.onTriggerStay(other); });
            break;
        case Phase::Exit:
            each(r, h, [&](Behaviour& b) { b.onTriggerExit(other); });
            break;
    }
}

void ContactTracker::deliverCollision(const Report& r, const Hearing& h, Collider& self,
                                      Collider& other) {
    Collision& c = scratch_;
    c.settled_ = false;
    c.pointCount_ = 0;
    c.relativeVelocity_ = {};
    c.other = &other;
    c.otherObject = &other.object();
    c.otherBody = other.owner_;
    c.ownCollider = &self;
    c.tracker_ = this;
    c.report_ = tokens().live;
    c.pair_ = r.pair;
    c.generation_ = r.generation;
    c.enter_ = r.phase == Phase::Enter;
    switch (r.phase) {
        case Phase::Enter:
            each(r, h, [&](Behaviour& b) { b.onCollisionEnter(c); });
            break;
        case Phase::Stay:
            each(r, h, [&](Behaviour& b) { b.onCollisionStay(c); });
            break;
        case Phase::Exit:
            each(r, h, [&](Behaviour& b) { b.onCollisionExit(c); });
            break;
    }
}

void ContactTracker::fill(const Collision& out) const {
    const Collider& self = *out.ownCollider;
    const Collider& other = *out.other;
    const Pair* p = out.pair_ != kNoPair ? &pairs_[out.pair_] : nullptr;
    if (p && (!p->live || p->generation != out.generation_)) p = nullptr;
    if (p) {
        for (b2Contact* c : p->contacts) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            const b2Manifold* m = c->GetManifold();
            bool selfIsA = colliderOfFixture(c->GetFixtureA()) == &self;
            Vec2 normal = physics::fromB2(selfIsA ? -wm.normal : wm.normal);
            for (int k = 0; k < m->pointCount && out.pointCount_ < Collision::kMaxPoints; ++k)
                out.points_[static_cast<std::size_t>(out.pointCount_++)] = {
                    physics::fromB2(wm.points[k]), normal, wm.separations[k],
                    m->points[k].normalImpulse, m->points[k].tangentImpulse};
        }
    }
    if (p && out.enter_) {
        out.relativeVelocity_ = p->a == &self ? p->impact : -p->impact;
        return;
    }
    const b2Body* mine = bodyOf(self.fixtures_);
    const b2Body* theirs = bodyOf(other.fixtures_);
    if (!mine || !theirs) return;
    b2Vec2 at = out.pointCount_ > 0 ? physics::toB2(out.points_[0].point) : mine->GetWorldCenter();
    out.relativeVelocity_ = physics::fromB2(theirs->GetLinearVelocityFromWorldPoint(at) -
                                            mine->GetLinearVelocityFromWorldPoint(at));
}

}  // namespace nl
