#pragma once

#include <optional>
#include <string>

#include "platform/graphics/Texture.h"
#include "platform/layout/Fields.h"

namespace zelto {

class AvatarDisc;

/// The `<OwnAvatar>` piece: the signed-in player's picture in their frame, following every change of either.
class OwnAvatar final : public Component {
public:
    static void Describe(Fields<OwnAvatar>& layout);

    /// Shows another frame, or none, until the piece is next enabled.
    void PreviewFrame(const TexturePtr& picture);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();
    Task<> Load();

    Ref<AvatarDisc> disc;
    Ref<Node> spinner;
    /// The href of the frame that is shown, once it has come.
    std::optional<std::string> shownFrame;
    bool isPreviewing = false;
    Task<> loading;
};

}  // namespace zelto
