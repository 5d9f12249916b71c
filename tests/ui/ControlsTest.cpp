/*
 * Checks how pointer and key events find their way to the platform's controls: buttons, sliders,
 * scroll views, scrollbars and input fields. Layout text builds the controls, Ui sends the events,
 * and the tests read back values, positions and the names of clicked buttons. Several tests send
 * input that must have no effect, and rely on the exact list of clicks to show it.
 */
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/layout/Template.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"
#include "support/ui/Ui.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct ControlsTest : RuntimeTest {
    // Subscribes to the buttons that exist at the time of the call, so it must come after the
    // screen is built. Each click adds the button's node name, which keeps the order of clicks as
    // well as their number.
    void CountClicks() {
        for (Button* button : Scene::FindComponents<Button>()) {
            button->onClick.Subscribe(this, [this, button] { clicks.push_back(button->GetNode().Name()); });
        }
    }

    Ui ui{*this};
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, ATapGoesToWhatIsOnTop) {
    ui.Load(R"(<Canvas name="Raised" order="1"><Button name="High"/></Canvas>
               <Button name="Low"/>
               <Node name="Veil" fill="shade" alpha="0"/>)");
    CountClicks();
    // Low is covered at first, so the tap goes to its pixels without the checks of Ui::Tap.
    const auto tap = [&] { ui.TapAt(Ui::CentreOf(ui.Get("Low"))); };
    tap();
    // Once Raised ignores the pointer, the second tap meets Veil, which blocks it despite an alpha
    // of 0. No click is recorded until Veil stops blocking too.
    ui.Get<Canvas>("Raised").SetRaycaster(false);
    tap();
    // Veil is fully transparent and does not count as shown, so it is looked up in the scene and
    // not through Ui.
    Scene::Find("Veil")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    tap();
    // The press begins on Low but is released away from it, so it adds no click.
    ui.DragBetween(Ui::CentreOf(ui.Get("Low")), {5, 5});
    EXPECT_THAT(clicks, ElementsAre("High", "Low"));
}

TEST_F(ControlsTest, AButtonMayDestroyItself) {
    ui.Load(R"(<Button name="Once"/>)");
    Node& node = ui.Get("Once");
    // The node goes away while its own click event is still being raised. The tap and the Tab key
    // that follow must not reach it, and nothing may stay selected.
    node.GetComponent<Button>()->onClick.Subscribe(this, [&] { node.DestroyNow(); });
    ui.Tap("Once");
    ui.TapAt({288, 512});
    ui.PressKey(KeyCode::Tab);
    EXPECT_EQ(EventSystem::I().Selected(), nullptr);
}

TEST_F(ControlsTest, AWorldCanvasIsDrawnAndTouchedThroughItsCamera) {
    // Removes the loaded screen, so that the world canvas is the one left to draw and touch.
    ui.Load("").DestroyNow();
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    // At a scale of 0.01 the canvas of 200 by 100 units measures 2 by 1 in the world.
    Node& sign = Template::FromXml(R"(<Canvas mode="world" size="200 100" scale="0.01">
        <Button name="Sign" size="200 100" fill="#FF0000"/></Canvas>)")
                     .Instantiate();
    sign.SetPosition({1, 3, 1});
    CountClicks();
    // This point misses the sign and must not click it. The place found through the camera is then
    // used twice, to read the drawn pixel and to tap.
    ui.TapAt({288, 512});
    const Vec2 place = camera.WorldToScreenPoint(sign.Position());
    EXPECT_EQ(DrawScreen()->At(static_cast<int>(place.x), static_cast<int>(place.y)), (Pixel{255, 0, 0, 255}));
    ui.TapAt(place);
    EXPECT_THAT(clicks, ElementsAre("Sign"));
}

TEST_F(ControlsTest, TheKeyboardMovesAmongControlsOnceTabIsPressed) {
    ui.Load(R"(<Column><Button name="First"/><Button interactable="false"/><Slider name="Level" max="10"/></Column>)");
    CountClicks();
    ui.Tap("First");
    // Tab has not been pressed yet, so Space does not click First again although it was just
    // tapped.
    ui.PressKey(KeyCode::Space);
    // Tab skips the button that is not interactable and reaches Level. The right arrow raises it
    // by a tenth of its range, from 0 to 1, the up arrow returns to First, and Return clicks it a
    // second time.
    for (const KeyCode key : {KeyCode::Tab, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::Return}) ui.PressKey(key);
    EXPECT_THAT(clicks, ElementsAre("First", "First"));
    EXPECT_FLOAT_EQ(ui.Get<Slider>("Level").Value(), 1);
}

