// A race: three shuffled boards of numbers, to be tapped in order. A wrong tap locks the board while the clock runs.

#include <fmt/format.h>

#include "sandbox/games/GameKit.h"
#include "sandbox/games/Projects.h"

namespace sandbox::games {
namespace {

constexpr int kSide = 4, kTileCount = kSide * kSide;
// AddBoards takes these in order, one board each. No size may exceed kTileCount, since just that
// many tiles are made. Together they ask for 8 + 12 + 16 = 36 right taps.
constexpr int kBoardSizes[] = {8, 12, kTileCount};
constexpr float kTilePitch = 0.8f;
constexpr Vec2 kBoardMiddle(0, -0.55f);
constexpr Color kTileColors[] = {kGold, kSky, kPink, kLilac, kMint};
constexpr int kTimeLimit = 75;
constexpr float kLockSeconds = 1, kBreatherSeconds = 0.25f;

// The rules find a tile by this name, so AddTiles, AddShuffle, AddBoards and AddTapping must all
// count from 1.
std::string Tile(int number) {
    return fmt::format("Tile {}", number);
}

/// The referee's counters: "Next" is the number to tap, "Board" the board in play, from 1.
Phrase Counter(std::string_view name) {
    return On("Referee", name);
}

void AddDisplay(GameKit& game) {
    int taps = 0;
    for (const int size : kBoardSizes) taps += size;
    game.AddOverlay("Timer", {0, 2.3f})
        .With("WTimerLabelBehavior", "Timer Label", TextStyle(48, kWhite, {{"Active", false}}));
    game.AddOverlay("Progress", {0, -2.6f})
        .Scale(3, 1.4f)
        .With("WScoreBarBehavior", "Score Bar",
              {{"Max Value", taps}, {"Value", 0}, {"Color", kGold}, {"BkgColor", Color::Hex(0x0A4650)}})
        .With("WTransitionBehavior", "Transition",
              {{"Transition", "In from bottom"}, {"Style", "Bouncy"}, {"Speed", 1.0}});
    game.AddOverlay("Next", {0, 1.56f})
        .With("WLabelBehavior", "Label", TextStyle(26, kGold, {{"Text", ""}, {"Max Width", 300.0}}));
    game.AddOverlay("Lock", kBoardMiddle)
        .Sprite("tap-lock", 40, {{"Opacity", 0.0}})
        .With("WFadeBehavior", "Fade", {{"Fade on start", false}, {"Speed", 0.25}});
    game.ScoreFrom("Timer").Set("Type", "time").Set("Order", "Lower first").Set("Prefix", "Time");

    // The timer has a longer form until it runs, which would not fit the dial.
    game.AddOverlay("Ready", {0, 2.3f})
        .With("WLabelBehavior", "Label", TextStyle(44, kWhite, {{"Text", "READY"}, {"Max Width", 300.0}}))
        .With("WTransitionBehavior", "Transition", {{"Transition", "Scale in"}, {"Style", "Bouncy"}});
    const Phrase timer = On("Timer", "Timer Label");
    game.AtStart().Do(On("Timer").Call("SetHidden", true));
    game.When(game.Begins())
        .Do({timer.Call("SetActive", true), On("Timer").Call("SetHidden", false), On("Ready").Call("SetHidden", true)});
}

// SetText replaces the label and AppendText adds the counter's value to it, so these actions
// belong after the one that changes "Next"; before it they would show the old number.
Actions ShowNext() {
    const Phrase label = On("Next", "Label");
    return {label.Call("SetText", "Tap "), label.Call("AppendText", CounterValue("Referee", "Next"))};
}

void AddTiles(GameKit& game) {
    for (int i = 0; i < kTileCount; ++i) {
        // Subtracting 1.5 centres the 4 by 4 grid on kBoardMiddle: tile 1, in column 0 and row 0,
        // lands at (-1.2, -1.75), and tile 16, in column 3 and row 3, at (1.2, 0.65).
        const Vec2 place = kBoardMiddle + (Vec2(i % kSide, i / kSide) - (kSide - 1) / 2.0f) * kTilePitch;
        game.AddObject(Tile(i + 1))
            .Class("Tiles")
            .At(place.x, place.y)
            .Hidden()
            .With("WButtonBehavior", "Button",
                  {{"Text", std::to_string(i + 1)},
                   {"Font Size", 68},
                   {"Text Color", kInk},
                   {"Size", Vec3(146, 146, 0)},
                   {"Button Color", kTileColors[i % std::size(kTileColors)]},
                   {"Depth Index", 10}})
            .With("WFadeBehavior", "Fade", {{"Fade on start", false}, {"Speed", 0.25}});
    }
}

/// Pairs of tiles change places or not, at the toss of a coin. Four rounds of that can take any tile anywhere.
void AddShuffle(GameKit& game, const Phrase& dealing) {
    game.AddNumber("Coin").Set("IsRandom", true).Set("RandomGenerationAtEventUse", true).Set("RandomMaxValue", 2.0);
    game.AddMarker("Hand");
    const Phrase heads = game.Number("One", 1).Call("LargerThan", ParameterValue("Coin"));
    // The strides 1, 2, 4 and 8 pair tiles whose indexes differ in one bit, so the four rounds
    // settle all four bits of which tile ends up with a place. This needs kTileCount to be a power
    // of two.
    for (int stride = 1; stride < kTileCount; stride *= 2) {
        for (int i = 0; i < kTileCount; ++i) {
            // Each pair is taken once, from the index whose stride bit is clear: with stride 2, 0
            // pairs with 2 and 1 with 3, while 2 and 3 are skipped.
            if (i & stride) continue;
            // Multiplying by 7 parts the neighbours in number, which would otherwise stay neighbours on the board.
            const std::string first = Tile(i * 7 % kTileCount + 1), second = Tile((i + stride) * 7 % kTileCount + 1);
            // The marker keeps the first tile's place during the swap. Without it the second tile
            // would be put where the first has just gone, and both would share one place.
            game.When(dealing).And(heads).Do({Put("Hand", first), Put(first, second), Put(second, "Hand")});
        }
    }
}

// "Board due" is 1 to deal now, 0 while a board is in play and -1 in the pause after a cleared
// one. The stopwatch turns -1 into 1 after 0.25 s.
void AddBoards(GameKit& game) {
    const Phrase due = game.Number("Board due"), dealing = due.Call("Equal", 1);
    const Stopwatch sinceCleared = game.AddStopwatch("Since cleared");
    game.When(game.Begins()).Do({due.Call("SetValue", 1), game.HideAnnouncement()});
    game.When(due.Call("Equal", -1)).And(sinceCleared.Over(kBreatherSeconds)).Do(due.Call("SetValue", 1));
    AddShuffle(game, dealing);
    // The board number goes up before the rules below compare it, so that they open the board now
    // being dealt.
    game.When(dealing).Do({Counter("Board").Call("Add", 1), Counter("Next").Call("SetValue", 1)}).Do(ShowNext());

    for (int board = 1; const int size : kBoardSizes) {
        const Phrase isThisBoard = Counter("Board").Call("EqualTo", board);
        const Rule deal = game.When(dealing).And(isThisBoard);
        // All 16 tiles are shuffled but just the first `size` are shown, so a smaller board has
        // gaps: the first spreads tiles 1 to 8 over 16 places.
        for (int number = 1; number <= size; ++number) deal.Do(On(Tile(number)).Call("SetHidden", false));

        const Rule cleared = game.WhilePlaying().And(isThisBoard).And(Counter("Next").Call("GreaterThan", size));
        // On the first board the eighth right tap makes "Next" 9, which is over 8. Setting it to 0
        // ends that condition, so a board is cleared once, and no tile matches before the next
        // deal.
        cleared.Do({Counter("Next").Call("SetValue", 0), On("Next", "Label").Call("SetText", "Clear!")});
        if (board++ == std::ssize(kBoardSizes)) {
            cleared.Do(On("Timer", "Timer Label").Call("SetActive", false))
                .Do(game.End("FINISHED!", Outcome::Finished));
        } else {
            cleared.Do({due.Call("SetValue", -1), sinceCleared.Restart(), game.Play("powerup")});
        }
    }
    // This reset stands after the other rules that wait for 1. Placed earlier, it could end the
    // deal before the tiles are shuffled and shown.
    game.When(dealing).Do({due.Call("SetValue", 0), Each("Tiles", "Fade").Call("FadeIn")});
}

void AddTapping(GameKit& game) {
    const Stopwatch sinceMistake = game.AddStopwatch("Since mistake");
    const Phrase open = sinceMistake.Over(kLockSeconds), right = game.Number("Right tap"),
                 locked = game.Number("Locked");
    game.AddEffect("Sparks", kSparks, 55);
    game.Always(right.Call("SetValue", 0));
    for (int number = 1; number <= kTileCount; ++number) {
        const std::string tile = Tile(number);
        // A tile's rule raises the flag and leaves "Next" alone. The shared rule below moves it
        // on, so the number compared stays the same for all 16 tiles.
        game.WhilePlaying()
            .And(open)
            .And(On(tile).Call("TouchDown"))
            .And(Counter("Next").Call("EqualTo", number))
            .Do(game.Ring(tile, kTileColors[(number - 1) % std::size(kTileColors)]))
            .Do(Spawn("Sparks", tile))
            .Do({On(tile).Call("SetHidden", true), right.Call("SetValue", 1)});
    }
    game.When(right.Call("Equal", 1))
        .Do({Counter("Next").Call("Add", 1), On("Progress", "Score Bar").Call("Add", 1), game.Play("pop")})
        .Do(ShowNext());

    const Phrase fade = On("Lock", "Fade");
    // A touch on a tile is a mistake unless the flag is set, so the right tile wins when two are
    // touched together. Restarting the stopwatch closes `open` for a second, to right taps as
    // well.
    game.WhilePlaying()
        .And(open)
        .And(right.Call("Equal", 0))
        .And(Each("Tiles").Call("TouchDown"))
        .Do({sinceMistake.Restart(), locked.Call("SetValue", 1), fade.Call("FadeIn"), game.Flash(), game.Play("hurt")});
    // The lock begins to fade at 0.75 s, ahead of the board opening at 1 s. Clearing `locked`
    // makes that happen once for each mistake.
    game.When(locked.Call("Equal", 1))
        .And(sinceMistake.Over(kLockSeconds - 0.25f))
        .Do({locked.Call("SetValue", 0), fade.Call("FadeOut")});
}

}  // namespace

std::string QuickTap() {
    GameKit game({.hint = "Tap the numbers in order.\nThree boards, one clock!", .music = "musicrush"});
    game.Background("tap-back");
    const Object referee = game.AddObject("Referee").NoCollider();
    for (const char* name : {"Next", "Board"}) referee.With("WCounterBehavior", name, {{"Name", name}});
    AddDisplay(game);
    AddTiles(game);
    AddTapping(game);
    AddBoards(game);

    // A timer that is set shows the longer form, so the limit is shown on the label that took its place at first.
    const Phrase timer = On("Timer", "Timer Label");
    // The timer is stopped and then set to exactly 75, so that the time by which it ran over does
    // not reach the score, which is read from it.
    game.WhilePlaying()
        .And(timer.Call("GreaterThan", kTimeLimit))
        .Do({timer.Call("SetActive", false), timer.Call("SetTimer", kTimeLimit), Each("Tiles").Call("SetHidden", true)})
        .Do({On("Timer").Call("SetHidden", true),
             On("Ready", "Label").Call("SetText", fmt::format("{}:000", kTimeLimit)),
             On("Ready").Call("SetHidden", false), On("Next", "Label").Call("SetText", "")})
        .Do(game.End("TIME!", Outcome::Failed));
    return game.Text();
}

}  // namespace sandbox::games
