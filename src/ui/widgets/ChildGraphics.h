#pragma once

#include <vector>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RawImage.h"

namespace zelto {

/// The graphics inside a builder's control, which it recolours as one.
class ChildGraphics {
protected:
    template <class Control>
    static void DescribeGraphics(Fields<Control>& layout) {
        layout.Optional("autoFillingChilds", &ChildGraphics::autoFillingChilds);
        layout.Part("images", &ChildGraphics::images);
        layout.Part("rawImages", &ChildGraphics::rawImages);
        layout.Part("texts", &ChildGraphics::texts);
    }

    /// Takes those that are active now, unless the layout lists its own.
    void CollectGraphics(Node& control);
    /// The two exceptions, which may be null, get their colour elsewhere.
    void CrossFadeGraphics(Color color, float seconds, const Graphic* target, const Graphic* checkMark = nullptr) const;

private:
    bool autoFillingChilds = true;
    std::vector<Ref<Image>> images;
    std::vector<Ref<RawImage>> rawImages;
    std::vector<Ref<Label>> texts;
};

}  // namespace zelto
