#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class ParticleSystem;

/// Celebrates a stage whose quests have unlocked the next: after a drum roll it reveals that stage's cover.
class ArcadeStageCompletedScreen final : public Component {
public:
    static void Describe(Fields<ArcadeStageCompletedScreen>& layout);

    void Init() { LoadGraphics(); }
    /// Fetches the cover of the stage after the one being played. Without one, the last picture stays.
    Task<> LoadGraphics();

    /// However the window was closed.
    Event<> onClose;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine IEStartEffect();
    Routine IEShowThumbnail();
    void OnButtonClaimClicked();

    Ref<Node> panel;
    Ref<ParticleSystem> confettiEffect;
    Ref<Image> thumbnailImage;
};

}  // namespace zelto
