#pragma once

#include "app/services/theme/ThemeColorController.h"
#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class CustomThemeItem;
class RectTransform;
class ScrollView;

/// All quests of a stage, completed, current or locked, on a tab for the main and one for the side quests.
class StageQuestScreen final : public Component {
public:
    static constexpr int kMainTab = 0, kSideTab = 1;

    static void Describe(Fields<StageQuestScreen>& layout);

    /// `progress` is the player's entry of the stage. A list without an active quest among its own is all locked.
    void Init(const Json& stage, const Json& progress);
    void ClearQuests();
    int TabIndex() const { return tabIndex; }
    /// Shows that list from its top.
    void SetTabIndex(int index);

private:
    void OnCreate() override;
    void OnEnable() override { SetTabIndex(tabIndex); }

    void FillList(Node& list, const Json& questRefs, const Json& activeQuest, const Json& collectiblesUI);
    ThemeType AutoTabButtonThemeCorrector(const CustomThemeItem& button) const;
    void OnButtonCloseClicked();

    Color activeTabColor, inactiveTabColor;
    Ref<CustomThemeItem> mainTabButton, sideTabButton;
    Ref<RectTransform> mainContent, sideContent;
    Ref<ScrollView> scrollRect;
    Template questCompletedTemplate, questCurrentTemplate, questLockedTemplate;
    int tabIndex = kMainTab;
};

}  // namespace zelto
