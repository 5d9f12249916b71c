/*
 * Plays sounds on the objects of a small game and reads the result from the platform's audio
 * source, not from the behavior that drives it. Each test builds its game first, starts it with
 * Play or just loads it, and then steps frames, since some effects come only after the call.
 * Source() looks its object up anew at each call, so no reference to a source is held across Stop
 * and Run.
 */
#include "content/library/AudioManager.h"
#include "engine/presentation/sound/WSoundBehavior.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "support/engine/GameTest.h"

namespace zelto {
namespace {

class SoundBehaviorTest : public GameTest {
protected:
    static AudioSource& SourceOn(const WSceneObject& object) {
        return *object.GetComponent<WSoundBehavior>()->CurrentAudioData().Source;
    }
    AudioSource& Source() const { return SourceOn(SceneObject("Hero")); }
};

TEST_F(SoundBehaviorTest, ABuiltInSoundLoopsUntilItOrTheRunIsStopped) {
    game.AddObject("Hero").Sound("Coin", {}, {{"Loop", true}, {"Volume", 90.0}});
    game.AtStart().Do(On("Hero", "Coin").Call("PlaySound"));
    Play(90);
    EXPECT_TRUE(Source().IsPlaying());
    Call("Hero", "Coin", "ChangeVolume", 30.0f);
    EXPECT_EQ(Source().Volume(), 1);
    // The behavior's own volume may go past what the source can take: 90 + 30 = 120 is heard as 1,
    // and 120 - 70 = 50 then gives 0.5. Had the 120 been cut to 100, this would be 0.3.
    Call("Hero", "Coin", "ChangeVolume", -70.0f);
    EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
    Call("Hero", "Coin", "StopSound");
    EXPECT_FALSE(Source().IsPlaying());

    Stop();
    Run();
    RunFrames(90);
    EXPECT_TRUE(Source().IsPlaying());
    // A new run goes back to the 90 of the properties, not to the 50 that the calls left.
    EXPECT_FLOAT_EQ(Source().Volume(), 0.9f);
    Stop();
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(SoundBehaviorTest, ADownloadedSoundIsPausedAndMutedWithTheGameAlsoOnClones) {
    const std::string file = *Service<Resources>().ReadText("Sfx/win");
    AddAsset("fanfare", Bytes(file.begin(), file.end()));
    game.AddObject("Hero").Sound("Theme", "fanfare", {{"Volume Group", "Music"}, {"Loop", true}});
    game.When(On("Hero").Call("TouchDown")).Do(On("Hero").Call("CloneObject", ObjectNamed("Hero")));
    Play(20);
    // The mute comes before the clone exists, so the clone has to take it over. A muted source
    // still counts as playing.
    Environment().SetGameMute(true);
    Call("Hero", "Base", "CloneObject", Argument("Hero"));
    const auto heroes = AllNamed("Hero");
    ASSERT_EQ(heroes.size(), 2);
    for (const WSceneObject* hero : heroes) {
        hero->GetBehaviorByName("Theme")->InvokeMethod("PlaySound");
        EXPECT_TRUE(SourceOn(*hero).IsPlaying());
        EXPECT_TRUE(SourceOn(*hero).Mute());
    }
    Environment().PauseScene();
    EXPECT_FALSE(Source().IsPlaying());
    Environment().UnpauseScene();
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(SoundBehaviorTest, APlayWaitsForTheClipUnlessItIsCancelled) {
    game.AddObject("Hero").Sound("Late");
    Play();
    auto& sound = BehaviorOf<WSoundBehavior>("Hero", "Late");
    // Asks for a play while there is no clip, and hands the clip over a frame later, after
    // meanwhile has had its chance to cancel.
    const auto playsAfter = [&](const std::function<void()>& meanwhile) {
        sound.SetClip(nullptr);
        sound.PlaySound();
        RunFrame();
        meanwhile();
        sound.SetClip(ZeltoBuilder::AudioManager::I().GetSoundByName("win"));
        RunFrames(2);
        return Source().IsPlaying();
    };
    EXPECT_TRUE(playsAfter([] {}));
    EXPECT_FALSE(playsAfter([&] { sound.StopSound(); }));
    // This ends the run, so it has to be the last case.
    EXPECT_FALSE(playsAfter([&] { Stop(); }));
}

TEST_F(SoundBehaviorTest, ASoundIsNamedOnceOrRemovesItself) {
    game.AddObject("Hero");
    game.AddObject("Ghost");
    Load();
    WSceneObject& hero = SceneObject("Hero");
    const Ref unnamed = hero.AddBehavior("WSoundBehavior");
    const Ref named = hero.AddBehavior("WSoundBehavior", "Jump");
    // Even on a node that is already inactive, the unnamed sound has to go.
    SceneObject("Ghost").GetNode().SetActive(false);
    const Ref unseen = SceneObject("Ghost").AddBehavior("WSoundBehavior");
    EXPECT_FALSE(unnamed->HasProperty("Volume"));
    named->SetProperty("SoundName", "Other");
    RunFor(0.6);
    EXPECT_FALSE(unnamed);
    EXPECT_FALSE(unseen);
    EXPECT_EQ(named->BehaviorName(), "Jump");
    // The one source left is that of "Jump": the unnamed sound took its own along.
    EXPECT_EQ(hero.GetNode().GetComponents<AudioSource>().size(), 1);
}

}  // namespace
}  // namespace zelto
