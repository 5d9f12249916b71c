#include "engine/core/ComponentHelper.h"
#include "engine/presentation/controls/ProgressBar.h"
#include "engine/presentation/controls/WButtonBehavior.h"
#include "engine/presentation/controls/WScoreBarBehavior.h"
#include "engine/presentation/controls/WSliderBehavior.h"
#include "engine/presentation/controls/WSliderHandle.h"
#include "engine/presentation/controls/WTextInputBehavior.h"
#include "engine/presentation/images/WGifBehavior.h"
#include "engine/presentation/images/WScrollableTexture.h"
#include "engine/presentation/images/WSpriteBehavior.h"
#include "engine/presentation/images/WTrailEffectBehavior.h"
#include "engine/presentation/labels/WLabelBehavior.h"
#include "engine/presentation/labels/WScoreLabelBehavior.h"
#include "engine/presentation/labels/WTimerLabelBehavior.h"
#include "engine/presentation/numbers/WCounterBehavior.h"
#include "engine/presentation/numbers/WRandomBehavior.h"
#include "engine/presentation/particles/ParticleEffects.h"
#include "engine/presentation/sound/WSoundBehavior.h"
#include "engine/presentation/transitions/WFadeBehavior.h"
#include "engine/presentation/transitions/WTransitionBehavior.h"
#include "platform/core/Services.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/text/WorldLabel.h"

namespace zelto {
namespace {

/// What the layouts in assets/layouts/prefabs name besides the widgets.
void RegisterPrefabComponents() {
    auto& registry = Service<ComponentRegistry>();
    registry.Add<ProgressBar>();
    registry.Add<WSliderHandle>();
    registry.Add<WorldLabel>();
}

}  // namespace

void RegisterPresentationBehaviors(ComponentHelper& classes) {
    RegisterPrefabComponents();

    classes.Register<WSpriteBehavior>("WSpriteBehavior");
    classes.Register<WGifBehavior>("WGifBehavior");
    classes.Register<WScrollableTexture>("WScrollableTexture");
    classes.Register<WTrailEffectBehavior>("WTrailEffectBehavior");
    classes.Register<WSoundBehavior>("WSoundBehavior");
    classes.Register<WLabelBehavior>("WLabelBehavior");
    classes.Register<WScoreLabelBehavior>("WScoreLabelBehavior");
    classes.Register<WTimerLabelBehavior>("WTimerLabelBehavior");
    classes.Register<WScoreBarBehavior>("WScoreBarBehavior");
    classes.Register<WButtonBehavior>("WButtonBehavior");
    classes.Register<WSliderBehavior>("WSliderBehavior");
    classes.Register<WTextInputBehavior>("WTextInputBehavior");
    classes.Register<WCounterBehavior>("WCounterBehavior");
    classes.Register<WRandomBehavior>("WRandomBehavior");
    classes.Register<WFadeBehavior>("WFadeBehavior");
    classes.Register<WTransitionBehavior>("WTransitionBehavior");
    RegisterParticleEffects(classes);
}

}  // namespace zelto
