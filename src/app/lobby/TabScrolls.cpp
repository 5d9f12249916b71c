/*
 * Carries each tab's list position from one build of the lobby to the next. OnHiding writes it to
 * a process-wide map, and Restore puts it back once the tab is both built and active, whichever of
 * OnBuilt and OnShown comes second.
 */
#include "app/lobby/TabScrolls.h"

#include <map>
#include <string>

#include "platform/core/Services.h"
#include "platform/widgets/ScrollView.h"

namespace zelto {
namespace {

/// In units from the top of each list.
struct KeptScrolls {
    std::map<std::string, Vec2, std::less<>> places;
};

ScrollView* ListOf(Node& tab) {
    return tab.GetComponentInChildren<ScrollView>(Search::IncludeInactive);
}

}  // namespace

void TabScrolls::Rebuild(int tabCount) {
    states.assign(tabCount, {});
}

void TabScrolls::OnBuilt(int index, Node& tab) {
    if (index >= std::ssize(states)) return;
    states[index].built = true;
    Restore(index, tab);
}

void TabScrolls::Restore(int index, Node& tab) {
    if (index >= std::ssize(states)) return;
    State& state = states[index];
    if (!state.built || state.restored || !tab.IsActiveInHierarchy()) return;
    // Set even when no place was kept, because OnHiding records only restored tabs. It also makes
    // later calls do nothing, so showing the tab again does not move the list.
    state.restored = true;
    const auto& places = Service<KeptScrolls>().places;
    const auto kept = places.find(tab.Name());
    if (kept == places.end()) return;
    if (ScrollView* list = ListOf(tab)) list->ScrollTo(kept->second);
}

void TabScrolls::OnHiding(int index, Node& tab) {
    if (index >= std::ssize(states) || !states[index].restored) return;
    if (const ScrollView* list = ListOf(tab)) Service<KeptScrolls>().places[tab.Name()] = list->Scrolled();
}

}  // namespace zelto
