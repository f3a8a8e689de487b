/*
 * Turns the map asset, the player's markers and the houses into render infos that the map queries
 * by box and floor. Setting the asset fills the area and sub-area records first and then derives
 * what needs them all: parent areas, missing labels, local tiles and the area ids of NPCs. Markers
 * and houses have indexes of their own, which a new asset leaves alone. Sub-area pictures take a
 * second path: once the main window is up they are requested by game action, and the answers
 * become the masks behind the per-field test. The asset has to be set before that request, since
 * it walks the sub-area index.
 */
#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include "cyclopedia/housesstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"
#include "staticdata/staticmapdata.h"

#include <QLoggingCategory>

#include <algorithm>

namespace orvan::cyclopedia {

namespace {

Q_LOGGING_CATEGORY(lcCyclopediaMapStaticData, "orvan.cyclopedia.mapstaticdata")

using worldmap::TWorldMapArea;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapRenderInfo;
using worldmap::TWorldMapRenderInfos;

// Upper bound for the x and y of the map's corners. Together with the tile size it also bounds the
// local tiles built in finishIndexes: at most 256 by 256 positions on 16 floors, or 1,048,576
// entries.
constexpr qint64 highestMapComponent = 65535;
constexpr int floorCount = 16;
constexpr int localTileSize = 256;

// The box of a record that has no picture or extent yet. finishIndexes compares against it to skip
// sub-areas without a picture, so records must start with exactly this value.
TWorldMapCuboid emptyBox()
{
    return TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1));
}

TWorldMapCoordinate coordinateOf(const protobuf::shared::Coordinate& coordinate)
{
    return TWorldMapCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                               static_cast<qint32>(coordinate.z()));
}

// The map's corners bound walks over the whole map: a damaged asset must not
// make them run away.
TWorldMapCoordinate clampedCorner(const protobuf::shared::Coordinate& coordinate)
{
    // The minimum is taken in 64 bits, before the cast: a raw value above the signed 32-bit range
    // would otherwise turn negative. 70,000 becomes 65,535, and no corner is ever below zero.
    const auto clamp = [](std::uint32_t value, qint64 highest) {
        return static_cast<qint32>(std::min<qint64>(value, highest));
    };
    return TWorldMapCoordinate(clamp(coordinate.x(), highestMapComponent), clamp(coordinate.y(), highestMapComponent),
                               clamp(coordinate.z(), floorCount - 1));
}

// Doubles as the mark for "no label": a label that really lies at (0, 0, 0) is treated as missing
// too and gets replaced by a box centre.
const TWorldMapCoordinate zeroCoordinate(0, 0, 0);

// Shifts a box by its floor, so that fields drawn at the same place on different floors get the
// same x and y: (100, 200, 7) and (102, 202, 5) both land on (107, 207). Only the origin's floor
// counts, not the depth of the box.
QRect projectedRect(const TWorldMapCuboid& cuboid)
{
    const TWorldMapCoordinate& origin = cuboid.highestTopLeftCoordinate;
    return QRect(origin.getX() + origin.getZ(), origin.getY() + origin.getZ(), cuboid.extent.getX(),
                 cuboid.extent.getY());
}

// Half-open overlap; boxes without width or height meet nothing.
bool meets(const QRect& a, const QRect& b)
{
    // The far edges are summed in 64 bits, so a box near the integer limit does not wrap round.
    // Boxes that only touch do not meet: one covering x from 0 to 10 misses one that starts at 10.
    return qint64(a.x()) < qint64(b.x()) + b.width() && qint64(b.x()) < qint64(a.x()) + a.width() &&
           qint64(a.y()) < qint64(b.y()) + b.height() && qint64(b.y()) < qint64(a.y()) + a.height();
}

TWorldMapCoordinate centerOf(const TWorldMapCuboid& box)
{
    return TWorldMapArea(box).center();
}

} // namespace

void TRenderInfoIndex::insert(const TWorldMapRenderInfo& info)
{
    // The rectangle is computed once, here. Code that edits entries through forEach may change
    // their data but must not move their box, or queries would go on using the old place.
    m_Entries.push_back({projectedRect(info.first), info});
}

