/*
 * Collects small rules of the store and its rewards that need no runtime: reading tags from
 * product names, merging prizes, placing tiers and choosing which items show an amount. The
 * functions are called directly with plain values.
 */
#include <gtest/gtest.h>

#include "app/competitions/play/ArcadeTournamentScoreScreen.h"
#include "app/rewards/items/ArcadeItemUtils.h"
#include "app/rewards/prizes/ClaimMysteryBoxPanel.h"
#include "app/store/StoreTags.h"

namespace zelto {
namespace {

TEST(StoreTagsTest, ReadsTheFirstTagAndRejectsImpossiblePlaces) {
    EXPECT_EQ(StoreTags::GridPlaceOf("A[grid:2,pos:3-1][grid:1,pos:1-1]"), (StoreTags::GridPlace{2, 3, 1}));
    // Places count from 1, so a 0 on either side is refused. Numbers too large for an integer must
    // give no place instead of wrapping or throwing.
    for (const char* name : {"A", "[grid:1,pos:0-1]", "[grid:1,pos:1-0]", "[grid:99999999999,pos:1-1]",
                             "[grid:1,pos:99999999999-1]", "[grid:1,pos:1]"}) {
        EXPECT_FALSE(StoreTags::GridPlaceOf(name)) << name;
    }
    EXPECT_EQ(StoreTags::ItemRefOf("[itemRef:a,b_1][itemRef:c]"), "a,b_1");
    // An unclosed tag a million characters long has to end in a plain miss. A matcher that
    // recurses for each character, as std::regex may, could run out of stack here.
    EXPECT_FALSE(StoreTags::ItemRefOf("[itemRef:" + std::string(1'000'000, 'a')));
}

TEST(MysteryBoxTest, RepeatedPrizesBecomeOneWithTheirCount) {
    const Json prizes = Json::Parse(R"([{"prizeRef": "a"}, {"prizeRef": "b", "amount": 3}, {"prizeRef": "a"}])");
    // A prize without an amount counts as one, so the two "a" entries make 2. The order is that of
    // first appearance.
    EXPECT_EQ(Json::ArrayOf(ClaimMysteryBoxPanel::MergePrizes(prizes)).Dump(),
              R"([{"prizeRef":"a","amount":2},{"prizeRef":"b","amount":3}])");
}

TEST(TournamentRulesTest, TiersSpreadOverTheEmojiPlaces) {
    // With four tiers the places run from 70 for tier 0 down to 10 for tier 3. A tier outside the
    // range, or a count of 0, gives 0 and must not divide by it.
    const int cases[][3] = {{0, 4, 70}, {3, 4, 10}, {0, 8, 80}, {0, 9, 90}, {-1, 4, 0}, {4, 4, 0}, {0, 0, 0}};
    for (const auto& [tier, count, place] : cases) {
        EXPECT_EQ(ArcadeTournamentScoreScreen::EmojiPlace(tier, count), place) << tier << " of " << count;
    }
}

TEST(TournamentRulesTest, OnlyCurrenciesAreShownWithAnAmount) {
    EXPECT_TRUE(ArcadeItemUtils::ShouldRewardItemShowValue("soft_currency_1"));
    for (const char* code : {"box_1", "unlock_stage", "prize_sun", "souvenir_kite"}) {
        EXPECT_FALSE(ArcadeItemUtils::ShouldRewardItemShowValue(code)) << code;
    }
}

}  // namespace
}  // namespace zelto
