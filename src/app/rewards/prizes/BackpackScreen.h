#pragma once

#include <optional>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// Lists the prize sets of the missions that the player has reached. In the main scene it also offers a mystery box.
class BackpackScreen final : public Component {
public:
    static void Describe(Fields<BackpackScreen>& layout);

    /// Builds the list anew. The prizes that it marks as new count as seen from then on.
    void Init();

private:
    void OnEnable() override;

    /// Answers the ticket bonus of the mission's completed sets.
    int AddMission(const Json& mission);
    void OnButtonCloseClicked();

    Template missionTitleTemplate, prizeSetTemplate, missionLockTemplate;
    Ref<Node> content, getPrizesBtn, spinner;
    Ref<Label> allTicketBonusText;
    /// The shop's entry of the mystery box, if it has one.
    std::optional<Json> product;
};

}  // namespace zelto
