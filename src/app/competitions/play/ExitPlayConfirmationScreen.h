#pragma once

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// Asks before the player gives up a run that was paid for.
class ExitPlayConfirmationScreen final : public Component {
public:
    static void Describe(Fields<ExitPlayConfirmationScreen>& layout);

private:
    static void OnButtonCancelClicked();
    static void OnButtonExitAnywayClicked();
};

}  // namespace zelto
