#include "UI/UIAnimation_Shake_B.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"

namespace Dunro::Brindle::UI {

void UIAnimation_Shake_B::Read(Platform::Authored& a) {
    a("m_Radius", m_Radius);
    a("m_Speed", m_Speed);
}

// The sine's argument in double precision: the clock runs for the whole session.
void UIAnimation_Shake_B::OnUpdate() {
    const double t = GetEngine().GetTime().Clock();
    const auto size = static_cast<float>(1.0 + m_Radius * Platform::Math::Sin(static_cast<double>(m_Speed) * t));
    GetTransform().SetLocalScale(Platform::Vec3{size});
}

}  // namespace Dunro::Brindle::UI
