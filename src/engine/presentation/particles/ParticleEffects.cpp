/*
 * Defines the particle effects as data and registers a behaviour class for each. A kind holds the
 * class name, the settings to offer, the scales and the presets to show; EffectClass joins it to
 * one of the implementations, so that effects which differ in data alone need no code of their
 * own. RegisterParticleEffects runs through all kinds, after which a class can be made by its
 * name. The kinds hold strings and lists that are built during static initialisation, so
 * registration must not be called from another file's static initialiser.
 */
#include "engine/presentation/particles/ParticleEffects.h"

#include "engine/core/ComponentHelper.h"
#include "engine/presentation/particles/EffectSettings.h"
#include "engine/presentation/particles/WParticleBangBehavior.h"
#include "engine/presentation/particles/WParticleGroupBehavior.h"
#include "engine/presentation/particles/WParticleParameterizableBehavior.h"
#include "engine/presentation/particles/WParticleSingleBehavior.h"

namespace zelto {
namespace {

using namespace EffectSettings;

// Has no templates, so BehaviorSetup returns before it makes an instance and there is no emitter.
// The empty icon keeps Describe from adding one to the category.
const EffectKind kBase{.className = "WParticleBaseBehavior", .name = "Base Particle Effect", .icon = ""};

// The template has no pretty name because "Effect" is not among the settings: the one preset is
// shown from setup on. There is no "Size" either, so sizeScale keeps its default without being
// used.
const EffectKind kFire{
    .className = "WParticleFireBehavior",
    .name = "Fire Particle Effect",
    .icon = "Behaviors/b_fire.png",
    .settings = {Active, Offset, FlowDirection, Width, Glow, DepthIndex, SortOrder},
    .sliderMultiplier = 12,
    .templates = {{.path = "Particles/Prefabs/Fire_1"}},
};

// Has no "Offset", so the effect sits at its object's position. With the default sizeScale of 0.1,
// a "Size" of 100 on an object of scale 1 gives 0.1 * 100 = 10.
const EffectKind kFireworks{
    .className = "WParticleFireworksBehavior",
    .name = "Fireworks Effect",
    .icon = "Behaviors/b_fireworks.png",
    .settings = {Active, DepthIndex, Size, SortOrder},
    .templates = {{.path = "Particles/Prefabs/Firework_Effect_Show_1"}},
};

// The smaller sizeScale turns the default "Size" of 100 into a scale of 2, for an object of scale
// 1.
const EffectKind kRocketFire{
    .className = "WParticleRocketFireBehavior",
    .name = "Rocket Fire Particle Effect",
    .icon = "Behaviors/b_rocket.png",
    .settings = {Active, OffsetWithoutOptions, FlowDirection, Size, SortOrder},
    .sizeScale = 0.02f,
    .templates = {{.path = "Particles/Prefabs/Rocket_1"}},
};

// Offers both "Width" and "Size". UpdateSize writes the same scale to all axes of each emitter's
// node and would wipe out a width kept there, which is why the width goes to the emission shape
// instead.
const EffectKind kSmoke{
    .className = "WParticleSmokeBehavior",
    .name = "Smoke Particle Effect",
    .icon = "Behaviors/b_smoke.png",
    .settings = {Active, Offset, FlowDirection, Width, DepthIndex, Size, SortOrder},
    .sizeScale = 0.02f,
    .sliderMultiplier = 50,
    .widensShape = true,
    .templates = {{.path = "Particles/Prefabs/Smoke_1"}},
};

// Without "Size", nothing else sets the scale of the effect's node, so the width can be kept there
// and widensShape stays off.
const EffectKind kSteam{
    .className = "WParticleSteamBehavior",
    .name = "Steam Particle Effect",
    .icon = "Behaviors/b_steam.png",
    .settings = {Active, Offset, FlowDirection, Width, Tint, DepthIndex, SortOrder},
    .sliderMultiplier = 60,
    .templates = {{.path = "Particles/Prefabs/Steam_1"}},
};

const EffectKind kStarTrail{
    .className = "WParticleStarTrailBehavior",
    .name = "Star Trail Effect",
    .icon = "Behaviors/b_star.png",
    .settings = {Active, Offset, Glow, DepthIndex, Size, SortOrder},
    .sizeScale = 0.01f,
    .templates = {{.path = "Particles/Prefabs/Star_Trail_1"}},
};

// Stays at the top of the scene, where the object stood when the effect was made, and does not
// follow it. "Offset" is left out for that reason: it sets a local position, which without a
// parent would be a place in the scene. OnEnable and OnDisable of the behaviour switch such an
// effect along with its object.
const EffectKind kRain{
    .className = "WParticleRainBehavior",
    .name = "Rain Drops Effect",
    .icon = "Behaviors/b_rain.png",
    .settings = {Active, Tint, NumberOfParticles, DepthIndex, Size, SortOrder},
    .sizeScale = 0.01f,
    .staysInPlace = true,
    .templates = {{.path = "Particles/Prefabs/Rain_Drops_Effect_1"}},
};

// Stays in place like the rain, and so has no "Offset" either.
const EffectKind kSnow{
    .className = "WParticleSnowBehavior",
    .name = "Snow Particle Effect",
    .icon = "Behaviors/b_snow.png",
    .settings = {Active, Tint, NumberOfParticles, DepthIndex, Size, SortOrder},
    .sizeScale = 0.01f,
    .staysInPlace = true,
    .templates = {{.path = "Particles/Prefabs/Snow_1"}},
};

// Has "Active On Start" in place of "Active", as an impact is a single event and not a state.
// "Bang" is shown first, and an empty "Effect" leaves the current choice standing. The icon is the
// default one.
const EffectKind kImpact{
    .className = "WParticleBangBehavior",
    .name = "IMPACT Particle Effect",
    .settings = {ActiveOnStart, RunEffect, Offset, Effect, DepthIndex, Size, SortOrder},
    .sizeScale = 0.01f,
    .keepsEffectWhenUnnamed = true,
    .templates =
        {
            {"Bang", "Particles/Prefabs/Impact_Bang_1"},
            {"Poof", "Particles/Prefabs/Impact_Poof_1"},
            {"Splat", "Particles/Prefabs/Impact_Splat_1"},
            {"Zap", "Particles/Prefabs/Impact_Zap_1"},
            {"Splash", "Particles/Prefabs/Impact_Splash_1"},
        },
};

// EmitterDesign already brings "Color", "Number Of Particles" and "Glow", so the separate settings
// for these must not be added to the list.
const EffectKind kParameterizable{
    .className = "WParticleParameterizableBehavior",
    .name = "Particles",
    .icon = "Behaviors/b_particles.png",
    .settings = {Active, OffsetWithoutOptions, FlowDirection, Looping, EmitterDesign, SortOrder},
    .templates = {{.path = "Particles/Prefabs/Particles_Effect"}},
};

// "Effect" stores the pretty name, and ChooseEffect looks it up by exact comparison. A name that
// is changed or removed here leaves projects that use it without an effect, since the old instance
// is destroyed before the search; a path can change freely as long as the preset exists.
const EffectKind kEnvironment{
    .className = "WParticleEnvironmentGroupBehavior",
    .name = "Environmental Effects",
    .settings = {Active, Looping, RunEffect, Offset, Effect, DepthIndex, Size, Intensity, Duration, FlowDirection,
                 SortOrder},
    .templates =
        {
            {"Dust", "Effects/DustMotesLively"},
            {"Heavy Fog", "Effects/FogHeavy"},
            {"Lively Fog", "Effects/FogLively"},
            {"Lava", "Effects/LavaBoiling"},
            {"WaterFall", "Effects/WaterFall2D"},
            {"Rain", "Effects/Rain2D"},
            {"Leaves", "Effects/BlowingLeaves"},
            {"Starfield", "Effects/StarFieldSimple"},
        },
};

// Pretty names and paths need not match: "SoftFightHeavy" loads SoftPunchHeavy. New entries can go
// anywhere but first, as the first one is the default.
const EffectKind kCombat{
    .className = "WParticleCombatGroupBehavior",
    .name = "Combat Effects",
    .settings = {Active, Looping, RunEffect, Offset, Effect, DepthIndex, Size, SortOrder},
    .templates =
        {
            {"BloodDrip", "Effects/BloodDripping2D"},
            {"BloodExplosion", "Effects/BloodExplosion2D"},
            {"BloodSplat", "Effects/BloodSplatCritical2D"},
            {"RoundHitRed", "Effects/RoundHitRed"},
            {"RoundHitBlue", "Effects/RoundHitBlue"},
            {"RoundHitYellow", "Effects/RoundHitYellow"},
            {"SwordHitBlue", "Effects/SwordHitBlue"},
            {"SwordHitBlueCritical", "Effects/SwordHitBlueCritical"},
            {"SwordHitYellow", "Effects/SwordHitYellow"},
            {"SwordHitYellowCritical", "Effects/SwordHitYellowCritical"},
            {"BodySlam", "Effects/CartoonyBodySlam"},
            {"CartoonPunchMedium", "Effects/CartoonyPunchMedium"},
            {"CartoonPunchHeavy", "Effects/CartoonyPunchHeavy"},
            {"CartoonPunchExtreme", "Effects/CartoonyPunchExtreme"},
            {"SoftFightAction", "Effects/SoftFightAction"},
            {"SoftFightHeavy", "Effects/SoftPunchHeavy"},
            {"SoftFightExtreme", "Effects/SoftPunchExtreme"},
            {"MetalHit", "Effects/MetalHit2D"},
        },
};

// Has no "Depth Index", so the sorting order follows "SortOrder" and the object's image.
const EffectKind kExplosions{
    .className = "WParticleExplosionsGroupBehavior",
    .name = "Explosion Effects",
    .settings = {Active, Looping, RunEffect, Offset, Effect, Size, Frequency, SortOrder},
    .templates =
        {
            {"Rainbow Confetti", "Effects/ConfettiBlastRainbow"},
            {"Red Confetti", "Effects/ConfettiBlastRed"},
            {"Blue Confetti", "Effects/ConfettiBlastBlue"},
            {"Dust Poof", "Effects/DustDirtyPoof"},
            {"Gun Fire", "Effects/GunFireYellow"},
            {"Mystic Explosion", "Effects/MysticExplosionOrange"},
            {"Nova Explosion", "Effects/ExplosionNovaFire"},
            {"Fire Explosion", "Effects/ExplosionRoundFire"},
            {"Soul Explosion", "Effects/SoulExplosionOrange"},
            {"Tall Explosion", "Effects/TallExplosionFire"},
            {"BalloonPop", "Effects/BalloonPopExplosion"},
            {"Flash Bomb", "Effects/FlashBomb"},
            {"Stun Explosion", "Effects/StunExplosion"},
            {"Blue Firework", "Effects/FireworkBlue"},
            {"Green Firework", "Effects/FireworkGreen"},
            {"Purple Firework", "Effects/FireworkPurple"},
            {"White Smoke", "Effects/SmokeExplosionWhite"},
            {"Bubble Blast", "Effects/BubbleBlastUnderwater"},
        },
};

// "Gold Portal" must keep its spelling, because ChooseEffect translates an older one into exactly
// this. "Active" and "Offset" have no action here, so rules get none from these settings to change
// them.
const EffectKind kShining{
    .className = "WParticleShiningGroupBehavior",
    .name = "Shiny Effects",
    .settings = {ActiveWithoutAction, Looping, RunEffect, OffsetWithoutAction, Effect, DepthIndex, Size,
                 DurationInEnglish, SortOrder},
    .templates =
        {
            {"Circling Stars", "Effects/StunnedCirclingStars"},
            {"Fire Flies", "Effects/FireFliesYellow"},
            {"Candle Light", "Effects/CandleLight"},
            {"Lightning Orb", "Effects/LightningOrbSharp"},
            {"Blue Item Sparkle", "Effects/ItemSparkleBlue"},
            {"Blue Charge", "Effects/MagicChargeBlue"},
            {"Blue Sphere", "Effects/MagicSphereBlue"},
            {"Bomb Fuse", "Effects/BombFuse2"},
            {"Blue Portal", "Effects/SpinPortalBlue"},
            {"Gold Portal", "Effects/SpinPortalGold"},
            {"Glowing Power Up", "Effects/PowerUpGlow1"},
            {"Blue Sparkle", "Effects/SparkleBlue"},
            {"Sparkly Loop", "Effects/SparkLoopBlue"},
            {"Bubble Stream", "Effects/BubbleStreamUnderwater"},
            {"Blue Magic", "Effects/MagicBuffBlue"},
            {"Blue Enchantment", "Effects/MagicEnchantBlue"},
            {"Blue Nova", "Effects/MagicNovaBlue"},
        },
};

/// Makes a class of its own from an implementation and a kind.
template <class Behavior, const EffectKind& Kind>
class EffectClass final : public Behavior {
public:
    // Hides the implementation's two-argument Describe with one that needs just the table, the
    // kind being fixed by the type.
    static void Describe(BehaviorTable& table) { Behavior::Describe(table, Kind); }
    EffectClass() : Behavior(Kind) {}
};

// The kinds are template arguments by reference, so each gives a distinct type even where the
// implementation is the same. The fold over the comma registers them from left to right.
template <class Behavior, const EffectKind&... Kinds>
void RegisterKinds(ComponentHelper& classes) {
    (classes.Register<EffectClass<Behavior, Kinds>>(Kinds.className), ...);
}

}  // namespace

// A new kind has to be added to one of these lists; defining it above does not register it.
void RegisterParticleEffects(ComponentHelper& classes) {
    RegisterKinds<WParticleBaseBehavior, kBase>(classes);
    RegisterKinds<WParticleSingleBehavior, kFire, kFireworks, kRocketFire, kSmoke, kSteam, kStarTrail, kRain, kSnow>(
        classes);
    RegisterKinds<WParticleBangBehavior, kImpact>(classes);
    RegisterKinds<WParticleParameterizableBehavior, kParameterizable>(classes);
    RegisterKinds<WParticleGroupBehavior, kEnvironment, kCombat, kExplosions, kShining>(classes);
}

}  // namespace zelto
