#pragma once

#include "app/common/tiles/ILobbyTile.h"
#include "platform/core/DateTime.h"
#include "platform/layout/Fields.h"

namespace zelto {

class LobbyTileForm;
class LobbyTileTimerBar;

/// Base of all tiles. A tile class overrides the `Fill...` that its tab leads to; it is filled while still inactive.
class LobbyTile : public Component, public ILobbyTile {
public:
    static void Describe(Fields<LobbyTile>& layout);

    const WexorPtr& Wexor() const final { return wexor; }
    void SetWexor(WexorPtr value) final { wexor = std::move(value); }
    Node& TileNode() const final { return GetNode(); }
    bool Inited() const final { return inited; }
    int Weight() const final { return weight; }
    void SetWeight(int value) final { weight = value; }

    void SetTimeout() override {}
    void SetInteractableComptitionPlayButton(bool /*value*/) override {}
    void CheckCompetitionPlayButtonsStatus() override {}

    void Init(WexorPtr competition, const OnInited& onInited = {}) final;
    void Init(const Json& document, const OnInited& onInited = {}) final;
    void InitForStore(const Json& storeConfig, WexorPtr competition, const OnInited& onInited = {}) final;

    /// The kind that it reports: by default its competition's in the feed, or `Normal` without one.
    virtual LobbyTileTypes Kind() const;
    /// The form beside it. Throws `DeadReference` if its layout has none.
    LobbyTileForm& Form() const;

protected:
    /// From `Wexor()`.
    virtual void Fill() {}
    virtual void FillFromDocument(const Json& /*document*/) {}
    virtual void FillForStore(const Json& /*storeConfig*/) { Fill(); }

    /// Shows the time left in `timerBar`, if there is one, each second of real time, and calls `SetTimeout` at `end`.
    /// It takes the place of an earlier countdown, and runs whether the tile is shown or not.
    void StartCountdown(DateTime start, DateTime end);
    /// To a document's "endTime".
    void StartCountdown(const Json& document);
    /// Shows the time left, which is negative after the end.
    virtual void ShowTimeLeft(DateTime start, DateTime end);

    /// Starts the app again from the loader, which reads the catalogue anew.
    void OnButtonRefreshClicked();

private:
    void Report(const OnInited& onInited);
    Task<> CountDown(DateTime start, DateTime end);

    Ref<LobbyTileTimerBar> timerBar;
    WexorPtr wexor;
    Task<> countdown;
    int weight = 0;
    bool inited = false;
};

}  // namespace zelto
