#pragma once

#include <string>
#include <vector>

namespace zelto {

class BehaviorTable;

/// What tells one class of particle effect from the others that share its implementation.
struct EffectKind {
    struct Template {
        /// What "Effect" stores; empty where there is no choice.
        std::string prettyName;
        /// Of the particle preset.
        std::string path;
    };
    /// Registers a property with its action; see EffectSettings.h.
    using Setting = void (*)(BehaviorTable&, const EffectKind&);

    std::string className;
    std::string name;
    std::string icon = "Behaviors/b_impact.png";
    /// In the order in which they are applied.
    std::vector<Setting> settings;
    /// From "Size" to the emitters' scale.
    float sizeScale = 0.1f;
    /// From thousandths of "Width" to a scale along x.
    float sliderMultiplier = 0;
    /// That scale is the emission shape's, not the effect node's.
    bool widensShape = false;
    /// The effect stays where it was made, instead of hanging under its object.
    bool staysInPlace = false;
    /// An empty "Effect" keeps the effect that is shown, instead of taking it away.
    bool keepsEffectWhenUnnamed = false;
    /// The first is shown until "Effect" names another.
    std::vector<Template> templates;
};

}  // namespace zelto
