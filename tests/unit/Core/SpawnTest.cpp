// Engine::Spawn: a copy gone after its lifetime, kept by the scene and renewed
// for the next spawn of its template. Whatever is kept, each spawn must behave
// as a fresh copy: authored values, references inside the copy, creation
// calls, the place; and a gone copy is hidden, out of lookups and never run.

#include <limits>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/MeshRenderer.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// Kept outside the components so it can still be read once a copy is gone. SetUp clears it before
// the template is built, so the exact lists expected below also show that the template's own Burst
// makes no calls.
std::vector<std::string> g_Calls;

// A burst: counts its own frames from its creation, as an effect plays.
class Burst : public Component {
public:
    static void RegisterMethods(MethodTable<Burst>& methods) { methods.Add("Late", &Burst::Late); }
    void Read(Authored& a) override {
        a("speed", speed);
        a("spark", spark);
    }
    void Late() { g_Calls.push_back("late call"); }

    int speed = 0;
    GameObject* spark = nullptr;
    // Not named in Read, yet a renewed copy must start again from 0: a count left by the first
    // life would show in the next.
    int frames = 0;

protected:
    void OnCreate() override { g_Calls.push_back("create"); }
    void OnStart() override { g_Calls.push_back("start"); }
    void OnUpdate() override { ++frames; }
    void OnDestroy() override { g_Calls.push_back("destroy"); }
};

class SpawnTest : public BrindleTest::EngineFixture {
protected:
    // The template lives in the scene of templates, so counts and lookups on scene() see its
    // copies and not itself. Spark sits one unit above the burst: a copy spawned at (0, 0, 20)
    // must have its spark at (0, 1, 20).
    void SetUp() override {
        g_Calls.clear();
        Scene& templates = engine.Content().Templates();
        effect = &templates.CreateObject("Burst");
        GameObject& spark = templates.CreateObject("Spark", &effect->GetTransform());
        spark.GetTransform().SetLocalPosition(Vec3{0, 1, 0});
        auto* burst = effect->AddComponent<Burst>();
        burst->speed = 3;
        // Points at the template's own child. A copy that took the pointer as it is would share
        // the template's spark, so it has to be turned to the child inside the copy.
        burst->spark = &spark;
    }

    GameObject& SpawnAt(Vec3 position) { return engine.Spawn(*effect, position, Quat{1, 0, 0, 0}, 1.0f); }

    // Relies on the search passing over kept copies: when a lone copy's time is up it gives 0,
    // though the copy is still held for the next spawn.
    int ShownBursts() {
        std::vector<Burst*> found;
        scene().FindComponents(found, true);
        return static_cast<int>(found.size());
    }

    GameObject* effect = nullptr;
};

TEST_F(SpawnTest, ASecondSpawnPlaysFromTheStartAtItsOwnPlaceWithTheAuthoredValues) {
    GameObject& first = SpawnAt(Vec3{1, 0, 0});
    Burst& played = *first.GetComponent<Burst>();
    Step(10);
    played.speed = 99;
    // Due five seconds on, past the end of this one-second life. It must not reach the second
    // life, which is the same component at the same address.
    played.Invoke("Late", 5.0f);
    first.GetTransform().Find("Spark")->SetLocalPosition(Vec3{7, 7, 7});
    Run(1.0);
    ASSERT_EQ(ShownBursts(), 0) << "gone after its lifetime";
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"create", "start", "destroy"}));

    g_Calls.clear();
    GameObject& second = SpawnAt(Vec3{0, 0, 20});
    EXPECT_EQ(&second, &first) << "the kept copy is used again";
    const Burst& again = *second.GetComponent<Burst>();
    EXPECT_EQ(again.frames, 0);
    EXPECT_EQ(again.speed, 3);
    EXPECT_EQ(again.spark, &second.GetTransform().Find("Spark")->Object()) << "points into its own copy";
    EXPECT_EQ(second.GetTransform().Position(), (Vec3{0, 0, 20}));
    EXPECT_EQ(again.spark->GetTransform().Position(), (Vec3{0, 1, 20}));
    EXPECT_TRUE(second.ActiveInHierarchy());
    // One second has run since the old call was asked for, so five more pass its due time. They
    // also pass the second copy's own end, which gives the "destroy" in the list.
    Run(5.0);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"create", "start", "destroy"}))
        << "the old copy's delayed call went with it";
}

TEST_F(SpawnTest, AGoneCopyIsOutOfLookupsAndRuns) {
    GameObject& copy = SpawnAt(Vec3{0});
    EXPECT_EQ(scene().Find("Burst"), &copy);
    Run(1.0);
    // The kept copy is hidden, not freed, so its component can still be read after its end.
    const int frames = copy.GetComponent<Burst>()->frames;
    Step(30);
    EXPECT_EQ(copy.GetComponent<Burst>()->frames, frames) << "not stepped";
    EXPECT_EQ(scene().Find("Burst"), nullptr);
    std::vector<GameObject*> roots;
    scene().GetRoots(roots);
    EXPECT_TRUE(roots.empty());
    EXPECT_EQ(ShownBursts(), 0);
}

