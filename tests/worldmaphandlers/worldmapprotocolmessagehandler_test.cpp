// The map handler fed through the protocol message queue: the independent
// writer's map messages read by the server translator, the stand-in's world
// over the generated appearances, hand-built areas for the reading rules,
// and the failures that end one message only.
#include "worldfixture.h"

#include "coordinates/worldmapcuboid.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/crashhandler/crashhandler.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include <optional>
#include <stdexcept>

namespace orvan::worldmap {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using appearances::TAppearanceInstance;
using test::TWorldFixture;

// This has to equal the handler's logging category to the letter. With a wrong name the captures
// stay empty, and the checks that no critical message was logged would pass for nothing.
const char* const handlerCategory = "orvan.worldmap.worldmapprotocolmessagehandler";

TWorldMapCoordinate toCoordinate(const pp::Coordinate& c)
{
    return TWorldMapCoordinate(static_cast<qint32>(c.x()), static_cast<qint32>(c.y()), static_cast<qint32>(c.z()));
}

// The message fields are unsigned: a coordinate of -1 is stored as 4294967295, and toCoordinate
// casts it back to -1.
void setCoordinate(pp::Coordinate* pTarget, const TWorldMapCoordinate& coordinate)
{
    pTarget->set_x(static_cast<std::uint32_t>(coordinate.getX()));
    pTarget->set_y(static_cast<std::uint32_t>(coordinate.getY()));
    pTarget->set_z(static_cast<std::uint32_t>(coordinate.getZ()));
}

// A map area of entries, each a list of object type ids and a skip count.
struct TEntry
{
    std::vector<std::uint32_t> objects;
    // Fields after this one that the entry covers without filling them, so an entry spans 1 + skip
    // fields: {{101}, 249} fills one and covers 250.
    std::uint32_t skip = 0;
};

void fillArea(pp::MapArea* pArea, const std::vector<TEntry>& entries)
{
    pp::MapFields* pFields = pArea->mutable_field_data()->mutable_fields();
    for (const TEntry& entry : entries) {
        pp::MapField* pField = pFields->add_fields();
        for (const std::uint32_t id : entry.objects)
            pField->add_appearances()->set_type_id(id);
        if (entry.skip != 0)
            pField->set_skip_count(entry.skip);
    }
}

qint64 fieldCount(const TWorldMapCuboid& area)
{
    return static_cast<qint64>(area.extent.getX()) * area.extent.getY() * area.extent.getZ();
}

// Without entries the map is empty but complete: one entry with no objects skips the rest of the
// volume, which for floor 7 is 18 x 14 x 8 = 2016 fields and a skip of 2015. A caller that passes
// its own entries has to cover the whole volume, or the handler finds a count mismatch.
std::shared_ptr<pp::GameserverMessage> fullMap(const TWorldMapCoordinate& position, std::vector<TEntry> entries = {})
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pBody = pMessage->MutableExtension(pp::gameserver_message_full_map);
    setCoordinate(pBody->mutable_position(), position);
    if (entries.empty())
        entries.push_back({{}, static_cast<std::uint32_t>(fieldCount(fullMapAreaForPosition(position)) - 1)});
    fillArea(pBody->mutable_area(), entries);
    return pMessage;
}

// The handler reads this as an area of one field, so a single entry without a skip fits, and a
// second entry makes the count wrong.
std::shared_ptr<pp::GameserverMessage> fieldData(const TWorldMapCoordinate& position,
                                                 const std::vector<TEntry>& entries)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pBody = pMessage->MutableExtension(pp::gameserver_message_field_data);
    setCoordinate(pBody->mutable_position(), position);
    fillArea(pBody->mutable_area(), entries);
    return pMessage;
}

// The map area of a message that carries one, else null.
const pp::MapArea* areaOf(const pp::GameserverMessage& message)
{
    // The result points into the message, so the message has to outlive it. The extensions are
    // asked in turn because each message kind keeps its area in its own body.
    if (message.HasExtension(pp::gameserver_message_full_map))
        return &message.GetExtension(pp::gameserver_message_full_map).area();
    if (message.HasExtension(pp::gameserver_message_left_column))
        return &message.GetExtension(pp::gameserver_message_left_column).area();
    if (message.HasExtension(pp::gameserver_message_right_column))
        return &message.GetExtension(pp::gameserver_message_right_column).area();
    if (message.HasExtension(pp::gameserver_message_top_row))
        return &message.GetExtension(pp::gameserver_message_top_row).area();
    if (message.HasExtension(pp::gameserver_message_bottom_row))
        return &message.GetExtension(pp::gameserver_message_bottom_row).area();
    if (message.HasExtension(pp::gameserver_message_top_floor))
        return &message.GetExtension(pp::gameserver_message_top_floor).area();
    if (message.HasExtension(pp::gameserver_message_bottom_floor))
        return &message.GetExtension(pp::gameserver_message_bottom_floor).area();
    if (message.HasExtension(pp::gameserver_message_field_data))
        return &message.GetExtension(pp::gameserver_message_field_data).area();
    return nullptr;
}

