/*
 * Plays one sound through an audio source that it adds to its node. The first name that arrives
 * confirms the behaviour, registers the remaining properties and starts the search for a clip,
 * first among the built-in sounds and then by asset id. Playing may be ordered before the clip is
 * there: the order waits as a routine, which a stop or a newer order cancels.
 */
#include "engine/presentation/sound/WSoundBehavior.h"

#include "content/AssetsManager.h"
#include "content/library/AudioManager.h"
#include "engine/presentation/numbers/NumberProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr double kNamingTimeoutSeconds = 0.5;
/// A sound has these only once it has its name.
constexpr WName kNamedProperties[] = {"Volume", "Loop", "Volume Group"};

void ChangeVolume(WBehavior& sound, float amount) {
    sound.SetProperty("Volume", NumberProperties::Read(sound, "Volume") + amount);
}

}  // namespace

void WSoundBehavior::Describe(BehaviorTable& table) {
    const auto groups = WOptions::List({"Sfx", "Music"});
    const auto changes = WOptions::Range(-100, 100, 1);
    const auto change = [](WBehavior& self, float amount) { ChangeVolume(self, amount); };
    // The rate is per second: at 10 a second, a frame of 0.02 seconds adds 0.2.
    const auto changeOverTime = [](WBehavior& self, float rate) { ChangeVolume(self, rate * Time::Delta()); };

    table.Identity("Sound Behavior", BehaviorAttribute::Sounds);
    table.AddCategoryIcon("Sound Behavior", "Behaviors/b_sound.png");
    table.AddProperty("AudioUUID", Gui::Text, "AudioUUID").In("Appearance").Hidden();
    table.AddProperty("SoundName", Gui::Text, "SoundName", "").In("Appearance").Hidden();
    table.AddProperty("Volume", Gui::Slider, "lbl_dsp_sound_volume", 100.0f);
    table.AddProperty("Loop", Gui::Bool, "lbl_dsp_sound_loop", false);
    table.AddProperty("Volume Group", Gui::List, "lbl_dsp_volume_group", "Sfx", groups);
    table.AddAction("PlaySound", &WSoundBehavior::PlaySound, Gui::None, "lbl_dsp_play_sound");
    table.AddAction("StopSound", &WSoundBehavior::StopSound, Gui::None, "lbl_dsp_stop_sound");
    table.AddAction("SetLoop", Sets<bool>("Loop"), Gui::Bool, "lbl_dsp_set_loop", false);
    table.AddAction("SetVolume", Sets<float>("Volume"), Gui::Slider, "lbl_dsp_set_volume", 0.0f,
                    WOptions::Range(0, 100, 1));
    table.AddAction("ChangeVolume", change, Gui::Slider, "lbl_dsp_change_volume", 0.0f, changes);
    table.AddAction("ChangeVolumeOverTime", changeOverTime, Gui::Slider, "lbl_dsp_change_volume_over_time", 0.0f,
                    changes);
    table.AddAction("SetVolumeGroup", Sets<std::string>("Volume Group"), Gui::List, "lbl_dsp_play_set_volume_group",
                    "Sfx", groups);
    table.AddFallback("ToggleSound", [](WSoundBehavior& self) {
        self.ToggleSound();
        return WValue();
    });
}

void WSoundBehavior::BehaviorSetup() {
    // The source must come first, because the other methods dereference it without a check.
    audioData.Source = GetNode().AddComponent<AudioSource>();
    SetNamed(false);
    // Setup does not wait for this task; it goes on by itself and looks at the name when the time
    // is up.
    RemoveUnlessNamed();
}

void WSoundBehavior::OnBehaviorDestroyed() {
    // The source may already be gone, for instance when it was destroyed along with the node.
    if (audioData.Source) Source().Destroy();
}

// Keeps the flag and the registration of the dependent properties in step, so both must be changed
// through here.
void WSoundBehavior::SetNamed(bool named) {
    nameConfirmed = named;
    for (const WName property : kNamedProperties) SetPropertyRegistered(property, named);
}

