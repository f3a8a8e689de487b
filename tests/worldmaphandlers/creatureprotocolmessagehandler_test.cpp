// The creature handler fed through the protocol message queue: creating and
// replacing creatures, the record's fields, icons, outfit and mount, marks,
// clearing targets and moves through the map.
#include "worldfixture.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "coordinates/worldmapcuboid.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <optional>
#include <variant>

namespace orvan::creatures {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using test::TWorldFixture;
using worldmap::TWorldMapCoordinate;

// The logging category whose messages the tests capture. The expected warnings are compared as
// whole lists, so one more message in this category fails them.
const char* const handlerCategory = "orvan.worldmap.creatureprotocolmessagehandler";

// Wraps a copy of the record in a creature update message, so a test can go on changing its own
// record after sending it.
std::shared_ptr<pp::GameserverMessage> creatureUpdate(const pp::CreatureData& record)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    *pMessage->MutableExtension(pp::gameserver_message_creature_update)->mutable_creature() = record;
    return pMessage;
}

// The pair of ids decides what the handler does: 0 and a new id create a creature, two different
// ids replace the first by the second, and the same id twice updates a creature that must already
// exist.
pp::CreatureData record(std::uint32_t replaced, std::uint32_t id)
{
    pp::CreatureData data;
    data.set_replaced_creature_id(replaced);
    data.set_creature_id(id);
    return data;
}

class CreatureProtocolMessageHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These switches are static and so outlive a single test. Setting them before each one
        // keeps the mark checks independent of the order in which tests run.
        TCreature::setPvpFramesShown(true);
        TCreature::setTemporaryMarksShown(true);
        TCreature::setTargetFramesShown(true);
    }

    // Gives a null pointer for an id the storage does not hold, which the tests use to check that
    // a creature is gone or was never made.
    std::shared_ptr<TCreature> creature(std::uint32_t id) const { return m_World.m_pCreatures->creature(id); }
    void send(const pp::CreatureData& data) { m_World.deliver({creatureUpdate(data)}); }

    TWorldFixture m_World;
};

