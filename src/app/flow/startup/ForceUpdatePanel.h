#pragma once

#include "platform/layout/Fields.h"
#include "platform/scene/Node.h"

namespace zelto {

/// Tells the player that this build is too old. Its only way on is to the store page.
class ForceUpdatePanel final : public Component {
public:
    static void Describe(Fields<ForceUpdatePanel>& layout);

private:
    void OnEnable() override;
    void OnForceUpdate();
};

}  // namespace zelto
