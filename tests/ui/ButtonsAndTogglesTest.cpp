/*
 * Checks how buttons and toggles tint their graphics, which events they raise and how a toggle
 * group keeps its members consistent. State is changed both from code and by taps, since the two
 * raise different events.
 */
#include "support/RuntimeTest.h"
#include "support/ui/Ui.h"
#include "ui/widgets/ZB_Button.h"
#include "ui/widgets/ZB_Toggle.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct ButtonsAndTogglesTest : RuntimeTest {
    Ui ui{*this};
};

TEST_F(ButtonsAndTogglesTest, AButtonTintsWhatItHeldAtCreation) {
    ui.Load(R"(<Button name="Go" literal="Caption"><Image name="Late" active="false"/></Button>)");
    auto& button = ui.Get<ZB_Button>("Go");
    // Late was inactive when the button was created, so the button did not take it among the
    // graphics it tints. Activating it now does not add it, and it stays white.
    button.GetNode().Find("Late")->SetActive(true);
    button.SetInteractable(false);
    // Gives the tint time to reach the disabled colour.
    RunFor(0.2);
    EXPECT_EQ(ui.Get<Image>("Go").Tint(), button.Colors().disabledColor);
    EXPECT_EQ(ui.Get<Label>("Caption").Tint(), button.Colors().disabledColor);
    EXPECT_EQ(ui.Get<Image>("Late").Tint(), Color::White());
}

TEST_F(ButtonsAndTogglesTest, OnlyAClickRaisesTheClickEventAndAGroupKeepsOneOn) {
    ui.Load(R"(<Tabs><Tab name="One" on="true"/><Tab name="Two"/></Tabs>)");
    auto& two = ui.Get<ZB_Toggle>("Two");
    std::vector<std::string> events;
    two.onValueChanged.Subscribe(this, [&](bool on) { events.push_back(on ? "on" : "off"); });
    two.onToggleClick.Subscribe(this, [&] { events.push_back("click"); });

    // Two is already off, so this raises nothing, and the next call gives the first "on". Tapping
    // Two while it is on cannot switch it off in its group, but reports "on" again and then
    // "click". Tapping One gives "off" without a click on Two.
    two.SetIsOn(false);
    two.SetIsOn(true);
    ui.Tap("Two");
    ui.Tap("One");
    EXPECT_THAT(events, ElementsAre("on", "on", "click", "off"));

    // An explicit call may leave the group with no toggle on, which a tap on the active one may
    // not.
    two.Group()->SetAllTogglesOff();
    EXPECT_FALSE(two.Group()->AnyTogglesOn());
}

TEST_F(ButtonsAndTogglesTest, AToggleLeavesItsOldGroupAndNotifiesTheNewOne) {
    ui.Load(
        R"(<Tabs name="Old"><Tab name="Mover" on="true"/></Tabs><Tabs name="New"><Tab name="Other" on="true"/></Tabs>)");
    auto& mover = ui.Get<ZB_Toggle>("Mover");
    // Mover is on when it arrives, so Other, the active toggle of the new group, has to go off.
    // The old group no longer knows Mover and throws when notified of it.
    mover.SetGroup(&ui.Get<ZB_ToggleGroup>("New"));
    EXPECT_THAT(ui.Get<ZB_ToggleGroup>("New").ActiveToggles(), ElementsAre(&mover));
    EXPECT_THROW(ui.Get<ZB_ToggleGroup>("Old").NotifyToggleOn(&mover), std::invalid_argument);
}

TEST_F(ButtonsAndTogglesTest, GraphicsAndBindersFollowAToggle) {
    ui.Load(R"(
        <ZB_Toggle name="Sound" component="ZB_ToggleImage ZB_ToggleColor" field="toggle" pressedColor="#00FF00"
                   yesOnColor="#FF0000" changed="ZB_ToggleImage.OnValueChanged; ZB_ToggleColor.OnValueChanged">
          <Image field="toggleImage"/> <Image name="Check" field="Toggle.graphic"/> <Label field="yesTextMesh"/>
        </ZB_Toggle>)");
    EXPECT_EQ(ui.Get<Image>("Check").Tint().a, 0);
    ui.Tap("Sound");
    RunFor(0.2);
    EXPECT_EQ(ui.Get<Image>("Check").Tint(), Color::White());
    EXPECT_FALSE(ui.Get<Image>("toggleImage").IsEnabled());
    // A label's own colour and its tint are separate. The binder sets the colour to yesOnColor,
    // red, while the toggle's transition sets the tint to pressedColor, green.
    EXPECT_EQ(ui.Get<Label>("yesTextMesh").GetColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(ui.Get<Label>("yesTextMesh").Tint(), Color::Hex(0x00FF00));
}

}  // namespace
}  // namespace zelto
