/*
 * Checks layout components that work on top of the basic controls: masked input, a resizer, the
 * passing on of gestures and animated loading dots. The tests compare shown text, sizes or scroll
 * positions after typing, dragging, resizing or letting time pass.
 */
#include "platform/graphics/Screen.h"
#include "platform/layout/Template.h"
#include "platform/widgets/ScrollView.h"
#include "support/RuntimeTest.h"
#include "support/ui/Ui.h"
#include "ui/windows/InputFieldMask.h"

namespace zelto {
namespace {

struct LayoutComponentsTest : RuntimeTest {
    Ui ui{*this};
};

TEST_F(LayoutComponentsTest, AMaskFillsItsPattern) {
    ui.Load(R"(<MaskedInput name="Spaced" mask="### ####" prefix="+1 " allowNotReplaceableCharacters="true"/>
               <MaskedInput name="Plain" mask="#######"/>)");
    auto& mask = ui.Get<InputFieldMask>("Spaced");
    // Entered characters replace the # signs in order, and the rest of the pattern stays. Spaces
    // and # signs in the entry are skipped, so "a #bcd" fills four places. An "é" takes one place
    // despite its two bytes, and what exceeds the seven places is dropped.
    for (const auto& [entered, shown] : {std::pair{"", "### ####"},
                                         {"ab", "ab# ####"},
                                         {"abc", "abc ####"},
                                         {"a #bcd", "abc d###"},
                                         {"éééé", "ééé é###"},
                                         {"abcdefghij", "abc defg"}}) {
        EXPECT_EQ(mask.GetFormatedText(entered), shown);
    }
    EXPECT_EQ(mask.GetCleanedText("+1 abc defg"), "abcdefg");
    EXPECT_EQ(ui.Get<InputFieldMask>("Plain").GetFormatedText("abc"), "abc####");
}

TEST_F(LayoutComponentsTest, AMaskedFieldHoldsOnlyTheEntryWhileFocused) {
    ui.Load(R"(<MaskedInput name="Phone" mask="### ####" prefix="+1 " allowNotReplaceableCharacters="true"/>)");
    const auto& field = ui.Get<InputField>("Phone");
    // Typing drops the x, although GetFormatedText keeps letters with the same mask. The label
    // shows the filled pattern while the field's text is the bare entry; losing the focus writes
    // the pattern into the text too.
    ui.Type("Phone", "555x01");
    EXPECT_EQ(field.Text(), "55501");
    EXPECT_EQ(ui.Text("Phone"), "+1 555 01##");
    ui.TapAt({5, 5});
    EXPECT_EQ(field.Text(), "+1 555 01##");

    ui.Tap("Phone");
    ui.Type("2");
    // Tapping a field that already has the focus must not disturb its entry: 55501 becomes 555012
    // and then 5550123.
    ui.Tap("Phone");
    ui.Type("3");
    EXPECT_EQ(ui.Text("Phone"), "+1 555 0123");
}

TEST_F(LayoutComponentsTest, TheResizerFollowsEveryChangeOfItsSpace) {
    ui.Load("");
    Node& canvas = Template::FromXml(R"(<Canvas><SmartRectResizer/></Canvas>)").Instantiate();
    // The size keeps the proportions of 9 to 16 by the width. A width of 1200 gives 1200 * 16 / 9
    // = 2133.3, more than the screen's height of 1600.
    for (const auto& [screen, size] :
         {std::pair<Vec2, Vec2>{{1080, 1920}, {1080, 1920}}, {{1200, 1600}, {1200, 2133.3f}}}) {
        Screen::I().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrame();
        EXPECT_LT(glm::distance(RectTransform::Of(canvas.Child(0)).Size(), size), 0.1f);
    }
}

TEST_F(LayoutComponentsTest, GesturesArePassedToAScrollView) {
    ui.Load(R"(<Scroll name="List"><Node height="5000"/></Scroll>
               <Image name="Cover" component="FixScrollRect" scroll="@List"/>)");
    // The drag starts on the image that covers the list, so the list moves because the image hands
    // the gesture on.
    ui.Drag("Cover", {0, 400});
    EXPECT_LT(ui.Get<ScrollView>("List").VerticalNormalizedPosition(), 0.95f);
}

TEST_F(LayoutComponentsTest, LoadingDotsCycleUntilFirstHidden) {
    ui.Load(R"(<Label name="Dots" component="LoadingTextAnimator" stringId="btn_ok"/>)");
    // Moves the checks away from the moments at which the dots change.
    RunFor(0.1);
    for (const char* text : {"OK.", "OK..", "OK...", "OK"}) {
        RunFor(0.7);
        EXPECT_EQ(ui.Text("Dots"), text);
    }
    Node& label = ui.Get("Dots");
    // Hiding the label ends the animation for good. One second is longer than a step of the loop
    // above, yet no dot appears after it is shown again.
    label.SetActive(false);
    label.SetActive(true);
    RunFor(1);
    EXPECT_EQ(ui.Text("Dots"), "OK");
}

}  // namespace
}  // namespace zelto
