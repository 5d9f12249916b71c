/*
 * Turns a granted amount into flying icons and books it into the player state at most once. Create
 * yields a payout only when the top bar counts the currency; Stream or Burst then launches an
 * effect whose icons call CountIcon as they land and whose end calls Settle. IsOwed guards both,
 * so a booked, outdated or show-only payout still plays but alters nothing.
 */
#include "app/rewards/items/Payout.h"

#include "app/rewards/TopBar.h"
#include "platform/core/Format.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "ui/effects/FXCurrency.h"

namespace zelto {
namespace {

constexpr float kStreamSpeed = 2000;
constexpr float kBurstSpeed = 1500;
constexpr float kIconSizeAtStart = 85;
constexpr float kIconSizeAtBar = 65;

// Adding in double keeps a large balance plus the amount from overflowing int before ToInt.
int BalancePlus(const std::string& currency, int amount) {
    return ToInt(static_cast<double>(GamesparksConfigUpdater::I().GetCurrencyAmount(currency)) + amount);
}

}  // namespace

std::shared_ptr<Payout> Payout::Create(const std::string& currency, int amount, int stateRevision) {
    const Ref<TopBar> bar = TopBar::Find();
    int shown = 0;
    if (amount <= 0 || !bar || !bar->TryGetValueByCurrencyName(currency, shown)) return nullptr;
    return std::shared_ptr<Payout>(new Payout(currency, amount, stateRevision));
}

std::shared_ptr<Payout> Payout::CreateForShow(const std::string& currency, int amount) {
    const std::shared_ptr<Payout> payout = Create(currency, amount, 0);
    // Settled from the start, so the revision of 0 is never compared.
    if (payout) payout->settled = true;
    return payout;
}

template <class Effect>
void Payout::Launch(Effect& effect, int mostIcons, float speed) {
    effect.GetNode().template GetOrAddComponent<FXCurrencyTexture>().SetCurrencyTexture(currency);
    // The callbacks share ownership, so the payout outlives a caller that drops its own pointer
    // while icons fly.
    const auto self = shared_from_this();
    const auto finish = [self, &effect] {
        self->Settle();
        effect.GetNode().Destroy();
    };
    effect.Play(
        std::min(amount, mostIcons), speed, TopBar::Find()->GetCurrencyWorldPosition(currency), kIconSizeAtStart,
        kIconSizeAtBar, [self] { self->CountIcon(); }, finish);
}

Ref<FXCurrencySimple> Payout::Stream(const Template& effect, Node& parent, Vec3 from, int mostIcons) {
    auto& stream = effect.Instantiate<FXCurrencySimple>(parent);
    stream.GetNode().SetPosition(from);
    Launch(stream, mostIcons, kStreamSpeed);
    return stream;
}

void Payout::Burst(const Template& effect, Node& parent, int mostIcons) {
    Launch(effect.Instantiate<FXCurrencyExplosion>(parent), mostIcons, kBurstSpeed);
}

bool Payout::IsOwed() const {
    const auto* config = GamesparksConfigUpdater::IfInited();
    return !settled && config && config->PlayerStateRevision() == stateRevision;
}

void Payout::CountIcon() {
    // With amount 50 and mostIcons 10, the icons count 1 to 10 on top of the balance, and Settle
    // then adds the full 50.
    if (IsOwed()) TopBar::Find()->ForceSetValueByCurrencyName(currency, BalancePlus(currency, ++iconsLanded));
}

void Payout::Settle() {
    if (!IsOwed()) return;
    settled = true;
    GamesparksConfigUpdater::I().ManualChangeUserCurrency(currency, BalancePlus(currency, amount));
}

}  // namespace zelto
