// The grid layout places children in rows of cells from its top; the scroll
// view shows its content through a window that cuts off touches, follows a
// dragging finger, flings on and stops dead at its ends.

#include <gtest/gtest.h>

#include "Platform/UI/GridLayout.h"
#include "Platform/UI/ScrollView.h"
#include "unit/UI/UIFixture.h"

namespace UITest {
namespace {

// Hanging from the top of its parent, 400 wide.
const Layout TopHung{Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f}, Vec2{400.0f, 0.0f}};

class GridScrollTest : public UIFixture {
protected:
    GridLayout& AddGrid(GameObject& parent, int children) {
        GameObject& grid = AddElement("Grid", parent, TopHung);
        GridLayout& layout = *grid.AddComponent<GridLayout>();
        layout.m_CellSize = Vec2{100.0f};
        layout.m_Spacing = Vec2{20.0f, 10.0f};
        layout.m_Columns = 3;
        layout.m_Padding = 5.0f;
        layout.m_FitHeight = true;
        for (int i = 0; i < children; ++i) AddButton("Cell" + std::to_string(i), grid, Layout{});
        return layout;
    }
    Rect CellRect(GridLayout& grid, int index) {
        return grid.GetTransform()
            .Children()
            .at(static_cast<std::size_t>(index))
            ->Object()
            .GetComponent<RectTransform>()
            ->CanvasRect();
    }
};

Rect Area(float x0, float y0, float x1, float y1) { return Rect{Vec2{x0, y0}, Vec2{x1, y1}}; }

TEST_F(GridScrollTest, GridPlacesChildrenInCentredRowsFromTheTopAndFitsItsHeight) {
    GameObject& canvas = AddCanvas("Canvas");
    GridLayout& grid = AddGrid(canvas, 7);
    Step();
    // Rows of 3 cells: 340 wide, centred in 400 (30 each side); the top at 1920 less the padding.
    struct Cell {
        int index;
        Rect rect;
    };
    for (const Cell& c : {Cell{0, Area(370, 1815, 470, 1915)}, Cell{2, Area(610, 1815, 710, 1915)},
                          Cell{3, Area(370, 1705, 470, 1805)}, Cell{6, Area(370, 1595, 470, 1695)}})
        EXPECT_EQ(CellRect(grid, c.index), c.rect) << "cell " << c.index;
    EXPECT_FLOAT_EQ(grid.GetComponent<RectTransform>()->Size().y, 5 + 3 * 100 + 2 * 10 + 5);
    // A child added later is in its cell the next frame.
    AddButton("Late", grid.Object(), Layout{});
    Step();
    EXPECT_EQ(CellRect(grid, 7), Area(490, 1595, 590, 1695));
}

class ScrollWindowTest : public GridScrollTest {
protected:
    void SetUp() override {
        GameObject& canvas = AddCanvas("Canvas");
        // A window 400 x 300 from y 1000 to 1300; below it, on screen, lies what it cuts off.
        GameObject& window = AddElement("Window", canvas, At(Vec2{340.0f, 1000.0f}, Vec2{400.0f, 300.0f}));
        grid = &AddGrid(window, 12);  // 4 rows: 440 tall, 140 more than the window
        scroll = window.AddComponent<ScrollView>();
        scroll->m_Content = grid->GetComponent<RectTransform>();
        Step();
    }
    Vec2 CentreOf(int index) { return CellRect(*grid, index).Center(); }
    void Drag(Vec2 from, float up, int steps) {
        Finger(from);
        for (int i = 1; i <= steps; ++i)
            Finger(from + Vec2{0.0f, up * static_cast<float>(i) / static_cast<float>(steps)});
        Lift();
    }

    GridLayout* grid = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollWindowTest, WhatLiesOutsideTheWindowCannotBeTouched) {
    EXPECT_NE(engine.GetUI().ButtonAt(CentreOf(0)), nullptr);
    EXPECT_EQ(engine.GetUI().ButtonAt(CentreOf(9)), nullptr) << "below the window, though on the screen";
    Tap(CentreOf(9));
    EXPECT_EQ(Clicks("Cell9"), 0);
    Tap(CentreOf(0));
    EXPECT_EQ(Clicks("Cell0"), 1) << "a tap without a drag still clicks";
    EXPECT_EQ(scroll->Position(), 0.0f);
}

TEST_F(ScrollWindowTest, DragFollowsTheFingerAndTakesThePressFromTheButton) {
    const Vec2 pressedAt = CentreOf(4);
    Finger(pressedAt);
    Finger(pressedAt + Vec2{0.0f, 15.0f});
    EXPECT_EQ(scroll->Position(), 0.0f) << "within the threshold nothing moves";
    Finger(pressedAt + Vec2{0.0f, 60.0f});
    EXPECT_FLOAT_EQ(scroll->Position(), 60.0f) << "one canvas unit a pixel here";
    Finger(pressedAt + Vec2{0.0f, 500.0f});
    EXPECT_FLOAT_EQ(scroll->Position(), scroll->MaxPosition()) << "no further than the end";
    EXPECT_FLOAT_EQ(scroll->MaxPosition(), 140.0f);
    // Back to where the pressed button is now: the finger lifts on it.
    Finger(pressedAt + Vec2{0.0f, 140.0f});
    ASSERT_EQ(engine.GetUI().ButtonAt(pressedAt + Vec2{0.0f, 140.0f}),
              grid->GetTransform().Children()[4]->Object().GetComponent<Button>());
    Lift();
    EXPECT_EQ(Clicks("Cell4"), 0) << "the drag took the press";
}

TEST_F(ScrollWindowTest, FlingSlowsAndStopsDeadAtTheEnds) {
    Drag(Vec2{540.0f, 1050.0f}, 60.0f, 3);
    const float released = scroll->Position();
    const float speed = scroll->Velocity();
    ASSERT_GT(speed, 0.0f);
    Step();
    EXPECT_GT(scroll->Position(), released);
    EXPECT_LT(scroll->Velocity(), speed) << "slowing";
    Run(5.0);
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    const float rest = scroll->Position();
    EXPECT_GT(rest, released);
    EXPECT_LE(rest, scroll->MaxPosition());
    // A quick flick down goes back to the top and stops dead there.
    Drag(Vec2{540.0f, 1250.0f}, -100.0f, 2);
    ASSERT_LT(scroll->Velocity(), 0.0f);
    for (int i = 0; i < 60 && scroll->Position() > 0.0f; ++i) Step();
    EXPECT_EQ(scroll->Position(), 0.0f);
    EXPECT_EQ(scroll->Velocity(), 0.0f) << "in the frame it reaches the top";
}

}  // namespace
}  // namespace UITest
