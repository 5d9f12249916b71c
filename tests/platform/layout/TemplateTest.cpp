/*
 * Builds node trees from XML and checks that attributes reach the fields and handlers that
 * components declare in Describe. Shelf and ShelfRow are the components under test: the shelf
 * holds a row template and records what its handlers are told, and the rows call back into it. The
 * tests go from binding and copying, through the messages for faulty layouts, to clips and an
 * animator that are written in the layout itself.
 */
#include "platform/layout/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;

// Its notes are the record the tests read: handlers named in the XML append to it, so it shows
// which calls came and in what order.
struct Shelf final : Component {
    static void Describe(Fields<Shelf>& layout) {
        layout.Optional("rowTemplate", &Shelf::rowTemplate);
        layout.Optional("content", &Shelf::content);
        layout.Optional("groups", &Shelf::groups);
        layout.Optional("delays", &Shelf::delays);
        layout.Handler("Note", &Shelf::Note);
        layout.Handler("Switched", &Shelf::Switched);
    }
    void Note(const std::string& text) { notes.push_back(text); }
    void Switched(bool on) { Note(on ? "on" : "off"); }

    Template rowTemplate;
    Ref<Node> content;
    std::vector<Ref<CanvasGroup>> groups;
    std::vector<float> delays;
    std::vector<std::string> notes;
};

// The caption is required, so a row without one is a layout fault, while a row without a shelf is
// accepted.
struct ShelfRow final : Component {
    static void Describe(Fields<ShelfRow>& layout) {
        layout.Required("caption", &ShelfRow::caption);
        layout.Optional("shelf", &ShelfRow::shelf);
        layout.Handler("Mark", &ShelfRow::Mark);
    }
    // Uses the caption without a check, which relies on the fields being bound before OnCreate
    // runs.
    void OnCreate() override { caption->SetText("new"); }
    void Mark() { caption->SetText("marked"); }

    Ref<Label> caption;
    Ref<Shelf> shelf;
};

// The types are registered in the constructor, before a test loads XML that names them. Load makes
// the shelf without a parent and returns the component, which belongs to its node.
struct TemplateTest : RuntimeTest {
    TemplateTest() {
        Service<ComponentRegistry>().Add<Shelf>();
        Service<ComponentRegistry>().Add<ShelfRow>();
        Service<ComponentRegistry>().Add<Button>("ZB_Button");
    }
    static Shelf& Load(std::string_view xml) { return Template::FromXml(xml).Instantiate<Shelf>(nullptr); }
};

TEST_F(TemplateTest, BindsFieldsAndPointsEachCopyAtItself) {
    Shelf& shelf = Load(R"xml(
        <Shelf delays="0.5 2">
          <Scroll contentField="content">
            <Card template="rowTemplate" component="ShelfRow" shelf="^" click="Mark; Note(picked)">
              <Pill field="caption"/>
            </Card>
          </Scroll>
          <Node field="groups"/> <Toggle field="groups" changed="Switched"/>
        </Shelf>)xml");
    EXPECT_THAT(shelf.delays, ElementsAre(0.5f, 2));
    // The card went into rowTemplate instead of the tree, so the scroll's content starts out
    // empty.
    EXPECT_EQ(shelf.content->ChildCount(), 0);
    // Two elements name the same field, and a vector field collects both in document order, so the
    // toggle is at index 1.
    ASSERT_EQ(shelf.groups.size(), 2u);
    shelf.groups[1]->GetComponent<Toggle>()->SetIsOn(true);

    auto& first = shelf.rowTemplate.Instantiate<ShelfRow>(*shelf.content);
    // This copy has no parent, yet its "^" must still lead to the shelf that held the template.
    // Pressing it must mark its own caption only, and leave the first copy at "new".
    auto& second = shelf.rowTemplate.Instantiate<ShelfRow>(nullptr);
    second.GetComponent<Button>()->Press();
    EXPECT_EQ(first.caption->Text(), "new");
    EXPECT_EQ(second.caption->Text(), "marked");
    EXPECT_EQ(second.shelf, &shelf);
    EXPECT_THAT(shelf.notes, ElementsAre("on", "picked"));

    // The second row stands outside the shelf and outlives it, while its click still names the
    // shelf's Note. The press has to get by without that target.
    shelf.GetNode().DestroyNow();
    RunFrame();
    second.GetComponent<Button>()->Press();
}

