/*
 * Gathers what the camera currently sees from the static map data and the session's map storage,
 * and answers drawing and mouse queries from it. Setters and source signals raise stale flags, and
 * the symbol, zone and index queries rebuild their part when its flag is set. The index holds the
 * surface sub-areas plus the filtered symbols, so whatever makes the symbols stale must make the
 * index stale too. Map tiles and captions are not cached but computed on each call. Floors share
 * one projection that adds z to x and y.
 */
#include "cyclopedia/minimaprenderinfostorage.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <iterator>

namespace orvan::minimap {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using worldmap::TWorldMapArea;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapRenderInfo;
using worldmap::TWorldMapRenderInfos;

namespace {

// Floors with a larger z lie below the surface; zones and captions are left out there.
constexpr int surfaceFloor = 7;
constexpr int subfields = 32;

// Slides the area along the view's diagonal, keeping x + z and y + z, so that it covers the same
// spot on screen. A top left of (100, 200, 5) becomes (98, 198, 7): 100 + 5 and 98 + 7 are both
// 105. The result is one floor deep whatever the input's depth.
TWorldMapCuboid movedToSurface(const TWorldMapCuboid& area)
{
    const TWorldMapCoordinate& o = area.highestTopLeftCoordinate;
    return TWorldMapCuboid(
        TWorldMapCoordinate(o.getX() + o.getZ() - surfaceFloor, o.getY() + o.getZ() - surfaceFloor, surfaceFloor),
        TWorldMapExtent(area.extent.getX(), area.extent.getY(), 1));
}

} // namespace

// The flag matters for passages only. Sub-areas, areas and tiles reach the default, whose -1
// symbolBox turns into an empty box.
int iconKeyOfKind(std::size_t kind, bool selectedPassage)
{
    switch (kind) {
    case KindNpcMarker:
        return sprites::RESOURCE_SPRITE_MAP_NPC;
    case KindMinimapMarker:
        return sprites::RESOURCE_SPRITE_MINIMAP_MARKERS;
    case KindPassage:
        return selectedPassage ? sprites::RESOURCE_SPRITE_MAP_PASSAGE_SELECTED
                               : sprites::RESOURCE_SPRITE_MAP_PASSAGE_IDLE;
    case KindViewpoint:
        return sprites::RESOURCE_SPRITE_MAP_POINT_OF_INTEREST;
    case KindActiveRaid:
        return sprites::RESOURCE_SPRITE_RAID;
    case KindPlayerPosition:
        return sprites::RESOURCE_SPRITE_MAP_PLAYER;
    case KindHouseMarker:
        return sprites::RESOURCE_SPRITE_MAP_HOUSE_STATUS;
    default:
        return -1;
    }
}

// Pairs an R-tree of screen boxes with the infos they stand for. A tree value holds just a
// position in entries, so both must be filled and cleared together.
struct TMinimapRenderInfoStorage::TIndex
{
    using TPoint = bg::model::point<int, 2, bg::cs::cartesian>;
    using TBox = bg::model::box<TPoint>;
    // The entry's place in the insertion order, so that hits come back in it.
    using TValue = std::pair<TBox, std::size_t>;
    bgi::rtree<TValue, bgi::quadratic<16, 4>> tree;
    std::vector<std::pair<QRect, TWorldMapRenderInfo>> entries;

    void insert(const QRect& box, const TWorldMapRenderInfo& info)
    {
        // The size is read before the append and so is the position the new entry gets, 0 for the
        // first. In the other order each hit would point one entry too far.
        tree.insert({boxOf(box), entries.size()});
        entries.emplace_back(box, info);
    }

