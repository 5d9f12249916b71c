#pragma once

#include "foundation/GlobalSingletonBehaviour.h"

namespace zelto {

class Activity;

/// The app's link to the phone's activity, which carries the analytics and experiment clients. Creating it registers
/// the screen and the version as properties of every analytics event, and starts the handling of deep links.
class ZeltoActivityWrapper final : public GlobalSingletonBehaviour<ZeltoActivityWrapper> {
public:
    Activity& ActivityClass() const;

protected:
    void DoAwake() override;
};

}  // namespace zelto
