#pragma once

#include <string>

#include "platform/core/Json.h"

namespace zelto {

/// The balances of the player state at one moment. Compared with a player state that the backend sent later, it tells
/// whether a paid request whose reply never came was carried out.
class WalletSnapshot {
public:
    /// Takes the balances of the player state now.
    WalletSnapshot();

    /// A player state from the backend has come since, and holds at least `amount` less of `currency`.
    bool ShowsSpent(const std::string& currency, int amount) const { return ShowsChange(currency, -amount); }
    /// The same with at least `amount` more. A currency that the player state does not list passes.
    bool ShowsGained(const std::string& currency, int amount) const { return ShowsChange(currency, amount); }

private:
    bool ShowsChange(const std::string& currency, int change) const;

    Json balances;
    int revision = 0;
};

}  // namespace zelto
