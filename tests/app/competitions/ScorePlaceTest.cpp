/*
 * Checks the place worked out from a score and nine decile limits, then that each possible place
 * has its texts and pictures. Places run from 0 to 90 in tens, and the second test walks the same
 * range.
 */
#include "app/competitions/play/ScorePlace.h"

#include "foundation/Localization.h"
#include "platform/core/Format.h"
#include "platform/graphics/Sprite.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using ScorePlaceTest = RuntimeTest;

TEST_F(ScorePlaceTest, ThePlaceIsTheBestDecileThatTheScoreReaches) {
    using Positions = std::array<int, 9>;
    // The expected place is ten times the number of limits that the score reaches: 89.9 reaches
    // eight of the rising ones, so 80. Where the lowest wins, 25 is at or under seven of them, 30
    // to 90, so 70. Limits that are all zero give 90 whichever way the game is won.
    constexpr Positions kRising{10, 20, 30, 40, 50, 60, 70, 80, 90};
    constexpr Positions kFalling{90, 80, 70, 60, 50, 40, 30, 20, 10};
    constexpr Positions kRepeating{10, 20, 30, 40, 50, 60, 60, 60, 90};
    const struct {
        Positions positions;
        float score;
        bool lowestWins;
        int place;
    } cases[] = {
        {kRising, 90, false, 90}, {kRising, 89.9f, false, 80}, {kRising, 9.9f, false, 0}, {kRepeating, 60, false, 80},
        {kFalling, 10, true, 90}, {kFalling, 10.1f, true, 80}, {kFalling, 91, true, 0},   {kRising, 25, true, 70},
        {{}, 7, false, 90},       {{}, 7, true, 90},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CalculatePlace(row.positions, row.score, row.lowestWins), row.place) << "row " << &row - cases;
    }
}

TEST_F(ScorePlaceTest, EveryPlaceHasItsMessagesAndPictures) {
    for (int place = 0; place <= 90; place += 10) {
        for (int message = 1; message <= 8; ++message) {
            // Ten places with eight messages make 80 keys, such as lbl_score_80_3. A missing one
            // shows itself by the key coming back.
            const std::string key = Format("lbl_score_{0}_{1}", place, message);
            EXPECT_NE(Localization::GetString(key), key);
        }
        for (int picture = 1; picture <= 5; ++picture) {
            EXPECT_TRUE(Sprite::Load(Format("Emojis/{0}/{1}", place, picture))) << place << "/" << picture;
        }
    }
}

}  // namespace
}  // namespace zelto
