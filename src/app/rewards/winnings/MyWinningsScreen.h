#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// A row of the winnings: one competition.
class WinningItem final : public Component {
public:
    static void Describe(Fields<WinningItem>& layout);

    /// `prize` is in dollars.
    void Init(const std::string& projectTitle, std::optional<DateTime> date, float prize);

private:
    Ref<Label> projectTitleText, dateText, prizeText;
};

/// Lists the player's competitions with the best prize of each: what is known at once, and then what the server says.
class MyWinningsScreen final : public Component {
public:
    static void Describe(Fields<MyWinningsScreen>& layout);

private:
    void OnEnable() override;
    Routine Refresh();
    void OnMyWinningsLoaded();

    Ref<Node> container, noWinsText, failedText;
    Template itemTemplate;
    Ref<Label> fetchingWinningsText;
};

}  // namespace zelto
