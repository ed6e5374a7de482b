#pragma once
// The rectangle of an interface element, placed inside its parent's:
//   - the anchors (min and max, fractions of the parent's rectangle) mark a
//     region of the parent; equal anchors make it a point;
//   - the size is the anchor region's size plus the size delta;
//   - the pivot (a fraction of the element's own rectangle) sits at the
//     pivot's share of the anchor region, moved by the anchored position;
//   - the object's local scale scales the rectangle and everything below it
//     about the pivot;
//   - its turn about the axis out of the screen (the z axis) turns the
//     rectangle and everything below it about the pivot.
// Canvas units map to screen pixels through the canvas's scaler.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/RectPlacement.h"

namespace Platform {

class RectTransform : public Component {
public:
    static constexpr const char* TypeName = "RectTransform";

    void Read(Authored& a) override;

    RectPlacement PlaceIn(const RectPlacement& parent) const;
    RectPlacement Placement() const { return PlacementOf(Object()); }

    // The rectangle relative to the pivot, in the element's own units (before its scale).
    Rect LocalRect() const { return Placement().local; }
    Vec2 Size() const { return LocalRect().Size(); }
    // Where it is drawn: in canvas units and in screen pixels, origin lower left.
    Rect CanvasRect() const { return Placement().CanvasRect(); }
    Rect ScreenRect() const { return Placement().ScreenRect(); }
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0.0f};
    Vec2 m_SizeDelta{100.0f};
};

}  // namespace Platform