// Every entry with instances stands at its extra-data coordinate with one
// instance of the right kind per appearance, in order.
void expectAreaStands(const TWorldFixture& world, const pp::MapArea& area)
{
    int checked = 0;
    for (const pp::MapField& entry : area.field_data().fields().fields()) {
        if (entry.appearances_size() == 0)
            continue;
        // The translator writes this coordinate; areas from fillArea carry none, so this check
        // suits messages from TWireMessages only.
        const TWorldMapCoordinate where = toCoordinate(entry.GetExtension(pp::map_field_extra_data).coordinate());
        SCOPED_TRACE(testing::Message() << "field " << where.getX() << "," << where.getY() << "," << where.getZ());
        const auto pField = world.m_pMap->getField(where);
        ASSERT_TRUE(pField);
        // An update of a creature the client does not know leaves nothing.
        std::vector<const pp::AppearanceInstance*> expected;
        for (const pp::AppearanceInstance& appearance : entry.appearances()) {
            // The storage is asked after the message was applied, so a creature that the message
            // itself introduced counts as known.
            if (!appearance.HasExtension(pp::creature_data) ||
                world.m_pCreatures->creature(appearance.GetExtension(pp::creature_data).creature_id()))
                expected.push_back(&appearance);
        }
        const auto& stack = pField->getAppearanceInstances();
        // A field holds at most ten instances: of twelve expected ones the first ten have to
        // stand, in the same order. The assertion also keeps expected[i] below in range.
        ASSERT_EQ(stack.size(), std::min<std::size_t>(10, expected.size()));
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const pp::AppearanceInstance& appearance = *expected[i];
            const std::shared_ptr<TAppearanceInstance>& pInstance = stack[i];
            if (appearance.HasExtension(pp::creature_data)) {
                // Creatures stand in the stack as placeholders that refer to a creature object, so
                // the id, position and on-map state are read from there.
                const auto pPlaceholder =
                    std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pInstance);
                ASSERT_TRUE(pPlaceholder) << "stack position " << i;
                ASSERT_TRUE(pPlaceholder->creature());
                EXPECT_EQ(pPlaceholder->creature()->id(), appearance.GetExtension(pp::creature_data).creature_id());
                EXPECT_EQ(pPlaceholder->creature()->position(), where);
                EXPECT_TRUE(pPlaceholder->creature()->isOnMap());
                continue;
            }
            EXPECT_FALSE(pInstance->isCreatureAppearance()) << "stack position " << i;
            if (appearance.HasExtension(pp::cumulative_object)) {
                const auto pCumulative =
                    std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(pInstance);
                ASSERT_TRUE(pCumulative) << "stack position " << i;
                // The count keeps the low byte of the amount: 300 would read as 300 & 0xFF = 44.
                EXPECT_EQ(pCumulative->count(), appearance.GetExtension(pp::cumulative_object).amount() & 0xFF);
            } else if (appearance.HasExtension(pp::liquid_object)) {
                EXPECT_TRUE(std::dynamic_pointer_cast<appearances::TLiquidObjectAppearanceInstance>(pInstance));
            } else if (appearance.HasExtension(pp::container_object)) {
                EXPECT_TRUE(std::dynamic_pointer_cast<appearances::TContainerObjectAppearanceInstance>(pInstance));
            }
        }
        ++checked;
    }
    // Fails when no entry had instances, as the loop would then have compared nothing.
    EXPECT_GT(checked, 0);
}

class WorldmapProtocolMessageHandler : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so no map, creature or player id
    // carries over from one test to the next.
    TWorldFixture m_World;
};

