#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class Button;

/// Shows what the collector gave, and flies it to the top bar. The player state of the claim's reply is held back until
/// the window closes, so that the bar's counts rise with the flight.
class ClaimTimeBonusPanel final : public Component {
public:
    static void Describe(Fields<ClaimTimeBonusPanel>& layout);
    /// Opens the scene's window, if it has one, with the data of the claim's reply to the event `order`.
    static void Show(const std::string& json, int order);

    void Init(std::string json, int order);

private:
    void OnEnable() override;
    void OnDisable() override { TakePlayerState(); }

    void OnButtonOKClick();
    Routine IEAnimation();
    /// Null when that currency has no row.
    Node* GetWinItem(const std::string& currency) const;
    /// Once, and not over a newer state, which holds the rewards already.
    void TakePlayerState();

    Ref<Node> winItemContent;
    /// The top bar's.
    Ref<Node> fxCurrencyParent;
    Template winItemTemplate, fxCurrencyPrefab;
    Ref<Button> buttonClaim;
    std::string userInfosJson;
    /// That of the claim's reply, which `GamesparksConfigUpdater::TakePlayerState` takes.
    int stateOrder = 0;
};

}  // namespace zelto
