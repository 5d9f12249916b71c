/*
 * Builds the rules that timed arcade games share: a countdown, its display and four kinds of
 * collectible. The constructor adds the standing rules, and a game then calls the other methods to
 * add its own or to get Actions to put into them. `secondsLeft` ties the clock, the display and
 * Penalty together. `toDeal` ties DealCollectible, which asks for a collectible, to the rules from
 * AddCollectibles, which choose the kind and spawn it.
 */
#include "sandbox/games/ArcadeKit.h"

#include <fmt/format.h>

namespace sandbox::games {
namespace {

struct Collectible {
    std::string_view model;
    std::string_view picture;
    int points;
    Color color;
    std::string_view sound;
    /// The deals that bring it out; the last kind takes all that are left.
    std::vector<int> deals;
};

// The order matters, because the rules are added in it and the last kind has no numbers of its
// own. Deal 4 brings out kRare, deal 12 kEpic and deal 20 kLegendary; deal 1 is on no list and
// falls to kCommon. No number stands in two lists, and after deal 26 every one is kCommon.
const Collectible kCollectibles[] = {
    {kRare, "pickup-rare", 75, kSky, "ding", {4, 9, 15, 23}},
    {kEpic, "pickup-epic", 150, kLilac, "powerup", {12, 26}},
    {kLegendary, "pickup-legendary", 300, kGold, "win", {20}},
    {kCommon, "pickup-common", 25, kGold, "coin", {}},
};

constexpr int kHurrySeconds = 5;

std::string CounterOf(const Collectible& collectible) {
    return fmt::format("NbrOf{}", collectible.model);
}

}  // namespace

// `secondsLeft` is made before the body runs, since the clock and the display build their rules on
// it.
ArcadeKit::ArcadeKit(const Setup& setup, int seconds)
    : GameKit(setup), secondsLeft(Number("Seconds left", static_cast<float>(seconds))) {
    ScoreFrom("Score");
    AddClock();
    AddDisplay(seconds);
    AddCollectibles();
}

void ArcadeKit::AddClock() {
    const Stopwatch sinceTick = AddStopwatch("Since tick");
    When(Begins()).Do(sinceTick.Restart());
    // Clears the mark ahead of the rule that sets it, so that a 1 set below is not wiped at once.
    Always(ticked.Call("SetValue", 0));
    // One second is taken off the stopwatch instead of restarting it, so the excess carries over:
    // at 1.02 seconds, 0.02 remain and the clock does not drift.
    WhilePlaying()
        .And(sinceTick.Over(1))
        .Do({sinceTick.TakeOff(1), secondsLeft.Call("Decrease"), ticked.Call("SetValue", 1)});
    // A Penalty can push the count below zero, so it is set to 0 before the game ends and the
    // display never settles on a negative number.
    WhilePlaying()
        .And(secondsLeft.Call("SmallerThan", 1))
        .Do(secondsLeft.Call("SetValue", 0))
        .Do(End("TIME!", Outcome::Finished));
}

/// The points in the top left corner, the clock in the top right.
void ArcadeKit::AddDisplay(int seconds) {
    // `left` measures from the left edge and `right` mirrors it. With a half width of 3, an inset
    // of 0.87 gives x = -2.13 and x = 2.13.
    const auto left = [&](float inset) { return Vec2(inset - HalfView().x, HalfView().y - 0.36f); };
    const auto right = [&](float inset) { return Vec2(-left(inset).x, left(inset).y); };
    AddOverlay("Points plate", left(0.87f)).Sprite("kit-points", 10);
    AddOverlay("Points", left(1.01f)).With("WScoreLabelBehavior", "Score Label", TextStyle(28, kWhite));
    AddOverlay("Clock plate", right(0.87f)).Sprite("kit-clock", 10);
    AddOverlay("Clock", right(0.43f)).With("WScoreLabelBehavior", "Score Label", TextStyle(22, kWhite));
    AddOverlay("Clock bar", right(1.04f))
        .Scale(0.78f, 0.8f)
        .With("WScoreBarBehavior", "Score Bar",
              {{"Max Value", seconds}, {"Color", kMint}, {"BkgColor", Color::Hex(0x3B3570)}, {"Depth Index", 20}});

    AddRule()
        .Do(On("Points", "Score Label").Call("SetValue", ParameterValue("Score")))
        .Do(On("Clock", "Score Label").Call("SetValue", ParameterValue("Seconds left")));
    // The scene's start is included so that the bar is filled before the first second has passed.
    When(EachSecond())
        .Or(OnSystem().Call("SceneStart"))
        .Do(On("Clock bar", "Score Bar").Call("SetValue", ParameterValue("Seconds left")));
    // The count is in whole seconds, so smaller than 6 means that the warning begins at 5.
    When(EachSecond())
        .And(secondsLeft.Call("SmallerThan", kHurrySeconds + 1))
        .Do(Play("beep"))
        .Do(On("Clock bar", "Score Bar").Call("SetColor", kPink))
        .Do({On("Clock", "Score Label").Call("SetColor", kPink), On("Clock", "Score Label").Call("SetColor2", kPink)});
}

void ArcadeKit::AddCollectibles() {
    const Phrase dealt = Number("Dealt");
    // Added ahead of the rules for the kinds, so that they compare their numbers with the present
    // deal; the first deal is number 1.
    When(toDeal.Call("LargerThan", 0)).Do(dealt.Call("Increase"));
    for (const Collectible& each : kCollectibles) {
        AddNumber(CounterOf(each)).Set("IsInteger", true);
        const float scale = each.model == kCommon ? 0.42f : 0.52f;
        AddModel(each.model).Class("Collectibles").Scale(scale, scale).Circle(0.45f).Trigger().Sprite(each.picture);

        const Rule deal = AddRule();
        for (const int number : each.deals) deal.Or(dealt.Call("Equal", number));
        // A matching number is not enough, because "Dealt" keeps its value after a deal. Lowering
        // `toDeal` marks the request as met, which keeps the kinds that follow from answering it
        // too.
        deal.And(toDeal.Call("LargerThan", 0)).Do({Spawn(each.model, "Dealer"), toDeal.Call("Decrease")});
    }
}

// Only builds the actions; the points are given when a rule that holds them runs.
Actions ArcadeKit::Award(std::string_view at, const Value& points) const {
    Actions actions = PopupGain(at, points);
    actions.push_back(AddPoints(points));
    return actions;
}

Actions ArcadeKit::Penalty(int seconds) {
    Actions actions = Announce(fmt::format("\u2212{} s", seconds));
    // The subtraction has no floor here; the rule in AddClock that ends the game brings a negative
    // count back to 0.
    actions.insert(actions.end(), {secondsLeft.Call("Subtract", seconds), Flash(), Play("hurt")});
    return actions;
}

void ArcadeKit::CollectWith(std::string_view collector) {
    for (const Collectible& each : kCollectibles) {
        // Each kind gets a rule of its own. The clone is removed last, because the ring and the
        // points popup are placed by it.
        WhilePlaying()
            .And(On(each.model).Call("IsTouchingObject", ObjectNamed(collector)))
            .Do(OnParameter(CounterOf(each)).Call("Increase"))
            .Do(Ring(each.model, each.color))
            .Do(Award(each.model, each.points))
            .Do({Play(each.sound), On(each.model).Call("RemoveClone")});
    }
}

Actions ArcadeKit::PlaceCollectible(std::string_view model, Vec2 place) const {
    // The dealer is moved first, as the clone appears where it stands. This bypasses `toDeal`, so
    // it does not advance the sequence of deals.
    return {dealer.Call("SetPosition", Vec3(place, 0)), Spawn(model, "Dealer")};
}

void ArcadeKit::DropCollectibles(const Value& speed) {
    for (const Collectible& each : kCollectibles) {
        const Phrase self = On(each.model);
        ForClonesOf(each.model).Do(self.Call("MoveDownOverTime", speed));
        // The extra 0.3 lets a collectible leave the view before it is removed: with a half height
        // of 5, that happens below -5.3.
        When(self.Call("IsBelowCoordinate", -HalfView().y - 0.3f)).Do(self.Call("RemoveClone"));
    }
}

Actions ArcadeKit::DealCollectible(std::string_view at) const {
    // The caller does not choose the kind; the number of the deal does.
    return {Put("Dealer", at), toDeal.Call("Increase")};
}

}  // namespace sandbox::games
