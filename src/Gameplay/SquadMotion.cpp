/*
 * Holds the geometry that movers share, above all the record of a latest step that reach is
 * measured against. Record stores both ends of the step and its frame. Start then decides whether
 * that step still counts, and DistanceFrom and Reaches both rest on its answer.
 */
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
    // Projects the point onto the step, held to its ends: for a step from z 0 to z 4, a point at x
    // 1, z 1 gives t = 4 / 16 = 0.25 and a distance of 1.
    const float t = length2 > 0.0f ? Platform::Math::Clamp01(glm::dot(point - m_From, along) / length2) : 0.0f;
    return Platform::Math::Distance(point, m_From + along * t);
}

Platform::Vec3 Stride::Start(Platform::Vec3 standing, long long frame) const {
    // The end must match exactly, so a change of place after Record voids the step; the initial
    // frame of -2 does so for an unrecorded one from frame 0 on.
    return frame - m_Frame > 1 || m_To != standing ? standing : m_From;
}

bool Stride::Reaches(Platform::Vec3 point, Platform::Vec3 standing, long long frame, float reach) const {
    const Platform::Vec3 start = Start(standing, frame);
    return WithinBox(point, glm::min(start, standing), glm::max(start, standing), reach + BoxSlack) &&
           DistanceFrom(point, standing, frame) <= reach;
}

bool WithinBox(Platform::Vec3 point, Platform::Vec3 low, Platform::Vec3 high, float reach) {
    return glm::all(glm::greaterThanEqual(point, low - Platform::Vec3{reach})) &&
           glm::all(glm::lessThanEqual(point, high + Platform::Vec3{reach}));
}

const FinishLine* CurrentFinishLine() {
    const GameControl* control = GameControl::Current();
    return control ? control->m_FinishLine : nullptr;
}

}  // namespace Dunro::Brindle::Gameplay::SquadMotion
