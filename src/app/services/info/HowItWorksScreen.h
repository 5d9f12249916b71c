#pragma once

#include <functional>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace zelto {

class Image;
template <class T>
class Fields;

/// The slides that explain the app.
class HowItWorksScreen final : public Component {
public:
    static void Describe(Fields<HowItWorksScreen>& layout);

    /// Runs once, in place of closing the window.
    std::function<void()> onClose;

private:
    void OnEnable() override { SelectSlide(0); }
    void SelectSlide(std::size_t index);
    void OnButtonContinueClicked();
    void OnButtonCloseClicked();

    std::vector<Ref<Node>> slides;
    /// One page dot for each slide.
    std::vector<Ref<Image>> toggleImages;
    SpritePtr toggleFillSprite, toggleEmptySprite;
    Ref<Node> buttonContinue, buttonClose;
    std::size_t currentSlide = 0;
};

}  // namespace zelto
