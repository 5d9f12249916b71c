#pragma once

#include <string>
#include <vector>

#include "platform/layout/Fields.h"

namespace zelto {

class MessageItem;
class ScrollView;

/// The player's messages, the newest at the bottom. Opening it marks them all as read.
class MessageScreen final : public Component {
public:
    static void Describe(Fields<MessageScreen>& layout);

    /// Opens the window on the stored history.
    static void Show();

    /// Brings the rows in line with a history, keeping those that match. It replaces a call that is still at work.
    void Init(const std::string& messagesJson);

private:
    void OnEnable() override;
    Task<> RevealWhenRendered();

    Ref<ScrollView> scrollView;
    Ref<Node> itemsParent, loader, noMessagesText;
    Template itemTemplate;

    std::vector<Ref<MessageItem>> items;
    Task<> revealing;
};

}  // namespace zelto
