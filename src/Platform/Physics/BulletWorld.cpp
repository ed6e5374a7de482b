/*
 * Runs a Bullet dynamics world for the engine's colliders: transforms set the poses of static and
 * kinematic records, and the library moves the dynamic ones. Enter links a record into its
 * transform's chain, and ConfigureObject walks that chain to settle each record's kind and add it
 * to the library again. Noted moves wait in m_Moved until Step or a query flushes them through
 * SyncMoved. After a step, dynamic poses and velocities are written back, and overlapping contacts
 * are compared with the previous step's pairs to find new trigger entries.
 */
#include "Platform/Physics/BulletWorld.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/TrackBroadphase.h"

namespace Platform {

namespace {

// Every block the library takes is counted, so a benchmark can show that a
// steady frame takes none.
std::atomic<std::size_t> g_LibraryAllocations{0};

void* CountedAllocate(std::size_t size) {
    g_LibraryAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountedFree(void* memory) { std::free(memory); }

void CountLibraryAllocations() {
    // The static initialiser runs once per process, before the first world creates a library
    // object; later worlds share the same hooks and counter.
    static const bool installed = [] {
        btAlignedAllocSetCustom(CountedAllocate, CountedFree);
        return true;
    }();
    (void)installed;
}

// Pools big enough for a heavy level, so contacts never reach the heap.
constexpr int ContactPoolSize = 1024;
constexpr std::size_t ReservedRecords = 1024;
constexpr std::size_t ReservedPairs = 256;

btVector3 ToLibrary(Vec3 v) { return {v.x, v.y, v.z}; }
// The library's constructor takes w last and glm's takes it first, so the two conversions list the
// components in different orders.
btQuaternion ToLibrary(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromLibrary(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromLibrary(const btQuaternion& q) { return Quat{q.w(), q.x(), q.y(), q.z()}; }

// Collision groups, one bit per kind of record.
enum Group : int {
    StaticSolid = 1 << 0,
    StaticTrigger = 1 << 1,
    KinematicSolid = 1 << 2,
    KinematicTrigger = 1 << 3,
    DynamicSolid = 1 << 4,
    DynamicTrigger = 1 << 5,
};
constexpr int AllGroups =
    StaticSolid | StaticTrigger | KinematicSolid | KinematicTrigger | DynamicSolid | DynamicTrigger;

// The broadphase has already decided which kinds meet, and asleep or awake
// makes no difference here: a kinematic body resting in a trigger sleeps as
// far as the library knows. An object's own colliders never meet each other.
class PairDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // NewRecord stores the owning GameObject as the user pointer, so equal pointers mean two
        // colliders of one object.
        return a->getUserPointer() != b->getUserPointer();
    }
};

class CandidateCollector : public btBroadphaseAabbCallback {
public:
    explicit CandidateCollector(std::vector<int>& out) : m_Out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The user index is the record's handle, set in NewRecord; GatherCandidates sorts and
        // looks up records by it.
        m_Out.push_back(object->getUserIndex());
        return true;
    }

private:
    std::vector<int>& m_Out;
};

btCollisionShape* BuildShape(
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ>& storage,
    const WorldShape& shape) {
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return &storage.emplace<btBoxShape>(ToLibrary(shape.halfExtents));
        case ColliderShapeKind::Sphere:
            return &storage.emplace<btSphereShape>(shape.radius);
        case ColliderShapeKind::Capsule:
            // The library's capsule height runs between the cap centres and leaves the caps out:
            // radius 0.5 and halfSegment 1 pass height 2, for a total length of 3. An axis other
            // than 0 or 2 is taken as y.
            if (shape.axis == 0) return &storage.emplace<btCapsuleShapeX>(shape.radius, 2.0f * shape.halfSegment);
            if (shape.axis == 2) return &storage.emplace<btCapsuleShapeZ>(shape.radius, 2.0f * shape.halfSegment);
            return &storage.emplace<btCapsuleShape>(shape.radius, 2.0f * shape.halfSegment);
    }
    return nullptr;
}

}  // namespace

std::size_t PhysicsWorld::LibraryAllocations() { return g_LibraryAllocations.load(std::memory_order_relaxed); }

