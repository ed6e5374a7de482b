#pragma once
// Background music: one track per scene drawn from the list, started one
// second after the scene starts under the player's mute choice.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

class MusicPlayer : public Platform::Component {
public:
    static constexpr const char* TypeName = "MusicPlayer";

    static MusicPlayer* Current() { return m_Current; }
    static void RegisterMethods(Platform::MethodTable<MusicPlayer>& methods);

    void Read(Platform::Authored& a) override;

    // Mute silences every game sound through the global volume.
    void HandleMute();
    void StopMusic();
    void StartMusic(int num);

    std::vector<Platform::AudioClip*> Musics;
    Platform::AudioSource* MyAudio = nullptr;
    Dunro::Brindle::Data::Items* m_Items = nullptr;
    Dunro::Brindle::Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline MusicPlayer* m_Current = nullptr;
};
