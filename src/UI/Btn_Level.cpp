/*
 * Takes one level button from its first look to the loading of the game scene. OnStart works out
 * from the store whether the level is open, and the look and the click both depend on that flag. A
 * click stores the level and schedules the delayed start, which begins the load and hands it to
 * the loading screen.
 */
#include "UI/Btn_Level.h"

#include <string>

#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/LoadingUI.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

namespace {
// Takes null, so parts left unset in the content are simply skipped.
void Show(Platform::Component* part, bool shown) {
    if (part) part->Object().SetActive(shown);
}
}  // namespace

void Btn_Level::RegisterMethods(Platform::MethodTable<Btn_Level>& methods) {
    methods.Add("BtnClicked", &Btn_Level::BtnClicked);
    methods.Add("Delay_StartGame", &Btn_Level::Delay_StartGame);
}

void Btn_Level::Read(Platform::Authored& a) {
    a("LevelNum", LevelNum);
    a("LevelNumText", LevelNumText);
    a("BodyImage", BodyImage);
    a("LockImage", LockImage);
    a("PassedImage", PassedImage);
    a("StarsImage", StarsImage);
    a("BtnBackImages", BtnBackImages);
    a("NextBackImage", NextBackImage);
    a("LevelUnlocked", LevelUnlocked);
    a("m_Contents", m_Contents);
    a("m_DataStorage", m_DataStorage);
}

void Btn_Level::OnStart() {
    if (auto* button = GetComponent<Platform::Button>()) button->onClick.AddListener([this] { BtnClicked(); });
    if (LevelNumText) LevelNumText->m_Text = std::to_string(LevelNum + 1);
    if (!m_DataStorage) Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; the level is locked");
    // Replaces the value that Read took from the content. Levels count from 0: with
    // UnlockedLevelNumber 3, buttons 0 to 3 are open, labelled 1 to 4.
    LevelUnlocked = m_DataStorage && LevelNum <= m_DataStorage->UnlockedLevelNumber;
    ShowLock();
}

void Btn_Level::ShowLock() {
    if (auto* image = GetComponent<Platform::Image>()) {
        // With no background to give, the image keeps the picture it already has.
        if (Platform::Texture* back = Background()) image->m_Sprite = back;
    }
    Show(LockImage, !LevelUnlocked);
    Show(PassedImage, false);
    Show(LevelNumText, LevelUnlocked);
}

// The stored level is the one the game plays next; a locked button never stands out.
bool Btn_Level::IsNextToPlay() const {
    return LevelUnlocked && m_DataStorage && LevelNum == m_DataStorage->LevelNumber;
}

Platform::Texture* Btn_Level::Background() const {
    // The stored level's own background goes before the list; without one, the level falls through
    // to entry 0 like other open levels.
    if (NextBackImage && IsNextToPlay()) return NextBackImage;
    const std::size_t back = LevelUnlocked ? 0 : 1;
    return back < BtnBackImages.size() ? BtnBackImages[back] : nullptr;
}

void Btn_Level::BtnClicked() {
    // OnStart sets LevelUnlocked only when there is a store, and the lines below use m_DataStorage
    // relying on that.
    if (!LevelUnlocked) return;
    SoundGallery::PlaySound("Click");
    m_DataStorage->LevelNumber = LevelNum;
    m_DataStorage->SaveData();
    // The name must match the one given in RegisterMethods.
    Invoke("Delay_StartGame", 0.5f);
    if (UIControl* ui = UIControl::Current(); ui && ui->m_LoadingUI) ui->m_LoadingUI->SetActive(true);
    Object().SetActive(false);
}

// Runs although the button hid itself at the click.
void Btn_Level::Delay_StartGame() {
    Platform::SceneLoad& load = GetEngine().Scenes().LoadSceneAsync(GameScene);
    UIControl* ui = UIControl::Current();
    LoadingUI* loading = ui && ui->m_LoadingUI ? ui->m_LoadingUI->GetComponent<LoadingUI>() : nullptr;
    // The load has begun by now, with or without a loading screen; the screen only receives a
    // pointer to it.
    if (loading) loading->asyncOp = &load;
}

}  // namespace Dunro::Brindle::UI
