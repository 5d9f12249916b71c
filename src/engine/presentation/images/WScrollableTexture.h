#pragma once

#include <optional>
#include <vector>

#include "engine/core/WBehavior.h"

namespace zelto {

class SpriteRenderer;

/// Scrolls the object's pictures inside their outlines during a run, at "ScrollSpeed" pictures a second.
/// They spring back when it stops.
class WScrollableTexture final : public WBehavior {
public:
    static void Describe(BehaviorTable& table);

private:
    void OnEnable() override;
    void Update() override;
    Routine CollectRenderers();

    /// Collected once, when the object's other behaviours have made them.
    std::optional<std::vector<Ref<SpriteRenderer>>> renderers;
};

}  // namespace zelto
