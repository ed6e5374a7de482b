/*
 * Checks an enemy from waking up to being knocked out or destroyed. Tests place a runner,
 * followers and enemies, step frames by hand and read the links between them. A waking enemy takes
 * the nearest free team mate, and the claim is written on both sides: the enemy's m_ChaseTarget
 * points to the mate, and the mate's m_ChaseTarget and m_ChaseEnemy answer it. With no free mate
 * the runner becomes the target, but only for an enemy before the finish. The first frame after
 * placing wakes the enemy and picks the target, and movement starts with the frame after it, so
 * many tests step once before they measure.
 */
#include <string>

#include "game/Gameplay/SquadFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::Enemy;
using Gameplay::Teammate;
using Platform::Vec3;

class EnemyTest : public SquadFixture {};

// Waking up -----------------------------------------------------------------

enum class Target { None, Mate, Runner };

struct WakeCase {
    const char* name;
    float runnerZ;
    float enemyZ;
    // Places one follower 2 units to the left of the runner and 1 behind, the only mate that can
    // be claimed.
    bool freeMate;
    Target target;
};

class EnemyWakeTest : public SquadFixture, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(EnemyWakeTest, WakesTwelveAheadOrNearTheFinishAndChasesAMateOrTheRunnerBeforeTheLine) {
    const WakeCase& c = GetParam();
    SetRunnerAt({0, 0, c.runnerZ});
    Teammate* mate = c.freeMate ? &PlaceFollower({-2, 0, c.runnerZ - 1}) : nullptr;
    Enemy& enemy = PlaceEnemy({1, 0, c.enemyZ});
    Step(1, Frame);

    // An enemy that is awake but finds nobody to chase counts as not chasing and does not run,
    // just like a sleeping one.
    EXPECT_EQ(enemy.m_IsChasing, c.target != Target::None);
    EXPECT_EQ(Running(enemy), c.target != Target::None);
    switch (c.target) {
        case Target::None:
            EXPECT_EQ(enemy.m_ChaseTarget, nullptr);
            if (mate) {
                EXPECT_FALSE(mate->m_ChaseEnemy);
            }
            break;
        case Target::Mate:
            EXPECT_EQ(enemy.m_ChaseTarget, &mate->GetTransform());
            EXPECT_TRUE(mate->m_ChaseEnemy);
            EXPECT_EQ(mate->m_ChaseTarget, &enemy.GetTransform());
            EXPECT_EQ(runner->m_TeamMateCounter, 1) << "a claimed mate stays in the squad";
            break;
        case Target::Runner:
            EXPECT_EQ(enemy.m_ChaseTarget, &runner->GetTransform());
            break;
    }
}

constexpr float Finish = SquadFixture::FinishZ;

// Two rules wake an enemy: it is at most 12 units ahead, or the runner is at most 5 from the
// finish. The second has no limit on the enemy's distance, so one at Finish + 40 wakes while 45
// units away. Being awake is not enough to chase the runner: an enemy at Finish, 5 units ahead,
// stays put without a mate, while one at Finish - 0.01 runs.
INSTANTIATE_TEST_SUITE_P(
    Distances, EnemyWakeTest,
    ::testing::Values(WakeCase{"TwelveAhead", 0, 12, true, Target::Mate},
                      WakeCase{"JustBeyondTwelve", 0, 12.01f, true, Target::None},
                      WakeCase{"LevelWithTheRunner", 20, 20, true, Target::Mate},
                      WakeCase{"NoFreeMateChasesTheRunner", 0, 12, false, Target::Runner},
                      WakeCase{"RunnerFiveFromTheFinishWakesAFarEnemy", Finish - 5, Finish + 40, true, Target::Mate},
                      WakeCase{"RunnerJustFurtherKeepsItAsleep", Finish - 5.01f, Finish + 40, true, Target::None},
                      WakeCase{"OnTheFinishLineLeavesTheRunnerAlone", Finish - 5, Finish, false, Target::None},
                      WakeCase{"BeyondTheFinishLeavesTheRunnerAlone", Finish - 2, Finish + 8, false, Target::None},
                      WakeCase{"JustBeforeTheFinishChasesTheRunner", Finish - 5, Finish - 0.01f, false,
                               Target::Runner}),
    CaseName{});