Task<> WSoundBehavior::RemoveUnlessNamed() {
    co_await Seconds(kNamingTimeoutSeconds);
    if (!nameConfirmed) Remove();
}

void WSoundBehavior::PropertyUpdated(WName name) {
    if (name == "SoundName") TakeName();
    if (name == "AudioUUID") FindClip();
    // A value that cannot be read as a bool means no loop.
    if (name == "Loop") Source().SetLoop(PropertyValue(name).ToBool().value_or(false));
    // From percent to the source's scale: 50 becomes 0.5.
    if (name == "Volume") Source().SetVolume(NumberProperties::Read(*this, name) / 100);
    // Any text other than "Music" falls back to Sfx.
    if (name == "Volume Group")
        audioData.Type = GetText(name) == "Music" ? AudioData::Types::Music : AudioData::Types::Sfx;
}

void WSoundBehavior::TakeName() {
    const std::string& name = GetText("SoundName");
    // Only the first name that is not empty counts; later changes of "SoundName" do not rename the
    // behaviour.
    if (nameConfirmed || name.empty()) return;
    SetBehaviorName(name);
    ChangeCategoryName(name);
    SetNamed(true);
    // This has to follow SetBehaviorName, since the built-in sound is looked up by the behaviour
    // name.
    FindClip();
}

void WSoundBehavior::FindClip() {
    const std::string id = PropertyValue("AudioUUID").ToText();
    // The built-in sounds are tried only while there is no clip, so a clip that was already
    // delivered is not replaced by one. A behaviour named "Laser" looks for "laser".
    if (!Clip()) SetClip(ZeltoBuilder::AudioManager::I().GetSoundByName(Strings::ToLower(BehaviorName())));
    // The asset is requested if the id differs from the last one, or if the lookup above found
    // nothing. A call with the same id and a clip in place therefore requests nothing, which lets
    // this run at every toggle.
    if (lastUUID != id || !Clip()) ZeltoBuilder::AssetsManager::I().GetSound({this, this}, id);
}

WAssetSet WSoundBehavior::AssetList() const {
    const WValue& id = PropertyValue("AudioUUID");
    return id.IsNone() ? WAssetSet{} : WAssetSet{{id.ToText(), WAsset::AssetType::Sound}};
}

const AudioClipPtr& WSoundBehavior::Clip() const {
    return Source().Clip();
}

void WSoundBehavior::SetClip(AudioClipPtr clip) {
    Source().SetClip(std::move(clip));
}

void WSoundBehavior::PlaySound() {
    // Drops an order that still waits for a clip, so that two quick calls do not both start the
    // source.
    waitingPlay.Stop();
    waitingPlay = PlayOnceLoaded();
}

// Looks for the clip once a frame, with no time limit; if there is one already, the loop is
// skipped.
Routine WSoundBehavior::PlayOnceLoaded() {
    while (!Clip()) co_await NextFrame();
    Source().Play();
}

void WSoundBehavior::StopSound() {
    // Without this, a clip that arrives later would start a sound that has been stopped in the
    // meantime.
    waitingPlay.Stop();
    Source().Stop();
}

void WSoundBehavior::ToggleSound() {
    Source().IsPlaying() ? StopSound() : PlaySound();
}

void WSoundBehavior::RuntimeToggledLogic() {
    if (!behaviorRunning) StopSound();
    // Runs at both the start and the end of a run, so a clip that is still lacking is asked for
    // again.
    FindClip();
}

// An original of another type leaves the mute state as it is.
void WSoundBehavior::PrepareForOutOfPool(WBehavior& original) {
    // Muting the game does not reach the clones that wait in a pool.
    if (const auto* model = dynamic_cast<WSoundBehavior*>(&original)) SetSoundMuted(model->Source().Mute());
}

// Pauses and resumes the source only; an order that still waits for its clip is not cancelled.
void WSoundBehavior::SetSoundPlaying(bool playing) {
    playing ? Source().UnPause() : Source().Pause();
}

void WSoundBehavior::SetSoundMuted(bool muted) {
    Source().SetMute(muted);
}

}  // namespace zelto
