/*
 * Checks that taps reach scene colliders through a camera, and that particle effects are painted
 * in their place among widgets. The first test builds targets that differ in draw order and layer,
 * taps the screen and compares their counters. The second loads a window, lets its effects run and
 * reads single pixels of the drawn screen.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderRaycaster.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"
#include "support/ui/Ui.h"

namespace zelto {
namespace {

class ParticlesAndCollidersTest : public RuntimeTest {
protected:
    struct TapCounter final : Component, ClickHandler {
        void OnPointerClick(const PointerEvent&) override { ++taps; }
        int taps = 0;
    };

    // The collider sits on the parent and the sorting order on the child's renderer, so a collider
    // has to be ranked by the picture below its node.
    static TapCounter& Target(int sortingOrder, int layer) {
        Node& node = Node::Create("Target");
        node.SetLayer(layer);
        node.AddComponent<BoxCollider>();
        Node::Create("Picture", &node).AddComponent<SpriteRenderer>().SetSortingOrder(sortingOrder);
        return node.AddComponent<TapCounter>();
    }

    Ui ui{*this};
};

TEST_F(ParticlesAndCollidersTest, TapReachesTheTopmostColliderThatTheCameraShows) {
    Node& view = Node::Create("Camera");
    // Mask 1 is bit 0, so layer 0 is shown and layer 8 is not: the target of order 9 must lose to
    // the one of order 5.
    view.AddComponent<Camera>().SetCullingMask(1);
    auto& raycaster = view.AddComponent<ColliderRaycaster>();
    const TapCounter &top = Target(5, 0), &below = Target(1, 0), &unseen = Target(9, 8);

    ui.TapAt(Screen::I().Size() / 2.0f);
    ui.TapAt({10, 10});
    // With the raycaster off the last tap counts for nobody, so the total stays at 1.
    raycaster.SetEnabled(false);
    ui.TapAt(Screen::I().Size() / 2.0f);
    EXPECT_EQ(top.taps, 1);
    EXPECT_EQ(below.taps + unseen.taps, 0);
}

TEST_F(ParticlesAndCollidersTest, EffectsAreDrawnInTheirPlaceAmongWidgets) {
    ui.Load(R"xml(
        <Window window="Effects" open="true" fill="#000000">
          <ParticleSystem preset="Particles/Windows/Sunshine"/>
          <Image fill="#0000FF" size="200"/>
          <ParticleSystem preset="Particles/Windows/Confetti" y="450"/>
          <ParticleSystem preset="Particles/Windows/Sparkles" y="-600"/>
          <ParticleSystem name="Waiting" preset="Particles/Windows/SparkleTrail" playOnActivation="false"/>
        </Window>)xml");
    RunFor(0.6);
    Snapshot("ParticlesAmongWidgets");

    const TexturePtr screen = DrawScreen();
    const int x = screen->Width() / 2, y = screen->Height() / 2;
    EXPECT_EQ(screen->At(x, y), (Pixel{0, 0, 255, 255}));
    // Neither the black fill nor the blue image has any red, so red here has to come from
    // particles.
    EXPECT_GT(screen->At(x + 60, y).r, 40);
    for (auto* layer : ui.Get("Waiting").GetComponentsInChildren<ParticleSystem>()) EXPECT_FALSE(layer->IsPlaying());
}

}  // namespace
}  // namespace zelto
