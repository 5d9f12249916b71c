/*
 * Turns raw input into events for nodes and controls. Each input update handles touches, then the
 * mouse, then keys, and all of them use `Raycast` to learn what lies at a point. A press opens an
 * entry in `pointers` that moves and the release look up by number. `selected` is the control that
 * receives keys, while `navigating` says whether the keyboard is steering; a press ends that, Tab
 * starts it. Canvases register here and are refreshed when the screen is resized and laid out in
 * the layout phase.
 */
#include "platform/widgets/EventSystem.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Selectable.h"

namespace zelto {
namespace {

/// Screen-space canvases lie over all cameras.
constexpr float kOverlayDepth = std::numeric_limits<float>::max();

std::optional<Vec2> DirectionOf(KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow: return Vec2(0, 1);
        case KeyCode::DownArrow: return Vec2(0, -1);
        case KeyCode::LeftArrow: return Vec2(-1, 0);
        case KeyCode::RightArrow: return Vec2(1, 0);
        default: return std::nullopt;
    }
}

Vec2 ScreenCentre(const Selectable& control) {
    return control.GetRect().LocalToScreen(control.GetRect().LocalRect().Center());
}

}  // namespace

EventSystem& EventSystem::I() {
    return Service<EventSystem>();
}

EventSystem::EventSystem() {
    Input::I().updated.Subscribe(this, &EventSystem::ReadInput);
    Screen::I().resized.Subscribe(this, &EventSystem::RefreshCanvases);
    Service<FramePhases>().layout.Subscribe(this, &EventSystem::UpdateLayouts);
}

void EventSystem::AddRaycaster(Ref<PointerRaycaster> raycaster) {
    // Drops dead entries and an earlier entry of the same raycaster, which thus moves to the end,
    // where it wins ties.
    std::erase_if(raycasters, [&](const auto& known) { return !known || known == raycaster; });
    raycasters.push_back(std::move(raycaster));
}

void EventSystem::AddCanvas(Canvas& canvas) {
    std::erase_if(canvases, [](const auto& known) { return !known; });
    if (std::ranges::find(canvases, &canvas, &Ref<Canvas>::Get) == canvases.end()) canvases.emplace_back(canvas);
}

void EventSystem::RefreshCanvases() {
    for (const auto& canvas : canvases) {
        if (canvas) canvas->Refresh();
    }
}

void EventSystem::UpdateLayouts() {
    for (const auto& canvas : canvases) {
        // Asks whether the node is active, not whether the canvas is enabled, so a disabled canvas
        // keeps its layout current.
        if (canvas && canvas->GetNode().IsActiveInHierarchy()) canvas->GetRect().UpdateLayout();
    }
}

Node* EventSystem::Raycast(Vec2 screenPoint) const {
    std::optional<PointerHit> top;
    const auto offer = [&top](const std::optional<PointerHit>& hit) {
        const auto rank = [](const PointerHit& of) {
            return std::tie(of.cameraDepth, of.sortingLayer, of.sortingOrder);
        };
        // Ranks compare by camera depth, then layer, then order. On a tie the later offer wins, so
        // canvases beat the other raycasters.
        if (hit && hit->node && (!top || rank(*hit) >= rank(*top))) top = hit;
    };
    for (const auto& raycaster : raycasters) {
        if (raycaster) offer(raycaster->Raycast(screenPoint));
    }
    for (const auto& canvas : canvases) {
        // Hosted canvases are searched as part of the one that contains them.
        if (!canvas || !canvas->IsActiveAndEnabled() || canvas->Space() == DrawSpace::Hosted) continue;
        Node* node = canvas->Raycast(screenPoint);
        if (!node) continue;
        // A world-space canvas that no camera shows has given no node, so its camera's depth is
        // not asked for.
        const float depth = canvas->Space() == DrawSpace::Overlay ? kOverlayDepth : canvas->WorldCamera()->Depth();
        offer(PointerHit{node, depth, canvas->GetSortingLayer(), canvas->SortingOrder()});
    }
    return top ? top->node : nullptr;
}

bool EventSystem::IsReachable(const Selectable& control) const {
    // Tests the centre alone: a control covered there counts as out of reach, even if its edges
    // show. A hit on something inside the control counts as the control.
    const Node* hit = Raycast(ScreenCentre(control));
    return hit && hit->IsWithin(control.GetNode());
}

void EventSystem::SetSelected(Selectable* control) {
    if (selected == control) return;
    if (navigating) Scene::MarkChanged();
    // The new selection is in place before `OnDeselect` runs. If that handler selects something
    // else, the check below keeps `OnSelect` from reaching a control that is no longer selected.
    const Ref<Selectable> former = std::exchange(selected, control);
    if (former) former->OnDeselect();
    if (control && selected == control) control->OnSelect();
}

void EventSystem::ReadInput() {
    ReadTouches();
    ReadMouse();
    for (const Keystroke& stroke : Input::I().Keystrokes()) HandleKey(stroke);
}

void EventSystem::ReadTouches() {
    for (const Touch& touch : Input::I().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press({.pointerId = touch.fingerId, .position = touch.position});
        } else if (touch.IsOver()) {
            // An ended or cancelled touch goes to `Release`, which ignores numbers that were never
            // pressed.
            Release(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
        } else if (const auto pointer = pointers.find(touch.fingerId); pointer != pointers.end()) {
            pointer->second.MoveTo(touch.position);
        }
    }
}

