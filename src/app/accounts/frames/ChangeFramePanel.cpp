/*
 * Draws the frame picker from the catalogue in `UserFramesManager` and saves the choice there.
 * Each opening draws what is already known, asks for a reload and starts the updater; the
 * manager's events then bring items and pictures up to date. The items are kept between openings,
 * keyed by frame id. Until the player taps one, the selection follows the frame they wear.
 */
#include "app/accounts/frames/ChangeFramePanel.h"

#include "app/accounts/avatars/OwnAvatar.h"
#include "app/accounts/frames/UserFramesManager.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Image.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

void Close() {
    Windows::CloseAtOnce(WindowNames::kChangeFramePanel);
}

}  // namespace

void ChangeFramePanelItem::Describe(Fields<ChangeFramePanelItem>& layout) {
    layout.Required("image", &ChangeFramePanelItem::image);
    layout.Required("selectorImage", &ChangeFramePanelItem::selectorImage);
    layout.Handler("HandleClick", &ChangeFramePanelItem::HandleClick);
}

void ChangeFramePanelItem::Init(std::string frameId, const TexturePtr& texture) {
    id = std::move(frameId);
    GetNode().SetName(id);
    if (texture) image->SetSprite(Sprite::Create(texture));
}

void ChangeFramePanel::Describe(Fields<ChangeFramePanel>& layout) {
    layout.Required("preview", &ChangeFramePanel::preview);
    layout.Required("noFrameItem", &ChangeFramePanel::noFrameItem);
    layout.Required("frameItemTemplate", &ChangeFramePanel::frameItemTemplate);
    layout.Required("frameItemParent", &ChangeFramePanel::frameItemParent);
    layout.Required("catalogueSpinner", &ChangeFramePanel::catalogueSpinner);
    layout.Handler("HandleSaveButtonClick", &ChangeFramePanel::HandleSaveButtonClick);
    layout.Handler("HandleCancelButtonClick", Close);
}

void ChangeFramePanel::OnCreate() {
    // This item is not passed to `Init`, so its id stays empty, which the click and save handlers
    // take as no frame.
    noFrameItem->onClick.Subscribe(this, &ChangeFramePanel::OnFrameItemClicked);
    UserFramesManager::I().onUserFramesUpdated.Subscribe(this, &ChangeFramePanel::OnUserFramesUpdated);
    UserFramesManager::I().onUserFrameSpriteUpdated.Subscribe(this, &ChangeFramePanel::OnUserFrameSpriteUpdated);
}

void ChangeFramePanel::OnEnable() {
    hasChosen = false;
    DrawFrames();
    // The spinner is for an empty grid only; with items from an earlier opening the reload runs
    // unseen.
    catalogueSpinner->SetActive(frameItems.empty());
    // `Updater` waits before its first reload, so the opening asks for one itself.
    UserFramesManager::I().LoadFrames();
    updater = UserFramesManager::I().Updater();
}

void ChangeFramePanel::OnUserFramesUpdated() {
    catalogueSpinner->SetActive(false);
    // A reload may end while the panel is closed; `OnEnable` draws its result later.
    if (IsActiveAndEnabled()) DrawFrames();
}

void ChangeFramePanel::OnUserFrameSpriteUpdated(const std::string& frameId) {
    const auto item = frameItems.find(frameId);
    if (item == frameItems.end()) return;
    const TexturePtr texture = UserFramesManager::I().TextureOf(frameId);
    item->second->Init(frameId, texture);
    // The tap may have come before the picture, and the preview was then left alone. This catches
    // up once the picture has loaded.
    if (hasChosen && item->second == selectedFrame) preview->PreviewFrame(texture);
}

void ChangeFramePanel::DrawFrames() {
    UserFramesManager& frames = UserFramesManager::I();
    // Removes the items whose frames have left the catalogue; if the chosen one is among them, the
    // choice first falls back to no frame. With items A and B and a catalogue of B and C, A is
    // destroyed here, B is kept and C is added below.
    std::erase_if(frameItems, [&](const auto& entry) {
        const auto& [id, item] = entry;
        if (frames.Find(id)) return false;
        if (hasChosen && item == selectedFrame) OnFrameItemClicked(*noFrameItem);
        item->GetNode().Destroy();
        return true;
    });
    for (const auto& frame : frames.FrameDatas()) {
        if (!frameItems.contains(frame.id)) {
            auto& item = frameItemTemplate.Instantiate<ChangeFramePanelItem>(*frameItemParent);
            item.Init(frame.id, frames.TextureOf(frame.id));
            item.onClick.Subscribe(this, &ChangeFramePanel::OnFrameItemClicked);
            frameItems[frame.id] = item;
        }
        // Asked at every redraw, so a picture whose load failed gets another chance while the
        // panel is open.
        if (!frames.TextureOf(frame.id)) frames.TryLoadFrameSprite(frame.id);
    }
    // Has to follow the loop, since the item of the worn frame may only just have been made.
    if (!hasChosen) InitialSetSelector();
}

void ChangeFramePanel::InitialSetSelector() {
    // The user's record holds an href, while the items are keyed by id: "/assets/f7" is looked up
    // as "f7". A frame without an item selects the choice of no frame.
    const auto worn = frameItems.find(Strings::Replace(UserData::I().CurrentUser().active_frame, "/assets/", ""));
    Select(worn == frameItems.end() ? *noFrameItem : *worn->second);
}

void ChangeFramePanel::Select(ChangeFramePanelItem& item) {
    if (selectedFrame) selectedFrame->SetSelected(false);
    selectedFrame = item;
    item.SetSelected(true);
}

void ChangeFramePanel::OnFrameItemClicked(ChangeFramePanelItem& item) {
    hasChosen = true;
    Select(item);
    const TexturePtr texture = UserFramesManager::I().TextureOf(item.ID());
    // A real frame without its picture leaves the preview as it is until
    // `OnUserFrameSpriteUpdated`, because a null texture would look like the choice of no frame.
    if (texture || item.ID().empty()) preview->PreviewFrame(texture);
}

void ChangeFramePanel::HandleSaveButtonClick() {
    Close();
    // Without a catalogue "no frame" is selected for want of anything else, and must not take the player's frame off.
    if (!hasChosen && frameItems.empty()) return;
    // The catalogue takes no empty ids, so the choice of no frame finds nothing here and saves an
    // empty href, which takes the frame off.
    const auto* frame = UserFramesManager::I().Find(selectedFrame->ID());
    UserFramesManager::I().SaveActiveFrame(frame ? frame->url : "");
}

}  // namespace zelto
