/*
 * Tests playback through the audio manager, its wrapper and the sound component, and the
 * conversion of clips to WAV. The manager keeps its audio sources as components on its own node,
 * so counting them shows whether a source was added, reused or removed. Time moves only when a
 * test runs frames or advances the clock, which lets fades be measured halfway.
 */
#include "content/sound/Sound.h"

#include "content/library/ResourceManager.h"
#include "content/loading/AudioFormat.h"
#include "content/sound/AudioClipExtension.h"
#include "content/sound/AudioManager.h"
#include "content/sound/AudioWrapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/layout/ComponentRegistry.h"
#include "server/UserData.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using Competition::Audio::AudioManager;
using enum AudioManager::TypesAudioSource;

class SoundTest : public RuntimeTest {
protected:
    std::vector<AudioSource*> Sources() { return manager.GetNode().GetComponents<AudioSource>(); }

    AudioManager& manager = AudioManager::I();
    // 100 silent samples at 100 per second on one channel, so the end of the clip is known
    // exactly.
    AudioClipPtr oneSecond = AudioClip::Create("tone", {1, 100, std::vector<float>(100)});
};

TEST_F(SoundTest, EffectsOverlapAndTheirSourcesGoWhenTheyEnd) {
    for (const char* name : {"load", "load", "tap", "tap", "load", "no such sound"})
        AudioWrapper::I().PlaySfx(name, 0.5);
    // Five of the six names exist, but the third "load" adds no source while two of them are
    // playing.
    ASSERT_EQ(Sources().size(), 4u);
    // The 0.5 asked for times the 0.6 that effects have by default.
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.3f);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre("Sound not found."));
    RunFor(1);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundTest, AStoppedSourceIsReusedWithItsFirstVolume) {
    manager.PlaySound("Sfx/win", Sfx, false);
    manager.StopSound("Sfx/win", 0);
    EXPECT_FALSE(manager.IsPlaying("Sfx/win"));
    // The same effect, now given as a clip instead of a path, must find the stopped source. The
    // 0.1 is ignored and the volume stays at 0.6.
    manager.PlaySound(ResourceManager::GetSfx("win"), Sfx, 0.1f, false);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.6f);
}

TEST_F(SoundTest, MusicFadesOutAndRestartsOnItsSource) {
    AudioWrapper::I().PlayMusic("main", 0.8f);
    // This music is already playing, so no second source is made and its volume stays at 0.8.
    AudioWrapper::I().PlayMusic("main", 0.1f);
    ASSERT_EQ(Sources().size(), 1u);
    const AudioSource& music = *Sources()[0];

    AudioWrapper::I().StopOtherMusic("", 1);
    RunFor(0.5);
    // Halfway through a fade of one second, 0.8 has dropped to 0.4.
    EXPECT_NEAR(music.Volume(), 0.4, 0.03);
    RunFor(0.6);
    EXPECT_FALSE(music.IsPlaying());

    AudioWrapper::I().PlayMusic("main");
    EXPECT_TRUE(music.IsPlaying() && music.Loop());
    // The fade ran down to silence, so the first volume has to be restored.
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
}

TEST_F(SoundTest, AFadeEndsWithItsClip) {
    manager.PlaySound(oneSecond, Sfx, false);
    RunFor(0.5);
    // Half a second of the clip is left, so the fade of 10 seconds is cut to that. After half of
    // it, 0.6 has become 0.3.
    manager.StopSound(oneSecond, 10);
    RunFor(0.25);
    EXPECT_NEAR(Sources().at(0)->Volume(), 0.3, 0.05);
    RunFor(0.5);
    EXPECT_TRUE(Sources().empty());

    manager.PlaySound(oneSecond, Sfx, false);
    // Leaves one millisecond of the clip.
    TestClock().Advance(0.999);
    manager.StopSound(oneSecond, 10);
    EXPECT_FALSE(manager.IsPlaying(oneSecond)) << "no time was left to fade";
}

TEST_F(SoundTest, AFadeOutlivesItsSourceHarmlessly) {
    manager.PlaySound(oneSecond, Sfx, false);
    manager.StopSound(oneSecond, 0.5);
    // Ends the sound while the fade is still running. The second that follows gives the fade time
    // to touch a source that is gone.
    manager.StopSound(oneSecond, 0);
    RunFor(1);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundTest, VolumesAndTheUsersSwitchReachWhatPlays) {
    manager.PlaySound(oneSecond, Sfx, 0.5, false);
    manager.PlaySound(oneSecond, Music, true);
    // A volume above 1 counts as 1, so the effect played at 0.5 ends up at 0.5.
    manager.SetVolumeSounds(7);
    manager.SetVolumeMusic(0.25);
    UserData::I().SetSoundsMute(true);
    // Started after the switch, so it shows that new sounds are muted as well as those already
    // playing.
    AudioWrapper::I().PlaySfx("tap");
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.5);
    EXPECT_FLOAT_EQ(Sources()[1]->Volume(), 0.25);
    for (const AudioSource* source : Sources()) EXPECT_TRUE(source->Mute());
}

TEST_F(SoundTest, ASoundComponentReportsEachTurnAndItsEnd) {
    // The layout names the component, so it must be registered before the layout is instantiated.
    Service<ComponentRegistry>().Add<Competition::Audio::Sound>();
    const Template layout = Template::FromXml(R"xml(<Object component="Sound" clip="Sfx/ding" doLoop="true"/>)xml");
    auto& sound = layout.Instantiate<Competition::Audio::Sound>(nullptr);
    // Replaces the clip from the layout with one of known length.
    sound.audioSource->SetClip(oneSecond);
    std::string events;
    sound.onFinishStep.Subscribe(this, [&] { events += "step "; });
    sound.onFinishAll.Subscribe(this, [&] { events += "all "; });

    sound.Play();
    // Two full turns end at 1 and 2 seconds. The fade is over at 2.5, before a third turn could
    // end, so just the final event follows.
    RunFor(2.2);
    EXPECT_TRUE(sound.Stop(0.3f));
    RunFor(2);
    EXPECT_EQ(events, "step step all ");
    // The fade must not leave the source silent for the next play.
    EXPECT_EQ(sound.audioSource->Volume(), 1);

    events.clear();
    sound.doLoop = false;
    sound.Play();
    sound.Pause();
    RunFor(2);
    // A paused sound must not be taken for one that has ended.
    EXPECT_EQ(events, "");
    sound.Restart();
    RunFor(2);
    EXPECT_EQ(events, "step all ");
}

TEST_F(SoundTest, AClipEncodedAsWavDecodesAgain) {
    using namespace ZeltoBuilder::Util::AudioClipExtension;
    using namespace ZeltoBuilder::Assets;
    const AudioClipPtr clip = AudioClip::Create("", {1, 8000, {0, 0, 0}});
    SetData(*clip, GetData(*AudioClip::Create("", {1, 8000, {0.5, -1, 0.25}})));
    const Bytes file = EncodeToWAV(*clip);
    // A header of 44 bytes and three samples of two bytes each.
    ASSERT_EQ(file.size(), 50u);
    // The size field of the RIFF header leaves out its own first 8 bytes: 50 - 8 = 42.
    EXPECT_EQ(file[4], 42);
    EXPECT_TRUE(AudioDataFormatDeterminer::IsWav(file));
    const AudioClipPtr decoded = AudioClip::Decode(file);
    ASSERT_TRUE(decoded);
    // Samples are rounded to 16 bits in the file, so they come back close but not equal.
    EXPECT_THAT(decoded->GetWaveform()->samples, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, -1.0f, 0.25f}));
}

}  // namespace
}  // namespace zelto
