#pragma once

#include <memory>
#include <string>

#include "engine/presentation/WDrawnBehavior.h"

namespace zelto {

class AudioClip;
class Canvas;
class RectTransform;
class WorldLabel;

/// Base of the button and the slider: a small canvas on the object, a caption in front of it, and a touch sound.
class WControlBehavior : public WDrawnBehavior {
public:
    WorldLabel& Caption() const { return *label; }
    /// Plays the touch sound, if a run is on.
    void Play() const;
    /// Through the sound library's own source. Null is silence.
    static void PlaySound(const std::shared_ptr<AudioClip>& clip);

protected:
    /// The scale that turns a widget's measures into the canvas's.
    static constexpr Vec3 kWidgetScale{0.01f, 0.01f, 0};

    static void DescribeCaption(BehaviorTable& table, const char* text);

    /// Makes the canvas with its child "Sprite", the frame, which holds the caption.
    void BuildCanvas(std::string_view name);
    void ApplyProperty(WName name) override;
    /// Gives the frame, and so the object's collider, a size in a widget's measures.
    void SetFrameSize(Vec2 size);

    Ref<Canvas> canvas;
    Ref<RectTransform> frame;

private:
    void ApplySortingOrder(int order) final;

    Ref<WorldLabel> label;
    std::shared_ptr<AudioClip> sound;
};

}  // namespace zelto
