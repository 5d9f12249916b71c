#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WBehavior.h"

namespace zelto {

class LineRenderer;

/// "Move Recorder": records the way its object is moved while "RecordMovement" is on, which is only outside a run,
/// keeps it as the text "Path", and travels it during a run. The points are in the world.
class WRecorderBehavior final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

    /// Such as "1.5,-2,0|1.6,-2,0|".
    static std::string EncodePath(std::span<const Vec3> path);
    /// Ignores what follows the last "|". Nothing if any point is malformed.
    static std::optional<std::vector<Vec3>> DecodePath(std::string_view text);

    void PropertyUpdated(WName name) override;

private:
    void BehaviorSetup() override;
    void RuntimeToggledLogic() override;
    void OnBehaviorRemoved() override;
    void PhysicsStep() override;

    void Play();
    /// Each of these answers false when there is nowhere to go.
    bool Advance(float distance);
    bool EnterNeighbouringSegment(int direction);
    int SegmentCount() const { return static_cast<int>(positions.size()) - 1; }
    float SegmentLength() const { return glm::distance(positions[pathIndex], positions[pathIndex + 1]); }
    /// Shifts the path, in the relative modes, so that this point of it lies where the object is.
    void RebaseOn(int point) { startPosition = GetNode().Position() - positions[point]; }
    Vec3 Shift() const;

    void Record();
    void DrawLine();

    std::vector<Vec3> positions;
    Vec3 startPosition{0};
    /// Recorders of one node share it, so it may be gone.
    Ref<LineRenderer> lineRenderer;
    /// The object is `waypointRatio` of the way from point `pathIndex` to the next.
    int pathIndex = 0;
    float waypointRatio = 0;
    bool playing = false;
    bool recording = false;
};

}  // namespace zelto