// Scans all entries and returns copies in the order of insertion. The rectangles ignore floors
// once projected, so the floor is tested separately: from floor 7 with two floors, entries
// starting on 7 and 8 match and 9 does not.
TWorldMapRenderInfos TRenderInfoIndex::query(const TWorldMapCuboid& cuboid, int floors) const
{
    const QRect queried = projectedRect(cuboid);
    const qint32 firstFloor = cuboid.highestTopLeftCoordinate.getZ();
    const auto matches = [&](const TEntry& entry) {
        const qint32 floor = entry.info.first.highestTopLeftCoordinate.getZ();
        return floor >= firstFloor && floor < firstFloor + floors && meets(entry.rect, queried);
    };
    // Counting first is cheap beside copying the records, which hold names:
    // the list is sized once instead of growing by steps.
    TWorldMapRenderInfos result;
    result.reserve(static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), matches)));
    for (const TEntry& entry : m_Entries)
        if (matches(entry))
            result.push_back(entry.info);
    return result;
}

// The marker storage may be null; the marker index then stays empty. Later changes arrive through
// markersChanged, so the first fill has to be made here.
TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
    if (m_pMarkerStorage)
        connect(m_pMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
                &TCyclopediaMapStaticDataStorage::rebuildMarkerIndex);
    rebuildMarkerIndex();
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

// Rebuilds the whole index on each change instead of tracking single markers. The signal comes
// last, so listeners that query at once already see the new markers, and it is sent even if there
// is no marker storage.
void TCyclopediaMapStaticDataStorage::rebuildMarkerIndex()
{
    m_MarkerIndex.clear();
    if (m_pMarkerStorage) {
        for (const auto& pMarker : m_pMarkerStorage->getAllMarkers()) {
            m_MarkerIndex.insert({TWorldMapArea(TWorldMapCuboid::fromCoordinate(pMarker->coordinate)),
                                  worldmap::TMinimapMarkerWorldMapAreaData{pMarker->symbol, pMarker->description}});
        }
    }
    emit minimapMarkersChanged();
}

