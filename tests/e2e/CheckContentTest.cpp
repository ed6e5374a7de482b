// `brindle --check-content`: a content author's whole-tree check.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/BrindleProcess.h"
#include "e2e/ContentPaths.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/DiskAudio.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

// One content tree and a file in it to damage. `root` is a function, so the path is worked out
// when a test runs and not when the suite is registered.
struct ContentTree {
    const char* name;
    fs::path (*root)();
    const char* brokenFile;  // content path of the file to break in a copy
};

// Runs each test below once per tree. A tree without its `brokenFile` is skipped rather than
// failed, because a skip in SetUp keeps the test body from running.
class CheckContentTest : public ::testing::TestWithParam<ContentTree> {
protected:
    void SetUp() override {
        if (!fs::exists(GetParam().root() / GetParam().brokenFile)) GTEST_SKIP() << "no " << GetParam().brokenFile;
    }
};

// A good tree gives exactly one line on stdout and nothing on stderr, so even a stray warning
// fails this test.
TEST_P(CheckContentTest, PassesOnTheTree) {
    const ProcessResult run = RunBrindle({"--check-content", "--content", GetParam().root().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "content ok\n");
    EXPECT_EQ(run.err, "");
}

TEST_P(CheckContentTest, FailsOnABrokenCopyNamingTheFile) {
    TempDir copy;
    // Copies what is inside the root straight into the temporary folder, so content paths such as
    // scenes/Level_1.json hold there too. The original tree stays untouched.
    fs::copy(GetParam().root(), copy.Path(), fs::copy_options::recursive);
    const fs::path broken = copy / GetParam().brokenFile;
    // The JSON stops in the middle of a list. The stream is a temporary, closed at the end of this
    // statement, so the text is on disk before brindle starts.
    std::ofstream(broken, std::ios::trunc) << "{\"objects\": [ {\"name\": \"Half\", ";

    const ProcessResult run = RunBrindle({"--check-content", "--content", copy.Path().string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().brokenFile), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line:\n" << run.err;
}

// The first two entries share one tree and differ only in the file they break, a scene or a
// prefab. The names end up in the test names, as in
// Trees/CheckContentTest.PassesOnTheTree/Fixture, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Trees, CheckContentTest,
                         ::testing::Values(ContentTree{"Fixture", FixtureContent, "scenes/Level_1.json"},
                                           ContentTree{"FixturePrefab", FixtureContent, "prefabs/Coin.json"},
                                           ContentTree{"Game", RealContent, "scenes/Level_1.json"}),
                         [](const ::testing::TestParamInfo<ContentTree>& info) {
                             return std::string(info.param.name);
                         });

// The fixture tree with one fault an author or a bad copy could make. The
// check and a run of the game scene each end with one clear error and exit
// 1: no crash.
struct BrokenCopy {
    // Becomes the end of the test's name, so it must be unique within its list and free of spaces
    // and punctuation.
    const char* name;
    // Gets the root of a fresh copy of the fixture tree and may change anything below it. A plain
    // function pointer takes only lambdas that capture nothing.
    void (*breakIt)(const fs::path& root);
    const char* expected;  // in the check's one line and in the run's errors
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const BrokenCopy& broken, std::ostream* out) { *out << broken.name; }

// Replaces the whole file, or creates it if its folder exists. The temporary stream closes, and so
// flushes, before the function returns.
void Overwrite(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

// The file has to go first: a folder cannot be created at a path that a file holds.
void MakeFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file);
}

// The coin with `levels` objects, one inside the other.
std::string CoinNested(int levels) {
    // Each turn adds one object around the innermost one, so `levels` - 1 turns make `levels`
    // objects. With 3, two are opened, the plain "L" goes inside, and `close` ends both. Every
    // turn nests the JSON two deeper, once for the object and once for its list of children.
    std::string open, close;
    for (int i = 1; i < levels; ++i) {
        open += R"({"name": "L", "children": [)";
        close += "]}";
    }
    return R"({"object": {"name": "Coin", "children": [)" + open + R"({"name": "L"})" + close + "]}}";
}