TEST_F(WorldmapProtocolMessageHandler, WriterMapMessagesStandWhereTheTranslatorPutsThem)
{
    const QJsonObject& document = test::serverBodies();
    ASSERT_FALSE(document.isEmpty());
    struct TCase
    {
        const char* name;
        // A stored volume for the single-field messages to land in.
        std::optional<TWorldMapCoordinate> prepare;
    };
    for (const TCase& testCase :
         {TCase{"full map and map slices above ground", {}}, TCase{"underground full map and floor changes", {}},
          TCase{"fields, objects and creatures on the map", TWorldMapCoordinate(300, 400, 7)},
          TCase{"full map with every field taken", {}}}) {
        SCOPED_TRACE(testCase.name);
        // Each case starts with an empty world, so fields and creatures of the case before cannot
        // satisfy its checks.
        TWorldFixture world;
        // Single-field messages bring no volume of their own, and fields outside the stored one
        // are skipped, so this case first needs a full map around (300, 400, 7).
        if (testCase.prepare)
            world.deliver({fullMap(*testCase.prepare)});
        QByteArray stream;
        const auto steps = test::caseSteps(document, QString::fromLatin1(testCase.name));
        ASSERT_FALSE(steps.empty());
        // The steps are joined so that one translator reads them all: a map slice carries no
        // position, and the translator has to know it from the messages before.
        for (const QByteArray& step : steps)
            stream += step;
        test::TWireMessages wire(stream, test::categoriesOf(document));
        int areas = 0;
        while (!wire.atEnd()) {
            const auto pMessage = wire.next();
            // One message at a time, because a later one may overwrite fields or scroll them away
            // before they are compared.
            world.deliver({pMessage});
            const pp::MapArea* pArea = areaOf(*pMessage);
            if (!pArea)
                continue;
            SCOPED_TRACE(testing::Message() << "area message " << areas);
            // Field data leaves the reference position alone; the other area messages set or move
            // it, and handler and translator have to agree after each.
            if (!pMessage->HasExtension(pp::gameserver_message_field_data)) {
                EXPECT_EQ(world.m_pMapHandler->referencePosition(), wire.currentMapPosition());
            }
            expectAreaStands(world, *pArea);
            ++areas;
        }
        EXPECT_GT(areas, 0);
    }
}

TEST_F(WorldmapProtocolMessageHandler, TheStandInsWorldOverTheGeneratedAppearances)
{
    const QJsonObject& document = test::serverBodies();
    ASSERT_FALSE(document.isEmpty());
    QFile idsFile(QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin/ids.json"));
    ASSERT_TRUE(idsFile.open(QIODevice::ReadOnly));
    const QJsonObject ids = QJsonDocument::fromJson(idsFile.readAll()).object();
    const QJsonObject objects = ids.value(QLatin1String("objects")).toObject();
    // A name that is not in ids.json gives an empty object, whose values read as 0 or false.
    const auto objectEntry = [&](const char* name) { return objects.value(QLatin1String(name)).toObject(); };

    // The stand-in's world for its second character, who logs in first.
    constexpr std::uint32_t playerId = 0x10000002;
    const TWorldMapCoordinate player(1000, 1000, 7);
    // Set up before the login, so that any announcement of the player from here on is counted.
    QSignalSpy added(m_World.m_pCreatures.get(), &creatures::TCreatureStorage::playerAdded);
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    pLogin->MutableExtension(pp::gameserver_message_login_success)->set_player_creature_id(playerId);
    // The login goes first and on its own, so the creature handler knows the player's id when the
    // creature record with that id arrives.
    m_World.deliver({pLogin});
    QByteArray stream;
    for (const QByteArray& step : test::caseSteps(document, QStringLiteral("the stand-in's world")))
        stream += step;
    ASSERT_FALSE(stream.isEmpty());
    test::TWireMessages wire(stream, test::categoriesOf(document));
    while (!wire.atEnd())
        m_World.deliver({wire.next()});

    // The grounds' speeds and walk states.
    const struct
    {
        qint32 dx, dy;
        const char* ground;
    } grounds[] = {{0, 1, "stone_path"}, {6, 4, "water"}, {-6, 1, "sand"}, {1, 2, "grass"}, {2, -5, "grass"}};
    for (const auto& ground : grounds) {
        SCOPED_TRACE(ground.ground);
        const TWorldMapCoordinate where(player.getX() + ground.dx, player.getY() + ground.dy, 7);
        const QJsonObject entry = objectEntry(ground.ground);
        EXPECT_EQ(m_World.m_pMap->getGroundSpeedAt(where), entry.value(QLatin1String("ground_speed")).toInt());
        // The wall row to the north blocks as well.
        const bool blocked = entry.value(QLatin1String("unpassable")).toBool() || ground.dy == -5;
        // Walk state 1 is blocked and 0 is free. The grass at (2, -5) is expected as 1 whatever
        // its own entry says, because of the wall.
        EXPECT_EQ(m_World.m_pMap->getWalkStateAt(where), blocked ? 1 : 0);
    }

    // Beside the character: the stack, the vial and the bag.
    const auto instanceAt = [&](qint32 dx, qint32 dy) {
        // The last instance is the top of the stack. Calling back relies on a stored field holding
        // at least one instance, which fits the rule that an entry without instances removes its
        // field.
        const auto pField = m_World.m_pMap->getField(TWorldMapCoordinate(player.getX() + dx, player.getY() + dy, 7));
        return pField ? pField->getAppearanceInstances().back() : nullptr;
    };
    const auto pCoins = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(instanceAt(1, 1));
    ASSERT_TRUE(pCoins);
    EXPECT_EQ(pCoins->typeId(), objectEntry("gold_coin").value(QLatin1String("id")).toInt());
    EXPECT_EQ(pCoins->count(), 25);
    EXPECT_TRUE(std::dynamic_pointer_cast<appearances::TLiquidObjectAppearanceInstance>(instanceAt(-1, 1)));
    EXPECT_TRUE(instanceAt(-1, 1)->appearanceType().isLiquidContainer());
    // The bag tells how many things it holds, so it comes as a container.
    const auto pBag = std::dynamic_pointer_cast<appearances::TContainerObjectAppearanceInstance>(instanceAt(1, -1));
    ASSERT_TRUE(pBag);
    EXPECT_EQ(pBag->typeId(), objectEntry("bag").value(QLatin1String("id")).toInt());
    EXPECT_TRUE(pBag->hasAmount());
    EXPECT_EQ(pBag->amount(), 3U);

    // The own character on its field, in its outfit, announced once.
    const auto pPlayer = m_World.m_pCreatures->player();
    ASSERT_TRUE(pPlayer);
    EXPECT_TRUE(pPlayer->isOwnCharacter());
    EXPECT_TRUE(pPlayer->isOnMap());
    EXPECT_EQ(pPlayer->position(), player);
    const auto playerField = m_World.m_pMap->getField(player)->getCreatures();
    ASSERT_EQ(playerField.size(), 1u);
    EXPECT_EQ(playerField.front(), pPlayer);
    ASSERT_TRUE(pPlayer->outfitInstance());
    EXPECT_EQ(pPlayer->outfitInstance()->typeId(), ids.value(QLatin1String("outfits"))
                                                       .toObject()
                                                       .value(QLatin1String("wanderer"))
                                                       .toObject()
                                                       .value(QLatin1String("id"))
                                                       .toInt());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(pPlayer->outfitInstance()));
    // The player id came with the login and the creature only later, yet the player is announced a
    // single time.
    EXPECT_EQ(added.count(), 1);

    // The light arrives at once, being the session's first.
    EXPECT_EQ(m_World.m_pLight->getAmbientLight().m_Intensity, 250);
    EXPECT_EQ(m_World.m_pLight->getAmbientLight().m_Color, QColor(255, 255, 255));
    EXPECT_EQ(m_World.m_pMapHandler->referencePosition(), player);
}

