#pragma once

#include <functional>
#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Task.h"

namespace zelto {

class PrizeAppearAnimation;

/// What the windows beneath the lobby ask of it: a tab, a visit to the store, the lives. The lobby screen answers.
class Lobby : public Component {
public:
    static constexpr int kArcadeTab = 0, kFeedTab = 1, kStoreTab = 2, kProfileTab = 3, kTournamentsTab = 4;

    /// The scene's lobby, open or not. It tests false in a scene that has none.
    static Ref<Lobby> Find();
    /// Answers whether the player is unverified, and then opens the window that asks them to verify.
    static bool AskToVerify();

    /// Asks for a tab. Only the arcade and the store are open to an unverified player. The feed and the tournaments
    /// both lead to the tournaments if there are any, else to the feed if it has a game, else nowhere.
    virtual void OnClickTab(int index) = 0;
    /// Brings the lobby to the front, showing the store, whose close control then runs `onClose`.
    virtual void VisitStore(std::function<void()> onClose) = 0;
    /// True while it waits for its tabs and the player.
    virtual bool IsLoading() const = 0;
    /// Whether the free-token strip belongs on the lobby as it is now: on the arcade tab, once unlocked.
    virtual bool OffersTimeBonus() const = 0;
    /// Fetches the count of extra lives, and celebrates if it has grown.
    virtual Task<> UpdateExtraLives() = 0;
    /// Hands the store tab a deep copy of the catalogue's store list.
    virtual void SetCopyWexorsForStore() = 0;
    /// The picture that the feed shows over that competition; null if it has none.
    virtual SpritePtr FeedHeaderSprite(const std::string& url) const = 0;

    virtual const Ref<PrizeAppearAnimation>& GetPrizeAppearAnimation() const = 0;
    virtual const Ref<PrizeAppearAnimation>& PrizeAppearAnimationForBackpack() const = 0;
};

}  // namespace zelto