TEST_F(TemplateTest, AFaultNamesFileAndLineAndLeavesNothingBehind) {
    for (const auto& [xml, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<Lable/>", "unknown element or component 'Lable'"},
             {"<Label colour='main'/>", "unknown attribute 'colour'"},
             {"<Label color='mauve'/>", "unknown colour 'mauve'"},
             {"<Pill style='loud'/>", "unknown style 'loud'"},
             {"<Art sprite='nothing'/>", "unknown sprite 'nothing'"},
             {"<Node width='wide'/>", "'wide' is not a number"},
             {"<Node field='contents'/>", "fitting field 'contents'"},
             {"<Button click='Nope'/>", "unknown handler 'Nope'"},
             {"<ShelfRow/>", "unbound: caption"},
             {"<ShelfRow template='rowTemplate'/>", "unbound: caption"},
             {"<ShelfRow caption='@Nobody'/>", "'@Nobody' finds nothing"},
             {"<Label fill='card'/>", "one image or label"},
             {"<Card><Node slot='side'/></Card>", "no slot 'side'"},
         }) {
        std::set<std::string> files;
        const auto build = [&, xml = xml] {
            Template::FromXml(fmt::format("<Shelf>\n\n{}\n</Shelf>", xml), "Bad.xml").InstantiateForCheck(files);
        };
        EXPECT_THAT(build, testing::ThrowsMessage<LayoutError>(
                               testing::AllOf(testing::StartsWith("Bad.xml:3: "), testing::HasSubstr(fault))));
        // The shelf around the fault had been begun when the error was thrown, and no part of it
        // may stay in the scene.
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
    }
}

TEST_F(TemplateTest, ClipsQueueCallHandlersAndDriveAnAnimator) {
    Shelf& shelf = Load(R"xml(
        <Shelf component="ClipPlayer Animator" state="Shut">
          <Clip name="Lift">
            <Curve target="Lid" property="y" keys="0:0 1:100"/>
            <Call time="0" handler="Note(start)"/> <Call time="1" handler="Note(end)"/>
          </Clip>
          <Clip name="Fade"><Curve property="alpha" keys="0:1 0.5:0"/></Clip>
          <Transition trigger="Show" to="Lift"/> <Transition from="Lift" to="Open"/>
          <Node name="Lid"/>
        </Shelf>)xml");
    auto& player = *shelf.GetComponent<ClipPlayer>();
    player.Play("Lift");
    player.PlayQueued("Fade");
    RunFor(0.5);
    // Lift moves the lid from 0 to 100 in one second, so half a second gives 50. One frame is
    // worth about 1.7, and the tolerance covers nearly two.
    EXPECT_NEAR(RectTransform::Of(shelf.GetNode().Child(0)).AnchoredPosition().y, 50, 3);
    // Lift takes 1 s and the queued Fade 0.5 s, so both are over after 1.7 s, and each call must
    // have come once.
    RunFor(1.2);
    EXPECT_THAT(shelf.notes, ElementsAre("start", "end"));
    EXPECT_EQ(shelf.GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(player.IsPlaying());

    auto& animator = *shelf.GetComponent<Animator>();
    // The first transition names no state to start from, so the trigger leads from Shut to Lift.
    // The second has no trigger and waits for the clip's end: at 0.5 s the state is still Lift, at
    // 1.2 s it is Open.
    animator.SetTrigger("Show");
    RunFor(0.5);
    EXPECT_EQ(animator.CurrentState(), "Lift");
    RunFor(0.7);
    EXPECT_EQ(animator.CurrentState(), "Open");
}

}  // namespace
}  // namespace zelto
