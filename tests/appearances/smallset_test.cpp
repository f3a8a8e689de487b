// The generated small asset set read the way the client reads it: catalogue,
// appearances, postprocessing; then the classification record it yields used
// by the protocol readers and writers on the stand-in's own messages.
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "appearancestestsupport.h"
#include "assets/assetcatalog.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/types_charactertrade.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/rsa/rsahelper.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace orvan::appearances {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// The set is read from the build directory, so it must have been generated there before these
// tests run.
const QString SetDir = QStringLiteral(ORVAN_BINARY_DIR "/assets-small");

// A file that cannot be opened is reported, but the call still returns: the bytes are then empty
// and the document is null. Text that is not valid JSON gives a null document too, without a
// report, so callers check for content they need, such as the manifest's "complete" flag.
QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open " << path.toStdString();
    return QJsonDocument::fromJson(file.readAll());
}

// An unknown name throws std::out_of_range from at(), which ends the running test as a failure
// instead of passing for some default kind.
EAppearanceKind kindOf(const QString& name)
{
    static const std::map<QString, EAppearanceKind> kinds{{QStringLiteral("object"), EAppearanceKind::Object},
                                                          {QStringLiteral("outfit"), EAppearanceKind::Outfit},
                                                          {QStringLiteral("effect"), EAppearanceKind::Effect},
                                                          {QStringLiteral("missile"), EAppearanceKind::Missile}};
    return kinds.at(name);
}

// Loads the set once for the whole suite, because unpacking and parsing are the costly part. The
// tests share the statics and must leave them, and the process-wide special ids, as they found
// them.
class SmallSet : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Manifest = readJson(SetDir + QStringLiteral("/assets.json")).object();
        // Checked first, so that a missing or half-generated set gives this message and not a
        // string of later mismatches.
        ASSERT_TRUE(s_Manifest.value(QStringLiteral("complete")).toBool()) << "no complete small set in the build";
        assets::TContentCatalog catalog;
        ASSERT_TRUE(catalog.parse(readJson(SetDir + QStringLiteral("/assets/catalog-content.json"))));
        // The shared pointer keeps the metadata alive after the local catalogue is gone; parsing
        // here and in the truncation test both need it.
        s_pMetadata = catalog.getSpritesheetsMetadataManager();
        // The unpacked bytes are kept so that another test can parse a shortened copy of them.
        s_Appearances =
            ::shared::TLZMACompressedReadOnlyMemoryBlob(SetDir + QStringLiteral("/assets/appearances.dat.lzma"))
                .getData();
        s_pManager = std::make_unique<TAppearancesManager>();
        s_pManager->parseAppearances(s_Appearances, s_pMetadata);
        // Must follow the parse: postprocessing works on the decoded types, for instance when it
        // builds outfit 0 from effect 13.
        s_pManager->postprocessAppearances(*s_pMetadata);
    }
    // Without this the manager would live until static destruction at process exit.
    static void TearDownTestSuite() { s_pManager.reset(); }

    // A role in the manifest is a pair of kind name and id. A role that is not there reads as an
    // empty array, so the kind name is empty and kindOf throws.
    static std::pair<EAppearanceKind, TAppearanceType::ID> role(const char* name)
    {
        const QJsonArray entry =
            s_Manifest.value(QStringLiteral("roles")).toObject().value(QLatin1String(name)).toArray();
        return {kindOf(entry.at(0).toString()), static_cast<TAppearanceType::ID>(entry.at(1).toInt())};
    }

    static inline QJsonObject s_Manifest;
    static inline std::shared_ptr<sprites::TSpritesheetsMetadataManager> s_pMetadata;
    static inline QByteArray s_Appearances;
    static inline std::unique_ptr<TAppearancesManager> s_pManager;
};

