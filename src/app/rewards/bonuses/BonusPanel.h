#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

/// Announces an extra life and offers to share the referral code: "EmptyLifeBonusPanel", "ConsecutiveLifeBonusPanel"
/// and "FiveGameBonusPanel". Their layouts say which buttons also close the window.
class BonusPanel final : public Component {
public:
    static void Describe(Fields<BonusPanel>& layout);

private:
    void OnEnable() override;
    void OnButtonOkClick();

    /// Tells analytics which of them was shared from.
    std::string inviteType;
};

}  // namespace zelto