    static TBox boxOf(const QRect& rect)
    {
        // QRect's right and bottom are the last pixels inside: left 10 and width 4 give 10 to 13.
        // Boxes that merely adjoin therefore share no coordinate and do not intersect.
        return TBox(TPoint(rect.left(), rect.top()), TPoint(rect.right(), rect.bottom()));
    }
};

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage(QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::make_shared<renderer::TWorldMapCamera>())
    , m_pIndex(std::make_unique<TIndex>())
{
    // All symbols start hidden, which matches the empty m_ShownMarkerSymbols that passesFilter
    // consults.
    for (int i = 0; i < markerSymbolCount; ++i)
        m_MarkersFilter.append(false);
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

// Defaulted here because the unique_ptr needs the complete TIndex to delete it, and the header
// only declares that type.
TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage() = default;

void TMinimapRenderInfoStorage::setStaticData(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData)
{
    // The old source is disconnected before it is replaced, so its signals no longer mark lists
    // that now come from the new one. A null source is accepted and leaves its share of the lists
    // empty.
    m_StaticDataConnections.disconnectAll();
    m_pStaticData = std::move(pStaticData);
    if (m_pStaticData)
        m_StaticDataConnections.add(connect(m_pStaticData.get(),
                                            &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, this,
                                            &TMinimapRenderInfoStorage::onSymbolSourceChanged));
    markAllStale();
}

void TMinimapRenderInfoStorage::setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pStorage)
{
    m_Connections.disconnectAll();
    m_pMapStorage = std::move(pStorage);
    if (m_pMapStorage) {
        using cyclopedia::TCyclopediaMapStorage;
        const auto* pStorageObject = m_pMapStorage.get();
        for (auto signal : {&TCyclopediaMapStorage::passagesChanged, &TCyclopediaMapStorage::viewpointsChanged,
                            &TCyclopediaMapStorage::activeRaidsChanged, &TCyclopediaMapStorage::playerPositionChanged,
                            &TCyclopediaMapStorage::clickedAreaChanged,
                            // The NPC markers follow their areas' explore grades.
                            &TCyclopediaMapStorage::areaAndSubAreaDataChanged})
            m_Connections.add(connect(pStorageObject, signal, this, &TMinimapRenderInfoStorage::onSymbolSourceChanged));
    }
    markAllStale();
}

void TMinimapRenderInfoStorage::setResourceSpritesManager(sprites::TResourceSpritesManager* pManager)
{
    // The icon sizes decide the symbols' boxes but not which symbols are listed, so only the index
    // becomes stale.
    m_pResourceSprites = pManager;
    m_IndexStale = true;
}

// Keeps the list for the getter and a set of the enabled positions for passesFilter: {false, true,
// true} shows symbols 1 and 2. Emits no signal; the new filter applies at the next query.
void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool>& filter)
{
    m_MarkersFilter = filter;
    m_ShownMarkerSymbols.clear();
    // Symbol ids are 8 bits wide, so a position from 256 on would wrap in the cast and enable a
    // wrong symbol.
    for (int i = 0; i < filter.size() && i < 256; ++i)
        if (filter.at(i))
            m_ShownMarkerSymbols.insert(static_cast<std::uint8_t>(i));
    m_SymbolsStale = true;
    m_IndexStale = true;
}

