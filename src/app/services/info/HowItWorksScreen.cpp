/*
 * Steps through a row of slides, with a page dot for each and one button at a time: continue, or
 * close on the last slide. Enabling the component starts again at the first slide, and SelectSlide
 * then sets all the visible state from one index.
 */
#include "app/services/info/HowItWorksScreen.h"

#include "app/services/reporting/MixpanelWrapper.h"
#include "content/sound/AudioWrapper.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Image.h"
#include "ui/windows/Windows.h"

namespace zelto {

void HowItWorksScreen::Describe(Fields<HowItWorksScreen>& layout) {
    layout.Required("slides", &HowItWorksScreen::slides);
    layout.Required("toggleImages", &HowItWorksScreen::toggleImages);
    layout.Required("toggleFillSprite", &HowItWorksScreen::toggleFillSprite);
    layout.Required("toggleEmptySprite", &HowItWorksScreen::toggleEmptySprite);
    layout.Required("buttonContinue", &HowItWorksScreen::buttonContinue);
    layout.Required("buttonClose", &HowItWorksScreen::buttonClose);
    layout.Handler("OnButtonContinueClicked", &HowItWorksScreen::OnButtonContinueClicked);
    layout.Handler("OnButtonCloseClicked", &HowItWorksScreen::OnButtonCloseClicked);
}

void HowItWorksScreen::SelectSlide(std::size_t index) {
    currentSlide = index;
    for (std::size_t slide = 0; slide < slides.size(); ++slide) {
        slides[slide]->SetActive(slide == index);
        // There must be at least as many dots as slides, since at() throws for a missing one.
        toggleImages.at(slide)->SetSprite(slide == index ? toggleFillSprite : toggleEmptySprite);
    }
    // With three slides, index 2 gives 3 == 3 and swaps continue for close. That keeps the step in
    // OnButtonContinueClicked within the row.
    const bool isLast = index + 1 == slides.size();
    buttonContinue->SetActive(!isLast);
    buttonClose->SetActive(isLast);
}

void HowItWorksScreen::OnButtonContinueClicked() {
    AudioWrapper::I().PlaySfx("how-next");
    if (currentSlide == 0) MixpanelWrapper::I().OnboardingTutorialViewed("FirstScreen");
    SelectSlide(currentSlide + 1);
}

void HowItWorksScreen::OnButtonCloseClicked() {
    AudioWrapper::I().PlaySfx("how-next");
    // The callback is taken out before it runs, so the next close without a new one closes the
    // window.
    if (onClose) return std::exchange(onClose, {})();
    Windows::Close(WindowNames::kHowItWorksScreen);
}

}  // namespace zelto
