/*
 * Moves hand-placed bodies through a stepped physics scene to check that a goal latches on the
 * first object tagged "Ball" and spawns a single hit effect, and separately that a finish line
 * starts the particle effects it lists. The goal cases share one goal and one effect template made
 * in SetUp; each adds its bodies far off and brings them in with MoveTo, which also steps the
 * physics so that the entry is noticed before anything is checked. The finish line case calls its
 * method directly and needs no physics.
 */
#include "Gameplay/Ball.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GoalTrigger.h"
#include "Platform/Render/ParticleEffect.h"
#include "game/Gameplay/EffectCount.h"
#include "unit/Physics/PhysicsFixture.h"

namespace {

using Dunro::Brindle::Gameplay::Ball;
using Dunro::Brindle::Gameplay::FinishLine;
using Dunro::Brindle::Gameplay::GoalTrigger;
using Platform::Vec3;

// The two spots lie 50 units apart along z, so a body waiting at Away is well clear of the goal.
constexpr Vec3 Away{0, 0, -20};
constexpr Vec3 InTheGoal{0, 1, 30};

// Stands for whatever a level might have wired to the goal.
class Crowd : public Platform::Component {
public:
    // The wiring test names this method by the same text in m_Methods; if the two differed, its
    // count of 0 cheers would prove nothing.
    static void RegisterMethods(Platform::MethodTable<Crowd>& methods) { methods.Add("Cheer", &Crowd::Cheer); }
    void Cheer() { ++cheers; }
    int cheers = 0;
};

class GoalTriggerTest : public PhysicsTest::PhysicsFixture {
protected:
    void SetUp() override {
        // The template lives in the content's template scene, not the played one, so HitEffects
        // starts at 0 and counts spawned copies only.
        hitEffect = &engine.Content().Templates().CreateObject("GoalHit");
        Platform::GameObject& object = Place("Goal", InTheGoal);
        AddBox(object, {6, 3, 1}, true);
        goal = object.AddComponent<GoalTrigger>();
    }
    // A body moved by hand; with `withBall` a gameplay ball tagged "Ball".
    Platform::GameObject& Body(const std::string& name, const std::string& tag, bool withBall) {
        Platform::GameObject& object = Place(name, Away);
        object.SetTag(tag);
        AddSphere(object, 0.2f);
        AddBody(object, true);
        if (withBall) object.AddComponent<Ball>()->m_HitParticle = hitEffect;
        return object;
    }
    void MoveTo(Platform::GameObject& object, Vec3 position) {
        object.GetTransform().SetPosition(position);
        Step(2, 1.0f / 50.0f);
    }
    int HitEffects() { return BrindleTest::EffectCount(scene(), "GoalHit"); }

    Platform::GameObject* hitEffect = nullptr;
    GoalTrigger* goal = nullptr;
};

TEST_F(GoalTriggerTest, OnlyTheFirstBallEntryCounts) {
    Platform::GameObject& first = Body("Ball", "Ball", true);
    Platform::GameObject& second = Body("SecondBall", "Ball", true);
    Step();
    MoveTo(first, InTheGoal);
    EXPECT_TRUE(goal->m_Goaled);
    EXPECT_EQ(HitEffects(), 1);
    EXPECT_EQ(scene().Find("GoalHit")->GetTransform().Position(), InTheGoal) << "where the ball is";

    // Two further entries follow, one by the same ball and one by another, and neither may add to
    // the single effect.
    MoveTo(first, Away);
    MoveTo(first, InTheGoal);  // a bounce back in
    MoveTo(second, InTheGoal);
    EXPECT_EQ(HitEffects(), 1);
}

TEST_F(GoalTriggerTest, ABodyNotTaggedBallChangesNothing) {
    Platform::GameObject& runner = Body("Runner", "Player", false);
    // This one has the Ball component but not the tag, the runner has neither; both being ignored
    // shows that the tag decides.
    Platform::GameObject& unTagged = Body("Decoy", "Untagged", true);
    Step();
    MoveTo(runner, InTheGoal);
    MoveTo(unTagged, InTheGoal);
    EXPECT_FALSE(goal->m_Goaled);
    EXPECT_EQ(HitEffects(), 0);

    Platform::GameObject& ball = Body("Ball", "Ball", true);
    MoveTo(ball, InTheGoal);
    EXPECT_TRUE(goal->m_Goaled) << "still open for the ball";
}

TEST_F(GoalTriggerTest, ABallWithoutItsComponentIsCountedWithOneLine) {
    // The reverse of the decoy above: the tag without the component still scores, and the log says
    // what is absent.
    Platform::GameObject& prop = Body("PropBall", "Ball", false);
    Step();
    MoveTo(prop, InTheGoal);
    EXPECT_TRUE(goal->m_Goaled);
    EXPECT_EQ(engine.GetLog().Count("\"PropBall\" is tagged \"Ball\" but has no Ball"), 1u);
}

TEST_F(GoalTriggerTest, ListenersWiredInTheLevelAreDroppedAndTheGoalNeverRaisesIt) {
    Platform::GameObject& stand = scene().CreateObject("Stand");
    Crowd* crowd = stand.AddComponent<Crowd>();
    goal->OnGoal.m_Targets = {&stand};
    goal->OnGoal.m_Methods = {"Cheer"};
    Platform::GameObject& ball = Body("Ball", "Ball", true);
    // The targets were filled before the first step, and this step is where they are dropped.
    Step();
    EXPECT_TRUE(goal->OnGoal.m_Targets.empty());
    MoveTo(ball, InTheGoal);
    EXPECT_EQ(crowd->cheers, 0);
    // No cheer after the ball came in could also mean that the event was wired but not raised, so
    // it is raised by hand to show that the listener itself is gone.
    goal->OnGoal.Invoke(engine.GetLog());
    EXPECT_EQ(crowd->cheers, 0) << "its one listener does nothing";
}

class FinishLineTest : public BrindleTest::EngineFixture {};

TEST_F(FinishLineTest, EnableParticlesStartsEveryEffectAndAnEmptyListDoesNothing) {
    Platform::GameObject& object = scene().CreateObject("Finish");
    auto* finish = object.AddComponent<FinishLine>();
    finish->EnableParticles();
    std::vector<Platform::ParticleEffect*> effects;
    for (int i = 0; i < 3; ++i) {
        // Made hidden so that m_PlayOnAwake is already off when the object wakes; a start on
        // waking would spoil the PlayCount of 1 expected below.
        Platform::GameObject& confetti = scene().CreateHiddenObject("Confetti");
        effects.push_back(confetti.AddComponent<Platform::ParticleEffect>());
        effects.back()->m_PlayOnAwake = false;
        confetti.SetActive(true);
    }
    finish->m_Particles = {effects[0], nullptr, effects[1], effects[2]};
    finish->EnableParticles();
    for (auto* effect : effects) {
        EXPECT_EQ(effect->PlayCount(), 1);
        EXPECT_TRUE(effect->IsPlaying());
    }
}

}  // namespace
