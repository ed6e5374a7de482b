// A scene's load copies its kept form but for the parts its components name
// as never shown: those are not made, and references into them are null in
// the copy, while references to templates stay.

#include <algorithm>

#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "unit/Content/ContentFixture.h"

namespace {

using namespace ContentTest;

// Shows one of its stages and names the others as never shown.
class StageChooser : public Component {
public:
    static constexpr const char* TypeName = "StageChooser";

    // Works on the authored component and adds each stage whose index is not m_Shown, passing over
    // null entries. With three stages and m_Shown 1 it adds those at 0 and 2. An m_Shown that
    // matches no index, such as -1, would name every stage that is not null.
    static void NameLeftOutParts(const StageChooser& authored, LeftOutParts& parts) {
        for (std::size_t i = 0; i < authored.m_Stages.size(); ++i)
            if (authored.m_Stages[i] && static_cast<int>(i) != authored.m_Shown) parts.push_back(authored.m_Stages[i]);
    }
    void Read(Authored& a) override {
        a("m_Stages", m_Stages);
        a("m_Shown", m_Shown);
    }

    std::vector<GameObject*> m_Stages;
    int m_Shown = 0;
};

// Stages/B is the one to show although it is authored inactive, so what is left out depends on
// m_Shown and not on the active flag. Watcher links into the left-out A, to a component in B, to a
// template, and to a list that mixes C and B.
constexpr const char* Scene = R"({"objects": [
  {"name": "Chooser", "components": [{"type": "StageChooser", "fields": {
      "m_Stages": [{"ref": "Stages/A"}, {"ref": "Stages/B"}, {"ref": "Stages/C"}], "m_Shown": 1}}]},
  {"name": "Watcher", "components": [{"type": "Linker", "fields": {
      "m_Target": {"ref": "Stages/A/Coin"}, "m_Speedy": {"ref": "Stages/B/Coin"},
      "m_Template": {"prefab": "prefabs/Coin"}, "m_Levels": [{"ref": "Stages/C"}, {"ref": "Stages/B"}]}}]},
  {"name": "Stages", "children": [
    {"name": "A", "children": [{"name": "Coin", "components": [{"type": "Speedy"}]}]},
    {"name": "B", "active": false, "children": [{"name": "Coin", "components": [{"type": "Speedy"}]},
                                                {"prefab": "prefabs/Coin"}]},
    {"name": "C", "children": [{"name": "Coin", "components": [{"type": "Speedy"}]}]}]}]})";

class SceneCopyTest : public ContentFixture {
protected:
    SceneCopyTest() {
        engine.Registry().AddComponent<StageChooser>();
        Write("prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Speedy"}]}})");
        Write("scenes/Stages", Scene);
    }

    Platform::Scene& Active() { return engine.ActiveScene(); }
};

TEST_F(SceneCopyTest, TheStagesNamedAsNeverShownAreNotCopiedAndLinksIntoThemAreNull) {
    // Both ways of loading must give the same copy. The second pass loads the same scene again in
    // the same engine, so it also shows that the first load took nothing from the kept form.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "a background load" : "a load at once");
        if (background) {
            const SceneLoad& load = engine.Scenes().LoadSceneAsync("Stages");
            // The limit of 100 frames ends the wait if the load never finishes; the assertion
            // after the loop then fails.
            for (int frame = 0; frame < 100 && !load.IsDone(); ++frame) engine.Frame(1.0f / 60.0f);
            ASSERT_TRUE(load.IsDone());
        } else {
            ASSERT_TRUE(engine.Scenes().LoadNow("Stages")) << LastLine();
        }
        EXPECT_EQ(Active().Find("Stages/A"), nullptr);
        EXPECT_EQ(Active().Find("Stages/C"), nullptr);
        GameObject* shown = Active().Find("Stages/B");
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(Active().Find("Stages/B/Coin"), nullptr);
        // Chooser, Watcher, Stages, B and its two coins.
        EXPECT_EQ(Active().ObjectCount(), 6u);

        const auto* chooser = Active().Find("Chooser")->GetComponent<StageChooser>();
        ASSERT_EQ(chooser->m_Stages.size(), 3u);
        // The list keeps its length and order, with null in the gaps, so index 1, the value of
        // m_Shown, still finds stage B.
        EXPECT_EQ(chooser->m_Stages[0], nullptr);
        EXPECT_EQ(chooser->m_Stages[1], shown);
        EXPECT_EQ(chooser->m_Stages[2], nullptr);
        const auto* watcher = Active().Find("Watcher")->GetComponent<Linker>();
        EXPECT_EQ(watcher->m_Target, nullptr);
        EXPECT_EQ(watcher->m_Speedy, Active().Find("Stages/B/Coin")->GetComponent<Speedy>());
        EXPECT_EQ(watcher->m_Template, content().GetPrefab("prefabs/Coin")) << "a template is kept, not left out";
        EXPECT_EQ(watcher->m_Levels, (std::vector<GameObject*>{nullptr, shown}));
        // The kept form still holds every stage for the next load.
        const SceneTemplate* kept = content().GetScene("Stages");
        ASSERT_NE(kept, nullptr);
        // Stages is the third top object in the scene text, hence roots[2]; its children are A, B
        // and C.
        EXPECT_EQ(kept->roots[2]->GetTransform().Children().size(), 3u);
    }
    EXPECT_EQ(log().ErrorCount(), 0u);
}

}  // namespace
