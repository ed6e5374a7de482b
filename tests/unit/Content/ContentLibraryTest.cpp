/*
 * Checks how JSON files become kept templates and how those become live objects. Each test writes
 * its files or adds an asset, asks the library for a scene, prefab or asset, and compares the
 * result by value or by pointer identity, so a copy where sharing is expected fails, and so does
 * the reverse. Later tests load the kept scene through engine.Scenes() or copy a prefab with
 * Instantiate, then check that references follow the copies while the templates stay as they were.
 * The level's files refer to one another, so WriteLevel writes them together.
 */
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

// Both references are relative to the prefab's root: "Sparkle" is its child and "." is the root
// itself. Tag, height 0.5 and m_Count 1 are the values that copies in the level inherit or
// override.
constexpr const char* CoinPrefab = R"({"object": {
  "name": "Coin", "tag": "Pickup", "position": [0, 0.5, 0],
  "components": [
    {"type": "Speedy", "fields": {"m_Count": 1}},
    {"type": "Linker", "fields": {"m_Target": {"ref": "Sparkle"}, "m_Speedy": {"ref": "."}}}
  ],
  "children": [{"name": "Sparkle", "active": false, "components": [{"type": "Speedy"}]}]
}})";

// m_Model and m_ModelSpeedy name the same prefab; the C++ type of the field decides whether the
// object or its Speedy component is stored.
constexpr const char* GoldSkin = R"({"asset": "Skin", "fields": {
  "m_Price": 250, "m_Model": {"prefab": "prefabs/Coin"}, "m_ModelSpeedy": {"prefab": "prefabs/Coin"},
  "m_Next": {"asset": "items/Silver"}
}})";

// The level does not name this skin; it is reached through Gold's m_Next, which makes it the test
// of assets that load other assets.
constexpr const char* SilverSkin = R"({"asset": "Skin", "fields": {"m_Price": 100}})";

// References of every kind, forward and between roots, into prefab copies.
constexpr const char* LevelScene = R"({
  "fog": {"enabled": true, "color": [0.7, 0.8, 1.0], "start": 5, "end": 50},
  "ambient": [0.2, 0.3, 0.4, 1],
  "objects": [
    {"name": "Game", "components": [{"type": "Linker", "fields": {
      "m_Target": {"ref": "Levels/Level_2"},
      "m_Template": {"prefab": "prefabs/Coin"},
      "m_Speedy": {"ref": "Levels/Level_2/Coins/Coin"},
      "m_Skin": {"asset": "items/Gold"},
      "m_Levels": [{"ref": "Levels/Level_1"}, {"ref": "Levels/Level_2"}, null],
      "m_Speedies": [{"prefab": "prefabs/Coin"}, {"ref": "Levels/Level_2/Coins/BigCoin/Sparkle"}]
    }}]},
    {"name": "Levels", "children": [
      {"name": "Level_1", "active": false},
      {"name": "Level_2", "children": [{"name": "Coins", "children": [
        {"prefab": "prefabs/Coin", "position": [1, 0, 4]},
        {"prefab": "prefabs/Coin", "name": "BigCoin", "tag": "Bonus", "active": false, "scale": [2, 2, 2],
         "children": [{"name": "Glow", "components": [{"type": "Linker", "fields": {"m_Target": {"ref": "Game"}}}]}]}
      ]}]}
    ]}
  ]
})";