// Replaces everything taken from an earlier asset. Areas are read before the picture files,
// because a sub-area picture is attached to a record that must already exist, and finishIndexes
// runs last as it needs both.
void TCyclopediaMapStaticDataStorage::setStaticMapData(const QByteArray& bytes)
{
    protobuf::map::Map map;
    if (!map.ParseFromArray(bytes.constData(), bytes.size()))
        qCCritical(lcCyclopediaMapStaticData) << "The asset \"map\" does not parse completely; indexing what was read";

    m_NpcIndex.clear();
    m_AreaIndex.clear();
    m_SubAreaIndex.clear();
    for (auto& index : m_MapTileIndexes)
        index.clear();
    for (auto& levels : m_LevelsOfDetail)
        levels.clear();
    // Clearing the records also drops the sub-area masks, so subareaContainsField answers false
    // until the pictures have been resolved again.
    m_Areas.clear();
    m_SubAreas.clear();

    const TWorldMapCoordinate topLeft = clampedCorner(map.top_left_tile_coordinate());
    const TWorldMapCoordinate bottomRight = clampedCorner(map.bottom_right_tile_coordinate());
    m_MapOrigin = topLeft;
    // The end takes only x and y from the bottom right corner; its floor is set one below the top
    // left one, which makes the map's extent a single floor deep.
    m_MapEnd = TWorldMapCoordinate(bottomRight.getX(), bottomRight.getY(), topLeft.getZ() + 1);
    m_MapExtent = TWorldMapExtent(m_MapEnd.getX() - m_MapOrigin.getX(), m_MapEnd.getY() - m_MapOrigin.getY(), 1);

    for (const protobuf::map::Npc& npc : map.npcs()) {
        // The area id stays 0 for now, as the parents of the sub-areas are not known before
        // finishIndexes.
        m_NpcIndex.insert({TWorldMapArea(TWorldMapCuboid::fromCoordinate(coordinateOf(npc.tile_coordinate()))),
                           worldmap::TNPCMarkerWorldMapAreaData{QString::fromStdString(npc.name()), 0,
                                                                static_cast<std::uint16_t>(npc.subarea_id())}});
    }

    for (const protobuf::map::Area& area : map.areas()) {
        // Ids keep their low 16 bits. If an id comes twice within one type, emplace keeps the
        // first record. Areas and sub-areas live in separate maps, so one id may occur in both.
        const auto id = static_cast<std::uint16_t>(area.area_id());
        TWorldMapCoordinate label = zeroCoordinate;
        if (area.has_label_coordinate())
            label = coordinateOf(area.label_coordinate());
        if (area.area_type() == protobuf::map::AREA_TYPE_AREA) {
            TAreaRecord record;
            record.id = id;
            record.name = QString::fromStdString(area.name());
            record.alias = QString::fromStdString(area.alias());
            for (std::uint32_t subAreaId : area.subarea_ids())
                record.subAreaIds.insert(static_cast<std::uint16_t>(subAreaId));
            record.box = emptyBox();
            record.label = label;
            // An entry that does not carry the flag counts as accepting donations, whatever
            // default the schema defines.
            record.rejectDonations = area.has_reject_donations() && area.reject_donations();
            m_Areas.emplace(id, std::move(record));
        } else if (area.area_type() == protobuf::map::AREA_TYPE_SUBAREA) {
            TSubAreaRecord record;
            record.id = id;
            record.name = QString::fromStdString(area.name());
            record.alias = QString::fromStdString(area.alias());
            record.pictureBox = emptyBox();
            record.label = label;
            m_SubAreas.emplace(id, std::move(record));
        }
    }

    for (const protobuf::map::MapFile& file : map.resource_files()) {
        // The box is always one floor deep and lies on the floor of the file's top left corner.
        const TWorldMapCuboid box(
            coordinateOf(file.top_left_coordinate()),
            TWorldMapExtent(static_cast<qint32>(file.fields_width()), static_cast<qint32>(file.fields_height()), 1));
        const QString fileName = QString::fromStdString(file.file_name());
        if (file.file_type() == protobuf::map::MAP_FILE_TYPE_SATELLITE ||
            file.file_type() == protobuf::map::MAP_FILE_TYPE_MINIMAP) {
            const int kind = file.file_type() == protobuf::map::MAP_FILE_TYPE_SATELLITE ? Satellite : Minimap;
            const auto scale = static_cast<float>(file.scale_factor());
            m_LevelsOfDetail[size_t(kind)].insert(scale);
            // The picture's size is its field count times the scale, cut to whole numbers: 512
            // fields at scale 0.5 give 256.
            const QSize size(static_cast<int>(double(file.fields_width()) * scale),
                             static_cast<int>(double(file.fields_height()) * scale));
            m_MapTileIndexes[size_t(kind)].insert(
                {TWorldMapArea(box), worldmap::TMapTileMapAreaData{fileName, scale, size}});
            // Sent while the indexes are still being filled. A directly connected slot must not
            // query areas or labels from here, since finishIndexes has not run yet.
            emit newAssetDataToLoad(assets::TAsset(assets::EAssetType::MAP_FILE, fileName, true, false), false);
        } else if (file.file_type() == protobuf::map::MAP_FILE_TYPE_SUBAREA) {
            // A picture for an id without a sub-area record is skipped and never requested.
            const auto found = m_SubAreas.find(static_cast<std::uint16_t>(file.area_id()));
            if (found == m_SubAreas.end())
                continue;
            found->second.pictureBox = box;
            found->second.pictureFileName = fileName;
            // One pixel per field, without a scale; subareaContainsField relies on this when it
            // turns a field into a pixel position.
            found->second.pictureSize =
                QSize(static_cast<int>(file.fields_width()), static_cast<int>(file.fields_height()));
            emit newAssetDataToLoad(assets::TAsset(assets::EAssetType::MAP_FILE, fileName, true, true), false);
        }
    }
    finishIndexes();
}