// The expected texts are parts of the message, found anywhere in the errors. BrokenCopyTest runs
// each case twice, through the check and through a real run, so both must word the fault alike.
const BrokenCopy BrokenCopies[] = {
    // The game cannot start: the check may not say yes.
    {"EmptyFolder",
     [](const fs::path& root) {
         // The folder itself is made again, so the fault is a missing scene and not a missing
         // content root.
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
         // The column follows from this text. 37 characters with two open objects come before the
         // brackets, so the 254th bracket, at column 37 + 254 = 291, reaches level 256. The next
         // one is too deep, and the message gives the column just before it. Changing the text in
         // front moves the number.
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
         // Coin needs C0, C0 needs C1, and so on up to C999. That one names C1000, which is not
         // written, but the limit of 16 is met long before. Each file is shallow by itself, so
         // only the chain between files can be at fault.
         for (int i = 0; i < 1000; ++i)
             Overwrite(
                 root / ("prefabs/C" + std::to_string(i) + ".json"),
                 R"({"object": {"name": "C", "children": [{"prefab": "prefabs/C)" + std::to_string(i + 1) + R"("}]}})");
         Overwrite(root / "prefabs/Coin.json",
                   R"({"object": {"name": "Coin", "children": [{"prefab": "prefabs/C0"}]}})");
     },
     "files need one another more than 16 deep: "},
};

// Gives every test its own damaged copy of the fixture tree, so cases cannot affect one another.
// The suites further down derive from it to reuse this setup with other lists of faults.
class BrokenCopyTest : public ::testing::TestWithParam<BrokenCopy> {
protected:
    void SetUp() override {
        fs::copy(FixtureContent(), copy.Path(), fs::copy_options::recursive);
        GetParam().breakIt(copy.Path());
    }

    TempDir copy;
    // Passed as --data-dir by the test that really runs the game.
    TempDir data;
};

// The game scene first, as a run of it would load it.
const std::vector<std::string> FromTheGameScene{"--scene", "Level_1"};

// Holds the check to its form: exit 1, silent stdout, and a single line on stderr that starts with
// "error: " and the full path of a file in the copy. `more` is added after the fixed arguments.
void ExpectCheckFailsWithOneLine(const fs::path& copy, const std::string& expected,
                                 const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments{"--check-content", "--content", copy.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const ProcessResult run = RunBrindle(arguments);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error: " + copy.generic_string() + "/")) << run.err;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line:\n" << run.err;
}

// Starting from the game scene matters for the cases that damage Level_1.json. Without --scene, a
// missing one is reported as a scene the menu's code leads to, as NoGameScene expects, and not by
// its path first.
TEST_P(BrokenCopyTest, CheckFailsWithOneLineNamingTheFault) {
    ExpectCheckFailsWithOneLine(copy.Path(), GetParam().expected, FromTheGameScene);
}

// The run may print more than one line, so only the two needed parts are looked for: the fault
// itself and the scene that failed because of it.
TEST_P(BrokenCopyTest, RunEndsWithTheContentError) {
    const ProcessResult run = RunBrindle({"--headless", "--frames", "2", "--content", copy.Path().string(),
                                          "--data-dir", data.Path().string(), "--scene", "Level_1"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(R"(brindle: the first scene "Level_1" did not load)"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenCopyTest, ::testing::ValuesIn(BrokenCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that content names, read only by a window run (pictures, sounds,
// fonts, meshes): a headless run never meets them, so the check must.
void WriteAsset(const fs::path& root, const std::string& path, const std::string& type, const std::string& fields) {
    // `path` has no ".json" and may lie in a folder the fixture tree lacks, hence the folders made
    // first. `fields` goes in as raw JSON, so the caller brings the braces and any escapes.
    fs::create_directories((root / path).parent_path());
    Overwrite(root / (path + ".json"), R"({"asset": ")" + type + R"(", "fields": )" + fields + "}");
}

// Writes only the asset that names the picture. The picture itself is left to the caller, and that
// is how the missing-file case comes about.
void WritePicture(const fs::path& root, const std::string& file) {
    WriteAsset(root, "textures/Back", "Texture", R"({"file": ")" + file + R"("})");
}

void WriteClip(const fs::path& root, const std::string& file) {
    WriteAsset(root, "sounds/Click", "AudioClip", R"({"name": "Click", "file": ")" + file + R"("})");
}

// The coin drawn with `mesh`, whose file holds `submeshes` (none: no file).
void WriteCoinMesh(const fs::path& root, const std::string& mesh, const char* submeshes) {
    // The renderer sits on a child named "Model", which is why the expected messages speak of
    // Coin/Model. This prefab replaces the fixture's coin entirely.
    Overwrite(root / "prefabs/Coin.json", R"({"object": {"name": "Coin", "children": [{"name": "Model", "components": )"
                                          R"([{"type": "MeshRenderer", "fields": {"mesh": ")" +
                                              mesh + R"("}}]}]}})");
    if (submeshes) WriteAsset(root, "meshes/" + mesh, "Mesh", std::string(R"({"submeshes": )") + submeshes + "}");
}

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The CRC-32 that PNG uses, worked out bit by bit. Without correct sums a decoder could refuse the
// picture for those, and the test would not reach the size limit.
std::uint32_t PngCrc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 8192 becomes the bytes 00 00 20 00.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length counts `data` alone, while the checksum covers the type and the data. An empty chunk
// therefore still takes 12 bytes.
std::string PngChunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(PngCrc(type + data));
}

