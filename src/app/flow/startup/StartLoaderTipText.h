#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace zelto {

/// Shows a tip in the label on its node, drawn anew each time it is enabled.
class StartLoaderTipText final : public Component {
public:
    static std::string GetTipKey(int number);

private:
    void OnEnable() override;
};

}  // namespace zelto
