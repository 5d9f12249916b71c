/*
 * Checks how a particle system emits, stops, restarts, clears and scales, by counting live
 * particles after a set time. The fixture has one node with one system, and its settings are a
 * reference to the system's own, so a change made during a test acts on the running effect.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Node.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class ParticleSystemTest : public RuntimeTest {
protected:
    int Count() { return static_cast<int>(system.Particles().size()); }

    Node& node = Node::Create("Effect");
    ParticleSystem& system = node.AddComponent<ParticleSystem>();
    ParticleSettings& settings = system.settings;
};

TEST_F(ParticleSystemTest, EmissionIsSwitchedApartFromPlaying) {
    settings.rate = 100;
    settings.startLifetime = 2;
    // A rate of 100 for half a second makes 50, and none of them reaches its lifetime of 2 s yet.
    RunFor(0.5);
    EXPECT_NEAR(Count(), 50, 2);

    settings.emissionEnabled = false;
    RunFor(0.5);
    EXPECT_NEAR(Count(), 50, 2);
    EXPECT_TRUE(system.IsEmitting());

    settings.emissionEnabled = true;
    // Stopping ends emission but lets live particles finish. The last were made at 0.5 s and are
    // gone at 2.5 s, so at 2.6 s the system no longer plays.
    system.Stop();
    RunFor(0.5);
    EXPECT_NEAR(Count(), 50, 2);
    RunFor(1.1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayRestartsOnlyWhatHasFinishedAndReachesChildren) {
    auto& child = Node::Create("Child", &node).AddComponent<ParticleSystem>();
    settings.loop = false;
    settings.bursts = {{0, 5}};
    settings.startLifetime = 10;
    child.settings = settings;
    RunFor(0.5);
    // Still in its first run, so this must not fire the burst again. By the later call the run is
    // over, and the child then holds 5 old particles and 5 new.
    system.Play();
    RunFor(0.6);
    EXPECT_EQ(Count(), 5);
    system.Play();
    RunFrame();
    EXPECT_EQ(child.Particles().size(), 10u);
    system.Clear();
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(ParticleSystemTest, DeactivationClearsButHidingDoesNot) {
    settings.bursts = {{0, 5}};
    RunFrames(2);
    system.SetEnabled(false);
    system.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(Count(), 5);
    node.SetActive(false);
    // Deactivation empties the system at once, and activation starts it again with a new burst.
    // Disabling the component alone kept the same five.
    EXPECT_EQ(Count(), 0);
    node.SetActive(true);
    RunFrame();
    EXPECT_EQ(Count(), 5);
}

TEST_F(ParticleSystemTest, ConeFollowsTheNodeAndScalesByItsMode) {
    Node& parent = Node::Create("Parent");
    parent.SetLocalScale(Vec3(10));
    node.SetParent(&parent);
    node.SetLocalScale(Vec3(2));
    // The first turn points the cone's axis down, and the half turn about z then points it up.
    node.SetLocalRotation(RotationZ(180) * FromEulerAngles({90, 0, 0}));
    settings.worldSpace = true;
    settings.shape.kind = EmitterShape::Kind::Cone;
    settings.startSpeed = 1;
    settings.bursts = {{0, 1}};
    // By hierarchy, the scales of parent and node both count, 10 × 2 × 1 = 20. By local scaling
    // only the node's own does, which gives 2.
    for (const auto& [scaling, speed] : {std::pair(ParticleScaling::Hierarchy, 20), {ParticleScaling::Local, 2}}) {
        settings.scaling = scaling;
        system.Stop();
        system.Play();
        RunFrame();
        // The particle of the first round may still be alive, so the newest one, at the back, is
        // looked at.
        EXPECT_LT(glm::distance(system.Particles().back().velocity, Vec3(0, speed, 0)), 1e-3);
    }
}

TEST_F(ParticleSystemTest, WildSettingsNeitherHangNorOverflow) {
    // The burst asks for far more than the system may hold, so the cap has to apply before memory
    // is taken. A duration of zero or NaN must not keep the emission loop from ending.
    settings.bursts = {{0, 2'000'000'000}};
    for (const float wild : {0.0f, -1.0f, NAN, INFINITY, 1e30f}) {
        settings.duration = settings.rate = wild;
        settings.startLifetime = settings.startSpeed = wild;
        RunFrames(3);
        EXPECT_LE(Count(), settings.maxParticles);
    }
}

}  // namespace
}  // namespace zelto
