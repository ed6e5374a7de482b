/*
 * Checks that the world pose of a transform agrees with its chain of parents, whatever moved,
 * turned, scaled or re-parented before the read. The fixed cases state results worked out by hand,
 * while the parameterized ones build random chains and compare them with the LocalToWorld()
 * matrices. Many cases read, change something up the chain and read again, because a kept value
 * that missed the change shows up at that second read. The rest cover the stamp of watched
 * transforms, hiding through a parent, refused loops and a parent scale that has no inverse.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

class TransformTest : public BrindleTest::EngineFixture {};

// An absolute tolerance, fit for the small coordinates of the fixed cases; the random chains use
// ExpectClose, which grows with the length.
void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f); }

TEST_F(TransformTest, WorldPlacementGoesThroughTheParentsPositionRotationAndScale) {
    Transform& runner = scene().CreateObject("Runner").GetTransform();
    runner.SetPosition({2, 0, 10});
    runner.SetRotation(Math::EulerDegrees({0, 90, 0}));  // facing +x
    runner.SetLocalScale(Vec3{2.0f});
    Transform& ballPoint = scene().CreateObject("BallPoint", &runner).GetTransform();
    ballPoint.SetLocalPosition({0, -0.25f, 0.5f});

    // Scale, then rotation, then position: (0, -0.25, 0.5) doubled is (0, -0.5, 1), the quarter
    // turn takes +z to +x and gives (1, -0.5, 0), and the runner's place makes it (3, -0.5, 10).
    ExpectNear(ballPoint.Position(), {2 + 1.0f, -0.5f, 10});
    ExpectNear(ballPoint.Forward(), {1, 0, 0});
    ExpectNear(ballPoint.LossyScale(), Vec3{2.0f});

    ballPoint.SetPosition({2, 0, 14});
    // The same steps backwards: the point is (0, 0, 4) from the runner, turned back it is (-4, 0,
    // 0), and halved (-2, 0, 0).
    ExpectNear(ballPoint.LocalPosition(), {-2, 0, 0});
    ExpectNear(ballPoint.Position(), {2, 0, 14});
}

// The world position is kept between reads: every change up the chain must
// show in the next read, as the matrices work it out afresh.
TEST_F(TransformTest, AKeptWorldPositionFollowsEveryChangeUpTheChain) {
    Transform& level = scene().CreateObject("Level").GetTransform();
    Transform& row = scene().CreateObject("Row", &level).GetTransform();
    Transform& coin = scene().CreateObject("Coin", &row).GetTransform();
    Transform& other = scene().CreateObject("Other").GetTransform();
    coin.SetLocalPosition({1, 0.5f, 2});
    other.SetPosition({0, 0, 30});
    // Each call also reads the position and so leaves a kept one behind for the next change to
    // outdate. Without a read between two changes, the second would test nothing new. Column 3 of
    // the matrix is its translation.
    const auto expectFresh = [&](const char* after) {
        SCOPED_TRACE(after);
        ExpectNear(coin.Position(), Vec3{coin.LocalToWorld()[3]});
    };
    expectFresh("first read");
    // The level is two steps above the coin, so the change has to get through the row, which was
    // not itself touched.
    level.SetPosition({0, 0, 10});
    expectFresh("the level moved");
    row.SetLocalRotation(Math::EulerDegrees({0, 90, 0}));
    expectFresh("the row turned");
    level.SetLocalScale(Vec3{2.0f});
    expectFresh("the level scaled");
    coin.SetLocalPosition({-1, 0, 0});
    expectFresh("the coin moved");
    // With false the row keeps its local values, so the coin jumps to a place below the new parent
    // and the kept position is out of date.
    row.SetParent(&other, false);
    expectFresh("the row hung below another");
    other.SetPosition({3, 0, 30});
    expectFresh("the new parent moved");
    // The level is no longer above the coin; its move must leave the coin where the matrices put
    // it.
    level.SetPosition({0, 0, 50});
    ExpectNear(coin.Position(), Vec3{coin.LocalToWorld()[3]});
}

// A watcher (the pickups' box around the squad) learns of every real move of
// a watched transform or its parents, and of nothing else.
TEST_F(TransformTest, AWatchedTransformTellsOfRealMovesOnly) {
    Transform& level = scene().CreateObject("Level").GetTransform();
    Transform& mate = scene().CreateObject("Mate", &level).GetTransform();
    Transform& coin = scene().CreateObject("Coin", &level).GetTransform();
    // Placed before Watch(), and the first case below sets these same numbers again.
    mate.SetLocalPosition({1, 0, 4});
    mate.Watch();
    struct Case {
        const char* change;
        std::function<void()> make;
        bool told;
    };
    // The cases run in order on the same objects, each from the state the last one left. Setting
    // the world position again works exactly while the level is still unmoved, unturned and
    // unscaled; the destroying comes last because the others need the mate.
    const std::vector<Case> cases = {
        {"the same position again",
         [&] {
             mate.SetLocalPosition({1, 0, 4});
         },
         false},
        {"the same world position again", [&] { mate.SetPosition(mate.Position()); }, false},
        {"the same rotation again", [&] { mate.SetLocalRotation(mate.LocalRotation()); }, false},
        {"the parent's same scale again", [&] { level.SetLocalScale(Vec3{1.0f}); }, false},
        {"another object moved",
         [&] {
             coin.SetLocalPosition({0, 0, 9});
         },
         false},
        {"the mate moved",
         [&] {
             mate.SetLocalPosition({1, 0, 5});
         },
         true},
        {"the mate turned",
         [&] {
             mate.SetRotation(Math::EulerDegrees({0, 30, 0}));
         },
         true},
        {"the parent moved",
         [&] {
             level.SetPosition({0, 0, 1});
         },
         true},
        {"the mate hung elsewhere", [&] { mate.SetParent(&coin); }, true},
        {"the mate destroyed", [&] { engine.Destroy(mate.Object()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The stamp is one for the whole class, so it is read right before the change and compared
        // right after. How far it moves does not matter, just whether it does.
        const auto before = Transform::WatchedStamp();
        c.make();
        EXPECT_EQ(Transform::WatchedStamp() != before, c.told);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    Transform& runner = scene().CreateObject("Runner").GetTransform();
    runner.SetPosition({0, 1, 5});
    runner.SetLocalScale(Vec3{3.0f});
    Transform& ball = scene().CreateObject("Ball", &runner).GetTransform();
    ball.SetLocalPosition({0, 0, 1});

    ball.SetParent(nullptr, true);  // released at the shot: stays where it was
    // The runner's scale of 3 puts the ball at 5 + 3 * 1 = 8 along z. Once released, that place
    // and the scale of 3 become the ball's own local values.
    ExpectNear(ball.Position(), {0, 1, 8});
    ExpectNear(ball.LossyScale(), Vec3{3.0f});
    EXPECT_TRUE(runner.Children().empty());

    ball.SetParent(&runner, false);
    // The local (0, 1, 8) is now read below the runner again: tripled and moved by (0, 1, 5) it
    // lands at (0, 4, 29).
    ExpectNear(ball.Position(), runner.TransformPoint(ball.LocalPosition()));
    ball.SetParent(&ball, true);
    EXPECT_EQ(ball.Parent(), &runner) << "an object cannot hang below itself";
    // The ball hangs below the runner here, so accepting this would close a loop and a walk up the
    // parents would have no end.
    runner.SetParent(&ball, true);
    EXPECT_EQ(runner.Parent(), nullptr) << "nor below its own child";
}

TEST_F(TransformTest, MovingBelowAHiddenParentHidesAndBackShows) {
    GameObject& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& child = scene().CreateObject("Child");
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The object's own flag is untouched by the hidden parent, which is why leaving that parent
    // shows it again without a SetActive call.
    EXPECT_TRUE(child.ActiveSelf());
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

// World poses are worked out a step at a time up the chain; the matrices of
// LocalToWorld() are the reference they must agree with, shear from
// non-uniform scales included.
enum class ChainScale { None, Uniform, NonUniform, Mirrored };

struct ChainCase {
    const char* name;
    ChainScale scale;
};

class TransformChainTest : public BrindleTest::EngineFixture, public ::testing::WithParamInterface<ChainCase> {
protected:
    static constexpr int Chains = 100;
    static constexpr int MaxDepth = 6;

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>{low, high}(m_Random); }
    // Braced lists are evaluated left to right, so x, y and z take their draws in a fixed order.
    Vec3 AnyPoint() { return {Uniform(-5, 5), Uniform(-5, 5), Uniform(-5, 5)}; }
    Quat AnyRotation() { return Math::EulerDegrees({Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180)}); }

    // Sizes stay between 0.5 and 2, away from zero, so the matrices of a chain can be inverted.
    Vec3 AnyScale() {
        switch (GetParam().scale) {
            case ChainScale::None:
                return Vec3{1.0f};
            case ChainScale::Uniform:
                return Vec3{Uniform(0.5f, 2.0f)};
            case ChainScale::NonUniform:
                return {Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f)};
            case ChainScale::Mirrored:
                // Mirrors all three axes at once, which turns the sign of the determinant; two
                // mirrored links in a chain cancel out.
                return Vec3{Uniform(0.5f, 2.0f)} * (Uniform(0, 1) < 0.5f ? -1.0f : 1.0f);
        }
        return Vec3{1.0f};
    }

    // A chain of 1 to MaxDepth objects, root first.
    std::vector<Transform*> AnyChain() {
        // A depth of 1 makes the leaf its own root, which covers a transform without a parent.
        const int depth = std::uniform_int_distribution<int>{1, MaxDepth}(m_Random);
        std::vector<Transform*> chain;
        for (int i = 0; i < depth; ++i) {
            Transform& t = scene().CreateObject("Link", chain.empty() ? nullptr : chain.back()).GetTransform();
            t.SetLocalPosition(AnyPoint());
            t.SetLocalRotation(AnyRotation());
            t.SetLocalScale(AnyScale());
            chain.push_back(&t);
        }
        return chain;
    }

    static Vec3 ByMatrix(const Mat4& m, Vec3 p) { return Vec3{m * Vec4{p, 1.0f}}; }
    static Mat4 ParentMatrix(const Transform& t) { return t.Parent() ? t.Parent()->LocalToWorld() : Mat4{1.0f}; }

    static void ExpectClose(Vec3 actual, Vec3 expected, const char* what) {
        // The allowance grows with the length, as rounding does: 1e-4 at the origin, 0.01 for a
        // point 99 units away.
        EXPECT_LE(glm::length(actual - expected), 1e-4f * (1.0f + glm::length(expected))) << what;
    }
    static void ExpectSameRotation(Quat actual, Quat expected, const char* what) {
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f) << what;
    }

    // A fixed seed, and a new fixture for each test, so a failing chain comes up again on the next
    // run.
    std::mt19937 m_Random{20261223u};
};

TEST_P(TransformChainTest, WorldPlacementAgreesWithTheMatrices) {
    for (int c = 0; c < Chains; ++c) {
        const std::vector<Transform*> chain = AnyChain();
        Transform& leaf = *chain.back();
        // Read, then read again once the root has moved and turned: what the
        // leaf kept of its world pose must follow.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                chain.front()->SetLocalPosition(AnyPoint());
                chain.front()->SetLocalRotation(AnyRotation());
            }
            const Mat4 toWorld = leaf.LocalToWorld();
            const Vec3 point = AnyPoint();
            ExpectClose(leaf.Position(), Vec3{toWorld[3]}, "Position");
            ExpectClose(leaf.TransformPoint(point), ByMatrix(toWorld, point), "TransformPoint");
            ExpectClose(leaf.InverseTransformPoint(point), ByMatrix(glm::inverse(toWorld), point),
                        "InverseTransformPoint");
            // Leaves just this pass; the second one still checks the positions after the root has
            // moved.
            if (GetParam().scale == ChainScale::NonUniform) continue;  // sheared axes are no rotation
            // With an odd number of mirrored links the matrix axes point backwards: a link scaled
            // by -1.5 has -1.5 times its forward in column 2, and the sign turns it round again.
            const float sign = glm::determinant(toWorld) < 0.0f ? -1.0f : 1.0f;
            ExpectClose(leaf.Forward(), Math::Normalized(Vec3{toWorld[2]}) * sign, "Forward");
            ExpectClose(leaf.Up(), Math::Normalized(Vec3{toWorld[1]}) * sign, "Up");
            ExpectClose(leaf.Right(), Math::Normalized(Vec3{toWorld[0]}) * sign, "Right");
        }
    }
}

TEST_P(TransformChainTest, PlacingInTheWorldLandsWhereTheMatricesSay) {
    for (int c = 0; c < Chains; ++c) {
        Transform& leaf = *AnyChain().back();
        const Vec3 position = AnyPoint();
        const Quat rotation = AnyRotation();
        // Asked of the parent itself and not taken from its matrix, whose axes may be sheared.
        const Quat parentRotation = leaf.Parent() ? leaf.Parent()->Rotation() : Quat{1, 0, 0, 0};
        // Even rounds place both at once, odd rounds one after the other; the checks below are the
        // same for both ways.
        if (c % 2 == 0) {
            leaf.SetPositionAndRotation(position, rotation);
        } else {
            leaf.SetRotation(rotation);
            leaf.SetPosition(position);
        }
        ExpectClose(leaf.LocalPosition(), ByMatrix(glm::inverse(ParentMatrix(leaf)), position), "LocalPosition");
        ExpectClose(leaf.Position(), position, "Position read back");
        // World rotation is parent times local, so the parent's inverse goes on the left;
        // quaternion products do not commute.
        ExpectSameRotation(leaf.LocalRotation(), glm::inverse(parentRotation) * rotation, "LocalRotation");
        ExpectSameRotation(leaf.Rotation(), rotation, "Rotation read back");
    }
}

INSTANTIATE_TEST_SUITE_P(Core, TransformChainTest,
                         ::testing::Values(ChainCase{"Unscaled", ChainScale::None},
                                           ChainCase{"UniformScale", ChainScale::Uniform},
                                           ChainCase{"NonUniformScale", ChainScale::NonUniform},
                                           ChainCase{"MirroredScale", ChainScale::Mirrored}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, AParentScaledToNothingKeepsItsChildrenAtItsOrigin) {
    Transform& flat = scene().CreateObject("Flat").GetTransform();
    flat.SetPosition({1, 2, 3});
    flat.SetLocalScale({2, 0, 2});
    Transform& below = scene().CreateObject("Below", &flat).GetTransform();
    Transform& child = scene().CreateObject("Child", &below).GetTransform();
    child.SetPosition({5, 5, 5});
    // No local position below a height scale of 0 can reach y = 5. The whole local position
    // becomes zero, x and z included, so the child rests at the flat object's own place.
    ExpectNear(child.LocalPosition(), Vec3{0.0f});
    ExpectNear(child.Position(), {1, 2, 3});
    // Compared exactly, so an infinity or NaN from dividing by the zero scale would fail.
    EXPECT_EQ(flat.InverseTransformPoint({4, 4, 4}), Vec3{0.0f});
}

}  // namespace
