/*
 * Sends random taps, drags, text and keys into the running app and fails when it stays in one
 * place for too long. Act makes one input and lets some frames pass, and Whereabouts then names
 * the scene and its open windows for comparison with the step before. The random choices come from
 * one seeded generator, so a seed repeats the same sequence of draws. The journey runs once signed
 * in and once signed out.
 */
#include <cstdlib>

#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Selectable.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/QXL_BaseWindow.h"

namespace zelto {
namespace {

/// A longer run by hand: ZELTO_MONKEY_ACTIONS=10000 ZELTO_MONKEY_SEED=7 test_journeys --gtest_filter='*Monkey*'
int FromEnvironment(const char* name, int fallback) {
    // A variable that is missing and one that does not hold a number both give the fallback.
    const char* text = std::getenv(name);
    return text ? Strings::ParseInt(text).value_or(fallback) : fallback;
}

/// A screen that has held the monkey for this many actions has no way out.
constexpr int kLongestStay = 1000;
constexpr double kLongestWaitForAControl = 40;

// Besides ordinary input there is empty text, markup, letters and an emoji outside ASCII, bytes
// that are not valid UTF-8, and a very long word.
const std::string kTexts[] = {"",
                              "friends",
                              "5550104242",
                              "a@b.co",
                              "<b><size=900%>x",
                              "Привет 🎉",
                              "../%00{0}&=",
                              "\xff\xfe",
                              std::string(300, 'W')};
constexpr KeyCode kKeys[] = {KeyCode::Tab,   KeyCode::Return,    KeyCode::Escape,
                             KeyCode::Space, KeyCode::Backspace, KeyCode::DownArrow};

enum class Player { SignedIn, SignedOut };

/// Taps, drags and types at random, without waiting for anything to finish.
class MonkeyTest : public JourneyTest, public testing::WithParamInterface<Player> {
protected:
    void Act() {
        // The upper bound of Range is excluded, so the draw is 0 to 99: 72 in a hundred tap a
        // control, 6 tap anywhere, 12 drag, 5 type and 5 press a key.
        const int draw = chance.Range(0, 100);
        if (draw < 72) {
            TapAControl();
        } else if (draw < 78) {
            ui.TapAt(AnyPoint());
        } else if (draw < 90) {
            // Drawn in a statement of its own, because C++ does not fix the order in which
            // arguments are evaluated and a seed should give the same drag everywhere.
            const Vec2 from = AnyPoint();
            ui.DragBetween(from, AnyPoint(), 3);
        } else if (draw < 95) {
            ui.Type(AnyOf(kTexts));
        } else {
            ui.PressKey(AnyOf(kKeys));
        }
        // One time in four no frame passes, so the next input follows at once. Otherwise 1 to 13
        // frames run.
        RunFrames(chance.Range(0, 4) == 0 ? 0 : chance.Range(1, 14));
        // Nothing reads the list. Recording it takes the screen through its drawing code after
        // each action.
        Stage::I().Record(drawList, Screen::I().Size());
    }

    /// The scene and its open windows.
    std::string Whereabouts() {
        std::string place = Scene::CurrentName();
        for (const QXL_BaseWindow* window : Scene::FindComponents<QXL_BaseWindow>()) {
            place += " " + window->NameWindow();
            visited.insert(window->NameWindow());
        }
        return place;
    }

    std::set<std::string> visited;

private:
    /// Of two controls it takes the one tapped less often, and so gets everywhere.
    void TapAControl() {
        // AnyOf must not be given an empty list, so this waits until there is something to tap.
        WaitUntil([] { return !Ui::LiveControls().empty(); }, "any control", kLongestWaitForAControl);
        const std::vector<Selectable*> controls = Ui::LiveControls();
        Selectable *first = AnyOf(controls), *second = AnyOf(controls);
        Selectable& control = TapsOn(*first) <= TapsOn(*second) ? *first : *second;
        ++TapsOn(control);
        ui.TapAt(Ui::CentreOf(control.GetNode()));
    }

    // The key is made of the names from the control up to the root, so a count outlives the
    // control when its screen is rebuilt, and controls with equal paths share one. A new path
    // starts at 0.
    int& TapsOn(const Selectable& control) {
        std::string path;
        for (const Node* node = &control.GetNode(); node; node = node->Parent()) path += node->Name();
        return taps[path];
    }

    template <class List>
    std::ranges::range_value_t<List> AnyOf(const List& list) {
        return list[chance.Range(0, static_cast<int>(std::size(list)))];
    }

    Vec2 AnyPoint() { return Screen::I().Size() * Vec2{chance.Value(), chance.Value()}; }

    Random chance{static_cast<std::uint64_t>(FromEnvironment("ZELTO_MONKEY_SEED", 1))};
    std::map<std::string, int> taps;
    DrawList drawList;
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverShutIn) {
    AllowError("response with errors");  // The backend refuses what the monkey cannot afford.
    ServeTinyGame(1200, 1);
    if (GetParam() == Player::SignedIn) {
        LaunchToLobby();
    } else {
        Launch();
    }

    std::string place;
    for (int action = 0, stay = 0; action < FromEnvironment("ZELTO_MONKEY_ACTIONS", 150); ++action) {
        Act();
        // `place` takes the new whereabouts and `before` the old. The stay grows while they are
        // equal, and a window that opens or closes sets it back to 0.
        const std::string before = std::exchange(place, Whereabouts());
        stay = place == before ? stay + 1 : 0;
        ASSERT_LT(stay, kLongestStay) << "No way out of " << place << ": " << Strings::Join(ui.Texts(), " | ");
    }
    RecordProperty("windows", Strings::Join({visited.begin(), visited.end()}, " "));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Player::SignedIn, Player::SignedOut),
                         [](const auto& run) { return run.param == Player::SignedIn ? "SignedIn" : "SignedOut"; });

}  // namespace
}  // namespace zelto
