#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

/// Keeps the window "TopBar" hidden while its own node is shown.
class TopBarHider final : public Component {
public:
    static void Describe(Fields<TopBarHider>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Only if it was this one that hid it.
    Ref<Node> topBar;
};

}  // namespace zelto
