#pragma once

#include "engine/core/WBaseEnviromentManager.h"

namespace zelto {

/// The environment in which games are played. It adds what a host needs around a run: pausing, muting and the score.
class WEnvironmentManager final : public WBaseEnviromentManager {
public:
    /// Null in a scene that runs no game.
    static WEnvironmentManager* GetInstance();

    /// These hold and release the rules, game time and the game's sounds.
    void PauseScene();
    void UnpauseScene();
    void SetPlayStateAllSoundBehaviours(bool playing) const;
    void SetGameMute(bool mute) const;

    bool IsMaker() const override { return true; }
    bool IsPaused() const override { return isPaused; }
    void CallLeaderboardSending(float value) override { scoreHandedOver.Raise(value); }
    /// Outside a run, files the behaviour and the phrases that call it under "Join to " and the object's name.
    void RenameObjects(WBehavior& behavior, const std::string& behaviorName, const WObject& obj,
                       bool behaviorRunning) override;

    /// The game is over with this score. Raised at most once a run, from inside a rule; the run goes on.
    Event<float> scoreHandedOver;

private:
    bool isPaused = false;
};

}  // namespace zelto
