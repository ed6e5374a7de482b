// A scene read a share at a time, as a background load reads it: each step
// does a bounded share of the work, and the scene kept at the end, or the
// error of a bad file, is what a read at once gives.

#include <string>

#include "Platform/Core/Scene.h"
#include "unit/Content/ContentFixture.h"

namespace {

using namespace ContentTest;

// `rows` top objects of `columns` coins each, one object a line.
std::string Field(int rows, int columns, const std::string& lastCoin = "") {
    std::string text = "{\"fog\": {\"enabled\": true},\n \"objects\": [\n";
    for (int r = 0; r < rows; ++r) {
        text += "  {\"name\": \"Row" + std::to_string(r) + "\", \"children\": [\n";
        for (int c = 0; c < columns; ++c) {
            const bool last = r == rows - 1 && c == columns - 1;
            text += "    {\"name\": \"Coin" + std::to_string(c) + "\", \"position\": [" + std::to_string(c) +
                    ", 0, 0], \"components\": [{\"type\": \"Speedy\", \"fields\": {\"m_Count\": " +
                    std::to_string(r * 100 + c) + "}}]" + (last ? lastCoin : "") + "}" +
                    (c + 1 < columns ? ",\n" : "\n");
        }
        text += std::string("  ]}") + (r + 1 < rows ? ",\n" : "\n");
    }
    return text + "]}\n";
}

class SceneReadTest : public ContentFixture {
protected:
    struct Steps {
        const SceneTemplate* scene = nullptr;
        bool failed = false;
        int count = 0;
        std::size_t mostMade = 0;
        bool progressRose = true;
    };

    Steps ReadInSteps(const std::string& name) {
        Steps steps;
        float last = 0.0f;
        while (!steps.scene && !steps.failed && steps.count < 10000) {
            const std::size_t before = content().Templates().ObjectCount();
            float progress = 0.0f;
            steps.scene = content().ReadSceneStep(name, progress, steps.failed);
            ++steps.count;
            const std::size_t after = content().Templates().ObjectCount();
            steps.mostMade = std::max(steps.mostMade, after > before ? after - before : 0);
            if (!steps.scene && !steps.failed) {
                steps.progressRose = steps.progressRose && progress >= last && progress < 1.0f;
                last = progress;
            }
        }
        return steps;
    }
};

TEST_F(SceneReadTest, ABigSceneIsReadInBoundedSharesAndKeptWhole) {
    // 40 x 100 coins: about 400 KiB of text and 4040 objects.
    Write("scenes/Field", Field(40, 100));
    const Steps steps = ReadInSteps("Field");
    ASSERT_NE(steps.scene, nullptr) << LastLine();
    EXPECT_GE(steps.count, 6 + 4) << "six shares of text parsed and four of objects built, at least";
    EXPECT_LE(steps.mostMade, ContentLibrary::SceneObjectsPerStep) << "no step builds more than its share";
    EXPECT_TRUE(steps.progressRose);

    ASSERT_EQ(steps.scene->roots.size(), 40u);
    EXPECT_TRUE(steps.scene->render.fog.enabled);
    const GameObject& row = *steps.scene->roots[39];
    EXPECT_EQ(row.Name(), "Row39");
    ASSERT_EQ(row.GetTransform().Children().size(), 100u);
    const GameObject& coin = row.GetTransform().Children()[57]->Object();
    EXPECT_EQ(coin.Name(), "Coin57");
    EXPECT_EQ(coin.GetTransform().LocalPosition(), (Vec3{57, 0, 0}));
    EXPECT_EQ(coin.GetComponent<Speedy>()->m_Count, 3957);
    EXPECT_EQ(content().GetScene("Field"), steps.scene) << "kept";
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// Faults deep in a big file: one error, with the place a read at once
// names, and nothing of the file kept.
struct BadFieldCase {
    const char* name;
    std::string lastCoin;
    std::string error;
};

class BadFieldTest : public SceneReadTest, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BadFieldTest, GivesOneErrorAndKeepsNothing) {
    Write("scenes/Field", Field(40, 100, GetParam().lastCoin));
    const std::size_t templatesBefore = content().Templates().ObjectCount();
    const Steps steps = ReadInSteps("Field");
    EXPECT_TRUE(steps.failed);
    EXPECT_EQ(steps.scene, nullptr);
    EXPECT_GT(steps.count, 2) << "found in a later share";
    ASSERT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(LastLine().find("scenes/Field.json: " + GetParam().error), std::string::npos) << LastLine();
    EXPECT_EQ(content().Templates().ObjectCount(), templatesBefore);
    EXPECT_EQ(content().GetScene("Field"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 1u) << "remembered, not read again";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadFieldTest,
    ::testing::Values(
        // The last coin is on line 2 + 40 x 102 - 1, its closing brace at column 126.
        BadFieldCase{"BadJson", ", \"active\": tru", "line 4081, column 126: bad JSON: syntax error"},
        BadFieldCase{"UnknownKey", ", \"colour\": 1", "Row39/Coin99: unknown key \"colour\""},
        BadFieldCase{"ChildNotAnObject", ", \"children\": [{\"name\": \"Spark\"}, 3]",
                     "Row39/Coin99: children[1]: expected an object {...}, got 3"},
        BadFieldCase{"RefToNothing",
                     ", \"children\": [{\"name\": \"L\", \"components\": [{\"type\": \"Linker\", \"fields\": "
                     "{\"m_Target\": {\"ref\": \"Row1/Coin200\"}}}]}]",
                     "Row39/Coin99/L: m_Target"}),
    [](const ::testing::TestParamInfo<BadFieldCase>& info) { return std::string(info.param.name); });

// A second list of children under one name: the parser keeps the last, and
// so does a read in parts.
TEST_F(SceneReadTest, ALaterListOfTheSameNameIsTheOneKept) {
    Write("scenes/Twice", R"({"objects": [{"name": "Row", "children": [{"name": "First"}],
                                                   "children": [{"name": "Second"}, {"name": "Third"}]}]})");
    const SceneTemplate* scene = content().GetScene("Twice");
    ASSERT_NE(scene, nullptr) << LastLine();
    const auto& children = scene->roots[0]->GetTransform().Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->Object().Name(), "Second");
}

}  // namespace
