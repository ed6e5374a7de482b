/*
 * Feeds the content loader small broken files and checks how each failure is reported and what
 * stays behind. Each row of a table holds the files to write, the thing to ask for and the error
 * line expected; one parameterised test runs every row through the same steps, in which the log
 * and the count of kept template objects are the evidence. The text helpers build JSON too deep or
 * too repetitive to write by hand. Two plain tests follow: one for trees and file chains exactly
 * at the limits, which must load, and one for how a cause is passed on to the file that depends on
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Copier.h"
#include "Platform/Core/Scene.h"
#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

// Selects the loader call that Request makes for a row, and with it how the row's path is read.
enum class Kind { Scene, Prefab, Asset };

// One row of the table. The members with defaults come last so that most rows can stop after the
// expected text; a row that needs only a later one must still fill those before it, as
// SceneThatIsAFolder does with 1 and {}.
struct BadFile {
    const char* name;
    // Content path without ".json", then the file's raw text. Left empty when the point of the row
    // is that nothing, or only a folder, is there.
    std::vector<std::pair<std::string, std::string>> files;
    Kind kind;
    std::string path;                           // scene name or content path asked for
    std::string expected;                       // a fragment of the requested file's error line
    // The exact number of error lines for the whole request, not a minimum. MissingPrefab has 2:
    // one for the prefab and one for the scene that wanted it.
    std::size_t errors = 1;                     // more when a file it needs is bad too
    std::vector<std::string> goodPrefabs = {};  // loaded first: they stay, whatever else fails
    std::vector<std::string> folders = {};      // content paths made folders where their file belongs
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. With it, a failing row is shown by its name.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// A Horse prefab whose Speedy has these fields.
std::string HorseWith(const std::string& fields) {
    // The fields go in as raw text, unescaped, so a row can pass numbers that no float or double
    // could carry. ListsNestedTooDeep expects an error at a fixed column on this one line, so a
    // change to the text before the fields moves that column.
    return R"({"object": {"name": "Horse", "components": [{"type": "Speedy", "fields": {)" + fields + "}}]}}";
}

// Nested(2, "1") gives [[1]], and an empty inside gives an empty innermost list. The level count
// must not be negative: the cast would turn it into an enormous length.
std::string Nested(int levels, const std::string& inside) {
    return std::string(static_cast<std::size_t>(levels), '[') + inside +
           std::string(static_cast<std::size_t>(levels), ']');
}

// An object named `name` with `levels - 1` objects named "L" below it, one
// inside the other; `innermost` is the last one's OBJECT text.
std::string NestedObjects(const std::string& name, int levels, const std::string& innermost = R"({"name": "L"})") {
    // Builds from the inside out: the text starts as the deepest object, and each pass wraps one
    // parent around it.
    std::string text = innermost;
    // Makes levels - 1 wraps, the last of which is the outermost and takes the name. For "Deep"
    // and 3 levels, pass 1 puts an L around the innermost L and pass 2 puts Deep around both. With
    // 1 level there is no pass, so the innermost text comes back as it is and the name goes
    // unused.
    for (int i = 1; i < levels; ++i)
        text = R"({"name": ")" + (i == levels - 1 ? name : std::string("L")) + R"(", "children": [)" + text + "]}";
    return text;
}

// Wraps an OBJECT text in the outer form of a prefab file.
std::string Prefab(const std::string& object) { return R"({"object": )" + object + "}"; }

// Files named `stem` 0 to count - 1, each made by `make` from the number.
std::vector<std::pair<std::string, std::string>> Chain(const std::string& stem, int count, std::string (*make)(int)) {
    // When make points each file at the next number, the last file names one that is not written
    // here. The rows of 20 hit the depth limit before reaching that end; a chain that should load
    // needs its last file written separately.
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < count; ++i) files.emplace_back(stem + std::to_string(i), make(i));
    return files;
}

// The child has no name of its own, which is why the expected error calls it children[0].
std::string PrefabCopyingTheNext(int i) {
    return Prefab(R"({"name": "P", "children": [{"prefab": "prefabs/P)" + std::to_string(i + 1) + R"("}]})");
}

// Links by a field that points at the next asset instead of copying it, so the depth limit is
// tried on plain references as well as on prefab copies.
std::string SkinNamingTheNext(int i) {
    return R"({"asset": "Skin", "fields": {"m_Next": {"asset": "items/S)" + std::to_string(i + 1) + R"("}}})";
}

// Spells out long object paths: 65 nested objects are reported as Deep/, 63 times L/, and a final
// L.
std::string Repeat(const std::string& part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
}

// A 1 and 400 zeros, far past the largest double (about 1.8e308) without using an exponent. The
// expected message quotes just its first 40 characters. It must be defined above the table, since
// objects in one source file are initialised in order and the table's rows read it.
const std::string TenToThe400 = "1" + std::string(400, '0');

// Several rows sit just past a limit. In CopyNestingTooDeep the copy's root takes level 30 itself,
// so 40 levels end at 30 + 40 - 1 = 69, over 64. In the chain rows files 0 to 15 are open when
// number 16 is refused; each of those 16 then fails and logs a line, hence 16 errors. 1e39 fits a
// double but not a float, so it tests the field's range and not the parser's.
// CopyCycleThroughAnAsset fails because the loop contains prefab copies, and logs one line for
// each of its three files.
const BadFile BadFiles[] = {
    {"UnknownComponentType",
     {{"prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Coyn"}]}})"}},
     Kind::Prefab,
     "prefabs/Coin",
     R"(prefabs/Coin.json: Coin: components[0]: unknown component type "Coyn")"},
    {"UnknownField",
     {{"prefabs/Horse", R"({"object": {"name": "Horse", "components": [{"type": "Speedy", "fields": {"Sped": 2}}]}})"}},
     Kind::Prefab,
     "prefabs/Horse",
     R"(Horse: field "Sped" is not a field of Speedy)"},
    {"UnknownAssetField",
     {{"items/Gold", R"({"asset": "Skin", "fields": {"m_Prize": 3}})"}},
     Kind::Asset,
     "items/Gold",
     R"(items/Gold.json: field "m_Prize" is not a field of Skin)"},
    {"FloatForInteger",
     {{"scenes/Level",
       R"({"objects": [{"name": "Game", "children": [{"name": "Horse", "components": [
           {"type": "Speedy", "fields": {"m_Count": 1.5}}]}]}]})"}},
     Kind::Scene,
     "Level",
     "scenes/Level.json: Game/Horse: m_Count: expected an integer, got 1.5"},
    {"StringInBoolList",
     {{"prefabs/Horse",
       R"({"object": {"name": "Horse", "components": [{"type": "Speedy", "fields": {"m_Flags": [true, "yes"]}}]}})"}},
     Kind::Prefab,
     "prefabs/Horse",
     R"(Horse: m_Flags[1]: expected true or false, got "yes")"},
    {"TextInNestedList",
     {{"prefabs/Horse",
       R"({"object": {"name": "Horse", "components": [{"type": "Speedy", "fields": {"m_Grid": [[1], [2, "x"]]}}]}})"}},
     Kind::Prefab,
     "prefabs/Horse",
     R"(Horse: m_Grid[1][1]: expected a number, got "x")"},
    {"IntegerTooLarge",
     {{"items/Gold", R"({"asset": "Skin", "fields": {"m_Price": 3000000000}})"}},
     Kind::Asset,
     "items/Gold",
     "m_Price: the number 3000000000 is out of range: an integer field holds -2147483648 to 2147483647"},
    {"IntegerTooSmall",
     {{"prefabs/Horse", HorseWith(R"("m_Steps": [1, -2147483649])")}},
     Kind::Prefab,
     "prefabs/Horse",
     "Horse: m_Steps[1]: the number -2147483649 is out of range"},
    {"NumberPastTheFloatRange",
     {{"prefabs/Horse", HorseWith(R"("m_Speed": 1e39)")}},
     Kind::Prefab,
     "prefabs/Horse",
     "Horse: m_Speed: the number 1e+39 is out of range: a number field holds about -3.4e38 to 3.4e38"},
    // Past what a double holds, the parser would stop the whole file.
    {"HugeNumberInFog",
     {{"scenes/Level", R"({"fog": {"start": 1e999}})"}},
     Kind::Scene,
     "Level",
     "scenes/Level.json: fog: start: the number 1e999 is out of range: a number field"},
    {"HugeNegativeNumberInPosition",
     {{"scenes/Level", R"({"objects": [{"name": "Game", "position": [0, -1e400, 0]}]})"}},
     Kind::Scene,
     "Level",
     "Game: position: the number -1e400 is out of range"},
    {"HugeNumberForAnInteger",
     {{"items/Gold", R"({"asset": "Skin", "fields": {"m_Price": 1.5e999}})"}},
     Kind::Asset,
     "items/Gold",
     "items/Gold.json: m_Price: the number 1.5e999 is out of range: an integer field"},
    {"HugeIntegerWithoutExponent",
     {{"prefabs/Horse", HorseWith(R"("m_Count": )" + TenToThe400)}},
     Kind::Prefab,
     "prefabs/Horse",
     "Horse: m_Count: the number " + TenToThe400.substr(0, 40) + "... is out of range"},
    // The fewest digits past what a double holds: 309 nines are about 1e309.
    {"HugeIntegerOfTheFewestDigits",
     {{"prefabs/Horse", HorseWith(R"("m_Speed": )" + std::string(309, '9'))}},
     Kind::Prefab,
     "prefabs/Horse",
     "Horse: m_Speed: the number " + std::string(40, '9') + "... is out of range"},
    {"HugeNumberDeepInAList",
     {{"prefabs/Horse", HorseWith(R"("m_Grid": [[1, 2], [3, 1E+999]])")}},
     Kind::Prefab,
     "prefabs/Horse",
     "Horse: m_Grid[1][1]: the number 1E+999 is out of range"},
    // Every number before it, in text and numbers alike, is still itself.
    {"HugeNumberAfterOthers",
     {{"prefabs/Horse",
       R"({"object": {"name": "Horse \" 1e999 [[", "position": [1, -2.5e3, 3], "components": [
           {"type": "Speedy", "fields": {"m_Steps": [4, 5], "m_Speed": -1e999, "m_Count": 1e999}}]}})"}},
     Kind::Prefab,
     "prefabs/Horse",
     R"(Horse " 1e999 [[: m_Count: the number 1e999 is out of range)"},
    {"HugeNumberAsAName",
     {{"scenes/Level", R"({"objects": [{"name": 1e999}]})"}},
     Kind::Scene,
     "Level",
     R"(objects[0]: "name" must be a string, got 1e999)"},
    {"ObjectsNestedTooDeep",
     {{"prefabs/Deep", Prefab(NestedObjects("Deep", 65))}},
     Kind::Prefab,
     "prefabs/Deep",
     "prefabs/Deep.json: Deep/" + Repeat("L/", 63) + "L: objects nest deeper than 64 levels"},
    {"CopyNestingTooDeep",
     {{"prefabs/Inner", Prefab(NestedObjects("Inner", 40))},
      {"prefabs/Outer", Prefab(NestedObjects("Outer", 30, R"({"name": "Copy", "prefab": "prefabs/Inner"})"))}},
     Kind::Prefab,
     "prefabs/Outer",
     R"(Copy: a copy of "prefabs/Inner" (40 levels) at level 30 would nest objects deeper than 64 levels)",
     1,
     {"prefabs/Inner"}},
    // Each file is read inside the one before; none is deep by itself.
    {"PrefabsCopyingOneAnotherTooDeep", Chain("prefabs/P", 20, PrefabCopyingTheNext), Kind::Prefab, "prefabs/P0",
     "prefabs/P15.json: P: children[0]: files need one another more than 16 deep: prefabs/P0 -> prefabs/P1 -> ", 16},
    {"AssetsNamingOneAnotherTooDeep", Chain("items/S", 20, SkinNamingTheNext), Kind::Asset, "items/S0",
     "files need one another more than 16 deep: items/S0 -> items/S1 -> items/S2 -> items/S3 -> items/S4 -> "
     "items/S5 -> items/S6 -> items/S7 -> items/S8 -> items/S9 -> items/S10 -> items/S11 -> items/S12 -> "
     "items/S13 -> items/S14 -> items/S15 -> items/S16",
     16},
    {"ListsNestedTooDeep",
     {{"prefabs/Horse", HorseWith(R"("m_Grid": )" + Nested(300, "1"))}},
     Kind::Prefab,
     "prefabs/Horse",
     "prefabs/Horse.json: line 1, column 335: lists and objects nest deeper than 256 levels"},
    {"ListsNestedDeepAsTheParserCanGo",
     {{"prefabs/Horse", HorseWith(R"("m_Grid": )" + Nested(100000, ""))}},
     Kind::Prefab,
     "prefabs/Horse",
     "lists and objects nest deeper than 256 levels"},
    {"ShortPosition",
     {{"scenes/Level", R"({"objects": [{"name": "Game", "position": [1, 2]}]})"}},
     Kind::Scene,
     "Level",
     "Game: position: expected [x, y, z], got a list of 2"},
    {"ColorWithFiveNumbers",
     {{"scenes/Level", R"({"fog": {"color": [1, 1, 1, 1, 1]}, "objects": []})"}},
     Kind::Scene,
     "Level",
     "fog: color: expected [r, g, b] or [r, g, b, a]"},
    {"UnknownObjectKey",
     {{"scenes/Level", R"({"objects": [{"name": "Game", "postion": [0, 0, 0]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: unknown key "postion")"},
    {"ObjectWithoutName",
     {{"scenes/Level", R"({"objects": [{"name": "Game", "children": [{"tag": "Player"}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: children[0]: needs a "name")"},
    {"UnknownSceneKey",
     {{"scenes/Level", R"({"objcts": []})"}},
     Kind::Scene,
     "Level",
     R"(scenes/Level.json: unknown key "objcts")"},
    {"MissingRefTarget",
     {{"scenes/Level_1",
       R"({"objects": [
           {"name": "Game", "children": [{"name": "GameControl", "components": [{"type": "Linker", "fields": {
             "m_Levels": [{"ref": "Levels/Level_1"}, {"ref": "Levels/Level_2"}, {"ref": "Levels/Level_9"}]}}]}]},
           {"name": "Levels", "children": [{"name": "Level_1"}, {"name": "Level_2"}]}]})"}},
     Kind::Scene,
     "Level_1",
     R"(scenes/Level_1.json: Game/GameControl: m_Levels[2]: no object "Levels/Level_9")"},
    {"PrefabRefsStartBelowTheRoot",
     {{"prefabs/Coin",
       R"({"object": {"name": "Coin", "components": [{"type": "Linker", "fields": {"m_Target": {"ref": "Coin"}}}]}})"}},
     Kind::Prefab,
     "prefabs/Coin",
     R"(Coin: m_Target: no object "Coin")"},
    {"RefToObjectLackingTheComponent",
     {{"scenes/Level",
       R"({"objects": [{"name": "Game", "components": [{"type": "Linker", "fields": {"m_Speedy": {"ref": "Game"}}}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: m_Speedy: object "Game" has no component of the field's class (it has Linker))"},
    {"PrefabRootLackingTheComponent",
     {{"prefabs/Empty", R"({"object": {"name": "Empty"}})"},
      {"scenes/Level",
       R"({"objects": [{"name": "Game", "components": [
           {"type": "Linker", "fields": {"m_Speedies": [{"prefab": "prefabs/Empty"}]}}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: m_Speedies[0]: the root of "prefabs/Empty" has no component of the field's class)",
     1,
     {"prefabs/Empty"}},
    {"AssetClassMismatch",
     {{"items/Red", R"({"asset": "Palette", "fields": {"m_Colors": [[1, 0, 0]]}})"},
      {"scenes/Level",
       R"({"objects": [{"name": "Game", "components": [{"type": "Linker", "fields": {"m_Skin": {"asset": "items/Red"}}}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: m_Skin: asset "items/Red" is of class Palette, which the field does not take)"},
    {"RefInDataAsset",
     {{"items/Gold", R"({"asset": "Skin", "fields": {"m_Model": {"ref": "Coin"}}})"}},
     Kind::Asset,
     "items/Gold",
     "m_Model: a data asset has no objects to refer to"},
    {"UnknownAssetType",
     {{"items/Gold", R"({"asset": "Skn"})"}},
     Kind::Asset,
     "items/Gold",
     R"(items/Gold.json: unknown asset type "Skn")"},
    {"BadJson",
     {{"prefabs/Coin", "{\n  \"object\": {\n    \"name\": \"Coin\",\n  }\n}"}},
     Kind::Prefab,
     "prefabs/Coin",
     "prefabs/Coin.json: line 4, column 3: bad JSON: syntax error"},
    {"MissingScene", {}, Kind::Scene, "Nowhere", "scenes/Nowhere.json: no such file"},
    {"SceneThatIsAFolder",
     {},
     Kind::Scene,
     "Level",
     "scenes/Level.json: a folder, not a file",
     1,
     {},
     {"scenes/Level"}},
    {"PrefabThatIsAFolder",
     {{"scenes/Level", R"({"objects": [{"name": "Coin1", "prefab": "prefabs/Coin"}]})"}},
     Kind::Scene,
     "Level",
     "prefabs/Coin.json: a folder, not a file",
     2,
     {},
     {"prefabs/Coin"}},
    {"AssetThatIsAFolder",
     {},
     Kind::Asset,
     "items/Gold",
     "items/Gold.json: a folder, not a file",
     1,
     {},
     {"items/Gold"}},
    {"MissingPrefab",
     {{"scenes/Level", R"({"objects": [{"name": "Coins", "children": [{"prefab": "prefabs/Nope"}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Coins: children[0]: prefab "prefabs/Nope" failed to load: )",
     2},
    {"BadPrefabOfAScene",
     {{"prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Coyn"}]}})"},
      {"scenes/Level", R"({"objects": [{"name": "Coin1", "prefab": "prefabs/Coin"}]})"}},
     Kind::Scene,
     "Level",
     R"(scenes/Level.json: Coin1: prefab "prefabs/Coin" failed to load: )"
     R"()",
     2},
    {"PrefabCopyCycle",
     {{"prefabs/A", R"({"object": {"name": "A", "children": [{"prefab": "prefabs/B"}]}})"},
      {"prefabs/B", R"({"object": {"name": "B", "children": [{"name": "Inner", "prefab": "prefabs/A"}]}})"}},
     Kind::Prefab,
     "prefabs/A",
     "a prefab would contain a copy of itself: prefabs/A -> prefabs/B -> prefabs/A",
     2},
    {"PrefabContainingItself",
     {{"prefabs/A", R"({"object": {"name": "A", "children": [{"name": "Again", "prefab": "prefabs/A"}]}})"}},
     Kind::Prefab,
     "prefabs/A",
     "A/Again: a prefab would contain a copy of itself: prefabs/A -> prefabs/A"},
    {"CopyCycleThroughAnAsset",
     {{"prefabs/A",
       R"({"object": {"name": "A", "components": [{"type": "Linker", "fields": {"m_Skin": {"asset": "items/S"}}}]}})"},
      {"items/S", R"({"asset": "Skin", "fields": {"m_Model": {"prefab": "prefabs/B"}}})"},
      {"prefabs/B", R"({"object": {"name": "B", "children": [{"prefab": "prefabs/A"}]}})"}},
     Kind::Prefab,
     "prefabs/A",
     "copy of itself: prefabs/A -> items/S -> prefabs/B -> prefabs/A",
     3},
    {"ComponentsOnPrefabCopy",
     {{"prefabs/Coin", R"({"object": {"name": "Coin"}})"},
      {"scenes/Level", R"({"objects": [{"name": "Coin1", "prefab": "prefabs/Coin", "components": []}]})"}},
     Kind::Scene,
     "Level",
     "Coin1: a prefab copy takes its components from the prefab",
     1,
     {"prefabs/Coin"}},
    {"PrefabPathOutsidePrefabs",
     {{"items/Gold", R"({"asset": "Skin"})"},
      {"scenes/Level", R"({"objects": [{"name": "X", "prefab": "items/Gold"}]})"}},
     Kind::Scene,
     "Level",
     R"(X: "items/Gold" is not a prefab)"},
    {"PathLeavingTheContentFolder",
     {{"scenes/Level",
       R"({"objects": [{"name": "Game", "components": [{"type": "Linker", "fields": {"m_Skin": {"asset": "../secret"}}}]}]})"}},
     Kind::Scene,
     "Level",
     R"(Game: m_Skin: bad content path "../secret")"},
};

// Adds the table row, through GetParam, to the content folder, loader and log that the fixture
// provides.
class ContentErrorsTest : public ContentFixture, public ::testing::WithParamInterface<BadFile> {
protected:
    // Tells whether the load gave an object. A scene is asked for by bare name, such as "Level"
    // for scenes/Level.json, while prefabs and assets take their whole content path.
    bool Request(const BadFile& bad) {
        switch (bad.kind) {
            case Kind::Scene:
                return content().GetScene(bad.path) != nullptr;
            case Kind::Prefab:
                return content().GetPrefab(bad.path) != nullptr;
            case Kind::Asset:
                return content().GetAsset(bad.path) != nullptr;
        }
        // Reached only when the kind matches no case. A new Kind needs a case of its own, because
        // false here reads as a failed load.
        return false;
    }
};

// The order of the steps matters: everything is put on disk first, then the good prefabs are
// loaded, then the baseline is taken, and only then is the bad file asked for.
TEST_P(ContentErrorsTest, BadFileGivesOneClearLineAndLeavesNothingKept) {
    const BadFile& bad = GetParam();
    for (const auto& [path, text] : bad.files) Write(path, text);
    // Puts a folder under the very name the file would have, "scenes/Level" becoming
    // scenes/Level.json. Missing parent folders are made too, which rows without files rely on.
    for (const std::string& folder : bad.folders) std::filesystem::create_directories(root / (folder + ".json"));
    // Stops the case if a good prefab does not load, since the counts below would then say nothing
    // about the bad file.
    for (const std::string& prefab : bad.goodPrefabs) ASSERT_NE(content().GetPrefab(prefab), nullptr) << LastLine();
    // Taken after the good prefabs, so their objects belong to the baseline and must still be
    // there at the end.
    const std::size_t templateObjects = content().Templates().ObjectCount();

    EXPECT_FALSE(Request(bad));
    // An exact match, so both a repeated line and a missing one fail the row.
    EXPECT_EQ(log().ErrorCount(), bad.errors);
    // The requested file logs last, after the files it needs, and its line carries their cause.
    // That is how PrefabsCopyingOneAnotherTooDeep can ask for prefabs/P0 and still find the text
    // about P15.json here.
    EXPECT_NE(LastLine().find(bad.expected), std::string::npos) << LastLine();
    // rfind with position 0 can match only at the very start, so this is a "starts with" test: the
    // line opens with the tag and the full path of a file in the content folder.
    EXPECT_EQ(LastLine().rfind("[Content] " + root.generic_string() + "/", 0), 0u) << LastLine();
    // Whatever was built before the error has to be gone again, including good templates first
    // loaded during this request, such as those that lead to the bad file.
    EXPECT_EQ(content().Templates().ObjectCount(), templateObjects);

    // The failure is remembered: no second line, and the file is not read again.
    std::filesystem::remove_all(root);
    EXPECT_FALSE(Request(bad));
    // This is the check that proves it. The request would fail anyway with the folder gone, but a
    // second read would log "no such file" and raise the count.
    EXPECT_EQ(log().ErrorCount(), bad.errors);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrorsTest, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the too-deep rows: the same shapes, one step shorter or exactly at the limit,
// must load without an error.
TEST_F(ContentFixture, TreesAndFileChainsAtTheirLimitsLoad) {
    Write("prefabs/Deep", Prefab(NestedObjects("Deep", 64)));
    // The copy's root stands at level 30 of Outer, so 35 levels end at 30 + 35 - 1 = 64, the
    // deepest allowed.
    Write("prefabs/Inner", Prefab(NestedObjects("Inner", 35)));
    Write("prefabs/Outer", Prefab(NestedObjects("Outer", 30, R"({"name": "Copy", "prefab": "prefabs/Inner"})")));
    // Writes P0 to P14, each copying the next; P14 asks for P15.
    for (const auto& [path, text] : Chain("prefabs/P", 15, PrefabCopyingTheNext)) Write(path, text);
    // Ends the chain with a prefab that copies nothing, which makes it exactly 16 files deep.
    Write("prefabs/P15", Prefab(R"({"name": "Last"})"));

    EXPECT_NE(content().GetPrefab("prefabs/Deep"), nullptr) << LastLine();
    const Platform::GameObject* outer = content().GetPrefab("prefabs/Outer");
    ASSERT_NE(outer, nullptr) << LastLine();
    // Shows that the copy was really put in place: 29 levels of Outer above it and 35 of Inner
    // make 64.
    EXPECT_EQ(Platform::Copier::TreeDepth(*outer), 64);
    // Asking for the first file pulls in the other fifteen, each read while the ones before it are
    // still open.
    EXPECT_NE(content().GetPrefab("prefabs/P0"), nullptr) << LastLine();
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// The scene's error repeats the prefab's whole message, so a reader of the last line alone learns
// the cause, while the content check returns just the cause.
TEST_F(ContentFixture, DependentLineCarriesTheCauseAndTheCheckPointsAtIt) {
    Write("prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Coyn"}]}})");
    Write("scenes/Level", R"({"objects": [{"name": "Coin1", "prefab": "prefabs/Coin"}]})");
    EXPECT_EQ(content().GetScene("Level"), nullptr);
    // Kept without the "[Content] " tag, because the same text is compared as a line of its own,
    // as the tail of the scene's line and as the check's result.
    const std::string cause =
        root.generic_string() + R"(/prefabs/Coin.json: Coin: components[0]: unknown component type "Coyn")";
    // Must stop the test on a mismatch, as the next checks index both lines. The prefab's line
    // comes first because it fails while the scene is still being read.
    ASSERT_EQ(log().Lines().size(), 2u);
    EXPECT_EQ(log().Lines()[0].text, "[Content] " + cause);
    EXPECT_EQ(log().Lines()[1].text, "[Content] " + root.generic_string() +
                                         R"(/scenes/Level.json: Coin1: prefab "prefabs/Coin" failed to load: )" +
                                         cause);
    // Level is the scene asked about, yet the result names Coin.json, the file to mend. Both
    // failures are already remembered by now, so the check has to find the cause from what was
    // kept.
    EXPECT_EQ(content().CheckAll("Level"), cause);
}

}  // namespace
}  // namespace ContentTest
