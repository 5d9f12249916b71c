/*
 * Drives the user interface as a player would: it finds nodes by what they show, and acts by
 * feeding raw pointer, key and text events. Searches walk the shown part of the scene and accept
 * text, translated text or a node's name. A tap polls until its target has no obstacle, then
 * presses at the target's centre, so waiting for windows and scrolling into view happen on the
 * way. Input helpers run frames until the event queue is empty, so their effects can be checked
 * when they return. Failures throw with the texts on screen.
 */
#include "support/ui/Ui.h"

#include <regex>

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "support/TestRuntime.h"
#include "ui/UiComponents.h"
#include "ui/windows/QXL_WindowManager.h"

namespace zelto {
namespace {

constexpr double kPatienceSeconds = 5;

/// Visits the active nodes that are not faded out. An input field counts even then, as it does under a mask.
void VisitShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.IsActive() || node.IsMarkedForDestruction()) return;
    const auto* group = node.GetComponent<CanvasGroup>();
    // A window's own group does not hide it, so a window that is still fading in is already
    // searched.
    const bool fadedOut = group && group->Alpha() <= 0 && !node.GetComponent<QXL_BaseWindow>();
    if (!fadedOut || node.GetComponent<InputField>()) visit(node);
    // Nothing below a faded node is visited, not even below an input field that was itself
    // visited.
    if (fadedOut) return;
    for (Node* child : node.Children()) VisitShown(*child, visit);
}

const Label* ShownLabel(const Node& node) {
    const auto* label = node.GetComponent<Label>();
    return label && label->IsEnabled() && !label->Text().empty() ? label : nullptr;
}

// A label matches by its raw text exactly, or by its plain text against the translation of
// `target` regardless of case. A node that matches by both text and name is listed once.
std::vector<Node*> MatchesIn(Node& scope, std::string_view target) {
    const std::string translated = Localization::GetString(target);
    std::vector<Node*> matches;
    VisitShown(scope, [&](Node& node) {
        const Label* label = ShownLabel(node);
        const bool reads =
            label && (label->Text() == target || Strings::EqualsIgnoreCase(label->PlainText(), translated));
        if (reads || node.Name() == target) matches.push_back(&node);
    });
    return matches;
}

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

bool IsInMovingWindow(const Node& node) {
    const auto* window = node.GetComponentInParent<QXL_BaseWindow>();
    return window && (window->State() == QXL_WindowStates::Opening || window->State() == QXL_WindowStates::Closing);
}

void ScrollTo(Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    // Goes on past the first scroll view, so that nested ones are moved too, from the inside out.
    for (Node* outer = node.Parent(); rect && outer; outer = outer->Parent()) {
        auto* view = outer->GetComponent<ScrollView>();
        // Only nodes inside the content can be revealed; others in the view, such as a fixed
        // header, do not move with it.
        if (view && view->Content() && node.IsWithin(view->Content()->GetNode())) view->Reveal(*rect);
    }
}

/// Why a tap on the node would do nothing; empty when it would work.
std::string Obstacle(Node& node) {
    if (!node.IsActiveInHierarchy()) return "is inactive";
    const auto* window = node.GetComponentInParent<QXL_BaseWindow>();
    if (IsInMovingWindow(node) && !window->IsShownInFull()) return "is in a window that is opening or closing";
    // Both the scrolling and the centre read rectangles, so the layout has to be current before
    // either.
    EventSystem::I().UpdateLayouts();
    ScrollTo(node);
    Node* hit = EventSystem::I().Raycast(Ui::CentreOf(node));
    if (!hit) return "takes no touches";
    // A handler for clicks is preferred, and one for presses alone is the fallback.
    Node* taker = FindHandler<ClickHandler>(hit);
    if (!taker) taker = FindHandler<PressHandler>(hit);
    // The target may be a label inside a button or a panel around one, so either may contain the
    // other. Any other taker means that the touch goes elsewhere.
    if (!taker || !(node.IsWithin(*taker) || taker->IsWithin(node))) {
        return "is dead, or covered by " + PathOf(*hit);
    }
    const auto* control = taker->GetComponent<Selectable>();
    return control && !control->IsInteractable() ? "is not interactable" : "";
}

/// Whether the topmost thing at the node's middle belongs to the node's own window.
bool IsUncovered(Node& node) {
    // Two nodes outside any window count as belonging together, since both lookups give null.
    const Node* hit = EventSystem::I().Raycast(Ui::CentreOf(node));
    return hit && hit->GetComponentInParent<QXL_BaseWindow>() == node.GetComponentInParent<QXL_BaseWindow>();
}

}  // namespace

Node& Ui::Load(std::string_view xml) {
    // Has to come before the XML is read, which may use these components.
    RegisterUiComponents(Service<ComponentRegistry>());
    Node& screen = Template::FromXml(fmt::format(R"(<Screen fill="page">{}</Screen>)", xml)).Instantiate();
    runtime.RunFrame();
    return screen;
}

