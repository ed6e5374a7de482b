/*
 * Steps squads through short runs of frames and checks how a team mate waits, joins by touch,
 * follows at m_FollowOffset, and leaves through a block, an enemy or the finish. The tests place
 * the runner and the others first and step afterwards, because joins, moves and knock-outs show
 * after a frame has run. Results are read from the mate, from the runner's m_Teammates and
 * m_TeamMateCounter, and from the copies of effects and coins in the scene. Expected places are
 * speed times frame time, with a usual frame of 1/64 s. The last test loads authored prefabs into
 * an engine of its own.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "App/GameTypes.h"
#include "Gameplay/PickupBase.h"
#include "Platform/Content/PlatformTypes.h"
#include "game/Gameplay/SquadFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::GameControl;
using Gameplay::Teammate;
using Platform::Vec3;

class TeammateTest : public SquadFixture {};

// Joining the runner --------------------------------------------------------

struct JoinCase {
    const char* name;
    Vec3 fromRunner;  // where the team mate stands, seen from the runner
    int gameState;
    bool joins;
    // Expected m_FollowOffset after the join; not looked at when joins is false.
    Vec3 offset;
};

class TeammateJoinTest : public SquadFixture, public ::testing::WithParamInterface<JoinCase> {};

// The mate first stands 2 units further ahead than the case says, which is out of reach in all
// cases. The runner then moves up by those 2 units, so the join has to come in this second frame
// and with the direction seen from the new place.
TEST_P(TeammateJoinTest, JoinsTheRunnerInTheFirstFrameWithinReachInTheDirectionItStood) {
    const JoinCase& c = GetParam();
    control->m_GameState = c.gameState;
    SetRunnerAt({0.5f, 0.0f, 10.0f});
    Teammate& mate = PlaceMate(Vec3{0.5f, 0.0f, 10.0f} + c.fromRunner + Vec3{0.0f, 0.0f, 2.0f});
    Step(1, Frame);
    ASSERT_FALSE(mate.m_IsFollowing) << "out of reach";

    // The runner comes nearer during the whole of this move, so the smallest distance along the
    // path is the one at its end, which is the distance the case names.
    SetRunnerAt({0.5f, 0.0f, 12.0f});
    Step(1, Frame);
    EXPECT_EQ(mate.m_IsFollowing, c.joins);
    EXPECT_EQ(runner->m_TeamMateCounter, c.joins ? 1 : 0);
    EXPECT_EQ(runner->m_Teammates.size(), c.joins ? 1u : 0u);
    if (!c.joins) return;
    ExpectNear(mate.m_FollowOffset, c.offset);
    // The offset is the level part of a unit vector, so it can be shorter than 1 but not longer;
    // the small margin is for rounding.
    EXPECT_LE(glm::length(mate.m_FollowOffset), 1.0f + 1e-6f);
    ASSERT_EQ(Copies("PickEffect").size(), 1u);
    // The effect appears where the mate stood when touched, not at the place in the squad it is
    // about to run to.
    ExpectNear(Copies("PickEffect")[0]->GetTransform().Position(), Vec3{0.5f, 0.0f, 12.0f} + c.fromRunner, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, TeammateJoinTest,
    ::testing::Values(JoinCase{"ExactlyOneAhead", {0, 0, 1}, GameControl::State_Start, true, {0, 0, 1}},
                      JoinCase{"HalfAwayDiagonal", {0.3f, 0, 0.4f}, GameControl::State_Gameplay, true, {0.6f, 0, 0.8f}},
                      JoinCase{
                          "AboveKeepsOnlyTheLevelPart", {0.6f, 0.8f, 0}, GameControl::State_Lose, true, {0.6f, 0, 0}},
                      JoinCase{"OnTheRunnerHasNoDirection", {0, 0, 0}, GameControl::State_End, true, {0, 0, 0}},
                      JoinCase{"JustOutOfReach", {0, 0, 1.01f}, GameControl::State_Gameplay, false, {}}),
    CaseName{});

// Slot 0 takes the material of the outfit chosen in the store, slots 1 and 2 take the level's
// shorts and socks. The colours must land on the mate's own materials: writing to the shared one
// would recolour the mates that are still waiting.
TEST_F(TeammateTest, JoiningDressesTheBodyInTheChosenOutfitAndTheLevelColoursOnItsOwnMaterials) {
    store->Outfit = 4;
    Teammate& mate = PlaceMate({0, 0, 0.5f});
    Step(1, Frame);
    ASSERT_TRUE(mate.m_IsFollowing);
    EXPECT_EQ(SlotColor(mate, 0), items->m_Outfits[4]->m_Material->m_Color);
    EXPECT_EQ(SlotColor(mate, 1), shorts->m_Color);
    EXPECT_EQ(SlotColor(mate, 2), socks->m_Color);
    EXPECT_EQ(plain->m_Color, (Platform::Color{1, 1, 1, 1})) << "the shared material is not changed";

    Teammate& waiting = PlaceMate({0, 0, 30});
    Step(1, Frame);
    EXPECT_EQ(SlotColor(waiting, 0), plain->m_Color) << "an idle team mate keeps its colours";
}

// Joining squad members -----------------------------------------------------

struct TouchCase {
    const char* name;
    bool firstListedIsA;
    // Expected offset of the touched mate, counted from the runner like the offsets of the others.
    Vec3 offset;  // next to the first of A and B in squad order
};

class TeammateTouchTest : public SquadFixture, public ::testing::WithParamInterface<TouchCase> {};

// The touched mate at {2.6, 0, 0.6} is 0.85 away from both A at z 0 and B at z 1.2, so both reach
// it in the same frame. The order in m_Teammates has to decide, which is why the cases swap the
// order and not the places.
TEST_P(TeammateTouchTest, TouchedByTwoMembersInOneFrameJoinsOnceNextToTheFirstListed) {
    const TouchCase& c = GetParam();
    runner->m_Teammates.push_back(nullptr);  // a missing entry is skipped
    Teammate* first = &PlaceFollower(c.firstListedIsA ? Vec3{2, 0, 0} : Vec3{2, 0, 1.2f});
    Teammate* second = &PlaceFollower(c.firstListedIsA ? Vec3{2, 0, 1.2f} : Vec3{2, 0, 0});
    Teammate& touched = PlaceMate({2.6f, 0, 0.6f});
    Step(1, Frame);

    ASSERT_TRUE(touched.m_IsFollowing);
    EXPECT_EQ(runner->m_TeamMateCounter, 3);
    // The null entry keeps its slot and the new member goes to the end of the list.
    EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{nullptr, first, second, &touched}));
    ExpectNear(touched.m_FollowOffset, c.offset);
    Step(3, Frame);
    EXPECT_EQ(runner->m_TeamMateCounter, 3) << "joined once";
    // As many effects as members: a second join in the three later frames would show as a fourth.
    EXPECT_EQ(Copies("PickEffect").size(), 3u);
}

// From A the mate lies along {0.6, 0, 0.6}, which scaled to one unit is 0.707 on both axes, giving
// {2.707, 0, 0.707}. From B it lies along {0.6, 0, -0.6}, so z becomes 1.2 - 0.707 = 0.493.
INSTANTIATE_TEST_SUITE_P(Order, TeammateTouchTest,
                         ::testing::Values(TouchCase{"AListedFirst", true, {2 + 0.70710678f, 0, 0.70710678f}},
                                           TouchCase{"BListedFirst", false, {2 + 0.70710678f, 0, 1.2f - 0.70710678f}}),
                         CaseName{});

// All three join within one frame, since a mate that has just joined can recruit the next one at
// once. The runner reaches near at 0.9, near reaches middle 0.9 further on, and middle reaches far
// at a distance of 0.949.
TEST_F(TeammateTest, SquadsGrowInChainsOneUnitBeyondTheTouchingMember) {
    Teammate& near = PlaceMate({0, 0, 0.9f});
    Teammate& middle = PlaceMate({0, 0, 1.8f});
    Teammate& far = PlaceMate({0, 0.3f, 2.7f});
    Step(1, Frame);
    EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{&near, &middle, &far}));
    ExpectNear(near.m_FollowOffset, {0, 0, 1});
    // Counted from where near stands, not from its new offset: 0.9 + 1 = 1.9, where the offset
    // would have given 2.
    ExpectNear(middle.m_FollowOffset, {0, 0, 1.9f});
    // Offset from the member's place, plus the level part of the unit step.
    const Vec3 u = glm::normalize(Vec3{0, 0.3f, 0.9f});
    // The step {0, 0.3, 0.9} has length 0.949, so its level part is 0.949 and z becomes 1.8 +
    // 0.949 = 2.749, with the height left at 0.
    ExpectNear(far.m_FollowOffset, Vec3{0, 0, 1.8f} + Vec3{u.x, 0, u.z});
}

// Recruiting needs a member that follows. The chaser belongs to the squad but is on its way to the
// enemy, and idleNeighbour has not joined, so the mates half a unit from them stay idle although
// they are well within reach.
TEST_F(TeammateTest, ChasingMembersAndIdleNeighboursRecruitNobody) {
    // Far enough away that the chase cannot end within the one frame of this test.
    Gameplay::Enemy& enemy = PlaceEnemy({0, 0, 60});
    Teammate& chaser = PlaceFollower({3, 0, 0});
    chaser.StartChasingEnemy(&enemy.GetTransform());
    Teammate& idleNeighbour = PlaceMate({-3, 0, 0});
    Teammate& nearChaser = PlaceMate({3, 0, 0.5f});
    Teammate& nearIdle = PlaceMate({-3, 0, 0.5f});
    Step(1, Frame);
    EXPECT_FALSE(nearChaser.m_IsFollowing);
    EXPECT_FALSE(nearIdle.m_IsFollowing);
    EXPECT_FALSE(idleNeighbour.m_IsFollowing);
    // The chaser still counts as a member while it runs at the enemy.
    EXPECT_EQ(runner->m_TeamMateCounter, 1);
}

// Following -----------------------------------------------------------------

struct EdgeCase {
    const char* name;
    Vec3 offset;
    // Expected x once the follower has arrived, after the limit at the edge of the track.
    float x;
};

class TeammateEdgeTest : public SquadFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TeammateEdgeTest, FollowersKeepTheirPlaceInsideTheTrack) {
    const EdgeCase& c = GetParam();
    Teammate& mate = PlaceMate({0, 0, 30});
    // AddTeammate takes the offset as given, without a touch, which makes places possible that lie
    // further than one unit from the runner.
    mate.AddTeammate(c.offset);
    SetRunnerAt({0.5f, 0, 20});
    // Frames of 1/8 s close the whole gap at once (factor 20 × 1/8 ≥ 1).
    Step(2, 0.125f);
    ExpectNear(mate.GetTransform().Position(), {c.x, 0.5f, 20 + c.offset.z});
}

// With the runner at x 0.5, an offset of 5 leads to 5.5 and is held at 3.8, an offset of -5 leads
// to -4.5 and is held at -3.8, and an offset of 2 gives 2.5, which is inside and stays.
INSTANTIATE_TEST_SUITE_P(Track, TeammateEdgeTest,
                         ::testing::Values(EdgeCase{"RightEdge", {5, 0.5f, -1}, 3.8f},
                                           EdgeCase{"LeftEdge", {-5, 0.5f, -1}, -3.8f},
                                           EdgeCase{"Inside", {2, 0.5f, -2}, 2.5f}),
                         CaseName{});

// Place and heading are smoothed with separate factors. The place to reach moves from z -1 to z 1,
// and 20/64 of those 2 units is 0.625, so the mate ends the frame at z -0.375.
TEST_F(TeammateTest, FollowerSmoothsTowardsItsPlaceAndTheRunnersHeading) {
    Teammate& mate = PlaceFollower({1, 0, -1});
    runner->GetTransform().SetRotation(Platform::Math::EulerDegrees({0, 90, 0}));
    mate.GetTransform().SetRotation(Platform::Quat(1, 0, 0, 0));
    SetRunnerAt({0, 0, 2});
    Step(1, Frame);
    // 20 × 1/64 of the way to (1, 0, 1), 10 × 1/64 of the turn.
    ExpectNear(mate.GetTransform().Position(), {1, 0, -1 + 2 * 20.0f / 64.0f});
    const Platform::Quat expected =
        Platform::Math::Nlerp(Platform::Quat(1, 0, 0, 0), runner->GetTransform().Rotation(), 10.0f / 64.0f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(mate.GetTransform().Rotation(), expected)), 1.0f, 1e-6f);
}

// The dash value is handed on only while the runner is running. The test needs the three steps in
// this order, because the middle one relies on the dash set by the first.
TEST_F(TeammateTest, FollowersRunAndDashWithTheRunnerAndKeepTheDashWhileHeStands) {
    Teammate& mate = PlaceFollower({1, 0, -1});
    runner->m_IsRunning = true;
    runner->m_IsDashing = true;
    Step(1, Frame);
    EXPECT_TRUE(Running(mate));
    EXPECT_TRUE(Dashing(mate));

    runner->m_IsRunning = false;
    runner->m_IsDashing = false;
    Step(1, Frame);
    EXPECT_FALSE(Running(mate));
    EXPECT_TRUE(Dashing(mate)) << "standing keeps the last dash value";

    // m_IsDashing is already false from before; running again is what lets that value through to
    // the mate.
    runner->m_IsRunning = true;
    Step(1, Frame);
    EXPECT_FALSE(Dashing(mate));
}

// Obstacles -----------------------------------------------------------------

struct ObstacleCase {
    const char* name;
    const char* tag;
    // Whether the mate has been sent at a far enemy before the obstacle is met.
    bool chasing;
    bool knockedOut;
    // From the mate to the centre of the box: its near face is half its depth
    // nearer, and the mate's sphere of 0.3 reaches it 0.3 before that.
    float boxAhead = 0.2f;
    // Length along the track; a thin box is one that a long frame could step over.
    float boxDepth = 1.0f;
    // How far the runner has moved on before the frame, and the frame's time:
    // a long frame carries the follower all the way to its new place.
    float runnerAhead = 0.0f;
    // Long frames matter because the follower closes 20 × frame time of its gap, and from 1/20 s
    // on that is the whole gap.
    float frameTime = SquadFixture::Frame;
    // Where along the track the follower is knocked out (where it first touched the box).
    float knockedOutAtZ = 0.0f;
};

class TeammateObstacleTest : public SquadFixture, public ::testing::WithParamInterface<ObstacleCase> {};

// front and back run in the other lane and must survive. Their order in m_Teammates shows that the
// mate is taken out from between them without disturbing the rest.
TEST_P(TeammateObstacleTest, OnlyABlockKnocksAFollowerOut) {
    const ObstacleCase& c = GetParam();
    Teammate& front = PlaceFollower({-2, 0, 0});
    Teammate& mate = PlaceFollower({2, 0, 0});
    Teammate& back = PlaceFollower({-2, 0, -2});
    if (c.chasing) mate.StartChasingEnemy(&PlaceEnemy({2, 0, 60}).GetTransform());
    PlaceObstacle({2, 0, c.boxAhead}, c.tag).GetComponent<Platform::BoxCollider>()->SetSize({1, 1, c.boxDepth});
    SetRunnerAt({0, 0, c.runnerAhead});
    Step(1, c.frameTime);

    EXPECT_EQ(mate.Object().ActiveSelf(), !c.knockedOut);
    ASSERT_EQ(Copies("HitEffect").size(), c.knockedOut ? 1u : 0u);
    if (c.knockedOut) {
        EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{&front, &back}));
        EXPECT_EQ(runner->m_TeamMateCounter, 2);
        // A mate that touches the box before it moves is knocked out where it stands, at z 0. One
        // that runs into it stops at the first touch and not at the end of its step.
        ExpectNear(mate.GetTransform().Position(), {2, 0, c.knockedOutAtZ}, 1e-4f);
        // The explosion sits at the place of the knock-out, so the mate has to be put there before
        // the effect is made.
        ExpectNear(Copies("HitEffect")[0]->GetTransform().Position(), mate.GetTransform().Position());
    } else {
        EXPECT_EQ(runner->m_TeamMateCounter, 3);
    }
}

// The near face is boxAhead less half the depth. At 0.7 it is 0.2 away and inside the sphere of
// 0.3, at 0.95 it is 0.45 away and outside. For the thin wall at 1.5 the face is at 1.4 and the
// touch at 1.4 - 0.3 = 1.1. The last two walls miss the path from 0 to 3 by 0.01: one would be
// touched at 3.01, the other was left behind at -0.01.
INSTANTIATE_TEST_SUITE_P(
    Tags, TeammateObstacleTest,
    ::testing::Values(ObstacleCase{"Block", "Block", false, true}, ObstacleCase{"Enemy", "Enemy", false, false},
                      ObstacleCase{"Untagged", "Untagged", false, false},
                      ObstacleCase{"BlockWhileChasing", "Block", true, false},
                      ObstacleCase{"BlockJustReached", "Block", false, true, 0.7f},
                      ObstacleCase{"BlockJustBeyondReach", "Block", false, false, 0.95f},
                      // A wall 0.2 deep crossed in one frame of 1/3 s, from z = 0 to 3.
                      ObstacleCase{"ThinBlockCrossedInALongFrame", "Block", false, true, 1.5f, 0.2f, 3.0f, 1 / 3.0f,
                                   1.1f},
                      ObstacleCase{"ThinBlockAheadOfALongFrame", "Block", false, false, 3.41f, 0.2f, 3.0f, 1 / 3.0f},
                      ObstacleCase{"ThinBlockBehindALongFrame", "Block", false, false, -0.41f, 0.2f, 3.0f, 1 / 3.0f}),
    CaseName{});

// A squad in three lanes follows the runner down a track with a thin wall
// in two of them: whatever the frame time, the same two are knocked out,
// each where it first touched its wall, and the third runs on.
class TeammateFrameTimeTest : public SquadFixture, public ::testing::WithParamInterface<float> {};

// Follower positions depend on the frame time, but the place of the first touch must not. That
// holds only if the whole step is searched for walls, and not just the point where it ends.
TEST_P(TeammateFrameTimeTest, ThinWallsKnockOutTheSameFollowersAtTheSamePlaces) {
    Teammate& left = PlaceFollower({-2, 0, -1}, "Left");
    Teammate& middle = PlaceFollower({0, 0, -1}, "Middle");
    Teammate& right = PlaceFollower({2, 0, -1}, "Right");
    PlaceObstacle({-2, 0, 6}).GetComponent<Platform::BoxCollider>()->SetSize({1, 1, 0.2f});
    PlaceObstacle({2, 0, 9}).GetComponent<Platform::BoxCollider>()->SetSize({1, 1, 0.2f});
    const float frameTime = GetParam();
    const std::vector<Teammate*> lanes{&left, &middle, &right};
    // Zero stands for a follower that was not knocked out, which works because both walls are well
    // beyond z 0.
    std::vector<float> knockedOutAt(3, 0.0f);
    for (float z = 0.0f; z < 20.0f;) {
        // The runner advances 4 units a second. In a frame of 1/3 s that is 1.33 units, more than
        // the 0.8 along which a sphere of 0.3 overlaps a wall 0.2 deep, so a check at the end
        // points alone could miss it.
        z += 4.0f * frameTime;
        SetRunnerAt({0, 0, z});
        Step(1, frameTime);
        for (std::size_t i = 0; i < lanes.size(); ++i)
            if (!lanes[i]->Object().ActiveSelf() && knockedOutAt[i] == 0.0f)
                knockedOutAt[i] = lanes[i]->GetTransform().Position().z;
    }
    // The wall's centre at 6, less half its depth of 0.1, less the sphere's 0.3, gives 5.6; the
    // wall at 9 gives 8.6 in the same way.
    EXPECT_NEAR(knockedOutAt[0], 5.6f, 1e-4f);
    EXPECT_EQ(knockedOutAt[1], 0.0f) << "its lane is clear";
    EXPECT_NEAR(knockedOutAt[2], 8.6f, 1e-4f);
    EXPECT_EQ(runner->m_Teammates, std::vector<Teammate*>{&middle});
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TeammateFrameTimeTest,
                         ::testing::Values(SquadFixture::Frame, 1.0f / 8.0f, 1.0f / 3.0f));

// Hiding the mate must also end its following. The runner moves on for ten frames, and neither the
// mate's place nor the squad may change because of it.
TEST_F(TeammateTest, AKnockedOutFollowerStaysHiddenAndOutOfTheSquad) {
    Teammate& mate = PlaceFollower({2, 0, 0});
    PlaceObstacle({2, 0, 0});
    Step(1, Frame);
    const Vec3 where = mate.GetTransform().Position();
    SetRunnerAt({0, 0, 0.5f});
    Step(10, Frame);
    EXPECT_FALSE(mate.Object().ActiveSelf());
    EXPECT_EQ(mate.GetTransform().Position(), where);
    EXPECT_EQ(runner->m_TeamMateCounter, 0);
    EXPECT_TRUE(runner->m_Teammates.empty());
    // Together with the ten frames before, this passes the 4 seconds of the explosion.
    Run(4.1, Frame);
    EXPECT_TRUE(Copies("HitEffect").empty()) << "the explosion goes after 4 seconds";
}

// The finish run ------------------------------------------------------------

TEST_F(TeammateTest, AtTheFinishFollowersRunToTheGatheringPointAndTurnIntoCoinsStillCounted) {
    SetRunnerAt({0, 0, FinishZ - 1});
    Teammate& mate = PlaceFollower({-1, 0, FinishZ});
    Teammate& other = PlaceFollower({1, 0, FinishZ - 2});
    // The point lies to the right of the track, beyond the 3.8 that bounds a follower's place, so
    // a mate can come within a unit of it only by leaving its place behind the runner.
    const Vec3 gathering{4.5f, 0, FinishZ};
    const Vec3 start = mate.GetTransform().Position();
    Step(1, Frame);
    EXPECT_TRUE(Running(mate));
    // One frame at 5 units a second is 5/64 = 0.078 units, straight towards the point and without
    // the smoothing used for following.
    ExpectNear(mate.GetTransform().Position(), start + glm::normalize(gathering - start) * (5.0f / 64.0f));

    // Ample time: the mate has 5.5 units to go and needs to cover 4.5 of them, which takes 0.9
    // seconds, and the other one starts nearer.
    Run(3.0, Frame);
    EXPECT_FALSE(mate.Object().ActiveSelf());
    EXPECT_FALSE(other.Object().ActiveSelf());
    // Unlike a knock-out by a block, gathering hides the mates but leaves them in the list and in
    // the count.
    EXPECT_EQ(runner->m_TeamMateCounter, 2);
    EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{&mate, &other}));
    const auto coins = Copies("Coin");
    ASSERT_EQ(coins.size(), 2u);
    for (Platform::GameObject* coin : coins) {
        // Left where the first step that came within one unit of the point
        // ended: inside that unit by less than one step of 5/64.
        const float left = glm::length(coin->GetTransform().Position() - gathering);
        EXPECT_LE(left, 1.0f + 1e-4f);
        EXPECT_GT(left, 1.0f - 5.0f / 64.0f - 1e-4f);
    }
    EXPECT_TRUE(Copies("HitEffect").empty());
}

TEST_F(TeammateTest, TheFinishRunHoldsOnlyWhileTheRunnerIsWithinOneUnitOfTheFinishLine) {
    Teammate& mate = PlaceFollower({-1, 0, -1});
    SetRunnerAt({0, 0, FinishZ - 1.01f});
    Step(1, Frame);
    EXPECT_LT(mate.GetTransform().Position().x, -0.9f) << "still following, not running to the gathering point";
    // One unit past the line is still in range, so the range reaches to both sides of it. The mate
    // now heads for x 4.5 and its x has to grow.
    SetRunnerAt({0, 0, FinishZ + 1});
    const float x = mate.GetTransform().Position().x;
    Step(1, Frame);
    EXPECT_GT(mate.GetTransform().Position().x, x);
}

// Chasing an enemy ----------------------------------------------------------

TEST_F(TeammateTest, ChasingRunsAtEightUnitsASecondOnTheLevelAndKnocksBothOutOnContact) {
    // The enemy is half a unit higher than the mate. The mate has to stay at height 0 after its
    // first step, so the chase direction is levelled.
    Gameplay::Enemy& enemy = PlaceEnemy({2, 0.5f, 40}, "FarEnemy");
    Teammate& mate = PlaceFollower({2, 0, -1});
    Teammate& other = PlaceFollower({-2, 0, -1});
    mate.StartChasingEnemy(&enemy.GetTransform());
    // StartChasingEnemy sets the animation itself: no frame has run yet at this point.
    EXPECT_TRUE(Running(mate));
    EXPECT_FALSE(Dashing(mate));
    Step(1, Frame);
    ExpectNear(mate.GetTransform().Position(), {2, 0, -1 + 8.0f / 64.0f});

    // 41 units to go, contact at 1: 40 / 8 = 5 seconds.
    Run(4.9, Frame);
    EXPECT_TRUE(mate.Object().ActiveSelf());
    // The clock goes from just under 4.92 seconds to about 5.12, with the contact expected at 5 in
    // between.
    Run(0.2, Frame);
    EXPECT_FALSE(mate.Object().ActiveSelf());
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(Copies("EnemyHitEffect").size(), 1u);
    EXPECT_TRUE(Copies("HitEffect").empty()) << "the team mate has no explosion of its own";
    ASSERT_EQ(Copies("Coin").size(), 1u);
    EXPECT_LE(Platform::Math::Distance(Copies("Coin")[0]->GetTransform().Position(), enemy.GetTransform().Position()),
              1.0f);
    // A mate spent on an enemy leaves the squad for good, and the other one keeps its place.
    EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{&other}));
    EXPECT_EQ(runner->m_TeamMateCounter, 1);
}

// The chase holds on to the enemy's transform and does not ask whether the enemy is still active.
// From z -1 to 30 there are 31 units, of which 30 have to be run, so contact comes after 30 / 8 =
// 3.75 seconds.
TEST_F(TeammateTest, AMateSentAtAnEnemyAlreadyKnockedOutStillRunsThereAndRepeatsTheKnockOut) {
    Gameplay::Enemy& enemy = PlaceEnemy({0, 0, 30});
    Teammate& mate = PlaceFollower({0, 0, -1});
    mate.StartChasingEnemy(&enemy.GetTransform());
    Step(1, Frame);
    enemy.DestroyEnemy();
    // Stops at about 3.52 seconds, shortly before contact; the next run goes on to about 3.82.
    Run(3.5, Frame);
    ASSERT_TRUE(mate.Object().ActiveSelf());
    Run(0.3, Frame);
    EXPECT_FALSE(mate.Object().ActiveSelf());
    EXPECT_EQ(Copies("EnemyHitEffect").size(), 2u) << "one more explosion on the hidden enemy";
    // A single coin, although the enemy has been knocked out twice.
    EXPECT_EQ(Copies("Coin").size(), 1u);
    EXPECT_EQ(runner->m_TeamMateCounter, 0);
}

// The enemy stands to the left and the gathering point to the right, so the sign of x tells which
// run was chosen in a frame where the conditions for both are met.
TEST_F(TeammateTest, AChasingMateIgnoresTheFinishRun) {
    Gameplay::Enemy& enemy = PlaceEnemy({-3, 0, 150});
    Teammate& mate = PlaceFollower({0, 0, FinishZ - 2});
    mate.StartChasingEnemy(&enemy.GetTransform());
    SetRunnerAt({0, 0, FinishZ});
    Step(1, Frame);
    EXPECT_LT(mate.GetTransform().Position().x, 0.0f) << "runs at the enemy, not to the gathering point";
}

// Reach at any frame time ---------------------------------------------------

// A smooth frame, and the slowest the engine allows, in which a chasing mate
// and its enemy close 3.67 units: reach is measured along each step.
struct FrameCase {
    const char* name;
    float frameTime;
};

class TeammateReachAtAnyFrameTest : public SquadFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    // Uses the case's frame time, so one test body covers both the smooth and the slowest frames.
    void RunFor(double seconds) { Run(seconds, GetParam().frameTime); }
};

// No call to StartChasingEnemy is made here, so the chase has to begin by itself as the frames
// run. The three gaps of 10, 11 and 12 units shift where the slow frames fall. A closing step of
// 3.67 is longer than the 2 units in which the pair is within reach, so comparing end points could
// let them pass each other.
TEST_P(TeammateReachAtAnyFrameTest, AClaimedMateAndItsEnemyMeetAndBothGoLeavingACoin) {
    for (const float enemyZ : {9.0f, 10.0f, 11.0f}) {
        Gameplay::Enemy& enemy = PlaceEnemy({0, 0, enemyZ});
        Teammate& mate = PlaceFollower({0, 0, -1});
        RunFor(3.0);
        EXPECT_FALSE(enemy.Object().ActiveSelf()) << "enemy at " << enemyZ;
        EXPECT_FALSE(mate.Object().ActiveSelf()) << "enemy at " << enemyZ;
    }
    // One coin from each of the three rounds, as the coins of earlier rounds stay in the scene.
    EXPECT_EQ(Copies("Coin").size(), 3u);
    EXPECT_EQ(runner->m_TeamMateCounter, 0);
}

TEST_P(TeammateReachAtAnyFrameTest, ARunnerOrFollowerRunningPastWithinReachRecruits) {
    // The runner's steps land 4/3 apart in the slowest frame, never within
    // reach of these two; his follower runs three units to his left.
    Teammate& follower = PlaceFollower({-3, 0, 0});
    // In the slowest frame the runner lands at z 2.67 and 4, both 0.67 from this mate along the
    // track. With 0.9 to the side that is a distance of 1.12, out of reach, while the path between
    // the two passes at 0.9.
    Teammate& byTheRunner = PlaceMate({0.9f, 0, 10.0f / 3.0f});
    // The same situation for the follower at x -3: it is 0.9 to the side, with slow steps ending
    // near z 5.33 and 6.67.
    Teammate& byTheFollower = PlaceMate({-2.1f, 0, 6.0f});
    Teammate& outOfReach = PlaceMate({2.6f, 0, 8.0f});
    runner->StartRunning();
    RunFor(3.0);
    EXPECT_TRUE(byTheRunner.m_IsFollowing);
    EXPECT_TRUE(byTheFollower.m_IsFollowing);
    EXPECT_FALSE(outOfReach.m_IsFollowing) << "beyond reach of every path";
    // New members are appended, so the one placed first stays at the front.
    EXPECT_EQ(runner->m_Teammates.front(), &follower);
    EXPECT_EQ(runner->m_TeamMateCounter, 3);
}

// Uses the positions of the recruiting test, so pickups and mates are held to the same reach along
// a step.
TEST_P(TeammateReachAtAnyFrameTest, ARunnerOrFollowerRunningPastWithinReachCollectsAPickup) {
    PlaceFollower({-3, 0, 0});
    for (const auto& [name, position] :
         {std::pair{"ByTheRunner", Vec3{0.9f, 0, 10.0f / 3.0f}}, std::pair{"ByTheFollower", Vec3{-2.1f, 0, 6.0f}},
          std::pair{"OutOfReach", Vec3{2.6f, 0, 8.0f}}}) {
        // Each pickup gets a name of its own, because the checks look it up again by name once it
        // may be gone.
        Platform::GameObject& pickup = scene().CreateObject(name);
        pickup.GetTransform().SetPosition(position);
        pickup.AddComponent<Gameplay::PickupBase>();
    }
    runner->StartRunning();
    RunFor(3.0);
    EXPECT_EQ(scene().Find("ByTheRunner"), nullptr) << "collected and flown home";
    EXPECT_EQ(scene().Find("ByTheFollower"), nullptr) << "collected and flown home";
    // Has to be asserted before the next line, which uses the object.
    ASSERT_NE(scene().Find("OutOfReach"), nullptr);
    EXPECT_FALSE(scene().Find("OutOfReach")->GetComponent<Gameplay::PickupBase>()->m_Picked);
}

// A finish step in the slowest frame is 1.67 units long, so the coin can lie anywhere inside the
// last unit. For that reason only the outer limit is checked here, and not how far inside it lies.
TEST_P(TeammateReachAtAnyFrameTest, FinishRunnersTurnIntoCoinsWithinReachOfTheGatheringPoint) {
    SetRunnerAt({0, 0, FinishZ - 1});
    PlaceFollower({-1, 0, FinishZ});
    PlaceFollower({1, 0, FinishZ - 2});
    RunFor(3.0);
    const auto coins = Copies("Coin");
    ASSERT_EQ(coins.size(), 2u);
    for (Platform::GameObject* coin : coins)
        EXPECT_LE(Platform::Math::Distance(coin->GetTransform().Position(), {4.5f, 0, FinishZ}), 1.0f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TeammateReachAtAnyFrameTest,
                         ::testing::Values(FrameCase{"Smooth", SquadFixture::Frame},
                                           FrameCase{"Slowest", Platform::Time::MaxFrameTime}),
                         CaseName{});

// Reach at exactly one unit -------------------------------------------------

// Each reach counts at exactly 1 unit and not at 1.01, measured where this
// frame's step ends: a chasing mate steps 8/64, a finish runner 5/64.
enum class Reach { Member, Enemy, Gathering };

struct BoundaryCase {
    const char* name;
    Reach reach;
    // Distance left at the end of the frame's step, not at the start of it.
    float distance;
    bool reached;
};

class TeammateReachBoundaryTest : public SquadFixture, public ::testing::WithParamInterface<BoundaryCase> {};

// Each branch places the mate one step short of the wanted distance. Steps of 8/64 and 5/64 and a
// distance of 1 are exact in binary floating point, so the cases at 1.0 really test equality and
// are not decided by rounding.
TEST_P(TeammateReachBoundaryTest, CountsAtExactlyOneUnit) {
    const BoundaryCase& c = GetParam();
    switch (c.reach) {
        case Reach::Member: {
            PlaceFollower({2, 0, 0});
            // Neither of the two moves here, as the follower already stands at its place, so the
            // distance needs no allowance for a step.
            Teammate& idle = PlaceMate({2, 0, c.distance});
            Step(1, Frame);
            EXPECT_EQ(idle.m_IsFollowing, c.reached);
            break;
        }
        case Reach::Enemy: {
            // The mate steps from -1 to -0.875. For a distance of 1 the enemy is at 0.125, exactly
            // one unit from there.
            Gameplay::Enemy& enemy = PlaceEnemy({2, 0, -1 + 8.0f / 64.0f + c.distance});
            enemy.m_PlayerPassed = true;  // it stands still
            Teammate& mate = PlaceFollower({2, 0, -1});
            mate.StartChasingEnemy(&enemy.GetTransform());
            Step(1, Frame);
            EXPECT_EQ(enemy.Object().ActiveSelf(), !c.reached);
            EXPECT_EQ(mate.Object().ActiveSelf(), !c.reached);
            break;
        }
        case Reach::Gathering: {
            SetRunnerAt({0, 0, FinishZ - 1});
            // For a distance of 1 the mate starts at x 3.421875 and its step of 0.078125 takes it
            // to 3.5, one unit short of 4.5.
            Teammate& mate = PlaceFollower({4.5f - 5.0f / 64.0f - c.distance, 0, FinishZ});
            Step(1, Frame);
            EXPECT_EQ(mate.Object().ActiveSelf(), !c.reached);
            EXPECT_EQ(Copies("Coin").size(), c.reached ? 1u : 0u);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reaches, TeammateReachBoundaryTest,
                         ::testing::Values(BoundaryCase{"MemberExactlyOne", Reach::Member, 1.0f, true},
                                           BoundaryCase{"MemberJustBeyond", Reach::Member, 1.01f, false},
                                           BoundaryCase{"EnemyExactlyOne", Reach::Enemy, 1.0f, true},
                                           BoundaryCase{"EnemyJustBeyond", Reach::Enemy, 1.01f, false},
                                           BoundaryCase{"GatheringExactlyOne", Reach::Gathering, 1.0f, true},
                                           BoundaryCase{"GatheringJustBeyond", Reach::Gathering, 1.01f, false}),
                         CaseName{});

// Idle hops -----------------------------------------------------------------

// The clock runs on across reloads: a level started late in the game gives
// every mate its own first wait, counted from the level's start.
TEST_F(TeammateTest, FirstHopsComeOneToFourSecondsAfterTheStartThenEveryTwoToFourSeconds) {
    // Runs the clock well past the longest wait before the mates exist. Waits counted from zero
    // instead of from the level's start would then all be over in the first frame.
    Run(500.0, 0.125f);
    // The mates start in the next frame, so their waits count from the clock of that frame.
    const double start = engine.GetTime().Clock() + Frame;
    std::vector<Teammate*> mates;
    // Four rows of six, out of the runner's reach. The range of waits is judged by its smallest
    // and largest draw, which takes a good number of mates.
    for (int i = 0; i < 24; ++i)
        mates.push_back(&PlaceMate({static_cast<float>(i % 6), 0, 40.0f + 2.0f * static_cast<float>(i / 6)}));
    std::vector<double> firstDelays;
    std::vector<double> waits;
    std::vector<int> hops(mates.size(), 0);
    std::vector<double> lastHop(mates.size(), 0.0);
    while (engine.GetTime().Clock() < start + 16.0) {
        // The waits are read before the frame, since a hop may replace m_JumpDelay with the next
        // wait.
        std::vector<float> drawn;
        for (const Teammate* mate : mates) drawn.push_back(mate->m_JumpDelay);
        const double before = engine.GetTime().Clock();
        Step(1, Frame);
        const double clock = engine.GetTime().Clock();
        for (std::size_t i = 0; i < mates.size(); ++i) {
            // A hop is seen as a rise in the count of "Jump" triggers; mates whose count is
            // unchanged are skipped.
            const int count = mates[i]->Object().GetComponent<Platform::Animator>()->TriggerCount("Jump");
            if (count == hops[i]) continue;
            if (hops[i] == 0) {
                firstDelays.push_back(mates[i]->m_LastJumpTime - start);
                // The first frame past the wait drawn at the start.
                EXPECT_LE(before, start + drawn[i] + 1e-3);
                // Together with the line above this pins the hop to one frame: the clock was not
                // yet past the wait before it and is past it afterwards.
                EXPECT_GT(clock, start + drawn[i] - 1e-3);
            } else {
                // Later waits are taken between the clocks of two hops, so they can exceed the
                // drawn wait by up to one frame.
                waits.push_back(clock - lastHop[i]);
            }
            hops[i] = count;
            lastHop[i] = clock;
            EXPECT_NEAR(mates[i]->m_LastJumpTime, clock, 1e-3);
        }
    }
    ASSERT_EQ(firstDelays.size(), mates.size());
    const auto [firstLow, firstHigh] = std::minmax_element(firstDelays.begin(), firstDelays.end());
    EXPECT_GT(*firstLow, 1.0 - 1e-3) << "nobody hops in the level's first second";
    EXPECT_LT(*firstLow, 1.5) << "the first waits begin at 1";
    EXPECT_GT(*firstHigh, 3.5) << "and reach 4";
    // The extra frame is there because a wait that ends between two frames is noticed in the later
    // one.
    EXPECT_LE(*firstHigh, 4.0 + Frame + 1e-3);
    // Guards the limits below against too small a sample: waits of about 3 seconds within 16
    // seconds should give some four for each mate.
    ASSERT_GT(waits.size(), 50u);
    const auto [low, high] = std::minmax_element(waits.begin(), waits.end());
    EXPECT_GT(*low, 2.0);
    EXPECT_LT(*low, 2.3) << "the next waits begin at 2";
    EXPECT_GT(*high, 3.7) << "and reach 4";
    EXPECT_LE(*high, 4.0 + Frame + 1e-3);
}

// Idle, chasing and finish-running mates turn by 10 × frame time of the
// remaining angle in each frame.
enum class Behaviour { Idle, Chasing, FinishRun };

struct MateTurnCase {
    const char* name;
    Behaviour behaviour;
    // Direction the mate should turn to; its length does not matter, as the test scales it to 1.
    Vec3 toward;
};

class TeammateTurnRateTest : public SquadFixture, public ::testing::WithParamInterface<MateTurnCase> {};

// All three behaviours share one turning rule: a frame of 1/64 s covers 10/64, about 0.16, of what
// is left. The turn is therefore fast at first and slows down as the mate comes round.
TEST_P(TeammateTurnRateTest, EachFrameTurnsTheMateByTenTimesTheFrameTimeOfTheRemainingAngle) {
    const MateTurnCase& c = GetParam();
    Teammate* mate = nullptr;
    switch (c.behaviour) {
        case Behaviour::Idle:
            mate = &PlaceMate({4, 0, 4});
            break;
        case Behaviour::Chasing: {
            Gameplay::Enemy& enemy = PlaceEnemy({2, 0.5f, 40});
            enemy.m_PlayerPassed = true;  // it stands still
            mate = &PlaceFollower({2, 0, -1});
            mate->StartChasingEnemy(&enemy.GetTransform());
            break;
        }
        case Behaviour::FinishRun:
            SetRunnerAt({0, 0, FinishZ - 1});
            mate = &PlaceFollower({-1, 0, FinishZ});
            break;
    }
    // Facing -z leaves a turn of 45 degrees for the idle case, 180 for the chase and 90 for the
    // finish run.
    const Platform::Quat before = Platform::Math::LookRotation({0, 0, -1});
    mate->GetTransform().SetRotation(before);
    Step(1, Frame);
    const Platform::Quat expected =
        Platform::Math::Nlerp(before, Platform::Math::LookRotation(glm::normalize(c.toward)), 10.0f * Frame);
    EXPECT_NEAR(std::abs(glm::dot(mate->GetTransform().Rotation(), expected)), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, TeammateTurnRateTest,
                         ::testing::Values(MateTurnCase{"IdleTowardsTheRunner", Behaviour::Idle, {-4, 0, -4}},
                                           MateTurnCase{"ChasingTowardsTheEnemy", Behaviour::Chasing, {0, 0, 1}},
                                           MateTurnCase{
                                               "FinishRunTowardsTheGatheringPoint", Behaviour::FinishRun, {1, 0, 0}}),
                         CaseName{});

// The mate stands 3 units above the runner, yet its forward direction must stay level. After 3
// seconds of turning by 10/64 of the rest in each frame, the remaining angle is far below the
// tolerance.
TEST_F(TeammateTest, IdleMatesTurnToTheRunnerOnTheLevel) {
    Teammate& mate = PlaceMate({4, 3, 4});
    Run(3.0, Frame);
    const Vec3 forward = mate.GetTransform().Forward();
    ExpectNear(forward, glm::normalize(Vec3{-4, 0, -4}), 1e-3f);
}

// Bad content ---------------------------------------------------------------

struct MissingCase {
    const char* name;
    // Takes one reference away from the mate or from the shared items; a plain function pointer is
    // enough because the lambdas capture nothing.
    void (*strip)(Teammate&, Data::Items&);
    // Text that the logged line has to contain.
    const char* field;
};

class TeammateMissingFieldTest : public SquadFixture, public ::testing::WithParamInterface<MissingCase> {};

// Takes the mate through each use of its fields: joining dresses it and shows the pick effect, the
// block brings the hit effect, and the finish leaves a coin. Whatever is missing, the mate still
// has to go through all of these states.
TEST_P(TeammateMissingFieldTest, OneLineNamingTheMateAndTheFieldAndTheSquadGoesOn) {
    const MissingCase& c = GetParam();
    Teammate& mate = PlaceMate({0, 0, 0.5f}, "Mate_7");
    // Stripped before the first frame, so the join already meets the gap.
    c.strip(mate, *items);
    Step(1, Frame);
    ASSERT_TRUE(mate.m_IsFollowing);
    PlaceObstacle({0, 0, 1.5f});
    // The mate's offset is one unit ahead, so its place moves to z 2 and the way there leads into
    // the obstacle at 1.5.
    SetRunnerAt({0, 0, 1});
    Step(30, Frame);
    EXPECT_FALSE(mate.Object().ActiveSelf()) << "knocked out by the obstacle";

    SetRunnerAt({0, 0, FinishZ});
    // A second mate under the same name, needed because the first one has been knocked out and
    // cannot reach the finish.
    Teammate& finisher = PlaceFollower({-1, 0, FinishZ - 1}, "Mate_7");
    c.strip(finisher, *items);
    Run(2.0, Frame);
    EXPECT_FALSE(finisher.Object().ActiveSelf()) << "gathered at the finish";

    const std::vector<std::string> lines = LinesNaming("Mate_7");
    // One line for both mates and all their frames: a gap is reported once and not again each time
    // the field is needed.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.field), std::string::npos) << lines[0];
}

// The expected text is the field's name, with an index for the material list: cutting it to two
// entries leaves slot 2 without one.
INSTANTIATE_TEST_SUITE_P(
    Fields, TeammateMissingFieldTest,
    ::testing::Values(
        MissingCase{"MainMesh", [](Teammate& m, Data::Items&) { m.m_MainMesh = nullptr; }, "m_MainMesh"},
        MissingCase{"Animator", [](Teammate& m, Data::Items&) { m.m_Animator = nullptr; }, "m_Animator"},
        MissingCase{"DataStorage", [](Teammate& m, Data::Items&) { m.m_DataStorage = nullptr; }, "m_DataStorage"},
        MissingCase{"Items", [](Teammate& m, Data::Items&) { m.m_Items = nullptr; }, "m_Items"},
        MissingCase{"NewMaterials", [](Teammate& m, Data::Items&) { m.m_NewMaterials.resize(2); }, "m_NewMaterials[2]"},
        MissingCase{"HitParticle", [](Teammate& m, Data::Items&) { m.m_HitParticle = nullptr; }, "m_HitParticle"},
        MissingCase{"PickParticle", [](Teammate& m, Data::Items&) { m.m_PickParticle = nullptr; }, "m_PickParticle"},
        MissingCase{"CoinTemplate", [](Teammate&, Data::Items& i) { i.m_PickupTemplate_Coin = nullptr; },
                    "m_PickupTemplate_Coin"},
        MissingCase{"OutfitMaterial",
                    [](Teammate&, Data::Items& i) {
                        // All outfits lose their material, so the case holds whichever outfit is
                        // chosen.
                        for (Data::Outfit* outfit : i.m_Outfits) outfit->m_Material = nullptr;
                    },
                    "m_Material"}),
    CaseName{});

}  // namespace

// The prefabs as the levels write them -------------------------------------

class SquadPrefabTest : public ::testing::Test {
protected:
    // The types are registered in the constructor, before a test asks for a prefab, so that the
    // components written in the content can be built.
    SquadPrefabTest() : engine(Settings()) {
        Platform::RegisterPlatformTypes(engine.Registry());
        Brindle::RegisterGameTypes(engine.Registry());
    }
    // Static, because it runs while the engine member is still being constructed from its result.
    static Platform::EngineSettings Settings() {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.contentRoot = BRINDLE_SOURCE_DIR "/tests/fixtures/squad";
        return settings;
    }
    // Gives the colour as authored. The tests compare colours and not material pointers, since a
    // mate draws with materials of its own. The asset has to exist, as the pointer is used
    // directly.
    Platform::Color Colour(const char* material) {
        return engine.Content().GetAsset<Platform::Material>(material)->m_Color;
    }
    Platform::Engine engine;
};

// Puts the authored prefabs through a single frame, in which the mate joins the runner, the enemy
// picks it as its target and both get their colours.
TEST_F(SquadPrefabTest, AuthoredTeamMateAndEnemyJoinChaseAndAreFoundByTheRunnersQuery) {
    Platform::GameObject* matePrefab = engine.Content().GetPrefab("prefabs/Teammate");
    Platform::GameObject* enemyPrefab = engine.Content().GetPrefab("prefabs/Enemy");
    ASSERT_NE(matePrefab, nullptr);
    ASSERT_NE(enemyPrefab, nullptr);
    Platform::GameObject& runnerObject = engine.ActiveScene().CreateObject("Runner");
    runnerObject.SetTag("Player");
    runnerObject.AddComponent<Gameplay::Player>();
    Platform::GameObject& mateObject = engine.Instantiate(*matePrefab, {0, 0, 0.5f}, Platform::Quat(1, 0, 0, 0));
    Platform::GameObject& enemyObject = engine.Instantiate(*enemyPrefab, {0, 0, 6}, Platform::Quat(1, 0, 0, 0));
    engine.Frame(SquadFixture::Frame);

    auto* mate = mateObject.GetComponent<Teammate>();
    ASSERT_TRUE(mate->m_IsFollowing);
    // A reference inside the prefab has to point into the copy after instantiating; pointing back
    // at the prefab would animate the wrong object.
    EXPECT_EQ(mate->m_Animator, mateObject.GetComponent<Platform::Animator>()) << "the copy's own animator";
    ASSERT_TRUE(mate->m_MainMesh->Object().GetTransform().IsChildOf(mateObject.GetTransform()));
    EXPECT_EQ(mate->m_MainMesh->DrawnMaterial(0)->m_Color, Colour("materials/Outfit1"));
    EXPECT_EQ(mate->m_MainMesh->DrawnMaterial(1)->m_Color, Colour("materials/Shorts"));
    EXPECT_EQ(mate->m_MainMesh->DrawnMaterial(2)->m_Color, Colour("materials/Socks"));

    auto* enemy = enemyObject.GetComponent<Gameplay::Enemy>();
    EXPECT_EQ(enemy->m_MainMesh->DrawnMaterial(0)->m_Color, Colour("materials/Outfit0"));
    EXPECT_EQ(enemy->m_ChaseTarget, &mateObject.GetTransform());
    std::vector<Platform::Collider*> found;
    // The position is read after the frame, as the enemy may have moved. The sphere sits half a
    // unit up and half a unit towards the runner, and the enemy's collider must be the single one
    // it meets.
    engine.Physics().OverlapSphere(enemyObject.GetTransform().Position() + Platform::Vec3{0, 0.5f, -0.5f}, 0.3f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->Object().CompareTag("Enemy"));
    // Complete content must not cause any of the missing-field lines.
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}