void TMinimapRenderInfoStorage::setTileType(EMinimapTileType tileType)
{
    if (tileType == m_TileType)
        return;
    m_TileType = tileType;
    m_SymbolsStale = true;
    m_IndexStale = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::markAllStale()
{
    m_SymbolsStale = true;
    m_ZonesStale = true;
    m_IndexStale = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::setClickedAreaIds(const std::set<std::uint16_t>& ids)
{
    // getClickedAreaIds hands out a reference to this very set, so it may come back as the
    // argument. The copy is then skipped, but the zones are still marked and announced.
    if (&ids != &m_HighlightedSubAreas)
        m_HighlightedSubAreas = ids;
    // The index stays valid: it holds the sub-areas whether highlighted or not.
    m_ZonesStale = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::setSelectedPassage(const TWorldMapCoordinate& field)
{
    m_SelectedPassage = field;
    // The selected flag is stored inside the passage infos, and the index keeps copies of those,
    // so both need a rebuild.
    m_SymbolsStale = true;
    m_IndexStale = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    // The visible area picks the candidates and the view matrix places their boxes, so no cached
    // list survives a camera move.
    markAllStale();
}

void TMinimapRenderInfoStorage::onSymbolSourceChanged()
{
    m_SymbolsStale = true;
    m_IndexStale = true;
    emit renderInfosChanged();
}

// Decides by the variant's index, so the kind constants must follow the order of the alternatives;
// std::get throws on a mismatch. Kinds that are not symbols are refused.
bool TMinimapRenderInfoStorage::passesFilter(const TWorldMapRenderInfo& info) const
{
    switch (info.second.index()) {
    case KindNpcMarker: {
        if (!showNpcMarkers || !m_pMapStorage)
            return false;
        const auto& npc = std::get<worldmap::TNPCMarkerWorldMapAreaData>(info.second);
        // The map asset names an NPC's sub-area; its area follows from it.
        std::uint16_t areaId = npc.areaId;
        if (areaId == 0 && m_pStaticData)
            areaId = m_pStaticData->getAreaIdOfSubarea(npc.subAreaId);
        // An area without an explore state counts as a newcomer's.
        return m_pMapStorage->getAreaExploreGrade(areaId) !=
               cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_NEWBIE;
    }
    case KindMinimapMarker:
        return m_ShownMarkerSymbols.count(std::get<worldmap::TMinimapMarkerWorldMapAreaData>(info.second).symbolId);
    case KindPassage:
        return showPassages;
    case KindViewpoint:
        return m_ShowViewpoints && std::get<worldmap::TViewpointMapAreaData>(info.second).reached;
    case KindActiveRaid:
    case KindPlayerPosition:
        return true;
    case KindHouseMarker:
        return showHouses;
    default:
        return false;
    }
}

// Rebuilds the cached list if stale and returns a copy. The show flags are read only during a
// rebuild, so a changed flag takes effect once the symbols are marked stale, for example by
// markAllStale.
TWorldMapRenderInfos TMinimapRenderInfoStorage::getSymbolRenderInfos()
{
    if (m_SymbolsStale) {
        m_SymbolsStale = false;
        m_Symbols.clear();
        const TWorldMapCuboid visible = m_pCamera->getVisibleArea();
        TWorldMapRenderInfos candidates;
        if (m_pStaticData)
            candidates = m_pStaticData->getMarkersNpcsAndHousesIn(visible);
        if (m_pMapStorage) {
            // Each info is taken by value because the selection is written into it; the flag
            // belongs to this view, not to the map storage.
            for (TWorldMapRenderInfo info : m_pMapStorage->getPassageRenderInfos(visible)) {
                if (auto* pPassage = std::get_if<worldmap::TPassageMapAreaData>(&info.second))
                    pPassage->selected = pPassage->field == m_SelectedPassage;
                candidates.push_back(std::move(info));
            }
            const TWorldMapRenderInfos viewpoints = m_pMapStorage->getViewpointRenderInfos(visible);
            candidates.insert(candidates.end(), viewpoints.begin(), viewpoints.end());
            const TWorldMapRenderInfos raids = m_pMapStorage->getActiveRaidRenderInfos(visible);
            candidates.insert(candidates.end(), raids.begin(), raids.end());
            // The player goes last. This order carries over into the index, and getRenderInfosAt
            // reverses it, so the player is reported before other symbols at the same spot.
            candidates.push_back(m_pMapStorage->getPlayerPositionRenderInfo());
        }
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(m_Symbols),
                     [this](const TWorldMapRenderInfo& info) { return passesFilter(info); });
    }
    return m_Symbols;
}

TWorldMapRenderInfos TMinimapRenderInfoStorage::getZoneRenderInfos()
{
    if (m_ZonesStale) {
        m_ZonesStale = false;
        m_Zones.clear();
        const TWorldMapCuboid visible = m_pCamera->getVisibleArea();
        // Below the surface the list stays empty. On floor 7 or above, the visible area is moved
        // to the surface to find the sub-areas behind it.
        if (m_pStaticData && visible.highestTopLeftCoordinate.getZ() <= surfaceFloor) {
            for (const TWorldMapRenderInfo& info : m_pStaticData->getSubareasIn(movedToSurface(visible))) {
                const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second);
                if (pSubArea && m_HighlightedSubAreas.count(pSubArea->subAreaId))
                    m_Zones.push_back(info);
            }
        }
    }
    return m_Zones;
}

// Picks the largest level not above the scale, or the smallest level if all are above it. With
// levels 0.5, 1 and 2, a scale of 1.5 gives 1, 2 gives 2 and 0.25 gives 0.5.
float TMinimapRenderInfoStorage::levelOfDetailFor(const std::set<float>& levels, float scale)
{
    if (levels.empty())
        return 1.0f;
    auto it = levels.upper_bound(scale);
    if (it == levels.begin())
        return *levels.begin();
    return *std::prev(it);
}

TWorldMapRenderInfos TMinimapRenderInfoStorage::getMapTileRenderInfos(int floorCount) const
{
    TWorldMapRenderInfos result;
    if (!m_pStaticData)
        return result;
    const int tileType = static_cast<int>(m_TileType);
    // The type is used as the number of a tile kind, so AfterLast or a cast value outside the
    // range ends here with an empty list.
    if (tileType < 0 || tileType >= cyclopedia::TCyclopediaMapStaticDataStorage::MapTileKindCount)
        return result;
    const float level = levelOfDetailFor(m_pStaticData->getLevelsOfDetail(tileType), m_pCamera->getScaleFactor());
    TWorldMapRenderInfos candidates = m_pStaticData->getMapTilesIn(tileType, m_pCamera->getVisibleArea(), floorCount);
    // One level of detail among several stays: at most all of them.
    result.reserve(candidates.size());
    for (TWorldMapRenderInfo& info : candidates) {
        if (const auto* pTile = std::get_if<worldmap::TMapTileMapAreaData>(&info.second)) {
            // Exact float comparison works because the level is taken unchanged from the storage's
            // set; nothing is computed with it.
            if (pTile->levelOfDetail == level)
                result.push_back(std::move(info));
        } else if (const auto* pLocal = std::get_if<worldmap::TMinimapTileMapAreaData>(&info.second)) {
            if (pLocal->levelOfDetail == level)
                result.push_back(std::move(info));
        }
    }
    return result;
}

// The first match wins, so the order is the priority: a clicked sub-area that is also fully
// explored gets #ffd015, not #66ff5e.
QColor TMinimapRenderInfoStorage::subAreaCaptionColor(const cyclopedia::TCyclopediaMapStorage& storage,
                                                      std::uint16_t id)
{
    if (id == storage.getClickedArea())
        return QColor(QStringLiteral("#ffd015"));
    if (storage.isSubAreaFullyExplored(id))
        return QColor(QStringLiteral("#66ff5e"));
    if (id == storage.getExploredSubArea())
        return QColor(QStringLiteral("#cc3391"));
    if (storage.isSubAreaUnlockable(id))
        return QColor(QStringLiteral("#ffffff"));
    return QColor(QStringLiteral("#8f8f8f"));
}

QColor TMinimapRenderInfoStorage::areaCaptionColor(const cyclopedia::TCyclopediaMapStorage& storage, std::uint16_t id)
{
    if (id == storage.getClickedArea())
        return QColor(QStringLiteral("#ffd015"));
    if (storage.isAreaFullyExplored(id))
        return QColor(QStringLiteral("#66ff5e"));
    const float fraction = storage.getAreaExploredFraction(id);
    // Tested before the next condition, which such values would also meet. A fraction of 0.4 goes
    // on to #cc3391, and 0 falls through to #ffffff.
    if (fraction > 1.0f)
        return QColor(QStringLiteral("#8f8f8f"));
    if (fraction > 0.0f)
        return QColor(QStringLiteral("#cc3391"));
    return QColor(QStringLiteral("#ffffff"));
}

// Fills the session's values into copies of the static infos. Without a map storage the infos are
// returned as the static data gave them.
TWorldMapRenderInfos TMinimapRenderInfoStorage::getAreaCaptionRenderInfos() const
{
    TWorldMapRenderInfos result;
    const TWorldMapCuboid visible = m_pCamera->getVisibleArea();
    if (!m_pStaticData || visible.highestTopLeftCoordinate.getZ() > surfaceFloor)
        return result;
    result = m_pStaticData->getAreasIn(movedToSurface(visible));
    if (!m_pMapStorage)
        return result;
    for (TWorldMapRenderInfo& info : result) {
        if (auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second)) {
            pSubArea->imminentRaidCount = m_pMapStorage->getSubAreaImminentRaidCount(pSubArea->subAreaId);
            // The respawn state is kept per area, so a sub-area asks with the id of the area it
            // belongs to.
            pSubArea->donation =
                m_pMapStorage->isImprovedRespawnActive(m_pStaticData->getAreaIdOfSubarea(pSubArea->subAreaId));
            pSubArea->captionColor = subAreaCaptionColor(*m_pMapStorage, pSubArea->subAreaId);
        } else if (auto* pArea = std::get_if<worldmap::TAreaWorldMapAreaData>(&info.second)) {
            pArea->imminentRaidCount = m_pMapStorage->getImminentRaidCount(pArea->areaId);
            pArea->donation = m_pMapStorage->isImprovedRespawnActive(pArea->areaId);
            pArea->captionColor = areaCaptionColor(*m_pMapStorage, pArea->areaId);
        }
    }
    return result;
}

