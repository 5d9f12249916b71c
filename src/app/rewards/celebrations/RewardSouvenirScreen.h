#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"
#include "ui/windows/QXL_BaseWindow.h"

namespace zelto {

class Image;
class Label;

/// Shows a souvenir just won, and how far it takes the mission's collection.
class RewardSouvenirScreen final : public Component {
public:
    static void Describe(Fields<RewardSouvenirScreen>& layout);

    /// The reward and each entry of `souvenirs` name their souvenir under "item".
    void Init(const Json& unlockedSouvenir, const Json& souvenirs);

    /// Runs when the button starts to close the window.
    WindowAction onClose;

private:
    void OnDisable() override;

    void Clear();
    Task<> Fill(std::string unlockedItem, Json souvenirs);
    void OnButtonAwesomeClicked();

    Ref<Label> unlockedSouvenirNameText;
    Ref<Image> unlockedSouvenirImage;
    Template souvenirTemplate;
    Ref<Node> souvenirParent;
    Task<> filling;
};

}  // namespace zelto
