#pragma once
// One team outfit of the catalogue: the shirt material and its icon.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {
class Material;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {

class Outfit : public Platform::Asset {
public:
    static constexpr const char* TypeName = "Outfit";

    void Read(Platform::Authored& a) override;

    std::string m_TitleFarsi = "none";
    std::string m_TitleEnglish = "none";
    int m_Price = 1000;
    Platform::Material* m_Material = nullptr;
    Platform::Texture* m_Icon = nullptr;
    bool m_Unlocked = false;
};

}  // namespace Dunro::Brindle::Data
