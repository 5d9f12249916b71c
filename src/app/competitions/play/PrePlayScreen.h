#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/competitions/play/RunEntry.h"
#include "platform/scene/Component.h"

namespace zelto {

class Button;
class Label;
class Toggle;
template <class T>
class Fields;
namespace ZeltoBuilder {
struct ApiDataWexor;
}

/// The window before a run, which also serves during a pause. It shows the load, and on play makes the entry that the
/// play type needs. Each of the four windows has one; their layouts hold what differs.
class PrePlayScreen final : public Component {
public:
    static void Describe(Fields<PrePlayScreen>& layout);
    /// That of the current play type.
    static PrePlayScreen& Current();

    void Open(std::function<void()> onOpened = {}) const;
    /// Its opening animation is over.
    bool HasOpened() const;
    /// Shows the game's name and instructions.
    void SetWexor(const ZeltoBuilder::ApiDataWexor& wexor);
    /// With `success`, shows the play button if `value` and else the spinner. Without, offers to load again.
    void SetInteractablePlayButton(bool value, bool success);
    void SetActivePlayButton(bool value);
    /// Does nothing in the windows of runs that have a price.
    void SetActiveReplayButton(bool value);
    /// For a moment its replay button takes no tap: at a run's end it lies under the button that brought the window.
    Routine HoldReplayButton();

private:
    void OnCreate() override;
    void OnEnable() override;

    Task<> OnButtonPlayClicked();
    void OnButtonReplayClicked();
    void OnButtonExitClicked();
    void OnButtonLoadAgainClicked();
    void OnToggleSoundClicked();

    /// Answers whether the run may start. The entry belongs to `owner`.
    Task<bool> Enter(RunEntry::Owner& owner);
    /// While the server is asked for the entry, the spinner says so and only the exit button takes a press.
    void ShowWaiting(bool isWaiting);
    /// Holds game time for a moment, so that a stage does not begin under the closing window.
    Task<> FreezeGameTime();
    /// From a press that is acted on until it fails or the window opens again, the buttons take no other.
    void SetButtonsInteractable(bool value);
    void Close();

    Ref<Label> nameText, instructionsText;
    Ref<Button> playButton, replayButton, exitButton;
    Ref<Node> spinner, loadAgainText, loadAgainButton;
    /// Optional: what the spinner waits for.
    Ref<Label> spinnerText;
    Ref<Toggle> soundToggle;
    /// Names of effects; the first may be empty.
    std::string playSound, exitSound;
    /// Leaving a run that has begun asks first.
    bool confirmsExit = false;
    bool showsTopBar = false;

    /// Owns the entry of the press under way; the player who leaves meanwhile walks away from it, and it takes nothing.
    std::unique_ptr<RunEntry::Owner> entryOwner;
};

}  // namespace zelto
