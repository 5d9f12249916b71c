/*
 * Records an object's positions as a list of points and later moves the object along them. Outside
 * playback, PhysicsStep collects points while "RecordMovement" is on, and writes them to "Path" as
 * text on the first step after it goes off; PropertyUpdated turns such text back into points. When
 * a run starts, RuntimeToggledLogic resets the place on the path, and each physics step then goes
 * through Play and Advance. The place is a segment index plus a share of that segment, and both
 * must be valid before SegmentLength is read.
 */
#include "engine/motion/movement/WRecorderBehavior.h"

#include "engine/core/WConstants.h"
#include "engine/core/WUtils.h"
#include "engine/motion/MotionUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Body.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

using WConstants::kUnitsPerMetre;

/// In scene units: how far the object has to move for a new point, and below what a segment has no length.
constexpr float kRecordingDistance = 0.1f;
constexpr float kShortestSegment = 1e-5f;

}  // namespace

void WRecorderBehavior::Describe(BehaviorTable& table) {
    const auto starts = WOptions::List({"Relative", "Absolute", "Relative Continuous"});

    table.Identity("Move Recorder", BehaviorAttribute::AdditionalFunctionality | BehaviorAttribute::MultipleAllowed);
    table.AddCategoryIcon("WRecorderBehavior", "Behaviors/b_join.png");
    table.AddProperty("StartPositionType", Gui::List, "lbl_dsp_start_pos", "Absolute", starts);
    table.AddProperty("EndActionType", Gui::List, "lbl_dsp_end_act", "Loop", WOptions::List({"Loop", "Stop"}));
    table.AddProperty("RecordMovement", Gui::Bool, "lbl_dsp_rec_move", false);
    table.AddProperty("ShowPathPlay", Gui::Bool, "lbl_dsp_show_run_path", false);
    table.AddProperty("Speed", Gui::Slider, "lbl_dsp_speed", 1.0f, WOptions::Range(-5, 5, 0.1f, "m/s"));
    table.AddProperty("Path", Gui::Text, "lbl_dsp_path").Hidden();
    table.AddProperty("PathWidth", Gui::Slider, "lbl_dsp_path_width", 0.01f, WOptions::Range(0.01f, 0.1f, 0.01f, "m"));
    table.AddProperty("PathColor", Gui::Color, "lbl_dsp_color", Color{0, 0, 1, 1});
}

std::string WRecorderBehavior::EncodePath(std::span<const Vec3> path) {
    std::string text;
    for (const Vec3& point : path) text += Format("{0},{1},{2}|", point.x, point.y, point.z);
    return text;
}

std::optional<std::vector<Vec3>> WRecorderBehavior::DecodePath(std::string_view text) {
    auto pieces = Strings::Split(text, '|');
    // Each point ends in "|", so the last piece is what follows the final one: "1,2,0|3,4,0|"
    // splits into two points and an empty piece.
    pieces.pop_back();
    std::vector<Vec3> path;
    for (const std::string& piece : pieces) {
        const auto point = WUtils::ParseCoordinates(piece);
        if (!point) return std::nullopt;
        path.push_back(*point);
    }
    return path;
}

void WRecorderBehavior::BehaviorSetup() {
    lineRenderer = GetNode().GetOrAddComponent<LineRenderer>();
}

void WRecorderBehavior::OnBehaviorRemoved() {
    if (lineRenderer) lineRenderer->Destroy();
    MotionUtils::AllowDuplication(*this);
}

void WRecorderBehavior::PropertyUpdated(WName name) {
    if (name == "PathColor" && !positions.empty()) DrawLine();
    if (name == "PathWidth" && lineRenderer) lineRenderer->SetWidth(GetFloat(name) * kUnitsPerMetre);
    if (name == "Path" && !PropertyValue(name).IsNone()) {
        // Malformed text leaves the points as they were.
        if (auto path = DecodePath(GetText(name))) positions = std::move(*path);
    }
}

void WRecorderBehavior::RuntimeToggledLogic() {
    // Comes first, because Shift answers zero while this is on, and the path would then be drawn
    // and played without its offset.
    SetProperty("RecordMovement", false);
    pathIndex = 0;
    waypointRatio = 0;
    playing = behaviorRunning && !positions.empty();
    if (lineRenderer) lineRenderer->SetEnabled(!playing || GetBool("ShowPathPlay"));
    if (!playing) return;

    // DrawLine uses the startPosition that this sets, so the order matters.
    RebaseOn(0);
    DrawLine();
    if (!rigidbody->IsKinematic()) return;
    rigidbody->SetKinematic(false);
    // A body that is no longer kinematic would fall under gravity while it follows the path.
    rigidbody->SetGravityScale(0);
}

