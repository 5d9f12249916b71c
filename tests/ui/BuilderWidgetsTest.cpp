/*
 * Drives the ZB_ widgets and the window manager with simulated taps, drags and keys, and checks
 * the texts, events and states that follow. Each test first builds its screen, from layout text,
 * from the control factory or from the demonstration scene, and then finds the parts by node name
 * through Ui. The waits between steps are explicit runs of time, and several checks depend on
 * their length.
 */
#include "platform/layout/ComponentRegistry.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"
#include "support/ui/Ui.h"
#include "ui/UiComponents.h"
#include "ui/widgets/ZB_Button.h"
#include "ui/widgets/ZB_DefaultControls.h"
#include "ui/widgets/ZB_Dropdown.h"
#include "ui/widgets/ZB_InputField.h"
#include "ui/widgets/ZB_Slider.h"
#include "ui/windows/Windows.h"
#include "ui/windows/pages/ZB_WindowManager.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

class BuilderWidgetsTest : public RuntimeTest {
protected:
    /// Puts a control of the factory on the screen, enlarged to the app's measures.
    static Node& Place(Node& control, Node& parent, float y) {
        // The scale and position set next are relative to the parent, so the control is given its
        // parent first.
        ZB_DefaultControls::SetParentAndAlign(control, &parent);
        control.SetLocalScale(Vec3(5));
        RectTransform::Of(control).SetAnchoredPosition({0, y});
        return control;
    }

    // Makes an icon from the outline of one path. The path is put into a quoted attribute as it
    // stands, so it must hold no double quote, and its coordinates refer to a square of 20 by 20.
    static SpritePtr Stroke(const std::string& path) {
        return Sprite::FromSvg(
            R"(<svg width="20" height="20"><path fill="none" stroke="#323232" stroke-width="2" d=")" + path +
            R"("/></svg>)");
    }

    Ui ui{*this};
    const ZB_DefaultControls::Resources resources{.checkmark = Stroke("M5 10l4 4 6-8"),
                                                  .dropdown = Stroke("M5 8l5 5 5-5")};
};

TEST_F(BuilderWidgetsTest, ASliderWritesWholeValuesAndTellsOfDragsButNotOfTaps) {
    ui.Load(R"(<Column fill="page" padding="96" gap="48" justify="center">
                 <Label name="Amount" style="title" literal="-" align="center"/>
                 <Slider name="Slider" kind="ZB_Slider" max="9" valueTextMesh="@Amount" autoUpdateValueText="true"/>
                 <Input name="Field" kind="ZB_InputField"/>
               </Column>)");
    auto& slider = ui.Get<ZB_Slider>("Slider");
    slider.stringFormat = "{0} m";
    int drags = 0;
    slider.onDragEnded.Subscribe(this, [&](ZB_Slider& sender) { drags += &sender == &slider; });

    // The tap lands in the middle of 0 to 9, at 4.5, and the slider settles on the whole value 4.
    // The label shows it through stringFormat as "4 m".
    ui.Tap("Slider");
    EXPECT_EQ(ui.Text("Amount"), "4 m");
    EXPECT_EQ(drags, 0);
    // From the middle, 900 units to the right is enough to reach the upper end, so the value stops
    // at 9. Letting go raises onDragEnded once, which the earlier tap did not.
    ui.Drag("Slider", {900, 0});
    EXPECT_EQ(ui.Text("Amount"), "9 m");
    EXPECT_EQ(drags, 1);
    // The new minimum is the nearest float below the maximum of 9. Dividing by so small a range
    // would magnify rounding, so the normalized value is expected to be exactly 0.
    slider.SetMinValue(std::nextafter(9.0f, 0.0f));
    EXPECT_EQ(slider.NormalizedValue(), 0) << "Bounds that differ only by rounding leave no way to go";

    // Calling the handler directly, without an event from the pointer, must not take the selection
    // from the slider. Typing through Ui afterwards taps the field and so gives it the focus.
    ui.Get<ZB_InputField>("Field").OnPointerDown({});
    EXPECT_EQ(EventSystem::I().Selected(), &slider);
    ui.Type("Field", "Typed");
    EXPECT_EQ(ui.Text("Field"), "Typed");
    Snapshot("BuilderSlider");
}

