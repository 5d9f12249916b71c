#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// The window "ExtraScreen": the player's extra lives, the bonus lives that the server granted of late, and the way to
/// buy more. Open it with `Open`, which tells it where the player came from.
class ExtraLifeScreen final : public Component {
public:
    enum class Source { ProfileScreen, SideMenu, LobbyScreen, DeepLink };

    static constexpr const char* kWindow = "ExtraScreen";

    static void Describe(Fields<ExtraLifeScreen>& layout);
    static std::string NameOf(Source source);
    /// Opens the scene's window, if it has one.
    static void Open(Source source);

    /// Goes with the window's view event.
    Source extraLifeScreenSource = Source::ProfileScreen;

private:
    void OnEnable() override;
    void ShowBonuses();
    void OnButtonStoreClicked();

    Ref<Label> extraLivesText;
    Ref<Node> bonusContainer, noBonusText;
    Template bonusTemplate;
};

}  // namespace zelto
