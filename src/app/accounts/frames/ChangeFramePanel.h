#pragma once

#include <map>
#include <string>

#include "platform/graphics/Texture.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class OwnAvatar;

/// One choice of the frame picker.
class ChangeFramePanelItem final : public Component {
public:
    static void Describe(Fields<ChangeFramePanelItem>& layout);

    /// Empty for the choice of no frame.
    const std::string& ID() const { return id; }
    /// Without a texture the picture stays as it is.
    void Init(std::string frameId, const TexturePtr& texture);
    void SetSelected(bool selected) { selectorImage->SetActive(selected); }

    Event<ChangeFramePanelItem&> onClick;

private:
    void HandleClick() { onClick.Raise(*this); }

    std::string id;
    Ref<Image> image;
    Ref<Node> selectorImage;
};

/// The frame picker. It keeps the catalogue fresh while it is open.
class ChangeFramePanel final : public Component {
public:
    static void Describe(Fields<ChangeFramePanel>& layout);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { updater.Stop(); }

    void OnUserFramesUpdated();
    void OnUserFrameSpriteUpdated(const std::string& frameId);
    /// Brings the items in line with the catalogue.
    void DrawFrames();
    void InitialSetSelector();
    void Select(ChangeFramePanelItem& item);
    void OnFrameItemClicked(ChangeFramePanelItem& item);
    void HandleSaveButtonClick();

    Ref<OwnAvatar> preview;
    Ref<ChangeFramePanelItem> noFrameItem;
    Template frameItemTemplate;
    Ref<Node> frameItemParent, catalogueSpinner;

    std::map<std::string, Ref<ChangeFramePanelItem>> frameItems;
    Ref<ChangeFramePanelItem> selectedFrame;
    /// The player has tapped an item during this opening; until then the selection follows their present frame.
    bool hasChosen = false;
    Routine updater;
};

}  // namespace zelto