BulletWorld::BulletWorld() {
    CountLibraryAllocations();
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = ContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = ContactPoolSize;
    // The library objects keep raw pointers to the ones built before them, so this order matters,
    // and the members are declared in the same order to be destroyed in reverse.
    m_Configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    m_Dispatcher = std::make_unique<PairDispatcher>(m_Configuration.get());
    m_Broadphase = std::make_unique<TrackBroadphase>();
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                        m_Configuration.get());
    m_World->setGravity(ToLibrary(PhysicsWorld::Gravity));
    // Static and kinematic records are brought up to date when they move.
    m_World->setForceUpdateAllAabbs(false);
    // Reserved up front so that steps and queries do not grow these vectors until a level exceeds
    // the figures; beyond them they still grow normally.
    m_Records.reserve(ReservedRecords);
    m_Moved.reserve(ReservedRecords);
    m_Candidates.reserve(ReservedRecords);
    m_Dynamic.reserve(64);
    m_Previous.reserve(ReservedPairs);
    m_Current.reserve(ReservedPairs);
    m_Entered.reserve(ReservedPairs);
}

BulletWorld::~BulletWorld() {
    // Members die in reverse order of declaration, so the records would go before the world.
    // Bodies are taken out and the world is destroyed first, while the bodies it points to still
    // exist.
    for (auto& record : m_Records)
        if (record) RemoveFromLibrary(*record);
    m_World.reset();
}

// Records --------------------------------------------------------------------

int BulletWorld::NewRecord(Collider& collider) {
    int handle;
    // Freed slots are used again before the vector grows. A handle alone therefore does not
    // identify a collider over time; the serial, which is taken fresh for each new record, tells
    // the old and new owners apart.
    if (!m_FreeHandles.empty()) {
        handle = m_FreeHandles.back();
        m_FreeHandles.pop_back();
    } else {
        handle = static_cast<int>(m_Records.size());
        m_Records.emplace_back();
    }
    // The library keeps the address of the body inside the record. Holding records by pointer lets
    // m_Records grow without moving them.
    auto record = std::make_unique<Record>();
    record->collider = &collider;
    record->serial = m_NextSerial++;
    record->shape = PlaceShape(collider.Shape(), WorldPoseOf(collider.GetTransform()));
    btCollisionShape* shape = BuildShape(record->libraryShape, record->shape);
    // The body starts with zero mass and outside the library's world; ConfigureObject gives it its
    // real kind when Enter calls it.
    record->body.emplace(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape));
    record->body->setUserIndex(handle);
    record->body->setUserPointer(&collider.Object());
    m_Records[static_cast<std::size_t>(handle)] = std::move(record);
    collider.SetHandle(handle, false);
    return handle;
}

void BulletWorld::Link(Record& record, int handle) {
    Transform& transform = record.collider->GetTransform();
    // New records go to the front, so the chain runs from the latest entry to the earliest; code
    // that needs entry order must compare serials.
    record.next = transform.FirstFollower();
    transform.SetFirstFollower(handle);
    transform.AddFollowers(1);
}

void BulletWorld::Unlink(Record& record, int handle) {
    Transform& transform = record.collider->GetTransform();
    if (transform.FirstFollower() == handle) {
        transform.SetFirstFollower(record.next);
    } else {
        // The chain is singly linked, so a record that is not at its head is removed by finding
        // the one before it and pointing that past it.
        for (int h = transform.FirstFollower(); h >= 0; h = Get(h).next) {
            if (Get(h).next != handle) continue;
            Get(h).next = record.next;
            break;
        }
    }
    record.next = -1;
    transform.AddFollowers(-1);
}

void BulletWorld::AddToLibrary(Record& record) {
    btRigidBody& body = *record.body;
    const int group = GroupOf(record.motion, record.trigger);
    // A zero mask makes the record accept no group, which is how a body with collision detection
    // switched off stays in the world without contacts.
    m_World->addRigidBody(&body, group, record.collisions ? MaskOf(group) : 0);
    if (record.motion == Motion::Dynamic) {
        // The forced call is needed because the plain setter ignores a body already marked
        // DISABLE_DEACTIVATION, as one turning from dynamic to kinematic is. Sleeping records are
        // skipped by the library's own bounds update, so SyncPose sets their bounds.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ISLAND_SLEEPING);
    }
}