void WRecorderBehavior::PhysicsStep() {
    if (playing) return Play();
    // Keeps startPosition up to date outside playback. It precedes the DrawLine below, which uses
    // the shift again once "RecordMovement" is off.
    if (!positions.empty()) RebaseOn(0);
    if (GetBool("RecordMovement")) return Record();
    // The exchange lets the lines below run once for each recording, on the step that finds it
    // ended.
    if (!std::exchange(recording, false)) return;
    DrawLine();
    SetProperty("Path", EncodePath(positions));
}

void WRecorderBehavior::Play() {
    // The index test also covers a path of one point, which has no segments and so no second point
    // to measure to.
    if (pathIndex >= SegmentCount() || !Advance(GetFloat("Speed") * kUnitsPerMetre * Time::kFixedStep)) return;
    const Vec3 target = Lerp(positions[pathIndex], positions[pathIndex + 1], waypointRatio) + Shift();
    rigidbody->MovePosition(Vec2(target));
    // RebaseOn reads the node's position, so the node has to move along with the body. This also
    // sets z, which the body's move drops.
    GetNode().SetPosition(target);
}

bool WRecorderBehavior::Advance(float distance) {
    // NaN would pass through the clamp and stay in waypointRatio for good.
    if (std::isnan(distance)) return false;
    const bool backwards = distance < 0;
    // Skips segments without length, which would mean a division by zero below. The count ends the
    // search when all points coincide.
    for (int passed = 0; SegmentLength() < kShortestSegment; ++passed) {
        if (passed == SegmentCount() || !EnterNeighbouringSegment(backwards ? -1 : 1)) return false;
        waypointRatio = backwards ? 1 : 0;
    }

    // No speed takes it further in one step than just past a whole lap.
    const auto longestStride = static_cast<float>(SegmentCount() + 1);
    // The clamp also makes an infinite distance finite; otherwise the loop below would never end.
    waypointRatio += std::clamp(distance / SegmentLength(), -longestStride, longestStride);
    while (waypointRatio > 1 || waypointRatio < 0) {
        const int direction = waypointRatio > 1 ? 1 : -1;
        // What is left over is a share, not a distance: 0.9 plus 0.3 gives 1.2, which enters the
        // next segment at 0.2 whatever its length.
        waypointRatio -= static_cast<float>(direction);
        if (!EnterNeighbouringSegment(direction)) return false;
    }
    return true;
}

bool WRecorderBehavior::EnterNeighbouringSegment(int direction) {
    pathIndex += direction;
    if (pathIndex >= 0 && pathIndex < SegmentCount()) return true;

    // The index wraps even when playback stops here, so it stays valid for SegmentLength.
    pathIndex = direction > 0 ? 0 : SegmentCount() - 1;
    playing = GetText("EndActionType") != "Stop";
    if (playing && GetText("StartPositionType") == "Relative Continuous") {
        // Going forwards, the next lap begins where the last one left the object, so the path
        // moves on with every lap.
        RebaseOn(pathIndex);
        DrawLine();
    }
    return playing;
}

Vec3 WRecorderBehavior::Shift() const {
    return GetText("StartPositionType") == "Absolute" || GetBool("RecordMovement") ? Vec3(0) : startPosition;
}

void WRecorderBehavior::Record() {
    if (!std::exchange(recording, true)) positions.clear();
    const Vec3 position = GetNode().Position();
    // Measured from the last stored point, so slow movement adds up until it counts: three steps
    // of 0.04 store one point.
    if (!positions.empty() && !(glm::distance(position, positions.back()) > kRecordingDistance)) return;
    positions.push_back(position);
    DrawLine();
}

void WRecorderBehavior::DrawLine() {
    if (!lineRenderer) return;
    const Vec3 shift = Shift();
    // Shifts a copy, as the stored points must stay as recorded.
    std::vector<Vec3> points = positions;
    for (Vec3& point : points) point += shift;
    lineRenderer->SetSortingLayer(SortingLayer::Lines);
    lineRenderer->SetColor(GetColor("PathColor"));
    lineRenderer->SetWidth(GetFloat("PathWidth") * kUnitsPerMetre);
    lineRenderer->SetPoints(points);
}

}  // namespace zelto
