#include "Platform/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {

AnimatedProperty PropertyNamed(std::string_view name) {
    if (name == "position") return AnimatedProperty::Position;
    if (name == "rotation") return AnimatedProperty::Rotation;
    if (name == "scale") return AnimatedProperty::Scale;
    if (name == "color") return AnimatedProperty::Color;
    if (name == "active") return AnimatedProperty::Active;
    return AnimatedProperty::Unknown;
}

float SampleChannel(const AnimationCurve& curve, float time, float current) {
    return curve.Empty() ? current : curve.Evaluate(time);
}

ColorTarget* ColorTargetOn(GameObject& target) {
    for (const auto& component : target.Components())
        if (auto* colored = dynamic_cast<ColorTarget*>(component.get())) return colored;
    return nullptr;
}

Vec4 ToChannels(Color c) { return Vec4{c.r, c.g, c.b, c.a}; }

}  // namespace

AnimationTrack::AnimationTrack(std::string path, std::string property)
    : m_Path(std::move(path)), m_Property(std::move(property)), m_Kind(PropertyNamed(m_Property)) {}

void AnimationTrack::Read(Authored& authored) {
    authored("path", m_Path);
    authored("property", m_Property);
    authored("x", x);
    authored("y", y);
    authored("z", z);
    authored("r", r);
    authored("g", g);
    authored("b", b);
    authored("a", a);
    authored("value", value);
    m_Kind = PropertyNamed(m_Property);
}

Vec4 AnimationTrack::Sample(float time, Vec4 current) const {
    switch (m_Kind) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
            return Vec4{SampleChannel(x, time, current.x), SampleChannel(y, time, current.y),
                        SampleChannel(z, time, current.z), current.w};
        case AnimatedProperty::Color:
            return Vec4{SampleChannel(r, time, current.x), SampleChannel(g, time, current.y),
                        SampleChannel(b, time, current.z), SampleChannel(a, time, current.w)};
        case AnimatedProperty::Active:
            return Vec4{SampleChannel(value, time, current.x), 0.0f, 0.0f, 0.0f};
        case AnimatedProperty::Unknown:
            break;
    }
    return current;
}

void AnimationEvent::Read(Authored& a) {
    a("time", m_Time);
    a("method", m_Method);
}

void AnimationClip::Read(Authored& a) {
    a("length", m_Length);
    a("loop", m_Loop);
    a("tracks", m_Tracks);
    a("events", m_Events);
    if (!(m_Length > 0.0f)) FitLengthToKeys();
}

void AnimationClip::FitLengthToKeys() {
    m_Length = 0.0f;
    for (const AnimationTrack& track : m_Tracks)
        for (const AnimationCurve* curve :
             {&track.x, &track.y, &track.z, &track.r, &track.g, &track.b, &track.a, &track.value})
            m_Length = std::max(m_Length, curve->EndTime());
}

float AnimationClip::ClipTime(float stateTime) const {
    if (!(m_Length > 0.0f) || !(stateTime > 0.0f)) return 0.0f;
    if (!m_Loop) return std::min(stateTime, m_Length);
    // A long frame may pass several cycles: only where it lands counts.
    return std::fmod(stateTime, m_Length);
}

void AnimationClip::Apply(GameObject& root, float clipTime) const {
    for (const AnimationTrack& track : m_Tracks) {
        if (track.Property() == AnimatedProperty::Unknown) continue;
        GameObject* target = TrackTarget(root, track);
        if (!target) continue;
        WriteChannels(*target, track.Property(), track.Sample(clipTime, CurrentChannels(*target, track.Property())));
    }
}

GameObject* TrackTarget(GameObject& root, const AnimationTrack& track) {
    if (track.m_Path.empty()) return &root;
    Transform* found = root.GetTransform().Find(track.m_Path);
    return found ? &found->Object() : nullptr;
}

Vec4 CurrentChannels(GameObject& target, AnimatedProperty property) {
    const Transform& t = target.GetTransform();
    switch (property) {
        case AnimatedProperty::Position:
            return Vec4{t.LocalPosition(), 0.0f};
        case AnimatedProperty::Rotation:
            return Vec4{Math::ToEulerDegrees(t.LocalRotation()), 0.0f};
        case AnimatedProperty::Scale:
            return Vec4{t.LocalScale(), 0.0f};
        case AnimatedProperty::Color:
            if (const ColorTarget* colored = ColorTargetOn(target)) return ToChannels(colored->GetColor());
            return Vec4{1.0f};
        case AnimatedProperty::Active:
            return Vec4{target.ActiveSelf() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
        case AnimatedProperty::Unknown:
            break;
    }
    return Vec4{0.0f};
}

void WriteChannels(GameObject& target, AnimatedProperty property, Vec4 channels) {
    Transform& t = target.GetTransform();
    switch (property) {
        case AnimatedProperty::Position:
            t.SetLocalPosition(Vec3{channels});
            break;
        case AnimatedProperty::Rotation:
            t.SetLocalRotation(Math::EulerDegrees(Vec3{channels}));
            break;
        case AnimatedProperty::Scale:
            t.SetLocalScale(Vec3{channels});
            break;
        case AnimatedProperty::Color:
            if (ColorTarget* colored = ColorTargetOn(target))
                colored->SetColor(Color{channels.x, channels.y, channels.z, channels.w});
            break;
        case AnimatedProperty::Active: {
            const bool shown = channels.x > 0.5f;
            if (target.ActiveSelf() != shown) target.SetActive(shown);
            break;
        }
        case AnimatedProperty::Unknown:
            break;
    }
}

}  // namespace Platform
