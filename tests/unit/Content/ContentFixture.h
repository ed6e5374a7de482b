/*
 * Each test builds its own folder and engine. The constructor points the engine at the folder and
 * registers the classes, so a test body can write files with Write and load them through content()
 * straight away. What went wrong in a load is read back from the log, through LastLine or log().
 * The destructor removes the folder.
 */
#pragma once
// A fresh engine over a content folder of its own (a temporary directory
// that the test writes files into), with the test classes registered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Platform/Core/Engine.h"
#include "unit/Content/ContentTestTypes.h"

namespace ContentTest {

inline std::filesystem::path FreshTemporaryFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Names of parameterised tests contain '/', which would turn one folder name into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '-';
    return std::filesystem::temp_directory_path() / ("brindle-" + name + "-" + std::to_string(std::random_device{}()));
}

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() : root(FreshTemporaryFolder()), engine(Settings(root)) {
        std::filesystem::create_directories(root);
        engine.Registry().AddComponent<Speedy>();
        engine.Registry().AddComponent<Linker>();
        engine.Registry().AddComponent<Door>();
        engine.Registry().AddAsset<Skin>();
        engine.Registry().AddAsset<Palette>();
    }
    ~ContentFixture() override {
        // With an error_code a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    static Platform::EngineSettings Settings(const std::filesystem::path& contentRoot) {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.contentRoot = contentRoot;
        return settings;
    }

    // Writes content/<path>.json.
    void Write(const std::string& path, const std::string& text) {
        const auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load reads it.
        std::ofstream(file) << text;
    }

    Platform::ContentLibrary& content() { return engine.Content(); }
    Platform::Log& log() { return engine.GetLog(); }
    std::string LastLine() { return log().Lines().empty() ? "" : log().Lines().back().text; }

    // Must stay declared before engine: members are initialised in declaration order, and the
    // engine's settings are built from root.
    std::filesystem::path root;
    Platform::Engine engine;
};

}  // namespace ContentTest
