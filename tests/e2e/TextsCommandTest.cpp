// `brindle --texts LANG`: every text id of the language's table, a tab and
// the text as the game draws it, one a line; a language without a table is
// one message and exit code 2.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/BrindleProcess.h"

namespace BrindleTest {
namespace {

TEST(TextsCommandTest, PrintsEachTextAsDrawnOneALine) {
    const ProcessResult persian = RunBrindle({"--texts", "FA"});
    ASSERT_EQ(persian.exitCode, 0) << persian.err;
    const std::vector<std::string> lines = Lines(persian.out);
    EXPECT_GT(lines.size(), 20u);
    for (const std::string& line : lines) EXPECT_NE(line.find('\t'), std::string::npos) << line;
    // As Debian's fribidi prints "ادامه", and the two lines of the shot hint each on their own, "\n" between.
    EXPECT_NE(persian.out.find("CONTINUE\tﻪﻣﺍﺩﺍ\n"), std::string::npos) << persian.out;
    EXPECT_NE(persian.out.find("SHOOT_HINT\tﺕﻮﺷ ﯼﺍﺮﺑ\\n!ﻥﺰﺑ ﻩﺯﺍﻭﺭﺩ ﯼﻭﺭ\n"), std::string::npos) << persian.out;
    EXPECT_NE(persian.out.find("LANGUAGE_ALLIGNMENT\tRTL\n"), std::string::npos);

    const ProcessResult english = RunBrindle({"--texts", "EN"});
    ASSERT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(Lines(english.out).size(), lines.size()) << "both tables hold every text";
    EXPECT_NE(english.out.find("SHOOT_HINT\tTap the goal\\nto shoot!\n"), std::string::npos) << english.out;
}

TEST(TextsCommandTest, ALanguageWithoutATableIsOneMessageAndExitTwo) {
    for (const char* language : {"DE", "fa"}) {
        const ProcessResult run = RunBrindle({"--texts", language});
        EXPECT_EQ(run.exitCode, 2) << language;
        EXPECT_EQ(run.out, "") << language;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

}  // namespace
}  // namespace BrindleTest
