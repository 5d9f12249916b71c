#pragma once

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class BoxTrade;
class Label;

/// Lists the prize sets of the missions that the player has reached. In the main scene it also offers a mystery box.
class BackpackScreen final : public Component {
public:
    static void Describe(Fields<BackpackScreen>& layout);

    /// Builds the list anew. The prizes that it marks as new count as seen from then on.
    void Init();

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Answers the ticket bonus of the mission's completed sets.
    int AddMission(const Json& mission);
    void OnButtonCloseClicked();

    Template missionTitleTemplate, prizeSetTemplate, missionLockTemplate;
    Ref<Node> content, getPrizesBtn;
    Ref<Label> allTicketBonusText;
    Ref<BoxTrade> boxTrade;
};

}  // namespace zelto