// A picture file of a few dozen bytes whose header claims `side` x `side`
// pixels: 256 MiB decoded at 8192.
std::string PictureBomb(std::uint32_t side) {
    // The header is 13 bytes: both sides, then 8 bits per channel, colour type 6 (RGBA) and three
    // zeros. Four bytes a pixel make 8192 x 8192 x 4 = 256 MiB.
    const std::string header = BigEndian(side) + BigEndian(side) + std::string{8, 6, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", "") + PngChunk("IEND", "");
}

// Worked out once, before main runs. The lambdas below can use it without a capture because it is
// a global.
const fs::path RealPicture = RealContent() / "textures/ui/back.png";

// Here the expected texts are matched against the check only, since a headless run does not open
// these files.
const BrokenCopy BrokenFiles[] = {
    {"TruncatedPicture",
     [](const fs::path& root) {
         // The first half of a real picture keeps a valid start, so it is told apart from the
         // empty file of the next case. The case needs the game's own content: with no picture to
         // read, the copy would be empty too.
         WritePicture(root, "textures/back.png");
         const std::string png = ReadBytes(RealPicture);
         Overwrite(root / "textures/back.png", png.substr(0, png.size() / 2));
     },
     R"(textures/Back.json: file "textures/back.png": a damaged PNG picture)"},
    {"EmptyPicture",
     [](const fs::path& root) {
         WritePicture(root, "textures/back.png");
         Overwrite(root / "textures/back.png", "");
     },
     R"(textures/Back.json: file "textures/back.png": not a PNG picture)"},
    {"PictureBomb",
     [](const fs::path& root) {
         WritePicture(root, "textures/back.png");
         // The claimed 8192 is over the limit of 2048 for a side, so the size in the header alone
         // is enough to refuse it.
         Overwrite(root / "textures/back.png", PictureBomb(8192));
     },
     "a picture of 8192 x 8192 pixels; each side must be 1 to 2048"},
    {"MissingPicture", [](const fs::path& root) { WritePicture(root, "textures/gone.png"); },
     R"(textures/Back.json: file "textures/gone.png": no such file)"},
    {"PictureOutsideTheContent", [](const fs::path& root) { WritePicture(root, "../../back.png"); },
     R"(textures/Back.json: file "../../back.png": must be a path inside content/)"},
    {"DamagedSound",
     [](const fs::path& root) {
         WriteClip(root, "sounds/click.wav");
         // RIFF and WAVE stand where a WAV file has them, so a look at those two marks is not
         // enough to find the fault.
         Overwrite(root / "sounds/click.wav", "RIFF....WAVEfmt not really");
     },
     R"(sounds/Click.json: sound clip "Click": file "sounds/click.wav": not a WAV sound)"},
    {"MissingSound", [](const fs::path& root) { WriteClip(root, "sounds/gone.wav"); },
     R"(sounds/Click.json: sound clip "Click": file "sounds/gone.wav": no such file)"},
    // 2 KB that the device would get as 40 minutes of sound.
    {"SoundOfOneFrameASecond",
     [](const fs::path& root) {
         WriteClip(root, "sounds/click.wav");
         BrindleTest::WriteTone(root / "sounds/click.wav", 1000.0, 0.1, 1);
     },
     "a clip may last at most 180 s"},
    // SDL would set aside what the header claims before reading a byte.
    {"SoundClaimingGigabytes",
     [](const fs::path& root) {
         WriteClip(root, "sounds/click.wav");
         BrindleTest::WriteTone(root / "sounds/click.wav", 0.1);
         // Opening for both reading and writing keeps the file's contents. With `out` alone the
         // tone would be cut to nothing.
         std::fstream wav(root / "sounds/click.wav", std::ios::in | std::ios::out | std::ios::binary);
         // Byte 40 is the size of the data chunk in a plain 44-byte WAV header, lowest byte first.
         // C0 5E 15 B8 reads as 0xB8155EC0, the 3088408256 in the message, while the real data
         // stays at 4410 bytes.
         wav.seekp(40);
         wav.write("\xC0\x5E\x15\xB8", 4);
     },
     "its data claims 3088408256 bytes, and the file holds 4410"},
    {"SoundOutsideTheContent", [](const fs::path& root) { WriteClip(root, "../../../../dev/urandom"); },
     R"(sounds/Click.json: sound clip "Click": the file "../../../../dev/urandom" must be a path inside content/)"},
    // Found before the system's copy, as the game finds it: every text would be blank.
    {"GarbageDefaultFont",
     [](const fs::path& root) {
         fs::create_directories(root / "fonts");
         // The expected text stops at the opening bracket, so whatever follows it is not pinned
         // down.
         Overwrite(root / "fonts/DejaVuSans-Bold.ttf", "not a font at all");
     },
     R"(fonts/DejaVuSans-Bold.ttf: the default font "fonts/DejaVuSans-Bold.ttf" ()"},
    {"MissingFont",
     [](const fs::path& root) { WriteAsset(root, "fonts/Bold", "Font", R"({"file": "fonts/NoSuchFont.ttf"})"); },
     R"(fonts/Bold.json: font "fonts/NoSuchFont.ttf": no such file)"},
    // The system's serif face has no Persian letters: the Persian texts would be boxes.
    {"FontWithoutTheTablesLetters",
     // A Persian table whose font lacks its letters.
     [](const fs::path& root) {
         // The copy holds no such font file, so the case relies on the system's DejaVu Serif at
         // the path in the expected text. That text ends at "U+", leaving open which missing
         // letter is reported.
         WriteAsset(root, "fonts/Bold", "Font", R"({"file": "fonts/DejaVuSerif.ttf"})");
         WriteAsset(root, "data/LocalizationSettings", "LocalizationSettings", R"({"languages": ["FA"]})");
         fs::create_directories(root / "localization");
         Overwrite(root / "localization/FA.json",
                   R"({"texts": {"CONTINUE": "ادامه"}, "assets": {"font": "fonts/Bold"}})");
     },
     R"(fonts/Bold.json: font "fonts/DejaVuSerif.ttf" (/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf): has no glyph for U+)"},
    {"RendererNamingAMissingMesh", [](const fs::path& root) { WriteCoinMesh(root, "Ghost", nullptr); },
     R"(prefabs/Coin.json: Coin/Model: MeshRenderer: mesh "Ghost": )"},
    {"RendererNamingNoMesh", [](const fs::path& root) { WriteCoinMesh(root, "", nullptr); },
     "prefabs/Coin.json: Coin/Model: MeshRenderer: names no mesh"},
    {"MeshFarOut",
     [](const fs::path& root) {
         // Positions are a flat list with three numbers a point, so index 3 is the x of the second
         // point. 3.4e38 still fits in a float, so it is refused for its size and not as a number
         // out of range.
         WriteCoinMesh(root, "Coin", R"([{"positions": [0,0,0, 3.4e38,0,0, 0,1,0], "triangles": [0,1,2]}])");
     },
     "meshes/Coin.json: submeshes[0]: positions[3]: "},
    {"MeshWithoutTriangles",
     [](const fs::path& root) { WriteCoinMesh(root, "Coin", R"([{"positions": [0,0,0], "triangles": []}])"); },
     "meshes/Coin.json: submeshes: not one triangle"},
};

// A suite of its own, because a TEST_P runs for every list given to its fixture. Sharing
// BrokenCopyTest would send these files through the headless run as well, which does not open
// them.
class BrokenFileTest : public BrokenCopyTest {};

TEST_P(BrokenFileTest, CheckFailsWithOneLineNamingTheFault) {
    ExpectCheckFailsWithOneLine(copy.Path(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, ::testing::ValuesIn(BrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Scenes a run reaches by name: the first scene, the splash's next one and
// those the game's code loads (the menu from the game scene, the game scene
// from the level buttons). A missing one is one line naming it, though no
// file of the tree is broken.
void LeadTheSplashTo(const fs::path& root, const std::string& scene) {
    // Replaces the whole splash scene with a single object, whose name and field appear in the
    // expected message. `scene` is put in as it stands and need not exist.
    Overwrite(root / "scenes/Splash.json", R"({"objects": [{"name": "Splash", "components": )"
                                           R"([{"type": "SplashScreenControl", "fields": {"m_NextSceneName": ")" +
                                               scene + R"("}}]}]})");
}

