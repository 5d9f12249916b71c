/*
 * Polls an audio source once a frame in a routine that a global object keeps running, and calls
 * back when it stops.
 */
#include "foundation/AudioSourceExtensions.h"

#include <stdexcept>

#include "foundation/CoroutineExtensions.h"
#include "platform/audio/AudioSource.h"

namespace zelto::ZeltoBuilder::Util::AudioSourceExtensions {
namespace {

// Takes the callback by value, as the routine outlives the call that started it.
Routine CallWhenDone(Ref<AudioSource> source, std::function<void(AudioSource&)> callback) {
    while (source && source->IsPlaying()) co_await NextFrame();
    // Tested again, since the loop also ends when the source was destroyed.
    if (source) callback(*source);
}

}  // namespace

void AddOnDoneCallback(AudioSource* audioSource, std::function<void(AudioSource&)> callback) {
    if (!audioSource) throw std::invalid_argument("audioSource");
    if (!callback) throw std::invalid_argument("callback");
    CoroutineExtensions::RunCoroutine(CallWhenDone(audioSource, std::move(callback)));
}

}  // namespace zelto::ZeltoBuilder::Util::AudioSourceExtensions
