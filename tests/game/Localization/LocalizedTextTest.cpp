// The localization components in small scenes over the game's own tables:
// a text's words, font, per-language size and mirrored anchor through a
// switch and back; a text hidden during a switch; the switcher's start and
// cycle and its stored choice; localized pictures; every exact message.

#include <gtest/gtest.h>

#include "Localization/LanguageSwitcher.h"
#include "Localization/LocalizedAsset.h"
#include "Localization/LocalizedText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextShaper.h"
#include "support/GameSceneFixture.h"

namespace {

using namespace Platform;

// Common ground for the cases below: each starts in English, whatever language the service chose
// for itself, and puts its texts into the fixture's active scene.
class LocalizedTextTest : public BrindleTest::GameSceneFixture {
protected:
    LocalizedTextTest() { engine.Localization().SwitchLanguage(LanguageCode::EN); }

    // The object is made hidden and shown last, so the id, the anchor and the alignment flag are
    // set before the component first becomes active. With active false it stays hidden, as a text
    // on a closed screen would.
    Text& MakeText(const char* id, TextAnchor anchor, bool alignment = true, bool active = true) {
        GameObject& object = engine.ActiveScene().CreateHiddenObject(id);
        Text& text = *object.AddComponent<Text>();
        text.m_Alignment = anchor;
        LocalizedText& localized = *object.AddComponent<LocalizedText>();
        localized.textId = id;
        localized.alignment = alignment;
        object.SetActive(active);
        return text;
    }
    // ASSERT_TRUE in a helper ends just the helper: a refused switch marks the test as failed, but
    // the lines after the call still run.
    void Switch(LanguageCode code) { ASSERT_TRUE(engine.Localization().SwitchLanguage(code)); }
    // The tests compare the pointers this returns, so they rely on one path giving the same
    // texture each time it is asked for.
    Texture* Picture(const char* path) { return engine.Content().GetAsset<Texture>(path); }
};

// The side comes from the language, not from the authored anchor: Persian sends left and right
// alike to the right, English sends both to the left, and centres stay. UpperRight therefore ends
// as UpperLeft after going to Persian and back. The upper, middle or lower part is kept
// throughout.
TEST_F(LocalizedTextTest, AnchorsMirrorTowardTheLanguagesSideAndStayThere) {
    using A = TextAnchor;
    // authored, in Persian, back in English
    const A rows[][3] = {
        {A::UpperLeft, A::UpperRight, A::UpperLeft},         {A::UpperCenter, A::UpperCenter, A::UpperCenter},
        {A::UpperRight, A::UpperRight, A::UpperLeft},        {A::MiddleLeft, A::MiddleRight, A::MiddleLeft},
        {A::MiddleCenter, A::MiddleCenter, A::MiddleCenter}, {A::MiddleRight, A::MiddleRight, A::MiddleLeft},
        {A::LowerLeft, A::LowerRight, A::LowerLeft},         {A::LowerCenter, A::LowerCenter, A::LowerCenter},
        {A::LowerRight, A::LowerRight, A::LowerLeft}};
    for (const auto& row : rows) {
        Text& text = MakeText("CONTINUE", row[0]);
        // The twin with the alignment flag off shows that the flag alone decides: it keeps its
        // authored anchor through both switches.
        Text& kept = MakeText("CONTINUE", row[0], false);
        Switch(LanguageCode::FA);
        EXPECT_EQ(text.m_Alignment, row[1]) << "authored " << int(row[0]);
        EXPECT_EQ(kept.m_Alignment, row[0]) << "alignment cleared, authored " << int(row[0]);
        Switch(LanguageCode::EN);
        EXPECT_EQ(text.m_Alignment, row[2]) << "authored " << int(row[0]);
        EXPECT_EQ(kept.m_Alignment, row[0]) << "alignment cleared, authored " << int(row[0]);
    }
}

// A language without an entry in languageFontSizes leaves the size as it finds it. So English
// keeps the 40 set here, Persian sets 30, and the way back to English finds 30 and keeps it. An
// unknown id still gives a text that contains the id, so the gap can be seen on screen.
TEST_F(LocalizedTextTest, WordsAndFontFollowTheLanguageAndAPersianOnlySizeStaysAfterSwitchingBack) {
    Text& text = MakeText("CONTINUE", TextAnchor::MiddleCenter);
    text.m_FontSize = 40;
    text.Object().GetComponent<LocalizedText>()->languageFontSizes = {{LanguageCode::FA, 30}};
    Text& missing = MakeText("NO_SUCH_TEXT", TextAnchor::MiddleCenter);
    Switch(LanguageCode::EN);
    EXPECT_EQ(text.m_Text, "Continue");
    EXPECT_EQ(text.m_FontSize, 40);
    EXPECT_EQ(text.m_Font->Path(), "fonts/Bold");
    EXPECT_NE(missing.m_Text.find("NO_SUCH_TEXT"), std::string::npos);
    Switch(LanguageCode::FA);
    // The text holds the words as shaped for display, not as the table has them, so the expected
    // string goes through the same shaper.
    EXPECT_EQ(text.m_Text, ShapeForDisplay("ادامه"));
    EXPECT_EQ(text.m_FontSize, 30);
    EXPECT_EQ(text.m_Font->Path(), "fonts/Persian");
    Switch(LanguageCode::EN);
    EXPECT_EQ(text.m_Text, "Continue");
    EXPECT_EQ(text.m_FontSize, 30);
}

// A switch does not reach a hidden text, which stays empty until it is shown; SetActive then fills
// it at once, with no frame in between. Clearing the text flag protects just the words: "12"
// survives, while font and anchor still follow the language.
TEST_F(LocalizedTextTest, AHiddenTextCatchesUpWhenShownAndACodeWrittenTextKeepsItsWords) {
    Text& hidden = MakeText("RETRY", TextAnchor::MiddleLeft, true, false);
    Text& written = MakeText("RETRY", TextAnchor::MiddleLeft);
    written.Object().GetComponent<LocalizedText>()->text = false;
    written.m_Text = "12";
    Switch(LanguageCode::FA);
    EXPECT_EQ(hidden.m_Text, "");
    hidden.Object().SetActive(true);
    EXPECT_EQ(hidden.m_Text, ShapeForDisplay("دوباره"));
    EXPECT_EQ(hidden.m_Alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(written.m_Text, "12");
    EXPECT_EQ(written.m_Font->Path(), "fonts/Persian");
    EXPECT_EQ(written.m_Alignment, TextAnchor::MiddleRight);
}

// A TextMesh keeps its side in m_Anchor where a Text uses m_Alignment, and the same component has
// to mirror it: UpperLeft becomes UpperRight in Persian.
TEST_F(LocalizedTextTest, ATextMeshIsFilledToo) {
    GameObject& object = engine.ActiveScene().CreateHiddenObject("Sign");
    TextMesh& mesh = *object.AddComponent<TextMesh>();
    mesh.m_Anchor = TextAnchor::UpperLeft;
    object.AddComponent<LocalizedText>()->textId = "PLAY";
    object.SetActive(true);
    Switch(LanguageCode::FA);
    EXPECT_EQ(mesh.m_Text, ShapeForDisplay("بازی"));
    EXPECT_EQ(mesh.m_Font->Path(), "fonts/Persian");
    EXPECT_EQ(mesh.m_Anchor, TextAnchor::UpperRight);
}

class LanguageSwitcherTest : public LocalizedTextTest {
protected:
    // The list and the previews are filled in before the object is shown, so the switcher finds
    // them when it starts. The order of the list counts: its first entry is the language of a
    // first start, and the cycle runs down it. Passing false leaves both previews null, for the
    // messages about them.
    LanguageSwitcher& MakeSwitcher(bool previews = true) {
        GameObject& object = engine.ActiveScene().CreateHiddenObject("Switcher");
        LanguageSwitcher& switcher = *object.AddComponent<LanguageSwitcher>();
        switcher.languageInfos = {{LanguageCode::EN, "English", Picture("textures/ui/flag_en")},
                                  {LanguageCode::FA, "Farsi", Picture("textures/ui/flag_fa")}};
        if (previews) {
            switcher.languageFlagPreview = engine.ActiveScene().CreateObject("Flag").AddComponent<Image>();
            switcher.languageNamePreview = engine.ActiveScene().CreateObject("Name").AddComponent<Text>();
        }
        object.SetActive(true);
        return switcher;
    }
};

// The stored "FA" is the switcher's starting point, and Step lets it start and show "Farsi".
// Persian is last in the list, so the next language wraps round to English; one more step leads
// back to Persian. The choice is stored as the language's code, not as its shown name.
TEST_F(LanguageSwitcherTest, CyclesThroughItsListAndStoresTheChoice) {
    Switch(LanguageCode::FA);
    engine.Preferences().SetString(LanguageSwitcher::CurrentLanguageKey, "FA");
    LanguageSwitcher& switcher = MakeSwitcher();
    Step();
    EXPECT_EQ(switcher.languageNamePreview->m_Text, "Farsi");
    switcher.SelectNextLanguage();
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(engine.Preferences().GetString(LanguageSwitcher::CurrentLanguageKey), "EN");
    EXPECT_EQ(switcher.languageFlagPreview->m_Sprite, Picture("textures/ui/flag_en"));
    EXPECT_EQ(switcher.languageNamePreview->m_Text, "English");
    EXPECT_TRUE(engine.GetLog().Contains("Language switched to EN"));
    switcher.SelectNextLanguage();
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::FA);
}

// With nothing stored, a scene without a switcher leaves the service's Persian alone, while a
// starting switcher puts the first entry of its list, English, in its place. That start does not
// write the key, so it still reads as empty; SelectNextLanguage is what stores a choice.
TEST_F(LanguageSwitcherTest, AtAFirstStartTheServicesChoiceStandsUnlessASwitcherIsThere) {
    Switch(LanguageCode::FA);  // the service's own start choice
    Step();
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::FA) << "no switcher";
    MakeSwitcher();
    Step();
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::EN) << "the switcher's first language";
    EXPECT_EQ(engine.Preferences().GetString(LanguageSwitcher::CurrentLanguageKey), "") << "written only on a choice";
}

