// The attributes of the platform's widgets.

#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/LayoutScope.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace zelto {
namespace {

// The fallback stands in for a missing attribute only; one that is present but empty gives an
// empty string.
std::string ValueOr(const LayoutElement& element, std::string_view attribute, std::string_view fallback = "") {
    const std::string* value = element.Find(attribute);
    return std::string(value ? *value : fallback);
}

// Without `target`, the track moves the player's own node. The target is looked up now, so it must
// already exist below the player. Faults leave as std::invalid_argument, and ReadClip adds the
// place of the curve to them.
AnimationClip::Track ReadTrack(const LayoutElement& curve, Node& player) {
    const std::string* name = curve.Find("target");
    Node* target = name ? player.FindDescendant(*name) : &player;
    if (!target) throw std::invalid_argument(fmt::format("no node below the player is called '{}'", *name));
    // The place becomes the Property, so the words must follow its enumerators: "rotation" is
    // number 5.
    const int property = ParseChoice(curve.Get("property"), "x y scale scaleX scaleY rotation alpha");
    return {target, AnimationClip::Property(property), ParsedValue<AnimationCurve>(curve.Get("keys"))};
}

// Builds one clip from its Curve and Call children and gives it to the player at the end. A fault
// in any child throws before that, so the player never gets half a clip.
void ReadClip(ClipPlayer& player, const LayoutElement& element, const LayoutScope& scope) {
    AnimationClip clip{.name = element.Get("name"), .loop = ParsedValue<bool>(ValueOr(element, "loop", "false"))};
    for (const LayoutElement& child : element.children) {
        AtSource(child.source, [&] {
            // ParseChoice also refuses any tag but these two. The return ends the step for a
            // curve, so what follows deals with calls only.
            if (ParseChoice(child.tag, "Curve Call") == 0)
                return clip.tracks.push_back(ReadTrack(child, player.GetNode()));
            // The handlers are bound while the layout is built, so an unknown name comes out now
            // and not when the clip plays. The lambda keeps its own copy, since `handler` ends
            // with this step.
            const BoundHandler handler = scope.BindHandlers(child.Get("handler"));
            clip.calls.push_back({ParsedValue<float>(child.Get("time")), [handler] { handler({}); }});
        });
    }
    player.AddClip(std::move(clip));
}

/// Declares an attribute of labels that `edit(TextStyle&, text)` puts into the style.
template <class Edit>
void StyleAttribute(Fields<Label>& layout, const char* name, Edit edit) {
    // Changes one part of the label's current style and sets the whole again, so several such
    // attributes add up in any order. `edit` is captured by value because the reader is called
    // after this function has returned.
    layout.Custom(name, [edit](Label& label, std::string_view text) {
        TextStyle style = label.Style();
        edit(style, text);
        label.SetStyle(style);
    });
}

}  // namespace

// Image and Label take this in through Include, so `touch` works on both.
void Graphic::Describe(Fields<Graphic>& layout) {
    layout.Property("touch", &Graphic::SetRaycastTarget);
}

// Property hands the value to a setter, while Optional writes the member directly. A member that
// gains a setter with effects of its own must move from one to the other.
void Image::Describe(Fields<Image>& layout) {
    layout.Include<Graphic>();
    // `fill` is the colour of the image; how much of it is filled is `amount`, further down.
    layout.Property("fill", &Image::SetColor);
    layout.Property("sprite", &Image::SetSprite);
    // The words of a Choice stand for enumerators by their place, here and below, so a new one
    // must go where its enumerator is.
    layout.Choice("fit", &Image::fit, "stretch contain cover sliced");
    layout.Optional("sliceScale", &Image::sliceScale);
    layout.Optional("hideWhenEmpty", &Image::hideWhenEmpty);
    layout.Optional("borderFades", &Image::borderFades);
    layout.Optional("radius", &Image::radii);
    // On an image this sets the end colour, and `gradientTo` gives the direction. The attribute of
    // the same name on a label sets its bottom colour.
    layout.Optional("gradient", &Image::gradientEnd);
    layout.Choice("gradientTo", &Image::gradientDirection, "bottom right edge");
    layout.Optional("border", &Image::border);
    layout.Optional("borderColor", &Image::borderColor);
    layout.Optional("edge", &Image::edgeColor);
    layout.Optional("track", &Image::trackColor);
    layout.Optional("grey", &Image::grey);
    layout.Property("amount", &Image::SetFillAmount);
}

