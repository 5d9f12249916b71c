/*
 * Fills two quest lists from a stage and the player's progress, and switches between them by tab.
 * Init rebuilds both lists at once, so changing tabs only toggles which one is visible and
 * scrolled. The selected tab lives in tabIndex, which the theme callback of the tab buttons reads
 * as well. Enabling the screen applies the same tab again, which also returns its list to the top.
 */
#include "app/rewards/missions/StageQuestScreen.h"

#include "app/rewards/quests/QuestItem.h"
#include "app/rewards/quests/Quests.h"
#include "app/services/theme/ThemeItem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/windows/Windows.h"

namespace zelto {

void StageQuestScreen::Describe(Fields<StageQuestScreen>& layout) {
    layout.Required("activeTabColor", &StageQuestScreen::activeTabColor);
    layout.Required("inactiveTabColor", &StageQuestScreen::inactiveTabColor);
    layout.Required("mainTabButton", &StageQuestScreen::mainTabButton);
    layout.Required("sideTabButton", &StageQuestScreen::sideTabButton);
    layout.Required("mainContent", &StageQuestScreen::mainContent);
    layout.Required("sideContent", &StageQuestScreen::sideContent);
    layout.Required("scrollRect", &StageQuestScreen::scrollRect);
    layout.Required("questCompletedTemplate", &StageQuestScreen::questCompletedTemplate);
    layout.Required("questCurrentTemplate", &StageQuestScreen::questCurrentTemplate);
    layout.Required("questLockedTemplate", &StageQuestScreen::questLockedTemplate);
    layout.Handler("SetTabIndex", &StageQuestScreen::SetTabIndex);
    layout.Handler("OnButtonCloseClicked", &StageQuestScreen::OnButtonCloseClicked);
}

void StageQuestScreen::OnCreate() {
    for (const Ref<CustomThemeItem>& button : {mainTabButton, sideTabButton}) {
        // The buttons call back into this screen for their theme, so the answer follows tabIndex
        // instead of being stored in them.
        button->customThemeTypeFunc = std::bind_front(&StageQuestScreen::AutoTabButtonThemeCorrector, this);
    }
}

void StageQuestScreen::Init(const Json& stage, const Json& progress) {
    // FillList only appends, so rows of an earlier stage would otherwise remain.
    ClearQuests();
    FillList(mainContent->GetNode(), stage["mainQuests"], progress["activeMainQuest"], stage["collectiblesUI"]);
    FillList(sideContent->GetNode(), stage["sideQuests"], progress["activeSideQuest"], stage["collectiblesUI"]);
    SetTabIndex(kMainTab);
}

void StageQuestScreen::ClearQuests() {
    mainContent->GetNode().DestroyChildren();
    sideContent->GetNode().DestroyChildren();
}

// Sorts each quest by its position relative to the active one. For a list A, B, C, D with C
// active, A and B are completed, C is current and D is locked.
void StageQuestScreen::FillList(Node& list, const Json& questRefs, const Json& activeQuest,
                                const Json& collectiblesUI) {
    const std::vector<Json> references = questRefs.Items();
    // Yields the end when the active quest is not in this list, which the test for locked below
    // relies on.
    const auto active = std::ranges::find(references, activeQuest["questRef"]);
    for (auto reference = references.begin(); reference != references.end(); ++reference) {
        const auto quest = Quests::Find(reference->AsString());
        // A reference without a quest gets no row but keeps its position, so its neighbours'
        // states do not shift.
        if (!quest) continue;
        const bool locked = active == references.end() || reference > active;
        const bool completed = !locked && reference < active;
        const Template& row = locked ? questLockedTemplate : completed ? questCompletedTemplate : questCurrentTemplate;
        // Only the current row carries progress; finished and locked rows show none.
        const bool current = !locked && !completed;
        row.Instantiate<QuestItem>(list).Init(collectiblesUI, *quest, current ? activeQuest["amount"].AsInt() : 0,
                                              current ? Quests::NeededAmount(*quest) : 0, completed, locked);
    }
}

// Expects kMainTab or kSideTab; any other value would hide both lists.
void StageQuestScreen::SetTabIndex(int index) {
    // Must be set first, because AutoTabButtonThemeCorrector, called in the loop below, reads it.
    tabIndex = index;
    mainContent->SetActive(tabIndex == kMainTab);
    sideContent->SetActive(tabIndex == kSideTab);
    for (const Ref<CustomThemeItem>& button : {mainTabButton, sideTabButton}) {
        const bool isSelected = AutoTabButtonThemeCorrector(*button) == ThemeType::Usually;
        // The tab's label has to be the first child of the button in the layout.
        button->GetNode().Child(0).GetComponent<Label>()->SetColor(isSelected ? activeTabColor : inactiveTabColor);
        button->UpdateThemeItem();
    }
    scrollRect->SetContent((tabIndex == kMainTab ? mainContent : sideContent).Get());
    // A vertical position of 1 is the top of the list.
    scrollRect->SetNormalizedPosition({0, 1});
}

ThemeType StageQuestScreen::AutoTabButtonThemeCorrector(const CustomThemeItem& button) const {
    const Ref<CustomThemeItem>& selected = tabIndex == kMainTab ? mainTabButton : sideTabButton;
    // Compares addresses, so it has to be given the very button that this screen holds, not a
    // copy.
    return &button == selected.Get() ? ThemeType::Usually : ThemeType::Dark;
}

void StageQuestScreen::OnButtonCloseClicked() {
    Windows::CloseForwards(WindowNames::kStageQuestScreen);
}

}  // namespace zelto
