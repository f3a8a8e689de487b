// The client's one store of minimap tiles. While a session runs it writes
// the fields the player sees into their tiles, asks the disk side for tiles
// when they are needed and hands them back when they are let go, and keeps
// the inputs of path finding: the waypoint costs of the cached tiles and the
// fields to avoid. Changes are announced once per tile and pass of the
// event loop.
#pragma once

#include "input/blockedfieldsource.h"
#include "minimap/minimaptile.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "worldmap/minimapfielddata.h"
#include "worldmap/minimapviewlistener.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvan::worldmap {
class TWorldMapStorage;
}

namespace orvan::minimap {

class TMinimapTileStorage : public QObject, public worldmap::IMinimapViewListener, public input::IBlockedFieldSource
{
    Q_OBJECT

public:
    using TTiles = std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapTile>>;

    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    ~TMinimapTileStorage() override;

    virtual void setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    void setCurrentFloor(qint32 floor) override;
    void clearFieldsMissingFromWorldMap() override;
    virtual qint32 getCurrentFloor() const;
    // Takes the field's data from the world map when it lies on the current
    // floor and the stored map still holds it.
    void onFieldChanged(const worldmap::TWorldMapCoordinate& field);
    virtual void updateField(const worldmap::TWorldMapCoordinate& field);
    virtual void setFieldData(const worldmap::TWorldMapCoordinate& field, const QColor& color, std::uint8_t cost,
                              bool impassable, bool avoid);
    virtual const TTiles& getTiles() const;
    const std::set<worldmap::TWorldMapCoordinate>& getAvoidedFields() const override;
    void pruneAvoidedFields() override;
    virtual const TWaypointCostMap& getWaypointCostMap() const;
    virtual void releaseTilesOutside(const worldmap::TWorldMapCoordinate& origin,
                                     const worldmap::TWorldMapExtent& extent);
    virtual void prepareArea(const worldmap::TWorldMapCoordinate& origin, const worldmap::TWorldMapExtent& extent);
    virtual void ensureTileOfField(const worldmap::TWorldMapCoordinate& field);
    virtual void ensureTile(const worldmap::TWorldMapCoordinate& origin);
    virtual void removeWaypointChunks(const std::vector<worldmap::TWorldMapCoordinate>& origins);
    virtual void refreshWaypointChunk(const worldmap::TWorldMapCoordinate& origin);

    void reloadTiles(const worldmap::TWorldMapCoordinate& topLeft, const worldmap::TWorldMapCoordinate& end);
    void createTileAndRequestLoad(const worldmap::TWorldMapCoordinate& origin);
    // Pre-made tiles of a folder; pictures that cannot make a tile are skipped.
    void loadDefaultTiles(const QString& folder);

    // Path finding's view of the waypoint costs.
    quint8 getWaypointCost(qint32 x, qint32 y, qint32 floor) const override;
    quint8 getMinimumWaypointCost(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 floor) const override;

public slots:
    void loadingMinimapTileSucceeded(orvan::minimap::TMinimapTile MinimapTileFromDisk);
    void loadingMinimapTileFailed(orvan::minimap::TMinimapTileID MinimapTileID);
    void saveAllTilesToDisk();
    // A let-go tile whose pictures could not be written: kept, still
    // modified, so a later save tries again, unless the origin is cached anew.
    void savingMinimapTileFailed(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile);

signals:
    void startLoadingMinimapTileFromDisk(orvan::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile);
    void minimapTileChanged(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile);
    void reloadVisibleMinimap();

private slots:
    void onAsyncEmitTileChangedTimerTimeout();
    void onStoredFieldChanged(const orvan::worldmap::TWorldMapCoordinate& field);

private:
    void markChanged(const worldmap::TWorldMapCoordinate& origin);

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    TTiles m_Tiles;
    std::set<worldmap::TWorldMapCoordinate> m_AvoidedFields;
    TWaypointCostMap m_WaypointCosts;
    qint32 m_CurrentFloor = 0;
    std::set<worldmap::TWorldMapCoordinate> m_PendingChanges;
    QTimer m_ChangeTimer;
    ::shared::TQtConnectionManager m_Connections;
    QMetaObject::Connection m_WorldMapConnection;
};

} // namespace orvan::minimap
