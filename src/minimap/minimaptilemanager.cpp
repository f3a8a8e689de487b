/*
 * Answers the sprite system's requests for minimap pictures from m_ShownTiles, a map of copies
 * keyed by tile origin. A missing copy is taken from the tile storage, or else requested from the
 * disk side, whose answer arrives later through a slot. Changes travel in a circle: the storage
 * announces a modified tile, dropTilePictures publishes cache removals, and handleGameAction
 * erases the copy when they come back. The next request then copies the tile afresh, so
 * publishGameAction has to be routed back to handleGameAction for changes to show.
 */
#include "minimap/minimaptilemanager.h"

#include "input/dialoggameactions.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/spriteidentifier.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcMinimapTileManager, "orvan.minimap.tilemanager")

namespace orvan::minimap {

namespace {

// The scale at which the sprite system is asked for minimap tile pictures.
constexpr float tilePictureScale = 0.03125f;
constexpr std::int32_t colorPictureKind = 0;
constexpr std::int32_t exploreOverlayPictureKind = 1;

// The two pictures of one shown tile as the sprite resolver reads them.
class TShownMinimapTile : public sprites::IMinimapTile
{
public:
    // pTile must not be null, as both picture methods use it unchecked; getMinimapTile tests it
    // first.
    explicit TShownMinimapTile(std::shared_ptr<TMinimapTile> pTile)
        : m_pTile(std::move(pTile))
    {
    }
    QImage image() const override { return m_pTile->getColorImage(); }
    // Building the overlay is a non-const call on the tile, possible here because constness does
    // not reach through the shared pointer.
    QImage displayImage() const override { return m_pTile->getExploreOverlayImage(); }

private:
    // Shared ownership keeps the pictures readable after m_ShownTiles has erased the tile.
    std::shared_ptr<TMinimapTile> m_pTile;
};

} // namespace

TMinimapTileManager::TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO,
                                         std::shared_ptr<TMinimapTileStorage> pTileStorage, QObject* pParent)
    : QObject(pParent)
    , m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
{
    // Queued connections find argument types by name, so the short and the qualified spelling are
    // both registered.
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<TMinimapTile>("orvan::minimap::TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("orvan::minimap::TMinimapTileID");
    if (m_pDiskIO) {
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
                &TMinimapTileManager::onLoadingMinimapTileSucceeded);
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
                &TMinimapTileManager::onLoadingMinimapTileFailed);
    }
    if (m_pTileStorage)
        connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
                &TMinimapTileManager::onMinimapTileChangedInStorage);
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<TMinimapTile> TMinimapTileManager::getTile(const TMinimapTileID& origin)
{
    if (const auto shown = m_ShownTiles.find(origin); shown != m_ShownTiles.end())
        return shown->second;
    if (m_pTileStorage) {
        const auto& tiles = m_pTileStorage->getTiles();
        if (const auto stored = tiles.find(origin); stored != tiles.end() && stored->second) {
            // Passes the stored tile by value, so the shown one is a separate tile: later writes
            // to the storage appear only after this copy was dropped and taken again.
            onLoadingMinimapTileSucceeded(*stored->second);
            return m_ShownTiles[origin];
        }
    }
    // The insert succeeds only for an origin not yet waiting, so repeated requests while a read
    // runs cause one disk request. Both answers, success and failure, clear the mark.
    if (m_pDiskIO && m_Requested.insert(origin).second)
        m_pDiskIO->loadTileFromFileSystemIfItExists(origin);
    return nullptr;
}

std::shared_ptr<sprites::IMinimapTile>
TMinimapTileManager::getMinimapTile(const worldmap::TWorldMapCoordinate& coordinate)
{
    std::shared_ptr<TMinimapTile> pTile = getTile(coordinate);
    if (!pTile)
        return nullptr;
    return std::make_shared<TShownMinimapTile>(std::move(pTile));
}

void TMinimapTileManager::onLoadingMinimapTileSucceeded(orvan::minimap::TMinimapTile MinimapTile)
{
    try {
        // Read before the tile is moved from below.
        const TMinimapTileID origin = MinimapTile.coordinate();
        // Must come before the new copy is stored: if the removal is routed back at once,
        // handleGameAction erases the entry of this origin, which would otherwise be the new copy.
        dropTilePictures(origin);
        m_ShownTiles[origin] = std::make_shared<TMinimapTile>(std::move(MinimapTile));
        m_Requested.erase(origin);
    } catch (const std::exception& error) {
        qCWarning(lcMinimapTileManager) << "Taking a read minimap tile failed:" << error.what();
    }
}

void TMinimapTileManager::onLoadingMinimapTileFailed(orvan::minimap::TMinimapTileID MinimapTileID)
{
    // A later request asks the disk again.
    m_Requested.erase(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile)
{
    try {
        // The shown copy goes when the drop comes back through the router.
        if (pMinimapTile && pMinimapTile->isModified())
            dropTilePictures(pMinimapTile->coordinate());
    } catch (const std::exception& error) {
        qCWarning(lcMinimapTileManager) << "Dropping the pictures of a changed minimap tile failed:" << error.what();
    }
}

void TMinimapTileManager::dropTilePictures(const TMinimapTileID& origin)
{
    // Each picture kind has its own identifier, so two removals go out. The first to come back
    // erases the shown copy, and the second normally finds nothing left to erase.
    for (const std::int32_t kind : {exploreOverlayPictureKind, colorPictureKind})
        emit publishGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(origin, kind, tilePictureScale)));
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(input::EGameActionType::RemoveSpriteIdentifierFromCache)) {
            const auto* pRemove =
                dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(pGameAction.get());
            if (!pRemove)
                return;
            // Removals for other kinds of sprites fail this cast and are ignored. The picture kind
            // is not looked at, since one copy serves both pictures.
            if (const auto* pIdentifier =
                    dynamic_cast<const sprites::TMinimapTileSpritesheetIdentifier*>(&pRemove->getSpriteIdentifier()))
                m_ShownTiles.erase(pIdentifier->m_Coordinate);
        } else if (pGameAction->hasType(input::EGameActionType::LoadDefaultMinimapTilesFromResources)) {
            const auto* pLoad =
                dynamic_cast<const input::TGameActionLoadDefaultMinimapTilesFromResources*>(pGameAction.get());
            if (pLoad && m_pTileStorage)
                m_pTileStorage->loadDefaultTiles(pLoad->getValue());
        }
    } catch (const std::exception& error) {
        // pGameAction can be used here because a null one has already returned before anything
        // could throw.
        qCWarning(lcMinimapTileManager) << "Handling game action" << pGameAction->type()
                                        << "in the minimap tile manager failed:" << error.what();
    }
}

} // namespace orvan::minimap
