#pragma once

#include <optional>

#include "platform/graphics/Paint.h"
#include "platform/widgets/Graphic.h"

namespace zelto {

/// How a sprite is laid into its rectangle.
enum class ImageFit { Stretch, Contain, Cover, Sliced };

enum class GradientDirection { Down, Right, Outwards };

/// A rounded rectangle of colour, or a sprite multiplied by that colour.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& layout);

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);
    void SetFit(ImageFit value) { ChangeLayout(fit, value); }
    /// The canvas units that a pixel of a sliced sprite's border takes up.
    void SetSliceScale(float unitsPerPixel) { Change(sliceScale, unitsPerPixel); }

    const CornerRadii& Radii() const { return radii; }
    void SetRadii(CornerRadii value) { Change(radii, value); }
    /// The colour runs into `end`.
    void SetGradient(std::optional<Color> end) { Change(gradientEnd, end); }
    /// A line along the inside of the outline.
    void SetBorder(float width) { Change(border, width); }
    void SetBorderColor(Color value) { Change(borderColor, value); }
    /// The darker lip along the bottom of a raised button.
    void SetEdgeColor(Color value) { Change(edgeColor, value); }
    /// From 0 (full colour) to 1 (fully grey).
    float Grey() const { return grey; }
    void SetGrey(float amount) { Change(grey, amount); }

    /// The share of it that shows, from the left. It counts as a filled image from the first call on.
    float FillAmount() const { return fillAmount.value_or(1); }
    void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }
    bool IsFilled() const { return fillAmount.has_value(); }

    void Draw(DrawList& list, float opacity) override;
    float MeasureWidth() override;
    float MeasureHeight(float width) override;

private:
    void DrawShape(DrawList& list, Rect rect, const Paint& paint) const;
    void DrawPicture(DrawList& list, Rect rect, Paint paint) const;

    SpritePtr sprite;
    ImageFit fit = ImageFit::Stretch;
    float sliceScale = 1;
    /// Without a sprite it shows nothing, rather than its colour.
    bool hideWhenEmpty = false;
    CornerRadii radii;
    std::optional<Color> gradientEnd;
    GradientDirection gradientDirection = GradientDirection::Down;
    float border = 0;
    Color borderColor;
    /// The border takes on the alpha of the colour too.
    bool borderFades = false;
    Color edgeColor = Color::Clear();
    /// Shows where the fill does not reach.
    Color trackColor = Color::Clear();
    float grey = 0;
    std::optional<float> fillAmount;
};

}  // namespace zelto
