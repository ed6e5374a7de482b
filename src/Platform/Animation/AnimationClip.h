#pragma once
// A clip: keyed values over time on the animator's object or on objects
// below it, found by their path of names ("Panel/Fade"; empty for the
// animator's own object). Each track animates one property through curves
// of its channels; a channel without keys is left as it is.
//
//   property    channels    meaning
//   "position"  x, y, z     local position
//   "rotation"  x, y, z     local rotation, Euler degrees (z, then x, then y)
//   "scale"     x, y, z     local scale
//   "color"     r, g, b, a  colour of the target's ColorTarget (image, renderer)
//   "active"    value       the object is shown while the value is above 0.5
//
// Events call a method that a component of the animator's object registered
// under that name, when the clip's time passes theirs (a splash's cues).

#include <string>
#include <vector>

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Content/Asset.h"
#include "Platform/Math/Math.h"

namespace Platform {

class GameObject;
class Transform;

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
    // The property's channels (x, y, z / r, g, b, a / value) at `time`; a
    // channel without keys keeps its entry of `current`.
    Vec4 Sample(float time, Vec4 current) const;

private:
    AnimatedProperty m_Kind = AnimatedProperty::Unknown;
};

struct AnimationEvent {
    float m_Time = 0.0f;
    std::string m_Method;

    void Read(Authored& a);
};

class AnimationClip : public Asset {
public:
    static constexpr const char* TypeName = "AnimationClip";

    void Read(Authored& a) override;

    // Seconds; when not authored (or not above 0), the last key's time.
    float Length() const { return m_Length; }
    // Sets the length to the time of the last key of any track.
    void FitLengthToKeys();
    bool Loops() const { return m_Loop; }
    // Where in the clip a state `stateTime` seconds old is: wrapped when
    // looping, held at the end otherwise.
    float ClipTime(float stateTime) const;
    // Writes every track's values at `clipTime` onto `root` and the objects
    // below it; a track whose object is missing is skipped.
    void Apply(GameObject& root, float clipTime) const;

    float m_Length = 0.0f;
    bool m_Loop = false;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
};

// The object a track animates, below `root`; null when it is missing.
GameObject* TrackTarget(GameObject& root, const AnimationTrack& track);
// The property's current channels on `target`, and writing them back.
Vec4 CurrentChannels(GameObject& target, AnimatedProperty property);
void WriteChannels(GameObject& target, AnimatedProperty property, Vec4 channels);

}  // namespace Platform
