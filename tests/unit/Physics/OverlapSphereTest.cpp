/*
 * Asks the physics world which colliders a sphere touches and compares the names of their objects,
 * in order. The tests place objects through the fixture, change them by transform, activity,
 * parent or destruction, and often query with no step between, as such changes must show at once.
 * A table of shapes then pins down the exact contact distance of spheres, boxes and capsules. The
 * last tests go far down a track, where grid cells repeat, and feed in positions that are not
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "unit/Physics/PhysicsFixture.h"

namespace {

using namespace Platform;
using PhysicsTest::PhysicsFixture;

class OverlapSphereTest : public PhysicsFixture {};

TEST_F(OverlapSphereTest, FindsCollidersInTheOrderTheyFirstEnteredTheWorldTriggersIncluded) {
    // Placed so that neither distance nor position gives the creation order.
    AddSphere(Place("C", {0.4f, 0, 0}), 0.2f);
    AddBox(Place("A", {-0.5f, 0, 0}), Vec3{0.4f}, true);
    AddSphere(Place("B", {0, 0, 0.1f}), 0.2f);
    GameObject& d = Place("D", {0, 0.5f, 0});
    AddSphere(d, 0.2f);
    AddBody(d, true);
    const Names creationOrder{"C", "A", "B", "D"};
    EXPECT_EQ(Query({0, 0, 0}, 1.0f), creationOrder);

    // Moved about and hidden and shown again, they keep their places.
    d.GetTransform().SetPosition({-0.3f, 0, 0});
    // The step falls while C is hidden, so its place in the order has to outlast a step spent out
    // of the world.
    scene().Find("C")->SetActive(false);
    Step();
    scene().Find("C")->SetActive(true);
    EXPECT_EQ(Query({0, 0, 0}, 1.0f), creationOrder);
}

TEST_F(OverlapSphereTest, HiddenObjectIsNotFoundAndIsFoundAgainWhenShown) {
    GameObject& level = Place("Level", {0, 0, 0});
    GameObject& enemy = Place("Enemy", {0, 0, 0.5f}, &level.GetTransform());
    AddSphere(enemy, 0.3f);
    Step();

    enemy.SetActive(false);
    // The enemy's surface starts 0.2 from the centre (0.5 - 0.3), within the query's 0.3, so
    // hiding alone accounts for the empty answer.
    EXPECT_EQ(Query({0, 0, 0}, 0.3f), Names{});
    enemy.SetActive(true);
    EXPECT_EQ(Query({0, 0, 0}, 0.3f), Names{"Enemy"});

    // Hiding a parent takes the collider below it out as well.
    level.SetActive(false);
    EXPECT_EQ(Query({0, 0, 0}, 0.3f), Names{});
    // A collider under a hidden parent leaves the count too, not just the answers.
    EXPECT_EQ(engine.Physics().ColliderCount(), 0u);
    level.SetActive(true);
    EXPECT_EQ(Query({0, 0, 0}, 0.3f), Names{"Enemy"});
}

TEST_F(OverlapSphereTest, DestroyedObjectIsGoneAtOnce) {
    GameObject& block = Place("Block", {0, 0, 0});
    AddBox(block, Vec3{1.0f});
    Step();
    engine.Destroy(block);
    // Asked before any step, so the destruction must take effect at once; the second query makes
    // sure the step does not bring the block back.
    EXPECT_EQ(Query({0, 0, 0}, 0.5f), Names{});
    Step();
    EXPECT_EQ(Query({0, 0, 0}, 0.5f), Names{});
    EXPECT_EQ(engine.Physics().ColliderCount(), 0u);
}

TEST_F(OverlapSphereTest, SeesCollidersMovedByTheirTransformsWithoutWaitingForAStep) {
    GameObject& enemy = Place("Enemy", {0, 0, 10});
    AddSphere(enemy, 0.3f);
    AddBody(enemy, true);
    GameObject& swing = Place("Swing", {0, 0, 20});
    AddBox(swing, Vec3{1.0f});
    GameObject& runner = Place("Runner", {0, 0, 30});
    GameObject& ballPoint = Place("BallPoint", {0, 0, 30.5f}, &runner.GetTransform());
    AddSphere(ballPoint, 0.2f);
    // Lets the world take in the starting places first, so that the moves below are changes to
    // colliders it already knows.
    Step();

    enemy.GetTransform().SetPosition({0, 0, 0.5f});
    swing.GetTransform().SetPosition({-0.7f, 0, 0});
    // Both now reach to 0.2 from the centre: the enemy by 0.5 - 0.3, the swing by 0.7 less half
    // its size.
    EXPECT_EQ(Query({0, 0, 0}, 0.3f), (Names{"Enemy", "Swing"}));

    // A child follows its moving parent.
    runner.GetTransform().SetPosition({0, 0, 0});
    // BallPoint was placed 0.5 ahead of the runner and keeps that offset, so it arrives at z =
    // 0.5, where the enemy already is.
    EXPECT_EQ(Query({0, 0, 0.5f}, 0.1f), (Names{"Enemy", "BallPoint"}));

    // Hung below another object, it follows that one from then on.
    GameObject& mate = Place("Mate", {0, 0, 50});
    // With false the local offset of 0.5 is kept rather than the place in the world, which puts
    // the ball at 50.5.
    ballPoint.GetTransform().SetParent(&mate.GetTransform(), false);
    EXPECT_EQ(Query({0, 0, 50.5f}, 0.1f), Names{"BallPoint"});
    mate.GetTransform().SetPosition({0, 0, 60});
    EXPECT_EQ(Query({0, 0, 60.5f}, 0.1f), Names{"BallPoint"});
}

// A character already facing its target turns by nothing every frame: the
// world hears of real moves only, and still of every real one.
TEST_F(OverlapSphereTest, AWriteThatChangesNothingIsNoMoveForTheWorld) {
    GameObject& mate = Place("Mate", {1, 0, 10});
    AddSphere(mate, 0.3f);
    Transform& t = mate.GetTransform();
    t.SetRotation(Math::EulerDegrees({0, 40, 0}));
    Step();
    EXPECT_EQ(Query({1, 0, 10}, 0.1f), Names{"Mate"});
    // The step must have cleared the note first, or the check after the writes would prove
    // nothing.
    ASSERT_FALSE(t.MoveNoted());

    t.SetPosition(t.Position());
    t.SetRotation(t.Rotation());
    t.SetLocalScale(t.LocalScale());
    EXPECT_FALSE(t.MoveNoted());

    t.SetPosition({2, 0, 10});
    EXPECT_TRUE(t.MoveNoted());
    EXPECT_EQ(Query({2, 0, 10}, 0.1f), Names{"Mate"});
    // The old place is asked as well, so an entry left behind there would show.
    EXPECT_TRUE(Query({1, 0, 10}, 0.1f).empty());
}

// One shape at the origin and one query against it. The builder is a plain function pointer, so
// the lambdas in the table cannot capture.
struct ShapeCase {
    const char* name;
    void (*build)(GameObject&);
    Vec3 center;
    float radius;
    bool found;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class OverlapShapeTest : public OverlapSphereTest, public ::testing::WithParamInterface<ShapeCase> {};

struct ShapeCases {
    static void Sphere(GameObject& o, float r) { o.AddComponent<SphereCollider>()->SetRadius(r); }
    static void Box(GameObject& o, Vec3 size) { o.AddComponent<BoxCollider>()->SetSize(size); }
    static void Capsule(GameObject& o, float r, float h, CapsuleAxis axis) {
        auto* capsule = o.AddComponent<CapsuleCollider>();
        capsule->SetRadius(r);
        capsule->SetHeight(h);
        capsule->SetAxis(axis);
    }
};

TEST_P(OverlapShapeTest, MeetsTheShapeExactly) {
    const ShapeCase& c = GetParam();
    GameObject& object = Place("Shape", {0, 0, 0});
    c.build(object);
    // The scene has a single collider, so the size of the answer says whether it was found.
    EXPECT_EQ(Query(c.center, c.radius).size(), c.found ? 1u : 0u);
}

// Kept on either side of exact contact, so that rounding does not decide a case.
constexpr float Touch = 1e-3f;

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapShapeTest,
    ::testing::Values(
        ShapeCase{
            "SphereJustReached", [](GameObject& o) { ShapeCases::Sphere(o, 0.5f); }, {0.8f - Touch, 0, 0}, 0.3f, true},
        ShapeCase{
            "SphereJustMissed", [](GameObject& o) { ShapeCases::Sphere(o, 0.5f); }, {0.8f + Touch, 0, 0}, 0.3f, false},
        // Near a box's corner its bounding box is reached long before the box.
        ShapeCase{"BoxCornerMissed",
                  [](GameObject& o) { ShapeCases::Box(o, Vec3{1.0f}); },
                  {0.5f + 0.2f, 0.5f + 0.2f, 0},
                  0.25f,
                  false},
        ShapeCase{"BoxCornerReached",
                  [](GameObject& o) { ShapeCases::Box(o, Vec3{1.0f}); },
                  {0.5f + 0.2f, 0.5f + 0.2f, 0},
                  0.3f,
                  true},
        ShapeCase{"BoxTurnedFortyFiveDegrees",
                  [](GameObject& o) {
                      // Turned, the cube's edge points along x at half its diagonal, 0.7071.
                      // Unturned its face would be at 0.5, too far for the query.
                      o.GetTransform().SetRotation(Math::EulerDegrees({0, 45, 0}));
                      ShapeCases::Box(o, Vec3{1.0f});
                  },
                  {0.7071f + 0.25f - Touch, 0, 0},
                  0.25f,
                  true},
        ShapeCase{"BoxScaledByItsObject",
                  [](GameObject& o) {
                      // The scale stretches the half width from 0.5 to 2.0.
                      o.GetTransform().SetLocalScale({4, 1, 1});
                      ShapeCases::Box(o, Vec3{1.0f});
                  },
                  {2.0f + 0.3f - Touch, 0, 0},
                  0.3f,
                  true},
        ShapeCase{"BoxCentreOffset",
                  [](GameObject& o) {
                      ShapeCases::Box(o, Vec3{1.0f});
                      // The box now spans z 2.5 to 3.5, so a query at 3 finds it only if the
                      // offset counts.
                      o.GetComponent<BoxCollider>()->SetCenter({0, 0, 3});
                  },
                  {0, 0, 3},
                  0.1f,
                  true},
        ShapeCase{"CapsuleAlongYReachedAtItsCap",
                  [](GameObject& o) { ShapeCases::Capsule(o, 0.5f, 2.0f, CapsuleAxis::Y); },
                  {0, 1.0f + 0.3f - Touch, 0},
                  0.3f,
                  true},
        ShapeCase{"CapsuleAlongYMissedBesideItsCap",
                  [](GameObject& o) { ShapeCases::Capsule(o, 0.5f, 2.0f, CapsuleAxis::Y); },
                  {0.55f, 0.95f, 0},
                  0.1f,
                  false},
        ShapeCase{"CapsuleAlongXReachedAtItsSide",
                  [](GameObject& o) { ShapeCases::Capsule(o, 0.5f, 3.0f, CapsuleAxis::X); },
                  {1.0f, 0.8f - Touch, 0},
                  0.3f,
                  true},
        ShapeCase{"CapsuleAlongZMissedBeyondItsEnd",
                  [](GameObject& o) { ShapeCases::Capsule(o, 0.5f, 3.0f, CapsuleAxis::Z); },
                  {0, 0, 1.5f + 0.3f + Touch},
                  0.3f,
                  false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Down a long track: colliders across cell borders, the floor along the
// whole track, and colliders whose cells come round again far away.
TEST_F(OverlapSphereTest, FindsEachColliderOnceAnywhereDownALongTrack) {
    // Spans z 0 to 1000 with its top at y = 0. Queries at y = 0.5 with a radius below 0.5
    // therefore pass clear above it.
    AddBox(Place("Floor", {0, -0.5f, 500}), {8, 1, 1000});
    AddBox(Place("Gate", {0, 0.5f, 2.0f}), {4, 1, 1.5f});  // across a cell border
    AddSphere(Place("Coin", {0, 0.5f, 0.5f}), 0.4f, true);
    Step(2);

    EXPECT_EQ(Query({0, 0.5f, 1.9f}, 0.2f), (Names{"Gate"}));
    EXPECT_EQ(Query({0, 0.5f, 2.6f}, 0.2f), (Names{"Gate"}));
    // Touches the floor's top and the gate together; each is named once, however many cells it
    // covers.
    EXPECT_EQ(Query({0, 0.0f, 2.0f}, 0.3f), (Names{"Floor", "Gate"}));
    EXPECT_EQ(Query({0, -0.2f, 900}, 0.3f), (Names{"Floor"}));
    // 256 and 512 units on, the coin's cell comes round again; the coin is not there.
    EXPECT_EQ(Query({0, 0.5f, 256.5f}, 0.3f), Names{});
    // Sharing a cell makes a collider a candidate, not a hit: the distance still has to be
    // checked.
    EXPECT_EQ(Query({0, 0.5f, 512.5f}, 0.3f), Names{});
}

TEST_F(OverlapSphereTest, AColliderMovedToNoNumberIsNeverFoundAndHarmsNoOther) {
    GameObject& lost = Place("Lost", {0, 0, 0});
    AddSphere(lost, 0.5f);
    AddBody(lost, true);
    AddSphere(Place("Coin", {0, 0, 0.5f}), 0.2f, true);
    // Comparisons with NaN are false, so a test that rejects on distance > radius would let this
    // one through everywhere.
    lost.GetTransform().SetPosition({0, 0, std::nanf("")});
    Step(3);
    EXPECT_EQ(Query({0, 0, 0.5f}, 0.1f), Names{"Coin"});
    std::vector<Collider*> found;
    // The same holds for a query whose own centre is no number: it finds nothing.
    EXPECT_EQ(engine.Physics().OverlapSphere({0, 0, std::nanf("")}, 1.0f, found), 0u);
}

TEST_F(OverlapSphereTest, ABodyFarDownTheTrackEntersItsTriggerAndNoneThatSharesItsCell) {
    PhysicsTest::EntryRecorder& near = PlaceTrigger("Near", {0, 0, 1}, 0.5f);
    // Exactly 256 units beyond Near, the distance at which cells come round again.
    PhysicsTest::EntryRecorder& far = PlaceTrigger("Far", {0, 0, 257}, 0.5f);
    GameObject& runner = Place("Runner", {0, 0, 100});
    AddSphere(runner, 0.3f);
    AddBody(runner, true);
    // Settles the runner well away from both triggers, so that any entry comes from the move.
    Step(2);
    runner.GetTransform().SetPosition({0, 0, 257});
    Step(2);
    EXPECT_TRUE(near.entries.empty());
    // Two steps pass inside the trigger, yet the entry is recorded once.
    EXPECT_EQ(far.entries, (Names{"Far+Runner"}));
}

}  // namespace