TEST_F(SpawnTest, SpawnsAtOnceEachGetTheirOwnCopyAndWarmedCopiesServeFirst) {
    engine.WarmCopies(*effect, 2);
    // Kept copies count as objects of the scene, so an unchanged number means that a spawn made
    // nothing new.
    const std::size_t warmed = scene().ObjectCount();
    GameObject& a = SpawnAt(Vec3{0});
    GameObject& b = SpawnAt(Vec3{1, 0, 0});
    EXPECT_NE(&a, &b);
    EXPECT_EQ(scene().ObjectCount(), warmed) << "both came from the warmed ones";
    SpawnAt(Vec3{2, 0, 0});
    EXPECT_GT(scene().ObjectCount(), warmed) << "a third at once is made";
    EXPECT_EQ(ShownBursts(), 3);
    // If warming made the creation call, two warmed and one made would already have called before
    // or beside the spawns; the three entries come from the three spawns. No frame has run yet, so
    // there is no "start".
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"create", "create", "create"})) << "warmed copies never ran";
}

// A coin left on the track lives until it is collected, and then goes at once.
TEST_F(SpawnTest, ACopyDestroyedBeforeItsTimeEndsAtOnceAndServesTheSpawnsAfterThatFrame) {
    // With an endless lifetime, the end seen below can come from Destroy alone.
    GameObject& first = engine.Spawn(*effect, Vec3{0}, Quat{1, 0, 0, 0}, std::numeric_limits<float>::infinity());
    Step();
    engine.Destroy(first);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"create", "start", "destroy"})) << "its last calls come at once";
    EXPECT_EQ(scene().Find("Burst"), nullptr);
    EXPECT_EQ(ShownBursts(), 0);
    EXPECT_NE(&SpawnAt(Vec3{1, 0, 0}), &first) << "what went stays what it was until the frame ends";
    Step();
    // Counted once the frame has ended and the first copy can be used again, so the next spawn
    // must leave the number as it is.
    const std::size_t objects = scene().ObjectCount();
    GameObject& next = SpawnAt(Vec3{2, 0, 0});
    EXPECT_EQ(&next, &first) << "kept for the next spawn";
    EXPECT_EQ(scene().ObjectCount(), objects);
    EXPECT_EQ(next.GetComponent<Burst>()->speed, 3);
    EXPECT_EQ(ShownBursts(), 2);
}

// The target is the number of different spawners, held between 2 and 3: one or two spawners give 2
// copies, three or four give 3.
TEST_F(SpawnTest, CopiesWarmedForSpawnersAreAtLeastTheFewestAndOneForEachUpToTheMost) {
    GameObject& owners = scene().CreateObject("Owners");
    std::vector<Burst*> spawners;
    // All four sit on one object, so spawners must be told apart by component; counted by object
    // they would stay at one and no third copy would come.
    for (int i = 0; i < 4; ++i) spawners.push_back(owners.AddComponent<Burst>());
    const std::size_t bare = scene().ObjectCount();
    // Each copy is the burst and its spark.
    const auto copies = [&] { return (scene().ObjectCount() - bare) / 2; };
    engine.WarmCopiesFor(*effect, *spawners[0], 2, 3);
    EXPECT_EQ(copies(), 2u);
    engine.WarmCopiesFor(*effect, *spawners[0], 2, 3);
    engine.WarmCopiesFor(*effect, *spawners[1], 2, 3);
    EXPECT_EQ(copies(), 2u) << "a spawner asking again counts once";
    engine.WarmCopiesFor(*effect, *spawners[2], 2, 3);
    EXPECT_EQ(copies(), 3u);
    engine.WarmCopiesFor(*effect, *spawners[3], 2, 3);
    EXPECT_EQ(copies(), 3u) << "no more than the most";
}

// A copy that lost what its template has, or its carrier's end, must not leave
// the scene holding a freed copy.
TEST_F(SpawnTest, ACopyChangedOrDestroyedWhileShownIsNotKept) {
    GameObject& carrier = scene().CreateObject("Carrier");
    GameObject& carried = SpawnAt(Vec3{0});
    // Hung below the carrier, the copy is destroyed with it before its own second is up. The next
    // spawn must not be handed that freed object.
    carried.GetTransform().SetParent(&carrier.GetTransform(), false);
    engine.Destroy(carrier);
    Step();
    GameObject& changed = SpawnAt(Vec3{0});
    // The copy reaches its end without a child its template has; used again, it would be a burst
    // without a spark.
    engine.Destroy(changed.GetTransform().Find("Spark")->Object());
    Run(1.0);

    GameObject& fresh = SpawnAt(Vec3{0, 0, 5});
    EXPECT_NE(fresh.GetTransform().Find("Spark"), nullptr) << "a whole copy, not the changed one";
    EXPECT_EQ(fresh.GetComponent<Burst>()->spark, &fresh.GetTransform().Find("Spark")->Object());
    Run(2.0);
    EXPECT_EQ(ShownBursts(), 0);
}