void Label::Describe(Fields<Label>& layout) {
    layout.Include<Graphic>();
    // `text` holds a key and shows its translation, looked up once, when the attribute is read.
    // `literal` shows its value as it stands.
    layout.Custom(
        "text", [](Label& label, std::string_view key) { label.SetText(Service<ComponentRegistry>().translate(key)); });
    layout.Property("literal", &Label::SetText);
    layout.Property("color", &Label::SetColor);
    layout.Property("gradient", &Label::SetBottomColor);
    layout.Property("shadow", &Label::SetShadow);
    layout.Property("fontSize", &Label::SetFontSize);
    layout.Property("lines", &Label::SetMaxLines);
    layout.Property("shrink", &Label::SetShrinks);
    layout.Property("minFontSize", &Label::SetMinFontSize);
    layout.Property("markup", &Label::SetMarkup);
    // Theme::Expand adds this attribute to labels below an element with `textAlign`, so its name
    // and words must match what layouts write there.
    layout.Choice("align", &Label::SetAlign, "left center right");
    // The flag is a plain member, so writing it does not touch the label's text. Setting the same
    // text again applies the flag to a text that was read before it; a text that is read later
    // goes through SetText anyway.
    layout.Custom("uppercase", [](Label& label, std::string_view text) {
        ParseValue(text, label.uppercase);
        label.SetText(std::string(label.Text()));
    });
    // The family name is stored as written, without a check here, unlike the parsed attributes
    // that follow.
    StyleAttribute(layout, "font", [](TextStyle& style, std::string_view text) { style.font.family = text; });
    StyleAttribute(layout, "weight",
                   [](TextStyle& style, std::string_view text) { ParseValue(text, style.font.weight); });
    StyleAttribute(layout, "wrap", [](TextStyle& style, std::string_view text) { ParseValue(text, style.wrap); });
    StyleAttribute(layout, "lineSpacing",
                   [](TextStyle& style, std::string_view text) { ParseValue(text, style.lineSpacing); });
    StyleAttribute(layout, "letterSpacing",
                   [](TextStyle& style, std::string_view text) { ParseValue(text, style.letterSpacing); });
    layout.Choice("valign", &Label::SetVerticalAlign, "top middle bottom");
}

void Mask::Describe(Fields<Mask>& layout) {
    // Sets whether the mask is enabled, so mask="false" leaves the component in place but switched
    // off.
    layout.Property("mask", &Mask::SetEnabled);
    layout.Optional("showsGraphic", &Mask::showsGraphic);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& layout) {
    layout.Property("alpha", &CanvasGroup::SetAlpha);
    layout.Optional("interactable", &CanvasGroup::interactable);
    // The attribute speaks of touches where the member speaks of raycasts, as `touch` does for
    // graphics.
    layout.Optional("blocksTouches", &CanvasGroup::blocksRaycasts);
}

void Canvas::Describe(Fields<Canvas>& layout) {
    layout.Choice("mode", &Canvas::SetRenderMode, "screen world");
    layout.Choice("sortingLayer", &Canvas::SetSortingLayer, "default foreground lines");
    layout.Optional("raycaster", &Canvas::raycaster);
    // Giving an order also turns on overrideSorting, whatever the number, so order="0" is not the
    // same as leaving the attribute out.
    layout.Custom("order", [](Canvas& canvas, std::string_view text) {
        canvas.overrideSorting = true;
        canvas.SetSortingOrder(ParsedValue<int>(text));
    });
}

void CanvasScaler::Describe(Fields<CanvasScaler>& layout) {
    layout.Property("referenceResolution", &CanvasScaler::SetReferenceResolution);
    layout.Property("match", &CanvasScaler::SetMatchWidthOrHeight);
    layout.Property("expand", &CanvasScaler::SetExpand);
}

void AspectRatioFitter::Describe(Fields<AspectRatioFitter>& layout) {
    // The ratio goes through its setter, whereas the mode below is written straight into its
    // member.
    layout.Property("aspect", &AspectRatioFitter::SetAspectRatio);
    layout.Choice("aspectMode", &AspectRatioFitter::mode, "height contain cover");
}

// Shared by the linear and the grid group, which both include it. `gap` is the layout's word for
// `spacing`.
void LayoutGroup::Describe(Fields<LayoutGroup>& layout) {
    layout.Optional("padding", &LayoutGroup::padding);
    layout.Optional("gap", &LayoutGroup::spacing);
}

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& layout) {
    layout.Include<LayoutGroup>();
    // `align` knows "stretch" but `justify` does not, so justify="stretch" is refused as an
    // unknown word.
    layout.Choice("align", &LinearLayoutGroup::align, "start center end stretch");
    layout.Choice("justify", &LinearLayoutGroup::justify, "start center end");
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& layout) {
    layout.Include<LayoutGroup>();
    // Columns and cell height go through setters, while `cellSize` is a plain member; none of them
    // is required to come before another here.
    layout.Property("columns", &GridLayoutGroup::SetColumns);
    layout.Property("cellHeight", &GridLayoutGroup::SetCellHeight);
    layout.Optional("cellSize", &GridLayoutGroup::cellSize);
}

