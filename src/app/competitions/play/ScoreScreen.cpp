#include "app/competitions/play/ScoreScreen.h"

#include "app/common/CurrentRun.h"
#include "app/competitions/play/PlayManager.h"
#include "app/competitions/play/PlaySceneManager.h"
#include "app/rewards/TopBar.h"
#include "app/services/reporting/MixpanelWrapper.h"
#include "content/library/ResourceManager.h"
#include "content/sound/AudioWrapper.h"
#include "foundation/Localization.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/Trace.h"
#include "platform/layout/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "server/ScoreOutbox.h"
#include "server/UserData.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kMessagesPerPlace = 8;
constexpr int kPicturesPerPlace = 5;
constexpr float kExitVolume = 0.7f;
/// A sibling of the score windows in the play scene, which hides the game while one of them closes before a replay.
constexpr std::string_view kReplayCover = "ReplayCover";
/// The node of the button that leaves the window, in every layout of a score window.
constexpr std::string_view kLeaveButton = "exitButton";

int DrawUpTo(int highest) {
    return Service<Random>().Range(1, highest + 1);
}

}  // namespace

void ScoreScreen::Describe(Fields<ScoreScreen>& layout) {
    layout.Required("scoreText", &ScoreScreen::scoreText);
    layout.Optional("scoreEmojiText", &ScoreScreen::scoreEmojiText);
    layout.Optional("scoreEmojiImage", &ScoreScreen::scoreEmojiImage);
    layout.Optional("scoreWaitingNote", &ScoreScreen::scoreWaitingNote);
    layout.Optional("entryWaitingNote", &ScoreScreen::entryWaitingNote);
    layout.Handler("OnPracticeAgainClicked", &ScoreScreen::OnPracticeAgainClicked);
    layout.Handler("OnButtonExitClicked", &ScoreScreen::OnButtonExitClicked);
}

void ScoreScreen::OnEnable() {
    if (!soundPlayer) {
        soundPlayer = Node::Create("Sound", &GetNode()).AddComponent<AudioSource>();
        soundPlayer->SetClip(ResourceManager::GetSfx("score-screen"));
    }
    if (scoreEmojiImage) {
        scoreEmojiImage->SetActive(false);
        scoreEmojiText->SetText("");
    }
    if (CurrentRun::IsOnArcadeTrack()) TopBar::ShowAbove(GetNode());
    LockWhileOpening();
    PlaySound();
    PlayManager::I().ApplyGameMute();
    MixpanelWrapper::I().OnScoreScreenDisplayed(scores, CurrentRun::GameName(), NameOf(CurrentRun::PlayType()));
}

Routine ScoreScreen::PlaySound() {
    co_await EndOfFrame();  // The source is enabled after the window.
    if (!UserData::I().GetSoundsMute()) soundPlayer->Play();
}

void ScoreScreen::LockWhileOpening() {
    // A cover takes the taps rather than the buttons, which would look disabled all the while the window appears.
    // The lock of the last replay goes now.
    SetLocked(false);
    ShowTouchCover(true);
    isStamped = false;
}

void ScoreScreen::LateUpdate() {
    // Here the window's clip has moved it for this frame. A frame that draws it whole lets the next take a press.
    if (!touchCover || !touchCover->IsActive() || !GetComponent<QXL_BaseWindow>()->IsShownInFull()) return;
    ShowTouchCover(false);
    StampTakingPresses();
}

void ScoreScreen::HoldButtons(bool held) {
    areButtonsHeld = held;
    StampTakingPresses();
}

void ScoreScreen::StampTakingPresses() {
    if (isStamped || areButtonsHeld || !touchCover || touchCover->IsActive()) return;
    isStamped = true;
    // Input is read at the start of a frame, so the next one is the first to reach the buttons.
    Service<Trace>().Mark(Trace::Step::TakesInput, "the score window's buttons");
}

void ScoreScreen::ShowTouchCover(bool shown) {
    if (!touchCover) {
        Node& cover = Node::Create("TouchCover", &GetNode());
        RectTransform& rect = RectTransform::Of(cover);
        rect.SetIgnoreLayout(true);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsets({0, 0}, {0, 0});
        cover.AddComponent<Image>().SetColor(Color::Clear());
        touchCover = &cover;
    }
    touchCover->SetActive(shown);
    touchCover->SetAsLastSibling();
}

