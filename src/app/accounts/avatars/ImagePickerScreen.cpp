/*
 * Offers the bundled avatars and the user's own pictures as clickable tiles, and answers the
 * `ImagePicker` with the chosen file. The bundled grid is filled once on creation, the user's grid
 * anew each time the screen is enabled. Both kinds of click end in `Select`, which closes the
 * window and passes on a path; a bundled drawing is first written out as a PNG to have one.
 */
#include "app/accounts/avatars/ImagePickerScreen.h"

#include "app/accounts/avatars/ThumbnailMaker.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Resources.h"
#include "platform/device/ImagePicker.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBundledAvatars = "art/avatars";
constexpr float kBundledEdge = 512;
constexpr std::size_t kMostPictures = 200;
constexpr int kThumbnailEdge = 192;

void ShowOn(Node& tile, SpritePtr picture) {
    tile.FindDescendant("Thumbnail")->GetComponent<Image>()->SetSprite(std::move(picture));
}

}  // namespace

void ImagePickerScreen::Describe(Fields<ImagePickerScreen>& layout) {
    layout.Required("avatarGrid", &ImagePickerScreen::avatarGrid);
    layout.Required("pictureGrid", &ImagePickerScreen::pictureGrid);
    layout.Required("noPictures", &ImagePickerScreen::noPictures);
    layout.Required("tile", &ImagePickerScreen::tile);
}

void ImagePickerScreen::AnswerPicker() {
    // The window manager is the subscriber, since this method is static and has no screen at hand:
    // the request itself opens one.
    Service<ImagePicker>().browsing.Subscribe(&QXL_WindowManager::I(), [] { Windows::Open(kWindow); });
}

void ImagePickerScreen::OnCreate() {
    for (const std::string& name : Service<Resources>().List(kBundledAvatars)) {
        const SpritePtr avatar = Sprite::Load(name);
        // The handler captures the sprite pointer by value, so the drawing is still there when the
        // tile is clicked.
        ShowOn(AddTile(*avatarGrid, fs::path(name).filename(), [this, avatar] { SelectBundled(*avatar); }), avatar);
    }
}

// Puts up all tiles first and fills in their thumbnails afterwards. With files A, B and C, three
// named tiles can be clicked at once, and B's thumbnail is not asked for until A's is shown.
Routine ImagePickerScreen::ShowUserPictures() {
    const std::vector<fs::path> files = Service<ImagePicker>().UserPictures(kMostPictures);
    noPictures->SetActive(files.empty());
    pictureGrid->DestroyChildren();
    std::vector<Ref<Node>> tiles;
    for (const fs::path& file : files) {
        tiles.push_back(AddTile(*pictureGrid, file.filename(), [this, file] { Select(file); }));
    }
    // A photograph takes several frames' time to decode.
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Asking for one at a time means that a run of this routine has at most one thumbnail
        // outstanding, whatever the number of files.
        std::future<TexturePtr> thumbnail = Service<ThumbnailMaker>().Make(files[index], kThumbnailEdge);
        // A zero wait only polls, so the frame is not held up, and the `get` below finds its
        // result ready.
        co_await Until([&] { return thumbnail.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        ShowOn(*tiles[index], Sprite::Create(thumbnail.get()));
    }
}

Node& ImagePickerScreen::AddTile(Node& grid, std::string name, std::function<void()> onClick) {
    Button& button = tile.Instantiate<Button>(grid);
    button.onClick.Subscribe(this, std::move(onClick));
    button.GetNode().SetName(std::move(name));
    return button.GetNode();
}

void ImagePickerScreen::SelectBundled(const Sprite& avatar) {
    // A pick is a picture file, and the drawings are none.
    const fs::path file = Service<Folders>().cache / "picked-avatar.png";
    // Each bundled pick writes to the same cache file. When writing fails, an empty path goes on
    // to `Select`, so the window still closes and the picker still gets an answer.
    const bool written = Files::WriteText(file, avatar.TextureFor(Vec2(kBundledEdge))->EncodePng());
    Select(written ? file : fs::path());
}

void ImagePickerScreen::Select(const fs::path& file) {
    // A second click while the window is closing must not answer the picker again.
    if (GetComponent<QXL_BaseWindow>()->State() == QXL_WindowStates::Closing) return;
    Windows::Close(kWindow);
    Service<ImagePicker>().Select(file);
}

}  // namespace zelto