TEST_F(BuilderWidgetsTest, TheFactorysControlsWorkByPointerAndKeys) {
    ui.Load(R"(<Node name="Sheet" fill="quiet"/>)");
    Node& sheet = ui.Get("Sheet");
    int clicks = 0;
    Place(ZB_DefaultControls::CreateButton(resources), sheet, 700)
        .GetComponent<ZB_Button>()
        ->onClick.Subscribe(this, [&] { ++clicks; });
    auto* toggle = Place(ZB_DefaultControls::CreateToggle(resources), sheet, 450).GetComponent<ZB_Toggle>();
    auto* dropdown = Place(ZB_DefaultControls::CreateDropdown(resources), sheet, 200).GetComponent<ZB_Dropdown>();
    std::vector<int> chosen;
    dropdown->onValueChanged.Subscribe(this, [&](int index) { chosen.push_back(index); });

    // The open list is a node of its own, named "Dropdown List". Its rows are named by an index
    // from 0 and their text, so "Item 2: Option C" is the third option.
    ui.Tap("ZB_Dropdown");
    EXPECT_THAT(ui.Texts("Dropdown List"), ElementsAre("Option A", "Option B", "Option C"));
    RunFor(0.2);
    Snapshot("BuilderControls");
    ui.Tap("Item 2: Option C");
    EXPECT_EQ(ui.Text("ZB_Dropdown/Label"), "Option C");
    dropdown->Show();
    EXPECT_FALSE(ui.Shows("Blocker")) << "A list that has only just closed does not open again";

    // Lets the short time pass in which a list that has just closed refuses to open, or the next
    // tap would do nothing.
    RunFor(0.2);
    ui.Tap("ZB_Dropdown");
    // The open list covers the button, so Tap would wait for it to be uncovered. TapAt sends the
    // pointer there without checking.
    ui.TapAt(Ui::CentreOf(ui.Get("ZB_Button")));
    EXPECT_EQ(clicks, 0) << "A tap outside the list only closes it";

    RunFor(0.2);
    // Shift+Tab and Tab step through the controls and end on the dropdown. Return opens the list
    // at the chosen option 2, the up arrow moves to 1, and Return chooses it.
    ui.PressKey(KeyCode::Tab, KeyCode::LeftShift);
    for (const KeyCode key : {KeyCode::Tab, KeyCode::Return, KeyCode::UpArrow, KeyCode::Return}) ui.PressKey(key);
    RunFor(0.2);
    // This time the arrow moves from 1 to 0, but Escape closes the list without choosing. No third
    // value is reported, and chosen stays at 2, 1.
    for (const KeyCode key : {KeyCode::Return, KeyCode::UpArrow, KeyCode::Escape}) ui.PressKey(key);
    EXPECT_THAT(chosen, ElementsAre(2, 1));

    ui.Tap("ZB_Button");
    ui.Tap("ZB_Toggle");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(BuilderWidgetsTest, AListThatWouldLeaveTheScreenOpensUpwards) {
    ui.Load(R"(<Node component="ZB_Dropdown" name="Choice" options="One; Two" anchor="bottom" height="132" fill="card">
                 <Label field="captionText"/>
                 <Scroll template="listTemplate" anchor="bottom" pivot="0.5 1" height="600" gap="0" fill="popup"/>
                 <Node template="itemTemplate" component="DropdownItem" height="132"><Label field="itemText"/></Node>
               </Node>)");
    ui.Tap("Choice");
    // The list shrinks to its rows: two of 132 units make 264, although the template is 600 high.
    // The dropdown stands at the bottom edge, so the list has to open above it, where y is
    // greater.
    EXPECT_EQ(ui.Get<RectTransform>("Dropdown List").Height(), 264);
    EXPECT_GT(Ui::CentreOf(ui.Get("Item 1: Two")).y, Ui::CentreOf(ui.Get("Choice")).y);
    ui.Tap("Item 1: Two");
    EXPECT_EQ(ui.Text("captionText"), "Two");
}

TEST_F(BuilderWidgetsTest, PagesShareTheirPanelsAndAModalOneCoversTheOthers) {
    ui.Load(R"(<Node component="ZB_WindowManager" fill="page">
                 <Node component="ZB_WindowPage" page="Home">
                   <Button name="Bar" field="panels" component="ZB_Window CanvasGroup" literal="Bar" anchor="top" margin="48"/>
                   <Button name="Body" field="panels" component="ZB_Window CanvasGroup" literal="Body" anchor="bottom" margin="48"/>
                 </Node>
                 <Node component="ZB_WindowPage" page="Dialog">
                   <Button name="Box" field="panels" component="ZB_Window ZB_WindowEvents ClipPlayer Animator" literal="Box" anchor="middle" margin="48">
                     <Clip name="Growing"><Curve property="scale" keys="0:0 0.3:1"/></Clip>
                     <Transition trigger="Show" to="Growing"/> <Transition from="Growing" to="Open state"/>
                     <Transition trigger="Hide" to="Entry point"/>
                   </Button>
                 </Node>
               </Node>)");
    EXPECT_FALSE(ui.Shows("Bar"));
    ZB_WindowManager::Open("Home", "Show");
    EXPECT_TRUE(ZB_WindowManager::IsOpen("Home"));
    // Bar now belongs to both pages, while Body belongs to Home and Box to Dialog. The modal page
    // must therefore leave Bar usable and cover Body.
    ZB_WindowManager::I().GetPage("Dialog")->AddPanel(ui.Get<ZB_Window>("Bar"));

    bool opened = false;
    ZB_WindowManager::OpenModal("Dialog", "Show", [&] { opened = true; });
    // The Growing clip lasts 0.3 seconds and leads to "Open state". After 0.2 seconds the page is
    // still opening, so the callback must not have run yet.
    RunFor(0.2);
    EXPECT_FALSE(opened);
    ASSERT_TRUE(RunUntil([&] { return opened; }, 1));
    Snapshot("BuilderPages");
    EXPECT_TRUE(ui.CanTap("Box") && ui.CanTap("Bar"));
    EXPECT_FALSE(ui.CanTap("Body"));

    // Gives each panel its own trigger by name. "Nothing" matches no panel of the layout, and Bar
    // has no Animator to play "Hide"; neither may keep the page from closing. Bar stays on the
    // screen afterwards because Home is still open.
    ZB_WindowManager::Close("Dialog", ZB_WindowPage::Triggers{{"Nothing", "Hide"}, {"Box", "Hide"}, {"Bar", "Hide"}});
    ASSERT_TRUE(RunUntil([] { return !ZB_WindowManager::IsOpen("Dialog"); }, 1));
    EXPECT_FALSE(ui.Shows("Box"));
    EXPECT_TRUE(ui.CanTap("Body") && ui.CanTap("Bar"));
}

TEST_F(BuilderWidgetsTest, TheDemonstrationSceneFollowsItsKeys) {
    // The scene is instantiated straight from its template and not through Ui::Load, so the
    // components it names are registered here first.
    RegisterUiComponents(Service<ComponentRegistry>());
    Template::Load("scenes/Demo").Instantiate();
    ui.PressKey(KeyOf('1'));
    ui.Settle();
    EXPECT_TRUE(Windows::IsOpen("Red"));
    Snapshot("Red");
    ui.PressKey(KeyOf('4'));
    EXPECT_FALSE(ui.Shows("Red"));

    ui.PressKey(KeyOf('s'));
    // The fade does not begin at once: alpha is still exactly 1 after one second, and has fallen
    // below 0.3 after two.
    RunFor(1);
    EXPECT_EQ(Windows::Get<CanvasGroup>("Red")->Alpha(), 1);
    RunFor(1);
    EXPECT_LT(Windows::Get<CanvasGroup>("Red")->Alpha(), 0.3f);
}

}  // namespace
}  // namespace zelto
