// The minimap tile manager as the sprite system's tile source: one disk read
// per missing tile and a retry after a failure, copies of stored tiles, and
// the drop of a changed tile's pictures through the game actions.
#include "minimap/minimaptilemanager.h"

#include "input/dialoggameactions.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/spriteidentifier.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapTile;
using minimap::TMinimapTileID;
using minimap::TMinimapTileManager;
using worldmap::TWorldMapCoordinate;

namespace {

// Counts the reads it is asked for; the test answers them.
class TCountingDiskIO : public minimap::TMinimapDiskIO
{
public:
    TCountingDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    // Records the request and emits nothing, so a read stays open until the test itself emits
    // loadingMinimapTileSucceeded or loadingMinimapTileFailed.
    void loadTileFromFileSystemIfItExists(orvan::minimap::TMinimapTileID origin) override { m_Reads.push_back(origin); }
    void saveTileToFileSystemIfPossible(std::shared_ptr<orvan::minimap::TMinimapTile>) override {}
    void loadMinimapMarkerFileContentFromDiskIfPossible() override {}
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    void waitForPendingJobs() override {}

    // In the order asked; a repeated origin is kept, so the size shows whether a tile was
    // requested twice.
    std::vector<TMinimapTileID> m_Reads;
};

struct TDroppedPicture
{
    TWorldMapCoordinate origin;
    std::int32_t kind;
    float scale;
};

class MinimapTileManagerTest : public ::testing::Test
{
protected:
    MinimapTileManagerTest()
    {
        // A lambda without a context object is called directly, so an action is in m_Published as
        // soon as the publishing call returns.
        QObject::connect(&m_Manager, &TMinimapTileManager::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // Picks the minimap tile drops out of everything published, in publishing order. Other
    // actions, and removals that carry another kind of sprite identifier, are skipped.
    std::vector<TDroppedPicture> droppedPictures() const
    {
        std::vector<TDroppedPicture> dropped;
        for (const auto& pAction : m_Published) {
            const auto* pRemove = dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(pAction.get());
            // The second cast runs only after the first succeeded, because the identifier can be
            // reached only through a removal action.
            const auto* pIdentifier =
                pRemove
                    ? dynamic_cast<const sprites::TMinimapTileSpritesheetIdentifier*>(&pRemove->getSpriteIdentifier())
                    : nullptr;
            if (pIdentifier)
                dropped.push_back({pIdentifier->m_Coordinate, pIdentifier->m_ImageKind, pIdentifier->m_Scale});
        }
        return dropped;
    }

    // What the router does: every published action comes back.
    void routeBack()
    {
        // The handler appends to m_Published, so an action published during handleGameAction would
        // invalidate a loop over the member itself. The copy also keeps such new actions out of
        // this round.
        const auto published = m_Published;
        for (const auto& pAction : published)
            m_Manager.handleGameAction(pAction);
    }

    std::shared_ptr<TCountingDiskIO> m_pDiskIO = std::make_shared<TCountingDiskIO>();
    std::shared_ptr<minimap::TMinimapTileStorage> m_pStorage = std::make_shared<minimap::TMinimapTileStorage>();
    // Built from the two pointers above, so they have to stay declared before it.
    TMinimapTileManager m_Manager{m_pDiskIO, m_pStorage};
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// A tile origin: 2048 and 1024 are multiples of the tile size of 256. The tests that use it put
// nothing into the storage for it beforehand.
const TWorldMapCoordinate farOrigin{2048, 1024, 7};

TEST_F(MinimapTileManagerTest, aMissingTileIsReadOnceAndAgainAfterAFailure)
{
    // Both getters miss here, and they share one open request: the second call must not add a
    // read.
    EXPECT_EQ(m_Manager.getTile(farOrigin), nullptr);
    EXPECT_EQ(m_Manager.getMinimapTile(farOrigin), nullptr);
    ASSERT_EQ(m_pDiskIO->m_Reads.size(), 1u);
    EXPECT_EQ(m_pDiskIO->m_Reads.front(), farOrigin);

    // The failure has to close the open request, otherwise the next getTile would still count the
    // tile as being read and ask for nothing.
    emit m_pDiskIO->loadingMinimapTileFailed(farOrigin);
    EXPECT_EQ(m_Manager.getTile(farOrigin), nullptr);
    EXPECT_EQ(m_pDiskIO->m_Reads.size(), 2u);

    // The answer of the second read becomes the shown tile; no third read.
    TMinimapTile read(farOrigin);
    // Field minus origin gives the pixel checked below: 2050 - 2048 = 2 and 1030 - 1024 = 6.
    read.setColorIndexAt({2050, 1030, 7}, 42);
    emit m_pDiskIO->loadingMinimapTileSucceeded(read);
    EXPECT_FALSE(m_Manager.isRequested(farOrigin));
    const auto pShown = m_Manager.getMinimapTile(farOrigin);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->image().pixelIndex(2, 6), 42);
    // The second picture is the explore overlay: black over what was never
    // seen, clear over the seen field.
    const QImage overlay = pShown->displayImage();
    ASSERT_EQ(overlay.size(), pShown->image().size());
    EXPECT_EQ(overlay.pixel(2, 6), qRgba(0, 0, 0, 0));
    // The neighbour (3, 6) was not set in the tile that was read, so it stays covered.
    EXPECT_EQ(overlay.pixel(3, 6), qRgba(0, 0, 0, 255));
    EXPECT_EQ(m_pDiskIO->m_Reads.size(), 2u);
    // Its pictures were dropped first, the overlay before the colours.
    const auto dropped = droppedPictures();
    // m_Published has not been cleared since the start of the test, so exactly two also means that
    // the misses and the failure dropped no pictures.
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].origin, farOrigin);
    EXPECT_EQ(dropped[0].kind, 1);
    EXPECT_EQ(dropped[1].kind, 0);
    EXPECT_FLOAT_EQ(dropped[1].scale, 0.03125f);
}

TEST_F(MinimapTileManagerTest, aStoredTileIsCopiedUntilItsPicturesAreDropped)
{
    const TWorldMapCoordinate origin{1024, 1024, 7};
    const TWorldMapCoordinate field{1030, 1040, 7};
    m_pStorage->ensureTile(origin);
    // The storage's own tile object, so writes through this pointer change what the storage holds
    // without the manager being told.
    const auto pStored = m_pStorage->getTiles().at(origin);
    pStored->setColorIndexAt(field, 10);

    const auto pShown = m_Manager.getTile(origin);
    ASSERT_NE(pShown, nullptr);
    // A different object than the stored one: later writes to the storage must not show through
    // before the pictures are dropped.
    EXPECT_NE(pShown, pStored);
    // The storage could answer, so the disk was not asked.
    EXPECT_TRUE(m_pDiskIO->m_Reads.empty());
    // From here on the list holds just what the change announcements below cause.
    m_Published.clear();

    // A change repeating what the field held drops nothing.
    emit m_pStorage->minimapTileChanged(std::make_shared<TMinimapTile>(origin));
    EXPECT_TRUE(m_Published.empty());

    pStored->setColorIndexAt(field, 20);
    pStored->setModified();
    // Pixel (6, 16) is the field (1030, 1040) minus the origin (1024, 1024). The storage already
    // holds 20, but the copy taken earlier still shows 10.
    EXPECT_EQ(m_Manager.getTile(origin)->getColorImage().pixelIndex(6, 16), 10);
    emit m_pStorage->minimapTileChanged(pStored);
    // One drop for each of the two pictures of the tile.
    EXPECT_EQ(droppedPictures().size(), 2u);
    // Publishing the drops does not replace the copy yet. It goes when the actions come back, so
    // the same pointer is expected here.
    EXPECT_EQ(m_Manager.getTile(origin), pShown);
    routeBack();
    // With the old copy removed, getTile copies the stored tile anew and shows 20.
    EXPECT_EQ(m_Manager.getTile(origin)->getColorImage().pixelIndex(6, 16), 20);
}

TEST_F(MinimapTileManagerTest, onlyMinimapTileDropsRemoveShownTilesAndPreMadeTilesReachTheStorage)
{
    // Nothing asked for this tile, yet the disk's answer is shown all the same.
    emit m_pDiskIO->loadingMinimapTileSucceeded(TMinimapTile(farOrigin));
    ASSERT_EQ(m_Manager.shownTileCount(), 1u);
    // The same action class as a minimap drop; only the type of the identifier inside tells them
    // apart.
    m_Manager.handleGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>(QStringLiteral("sheet.png"), 1.0f)));
    // A null action is ignored.
    m_Manager.handleGameAction(nullptr);
    EXPECT_EQ(m_Manager.shownTileCount(), 1u);

    // A missing folder loads nothing and throws nothing.
    m_Manager.handleGameAction(
        std::make_shared<input::TGameActionLoadDefaultMinimapTilesFromResources>(QStringLiteral("/nonexistent")));
    EXPECT_TRUE(m_pStorage->getTiles().empty());

    // A folder of pre-made tiles fills the storage with them.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(256, 256, QImage::Format_Indexed8);
    // On an indexed image fill and setPixel take palette indices, and setPixel needs an index
    // within the colour table, so the table is sized first.
    picture.setColorCount(256);
    picture.fill(30);
    // One odd pixel among the 30s shows that position and value survive the way from file to tile,
    // both as colour index and as waypoint cost.
    picture.setPixel(5, 6, 77);
    for (const char* kind : {"Color", "WaypointCost"})
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Minimap_%1_10240_20480_7.png").arg(kind))));
    // Set up before the action, since a spy records only what is emitted after its creation.
    QSignalSpy loads(m_pStorage.get(), &minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    m_Manager.handleGameAction(std::make_shared<input::TGameActionLoadDefaultMinimapTilesFromResources>(folder.path()));
    const TWorldMapCoordinate origin{10240, 20480, 7};
    ASSERT_EQ(m_pStorage->getTiles().size(), 1u);
    ASSERT_EQ(m_pStorage->getTiles().count(origin), 1u);
    const auto pTile = m_pStorage->getTiles().at(origin);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(5, 6), 77);
    // Pixel (5, 6) seen as a field: 10240 + 5 and 20480 + 6.
    EXPECT_EQ(pTile->getWaypointCostAt({10245, 20486, 7}), 77);
    EXPECT_TRUE(pTile->isModified());
    // A pre-made tile does not stand in for the player's own file: the storage still asks the disk
    // for that origin.
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.front().front().value<TWorldMapCoordinate>(), origin);
}

} // namespace
