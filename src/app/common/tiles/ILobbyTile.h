#pragma once

#include <functional>

#include "app/common/catalogue/CatalogueQueries.h"
#include "foundation/LobbyTileTypes.h"
#include "platform/core/Json.h"

namespace zelto {

class Node;

/// How tabs fill, sort and refresh their tiles. Tiles derive from `LobbyTile`, where what they do not need does
/// nothing.
class ILobbyTile {
public:
    /// Called once, at the end of filling. May be empty.
    using OnInited = std::function<void(ILobbyTile&, LobbyTileTypes)>;

    /// Null for a tile that was filled from a document.
    virtual const WexorPtr& Wexor() const = 0;
    /// Does not fill the tile.
    virtual void SetWexor(WexorPtr wexor) = 0;
    virtual Node& TileNode() const = 0;
    /// True once it is filled.
    virtual bool Inited() const = 0;
    /// The key that a tab may sort by.
    virtual int Weight() const = 0;
    virtual void SetWeight(int weight) = 0;

    /// Its end time has passed.
    virtual void SetTimeout() = 0;
    /// With false, the tile offers the way to more lives or currency in place of playing.
    virtual void SetInteractableComptitionPlayButton(bool value) = 0;
    /// Works that value out from the player's state, and applies it.
    virtual void CheckCompetitionPlayButtonsStatus() = 0;

    virtual void Init(WexorPtr wexor, const OnInited& onInited = {}) = 0;
    /// From a tournament or a banner of the backend's configuration.
    virtual void Init(const Json& document, const OnInited& onInited = {}) = 0;
    virtual void InitForStore(const Json& storeConfig, WexorPtr wexor, const OnInited& onInited = {}) = 0;

protected:
    ~ILobbyTile() = default;
};

}  // namespace zelto
