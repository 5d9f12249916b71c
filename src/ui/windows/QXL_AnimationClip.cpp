#include "ui/windows/QXL_AnimationClip.h"

#include "platform/core/Services.h"
#include "platform/layout/LayoutValues.h"
#include "platform/layout/Theme.h"

namespace zelto {
namespace {

constexpr std::string_view kPropertyNames =
    "PositionX PositionY PositionZ EulerAnglesX EulerAnglesY EulerAnglesZ localPositionX localPositionY localPositionZ "
    "localEulerAnglesX localEulerAnglesY localEulerAnglesZ Opasity Scale AnchoredPositionX AnchoredPositionY";

struct ThemeClips {
    std::map<std::string, QXL_ClipPtr> byName;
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

void ParseValue(std::string_view name, QXL_ClipPtr& clip) {
    QXL_ClipPtr& known = Service<ThemeClips>().byName[std::string(name)];
    if (!known) known = ReadClip(Service<Theme>().Clip(name));
    clip = known;
}

}  // namespace zelto
