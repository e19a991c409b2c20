#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace nl::test {

// Writes down every contact report its object receives, as "enter trigger Other", and can act
// from inside a report.
class ContactProbe : public Behaviour {
public:
    std::vector<std::string> heard;
    std::vector<Collision> collisions;  // of the collision reports, in order
    std::function<void(ContactProbe&, Collider&)> onEnter;
    std::function<void(ContactProbe&)> onStep;
    std::vector<std::string>* echo = nullptr;  // also written here (it outlives the probe)

    void onPhysicsStep() override {
        if (onStep) onStep(*this);
    }
    void onTriggerEnter(Collider& other) override { note("enter trigger", other); }
    void onTriggerStay(Collider& other) override { note("stay trigger", other); }
    void onTriggerExit(Collider& other) override { note("exit trigger", other); }
    void onCollisionEnter(const Collision& c) override { noteCollision("enter collision", c); }
    void onCollisionStay(const Collision& c) override { noteCollision("stay collision", c); }
    void onCollisionExit(const Collision& c) override { noteCollision("exit collision", c); }

    int count(const std::string& phaseAndKind) const {
        int n = 0;
        for (auto& h : heard)
            if (h.rfind(phaseAndKind + " ", 0) == 0) ++n;
        return n;
    }
    int total() const { return static_cast<int>(heard.size()); }
    void clear() {
        heard.clear();
        collisions.clear();
    }

private:
    void note(const std::string& what, Collider& other) {
        heard.push_back(what + " " + other.object().name());
        if (echo) echo->push_back(object().name() + ": " + heard.back());
        if (what.starts_with("enter") && onEnter) onEnter(*this, other);
    }
    void noteCollision(const std::string& what, const Collision& c) {
        c.contacts();  // worked out now, while the report lasts, so the copy keeps them
        collisions.push_back(c);
        note(what, *c.other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        physics = engine->system<PhysicsWorld>();
        ASSERT_NE(physics, nullptr);
    }

    // A box object; with a body type it gets a body, without one it is scenery.
    SceneObject& box(const std::string& name, Vec2 at, Vec2 size, std::optional<BodyType> type,
                     bool trigger = false) {
        SceneObject& o = engine->createObject(name);
        o.transform().setPosition(Vec3(at));
        if (type) o.addComponent<Body>().setType(*type);
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    ContactProbe& probe(SceneObject& o) { return o.addComponent<ContactProbe>(); }

    PhysicsWorld* physics = nullptr;
};

}  // namespace nl::test
