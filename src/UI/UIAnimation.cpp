#include "UI/UIAnimation.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"

namespace Dunro::Brindle::UI {

void UIAnimation::Read(Platform::Authored& a) { a("m_Speed", m_Speed); }

void UIAnimation::OnUpdate() { Pose(GetTransform(), GetEngine().GetTime().Clock()); }

void UIShake::Read(Platform::Authored& a) {
    a("m_Radius", m_Radius);
    UIAnimation::Read(a);
}

// The sine's argument in double precision: the clock runs for the whole session.
void UIShake::Pose(Platform::Transform& element, double t) {
    Shake(element, m_Radius * Platform::Math::Sin(static_cast<double>(m_Speed) * t));
}

}  // namespace Dunro::Brindle::UI
