/*
 * Reads an element's layout fields and places its rectangle inside its parent's. PlaceIn finds the
 * size and pivot in the parent's local units, converts the pivot to a canvas point, and
 * accumulates scale and turn so that children can be placed the same way.
 */
#include "Platform/UI/RectTransform.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Transform.h"
#include "Platform/Math/Functions.h"

namespace Platform {

void RectTransform::Read(Authored& a) {
    a("anchorMin", m_AnchorMin);
    a("anchorMax", m_AnchorMax);
    a("pivot", m_Pivot);
    a("anchoredPosition", m_AnchoredPosition);
    a("sizeDelta", m_SizeDelta);
}

namespace {

// The turn about the axis out of the screen: where the rotation takes the x axis, seen on the screen.
float TurnOnScreen(Quat rotation) {
    const Vec3 x = rotation * Vec3{1.0f, 0.0f, 0.0f};
    return Math::Atan2(x.y, x.x);
}

}  // namespace

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const Vec2 parentSize = parent.local.Size();
    const Vec2 anchorLow = parent.local.min + parentSize * m_AnchorMin;
    const Vec2 anchorHigh = parent.local.min + parentSize * m_AnchorMax;
    // Anchors at 0 and 1 in a parent 400 wide with a delta of -20 give a width of 380.
    const Vec2 size = (anchorHigh - anchorLow) + m_SizeDelta;
    const Vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * m_Pivot + m_AnchoredPosition;

    RectPlacement placed = parent;
    placed.pivot = parent.CanvasPoint(pivotInParent);
    placed.scale = parent.scale * Vec2{GetTransform().LocalScale()};
    placed.rotation = parent.rotation + TurnOnScreen(GetTransform().LocalRotation());
    // The pivot is the origin here: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    placed.local = Rect{-size * m_Pivot, size * (Vec2{1.0f} - m_Pivot)};
    return placed;
}

}  // namespace Platform
