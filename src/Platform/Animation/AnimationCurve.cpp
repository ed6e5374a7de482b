#include "Platform/Animation/AnimationCurve.h"

#include <algorithm>
#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The Hermite segment from `from` to `to` at `time`, which lies between them.
float HermiteBetween(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Two keys at one time make a step: past it the later key holds.
    if (!(span > 0.0f)) return to.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace

void Keyframe::Read(Authored& a) {
    a("time", time);
    a("value", value);
    a("inTangent", inTangent);
    a("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_Keys(keys) { SortKeys(); }

void AnimationCurve::Read(Authored& a) {
    a("keys", m_Keys);
    SortKeys();
}

void AnimationCurve::SortKeys() {
    // Stable, so that two keys authored at one time keep their order (a step);
    // the copier visits every curve of every copy, and those are sorted already.
    if (!std::is_sorted(m_Keys.begin(), m_Keys.end(), EarlierKey))
        std::stable_sort(m_Keys.begin(), m_Keys.end(), EarlierKey);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // Written so that a NaN time reads the first key.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The first key later than `time` (the last key is, so the walk stops);
    // the one before it is at or before it. Authored curves have a handful
    // of keys: a walk beats a binary search.
    auto next = m_Keys.begin() + 1;
    while (!(time < next->time)) ++next;
    return HermiteBetween(*(next - 1), *next, time);
}

float AnimationCurve::EndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

bool AnimationCurve::CheckKeys(const Component& owner, std::string_view field) const {
    if (!m_Keys.empty()) return true;
    owner.GetEngine().GetLog().WarningOnce("Animation", "curve " + std::string(field) + " of " + owner.Type().Name() +
                                                            " on \"" + owner.Object().Name() +
                                                            "\" has no keys; it reads 0");
    return false;
}

}  // namespace Platform
