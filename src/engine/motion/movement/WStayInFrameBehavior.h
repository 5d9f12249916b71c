#pragma once

#include <optional>

#include "engine/core/WBehavior.h"

namespace zelto {

/// "Stay In Frame": keeps its object's origin in the part of the screen that shows the game, by wrapping it around or
/// by putting it back on the edge. All its measures are pixels.
class WStayInFrameBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

private:
    void RuntimeToggledLogic() override;
    /// Both keep the object in: after what physics has done, and after the rules. Only the first reacts, so that the
    /// body's motion changes once a frame.
    void Update() override;
    void LateUpdate() override;

    /// Measures the frame once the screen has settled for the run.
    Task<> ComputesOffsets();
    /// True when it has moved the node. Without `react`, it only puts the node back on the edge.
    bool KeepInFrame(bool react);
    Vec2 Wrap(Vec2 point) const;
    /// Brings `point` back inside, and answers the normal of the last edge that it had crossed, if any.
    std::optional<Vec2> Clamp(Vec2& point) const;
    void React(Vec2 normal);

    /// At the game's own aspect, so it may be wider than the screen.
    std::optional<Rect> frame;
    float pixelWidth = 0;
};

}  // namespace zelto
