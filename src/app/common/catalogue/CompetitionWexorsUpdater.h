#pragma once

#include <string>
#include <vector>

#include "app/common/catalogue/CompetitonWexors.h"
#include "foundation/GlobalSingletonBehaviour.h"
#include "platform/core/Event.h"

namespace zelto {

struct CompetitionWexorsUpdate {
    CompetitonWexors::TabType type;
    /// The urls of the competitions concerned; often none.
    std::vector<std::string> updatedWexorsIDs;
};

/// Keeps the catalogue's feed, store and players-screen lists current while the lobby is on screen.
///
/// Every check of a tab that succeeds raises all three events in the order they stand here, even with nothing to tell.
/// By then the catalogue holds the new list, whose records are all new and complete. A failed check changes nothing.
class CompetitionWexorsUpdater final : public GlobalSingletonBehaviour<CompetitionWexorsUpdater> {
public:
    /// Checks after half a second, and from then on about every ten seconds.
    void Run();
    /// Checks that are under way still take effect.
    void Stop() { StopAllRoutines(); }
    /// Starts one check of each tab.
    void TryUpdateWexors();

    /// Takes the listener off all three events, if there is an updater.
    static void Unsubscribe(const Tracked* listener);

    Event<const CompetitionWexorsUpdate&> onRemoveWexor;
    Event<const CompetitionWexorsUpdate&> onNewWexor;
    Event<const CompetitionWexorsUpdate&> onUpdatedWexor;

private:
    Routine Refresh();
    Task<> GetUpdatedWexors(CompetitonWexors::TabType tab);
};

}  // namespace zelto