void BulletWorld::RemoveFromLibrary(Record& record) {
    if (record.body && record.body->isInWorld()) m_World->removeRigidBody(&*record.body);
}

void BulletWorld::Enter(Collider& collider) {
    // A collider that left keeps its record and serial until Release, so hiding and showing it
    // does not change its place in the sorted results.
    const int handle = collider.Handle() >= 0 ? collider.Handle() : NewRecord(collider);
    Record& record = Get(handle);
    if (record.inWorld) return;
    record.inWorld = true;
    ++m_InWorldCount;
    collider.SetHandle(handle, true);
    // Linking must come before ConfigureObject, which reaches records only through the transform's
    // chain.
    Link(record, handle);
    ConfigureObject(collider.Object());
}

void BulletWorld::Leave(Collider& collider) {
    const int handle = collider.Handle();
    if (handle < 0 || !Get(handle).inWorld) return;
    Record& record = Get(handle);
    RemoveFromLibrary(record);
    Unlink(record, handle);
    record.inWorld = false;
    --m_InWorldCount;
    collider.SetHandle(handle, false);
    std::erase(m_Dynamic, handle);
    // Dropping the pairs makes an overlap that resumes after a return count as a new entry.
    // m_Entered stays as it is, so indexes remain valid for a caller going through it, and Entry
    // rejects the gone side.
    ForgetPairsOf(record.serial);
    // Another collider of the object may now move its body.
    ConfigureObject(collider.Object());
}

void BulletWorld::Release(Collider& collider) {
    const int handle = collider.Handle();
    if (handle < 0) return;
    // Leave takes the body out of the library first; destroying the record before that would leave
    // the world with a dangling pointer.
    Leave(collider);
    m_Records[static_cast<std::size_t>(handle)].reset();
    m_FreeHandles.push_back(handle);
    collider.SetHandle(-1, false);
}

void BulletWorld::ForgetPairsOf(std::uint32_t serial) {
    // Erasing keeps the remaining pairs in order, which set_difference in CollectTriggerPairs
    // depends on.
    std::erase_if(m_Previous,
                  [serial](const TriggerPair& p) { return p.triggerSerial == serial || p.otherSerial == serial; });
}

// Kinds ----------------------------------------------------------------------

Rigidbody* BulletWorld::BodyOf(const Record& record) const {
    Rigidbody* body = record.collider->AttachedRigidbody();
    return body && body->InWorld() ? body : nullptr;
}

int BulletWorld::GroupOf(Motion motion, bool trigger) {
    switch (motion) {
        case Motion::Static:
            return trigger ? StaticTrigger : StaticSolid;
        case Motion::Kinematic:
            return trigger ? KinematicTrigger : KinematicSolid;
        case Motion::Dynamic:
            return trigger ? DynamicTrigger : DynamicSolid;
    }
    return StaticSolid;
}

int BulletWorld::MaskOf(int group) {
    // Static props never meet static triggers (pickups): nothing in the
    // broadphase pairs them. Triggers are entered by solid bodies only.
    switch (group) {
        // The masks are symmetric: when one group accepts another, the other accepts it back. For
        // example, KinematicSolid lists StaticTrigger and StaticTrigger lists KinematicSolid. A
        // change on one side needs its match on the other.
        case StaticSolid:
            return DynamicSolid;
        case StaticTrigger:
        case KinematicTrigger:
        case DynamicTrigger:
            return KinematicSolid | DynamicSolid;
        // Kinematic solids accept neither static solids nor one another, so they pass through both
        // without contacts.
        case KinematicSolid:
            return StaticTrigger | KinematicTrigger | DynamicSolid | DynamicTrigger;
        case DynamicSolid:
            return AllGroups;
    }
    return 0;
}

void BulletWorld::PickDriver(Rigidbody& body, GameObject& object) {
    // The object's first collider (in order of first entry) moves the body.
    int driver = -1;
    // The lowest serial wins wherever it sits in the chain: with serials 7 and then 4 the driver
    // is 4. An empty chain gives -1.
    for (int h = object.GetTransform().FirstFollower(); h >= 0; h = Get(h).next)
        if (driver < 0 || Get(h).serial < Get(driver).serial) driver = h;
    body.SetDriverHandle(driver);
}

