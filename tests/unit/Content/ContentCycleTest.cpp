// Files that point at each other: the catalogue names the runner template,
// whose component names the catalogue. Whichever file is asked for first,
// every pointer ends up at the one kept object of each path.

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

class RunnerContent : public ContentFixture {
protected:
    void WriteRunnerAndSkins(const std::string& goldExtra = "") {
        Write("prefabs/Runner", R"({"object": {"name": "Runner", "components": [
          {"type": "Speedy"}, {"type": "Linker", "fields": {"m_Skin": {"asset": "items/Gold"}}}]}})");
        Write("items/Gold", R"({"asset": "Skin", "fields": {"m_Model": {"prefab": "prefabs/Runner"},
          "m_ModelSpeedy": {"prefab": "prefabs/Runner"}, "m_Next": {"asset": "items/Silver"})" +
                                goldExtra + "}}");
        Write("items/Silver", R"({"asset": "Skin", "fields": {"m_Price": 5, "m_Next": {"asset": "items/Gold"}}})");
        Write("scenes/Level", R"({"objects": [{"name": "Player", "prefab": "prefabs/Runner"}]})");
    }
};

struct EntryPoint {
    const char* name;
    std::function<bool(ContentLibrary&)> ask;
};

class ContentCycleTest : public RunnerContent, public ::testing::WithParamInterface<EntryPoint> {};

TEST_P(ContentCycleTest, FilesPointingAtEachOtherLoadFromAnyEntryPoint) {
    WriteRunnerAndSkins();
    ASSERT_TRUE(GetParam().ask(content())) << LastLine();

    GameObject* runner = content().GetPrefab("prefabs/Runner");
    auto* gold = content().GetAsset<Skin>("items/Gold");
    auto* silver = content().GetAsset<Skin>("items/Silver");
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(runner->GetComponent<Linker>()->m_Skin, gold);
    EXPECT_EQ(gold->m_Model, runner);
    EXPECT_EQ(gold->m_ModelSpeedy, runner->GetComponent<Speedy>());
    EXPECT_EQ(gold->m_Next, silver);
    EXPECT_EQ(silver->m_Next, gold);
    EXPECT_EQ(silver->m_Price, 5);
    EXPECT_EQ(log().ErrorCount(), 0u);

    ASSERT_TRUE(engine.Scenes().LoadNow("Level"));
    EXPECT_EQ(engine.ActiveScene().Find("Player")->GetComponent<Linker>()->m_Skin, gold);
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentCycleTest,
    ::testing::Values(EntryPoint{"Catalogue", [](ContentLibrary& c) { return c.GetAsset("items/Gold") != nullptr; }},
                      EntryPoint{"OtherSkin", [](ContentLibrary& c) { return c.GetAsset("items/Silver") != nullptr; }},
                      EntryPoint{"Template",
                                 [](ContentLibrary& c) { return c.GetPrefab("prefabs/Runner") != nullptr; }},
                      EntryPoint{"Scene", [](ContentLibrary& c) { return c.GetScene("Level") != nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerContent, BadFileThatWasPointedAtTakesDownWhatPointsAtIt) {
    // Gold hands itself to the runner template, then fails: after its fields
    // are read, a name its class does not have.
    WriteRunnerAndSkins(R"(, "m_Pryce": 3)");
    const std::size_t templateObjects = content().Templates().ObjectCount();

    EXPECT_EQ(content().GetAsset("items/Gold"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(LastLine().find(R"(items/Gold.json: field "m_Pryce" is not a field of Skin)"), std::string::npos);
    // The runner template was good but pointed at the half-read Gold: gone too.
    EXPECT_EQ(content().Templates().ObjectCount(), templateObjects);

    EXPECT_EQ(content().GetPrefab("prefabs/Runner"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 2u);
    EXPECT_NE(LastLine().find(R"(prefabs/Runner.json: Runner: m_Skin: asset "items/Gold" failed to load)"),
              std::string::npos)
        << LastLine();
    EXPECT_EQ(content().Templates().ObjectCount(), templateObjects);
}

}  // namespace
}  // namespace ContentTest
