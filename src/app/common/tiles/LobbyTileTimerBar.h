#pragma once

#include "platform/core/DateTime.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// Shows how long a tile has left.
class LobbyTileTimerBar final : public Component {
public:
    static void Describe(Fields<LobbyTileTimerBar>& layout);

    /// In whole hours and minutes: "51:05 Left".
    void UpdateBar(DateTime start, DateTime end);
    void SetTimeout();

private:
    Ref<Label> text;
    /// Filled by the share of the time that is left. May be absent.
    Ref<Image> remaining;
};

}  // namespace zelto
