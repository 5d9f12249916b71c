/*
 * Shows the gem offers from the shop configuration and carries a trade from the press to its
 * outcome. Enabling the panel fills the rows; a press locks the panel, waits for the purchase and
 * then either books the reply and closes, or fills a failure window. A trade without an answer can
 * still be settled later through TellLearnt, while that window is open. The trading flag and the
 * spinner together keep a second trade from starting meanwhile.
 */
#include "app/store/ArcadeMoreTokenPanel.h"

#include <array>

#include "app/common/ArcadeCurrencyItem.h"
#include "app/paid/PaidNotices.h"
#include "app/paid/PaymentPanels.h"
#include "app/paid/ShopPurchase.h"
#include "content/sound/AudioWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// The position is the row: it picks the labels and the button, and the press handler receives the
// same number.
constexpr std::array kOffers = {"shopPurchase_010", "shopPurchase_011", "shopPurchase_012"};

}  // namespace

void ArcadeMoreTokenPanel::Describe(Fields<ArcadeMoreTokenPanel>& layout) {
    layout.Required("txtInput", &ArcadeMoreTokenPanel::txtInput);
    layout.Required("txtOutput", &ArcadeMoreTokenPanel::txtOutput);
    layout.Required("purchaseButton", &ArcadeMoreTokenPanel::purchaseButton);
    layout.Required("spinner", &ArcadeMoreTokenPanel::spinner);
    layout.Optional("gemBalance", &ArcadeMoreTokenPanel::gemBalance);
    layout.Handler("OnPurchaseClick", &ArcadeMoreTokenPanel::OnPurchaseClick);
    layout.Handler("OnCloseClick", &ArcadeMoreTokenPanel::OnCloseClick);
}

void ArcadeMoreTokenPanel::OnEnable() {
    AudioWrapper::I().PlaySfx("pop");
    // A spinner still showing means that a trade begun in an earlier showing awaits its reply, so
    // the lock stays. Otherwise the lock of a completed trade is lifted here.
    trading = spinner->IsActive();
    if (gemBalance) {
        gemBalance->Init(GamesparksCurrencyHelper::kGemCode,
                         GamesparksConfigUpdater::I().GetCurrencyAmount(GamesparksCurrencyHelper::kGemCode));
    }
    const Json shop = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Shop);
    for (const Json& item : shop["shopItems"].Items()) {
        const auto isItem = [&item](const char* offer) { return Strings::Contains(item["itemRef"].AsString(), offer); };
        const auto offer = std::ranges::find_if(kOffers, isItem);
        // Shop items that match no offer are skipped, and a row whose offer is not in the shop
        // keeps what the layout gave it.
        if (offer != kOffers.end()) ShowOffer(offer - kOffers.begin(), item);
    }
}

void ArcadeMoreTokenPanel::ShowOffer(size_t row, const Json& item) {
    const int gems = GamesparksConfigUpdater::I().GetCurrencyAmount(GamesparksCurrencyHelper::kGemCode);
    using namespace GamesparksCurrencyHelper;
    const int price = item["inputAmt"].AsInt();
    // Upper case for the word alone, since tags are written in lower case.
    const std::string priceText = Strings::ToUpper(GetCurrencyAmountText(kGemCode, price, "{0}"));
    // The lists are indexed with at(), which throws if the layout has fewer entries than this row
    // needs. The placeholder has no letters, so it comes through the upper-casing intact.
    txtInput.at(row)->SetText(Format(priceText, Format("<b>{0}</b>", price)));
    txtOutput.at(row)->SetText(GetCurrencyAmountText(kTokenCode, item["output"]["amount"].AsInt()));
    // The exact price is enough: 50 gems enable an offer at 50, and 49 do not. This is worked out
    // on enabling and not refreshed while the panel stays open.
    purchaseButton.at(row)->SetInteractable(gems >= item["inputAmt"].AsInt());
}

