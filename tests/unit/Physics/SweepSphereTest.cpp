#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "unit/Physics/PhysicsFixture.h"

namespace {

using namespace Platform;
using PhysicsTest::PhysicsFixture;

class SweepSphereTest : public PhysicsFixture {
protected:
    std::vector<SweepHit> Sweep(Vec3 from, Vec3 to, float radius = 0.3f) {
        std::vector<SweepHit> hits;
        engine.Physics().SweepSphere(from, to, radius, hits);
        return hits;
    }
};

TEST_F(SweepSphereTest, FindsWhatThePathCrossesInCreationOrderEachWhereItIsFirstTouched) {
    // The far wall first, so that creation order and path order differ.
    GameObject& farWall = Place("FarWall", {0, 0, 3});
    AddBox(farWall, {2, 1, 0.2f});
    AddBox(Place("NearWall", {0, 0, 1}), {2, 1, 0.2f});
    GameObject& coin = Place("Coin", {0, 0, 2});
    AddSphere(coin, 0.2f, true);
    GameObject& hidden = Place("Hidden", {0, 0, 2.5f});
    AddBox(hidden, {2, 1, 0.2f});
    hidden.SetActive(false);
    AddBox(Place("Beyond", {0, 0, 5}), {2, 1, 0.2f});
    Step();

    // From z = 0 to z = 4, 0.3 wide: each wall is touched 0.4 before its middle.
    const std::vector<SweepHit> hits = Sweep({0, 0, 0}, {0, 0, 4});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "FarWall");
    EXPECT_NEAR(hits[0].fraction, 2.6f / 4, 1e-5f);
    EXPECT_EQ(hits[1].collider->Object().Name(), "NearWall");
    EXPECT_NEAR(hits[1].fraction, 0.6f / 4, 1e-5f);
    EXPECT_EQ(hits[2].collider->Object().Name(), "Coin");
    EXPECT_NEAR(hits[2].fraction, 1.5f / 4, 1e-5f);

    // Asked for one tag, it meets only what carries it, in the same order and places.
    farWall.SetTag("Block");
    coin.SetTag("Block");
    std::vector<SweepHit> blocks;
    ASSERT_EQ(engine.Physics().SweepSphere({0, 0, 0}, {0, 0, 4}, 0.3f, "Block", blocks), 2u);
    EXPECT_EQ(blocks[0].collider, hits[0].collider);
    EXPECT_EQ(blocks[0].fraction, hits[0].fraction);
    EXPECT_EQ(blocks[1].collider, hits[2].collider);
    EXPECT_EQ(blocks[1].fraction, hits[2].fraction);

    std::vector<SweepHit> none;
    EXPECT_EQ(engine.Physics().SweepSphere({0, 0, 0}, {0, 0, std::nanf("")}, 0.3f, none), 0u);
}

struct SweepCase {
    const char* name;
    void (*build)(GameObject&);
    Vec3 from;
    Vec3 to;
    // Where the shape is first touched; below 0 when it is not.
    float fraction;
};

class SweepShapeTest : public SweepSphereTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepShapeTest, MeetsTheShapeWhereTheMovingSphereFirstTouchesIt) {
    const SweepCase& c = GetParam();
    c.build(Place("Shape", {0, 0, 0}));
    const std::vector<SweepHit> hits = Sweep(c.from, c.to);
    if (c.fraction < 0.0f) {
        EXPECT_TRUE(hits.empty()) << "first touched at " << hits[0].fraction;
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].fraction, c.fraction, 1e-4f);
}

void ThinWall(GameObject& o) { o.AddComponent<BoxCollider>()->SetSize({1, 1, 0.2f}); }
void UnitBox(GameObject& o) { o.AddComponent<BoxCollider>()->SetSize(Vec3{1}); }
void Ball(GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.5f); }
void Capsule(GameObject& o, CapsuleAxis axis) {
    auto* capsule = o.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    capsule->SetAxis(axis);
}

