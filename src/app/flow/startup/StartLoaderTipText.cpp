#include "app/flow/startup/StartLoaderTipText.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/widgets/Label.h"

namespace zelto {
namespace {

/// The weight of each tip, from tip 1 on.
constexpr int kTipWeights[] = {3, 1, 1, 1, 1, 1, 1, 3, 1, 3, 3, 1, 3, 1, 2, 3, 3, 1, 3, 3, 3, 3, 1, 1, 2, 2};
/// How many lots a tip of weight 1, 2 and 3 has in the draw.
constexpr int randomFactors[] = {5, 15, 30};

int DrawTip() {
    std::vector<int> lots;
    int number = 0;
    for (const int weight : kTipWeights) lots.insert(lots.end(), randomFactors[weight - 1], ++number);
    return lots[Service<Random>().Range(0, static_cast<int>(lots.size()))];
}

}  // namespace

std::string StartLoaderTipText::GetTipKey(int number) {
    return Format("loading_tip_{0:00}", number);
}

void StartLoaderTipText::OnEnable() {
    GetComponent<Label>()->SetText(Localization::GetString(GetTipKey(DrawTip())));
}

}  // namespace zelto
