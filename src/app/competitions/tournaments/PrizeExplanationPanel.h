#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// Lists the prize tiers of a tournament, and leads on to its leaderboard.
class PrizeExplanationPanel final : public Component {
public:
    static void Describe(Fields<PrizeExplanationPanel>& layout);

    /// `tiers` is the tournament's "tiers" array. Call it before opening the window.
    void Init(std::string ref, std::string name, Json tiers);

private:
    static void OnButtonBackClicked();
    Task<> OnButtonLeaderboardClicked();

    Ref<Label> gameNameText;
    Template tierTemplate;
    Ref<Node> tierContent;

    std::string tournamentRef;
    std::string gameName;
    Json tiersJson;
};

}  // namespace zelto
