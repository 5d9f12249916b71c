/*
 * Shows or hides a page's panels by trigger and holds the caller until they have all got there.
 * Open notes in panelsNameList the panels that were already showing, and once the wait is over it
 * records in panelsInfoList the flags of those on show. Close needs both notes to tell a panel it
 * must leave showing from one it must hide. Panels are held by references that can become empty,
 * so they are tested before use.
 */
#include "ui/windows/pages/ZB_WindowPage.h"

#include "platform/widgets/CanvasGroup.h"

namespace zelto {
namespace {

// The condition owns its copy of the list, since it is checked after this function has returned. A
// panel that is gone counts as done, so it cannot hold up the wait, and an empty list is done at
// once.
Wait UntilAll(std::vector<Ref<ZB_Window>> panels, bool showed) {
    return Until([panels = std::move(panels), showed] {
        return std::ranges::all_of(panels, [&](const auto& panel) { return !panel || panel->IsShowed() == showed; });
    });
}

ZB_WindowInfo FillPanelInfo(ZB_Window& panel) {
    const auto* group = panel.GetComponent<CanvasGroup>();
    // Without a canvas group both flags are recorded as false.
    return {panel, group && group->Interactable(), group && group->BlocksRaycasts()};
}

}  // namespace

void ZB_WindowPage::Describe(Fields<ZB_WindowPage>& layout) {
    layout.Required("page", &ZB_WindowPage::name);
    layout.Optional("panels", &ZB_WindowPage::panels);
}

std::vector<ZB_Window*> ZB_WindowPage::Panels() const {
    std::vector<ZB_Window*> alive;
    for (const auto& panel : panels) {
        if (panel) alive.push_back(panel.Get());
    }
    return alive;
}

ZB_Window* ZB_WindowPage::FindPanel(const std::string& panelName) const {
    const auto found =
        std::ranges::find_if(panels, [&](const auto& panel) { return panel && panel->GetNode().Name() == panelName; });
    return found == panels.end() ? nullptr : found->Get();
}

ZB_WindowPage::Triggers ZB_WindowPage::ForEveryPanel(const std::string& trigger) const {
    Triggers triggers;
    for (const ZB_Window* panel : Panels()) {
        // FindPanel returns the first panel of a name, so a second one with the same name gets no
        // entry. Otherwise the first would be triggered twice.
        if (FindPanel(panel->GetNode().Name()) == panel) triggers.emplace_back(panel->GetNode().Name(), trigger);
    }
    return triggers;
}

Task<> ZB_WindowPage::Open(Triggers triggers, bool forced) {
    std::vector<Ref<ZB_Window>> showing;
    for (const auto& [panelName, trigger] : triggers) {
        ZB_Window* panel = FindPanel(panelName);
        if (!panel) continue;
        showing.emplace_back(panel);
        if (panel->IsShowed()) {
            // A panel already on show gets no trigger. Its name is kept for Close, and it is made
            // interactive because a modal page may have switched it off.
            panelsNameList.insert(panelName);
            panel->SetInteractive(true);
        } else {
            forced ? panel->ForceShow(trigger) : panel->Show(trigger);
        }
    }
    co_await UntilAll(showing, true);
    // Must follow the wait, as it drops the panels that are not showing. With panels A and B and a
    // trigger for A alone, B is dropped unless something else shows it.
    UpdateInfoPanels();
    isOpen = true;
}

Task<> ZB_WindowPage::Close(Triggers triggers, bool forced) {
    std::vector<Ref<ZB_Window>> hiding;
    for (const auto& [panelName, trigger] : triggers) {
        ZB_Window* panel = FindPanel(panelName);
        if (!panel) continue;
        const auto info = std::ranges::find(panelsInfoList, Ref(panel), &ZB_WindowInfo::window);
        // The erase comes first in the condition, so the name is forgotten whether or not a record
        // is found. If A was showing before this page opened A and B, closing leaves A and hides
        // B.
        if (panelsNameList.erase(panelName) > 0 && info != panelsInfoList.end()) {
            panel->SetInteractive(info->previousValueBlocksRaycasts);
        } else {
            hiding.emplace_back(panel);
            // Touches stop as the hiding starts, not when it ends.
            panel->SetInteractive(false);
            forced ? panel->ForceHide(trigger) : panel->Hide(trigger);
        }
    }
    co_await UntilAll(hiding, false);
    isOpen = false;
}

void ZB_WindowPage::UpdateInfoPanels() {
    std::erase_if(panels, [](const auto& panel) { return !panel || !panel->IsShowed(); });
    panelsInfoList.clear();
    for (ZB_Window* panel : Panels()) {
        // Comes before the flags are read, so the record holds the panel's state after this call.
        panel->SetInteractive(true);
        panelsInfoList.push_back(FillPanelInfo(*panel));
    }
}

void ZB_WindowPage::SetPreviousStatePanels() const {
    for (const ZB_WindowInfo& info : panelsInfoList) {
        auto* group = info.window ? info.window->GetComponent<CanvasGroup>() : nullptr;
        if (!group) continue;
        group->SetInteractable(info.previousValueIntrectable);
        group->SetBlocksRaycasts(info.previousValueBlocksRaycasts);
    }
}

}  // namespace zelto