TEST_F(EnemyTest, AnEnemyBeyondTheFinishKeepsWaitingAndClaimsAMateThatJoinsLater) {
    SetRunnerAt({0, 0, Finish - 3});
    Enemy& enemy = PlaceEnemy({0, 0, Finish + 20});
    // Several frames without a target must not settle the matter: the enemy goes on looking, and
    // so finds the mate placed next.
    Step(5, Frame);
    ASSERT_FALSE(enemy.m_IsChasing);
    Teammate& mate = PlaceFollower({1, 0, Finish - 4});
    Step(1, Frame);
    EXPECT_TRUE(enemy.m_IsChasing);
    EXPECT_EQ(enemy.m_ChaseTarget, &mate.GetTransform());
}

TEST_F(EnemyTest, AMateTurnedIntoACoinAtTheFinishIsStillFreeAndTheEnemyRunsToWhereItVanished) {
    SetRunnerAt({0, 0, Finish});
    // On the finish line the mate is switched off within one frame but keeps its place in the
    // squad, and nobody has claimed it.
    Teammate& mate = PlaceFollower({3.6f, 0, Finish});
    Step(1, Frame);
    ASSERT_FALSE(mate.Object().ActiveSelf());
    Enemy& enemy = PlaceEnemy({4, 0, Finish + 30});
    Step(1, Frame);
    EXPECT_EQ(enemy.m_ChaseTarget, &mate.GetTransform());
    const float before = enemy.GetTransform().Position().z;
    // The frame before chose the target without moving. This one must bring the enemy closer,
    // which shows that an inactive target still has a usable position.
    Step(1, Frame);
    EXPECT_LT(enemy.GetTransform().Position().z, before);
}

// Choosing a team mate ------------------------------------------------------

struct ChoiceCase {
    const char* name;
    Vec3 first;  // in squad order
    Vec3 second;
    int chosen;  // 0 first, 1 second
};

class EnemyChoiceTest : public SquadFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(EnemyChoiceTest, TakesTheNearestFreeMateAndTheEarlierOneOnATie) {
    const ChoiceCase& c = GetParam();
    // Already sent at another enemy, so it is out of the choice whatever its distance.
    Teammate& busy = PlaceFollower({0, 0, 1});
    busy.StartChasingEnemy(&PlaceEnemy({-3, 0, 60}, "OtherEnemy").GetTransform());
    // The empty entry goes to the front, so the search meets it before any real mate.
    runner->m_Teammates.insert(runner->m_Teammates.begin(), nullptr);  // missing entries are skipped
    Teammate& first = PlaceFollower(c.first);
    Teammate& second = PlaceFollower(c.second);
    Enemy& enemy = PlaceEnemy({0, 0, 10});
    Step(1, Frame);
    Teammate& chosen = c.chosen == 0 ? first : second;
    Teammate& other = c.chosen == 0 ? second : first;
    EXPECT_EQ(enemy.m_ChaseTarget, &chosen.GetTransform());
    EXPECT_TRUE(chosen.m_ChaseEnemy);
    EXPECT_FALSE(other.m_ChaseEnemy);
    EXPECT_EQ(busy.m_ChaseTarget->Object().Name(), "OtherEnemy") << "a busy mate is not claimed again";
}

// Distances count from the enemy at (0, 0, 10), not from the runner. In LaterNearer the first mate
// is about 8.56 away and the second about 8.06, so the second wins although the first is closer to
// the runner. On a tie, squad order decides and not the side.
INSTANTIATE_TEST_SUITE_P(Distances, EnemyChoiceTest,
                         ::testing::Values(ChoiceCase{"TieLeftFirst", {-1, 0, 2}, {1, 0, 2}, 0},
                                           ChoiceCase{"TieRightFirst", {1, 0, 2}, {-1, 0, 2}, 0},
                                           ChoiceCase{"LaterNearer", {-1, 0, 1.5f}, {1, 0, 2}, 1},
                                           ChoiceCase{"EarlierNearer", {-1, 0, 2}, {1, 0, 1.5f}, 0}),
                         CaseName{});