TEST_F(WorldmapProtocolMessageHandler, AreaCountMismatchFailsAfterWritingWhatFits)
{
    // The volume around (100, 100, 7) spans x 92 to 109 and y 94 to 107 on floor 7, which is the
    // area read below.
    m_World.deliver({fullMap({100, 100, 7})});
    // One floor of 18 x 14 fields whose entries cover 251.
    // Floor 7 of the stored volume.
    const TWorldMapCuboid area(TWorldMapCoordinate(92, 94, 7), TWorldMapExtent(18, 14, 1));
    pp::MapArea message;
    // The entries cover 1 + (1 + 249) = 251 of 18 x 14 = 252 fields, one too few.
    fillArea(&message, {{{100}}, {{101}, 249}});
    try {
        // Called directly, because an exception from a message that went through the queue ends in
        // the log and not in the test.
        m_World.m_pMapHandler->readMapArea(area, message);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Number of processed fields (251) doesn't fit the number of fields in the area to read (252)");
    }
    // Nothing is rolled back: both objects stay although the read failed. Entries run along y
    // before x, so index 0 is (92, 94) and index 1 is (92, 95).
    EXPECT_TRUE(m_World.m_pMap->hasField({92, 94, 7}));
    EXPECT_TRUE(m_World.m_pMap->hasField({92, 95, 7}));
}

TEST_F(WorldmapProtocolMessageHandler, AnEntryPastTheAreaIsNotPlaced)
{
    m_World.deliver({fullMap({100, 100, 7})});
    const TWorldMapCuboid area(TWorldMapCoordinate(100, 100, 7), TWorldMapExtent(2, 2, 1));
    pp::MapArea message;
    // The first entry covers all four fields; the second would wrap onto
    // the first field.
    fillArea(&message, {{{100}, 3}, {{101, 102}}});
    test::TLogCapture log(handlerCategory);
    // The entries cover 4 + 1 = 5 fields of 4, so the read still fails at the end, although the
    // surplus entry was left out with a warning.
    EXPECT_THROW(m_World.m_pMapHandler->readMapArea(area, message), std::runtime_error);
    const auto pField = m_World.m_pMap->getField({100, 100, 7});
    ASSERT_TRUE(pField);
    // A wrapped index 4 would have put 101 and 102 on this field; it still holds the one instance
    // of the first entry.
    ASSERT_EQ(pField->getAppearanceInstances().size(), 1u);
    EXPECT_EQ(log.messages(QtWarningMsg).size(), 1);

    // A skip count near 2^32 neither wraps the index nor places anything.
    pp::MapArea huge;
    // The covered count is 1 + 4294967295 + 1 = 4294967297 and needs 64 bits. In 32 bits the index
    // after the first entry would be 0 again, and object 101 would land on the first field.
    fillArea(&huge, {{{100}, 0xFFFFFFFFu}, {{101}}});
    try {
        m_World.m_pMapHandler->readMapArea(area, huge);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "Number of processed fields (4294967297) doesn't fit the number of fields in the area to read (4)");
    }
}

