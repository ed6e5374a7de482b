/*
 * The helpers share the engine and scene that come from EngineFixture. Place makes a named object,
 * the Add helpers hang components on it, and the test then steps the engine. Results come back as
 * object names, either from Query or from what an EntryRecorder has gathered, so a test can
 * compare plain lists of strings.
 */
#pragma once
// A fresh engine with helpers to place colliders and bodies, query the
// active scene's world and record trigger entries.

#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace PhysicsTest {

// Writes down every trigger entry its object gets, as "<trigger>+<other>".
class EntryRecorder : public Platform::Component {
public:
    std::vector<std::string> entries;

protected:
    void OnTriggerEnter(Platform::Collider& other) override {
        // Object() is the trigger's own object, because the recorder sits beside the trigger
        // collider. Repeats are kept, so the length of the list counts the entries.
        entries.push_back(Object().Name() + "+" + other.Object().Name());
    }
};

class PhysicsFixture : public BrindleTest::EngineFixture {
protected:
    Platform::GameObject& Place(const std::string& name, Platform::Vec3 position,
                                Platform::Transform* parent = nullptr) {
        Platform::GameObject& object = scene().CreateObject(name, parent);
        // The position is in world space even under a parent: the carried ball test places holder
        // and ball both at z 0.5, and the ball is at 10.5, not 11, once the runner stands at 10.
        object.GetTransform().SetPosition(position);
        return object;
    }

    Platform::SphereCollider& AddSphere(Platform::GameObject& object, float radius, bool trigger = false) {
        auto* sphere = object.AddComponent<Platform::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return *sphere;
    }

    Platform::BoxCollider& AddBox(Platform::GameObject& object, Platform::Vec3 size, bool trigger = false) {
        auto* box = object.AddComponent<Platform::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return *box;
    }

    Platform::Rigidbody& AddBody(Platform::GameObject& object, bool kinematic) {
        auto* body = object.AddComponent<Platform::Rigidbody>();
        body->SetIsKinematic(kinematic);
        return *body;
    }

    // A static trigger sphere with an entry recorder.
    EntryRecorder& PlaceTrigger(const std::string& name, Platform::Vec3 position, float radius) {
        Platform::GameObject& object = Place(name, position);
        AddSphere(object, radius, true);
        return *object.AddComponent<EntryRecorder>();
    }

    // Gives one name per collider found, in the order OverlapSphere reports them.
    std::vector<std::string> Query(Platform::Vec3 center, float radius) {
        std::vector<Platform::Collider*> found;
        engine.Physics().OverlapSphere(center, radius, found);
        std::vector<std::string> names;
        for (Platform::Collider* collider : found) names.push_back(collider->Object().Name());
        return names;
    }

    using Names = std::vector<std::string>;
};

}  // namespace PhysicsTest
