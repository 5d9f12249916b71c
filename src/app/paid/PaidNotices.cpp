#include "app/paid/PaidNotices.h"

#include "foundation/Localization.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::PaidNotices {
namespace {

constexpr const char* kNoConnection = "dsc_no_connection";
constexpr std::string_view kNotEnough = "not enough ";

/// The "no connection" message, of which there is one at a time, and the actions whose outcome it says is not known.
struct UnknownNotice final : Tracked {
    std::vector<std::pair<std::string, Json>> told;
    Task<> watch;
};

bool IsNoticeUp() {
    if (!QXL_WindowManager::Inited() || !Windows::IsOpen(WindowNames::kMessagePanel)) return false;
    const QXL_BaseWindow* window = QXL_WindowManager::I().GetWindow(WindowNames::kMessagePanel);
    return window && window->State() != QXL_WindowStates::Closing && MessagePanel::Pending().message == kNoConnection;
}

/// Once the message has gone, by OK or with its scene, the player has walked away from its actions: nothing is sent
/// for them, at the next start included, until the player presses for them again.
void WalkAway(UnknownNotice& notice) {
    bool isKept = true;
    for (const auto& [kind, action] : std::exchange(notice.told, {}))
        isKept = PaidActions::I().Leave(kind, action) && isKept;
    if (!isKept) TellLeaveNotKept();
}

Task<> WatchNotice(UnknownNotice& notice) {
    co_await Until([] { return !IsNoticeUp(); });
    WalkAway(notice);
}

/// "the shop is closed" as "The shop is closed."
std::string AsSentence(std::string text) {
    if (text.empty()) return text;
    if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    if (text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

}  // namespace

void WhenSettled(const Tracked& owner, std::string kind, Json action, OnLearnt onLearnt) {
    PaidActions::I().onSettled.Resubscribe(
        &owner, [&owner, kind = std::move(kind), action = std::move(action), onLearnt = std::move(onLearnt)](
                    const std::string& settledKind, const Json& settled, const PaidResult& result) {
            if (settledKind != kind || settled != action) return;
            const OnLearnt learnt = onLearnt;  // Unsubscribing destroys this handler.
            PaidActions::I().onSettled.Unsubscribe(&owner);
            if (learnt) learnt(result);
        });
}

void StopWaiting(const Tracked& owner) {
    if (PaidActions::Inited()) PaidActions::I().onSettled.Unsubscribe(&owner);
}

void TellUnknown(std::string kind, Json action, OnLearnt onLearnt) {
    // While the message is up, the action is sent again as pending ones are, so that the message can give way to what
    // happened.
    MessagePanel::ShowFailure(kNoConnection);
    UnknownNotice& notice = Service<UnknownNotice>();
    notice.told.emplace_back(kind, action.Clone());
    if (!notice.watch.IsRunning()) notice.watch = WatchNotice(notice);
    WhenSettled(notice, std::move(kind), std::move(action), [onLearnt = std::move(onLearnt)](const PaidResult& result) {
        if (!IsNoticeUp()) return;
        Windows::Close(WindowNames::kMessagePanel);
        if (onLearnt) onLearnt(result);
    });
}

bool IsTellingUnknown() {
    return IsNoticeUp();
}

void TellNotKept() {
    MessagePanel::ShowFailure(Files::FailedForRoom() ? "dsc_action_not_kept" : "dsc_action_not_written");
}

void TellLeaveNotKept() {
    MessagePanel::ShowFailure(Files::FailedForRoom() ? "dsc_leave_not_kept" : "dsc_leave_not_written");
}

std::string ShortCurrency(const std::string& reason) {
    using namespace GamesparksCurrencyHelper;
    if (!reason.starts_with(kNotEnough)) return "";
    const std::string code = reason.substr(kNotEnough.size());
    for (const char* known : {kGemCode, kExtraLifeCode, kTokenCode, kTicketCode}) {
        if (code == known) return code;
    }
    return "";
}

std::string RefusalInWords(const std::string& reason) {
    if (reason.starts_with(kNotEnough)) {
        const std::string currency = ShortCurrency(reason);
        const std::string what = currency.empty()
                                     ? reason.substr(kNotEnough.size())
                                     : GamesparksCurrencyHelper::GetCurrencyDisplayNameFromCode(currency, false);
        return Format(Localization::GetString("dsc_refused_not_enough"), what);
    }
    if (reason == "unknown item") return Localization::GetString("dsc_refused_unknown_item");
    return AsSentence(reason);
}

}  // namespace zelto::PaidNotices
