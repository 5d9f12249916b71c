/*
 * Plays the particle presets and checks that their particles appear, that layers obey their root
 * and that unknown component types are handed to the caller. The big test lays the effects out in
 * a grid, one to a cell, runs them for a second in all and takes a snapshot of the whole. Show
 * prepares an effect for its cell and leaves it stopped, so that the test decides when it starts.
 */
#include "platform/particles/ParticlePresets.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"

namespace zelto {
namespace {

class ParticlePresetsTest : public RuntimeTest {
protected:
    static std::vector<std::string> NamesIn(std::string_view folder) {
        auto names = ParticlePresets::I().Names();
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(folder); });
        return names;
    }

    /// Makes an effect, turned and scaled as a game's object shows it by default.
    static Node& Show(const std::string& name, Vec2 place) {
        Node& effect = *ParticlePresets::I().Instantiate(name);
        effect.SetPosition(Vec3(place, 0));
        ParticleSettings& settings = effect.GetComponent<ParticleSystem>()->settings;
        // An emitter more than 40 units wide or high would cover the cells around it, so it is
        // shown at 0.42 of its scale.
        const bool fillsTheScreen = settings.shape.scale.x > 40 || settings.shape.scale.y > 40;
        const bool isGroupEffect = name.starts_with("Effects/");
        const float scale = isGroupEffect                            ? 10
                            : name.starts_with("Particles/Windows/") ? 0.04f
                                                                     : settings.referenceScale;
        effect.SetLocalScale(Vec3(scale * (fillsTheScreen ? 0.42f : 1)));
        // A cone emits along its own z axis, and this turn points that axis up.
        if (settings.shape.kind == EmitterShape::Kind::Cone) effect.SetRotation(FromEulerAngles({-90, 0, 0}));
        if (isGroupEffect && settings.shape.kind == EmitterShape::Kind::Box) {
            effect.SetAngle(90);
            for (auto* system : effect.GetComponentsInChildren<ParticleSystem>()) system->settings.speedModifier = 0.5f;
        }
        effect.GetComponent<ParticleSystem>()->Stop();
        return effect;
    }
};

TEST_F(ParticlePresetsTest, EveryEffectPlays) {
    auto names = NamesIn("Effects/");
    // The counts are fixed on purpose, so a preset that goes missing fails here and not just in
    // the picture. The names together also have to fit the 11 × 8 cells below.
    EXPECT_EQ(names.size(), 61u);
    EXPECT_EQ(NamesIn("Particles/Prefabs/").size(), 14u);
    for (const std::string& name : NamesIn("Particles/")) names.push_back(name);

    constexpr int kColumns = 11, kRows = 8;
    constexpr float kCell = 34;
    Time::SetTargetFrameRate(30);
    Screen::I().Resize(kColumns * 180, kRows * 180);
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    // Centred on the grid at (170, -119). Half the height is 8 × 34 / 2 = 136, and the screen's
    // shape makes half the width 187, which is just 11 cells.
    camera.GetNode().SetPosition({(kColumns - 1) * kCell / 2, -(kRows - 1) * kCell / 2, -100});
    camera.SetOrthographicSize(kRows * kCell / 2);
    camera.SetBackground(Color::Hex(0x232842));

    std::vector<ParticleSystem*> roots;
    for (int i = 0; i < std::ssize(names); ++i) {
        // Rows run downwards: the effect at index 12 is in column 1 of row 1, at (34, -34).
        roots.push_back(Show(names[i], Vec2(i % kColumns, -(i / kColumns)) * kCell).GetComponent<ParticleSystem>());
        // Looping effects get 0.8 s to fill up. The others start for the last 0.2 s only, or the
        // short ones could be over before the snapshot.
        if (roots.back()->settings.loop) roots.back()->Play();
    }
    RunFor(0.8);
    for (ParticleSystem* root : roots) root->Play();
    RunFor(0.2);
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_FALSE(roots[i]->Particles().empty()) << names[i];
    Snapshot("ParticlePresets");
}

TEST_F(ParticlePresetsTest, LayersOfAnEffectFollowTheRootsEmission) {
    Node& fire = *ParticlePresets::I().Instantiate("Particles/Prefabs/Fire_1");
    // Only the root is switched off, and the layers below it must stay empty as well.
    fire.GetComponent<ParticleSystem>()->settings.emissionEnabled = false;
    RunFor(0.5);
    for (auto* system : fire.GetComponentsInChildren<ParticleSystem>()) EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticlePresetsTest, NamedComponentsAreLeftToTheCaller) {
    std::string burst;
    // The callback is told of a component that the presets do not build themselves, with its node
    // and fields. The template it names is in turn a preset that can be made.
    Node* show = ParticlePresets::I().Instantiate("Particles/Prefabs/Firework_Effect_Show_1", nullptr,
                                                  [&](Node& node, const std::string& type, const Json& fields) {
                                                      EXPECT_EQ(node.Name(), "Firework_Show_Looper_1");
                                                      EXPECT_EQ(type, "ParticleLooping");
                                                      burst = fields["burstTemplate"].AsString();
                                                  });
    // The burst template's place in the effect is inactive, so it does not play until the caller
    // uses it.
    EXPECT_FALSE(show->Child(0).IsActive());
    EXPECT_NE(ParticlePresets::I().Instantiate(burst), nullptr);
    EXPECT_EQ(ParticlePresets::I().Instantiate("Effects/Nothing"), nullptr);
}

}  // namespace
}  // namespace zelto
