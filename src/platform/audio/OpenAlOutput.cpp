/*
 * Plays voices through OpenAL on a fixed pool of sources that are made up front. Start() takes the
 * first free channel, gives it a buffer and returns a new voice number, by which Change() and
 * Stop() find the channel again. Channels with the same waveform share one buffer, which lives as
 * long as a channel holds it. Without a device or a context, OpenDevice() falls back to the silent
 * base class.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace zelto {
namespace {

/// More sounds than this at once are not heard.
constexpr int kChannelCount = 64;

/// Discards standard error while it lives. Drivers complain there, at length, of every card that they do not find.
class QuietStandardError {
public:
    QuietStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it duplicates the real standard error
    // before dup2 replaces it.
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

std::vector<float> MixedToMono(const Waveform& waveform) {
    std::vector<float> mono(waveform.samples.size() / waveform.channels);
    // The bound leaves out an incomplete last frame. With 4 channels, samples 0 to 3 each add a
    // quarter of their value to mono[0].
    for (std::size_t i = 0; i < mono.size() * waveform.channels; ++i) {
        mono[i / waveform.channels] += waveform.samples[i] / waveform.channels;
    }
    return mono;
}

/// The device's copy of a waveform.
struct Buffer {
    explicit Buffer(const std::shared_ptr<const Waveform>& waveform) : original(waveform) {
        const std::vector<float> mixed = waveform->channels > 2 ? MixedToMono(*waveform) : std::vector<float>();
        // Only a view, so `mixed` must live until alBufferData has copied the samples.
        const std::span samples = waveform->channels > 2 ? mixed : waveform->samples;
        const ALenum format = waveform->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        alGenBuffers(1, &id);
        alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), waveform->frequency);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    // Weak, so that the buffer does not keep the decoded samples in memory. Once they are gone it
    // locks to null, and cannot match a new waveform at the same address.
    std::weak_ptr<const Waveform> original;
    ALuint id = 0;
};

struct Channel {
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A voice that plays to its end frees its channel without Stop(). One that was started paused
    // is still in AL_INITIAL, so it keeps its channel.
    bool IsFree() const { return voice == 0 || State() == AL_STOPPED; }

    void Apply(const AudioOutput::Mix& mix) const {
        alSourcef(source, AL_GAIN, mix.gain);
        alSourcei(source, AL_LOOPING, mix.loop);
        // Pan moves the source sideways, one unit in front of the listener. The distance model is
        // off, so the longer distance at the sides does not lower the gain.
        alSource3f(source, AL_POSITION, mix.pan, 0, -1);
        const ALint state = State();
        if (mix.paused && state == AL_PLAYING) alSourcePause(source);
        // A stopped source is left alone: playing it here would restart a sound that has ended.
        if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    }

    void Clear() {
        // OpenAL refuses to change the buffer of a playing source, or to delete one that is
        // attached, so the order is rewind, detach, release. Rewinding also returns the source to
        // AL_INITIAL, from which Apply() can play it.
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
        buffer.reset();
        voice = 0;
    }

    ALuint source = 0;
    AudioOutput::Voice voice = 0;
    std::shared_ptr<Buffer> buffer;
};

class OpenAlOutput final : public AudioOutput {
public:
    explicit OpenAlOutput(ALCcontext* context) : context(context), channels(kChannelCount) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~OpenAlOutput() override {
        // Sources go before the buffers they use, and both go while the context is still current.
        // The context must then go before its device.
        for (Channel& channel : channels) alDeleteSources(1, &channel.source);
        channels.clear();
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    Voice Start(const std::shared_ptr<const Waveform>& waveform, const Mix& mix) override {
        const auto channel = std::ranges::find_if(channels, &Channel::IsFree);
        if (channel == channels.end()) return 0;
        // Fetched before Clear(), which might drop the last hold on a buffer of this very
        // waveform.
        std::shared_ptr<Buffer> buffer = BufferOf(waveform);
        channel->Clear();
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer->id));
        channel->buffer = std::move(buffer);
        channel->Apply(mix);
        return channel->voice = ++lastVoice;
    }

    void Change(Voice voice, const Mix& mix) override {
        if (Channel* channel = Find(voice)) channel->Apply(mix);
    }

    void Stop(Voice voice) override {
        if (Channel* channel = Find(voice)) channel->Clear();
    }

private:
    Channel* Find(Voice voice) {
        const auto channel = std::ranges::find(channels, voice, &Channel::voice);
        // Cleared channels hold voice 0, so a search for 0 would find one of them.
        return voice == 0 || channel == channels.end() ? nullptr : &*channel;
    }

    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<const Waveform>& waveform) const {
        for (const Channel& channel : channels) {
            if (channel.buffer && channel.buffer->original.lock() == waveform) return channel.buffer;
        }
        return std::make_shared<Buffer>(waveform);
    }

    ALCcontext* context;
    std::vector<Channel> channels;
    Voice lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    const QuietStandardError quiet;
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlOutput>(context);
        alcCloseDevice(device);
    }
    return std::make_unique<AudioOutput>();
}

}  // namespace zelto
