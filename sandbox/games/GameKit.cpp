/*
 * Gives every game its frame: rules that watch the number "Phase" as it goes from the countdown to
 * play and on to the ending. The constructor adds them before a game adds its own, so they come
 * first in each frame. Feedback works by cloning: models wait out of view, phrases such as those
 * from Ring prepare and clone them, and rules added here animate and remove the clones. The
 * functions that answer a Phrase or Actions describe steps that take effect only once a game puts
 * them into a rule.
 */
#include "sandbox/games/GameKit.h"

namespace sandbox::games {
namespace {

/// The values of the parameter "Phase". Below these it counts the beats of the countdown.
enum Phase { kBeginning = 4, kPlaying, kOver };

constexpr float kSecondsPerBeat = 0.9f;
constexpr float kAnnouncementSeconds = 0.9f;
constexpr float kEndingSeconds = 1.8f;
/// No run is handed over sooner.
constexpr float kShortestRun = 20;
/// Models wait to the right of this, each at a height of its own.
constexpr float kWings = 40, kModelSpacing = 5;
// Plates are drawn one below this, so the text stays in front of them.
constexpr int kTextDepth = 60;
constexpr Effect kConfetti{kExplosion.className, kExplosion.behavior, "Rainbow Confetti", 3};

// The effect is attached but idle, and plays only when a rule calls "RunEffect".
Behavior Waiting(const Effect& effect, float size) {
    return {effect.className,
            effect.behavior,
            {{"Active", false}, {"Looping", false}, {"Effect", effect.name}, {"Size", size}}};
}

}  // namespace

// The members with initial values in the class have already added the phase, the speaker and both
// stopwatches by now. `sounds` and `modelCount` are declared after those, so an initial value
// placed above them must not call Play or AddModel.
GameKit::GameKit(const Setup& setup) : halfView(setup.landscape ? Vec2(3.2f, 1.8f) : Vec2(1.8f, 3.2f)) {
    if (!setup.landscape) Portrait();
    speaker.Sound("Music", setup.music, {{"Loop", true}, {"Volume", 35.0}, {"Volume Group", "Music"}});
    AddBanner();
    AddCountdown(setup.hint);
    AddEnding();
    AddFeedback();
}

void GameKit::AddBanner() {
    const Vec2 place(0, halfView.y * 0.3f);
    AddOverlay("Banner plate", place).Class("Banner").Sprite("kit-banner", kTextDepth - 1);
    AddOverlay("Banner", place)
        .Class("Banner")
        .With("WLabelBehavior", "Label",
              TextStyle(42, kWhite, {{"Text", ""}, {"Max Width", 340.0}, {"Color2", kGold}}));
    // Announce enlarges the text to 1.3, and this shrinks it for 0.12 seconds. The next rule then
    // sets the exact size, however far the shrinking got.
    When(sinceAnnounced.Under(0.12f)).Do(On("Banner").Call("ShrinkOverTime", 250));
    When(sinceAnnounced.Over(0.12f)).Do(On("Banner").Call("SetScale", Vec3(1)));
    // Only during play, so that the text given to End stays up until the score is sent.
    When(sinceAnnounced.Over(kAnnouncementSeconds)).And(Playing()).Do(HideAnnouncement());
}

void GameKit::AddCountdown(std::string_view hint) {
    const Vec2 place(0, halfView.y * 0.3f - 0.85f);
    AddOverlay("Hint plate", place).Class("Hint").Sprite("kit-hint", kTextDepth - 1);
    AddOverlay("Hint", place)
        .Class("Hint")
        .With("WLabelBehavior", "Label", TextStyle(17, kWhite, {{"Text", hint}, {"Max Width", 280.0}}));

    // Must come before the beats. The last beat raises the phase to kBeginning, every later rule
    // sees that in the same frame, and this rule ends it at the start of the next. Placed after
    // them, it would hide the beginning from the games' own rules.
    When(Begins()).Do(phase.Call("SetValue", +kPlaying));
    const std::string_view beats[kBeginning] = {"3", "2", "1", "GO!"};
    for (int beat = 0; beat < kBeginning; ++beat) {
        // Each beat raises the phase, so it fires once and makes way for the next: "3" at the
        // start, "GO!" after 3 * 0.9 = 2.7 seconds.
        When(phase.Call("Equal", beat))
            .And(OnSystem().Call("RanLongerThan", beat * kSecondsPerBeat))
            .Do(phase.Call("Increase"))
            .Do(Announce(beats[beat]))
            .Do(Play(beat + 1 < kBeginning ? "beep" : "ding"));
    }
    When(Begins()).Do(Each("Hint").Call("SetHidden", true)).Do(On("Speaker", "Music").Call("PlaySound"));
}

void GameKit::AddEnding() {
    AddOverlay("Confetti", {0, halfView.y * 0.2f}).With(Waiting(kConfetti, 150));
    // Both times must have passed: a run that ends after 10 seconds is held until 20, while one
    // that ends after 45 waits only the 1.8 seconds.
    When(Over())
        .And(sinceEnded.Over(kEndingSeconds))
        .And(OnSystem().Call("RanLongerThan", kShortestRun))
        .Do(SendScore());
}

void GameKit::AddFeedback() {
    AddModel("Popup").NoCollider().With("WLabelBehavior", "Label",
                                        TextStyle(21, kWhite, {{"Text", ""}, {"Max Width", 200.0}}));
    // Clones rise for 0.6 seconds at 0.9 metres a second, about half a metre, before the next rule
    // removes them.
    ForClonesOf("Popup").Do(On("Popup").Call("SetRotation", 0)).Do(On("Popup").Call("MoveUpOverTime", 0.9));
    When(On("Popup").Call("ExistedLongerThan", 0.6)).Do(On("Popup").Call("RemoveClone"));

    AddModel("Ring").NoCollider().Scale(0.3f, 0.3f).Sprite("kit-ring");
    ForClonesOf("Ring").Do(On("Ring").Call("GrowOverTime", 260)).Do(On("Ring", "Sprite").Call("ChangeOpacity", -7));
    When(On("Ring").Call("ExistedLongerThan", 0.3)).Do(On("Ring").Call("RemoveClone"));

    AddOverlay("Flash", Vec2(0)).Scale(halfView.x * 5, halfView.y * 5).Sprite("kit-flash", 1, {{"Opacity", 0.0}});
    // The fade takes 6 off in every frame, so a flash set to 100 is gone after 17 frames.
    Always(On("Flash", "Sprite").Call("ChangeOpacity", -6));
}

Phrase GameKit::Begins() const {
    return phase.Call("Equal", +kBeginning);
}

Phrase GameKit::Playing() const {
    return phase.Call("Equal", +kPlaying);
}

Phrase GameKit::Over() const {
    return phase.Call("Equal", +kOver);
}

// The rule that uses this must stop holding once the phase is kOver. If it went on, it would
// restart `sinceEnded` in every frame and the score would never be handed over.
Actions GameKit::End(std::string_view text, Outcome outcome) {
    const bool finished = outcome == Outcome::Finished;
    Actions actions = Announce(text);
    actions.insert(actions.end(), {phase.Call("SetValue", +kOver), sinceEnded.Restart(),
                                   On("Speaker", "Music").Call("StopSound"), Play(finished ? "win" : "gameover")});
    if (finished) actions.push_back(On("Confetti", kConfetti.behavior).Call("RunEffect"));
    return actions;
}

Phrase GameKit::Number(std::string_view name, float start) {
    AddNumber(name, start);
    return OnParameter(name);
}

// The marker's x is the time in seconds, beginning at `start`. It walks in every phase, so a
// stopwatch made for play has already counted the countdown unless it is restarted.
Stopwatch GameKit::AddStopwatch(std::string_view name, float start) {
    const Phrase walker = AddMarker(name, {start, 0});
    Always(walker.Call("MoveRightOverTime", 1));
    return {walker};
}

Phrase GameKit::AddMarker(std::string_view name, Vec2 place) {
    AddObject(name).At(place.x, place.y).NoCollider();
    return On(name);
}

// Models stand at x = 45 and 5 metres apart in height, the third one at y = 10, so they do not
// touch each other. Being right of kWings is also what tells them from their clones.
Object GameKit::AddModel(std::string_view name) {
    return AddObject(name).At(kWings + kModelSpacing, kModelSpacing * static_cast<float>(modelCount++));
}

Rule GameKit::ForClonesOf(std::string_view model) {
    return When(IsClone(model));
}

void GameKit::AddEffect(std::string_view model, const Effect& effect, float size) {
    AddModel(model).NoCollider().With(Waiting(effect, size));
    // The effect is started during the clone's first 0.1 seconds only, so it is not set off again
    // before the clone is removed.
    ForClonesOf(model).And(On(model).Call("ExistedShorterThan", 0.1)).Do(On(model, effect.behavior).Call("RunEffect"));
    When(On(model).Call("ExistedLongerThan", effect.seconds)).Do(On(model).Call("RemoveClone"));
}

Object GameKit::AddOverlay(std::string_view name, Vec2 place) {
    return AddObject(name).Layer("User Interface").At(place.x, place.y).NoCollider();
}

Phrase GameKit::Play(std::string_view sound) {
    // The speaker gets each sound once, however many rules play it.
    if (sounds.emplace(sound).second) speaker.Sound(sound);
    return On("Speaker", sound).Call("PlaySound");
}

// The class "Banner" covers the plate and the text, so both are shown, while the size changes only
// for the text. A new announcement replaces the one still showing.
Actions GameKit::Announce(std::string_view text) const {
    return {On("Banner", "Label").Call("SetText", text), Each("Banner").Call("SetHidden", false),
            On("Banner").Call("SetScale", Vec3(1.3f, 1.3f, 1)), sinceAnnounced.Restart()};
}

Actions GameKit::Popup(std::string_view at, std::string_view text) const {
    // The text goes to the model first, because the clone is made from it.
    return {On("Popup", "Label").Call("SetText", text), Spawn("Popup", at)};
}

Actions GameKit::PopupGain(std::string_view at, const Value& points) const {
    const Phrase label = On("Popup", "Label");
    // The number is appended when the rule runs, so `points` may be a parameter: with "Worth" at
    // 15 the popup reads "+15".
    return {label.Call("SetText", "+"), label.Call("AppendText", points), Spawn("Popup", at)};
}

Actions GameKit::Ring(std::string_view at, Color color) const {
    return {On("Ring", "Sprite").Call("SetColor", color), Spawn("Ring", at)};
}

Phrase GameKit::Flash() const {
    return On("Flash", "Sprite").Call("SetOpacity", 100);
}

Properties TextStyle(int size, Color color, const Properties& more) {
    Properties style{{"Font Size", size}, {"Color", color}, {"Color2", color}, {"Depth Index", kTextDepth}};
    // Entries in `more` come last and may repeat a name from above. The banner does so with
    // "Color2" and relies on its gold taking the place of the default.
    style.insert(style.end(), more.begin(), more.end());
    return style;
}

Phrase IsClone(std::string_view model) {
    // Holds only for what is left of kWings, so clones must be spawned, and stay, at an x below
    // 40.
    return On(model).Call("IsLeftOfCoordinate", kWings);
}

Phrase Put(std::string_view object, std::string_view target) {
    return On(object).Call("SetPositionToObject", ObjectNamed(target));
}

Phrase Spawn(std::string_view model, std::string_view at) {
    // The object at the place does the cloning, so `at` is the subject of the phrase and the model
    // its argument.
    return On(at).Call("CloneObject", ObjectNamed(model));
}

}  // namespace sandbox::games
