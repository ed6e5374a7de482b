#pragma once
// One button of the level grid: its level's number, or a lock when the level
// is beyond the highest unlocked one. A click on an unlocked button stores
// its level as the one to play, saves, shows the loading screen and half a
// second later starts loading the game scene in the background; a click on a
// locked one does nothing at all. The button of the stored level, the one
// the game would play next, stands out on its own background.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class Image;
class Text;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class Btn_Level : public Platform::Component {
public:
    static constexpr const char* TypeName = "Btn_Level";
    static constexpr const char* GameScene = "Level_1";

    static void RegisterMethods(Platform::MethodTable<Btn_Level>& methods);

    void Read(Platform::Authored& a) override;

    void BtnClicked();
    void Delay_StartGame();

    int LevelNum = 0;
    Platform::Text* LevelNumText = nullptr;
    Platform::Image* BodyImage = nullptr;
    Platform::Image* LockImage = nullptr;
    Platform::Image* PassedImage = nullptr;
    Platform::Image* StarsImage = nullptr;
    // 0: an unlocked button's background; 1: a locked one's.
    std::vector<Platform::Texture*> BtnBackImages;
    // The background of the next level to play, when it is unlocked; none:
    // it looks as the other unlocked ones.
    Platform::Texture* NextBackImage = nullptr;
    bool LevelUnlocked = false;
    Data::Items* m_Contents = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;

private:
    void ShowLock();
    bool IsNextToPlay() const;
    Platform::Texture* Background() const;
};

}  // namespace Dunro::Brindle::UI
