#include "app/paid/PaidNotices.h"

#include <memory>

#include "foundation/Localization.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "server/backend/GamesparksCurrencyHelper.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto::PaidNotices {
namespace {

constexpr const char* kNoConnection = "dsc_no_connection";
constexpr std::string_view kNotEnough = "not enough ";

/// An action whose outcome "no connection" says is not known, and what tells it should it be learnt.
struct Told final : Tracked {
    std::string title;
    std::string kind;
    Json action;
    OnLearnt onLearnt;
    MayHaveLanded landed;

    bool HasLanded() const { return landed.isTaken && landed.isTaken(); }
};

/// The "no connection" messages: one for each action whose outcome is not known, one at a time. The first action is
/// the one that the message on screen is for; those after it wait for their turn.
struct UnknownNotice final : Tracked {
    std::vector<std::unique_ptr<Told>> told;
    /// Outcomes of waiting actions, learnt while another's message was up: told once it has gone.
    std::vector<std::pair<OnLearnt, PaidResult>> learnt;
    /// The scene of the message on screen, and its words.
    std::string scene;
    std::string message = kNoConnection;
    Task<> watch;
};

bool IsNoticeUp() {
    if (!QXL_WindowManager::Inited() || !Windows::IsOpen(WindowNames::kMessagePanel)) return false;
    const QXL_BaseWindow* window = QXL_WindowManager::I().GetWindow(WindowNames::kMessagePanel);
    const auto* notice = FindService<UnknownNotice>();
    const std::string& shown = MessagePanel::Pending().message;
    return window && window->State() != QXL_WindowStates::Closing &&
           (shown == kNoConnection || (notice && shown == notice->message));
}

bool CanShowNotice() {
    return QXL_WindowManager::Inited() && QXL_WindowManager::I().GetWindow(WindowNames::kMessagePanel);
}

/// The message of the first action: each names its own, as one may follow another.
void ShowNotice(UnknownNotice& notice) {
    const Told& shown = *notice.told.front();
    notice.scene = Scene::CurrentName();
    notice.message = shown.HasLanded() ? shown.landed.message : kNoConnection;
    MessagePanel::ShowUnknown(shown.title, notice.message);
}

/// A read has come: the message on screen says so once it shows the price of its action taken.
void RetellIfLanded(UnknownNotice& notice) {
    if (notice.told.empty() || !IsNoticeUp()) return;
    const Told& shown = *notice.told.front();
    if (notice.message == shown.landed.message || !shown.HasLanded()) return;
    notice.message = shown.landed.message;
    MessagePanel::Retell(notice.message);
}

/// The player has walked away from the action: nothing is sent for it, at the next start included, until the player
/// presses for it again.
void WalkAway(std::vector<std::unique_ptr<Told>> told) {
    bool isKept = true;
    for (const auto& each : told) isKept = PaidActions::I().Leave(each->kind, each->action) && isKept;
    if (!isKept) TellLeaveNotKept();
}

/// Once a message has gone by OK, its action has been walked away from, and the next action's message is shown. With
/// the scene that showed it, all of them have.
Task<> WatchNotice(UnknownNotice& notice) {
    while (!notice.told.empty()) {
        const Told* shown = notice.told.front().get();
        co_await Until([] { return !IsNoticeUp(); });
        if (!notice.told.empty() && notice.told.front().get() == shown) {
            std::vector<std::unique_ptr<Told>> answered;
            answered.push_back(std::move(notice.told.front()));
            notice.told.erase(notice.told.begin());
            WalkAway(std::move(answered));
        }
        for (auto& [onLearnt, result] : std::exchange(notice.learnt, {})) onLearnt(result);
        if (notice.told.empty()) co_return;
        if (!CanShowNotice() || Scene::CurrentName() != notice.scene)
            co_return WalkAway(std::exchange(notice.told, {}));
        // After what the outcomes just learnt had to say.
        co_await Until([] { return !Windows::IsOpen(WindowNames::kMessagePanel); });
        if (notice.told.empty()) co_return;
        if (!CanShowNotice()) co_return WalkAway(std::exchange(notice.told, {}));
        ShowNotice(notice);
    }
}

/// The action of `told` is learnt: its message gives way to what happened, or, when another's message is up, tells it
/// once that has gone.
void Learnt(UnknownNotice& notice, const Told* told, const PaidResult& result) {
    const auto found = std::ranges::find_if(notice.told, [told](const auto& each) { return each.get() == told; });
    if (found == notice.told.end()) return;
    const bool isShown = found == notice.told.begin() && IsNoticeUp();
    const OnLearnt onLearnt = told->onLearnt;
    notice.told.erase(found);
    if (isShown) {
        Windows::Close(WindowNames::kMessagePanel);
        if (onLearnt) onLearnt(result);
    } else if (onLearnt) {
        notice.learnt.emplace_back(onLearnt, result);
    }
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

void TellUnknown(std::string title, std::string kind, Json action, OnLearnt onLearnt, MayHaveLanded landed) {
    // While its message is up or waits, the action is sent again as pending ones are, so that the message can give
    // way to what happened.
    UnknownNotice& notice = Service<UnknownNotice>();
    const auto same = std::ranges::find_if(
        notice.told, [&](const auto& each) { return each->kind == kind && each->action == action; });
    if (same != notice.told.end()) {
        (*same)->title = std::move(title);
        (*same)->onLearnt = std::move(onLearnt);
        (*same)->landed = std::move(landed);
    } else {
        Told& told = *notice.told.emplace_back(std::make_unique<Told>());
        told.title = std::move(title);
        told.kind = kind;
        told.action = action.Clone();
        told.onLearnt = std::move(onLearnt);
        told.landed = std::move(landed);
        WhenSettled(told, std::move(kind), std::move(action),
                    [&notice, &told](const PaidResult& result) { Learnt(notice, &told, result); });
    }
    GamesparksConfigUpdater::I().onUserDataUpdate.Resubscribe(
        &notice, [&notice](const std::string&) { RetellIfLanded(notice); });
    UserData::I().onRecordRead.Resubscribe(&notice, [&notice] { RetellIfLanded(notice); });
    // Another action's message may be up: this one's waits for its turn.
    if (notice.told.size() == 1 || !Windows::IsOpen(WindowNames::kMessagePanel)) ShowNotice(notice);
    if (!notice.watch.IsRunning()) notice.watch = WatchNotice(notice);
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
    if (reason == "no paid entry") return Localization::GetString("dsc_refused_no_paid_entry");
    return AsSentence(reason);
}

}  // namespace zelto::PaidNotices