// Builds the expected classes, types and sheets from the manifest and compares them with what the
// manager holds. Types are keyed by kind and id together, since the same id may occur in several
// kinds.
TEST_F(SmallSet, TypesSetsAndSheetsEqualTheManifest)
{
    const auto& special = s_pManager->getSpecialAppearancesForProtocolParsing();
    // The keys are the class names the manifest uses; the pointers refer to the live sets of the
    // manager.
    const std::map<QString, const TAppearanceTypeIDSet*> sets{
        {QStringLiteral("cumulative"), &special.cumulative()},
        {QStringLiteral("liquid"), &special.liquid()},
        {QStringLiteral("container"), &special.container()},
        {QStringLiteral("showoffsocket"), &special.showOffSocket()},
        {QStringLiteral("upgradeable"), &special.upgradeable()},
        {QStringLiteral("wearout"), &special.wearout()},
        {QStringLiteral("expire"), &special.expire()},
        {QStringLiteral("expirestop"), &special.expireStop()},
        {QStringLiteral("decokit"), &special.decoItemKit()},
    };
    std::map<QString, TAppearanceTypeIDSet> expectedSets;
    std::set<std::pair<int, int>> expectedTypes;
    const auto pMapping = s_pManager->getAppearanceTypeSpritesheetMapping();
    for (const auto& value : s_Manifest.value(QStringLiteral("appearances")).toArray()) {
        const QJsonObject entry = value.toObject();
        const EAppearanceKind kind = kindOf(entry.value(QStringLiteral("kind")).toString());
        const auto id = static_cast<TAppearanceType::ID>(entry.value(QStringLiteral("id")).toInt());
        expectedTypes.emplace(static_cast<int>(kind), id);
        for (const auto& name : entry.value(QStringLiteral("classes")).toArray()) {
            // A class name without a set here would otherwise be collected and never compared.
            ASSERT_EQ(sets.count(name.toString()), 1u) << name.toString().toStdString();
            expectedSets[name.toString()].insert(id);
        }
        sprites::TSpritesheetIDSet sheets;
        for (const auto& sheet : entry.value(QStringLiteral("sheets")).toArray())
            sheets.insert(sheet.toString());
        // Fatal, because the next statement fetches the type.
        ASSERT_TRUE(s_pManager->hasAppearanceType(kind, id)) << static_cast<int>(kind) << "/" << id;
        EXPECT_EQ(pMapping->getSpritesheetIDsOfAppearanceType(s_pManager->getAppearanceType(kind, id)), sheets)
            << static_cast<int>(kind) << "/" << id;
    }
    // Walking over the sets and not over the manifest's classes covers unused classes too: the
    // index operator then supplies an empty set, so the manager's set must be empty as well.
    for (const auto& [name, pSet] : sets)
        EXPECT_EQ(*pSet, expectedSets[name]) << name.toStdString();

    // Every type of the file and outfit 0, nothing else.
    expectedTypes.emplace(static_cast<int>(EAppearanceKind::Outfit), 0);
    std::set<std::pair<int, int>> stored;
    s_pManager->forEachAppearanceType([&](const TAppearanceType& type) {
        stored.emplace(static_cast<int>(type.kind()), type.id());
        return true;
    });
    // Whole sets are compared, so an extra type fails just as a missing one does.
    EXPECT_EQ(stored, expectedTypes);
}

TEST_F(SmallSet, SpecialIdsAndExpirePairs)
{
    const QJsonObject ids = s_Manifest.value(QStringLiteral("special_ids")).toObject();
    // This record belongs to the process and not to a manager; parsing an appearances file
    // overwrites it.
    const auto& stored = specialMeaningAppearanceIDs();
    const std::pair<const char*, std::uint16_t> fields[] = {
        {"gold_coin_id", stored.m_GoldCoinID},
        {"platinum_coin_id", stored.m_PlatinumCoinID},
        {"crystal_coin_id", stored.m_CrystalCoinID},
        {"orvan_coin_id", stored.m_OrvanCoinID},
        {"stamped_letter_id", stored.m_StampedLetterID},
        {"supply_stash_id", stored.m_SupplyStashID},
        {"standard_reward_chest_id", stored.m_StandardRewardChestID},
    };
    // A key missing from the manifest reads as -1, which no 16-bit id can equal, so it fails and
    // cannot match an unset id of 0.
    for (const auto& [name, value] : fields)
        EXPECT_EQ(value, ids.value(QLatin1String(name)).toInt(-1)) << name;
    for (const char* coin : {"gold_coin_id", "platinum_coin_id", "crystal_coin_id"})
        EXPECT_EQ(
            s_pManager->getAppearanceType(EAppearanceKind::Object, ids.value(QLatin1String(coin)).toInt()).category(),
            EObjectCategory::Gold)
            << coin;

    // The link has to hold both ways: the type that expires names its stopped form, and that one
    // names it back.
    const auto expire = role("expire").second;
    const auto stop = role("expirestop").second;
    EXPECT_EQ(s_pManager->getAppearanceType(EAppearanceKind::Object, expire).expireCounterpart(), stop);
    EXPECT_EQ(s_pManager->getAppearanceType(EAppearanceKind::Object, stop).expireCounterpart(), expire);
    int linked = 0;
    s_pManager->forEachAppearanceType([&](const TAppearanceType& type) {
        linked += type.expireCounterpart() ? 1 : 0;
        return true;
    });
    // One pair means two linked types, so no other type may have picked up a counterpart.
    EXPECT_EQ(linked, 2);
}