Task<> ArcadeMoreTokenPanel::OnPurchaseClick(int row) {
    // Tests and sets the lock in one step, so a second press during the wait ends here.
    if (std::exchange(trading, true)) co_return;
    AudioWrapper::I().PlaySfx("finish");
    // A row outside the table falls back to the first offer.
    const std::string itemRef = kOffers[row > 0 && row < std::ssize(kOffers) ? row : 0];

    const Json shop = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Shop);
    const Json product = ShopPurchase::FindProduct(shop, itemRef).value_or(Json::Object());
    spinner->SetActive(true);
    const PaidResult result = co_await ShopPurchase::Purchase(product);
    spinner->SetActive(false);

    const auto onSuccess = std::exchange(onSuccessPurchase, nullptr);
    // A completed trade keeps the lock while the window closes; any other outcome lets the player
    // press again.
    trading = result.IsDone();
    if (!result.IsDone()) {
        // A player who has closed the panel meanwhile is not asked about it over another window: they walked away.
        if (!IsActiveAndEnabled()) {
            // No window will offer the button that gives up the trade, so it is given up here.
            if (result.outcome == PaidOutcome::NoAnswer) ShopPurchase::WalkAway(product);
            co_return;
        }
        const auto failure = Windows::Get<FailedPaymentPanel>(WindowNames::kFailedPaymentPanelGame);
        if (result.outcome == PaidOutcome::NotKept) co_return PaidNotices::TellNotKept();
        // Named as its row names it.
        const std::string item =
            ShopPurchase::AmountText(product["output"]["amount"].AsInt(), product["output"]["currency"].AsString());
        if (failure) {
            failure->Tell(result, item);
            failure->ShowPrice(product["inputType"].AsString(), product["inputAmt"].AsInt());
        }
        if (failure && result.outcome == PaidOutcome::NoAnswer) {
            // The window and the name are captured by value because the answer may come after this
            // coroutine has ended.
            ShopPurchase::WhenLearnt(*failure, product,
                                     [failure, item](const PaidResult& late) { TellLearnt(failure, item, late); });
            // Its one button leaves the trade: nothing is sent for it unless the player trades again.
            co_return failure->Ask({}, {}, [failure, product] {
                // The wait is stopped if the window still exists; the trade is given up either
                // way.
                if (failure) PaidNotices::StopWaiting(*failure);
                ShopPurchase::WalkAway(product);
            });
        }
        co_return Windows::Open(WindowNames::kFailedPaymentPanelGame);
    }
    // Booked before closing, so that the callback handed to Close finds the new player state.
    Traded(result);
    Windows::Close(WindowNames::kArcadeMoreTokenPanel, onSuccess);
}

void ArcadeMoreTokenPanel::Traded(const PaidResult& result) {
    // A reply without player state changes nothing here.
    if (result.reply.Has("userInfos")) GamesparksConfigUpdater::I().TakePlayerState(result.reply.Dump(), result.order);
}

void ArcadeMoreTokenPanel::TellLearnt(const Ref<FailedPaymentPanel>& failure, const std::string& item,
                                      const PaidResult& result) {
    if (!failure || !Windows::IsOpen(WindowNames::kFailedPaymentPanelGame)) return;
    // A late refusal rewrites the open message and leaves both windows up.
    if (!result.IsDone()) return failure->Tell(result, item);
    Windows::Close(WindowNames::kFailedPaymentPanelGame);
    Traded(result);
    // No callback goes along: OnPurchaseClick took it out when the first reply came.
    Windows::Close(WindowNames::kArcadeMoreTokenPanel);
    ShopPurchase::TellMade(result.reply["purchasedItem"]);
}

// Closing does not cancel a trade under way; OnPurchaseClick notices on the reply that the panel
// is gone.
void ArcadeMoreTokenPanel::OnCloseClick() {
    AudioWrapper::I().PlaySfx("lead-tab");
    Windows::Close(WindowNames::kArcadeMoreTokenPanel);
}

}  // namespace zelto