TEST_F(EnemyTest, BusyMateIsSkippedEvenWhenNearest) {
    Teammate& busy = PlaceFollower({0, 0, 2});
    busy.StartChasingEnemy(&PlaceEnemy({-3, 0, 60}, "OtherEnemy").GetTransform());
    // About 11.2 units from the enemy, against 8 for the busy mate.
    Teammate& free = PlaceFollower({2, 0, -1});
    Enemy& enemy = PlaceEnemy({0, 0, 10});
    Step(1, Frame);
    EXPECT_EQ(enemy.m_ChaseTarget, &free.GetTransform());
}

TEST_F(EnemyTest, TwoEnemiesWakingInOneFrameNeverClaimTheSameMate) {
    Teammate& mate = PlaceFollower({1, 0, -1});
    Enemy& first = PlaceEnemy({0, 0, 8}, "First");
    Enemy& second = PlaceEnemy({1, 0, 8}, "Second");
    // Both wake in the same frame, so the first one's claim must already count when the second
    // looks for a mate.
    Step(1, Frame);
    EXPECT_EQ(first.m_ChaseTarget, &mate.GetTransform());
    EXPECT_EQ(second.m_ChaseTarget, &runner->GetTransform()) << "no free mate left for the second";
    EXPECT_EQ(mate.m_ChaseTarget, &first.GetTransform());

    Teammate& a = PlaceFollower({-1, 0, -1});
    Teammate& b = PlaceFollower({-2, 0, -1});
    // Both new enemies stand on the same spot, 10 units from a and slightly more from b. Each
    // would prefer a, so the fourth gets b only because the third's claim comes first.
    Enemy& third = PlaceEnemy({-1, 0, 9}, "Third");
    Enemy& fourth = PlaceEnemy({-1, 0, 9}, "Fourth");
    Step(1, Frame);
    EXPECT_EQ(third.m_ChaseTarget, &a.GetTransform());
    EXPECT_EQ(fourth.m_ChaseTarget, &b.GetTransform());
}

// Chasing -------------------------------------------------------------------

TEST_F(EnemyTest, WithNoFreeMateTheEnemyRunsAtTheRunnerAtThreeUnitsASecondOnTheLevel) {
    Enemy& enemy = PlaceEnemy({3, 1, 10});
    Step(1, Frame);
    ASSERT_EQ(enemy.m_ChaseTarget, &runner->GetTransform());
    const Vec3 woke = enemy.GetTransform().Position();
    ExpectNear(woke, {3, 1, 10});  // the wake-up frame does not move
    Step(1, Frame);
    // The direction leaves out the height difference, so y stays at 1. One frame covers 3/64 of a
    // unit, about 0.013 along x and 0.045 along z.
    ExpectNear(enemy.GetTransform().Position(), woke + glm::normalize(Vec3{-3, 0, -10}) * (3.0f / 64.0f));

    // The target is chosen once: a mate that joins later is not taken.
    PlaceFollower({-1, 0, -1});
    Step(1, Frame);
    EXPECT_EQ(enemy.m_ChaseTarget, &runner->GetTransform());
}

// A waiting enemy turns to the runner at 10 × frame time of the remaining
// angle, a chasing one at only 2.
struct TurnCase {
    const char* name;
    bool chasing;
    // Multiplied by the frame time to give the share of the turn made in one frame: 10/64 is about
    // 0.16, 2/64 about 0.03.
    float rate;
};

