#include "app/common/catalogue/CompetitionWexorsUpdater.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"

namespace zelto {
namespace {

using TabType = CompetitonWexors::TabType;

/// Game seconds between two checks.
constexpr float timeToReload = 10;
/// Real seconds that new A/B values get to arrive before a check.
constexpr float kExperimentsDelay = 0.5f;

struct Changes {
    bool IsEmpty() const { return removed.empty() && added.empty() && updated.empty(); }

    std::vector<std::string> removed, added, updated;
};

Changes Compare(const WexorList& held, const WexorHeaderList& running) {
    Changes changes;
    for (const auto& header : running) {
        const auto isSame = [&](const WexorPtr& wexor) { return wexor->header.url == header.url; };
        if (std::ranges::none_of(held, isSame)) changes.added.push_back(header.url);
    }
    for (const WexorPtr& wexor : held) {
        const auto current = std::ranges::find(running, wexor->header.url, &ZeltoBuilder::ApiDataWexorHeader::url);
        if (current == running.end()) {
            changes.removed.push_back(wexor->header.url);
        } else if (wexor->header.updatedAt < current->updatedAt) {
            changes.updated.push_back(wexor->header.url);
        }
    }
    return changes;
}

WexorHeaderList HeadersOf(const WexorList& records) {
    WexorHeaderList headers;
    for (const WexorPtr& record : records) headers.push_back(record->header);
    return headers;
}

/// A record for each running competition, in order: the held one while it has not changed, else one fetched anew.
/// A record that cannot be fetched stays as it was held, or is left out if it is new; either way the next check tries
/// it again, and only it.
Task<WexorList> LoadRecords(WexorList held, WexorHeaderList running) {
    struct Slot {
        WexorPtr held, fresh;
        Task<bool> load;
    };
    std::vector<Slot> slots;
    for (const auto& header : running) {
        Slot& slot = slots.emplace_back();
        const auto old =
            std::ranges::find_if(held, [&](const WexorPtr& record) { return record->header.url == header.url; });
        if (old != held.end()) slot.held = *old;
        if (slot.held && !(slot.held->header.updatedAt < header.updatedAt)) continue;
        slot.fresh = CatalogueQueries::MakeRecords({header}).front();
        slot.load = CatalogueQueries::LoadWexorData(slot.fresh);
    }
    WexorList records;
    for (const Slot& slot : slots) {
        const bool isFetched = slot.fresh && co_await slot.load;
        if (WexorPtr record = isFetched ? slot.fresh : slot.held) records.push_back(std::move(record));
    }
    co_return records;
}

}  // namespace

void CompetitionWexorsUpdater::Run() {
    Stop();
    Refresh();
}

void CompetitionWexorsUpdater::Unsubscribe(const Tracked* listener) {
    CompetitionWexorsUpdater* updater = IfInited();
    if (!updater) return;
    updater->onRemoveWexor.Unsubscribe(listener);
    updater->onNewWexor.Unsubscribe(listener);
    updater->onUpdatedWexor.Unsubscribe(listener);
}

Routine CompetitionWexorsUpdater::Refresh() {
    for (;;) {
        MixpanelWrapper::I().CheckABExperiments();
        co_await RealSeconds(kExperimentsDelay);
        TryUpdateWexors();
        Log::Info("LobbyVersion = {}", ZeltoABTweekUtils::GetLobbyVersion());
        co_await Seconds(timeToReload);
    }
}

void CompetitionWexorsUpdater::TryUpdateWexors() {
    for (const TabType tab : {TabType::Feed, TabType::Store, TabType::PlayersScreen}) GetUpdatedWexors(tab);
}

Task<> CompetitionWexorsUpdater::GetUpdatedWexors(TabType tab) {
    CompetitonWexors& catalogue = CompetitonWexors::I();
    const std::string environment = CompetitonWexors::EnvironmentOf(tab);
    const auto contents = co_await CatalogueQueries::LoadTabs(environment);
    if (contents.outcome != CatalogueQueries::TabContents::Outcome::Placed) co_return;

    Changes changes = Compare(catalogue.GetWexors(tab), contents.running);
    if (!changes.IsEmpty()) {
        const WexorList records = co_await LoadRecords(catalogue.GetWexors(tab), contents.running);
        // Meanwhile a private-game code may have been entered, or another check may have told of the same changes.
        if (environment != CompetitonWexors::EnvironmentOf(tab)) co_return;
        changes = Compare(catalogue.GetWexors(tab), HeadersOf(records));
        if (!changes.IsEmpty()) catalogue.SetWexors(tab, records);
    }
    onRemoveWexor.Raise({tab, changes.removed});
    onNewWexor.Raise({tab, changes.added});
    onUpdatedWexor.Raise({tab, changes.updated});
}

}  // namespace zelto
