/*
 * Checks how a text file is read into memory: its whole content on success, or no value and a
 * short reason in the error string. The fixture makes a folder before each of its tests and
 * removes it with its content afterwards. The size limit is tried with a small value passed in and
 * with the default one.
 */
#include "Platform/Core/FileText.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("brindle-filetext-" + std::to_string(::getpid()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(m_Dir / name, std::ios::binary) << text;
        return m_Dir / name;
    }

    fs::path m_Dir;
};

TEST_F(FileTextTest, ReadsAWholeFileUpToTheLimit) {
    std::string error;
    EXPECT_EQ(Platform::ReadTextFile(Write("empty.json", ""), error), "");
    // The limit is inclusive: this text is 5 bytes and passes with a limit of 5, while the next is
    // 6 bytes and is refused.
    EXPECT_EQ(Platform::ReadTextFile(Write("four.json", "{\"a\"}"), error, 5), "{\"a\"}");
    EXPECT_EQ(Platform::ReadTextFile(Write("five.json", "{\"ab\"}"), error, 5), std::nullopt);
    EXPECT_EQ(error, "larger than 5 bytes");
}

TEST_F(FileTextTest, RefusesWhatIsNotARegularFileWithOneReason) {
    const fs::path pipe = m_Dir / "pipe";
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that simply opened it could hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {m_Dir / "missing.json", "no such file"},
        {m_Dir / "missing" / "below.json", "no such file"},
        {m_Dir, "a folder, not a file"},
        {"/dev/zero", "a device, not a file"},
        {pipe, "a pipe, not a file"},
    };
    for (const auto& row : cases) {
        std::string error;
        EXPECT_EQ(Platform::ReadTextFile(row.path, error), std::nullopt) << row.path;
        EXPECT_EQ(error, row.reason) << row.path;
    }
}

TEST(FileTextLimitTest, TheStatedLimitIsSixteenMebibytes) {
    // Seeking to the limit and writing one byte gives a file one byte too long without writing the
    // 16 MiB before it.
    const fs::path file = fs::temp_directory_path() / ("brindle-big-" + std::to_string(::getpid()));
    { std::ofstream(file, std::ios::binary).seekp(Platform::MaxTextFileBytes) << 'x'; }
    std::string error;
    EXPECT_EQ(Platform::ReadTextFile(file, error), std::nullopt);
    EXPECT_EQ(error, "larger than 16 MiB");
    fs::remove(file);
}

}  // namespace