/// The left button arrives as a touch; the other two are pointers with negative numbers.
void EventSystem::ReadMouse() {
    const Input& input = Input::I();
    const Vec2 position = input.MousePosition();
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        const int index = static_cast<int>(button);
        if (input.MouseButtonDown(index)) Press({.pointerId = -index, .button = button, .position = position});
        if (input.MouseButtonUp(index)) Release(-index, position, false);
    }
    const PointerEvent event{.position = position, .scrollDelta = input.ScrollDelta()};
    // Hovering is looked up only when the mouse has moved; a control that slides under a resting
    // mouse is not noticed until then.
    if (std::exchange(mousePosition, position) != position) Hover(event);
    if (event.scrollDelta == Vec2(0)) return;

    Node* hit = Raycast(position);
    const auto wantsIt = [&](const ScrollHandler* handler) { return handler->WantsScroll(event.scrollDelta); };
    Node* willing = FindHandler<ScrollHandler>(hit, wantsIt);
    // A handler that wants this scroll comes first. If none does, the search is repeated without
    // that condition.
    SendTo(willing ? willing : FindHandler<ScrollHandler>(hit), &ScrollHandler::OnScroll, event);
}

void EventSystem::Press(const PointerEvent& event) {
    Node* hit = Raycast(event.position);
    if (std::exchange(navigating, false)) Scene::MarkChanged();
    // Pressing inside the selected control keeps it selected; pressing anywhere else, or on
    // nothing, clears the selection.
    if (selected && !(hit && hit->IsWithin(selected->GetNode()))) SetSelected(nullptr);
    // Replaces an entry left under the same number.
    pointers.insert_or_assign(event.pointerId, Pointer(event, hit));
}

void EventSystem::Release(int pointerId, Vec2 position, bool cancelled) {
    // Taken out of the map before any handler runs, so a press made meanwhile under the same
    // number gets an entry of its own.
    auto pointer = pointers.extract(pointerId);
    if (!pointer) return;
    pointer.mapped().MoveTo(position);
    // Looked up after the move, which may have changed what lies there. A cancelled pointer is
    // released over nothing.
    pointer.mapped().Release(cancelled ? nullptr : Raycast(position));
}

void EventSystem::Hover(const PointerEvent& event) {
    Node* under = FindHandler<HoverHandler>(Raycast(event.position));
    if (hovered == under) return;
    // `hovered` is updated before the exit is sent, and the exit comes before the enter.
    SendTo(std::exchange(hovered, under).Get(), &HoverHandler::OnPointerExit, event);
    SendTo(under, &HoverHandler::OnPointerEnter, event);
}

/// Only Tab starts the keyboard's way through the controls, so that a game keeps its arrows, Space and Return.
void EventSystem::HandleKey(const Keystroke& stroke) {
    if (stroke.key == KeyCode::Tab) return Navigate(NextInOrder(stroke.shift));
    // The selected control sees the key first and may use it up. It may also lose the selection
    // while doing so, hence the second check.
    if (!selected || selected->OnKeystroke(stroke) || !selected) return;
    if (stroke.key == KeyCode::Escape) return selected->OnCancel();
    // Escape works for any selected control; the keys below need keyboard steering and a control
    // that is not covered, for instance by a dialog.
    if (!navigating || !IsReachable(*selected)) return;

    if (stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter || stroke.key == KeyCode::Space) {
        selected->OnSubmit();
    } else if (const auto direction = DirectionOf(stroke.key); direction && !selected->OnMove(*direction)) {
        Selectable* linked = selected->LinkedNeighbour(*direction);
        Navigate(linked ? linked : Neighbour(*direction));
    }
}

void EventSystem::Navigate(Selectable* next) {
    if (!next) return;
    navigating = true;
    // Marked here too, since `SetSelected` returns early when `next` is already selected, as after
    // pressing a control and then reaching it by Tab.
    Scene::MarkChanged();
    SetSelected(next);
}

std::vector<Selectable*> EventSystem::Reachable() const {
    auto controls = Scene::FindComponents<Selectable>();
    // Makes a raycast for each usable control, so this is meant for a keystroke rather than for
    // every frame.
    std::erase_if(controls,
                  [this](const Selectable* control) { return !control->IsUsable() || !IsReachable(*control); });
    return controls;
}

// Needs a selected control. The score is the distance ahead divided by the squared distance, which
// favours near controls straight ahead. Going right, one at (100, 0) scores 0.01, while those at
// (200, 0) and (100, 100) both score 0.005; on a tie the first stays.
Selectable* EventSystem::Neighbour(Vec2 direction) const {
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* control : Reachable()) {
        const Vec2 way = ScreenCentre(*control) - ScreenCentre(*selected);
        const float ahead = glm::dot(way, direction);
        // Leaves out what lies behind or beside, and the selected control itself, whose zero
        // distance would be divided by.
        if (ahead < 1) continue;
        const float score = ahead / glm::dot(way, way);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(control, score);
    }
    return best;
}

Selectable* EventSystem::NextInOrder(bool backwards) const {
    auto controls = Reachable();
    if (controls.empty()) return nullptr;
    if (backwards) std::ranges::reverse(controls);
    const auto current = std::ranges::find(controls, selected.Get());
    // Wraps at the end, and starts at the front if the selected control is not in the list. With
    // A, B and C, going backwards from A reverses them to C, B, A and so comes to C.
    return current == controls.end() || current + 1 == controls.end() ? controls.front() : current[1];
}

}  // namespace zelto
