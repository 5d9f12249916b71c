#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/layout/Fields.h"
#include "platform/widgets/Label.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

/// The button that buys one shop item.
class GSTestPurchaseButtonItem final : public Component {
public:
    static void Describe(Fields<GSTestPurchaseButtonItem>& layout);

    void SetButtonText(const std::string& value) { text->SetText(value); }

    Event<> onButtonClick;

private:
    void HandleClick() { onButtonClick.Raise(); }

    Ref<Label> text;
};

/// A developers' window that sends a few cloud events by hand. It shows each raw reply and copies it to the clipboard.
class TestGamesparksPanel final : public Component {
public:
    static void Describe(Fields<TestGamesparksPanel>& layout);

    static std::string ParseResponse(const GSDataResponse& response);

private:
    Task<> TestClaimBonus();
    Task<> TestPlayArcadeGame();
    void TestLoadShopItems();
    Task<> TestPurchase(std::string itemRef);
    void OnClearLog();
    void OnButtonCloseClicked();
    void ShowReply(const GSDataResponse& response);

    Ref<Node> content;
    Ref<Label> outputLog;
    Template purchaseItemTemplate;
    std::vector<Ref<Node>> shopItemsButtons;
};

}  // namespace zelto
