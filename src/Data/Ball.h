#pragma once
// One ball of the catalogue (the shop item): the ball template and its icon.
// The ball in play is the gameplay Ball component on that template.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {
class GameObject;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {

class Ball : public Platform::Asset {
public:
    static constexpr const char* TypeName = "BallItem";

    void Read(Platform::Authored& a) override;

    std::string m_Title = "none";
    int m_Price = 1000;
    Platform::GameObject* m_Template = nullptr;
    Platform::Texture* m_Icon = nullptr;
    bool m_Unlocked = false;
};

}  // namespace Dunro::Brindle::Data
