/*
 * Assembles the data assets and the scene that level-flow tests play in, and keeps pointers to the
 * parts they inspect. BuildAssets has to run before BuildScene, because the scene's music player
 * and game control are handed the store and items it makes. BuildScene then creates levels,
 * backgrounds, screens, sound and camera, and wakes the game control last, when everything it is
 * wired to exists. Components that need their fields on waking are put on hidden objects, filled
 * in, and only then switched on.
 */
#pragma once
// A small game scene built in code: a progress store and catalogue, three
// runner skins, `levelCount` levels (each with a finish line and shoot
// target, some with a start point), one background per theme, the screens
// the level flow opens, the music, the sound gallery and the camera.

#include <string>
#include <vector>

#include "Audio/MusicPlayer.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Gameplay/CameraControl.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Level.h"
#include "Gameplay/Player.h"
#include "Gameplay/PlayerStartPoint.h"
#include "Gameplay/ShootTarget.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/ParticleEffect.h"
#include "UI/InGameUI.h"
#include "UI/LevelStartUI.h"
#include "UI/UIControl.h"
#include "UI/WinUI.h"
#include "support/EngineFixture.h"

namespace BrindleTest {

namespace Data = Dunro::Brindle::Data;
namespace Gameplay = Dunro::Brindle::Gameplay;
namespace UI = Dunro::Brindle::UI;

// The assets belong to the engine's content and the objects to its scenes; the fixture holds plain
// pointers that it must not delete.
class LevelFlowFixture : public EngineFixture {
protected:
    static constexpr int SkinCount = 3;
    // Serves both as the divisor for a level's theme and as the number of backgrounds, so every
    // theme given out has a background at the same index.
    static constexpr int ThemeCount = 5;

    void BuildAssets() {
        // AddAsset takes over the new object and hands back a reference to a base type; casting
        // down is correct here because the object was made with that very type in the same call.
        store = static_cast<Data::DataStorage*>(
            &engine.Content().AddAsset("data/DataStorage", std::make_unique<Data::DataStorage>()));
        items = static_cast<Data::Items*>(&engine.Content().AddAsset("data/Items", std::make_unique<Data::Items>()));
        Platform::Scene& templates = engine.Content().Templates();
        // The skin at index i uses the template named "Runner" plus i, so a test can tell from the
        // runner's name which skin was chosen.
        for (int i = 0; i < SkinCount; ++i) {
            auto* skin = static_cast<Data::PlayerSkin*>(&engine.Content().AddAsset(
                "items/skins/Skin" + std::to_string(i), std::make_unique<Data::PlayerSkin>()));
            // Made facing down the track, as skins are: the runner turns
            // himself to the camera before his first frame.
            Platform::GameObject& runner = templates.CreateObject("Runner" + std::to_string(i));
            auto* player = runner.AddComponent<Gameplay::Player>();
            // Every runner template shares the one item list and store, which is why both are made
            // before this loop.
            player->m_Items = items;
            player->m_DataStorage = store;
            skin->m_Template = &runner;
            items->m_PlayerSkins.push_back(skin);
        }
        // The count comes from the store's own constant, so the list has one outfit for each slot
        // the store knows.
        for (int i = 0; i < Data::DataStorage::OutfitCount; ++i)
            items->m_Outfits.push_back(static_cast<Data::Outfit*>(&engine.Content().AddAsset(
                "items/outfits/Outfit" + std::to_string(i), std::make_unique<Data::Outfit>())));
        Platform::GameObject& effect = templates.CreateObject("InvincibilityEffect");
        effect.AddComponent<Platform::ParticleEffect>();
        items->m_ParticleTemplate_Inv = &effect;
    }

    // Levels at even indices have a start point at (0, 0, 5 × index); the
    // theme of level i is i modulo the theme count.
    void BuildScene(int levelCount) {
        Platform::GameObject& levelsBase = scene().CreateObject("Levels");
        for (int i = 0; i < levelCount; ++i) {
            // Names count from 1 while indices count from 0: index 0 is "Level_1".
            Platform::GameObject& levelObject =
                scene().CreateObject("Level_" + std::to_string(i + 1), &levelsBase.GetTransform());
            auto* level = levelObject.AddComponent<Gameplay::Level>();
            // With 5 themes, levels 0 to 4 get themes 0 to 4 and level 5 begins again at theme 0.
            level->m_LevelTheme = static_cast<Gameplay::LevelThemes>(i % ThemeCount);
            // Hidden until its particle effect has m_PlayOnAwake switched off, so that the effect
            // does not start by itself when the object wakes.
            Platform::GameObject& finish = scene().CreateHiddenObject("Finish", &levelObject.GetTransform());
            auto* finishLine = finish.AddComponent<Gameplay::FinishLine>();
            finishLine->m_Particles.push_back(finish.AddComponent<Platform::ParticleEffect>());
            finishLine->m_Particles.back()->m_PlayOnAwake = false;
            finish.SetActive(true);
            Platform::GameObject& target = scene().CreateObject("Target", &levelObject.GetTransform());
            target.AddComponent<Gameplay::ShootTarget>();
            // Hidden: the level flow finds these among hidden objects too.
            target.SetActive(false);
            if (i % 2 == 0) {
                Platform::GameObject& start = scene().CreateObject("Start", &levelObject.GetTransform());
                // Level 2 starts at z = 10 and level 4 at z = 20, so a start taken from the wrong
                // level shows in the runner's position. Odd levels have no start point and cover
                // that case.
                start.GetTransform().SetPosition({0, 0, 5.0f * static_cast<float>(i)});
                start.AddComponent<Gameplay::PlayerStartPoint>();
            }
            levels.push_back(level);
        }
        for (int t = 0; t < ThemeCount; ++t)
            backgrounds.push_back(&scene().CreateObject("Background" + std::to_string(t)));
        BuildScreens();
        BuildSound();
        scene().CreateObject("Camera").AddComponent<Gameplay::CameraControl>();

        // Woken only after its levels, backgrounds, items and store are set. A new field that it
        // reads on waking must be assigned before the SetActive below.
        Platform::GameObject& flow = scene().CreateHiddenObject("GameControl");
        control = flow.AddComponent<Gameplay::GameControl>();
        control->m_Levels = levels;
        control->Levels_Base = &levelsBase;
        control->m_LevelBackgrounds = backgrounds;
        control->m_Items = items;
        control->m_DataStorage = store;
        flow.SetActive(true);
    }