TEST_F(LanguageSwitcherTest, ItsMessagesExactly) {
    LanguageSwitcher& unlisted = MakeSwitcher();
    // The list now holds Persian alone. The stored "DE" is not in it, so loading reports that; nor
    // is the current English, so there is no place to step on from and the language stays as it
    // was.
    unlisted.languageInfos = {{LanguageCode::FA, "Farsi", nullptr}};
    Switch(LanguageCode::EN);
    engine.Preferences().SetString(LanguageSwitcher::CurrentLanguageKey, "DE");
    unlisted.LoadLanguage();
    EXPECT_TRUE(engine.GetLog().Contains("currentLanguage is not found in languageInfos."));
    unlisted.SelectNextLanguage();
    EXPECT_TRUE(engine.GetLog().Contains("Selecting Next Language failed."));
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::EN);

    LanguageSwitcher& blind = MakeSwitcher(false);
    EXPECT_FALSE(blind.DisplayLanguageFlag(nullptr, "English"));
    EXPECT_TRUE(engine.GetLog().Contains("Language flag preview is null."));
    // With the flag preview in place the call gets one check further and stops at the name
    // preview, which shows the order of the two checks. Each missing preview makes the call return
    // false.
    blind.languageFlagPreview = unlisted.languageFlagPreview;
    EXPECT_FALSE(blind.DisplayLanguageFlag(nullptr, "English"));
    EXPECT_TRUE(engine.GetLog().Contains("Language name preview is null."));
}