constexpr float Clear = 0.01f;

INSTANTIATE_TEST_SUITE_P(
    Shapes, SweepShapeTest,
    ::testing::Values(
        // A wall 0.2 deep crossed in one step, neither end near it.
        SweepCase{"ThinWallCrossed", ThinWall, {0, 0, -2}, {0, 0, 2}, 1.6f / 4},
        SweepCase{"ThinWallPassedBeside", ThinWall, {0.8f + Clear, 0, -2}, {0.8f + Clear, 0, 2}, -1},
        // The path's rounded ends reach no further than the sphere does.
        SweepCase{"ThinWallAheadOfTheEnd", ThinWall, {0, 0, -2}, {0, 0, -0.4f - Clear}, -1},
        SweepCase{"ThinWallBehindTheStart", ThinWall, {0, 0, 0.4f + Clear}, {0, 0, 2}, -1},
        SweepCase{
            "ThinWallReachedJustBeforeTheEnd", ThinWall, {0, 0, -2}, {0, 0, -0.4f + Clear}, 1.6f / (1.6f + Clear)},
        SweepCase{"TouchingAtTheStart", ThinWall, {0, 0, 0.35f}, {0, 0, 2}, 0},
        SweepCase{"StandingStillInside", ThinWall, {0, 0, 0}, {0, 0, 0}, 0},
        SweepCase{"StandingStillClear", ThinWall, {0, 0, 1}, {0, 0, 1}, -1},
        // Along a unit box's face 0.25 off it: touched first off its edge.
        SweepCase{"BoxEdgeReached", UnitBox, {-2, 0, 0.75f}, {2, 0, 0.75f}, (2 - 0.5f - std::sqrt(0.0275f)) / 4},
        // 0.22 off two faces is 0.311 from the edge between them.
        SweepCase{"BoxEdgeMissed", UnitBox, {-2, 0.72f, 0.72f}, {2, 0.72f, 0.72f}, -1},
        SweepCase{"BoxTurnedCornerFirst",
                  [](GameObject& o) {
                      o.GetTransform().SetRotation(Math::EulerDegrees({0, 45, 0}));
                      UnitBox(o);
                  },
                  {0, 0, -2},
                  {0, 0, 2},
                  (2 - std::sqrt(0.5f) - 0.3f) / 4},
        SweepCase{"BallPassedOffCentre", Ball, {0.6f, 0, -2}, {0.6f, 0, 2}, (2 - std::sqrt(0.28f)) / 4},
        SweepCase{"BallPassedBeside", Ball, {0.8f + Clear, 0, -2}, {0.8f + Clear, 0, 2}, -1},
        SweepCase{
            "CapsuleSideOn", [](GameObject& o) { Capsule(o, CapsuleAxis::Y); }, {-2, 0.4f, 0}, {2, 0.4f, 0}, 1.2f / 4},
        SweepCase{"CapsuleSideSlantwise",
                  [](GameObject& o) { Capsule(o, CapsuleAxis::X); },
                  {-0.5f, 0, -2},
                  {0.5f, 0, 2},
                  1.2f / 4},
        SweepCase{"CapsuleEndOn", [](GameObject& o) { Capsule(o, CapsuleAxis::X); }, {-3, 0, 0}, {1, 0, 0}, 1.2f / 4},
        // Down across the top of an upright capsule: its cap is touched
        // before the path comes beside its side.
        SweepCase{"CapsuleCapBeforeItsSide",
                  [](GameObject& o) { Capsule(o, CapsuleAxis::Y); },
                  {-2, 2.5f, 0.3f},
                  {2, -1.5f, 0.3f},
                  (7 - std::sqrt(3.4f)) / 16},
        SweepCase{"CapsulePassedBeyondItsEnd",
                  [](GameObject& o) { Capsule(o, CapsuleAxis::X); },
                  {-1.8f - Clear, 0, -2},
                  {-1.8f - Clear, 0, 2},
                  -1}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
