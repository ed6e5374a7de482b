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

// What a track writes to this frame. Found afresh every frame, since objects
// below the animator may be destroyed or replaced at any time.
struct TrackBinding {
    GameObject* object = nullptr;
    // The colour of a "color" track; null when the object has none.
    ColorTarget* color = nullptr;
    AnimatedProperty property = AnimatedProperty::Unknown;

    // Empty (object null) for an unknown property or a missing object.
    static TrackBinding Find(GameObject& root, const AnimationTrack& track);

    // The property's channels on the object now, and writing them.
    Vec4 Current() const;
    void Write(Vec4 channels) const;
    void WriteRotation(Quat rotation) const;
};

}  // namespace Platform
