/*
 * Checks the node tree through its public calls: sibling order, lookups, world placement and
 * angles. The tests that build nodes run on the fixture from Probe.h, whose probes serve as the
 * component to look for; the Euler test needs no scene and is a plain TEST.
 */
#include "Probe.h"

namespace zelto {
namespace {

using NodeTest = SceneTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(NodeTest, SiblingIndexesAreClampedAndCyclesRefused) {
    Node& top = Node::Create("top");
    Node& a = Node::Create("a", &top);
    Node& b = Node::Create("b", &top);
    Node& c = Node::Create("c", &top);
    // The order starts as a, b, c. Index 99 is clamped to the last place, giving b, c, a; then -5
    // is clamped to 0, giving c, b, a.
    a.SetSiblingIndex(99);
    c.SetSiblingIndex(-5);
    EXPECT_EQ(top.Children(), (std::vector{&c, &b, &a}));

    EXPECT_FALSE(top.SetParent(&b));
    EXPECT_FALSE(top.SetParent(&top));
    EXPECT_EQ(top.Parent(), nullptr);
}

TEST_F(NodeTest, LookupsByPathTagAndType) {
    Node& top = Node::Create("top");
    Node& hidden = Node::CreateInactive("hidden", &top);
    Probe& probe = AddProbe("leaf", &hidden);
    probe.GetNode().SetTag("Root");

    EXPECT_EQ(top.Find("hidden/leaf"), &probe.GetNode());
    EXPECT_EQ(top.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(top.GetComponentInChildren<Probe>(Search::IncludeInactive), &probe);
    // The leaf is active itself, but its parent is not, which is enough to hide it until the
    // parent is switched on.
    EXPECT_EQ(Scene::Find("leaf"), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(Scene::Find("hidden/leaf"), &probe.GetNode());
    EXPECT_EQ(Scene::FindWithTag("Root"), &probe.GetNode());
    EXPECT_EQ(Node::Create("below", &probe.GetNode()).GetComponentInParent<Probe>(), &probe);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlacementAlsoThroughAMirror) {
    Node& holder = Node::Create("holder");
    holder.SetLocalPosition({5, 1, 0});
    holder.SetLocalAngle(90);
    holder.SetLocalScale({-10, 10, 10});
    Node& node = Node::Create("node");
    node.SetLocalPosition({2, 3, 4});
    node.SetLocalAngle(-30);
    const Vec3 corner = node.TransformPoint({1, 2, 0});

    node.SetParent(&holder, Keep::WorldPlacement);
    EXPECT_THAT(node.TransformPoint({1, 2, 0}), IsNear(corner));
    EXPECT_THAT(node.InverseTransformPoint(corner), IsNear(Vec3(1, 2, 0)));
    // An angle of -30 reads back as 330, whatever the turn and mirror of the new parent.
    EXPECT_NEAR(node.Angle(), 330, 1e-3);

    const auto version = node.WorldVersion();
    holder.SetLocalPosition({6, 1, 0});
    EXPECT_NE(node.WorldVersion(), version);
    // The holder moved by 1 along x, so the node goes from (2, 3, 4) to (3, 3, 4).
    EXPECT_THAT(node.Position(), IsNear(Vec3(3, 3, 4)));
}

TEST_F(NodeTest, AScaleOfZeroGivesFiniteResults) {
    Node& flat = Node::Create("flat");
    flat.SetLocalScale({0, 2, 1});
    Node& node = Node::Create("node", &flat);
    node.SetPosition({3, 4, 0});
    // With a scale of 0 no local x can reach 3, so x becomes 0 rather than infinite; y is 4 / 2 =
    // 2.
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 2, 0));
}

TEST(EulerAnglesTest, ReadBackAsSet) {
    for (const Vec3 angles : {Vec3(0, 0, 270), Vec3(20, 40, 60), Vec3(90, 30, 0), Vec3(300, 180, 10)}) {
        // Compares the angles themselves, not the rotations, so 300 has to come back as 300 and
        // not as -60.
        EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles(angles)), angles), 0.05f);
    }
    // Adding 360 to so small a negative rounds to exactly 360 in a float, which is outside the
    // range and has to become 0.
    EXPECT_EQ(WrapDegrees(-1e-9f), 0);
}

}  // namespace
}  // namespace zelto
