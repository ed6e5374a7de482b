#pragma once
// The catalogue of everything the player can own (runner skins, outfits,
// balls) and two shared effect templates. Items are known by their index;
// who owns what lives in the progress store under the same index.

#include <string_view>
#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {
class GameObject;
class Log;
}  // namespace Platform

namespace Dunro::Brindle::Data {

class Ball;
class Outfit;
class PlayerSkin;

class Items : public Platform::Asset {
public:
    static constexpr const char* TypeName = "Items";

    void Read(Platform::Authored& a) override;

    std::vector<PlayerSkin*> m_PlayerSkins;
    std::vector<Outfit*> m_Outfits;
    std::vector<Ball*> m_balls;
    Platform::GameObject* m_PickupTemplate_Coin = nullptr;
    Platform::GameObject* m_ParticleTemplate_Inv = nullptr;

    // A stored or drawn index that the catalogue lacks must not crash the
    // game: these fall back to item 0 (null when the list is empty) and log
    // the bad index once.
    PlayerSkin* SkinAt(int index) const;
    Outfit* OutfitAt(int index) const;
    Ball* BallAt(int index) const;

private:
    template <class T>
    T* ItemAt(const std::vector<T*>& list, int index, std::string_view kind) const;
};

}  // namespace Dunro::Brindle::Data
