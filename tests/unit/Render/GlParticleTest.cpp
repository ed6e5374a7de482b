// Where a burst's quads are: a function of the effect's age and seed alone.

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Render/Gl/ParticleBurst.h"
#include "Platform/Render/ParticleEffect.h"
#include "support/EngineFixture.h"

namespace BrindleTest {
namespace {

using namespace Platform;

constexpr BurstShape Burst{0.4f, 3.0f, false};

TEST(GlParticleTest, TheSameSeedAndAgeGiveTheSameQuadAndAnotherSeedAnotherBurst) {
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        const BurstParticle once = ParticleAt(Burst, 17u, i, 0.2f);
        const BurstParticle again = ParticleAt(Burst, 17u, i, 0.2f);
        EXPECT_EQ(once.offset, again.offset);
        EXPECT_EQ(once.size, again.size);
        // Only a gap above 0.05 counts as moved, and 18 of 20 are enough, so two quads may land
        // near their old place by chance.
        if (glm::length(ParticleAt(Burst, 18u, i, 0.2f).offset - once.offset) > 0.05f) ++moved;
    }
    EXPECT_GE(moved, 18);
}

TEST(GlParticleTest, AQuadFliesOutSlowingShrinkingAndFadingAndIsGoneAtTheEnd) {
    // Below any real distance, so the first quad passes even at distance 0; a negative value also
    // marks that there is no step to compare yet.
    float lastDistance = -1.0f;
    float lastStep = 1e9f;
    for (float age = 0.0f; age < Burst.duration; age += 0.05f) {
        const BurstParticle p = ParticleAt(Burst, 5u, 3, age);
        const float distance = glm::length(p.offset);
        EXPECT_GT(distance, lastDistance) << "age " << age;
        if (lastDistance >= 0.0f) {
            // The ages are evenly spaced, so a shorter step means a slower quad; 1e-5 allows for
            // float rounding.
            EXPECT_LT(distance - lastDistance, lastStep + 1e-5f) << "age " << age;
            lastStep = distance - lastDistance;
        }
        lastDistance = distance;
        EXPECT_LE(p.size, BurstParticleSize);
        EXPECT_GT(p.alpha, 0.0f);
    }
    // Slowing evenly to a stop covers half of what full speed would: 3 * 0.4 * 0.5 = 0.6.
    EXPECT_LE(lastDistance, Burst.speed * Burst.duration * 0.5f);
    EXPECT_EQ(ParticleAt(Burst, 5u, 3, Burst.duration).alpha, 0.0f);
}

TEST(GlParticleTest, ALoopSpreadsItsQuadsOverTheLoopAndNothingIsDrawnOfABadShape) {
    const BurstShape loop{1.0f, 1.0f, true};
    int young = 0;
    int old = 0;
    for (int i = 0; i < 40; ++i) {
        // At one age a loop's quads must be at different points of their lives; since they fade,
        // alpha tells young from old.
        const float alpha = ParticleAt(loop, 9u, i, 0.0f).alpha;
        young += alpha > 0.75f ? 1 : 0;
        old += alpha < 0.5f ? 1 : 0;
    }
    EXPECT_GT(young, 5);
    EXPECT_GT(old, 5);
    for (const BurstShape bad : {BurstShape{0.0f, 1.0f, false}, BurstShape{-1.0f, 1.0f, true}})
        EXPECT_EQ(ParticleAt(bad, 9u, 0, 0.1f).alpha, 0.0f);
    // Comparisons with NaN are false, so a plain check for an age past the end would let it
    // through.
    EXPECT_EQ(ParticleAt(Burst, 9u, 0, NAN).alpha, 0.0f);
}

class GlParticleEffectTest : public EngineFixture {
protected:
    ParticleEffect& Effect(Vec3 position, bool loop) {
        GameObject& object = scene().CreateObject("Effect");
        object.GetTransform().SetPosition(position);
        auto* effect = object.AddComponent<ParticleEffect>();
        effect->m_Loop = loop;
        effect->m_Duration = 0.5f;
        return *effect;
    }
};

TEST_F(GlParticleEffectTest, EachPlayHasASeedOfItsOwnAndALoopCountsRoundItsDuration) {
    ParticleEffect& burst = Effect({0.0f, 0.0f, 5.0f}, false);
    ParticleEffect& elsewhere = Effect({1.0f, 0.0f, 5.0f}, false);
    ParticleEffect& loop = Effect({0.0f, 0.0f, 5.0f}, true);
    EXPECT_NE(burst.Seed(), elsewhere.Seed());
    const std::uint32_t first = burst.Seed();
    burst.Play();
    EXPECT_NE(burst.Seed(), first);
    // 1.3 is past the 0.5 duration, so the burst has ended and the loop is in its third round at
    // about 1.3 - 2 * 0.5 = 0.3, well away from the wrap, where a tolerance of 0.02 could fail.
    Run(1.3);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_GE(loop.Age(), 0.0f);
    EXPECT_LT(loop.Age(), loop.m_Duration);
    EXPECT_NEAR(loop.Age(), std::fmod(engine.GetTime().Clock(), 0.5), 0.02);
}

}  // namespace
}  // namespace BrindleTest
