/*
 * Keeps the cached minimap tiles, together with the waypoint costs and avoided fields derived from
 * the same field data. World map changes on the current floor pass through updateField into
 * setFieldData, which creates the tile if needed, writes it and marks it changed. Disk work runs
 * through signals: a new tile is empty and usable at once, and the read content is merged in when
 * it arrives. A tile whose loaded flag is unset is never handed out for saving. Marked tiles are
 * announced together by a zero-interval timer.
 */
#include "minimap/minimaptilestorage.h"

#include "worldmap/worldmapstorage.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

Q_LOGGING_CATEGORY(lcMinimapTileStorage, "orvan.minimap.tilestorage")

namespace orvan::minimap {

namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

constexpr qint32 tileSize = TMinimapTile::tileSize;

// Rounds down to a multiple of 256: 32100 / 256 is 125, which gives 32000. Division truncates
// toward zero, so values from -255 to -1 give 0, not -256.
qint32 tileOriginOf(qint32 value)
{
    return value / tileSize * tileSize;
}

TWorldMapCoordinate tileOriginOfField(const TWorldMapCoordinate& field)
{
    return TWaypointCostMap::tileOriginOf(field);
}

} // namespace

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<TMinimapTileID>("orvan::minimap::TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<orvan::minimap::TMinimapTile>");
    m_ChangeTimer.setSingleShot(true);
    // With interval 0 the timer fires once control is back in the event loop, so all marks made
    // before that share one announcement.
    m_ChangeTimer.setInterval(0);
    m_Connections.add(
        connect(&m_ChangeTimer, &QTimer::timeout, this, &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout));
}

