/*
 * Plays one small game twice, with and without a tap on the target, and checks that stopping
 * restores the scene and the score for the second run.
 */
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;
using RunTest = GameTest;

TEST_F(RunTest, AGameIsPlayedToItsScoreAndAgainFromItsStart) {
    game.AddNumber("Score", 10);
    game.ScoreFrom("Score");
    game.AddObject("Ball").At(1, 1);
    game.AddObject("Target").At(-2, 0);
    game.Always(On("Ball").Call("MoveRightOverTime", 3.0));
    game.When(On("Target").Call("TouchDown"))
        .Do(OnParameter("Score").Call("Add", 5))
        .Do(On("Target").Call("SetHidden", true));
    game.When(On("Ball").Call("IsRightOfCoordinate", 1.95)).Do(SendScore());

    Play(1);
    Tap(ScreenPoint({-2, 0}));
    Tap(ScreenPoint({-2, 0}));  // Hidden by now, and so not there to touch.
    RunFrames(25);
    EXPECT_THAT(Position("Ball"), Near({4, 1}));
    // 10 from the start and 5 from the first tap. The ball stays beyond 1.95 for many frames, yet
    // one score is sent.
    EXPECT_THAT(Scores(), ElementsAre(15));

    Stop();
    EXPECT_EQ(Position("Ball"), Vec2(1, 1));
    EXPECT_EQ(Property("Target", "Base", "Hidden"), WValue(false));
    Run();
    RunFrames(10);
    EXPECT_THAT(Scores(), ElementsAre(15, 10));
}

}  // namespace
}  // namespace zelto
