// The sprite system's source of minimap tile pictures. It keeps its own
// copies of the tiles handed out, reads tiles the tile storage does not hold
// (the cyclopedia map shows tiles anywhere on the map), and asks every sprite
// cache to drop a tile's pictures once the tile changed.
#pragma once

#include "input/gameaction.h"
#include "minimap/minimaptile.h"
#include "renderer/spriteresolver.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace orvan::minimap {

class TMinimapDiskIO;
class TMinimapTileStorage;

class TMinimapTileManager : public QObject, public sprites::IMinimapTileManager
{
    Q_OBJECT

public:
    // Both may be null: without a disk side nothing is read, without a
    // storage only the disk is asked.
    TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage,
                        QObject* pParent = nullptr);
    ~TMinimapTileManager() override;

    // The shown copy of the tile at an origin, or null while it is read (or
    // when there is none).
    std::shared_ptr<TMinimapTile> getTile(const TMinimapTileID& origin);
    std::shared_ptr<sprites::IMinimapTile> getMinimapTile(const worldmap::TWorldMapCoordinate& coordinate) override;

    std::size_t shownTileCount() const { return m_ShownTiles.size(); }
    bool isRequested(const TMinimapTileID& origin) const { return m_Requested.count(origin) != 0; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onLoadingMinimapTileSucceeded(orvan::minimap::TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(orvan::minimap::TMinimapTileID MinimapTileID);
    void onMinimapTileChangedInStorage(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile);

private:
    void dropTilePictures(const TMinimapTileID& origin);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>> m_ShownTiles;
    std::set<TMinimapTileID> m_Requested;
};

} // namespace orvan::minimap
