/*
 * Registers the properties, actions and conditions of the "System" object and carries them out.
 * Input and touch conditions go through small adapters to the Input behaviour or the last-touch
 * parameter, while the time conditions read state kept here: totalTimeRunning, sceneJustStarted
 * and timerRepeat. RuntimeToggledLogic resets that state when a run begins, EventManagerTick
 * advances the time, and the late tick ends the scene-start flag. Background changes pass through
 * PropertyUpdated to the environment's display, with images fetched by the assets manager.
 */
#include "engine/core/system/WSystemBehavior.h"

#include <bit>

#include "content/AssetsManager.h"
#include "engine/core/BehaviorTable.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSavedStateManager.h"
#include "engine/core/parameters/WGlobalLastTouchPositionBehavior.h"
#include "engine/core/parameters/WGlobalParametersManager.h"
#include "engine/core/system/WInputBehavior.h"
#include "platform/core/Strings.h"
#include "platform/device/AddressOpener.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using Self = WSystemBehavior;
using LastTouch = WGlobalLastTouchPositionBehavior;

/// A condition that the Input behaviour answers.
template <class Argument>
auto Asks(bool (WInputBehavior::*test)(Argument) const) {
    // Only the member pointer is captured. The Input behaviour is looked up at each test, because
    // the static Describe has no instance to take it from.
    return [test](Self& self, Argument argument) { return (self.Environment().InputBehavior().*test)(argument); };
}

// Builds a condition that holds while the last touch is in the given phase. Without a last-touch
// parameter it is simply false.
auto TouchIs(LastTouch::Phase phase) {
    return [phase](Self&) {
        const LastTouch* touch = WGlobalParametersManager::I().GlobalLastTouchPositionParameter();
        return touch && touch->TouchPhase() == phase;
    };
}

auto SwipeIs(LastTouch::Swipe swipe) {
    return [swipe](Self&) {
        const LastTouch* touch = WGlobalParametersManager::I().GlobalLastTouchPositionParameter();
        return touch && touch->CurrentSwipe() == swipe;
    };
}

/// The text as an http or https address, taking one without a scheme for http; empty for any other scheme.
std::string AsWebAddress(std::string_view text) {
    const std::string address = Strings::Trim(text);
    // The lowered copy serves only the scheme test; the address is returned in its own case, since
    // paths may be case-sensitive.
    const std::string lowered = Strings::ToLower(address);
    if (lowered.starts_with("http://") || lowered.starts_with("https://")) return address;

    // The first of these characters ends the host or the scheme: in "example.com:8080/x" it is the
    // colon at index 11.
    const std::size_t hostEnd = address.find_first_of(":/?#");
    // A colon starts a port only if a digit follows it and a dot comes before it. So
    // "example.com:8080" has a port, while "tel:123" has no dot and counts as having a scheme.
    // Reading one past a final colon is valid, as std::string yields a null character at its size.
    const bool hasPort = hostEnd != address.npos && address[hostEnd] == ':' && Strings::IsDigit(address[hostEnd + 1]) &&
                         address.find('.') < hostEnd;
    const bool hasScheme = hostEnd != address.npos && address[hostEnd] == ':' && !hasPort;
    // A separator at index 0 means there is no host, as in "/page", so such text is refused too.
    return address.empty() || hostEnd == 0 || hasScheme ? "" : "http://" + address;
}

}  // namespace