TEST_F(WorldmapProtocolMessageHandler, AFailingMessageIsLoggedAndTheNextOneApplies)
{
    m_World.deliver({fullMap({100, 100, 7})});
    test::TLogCapture log(handlerCategory);
    // Two entries for a single field: the first is written, the count fails.
    m_World.deliver({fieldData({100, 100, 7}, {{{100}}, {{101}}}), fieldData({101, 100, 7}, {{{102}}})});
    const QStringList critical = log.messages(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.front().contains(QLatin1String("FieldData")));
    EXPECT_TRUE(critical.front().contains(QLatin1String("Number of processed fields (2)")));
    // The failed message keeps its first entry: object 100 stands, and 101 from the surplus entry
    // does not.
    EXPECT_EQ(m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances().size(), 1u);
    ASSERT_TRUE(m_World.m_pMap->getField({101, 100, 7}));
    EXPECT_EQ(m_World.m_pMap->getField({101, 100, 7})->getAppearanceInstances().size(), 1u);
}

TEST_F(WorldmapProtocolMessageHandler, ScrollingMovesTheReferenceAndReadsTheNewSlice)
{
    m_World.deliver({fullMap({100, 100, 7})});
    EXPECT_EQ(m_World.m_pMap->getStoredVolume(), fullMapAreaForPosition({100, 100, 7}));
    // A crash report tells where the player was.
    const auto position = [] { return ::shared::TCrashHandler::instance().annotation(QStringLiteral("Position")); };
    // The annotation sits in a process-wide object, so it is read anew after each move and may
    // still hold an earlier test's position until a full map arrives.
    EXPECT_EQ(position(), QStringLiteral("[100,100,7]"));

    // Every field of the right column gets an object.
    auto pColumn = std::make_shared<pp::GameserverMessage>();
    // The new column is one field wide, 14 rows deep and 8 floors high, so it takes 112 entries
    // without a skip.
    fillArea(pColumn->MutableExtension(pp::gameserver_message_right_column)->mutable_area(),
             std::vector<TEntry>(14 * 8, TEntry{{100}}));
    test::TLogCapture log(handlerCategory);
    m_World.deliver({pColumn});
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty())
        << log.messages(QtCriticalMsg).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_World.m_pMapHandler->referencePosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(position(), QStringLiteral("[101,100,7]"));
    EXPECT_EQ(m_World.m_pMap->getStoredVolume(), fullMapAreaForPosition({101, 100, 7}));
    // Reference x + 9 on floor 7, seven fields further on floor 0.
    for (const TWorldMapCoordinate& where : {TWorldMapCoordinate(110, 94, 7), TWorldMapCoordinate(110, 107, 7),
                                             TWorldMapCoordinate(117, 101, 0), TWorldMapCoordinate(117, 114, 0)})
        EXPECT_TRUE(m_World.m_pMap->hasField(where)) << where.getX() << "," << where.getY() << "," << where.getZ();
    // Column 110 is the last on floor 7, so nothing may stand in 111.
    EXPECT_FALSE(m_World.m_pMap->hasField({111, 94, 7}));
}

TEST_F(WorldmapProtocolMessageHandler, FloorChangesMoveTheReferenceWithShearing)
{
    // Up from floor 8: six floors (0 to 5) come into view, deepest first.
    m_World.deliver({fullMap({100, 100, 8})});
    auto pUp = std::make_shared<pp::GameserverMessage>();
    // Six floors of 18 x 14 fields make 1512; the single entry fills the first and skips 1511.
    fillArea(pUp->MutableExtension(pp::gameserver_message_top_floor)->mutable_area(),
             {{{100}, static_cast<std::uint32_t>(18 * 14 * 6 - 1)}});
    test::TLogCapture log(handlerCategory);
    m_World.deliver({pUp});
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
    // One floor up also shifts the reference by one field in x and y: (100, 100, 8) becomes (101,
    // 101, 7).
    EXPECT_EQ(m_World.m_pMapHandler->referencePosition(), TWorldMapCoordinate(101, 101, 7));
    // The one field written is the first of floor 5, the deepest read.
    const auto fields = m_World.m_pMap->getFieldsInCuboid(m_World.m_pMap->getStoredVolume());
    // The full map was empty, so the one field can only come from the floor message. Its floor
    // shows the reading order, since a read from the top would have put it on 0.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields.front().first.getZ(), 5);

    // Down to floor 14 and 15: nothing more to read, but the reference and
    // the volume follow.
    for (const qint32 floor : {14, 15}) {
        SCOPED_TRACE(floor);
        // A new full map in each round resets the reference to (100, 100), so both floors expect
        // (99, 99) and the shifts do not add up.
        m_World.deliver({fullMap({100, 100, floor - 1})});
        auto pDown = std::make_shared<pp::GameserverMessage>();
        // The call is made for its effect: it sets the body and an empty area, whose zero entries
        // match the zero fields to read.
        pDown->MutableExtension(pp::gameserver_message_bottom_floor)->mutable_area();
        m_World.deliver({pDown});
        const TWorldMapCoordinate expected(99, 99, floor);
        EXPECT_EQ(m_World.m_pMapHandler->referencePosition(), expected);
        EXPECT_EQ(m_World.m_pMap->getStoredVolume(), fullMapAreaForPosition(expected));
    }
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
}

