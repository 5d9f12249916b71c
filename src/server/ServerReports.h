#pragma once

#include <string>

#include "platform/core/Event.h"

namespace zelto {

/// What the server layer has to tell analytics: `Service<ServerReports>()`. app/flow connects the listeners.
struct ServerReports {
    /// A balance of the signed-in user: the wallet's name ("el_wallet_amount") and the amount.
    Event<const std::string&, int> walletAmountChanged;
    /// A new player's starting balance: the currency's name and the amount.
    Event<const std::string&, int> initialCurrencyReceived;
    /// The stored state named a user, whose id this carries.
    Event<const std::string&> userLoaded;

    /// The three steps of a sign-in that can fail, each with the user id and an error text.
    using Failure = Event<const std::string&, const std::string&>;
    Failure tokenCheckFailed;
    Failure winsDownloadFailed;
    Failure userDownloadFailed;
    /// The errors of a failed attempt to send the score of a stage or a tournament.
    Event<const std::string&> scoreSendFailed;
};

}  // namespace zelto
