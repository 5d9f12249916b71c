#pragma once

#include "app/competitions/leaderboards/BoardRow.h"
#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

class Image;

/// A row or a podium slot of a board that the backend keeps.
class ArcadeLeaderboardItem : public BoardRow {
public:
    static void Describe(Fields<ArcadeLeaderboardItem>& layout) { layout.Include<BoardRow>(); }

    /// `entry` has "userName", "score" and "avatarUrl".
    void Init(int place, const Json& entry);
};

/// A tournament's row, which also shows the prize tier of its place.
class ArcadeTournamentLeaderboardItem final : public ArcadeLeaderboardItem {
public:
    static void Describe(Fields<ArcadeTournamentLeaderboardItem>& layout);

    void SetTier(int number, SpritePtr icon);
    void SetTierEmpty();

private:
    Ref<Image> tierIcon;
    Ref<Label> tierText;
};

}  // namespace zelto
