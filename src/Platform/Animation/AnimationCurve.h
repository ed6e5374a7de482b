#pragma once
// A float curve authored in content: keys with in and out tangents, cubic
// Hermite between neighbouring keys, held flat at the first and last key
// outside them. Pickups read their flight's height from one, score popups
// their scale, rotating props their angle, clips every animated value.
//
//     "m_MoveCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 4},
//                              {"time": 1, "value": 0, "inTangent": -4}]}

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Platform {

class Authored;
class Component;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    void Read(Authored& a);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    void Read(Authored& a);

    // A curve without keys reads 0 everywhere.
    float Evaluate(float time) const;
    bool Empty() const { return m_Keys.empty(); }
    // Time of the last key; 0 without keys.
    float EndTime() const;

    // For owners of curves that must have keys: an empty one is bad content,
    // reported once with the object and the field ("m_MoveCurve"). True when
    // the curve has keys.
    bool CheckKeys(const Component& owner, std::string_view field) const;

    const std::vector<Keyframe>& Keys() const { return m_Keys; }

private:
    void SortKeys();

    std::vector<Keyframe> m_Keys;
};

}  // namespace Platform
