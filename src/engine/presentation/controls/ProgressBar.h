#pragma once

#include "platform/scene/Component.h"

namespace zelto {

class Image;
template <class T>
class Fields;

/// Slides a fill over a background of the same width, which clips it.
class ProgressBar final : public Component {
public:
    static void Describe(Fields<ProgressBar>& layout);

    /// The bar is empty for a `maxValue` of 0.
    void RefreshUI(float value, float maxValue);

    Ref<Image> Fill, Background;
};

}  // namespace zelto