// The icon's box in view pixels, centred on the middle of the area. The icon size is not scaled,
// so zooming moves the box but does not resize it.
QRect TMinimapRenderInfoStorage::symbolBox(const TWorldMapRenderInfo& info) const
{
    const int key = iconKeyOfKind(info.second.index());
    if (key < 0 || !m_pResourceSprites)
        return QRect(0, 0, 0, 0);
    const QSize size = m_pResourceSprites->getResourceSprite(static_cast<sprites::EResourceSprite>(key)).m_CellSize;
    const TWorldMapCoordinate c = TWorldMapArea(info.first).center();
    // Field (100, 200, 7) gives (107 * 32 + 16, 207 * 32 + 16) = (3440, 6640), the middle of the
    // field, before the camera's matrix is applied.
    const QPoint p = m_pCamera->getScaledViewMatrix().map(
        QPoint((c.getX() + c.getZ()) * subfields + subfields / 2, (c.getY() + c.getZ()) * subfields + subfields / 2));
    return QRect(p.x() - size.width() / 2, p.y() - size.height() / 2, size.width(), size.height());
}

// Sub-areas go in before symbols, because getRenderInfosAt returns the latest entries first.
// Symbols come through getSymbolRenderInfos, which refreshes them if needed, so hidden symbols
// cannot be hit.
void TMinimapRenderInfoStorage::rebuildSpatialIndex()
{
    m_IndexStale = false;
    m_pIndex->tree.clear();
    m_pIndex->entries.clear();
    if (m_pStaticData) {
        for (const TWorldMapRenderInfo& info :
             m_pStaticData->getSubareasIn(movedToSurface(m_pCamera->getVisibleArea()))) {
            const QRect box = m_pCamera->mapAreaToViewRect(info.first);
            m_pIndex->insert(box, info);
        }
    }
    for (const TWorldMapRenderInfo& info : getSymbolRenderInfos()) {
        const QRect box = symbolBox(info);
        // Kinds without an icon cover nothing.
        if (box.isEmpty())
            continue;
        m_pIndex->insert(box, info);
    }
}

