#pragma once
// One runner skin of the catalogue: the playable runner template and its icon.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {
class GameObject;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {

class PlayerSkin : public Platform::Asset {
public:
    static constexpr const char* TypeName = "PlayerSkin";

    void Read(Platform::Authored& a) override;

    std::string m_TitleFarsi = "none";
    std::string m_TitleEnglish = "none";
    int m_Price = 1000;
    // The runner in this skin; carries the Player component.
    Platform::GameObject* m_Template = nullptr;
    Platform::Texture* m_Icon = nullptr;
    bool m_Unlocked = false;
};

}  // namespace Dunro::Brindle::Data