void ScoreScreen::SetScore(float value, ZeltoBuilder::ScoreType type) {
    scores = value;
    scoreText->SetText(LeaderboardScores::ScoreText(value, type));
    if (scoreWaitingNote) scoreWaitingNote->SetActive(false);
}

void ScoreScreen::ShowScoreWaiting() {
    if (!scoreWaitingNote) return;
    SetNote("dsc_score_sent_later");
    scoreWaitingNote->SetActive(true);
    ScoreOutbox::I().onLateDelivery.Resubscribe(this, &ScoreScreen::OnLateDelivery);
}

void ScoreScreen::ShowScoreUnknown() {
    if (!scoreWaitingNote) return;
    SetNote(Files::FailedForRoom() ? "dsc_score_result_unknown" : "dsc_score_result_not_written");
    scoreWaitingNote->SetActive(true);
}

void ScoreScreen::SetNote(const char* key) {
    // The note's words follow its icon.
    const std::vector<Label*> labels = scoreWaitingNote->GetComponentsInChildren<Label>(Search::IncludeInactive);
    if (!labels.empty()) labels.back()->SetText(Localization::GetString(key));
}

void ScoreScreen::OnLateDelivery(const std::string&, const GSDataResponse&) {
    if (!ScoreOutbox::I().HasWaitingScores()) scoreWaitingNote->SetActive(false);
}

Task<> ScoreScreen::FollowSending(Task<bool> isLeftWaiting) {
    if (co_await isLeftWaiting) ShowScoreWaiting();
}

void ScoreScreen::ShowEmoji(int place) {
    scoreEmojiText->SetText(Localization::GetString(Format("lbl_score_{0}_{1}", place, DrawUpTo(kMessagesPerPlace))));
    scoreEmojiImage->SetSprite(Sprite::Load(Format("Emojis/{0}/{1}", place, DrawUpTo(kPicturesPerPlace))));
    scoreEmojiImage->SetActive(true);
}

void ScoreScreen::SetLocked(bool locked) {
    GetComponent<CanvasGroup>()->SetInteractable(!locked);
}

void ScoreScreen::CloseAndReplay() {
    SetLocked(true);
    // The last game is still running. Another score of its own would take the new entry, and open this window again.
    PlayManager::I().Pause();
    TopBar::HideForRun();
    Node* cover = GetNode().Parent() ? GetNode().Parent()->Find(kReplayCover) : nullptr;
    if (cover) cover->SetActive(true);
    Windows::Close(GetComponent<QXL_BaseWindow>()->NameWindow(), [cover = Ref<Node>(cover)] {
        if (cover) cover->SetActive(false);
        PlayManager::I().Replay();
    });
}

Task<bool> ScoreScreen::ReplayAfter(EntryMaker enter) {
    LockAllButLeaving(true);
    entryOwner = std::make_unique<RunEntry::Owner>();
    const bool entered = co_await enter(*entryOwner);
    entryOwner.reset();
    LockAllButLeaving(false);
    if (entered) CloseAndReplay();
    co_return entered;
}

void ScoreScreen::LockAllButLeaving(bool locked) {
    if (entryWaitingNote) entryWaitingNote->SetActive(locked);
    if (!locked) {
        for (const Ref<Button>& button : std::exchange(lockedButtons, {})) {
            if (button) button->SetInteractable(true);
        }
        return;
    }
    for (Button* button : GetNode().GetComponentsInChildren<Button>()) {
        if (button->GetNode().Name() == kLeaveButton || !button->IsInteractable()) continue;
        button->SetInteractable(false);
        lockedButtons.emplace_back(button);
    }
}

void ScoreScreen::OnPracticeAgainClicked() {
    AudioWrapper::I().PlaySfx("restart");
    CloseAndReplay();
}

void ScoreScreen::OnButtonExitClicked() {
    AudioWrapper::I().PlaySfx("exit-score", kExitVolume);
    if (entryOwner) {
        entryOwner->WalkAway();
        entryOwner.reset();  // The entry under way goes with it.
        LockAllButLeaving(false);
    }
    Leave();
}

void ScoreScreen::Leave() {
    PlaySceneManager::I().TransitFromGame();
}

}  // namespace zelto
