/*
 * Turns frame time into fixed steps of a BulletWorld, sends trigger entries after each step and
 * passes sphere queries on. The BulletWorld is made by the first call to Backend; until then steps
 * are only counted, queries come back empty, and NoteMoved and ForgetDestroyed do nothing.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include <cmath>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/BulletWorld.h"

namespace Platform {

PhysicsWorld::PhysicsWorld(Log& log) : m_Log(log) {}

// Defined here because unique_ptr needs the complete BulletWorld type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

BulletWorld& PhysicsWorld::Backend() {
    if (!m_Bullet) m_Bullet = std::make_unique<BulletWorld>();
    return *m_Bullet;
}

void PhysicsWorld::Simulate(float frameTime) {
    // Time short of a step is carried over: a first frame of 0.03 s runs one step of 0.02 s and
    // leaves about 0.01 s for the next.
    m_Accumulated += static_cast<double>(frameTime);
    int steps = 0;
    while (m_Accumulated >= FixedStep && steps < MaxStepsPerFrame) {
        m_Accumulated -= FixedStep;
        ++steps;
        ++m_StepCount;
        // Time is used up even without a BulletWorld, so the first collider does not meet a
        // backlog of steps.
        if (!m_Bullet) continue;
        m_Bullet->Step(FixedStep);
        SendTriggerEntries();
    }
    // What the cap left over is let go, but for the part of a step.
    if (steps == MaxStepsPerFrame) m_Accumulated = std::fmod(std::max(m_Accumulated, 0.0), FixedStep);
}

void PhysicsWorld::SendTriggerEntries() {
    BulletWorld& world = *m_Bullet;
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    for (std::size_t i = 0; i < world.EntryCount(); ++i) {
        // An earlier entry call may have hidden either side: then it is out.
        if (!world.Entry(i, trigger, other)) continue;
        GameObject& object = trigger->Object();
        // Goes by index and reads the size anew each time, because an entry call may change the
        // component list and invalidate iterators.
        for (std::size_t c = 0; c < object.Components().size(); ++c) {
            Component& component = *object.Components()[c];
            if (component.m_Destroyed || !component.m_Enabled) continue;
            component.OnTriggerEnter(*other);
            // The call just made may have taken either collider out, so the entry is looked up
            // again before the next component hears of it.
            if (!world.Entry(i, trigger, other)) break;
        }
    }
}

namespace {

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results) {
    results.clear();
    // The negated comparison also refuses NaN, which compares false with everything. A radius of
    // zero is allowed and tests a point.
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !IsFinite(center)) {
        m_Log.ErrorOnce("Physics",
                        "OverlapSphere: a sphere at a position or of a radius that is not a number "
                        "finds nothing");
        return 0;
    }
    if (m_Bullet) m_Bullet->OverlapSphere(center, radius, results);
    return results.size();
}

std::size_t PhysicsWorld::SweepSphere(Vec3 from, Vec3 to, float radius, std::vector<SweepHit>& results) {
    return Sweep(from, to, radius, nullptr, results);
}

std::size_t PhysicsWorld::SweepSphere(Vec3 from, Vec3 to, float radius, std::string_view tag,
                                      std::vector<SweepHit>& results) {
    return Sweep(from, to, radius, &tag, results);
}

// Both public sweeps end here. A null tag stands for the untagged query, while an empty tag still
// arrives as a tag.
std::size_t PhysicsWorld::Sweep(Vec3 from, Vec3 to, float radius, const std::string_view* tag,
                                std::vector<SweepHit>& results) {
    results.clear();
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !IsFinite(from) || !IsFinite(to)) {
        m_Log.ErrorOnce("Physics", "SweepSphere: a path or a radius that is not a number finds nothing");
        return 0;
    }
    if (m_Bullet) m_Bullet->SweepSphere(from, to, radius, tag, results);
    return results.size();
}

std::size_t PhysicsWorld::ColliderCount() const { return m_Bullet ? m_Bullet->ColliderCount() : 0; }

void PhysicsWorld::NoteMoved(Transform& transform) {
    if (m_Bullet) m_Bullet->NoteMoved(transform);
}

void PhysicsWorld::ForgetDestroyed() {
    if (m_Bullet) m_Bullet->ForgetDestroyed();
}

}  // namespace Platform