void WSystemBehavior::Describe(BehaviorTable& table) {
    const WOptions fine{{"update_rate", 0.01f}};
    // Both comparisons are strict, so at exactly the given second neither condition holds.
    const auto ranLonger = [](Self& self, float secs) { return secs < self.totalTimeRunning; };
    const auto ranShorter = [](Self& self, float secs) { return self.totalTimeRunning < secs; };

    table.Identity("System", BehaviorAttribute::ObjectBase, {2, 1, 0});
    table.AddCategoryIcon("Runtime", "Behaviors/Runtime.png");
    table.AddCategoryIcon("Global", "Behaviors/Global.png");
    table.AddCategoryIcon("Listener", "Behaviors/Listen.png");

    table.AddProperty("backgroundColor", Gui::Color, "backgroundColor", Color::White());
    table.AddAction("SetBackgroundColor", Sets<Color>("backgroundColor"), Gui::Color, "lbl_dsp_set_back_color")
        .In("Global");
    table.AddProperty("BackgroundImageUUID", Gui::Text, "BackgroundImageUUID").Hidden();
    table.AddProperty("Orientation", Gui::List, "lbl_dsp_orientation", "Landscape",
                      WOptions::List({"Portrait", "Landscape"}));
    table.AddProperty("Aspect", Gui::Bool, "lbl_dsp_aspect", false);
    table.AddAction("RestartScene", &Self::RestartScene, Gui::None, "lbl_dsp_restart_scene");
    table.AddAction("LoadScene", &Self::LoadScene, Gui::None, "lbl_dsp_load_my_project");
    // Shares its handler with "LoadScene"; only the action's name and label differ.
    table.AddAction("LoadCommunityScene", &Self::LoadScene, Gui::None, "lbl_dsp_load_comm_project");
    table.AddAction("LoadURL", &Self::LoadURL, Gui::Text, "lbl_dsp_load_url");

    table.Category("Runtime");
    table.AddCondition(
        "SceneStart", [](Self& self) { return self.sceneJustStarted; }, Gui::None, "lbl_dsp_scene_start");
    table.AddCondition("RanLongerThan", ranLonger, Gui::Number, "lbl_dsp_ran_long", {}, fine);
    table.AddCondition("RanShorterThan", ranShorter, Gui::Number, "lbl_dsp_ran_short", {}, fine);
    table.AddCondition("RepeatAfterTime", &Self::RepeatAfterTime, Gui::Number, "lbl_dsp_repeat_every", {}, fine);
    table.AddCondition(
        "EveryFrame", [](Self&) { return true; }, Gui::None, "lbl_dsp_every_frame");
    DescribeListeners(table);
}

void WSystemBehavior::DescribeListeners(BehaviorTable& table) {
    using Keys = WInputBehavior;
    using Phase = LastTouch::Phase;
    using Swipe = LastTouch::Swipe;
    const WOptions keyboard{{"inputType", "keyboard"}}, mouse{{"inputType", "mouse"}};
    const WOptions axis{{"inputType", "axis"}}, joystick{{"inputType", "joystick"}};
    const auto notches = WOptions::Range(0, 1, 0.001f);

    table.Category("Listener");
    table.AddCondition("KeyPressed", Asks(&Keys::KeyPressed), Gui::Input, "lbl_dsp_key_press", {}, keyboard);
    table.AddCondition("KeyDown", Asks(&Keys::KeyDown), Gui::Input, "lbl_dsp_key_down", {}, keyboard);
    table.AddCondition("KeyUp", Asks(&Keys::KeyUp), Gui::Input, "lbl_dsp_key_up", {}, keyboard);
    // The mouse conditions use the same three tests as the keyboard ones. The "inputType" option
    // sets them apart, and the argument tells which input is meant.
    table.AddCondition("Clicked", Asks(&Keys::KeyPressed), Gui::Input, "lbl_dsp_click", {}, mouse);
    table.AddCondition("ClickDown", Asks(&Keys::KeyDown), Gui::Input, "lbl_dsp_click_down", {}, mouse);
    table.AddCondition("ClickUp", Asks(&Keys::KeyUp), Gui::Input, "lbl_dsp_click_up", {}, mouse);
    table.AddCondition("TouchDown", TouchIs(Phase::Down), Gui::None, "lbl_dsp_touch_down");
    table.AddCondition("TouchHeld", TouchIs(Phase::Held), Gui::None, "lbl_dsp_touch_held");
    table.AddCondition("TouchUp", TouchIs(Phase::Up), Gui::None, "lbl_dsp_touch_up");
    table.AddCondition("SwipeUp", SwipeIs(Swipe::Up), Gui::None, "lbl_dsp_swipe_up");
    table.AddCondition("SwipeDown", SwipeIs(Swipe::Down), Gui::None, "lbl_dsp_swipe_down");
    table.AddCondition("SwipeRight", SwipeIs(Swipe::Right), Gui::None, "lbl_dsp_swipe_right");
    table.AddCondition("SwipeLeft", SwipeIs(Swipe::Left), Gui::None, "lbl_dsp_swipe_left");
    table.AddCondition("ScrollUp", Asks(&Keys::ScrollUp), Gui::Slider, "lbl_dsp_scroll_up", 0.01f, notches);
    table.AddCondition("ScrollDown", Asks(&Keys::ScrollDown), Gui::Slider, "lbl_dsp_scroll_down", 0.01f, notches);
    table.AddCondition("JoyAxis", Asks(&Keys::JoyAxis), Gui::Input, "lbl_dsp_joy_axis", {}, axis);
    table.AddCondition("JoyPressed", Asks(&Keys::JoyPressed), Gui::Input, "lbl_dsp_joy_press", {}, joystick);
    table.AddCondition("JoyDown", Asks(&Keys::JoyDown), Gui::Input, "lbl_dsp_joy_down", {}, joystick);
    table.AddCondition("JoyUp", Asks(&Keys::JoyUp), Gui::Input, "lbl_dsp_joy_up", {}, joystick);
}