void BulletWorld::ConfigureObject(GameObject& object) {
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (body && body->InWorld()) PickDriver(*body, object);
    for (int h = object.GetTransform().FirstFollower(); h >= 0; h = Get(h).next) {
        Record& record = Get(h);
        // Group and mask are fixed when a body is added, so a change of kind needs a removal and a
        // new add. The pose is set in between because adding computes the bounds from it.
        RemoveFromLibrary(record);
        Configure(record, h);
        SyncPose(record);
        AddToLibrary(record);
    }
}

void BulletWorld::Configure(Record& record, int handle) {
    Rigidbody* body = BodyOf(record);
    record.trigger = record.collider->IsTrigger();
    record.collisions = body == nullptr || body->DetectCollisions();
    // At most one collider of a body is Dynamic, its driver; the others are Kinematic and take
    // their pose from their transforms, so the library does not simulate one object as several
    // loose bodies.
    if (!body)
        record.motion = Motion::Static;
    else if (body->DriverHandle() == handle && !body->IsKinematic())
        record.motion = Motion::Dynamic;
    else
        record.motion = Motion::Kinematic;

    btRigidBody& library = *record.body;
    int flags =
        library.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A trigger still produces contacts, which CollectTriggerPairs reads, but the solver does not
    // push anything apart because of them.
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Erased first so that configuring a dynamic record again does not list its handle twice.
    std::erase(m_Dynamic, handle);
    if (record.motion == Motion::Dynamic) {
        const float mass = body->Mass();
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        library.getCollisionShape()->calculateLocalInertia(mass, inertia);
        library.setMassProps(mass, inertia);
        // Adding a body gives it the world's gravity unless this flag is set, which would
        // overwrite the zero gravity set below. The mass is set earlier because setGravity
        // multiplies the acceleration by it.
        library.setFlags(body->UseGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        library.setGravity(body->UseGravity() ? ToLibrary(PhysicsWorld::Gravity) : btVector3(0.0f, 0.0f, 0.0f));
        library.setLinearVelocity(ToLibrary(body->Velocity()));
        library.setAngularVelocity(ToLibrary(body->AngularVelocity()));
        m_Dynamic.push_back(handle);
    } else {
        flags |= record.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
        library.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        library.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        library.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // Written after setMassProps, which marks a body of zero mass as static; setting the flags
    // earlier would leave kinematic records carrying both marks.
    library.setCollisionFlags(flags);
    library.updateInertiaTensor();
}

void BulletWorld::RefreshCollider(Collider& collider) {
    if (collider.InWorld()) ConfigureObject(collider.Object());
}

void BulletWorld::AttachBody(Rigidbody& body) { ConfigureObject(body.Object()); }

void BulletWorld::DetachBody(Rigidbody& body) {
    body.SetDriverHandle(-1);
    ConfigureObject(body.Object());
}

void BulletWorld::RefreshBody(Rigidbody& body) {
    if (body.InWorld()) ConfigureObject(body.Object());
}

void BulletWorld::PushVelocities(Rigidbody& body) {
    const int handle = body.DriverHandle();
    // Velocities of a body without a dynamic driver are not pushed; Configure reads them from the
    // body if its driver becomes dynamic later.
    if (!body.InWorld() || handle < 0 || Get(handle).motion != Motion::Dynamic) return;
    btRigidBody& library = *Get(handle).body;
    library.setLinearVelocity(ToLibrary(body.Velocity()));
    library.setAngularVelocity(ToLibrary(body.AngularVelocity()));
}

// Poses ----------------------------------------------------------------------

void BulletWorld::NoteMoved(Transform& transform) { m_Moved.push_back(&transform); }

void BulletWorld::ForgetDestroyed() {
    // This and SyncMoved both read through the stored pointers, so a destroyed object's entry has
    // to be dropped here before its memory is released.
    std::erase_if(m_Moved, [](const Transform* t) { return t->Object().IsDestroyed(); });
}

void BulletWorld::SyncMoved() {
    for (Transform* transform : m_Moved) {
        transform->ClearMoveNoted();
        if (!transform->Object().IsDestroyed()) SyncBelow(*transform);
    }
    m_Moved.clear();
}

void BulletWorld::SyncBelow(Transform& transform) {
    for (int h = transform.FirstFollower(); h >= 0; h = Get(h).next) SyncPose(Get(h));
    // A child with a count of zero is skipped with everything below it, so the count has to cover
    // colliders deeper in the hierarchy as well as the child's own.
    for (Transform* child : transform.Children())
        if (child->Followers() > 0) SyncBelow(*child);
}

void BulletWorld::SyncPose(Record& record) {
    TakeShape(record, PlaceShape(record.collider->Shape(), WorldPoseOf(record.collider->GetTransform())));
    btRigidBody& library = *record.body;
    const btTransform pose(ToLibrary(record.shape.rotation), ToLibrary(record.shape.center));
    library.setWorldTransform(pose);
    // The library's bounds for a dynamic body cover both its current and its interpolation pose;
    // an old one left here after a jump would stretch them across the whole distance.
    library.setInterpolationWorldTransform(pose);
    // A body outside the world has no broadphase proxy to update; AddToLibrary creates one from
    // the pose just set.
    if (!library.isInWorld()) return;
    if (record.motion == Motion::Dynamic) {
        m_World->updateSingleAabb(&library);
        return;
    }
    // The library's own bounds of a resting or carried shape, with its
    // contact margin, without asking the shape for them.
    Vec3 low;
    Vec3 high;
    BoundsOf(record.shape, low, high);
    const Vec3 margin{gContactBreakingThreshold};
    m_Broadphase->setAabb(library.getBroadphaseHandle(), ToLibrary(low - margin), ToLibrary(high + margin),
                          m_Dispatcher.get());
}

void BulletWorld::TakeShape(Record& record, const WorldShape& shape) {
    const bool resized = !shape.SameSize(record.shape);
    record.shape = shape;
    if (!resized) return;
    // Rebuilt in place: the same storage, no heap block.
    btRigidBody& library = *record.body;
    library.setCollisionShape(BuildShape(record.libraryShape, shape));
    if (!library.isInWorld()) return;
    // Cached contacts and collision algorithms belong to the old size, so they are discarded and
    // the next step builds new ones.
    m_Broadphase->getOverlappingPairCache()->cleanProxyFromPairs(library.getBroadphaseHandle(), m_Dispatcher.get());
    if (record.motion == Motion::Dynamic) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        const float mass = library.getMass();
        library.getCollisionShape()->calculateLocalInertia(mass, inertia);
        library.setMassProps(mass, inertia);
        library.updateInertiaTensor();
    }
}

void BulletWorld::WriteBackDynamic() {
    for (int handle : m_Dynamic) {
        Record& record = Get(handle);
        Rigidbody* body = BodyOf(record);
        if (!body) continue;
        btRigidBody& library = *record.body;
        Vec3 spin = FromLibrary(library.getAngularVelocity());
        const Vec3 velocity = FromLibrary(library.getLinearVelocity());
        body->TakeStepVelocities(velocity, spin);
        // The body may settle on a different spin from the one it was handed. That spin goes back
        // to the library, or the next step would carry on with the rejected one.
        if (body->AngularVelocity() != spin) library.setAngularVelocity(ToLibrary(body->AngularVelocity()));

        const btTransform& pose = library.getWorldTransform();
        const Quat rotation = FromLibrary(pose.getRotation());
        Transform& transform = record.collider->GetTransform();
        const Vec3 scale = WorldPoseOf(transform).scale;
        // The library's origin is the shape's centre, so the rotated and scaled offset is taken
        // off. With centre (0, 1, 0), scale 2, no rotation and a body at (5, 4, 0), the object
        // goes to (5, 2, 0).
        const Vec3 position = FromLibrary(pose.getOrigin()) - rotation * (scale * record.collider->Center());
        transform.SetPositionAndRotation(position, rotation);
    }
}

void BulletWorld::Step(float seconds) {
    // Moves made since the last flush must reach the library before it steps, or contacts would be
    // found at old poses.
    SyncMoved();
    // Zero substeps selects the library's variable mode: one step of exactly `seconds`, with no
    // leftover time carried to the next call.
    m_World->stepSimulation(seconds, 0, seconds);
    WriteBackDynamic();
    CollectTriggerPairs();
}

// Triggers -------------------------------------------------------------------

bool BulletWorld::Overlapping(const btPersistentManifold& manifold) const {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
    return false;
}

bool BulletWorld::Enters(const Record& other) const {
    return !other.trigger && other.motion != Motion::Static && other.collisions;
}

void BulletWorld::CollectTriggerPairs() {
    m_Current.clear();
    const int manifolds = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher->getManifoldByIndexInternal(i);
        if (!Overlapping(manifold)) continue;
        const int a = manifold.getBody0()->getUserIndex();
        const int b = manifold.getBody1()->getUserIndex();
        const Record& first = Get(a);
        const Record& second = Get(b);
        // Enters refuses triggers, so at most one of these two tests holds for a manifold and two
        // triggers never make a pair.
        if (first.trigger && first.collisions && Enters(second))
            m_Current.push_back(TriggerPair{first.serial, second.serial, a, b});
        if (second.trigger && second.collisions && Enters(first))
            m_Current.push_back(TriggerPair{second.serial, first.serial, b, a});
    }
    // Sorting by serial makes the order independent of the library's manifold order, and both
    // unique and set_difference need it.
    std::sort(m_Current.begin(), m_Current.end());
    m_Current.erase(std::unique(m_Current.begin(), m_Current.end()), m_Current.end());
    m_Entered.clear();
    // Only pairs absent from the last step count as entries: previous {(1,5), (2,5)} and current
    // {(1,5), (3,5)} give {(3,5)}. A lasting overlap is reported once.
    std::set_difference(m_Current.begin(), m_Current.end(), m_Previous.begin(), m_Previous.end(),
                        std::back_inserter(m_Entered));
    // Swapping keeps both buffers' capacity for later steps; the old pairs now in m_Current are
    // cleared at the next collection.
    std::swap(m_Previous, m_Current);
}

