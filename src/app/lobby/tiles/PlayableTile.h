#pragma once

#include "app/common/tiles/LobbyTile.h"
#include "foundation/PlayTypes.h"

namespace zelto {

class Button;
class Label;

/// Base of the tiles that start runs: competitions, for-fun games and tournaments. The piece `GameTile` is their look.
/// Each button may be absent. After the end the tile offers only its refresh button.
class PlayableTile : public LobbyTile {
public:
    static void Describe(Fields<PlayableTile>& layout);

    void SetTimeout() override;
    void SetInteractableComptitionPlayButton(bool value) override;
    void CheckCompetitionPlayButtonsStatus() final { SetInteractableComptitionPlayButton(CanCompete()); }

protected:
    /// Whether the player has what an official run costs, or has paid for the next one already.
    virtual bool CanCompete() const { return true; }
    /// Gives the `TransitionManager` the game: by default the tile's competition.
    virtual void HandOverGame() const;

    /// From then on the tile follows the entries kept for its runs, which pay for the next one.
    void OnEnable() override;
    void OnDisable() override;
    bool HasEnded() const { return ended; }
    /// A copy of the competition, with the name as it is shown.
    ZeltoBuilder::ApiDataWexor GameToPlay() const;

    /// Loads the play scene for a run that costs nothing.
    void StartFreeRun(PlayTypes playType);
    /// The way to an official run: an unverified player is asked to verify, and a signed-out one to sign in. `proceed`
    /// runs only for a player who is signed in by then, and is told whether that happened just now.
    void RequestOfficialRun(std::function<void(bool justSignedIn)> proceed);
    /// Silences the music, and opens the window that confirms the run, which the caller has set up.
    static void OpenConfirmation(std::string_view window);
    /// Shows the store, whose close control leads back to the lobby's tab `homeTab`.
    static void VisitStore(int homeTab);

    Ref<Label> gameNameText;
    Ref<Button> competitionPlayButton, practicePlayButton, moreCurrencyButton, refreshButton;
    /// The kind that it hands on to a run.
    LobbyTileTypes wexorType = LobbyTileTypes::Normal;

private:
    bool ended = false;
};

}  // namespace zelto