// Derives what depends on several records at once. Areas come first because they give the
// sub-areas their parents, and the NPC pass at the end reads those parents.
void TCyclopediaMapStaticDataStorage::finishIndexes()
{
    const TWorldMapCuboid empty = emptyBox();
    for (auto& [id, area] : m_Areas) {
        // Kept in a variable because the label is overwritten below. Only areas without a label
        // get a box from their sub-areas; the others keep the empty one and are found through
        // their label field.
        const bool unlabelled = area.label == zeroCoordinate;
        bool first = true;
        qint32 minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0;
        for (std::uint16_t subAreaId : area.subAreaIds) {
            const auto found = m_SubAreas.find(subAreaId);
            if (found == m_SubAreas.end())
                continue;
            // Set before the checks below, so that sub-areas of labelled areas and those without a
            // picture get a parent as well. If two areas list the same sub-area, the higher area
            // id wins, as the map is walked in ascending order.
            found->second.parentAreaId = id;
            const TWorldMapCuboid& box = found->second.pictureBox;
            // An empty box lies at (0, 0, 0) and would pull the minimum to the map's corner.
            if (!unlabelled || box == empty)
                continue;
            const TWorldMapCoordinate& o = box.highestTopLeftCoordinate;
            const TWorldMapCoordinate& e = box.lowestBottomRightCoordinate;
            // The first box sets the bounds and later ones widen them. Boxes from x 100 to 150 and
            // from 140 to 200 give minimum 100 and width 100. The floor becomes the smallest z
            // among them.
            minX = first ? o.getX() : std::min(minX, o.getX());
            minY = first ? o.getY() : std::min(minY, o.getY());
            minZ = first ? o.getZ() : std::min(minZ, o.getZ());
            maxX = first ? e.getX() : std::max(maxX, e.getX());
            maxY = first ? e.getY() : std::max(maxY, e.getY());
            first = false;
        }
        if (unlabelled) {
            if (!first)
                area.box = TWorldMapCuboid(TWorldMapCoordinate(minX, minY, minZ),
                                           TWorldMapExtent(maxX - minX, maxY - minY, 1));
            // Without a single usable picture the box is still empty, and the label is the centre
            // of that.
            area.label = centerOf(area.box);
        }
        const worldmap::TAreaWorldMapAreaData data{id, area.name, area.label, 0, QColor(Qt::white), false};
        // Entered twice, by box and by label field, so a query covering both returns the area
        // twice.
        m_AreaIndex.insert({TWorldMapArea(area.box), data});
        m_AreaIndex.insert({TWorldMapArea(TWorldMapCuboid::fromCoordinate(area.label)), data});
    }

    for (auto& [id, subArea] : m_SubAreas) {
        if (subArea.label == zeroCoordinate)
            subArea.label = centerOf(subArea.pictureBox);
        const worldmap::TSubAreaWorldMapAreaData data{
            id, subArea.name,      subArea.label, subArea.pictureBox, subArea.pictureFileName, subArea.pictureSize,
            0,  QColor(Qt::white), false};
        m_SubAreaIndex.insert({TWorldMapArea(subArea.pictureBox), data});
        // The label goes into the area index, not the sub-area index. getAreasIn therefore returns
        // sub-area data too, and callers have to check which type an entry holds.
        m_AreaIndex.insert({TWorldMapArea(TWorldMapCuboid::fromCoordinate(subArea.label)), data});
    }

    // The player's own tiles may lie anywhere on the map, on every floor.
    const qint32 startX = m_MapOrigin.getX() - m_MapOrigin.getX() % localTileSize;
    // Rounds down to a multiple of the tile size, so tiles sit on a fixed grid whatever the map's
    // corner is: 31,800 becomes 31,744. This needs an origin that is not negative, which
    // clampedCorner ensures.
    const qint32 startY = m_MapOrigin.getY() - m_MapOrigin.getY() % localTileSize;
    for (qint32 y0 = startY; y0 < m_MapEnd.getY(); y0 += localTileSize) {
        for (qint32 x0 = startX; x0 < m_MapEnd.getX(); x0 += localTileSize) {
            for (qint32 floor = 0; floor < floorCount; ++floor) {
                const TWorldMapCoordinate origin(x0, y0, floor);
                m_MapTileIndexes[LocalMinimap].insert(
                    {TWorldMapArea(TWorldMapCuboid(origin, TWorldMapExtent(localTileSize, localTileSize, 1))),
                     worldmap::TMinimapTileMapAreaData{origin, localMinimapLevelOfDetail,
                                                       QSize(localTileSize, localTileSize), 0}});
            }
        }
    }
    m_LevelsOfDetail[LocalMinimap].insert(localMinimapLevelOfDetail);

    // Changes only the data and leaves the boxes alone, so the stored rectangles stay right. An
    // NPC whose sub-area is unknown or has no parent ends with area id 0.
    m_NpcIndex.forEach([this](worldmap::TWorldMapRenderInfo& info) {
        if (auto* pNpc = std::get_if<worldmap::TNPCMarkerWorldMapAreaData>(&info.second))
            pNpc->areaId = getAreaIdOfSubarea(pNpc->subAreaId);
    });
}

