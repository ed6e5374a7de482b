// Effects come from kept copies: an effect shown again must play as a fresh
// one does, from the start and where it was spawned, and be gone after 4 s.

#include <vector>

#include "EffectCount.h"
#include "Gameplay/Effect.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/ParticleEffect.h"
#include "support/EngineFixture.h"

namespace {

using Dunro::Brindle::Gameplay::Effect;
using namespace Platform;

class EffectTest : public BrindleTest::EngineFixture {
protected:
    void SetUp() override {
        burst = &engine.Content().Templates().CreateObject("HitStar");
        // Half a second of particles is much shorter than the effect's lifetime, so the test can
        // tell an effect that has finished playing from one that has left the scene.
        auto* particles = burst->AddComponent<ParticleEffect>();
        particles->m_Duration = 0.5f;
        owner = scene().CreateObject("Runner").AddComponent<ParticleEffect>();
    }

    GameObject& SpawnAt(Vec3 position) { return *Effect::Spawn(*owner, burst, "m_HitParticle", position); }

    GameObject* burst = nullptr;
    Component* owner = nullptr;
};

TEST_F(EffectTest, ASecondSpawnPlaysFromTheStartAtTheNewPlace) {
    Effect::Warm(*owner, burst);
    GameObject& first = SpawnAt(Vec3{0, 0, 3});
    Run(1.0);
    EXPECT_FALSE(first.GetComponent<ParticleEffect>()->IsPlaying()) << "its half second is over";
    // Together with the second already run, this makes up exactly one lifetime.
    Run(Effect::Lifetime - 1.0);
    EXPECT_EQ(BrindleTest::EffectCount(scene(), "HitStar"), 0) << "gone after 4 seconds";

    GameObject& second = SpawnAt(Vec3{1, 0, 40});
    const ParticleEffect& again = *second.GetComponent<ParticleEffect>();
    EXPECT_TRUE(again.IsPlaying());
    // The count must start over for each showing. A kept copy that carried on its old count would
    // read 2 here.
    EXPECT_EQ(again.PlayCount(), 1) << "one burst, as a fresh copy plays";
    EXPECT_EQ(second.GetTransform().Position(), (Vec3{1, 0, 40}));
    EXPECT_EQ(BrindleTest::EffectCount(scene(), "HitStar"), 1);
    // Stops 0.1 s before the second effect's end, and the 0.2 s below carry it past. A timer left
    // over from the first showing would remove it too early.
    Run(Effect::Lifetime - 0.1);
    EXPECT_EQ(BrindleTest::EffectCount(scene(), "HitStar"), 1) << "its own 4 seconds, not the first copy's";
    Run(0.2);
    EXPECT_EQ(BrindleTest::EffectCount(scene(), "HitStar"), 0);
}

}  // namespace
