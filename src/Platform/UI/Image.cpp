/*
 * Reads an image's fields and brings bad ones into range. OnCreate checks the type, fill method
 * and amount and reports what it replaces, while FillFraction clamps again at each call, because
 * fillAmount is public and can change later.
 */
#include "Platform/UI/Image.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"

namespace Platform {

void Image::Read(Authored& a) {
    ReadGraphic(a);
    a("sprite", m_Sprite);
    a("type", m_Type);
    a("fillMethod", m_FillMethod);
    a("fillOrigin", m_FillOrigin);
    a("fillClockwise", m_FillClockwise);
    a("fillAmount", fillAmount);
}

float Image::FillFraction() const { return std::isfinite(fillAmount) ? Math::Clamp01(fillAmount) : 0.0f; }

void Image::OnCreate() {
    const int type = static_cast<int>(m_Type);
    if (type < 0 || type > static_cast<int>(ImageType::Filled)) {
        ReportBadField(*this, TypeName, "type", "is not 0..3 (simple, sliced, tiled, filled); simple used");
        m_Type = ImageType::Simple;
    }
    const int method = static_cast<int>(m_FillMethod);
    if (method < 0 || method > static_cast<int>(FillMethod::Radial360)) {
        ReportBadField(*this, TypeName, "fillMethod", "is not 0..4; horizontal used");
        m_FillMethod = FillMethod::Horizontal;
    }
    // The negated test also catches NaN, which fails both comparisons. FillFraction then turns NaN
    // or an infinity into 0, and 1.5 into 1.
    if (!(fillAmount >= 0.0f && fillAmount <= 1.0f)) {
        ReportBadField(*this, TypeName, "fillAmount", "must lie in 0..1; clamped");
        fillAmount = FillFraction();
    }
}

}  // namespace Platform
