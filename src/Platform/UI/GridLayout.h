#pragma once
// Places the children of its object in a grid of equal cells: rows of
// `m_Columns` cells, left to right and top down, the rows centred across the
// object's rectangle and starting `m_Padding` below its top. A child's own
// anchors, pivot, position and size are written over; hidden children keep
// their cell, so hiding one leaves a gap rather than moving the rest. With
// `m_FitHeight` the object's own height follows its rows, so a scroll view
// knows how far its content goes. It arranges at its start and after every
// frame's steps, so a child added at any time is in its cell when drawn.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class GridLayout : public Component {
public:
    static constexpr const char* TypeName = "GridLayout";

    void Read(Authored& a) override;

    // Writes every child's cell now.
    void Arrange();
    // The canvas-unit height the rows need, the padding above and below included.
    float RowsHeight() const;

    Vec2 m_CellSize{100.0f};
    Vec2 m_Spacing{0.0f};
    int m_Columns = 1;
    float m_Padding = 0.0f;
    bool m_FitHeight = false;

protected:
    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

private:
    int Columns() const;
    Vec2 CellCentre(int index, float width) const;
};

}  // namespace Platform
