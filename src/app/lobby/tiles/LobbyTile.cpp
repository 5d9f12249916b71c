/*
 * Takes a tile from its data to its timeout. Each `Init` form hands the data to a virtual fill
 * method and then calls `Report`, which marks the tile as filled and tells the caller its kind. A
 * fill method may start the countdown, which calls `ShowTimeLeft` on each beat and `SetTimeout` at
 * the end, and derived tiles override these two to show time and expiry their own way.
 */
#include "app/lobby/tiles/LobbyTile.h"

#include "app/flow/TransitionManager.h"
#include "app/lobby/tiles/LobbyTileForm.h"
#include "app/lobby/tiles/LobbyTileTimerBar.h"
#include "app/lobby/tiles/LobbyUtils.h"
#include "platform/scene/Time.h"

namespace zelto {

void LobbyTile::Describe(Fields<LobbyTile>& layout) {
    layout.Optional("timerBar", &LobbyTile::timerBar);
    layout.Handler("OnButtonRefreshClicked", &LobbyTile::OnButtonRefreshClicked);
}

void LobbyTile::Init(WexorPtr competition, const OnInited& onInited) {
    wexor = std::move(competition);
    Fill();
    Report(onInited);
}

void LobbyTile::Init(const Json& document, const OnInited& onInited) {
    FillFromDocument(document);
    Report(onInited);
}

void LobbyTile::InitForStore(const Json& storeConfig, WexorPtr competition, const OnInited& onInited) {
    wexor = std::move(competition);
    FillForStore(storeConfig);
    Report(onInited);
}

void LobbyTile::Report(const OnInited& onInited) {
    // Set before the callback, so that a listener which counts filled tiles includes this one.
    inited = true;
    if (onInited) onInited(*this, Kind());
}

LobbyTileTypes LobbyTile::Kind() const {
    return wexor ? LobbyUtils::GetLobbyFeedTileType(wexor->header.tagList) : LobbyTileTypes::Normal;
}

LobbyTileForm& LobbyTile::Form() const {
    return *Ref<LobbyTileForm>(GetComponent<LobbyTileForm>());
}

void LobbyTile::StartCountdown(DateTime start, DateTime end) {
    // An earlier countdown is stopped first; left running, it would call `SetTimeout` at its own
    // end.
    countdown.Stop();
    countdown = CountDown(start, end);
}

void LobbyTile::StartCountdown(const Json& document) {
    StartCountdown(DateTime::FromUnixSeconds(document["startTime"].AsDouble()),
                   DateTime::FromUnixSeconds(document["endTime"].AsDouble()));
}

Task<> LobbyTile::CountDown(DateTime start, DateTime end) {
    // The time is shown before the end is tested, so a tile whose end has passed is still drawn
    // once and times out without waiting. With one beat a second and an end 2.5 seconds off, the
    // third wait is the last.
    for (double beat = Time::ExactRealNow();;) {
        ShowTimeLeft(start, end);
        if (DateTime::UtcNow() >= end) break;
        co_await NextBeat(beat, 1);
    }
    // The bar goes first, because an override of `SetTimeout` may destroy the tile, as the
    // banner's does.
    if (timerBar) timerBar->SetTimeout();
    SetTimeout();
}

void LobbyTile::ShowTimeLeft(DateTime start, DateTime end) {
    if (timerBar) timerBar->UpdateBar(start, end);
}

void LobbyTile::OnButtonRefreshClicked() {
    TransitionManager::I().LoadStartLoaderScreen();
}

}  // namespace zelto