Node& Ui::LoadWindows(const std::vector<std::string>& paths) {
    std::string xml;
    for (const std::string& path : paths) xml += fmt::format(R"(<Include file="windows/{}"/>)", path);
    return Load(xml);
}

std::vector<Node*> Ui::Matches(std::string_view target) const {
    std::vector<Node*> matches = MatchesIn(Scene::Root(), target);
    const size_t slash = target.find('/');
    // The whole target is tried first, so a text such as "1/2" is found as it stands and not taken
    // for a path.
    if (!matches.empty() || slash == target.npos) return matches;

    // For "Shop/Row/Buy", each match of "Shop" is searched for "Row/Buy"; if that is absent, each
    // "Row" within it is searched for "Buy". A scope can match its own part of the path, and
    // nested scopes can list the same node twice.
    const std::function<void(Node&, std::string_view)> descend = [&](Node& scope, std::string_view rest) {
        const auto whole = MatchesIn(scope, rest);
        matches.insert(matches.end(), whole.begin(), whole.end());
        const size_t next = rest.find('/');
        if (!whole.empty() || next == rest.npos) return;
        for (Node* inner : MatchesIn(scope, rest.substr(0, next))) descend(*inner, rest.substr(next + 1));
    };
    for (Node* outer : MatchesIn(Scene::Root(), target.substr(0, slash))) descend(*outer, target.substr(slash + 1));
    return matches;
}

Node* Ui::Find(std::string_view target) const {
    const auto matches = Matches(target);
    if (matches.size() < 2) return matches.empty() ? nullptr : matches.front();
    // Among several matches the first that no other window covers wins. If all are covered, the
    // first in the tree is taken.
    const auto uncovered = std::ranges::find_if(matches, [](Node* node) { return IsUncovered(*node); });
    return uncovered != matches.end() ? *uncovered : matches.front();
}

Node& Ui::Get(std::string_view target) const {
    Node* node = Find(target);
    if (!node) Fail(target, "is not shown");
    return *node;
}

bool Ui::ShowsPart(std::string_view part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return Strings::Contains(text, part); });
}

std::vector<std::string> Ui::Texts(std::string_view target) const {
    std::vector<std::string> texts;
    VisitShown(target.empty() ? Scene::Root() : Get(target), [&](const Node& node) {
        const Label* label = ShownLabel(node);
        // Labels in the icon font hold symbols, not words.
        if (label && label->Style().font.family != Font::Icons().family) texts.push_back(label->PlainText());
    });
    return texts;
}

std::vector<std::string> Ui::TextsOfTheApp() const {
    std::vector<std::string> texts;
    VisitShown(Scene::Root(), [&](const Node& node) {
        const Label* label = ShownLabel(node);
        // Keeps only labels whose style allows markup, and strips the tags from the raw text:
        // "<b>Play</b>" gives "Play".
        if (label && label->Style().markup && label->Style().font.family != Font::Icons().family) {
            static const std::regex tag("<[^>]*>");  // Icons among them, whose names are no words.
            texts.push_back(std::regex_replace(label->Text(), tag, ""));
        }
    });
    return texts;
}

// Measures the text as drawn on the canvas. A fitted size of 20 in a label 40 high that covers 30
// on the canvas counts as 15, so it is reported when `least` is 16.
std::vector<std::string> Ui::TextsDrawnBelow(Node& scope, float least) {
    const Node& canvas = QXL_WindowManager::I().GetNode();
    std::vector<std::string> small;
    VisitShown(scope, [&](Node& node) {
        auto* label = ShownLabel(node) ? node.GetComponent<Label>() : nullptr;
        const auto* rect = node.GetComponent<RectTransform>();
        // The height is a divisor below, so flat labels have to be dropped here.
        if (!label || !rect || rect->LocalRect().height <= 0 || label->Style().font.family == Font::Icons().family)
            return;
        // One scaled to nothing, as at the start of its pop, is not drawn at all.
        const float size = label->Block().FittedSize() * rect->BoundsIn(canvas).height / rect->LocalRect().height;
        if (size > 0 && size < least)
            small.push_back(Format("{0}: {1} ({2:0.0})", node.Name(), label->PlainText(), size));
    });
    return small;
}

std::string Ui::Text(std::string_view target) const {
    return Strings::Join(Texts(target), " ");
}

bool Ui::CanTap(std::string_view target) const {
    // Not a pure question: looking for obstacles updates layouts and can scroll the target into
    // view.
    return std::ranges::any_of(Matches(target), [](Node* node) { return Obstacle(*node).empty(); });
}

std::vector<Selectable*> Ui::LiveControls() {
    auto controls = Scene::FindComponents<Selectable>();
    std::erase_if(controls, [](const Selectable* control) {
        return !control->IsUsable() || !EventSystem::I().IsReachable(*control);
    });
    return controls;
}