// A coin's lists: its flight curve, and its model's materials and mesh name.
class Flight : public Component {
public:
    AnimationCurve curve;
    std::vector<float> heights;
    std::string label;
};

// As the physics components: a copy of its own making, so no assignment.
class Shadow : public Component {
public:
    Shadow() = default;
    // The base has to be named: a hand-written copy constructor that leaves it out
    // default-constructs it.
    Shadow(const Shadow& other) : Component(other), size(other.size) {}
    Shadow& operator=(const Shadow&) = delete;
    float size = 0.0f;
};

// A coin on the track is a kept copy renewed at each knock-out: what the shown
// copy did to its lists must not survive, and taking them back must make no
// heap block (the renewal runs inside a frame).
TEST_F(SpawnTest, ARenewedCopyTakesBackItsTemplatesListsWithoutAllocating) {
    Material gold, rim, red;
    GameObject& coin = engine.Content().Templates().CreateObject("Coin");
    auto* flight = coin.AddComponent<Flight>();
    flight->curve = AnimationCurve{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
    flight->heights = {0.5f, 1.0f};
    flight->label = "a coin named past the length kept inside the string";
    auto* model = engine.Content().Templates().CreateObject("Model", &coin.GetTransform()).AddComponent<MeshRenderer>();
    model->m_Mesh = "a mesh named past the length kept inside the string";
    model->m_Materials = {&gold, &rim};
    model->Object().AddComponent<Shadow>()->size = 0.4f;

    GameObject& shown = engine.Spawn(coin, Vec3{0}, Quat{1, 0, 0, 0}, 1.0f);
    Flight& played = *shown.GetComponent<Flight>();
    MeshRenderer& drawn = *shown.GetTransform().Find("Model")->Object().GetComponent<MeshRenderer>();
    // The lists are made larger than authored, three keys over two and eight heights over two, and
    // the strings longer. Their storage then has room for the template's contents, so taking them
    // back needs no new block.
    played.curve = AnimationCurve{{0.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}};
    played.heights.assign(8, 9.0f);
    played.label += " and longer";
    drawn.m_Mesh += " and longer";
    drawn.SetSharedMaterial(&red, 0);
    // Index 2 lies past the two authored materials; the renewed list must be back to two.
    drawn.SetSharedMaterial(&red, 2);
    drawn.Material(1)->m_Color = Color{1, 0, 0, 1};
    drawn.SetEnabled(false);
    drawn.GetComponent<Shadow>()->size = 2.0f;
    Run(1.0);
    Step();

    const std::size_t before = BrindleTest::AllocationCount();
    GameObject& renewed = engine.Spawn(coin, Vec3{0, 0, 5}, Quat{1, 0, 0, 0}, 1.0f);
    // Taken before the checks, which may allocate themselves.
    const std::size_t made = BrindleTest::AllocationCount() - before;
    ASSERT_EQ(&renewed, &shown) << "the kept copy is used again";
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(played.curve.Keys().size(), 2u);
    EXPECT_EQ(played.curve.Evaluate(0.5f), flight->curve.Evaluate(0.5f));
    EXPECT_EQ(played.heights, flight->heights);
    EXPECT_EQ(played.label, flight->label);
    EXPECT_EQ(drawn.m_Mesh, model->m_Mesh);
    EXPECT_EQ(drawn.m_Materials, (std::vector<Material*>{&gold, &rim}));
    EXPECT_EQ(drawn.DrawnMaterial(1), &rim) << "the own copy went with the old coin";
    EXPECT_TRUE(drawn.IsDrawn());
    const Shadow& shadow = *drawn.GetComponent<Shadow>();
    EXPECT_EQ(shadow.size, 0.4f) << "made afresh";
    // Built from the template's Shadow, the new one must still belong to the shown model.
    EXPECT_EQ(&shadow.GetTransform(), &drawn.GetTransform());
}

TEST_F(SpawnTest, ALiveObjectIsCopiedAndDestroyedAsUsual) {
    GameObject& live = scene().CreateObject("Live");
    live.AddComponent<Burst>();
    GameObject& copy = engine.Spawn(live, Vec3{0}, Quat{1, 0, 0, 0}, 1.0f);
    Run(1.0);
    Step();
    EXPECT_EQ(scene().Find("Live"), &live);
    // Live alone is left. A copy kept for reuse would count as a second object, as the warmed
    // copies do.
    EXPECT_EQ(scene().ObjectCount(), 1u) << "the copy went";
    (void)copy;
}

}  // namespace