// A kept object by its path from the scene's roots.
GameObject* Kept(const SceneTemplate& scene, std::string_view path) {
    // Without a slash this is npos, and substr(0, npos) is the whole path, so "Game" is compared
    // as it stands.
    const auto slash = path.find('/');
    for (GameObject* root : scene.roots) {
        if (root->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return root;
        // The rest of the path is searched below the root: "Levels/Level_2/Coins/Coin" finds the
        // root "Levels", then looks for "Level_2/Coins/Coin". Inactive objects have to be found as
        // well, since tests look up Level_1 this way.
        Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        // A missing child gives null at once, without trying a later root of the same name. Tests
        // that dereference the result directly depend on the path being there.
        return found ? &found->Object() : nullptr;
    }
    return nullptr;
}

class ContentLibraryTest : public ContentFixture {
protected:
    // Call this before the first GetScene or GetPrefab of a test: the scene names the prefab and
    // Gold, and Gold names the prefab and Silver.
    void WriteLevel() {
        Write("prefabs/Coin", CoinPrefab);
        Write("items/Gold", GoldSkin);
        Write("items/Silver", SilverSkin);
        Write("scenes/Level", LevelScene);
    }
};

TEST_F(ContentLibraryTest, BuildsTheTreeWithPlacementTagsActiveFlagsAndFog) {
    Write("scenes/Menu", R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 1.5, -11], "rotation": [10, 180, 0], "scale": [1, 2, 3]},
      {"name": "Screens", "active": false, "children": [
        {"name": "Shop", "children": [{"name": "Buy"}, {"name": "Back", "active": false}]}
      ]}
    ]})");
    // Scenes are asked for by bare name, "Menu" for scenes/Menu.json, while prefabs and assets are
    // asked for by their path with the folder.
    const SceneTemplate* scene = content().GetScene("Menu");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "Menu");
    ASSERT_EQ(scene->roots.size(), 2u);

    const GameObject& camera = *scene->roots[0];
    EXPECT_EQ(camera.Name(), "Camera");
    EXPECT_EQ(camera.Tag(), "MainCamera");
    EXPECT_TRUE(camera.ActiveSelf());
    EXPECT_EQ(camera.GetTransform().LocalPosition(), Vec3(0.0f, 1.5f, -11.0f));
    const Quat expected = Math::EulerDegrees(Vec3{10.0f, 180.0f, 0.0f});
    // A quaternion and its negation are the same rotation, so the dot product of equal rotations
    // is 1 or -1; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(camera.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_EQ(camera.GetTransform().LocalScale(), Vec3(1.0f, 2.0f, 3.0f));

    const GameObject& screens = *scene->roots[1];
    EXPECT_FALSE(screens.ActiveSelf());
    EXPECT_EQ(screens.Tag(), "Untagged");
    const Transform* shop = screens.GetTransform().Find("Shop");
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Children().size(), 2u);
    EXPECT_EQ(shop->Children()[0]->Object().Name(), "Buy");
    // ActiveSelf is the object's own flag: Buy reports true although its ancestor Screens is
    // inactive.
    EXPECT_TRUE(shop->Children()[0]->Object().ActiveSelf());
    EXPECT_FALSE(shop->Children()[1]->Object().ActiveSelf());
    EXPECT_TRUE(screens.IsTemplate());

    // Without "fog" the scene keeps the engine's defaults.
    EXPECT_EQ(scene->render.fog.enabled, RenderSettings{}.fog.enabled);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(ContentLibraryTest, ReadsEveryFieldKindAndKeepsDefaultsOfAbsentFields) {
    Write("prefabs/Horse", R"({"object": {"name": "Horse", "components": [{"type": "Speedy", "fields": {
      "m_Count": -7, "m_Speed": 2, "m_Enabled": true, "m_Label": "Ruzbeh",
      "m_Offset": [1, 2], "m_Axis": [0, 0, 1], "m_Turn": [0, 90, 0], "m_Tint": [0.5, 0.25, 1],
      "m_Gait": 2, "m_Steps": [1, 2, 3], "m_Flags": [true, false, true],
      "m_Grid": [[1, 2], [], [3.5]], "m_Colors": [[1, 0, 0], [0, 1, 0, 0.5]]
    }}, {"type": "Speedy"}]}})");
    GameObject* horse = content().GetPrefab("prefabs/Horse");
    ASSERT_NE(horse, nullptr) << LastLine();
    ASSERT_EQ(horse->Components().size(), 2u);
    // The cast is unchecked and relies on components keeping the order of the file, in which both
    // entries are Speedy.
    const auto& speedy = static_cast<const Speedy&>(*horse->Components()[0]);
    EXPECT_EQ(speedy.m_Count, -7);
    // The file holds the integer 2, so a whole number must be accepted for a float field.
    EXPECT_FLOAT_EQ(speedy.m_Speed, 2.0f);
    EXPECT_TRUE(speedy.m_Enabled);
    EXPECT_EQ(speedy.m_Label, "Ruzbeh");
    EXPECT_EQ(speedy.m_Offset, Vec2(1.0f, 2.0f));
    EXPECT_EQ(speedy.m_Axis, Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(std::abs(glm::dot(speedy.m_Turn, Math::EulerDegrees(Vec3{0.0f, 90.0f, 0.0f}))), 1.0f, 1e-5f);
    // Three numbers make an opaque colour: alpha becomes 1. The second entry of m_Colors below
    // gives a fourth number, 0.5, and keeps it.
    EXPECT_EQ(speedy.m_Tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(speedy.m_Gait, Gait::Gallop);
    EXPECT_EQ(speedy.m_Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(speedy.m_Flags, (std::vector<bool>{true, false, true}));
    // The empty inner list must stay as an empty row; dropping it would move 3.5 from row 2 to row
    // 1.
    EXPECT_EQ(speedy.m_Grid, (std::vector<std::vector<float>>{{1.0f, 2.0f}, {}, {3.5f}}));
    EXPECT_EQ(speedy.m_Colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0.5f}}));

    // A component without "fields" is the class's defaults.
    const auto& plain = static_cast<const Speedy&>(*horse->Components()[1]);
    // These defaults differ from the values in the first component (-7, "Ruzbeh" and the z axis),
    // so values leaking from one component to the next would show here.
    EXPECT_EQ(plain.m_Count, 3);
    EXPECT_EQ(plain.m_Label, "none");
    EXPECT_EQ(plain.m_Axis, Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(ContentLibraryTest, ResolvesReferencesToObjectsComponentsPrefabsAndAssets) {
    WriteLevel();
    const SceneTemplate* scene = content().GetScene("Level");
    ASSERT_NE(scene, nullptr) << LastLine();
    GameObject* prefab = content().GetPrefab("prefabs/Coin");
    ASSERT_NE(prefab, nullptr);

    auto* game = Kept(*scene, "Game")->GetComponent<Linker>();
    GameObject* level2 = Kept(*scene, "Levels/Level_2");
    GameObject* coin = Kept(*scene, "Levels/Level_2/Coins/Coin");
    ASSERT_NE(coin, nullptr);
    // Game stands before Levels in the file, so this holds only if references are resolved once
    // the later roots exist.
    EXPECT_EQ(game->m_Target, level2);
    EXPECT_EQ(game->m_Template, prefab);
    EXPECT_EQ(game->m_Speedy, coin->GetComponent<Speedy>());
    // A null in the list keeps its place as nullptr, so the indices of the list still match the
    // file.
    EXPECT_EQ(game->m_Levels, (std::vector<GameObject*>{Kept(*scene, "Levels/Level_1"), level2, nullptr}));
    ASSERT_EQ(game->m_Speedies.size(), 2u);
    // A prefab reference yields the component of the shared template, whereas the "ref" in the
    // next entry yields one inside this scene.
    EXPECT_EQ(game->m_Speedies[0], prefab->GetComponent<Speedy>());
    // The path runs through the copy's overriding name, BigCoin, to a child that came from the
    // prefab and is not written in the scene.
    EXPECT_EQ(game->m_Speedies[1], Kept(*scene, "Levels/Level_2/Coins/BigCoin/Sparkle")->GetComponent<Speedy>());
    // A child added below a prefab copy refers back into the scene.
    EXPECT_EQ(Kept(*scene, "Levels/Level_2/Coins/BigCoin/Glow")->GetComponent<Linker>()->m_Target,
              Kept(*scene, "Game"));

    // Assets load on demand, once per path, with their own references.
    auto* gold = content().GetAsset<Skin>("items/Gold");
    ASSERT_NE(gold, nullptr);
    // Same pointer, not just equal values: the scene's reference and this later request must share
    // one asset.
    EXPECT_EQ(game->m_Skin, gold);
    EXPECT_EQ(gold->Path(), "items/Gold");
    EXPECT_EQ(gold->GetEngine(), &engine);
    EXPECT_EQ(gold->m_Price, 250);
    EXPECT_EQ(gold->m_Model, prefab);
    EXPECT_EQ(gold->m_ModelSpeedy, prefab->GetComponent<Speedy>());
    EXPECT_EQ(gold->m_Next, content().GetAsset<Skin>("items/Silver"));
    EXPECT_EQ(gold->m_Next->m_Price, 100);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(ContentLibraryTest, PrefabCopiesTakeOverridesAndPointInsideThemselves) {
    WriteLevel();
    const SceneTemplate* scene = content().GetScene("Level");
    ASSERT_NE(scene, nullptr) << LastLine();
    GameObject* prefab = content().GetPrefab("prefabs/Coin");

    GameObject* coin = Kept(*scene, "Levels/Level_2/Coins/Coin");
    EXPECT_EQ(coin->Tag(), "Pickup");
    EXPECT_TRUE(coin->ActiveSelf());
    // The scene's position replaces the prefab's [0, 0.5, 0] as a whole; y becomes 0 and is not
    // added to 0.5.
    EXPECT_EQ(coin->GetTransform().LocalPosition(), Vec3(1.0f, 0.0f, 4.0f));
    EXPECT_FALSE(coin->GetTransform().Find("Sparkle")->Object().ActiveSelf());
    EXPECT_EQ(coin->GetComponent<Speedy>()->m_Count, 1);

    GameObject* big = Kept(*scene, "Levels/Level_2/Coins/BigCoin");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Tag(), "Bonus");
    EXPECT_FALSE(big->ActiveSelf());
    EXPECT_EQ(big->GetTransform().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(big->GetTransform().LocalPosition(), Vec3(0.0f, 0.5f, 0.0f));  // the template's
    // Children written in the scene are added after those of the prefab: Sparkle is at index 0 and
    // Glow at index 1.
    ASSERT_EQ(big->GetTransform().Children().size(), 2u);
    EXPECT_EQ(big->GetTransform().Children()[1]->Object().Name(), "Glow");

    // References inside the template point inside each copy, never at the template.
    for (GameObject* copy : {coin, big}) {
        const auto* linker = copy->GetComponent<Linker>();
        EXPECT_EQ(linker->m_Target, &copy->GetTransform().Find("Sparkle")->Object());
        EXPECT_EQ(linker->m_Speedy, copy->GetComponent<Speedy>());
    }
    const auto* templateLinker = prefab->GetComponent<Linker>();
    EXPECT_EQ(templateLinker->m_Target, &prefab->GetTransform().Find("Sparkle")->Object());
    // BigCoin overrode name and scale, so these two checks show that overrides reach the copy and
    // leave the prefab alone.
    EXPECT_EQ(prefab->Name(), "Coin");
    EXPECT_EQ(prefab->GetTransform().LocalScale(), Vec3(1.0f));
}

TEST_F(ContentLibraryTest, LoadedSceneIsLiveAndItsReferencesPointAtTheLiveCopies) {
    WriteLevel();
    // Makes live objects from the kept scene; the rest of the test compares those with lookups in
    // the live scene, where a pointer left at a template would differ.
    ASSERT_TRUE(engine.Scenes().LoadNow("Level")) << LastLine();
    Scene& live = engine.ActiveScene();
    EXPECT_EQ(live.Name(), "Level");
    EXPECT_TRUE(live.Render().fog.enabled);
    EXPECT_EQ(live.Render().fog.color, (Color{0.7f, 0.8f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(live.Render().fog.end, 50.0f);
    EXPECT_EQ(live.Render().ambient, (Color{0.2f, 0.3f, 0.4f, 1.0f}));

    GameObject* game = live.Find("Game");
    ASSERT_NE(game, nullptr);
    auto* linker = game->GetComponent<Linker>();
    EXPECT_FALSE(game->IsTemplate());
    // The live copy gets the creation call exactly once; the template counterparts are checked for
    // 0 at the end.
    EXPECT_EQ(linker->created, 1);
    EXPECT_EQ(linker->m_Target, live.Find("Levels/Level_2"));
    EXPECT_EQ(linker->m_Speedy, live.Find("Levels/Level_2/Coins/Coin")->GetComponent<Speedy>());
    EXPECT_EQ(linker->m_Levels[0], live.Find("Levels/Level_1"));
    EXPECT_FALSE(live.Find("Levels/Level_1")->ActiveSelf());
    // Templates and assets are shared, not copied.
    EXPECT_EQ(linker->m_Template, content().GetPrefab("prefabs/Coin"));
    EXPECT_EQ(linker->m_Skin, content().GetAsset("items/Gold"));

    GameObject* liveCoin = live.Find("Levels/Level_2/Coins/Coin");
    EXPECT_EQ(liveCoin->GetComponent<Linker>()->m_Target, live.Find("Levels/Level_2/Coins/Coin/Sparkle"));

    // Loading ran no lifecycle call on any template.
    std::vector<Speedy*> templateSpeedies;
    content().Templates().FindComponents(templateSpeedies, true);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(templateSpeedies.empty());
    for (const Speedy* speedy : templateSpeedies) EXPECT_EQ(speedy->created, 0);
    EXPECT_EQ(content().GetPrefab("prefabs/Coin")->GetComponent<Linker>()->created, 0);
}

TEST_F(ContentLibraryTest, KeptSceneIsNeverReadAgainAndAssetsOutliveSceneLoads) {
    WriteLevel();
    const SceneTemplate* first = content().GetScene("Level");
    ASSERT_NE(first, nullptr) << LastLine();
    // Taken before the scene is loaded, so that objects added to the templates by the two loads
    // below would change the count.
    const std::size_t templateObjects = content().Templates().ObjectCount();
    auto* gold = content().GetAsset<Skin>("items/Gold");
    // Marks the asset in memory. The file says 250, so reading it again would bring that value
    // back and lose the 999.
    gold->m_Price = 999;

    // From here a second read of the scene could not succeed, and the prefab and Gold files are
    // gone, so what follows must come from memory.
    Write("scenes/Level", "{ this is no longer JSON");
    std::filesystem::remove(root / "prefabs/Coin.json");
    std::filesystem::remove(root / "items/Gold.json");

    EXPECT_EQ(content().GetScene("Level"), first);
    ASSERT_TRUE(engine.Scenes().LoadNow("Level"));
    // The second load shows that the first left the kept scene fit for use again.
    ASSERT_TRUE(engine.Scenes().LoadNow("Level"));
    EXPECT_EQ(content().Templates().ObjectCount(), templateObjects);
    auto* liveLinker = engine.ActiveScene().Find("Game")->GetComponent<Linker>();
    EXPECT_EQ(liveLinker->m_Skin, gold);
    EXPECT_EQ(liveLinker->m_Skin->m_Price, 999);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(ContentLibraryTest, PrefabRootReferenceBecomesTheCopyWhenInstantiated) {
    Write("prefabs/Coin", CoinPrefab);
    GameObject* prefab = content().GetPrefab("prefabs/Coin");
    ASSERT_NE(prefab, nullptr) << LastLine();
    // On the prefab itself "." is its own root; after Instantiate the same field must point at the
    // copy's Speedy instead.
    EXPECT_EQ(prefab->GetComponent<Linker>()->m_Speedy, prefab->GetComponent<Speedy>());

    GameObject& copy = engine.Instantiate(*prefab);
    EXPECT_EQ(copy.GetComponent<Linker>()->m_Speedy, copy.GetComponent<Speedy>());
    EXPECT_EQ(copy.GetComponent<Speedy>()->created, 1);
    EXPECT_EQ(prefab->GetComponent<Speedy>()->created, 0);
}

TEST_F(ContentLibraryTest, AssetMadeInCodeIsFoundByItsPath) {
    auto palette = std::make_unique<Palette>();
    palette->m_Colors = {Color{}};
    // Ownership moves to the library, so palette is empty afterwards and the returned reference is
    // the way to reach the object. No file exists at this path, so the lookup below can only be
    // answered by the added asset.
    Asset& added = content().AddAsset("generated/Palette", std::move(palette));
    EXPECT_EQ(content().GetAsset("generated/Palette"), &added);
    EXPECT_EQ(added.Path(), "generated/Palette");
    EXPECT_EQ(log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace ContentTest
