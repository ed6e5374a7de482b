#include "Platform/Core/Time.h"

#include <algorithm>

namespace Platform {

void Time::Advance(float frameTime) {
    if (!(frameTime > 0.0f)) frameTime = 0.0f;
    m_DeltaTime = std::min(frameTime, MaxFrameTime);
    m_Clock += m_DeltaTime;
    ++m_FrameCount;
}

}  // namespace Platform