// Outfit 0 borrows the initial frame group of effect 13 for both standing and moving. Sprites and
// phases are taken over, while the animation is set to run synchronised and without end.
TEST_F(SmallSet, OutfitZeroShowsEffect13)
{
    const auto effect = s_pManager->getAppearanceType(EAppearanceKind::Effect, 13).frameGroup(EFrameGroup::Initial);
    const TAppearanceType& outfit = s_pManager->getAppearanceType(EAppearanceKind::Outfit, 0);
    for (const auto group : {EFrameGroup::Idle, EFrameGroup::Moving}) {
        const auto layout = outfit.frameGroup(group);
        // The lists hold shared pointers, so equality means the very same records and not equal
        // copies.
        EXPECT_EQ(layout.sprites(), effect.sprites());
        EXPECT_TRUE(layout.animation().m_Synchronised);
        EXPECT_EQ(layout.animation().m_LoopType, TFrameGroupAnimation::LoopInfinite);
        EXPECT_EQ(layout.animation().m_Phases, effect.animation().m_Phases);
    }
    EXPECT_EQ(outfit.shiftX(), 8);
    EXPECT_EQ(outfit.shiftY(), 8);
    // With a single sprite the animation checks would say little, so the test insists on more.
    ASSERT_GT(effect.sprites().size(), 1u) << "the generated effect 13 is animated";
}

// Half a file must still leave usable types. The first log line is the critical one and names the
// file; at most one warning may follow it.
TEST_F(SmallSet, TruncatedFileLogsTheCriticalLine)
{
    // A copy, not a reference: the parse below overwrites the process-wide record.
    const TSpecialMeaningAppearanceIDs saved = specialMeaningAppearanceIDs();
    test::TAppearancesLogCapture log;
    // A manager of its own, so the truncated data never reaches the one the other tests read.
    TAppearancesManager manager;
    manager.parseAppearances(s_Appearances.left(s_Appearances.size() / 2), s_pMetadata,
                             QStringLiteral("appearances.dat"));
    // The cut may also leave the last type decoded a frame group short of
    // its sprites: that is bad input of its own.
    ASSERT_GE(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("critical: "))) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("'appearances.dat'"))) << log.lines()[0].toStdString();
    for (const QString& line : log.lines().mid(1))
        EXPECT_TRUE(line.startsWith(QStringLiteral("warning: Bad input in the appearances asset 'appearances.dat'")))
            << line.toStdString();
    EXPECT_LE(log.lines().size(), 2) << "only the last type decoded can be cut short";
    EXPECT_TRUE(manager.hasAppearanceType(EAppearanceKind::Object, 100)) << "what was decoded is kept";
    // The special ids come last in the file and are gone with its second half.
    EXPECT_EQ(specialMeaningAppearanceIDs().m_GoldCoinID, 0);
    // Put back because SpecialIdsAndExpirePairs reads the same record and would find zeros if it
    // ran later.
    setSpecialMeaningAppearanceIDs(saved);
}

// What the stand-in's own reader finds in one field: per item the id, and
// the byte that the item's class adds (the count, the liquid, the container
// flags), or the outfit of a creature.
struct TExpectedItem
{
    int id = 0;
    QString itemClass;
    // -1 means that the item has no such byte; 0 is a real value, as with container flags of 0.
    int byte = -1;
    // 0 or more marks a creature, and the item checks are then skipped.
    int creatureOutfit = -1;
};

