#pragma once

#include "platform/layout/Fields.h"

namespace zelto {

/// Tells of unread messages, on the lobby's arcade tab. It takes no room while it has nothing to tell.
class NewMessageBanner final : public Component {
public:
    static void Describe(Fields<NewMessageBanner>& layout);

    void SetForceDisable(bool value);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateBanner(); }
    void UpdateBanner();

    Ref<Node> content;
    bool forceDisable = false;
};

}  // namespace zelto