TEST_F(WorldmapProtocolMessageHandler, SingleFieldsAndObjects)
{
    m_World.deliver({fullMap({100, 100, 7}), fieldData({100, 100, 7}, {{{100, 110}}})});
    ASSERT_EQ(m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances().size(), 2u);

    // A common object created without a stack position lands above the
    // other common objects.
    auto pCreate = std::make_shared<pp::GameserverMessage>();
    auto* pBody = pCreate->MutableExtension(pp::gameserver_message_create_on_map);
    setCoordinate(pBody->mutable_position(), {100, 100, 7});
    // The value 255 means that the message gives no stack position.
    pBody->set_stack_position(255);
    pBody->mutable_object()->set_type_id(140);
    m_World.deliver({pCreate});
    // A reference into the field, so the checks after later messages see the current stack without
    // asking the map again. It holds as long as the field stays in the map.
    const auto& stack = m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[2]->typeId(), 140);

    // Delete by position, change by position.
    auto pDelete = std::make_shared<pp::GameserverMessage>();
    auto* pPosition = pDelete->MutableExtension(pp::gameserver_message_delete_on_map)->mutable_object_position();
    setCoordinate(pPosition->mutable_coordinate(), {100, 100, 7});
    pPosition->set_stack_position(1);
    auto pChange = std::make_shared<pp::GameserverMessage>();
    auto* pChangeBody = pChange->MutableExtension(pp::gameserver_message_change_on_map);
    setCoordinate(pChangeBody->mutable_position(), {100, 100, 7});
    pChangeBody->set_stack_position(1);
    pChangeBody->mutable_object()->set_type_id(150);
    // Deleting at 1 takes out object 110 and moves 140 down from 2 to 1, so the change at 1 turns
    // 140 into 150. In the other order the new 150 would be deleted again and 140 would be left.
    m_World.deliver({pDelete, pChange});
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1]->typeId(), 150);

    // Outside the stored volume there is no field to work on: logged, skipped.
    test::TLogCapture log(handlerCategory);
    // The message objects are used again with a new coordinate, which relies on deliver having
    // waited until the queue had emitted them.
    setCoordinate(pBody->mutable_position(), {300, 300, 7});
    setCoordinate(pPosition->mutable_coordinate(), {300, 300, 7});
    setCoordinate(pChangeBody->mutable_position(), {300, 300, 7});
    m_World.deliver({pCreate, pDelete, pChange});
    EXPECT_EQ(log.messages(QtWarningMsg).size(), 3);
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
    EXPECT_FALSE(m_World.m_pMap->hasField({300, 300, 7}));

    // An entry without instances removes its field.
    m_World.deliver({fieldData({100, 100, 7}, {{{}}})});
    // The field is gone, and the reference stack with it, so nothing may read stack after this.
    EXPECT_FALSE(m_World.m_pMap->hasField({100, 100, 7}));
}

// A change without a coordinate updates the creature it carries and leaves
// the map alone.
TEST_F(WorldmapProtocolMessageHandler, AChangeWithoutACoordinateUpdatesItsCreature)
{
    m_World.deliver({fullMap({100, 100, 7})});
    m_World.m_pCreatures->createCreature(5);
    auto pChange = std::make_shared<pp::GameserverMessage>();
    auto* pData = pChange->MutableExtension(pp::gameserver_message_change_on_map)
                      ->mutable_object()
                      ->MutableExtension(pp::creature_data);
    // Both ids are 5, so the record updates the known creature and replaces no other.
    pData->set_replaced_creature_id(5);
    pData->set_creature_id(5);
    pData->set_health_percent(40);
    m_World.deliver({pChange});
    EXPECT_EQ(m_World.m_pCreatures->creature(5)->healthPercent(), 40);
    // The full map was empty and no field has been added, so the message placed its creature
    // nowhere.
    EXPECT_TRUE(m_World.m_pMap->getFieldsInCuboid(m_World.m_pMap->getStoredVolume()).empty());
}

