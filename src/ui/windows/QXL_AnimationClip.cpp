#include "ui/windows/QXL_AnimationClip.h"

#include <map>

#include "platform/core/Services.h"
#include "platform/layout/LayoutValues.h"
#include "platform/layout/Theme.h"

namespace zelto {
namespace {

constexpr std::string_view kPropertyNames =
    "PositionX PositionY PositionZ EulerAnglesX EulerAnglesY EulerAnglesZ localPositionX localPositionY localPositionZ "
    "localEulerAnglesX localEulerAnglesY localEulerAnglesZ Opasity Scale AnchoredPositionX AnchoredPositionY";

/// The frame rate that the theme's clips are made for.
constexpr int kThemeFrameRate = 60;

struct ThemeClips {
    std::map<std::string, QXL_ClipPtr> byName;
    /// By the clip and the frame rate that they are made for.
    std::map<std::pair<QXL_ClipPtr, int>, QXL_ClipPtr> paced;
};

QXL_ClipPtr ReadClip(const LayoutElement& element) {
    auto clip = std::make_shared<QXL_AnimationClip>();
    for (const LayoutElement& curve : element.children) {
        clip->animationProperty.emplace_back(ParsedValue<AnimationCurve>(curve.Get("keys")),
                                             QXL_ClipProperty(ParseChoice(curve.Get("property"), kPropertyNames)));
    }
    return clip;
}

}  // namespace

float QXL_AnimationClip::TimeDuration() const {
    float length = 0;
    for (const auto& curve : animationProperty) length = std::max(length, curve.GetMaxTime());
    return length;
}

bool QXL_AnimationClip::PropertyExist(QXL_ClipProperty property) const {
    return std::ranges::count(animationProperty, property, &QXL_UCurveAnimationProperty::property) > 0;
}

std::vector<QXL_ClipProperty> QXL_AnimationClip::GetAvailableProperty(std::vector<QXL_ClipProperty> properties) const {
    std::erase_if(properties, [this](QXL_ClipProperty property) { return PropertyExist(property); });
    return properties;
}

QXL_ClipPtr ForFrameRate(const QXL_ClipPtr& clip, int frameRate) {
    if (!clip || frameRate == kThemeFrameRate) return clip;
    QXL_ClipPtr& paced = Service<ThemeClips>().paced[{clip, frameRate}];
    if (paced) return paced;
    // A frame moves a clip by the same time at any rate, so a clip that lasts as long in fewer frames is shorter.
    const float scale = static_cast<float>(frameRate) / kThemeFrameRate;
    auto copy = std::make_shared<QXL_AnimationClip>(*clip);
    for (auto& curve : copy->animationProperty) {
        for (Keyframe& key : curve.curve.keys) {
            key.time *= scale;
            key.inTangent /= scale;
            key.outTangent /= scale;
        }
    }
    return paced = std::move(copy);
}

void ParseValue(std::string_view name, QXL_ClipPtr& clip) {
    QXL_ClipPtr& known = Service<ThemeClips>().byName[std::string(name)];
    if (!known) known = ReadClip(Service<Theme>().Clip(name));
    clip = known;
}

}  // namespace zelto
