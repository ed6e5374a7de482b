#pragma once
// The runner the player steers. One exists in the game scene: the level flow
// copies the chosen skin's template, which carries this component, to the
// level's start point.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::Gameplay {

class Player : public Platform::Component {
public:
    static constexpr const char* TypeName = "Player";

    static constexpr int State_Start = 0;
    static constexpr int State_Idle = 1;
    static constexpr int State_Run = 2;
    static constexpr int State_Shoot = 3;
    static constexpr int State_AfterShoot = 4;
    static constexpr int State_Fall = 5;
    static constexpr int State_End = 6;

    static Player* CurrentPlayer() { return m_Current; }

    void Read(Platform::Authored& a) override;

    // Puts the invincibility effect on the runner for the rest of the level.
    void EnableInvincibility();

    int m_PlayerState = State_Start;
    int m_PlayerLife = 3;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Player* m_Current = nullptr;
};

}  // namespace Dunro::Brindle::Gameplay
