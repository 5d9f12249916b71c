/*
 * Keeps a row of star toggles in step with one rating, whether it comes from code or from a click,
 * since both go through `Init`.
 */
#include "app/competitions/play/RatingPanel.h"

#include "platform/layout/Fields.h"
#include "platform/widgets/Toggle.h"

namespace zelto {

void RatingPanel::Describe(Fields<RatingPanel>& layout) {
    layout.Required("stars", &RatingPanel::stars);
    layout.Required("backStars", &RatingPanel::backStars);
    layout.Handler("OnStar_Click", &RatingPanel::Init);
}

void RatingPanel::Init(int rating) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        // A rating of 3 turns on index 2 alone; 0 matches no index, so all go off.
        stars[index]->SetIsOn(index + 1 == rating);
        backStars.at(index)->SetActive(index + 1 != rating);
    }
}

void RatingPanel::Enable(bool enable) {
    for (const Ref<Toggle>& star : stars) star->SetEnabled(enable);
}

}  // namespace zelto
