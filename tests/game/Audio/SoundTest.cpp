/*
 * Checks effects and music through the real components in a bare engine, reading the audio
 * engine's record of played sounds and its global volume instead of listening. Each helper builds
 * a hidden object, fills in its component's fields and only then activates it, so start-up code
 * finds the clips and storage in place. Time moves only as the tests run the engine forward.
 */
#include "Audio/MusicPlayer.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using Dunro::Brindle::Data::DataStorage;

class SoundTest : public BrindleTest::EngineFixture {
protected:
    // The running number keeps asset paths apart, so two clips can share a name: the first two
    // calls for Click give sounds/Click1 and sounds/Click2, both with m_Name Click. The content
    // store owns the clip; the pointer is borrowed.
    Platform::AudioClip* Clip(const std::string& name) {
        auto* clip = static_cast<Platform::AudioClip*>(&engine.Content().AddAsset(
            "sounds/" + name + std::to_string(++m_Clips), std::make_unique<Platform::AudioClip>()));
        clip->m_Name = name;
        return clip;
    }
    SoundGallery& Gallery(std::vector<Platform::AudioClip*> clips) {
        Platform::GameObject& object = scene().CreateHiddenObject("Sounds");
        object.AddComponent<Platform::AudioSource>();
        auto* gallery = object.AddComponent<SoundGallery>();
        gallery->sounds = std::move(clips);
        object.SetActive(true);
        return *gallery;
    }
    MusicPlayer& Music(bool muted) {
        store =
            static_cast<DataStorage*>(&engine.Content().AddAsset("data/DataStorage", std::make_unique<DataStorage>()));
        store->MuteMusic = muted;
        Platform::GameObject& object = scene().CreateHiddenObject("Music");
        object.AddComponent<Platform::AudioSource>();
        auto* music = object.AddComponent<MusicPlayer>();
        music->Musics = {Clip("TrackA"), Clip("TrackB")};
        music->m_DataStorage = store;
        object.SetActive(true);
        return *music;
    }
    DataStorage* store = nullptr;

private:
    int m_Clips = 0;
};

// The second Click sits at index 2 of the list, so it is listed as Click2 and all three clips stay
// reachable.
TEST_F(SoundTest, GalleryPlaysEffectsByNameAndKeepsASecondClipOfANameUnderItsIndex) {
    SoundGallery& gallery = Gallery({Clip("Click"), Clip("Pick1"), Clip("Click")});
    EXPECT_EQ(SoundGallery::MainSoundGallery(), &gallery);
    EXPECT_EQ(gallery.SoundList.size(), 3u);
    EXPECT_TRUE(gallery.SoundList.contains("Click2"));

    SoundGallery::PlaySound("Click");
    SoundGallery::PlaySound("Click");
    SoundGallery::PlaySound("NoSuchSound");
    const auto& played = engine.GetAudio().Played();
    ASSERT_EQ(played.size(), 2u) << "an unknown name plays nothing";
    EXPECT_TRUE(played[0].oneShot && played[1].oneShot) << "effects overlap as one-shot voices";

    SoundGallery::PlaySound("Pick1", 1.5f);
    EXPECT_FLOAT_EQ(engine.GetAudio().Played().back().pitch, 1.5f);
    SoundGallery::PlaySound("Pick1");
    EXPECT_FLOAT_EQ(engine.GetAudio().Played().back().pitch, 1.0f) << "a plain play resets the pitch";
}

TEST_F(SoundTest, MusicStartsOneSecondAfterTheSceneUnderTheMuteChoice) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sound on");
        scene().Unload();
        engine.GetAudio().ClearRecord();
        // Half volume is neither expected result, so both 0 and 1 prove that the player set it.
        engine.GetAudio().SetGlobalVolume(0.5f);
        MusicPlayer& music = Music(muted);
        // The two runs bracket the one-second wait: silent at 0.9 s, playing at 1.1 s unless
        // muted.
        Run(0.9);
        EXPECT_FALSE(music.MyAudio->IsPlaying());
        ASSERT_NE(music.MyAudio->m_Clip, nullptr) << "a track is drawn at the start";
        Run(0.2);
        EXPECT_EQ(music.MyAudio->IsPlaying(), !muted);
        EXPECT_FLOAT_EQ(engine.GetAudio().GlobalVolume(), muted ? 0.0f : 1.0f) << "mute silences every sound";
        music.StopMusic();
        EXPECT_FALSE(music.MyAudio->IsPlaying());
    }
}

}  // namespace
