#pragma once

#include <vector>

#include "platform/layout/Fields.h"
#include "platform/widgets/Widget.h"

namespace zelto {

class GridLayoutGroup;
class Label;
class LobbyTile;

/// Store tiles in square cells, at nine tenths of the list's width. If they all sell one currency, a heading names it.
class LobbyGridGroupItem final : public Widget {
public:
    static void Describe(Fields<LobbyGridGroupItem>& layout);

    /// Takes these tiles in, row by row as their grid tags say; an empty place lets the later ones move up.
    /// The furthest column that a tag names is the last.
    void SetTiles(std::vector<LobbyTile*> tiles);

private:
    void OnEnable() override;
    void LateUpdate() override { TryUpdateSize(); }

    void TryUpdateSize();
    void ShowHeading(const std::vector<LobbyTile*>& tiles);

    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<Label> headingText;
};

}  // namespace zelto