void WSystemBehavior::InitialState() {
    SetProperty("backgroundColor", Color::White());
    SetProperty("BackgroundImageUUID", "");
}

void WSystemBehavior::PropertyUpdated(WName name) {
    SceneDisplay& display = Environment().Display();
    if (name == "backgroundColor") display.SetBackgroundColor(GetColor(name));
    if (name == "BackgroundImageUUID") ApplyBackgroundImage();
    if (name == "Orientation") display.SetBackgroundOrientation(Orientation(), behaviorRunning);
    // A new aspect applies the stored image again; a property without a value is skipped.
    if (name == "Aspect" && !PropertyValue("BackgroundImageUUID").IsNone())
        SetBackground(GetText("BackgroundImageUUID"));
}

void WSystemBehavior::ApplyBackgroundImage() {
    const std::string& assetId = GetText("BackgroundImageUUID");
    if (!assetId.empty()) return SetBackground(assetId);

    SceneDisplay& display = Environment().Display();
    // Without an image, the background is set up afresh only while a project is loading and no run
    // is under way. At other times the display keeps what it shows.
    if (behaviorRunning || !WSavedStateManager::IsLoadingProject()) return;
    if (display.CurrentBackgroundColor() != Color::Black()) display.InitializeBackground();
}

void WSystemBehavior::SetBackground(const std::string& assetId) {
    const Ref<IBackgroundTarget> display(&Environment().Display(), &Environment());
    ZeltoBuilder::AssetsManager::I().GetBackground(display, assetId);
}

void WSystemBehavior::VersionUpgrade(const WVersion& deserializedVersion) {
    // Only data of exactly version 2.0.0 is switched to the legacy resolution, which makes
    // OrthMult 1.33 instead of 1.78. Data of any other version keeps its own "Aspect".
    if (deserializedVersion == WVersion{2, 0, 0}) SetProperty("Aspect", true);
}

void WSystemBehavior::RuntimeToggledLogic() {
    // Stopping the routines ends the repeat timers along with the run.
    if (!behaviorRunning) return StopAllRoutines();
    totalTimeRunning = 0;
    sceneJustStarted = true;
    // Entries left from the last run would make try_emplace in RepeatAfterTime fail, and no timer
    // would be started for those periods.
    timerRepeat.clear();
}

void WSystemBehavior::EventManagerTick() {
    totalTimeRunning += Time::Delta();
}

bool WSystemBehavior::RepeatAfterTime(float secs) {
    // The bits make an exact key: 0.5 becomes 0x3F000000, and only the very same float shares its
    // timer. A NaN also finds its entry again, which it would not if floats were compared, since
    // NaN never equals itself.
    const auto key = std::bit_cast<std::uint32_t>(secs);
    // The first question about a period in a run adds its entry and starts its timer; later ones
    // only read the flag. The period therefore counts from that first question, not from the start
    // of the scene.
    if (timerRepeat.try_emplace(key, false).second) RepeatTimer(secs, key);
    return timerRepeat[key];
}

Routine WSystemBehavior::RepeatTimer(float secs, std::uint32_t key) {
    // With a period of 2, the flag is down for 2 seconds, up until the next frame, and down again
    // as the next wait begins.
    while (behaviorRunning) {
        timerRepeat[key] = false;
        co_await Seconds(secs);
        timerRepeat[key] = true;
        co_await NextFrame();
    }
}

void WSystemBehavior::RestartScene() {
    WBaseEnviromentManager& environment = Environment();
    // A restart is a full stop followed by a new run. The time, the scene-start flag and the
    // timers are reset in RuntimeToggledLogic, not here.
    environment.Stop();
    environment.Run();
}

void WSystemBehavior::LoadScene(const WGameHeader& header) {
    Environment().LoadProject(header.url);
}

void WSystemBehavior::LoadURL(const std::string& url) {
    const std::string address = AsWebAddress(url);
    if (address.empty()) return Log::Warning("A game may open only http and https addresses");
    Service<AddressOpener>().Open(address);
}

}  // namespace zelto