// Replaces all house markers; a null storage just removes them. No signal is sent, so the caller
// has to refresh whatever shows houses.
void TCyclopediaMapStaticDataStorage::setHouses(std::shared_ptr<THousesStorage> pHouses)
{
    m_HouseIndex.clear();
    if (!pHouses)
        return;
    for (const THouseMarker& house : pHouses->getHouseMarkers()) {
        const staticdata::THouseMapArea area = staticdata::findHouseMapAreaByHouseID(house.houseId);
        const qint32 firstFloor = area.area.highestTopLeftCoordinate.getZ();
        // Limits the depth from the static data to 0 to 16 floors. A negative extent yields no
        // marker, and a huge one cannot make the loop run away.
        const qint32 floors = std::clamp(area.area.extent.getZ(), 0, floorCount);
        const TWorldMapCoordinate& entrance = house.entrance;
        for (qint32 floor = firstFloor; floor < firstFloor + floors; ++floor) {
            // One marker per floor of the house, moved so that each projects onto the place of the
            // entrance. For an entrance at (100, 200, 7), floor 5 has shift 2 and gets (102, 202,
            // 5).
            const qint32 shift = entrance.getZ() - floor;
            const TWorldMapCoordinate field(entrance.getX() + shift, entrance.getY() + shift, floor);
            m_HouseIndex.insert({TWorldMapArea(TWorldMapCuboid::fromCoordinate(field)),
                                 worldmap::THouseMarkerWorldMapAreaData{house.houseId, house.state}});
        }
    }
}

