#pragma once
// A clip: keyed values over time on the animator's object or on objects
// below it (AnimationTrack.h), a length, and whether it loops. Events call a
// method that a component of the animator's object registered under that
// name, when the clip's time passes theirs (a splash's cues).

#include <string>
#include <vector>

#include "Platform/Animation/AnimationTrack.h"
#include "Platform/Content/Asset.h"

namespace Platform {

class GameObject;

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
    // The same with the tracks already bound, in track order (Bind).
    void Apply(std::vector<TrackBinding>& bindings, float clipTime) const;
    // Each track's object below `root`, in track order; empty for a track that has none.
    void Bind(GameObject& root, std::vector<TrackBinding>& bindings) const;
    // The track of the same property of the same object, or null.
    const AnimationTrack* Matching(const AnimationTrack& track) const;

    float m_Length = 0.0f;
    bool m_Loop = false;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
};

// The track's values at `time` on the bound object.
Vec4 SampleOnto(const AnimationTrack& track, const TrackBinding& binding, float time);

}  // namespace Platform