// The Persian picture is found by name: "logo" becomes "logo_fa". The coin has no such version and
// keeps its texture. The material belongs to no scene object, so no switch reaches it; it is
// localized by the direct call, using the language that is current at that moment.
TEST_F(LocalizedTextTest, ALocalizedPictureTakesTheLanguagesVersionOrStays) {
    GameObject& object = engine.ActiveScene().CreateHiddenObject("Logo");
    RawImage& logo = *object.AddComponent<RawImage>();
    logo.m_Texture = Picture("textures/ui/logo");
    object.AddComponent<LocalizedAsset>()->localizeObject = &object;
    GameObject& other = engine.ActiveScene().CreateHiddenObject("Coin");
    RawImage& coin = *other.AddComponent<RawImage>();
    coin.m_Texture = Picture("textures/ui/coin");
    other.AddComponent<LocalizedAsset>()->localizeObject = &other;
    Material material;
    material.m_MainTexture = Picture("textures/ui/logo");
    object.SetActive(true);
    other.SetActive(true);
    Switch(LanguageCode::FA);
    EXPECT_EQ(logo.m_Texture, Picture("textures/ui/logo_fa"));
    EXPECT_EQ(coin.m_Texture, Picture("textures/ui/coin")) << "Persian has no coin of its own";
    LocalizedAsset::LocalizeAsset(engine, &material);
    EXPECT_EQ(material.m_MainTexture, Picture("textures/ui/logo_fa"));
    Switch(LanguageCode::EN);
    EXPECT_EQ(logo.m_Texture, Picture("textures/ui/logo")) << "found again by its name";
}

TEST_F(LocalizedTextTest, ALocalizedAssetsMessagesExactly) {
    LocalizedAsset::LocalizeAsset(engine, nullptr);
    EXPECT_TRUE(engine.GetLog().Contains("LocalizedAsset target is null"));
    GameObject& object = engine.ActiveScene().CreateObject("Label");
    Text& text = *object.AddComponent<Text>();
    // Passed as a plain Component, so the "Text" in the message has to come from the object's own
    // type name. A text is no picture, and the call reports that.
    LocalizedAsset::LocalizeAsset(engine, static_cast<Component*>(&text));
    EXPECT_TRUE(engine.GetLog().Contains("Could not localize this object type: Text"));
}

}  // namespace
