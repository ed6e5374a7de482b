/*
 * Turns the authored scaling settings and the current screen size into a scale factor, a size in
 * canvas units and a root placement. OnCreate replaces unusable settings and warns about them;
 * ScaleFactor tests its inputs again on each call, without a warning, so a setting changed later
 * still falls back. Size and Placement both build on ScaleFactor, and nothing is cached, so a new
 * screen size counts at the next call.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"
#include "Platform/UI/BadField.h"

namespace Platform {

namespace {
// Infinity is above 0 too, hence the separate finite test.
bool UsableSize(Vec2 size) { return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0; }
bool UsableFactor(float factor) { return std::isfinite(factor) && factor > 0.0f; }
}  // namespace

void Canvas::Read(Authored& a) {
    a("renderMode", m_RenderMode);
    a("camera", m_Camera);
    a("planeDistance", m_PlaneDistance);
    a("sortingOrder", m_SortingOrder);
    a("scaleMode", m_ScaleMode);
    a("referenceResolution", m_ReferenceResolution);
    a("screenMatchMode", m_ScreenMatchMode);
    a("matchWidthOrHeight", m_MatchWidthOrHeight);
    a("scaleFactor", m_ScaleFactor);
}

void Canvas::OnCreate() {
    if (m_RenderMode != CanvasRenderMode::ScreenSpaceOverlay && m_RenderMode != CanvasRenderMode::ScreenSpaceCamera) {
        ReportBadField(*this, TypeName, "renderMode", "is not 0 (overlay) or 1 (camera); overlay used");
        m_RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    }
    if (m_ScaleMode != CanvasScaleMode::ConstantPixelSize && m_ScaleMode != CanvasScaleMode::ScaleWithScreenSize) {
        ReportBadField(*this, TypeName, "scaleMode", "is not 0 (constant) or 1 (with the screen); 1 used");
        m_ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    }
    if (!UsableSize(m_ReferenceResolution)) {
        ReportBadField(*this, TypeName, "referenceResolution", "must be two sizes above 0; 1080 x 1920 used");
        m_ReferenceResolution = DefaultReferenceResolution;
    }
    if (m_ScreenMatchMode != CanvasScreenMatchMode::MatchWidthOrHeight &&
        m_ScreenMatchMode != CanvasScreenMatchMode::Expand) {
        ReportBadField(*this, TypeName, "screenMatchMode", "is not 0 (match) or 1 (expand); 0 used");
        m_ScreenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    }
    // Negated so that NaN, which fails every comparison, is caught as well.
    if (!(m_MatchWidthOrHeight >= 0.0f && m_MatchWidthOrHeight <= 1.0f)) {
        ReportBadField(*this, TypeName, "matchWidthOrHeight", "must lie in 0..1; clamped");
        m_MatchWidthOrHeight = Math::Clamp01(m_MatchWidthOrHeight);
    }
    if (!UsableFactor(m_ScaleFactor)) {
        ReportBadField(*this, TypeName, "scaleFactor", "must be above 0; 1 used");
        m_ScaleFactor = 1.0f;
    }
}

void Canvas::OnEnable() { GetEngine().GetUI().Add(*this); }

void Canvas::OnDisable() { GetEngine().GetUI().Remove(*this); }

Vec2 Canvas::ScreenSize() const {
    const Input& input = GetEngine().GetInput();
    return Vec2{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

float Canvas::ScaleFactor() const {
    if (m_ScaleMode == CanvasScaleMode::ConstantPixelSize) return UsableFactor(m_ScaleFactor) ? m_ScaleFactor : 1.0f;
    const Vec2 reference = UsableSize(m_ReferenceResolution) ? m_ReferenceResolution : DefaultReferenceResolution;
    const Vec2 ratio = ScreenSize() / reference;
    // The smaller ratio keeps the whole reference area on screen: 2160 x 1920 against 1080 x 1920
    // gives ratios 2 and 1, so factor 1.
    if (m_ScreenMatchMode == CanvasScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    const float match = std::isfinite(m_MatchWidthOrHeight) ? Math::Clamp01(m_MatchWidthOrHeight) : 0.0f;
    // Blends the logarithms so that doubling and halving cancel out: ratios 2 and 0.5 with match
    // 0.5 become 1 and -1, meet at 0 and give factor 1, where a plain average would give 1.25.
    // Match 0 follows the width alone, 1 the height.
    return Math::Exp2(Math::Lerp(Math::Log2(ratio.x), Math::Log2(ratio.y), match));
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

RectPlacement Canvas::Placement() const {
    RectPlacement placement;
    placement.canvas = this;
    placement.pixelsPerUnit = ScaleFactor();
    placement.local.max = Size();
    return placement;
}

bool Canvas::IsRoot() const {
    // Starts at the parent, since this object holds a canvas itself, and climbs to the top because
    // the enclosing canvas may sit several levels up.
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent())
        if (above->Object().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace Platform