class EnemyTurnRateTest : public SquadFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(EnemyTurnRateTest, EachFrameTurnsTheEnemyByItsShareOfTheRemainingAngle) {
    // Beyond waking distance unless it is to chase.
    const Vec3 start = GetParam().chasing ? Vec3{4, 0, 8} : Vec3{4, 0, 30};
    Enemy& enemy = PlaceEnemy(start);
    Step(1, Frame);
    ASSERT_EQ(enemy.m_IsChasing, GetParam().chasing);
    const Platform::Quat before = Platform::Math::LookRotation({1, 0, 0});
    // Set after the first frame, so the turn measured starts from a known facing and covers a
    // single frame. The enemy has not moved yet, which lets the expected direction be taken from
    // its starting point.
    enemy.GetTransform().SetRotation(before);
    Step(1, Frame);
    const Vec3 d = glm::normalize(Vec3{0, 0, 0} - start);
    const Platform::Quat expected =
        Platform::Math::Nlerp(before, Platform::Math::LookRotation(d), GetParam().rate * Frame);
    EXPECT_NEAR(std::abs(glm::dot(enemy.GetTransform().Rotation(), expected)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(States, EnemyTurnRateTest,
                         ::testing::Values(TurnCase{"Waiting", false, 10.0f}, TurnCase{"Chasing", true, 2.0f}),
                         CaseName{});

// Passed --------------------------------------------------------------------

TEST_F(EnemyTest, APassedEnemyStopsOnTheSpotAndTheMateSentAtItStillKnocksItOut) {
    Teammate& mate = PlaceFollower({0, 0, -1});
    Enemy& enemy = PlaceEnemy({0, 0, 11});
    Step(1, Frame);
    ASSERT_EQ(enemy.m_ChaseTarget, &mate.GetTransform());
    // Lets the enemy get under way first, so that stopping is a visible change.
    Step(8, Frame);
    ASSERT_TRUE(Running(enemy));

    // A hundredth of a unit beyond the enemy is enough to count as passed.
    SetRunnerAt({0, 0, enemy.GetTransform().Position().z + 0.01f});
    const Vec3 where = enemy.GetTransform().Position();
    const Platform::Quat facing = enemy.GetTransform().Rotation();
    Step(1, Frame);
    EXPECT_TRUE(enemy.m_PlayerPassed);
    EXPECT_FALSE(Running(enemy));
    EXPECT_EQ(enemy.GetTransform().Position(), where);
    EXPECT_EQ(enemy.GetTransform().Rotation(), facing);

    // Puts the runner far behind the enemy again. If passing were worked out anew each frame, the
    // enemy would start to run here.
    SetRunnerAt({0, 0, -20});
    Step(1, Frame);
    EXPECT_EQ(enemy.GetTransform().Position(), where) << "passed is final";
    // Time for the mate to reach the standing enemy. The claim outlives the passing, so both
    // vanish and leave a single coin.
    Run(2.0, Frame);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_FALSE(mate.Object().ActiveSelf());
    EXPECT_EQ(Copies("Coin").size(), 1u);
}

// Passing needs the runner's z to be greater than the enemy's. Equal values still count as ahead,
// at distance 0, and wake the enemy.
TEST_F(EnemyTest, ARunnerLevelWithTheEnemyHasNotPassedIt) {
    SetRunnerAt({0, 0, 5});
    Enemy& enemy = PlaceEnemy({2, 0, 5});
    Step(1, Frame);
    EXPECT_FALSE(enemy.m_PlayerPassed);
    EXPECT_TRUE(enemy.m_IsChasing);
}

// Outfit --------------------------------------------------------------------

TEST_F(EnemyTest, TheOutfitIsTheOneStoredWhenTheEnemyStartsOnItsOwnMaterial) {
    // Stored before the first step, because the enemy reads the outfit once, when it starts.
    store->EnemyOutfit = 3;
    Enemy& enemy = PlaceEnemy({0, 0, 40});
    Step(1, Frame);
    const Platform::MeshRenderer& body = *enemy.m_MainMesh;
    EXPECT_EQ(body.DrawnMaterial(0)->m_Color, items->m_Outfits[3]->m_Material->m_Color);
    // The shared material must stay white. Colouring it instead of the enemy's own would recolour
    // whatever else is drawn with it.
    EXPECT_EQ(plain->m_Color, (Platform::Color{1, 1, 1, 1}));

    store->EnemyOutfit = 7;
    Step(5, Frame);
    EXPECT_EQ(body.DrawnMaterial(0)->m_Color, items->m_Outfits[3]->m_Material->m_Color) << "not recoloured";
}

TEST_F(EnemyTest, KnockedOutEnemyExplodesAndHidesAndStopsUpdating) {
    Enemy& enemy = PlaceEnemy({0, 0, 10});
    Step(1, Frame);
    enemy.DestroyEnemy();
    const Vec3 where = enemy.GetTransform().Position();
    // At z = 10 the enemy had woken with the runner as its target, so it would move during these
    // frames if it were still updating.
    Step(10, Frame);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(enemy.GetTransform().Position(), where);
    ASSERT_EQ(Copies("EnemyHitEffect").size(), 1u);
    ExpectNear(Copies("EnemyHitEffect")[0]->GetTransform().Position(), where);
}

// Leaving the scene ---------------------------------------------------------

TEST_F(EnemyTest, AMateOrEnemyDestroyedLeavesAMissingEntryAndNoTargetBehind) {
    Teammate& stays = PlaceFollower({-1, 0, -1});
    Teammate& mate = PlaceFollower({1, 0, -1});
    Enemy& enemy = PlaceEnemy({1, 0, 10});
    Step(1, Frame);
    ASSERT_EQ(enemy.m_ChaseTarget, &mate.GetTransform());
    // Checked straight after the call, with no step between. The squad keeps its length and count
    // and gets a null entry, which is why searches have to skip nulls. The enemy's target is
    // cleared as well, so no pointer to the destroyed mate stays behind.
    engine.Destroy(mate.Object());
    EXPECT_EQ(runner->m_Teammates, (std::vector<Teammate*>{&stays, nullptr}));
    EXPECT_EQ(runner->m_TeamMateCounter, 2);
    EXPECT_EQ(enemy.m_ChaseTarget, nullptr);
    const Vec3 where = enemy.GetTransform().Position();
    Step(5, Frame);
    EXPECT_EQ(enemy.GetTransform().Position(), where);

    Enemy& second = PlaceEnemy({-1, 0, 10}, "Second");
    Step(1, Frame);
    ASSERT_EQ(second.m_ChaseTarget, &stays.GetTransform());
    // The same from the other side: the mate loses its target but keeps m_ChaseEnemy, and so
    // stands still instead of going back to following.
    engine.Destroy(second.Object());
    EXPECT_EQ(stays.m_ChaseTarget, nullptr);
    const Vec3 mateWhere = stays.GetTransform().Position();
    Step(5, Frame);
    EXPECT_TRUE(stays.m_ChaseEnemy);
    EXPECT_EQ(stays.GetTransform().Position(), mateWhere);
}

// Bad content ---------------------------------------------------------------

struct MissingCase {
    const char* name;
    // Takes away one piece of content, either from the enemy itself or from the items it reads.
    void (*strip)(Enemy&, Data::Items&);
    const char* field;
};

class EnemyMissingFieldTest : public SquadFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(EnemyMissingFieldTest, OneLineNamingTheEnemyAndTheFieldAndItStillChases) {
    const MissingCase& c = GetParam();
    Enemy& enemy = PlaceEnemy({0, 0, 6}, "Enemy_4");
    // Runs before the first step, so the enemy has to start without the piece.
    c.strip(enemy, *items);
    Step(1, Frame);
    EXPECT_EQ(enemy.m_ChaseTarget, &runner->GetTransform());
    Step(10, Frame);
    EXPECT_LT(enemy.GetTransform().Position().z, 6.0f);
    // The hit effect is spawned on the knockout, so this step has to come before the log is read.
    enemy.DestroyEnemy();
    Step(1, Frame);

    const std::vector<std::string> lines = LinesNaming("Enemy_4");
    // One line in total, although the enemy went through waking, many chase frames and a knockout
    // with the piece missing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.field), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnemyMissingFieldTest,
    ::testing::Values(
        MissingCase{"MainMesh", [](Enemy& e, Data::Items&) { e.m_MainMesh = nullptr; }, "m_MainMesh"},
        MissingCase{"Animator", [](Enemy& e, Data::Items&) { e.m_Animator = nullptr; }, "m_Animator"},
        MissingCase{"Items", [](Enemy& e, Data::Items&) { e.m_Items = nullptr; }, "m_Items"},
        MissingCase{"DataStorage", [](Enemy& e, Data::Items&) { e.m_DataStorage = nullptr; }, "m_DataStorage"},
        MissingCase{"HitParticle", [](Enemy& e, Data::Items&) { e.m_HitParticle = nullptr; }, "m_HitParticle"},
        MissingCase{"OutfitMaterial",
                    [](Enemy&, Data::Items& i) {
                        // Cleared on every outfit, so the result does not depend on which one is
                        // stored for enemies.
                        for (Data::Outfit* outfit : i.m_Outfits) outfit->m_Material = nullptr;
                    },
                    "m_Material"}),
    CaseName{});

}  // namespace
