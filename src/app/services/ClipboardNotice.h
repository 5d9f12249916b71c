#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Says for a moment that what the player shared is on the clipboard, since the desktop shows no share sheet.
class ClipboardNotice final : public Component {
public:
    static void Describe(Fields<ClipboardNotice>& layout);

private:
    void OnCreate() override;
    void Show();
    void Hide();

    /// Its clip plays whenever it is shown, and calls `Hide` at the end.
    Ref<Node> toast;
};

}  // namespace zelto
