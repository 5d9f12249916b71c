#pragma once

#include "platform/core/Event.h"
#include "platform/layout/Fields.h"

namespace zelto {

/// The backpack's trade of currency for a mystery box. Its layout binds a `spinner` and `GetPrizesButton_Click`.
class BoxTrade final : public Component {
public:
    static void Describe(Fields<BoxTrade>& layout);

    /// Does nothing while the shop lacks the box, or in a scene without the lobby.
    void GetPrizesButton_Click();

    /// A box was bought, and its window is opening.
    Event<> onPurchaseSuccess;

private:
    Ref<Node> spinner;
};

}  // namespace zelto
