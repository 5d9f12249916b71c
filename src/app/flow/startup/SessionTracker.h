#pragma once

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

/// Tells analytics when the app quits.
class SessionTracker final : public GlobalSingletonBehaviour<SessionTracker> {
private:
    void OnAppQuit() override;
};

}  // namespace zelto
