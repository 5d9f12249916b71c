/*
 * Holds helpers for geometry, turning, text, time and rectangles that keep nothing between calls;
 * `SmoothDamp` therefore leaves its velocity with the caller. `OffsetBetween` is the one that
 * reaches for shared state: it asks the environment for cameras when the layers differ. Unusable
 * input mostly yields a neutral result, such as zero, an empty optional or the unchanged rotation.
 */
#include "engine/core/WUtils.h"

#include <numeric>

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WConstants.h"
#include "engine/core/WObject.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"

namespace zelto::WUtils {

Vec2 SizeOfObject(const WObject& object, bool useRotationRect) {
    Node& node = object.GetNode();
    const auto* renderer = node.GetComponentInChildren<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return Vec2(0);

    // The absolute scale keeps the extent positive for a mirrored node, whose scale is negative.
    const Vec2 size = renderer->GetSprite()->Size() * WConstants::kPixelsPerUnit * glm::abs(Vec2(node.WorldScale()));
    // Without width the size is returned unturned: 0 by 200 at 90 degrees stays (0, 200), but
    // gives (200, 0) with `useRotationRect`.
    if (!(size.x > 0 || (useRotationRect && size.y > 0))) return size;
    const float angle = glm::radians(node.Angle());
    const float cosine = std::abs(std::cos(angle)), sine = std::abs(std::sin(angle));
    return {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine};
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0);
}

Vec2 DirectionOf(float degrees) {
    const float angle = glm::radians(degrees);
    return {std::cos(angle), std::sin(angle)};
}

Vec3 BetweenCameras(const Camera& from, const Camera& to, Vec3 point) {
    return &from == &to ? point : to.ScreenToWorldPoint(from.WorldToScreenPoint(point));
}

// Positions on one layer are subtracted directly, and no environment is needed.
Vec2 OffsetBetween(const Node& from, const Node& to) {
    if (from.Layer() == to.Layer()) return to.Position() - from.Position();
    const WBaseEnviromentManager& environment = *WBaseEnviromentManager::GetInstance();
    const auto inScene = [&](const Node& node) {
        return BetweenCameras(environment.CameraOfLayer(node.Layer()), environment.SceneCamera(), node.Position());
    };
    return inScene(to) - inScene(from);
}

Quat TurnUpTowards(Quat rotation, Vec2 direction, float share) {
    if (!IsFinite(Vec3(direction, 0))) return rotation;
    // The up axis is the reference, hence the swapped arguments: (0, 1) gives 0 degrees and (1, 0)
    // gives -90, a quarter turn clockwise.
    Quat goal = direction == Vec2(0) ? kNoRotation : RotationZ(glm::degrees(std::atan2(-direction.x, direction.y)));
    // A quaternion and its negative are the same rotation. Picking the one nearer to `rotation`
    // makes the blend take the short way round.
    if (glm::dot(rotation, goal) < 0) goal = -goal;
    return glm::normalize(Lerp(rotation, goal, share));
}

// `decay` approximates exp(-k). From 0 to 10 at rest, with a smooth time of 1 and a delta of 0.5,
// k is 1, decay about 0.368, the result about 2.63 and the new velocity about 7.37. The floor on
// `smoothTime` avoids a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    const float omega = 2 / std::max(smoothTime, kShortestTime);
    const float k = omega * deltaTime;
    const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
    const float gap = current - target;
    const float travel = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * travel) * decay;
    const float next = target + (gap + travel) * decay;
    // Holds while the result is still on the side it started from. A result that is not finite
    // also ends at the target, at rest.
    if ((gap < 0) != (next > target) && std::isfinite(next)) return next;
    velocity = 0;  // It would overshoot.
    return target;
}

void SetLayerOfTree(Node& node, int layer) {
    node.SetLayer(layer);
    for (int index = 0; index < node.ChildCount(); ++index) SetLayerOfTree(node.Child(index), layer);
}

std::string WithoutCaret(std::string_view text) {
    return Strings::TrimEnd(text, "|");
}

std::optional<Vec3> ParseCoordinates(std::string_view text) {
    const auto parts = Strings::Split(text, ',');
    if (parts.size() < 3) return std::nullopt;
    const auto x = Strings::ParseFloat(parts[0]), y = Strings::ParseFloat(parts[1]), z = Strings::ParseFloat(parts[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

// Drops the first and the last character, whatever they are, and leaves the rest to
// `ParseCoordinates`.
std::optional<Vec3> ParseVector3(std::string_view text) {
    return text.size() < 2 ? std::nullopt : ParseCoordinates(text.substr(1, text.size() - 2));
}

std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms) {
    const auto isUpper = [&](std::size_t i) { return text[i] >= 'A' && text[i] <= 'Z'; };
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && isUpper(i)) {
            // In "HUDText" the "T" follows a capital and precedes a small letter, so it starts a
            // new word; the "D" precedes a capital and stays attached.
            const bool endsAcronym = preserveAcronyms && i + 1 < text.size() && !isUpper(i + 1);
            if (isUpper(i - 1) ? endsAcronym : text[i - 1] != ' ') spaced += ' ';
        }
        spaced += text[i];
    }
    return spaced;
}

DateTime UnixTimeStampToDateTime(double seconds) {
    return DateTime::FromUnixSeconds(seconds).ToLocal();
}

double DateTimeToUnixTimestamp(DateTime local) {
    return (local - DateTime::UnixEpoch().ToLocal()).TotalSeconds();
}

void FlipNegative(Rect& rect) {
    rect = Rect::FromCorners(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

// Both rectangles are copies, so flipping them leaves the caller's as they were.
bool Intersect(Rect a, Rect b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.Overlaps(b);
}

// Needs at least one point, since the sum is divided by their number.
Vec2 Centroid(std::span<const Vec2> points) {
    return std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
}

}  // namespace zelto::WUtils
