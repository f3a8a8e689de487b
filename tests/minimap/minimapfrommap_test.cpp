// The stand-in's world as its writer sends it, through the map handler into
// the tile storage: one announcement for the one tile it touches, and the
// walking costs path finding then reads.
#include "worldfixture.h"

#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvan;
using worldmap::TWorldMapCoordinate;

TEST(MinimapFromMap, theStandInsFullMapIsOneTileChange)
{
    test::TWorldFixture world;
    auto pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    pTiles->setWorldMapStorage(world.m_pMap);
    world.m_pMapHandler->setMinimapFieldListener(pTiles);
    QSignalSpy changed(pTiles.get(), &minimap::TMinimapTileStorage::minimapTileChanged);

    const QJsonObject& document = test::serverBodies();
    ASSERT_FALSE(document.isEmpty());
    auto pLogin = std::make_shared<protobuf::protocol::GameserverMessage>();
    pLogin->MutableExtension(protobuf::protocol::gameserver_message_login_success)->set_player_creature_id(0x10000002);
    world.deliver({pLogin});
    QByteArray stream;
    for (const QByteArray& step : test::caseSteps(document, QStringLiteral("the stand-in's world")))
        stream += step;
    test::TWireMessages wire(stream, test::categoriesOf(document));
    while (!wire.atEnd())
        world.deliver({wire.next()});

    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(pTiles->getCurrentFloor(), 7);
    const auto pTile = changed.at(0).at(0).value<std::shared_ptr<minimap::TMinimapTile>>();
    EXPECT_EQ(pTile->coordinate(), TWorldMapCoordinate(768, 768, 7));

    // The costs follow the grounds; the wall row north of the character is
    // impassable or avoided.
    const TWorldMapCoordinate player(1000, 1000, 7);
    const TWorldMapCoordinate path(1000, 1001, 7);
    EXPECT_EQ(pTiles->getWaypointCost(path.getX(), path.getY(), 7),
              std::min<int>(world.m_pMap->getGroundSpeedAt(path), 250));
    const TWorldMapCoordinate wall(1002, 995, 7);
    EXPECT_TRUE(pTiles->getWaypointCost(wall.getX(), wall.getY(), 7) == 255 ||
                pTiles->getAvoidedFields().count(wall) == 1);
    EXPECT_EQ(pTiles->getAvoidedFields().count(path), 0u);
}