TWorldMapRenderInfos TMinimapRenderInfoStorage::getRenderInfosAt(const TWorldMapCoordinate& field)
{
    if (m_IndexStale)
        rebuildSpatialIndex();
    // Normalizing swaps the corners of a rectangle with negative size, since the tree query needs
    // the minimum corner first.
    const QRect fieldRect = m_pCamera->mapAreaToViewRect(TWorldMapCuboid(field, TWorldMapExtent(1, 1, 1))).normalized();
    std::vector<TIndex::TValue> hits;
    m_pIndex->tree.query(bgi::intersects(TIndex::boxOf(fieldRect)), std::back_inserter(hits));
    // The tree returns hits in no promised order. Hits 5, 0 and 2 are sorted to 0, 2, 5 and leave
    // the method as 5, 2, 0.
    std::sort(hits.begin(), hits.end(),
              [](const TIndex::TValue& a, const TIndex::TValue& b) { return a.second < b.second; });
    TWorldMapRenderInfos result;
    for (const TIndex::TValue& hit : hits) {
        const TWorldMapRenderInfo& info = m_pIndex->entries[hit.second].second;
        if (const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second)) {
            // The box of a sub-area is only a rectangle around it and can cover fields of its
            // neighbours, so the exact field decides.
            if (!m_pStaticData || !m_pStaticData->subareaContainsField(pSubArea->subAreaId, field))
                continue;
        }
        result.push_back(info);
    }
    std::reverse(result.begin(), result.end());
    return result;
}

} // namespace orvan::minimap
