#pragma once

#include "app/competitions/leaderboards/BoardRow.h"
#include "platform/core/Json.h"
#include "platform/graphics/Sprite.h"

namespace zelto {

class BoardList;
class Image;

/// A row or a podium slot of a board that the backend keeps.
class ArcadeLeaderboardItem : public BoardRow {
public:
    static void Describe(Fields<ArcadeLeaderboardItem>& layout) { layout.Include<BoardRow>(); }

    /// The entries of a board reply, from place 1 to the first gap, and no more than 100.
    static std::vector<Json> EntriesOf(const Json& reply);
    /// Makes `list` show those entries, and answers the row of each.
    static std::vector<ArcadeLeaderboardItem*> ShowEntries(BoardList& list, const std::vector<Json>& entries);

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