// Button, Toggle, Slider and InputField include this, so a change to these names or types reaches
// the layouts of all four.
void Selectable::Describe(Fields<Selectable>& layout) {
    layout.Optional("interactable", &Selectable::interactable);
    layout.Optional("pressScale", &Selectable::pressScale);
    layout.Part("targetGraphic", &Selectable::targetGraphic);
    // Only the first pair spells out its type; the others take theirs from it. One reader for each
    // colour writes a single entry of `colors`, so colours that are not given keep their defaults.
    for (const auto& [name, member] : {std::pair{"normalColor", &ColorBlock::normalColor},
                                       {"highlightedColor", &ColorBlock::highlightedColor},
                                       {"pressedColor", &ColorBlock::pressedColor},
                                       {"selectedColor", &ColorBlock::selectedColor},
                                       {"disabledColor", &ColorBlock::disabledColor}}) {
        // The pointer to member is copied into the reader, which is used after the loop and its
        // pairs are gone.
        layout.Custom(name, [member = member](Selectable& self, std::string_view text) {
            ParseValue(text, self.colors.*member);
        });
    }
}

void Button::Describe(Fields<Button>& layout) {
    layout.Include<Selectable>();
    layout.Signal("click", &Button::onClick);
}

void Toggle::Describe(Fields<Toggle>& layout) {
    layout.Include<Selectable>();
    // Written straight into the member, so setting the first state does not raise `changed` by
    // itself.
    layout.Optional("on", &Toggle::isOn);
    layout.Choice("toggleTransition", &Toggle::toggleTransition, "none fade");
    layout.Part("group", &Toggle::group);
    layout.Part("graphic", &Toggle::graphic);
    // `whenOn` and `whenOff` are separate links, so a toggle can be given either one or both,
    // beside its `graphic`.
    layout.Part("whenOn", &Toggle::whenOn);
    layout.Part("whenOff", &Toggle::whenOff);
    layout.Signal("changed", &Toggle::onValueChanged);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& layout) {
    layout.Optional("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Slider::Describe(Fields<Slider>& layout) {
    layout.Include<Selectable>();
    layout.Part("fillRect", &Slider::fillRect);
    layout.Part("handleRect", &Slider::handleRect);
    layout.Choice("direction", &Slider::direction, "right left up down");
    // The limits and the value are stored as they come and nothing here compares them, so the
    // attributes may stand in any order: value="5" may come before max="10".
    layout.Optional("min", &Slider::minValue);
    layout.Optional("max", &Slider::maxValue);
    layout.Optional("value", &Slider::value);
    layout.Optional("wholeNumbers", &Slider::wholeNumbers);
    layout.Signal("changed", &Slider::onValueChanged);
}

// This describes its own fields only and does not include Selectable, so `interactable` and the
// state colours are not attributes of a scroll view.
void ScrollView::Describe(Fields<ScrollView>& layout) {
    layout.Part("content", &ScrollView::content);
    layout.Part("viewport", &ScrollView::viewport);
    layout.Part("verticalScrollbar", &ScrollView::verticalScrollbar);
    layout.Optional("horizontal", &ScrollView::horizontal);
    layout.Optional("vertical", &ScrollView::vertical);
    layout.Optional("elastic", &ScrollView::elastic);
    layout.Signal("changed", &ScrollView::onValueChanged);
}

void InputField::Describe(Fields<InputField>& layout) {
    layout.Include<Selectable>();
    layout.Part("textLabel", &InputField::textLabel);
    layout.Part("placeholderLabel", &InputField::placeholderLabel);
    layout.Part("focusMark", &InputField::focusMark);
    // Means the same as on a label: the text as written, with no translation. An input field
    // declares no `text` attribute.
    layout.Property("literal", &InputField::SetText);
    layout.Optional("limit", &InputField::characterLimit);
    layout.Optional("digits", &InputField::digitsOnly);
    layout.Optional("multiline", &InputField::multiline);
    layout.Optional("caretColor", &InputField::caretColor);
    // Each event has its own signal, so a layout can answer every change, the submit and the end
    // of editing separately.
    layout.Signal("changed", &InputField::onValueChanged);
    layout.Signal("submit", &InputField::onSubmit);
    layout.Signal("endEdit", &InputField::onEndEdit);
    layout.Signal("selected", &InputField::onSelect);
    layout.Signal("deselected", &InputField::onDeselect);
}

void ClipPlayer::Describe(Fields<ClipPlayer>& layout) {
    layout.Optional("autoplay", &ClipPlayer::autoplay);
    // Each Clip element below the player is handed to ReadClip, which adds one clip, so a player
    // can have several.
    layout.Element("Clip", ReadClip);
}

void Animator::Describe(Fields<Animator>& layout) {
    layout.Optional("state", &Animator::state);
    // `from` and `trigger` may be left out and are then stored as empty strings, while `to` has no
    // fallback. The values go in by position, so their order must match what AddTransition takes.
    layout.Element("Transition", [](Animator& animator, const LayoutElement& element, const LayoutScope&) {
        animator.AddTransition({ValueOr(element, "from"), ValueOr(element, "trigger"), element.Get("to")});
    });
}

}  // namespace zelto
