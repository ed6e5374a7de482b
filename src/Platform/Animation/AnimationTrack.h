#pragma once
// One animated property of a clip: the object's path of names below the
// animator's object ("Panel/Fade"; empty for that object itself), the
// property, and a curve per channel. A channel without keys is left as it is.
//
//   property    channels    meaning
//   "position"  x, y, z     local position
//   "rotation"  x, y, z     local rotation, Euler degrees (z, then x, then y)
//   "scale"     x, y, z     local scale
//   "color"     r, g, b, a  colour of the target's ColorTarget (image, text, renderer)
//   "active"    value       the object is shown while the value is above 0.5

#include <string>

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Authored;
class ColorTarget;
class GameObject;

enum class AnimatedProperty { Position, Rotation, Scale, Color, Active, Unknown };

struct AnimationTrack {
    AnimationTrack() = default;
    // A track made in code: the object's path and the property's name.
    AnimationTrack(std::string path, std::string property);

    std::string m_Path;
    std::string m_Property;
    AnimationCurve x, y, z;
    AnimationCurve r, g, b, a;
    AnimationCurve value;

    void Read(Authored& authored);
    AnimatedProperty Property() const { return m_Kind; }
    // Some channel of the property has no keys, so the current value is needed.
    bool KeepsSomeChannel() const;
    // The property's channels (x, y, z / r, g, b, a / value) at `time`; a
    // channel without keys keeps its entry of `current`.
    Vec4 Sample(float time, Vec4 current) const;
    // The time of the last key of any channel.
    float EndTime() const;

private:
    AnimatedProperty m_Kind = AnimatedProperty::Unknown;
};

// What a track writes to: found when its state is entered, and again when
// objects below the animator come or go.
//
// A rotation binding remembers the Euler angles it last wrote and the rotation
// the object held after it. While the object still holds that rotation, its
// angles are the remembered ones: a channel without keys stays exactly as it
// was, instead of being read back from the rotation (which drifts in its last
// bits, and past 90 degrees of x names the same turn by other angles that the
// keyed channels then mix with). A rotation written by anyone else is read back.
struct TrackBinding {
    GameObject* object = nullptr;
    // The colour of a "color" track; null when the object has none.
    ColorTarget* color = nullptr;
    AnimatedProperty property = AnimatedProperty::Unknown;

    // Empty (object null) for an unknown property or a missing object.
    static TrackBinding Find(GameObject& root, const AnimationTrack& track);

    // The property's channels on the object now, and writing them.
    Vec4 Current() const;
    void Write(Vec4 channels);
    void WriteRotation(Quat rotation);

private:
    bool HoldsWrittenRotation() const;
    // The rotation of `angles`, turning again only about the axes whose angle changed.
    Quat RotationOf(Vec3 angles);

    bool m_Wrote = false;
    Vec3 m_WrittenAngles{0.0f};
    Quat m_WrittenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The turns of m_WrittenAngles about Up, Right and Forward, from the
    // start: a turn by +0 degrees is exactly no turn.
    Quat m_TurnY{1.0f, 0.0f, 0.0f, 0.0f};
    Quat m_TurnX{1.0f, 0.0f, 0.0f, 0.0f};
    Quat m_TurnZ{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Platform
