/*
 * Turns each child's index into a column and a row and writes the matching rectangle into the
 * child. Arrange sets the object's own height first when asked, then reads its width and places
 * the children. RowsHeight and CellCentre both take the column count through Columns, so they
 * agree on the rows.
 */
#include "Platform/UI/GridLayout.h"

#include <algorithm>

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

void GridLayout::Read(Authored& a) {
    a("cellSize", m_CellSize);
    a("spacing", m_Spacing);
    a("columns", m_Columns);
    a("padding", m_Padding);
    a("fitHeight", m_FitHeight);
}

int GridLayout::Columns() const {
    // RowsHeight and CellCentre divide by this result, so it must not be 0.
    if (m_Columns >= 1) return m_Columns;
    ReportBadField(*this, TypeName, "columns", "is below 1; one column used");
    return 1;
}

float GridLayout::RowsHeight() const {
    const int count = static_cast<int>(GetTransform().Children().size());
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    const int rows = (count + Columns() - 1) / Columns();
    const float cells =
        static_cast<float>(rows) * m_CellSize.y + static_cast<float>(std::max(rows - 1, 0)) * m_Spacing.y;
    return 2.0f * m_Padding + cells;
}

// From the top left corner of the object's rectangle, which the children are anchored to.
Vec2 GridLayout::CellCentre(int index, float width) const {
    const int columns = Columns();
    // Fewer children than columns narrow the row: 2 cells of 100 spaced by 10 are centred as 210
    // units. A part-filled last row still starts at the left.
    const int used = std::min(columns, static_cast<int>(GetTransform().Children().size()));
    const float rowWidth =
        static_cast<float>(used) * m_CellSize.x + static_cast<float>(std::max(used - 1, 0)) * m_Spacing.x;
    const Vec2 step = m_CellSize + m_Spacing;
    const float x = (width - rowWidth) * 0.5f + static_cast<float>(index % columns) * step.x + m_CellSize.x * 0.5f;
    const float y = m_Padding + static_cast<float>(index / columns) * step.y + m_CellSize.y * 0.5f;
    return Vec2{x, -y};
}

void GridLayout::Arrange() {
    RectTransform* own = GetComponent<RectTransform>();
    // The object is anchored at one height of its parent, so its size is its height.
    if (own && m_FitHeight) own->m_SizeDelta.y = RowsHeight();
    const float width = own ? own->Size().x : 0.0f;
    int index = 0;
    for (const Transform* child : GetTransform().Children()) {
        RectTransform* cell = child->Object().GetComponent<RectTransform>();
        // Counted before the check, so a child without a rectangle still uses up a cell, as it
        // does in RowsHeight.
        const int at = index++;
        if (!cell) continue;
        // Equal anchors make the anchor region a point, so the size delta below is the cell's
        // whole size.
        cell->m_AnchorMin = cell->m_AnchorMax = Vec2{0.0f, 1.0f};
        cell->m_Pivot = Vec2{0.5f};
        cell->m_SizeDelta = m_CellSize;
        cell->m_AnchoredPosition = CellCentre(at, width);
    }
}

}  // namespace Platform