// These checks run without --scene, so the splash scene is where the search for scenes begins.
const BrokenCopy MissingScenes[] = {
    {"NoSplash", [](const fs::path& root) { fs::remove(root / "scenes/Splash.json"); },
     "scenes/Splash.json: no such file"},
    {"SplashLeadingNowhere", [](const fs::path& root) { LeadTheSplashTo(root, "StartMenuu"); },
     R"(scenes/Splash.json: Splash: m_NextSceneName: the scene "StartMenuu" did not load: )"},
    // Only the code leads there now.
    {"NoMenuScene",
     [](const fs::path& root) {
         // The splash must stop leading to the menu first. Otherwise the missing menu could be
         // reported as the splash's next scene, and the route through the game's code would go
         // untested.
         LeadTheSplashTo(root, "Level_1");
         fs::remove(root / "scenes/StartMenu.json");
     },
     R"(error: the game's code (the game scene's back and exit buttons): the scene "StartMenu" did not load: )"},
    {"NoGameScene", [](const fs::path& root) { fs::remove(root / "scenes/Level_1.json"); },
     R"(error: the game's code (the level buttons of the menu): the scene "Level_1" did not load: )"},
};

class MissingSceneTest : public BrokenCopyTest {};

// Does not use the shared helper, because a fault found through the game's code starts with
// "error: the game's code" and not with a path. The path in the copy's scenes folder must still
// appear somewhere in the line.
TEST_P(MissingSceneTest, CheckFailsWithOneLineNamingTheScene) {
    const ProcessResult run = RunBrindle({"--check-content", "--content", copy.Path().string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(copy.Path().generic_string() + "/scenes/"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line:\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MissingSceneTest, ::testing::ValuesIn(MissingScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
