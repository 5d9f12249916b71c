#pragma once

#include <vector>

#include "platform/layout/Fields.h"
#include "platform/widgets/Graphic.h"

namespace zelto {

/// One button of the lobby's tab bar, which lights up while its tab is shown.
class LobbyTabButton final : public Component {
public:
    static void Describe(Fields<LobbyTabButton>& layout) {
        layout.Required("tab", &LobbyTabButton::tab);
        layout.Required("graphics", &LobbyTabButton::graphics);
        layout.Required("shownColor", &LobbyTabButton::shownColor);
        layout.Required("idleColor", &LobbyTabButton::idleColor);
    }

    void OnTabShown(int tabIndex) {
        for (const Ref<Graphic>& graphic : graphics) graphic->SetColor(tabIndex == tab ? shownColor : idleColor);
    }

private:
    int tab = 0;
    std::vector<Ref<Graphic>> graphics;
    Color shownColor, idleColor;
};

}  // namespace zelto
