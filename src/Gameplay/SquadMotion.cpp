#include "Gameplay/SquadMotion.h"

#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Platform/Core/Transform.h"

namespace Dunro::Brindle::Gameplay::SquadMotion {

Platform::Vec3 Level(Platform::Vec3 direction) {
    direction.y = 0.0f;
    return direction;
}

void TurnTowards(Platform::Transform& transform, Platform::Vec3 direction, float factor, float frameTime) {
    transform.SetRotation(
        Platform::Math::Nlerp(transform.Rotation(), Platform::Math::LookRotation(direction), factor * frameTime));
}

void Stride::Record(Platform::Vec3 from, Platform::Vec3 to, long long frame) {
    m_From = from;
    m_To = to;
    m_Frame = frame;
}

float Stride::DistanceFrom(Platform::Vec3 point, Platform::Vec3 standing, long long frame) const {
    if (Start(standing, frame) == standing) return Platform::Math::Distance(point, standing);
    const Platform::Vec3 along = m_To - m_From;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0.0f ? Platform::Math::Clamp01(glm::dot(point - m_From, along) / length2) : 0.0f;
    return Platform::Math::Distance(point, m_From + along * t);
}

Platform::Vec3 Stride::Start(Platform::Vec3 standing, long long frame) const {
    return frame - m_Frame > 1 || m_To != standing ? standing : m_From;
}

bool Stride::Reaches(Platform::Vec3 point, Platform::Vec3 standing, long long frame, float reach) const {
    // Wider than the box by far more than the rounding of any distance on a
    // track, so the measure alone decides every point near the edge.
    constexpr float Slack = 0.01f;
    const Platform::Vec3 start = Start(standing, frame);
    const Platform::Vec3 margin{reach + Slack};
    const bool inBox = glm::all(glm::greaterThanEqual(point, glm::min(start, standing) - margin)) &&
                       glm::all(glm::lessThanEqual(point, glm::max(start, standing) + margin));
    return inBox && DistanceFrom(point, standing, frame) <= reach;
}

const FinishLine* CurrentFinishLine() {
    const GameControl* control = GameControl::Current();
    return control ? control->m_FinishLine : nullptr;
}

}  // namespace Dunro::Brindle::Gameplay::SquadMotion
