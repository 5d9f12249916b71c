/*
 * Fills one prize tile and moves it. `Init` sets the texts and the greyness at once, while
 * `LoadIcon` brings the picture later. The growing works on `scaleRoot` and the flight on the
 * item's own node, and both stop the routines running on the item before they start.
 */
#include "app/rewards/prizes/PrizeItem.h"

#include "content/library/ResourceManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/effects/CurvedFlight.h"
#include "ui/effects/Tween.h"

namespace zelto {

void PrizeItem::Describe(Fields<PrizeItem>& layout) {
    layout.Required("iconImage", &PrizeItem::iconImage);
    layout.Required("scaleRoot", &PrizeItem::scaleRoot);
    layout.Optional("nameText", &PrizeItem::nameText);
    layout.Optional("valueText", &PrizeItem::valueText);
    layout.Optional("flagNew", &PrizeItem::flagNew);
    layout.Optional("grayscale", &PrizeItem::grayscale);
}

void PrizeItem::Init(const Json& prizeJson, const std::string& name, int amount) {
    prizeJSON = prizeJson;
    if (nameText) nameText->SetText(name);
    if (valueText) {
        valueText->SetText(std::to_string(amount));
        valueText->SetActive(amount > 1);
    }
    iconImage->SetGrey(amount == 0 ? grayscale : 0);
}

void PrizeItem::Init(const Json& prizeJson, SpritePtr iconSprite, const std::string& name, int amount) {
    iconImage->SetSprite(std::move(iconSprite));
    Init(prizeJson, name, amount);
}

// The reference is taken by value because the coroutine outlives the call: callers pass local
// strings that are gone before the picture arrives.
Task<> PrizeItem::LoadIcon(std::string prizeRef) {
    const SpritePtr picture = co_await ResourceManager::GetPrizeItemSpriteAsync(prizeRef);
    iconImage->SetSprite(picture);
}

void PrizeItem::SetFlagNewActive(bool active) {
    if (flagNew) flagNew->SetActive(active);
}

Routine PrizeItem::StartScaleAnimation(float from, float to, float duration) {
    // This is a plain function, not a coroutine, so the stop happens inside the call and before
    // the new routine exists; it cannot stop the one it returns.
    StopAllRoutines();
    return TweenScale(*this, scaleRoot, Vec3(from), Vec3(to), duration);
}

Routine PrizeItem::StartOutAnimation(Vec3 toPosition, float from, float to, float speed, Callback callback) {
    StopAllRoutines();
    return IEStartOutAnimation(toPosition, from, to, speed, std::move(callback));
}

Routine PrizeItem::IEStartOutAnimation(Vec3 toPosition, float scaleFrom, float scaleTo, float speed,
                                       Callback callback) {
    CurvedFlight flight(GetNode().Position(), toPosition);
    // The wait sits in the loop's step, so the first move happens without a wait, and the arrival
    // leaves the loop without a further frame.
    for (;; co_await NextFrame()) {
        flight.Advance(speed * Time::Delta());
        GetNode().SetPosition(flight.Position());
        // Scale follows the way covered: from 1 to 0.4, a flight half done shows 0.7.
        GetNode().SetLocalScale(Vec3(Lerp(scaleFrom, scaleTo, flight.Progress())));
        if (flight.HasArrived()) break;
    }
    // Kept last, because the callback may destroy this item, as `PrizeAppearAnimation` does; use
    // no member after it.
    if (callback) callback(*this);
}

}  // namespace zelto
