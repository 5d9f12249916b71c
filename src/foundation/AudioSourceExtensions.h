#pragma once

#include <functional>

namespace zelto {

class AudioSource;

namespace ZeltoBuilder::Util::AudioSourceExtensions {

/// Calls `callback` once, as soon as the source is not playing: inside this call if it is not now, and never if the
/// source is destroyed first. Throws `std::invalid_argument` for an empty argument.
void AddOnDoneCallback(AudioSource* audioSource, std::function<void(AudioSource&)> callback);

}  // namespace ZeltoBuilder::Util::AudioSourceExtensions
}  // namespace zelto