// Returns NPCs first, then the player's markers, then houses. Only the cuboid's first floor is
// searched, however deep the cuboid is.
TWorldMapRenderInfos TCyclopediaMapStaticDataStorage::getMarkersNpcsAndHousesIn(const TWorldMapCuboid& cuboid) const
{
    TWorldMapRenderInfos result = m_NpcIndex.query(cuboid, 1);
    for (const TRenderInfoIndex* pIndex : {&m_MarkerIndex, &m_HouseIndex}) {
        TWorldMapRenderInfos more = pIndex->query(cuboid, 1);
        result.insert(result.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return result;
}

TWorldMapRenderInfos TCyclopediaMapStaticDataStorage::getSubareasIn(const TWorldMapCuboid& cuboid) const
{
    return m_SubAreaIndex.query(cuboid, 1);
}

TWorldMapRenderInfos TCyclopediaMapStaticDataStorage::getMapTilesIn(int kind, const TWorldMapCuboid& cuboid,
                                                                    int floors) const
{
    // The kind is a plain int and becomes an array index below, so values outside the enum have to
    // stop here.
    if (kind < 0 || kind >= MapTileKindCount)
        return {};
    return m_MapTileIndexes[size_t(kind)].query(cuboid, floors);
}

TWorldMapRenderInfos TCyclopediaMapStaticDataStorage::getAreasIn(const TWorldMapCuboid& cuboid) const
{
    return m_AreaIndex.query(cuboid, 1);
}

QString TCyclopediaMapStaticDataStorage::getAreaName(std::uint16_t areaId) const
{
    const auto found = m_Areas.find(areaId);
    return found == m_Areas.end() ? QString() : found->second.name;
}

QString TCyclopediaMapStaticDataStorage::getSubareaName(std::uint16_t subAreaId) const
{
    const auto found = m_SubAreas.find(subAreaId);
    return found == m_SubAreas.end() ? QString() : found->second.name;
}

// Returns the ids as the area lists them, including those that have no sub-area record. Unknown
// areas give an empty set.
std::set<std::uint16_t> TCyclopediaMapStaticDataStorage::getSubareaIdsOfArea(std::uint16_t areaId) const
{
    const auto found = m_Areas.find(areaId);
    return found == m_Areas.end() ? std::set<std::uint16_t>() : found->second.subAreaIds;
}

// 0 stands for an unknown sub-area as well as for one that no area lists.
std::uint16_t TCyclopediaMapStaticDataStorage::getAreaIdOfSubarea(std::uint16_t subAreaId) const
{
    const auto found = m_SubAreas.find(subAreaId);
    return found == m_SubAreas.end() ? 0 : found->second.parentAreaId;
}

// Tests the exact shape of the sub-area: first the floor and the bounding box, then one pixel of
// the mask. Until the picture has been resolved, the mask is null and the answer is false.
bool TCyclopediaMapStaticDataStorage::subareaContainsField(std::uint16_t subAreaId,
                                                           const TWorldMapCoordinate& field) const
{
    const auto found = m_SubAreas.find(subAreaId);
    if (found == m_SubAreas.end())
        return false;
    const TWorldMapCuboid& box = found->second.pictureBox;
    const TWorldMapCoordinate& origin = box.highestTopLeftCoordinate;
    const TWorldMapCoordinate& end = box.lowestBottomRightCoordinate;
    if (field.getZ() != origin.getZ() || field.getX() < origin.getX() || field.getX() > end.getX() ||
        field.getY() < origin.getY() || field.getY() > end.getY())
        return false;
    // The mask starts at the box's origin: with origin (100, 200), field (103, 205) reads pixel
    // (3, 5).
    const QPoint inMask(field.getX() - origin.getX(), field.getY() - origin.getY());
    const QImage& mask = found->second.mask;
    // Needed although the box was checked: the comparison above lets the end coordinate through,
    // and the mask may be null or smaller than the box. Reading a pixel outside an image is
    // undefined.
    if (!mask.rect().contains(inMask))
        return false;
    return mask.pixelColor(inMask) == QColor(Qt::white);
}

std::set<std::uint16_t> TCyclopediaMapStaticDataStorage::getAllAreaIds() const
{
    std::set<std::uint16_t> ids;
    for (const auto& entry : m_Areas)
        ids.insert(entry.first);
    return ids;
}

const std::set<float>& TCyclopediaMapStaticDataStorage::getLevelsOfDetail(int kind) const
{
    // Static, so the reference returned for an unknown kind stays valid after the call. For valid
    // kinds, the set behind the reference changes with the next asset.
    static const std::set<float> none;
    return kind >= 0 && kind < MapTileKindCount ? m_LevelsOfDetail[size_t(kind)] : none;
}

// Receives the answers to the requests of onGameClientMainWindowInitialized. Actions of other
// types, without a sprite or with another kind of identifier are ignored.
void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::SpriteResolved))
            return;
        const auto* pResolved = dynamic_cast<const input::TGameActionSpriteResolved*>(pGameAction.get());
        if (!pResolved || !pResolved->getSprite())
            return;
        const auto* pIdentifier =
            dynamic_cast<const sprites::TAssetSpritesheetIdentifier*>(&pResolved->getSpriteIdentifier());
        if (!pIdentifier)
            return;
        for (auto& entry : m_SubAreas) {
            // The file name is the only link between an answer and its sub-area. The search ends
            // at the first match, in ascending id order.
            if (entry.second.pictureFileName != pIdentifier->m_SpritesheetID)
                continue;
            // Builds a mask of one bit per pixel from the picture's alpha. The inversion belongs
            // to the test for white in subareaContainsField; changing one without the other would
            // swap inside and outside.
            QImage mask = pResolved->getSprite()->image().createAlphaMask(Qt::MonoOnly);
            mask.invertPixels();
            entry.second.mask = mask;
            return;
        }
    } catch (const std::exception& error) {
        // The exception is stopped here because this runs as a slot, and exceptions must not pass
        // through Qt's signal delivery.
        qCWarning(lcCyclopediaMapStaticData) << "Taking a sub-area picture failed:" << error.what();
    }
}

// Requests the picture of each indexed sub-area that has one. With no asset set the index is empty
// and nothing is asked for.
void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    try {
        m_SubAreaIndex.forEach([this](const worldmap::TWorldMapRenderInfo& info) {
            const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second);
            if (!pSubArea || pSubArea->pictureFileName.isEmpty())
                return;
            emit publishGameAction(std::make_shared<input::TGameActionResolveSprite>(
                std::make_unique<sprites::TAssetSpritesheetIdentifier>(pSubArea->pictureFileName,
                                                                       localMinimapLevelOfDetail)));
        });
    } catch (const std::exception& error) {
        qCWarning(lcCyclopediaMapStaticData) << "Asking for the sub-area pictures failed:" << error.what();
    }
}

} // namespace orvan::cyclopedia
