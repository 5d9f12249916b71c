/*
 * Checks the global parameters, which live as behaviours on one object named "Varialbe" and are
 * read and changed by rules. Numbers, angles and times each keep results in their own range and
 * kind, and random ones draw a new value when their switches say so. Tests call actions or draws
 * directly after Play, or let rules do it over some frames, then read the current value. The last
 * tests look at parameters from outside the rules: by the app and as the source of a score.
 */
#include "engine/core/parameters/WGlobalUserBehavior.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

using ::testing::ElementsAre;

class ParametersTest : public GameTest {
protected:
    std::set<float> Draws(std::string_view name) {
        std::set<float> drawn;
        // Enough draws for every value of the small ranges used here to turn up.
        for (int i = 0; i < 300; ++i) {
            BehaviorOf<WGlobalRandomBehavior>("Varialbe", name).RandomGenerate();
            drawn.insert(Parameter(name));
        }
        return drawn;
    }
};

TEST_F(ParametersTest, SumsKeepToTheirKind) {
    struct Case {
        const char *parameter, *action;
        float argument;
        WValue result;
    };
    game.AddNumber("Real", 6);
    game.AddNumber("Whole", 2.7f).Set("IsInteger", "true");
    game.AddAngle("Angle", 350);
    game.AddTime("Time").Set("DefaultValue", "1.5");
    Play();
    // Run in this order, each from the value the one before left: Real goes 6, 6, 1.5, -3, as
    // dividing by 0 changes nothing. Whole starts at 2, so adding 0.5 still reads 2; too large a
    // number stops at INT_MAX and NAN becomes 0. 350 + 20 wraps to 10, but a full turn reads 360,
    // not 0. Increase adds 1 whatever its argument.
    const Case cases[] = {
        {"Real", "Divide", 0, 6.0f},        {"Real", "Divide", 4, 1.5f},     {"Real", "Multiply", -2, -3.0f},
        {"Whole", "Add", 0.5f, 2},          {"Whole", "Subtract", 3.5f, -1}, {"Whole", "SetValue", 1e20f, INT_MAX},
        {"Whole", "SetValue", NAN, 0},      {"Angle", "Add", 20, 10.0f},     {"Angle", "SetValue", 720, 360.0f},
        {"Angle", "SetValue", -90, 270.0f}, {"Time", "Increase", 0, 2.5f},
    };
    for (const Case& each : cases) {
        Call("Varialbe", each.parameter, each.action, each.argument);
        EXPECT_EQ(Property("Varialbe", each.parameter, "CurrentValue"), each.result) << each.parameter << each.action;
    }
    Stop();
    // Stop brings back the value from the project.
    EXPECT_EQ(Parameter("Real"), 6);
}

TEST_F(ParametersTest, DrawsKeepToTheirBounds) {
    game.AddNumber("Die").Set("IsInteger", true).Set("RandomMinValue", 1).Set("RandomMaxValue", 3);
    game.AddNumber("Debt").Set("IsInteger", true).Set("RandomMinValue", -5).Set("RandomMaxValue", -3);
    game.AddAngle("Compass").Set("RandomUsing4Directions", true);
    game.AddAngle("Slice").Set("RandomMinValue", 370).Set("RandomMaxValue", 400);
    Play();
    EXPECT_THAT(Draws("Die"), ElementsAre(1, 2, 3));
    // Fractions are dropped towards zero, so a draw between -5 and -4 gives -4, and the lower
    // bound itself does not turn up.
    EXPECT_THAT(Draws("Debt"), ElementsAre(-4, -3));
    EXPECT_THAT(Draws("Compass"), ElementsAre(90, 180, 270, 360));
    // Bounds beyond a full turn wrap: 370 to 400 becomes 10 to 40.
    EXPECT_THAT(Draws("Slice"), ::testing::Each(::testing::AllOf(::testing::Ge(10), ::testing::Le(40))));
}

TEST_F(ParametersTest, AWholeDrawUnderAFractionalTopIsEven) {
    // The draw runs to the top plus one, so what lies between the top and the next whole number must not pile up.
    game.AddNumber("Ten").Set("IsInteger", true).Set("RandomMinValue", 0).Set("RandomMaxValue", 10.5);
    game.AddNumber("Below").Set("IsInteger", true).Set("RandomMinValue", -6).Set("RandomMaxValue", -3.5);
    Play();
    for (const auto& [name, least, most] : {std::tuple{"Ten", 0, 10}, std::tuple{"Below", -5, -4}}) {
        std::map<int, int> counts;
        const int each = 2000, kinds = most - least + 1;
        for (int i = 0; i < each * kinds; ++i) {
            BehaviorOf<WGlobalRandomBehavior>("Varialbe", name).RandomGenerate();
            ++counts[static_cast<int>(Parameter(name))];
        }
        ASSERT_EQ(counts.begin()->first, least) << name;
        ASSERT_EQ(counts.rbegin()->first, most) << name;
        for (const auto& [value, count] : counts) EXPECT_NEAR(count, each, each / 10) << name << " drew " << value;
    }
}

