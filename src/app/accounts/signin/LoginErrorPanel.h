/*
 * Declares the sign-in's error window, which is opened through its static methods with a `Content`
 * for texts, picture and button action. The defaults stand for whatever a caller leaves out, so a
 * caller may name just a title, one message and an action.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace zelto {

class Image;
class Label;
template <class T>
class Fields;

/// The error window of the sign-in.
class LoginErrorPanel final : public Component {
public:
    /// In the order of the layout's pictures.
    enum class Banner { Phone, Name };

    /// The texts are string keys.
    struct Content {
        // `Phone` is 0 and `Name` is 1, matching the pictures' places.
        Banner banner = Banner::Phone;
        std::string title = "lbl_oops";
        std::string message1;
        std::string message2;
        std::string commit = "btn_ok";
        std::function<void()> onOKClick;
    };

    static void Describe(Fields<LoginErrorPanel>& layout);
    static void Show(Content content);
    static void ShowUnknownError(std::function<void()> onOKClick = {});

private:
    void OnEnable() override;
    void Fill(Content content);
    void OnButtonOKClick();

    std::vector<SpritePtr> banners;
    Ref<Image> bannerImage;
    Ref<Label> titleText, messageText1, messageText2, commitText;
    std::function<void()> onOKClick;
};

}  // namespace zelto
