#include "platform/device/ShareSheet.h"

#include "platform/input/Input.h"

namespace zelto {

void ShareSheet::Share(const SharedMessage& message) {
    Input::I().SetClipboard(message.text);
    shared.Raise(message);
}

}  // namespace zelto
