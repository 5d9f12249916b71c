#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/WBehavior.h"

namespace zelto {

/// The behaviour of the "System" object: the scene's background and orientation, and the conditions and actions that
/// belong to no object: time, keys, touches, restarting.
class WSystemBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// "Portrait" or "Landscape", unless the project stores something else.
    const std::string& Orientation() const { return GetText("Orientation"); }
    bool IsPortrait() const { return Orientation() == "Portrait"; }
    bool IsLandscape() const { return Orientation() == "Landscape"; }
    /// Whether the game was made for the 4:3 screen.
    bool IsLegacyResolution() const { return GetBool("Aspect"); }
    /// The long side of the game's picture over the short one.
    float OrthMult() const { return IsLegacyResolution() ? 1.33f : 1.78f; }
    float ScaleMult() const { return IsPortrait() ? OrthMult() : 1; }
    /// Half the short side in metres, at the default zoom.
    float InitialOrthSize() const { return IsLegacyResolution() ? 1.25f : 1.795f; }

    void InitialState();

    void PropertyUpdated(WName name) override;
    void EventManagerTick() override;
    void EventManagerLateTick() override { sceneJustStarted = false; }

private:
    static void DescribeListeners(BehaviorTable& table);

    void RuntimeToggledLogic() override;
    void VersionUpgrade(const WVersion& deserializedVersion) override;
    void SetBackground(const std::string& assetId);
    void ApplyBackgroundImage();

    void RestartScene();
    void LoadScene(const WGameHeader& header);
    void LoadURL(const std::string& url);
    /// True for one frame after each period; the conditions that ask for one period share a timer.
    bool RepeatAfterTime(float secs);
    Routine RepeatTimer(float secs, std::uint32_t key);

    bool sceneJustStarted = false;
    float totalTimeRunning = 0;
    /// By the bits of the period.
    std::unordered_map<std::uint32_t, bool> timerRepeat;
};

}  // namespace zelto
