#pragma once

#include <memory>
#include <string>

#include "content/AssetTargets.h"
#include "engine/core/WBehavior.h"

namespace zelto {

class AudioSource;

/// What a sound plays through, and its volume group. Both groups sound and are muted alike.
struct AudioData {
    enum class Types { Sfx, Music };

    Ref<AudioSource> Source;
    Types Type = Types::Sfx;
};

/// One sound of an object: a downloaded one, or the built-in one that has its name in lower case.
///
/// The first "SoundName" becomes its behaviour name. It removes itself if it has none after half a second, or if its
/// sound cannot be had.
class WSoundBehavior final : public WBehavior, public ISoundTarget {
public:
    static void Describe(BehaviorTable& table);

    /// From the start; without a clip, as soon as one arrives.
    void PlaySound();
    void StopSound();
    void ToggleSound();
    const AudioData& CurrentAudioData() const { return audioData; }

    void PropertyUpdated(WName name) override;
    WAssetSet AssetList() const override;
    void PrepareForOutOfPool(WBehavior& original) override;
    void SetSoundPlaying(bool playing) override;
    void SetSoundMuted(bool muted) override;

    const std::shared_ptr<AudioClip>& Clip() const override;
    void SetClip(std::shared_ptr<AudioClip> clip) override;
    const std::string& LastUUID() const override { return lastUUID; }
    void SetLastUUID(std::string assetUuid) override { lastUUID = std::move(assetUuid); }
    void Remove() override { Destroy(); }

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void OnBehaviorDestroyed() override;

    AudioSource& Source() const { return *audioData.Source; }
    void SetNamed(bool named);
    void TakeName();
    void FindClip();
    /// Runs also while the object is inactive.
    Task<> RemoveUnlessNamed();
    Routine PlayOnceLoaded();

    AudioData audioData;
    std::string lastUUID;
    bool nameConfirmed = false;
    Routine waitingPlay;
};

}  // namespace zelto
