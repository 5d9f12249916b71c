/*
 * Rewrites a label every half second with a localised text and a cycling tail of dots.
 */
#include "ui/windows/CyclingDots.h"

#include "foundation/Localization.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

constexpr std::size_t kMostDots = 3;
constexpr float kStepSeconds = 0.5f;

}  // namespace

Routine CycleDots(Label& label, std::string key, std::size_t dots) {
    const std::string text = Localization::GetString(key);
    // From 1 the counts run 1, 2, 3, 0, 1.
    for (;; dots = (dots + 1) % (kMostDots + 1)) {
        label.SetText(text + std::string(dots, '.'));
        co_await Seconds(kStepSeconds);
    }
}

}  // namespace zelto
