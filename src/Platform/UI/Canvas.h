#pragma once
// The root of a screen's interface. Its scaler maps canvas units to screen
// pixels: with a reference resolution (designed at 1080 x 1920) the canvas
// grows or shrinks with the screen, matching its width, its height or a
// blend of both (0 width, 1 height, taken on a logarithmic scale so that a
// blend of 0.5 keeps the area), or expanding so that the whole reference
// rectangle fits on any shape of screen; with a constant pixel size one unit is
// `m_ScaleFactor` pixels. The canvas covers the whole screen; its own
// rectangle, if it has one, is driven by it.
//
// Canvases are drawn bottom first by their sort order; a canvas drawn through
// a camera keeps a reference to the camera object for the renderer. Shown
// canvases are known to the engine's UISystem, which sends them the pointer.

#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/UI/RectPlacement.h"

namespace Platform {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
// Scaled with the screen: by the blend of width and height, or as large as
// keeps the reference size inside the screen (the canvas is then at least
// the reference size in both directions).
enum class CanvasScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

class Canvas : public Component {
public:
    static constexpr const char* TypeName = "Canvas";
    static constexpr Vec2 DefaultReferenceResolution{1080.0f, 1920.0f};

    void Read(Authored& a) override;

    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The canvas's width and height in its own units.
    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 pixels) const { return pixels / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 units) const { return units * ScaleFactor(); }
    // The canvas as the rectangle its elements are placed in.
    RectPlacement Placement() const;
    // No canvas above it: it sets its own units and sort order.
    bool IsRoot() const;

    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // The camera object the canvas is drawn through (render mode ScreenSpaceCamera).
    GameObject* m_Camera = nullptr;
    float m_PlaneDistance = 100.0f;
    // Higher is drawn later, on top, and is the first to be touched.
    int m_SortingOrder = 0;
    CanvasScaleMode m_ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 m_ReferenceResolution = DefaultReferenceResolution;
    CanvasScreenMatchMode m_ScreenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    float m_ScaleFactor = 1.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    Vec2 ScreenSize() const;

    // Order of showing, the tie-break between equal sort orders.
    std::uint64_t m_ShownSequence = 0;
};

}  // namespace Platform
