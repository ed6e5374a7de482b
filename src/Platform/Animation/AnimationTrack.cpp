/*
 * Samples one property's curves into a Vec4 and moves that Vec4 to and from a scene object. Find
 * resolves a track to a binding, Current reads the object's channels, Sample replaces those that
 * have keys, and Write puts the result back. Both sides share one channel layout: x, y, z for the
 * transform, r, g, b, a in x to w for a colour, and x alone for the active flag. A rotation
 * binding also carries memory from one write to the next, so it works best when kept between
 * frames.
 */
#include "Platform/Animation/AnimationTrack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {

// Names match exactly, case included; anything else becomes Unknown, which Find refuses to bind.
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

// Bit for bit (the page's C++ library has no std::bit_cast).
bool SameBits(float a, float b) {
    // Copied with memcpy because reading a float through an integer pointer is undefined in C++.
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

// The first component that is a ColorTarget gets the colour; later ones are not touched.
ColorTarget* ColorTargetOn(GameObject& target) {
    for (const auto& component : target.Components())
        if (auto* colored = dynamic_cast<ColorTarget*>(component.get())) return colored;
    return nullptr;
}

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
    // The kind is derived from the name, so it has to follow the reading of `property`. Changing
    // `m_Property` directly later would leave the old kind in force.
    m_Kind = PropertyNamed(m_Property);
}

bool AnimationTrack::KeepsSomeChannel() const {
    switch (m_Kind) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
            return x.Empty() || y.Empty() || z.Empty();
        case AnimatedProperty::Color:
            return r.Empty() || g.Empty() || b.Empty() || a.Empty();
        case AnimatedProperty::Active:
            return value.Empty();
        case AnimatedProperty::Unknown:
            break;
    }
    return false;
}

// With keys on y alone, a position takes y from the curve and x, z and w from `current`.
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

// Looks at all eight curves, including those the property does not use, and never goes below 0.
float AnimationTrack::EndTime() const {
    float end = 0.0f;
    for (const AnimationCurve* curve : {&x, &y, &z, &r, &g, &b, &a, &value}) end = std::max(end, curve->EndTime());
    return end;
}

// A colour track whose object has no ColorTarget still gets a binding with an object; Current then
// reads a default colour and Write does nothing.
TrackBinding TrackBinding::Find(GameObject& root, const AnimationTrack& track) {
    TrackBinding binding;
    binding.property = track.Property();
    if (binding.property == AnimatedProperty::Unknown) return binding;
    if (track.m_Path.empty()) {
        binding.object = &root;
    } else if (Transform* found = root.GetTransform().Find(track.m_Path)) {
        binding.object = &found->Object();
    }
    if (binding.object && binding.property == AnimatedProperty::Color) binding.color = ColorTargetOn(*binding.object);
    return binding;
}

// Needs a bound object, as Write does: callers check `object` first.
Vec4 TrackBinding::Current() const {
    const Transform& t = object->GetTransform();
    switch (property) {
        case AnimatedProperty::Position:
            return Vec4{t.LocalPosition(), 0.0f};
        case AnimatedProperty::Rotation:
            return Vec4{HoldsWrittenRotation() ? m_WrittenAngles : Math::ToEulerDegrees(t.LocalRotation()), 0.0f};
        case AnimatedProperty::Scale:
            return Vec4{t.LocalScale(), 0.0f};
        case AnimatedProperty::Color: {
            const Color c = color ? color->Color() : Color{};
            return Vec4{c.r, c.g, c.b, c.a};
        }
        case AnimatedProperty::Active:
            return Vec4{object->ActiveSelf() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
        case AnimatedProperty::Unknown:
            break;
    }
    return Vec4{0.0f};
}

void TrackBinding::Write(Vec4 channels) {
    Transform& t = object->GetTransform();
    switch (property) {
        case AnimatedProperty::Position:
            t.SetLocalPosition(Vec3{channels});
            break;
        case AnimatedProperty::Rotation: {
            const Vec3 angles{channels};
            // The same angles make the same rotation, which the object still holds.
            if (HoldsWrittenRotation() && angles == m_WrittenAngles) break;
            // RotationOf compares with the angles of the previous write, so `m_WrittenAngles` may
            // only be replaced after it has run.
            t.SetLocalRotation(RotationOf(angles));
            m_Wrote = true;
            m_WrittenAngles = angles;
            // Read back from the transform instead of keeping the computed value, so that
            // HoldsWrittenRotation compares with what the object really stores.
            m_WrittenRotation = t.LocalRotation();
            break;
        }
        case AnimatedProperty::Scale:
            t.SetLocalScale(Vec3{channels});
            break;
        case AnimatedProperty::Color:
            if (color) color->SetColor(Color{channels.x, channels.y, channels.z, channels.w});
            break;
        case AnimatedProperty::Active: {
            // Exactly 0.5 counts as hidden, and SetActive is called only when the flag changes.
            const bool shown = channels.x > 0.5f;
            if (object->ActiveSelf() != shown) object->SetActive(shown);
            break;
        }
        case AnimatedProperty::Unknown:
            break;
    }
}

// A blend of two poses has no angles of its own: the next frame reads it back.
void TrackBinding::WriteRotation(Quat rotation) {
    object->GetTransform().SetLocalRotation(rotation);
    // Only the claim on the object's rotation is dropped. The remembered angles and their three
    // turns still belong together, so RotationOf can go on reusing them.
    m_Wrote = false;
}

// Compared bit for bit: a turn by -0 degrees and one by 0 differ in the sign of a zero.
Quat TrackBinding::RotationOf(Vec3 angles) {
    // Going from angles (0, 90, 0) to (0, 95, 0) rebuilds the y turn alone. The caller must then
    // store `angles` in `m_WrittenAngles`, or the kept turns would no longer match it.
    if (!SameBits(angles.y, m_WrittenAngles.y)) m_TurnY = Math::AngleAxisDegrees(angles.y, Math::Up);
    if (!SameBits(angles.x, m_WrittenAngles.x)) m_TurnX = Math::AngleAxisDegrees(angles.x, Math::Right);
    if (!SameBits(angles.z, m_WrittenAngles.z)) m_TurnZ = Math::AngleAxisDegrees(angles.z, Math::Forward);
    return Math::EulerDegrees(m_TurnY, m_TurnX, m_TurnZ);
}

// An exact comparison: a rotation set by other code that differs at all ends the match, and
// Current goes back to reading Euler angles from the object.
bool TrackBinding::HoldsWrittenRotation() const {
    return m_Wrote && object->GetTransform().LocalRotation() == m_WrittenRotation;
}

}  // namespace Platform