TEST_F(ControlsTest, AListCoastsSpringsBackAndADragCancelsTheClick) {
    ui.Load(
        R"(<Scroll name="List"><Button name="Top" height="1500"/><Node height="6000"/><Button name="End"/></Scroll>)");
    CountClicks();
    auto& list = ui.Get<ScrollView>("List");
    // Pulling down at the top takes the list past its end. Position 1 is the top and 0 the bottom,
    // so it reads above 1 until the list springs back.
    ui.Drag("Top", {0, -500});
    EXPECT_GT(list.VerticalNormalizedPosition(), 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);

    ui.Drag("Top", {0, 300});
    // The position at release is kept to show that the list coasts on by itself. Within four
    // seconds it must also come to a full stop, with a velocity of exactly 0.
    const float released = list.VerticalNormalizedPosition();
    RunFor(4);
    EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.05f);
    EXPECT_EQ(list.Velocity(), Vec2(0));

    ui.Wheel("List", -100);
    RunFor(1);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4);
    ui.Tap("End");
    // Both drags began on Top, yet neither counts as a click on it.
    EXPECT_THAT(clicks, ElementsAre("End"));
}

TEST_F(ControlsTest, ADragGoesToTheListThatRunsItsWay) {
    ui.Load(R"(<Scroll name="Outer"><ScrollRow name="Inner" height="900"><Node width="4000"/></ScrollRow>
               <Node height="4000"/></Scroll>)");
    // The movement is mostly sideways, so the inner row takes it and the outer list stays exactly
    // at 1. The second drag starts on the same row but runs mostly upwards, and goes to the outer
    // list.
    ui.Drag("Inner", {-300, 20});
    EXPECT_GT(ui.Get<ScrollView>("Inner").HorizontalNormalizedPosition(), 0);
    EXPECT_EQ(ui.Get<ScrollView>("Outer").VerticalNormalizedPosition(), 1);
    ui.Drag("Inner", {20, 300});
    EXPECT_LT(ui.Get<ScrollView>("Outer").VerticalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, AScrollbarMovesItsList) {
    ui.Load(R"(<Scroll name="List"><Node height="8192"/>
                 <Scrollbar slot="over" name="Bar" field="ScrollView.verticalScrollbar" direction="up" anchor="right"
                            width="30"><Image name="Handle" field="Scrollbar.handleRect"/></Scrollbar></Scroll>)");
    // The handle gets its size from the layout in a frame. A view of 2048 units over content of
    // 8192 shows a quarter, so the handle is 512 long. That leaves 1536 units of travel, and
    // dragging it by 768 reaches the middle.
    RunFrame();
    EXPECT_FLOAT_EQ(ui.Get<RectTransform>("Handle").Height(), 512);
    ui.Drag("Handle", {0, -768});
    EXPECT_NEAR(ui.Get<ScrollView>("List").VerticalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    ui.Load(R"(<Input name="Field" limit="6" placeholder="Empty"/>)");
    auto& field = ui.Get<InputField>("Field");
    std::string told, submitted;
    field.onValueChanged.Subscribe(this, [&](const std::string& text) { told = text; });
    field.onSubmit.Subscribe(this, [&](const std::string& text) { submitted = text; });
    field.SetText("añ😀");
    EXPECT_EQ(told, "añ😀");
    EXPECT_FALSE(ui.Shows("Empty"));

    field.ActivateInputField();
    // Removes the whole emoji, not one of its bytes. Shift and the left arrow then select "ñ", and
    // cutting it leaves "a".
    ui.PressKey(KeyCode::Backspace);
    ui.PressKey(KeyCode::LeftArrow, KeyCode::LeftShift);
    ui.PressKey(KeyOf('x'), KeyCode::LeftControl);
    EXPECT_EQ(Input::I().Clipboard(), "ñ");
    ui.PressKey(KeyCode::Home);
    // Pasted before "a", the text loses its line break and is cut to the five characters left of
    // the limit of 6, which gives "<b>lo" and then "a". The tag is shown as plain text.
    Input::I().SetClipboard("<b>\nlonger");
    ui.PressKey(KeyOf('v'), KeyCode::LeftControl);
    ui.PressKey(KeyCode::Return);
    EXPECT_EQ(submitted, "<b>loa");
    EXPECT_EQ(ui.Text("Field"), "<b>loa");
    EXPECT_FALSE(field.IsFocused() || Input::I().IsTyping());
}

}  // namespace
}  // namespace zelto
