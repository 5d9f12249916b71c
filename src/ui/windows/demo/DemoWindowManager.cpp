/*
 * Polls four number keys in each update and sends the window "Red" an open or a close through the
 * window manager, animated or forced.
 */
#include "ui/windows/demo/DemoWindowManager.h"

#include "platform/input/Input.h"
#include "ui/windows/Windows.h"

namespace zelto {

void DemoWindowManager::Update() {
    const Input& input = Input::I();
    if (input.KeyDown(KeyOf('1'))) Windows::Open(WindowNames::kRed);
    if (input.KeyDown(KeyOf('2'))) Windows::CloseForwards(WindowNames::kRed);
    if (input.KeyDown(KeyOf('3'))) QXL_WindowManager::I().OpenWindow({}, {}, WindowNames::kRed, true, true);
    if (input.KeyDown(KeyOf('4'))) Windows::CloseAtOnce(WindowNames::kRed);
}

}  // namespace zelto
