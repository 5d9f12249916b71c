/*
 * Checks the helpers that scroll a view, judge visibility, choose a screen mode and fill a
 * localized label, each on a small scene under one canvas. The fixture builds that canvas and its
 * scaler before a test body starts; the test adds rectangles or components and reads back geometry
 * or text. Components that do their work in a frame get one from RunFrame before their result is
 * read.
 */
#include "foundation/Localization.h"
#include "foundation/LocalizationItem.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/ScreenModeSwitcher.h"
#include "foundation/UIUtils.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class ScreenUtilitiesTest : public RuntimeTest {
protected:
    // The member initialisers below run before this body, in the order declared, so the node has
    // its scaler before it gets its Canvas.
    ScreenUtilitiesTest() { canvas.AddComponent<Canvas>(); }

    static RectTransform& AddRect(Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
        RectTransform& rect = RectTransform::Of(Node::Create("Rect", &parent));
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Node& canvas = Node::Create("Canvas");
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
};

TEST_F(ScreenUtilitiesTest, ScrollsATargetToTheCentreAndCopesWithContentThatFits) {
    Node& viewport = AddRect(canvas, {400, 400}).GetNode();
    RectTransform& content = AddRect(viewport, {400, 2000});
    const RectTransform& row = AddRect(content.GetNode(), {400, 100}, {0, -300});
    auto& view = viewport.AddComponent<ScrollView>();
    view.SetContent(&content);

    UIUtils::ScrollToCeneter(view, row);
    EXPECT_NEAR(row.BoundsIn(viewport).Center().y, 0, 0.01);

    // Content as tall as the viewport leaves a scroll range of 400 - 400 = 0, and dividing by that
    // would give an infinite or NaN position.
    content.SetHeight(400);
    EXPECT_EQ(UIUtils::NormalizeScrollDistance(view, kVertical, 50), 0);
    UIUtils::ScrollToCeneter(view, row);
    EXPECT_TRUE(std::isfinite(content.AnchoredPosition().y));
}

TEST_F(ScreenUtilitiesTest, ARectangleIsVisibleWhileActiveAndWhollyOnTheScreen) {
    using ZeltoBuilder::Util::RectTransformExtensions::IsVisible;
    RectTransform& rect = AddRect(canvas, {100, 100}, {-500, -950});
    EXPECT_TRUE(IsVisible(rect));
    // Moving the rectangle 50 units further left leaves at least half its width on the screen, yet
    // that no longer counts as visible.
    EXPECT_FALSE(IsVisible(AddRect(canvas, {100, 100}, {-550, 0})));
    rect.SetActive(false);
    EXPECT_FALSE(IsVisible(rect));
}

TEST_F(ScreenUtilitiesTest, TheScreenModeFollowsThePhysicalSize) {
    auto& switcher = canvas.AddComponent<ScreenModeSwitcher>();
    switcher.scaler = scaler;
    RunFrame();
    EXPECT_TRUE(switcher.IsInited());
    EXPECT_EQ(Screen::I().Orientation(), ScreenOrientation::Portrait);

    Screen::I().SetDiagonalInches(12);
    switcher.UpdateScreenMode();
    EXPECT_EQ(Screen::I().Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(scaler.ScaleFor(Screen::I().Size()), 0.5f);

    // At this size the scale follows the height: a screen 1536 high would give 1.
    Screen::I().SetDiagonalInches(8);
    switcher.UpdateScreenMode();
    EXPECT_FLOAT_EQ(scaler.ScaleFor(Screen::I().Size()), Screen::I().Size().y / 1536);
}

TEST_F(ScreenUtilitiesTest, ALocalizationItemFillsItsLabelWhenItStarts) {
    Localization::I().LoadLocalization("ru");
    const Label& label = Node::Create("Label", &canvas).AddComponent<Label>();
    // The id may be set after the component is added because the label is filled at its start,
    // within RunFrame.
    label.GetNode().AddComponent<LocalizationItem>().stringId = "btn_ok";
    RunFrame();
    EXPECT_EQ(label.Text(), Localization::GetString("btn_ok"));
}

}  // namespace
}  // namespace zelto
