// The stand-in's world as its writer sends it, through the map handler into
// the tile storage: one announcement for the one tile it touches, and the
// walking costs path finding then reads.
#include "worldfixture.h"

#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace orvan;
using worldmap::TWorldMapCoordinate;

namespace {

constexpr std::uint32_t playerId = 0x10000002;

// The stand-in's world entered, its tile storage told as the session tells it.
void enterTheStandInsWorld(test::TWorldFixture& world, const std::shared_ptr<minimap::TMinimapTileStorage>& pTiles)
{
    pTiles->setWorldMapStorage(world.m_pMap);
    world.m_pMapHandler->setMinimapViewListener(pTiles);
    const QJsonObject& document = test::serverBodies();
    ASSERT_FALSE(document.isEmpty());
    auto pLogin = std::make_shared<protobuf::protocol::GameserverMessage>();
    pLogin->MutableExtension(protobuf::protocol::gameserver_message_login_success)->set_player_creature_id(playerId);
    world.deliver({pLogin});
    QByteArray stream;
    for (const QByteArray& step : test::caseSteps(document, QStringLiteral("the stand-in's world")))
        stream += step;
    test::TWireMessages wire(stream, test::categoriesOf(document));
    while (!wire.atEnd())
        world.deliver({wire.next()});
}

// Counts the fields the tile storage takes from the map.
class TCountingTiles : public minimap::TMinimapTileStorage
{
public:
    void updateField(const TWorldMapCoordinate& field) override
    {
        ++updates[field];
        TMinimapTileStorage::updateField(field);
    }
    std::map<TWorldMapCoordinate, int> updates;
};

std::shared_ptr<protobuf::protocol::GameserverMessage> moveOf(std::uint32_t creatureId, const TWorldMapCoordinate& to)
{
    auto pMove = std::make_shared<protobuf::protocol::GameserverMessage>();
    auto* pBody = pMove->MutableExtension(protobuf::protocol::gameserver_message_move_creature);
    pBody->set_creature_id(creatureId);
    pBody->mutable_to_position()->set_x(static_cast<quint32>(to.getX()));
    pBody->mutable_to_position()->set_y(static_cast<quint32>(to.getY()));
    pBody->mutable_to_position()->set_z(static_cast<quint32>(to.getZ()));
    return pMove;
}

} // namespace

TEST(MinimapFromMap, theStandInsFullMapIsOneTileChange)
{
    test::TWorldFixture world;
    auto pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    QSignalSpy changed(pTiles.get(), &minimap::TMinimapTileStorage::minimapTileChanged);
    enterTheStandInsWorld(world, pTiles);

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

// A creature on a field makes path finding go round it; once it has left,
// by the server's report or by the own character's step drawn ahead, the
// field is free again.
TEST(MinimapFromMap, aFieldACreatureLeftIsNoLongerAvoided)
{
    test::TWorldFixture world;
    auto pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    enterTheStandInsWorld(world, pTiles);
    const TWorldMapCoordinate spawn(1000, 1000, 7);
    const TWorldMapCoordinate west(999, 1000, 7);
    const TWorldMapCoordinate furtherWest(998, 1000, 7);
    ASSERT_EQ(pTiles->getAvoidedFields().count(spawn), 1u);
    ASSERT_EQ(pTiles->getAvoidedFields().count(west), 0u);

    // The server moves the character, named by its id.
    world.deliver({moveOf(playerId, west)});
    EXPECT_EQ(pTiles->getAvoidedFields().count(spawn), 0u);
    EXPECT_EQ(pTiles->getAvoidedFields().count(west), 1u);

    // The client draws the next step ahead of the server's report.
    const auto pPlayer = world.m_pCreatures->creature(playerId);
    ASSERT_TRUE(pPlayer);
    const auto stackPosition = world.m_pMap->getField(west)->getStackPosition(pPlayer->placeholderInstance());
    world.m_pMap->moveCreature(west, stackPosition, furtherWest);
    EXPECT_EQ(pTiles->getAvoidedFields().count(west), 0u);
    EXPECT_EQ(pTiles->getAvoidedFields().count(furtherWest), 1u);

    // A field that leaves the stored map keeps what the minimap knew of it.
    const int cost = pTiles->getWaypointCost(1008, 1000, 7);
    world.m_pMap->setField({1008, 1000, 7}, nullptr);
    EXPECT_EQ(pTiles->getWaypointCost(1008, 1000, 7), cost);
}

// The tile storage hears of a changed field once, from the map storage, not
// once more from the handler that changed it.
TEST(MinimapFromMap, aChangedFieldIsTakenOnce)
{
    test::TWorldFixture world;
    auto pTiles = std::make_shared<TCountingTiles>();
    enterTheStandInsWorld(world, pTiles);
    const TWorldMapCoordinate spawn(1000, 1000, 7);
    const TWorldMapCoordinate east(1001, 1000, 7);
    ASSERT_TRUE(world.m_pMap->hasField(east));

    pTiles->updates.clear();
    world.deliver({moveOf(playerId, east)});
    EXPECT_EQ(pTiles->updates, (std::map<TWorldMapCoordinate, int>{{spawn, 1}, {east, 1}}));
    EXPECT_EQ(pTiles->getAvoidedFields().count(east), 1u);

    pTiles->updates.clear();
    auto pDelete = std::make_shared<protobuf::protocol::GameserverMessage>();
    auto* pPosition =
        pDelete->MutableExtension(protobuf::protocol::gameserver_message_delete_on_map)->mutable_object_position();
    pPosition->mutable_coordinate()->set_x(static_cast<quint32>(east.getX()));
    pPosition->mutable_coordinate()->set_y(static_cast<quint32>(east.getY()));
    pPosition->mutable_coordinate()->set_z(static_cast<quint32>(east.getZ()));
    pPosition->set_stack_position(
        world.m_pMap->getField(east)->getStackPosition(world.m_pCreatures->creature(playerId)->placeholderInstance()));
    world.deliver({pDelete});
    EXPECT_EQ(pTiles->updates, (std::map<TWorldMapCoordinate, int>{{east, 1}}));
    EXPECT_EQ(pTiles->getAvoidedFields().count(east), 0u);
}
