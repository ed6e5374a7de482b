/*
 * Chooses one clip at random on start and leaves playing it to HandleMute, which runs a second
 * later and reads the mute setting then. Current returns the player created last.
 */
#include "Audio/MusicPlayer.h"

#include <string>

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

void MusicPlayer::RegisterMethods(Platform::MethodTable<MusicPlayer>& methods) {
    methods.Add("HandleMute", &MusicPlayer::HandleMute);
    methods.Add("StopMusic", &MusicPlayer::StopMusic);
}

void MusicPlayer::Read(Platform::Authored& a) {
    a("Musics", Musics);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void MusicPlayer::OnCreate() {
    m_Current = this;
    MyAudio = GetComponent<Platform::AudioSource>();
}

void MusicPlayer::OnDestroy() {
    // A newer player may already have taken the pointer, and must keep it.
    if (m_Current == this) m_Current = nullptr;
}

void MusicPlayer::OnStart() {
    if (Musics.empty()) {
        GetEngine().GetLog().ErrorOnce("Audio", "MusicPlayer on \"" + Object().Name() + "\" has no Musics");
    } else if (MyAudio) {
        MyAudio->m_Clip =
            Musics[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(Musics.size())))];
    }
    Invoke("HandleMute", 1.0f);
}

void MusicPlayer::HandleMute() {
    const bool muted = m_DataStorage && m_DataStorage->MuteMusic;
    if (muted) {
        if (MyAudio) MyAudio->Stop();
        // Stop reaches only this source; the global volume silences the rest.
        GetEngine().GetAudio().SetGlobalVolume(0.0f);
    } else {
        if (MyAudio) MyAudio->Play();
        GetEngine().GetAudio().SetGlobalVolume(1.0f);
    }
}

void MusicPlayer::StopMusic() {
    if (MyAudio) MyAudio->Stop();
}

void MusicPlayer::StartMusic(int num) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With three tracks
    // 0 to 2 pass, and 3 leaves the current track playing.
    if (!MyAudio || num < 0 || static_cast<std::size_t>(num) >= Musics.size()) return;
    MyAudio->Stop();
    MyAudio->m_Clip = Musics[static_cast<std::size_t>(num)];
    MyAudio->Play();
}