    void BuildScreens() {
        Platform::GameObject& hub = scene().CreateHiddenObject("UI");
        // The hub stays hidden while its screens are attached and is switched on at the end, so
        // the screens' components do not wake half wired.
        ui = hub.AddComponent<UI::UIControl>();
        // Creates one screen under the hub with its own shown or hidden state. Only the level
        // start screen begins shown; the others wait for the flow to open them.
        auto root = [&](const char* name, bool shown) {
            Platform::GameObject& object = scene().CreateObject(name, &hub.GetTransform());
            object.SetActive(shown);
            return &object;
        };
        ui->m_LevelStartUI = root("LevelStartUI", true);
        ui->m_InGameUI = root("InGameUI", false);
        ui->m_WinUI = root("WinUI", false);
        ui->m_LoseUI = root("LoseUI", false);
        preLevel = ui->m_LevelStartUI->AddComponent<UI::LevelStartUI>();
        // Four buttons, "Power0" to "Power3", pushed in order so that a button's index matches the
        // number in its name.
        for (int i = 0; i < 4; ++i)
            preLevel->m_PowerButtons.push_back(
                &scene().CreateObject("Power" + std::to_string(i), &ui->m_LevelStartUI->GetTransform()));
        inGame = ui->m_InGameUI->AddComponent<UI::InGameUI>();
        inGame->m_ShootHint = &scene().CreateObject("ShootHint", &ui->m_InGameUI->GetTransform());
        inGame->m_ShootHint->SetActive(false);
        win = ui->m_WinUI->AddComponent<UI::WinUI>();
        hub.SetActive(true);
    }

    void BuildSound() {
        // Stores the clip under "sounds/" plus its name and writes the bare name into the clip
        // itself. Tests ask the audio for play counts by that bare name, such as "LevelLose".
        auto clip = [&](const std::string& name) {
            auto* audio = static_cast<Platform::AudioClip*>(
                &engine.Content().AddAsset("sounds/" + name, std::make_unique<Platform::AudioClip>()));
            audio->m_Name = name;
            return audio;
        };
        Platform::GameObject& music = scene().CreateHiddenObject("Music");
        // The source is added to the same object ahead of the player that goes with it, and both
        // are in place before the object wakes.
        music.AddComponent<Platform::AudioSource>();
        musicPlayer = music.AddComponent<MusicPlayer>();
        musicPlayer->Musics.push_back(clip("Track1"));
        musicPlayer->m_DataStorage = store;
        music.SetActive(true);
        Platform::GameObject& sounds = scene().CreateHiddenObject("Sounds");
        sounds.AddComponent<Platform::AudioSource>();
        auto* gallery = sounds.AddComponent<SoundGallery>();
        // A test that expects another sound by name needs its clip added to this list.
        gallery->sounds = {clip("Click"), clip("LevelWin"), clip("LevelLose")};
        sounds.SetActive(true);
    }

    // Takes a 0-based index that must be below the number of levels built. There is no range
    // check, and a negative value turns into a huge one in the cast.
    Platform::GameObject& LevelObject(int index) { return levels[static_cast<std::size_t>(index)]->Object(); }
    // Goes by each level object's own active flag, so a test can check that exactly one level is
    // shown at a time.
    int ShownLevelCount() {
        int shown = 0;
        for (auto* level : levels) shown += level->Object().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // These stay null, and the lists empty, until BuildAssets and BuildScene have filled them.
    Data::DataStorage* store = nullptr;
    Data::Items* items = nullptr;
    std::vector<Gameplay::Level*> levels;
    std::vector<Platform::GameObject*> backgrounds;
    Gameplay::GameControl* control = nullptr;
    UI::UIControl* ui = nullptr;
    UI::LevelStartUI* preLevel = nullptr;
    UI::InGameUI* inGame = nullptr;
    UI::WinUI* win = nullptr;
    MusicPlayer* musicPlayer = nullptr;
};

}  // namespace BrindleTest