TEST_F(ParametersTest, ARandomParameterDrawsWhenItsSwitchesSay) {
    // How many values 31 looks over one second must find. The starting value counts in each: every
    // frame adds 30, a period of 0.45 seconds adds two, at 0.45 and 0.9, and the single use by
    // SetRotation adds one. Testing LargerThan in a condition is no such use.
    const std::map<std::string, std::size_t> distinctValues{{"RandomGenerationAtStart", 1},
                                                            {"RandomGenerationEveryFrame", 31},
                                                            {"RandomGenerationEveryXSeconds", 3},
                                                            {"RandomGenerationAtEventUse", 2}};
    for (const auto& [flag, count] : distinctValues) {
        game.AddNumber(flag).Set("IsRandom", true).Set("RandomGenerationFrequency", 0.45).Set(flag, true);
        game.When(OnParameter(flag).Call("LargerThan", 0));
    }
    game.AddCoord("Spot").Set("IsRandom", true).Set("RandomRect", Rect{10, 20, 1, 1});
    game.AddObject("A");
    game.AtStart()
        .Do(On("A").Call("SetPosition", ParameterValue("Spot")))
        .Do(On("A").Call("SetRotation", ParameterValue("RandomGenerationAtEventUse")));
    Play();
    std::map<std::string, std::set<float>> seen;
    // The first look comes before any frame has run, so 30 frames lie between the first and the
    // last.
    for (int frame = 0; frame <= 30; ++frame, RunFrame()) {
        for (const auto& [flag, count] : distinctValues) seen[flag].insert(Parameter(flag));
    }
    for (const auto& [flag, count] : distinctValues) EXPECT_EQ(seen[flag].size(), count) << flag;
    EXPECT_THAT(Position("A"), Near({10.5f, 20.5f}, 0.5f));
}

TEST_F(ParametersTest, ANewProjectReplacesEveryParameterAlsoOfOneName) {
    game.AddNumber("Twin", 1);
    game.AddNumber("Twin", 2);
    game.AddTime("Twin");
    Play();
    game = Project();
    game.AddNumber("Twin", 3);
    Play();
    std::vector<std::string> parameters;
    for (const WBehavior* parameter : Environment().GetObject("Varialbe")->Behaviors())
        parameters.push_back(parameter->BehaviorClassName());
    // The touch position is not in the project but is there after the load; all three old Twins
    // must be gone.
    EXPECT_THAT(parameters, ElementsAre("WGlobalNumberBehavior", "WGlobalLastTouchPositionBehavior"));
    EXPECT_EQ(Parameter("Twin"), 3);
}

TEST_F(ParametersTest, TheAppCanWatchANumberPastTheEndOfItsRun) {
    game.AddNumber("Gems", 4).Set("IsInteger", true);
    game.AtStart().Do(OnParameter("Gems").Call("Add", 1.5));
    Environment().Watched().ListenToParameters({"Gems"});
    Play(1);
    Stop();
    // The watcher gets the sum with its fraction, although the parameter is a whole number, and
    // keeps it after Stop has reset the scene.
    EXPECT_EQ(Environment().Watched().GetValueOfParameter("Gems"), 5.5f);
}

TEST_F(ParametersTest, AScoreNeedsASource) {
    game.AddAngle("Angle");
    game.ScoreFrom("Angle");
    game.Always(SendScore());
    Play(1);
    // An angle cannot be the source of a score, so nothing is sent.
    EXPECT_THAT(Scores(), ElementsAre());

    game.AddTime("Time", 12.5f);
    game.ScoreFrom("Time");
    Play(3);
    // The rule fires in all three frames, yet one score is sent.
    EXPECT_THAT(Scores(), ElementsAre(12.5f));
    EXPECT_EQ(Property("Leaderboard", "Leaderboard", "SourceClass"), WValue("WGlobalTimeBehavior"));
}

}  // namespace
}  // namespace zelto