TEST_F(CreatureProtocolMessageHandler, NewRecordsReplaceAndUpdatesNeedAKnownCreature)
{
    QSignalSpy added(m_World.m_pCreatures.get(), &TCreatureStorage::playerAdded);
    QSignalSpy updated(m_World.m_pCreatures.get(), &TCreatureStorage::creatureUpdated);
    // Two spies can count their signals but not tell which came first, so both signals also write
    // into one list.
    std::vector<QString> order;
    QObject::connect(m_World.m_pCreatures.get(), &TCreatureStorage::playerAdded,
                     [&] { order.push_back(QStringLiteral("added")); });
    QObject::connect(m_World.m_pCreatures.get(), &TCreatureStorage::creatureUpdated,
                     [&] { order.push_back(QStringLiteral("updated")); });

    // Only field 2: a new creature.
    pp::CreatureData only;
    only.set_creature_id(5);
    send(only);
    ASSERT_TRUE(creature(5));
    const std::uint32_t firstSerial = creature(5)->serialNumber();

    // 5 replaced by 9, the player.
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    // The login has to come before the record: the handler can then tell that creature 9 is the
    // player, and playerAdded is emitted for it.
    pLogin->MutableExtension(pp::gameserver_message_login_success)->set_player_creature_id(9);
    m_World.deliver({pLogin});
    // Drops what earlier records wrote, so that the comparison below sees the signals of this
    // replacement alone.
    order.clear();
    send(record(5, 9));
    EXPECT_FALSE(creature(5));
    ASSERT_TRUE(creature(9));
    EXPECT_TRUE(creature(9)->isOwnCharacter());
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("added"), QStringLiteral("updated")}));
    // A replacement is a creature of its own with a new serial number, not the old one under
    // another id.
    EXPECT_NE(creature(9)->serialNumber(), firstSerial);
    // A new creature takes one serial number when it is made and the next
    // once its record applied, so it counts as newer than any made meanwhile.
    const std::uint32_t before = m_World.m_pCreatures->createCreature(30)->serialNumber();
    send(record(0, 31));
    // If creature 30 holds serial 10, creature 31 is made with 11 and ends with 12.
    EXPECT_EQ(creature(31)->serialNumber(), before + 2);

    // An update of 9 is no new player; an update of an unknown one is logged.
    test::TLogCapture log(handlerCategory);
    auto update = record(9, 9);
    update.set_name("Updated");
    send(update);
    EXPECT_EQ(creature(9)->displayName(), QStringLiteral("Updated"));
    // The one signal came from the first record of creature 9. Neither its update nor the
    // creatures 5 and 31, which are not the player, added another.
    EXPECT_EQ(added.count(), 1);
    // The count so far does not matter here; it is kept to show that the failed update adds
    // nothing to it.
    const int updates = updated.count();
    send(record(12, 12));
    EXPECT_FALSE(creature(12));
    EXPECT_EQ(updated.count(), updates);
    EXPECT_EQ(log.messages(QtWarningMsg),
              QStringList{QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id 12 found")});
}

TEST_F(CreatureProtocolMessageHandler, RecordFieldsApplyOnlyWhenPresent)
{
    auto first = record(0, 7);
    first.set_creature_type(pp::CREATURE_TYPE_MONSTER);
    first.set_name("rat");
    // Only the low 8 bits count: 296 is read as 40. The speed below is cut to 16 bits in the same
    // way, so 65756 becomes 220.
    first.set_health_percent(256 + 40);
    first.set_light_intensity(3);
    first.set_speed(0x10000 + 220);
    first.set_mark_color(215);
    first.set_vocation(pp::VOCATION_DRUID);
    send(first);
    const auto pRat = creature(7);
    ASSERT_TRUE(pRat);
    // The record's name is in lower case; the display name begins with a capital.
    EXPECT_EQ(pRat->displayName(), QStringLiteral("Rat"));
    EXPECT_EQ(pRat->healthPercent(), 40);
    EXPECT_EQ(pRat->speed(), 220);
    // Field 12 absent: black.
    EXPECT_EQ(pRat->light().m_Color, QColor(0, 0, 0));
    EXPECT_EQ(pRat->vocation(), 4);
    EXPECT_EQ(pRat->markColors(), std::vector<QColor>{QColor(255, 255, 255)});

    // Absent fields keep what was there; 255 clears the frame.
    auto second = record(7, 7);
    second.set_mark_color(255);
    send(second);
    EXPECT_EQ(pRat->displayName(), QStringLiteral("Rat"));
    EXPECT_EQ(pRat->healthPercent(), 40);
    EXPECT_TRUE(pRat->markColors().empty());
}

TEST_F(CreatureProtocolMessageHandler, OtherIcons)
{
    const auto iconRecord = [](std::uint32_t id, bool withFlag) {
        // An update record without a creature type: which icon is shown has to follow from the
        // type stored by the two records sent first.
        auto data = record(id, id);
        if (withFlag)
            data.set_icons_present(true);
        auto* pBoth = data.add_other_icons();
        pBoth->set_creature_icon(pp::CREATUREICON_SAP_STRENGTH);
        pBoth->set_player_icon(pp::PLAYERICON_DOVE);
        // The low 16 bits of 65539 are 3, the value expected below.
        pBoth->set_number(0x10000 + 3);
        return data;
    };
    auto monster = record(0, 1);
    monster.set_creature_type(pp::CREATURE_TYPE_MONSTER);
    auto player = record(0, 2);
    player.set_creature_type(pp::CREATURE_TYPE_PLAYER);
    send(monster);
    send(player);

    // Without field 23 the list stays as it is.
    send(iconRecord(1, false));
    // The entry was in the message, but without the flag it must be ignored. This case has to run
    // before the flagged one, which fills the list.
    EXPECT_TRUE(creature(1)->otherIcons().empty());

    // Both icons in one entry: a monster shows the creature icon, a player
    // the player icon; values are cut to 16 bits.
    send(iconRecord(1, true));
    send(iconRecord(2, true));
    ASSERT_EQ(creature(1)->otherIcons().size(), 1u);
    EXPECT_EQ(creature(1)->otherIcons()[0].m_Icon, TCreatureIcon(CREATUREICON_SAP_STRENGTH));
    EXPECT_EQ(creature(1)->otherIcons()[0].m_Value, 3);
    ASSERT_EQ(creature(2)->otherIcons().size(), 1u);
    EXPECT_EQ(creature(2)->otherIcons()[0].m_Icon, TCreatureIcon(PLAYERICON_DOVE));
}

TEST_F(CreatureProtocolMessageHandler, AnIconOutsideTheTableIsSkippedAndTheRecordStillApplies)
{
    QSignalSpy appearance(m_World.m_pCreatures.get(), &TCreatureStorage::creatureAppearanceUpdated);
    QSignalSpy added(m_World.m_pCreatures.get(), &TCreatureStorage::playerAdded);
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    pLogin->MutableExtension(pp::gameserver_message_login_success)->set_player_creature_id(30);
    m_World.deliver({pLogin});

    auto data = record(0, 30);
    data.set_icons_present(true);
    data.add_other_icons()->set_player_icon(pp::PLAYERICON_BONES_RED);
    // 23 and 24 lie outside the table. They stand between two valid icons, so the test shows that
    // reading goes on after a bad entry and does not stop at the first.
    data.add_other_icons()->set_player_icon(static_cast<pp::EPlayerIcon>(23));
    data.add_other_icons()->set_player_icon(static_cast<pp::EPlayerIcon>(24));
    data.add_other_icons()->set_player_icon(pp::PLAYERICON_BLOODSTAIN);
    // With an outfit in the same record, the appearance signal shows that the fields beside the
    // icons are still applied.
    data.mutable_outfit()->set_outfit_id(128);
    test::TLogCapture log(handlerCategory);
    send(data);
    const auto pPlayer = creature(30);
    ASSERT_TRUE(pPlayer);
    ASSERT_EQ(pPlayer->otherIcons().size(), 2u);
    // The skipped entries leave no gap: the fourth icon sent is the second one stored.
    EXPECT_EQ(pPlayer->otherIcons()[1].m_Icon, TCreatureIcon(PLAYERICON_BLOODSTAIN));
    // One warning for each skipped entry, in the order sent, so the first names 23.
    EXPECT_EQ(log.messages(QtWarningMsg).size(), 2);
    EXPECT_TRUE(log.messages(QtWarningMsg).front().contains(QLatin1String("23")));
    ASSERT_TRUE(pPlayer->outfitInstance());
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(added.count(), 1);
}

TEST_F(CreatureProtocolMessageHandler, OutfitAndMount)
{
    QSignalSpy appearance(m_World.m_pCreatures.get(), &TCreatureStorage::creatureAppearanceUpdated);
    auto data = record(0, 4);
    data.set_direction(pp::CREATURE_DIRECTION_WEST);
    data.mutable_outfit()->set_outfit_id(128);
    data.mutable_mount_outfit()->set_outfit_id(129);
    send(data);
    const auto pCreature = creature(4);
    ASSERT_TRUE(pCreature->outfitInstance());
    EXPECT_EQ(pCreature->outfitInstance()->typeId(), 128);
    ASSERT_TRUE(pCreature->mountInstance());
    EXPECT_TRUE(pCreature->isMounted());
    // The second signal argument tells which part changed. Outfit and mount are reported
    // separately, the outfit first, even when one record brings both.
    ASSERT_EQ(appearance.count(), 2);
    EXPECT_EQ(appearance.at(0).at(1).value<ECreatureUpdateAppearanceType>(), CREATURE_UPDATE_APPEARANCE_OUTFIT);
    EXPECT_EQ(appearance.at(1).at(1).value<ECreatureUpdateAppearanceType>(), CREATURE_UPDATE_APPEARANCE_MOUNT);

    // Look type 0 dismounts; the mount instance stays for later.
    const auto pMount = pCreature->mountInstance();
    // No outfit in this record, so the only new signal is the one for the mount, which takes the
    // count from 2 to 3.
    auto dismount = record(4, 4);
    dismount.mutable_mount_outfit()->set_outfit_id(0);
    send(dismount);
    EXPECT_FALSE(pCreature->isMounted());
    // Compares the pointers: it is the very same instance, not an equal one made anew.
    EXPECT_EQ(pCreature->mountInstance(), pMount);
    ASSERT_EQ(appearance.count(), 3);
    EXPECT_EQ(appearance.at(2).at(1).value<ECreatureUpdateAppearanceType>(), CREATURE_UPDATE_APPEARANCE_MOUNT);
}

TEST_F(CreatureProtocolMessageHandler, MarksAndClearTarget)
{
    send(record(0, 5));
    send(record(0, 6));
    const auto marks = [](std::uint32_t id, std::uint32_t type, std::uint32_t color) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        auto* pBody = pMessage->MutableExtension(pp::gameserver_message_creature_marks);
        pBody->set_creature_id(id);
        pBody->set_mark_type(type);
        pBody->set_color(color);
        return pMessage;
    };
    test::TLogCapture log(handlerCategory);
    // Colour 255 clears a mark of type 2 but gives a black frame for type 1, and the type 3 mark
    // adds no colour to creature 6. The unknown creature 77 costs a warning and nothing else.
    m_World.deliver({marks(5, 2, 180), marks(6, 1, 255), marks(6, 3, 5), marks(77, 1, 5)});
    EXPECT_EQ(creature(5)->markColors(), std::vector<QColor>{QColor(255, 0, 0)});
    EXPECT_EQ(creature(6)->markColors(), std::vector<QColor>{QColor(0, 0, 0)});
    EXPECT_EQ(log.messages(QtWarningMsg),
              QStringList{QStringLiteral("handleCreatureMarksMessage: no creature with id 77 found")});
    m_World.deliver({marks(5, 2, 255)});
    EXPECT_TRUE(creature(5)->markColors().empty());

    const auto clear = [](std::uint32_t id) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->MutableExtension(pp::gameserver_message_clear_target)->set_creature_id(id);
        return pMessage;
    };
    m_World.m_pCreatures->setFollowTarget(5);
    // A clear message works only when it names the current target; one for creature 6 must leave
    // the follow target 5 alone.
    m_World.deliver({clear(6)});
    EXPECT_EQ(m_World.m_pCreatures->followTargetId(), 5u);
    m_World.deliver({clear(5)});
    EXPECT_EQ(m_World.m_pCreatures->followTargetId(), 0u);
    // The same message also clears an attack target, so it is tried once with each kind.
    m_World.m_pCreatures->setAttackTarget(6);
    m_World.deliver({clear(6)});
    EXPECT_EQ(m_World.m_pCreatures->attackTargetId(), 0u);
}

