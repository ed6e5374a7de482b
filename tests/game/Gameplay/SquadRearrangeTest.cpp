/*
 * Checks how RearrangeTeammates shifts the follow offsets of a squad: each case fills m_Teammates
 * with hidden members, calls it once and compares the z offsets in list order, while x has to stay
 * at 0.5.
 */
#include <vector>

#include "Gameplay/Teammate.h"
#include "game/Gameplay/RunnerFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::Teammate;

struct RearrangeCase {
    const char* name;
    std::vector<float> before;
    std::vector<float> after;
};

class RearrangeTest : public RunnerFixture, public ::testing::WithParamInterface<RearrangeCase> {};

// Only the offsets matter here: the team mates stay hidden and do nothing of their own.
TEST_P(RearrangeTest, TheFormationMovesBackBehindItsForemostMember) {
    StartLevel();
    for (float z : GetParam().before) {
        auto* teammate = scene().CreateHiddenObject("Teammate").AddComponent<Teammate>();
        teammate->m_FollowOffset = {0.5f, 0, z};
        Runner().m_Teammates.push_back(teammate);
    }
    Runner().m_Teammates.push_back(nullptr);  // a member gone from the list's slot
    Runner().RearrangeTeammates();
    // Runs over the expected values, not over the list, so the null entry at the end is not
    // dereferenced.
    for (std::size_t i = 0; i < GetParam().after.size(); ++i) {
        EXPECT_FLOAT_EQ(Runner().m_Teammates[i]->m_FollowOffset.z, GetParam().after[i]) << i;
        EXPECT_FLOAT_EQ(Runner().m_Teammates[i]->m_FollowOffset.x, 0.5f) << "only moved back";
    }
}

// The shift is one unit plus the foremost z, with a foremost z below 0 counted as 0: {2, -1} moves
// by 3 to {-1, -4}, while {-1, -3} moves by 1 to {-2, -4}.
INSTANTIATE_TEST_SUITE_P(Offsets, RearrangeTest,
                         ::testing::Values(RearrangeCase{"Empty", {}, {}},
                                           RearrangeCase{"OneAheadOneBehind", {2, -1}, {-1, -4}},
                                           RearrangeCase{"AllBehindMoveOneBack", {-1, -3}, {-2, -4}},
                                           RearrangeCase{"OneBesideTheRunner", {0, -2}, {-1, -3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
