#pragma once
// Private to Physics/: the rigid-body library's world behind PhysicsWorld.
// One record per collider that has been shown in this scene, addressed by a
// handle (its index); the record keeps the library's shape and body, the
// collider's shape in world terms for queries, and its kind (static,
// kinematic or dynamic; solid or trigger), which picks its collision group.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/ShapeOverlap.h"

namespace Platform {

class GameObject;
class Rigidbody;
class Transform;

class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    void Enter(Collider& collider);
    void Leave(Collider& collider);
    void Release(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    void PushVelocities(Rigidbody& body);
    void NoteMoved(Transform& transform);
    void ForgetDestroyed();

    // One fixed step: poses in, the step, dynamic bodies out, trigger entries found.
    void Step(float seconds);
    // The trigger entries of the last step, in a fixed order; false when one
    // side has left the world since (an earlier entry call hid it).
    std::size_t EntryCount() const { return m_Entered.size(); }
    bool Entry(std::size_t index, Collider*& trigger, Collider*& other) const;

    void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results);
    // Only colliders on objects of the tag, when one is given.
    void SweepSphere(Vec3 from, Vec3 to, float radius, const std::string_view* tag, std::vector<SweepHit>& results);
    std::size_t ColliderCount() const { return m_InWorldCount; }

private:
    enum class Motion { Static, Kinematic, Dynamic };

    using LibraryShape =
        std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ>;

    struct Record {
        Collider* collider = nullptr;
        // Order of first entry into this world: queries and entries are sorted by it.
        std::uint32_t serial = 0;
        bool inWorld = false;
        // Next record of the same object in the world (the chain starts at its transform).
        int next = -1;
        Motion motion = Motion::Static;
        bool trigger = false;
        bool collisions = true;
        WorldShape shape;
        LibraryShape libraryShape;
        std::optional<btRigidBody> body;
    };

    struct TriggerPair {
        std::uint32_t triggerSerial = 0;
        std::uint32_t otherSerial = 0;
        int trigger = -1;
        int other = -1;
        bool operator<(const TriggerPair& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
        }
        bool operator==(const TriggerPair& o) const {
            return triggerSerial == o.triggerSerial && otherSerial == o.otherSerial;
        }
    };

    // Records and their life.
    Record& Get(int handle) { return *m_Records[static_cast<std::size_t>(handle)]; }
    const Record& Get(int handle) const { return *m_Records[static_cast<std::size_t>(handle)]; }
    int NewRecord(Collider& collider);
    void Link(Record& record, int handle);
    void Unlink(Record& record, int handle);
    void RemoveFromLibrary(Record& record);
    void AddToLibrary(Record& record);
    void ForgetPairsOf(std::uint32_t serial);

    // Kinds: what a record is, given its collider and its object's body.
    Rigidbody* BodyOf(const Record& record) const;
    void Configure(Record& record, int handle);
    void ConfigureObject(GameObject& object);
    void PickDriver(Rigidbody& body, GameObject& object);
    static int GroupOf(Motion motion, bool trigger);
    static int MaskOf(int group);

    // Poses.
    void SyncMoved();
    void SyncBelow(Transform& transform);
    void SyncPose(Record& record);
    void TakeShape(Record& record, const WorldShape& shape);
    void WriteBackDynamic();

    // Triggers.
    // Queries: records whose bounds meet the box, in creation order.
    void GatherCandidates(Vec3 low, Vec3 high);

    void CollectTriggerPairs();
    bool Overlapping(const btPersistentManifold& manifold) const;
    bool Enters(const Record& other) const;

    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;

    std::vector<std::unique_ptr<Record>> m_Records;
    std::vector<int> m_FreeHandles;
    std::uint32_t m_NextSerial = 0;
    std::size_t m_InWorldCount = 0;
    std::vector<int> m_Dynamic;  // driver records of dynamic bodies
    std::vector<Transform*> m_Moved;
    std::vector<TriggerPair> m_Previous;
    std::vector<TriggerPair> m_Current;
    std::vector<TriggerPair> m_Entered;
    std::vector<int> m_Candidates;
};

}  // namespace Platform
