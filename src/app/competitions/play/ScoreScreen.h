#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/competitions/leaderboards/LeaderboardScores.h"
#include "app/competitions/play/RunEntry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Task.h"
#include "server/backend/GSDataResponse.h"

namespace zelto {

class AudioSource;
class Button;
class Image;
class Label;
template <class T>
class Fields;

/// What the score windows of competitions, tournaments and stages share. It sits on the window's own node, and a
/// subclass calls the base's `OnEnable`, or at least `LockWhileOpening`, from its own. assets/layouts/pieces/Score.xml
/// has the looks.
class ScoreScreen : public Component {
public:
    static void Describe(Fields<ScoreScreen>& layout);

    /// `ShowScoreWaiting` once `isLeftWaiting`, the first try of the score, answers true.
    Task<> FollowSending(Task<bool> isLeftWaiting);

protected:
    /// Plays the window's sound, hides the emoji and reports the showing. After a stage or a
    /// tournament it also shows the top bar.
    void OnEnable() override;

    float Score() const { return scores; }
    /// Keeps it, and shows it as the competition's board shows its values. Call it before the window opens.
    void SetScore(float value, ZeltoBuilder::ScoreType type = ZeltoBuilder::ScoreType::Score);
    /// Draws one of the messages and one of the pictures of a place: 0, 10, ... or 90, the best.
    void ShowEmoji(int place);
    /// Says that the score could not be sent and will be, by the outbox, once the connection is back. The note goes
    /// when the outbox has nothing left of the player's, and at the next score.
    void ShowScoreWaiting();
    /// Says that the score was sent but that its result is not known: no server answered, and the device could not
    /// keep it to send it again.
    void ShowScoreUnknown();
    /// The last taps of a game must not buy another run: the window takes a press once it is drawn whole.
    void LockWhileOpening();
    /// For a subclass whose buttons wait for something of their own, such as the place: the trace learns when the
    /// window takes a press from these as well.
    void HoldButtons(bool held);
    /// Locks the window against further presses, closes it and then starts the next run.
    void CloseAndReplay();
    /// Makes the next run's entry, one of `RunEntry`'s, on behalf of `owner`.
    using EntryMaker = std::function<Task<bool>(RunEntry::Owner& owner)>;
    /// `CloseAndReplay` if the entry succeeds. Meanwhile a note says that the window waits for the server, and only
    /// leaving takes a press, so nothing is paid twice; a player who leaves drops the entry, which if made is kept for
    /// the next run. Answers whether it succeeded.
    Task<bool> ReplayAfter(EntryMaker enter);

    // Handlers that every layout can bind.
    void OnPracticeAgainClicked();
    void OnButtonExitClicked();
    /// What the exit button does after its sound: by default, go back to the main scene.
    virtual void Leave();
    /// A score that waited got through: `ScoreOutbox::onLateDelivery`. By default, the note goes once none waits.
    virtual void OnLateDelivery(const std::string& kind, const GSDataResponse& reply);

private:
    void LateUpdate() override;
    Routine PlaySound();
    /// Marks the first frame that takes a press, once per showing.
    void StampTakingPresses();
    void SetNote(const char* key);
    void SetLocked(bool locked);
    /// Takes every button but leaving's, and gives them back.
    void LockAllButLeaving(bool locked);
    void ShowTouchCover(bool shown);

    Ref<Label> scoreText;
    /// Optional, as a pair.
    Ref<Label> scoreEmojiText;
    Ref<Image> scoreEmojiImage;
    Ref<AudioSource> soundPlayer;
    /// Optional.
    Ref<Node> scoreWaitingNote;
    /// Over the window while it opens.
    Ref<Node> touchCover;
    /// Optional: shown while the next run's entry waits for the server.
    Ref<Node> entryWaitingNote;
    /// The buttons that `LockAllButLeaving` took.
    std::vector<Ref<Button>> lockedButtons;
    /// Owns the entry under way.
    std::unique_ptr<RunEntry::Owner> entryOwner;
    float scores = 0;
    bool areButtonsHeld = false;
    bool isStamped = false;
};

}  // namespace zelto
