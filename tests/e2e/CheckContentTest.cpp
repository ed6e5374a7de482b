// `brindle --check-content`: a content author's whole-tree check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/BrindleProcess.h"
#include "e2e/ContentPaths.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

struct ContentTree {
    const char* name;
    fs::path (*root)();
    const char* brokenFile;  // content path of the file to break in a copy
};

class CheckContentTest : public ::testing::TestWithParam<ContentTree> {
protected:
    void SetUp() override {
        if (!fs::exists(GetParam().root() / GetParam().brokenFile)) GTEST_SKIP() << "no " << GetParam().brokenFile;
    }
};

TEST_P(CheckContentTest, PassesOnTheTree) {
    const ProcessResult run = RunBrindle({"--check-content", "--content", GetParam().root().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "content ok\n");
    EXPECT_EQ(run.err, "");
}

TEST_P(CheckContentTest, FailsOnABrokenCopyNamingTheFile) {
    TempDir copy;
    fs::copy(GetParam().root(), copy.Path(), fs::copy_options::recursive);
    const fs::path broken = copy / GetParam().brokenFile;
    std::ofstream(broken, std::ios::trunc) << "{\"objects\": [ {\"name\": \"Half\", ";

    const ProcessResult run = RunBrindle({"--check-content", "--content", copy.Path().string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().brokenFile), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line:\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(Trees, CheckContentTest,
                         ::testing::Values(ContentTree{"Fixture", FixtureContent, "scenes/Level_1.json"},
                                           ContentTree{"FixturePrefab", FixtureContent, "prefabs/Coin.json"},
                                           ContentTree{"Game", RealContent, "scenes/Level_1.json"}),
                         [](const ::testing::TestParamInfo<ContentTree>& info) {
                             return std::string(info.param.name);
                         });

// The fixture tree with one fault an author or a bad copy could make. The
// check and a run each end with one clear error and exit 1: no crash.
struct BrokenCopy {
    const char* name;
    void (*breakIt)(const fs::path& root);
    const char* expected;  // in the check's one line and in the run's errors
};

void PrintTo(const BrokenCopy& broken, std::ostream* out) { *out << broken.name; }

void Overwrite(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

void MakeFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file);
}

// The coin with `levels` objects, one inside the other.
std::string CoinNested(int levels) {
    std::string open, close;
    for (int i = 1; i < levels; ++i) {
        open += R"({"name": "L", "children": [)";
        close += "]}";
    }
    return R"({"object": {"name": "Coin", "children": [)" + open + R"({"name": "L"})" + close + "]}}";
}

const BrokenCopy BrokenCopies[] = {
    // The game cannot start: the check may not say yes.
    {"EmptyFolder",
     [](const fs::path& root) {
         fs::remove_all(root);
         fs::create_directory(root);
     },
     "scenes/Level_1.json: no such file"},
    {"NoFirstScene", [](const fs::path& root) { fs::remove(root / "scenes/Level_1.json"); },
     "scenes/Level_1.json: no such file"},
    {"FirstSceneIsAFolder", [](const fs::path& root) { MakeFolder(root / "scenes/Level_1.json"); },
     "scenes/Level_1.json: a folder, not a file"},
    {"PrefabThatIsAFolder", [](const fs::path& root) { MakeFolder(root / "prefabs/Coin.json"); },
     "prefabs/Coin.json: a folder, not a file"},
    {"HugeNumberInTheScene",
     [](const fs::path& root) { Overwrite(root / "scenes/Level_1.json", R"({"fog": {"start": 1e999}})"); },
     "scenes/Level_1.json: fog: start: the number 1e999 is out of range"},
    {"HugeNumberInAPrefab",
     [](const fs::path& root) {
         Overwrite(root / "prefabs/Coin.json", R"({"object": {"name": "Coin", "scale": [1, 1, -1e999]}})");
     },
     "prefabs/Coin.json: Coin: scale: the number -1e999 is out of range"},
    {"ListsNestedAHundredThousandDeep",
     [](const fs::path& root) {
         Overwrite(root / "prefabs/Coin.json", R"({"object": {"name": "Coin", "scale": )" + std::string(100000, '[') +
                                                   std::string(100000, ']') + "}}");
     },
     "prefabs/Coin.json: line 1, column 291: lists and objects nest deeper than 256 levels"},
    {"PrefabNestedTwentyThousandDeep",
     [](const fs::path& root) { Overwrite(root / "prefabs/Coin.json", CoinNested(20000)); },
     "prefabs/Coin.json: line 1, column 3469: lists and objects nest deeper than 256 levels"},
    {"PrefabNestedDeeperThanObjectsMay",
     [](const fs::path& root) { Overwrite(root / "prefabs/Coin.json", CoinNested(80)); },
     "objects nest deeper than 64 levels"},
    {"PrefabsCopyingOneAnotherAThousandDeep",
     [](const fs::path& root) {
         for (int i = 0; i < 1000; ++i)
             Overwrite(
                 root / ("prefabs/C" + std::to_string(i) + ".json"),
                 R"({"object": {"name": "C", "children": [{"prefab": "prefabs/C)" + std::to_string(i + 1) + R"("}]}})");
         Overwrite(root / "prefabs/Coin.json",
                   R"({"object": {"name": "Coin", "children": [{"prefab": "prefabs/C0"}]}})");
     },
     "files need one another more than 16 deep: "},
};

class BrokenCopyTest : public ::testing::TestWithParam<BrokenCopy> {
protected:
    void SetUp() override {
        fs::copy(FixtureContent(), copy.Path(), fs::copy_options::recursive);
        GetParam().breakIt(copy.Path());
    }

    TempDir copy;
    TempDir data;
};

TEST_P(BrokenCopyTest, CheckFailsWithOneLineNamingTheFault) {
    const ProcessResult run = RunBrindle({"--check-content", "--content", copy.Path().string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error: " + copy.Path().generic_string() + "/")) << run.err;
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line:\n" << run.err;
}

TEST_P(BrokenCopyTest, RunEndsWithTheContentError) {
    const ProcessResult run = RunBrindle(
        {"--headless", "--frames", "2", "--content", copy.Path().string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(R"(brindle: the first scene "Level_1" did not load)"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenCopyTest, ::testing::ValuesIn(BrokenCopies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
