// Everything the cyclopedia map's view draws besides its background: the
// symbols (NPCs, markers, passages, viewpoints, raids, the player, houses)
// filtered by the view's options, the highlighted zones, the map tiles at the
// level of detail the zoom asks for and the area captions; and what lies
// under the mouse, through an R-tree of the boxes the symbols and the surface
// sub-areas cover on screen. Lists are rebuilt lazily after their sources or
// the camera change.
#pragma once

#include "cyclopedia/maprenderinfo.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <memory>
#include <set>

namespace orvan::renderer {
class TWorldMapCamera;
}
namespace orvan::sprites {
class TResourceSpritesManager;
}
namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace orvan::cyclopedia

namespace orvan::minimap {

enum class EMinimapTileType : int {
    Satellite = 0,
    Minimap = 1,
    LocalMinimap = 2,
    AfterLast = 3
};

// The render-info kinds, the index of each alternative.
enum EMapRenderInfoKind : std::size_t {
    KindNpcMarker = 0,
    KindSubArea = 1,
    KindMapTile = 2,
    KindMinimapTile = 3,
    KindMinimapMarker = 4,
    KindArea = 5,
    KindPassage = 6,
    KindViewpoint = 7,
    KindActiveRaid = 8,
    KindPlayerPosition = 9,
    KindHouseMarker = 10,
};

// The resource icon of a symbol kind; -1 for kinds without one.
int iconKeyOfKind(std::size_t kind, bool selectedPassage = false);

class TMinimapRenderInfoStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int markerSymbolCount = 20;

    explicit TMinimapRenderInfoStorage(QObject* pParent = nullptr);
    ~TMinimapRenderInfoStorage() override;

    const std::shared_ptr<renderer::TWorldMapCamera>& getCamera() const { return m_pCamera; }

    void setStaticData(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData);
    void setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pStorage);
    const std::shared_ptr<cyclopedia::TCyclopediaMapStorage>& getCyclopediaMapStorage() const { return m_pMapStorage; }
    void setResourceSpritesManager(sprites::TResourceSpritesManager* pManager);
    sprites::TResourceSpritesManager* getResourceSpritesManager() const { return m_pResourceSprites; }

    // The view's options; the three flags are written without a signal.
    bool showNpcMarkers = false;
    bool showPassages = false;
    bool showHouses = false;
    void setMinimapMarkersFilter(const QList<bool>& filter);
    const QList<bool>& getMinimapMarkersFilter() const { return m_MarkersFilter; }
    EMinimapTileType getTileType() const { return m_TileType; }
    // Marks the symbols and the index stale and signals, on a change only.
    void setTileType(EMinimapTileType tileType);
    void markAllStale();

    void setClickedAreaIds(const std::set<std::uint16_t>& ids);
    const std::set<std::uint16_t>& getClickedAreaIds() const { return m_HighlightedSubAreas; }
    void setSelectedPassage(const worldmap::TWorldMapCoordinate& field);

    worldmap::TWorldMapRenderInfos getSymbolRenderInfos();
    worldmap::TWorldMapRenderInfos getZoneRenderInfos();
    worldmap::TWorldMapRenderInfos getMapTileRenderInfos(int floorCount) const;
    worldmap::TWorldMapRenderInfos getAreaCaptionRenderInfos() const;
    // Latest inserted first: the symbols before the sub-areas under them.
    worldmap::TWorldMapRenderInfos getRenderInfosAt(const worldmap::TWorldMapCoordinate& field);

    // The level of detail of the map pictures for a scale factor.
    static float levelOfDetailFor(const std::set<float>& levels, float scale);
    static QColor subAreaCaptionColor(const cyclopedia::TCyclopediaMapStorage& storage, std::uint16_t id);
    static QColor areaCaptionColor(const cyclopedia::TCyclopediaMapStorage& storage, std::uint16_t id);

signals:
    void renderInfosChanged();

private slots:
    void onCameraViewportChanged();
    void onSymbolSourceChanged();

private:
    struct TIndex;
    bool passesFilter(const worldmap::TWorldMapRenderInfo& info) const;
    void rebuildSpatialIndex();
    QRect symbolBox(const worldmap::TWorldMapRenderInfo& info) const;

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pMapStorage;
    sprites::TResourceSpritesManager* m_pResourceSprites = nullptr;
    worldmap::TWorldMapRenderInfos m_Symbols;
    worldmap::TWorldMapRenderInfos m_Zones;
    bool m_SymbolsStale = true;
    bool m_ZonesStale = true;
    bool m_IndexStale = true;
    std::set<std::uint8_t> m_ShownMarkerSymbols;
    bool m_ShowViewpoints = true;
    QList<bool> m_MarkersFilter;
    EMinimapTileType m_TileType = EMinimapTileType::Satellite;
    std::set<std::uint16_t> m_HighlightedSubAreas;
    worldmap::TWorldMapCoordinate m_SelectedPassage{0, 0, 0};
    std::unique_ptr<TIndex> m_pIndex;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_StaticDataConnections;
};

} // namespace orvan::minimap
