#pragma once

#include <memory>
#include <string>

#include "platform/layout/Template.h"

namespace zelto {

class FXCurrencySimple;

/// Tokens or tickets that the backend has granted and the player state does not show yet. Icons carry them to the top
/// bar, which counts each one in; then the whole amount is added to the player state, once.
///
/// A newer player state from the backend holds the amount already, so from then on the icons change nothing.
class Payout : public std::enable_shared_from_this<Payout> {
public:
    /// From the start of one of a window's payouts to that of the next.
    static constexpr float kSecondsApart = 1;
    /// Far more than can leave before a window closes.
    static constexpr int kMostIcons = 1000;

    /// `stateRevision` is that of the player state which lacks the amount.
    /// Null for an amount of 0 or less, and for whatever the scene's top bar does not count.
    static std::shared_ptr<Payout> Create(const std::string& currency, int amount, int stateRevision);
    /// The same for an amount that the caller brings into the player state by itself: its icons change nothing.
    static std::shared_ptr<Payout> CreateForShow(const std::string& currency, int amount);

    /// Sends one icon for each unit, up to `mostIcons`, from a point of the world. The effect removes itself.
    Ref<FXCurrencySimple> Stream(const Template& effect, Node& parent, Vec3 from, int mostIcons = kMostIcons);
    /// The same as one burst, from where the template puts it.
    void Burst(const Template& effect, Node& parent, int mostIcons);
    /// Adds the amount now, without waiting for the icons.
    void Settle();

private:
    Payout(std::string currency, int amount, int stateRevision)
        : currency(std::move(currency)), amount(amount), stateRevision(stateRevision) {}

    template <class Effect>
    void Launch(Effect& effect, int mostIcons, float speed);
    bool IsOwed() const;
    void CountIcon();

    std::string currency;
    int amount;
    int stateRevision;
    int iconsLanded = 0;
    bool settled = false;
};

}  // namespace zelto
