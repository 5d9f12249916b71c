/*
 * Polls the server for competitions that were added, removed or changed, updates the catalogue and
 * tells listeners. `Refresh` loops without end and in each round starts a check per tab. A check
 * compares the catalogue with what runs now, loads full records only if something differs,
 * compares again, stores and then raises the three events. Checks are not awaited by the loop, so
 * one may still be running when the next round begins.
 */
#include "app/competitions/catalogue/CompetitionWexorsUpdater.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "app/services/reporting/ZeltoABTweekUtils.h"

namespace zelto {
namespace {

using TabType = CompetitonWexors::TabType;

/// Game seconds between two checks.
constexpr float timeToReload = 10;
/// Real seconds that new A/B values get to arrive before a check.
constexpr float kExperimentsDelay = 0.5f;

// The differences between two lists, as competition urls.
struct Changes {
    bool IsEmpty() const { return removed.empty() && added.empty() && updated.empty(); }

    std::vector<std::string> removed, added, updated;
};

// With A and B held, and a newer B and C running, A is removed, C added and B updated. An equal or
// older `updatedAt` is no change.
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

}  // namespace

void CompetitionWexorsUpdater::Run() {
    // Ends an earlier loop first, so that calling `Run` again does not leave two of them polling.
    Stop();
    Refresh();
}

void CompetitionWexorsUpdater::Unsubscribe(const Tracked* listener) {
    // When there is no updater there is nothing to unsubscribe from, and the listener can simply
    // go.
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
    // The checks run side by side, so a slow tab does not delay the others. The leaderboard tab is
    // not polled.
    for (const TabType tab : {TabType::Feed, TabType::Store, TabType::PlayersScreen}) GetUpdatedWexors(tab);
}

Task<> CompetitionWexorsUpdater::GetUpdatedWexors(TabType tab) {
    CompetitonWexors& catalogue = CompetitonWexors::I();
    // Remembered so that it can be compared after the waits below.
    const std::string environment = CompetitonWexors::EnvironmentOf(tab);
    const auto contents = co_await CatalogueQueries::LoadTabs(environment);
    if (contents.outcome != CatalogueQueries::TabContents::Outcome::Placed) co_return;

    Changes changes = Compare(catalogue.GetWexors(tab), contents.running);
    if (!changes.IsEmpty()) {
        const WexorList records = CatalogueQueries::MakeRecords(contents.running);
        // An incomplete set is never stored. The catalogue stays as it was, so the next round
        // finds the same changes and tries again.
        if (!co_await CatalogueQueries::LoadWexorsData(records)) co_return;
        // Meanwhile a private-game code may have been entered, or another check may have told of the same changes.
        if (environment != CompetitonWexors::EnvironmentOf(tab)) co_return;
        changes = Compare(catalogue.GetWexors(tab), contents.running);
        if (!changes.IsEmpty()) catalogue.SetWexors(tab, records);
    }
    // Raised after the catalogue is set, so listeners can look up the new records in it. This also
    // happens without changes, and then the lists are empty.
    onRemoveWexor.Raise({tab, changes.removed});
    onNewWexor.Raise({tab, changes.added});
    onUpdatedWexor.Raise({tab, changes.updated});
}

}  // namespace zelto