TEST_F(CreatureProtocolMessageHandler, MovesThroughTheMap)
{
    // A map with ground under the creature and to the east of it.
    auto pFull = std::make_shared<pp::GameserverMessage>();
    auto* pBody = pFull->MutableExtension(pp::gameserver_message_full_map);
    pBody->mutable_position()->set_x(100);
    pBody->mutable_position()->set_y(100);
    pBody->mutable_position()->set_z(7);
    // One entry describes the whole area as empty: it takes one field itself and skips the rest,
    // hence the minus 1. An area of 18 by 14 by 8 fields would need a skip count of 2015.
    const auto count = worldmap::fullMapAreaForPosition({100, 100, 7}).extent;
    pBody->mutable_area()->mutable_field_data()->mutable_fields()->add_fields()->set_skip_count(
        static_cast<std::uint32_t>(count.getX() * count.getY() * count.getZ() - 1));
    m_World.deliver({pFull});
    // Only these two fields get an object. A later move to 105, 100 fails because that field was
    // never made.
    for (const TWorldMapCoordinate& where : {TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(101, 100, 7)})
        m_World.m_pMap->getOrCreateField(where)->setAppearanceInstances(
            {m_World.m_pFactory->createObject(101, where, {0})});
    // The login's speed formula: a speed of 220 walks a field in a few
    // hundred milliseconds.
    m_World.m_pSpeedCalculator->setParameters(857.36, 261.29, -4795.0);
    auto walker = record(0, 8);
    walker.set_speed(220);
    send(walker);
    auto pCreature = creature(8);
    // The record alone does not put the creature on the map. It is placed by hand through its
    // placeholder instance, on top of the ground object.
    m_World.m_pMap->placeCreature(pCreature->placeholderInstance(), {100, 100, 7});
    ASSERT_TRUE(pCreature->isOnMap());

    // Builds a move that names the same source field each time, wherever the creature stands. With
    // an id the creature is found by it, so the stale source does no harm; without one the handler
    // has to look at the source field and stack position.
    const auto move = [](std::optional<std::uint32_t> id, const TWorldMapCoordinate& to) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        auto* pMove = pMessage->MutableExtension(pp::gameserver_message_move_creature);
        // The id is left unset rather than set to 0, since protobuf can tell an absent field from
        // one holding a default value.
        if (id)
            pMove->set_creature_id(*id);
        pMove->mutable_from_position()->set_x(100);
        pMove->mutable_from_position()->set_y(100);
        pMove->mutable_from_position()->set_z(7);
        // Position 0 is the ground object, so the creature stands at 1.
        pMove->set_from_stack_position(1);
        pMove->mutable_to_position()->set_x(static_cast<std::uint32_t>(to.getX()));
        pMove->mutable_to_position()->set_y(static_cast<std::uint32_t>(to.getY()));
        pMove->mutable_to_position()->set_z(static_cast<std::uint32_t>(to.getZ()));
        return pMessage;
    };
    // By id: one step east, animated.
    m_World.deliver({move(8u, {101, 100, 7})});
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(m_World.m_pMap->getField({101, 100, 7})->getCreatures().size(), 1u);
    EXPECT_TRUE(pCreature->isMoving());
    // It left its old field.
    EXPECT_TRUE(m_World.m_pMap->getField({100, 100, 7})->getCreatures().empty());

    // Failures end their message only: an unknown id, a place without a
    // creature, a destination without a field; the move after them applies.
    test::TLogCapture log(handlerCategory);
    // The creature has already left 100, 100, so the second move, which has no id, finds nobody
    // there. The third names a known creature and fails on its destination alone.
    m_World.deliver({move(99u, {100, 100, 7}), move(std::nullopt, {101, 100, 7}), move(8u, {105, 100, 7})});
    // The move to a place without a field left the creature where it stood.
    EXPECT_EQ(m_World.m_pMap->getField({101, 100, 7})->getCreatures().size(), 1u);
    EXPECT_TRUE(pCreature->isOnMap());
    // A move back after the three failures shows that the handler still works and that the
    // creature was not lost on the way.
    m_World.deliver({move(8u, {100, 100, 7})});
    const QStringList critical = log.messages(QtCriticalMsg);
    // Checked before indexing; on a mismatch the messages themselves are printed.
    ASSERT_EQ(critical.size(), 3) << critical.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(critical[0].contains(QLatin1String("no creature with id 99 found")));
    EXPECT_TRUE(critical[0].contains(QLatin1String("MoveCreature")));
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(pCreature->isOnMap());
    EXPECT_TRUE(m_World.m_pMap->getField({101, 100, 7})->getCreatures().empty());

    // The own character's step drawn ahead: the server's move to where it
    // already stands only confirms it, and the walk goes on; another
    // creature's move is placed and animated as before.
    m_World.m_pCreatures->setPlayerId(8);
    // Places the creature and starts its walk directly on the map, without a message, as a step
    // drawn before the server answers.
    m_World.m_pMap->moveCreature({100, 100, 7}, 1, {101, 100, 7});
    m_World.m_pMap->startCreatureMovement(pCreature, {100, 100, 7}, {101, 100, 7}, 0, 0);
    ASSERT_TRUE(pCreature->isMoving());
    m_World.deliver({move(8u, {101, 100, 7})});
    // Placing the creature again would have ended the walk, as it does further down for a creature
    // that is not the player.
    EXPECT_TRUE(pCreature->isMoving());
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(m_World.m_pMap->getField({101, 100, 7})->getCreatures().size(), 1u);
    // With 9 as the player, creature 8 counts as any other. The same message now places it again
    // on the field where it already stands: the walk ends, and the field still holds it only once.
    m_World.m_pCreatures->setPlayerId(9);
    m_World.deliver({move(8u, {101, 100, 7})});
    EXPECT_FALSE(pCreature->isMoving());
    EXPECT_EQ(m_World.m_pMap->getField({101, 100, 7})->getCreatures().size(), 1u);
}

} // namespace
} // namespace orvan::creatures
