#pragma once

#include <string>

#include "app/common/links/Links.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"

namespace zelto {

/// A picture whose button opens a link. Without a link the button is dead.
class ImageWithUrl final : public Component {
public:
    static void Describe(Fields<ImageWithUrl>& layout) {
        layout.Required("button", &ImageWithUrl::button);
        layout.Handler("OnClick", &ImageWithUrl::OnClick);
    }

    void SetUrl(std::string link) {
        url = std::move(link);
        button->SetInteractable(!url.empty());
    }

private:
    void OnEnable() override { SetUrl(url); }
    void OnClick() const { Links::Open(url); }

    Ref<Button> button;
    std::string url;
};

}  // namespace zelto
