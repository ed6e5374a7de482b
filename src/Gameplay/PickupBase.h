#pragma once
// A collectable on the track: a coin, a gold bar or a key. It bobs and turns
// in place until the runner or a squad member comes within reach, or until it
// lies beyond the finish line; then it flies along an arc into the runner in
// half a second, shows its effect on him and counts its result once. Only the
// distances decide collection: a pickup needs no collider.

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::Data {
class DataStorage;
}

namespace Dunro::Brindle::Gameplay {

class Player;

class PickupBase : public Platform::Component {
public:
    static constexpr const char* TypeName = "PickupBase";

    // Three-dimensional distance within which the runner or a squad member takes it.
    static constexpr float Reach = 1.0f;
    // Flight progress per second: the flight lasts half a second.
    static constexpr float FlightRate = 2.0f;
    // The flight's arc is the move curve times this.
    static constexpr float FlightHeight = 2.0f;
    static constexpr float BobHeight = 0.2f;
    // Radians of the bob per second of clock.
    static constexpr double BobRate = 4.0;
    // Degrees per second of clock about the vertical axis.
    static constexpr double WaitingTurnRate = 100.0;
    static constexpr double FlyingTurnRate = 1000.0;

    void Read(Platform::Authored& a) override;

    // Counts the pickup; called once, on arrival.
    virtual void PickupResult() {}

    Platform::GameObject* m_Model = nullptr;
    bool m_Picked = false;
    Platform::GameObject* m_PickParticle = nullptr;
    float m_PickLerp = 0.0f;
    Platform::Vec3 m_InitPosition{0.0f};
    Platform::AnimationCurve m_MoveCurve;

protected:
    void OnStart() override;
    void OnUpdate() override;
    // Collection is decided by the distance tests alone.
    void OnTriggerEnter(Platform::Collider&) override {}

    Data::DataStorage* m_DataStorage = nullptr;

private:
    void Bob(double clock);
    void TurnModel(double clock, double degreesPerSecond);
    void Fly(Player& runner);
    void Arrive(Player& runner);
    bool IsCollected(const Player& runner) const;
    bool IsBeyondFinishLine(Platform::Vec3 position) const;
    static bool IsSquadWithinReach(const Player& runner, Platform::Vec3 position);
};

}  // namespace Dunro::Brindle::Gameplay
