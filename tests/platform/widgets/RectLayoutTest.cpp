/*
 * Loads small XML templates into a canvas of 1000 by 1000 and compares the resulting rectangles as
 * text. Load builds the tree and runs a frame to lay it out; Get and Place then find nodes by name
 * below the root it stored. Later changes are read at once or after another frame, depending on
 * what a test is about.
 */
#include "platform/layout/Template.h"
#include "platform/widgets/Label.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class RectLayoutTest : public RuntimeTest {
protected:
    void Load(std::string_view xml) {
        root = Template::FromXml(fmt::format(R"(<Canvas mode="world" size="1000" pivot="0">{}</Canvas>)", xml))
                   .Instantiate();
        RunFrame();
    }
    RectTransform& Get(std::string_view name) { return RectTransform::Of(*root->FindDescendant(name)); }
    /// As "left,bottom widthxheight" in the canvas.
    std::string Place(std::string_view name) {
        // The small offset keeps a value just below zero from being printed as "-0".
        const Rect bounds = Get(name).BoundsIn(*root);
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", bounds.x + 0.01f, bounds.y + 0.01f, bounds.width,
                           bounds.height);
    }

    Ref<Node> root;
};

// Margins run top, right, bottom, left: 10 20 30 40 leaves x 40, y 30, width 1000 - 40 - 20 and
// height 1000 - 10 - 30. The fitted column is 10 + 50 + 5 + 25 + 10 = 100 high, as its inactive
// child and its anchored child take no room.
TEST_F(RectLayoutTest, PlacesByAnchorsColumnsRowsAndGrids) {
    // Growing children share what is left: 1000 - 90 - 40 - 2 * 10 = 850 in the column, and 900
    // split 1 to 2 in the row. Grid columns are (1000 - 100) / 2 = 450 wide, and the second row
    // starts below the tallest cell of the first, 200, and the gap.
    for (
        const auto& [xml, place] : std::initializer_list<std::pair<const char*, const char*>>{
            {R"(<Node name="X" margin="10 20 30 40"/>)", "40,30 940x960"},
            {R"(<Node name="X" anchor="top" height="100" margin="10"/>)", "10,890 980x100"},
            {R"(<Node name="X" anchor="bottom-right" size="100" margin="10" y="5" pivot="0.5"/>)", "890,15 100x100"},
            {R"(<Column name="X" anchor="middle" padding="10" gap="5">
                   <Node height="50"/><Node height="999" active="false"/><Node height="25"/><Node anchor="fill"/>
                 </Column>)",
             "0,450 1000x100"},
            {R"(<Column gap="10"><Node height="90"/><Node name="X" grow="1"/><Node height="40"/></Column>)",
             "0,50 1000x850"},
            {R"(<Column justify="end"><Node name="X" width="200" aspect="2" margin="0 0 10"/></Column>)",
             "400,10 200x100"},
            {R"(<Row><Node width="100"/><Node grow="1"/><Node name="X" grow="2" height="100"/></Row>)",
             "400,450 600x100"},
            {R"(<Row align="stretch"><Node name="X"><Node width="5000"/></Node><Node width="300"/></Row>)",
             "0,0 700x1000"},
            {R"(<Grid columns="2" gap="100"><Node height="50"/><Node height="200"/><Node name="X" height="100"/></Grid>)",
             "0,600 450x100"},
            {R"(<Node name="X" aspect="2" aspectMode="cover"/>)", "-500,0 2000x1000"},
        }) {
        Load(xml);
        EXPECT_EQ(Place("X"), place) << xml;
    }
}

TEST_F(RectLayoutTest, AnchorsAreReadableAtOnceAndFollowAMovedNode) {
    Load(R"(<Node name="Outer" active="false"><Node name="X" anchor="right" width="100"/></Node>)");
    // Outer now spans 200 to 1000 across and 300 to 1000 up. The width of 400 is applied around
    // its centre at 600, giving 400 to 800, so X sits at 700. No frame runs in between, and Outer
    // is inactive.
    Get("Outer").SetOffsetMin({200, 300});
    Get("Outer").SetWidth(400);
    EXPECT_EQ(Place("X"), "700,300 100x700");

    Node& node = Get("X").GetNode();
    node.SetLocalPosition(node.LocalPosition() + Vec3(-50, 0, 0));
    EXPECT_EQ(Get("X").AnchoredPosition(), Vec2(-50, 0));
    Get("X").SetAnchoredPosition({-70, 0});
    // The anchored offset survives the move: 1000 - 100 - 70 = 830 in the canvas.
    node.SetParent(root.Get());
    EXPECT_EQ(Place("X"), "830,0 100x1000");
}

TEST_F(RectLayoutTest, AChangeDeepInsideResizesWhatFitsIt) {
    Load(
        R"(<Column name="List" anchor="top"><Row><Label name="Text" grow="1"/></Row><Node name="Tail" height="100"/></Column>)");
    auto& label = *Get("Text").GetComponent<Label>();
    label.SetText("Two\nlines");
    const float textHeight = label.PreferredHeight();
    Get("Tail").SetHeight(300);
    RunFrame();
    EXPECT_GT(textHeight, 90);
    EXPECT_FLOAT_EQ(Get("List").Height(), textHeight + 300);

    root->SetActive(false);
    Get("Tail").SetActive(false);
    // The rebuild works on an inactive tree, and the inactive tail no longer adds to the height.
    Get("List").RebuildLayout();
    EXPECT_FLOAT_EQ(Get("List").Height(), textHeight);
}

TEST_F(RectLayoutTest, AParentMayGetItsRectangleAfterItsChildren) {
    Load("");
    Node& parent = Node::Create("Parent", root.Get());
    // X is stretched while its parent has no rectangle yet, and must pick up the parent's size
    // afterwards.
    RectTransform::Of(Node::Create("X", &parent)).Stretch();
    RectTransform::Of(parent).Stretch();
    EXPECT_EQ(Get("X").Size(), Vec2(1000));
}

}  // namespace
}  // namespace zelto
