#pragma once

#include <functional>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// Shows a prize set that the player has completed, with the ticket bonus that it unlocks.
class PrizeSetCompleteScreen final : public Component {
public:
    static void Describe(Fields<PrizeSetCompleteScreen>& layout);

    /// Call it just before opening the window. The prizes join as their pictures arrive.
    void Init(const Json& prizeSetJson);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Clear();
    Task<> AddPrizes(Json prizeRefs);
    void OnButtonCloseClicked();
    void OnButtonGoToBackpackClicked();
    /// Sends the prizes out, closes the window and then calls `callback`, if there is one.
    Routine IEDelayClose(std::function<void()> callback);

    Ref<Label> prizeSetNameText, ticketBonus;
    Template prizeTemplate;
    Ref<Node> prizeContent;
    /// Takes over the prizes on their way out, so that the layout no longer places them.
    Ref<Node> flyingPrizes;
    Ref<Node> outPoint;
    Task<> filling;
    Routine closing;
};

}  // namespace zelto
