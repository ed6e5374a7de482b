#include "Gameplay/CameraControl.h"

namespace Dunro::Brindle::Gameplay {

void CameraControl::OnCreate() { m_Current = this; }

void CameraControl::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

void CameraControl::StartShake(float t, float r) {
    if (m_ShakeTimer == 0.0f || m_ShakeRadius < r) m_ShakeRadius = r;
    m_ShakeTimer = t;
}

}  // namespace Dunro::Brindle::Gameplay
