#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class Label;

/// The lobby's strip that names the private game in use, and leaves it.
class PrivateGameElement final : public Component {
public:
    static void Describe(Fields<PrivateGameElement>& layout);

    /// Stores the code, or none for the public lobby, and starts the app again so that every list follows. The lobby
    /// then opens on its competitions.
    static void SwitchTo(const std::string& code);

private:
    void OnEnable() override;
    void OnButtonExitClick() { SwitchTo(""); }

    Ref<Label> hostName;
};

}  // namespace zelto
