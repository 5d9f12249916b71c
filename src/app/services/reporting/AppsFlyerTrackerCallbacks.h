#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zelto {

/// Hands what the attribution client finds out to product analytics.
class AppsFlyerTrackerCallbacks final : public Component {
private:
    void OnCreate() override;
    void OnConversionData(const std::string& conversionData);
};

}  // namespace zelto
