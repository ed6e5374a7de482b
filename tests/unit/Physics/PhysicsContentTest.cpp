/*
 * Loads scenes written as JSON and checks that colliders and bodies arrive in the physics world
 * with their authored fields. A small track scene serves the first two tests: one reads the fields
 * back, the other reloads and replaces the scene to see that the world keeps nothing of the old
 * one. The table at the end writes one unusable number per scene and expects a single log line and
 * the default in its place. In each test the scene is written before it is loaded, and the physics
 * types are registered before either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "unit/Content/ContentFixture.h"

namespace {

using namespace Platform;

class PhysicsContentTest : public ContentTest::ContentFixture {
protected:
    // Runs before each test body, as the loader has to know the component types by the time a
    // scene names them.
    PhysicsContentTest() { RegisterPhysicsTypes(engine.Registry()); }

    std::vector<Collider*> Query(Vec3 center, float radius) {
        std::vector<Collider*> found;
        engine.Physics().OverlapSphere(center, radius, found);
        return found;
    }
};

// Radius, Height, Mass and MaxAngularVelocity differ from the defaults in the table further down
// (0.5, 2, 1 and 7), so a field left unread would show.
constexpr const char* Track = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"Size": [10, 1, 40], "Center": [0, 0, 15]}}]},
  {"name": "Coin", "position": [0, 0.5, 3],
   "components": [{"type": "SphereCollider", "fields": {"Radius": 0.4, "IsTrigger": true}}]},
  {"name": "Enemy", "tag": "Enemy", "position": [2, 1, 6],
   "components": [{"type": "CapsuleCollider", "fields": {"Radius": 0.3, "Height": 1.8, "Axis": 1}},
                  {"type": "Rigidbody", "fields": {"IsKinematic": true}}]},
  {"name": "Ball", "tag": "Ball", "position": [0, 3, 0],
   "components": [{"type": "SphereCollider", "fields": {"Radius": 0.2}},
                  {"type": "Rigidbody", "fields": {"Mass": 0.4, "UseGravity": false, "DetectCollisions": false,
                                                   "Velocity": [0, 0, 1], "MaxAngularVelocity": 3}}]}
]})";

TEST_F(PhysicsContentTest, AuthoredCollidersAndBodiesTakeTheirFields) {
    Write("scenes/Track", Track);
    ASSERT_TRUE(engine.Scenes().LoadNow("Track")) << LastLine();
    Scene& scene = engine.ActiveScene();

    auto* floor = scene.Find("Floor")->GetComponent<BoxCollider>();
    EXPECT_EQ(floor->Size(), (Vec3{10, 1, 40}));
    EXPECT_EQ(floor->Center(), (Vec3{0, 0, 15}));
    auto* coin = scene.Find("Coin")->GetComponent<SphereCollider>();
    EXPECT_TRUE(coin->IsTrigger());
    EXPECT_FLOAT_EQ(coin->Radius(), 0.4f);
    auto* enemy = scene.Find("Enemy")->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(enemy->Height(), 1.8f);
    // Authored as the number 1.
    EXPECT_EQ(enemy->Axis(), CapsuleAxis::Y);
    EXPECT_TRUE(scene.Find("Enemy")->GetComponent<Rigidbody>()->IsKinematic());
    auto* ball = scene.Find("Ball")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(ball->Mass(), 0.4f);
    EXPECT_FALSE(ball->UseGravity());
    EXPECT_FALSE(ball->DetectCollisions());
    EXPECT_EQ(ball->Velocity(), (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(ball->MaxAngularVelocity(), 3.0f);

    // Floor, coin, enemy and ball: a trigger counts, and so does the ball with DetectCollisions
    // off.
    EXPECT_EQ(engine.Physics().ColliderCount(), 4u);
    // The floor's centre is offset along the track: its far end is at z = 35.
    ASSERT_EQ(Query({0, 0, 34.9f}, 0.05f).size(), 1u);
    // The collider's centre is 15 ahead of its object and half its length is 20, hence 35. Without
    // the offset the floor would end at 20 and the query would find nothing. The size is asserted
    // first because indexing an empty answer is undefined.
    EXPECT_EQ(Query({0, 0, 34.9f}, 0.05f)[0], floor);
}

TEST_F(PhysicsContentTest, SceneReloadLeavesNoColliderOfTheOldScene) {
    Write("scenes/Track", Track);
    Write("scenes/Menu", R"({"objects": [{"name": "Button", "components": [{"type": "BoxCollider"}]}]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Track")) << LastLine();
    // Lets the first scene run for a while, so the reload has a world in use to replace.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);

    ASSERT_TRUE(engine.Scenes().LoadNow("Track"));
    EXPECT_EQ(engine.Physics().ColliderCount(), 4u);
    EXPECT_EQ(engine.Physics().StepCount(), 0);
    // The old and the new coin have the same name and place, so the scene they belong to is what
    // tells them apart.
    for (Collider* found : Query({0, 0.5f, 3}, 0.1f)) EXPECT_EQ(&found->Object().GetScene(), &engine.ActiveScene());

    ASSERT_TRUE(engine.Scenes().LoadNow("Menu"));
    EXPECT_EQ(engine.Physics().ColliderCount(), 1u);
    // The coin's old place; the button's box at the origin does not reach it.
    ASSERT_EQ(Query({0, 0.5f, 3}, 0.1f).size(), 0u);
}

// One field given a bad value. The function reads back what the component ended up with, and
// expected is that field's default.
struct BadValueCase {
    const char* name;
    const char* component;
    const char* fields;
    const char* logged;
    float (*used)(const GameObject&);
    float expected;
};

class PhysicsBadContentTest : public PhysicsContentTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(PhysicsBadContentTest, UnusableNumberGivesOneLineAndTheDefault) {
    const BadValueCase& c = GetParam();
    // The component goes in between quotes, while fields is a whole JSON object put in as it
    // stands, for example {"Mass": 0}. The object sits below a parent so that the log has a path
    // to give, not just a name.
    Write("scenes/Bad",
          std::string(R"({"objects": [{"name": "Level", "children": [{"name": "Thing", "components": [)") +
              R"({"type": ")" + c.component + R"(", "fields": )" + c.fields + "}]}]}]}");
    ASSERT_TRUE(engine.Scenes().LoadNow("Bad")) << LastLine();
    // Counted by the path prefix: a second complaint about the same object would fail here.
    EXPECT_EQ(log().Count("Level/Thing: "), 1u) << LastLine();
    EXPECT_TRUE(log().Contains(c.logged)) << LastLine();
    EXPECT_FLOAT_EQ(c.used(*engine.ActiveScene().Find("Level/Thing")), c.expected);
}

// A mass of 0 is refused as well as negative numbers. The axis is compared as a float so that it
// fits the shared column: 5 is out of range and falls back to 1, the Y axis. In the box row just y
// is bad, so y is the part read back.
INSTANTIATE_TEST_SUITE_P(
    Fields, PhysicsBadContentTest,
    ::testing::Values(
        BadValueCase{"NegativeSphereRadius", "SphereCollider", R"({"Radius": -1})", "SphereCollider Radius",
                     [](const GameObject& o) { return o.GetComponent<SphereCollider>()->Radius(); }, 0.5f},
        BadValueCase{"NegativeBoxSize", "BoxCollider", R"({"Size": [1, -2, 1]})", "BoxCollider Size",
                     [](const GameObject& o) { return o.GetComponent<BoxCollider>()->Size().y; }, 1.0f},
        BadValueCase{"CapsuleAxisOutOfRange", "CapsuleCollider", R"({"Axis": 5})", "CapsuleCollider Axis 5",
                     [](const GameObject& o) { return static_cast<float>(o.GetComponent<CapsuleCollider>()->Axis()); },
                     1.0f},
        BadValueCase{"NegativeCapsuleHeight", "CapsuleCollider", R"({"Height": -3})", "CapsuleCollider Height",
                     [](const GameObject& o) { return o.GetComponent<CapsuleCollider>()->Height(); }, 2.0f},
        BadValueCase{"MasslessBody", "Rigidbody", R"({"Mass": 0})", "Rigidbody Mass",
                     [](const GameObject& o) { return o.GetComponent<Rigidbody>()->Mass(); }, 1.0f},
        BadValueCase{"NegativeAngularCap", "Rigidbody", R"({"MaxAngularVelocity": -3})", "Rigidbody MaxAngularVelocity",
                     [](const GameObject& o) { return o.GetComponent<Rigidbody>()->MaxAngularVelocity(); }, 7.0f}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

}  // namespace