bool BulletWorld::Entry(std::size_t index, Collider*& trigger, Collider*& other) const {
    const TriggerPair& pair = m_Entered[index];
    auto live = [this](int handle, std::uint32_t serial) -> Collider* {
        const auto& record = m_Records[static_cast<std::size_t>(handle)];
        // The slot may be empty after Release, hold a newer collider with another serial, or
        // belong to a collider that has left the world; these cases give null.
        return record && record->serial == serial && record->inWorld ? record->collider : nullptr;
    };
    trigger = live(pair.trigger, pair.triggerSerial);
    other = live(pair.other, pair.otherSerial);
    return trigger != nullptr && other != nullptr;
}

// Queries --------------------------------------------------------------------

void BulletWorld::GatherCandidates(Vec3 low, Vec3 high) {
    // Flushing here lets a query between steps see objects where they are now. The candidate list
    // is shared and overwritten by the next query.
    SyncMoved();
    m_Candidates.clear();
    CandidateCollector collector(m_Candidates);
    m_Broadphase->aabbTest(ToLibrary(low), ToLibrary(high), collector);
    std::sort(m_Candidates.begin(), m_Candidates.end(), [this](int a, int b) { return Get(a).serial < Get(b).serial; });
}

void BulletWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& results) {
    const Vec3 reach{radius};
    GatherCandidates(center - reach, center + reach);
    for (int handle : m_Candidates) {
        const Record& record = Get(handle);
        // Bounds give only candidates, so the exact shape test decides. Hits are appended and the
        // caller's earlier results are kept.
        if (record.inWorld && SphereMeets(center, radius, record.shape)) results.push_back(record.collider);
    }
}

void BulletWorld::SweepSphere(Vec3 from, Vec3 to, float radius, const std::string_view* tag,
                              std::vector<SweepHit>& results) {
    const Vec3 reach{radius};
    // The box covers the whole path: from (0, 0, 0) to (4, 0, -2) with radius 1 it spans (-1, -1,
    // -3) to (5, 1, 1).
    GatherCandidates(glm::min(from, to) - reach, glm::max(from, to) + reach);
    for (int handle : m_Candidates) {
        const Record& record = Get(handle);
        if (!record.inWorld || (tag && !record.collider->Object().CompareTag(*tag))) continue;
        float fraction = 0.0f;
        // Hits stay in serial order, not in order of distance; a caller wanting the nearest must
        // compare fractions.
        if (SweptSphereMeets(from, to, radius, record.shape, fraction))
            results.push_back(SweepHit{record.collider, fraction});
    }
}

}  // namespace Platform
