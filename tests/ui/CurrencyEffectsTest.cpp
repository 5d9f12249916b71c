/*
 * Plays the currency effects and follows their icons from launch to landing. Make loads an effect
 * and finds its particle system, which the tests then adjust or inspect. Play counts landings
 * through one callback and notes the count at the end of a flight through the other, so the tests
 * see both the number of icons and the order of events.
 */
#include "content/library/ResourceManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "support/RuntimeTest.h"
#include "support/ui/Ui.h"
#include "ui/effects/FXCurrency.h"

namespace zelto {
namespace {

class CurrencyEffectsTest : public RuntimeTest {
protected:
    // Loads the effect with its particle preset and sets particles, so it must run before Play or
    // VisibleIcons. Effect has to be the type that the component name stands for, since it is
    // looked up by type afterwards.
    template <class Effect>
    Effect& Make(const std::string& component, const std::string& preset) {
        Node& screen = ui.Load(
            fmt::format(R"(<ParticleSystem component="{} FXCurrencyTexture" preset="Particles/Windows/{}" size="0"/>)",
                        component, preset));
        RunFrame();
        particles = screen.GetComponentInChildren<ParticleSystem>();
        return *screen.GetComponentInChildren<Effect>();
    }
    FXCurrencySimple& MakeStream() { return Make<FXCurrencySimple>("FXCurrencySimple", "Currency"); }

    // Sends icons to a point given relative to the effect. The landing count is never reset, so
    // with several flights each entry of landedAtEnds is the running total.
    template <class Effect>
    void Play(Effect& effect, int count, Vec3 way) {
        const auto finish = [this] { landedAtEnds.push_back(landed); };
        effect.Play(
            count, 2000, effect.GetNode().Position() + way, 85, 65, [this] { ++landed; }, finish);
    }

    // Icons with an alpha of 0 are in the particle list but cannot be seen, so the size of the
    // list would not do.
    int VisibleIcons() {
        return std::ranges::count_if(particles->Particles(),
                                     [](const Particle& icon) { return icon.startColor.a > 0; });
    }

    Ui ui{*this};
    Ref<ParticleSystem> particles;
    int landed = 0;
    std::vector<int> landedAtEnds;
};

TEST_F(CurrencyEffectsTest, IconsLeaveInTurnAndAreCountedAsTheyLandEvenStraightAbove) {
    FXCurrencySimple& stream = MakeStream();
    // Without a radius the icons start from one point, which keeps the flight exactly vertical.
    particles->settings.shape.radius = 0;
    stream.GetComponent<FXCurrencyTexture>()->SetCurrencyTexture("soft_currency_2");
    EXPECT_EQ(particles->settings.sprite, ResourceManager::GetArcadeCurrencySprite("soft_currency_2"));

    Play(stream, 10, {0, 1000, 0});
    // Three of the ten icons have appeared after 0.26 seconds and none has landed. The first has
    // landed by 0.56 seconds, while the others are still on their way.
    RunFor(0.26);
    EXPECT_EQ(VisibleIcons(), 3);
    EXPECT_NEAR(particles->Particles()[0].startSize, 75, 1);
    EXPECT_EQ(landed, 0);
    RunFor(0.3);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(stream.IsMove());

    RunFor(1);
    EXPECT_FALSE(stream.IsMove());
    // A single entry of 10 shows that the end is told once, and after the last landing.
    EXPECT_EQ(landedAtEnds, std::vector{10});
}

TEST_F(CurrencyEffectsTest, AFlightOfNoLengthOrOfNoIconsEnds) {
    FXCurrencySimple& stream = MakeStream();
    particles->settings.shape.radius = 0;
    // With no icons the end is told within Play itself, before another frame runs.
    Play(stream, 0, {0, 500, 0});
    EXPECT_EQ(landedAtEnds, std::vector{0});

    RunFor(0.2);
    // The target is the starting point, so there is no distance to divide by. The icon must still
    // land and end the flight within a few frames.
    Play(stream, 1, {0, 0, 0});
    RunFrames(4);
    EXPECT_EQ(landedAtEnds, (std::vector{0, 1}));
}

TEST_F(CurrencyEffectsTest, AnInactiveEffectDoesNotMove) {
    FXCurrencySimple& stream = MakeStream();
    Play(stream, 5, {0, 500, 0});
    // Deactivation drops the flight under way without telling of its end, and a Play while
    // inactive starts nothing.
    stream.SetActive(false);
    EXPECT_FALSE(stream.IsMove());
    Play(stream, 5, {0, 500, 0});
    EXPECT_FALSE(stream.IsMove());
    RunFor(2);
    EXPECT_TRUE(landedAtEnds.empty());
}

TEST_F(CurrencyEffectsTest, ABurstHangsInRealTimeAndFliesInGameTime) {
    auto& burst = Make<FXCurrencyExplosion>("FXCurrencyExplosion", "CurrencyBurst");
    // At half speed real time and game time drift apart, so a phase measured by the wrong clock
    // would shift the landings. None may land by 1.94 seconds, and all must have by 2.94.
    Time::SetScale(0.5f);
    Play(burst, 100, {0, 2000, 0});
    RunFor(0.34);
    EXPECT_EQ(VisibleIcons(), 100);
    EXPECT_EQ(particles->Particles()[7].velocity, Vec3(0));
    RunFor(1.6);
    EXPECT_EQ(landed, 0);
    RunFor(1);
    EXPECT_EQ(landedAtEnds, std::vector{100});
}

}  // namespace
}  // namespace zelto
