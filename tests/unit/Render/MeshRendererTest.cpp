/*
 * Drives mesh renderers made in a test scene through their material slots and their visibility.
 * Asking a renderer for Material(i) gives it a copy of its own for that slot, which
 * DrawnMaterial(i) then returns, while SharedMaterial(i) keeps returning the assigned one. The
 * fixture owns the materials and hands the same ones to each body, so a change leaking out of an
 * own copy shows up in the fixture or in another renderer.
 */
#include <gtest/gtest.h>

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

class MeshRendererTest : public BrindleTest::EngineFixture {
protected:
    MeshRendererTest() {
        outfit.m_Color = Color{1.0f, 0.0f, 0.0f, 1.0f};
        outfit.m_MainTexture = &shirt;
        outfit.m_Smoothness = 0.7f;
        skin.m_Color = Color{0.9f, 0.7f, 0.6f, 1.0f};
    }

    MeshRenderer& Body(const char* name = "Body") {
        GameObject& object = scene().CreateObject(name);
        auto* renderer = object.AddComponent<MeshRenderer>();
        // Two slots, 0 and 1, holding pointers to the fixture's materials; slot 2 is the first one
        // missing.
        renderer->m_Materials = {&outfit, &skin};
        return *renderer;
    }

    Texture shirt;
    Material outfit;
    Material skin;
    // In no slot at first. Its texture stays unset, so copying its properties onto a copy of the
    // outfit must also clear the shirt.
    Material catalogueGreen;
};

TEST_F(MeshRendererTest, ChangingTheOwnCopyLeavesTheSharedMaterialAndOtherRenderers) {
    MeshRenderer& first = Body();
    MeshRenderer& second = Body();
    EXPECT_EQ(first.DrawnMaterial(0), &outfit);
    Material* own = first.Material(0);
    EXPECT_NE(own, &outfit);
    EXPECT_EQ(own, first.Material(0));
    EXPECT_EQ(own->m_MainTexture, &shirt);
    EXPECT_FLOAT_EQ(own->m_Smoothness, 0.7f);

    catalogueGreen.m_Color = Color{0.0f, 1.0f, 0.0f, 1.0f};
    own->CopyPropertiesFrom(catalogueGreen);
    EXPECT_EQ(own->m_Color, catalogueGreen.m_Color);
    EXPECT_EQ(own->m_MainTexture, nullptr);
    EXPECT_EQ(outfit.m_Color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(outfit.m_MainTexture, &shirt);
    EXPECT_EQ(first.DrawnMaterial(0), own);
    EXPECT_EQ(second.DrawnMaterial(0), &outfit);
    EXPECT_EQ(first.SharedMaterial(0), &outfit);
    EXPECT_EQ(first.DrawnMaterial(1), &skin);
}

TEST_F(MeshRendererTest, ACopyOfTheObjectDrawsWithTheSharedMaterialAgain) {
    MeshRenderer& body = Body();
    // The own copy has to exist before Instantiate, or the test could not tell that it is left
    // behind.
    body.Material(0)->m_Color = Color{0.0f, 0.0f, 1.0f, 1.0f};
    body.SetEnabled(false);
    GameObject& copy = engine.Instantiate(body.Object());
    MeshRenderer& copied = *copy.GetComponent<MeshRenderer>();
    EXPECT_EQ(copied.DrawnMaterial(0), &outfit);
    EXPECT_FALSE(copied.Enabled());
    // Written after the copying, so a material shared by the two objects would lose its blue.
    copied.Material(0)->m_Color = Color{};
    EXPECT_EQ(body.Material(0)->m_Color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(MeshRendererTest, AMissingSlotGetsAPlainOwnMaterialAndOneWarning) {
    MeshRenderer& body = Body("Teammate");
    Material* third = body.Material(2);
    ASSERT_NE(third, nullptr);
    third->CopyPropertiesFrom(catalogueGreen);
    // Asked for a second time, the slot must not log its warning again.
    body.Material(2);
    EXPECT_EQ(engine.GetLog().Count("mesh renderer on \"Teammate\" has no material in slot 2"), 1u);
    EXPECT_EQ(body.SharedMaterial(2), nullptr);
    EXPECT_EQ(body.DrawnMaterial(2), third);
}

TEST_F(MeshRendererTest, SwitchedOffOrHiddenIsNotDrawnAndTheObjectStaysActive) {
    MeshRenderer& body = Body();
    EXPECT_TRUE(body.IsDrawn());
    body.SetEnabled(false);
    EXPECT_FALSE(body.IsDrawn());
    EXPECT_TRUE(body.Object().ActiveSelf());
    body.SetEnabled(true);
    body.Object().SetActive(false);
    EXPECT_FALSE(body.IsDrawn());
}

TEST_F(MeshRendererTest, ASharedMaterialSetLaterReplacesTheOwnCopyOfItsSlot) {
    MeshRenderer& body = Body();
    body.Material(0)->m_Color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    body.SetSharedMaterial(&catalogueGreen, 0);
    EXPECT_EQ(body.DrawnMaterial(0), &catalogueGreen);
    // The new own copy starts from catalogueGreen, so the black written earlier is gone.
    EXPECT_EQ(body.Material(0)->m_Color, catalogueGreen.m_Color);
}

TEST_F(MeshRendererTest, ColourForClipsGoesToTheOwnCopyOfTheFirstSlot) {
    MeshRenderer& body = Body();
    EXPECT_EQ(body.Color(), outfit.m_Color);
    body.SetColor(Color{0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(body.Material(0)->m_Color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(outfit.m_Color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
