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

}  // namespace
}  // namespace BrindleTest