// Messages that contradict what the client holds change nothing they cannot
// and leave a warning that names the message kind. The own creature taken
// off the map by id is off the map, as any other creature would be.
TEST_F(WorldmapProtocolMessageHandler, SenselessMessagesAreLoggedWithTheirKind)
{
    m_World.deliver(
        {fullMap({100, 100, 7}), fieldData({100, 100, 7}, {{{100, 140, 140, 140, 140, 140, 140, 140, 140, 140}}})});
    // Object 100 and nine times 140 fill the field to its limit of ten, so that no further object
    // fits.
    ASSERT_EQ(m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances().size(), 10u);
    const auto pOwn = m_World.m_pCreatures->createCreature(77);
    m_World.m_pCreatures->setPlayerId(77);
    // Set by hand, as no message put the creature on the map; otherwise the last check, that it is
    // off the map, would prove nothing.
    pOwn->setOnMap();

    auto pCreate = std::make_shared<pp::GameserverMessage>();
    auto* pCreateBody = pCreate->MutableExtension(pp::gameserver_message_create_on_map);
    setCoordinate(pCreateBody->mutable_position(), {100, 100, 7});
    pCreateBody->set_stack_position(255);
    pCreateBody->mutable_object()->set_type_id(140);
    auto pDeleteAt = std::make_shared<pp::GameserverMessage>();
    auto* pPosition = pDeleteAt->MutableExtension(pp::gameserver_message_delete_on_map)->mutable_object_position();
    setCoordinate(pPosition->mutable_coordinate(), {100, 100, 7});
    pPosition->set_stack_position(20);
    auto pChangeAt = std::make_shared<pp::GameserverMessage>();
    auto* pChangeBody = pChangeAt->MutableExtension(pp::gameserver_message_change_on_map);
    // This field lies inside the stored volume but was never filled, so the warning is about the
    // missing object and not the volume.
    setCoordinate(pChangeBody->mutable_position(), {101, 100, 7});
    pChangeBody->set_stack_position(3);
    pChangeBody->mutable_object()->set_type_id(150);
    auto pDeleteUnknown = std::make_shared<pp::GameserverMessage>();
    pDeleteUnknown->MutableExtension(pp::gameserver_message_delete_on_map)->set_creature_id(999);
    auto pDeleteOwn = std::make_shared<pp::GameserverMessage>();
    pDeleteOwn->MutableExtension(pp::gameserver_message_delete_on_map)->set_creature_id(77);

    test::TLogCapture log(handlerCategory);
    // The same create is sent twice, and the full field turns it down with a warning each time.
    m_World.deliver({pCreate, pCreate, pDeleteAt, pChangeAt, pDeleteUnknown, pDeleteOwn});
    const QStringList warnings = log.messages(QtWarningMsg);
    EXPECT_EQ(warnings.filter(QStringLiteral("CreateOnMap:")).size(), 2) << warnings.join('\n').toStdString();
    EXPECT_EQ(warnings.filter(QStringLiteral("DeleteOnMap: no object at stack position 20")).size(), 1);
    EXPECT_EQ(warnings.filter(QStringLiteral("ChangeOnMap: no object at stack position 3")).size(), 1);
    EXPECT_EQ(warnings.filter(QStringLiteral("DeleteOnMap: no creature with id 999")).size(), 1);
    EXPECT_EQ(warnings.filter(QStringLiteral("DeleteOnMap: the server takes the own creature 77")).size(), 1);
    EXPECT_EQ(warnings.size(), 6) << warnings.join('\n').toStdString();
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
    EXPECT_EQ(m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances().size(), 10u);
    // The delete of the own creature is carried out in spite of its warning.
    EXPECT_FALSE(pOwn->isOnMap());
}