void Ui::Settle() {
    // Gives a window that was just asked to open or close a frame in which to start, or it would
    // already seem at rest.
    runtime.RunFrame();
    const auto isStill = [] {
        return std::ranges::none_of(Scene::FindComponents<QXL_BaseWindow>(),
                                    [](const QXL_BaseWindow* window) { return IsInMovingWindow(window->GetNode()); });
    };
    if (!runtime.RunUntil(isStill, kPatienceSeconds)) Fail("A window", "does not come to rest");
}

Node& Ui::WaitFor(std::string_view target, double seconds) {
    if (!runtime.RunUntil([&] { return Shows(target); }, seconds)) Fail(target, "does not appear");
    return Get(target);
}

void Ui::Tap(std::string_view target) {
    // The search is repeated on each poll, because nodes can be replaced while the tap waits.
    TapWhenReady(target, [&] { return Matches(target); });
}

void Ui::Tap(Node& node) {
    // The reference notices when the node is destroyed. The list is then empty and the tap fails
    // with a message instead of using a dead node.
    TapWhenReady(PathOf(node), [held = Ref(node)] { return held ? std::vector{held.Get()} : std::vector<Node*>(); });
}

void Ui::TapWhenReady(std::string_view description, const std::function<std::vector<Node*>()>& candidates) {
    std::string why;
    Node* ready = nullptr;
    const auto isReady = [&] {
        // Reset on each poll, so a time-out reports the latest reason. With several candidates
        // that is the obstacle of the last one.
        why = "is not shown";
        for (Node* node : candidates()) {
            ready = node;
            why = Obstacle(*node);
            if (why.empty()) break;
        }
        return why.empty();
    };
    if (!runtime.RunUntil(isReady, kPatienceSeconds)) Fail(description, why);
    // `ready` is set by now: the wait succeeds only after a candidate without an obstacle, and
    // `Fail` throws otherwise.
    TapAt(CentreOf(*ready));
}

void Ui::TapAt(Vec2 point) {
    // With zero frames the loop is skipped, and so is its division by the frame count.
    DragBetween(point, point, 0);
}

void Ui::DragBetween(Vec2 from, Vec2 to, int frames) {
    Input::I().FeedMouseMove(from);
    Input::I().FeedMouseButton(0, true);
    RunInput();
    // Counting from 1 makes the last step land exactly on `to`: four frames from 0 to 100 stop at
    // 25, 50, 75 and 100.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::I().FeedMouseMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunInput();
    }
    Input::I().FeedMouseButton(0, false);
    RunInput();
}

void Ui::Drag(std::string_view target, Vec2 way, int frames) {
    const RectTransform& rect = Get<RectTransform>(target);
    const Vec2 centre = rect.LocalRect().Center();
    // `way` is added in the node's own units, so any scaling of the node applies to the distance
    // dragged.
    DragBetween(rect.LocalToScreen(centre), rect.LocalToScreen(centre + way), frames);
}

void Ui::Wheel(std::string_view target, float notches) {
    Input::I().FeedMouseMove(CentreOf(Get(target)));
    Input::I().FeedScroll({0, notches});
    RunInput();
}

void Ui::Type(std::string_view target, std::string_view text) {
    const Ref<InputField> field = WaitFor(target, kPatienceSeconds).GetComponentInChildren<InputField>();
    if (!field) Fail(target, "is no input field");
    if (!field->IsFocused()) Tap(field->GetNode());
    // Selects the old text so that the new text replaces it. An empty text types nothing, so that
    // case needs Backspace to clear the field.
    PressKey(KeyOf('a'), KeyCode::LeftControl);
    text.empty() ? PressKey(KeyCode::Backspace) : Type(text);
}

void Ui::Type(std::string_view text) {
    // Each code point is an event of its own, like single keystrokes, and a character of several
    // bytes stays whole.
    for (const char32_t character : Strings::ToCodePoints(text)) {
        Input::I().FeedText(Strings::FromCodePoints({&character, 1}));
    }
    RunInput();
}

void Ui::PressKey(KeyCode key, KeyCode modifier) {
    // The modifier goes down first and up last, so the key arrives while it is held.
    if (modifier != KeyCode::None) Input::I().FeedKey(modifier, true);
    Input::I().FeedKey(key, true);
    Input::I().FeedKey(key, false);
    if (modifier != KeyCode::None) Input::I().FeedKey(modifier, false);
    RunInput();
}

Vec2 Ui::CentreOf(Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    // A node without a rectangle gets a point outside the screen.
    return rect ? rect->LocalToScreen(rect->LocalRect().Center()) : Vec2(-1);
}

// Frames run until the queue is empty, as a single frame need not take every event.
void Ui::RunInput() {
    while (Input::I().HasPendingEvents()) runtime.RunFrame();
}

void Ui::Fail(std::string_view target, std::string_view why) const {
    // Callers rely on this not returning: `Get`, for one, dereferences its pointer straight
    // afterwards.
    throw std::runtime_error(fmt::format("'{}' {}. The screen shows: {}", target, why, Strings::Join(Texts(), " | ")));
}

}  // namespace zelto
