#pragma once

#include <filesystem>

#include "platform/graphics/Sprite.h"
#include "platform/layout/Template.h"
#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// The desktop's image picker: a grid of the bundled avatars and one of the user's own pictures.
class ImagePickerScreen final : public Component {
public:
    static constexpr const char* kWindow = "ImagePickerScreen";

    static void Describe(Fields<ImagePickerScreen>& layout);
    /// Has this window answer the `ImagePicker`, for as long as its scene lasts.
    static void AnswerPicker();

private:
    void OnCreate() override;
    void OnEnable() override { ShowUserPictures(); }
    Routine ShowUserPictures();
    Node& AddTile(Node& grid, std::string name, std::function<void()> onClick);
    void SelectBundled(const Sprite& avatar);
    void Select(const std::filesystem::path& file);

    Ref<Node> avatarGrid, pictureGrid, noPictures;
    Template tile;
};

}  // namespace zelto
