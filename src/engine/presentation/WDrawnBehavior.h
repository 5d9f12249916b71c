#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WBehavior.h"

namespace zelto {

/// Base of the behaviours that give an object its looks: images, labels, bars and controls.
/// While its node is inactive, properties are stored but not applied.
class WDrawnBehavior : public WBehavior {
public:
    void PropertyUpdated(WName name) final;

    /// The sorting order that a behaviour's "Depth Index" stands for: from 0 to 100, and 1000 less on the layer
    /// "Background". Nothing unless it reads as a whole number.
    static std::optional<int> SortingOrderOf(const WBehavior& behavior);

protected:
    /// Registrations that most of them have: a property and the action that sets it.
    static void DescribeDepth(BehaviorTable& table, const WValue& depth = 50);
    static void DescribeColor(BehaviorTable& table, Color color);
    static void DescribeOpacity(BehaviorTable& table, float step = 1);
    /// The name, and the icons of its own category and of "Appearance" and "Position".
    static void DescribeIdentity(BehaviorTable& table, const std::string& name, std::string_view iconPath);

    /// Gets every property but "Depth Index".
    virtual void ApplyProperty(WName name) = 0;
    virtual void ApplySortingOrder(int order) = 0;

    /// "Opacity" as an alpha; it is not clamped.
    float Alpha() const { return GetFloat("Opacity") / 100; }
    /// A colour property with `Alpha` in place of its own.
    Color FadedColor(WName name) const { return GetColor(name).WithAlpha(Alpha()); }
    /// Lets the object's collider follow what is drawn. In the object's local units.
    void ReportDrawnSize(Vec3 size) const;
};

}  // namespace zelto