TEST_F(WorldmapProtocolMessageHandler, LightAndTime)
{
    auto pLight = std::make_shared<pp::GameserverMessage>();
    // The sum 296 does not fit in a byte; its low byte, 296 - 256 = 40, is the intensity expected
    // below.
    pLight->MutableExtension(pp::gameserver_message_ambient_light)->set_intensity(256 + 40);
    pLight->MutableExtension(pp::gameserver_message_ambient_light)->set_color(5);
    auto pTime = std::make_shared<pp::GameserverMessage>();
    pTime->MutableExtension(pp::gameserver_message_orvan_time)->set_hour(12);
    pTime->MutableExtension(pp::gameserver_message_orvan_time)->set_minute(0);
    m_World.deliver({pLight, pTime});
    EXPECT_EQ(m_World.m_pLight->getAmbientLight().m_Intensity, 40);
    EXPECT_EQ(m_World.m_pLight->getAmbientLight().m_Color, QColor(0, 0, 255));
    EXPECT_FLOAT_EQ(m_World.m_pLight->getInterpolatedTimeOfDay(), 0.5f);
    // The minutes count as parts of a day too.
    pTime->MutableExtension(pp::gameserver_message_orvan_time)->set_hour(6);
    pTime->MutableExtension(pp::gameserver_message_orvan_time)->set_minute(30);
    m_World.deliver({pTime});
    // Half past six is 0.25 + 0.0208 = 0.2708 of a day. One minute is about 6.9e-4, well above the
    // tolerance of 1e-4, so a lost minute would show.
    EXPECT_NEAR(m_World.m_pLight->getInterpolatedTimeOfDay(), 6.0f / 24.0f + 30.0f / 1440.0f, 1e-4f);
}

// A full map centres the view on the player, takes every known creature off
// the map until the map puts it back, and drops the effects that the new
// volume leaves behind; a scroll drops them as well.
TEST_F(WorldmapProtocolMessageHandler, AFullMapCentresTheViewAndClearsWhatItLeavesBehind)
{
    const auto pCreature = m_World.m_pCreatures->createCreature(5);
    pCreature->setOnMap();
    const appearances::TAnimationInfo start{0};
    const auto pNear = m_World.m_pFactory->createFieldEffect(5, {100, 100, 7}, 0, start);
    const auto pFar = m_World.m_pFactory->createFieldEffect(5, {300, 300, 7}, 0, start);
    // Column 92 is the west edge of floor 7 around (100, 100), so this effect survives the full
    // map and leaves with the first step east.
    const auto pWest = m_World.m_pFactory->createFieldEffect(5, {92, 100, 7}, 0, start);
    for (const auto& pEffect : {pNear, pFar, pWest})
        m_World.m_pEffects->addEffect(pEffect);
    ASSERT_EQ(m_World.m_pEffects->effectCount(), 3u);

    m_World.deliver({fullMap({100, 100, 7})});
    // A field has 32 subfields on a side, so field 100 starts at 100 x 32 = 3200.
    EXPECT_EQ(m_World.m_pViewport->getCenterSubfieldCoordinate(), TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_FALSE(pCreature->isOnMap());
    EXPECT_EQ(m_World.m_pEffects->allEffects(),
              (std::vector<std::shared_ptr<appearances::TEffectInstance>>{pNear, pWest}));

    // One column east: the west edge of floor 7 falls out of the volume.
    auto pColumn = std::make_shared<pp::GameserverMessage>();
    fillArea(pColumn->MutableExtension(pp::gameserver_message_right_column)->mutable_area(),
             {{{}, static_cast<std::uint32_t>(14 * 8 - 1)}});
    m_World.deliver({pColumn});
    // The volume now starts at x 93 on floor 7, so the effect at 92 lies outside and the one at
    // 100 stays.
    EXPECT_EQ(m_World.m_pEffects->allEffects(), (std::vector<std::shared_ptr<appearances::TEffectInstance>>{pNear}));
}

// Without a stack position a new common object goes below the common objects
// already there (their top in the server's order); with one it goes where
// the message says.
TEST_F(WorldmapProtocolMessageHandler, CreateOnMapPlacesByClassOrAtTheGivenPosition)
{
    m_World.deliver({fullMap({100, 100, 7}), fieldData({100, 100, 7}, {{{100, 140}}})});
    const auto& stack = m_World.m_pMap->getField({100, 100, 7})->getAppearanceInstances();
    ASSERT_EQ(stack.size(), 2u);
    // Old and new objects share type 140, so the pointer kept here tells them apart where the type
    // id could not.
    const auto pOld = stack[1];
    const auto create = [](std::uint32_t stackPosition) {
        auto pCreate = std::make_shared<pp::GameserverMessage>();
        auto* pBody = pCreate->MutableExtension(pp::gameserver_message_create_on_map);
        setCoordinate(pBody->mutable_position(), {100, 100, 7});
        pBody->set_stack_position(stackPosition);
        pBody->mutable_object()->set_type_id(140);
        return pCreate;
    };
    m_World.deliver({create(255)});
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_NE(stack[1], pOld);
    // The stack is now 100, new, old: the old object moved from 1 to 2.
    EXPECT_EQ(stack[2], pOld);

    // Position 3 is just past the three instances, so the object is appended and the old one keeps
    // position 2.
    m_World.deliver({create(3)});
    ASSERT_EQ(stack.size(), 4u);
    EXPECT_EQ(stack[2], pOld);
    EXPECT_NE(stack[3], pOld);
    EXPECT_EQ(stack[3]->typeId(), 140);
}

} // namespace
} // namespace orvan::worldmap
