#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/protocol/WValue.h"
#include "platform/core/Json.h"

namespace zelto {

/// The control with which the game builder edits a value. `None` on an action or condition means: no parameter.
enum class WPropertyGUI {
    Text,
    Bool,
    Vector3,
    Sprite,
    Slider,
    List,
    Color,
    Sound,
    Input,
    Number,
    Tab,
    Angle,
    ToggleParticlesColor,
    Rect,
    TwoSliders,
    TwoAngles,
    LargeSlider,
    None,
};
using Gui = WPropertyGUI;

/// A descriptor's hints for the game builder. Copies share them.
class WOptions {
public:
    /// No options.
    WOptions() = default;
    WOptions(std::initializer_list<Json::Member> options) : table(Json::Object(options)) {}

    /// "lowerBound", "upperBound", "stepSize" and, unless empty, "units".
    static WOptions Range(float lowerBound, float upperBound, float stepSize, std::string_view units = {});
    /// "listMembers".
    static WOptions List(const std::vector<std::string>& members);
    /// Each of `keys` true.
    static WOptions Flags(std::initializer_list<std::string_view> keys);

    /// These options and one more.
    WOptions With(std::string_view key, Json value) const;

    /// Missing when there is no such option.
    Json operator[](std::string_view key) const { return table[key]; }

private:
    Json table = nullptr;
};

/// Describes a property, or the parameter of an action or condition. All behaviours of a class share it; the current
/// values are the behaviour's own.
struct WProperty {
    enum class BorderType { Dotted, Solid };

    /// These finish a registration: `table.Property(...).In("Position").Hidden();`
    WProperty& In(std::string category);
    WProperty& Hidden();
    WProperty& Dotted();
    /// The value is copied when the behaviour spreads to the other members of an object class.
    WProperty& Shared();

    Json GetOptionalParameter(std::string_view key) const { return optionalParameters[key]; }
    /// `number` held between the options "lowerBound" and "upperBound".
    float ClampToBounds(float number) const;
    /// The icon of the rule editor's chip, for a behaviour of the given class.
    std::string EventUI_icon(std::string_view behaviorClassName) const;

    /// The value record of the project format; null for no value.
    static Json ToJSON(const WValue& value);
    /// Reads a value record. Objects, sounds and linked behaviours are looked up now; what is not found gives none.
    static WValue GetValueFromJSON(const Json& record);

    std::string propertyName;
    WPropertyGUI propertyGUI = WPropertyGUI::None;
    std::string categoryName;
    std::string displayName;
    /// The default.
    WValue value;
    WOptions optionalParameters;
    BorderType border = BorderType::Solid;
    bool showInInspector = true;
    bool multipleBehaviorSharedProperty = false;
};

}  // namespace zelto
