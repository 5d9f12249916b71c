#pragma once

#include "app/common/CostSummary.h"
#include "foundation/LobbyTileTypes.h"
#include "platform/core/Json.h"
#include "platform/scene/Component.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {

class Label;
template <class T>
class Fields;

/// Asks, in the main scene, whether a run is to be official. The tile that opens it has made all checks.
class RunConfirmationScreen : public Component {
public:
    static void Describe(Fields<RunConfirmationScreen>& layout);

    void SetWexorType(LobbyTileTypes type) { wexorType = type; }

protected:
    virtual std::string Title() const = 0;
    /// What the official run will cost.
    virtual std::string Note() const = 0;
    /// What the official run will cost in currencies, if the note does not say it: {"currency", "amount"} objects.
    virtual Json Cost() const { return Json::Array(); }
    /// Tells `TransitionManager` what is played, and how.
    virtual void Choose(bool isOfficial) const = 0;
    /// The entry that the official run takes, as `EntryRoads` knows it.
    virtual std::pair<std::string, Json> Entry() const = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The note and the price, which say so when an entry paid earlier waits for the run, or when the balances show
    /// that an entry whose outcome is not known may have been paid. They follow an entry learnt late, and the balances.
    void ShowPrice();
    void OnButtonCompleteNowClicked();
    void OnButtonPlayPracticeInsteadClicked() { LoadPlayScene(false); }
    void OnButtonCloseClicked();
    void LoadPlayScene(bool isOfficial) const;
    void CloseOwnWindow() const;

    Ref<Label> nameText, noteText;
    Ref<CostSummary> costSummary;
    LobbyTileTypes wexorType = LobbyTileTypes::Normal;
};

/// For a competition.
class OfficialRunConfirmationScreen final : public RunConfirmationScreen {
public:
    static void Describe(Fields<OfficialRunConfirmationScreen>& layout);

    void SetWexor(ZeltoBuilder::ApiDataWexor value) { wexor = std::move(value); }

private:
    std::string Title() const override;
    /// The first run of a game is free, and each further one takes a life, as the server charges them.
    std::string Note() const override;
    void Choose(bool isOfficial) const override;
    std::pair<std::string, Json> Entry() const override;

    ZeltoBuilder::ApiDataWexor wexor;
};

/// For a tournament.
class ArcadeOfficialRunConfirmationScreen final : public RunConfirmationScreen {
public:
    static void Describe(Fields<ArcadeOfficialRunConfirmationScreen>& layout);

    void SetTournament(Json value) { tournament = std::move(value); }

private:
    std::string Title() const override { return tournament["title"].AsString(); }
    std::string Note() const override;
    Json Cost() const override { return tournament["cost"]; }
    void Choose(bool isOfficial) const override;
    std::pair<std::string, Json> Entry() const override;

    Json tournament;
};

}  // namespace zelto
