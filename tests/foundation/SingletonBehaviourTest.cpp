/*
 * Pins down when singleton components are made, registered and removed, for a global kind that
 * outlives a scene load and a local kind that does not. The global test class writes its lifecycle
 * steps to a Journal service, and the tests compare that list, order included, with what they
 * expect.
 */
#include "foundation/GlobalSingletonBehaviour.h"
#include "foundation/LocalSingletonBehaviour.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

class Shared final : public GlobalSingletonBehaviour<Shared> {
    // The instance must be registered before this step and unregistered before DoDestroy;
    // otherwise another text is written and the comparisons of the list fail.
    void DoAwake() override { Note(&I() == this ? "awake" : "awake but unregistered"); }
    void DoDestroy() override { Note(Inited() ? "destroy but registered" : "destroy"); }
    void Start() override { Note("start"); }

    static void Note(std::string line) { Service<Journal>().lines.push_back(std::move(line)); }
};

class OfScene final : public LocalSingletonBehaviour<OfScene> {};

class EarlyCaller final : public Component {
    // Runs while Root is being activated, before the Shared on Root's child has had its own
    // creation step.
    void OnCreate() override { Shared::Init(); }
};

using SingletonBehaviourTest = RuntimeTest;

TEST_F(SingletonBehaviourTest, IsMadeOnFirstUseAndAgainAfterItsEnd) {
    EXPECT_FALSE(Shared::Inited());
    Node& node = Shared::I().GetNode();
    EXPECT_EQ(node.Name(), "Shared");
    EXPECT_EQ(&Shared::I().GetNode(), &node);

    node.DestroyNow();
    EXPECT_FALSE(Shared::Inited());
    Shared::Init();
    EXPECT_THAT(Service<Journal>().lines, ElementsAre("awake", "destroy", "awake"));

    RestartRuntime();
    EXPECT_FALSE(Shared::Inited());
}

TEST_F(SingletonBehaviourTest, ADuplicateTakesItsNodeWithItAndNeverRuns) {
    const Ref<Shared> first = Shared::I();
    const Ref<Node> copy = Node::CreateInactive("Copy");
    copy->AddComponent<Shared>();
    // The copy's creation step waits for this activation, when the first instance is already
    // registered. The single "start" afterwards is the first one's.
    copy->SetActive(true);
    RunFrame();

    EXPECT_FALSE(copy);
    EXPECT_EQ(first, &Shared::I());
    EXPECT_THAT(Service<Journal>().lines, ElementsAre("awake", "start"));
}

TEST_F(SingletonBehaviourTest, OneAskedForBeforeItsCreationStepRegistersOnce) {
    Node& root = Node::CreateInactive("Root");
    root.AddComponent<EarlyCaller>();
    const Shared& placed = Node::Create("Placed", &root).AddComponent<Shared>();
    root.SetActive(true);

    EXPECT_EQ(&Shared::I(), &placed);
    EXPECT_THAT(Service<Journal>().lines, ElementsAre("awake"));
}

TEST_F(SingletonBehaviourTest, OnlyTheGlobalOneSurvivesASceneLoad) {
    const Ref<Shared> global = Shared::I();
    const Ref<OfScene> local = OfScene::I();
    Scene::Register("Next", [] {});
    Scene::Load("Next");
    RunFrame();

    // A Ref turns false once its object is destroyed, so these show which instance the load
    // removed.
    EXPECT_TRUE(global);
    EXPECT_FALSE(local || OfScene::Inited());
}

}  // namespace
}  // namespace zelto
