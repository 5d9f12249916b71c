#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/windows/pages/ZB_Window.h"

namespace zelto {

/// One panel of a page, with its canvas group's flags as they were when the page had opened.
struct ZB_WindowInfo {
    Ref<ZB_Window> window;
    bool previousValueIntrectable = false;
    bool previousValueBlocksRaycasts = false;
};

/// A named group of panels that open and close together. Several pages may share a panel.
class ZB_WindowPage final : public Component {
public:
    /// The animator trigger for each panel, by the name of its node. A name that no panel has is passed over.
    using Triggers = std::vector<std::pair<std::string, std::string>>;

    static void Describe(Fields<ZB_WindowPage>& layout);

    /// True from when its panels have shown until they have hidden.
    bool IsOpen() const { return isOpen; }
    std::vector<ZB_Window*> Panels() const;
    void AddPanel(ZB_Window& panel) { panels.emplace_back(panel); }
    /// The same trigger for all its panels.
    Triggers ForEveryPanel(const std::string& trigger) const;

    /// Ends when the page is open. The panels that are not showing by then leave the page.
    Task<> Open(Triggers triggers, bool forced);
    /// Ends when the page is closed. A panel that another page showed first stays.
    Task<> Close(Triggers triggers, bool forced);
    /// Gives the panels' canvas groups the flags they had when the page had opened.
    void SetPreviousStatePanels() const;

    std::string name;

private:
    ZB_Window* FindPanel(const std::string& panelName) const;
    void UpdateInfoPanels();

    std::vector<Ref<ZB_Window>> panels;
    std::vector<ZB_WindowInfo> panelsInfoList;
    /// The panels that were showing before this page opened.
    std::set<std::string> panelsNameList;
    bool isOpen = false;
};

}  // namespace zelto
