#pragma once

#include "platform/scene/Node.h"

namespace zelto {

/// For trying out clips on the window "Red": 1 opens it and 2 closes it; 3 and 4 do so at once, 3 with the backdrop.
class DemoWindowManager final : public Component {
private:
    void Update() override;
};

}  // namespace zelto
