#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Maths.h"

namespace zelto {

class Camera;
class Node;
class WObject;

/// Small functions that the engine's behaviours share.
namespace WUtils {

/// The upright extent of the object's first active image as it is turned and scaled, in pixels at 300 to the scene
/// unit; zero without an image. An image without width is turned only with `useRotationRect`.
Vec2 SizeOfObject(const WObject& object, bool useRotationRect = false);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// The unit vector at that angle, counter-clockwise from the x axis.
Vec2 DirectionOf(float degrees);

/// The point that `to` shows where `from` shows `point`.
Vec3 BetweenCameras(const Camera& from, const Camera& to, Vec3 point);
/// From one node to another, in the world; across layers, as they appear to the scene camera.
Vec2 OffsetBetween(const Node& from, const Node& to);
/// `rotation` turned, by `share` (at most 1) of the way, towards the one whose up axis points along `direction`.
/// A zero direction counts as up.
Quat TurnUpTowards(Quat rotation, Vec2 direction, float share);
/// Follows `target` like a critically damped spring that takes about `smoothTime`; `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Gives the node and all below it the layer.
void SetLayerOfTree(Node& node, int layer);

inline bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// The game builder can leave its caret, "|", at the end of a text.
std::string WithoutCaret(std::string_view text);
/// Reads "1.5, -2, 0", and ignores any further numbers.
std::optional<Vec3> ParseCoordinates(std::string_view text);
/// Reads "(1.5, -2, 0)".
std::optional<Vec3> ParseVector3(std::string_view text);
/// "ScoreLabel" gives "Score Label"; "HUDText" gives "HUD Text" only with `preserveAcronyms`.
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);

/// Between Unix time and local time.
DateTime UnixTimeStampToDateTime(double seconds);
double DateTimeToUnixTimestamp(DateTime local);

/// Gives the same area a width and height that are not negative.
void FlipNegative(Rect& rect);
/// Rectangles that only touch do not intersect.
bool Intersect(Rect a, Rect b);
Vec2 Centroid(std::span<const Vec2> points);

}  // namespace WUtils
}  // namespace zelto
