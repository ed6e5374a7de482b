// Every text the language tables give the screens fits its rectangle on a
// 540x960 phone in every language, shrunk if need be but never below its
// smallest size: laid out as the renderer lays it out, with its own font.

#include <gtest/gtest.h>

#include <vector>

#include "Localization/LocalizedText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/Render/Gl/TextLayout.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/Text.h"
#include "support/GameSceneFixture.h"

namespace {

using namespace Platform;

class TextFitTest : public BrindleTest::GameSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    int FaceOf(const Font* font) {
        std::string error;
        const auto file =
            LocateFontFile(font ? font->m_File : std::string(Font::DefaultFile), engine.Content().Root(), error);
        return file ? atlas.LoadFace(*file) : -1;
    }

    GlyphAtlas atlas{engine.GetLog()};
    TextLayout layout;
};

TEST_P(TextFitTest, EveryTableTextFitsItsRectangleInEveryLanguage) {
    engine.GetInput().SetScreenSize(540, 960);
    ASSERT_TRUE(engine.Scenes().LoadNow(GetParam()));
    Step();
    std::vector<LocalizedText*> texts;
    engine.ActiveScene().FindComponents(texts, true);
    ASSERT_GT(texts.size(), 5u);
    for (LanguageCode code : engine.Localization().Languages()) {
        ASSERT_TRUE(engine.Localization().SwitchLanguage(code));
        for (LocalizedText* localized : texts) {
            Text* text = localized->GetComponent<Text>();
            if (!text || !localized->text) continue;
            // Hidden screens are filled as they will be when shown.
            localized->ChangedLanguage(code);
            float shown = 0.0f;
            TextBlock block = ScreenTextBlock(*text, PlacementOf(text->Object()), shown);
            block.face = FaceOf(text->m_Font);
            ASSERT_GE(block.face, 0);
            layout.FitToRect(atlas, block, shown, shown * text->SmallestShare());
            const Vec2 extent = layout.Extent(atlas, block);
            const Vec2 room = block.rect.Size();
            EXPECT_TRUE(extent.x <= room.x + 0.5f && extent.y <= room.y + 0.5f)
                << LanguageCodeText(code) << ": " << localized->textId << " on \"" << text->Object().Name()
                << "\" needs " << extent.x << "x" << extent.y << " px, has " << room.x << "x" << room.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Localization, TextFitTest, ::testing::Values("Level_1", "StartMenu"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
