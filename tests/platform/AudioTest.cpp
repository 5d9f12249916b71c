/*
 * Plays sounds on a test clock against an output that makes no noise and only remembers the mix of
 * each voice. Play calls arrive there as voices, and moving the clock is what lets a sound advance
 * or end. The tests then read the source's position or the voices that are left. Decoding is
 * tested apart, on short files written with libsndfile and read back as bytes.
 */
#include <sndfile.hh>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/scene/Node.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

/// Keeps the mix of every voice that was started and not stopped.
struct RecordingOutput : AudioOutput {
    Voice Start(const std::shared_ptr<const Waveform>&, const Mix& mix) override {
        voices[++last] = mix;
        return last;
    }
    // `at` throws for a voice that was never started or is already stopped, so a late change fails
    // the test, whereas stopping twice does nothing.
    void Change(Voice voice, const Mix& mix) override { voices.at(voice) = mix; }
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Mix> voices;
    Voice last = 0;
};

class AudioTest : public RuntimeTest {
protected:
    AudioTest() {
        auto recording = std::make_unique<RecordingOutput>();
        // Taken before the move, after which the services own the output.
        output = recording.get();
        Provide<AudioOutput>(std::move(recording));
        source.SetClip(oneSecond);
    }

    void Pass(double seconds) { TestClock().Advance(seconds); }

    /// A second of stereo at a steady level.
    Bytes Encoded(int format, int frequency = 8000) {
        const auto file = TempFolder() / "sound";
        // 16000 samples are 8000 frames of two channels, one second at 8000 Hz. The temporary
        // handle closes the file at the end of this statement, so it is complete when read.
        SndfileHandle(file.string(), SFM_WRITE, format, 2, frequency).writef(std::vector(16000, 0.25f).data(), 8000);
        return *Files::Read(file);
    }

    RecordingOutput* output;
    AudioClipPtr oneSecond = AudioClip::Create("tone", {1, 100, std::vector<float>(100)});
    AudioSource& source = Node::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, DecodesWholeWavAndVorbisFilesOnly) {
    for (const int format :
         {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        const Bytes file = Encoded(format);
        const AudioClipPtr clip = AudioClip::Decode(file);
        ASSERT_TRUE(clip) << format;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_FLOAT_EQ(clip->Length(), 1);
        // Samples alternate between the channels, so 8000 belongs to frame 4000, the middle. The
        // tolerance is for Vorbis, which is lossy.
        EXPECT_NEAR(clip->GetWaveform()->samples[8000], 0.25, 0.05);
        // Nothing at all, a piece of the header, half the file, and all but the last byte: a
        // partial file gives no clip.
        for (const std::size_t size : {std::size_t{0}, std::size_t{30}, file.size() / 2, file.size() - 1}) {
            EXPECT_FALSE(AudioClip::Decode(ByteView(file).first(size))) << format << " cut to " << size;
        }
    }
    EXPECT_FALSE(AudioClip::Decode(Encoded(SF_FORMAT_FLAC | SF_FORMAT_PCM_16)));
    EXPECT_FALSE(AudioClip::Decode(Encoded(SF_FORMAT_OGG | SF_FORMAT_OPUS)));
    // Differs from the first accepted format only in its rate of 1 Hz.
    EXPECT_FALSE(AudioClip::Decode(Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1)));
}

TEST_F(AudioTest, RefusesASoundOfTooManySamples) {
    Bytes file = Encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    const std::size_t dataSize = AsText(file).find("data") + 4;
    // Overwrites the four-byte length behind the "data" tag with its largest value. Such a length
    // is tolerated, and the real size of the file then decides: at one byte a sample, the extra
    // 1000 bytes outweigh the header and exceed the limit.
    std::fill_n(file.begin() + dataSize, 4, 0xFF);
    EXPECT_TRUE(AudioClip::Decode(file));
    file.resize(AudioClip::kMaxSamples + 1000);
    EXPECT_FALSE(AudioClip::Decode(file));
}

TEST_F(AudioTest, PlayingFollowsTheClock) {
    source.Play();
    Pass(0.25);
    source.Pause();
    Pass(5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25);

    source.Play();
    Pass(0.5);
    EXPECT_FLOAT_EQ(source.Time(), 0.75);
    // Play on a sounding source starts it over: from 0.75 the next 0.75 would have passed the end
    // at 1, but from 0 it is still playing.
    source.Play();
    Pass(0.75);
    EXPECT_TRUE(source.IsPlaying());

    Pass(0.25);
    source.SetLoop(true);
    source.Pause();
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying()) << "nothing but Play revives a sound that is over";
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, ALoopThatIsSwitchedOffFinishesItsTurn) {
    source.SetLoop(true);
    source.Play();
    // Three full turns and a half, so the sound stands at 0.5 and has 0.5 left once looping is
    // off.
    Pass(3.5);
    source.SetLoop(false);
    Pass(0.25);
    EXPECT_FLOAT_EQ(source.Time(), 0.75);
    Pass(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheListenerScalesAndHoldsEveryVoice) {
    auto& listener = Service<AudioListener>();
    source.Play();
    source.PlayOneShot(oneSecond);
    source.SetVolume(0.5);
    listener.SetVolume(0.5);
    Pass(0.5);
    listener.SetPaused(true);
    Pass(5);
    ASSERT_EQ(output->voices.size(), 2u);
    // 0.5 of the source times 0.5 of the listener is 0.25, for the one-shot as well, although both
    // volumes were set after the start.
    for (const auto& [voice, mix] : output->voices) EXPECT_TRUE(mix.paused && mix.gain == 0.25f);
    EXPECT_TRUE(source.IsPlaying());

    listener.SetPaused(false);
    source.SetMute(true);
    Pass(0.25);
    for (const auto& [voice, mix] : output->voices) EXPECT_TRUE(!mix.paused && mix.gain == 0);
    // The 5 seconds on hold do not count, but the muted 0.25 does: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(source.Time(), 0.75);
}

TEST_F(AudioTest, VoicesAreBoundedAndEndWithTheirNode) {
    source.Play();
    for (int shot = 0; shot < 500; ++shot) source.PlayOneShot(oneSecond);
    EXPECT_LT(output->voices.size(), 32u);
    source.SetActive(false);
    // Play on an inactive node must not start a voice either.
    source.Play();
    EXPECT_TRUE(output->voices.empty());
}

}  // namespace
}  // namespace zelto
