// Everything of the cyclopedia map that does not change during a session:
// the map asset's areas, sub-areas, NPCs and pictures, the player's minimap
// markers and the houses, held as render infos in spatial indexes for the
// map's queries.
#pragma once

#include "assets/asset.h"
#include "cyclopedia/maprenderinfo.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <array>
#include <map>
#include <memory>
#include <set>

namespace orvan::input {
class IGameAction;
}
namespace orvan::minimap {
class TMinimapMarkerStorage;
}

namespace orvan::cyclopedia {

class THousesStorage;

// Render infos by the rectangle their box covers once projected onto floor 0;
// a query takes those that meet its rectangle on its floors.
class TRenderInfoIndex
{
public:
    void clear() { m_Entries.clear(); }
    void insert(const worldmap::TWorldMapRenderInfo& info);
    // Entries meeting the cuboid's projected rectangle whose origin floor lies
    // in [cuboid floor, cuboid floor + floorCount).
    worldmap::TWorldMapRenderInfos query(const worldmap::TWorldMapCuboid& cuboid, int floorCount) const;
    std::size_t size() const { return m_Entries.size(); }
    template <typename Function>
    void forEach(Function function)
    {
        for (auto& entry : m_Entries)
            function(entry.info);
    }

private:
    struct TEntry
    {
        QRect rect;
        worldmap::TWorldMapRenderInfo info;
    };
    std::vector<TEntry> m_Entries;
};

class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    struct TAreaRecord
    {
        std::uint16_t id = 0;
        QString name;
        QString alias;
        std::set<std::uint16_t> subAreaIds;
        worldmap::TWorldMapCuboid box;
        worldmap::TWorldMapCoordinate label;
        bool rejectDonations = false;
    };
    struct TSubAreaRecord
    {
        std::uint16_t id = 0;
        QString name;
        QString alias;
        std::uint16_t parentAreaId = 0;
        worldmap::TWorldMapCuboid pictureBox;
        QString pictureFileName;
        QSize pictureSize;
        worldmap::TWorldMapCoordinate label;
        QImage mask;
    };
    enum EMapTileKind {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        MapTileKindCount = 3
    };
    static constexpr float localMinimapLevelOfDetail = 0.03125f;

    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                             QObject* pParent = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // The "map" asset's bytes; what parses is indexed, a damaged asset logged.
    virtual void setStaticMapData(const QByteArray& bytes);
    virtual void setHouses(std::shared_ptr<THousesStorage> pHouses);

    worldmap::TWorldMapRenderInfos getMarkersNpcsAndHousesIn(const worldmap::TWorldMapCuboid& cuboid) const;
    worldmap::TWorldMapRenderInfos getSubareasIn(const worldmap::TWorldMapCuboid& cuboid) const;
    worldmap::TWorldMapRenderInfos getMapTilesIn(int kind, const worldmap::TWorldMapCuboid& cuboid,
                                                 int floorCount) const;
    worldmap::TWorldMapRenderInfos getAreasIn(const worldmap::TWorldMapCuboid& cuboid) const;
    QString getAreaName(std::uint16_t areaId) const;
    QString getSubareaName(std::uint16_t subAreaId) const;
    std::set<std::uint16_t> getSubareaIdsOfArea(std::uint16_t areaId) const;
    std::uint16_t getAreaIdOfSubarea(std::uint16_t subAreaId) const;
    bool subareaContainsField(std::uint16_t subAreaId, const worldmap::TWorldMapCoordinate& field) const;
    std::set<std::uint16_t> getAllAreaIds() const;

    const worldmap::TWorldMapCoordinate& getMapEnd() const { return m_MapEnd; }
    const std::set<float>& getLevelsOfDetail(int kind) const;
    const std::map<std::uint16_t, TAreaRecord>& getAreas() const { return m_Areas; }
    const std::map<std::uint16_t, TSubAreaRecord>& getSubareas() const { return m_SubAreas; }

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onGameClientMainWindowInitialized();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void newAssetDataToLoad(orvan::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

private:
    void rebuildMarkerIndex();
    void finishIndexes();

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    TRenderInfoIndex m_NpcIndex;
    TRenderInfoIndex m_MarkerIndex;
    TRenderInfoIndex m_HouseIndex;
    TRenderInfoIndex m_AreaIndex;
    TRenderInfoIndex m_SubAreaIndex;
    std::array<TRenderInfoIndex, MapTileKindCount> m_MapTileIndexes;
    std::array<std::set<float>, MapTileKindCount> m_LevelsOfDetail;
    std::map<std::uint16_t, TAreaRecord> m_Areas;
    std::map<std::uint16_t, TSubAreaRecord> m_SubAreas;
    worldmap::TWorldMapCoordinate m_MapOrigin;
    worldmap::TWorldMapCoordinate m_MapEnd;
    worldmap::TWorldMapExtent m_MapExtent{0, 0, 1};
};

} // namespace orvan::cyclopedia