TEST_F(SmallSet, StandinWorldReadWithTheLoadedRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("world.json"));
    QProcess python;
    // The -B option keeps Python from writing bytecode files into the source tree.
    python.start(QStringLiteral(ORVAN_PYTHON3),
                 {QStringLiteral("-B"), QStringLiteral(ORVAN_SOURCE_DIR "/tests/appearances/tools/standinworld.py"),
                  QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin"), SetDir + QStringLiteral("/assets.json"), out});
    // The limit is in milliseconds, so five minutes. False also covers a process that never
    // started.
    ASSERT_TRUE(python.waitForFinished(300000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    const auto& record = s_pManager->getSpecialAppearancesForProtocolParsing();
    const QJsonArray characters = readJson(out).array();
    // An empty list would skip the loop below and leave nothing compared.
    ASSERT_FALSE(characters.isEmpty());
    std::set<QString> classesSeen;
    for (const auto& characterValue : characters) {
        const QJsonObject character = characterValue.toObject();
        SCOPED_TRACE(character.value(QStringLiteral("name")).toString().toStdString());
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(QByteArray::fromHex(character.value(QStringLiteral("bytes")).toString().toLatin1()));
        auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        protocol::TProtobufServerMessageTranslator translator(record,
                                                              std::make_shared<protocol::TProtocolReader>(pReader));

        std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
        // Messages follow one another without a gap, so reading goes on until the buffer is used
        // up. An item read with the wrong length would leave the next message starting at the
        // wrong byte; the comparison with the opcode count helps to show that.
        while (pBuffer->bytesAvailable() > 0)
            messages.push_back(translator.translateServerMessage());
        ASSERT_EQ(messages.size(), character.value(QStringLiteral("opcodes")).toArray().size());
        std::shared_ptr<pp::GameserverMessage> pFullMap;
        for (const auto& pMessage : messages)
            if (pMessage->HasExtension(pp::gameserver_message_full_map))
                pFullMap = pMessage;
        ASSERT_TRUE(pFullMap);

        std::map<std::tuple<int, int, int>, std::vector<TExpectedItem>> expected;
        for (const auto& fieldValue : character.value(QStringLiteral("fields")).toArray()) {
            const QJsonObject field = fieldValue.toObject();
            // The index operator makes the entry, so each listed field counts in the size
            // comparison at the end, even one without items.
            auto& items = expected[{field.value(QStringLiteral("x")).toInt(), field.value(QStringLiteral("y")).toInt(),
                                    field.value(QStringLiteral("z")).toInt()}];
            for (const auto& itemValue : field.value(QStringLiteral("items")).toArray()) {
                const QJsonObject item = itemValue.toObject();
                TExpectedItem expectedItem;
                expectedItem.id = item.value(QStringLiteral("id")).toInt();
                expectedItem.itemClass = item.value(QStringLiteral("class")).toString();
                expectedItem.byte = item.value(QStringLiteral("byte")).toInt(-1);
                expectedItem.creatureOutfit = item.value(QStringLiteral("creature")).toInt(-1);
                // Creatures and items of no special class have an empty class name and are not
                // counted as seen.
                if (!expectedItem.itemClass.isEmpty())
                    classesSeen.insert(expectedItem.itemClass);
                items.push_back(expectedItem);
            }
        }

        std::size_t fieldsWithItems = 0;
        for (const auto& field :
             pFullMap->GetExtension(pp::gameserver_message_full_map).area().field_data().fields().fields()) {
            // The decoded area also holds fields with nothing on them, which have no counterpart
            // to compare.
            if (field.appearances_size() == 0)
                continue;
            ++fieldsWithItems;
            const auto& c = field.GetExtension(pp::map_field_extra_data).coordinate();
            const auto key = std::make_tuple(static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()));
            const auto found = expected.find(key);
            ASSERT_NE(found, expected.end()) << c.x() << "," << c.y() << "," << c.z();
            const auto& items = found->second;
            // Fatal, because the loop below indexes both lists with the same counter.
            ASSERT_EQ(static_cast<std::size_t>(field.appearances_size()), items.size());
            for (int i = 0; i < field.appearances_size(); ++i) {
                const auto& instance = field.appearances(i);
                const TExpectedItem& item = items[static_cast<std::size_t>(i)];
                SCOPED_TRACE(::testing::Message() << c.x() << "," << c.y() << "," << c.z() << " item " << i);
                if (item.creatureOutfit >= 0) {
                    ASSERT_TRUE(instance.HasExtension(pp::creature_data));
                    EXPECT_EQ(instance.GetExtension(pp::creature_data).outfit().outfit_id(),
                              static_cast<quint32>(item.creatureOutfit));
                    continue;
                }
                EXPECT_EQ(instance.type_id(), static_cast<quint32>(item.id));
                // Compared in both directions: the extension must be there for its class and
                // absent for the others.
                EXPECT_EQ(instance.HasExtension(pp::cumulative_object), item.itemClass == QStringLiteral("cumulative"));
                EXPECT_EQ(instance.HasExtension(pp::liquid_object), item.itemClass == QStringLiteral("liquid"));
                if (item.itemClass == QStringLiteral("cumulative")) {
                    EXPECT_EQ(instance.GetExtension(pp::cumulative_object).amount(), static_cast<quint32>(item.byte));
                }
                if (item.itemClass == QStringLiteral("liquid")) {
                    EXPECT_EQ(instance.GetExtension(pp::liquid_object).liquid_type(), static_cast<quint32>(item.byte));
                }
                // Container flags of 0 carry nothing more.
                EXPECT_EQ(instance.HasExtension(pp::container_object),
                          item.itemClass == QStringLiteral("container") && item.byte != 0);
                if (instance.HasExtension(pp::container_object)) {
                    EXPECT_EQ(instance.GetExtension(pp::container_object).special_data(),
                              static_cast<quint32>(item.byte));
                }
            }
        }
        // Each decoded field was found among the expected ones, so equal numbers show that no
        // expected field was passed over, provided no coordinate was decoded twice.
        EXPECT_EQ(fieldsWithItems, expected.size());
    }
    // Collected over all characters. Without this check the tests of count, liquid and container
    // flags could pass simply because no such item occurred.
    EXPECT_EQ(classesSeen,
              (std::set<QString>{QStringLiteral("container"), QStringLiteral("cumulative"), QStringLiteral("liquid")}));
}

// The writing side of the same record: the encoder must add the tier byte for an upgradeable type
// and leave it out for others.
TEST_F(SmallSet, RequestEncoderWritesTheTierOfAnUpgradeableType)
{
    auto pBuffer = std::make_shared<QBuffer>();
    auto pWriter = std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer);
    pWriter->open(QIODevice::ReadWrite);
    protocol::TProtobufClientMessageTranslator translator(std::make_shared<protocol::TProtobufObjectPositionHelper>(),
                                                          s_pManager->getSpecialAppearancesForProtocolParsing(),
                                                          std::make_shared<protocol::TProtocolWriter>(pWriter),
                                                          std::make_shared<::shared::TRsaHelper>());

    const auto upgradeable = role("upgradeable").second;
    const auto plain = role("table:grass").second;
    // The expected bytes rest on this role really having a classification.
    ASSERT_TRUE(s_pManager->getAppearanceType(EAppearanceKind::Object, upgradeable).upgradeClassification());
    auto pEnvelope = std::make_shared<pp::GameclientMessage>();
    // The message type is the field number of the extension it carries, so type and content cannot
    // drift apart.
    pEnvelope->set_type(
        static_cast<pp::EGameclientMessageType>(pp::gameclient_message_character_trade_configuration_action.number()));
    auto* pAction = pEnvelope->MutableExtension(pp::gameclient_message_character_trade_configuration_action);
    pAction->set_action(pp::CHECK_CONFIGURATION);
    auto* pRequest = pAction->mutable_request();
    pRequest->set_minimum_bid(1);
    pRequest->set_auction_end(2);
    for (const auto id : {upgradeable, plain}) {
        auto* pItem = pRequest->add_highlighted_items();
        pItem->set_object_type_id(id);
        // Both items get a tier, so its absence after the plain id is the encoder's decision and
        // not a matter of missing input.
        pItem->set_upgrade_tier(3);
    }
    translator.translate(pEnvelope);

    // The last eight of these bytes are the minimum bid 1 and the auction end 2, each as four
    // bytes with the low one first.
    QByteArray expected = QByteArray::fromHex("76020100000002000000");
    // The number of highlighted items, ahead of the items themselves.
    expected += '\x02';
    // Ids take two bytes, low byte first: 3000, which is 0x0BB8, would be written as B8 0B.
    expected += static_cast<char>(upgradeable & 0xFF);
    expected += static_cast<char>(upgradeable >> 8);
    expected += '\x03'; // the tier, for the upgradeable type only
    expected += static_cast<char>(plain & 0xFF);
    expected += static_cast<char>(plain >> 8);
    expected += QByteArray::fromHex("0000");
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(pBuffer->data().toHex(), expected.toHex());
}

} // namespace
} // namespace orvan::appearances