TMinimapTileStorage::~TMinimapTileStorage()
{
    // The timer is cut off and stopped first, then its handler is called directly, so changes
    // still pending are announced exactly once. Tiles are not handed out for saving here; that is
    // done by saveAllTilesToDisk.
    m_Connections.disconnectAll();
    disconnect(m_WorldMapConnection);
    m_ChangeTimer.stop();
    onAsyncEmitTileChangedTimerTimeout();
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
{
    // Without this, a second call would leave the former world map storage feeding fields into the
    // tiles. Passing null only detaches.
    disconnect(m_WorldMapConnection);
    m_pWorldMapStorage = std::move(pWorldMapStorage);
    // The one route by which the minimap hears of fields: every change of a
    // stored field, a creature's step among them, whether the server
    // reported it or the own character's step is drawn ahead.
    if (m_pWorldMapStorage)
        m_WorldMapConnection =
            connect(m_pWorldMapStorage.get(), &worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                    this, &TMinimapTileStorage::onStoredFieldChanged);
}

void TMinimapTileStorage::onStoredFieldChanged(const TWorldMapCoordinate& field)
{
    // Qt does not support exceptions leaving a slot, so a failing field is logged and the others
    // go on.
    try {
        onFieldChanged(field);
    } catch (const std::exception& e) {
        qCWarning(lcMinimapTileStorage) << "Could not take the change of the field" << field.getX() << field.getY()
                                        << field.getZ() << ":" << e.what();
    }
}

void TMinimapTileStorage::setCurrentFloor(qint32 floor)
{
    const qint32 previous = m_CurrentFloor;
    m_CurrentFloor = floor;
    // The floor is remembered even without a world map; only the refill is skipped.
    if (floor == previous || !m_pWorldMapStorage)
        return;
    // onFieldChanged ignores changes on other floors, so what happened on the new floor meanwhile
    // is caught up here from the stored map.
    for (const auto& [field, pData] : m_pWorldMapStorage->getMinimapDataOfFloor(floor))
        setFieldData(field, pData->color, pData->cost, pData->impassable, pData->avoid);
}

void TMinimapTileStorage::clearFieldsMissingFromWorldMap()
{
    if (!m_pWorldMapStorage)
        return;
    const worldmap::TWorldMapCuboid volume = m_pWorldMapStorage->getStoredVolume();
    const worldmap::TWorldMapCuboid wholeFloor(TWorldMapCoordinate(0, 0, m_CurrentFloor),
                                               TWorldMapExtent(0x10000, 0x10000, 1));
    // Cuts the stored volume down to the current floor; when that floor lies outside the volume
    // there is nothing to clear.
    const worldmap::TWorldMapCuboid slice = volume.intersection(wholeFloor);
    if (!slice.isValid())
        return;
    // The stored volume is slanted: each floor number further down starts one field less in x and
    // y. With a volume starting on floor 5 and a slice on floor 7 the shift is -2, so x 32000
    // becomes 31998.
    const qint32 shift = volume.highestTopLeftCoordinate.getZ() - slice.highestTopLeftCoordinate.getZ();
    const TWorldMapCoordinate start(slice.highestTopLeftCoordinate.getX() + shift,
                                    slice.highestTopLeftCoordinate.getY() + shift,
                                    slice.highestTopLeftCoordinate.getZ());
    for (qint32 i = 0; i < slice.extent.getX(); ++i) {
        for (qint32 j = 0; j < slice.extent.getY(); ++j) {
            const TWorldMapCoordinate field(start.getX() + i, start.getY() + j, start.getZ());
            // A field the world map lacks is written as black and impassable, and the false for
            // avoid also takes it out of the avoided fields.
            if (!m_pWorldMapStorage->hasField(field))
                setFieldData(field, QColor(0, 0, 0), 255, true, false);
        }
    }
}

qint32 TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onFieldChanged(const TWorldMapCoordinate& field)
{
    // The floor first: most changes of a full map lie on other floors.
    // A field that left the stored map keeps what the minimap knows of it.
    if (field.getZ() == m_CurrentFloor && m_pWorldMapStorage && m_pWorldMapStorage->hasField(field))
        updateField(field);
}

void TMinimapTileStorage::updateField(const TWorldMapCoordinate& field)
{
    if (!m_pWorldMapStorage)
        return;
    // A field without minimap data leaves the tile as it was.
    if (const auto pData = m_pWorldMapStorage->getMinimapDataOfField(field))
        setFieldData(field, pData->color, pData->cost, pData->impassable, pData->avoid);
}

void TMinimapTileStorage::setFieldData(const TWorldMapCoordinate& field, const QColor& color, std::uint8_t cost,
                                       bool impassable, bool avoid)
{
    if (field.getX() < 0 || field.getY() < 0)
        return;
    // Has to run before the at() below, which throws for an origin that is not cached.
    ensureTileOfField(field);
    const TWorldMapCoordinate origin = tileOriginOfField(field);
    m_Tiles.at(origin)->setFieldAt(field, color, cost, impassable);
    // Both branches are needed: a field that is no longer to be avoided must leave the set when it
    // is written again.
    if (avoid)
        m_AvoidedFields.insert(field);
    else
        m_AvoidedFields.erase(field);
    // Impassable wins over the given cost: a cost of 100 with impassable set is stored as 255.
    m_WaypointCosts.setCost(field, impassable ? TMinimapTile::impassableWaypointCost : cost);
    markChanged(origin);
}

void TMinimapTileStorage::markChanged(const TWorldMapCoordinate& origin)
{
    // Being a set, it holds a tile once however many of its fields change before the timer fires.
    m_PendingChanges.insert(origin);
    if (!m_ChangeTimer.isActive())
        m_ChangeTimer.start();
}

const TMinimapTileStorage::TTiles& TMinimapTileStorage::getTiles() const
{
    // This is the live map, not a copy: iterators to a tile become invalid when that tile is
    // released or saved.
    return m_Tiles;
}

const std::set<TWorldMapCoordinate>& TMinimapTileStorage::getAvoidedFields() const
{
    return m_AvoidedFields;
}

void TMinimapTileStorage::pruneAvoidedFields()
{
    // Avoided fields are not tied to tiles and outlast their release; they go here once the stored
    // map no longer covers them.
    if (!m_pWorldMapStorage)
        return;
    for (auto it = m_AvoidedFields.begin(); it != m_AvoidedFields.end();) {
        if (!m_pWorldMapStorage->containsCoordinate(*it))
            it = m_AvoidedFields.erase(it);
        else
            ++it;
    }
}

const TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap() const
{
    return m_WaypointCosts;
}

quint8 TMinimapTileStorage::getWaypointCost(qint32 x, qint32 y, qint32 floor) const
{
    // Negative coordinates lie outside the tiles, as setFieldData refuses them too.
    if (x < 0 || y < 0)
        return TWaypointCostMap::unknownCost;
    return m_WaypointCosts.getCost(TWorldMapCoordinate(x, y, floor));
}

quint8 TMinimapTileStorage::getMinimumWaypointCost(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 floor) const
{
    return m_WaypointCosts.getMinimumCost(x0, y0, x1, y1, floor);
}

void TMinimapTileStorage::releaseTilesOutside(const TWorldMapCoordinate& origin, const TWorldMapExtent& extent)
{
    std::vector<TWorldMapCoordinate> released;
    for (auto it = m_Tiles.begin(); it != m_Tiles.end();) {
        const TWorldMapCoordinate& tile = it->first;
        // Tiles of the current floor are kept as well as those of the requested one, because field
        // changes keep being written there while another floor is viewed.
        const bool onKeptFloor = tile.getZ() == origin.getZ() || tile.getZ() == m_CurrentFloor;
        // The comparisons are strict, so touching edges do not count: a tile at x 32000 ends
        // before 32256 and does not overlap an area starting there.
        const bool overlaps = tile.getX() + tileSize > origin.getX() && origin.getX() + extent.getX() > tile.getX() &&
                              tile.getY() + tileSize > origin.getY() && origin.getY() + extent.getY() > tile.getY();
        // A tile still waiting for its disk content stays, wherever it lies, so that the answer
        // finds it.
        if ((onKeptFloor && overlaps) || !it->second->isLoaded()) {
            ++it;
            continue;
        }
        emit startSavingMinimapTileToDisk(it->second);
        // Copied before the erase, because tile refers to the key inside the map node.
        released.push_back(tile);
        it = m_Tiles.erase(it);
    }
    removeWaypointChunks(released);
}

void TMinimapTileStorage::prepareArea(const TWorldMapCoordinate& origin, const TWorldMapExtent& extent)
{
    // Keeps a margin of 128 fields on every side, so small movements back and forth do not release
    // and reread the same tiles. An area at x 32000 that is 200 wide keeps tiles overlapping 31872
    // up to 32328.
    releaseTilesOutside(TWorldMapCoordinate(origin.getX() - 128, origin.getY() - 128, origin.getZ()),
                        TWorldMapExtent(extent.getX() + 256, extent.getY() + 256, extent.getZ()));
    // The last field is origin plus extent minus 1. For x 32000 and width 256 that is 32255, hence
    // one column of tiles; without the minus 1 a second would be loaded.
    const qint32 lastY = tileOriginOf(origin.getY() + extent.getY() - 1);
    const qint32 lastX = tileOriginOf(origin.getX() + extent.getX() - 1);
    for (qint32 y0 = tileOriginOf(origin.getY()); y0 <= lastY; y0 += tileSize) {
        for (qint32 x0 = tileOriginOf(origin.getX()); x0 <= lastX; x0 += tileSize)
            ensureTile(TWorldMapCoordinate(x0, y0, origin.getZ()));
    }
}

void TMinimapTileStorage::ensureTileOfField(const TWorldMapCoordinate& field)
{
    ensureTile(tileOriginOfField(field));
}

// origin must already be a tile's corner, as it is used as the map key unrounded.
void TMinimapTileStorage::ensureTile(const TWorldMapCoordinate& origin)
{
    if (m_Tiles.find(origin) == m_Tiles.end())
        createTileAndRequestLoad(origin);
}

void TMinimapTileStorage::removeWaypointChunks(const std::vector<TWorldMapCoordinate>& origins)
{
    m_WaypointCosts.removeChunks(origins);
}

void TMinimapTileStorage::refreshWaypointChunk(const TWorldMapCoordinate& origin)
{
    // Throws when no tile is cached at the origin; the caller here looks it up first.
    m_WaypointCosts.setChunk(origin, m_Tiles.at(origin)->getWaypointCostImage());
}

void TMinimapTileStorage::createTileAndRequestLoad(const TWorldMapCoordinate& origin)
{
    // The tile is stored before the request goes out, because an answer delivered at once would be
    // discarded by loadingMinimapTileSucceeded if it found no tile. An existing tile at the origin
    // is replaced.
    m_Tiles[origin] = std::make_shared<TMinimapTile>(origin);
    emit startLoadingMinimapTileFromDisk(origin);
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(orvan::minimap::TMinimapTile MinimapTileFromDisk)
{
    try {
        const TWorldMapCoordinate origin = MinimapTileFromDisk.coordinate();
        const auto it = m_Tiles.find(origin);
        // The tile is no longer cached, so the late answer is dropped.
        if (it == m_Tiles.end())
            return;
        // Merged instead of replaced, since setFieldData may have written fields after the request
        // and others may hold this tile's pointer.
        it->second->mergeFrom(MinimapTileFromDisk);
        // Until now the cost map knew only the fields written one by one; it is rebuilt from the
        // merged picture.
        refreshWaypointChunk(origin);
        markChanged(origin);
    } catch (const std::exception& e) {
        qCWarning(lcMinimapTileStorage) << "a tile read from disk could not be taken:" << e.what();
    }
}

void TMinimapTileStorage::loadingMinimapTileFailed(orvan::minimap::TMinimapTileID MinimapTileID)
{
    const auto it = m_Tiles.find(MinimapTileID);
    // With nothing to read, the empty tile counts as complete, which allows it to be released and
    // saved. Its pictures did not change, so nothing is announced.
    if (it != m_Tiles.end())
        it->second->setLoaded(true);
}

void TMinimapTileStorage::savingMinimapTileFailed(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile)
{
    try {
        if (!pMinimapTile)
            return;
        const TWorldMapCoordinate origin = pMinimapTile->coordinate();
        if (m_Tiles.count(origin) != 0)
            return;
        pMinimapTile->setModified();
        m_Tiles.emplace(origin, pMinimapTile);
        // The costs were removed when the tile was let go, so they return together with it.
        m_WaypointCosts.setChunk(origin, pMinimapTile->getWaypointCostImage());
        markChanged(origin);
    } catch (const std::exception& e) {
        qCWarning(lcMinimapTileStorage) << "a tile that could not be written could not be kept:" << e.what();
    }
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    std::vector<TWorldMapCoordinate> released;
    for (auto it = m_Tiles.begin(); it != m_Tiles.end();) {
        // Tiles still being read stay cached; the others leave the store, and a later write to one
        // of their fields creates and requests the tile again.
        if (!it->second->isLoaded()) {
            ++it;
            continue;
        }
        emit startSavingMinimapTileToDisk(it->second);
        released.push_back(it->first);
        it = m_Tiles.erase(it);
    }
    removeWaypointChunks(released);
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    // Gathers the tiles first, because a listener may call back into the store and alter both
    // containers. Tiles released since they were marked are left out.
    std::vector<std::shared_ptr<TMinimapTile>> changed;
    for (const TWorldMapCoordinate& origin : m_PendingChanges) {
        const auto it = m_Tiles.find(origin);
        if (it != m_Tiles.end())
            changed.push_back(it->second);
    }
    // Cleared before the signals, so that marks set by listeners survive for the next
    // announcement.
    m_PendingChanges.clear();
    for (const auto& pTile : changed)
        emit minimapTileChanged(pTile);
}

void TMinimapTileStorage::reloadTiles(const TWorldMapCoordinate& topLeft, const TWorldMapCoordinate& end)
{
    m_PendingChanges.clear();
    // The tiles go without a save request, so changes not handed to the disk side before are lost
    // to the store.
    m_Tiles.clear();
    // Runs up to the tile that holds the end plus 256: from 32000 to an end of 32100 it loads the
    // columns 32000 and 32256. Only the floor of topLeft is loaded.
    for (qint32 x0 = tileOriginOf(topLeft.getX()); x0 <= end.getX() + tileSize; x0 += tileSize) {
        for (qint32 y0 = tileOriginOf(topLeft.getY()); y0 <= end.getY() + tileSize; y0 += tileSize)
            createTileAndRequestLoad(TWorldMapCoordinate(x0, y0, topLeft.getZ()));
    }
}

void TMinimapTileStorage::loadDefaultTiles(const QString& folder)
{
    static const QRegularExpression pattern(
        QStringLiteral("^Minimap_(Color|WaypointCost)_(\\d{5})_(\\d{5})_(\\d{1,2}).png$"));
    const QDir directory(folder);
    // The colour and the cost picture of a tile yield the same origin; the set makes each pair be
    // read once.
    std::set<TWorldMapCoordinate> origins;
    for (const QString& name : directory.entryList(QDir::Files, QDir::NoSort)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const TWorldMapCoordinate origin(match.captured(2).toInt(), match.captured(3).toInt(),
                                         match.captured(4).toInt());
        if (origin != TWorldMapCoordinate(0, 0, 0))
            origins.insert(origin);
    }
    for (const TWorldMapCoordinate& origin : origins) {
        const QString suffix = QStringLiteral("%1_%2_%3.png").arg(origin.getX()).arg(origin.getY()).arg(origin.getZ());
        const QImage colorImage(directory.filePath(QStringLiteral("Minimap_Color_") + suffix));
        const QImage waypointImage(directory.filePath(QStringLiteral("Minimap_WaypointCost_") + suffix));
        // A tile needs both pictures, so one that is missing or unreadable skips the origin.
        if (colorImage.isNull() || waypointImage.isNull())
            continue;
        // A picture of another size or kind cannot be a tile's.
        if (!TMinimapTile::isValidPicture(colorImage) || !TMinimapTile::isValidPicture(waypointImage)) {
            qCWarning(lcMinimapTileStorage)
                << "skipped the pre-made tile" << suffix << ": its pictures are not 256 x 256 8-bit indexed";
            continue;
        }
        auto pTile = std::make_shared<TMinimapTile>(origin, colorImage, waypointImage);
        const auto it = m_Tiles.find(origin);
        // What the cached tile holds is merged into the pre-made one, which then takes its place
        // in the map.
        if (it != m_Tiles.end())
            pTile->mergeFrom(*it->second);
        // Marks the tile as waiting for the disk request below, so it is neither released nor
        // saved before an answer has come.
        pTile->setLoaded(false);
        pTile->setModified();
        m_Tiles[origin] = pTile;
        emit startLoadingMinimapTileFromDisk(origin);
    }
}

} // namespace orvan::minimap
