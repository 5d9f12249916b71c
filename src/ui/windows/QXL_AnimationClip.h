#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/widgets/AnimationCurve.h"

namespace zelto {

/// What one curve of a window's clip drives.
enum class QXL_ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    EulerAnglesX,
    EulerAnglesY,
    EulerAnglesZ,
    localPositionX,
    localPositionY,
    localPositionZ,
    localEulerAnglesX,
    localEulerAnglesY,
    localEulerAnglesZ,
    Opasity,
    Scale,
    AnchoredPositionX,
    AnchoredPositionY,
};

struct QXL_UCurveAnimationProperty {
    /// With a curve that eases from 0 to 1 in a second.
    explicit QXL_UCurveAnimationProperty(QXL_ClipProperty property) : property(property) { Init(); }
    QXL_UCurveAnimationProperty(AnimationCurve curve, QXL_ClipProperty property)
        : curve(std::move(curve)), property(property) {}

    void Init() { curve.keys = {{0, 0}, {1, 1}}; }
    float GetMaxTime() const { return curve.EndTime(); }
    float Evaluate(float time) const { return curve.Evaluate(time); }

    AnimationCurve curve;
    QXL_ClipProperty property;
};

/// How a window opens or closes. Its curves are applied in order.
struct QXL_AnimationClip {
    /// Up to the last key of any curve; never negative.
    float TimeDuration() const;
    bool PropertyExist(QXL_ClipProperty property) const;
    /// Those of `properties` that no curve drives yet.
    std::vector<QXL_ClipProperty> GetAvailableProperty(std::vector<QXL_ClipProperty> properties) const;

    std::vector<QXL_UCurveAnimationProperty> animationProperty;
};

using QXL_ClipPtr = std::shared_ptr<const QXL_AnimationClip>;

/// In a layout, a clip is the name of one in the theme.
void ParseValue(std::string_view name, QXL_ClipPtr& clip);
/// A clip of the theme as made for a scene of `frameRate` frames a second, to last as long as at any other rate.
QXL_ClipPtr ForFrameRate(const QXL_ClipPtr& clip, int frameRate);

}  // namespace zelto
