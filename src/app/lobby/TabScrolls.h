#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace zelto {

/// Where the player left the list of each tab. The main scene, and the lobby with it, is built anew after every run, so
/// the places are kept for the whole process, under the tabs' names. A tab takes its place back once it has been
/// built and is shown; until then what it shows is not the player's, and is not kept.
class TabScrolls {
public:
    /// The tabs are being built anew.
    void Rebuild(int tabCount);
    /// The tab has its content.
    void OnBuilt(int index, Node& tab);
    void OnShown(int index, Node& tab) { Restore(index, tab); }
    /// Before the tab is hidden, or goes with the lobby.
    void OnHiding(int index, Node& tab);

private:
    struct State {
        bool built = false;
        bool restored = false;
    };

    void Restore(int index, Node& tab);

    std::vector<State> states;
};

}  // namespace zelto
