#pragma once
// The physics of one scene. Every scene has its own world, so a scene load
// starts afresh; the rigid-body library behind it is made with the first
// collider and stays out of sight: game code holds components, never the
// library's objects.
//
// The frame (phase 4) runs fixed steps of FixedStep for the time that has
// accumulated, at most MaxStepsPerFrame of them; after each step the
// triggers that a body has started to overlap get their entry calls.
//
// Colliders follow their transforms: a collider without a body, or on a
// kinematic body, is where its transform says at every step and every query;
// dynamic bodies are written back to their transforms after each step.
//
// Which pairs can meet at all is decided by kind, so static colliders and
// triggers never pair with each other:
//   static solid      meets dynamic bodies
//   static trigger    is entered by kinematic and dynamic bodies
//   kinematic body    pushes dynamic bodies and enters triggers
//   dynamic body      meets everything
// Only bodies enter triggers: a collider without a body that is moved into
// a trigger counts for nothing, and neither does one trigger in another.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class BulletWorld;
class Collider;
class Log;
class Transform;

// A collider met by a sphere moved along a path, and where on the path it
// first touches it: 0 at the path's start, 1 at its end.
struct SweepHit {
    Collider* collider = nullptr;
    float fraction = 0.0f;
};

class PhysicsWorld {
public:
    static constexpr float FixedStep = 1.0f / 50.0f;
    // A long frame runs at most this many steps and lets the rest of its time
    // go, so a slow frame cannot make the next one slower still.
    static constexpr int MaxStepsPerFrame = 4;
    static constexpr Vec3 Gravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(Log& log);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // Phase 4 of the frame.
    void Simulate(float frameTime);

    // Fills `results` (cleared first) with every collider in the world whose
    // shape meets the sphere, triggers included, in the order the colliders
    // first entered this world; returns how many. A caller that keeps its
    // vector allocates nothing once it has grown.
    std::size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results);
    // The same for a sphere moved in a straight line from `from` to `to`:
    // every collider it meets anywhere on the way (the capsule around the
    // path), each with where it is first touched, so a mover that crosses a
    // thin collider in one long frame still meets it. In the same order.
    std::size_t SweepSphere(Vec3 from, Vec3 to, float radius, std::vector<SweepHit>& results);
    // The same, met only by colliders on objects tagged `tag`: a mover that
    // is stopped only by obstacles spends nothing on the shapes of the rest.
    std::size_t SweepSphere(Vec3 from, Vec3 to, float radius, std::string_view tag, std::vector<SweepHit>& results);

    // Colliders in the world now, and fixed steps run so far.
    std::size_t ColliderCount() const;
    long long StepCount() const { return m_StepCount; }

    // Heap blocks the rigid-body library has asked for in this process.
    static std::size_t LibraryAllocations();

    // Engine side -------------------------------------------------------------
    // The library's world, made with the first collider; colliders and bodies
    // tell it of their changes (Physics/ only: its header names the library).
    BulletWorld& Backend();
    // A transform with colliders on or below it has moved.
    void NoteMoved(Transform& transform);
    // Moved transforms of destroyed objects are forgotten before their memory goes.
    void ForgetDestroyed();

private:
    void SendTriggerEntries();
    std::size_t Sweep(Vec3 from, Vec3 to, float radius, const std::string_view* tag, std::vector<SweepHit>& results);

    Log& m_Log;
    std::unique_ptr<BulletWorld> m_Bullet;
    double m_Accumulated = 0.0;
    long long m_StepCount = 0;
};

}  // namespace Platform
