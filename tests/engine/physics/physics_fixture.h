/*
 * Records contact events as text and builds the simple scenes that the physics tests share. A test
 * adds the recorder to an object, runs the engine for some frames and then reads the lines in the
 * order they came. The builders hand back references to the new objects, so that a test can go on
 * to add bodies, children or layers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// Writes down every contact event that its object receives, as "enter Crate" or "trigger exit Zone/Door".
class ContactLog : public Component, public ContactReceiver {
public:
    std::vector<std::string> lines;

    // Matches whole lines, so "enter Ground" does not count "trigger enter Ground".
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    void OnCollisionEnter(const Collision& collision) override { Write("enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Write("stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Write("exit", collision); }
    void OnTriggerEnter(Collider& other) override { lines.push_back("trigger enter " + other.object().Path()); }
    void OnTriggerStay(Collider& other) override { lines.push_back("trigger stay " + other.object().Path()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("trigger exit " + other.object().Path()); }

    // Overwritten by each enter, stay and exit of a collision, so read it before running on if the
    // enter matters. Trigger events leave it alone.
    Collision last;

private:
    void Write(const char* stage, const Collision& collision) {
        lines.push_back(std::string(stage) + " " + collision.collider->object().Path());
        last = collision;
    }
};

class PhysicsTest : public EngineTest {
protected:
    static Object& Ground(float top = 0) {
        // The box is 1 thick, so its centre lies half of that below the surface: a top of 0 puts
        // it at -0.5.
        Object& ground = NewObject("Ground", {0, top - 0.5f, 0});
        ground.Add<BoxCollider>().size = {200, 1, 200};
        return ground;
    }

    static Object& Box(std::string name, Vec3 position, Vec3 size = kOne) {
        Object& box = NewObject(std::move(name), position);
        box.Add<BoxCollider>().size = size;
        return box;
    }

    static Rigidbody& Body(Object& object, float mass = 1) {
        Rigidbody& body = object.Add<Rigidbody>();
        body.mass = mass;
        return body;
    }
};

}  // namespace tests
