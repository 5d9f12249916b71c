/*
 * Each test button sends one request to the backend and hands the reply to `ShowReply`, which
 * prints it in the log label and copies it. The shop test first builds a button for each item that
 * is not bought with cash, and a click on one of those sends the purchase. After a purchase the
 * user and the config documents are fetched again.
 */
#include "app/flow/developer/TestGamesparksPanel.h"

#include "platform/input/Input.h"
#include "server/UserData.h"
#include "server/backend/BackendClient.h"
#include "server/backend/ConfigVersions.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksManager.h"
#include "ui/windows/Windows.h"

namespace zelto {

void GSTestPurchaseButtonItem::Describe(Fields<GSTestPurchaseButtonItem>& layout) {
    layout.Required("caption", &GSTestPurchaseButtonItem::text);
    layout.Handler("HandleClick", &GSTestPurchaseButtonItem::HandleClick);
}

void TestGamesparksPanel::Describe(Fields<TestGamesparksPanel>& layout) {
    layout.Required("content", &TestGamesparksPanel::content);
    layout.Required("outputLog", &TestGamesparksPanel::outputLog);
    layout.Required("purchaseItemTemplate", &TestGamesparksPanel::purchaseItemTemplate);
    layout.Handler("TestClaimBonus", &TestGamesparksPanel::TestClaimBonus);
    layout.Handler("TestPlayArcadeGame", &TestGamesparksPanel::TestPlayArcadeGame);
    layout.Handler("TestLoadShopItems", &TestGamesparksPanel::TestLoadShopItems);
    layout.Handler("OnClearLog", &TestGamesparksPanel::OnClearLog);
    layout.Handler("OnButtonCloseClicked", &TestGamesparksPanel::OnButtonCloseClicked);
}

// The errors are added only to a failed reply; a successful one shows its body alone.
std::string TestGamesparksPanel::ParseResponse(const GSDataResponse& response) {
    return "Response body:\n" + response.json + (response.success ? "" : "\nERRORS:\n" + response.errorsJson);
}

Task<> TestGamesparksPanel::TestClaimBonus() {
    // A new request ID for each click makes every click a request of its own.
    ShowReply(co_await GamesparksManager::I().ClaimTimeBonusM5(0, 0, NewRequestId()));
}

Task<> TestGamesparksPanel::TestPlayArcadeGame() {
    ShowReply(co_await GamesparksManager::I().PlayArcadeGameM4(0, "stage_1", 1, NewRequestId()));
}

void TestGamesparksPanel::TestLoadShopItems() {
    // The list is emptied as the old buttons go, so loading the items twice does not show them
    // twice.
    for (const Ref<Node>& button : std::exchange(shopItemsButtons, {})) button->DestroyNow();
    // Reads the document that the updater holds; no request is awaited here.
    const Json& shop = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Shop);
    for (const Json& item : shop["shopItems"].Items()) {
        // `TestPurchase` sends internal purchases, so items paid for in cash get no button.
        if (item["inputType"].AsString() == "Cash") continue;
        const std::string itemRef = item["itemRef"].AsString();
        auto& button = purchaseItemTemplate.Instantiate<GSTestPurchaseButtonItem>(*content);
        button.SetButtonText("Purchase item (internal) " + itemRef);
        // `itemRef` is captured by value, as the loop's variable is gone long before the click.
        button.onButtonClick.Subscribe(this, [this, itemRef] { TestPurchase(itemRef); });
        shopItemsButtons.emplace_back(button.GetNode());
    }
    // Keeps the log last among its siblings after buttons have been added.
    outputLog->GetNode().SetAsLastSibling();
}

// Takes `itemRef` by value so that the coroutine holds its own copy while it waits for the reply.
Task<> TestGamesparksPanel::TestPurchase(std::string itemRef) {
    const ConfigVersions& versions = Service<ConfigVersions>();
    ShowReply(co_await GamesparksManager::I().PurchaseInternalM4(itemRef, versions.Missions(),
                                                                 versions.CurrencyExchange(), NewRequestId()));
    // Done whether or not the purchase succeeded.
    UserData::I().ReloadUser();
    GamesparksConfigUpdater::I().ForceUpdateConfig();
}

void TestGamesparksPanel::OnClearLog() {
    outputLog->SetText("Server response is print here");
}

void TestGamesparksPanel::OnButtonCloseClicked() {
    Windows::Close(WindowNames::kTestGamesparksPanel);
}

void TestGamesparksPanel::ShowReply(const GSDataResponse& response) {
    outputLog->SetText(ParseResponse(response));
    // Copies the text from the label, so the clipboard gets what the log was given.
    Input::I().SetClipboard(outputLog->Text());
}

}  // namespace zelto
