// The asset handler's dispatch by asset type, with recording consumers, and
// the generated small set loaded through the asset manager into this handler
// up to COMPLETE: appearances parsed, trader storage and static tables
// filled, sheets held unread, map and sounds passed over.
#include "assethandler/assethandler.h"

#include "appearances/appearancesmanager.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protobuf/staticdata/staticdata.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetmetadata.h"
#include "trade/traderstorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace orvan::assets {
namespace {

// Counts reads, so that a test sees which data the handler left unread.
class TCountingBlob : public ::shared::TReadOnlyMemoryBlob
{
public:
    // The bytes go straight to the base class, so consumers see an ordinary blob; getData is the
    // one call that changes.
    explicit TCountingBlob(const QByteArray& data)
        : TReadOnlyMemoryBlob(data)
    {
    }
    // Counts before delegating, so one call adds exactly one read whatever the base then returns.
    // Holding, passing on or comparing the blob's pointer leaves the count alone, which is how a
    // test tells "kept" from "read".
    QByteArray getData() const override
    {
        ++m_Reads;
        return TReadOnlyMemoryBlob::getData();
    }
    // Mutable because getData is const in the base class and the override still has to count.
    mutable int m_Reads = 0;
};

// Notes the id and decodes nothing, so an empty m_Decoded shows that no sheet was sent for
// decoding.
class TRecordingDecompressor : public sprites::TSpritesheetDecompressor
{
public:
    void decompressSpritesheet(const sprites::TSpritesheetID& id,
                               const sprites::TCompressedSpritesheetPointer&) override
    {
        m_Decoded << id;
    }
    QStringList m_Decoded;
};

// Records each sheet and then lets the real manager store it too, so the checks on the base
// class's cache still mean something.
class TRecordingSpritesheetManager : public sprites::TSpritesheetManager
{
public:
    // The base gets the same decompressor that the caller keeps, so decode requests made by the
    // real manager show up in the caller's m_Decoded.
    explicit TRecordingSpritesheetManager(std::shared_ptr<TRecordingDecompressor> pDecompressor)
        : TSpritesheetManager(pDecompressor, std::make_shared<sprites::TSpritesheetCache>(1u << 20))
    {
    }
    void storeSpritesheetData(const sprites::TSpritesheetID& id,
                              const sprites::TCompressedSpritesheetPointer& pData) override
    {
        // The shared pointer itself is kept, not its bytes, so tests can compare identity with the
        // blob they passed in. A second store under the same id would overwrite the first entry.
        m_Stored.insert(id, pData);
        TSpritesheetManager::storeSpritesheetData(id, pData);
    }
    QMap<QString, sprites::TCompressedSpritesheetPointer> m_Stored;
};

// Writes each step as text into one list. The trader recorder below writes into the same list, so
// the order of calls across both objects can be compared in one go.
class TRecordingAppearancesManager : public appearances::TAppearancesManager
{
public:
    void parseAppearances(const QByteArray& bytes,
                          const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                          const QString& assetName) override
    {
        // Puts bytes and name into the entry, so one comparison covers both: the bytes "types"
        // with the name "appearances.dat" give "parse types appearances.dat".
        m_Calls << QStringLiteral("parse ") + QString::fromUtf8(bytes) + QLatin1Char(' ') + assetName;
        // Kept for postprocessAppearances, which has to be handed the very same metadata object.
        m_pParsedWith = pMetadata;
    }
    void postprocessAppearances(sprites::TSpritesheetsMetadataManager& metadata) override
    {
        m_Calls << QStringLiteral("postprocess");
        // Compares addresses, not contents. If postprocessing came before parsing, m_pParsedWith
        // would still be null and this would fail as well.
        EXPECT_EQ(&metadata, m_pParsedWith.get());
    }
    std::vector<appearances::TAppearanceType> getNpcTradeAppearanceTypes() const override
    {
        m_Calls << QStringLiteral("npc types");
        // Exactly one type, so that the trader recorder's "fill 1" shows this result was passed
        // on.
        return {appearances::TAppearanceType(17, appearances::EAppearanceKind::Object)};
    }
    // Mutable because getNpcTradeAppearanceTypes is const but records its call.
    mutable QStringList m_Calls;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pParsedWith;
};

// Holds a reference to a list owned by someone else, so that owner must outlive this object. In
// the fixture it is the appearances recorder's m_Calls.
class TRecordingTraderStorage : public game::TTraderStorage
{
public:
    explicit TRecordingTraderStorage(QStringList& calls)
        : m_Calls(calls)
    {
    }
    void fillFromAppearanceTypes(const std::vector<appearances::TAppearanceType>& types) override
    {
        // Records the number of types and does not call the base, so the storage itself stays
        // unfilled.
        m_Calls << QStringLiteral("fill %1").arg(types.size());
    }
    QStringList& m_Calls;
};

// Records the map bytes it is given and asks for two map files, one of them
// prioritised, as the storage does for the pictures its map lists.
class TRecordingCyclopediaStorage : public cyclopedia::TCyclopediaMapStaticDataStorage
{
public:
    TRecordingCyclopediaStorage()
        : TCyclopediaMapStaticDataStorage(nullptr)
    {
    }
    // Emits while the handler is still inside its call, so both requests have been relayed by the
    // time handleAssetData returns and no event loop is needed.
    void setStaticMapData(const QByteArray& bytes) override
    {
        m_Maps << bytes;
        // The two requests differ in file name, in the asset's last flag and in the prioritised
        // argument. A relay that swapped them or passed a fixed flag would be noticed.
        emit newAssetDataToLoad(TAsset(EAssetType::MAP_FILE, QStringLiteral("first.png"), true, true), true);
        emit newAssetDataToLoad(TAsset(EAssetType::MAP_FILE, QStringLiteral("second.png"), true, false), false);
    }
    QList<QByteArray> m_Maps;
};

// Googletest builds a new fixture for each TEST_F, so the recorders and the received data start
// empty every time.
class AssetHandler : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration, not of this list. The sprites
    // need the decompressor and the trader needs m_pAppearances->m_Calls, so the declarations
    // below must keep that order.
    AssetHandler()
        : m_pDecompressor(std::make_shared<TRecordingDecompressor>())
        , m_pSprites(std::make_shared<TRecordingSpritesheetManager>(m_pDecompressor))
        , m_pAppearances(std::make_shared<TRecordingAppearancesManager>())
        , m_pTrader(std::make_shared<TRecordingTraderStorage>(m_pAppearances->m_Calls))
    {
    }

    // The three null arguments stand where the sound metadata manager, the sound manager and the
    // cyclopedia storage go. Tests using this helper therefore run a handler without those
    // consumers.
    std::unique_ptr<TAssetHandler> makeHandler(TAssetHandler::TStaticDataReceiver staticData,
                                               TAssetHandler::TStaticMapDataReceiver staticMapData)
    {
        return std::make_unique<TAssetHandler>(m_pSprites, m_pAppearances, nullptr, nullptr, m_pTrader,
                                               std::move(staticData), std::move(staticMapData), nullptr);
    }
    // The receivers append to the fixture's vectors, so the vector sizes give the number of
    // deliveries. They capture this, so the handler must not be used after the fixture is gone;
    // handlers held as locals of a test body end before it.
    std::unique_ptr<TAssetHandler> makeHandler()
    {
        return makeHandler(
            [this](staticdata::TStaticData data) { m_StaticData.push_back(std::move(data)); },
            [this](std::vector<staticdata::THouseMapArea> areas) { m_StaticMapData.push_back(std::move(areas)); });
    }
    // Both flags are fixed to true, so tests built on this helper vary the type and the name
    // alone.
    static TAsset asset(EAssetType type, const char* name)
    {
        return TAsset(type, QString::fromLatin1(name), true, true);
    }

    // Declaration order matters here: it sets the order of construction, and in reverse the order
    // of destruction, so the trader goes before the appearances recorder whose list it refers to.
    std::shared_ptr<TRecordingDecompressor> m_pDecompressor;
    std::shared_ptr<TRecordingSpritesheetManager> m_pSprites;
    std::shared_ptr<TRecordingAppearancesManager> m_pAppearances;
    std::shared_ptr<TRecordingTraderStorage> m_pTrader;
    std::vector<staticdata::TStaticData> m_StaticData;
    std::vector<std::vector<staticdata::THouseMapArea>> m_StaticMapData;
};

// Both types end in the same store under their file names, and their bytes stay untouched until
// someone asks for them.
TEST_F(AssetHandler, SheetsAndMapFilesAreKeptUnread)
{
    const auto pHandler = makeHandler();
    const auto pSheet = std::make_shared<TCountingBlob>(QByteArray("sheet"));
    const auto pMapFile = std::make_shared<TCountingBlob>(QByteArray("png"));
    pHandler->handleAssetData(asset(EAssetType::SPRITE, "sheet-1.bmp.lzma"), pSheet);
    pHandler->handleAssetData(asset(EAssetType::MAP_FILE, "minimap-0_5-7.png"), pMapFile);
    // value() yields a null pointer for an absent key, so this fails both when nothing was stored
    // and when a different blob was.
    EXPECT_EQ(m_pSprites->m_Stored.value(QStringLiteral("sheet-1.bmp.lzma")), pSheet);
    EXPECT_EQ(m_pSprites->m_Stored.value(QStringLiteral("minimap-0_5-7.png")), pMapFile);
    // Counts never go below zero, so a sum of 0 means that neither blob was read.
    EXPECT_EQ(pSheet->m_Reads + pMapFile->m_Reads, 0);
    EXPECT_TRUE(m_pDecompressor->m_Decoded.isEmpty());
}

// Appearances depend on metadata delivered earlier through handleSpritesheetMetadata. Without it
// the handler throws before it reaches any consumer; with it, one asset sets off the whole chain
// from parsing to the trader storage.
TEST_F(AssetHandler, AppearancesNeedTheMetadataAndFeedTheTraders)
{
    const auto pHandler = makeHandler();
    const auto pData = std::make_shared<TCountingBlob>(QByteArray("types"));
    try {
        pHandler->handleAssetData(asset(EAssetType::APPEARANCES, "appearances.dat"), pData);
        // Reached only if the call returns normally; without it a handler that threw nothing would
        // pass this block.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The exact text is compared, so rewording the handler's message means changing this line
        // too.
        EXPECT_STREQ(error.what(), "m_pSpritesheetsMetadataManager == nullptr");
    }
    // The failed attempt must leave no partial work: not even the parse step was called.
    EXPECT_TRUE(m_pAppearances->m_Calls.isEmpty());

    // A second metadata manager replaces the first.
    const auto pFirst = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    const auto pSecond = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    pHandler->handleSpritesheetMetadata(pFirst);
    pHandler->handleSpritesheetMetadata(pSecond);
    // The same blob is accepted now, so the earlier failure came from the absent metadata and not
    // from the data.
    pHandler->handleAssetData(asset(EAssetType::APPEARANCES, "appearances.dat"), pData);
    EXPECT_EQ(m_pAppearances->m_pParsedWith, pSecond);
    // The whole list is compared, so order and number of calls both count. The NPC types are
    // fetched after postprocessing, and the one type returned there arrives at the trader as "fill
    // 1".
    EXPECT_EQ(m_pAppearances->m_Calls,
              (QStringList{QStringLiteral("parse types appearances.dat"), QStringLiteral("postprocess"),
                           QStringLiteral("npc types"), QStringLiteral("fill 1")}));
}

// Messages are serialised here and parsed again by the handler, then checked in converted form:
// race id 5 and house id 9 must come out in the plain structures.
TEST_F(AssetHandler, StaticDataReachItsReceivers)
{
    protobuf::staticdata::StaticData data;
    data.add_monsters()->set_race_id(5);
    protobuf::staticdata::StaticMapData mapData;
    mapData.add_house_map_areas()->set_house_id(9);
    const auto pHandler = makeHandler();
    pHandler->handleAssetData(asset(EAssetType::STATIC_DATA, "staticdata.dat"),
                              std::make_shared<TCountingBlob>(QByteArray::fromStdString(data.SerializeAsString())));
    pHandler->handleAssetData(asset(EAssetType::STATIC_MAP_DATA, "staticmapdata.dat"),
                              std::make_shared<TCountingBlob>(QByteArray::fromStdString(mapData.SerializeAsString())));
    // The size checks are ASSERTs because the following lines index into the vectors, which would
    // be undefined on empty ones.
    ASSERT_EQ(m_StaticData.size(), 1u);
    ASSERT_EQ(m_StaticData[0].monsters.size(), 1u);
    EXPECT_EQ(m_StaticData[0].monsters[0].raceId, 5);
    ASSERT_EQ(m_StaticMapData.size(), 1u);
    ASSERT_EQ(m_StaticMapData[0].size(), 1u);
    EXPECT_EQ(m_StaticMapData[0][0].houseId, 9u);

    // Null receivers become empty functions. Calling one throws std::bad_function_call, so data
    // without a receiver ends in an exception and is not dropped silently.
    const auto pWithout = makeHandler(nullptr, nullptr);
    const auto pBytes = std::make_shared<TCountingBlob>(QByteArray::fromStdString(data.SerializeAsString()));
    EXPECT_THROW(pWithout->handleAssetData(asset(EAssetType::STATIC_DATA, "staticdata.dat"), pBytes),
                 std::bad_function_call);
    const auto pMapBytes = std::make_shared<TCountingBlob>(QByteArray::fromStdString(mapData.SerializeAsString()));
    EXPECT_THROW(pWithout->handleAssetData(asset(EAssetType::STATIC_MAP_DATA, "staticmapdata.dat"), pMapBytes),
                 std::bad_function_call);
}

// Types the handler has no branch or consumer for must neither throw nor touch the data.
TEST_F(AssetHandler, OtherTypesArePassedOverUnread)
{
    const auto pHandler = makeHandler();
    const auto pData = std::make_shared<TCountingBlob>(QByteArray("bytes"));
    // Plain numbers are cast to the enum, and the number is printed on failure to show which type
    // broke.
    for (const int type : {0, 3, 4, 7, 9, 10, 11, 99}) {
        EXPECT_NO_THROW(pHandler->handleAssetData(asset(static_cast<EAssetType>(type), "file"), pData)) << type;
        // Null is accepted here because an ignored type never gets as far as its data. For the
        // types in the next test the same null is an error.
        EXPECT_NO_THROW(pHandler->handleAssetData(asset(static_cast<EAssetType>(type), "file"), nullptr)) << type;
    }
    EXPECT_EQ(pData->m_Reads, 0);
    EXPECT_TRUE(m_pSprites->m_Stored.isEmpty());
    EXPECT_TRUE(m_StaticData.empty());
    EXPECT_TRUE(m_pAppearances->m_Calls.isEmpty());
}

// Each type whose data the handler uses must reject a null blob with std::invalid_argument.
TEST_F(AssetHandler, MissingDataIsTheAssetsFailure)
{
    const auto pHandler = makeHandler();
    // Metadata is set first so that appearances cannot fail for lack of it; that failure is a
    // std::runtime_error, which would not satisfy the expectation below.
    pHandler->handleSpritesheetMetadata(std::make_shared<sprites::TSpritesheetsMetadataManager>());
    for (const EAssetType type : {EAssetType::SPRITE, EAssetType::APPEARANCES, EAssetType::STATIC_DATA,
                                  EAssetType::STATIC_MAP_DATA, EAssetType::MAP_FILE})
        EXPECT_THROW(pHandler->handleAssetData(asset(type, "file"), nullptr), std::invalid_argument)
            << static_cast<int>(type);
    // The null pointers for the sheet and the map file must be refused before storing, or the map
    // would hold entries with no data.
    EXPECT_TRUE(m_pSprites->m_Stored.isEmpty());
}

// Declared early because the next test uses it ahead of its definition further down.
QDir smallSet();

// The map reaches the cyclopedia storage, the sounds catalogue the sound
// metadata, each sound file the sound manager; what the two requesters ask
// for leaves the handler unchanged, prioritised flag included.
TEST_F(AssetHandler, SoundsAndTheMapReachTheirConsumersAndTheirRequestsAreRelayed)
{
    const auto pMetadata = std::make_shared<sound::TSoundMetadataManager>();
    const auto pSounds = std::make_shared<sound::TSoundManager>(pMetadata, nullptr, 60);
    // Connected before the catalogue is handled, since a signal emitted earlier would not be
    // delivered later. The sound manager learns about new metadata through this connection.
    QObject::connect(pMetadata.get(), &sound::TSoundMetadataManager::metadataChanged, pSounds.get(),
                     &sound::TSoundManager::onSoundMetadataChanged);
    const auto pCyclopedia = std::make_shared<TRecordingCyclopediaStorage>();
    TAssetHandler handler(m_pSprites, m_pAppearances, pMetadata, pSounds, m_pTrader, nullptr, nullptr, pCyclopedia);
    std::vector<std::pair<TAsset, bool>> relayed;
    // Collects what leaves the handler, in order. It has to be connected before the map is
    // handled, because the requests come out during that very call.
    QObject::connect(&handler, &TAssetHandler::newAssetDataToLoad,
                     [&relayed](const TAsset& asset, bool prioritized) { relayed.emplace_back(asset, prioritized); });

    handler.handleAssetData(asset(EAssetType::MAP, "map.dat"), std::make_shared<TCountingBlob>("map bytes"));
    EXPECT_EQ(pCyclopedia->m_Maps, QList<QByteArray>{"map bytes"});
    ASSERT_EQ(relayed.size(), 2u);
    EXPECT_EQ(relayed[0].first, TAsset(EAssetType::MAP_FILE, QStringLiteral("first.png"), true, true));
    EXPECT_TRUE(relayed[0].second);
    EXPECT_EQ(relayed[1].first, TAsset(EAssetType::MAP_FILE, QStringLiteral("second.png"), true, false));
    EXPECT_FALSE(relayed[1].second);
    // Drops the two map requests, so that the comparison further down covers the catalogue's
    // requests alone.
    relayed.clear();

    // The generated catalogue asks for the files it keeps in memory.
    QFile catalogue(smallSet().filePath(QStringLiteral("sounds/sounds.dat.lzma")));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    // The file on disk is LZMA-compressed while the counting blob returns its bytes as they are,
    // so the catalogue is unpacked here before it is handed over.
    const QByteArray catalogueBytes = ::shared::TLZMACompressedReadOnlyMemoryBlob(catalogue.readAll()).getData();
    std::vector<std::pair<TAsset, bool>> asked;
    // Listens at the source, next to the listener on the handler. Equal lists then prove that the
    // relay kept assets, flags and order, without the test knowing the catalogue's contents.
    QObject::connect(pMetadata.get(), &sound::TSoundMetadataManager::newAssetDataToLoad,
                     [&asked](const TAsset& asset, bool prioritized) { asked.emplace_back(asset, prioritized); });
    handler.handleAssetData(asset(EAssetType::SOUNDS, "sounds.dat"), std::make_shared<TCountingBlob>(catalogueBytes));
    // Two empty lists would compare equal and the loop below would check nothing, so at least one
    // request is required.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(relayed, asked);

    // Each requested file is read by the sound manager, none by the sheets.
    for (const auto& request : asked) {
        QFile file(smallSet().filePath(QStringLiteral("sounds/") + request.first.getFileName()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << request.first.getFileName().toStdString();
        const auto pData = std::make_shared<TCountingBlob>(file.readAll());
        // The asset is passed back exactly as it was requested, type included, because the type
        // decides which consumer gets it.
        handler.handleAssetData(request.first, pData);
        EXPECT_GT(pData->m_Reads, 0) << request.first.getFileName().toStdString();
    }
    EXPECT_TRUE(m_pSprites->m_Stored.isEmpty());
}

// --- the generated set, end to end -------------------------------------------

QDir smallSet()
{
    // The macro has to expand to a string literal supplied by the build, as QStringLiteral does
    // not take a runtime value.
    return QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
}

// EXPECT is used because ASSERT needs a function returning void. If the file cannot be opened, the
// result is an empty object and the callers' own checks for non-empty lists stop the test.
QJsonObject manifest()
{
    QFile file(smallSet().filePath(QStringLiteral("assets.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(AssetHandlerOnTheGeneratedSet, LoadsToCompleteAndFillsEveryConsumer)
{
    // The static tables are reached through free functions and outlast a single test. Installing
    // empty data first keeps entries from an earlier load from satisfying the checks below.
    staticdata::installStaticData({});
    staticdata::installStaticMapData({});

    const auto pProductHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        smallSet(), std::make_shared<::shared::TFileSystemHelper>());
    const auto pLoader =
        std::make_shared<TAssetAsyncLoader>(std::make_shared<TAssetFileSystemHelper>(pProductHelper), 2);
    TAssetManager manager(QStringLiteral("digest"), pLoader);
    const auto pDecompressor = std::make_shared<TRecordingDecompressor>();
    const auto pSprites = std::make_shared<TRecordingSpritesheetManager>(pDecompressor);
    const auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    const auto pTrader = std::make_shared<game::TTraderStorage>();
    // The real installers are the receivers here, so the loaded data lands in the global tables
    // that are checked at the end. Sounds and the cyclopedia have no consumer in this setup.
    TAssetHandler handler(pSprites, pAppearances, nullptr, nullptr, pTrader, &staticdata::installStaticData,
                          &staticdata::installStaticMapData, nullptr);
    // Wired as the client wires them.
    QObject::connect(&manager, &TAssetManager::spritesheetMetadataComplete, &handler,
                     &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(&manager, &TAssetManager::assetDataAccessible, &handler, &TAssetHandler::handleAssetData);
    QObject::connect(&handler, &TAssetHandler::newAssetDataToLoad, &manager,
                     &TAssetManager::onNewAdditionalAssetToLoad);
    QStringList errors;
    QObject::connect(&manager, &TAssetManager::error, [&errors](const QString& text) { errors << text; });
    manager.start();
    // Loading is asynchronous, and qWaitFor keeps the event loop running for up to 60000 ms.
    // Stopping at the first error saves waiting out the limit for a load that can no longer
    // complete.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return manager.state() == TAssetManager::COMPLETE || !errors.isEmpty(); }, 60000));
    // Comparing with an empty list, rather than testing isEmpty, prints the error texts on
    // failure.
    ASSERT_EQ(errors, QStringList());
    EXPECT_EQ(manager.loadedAssetNames().size(), manager.expectedAssetCount());

    // Appearances parsed, and the NPCs that pay for objects known to the
    // trader storage; one that only sells buys nothing.
    EXPECT_FALSE(pAppearances->getNpcTradeAppearanceTypes().empty());
    EXPECT_FALSE(pTrader->objectTypesBoughtBy(QStringLiteral("Ysolde")).empty());
    EXPECT_FALSE(pTrader->objectTypesBoughtBy(QStringLiteral("Mirelle")).empty());
    EXPECT_TRUE(pTrader->objectTypesBoughtBy(QStringLiteral("Brannoc")).empty());

    // Every sheet held, none decoded.
    const QJsonArray sheets = manifest().value(QLatin1String("sheets")).toArray();
    ASSERT_FALSE(sheets.isEmpty());
    for (const QJsonValue& sheet : sheets) {
        const QString file = sheet.toObject().value(QLatin1String("file")).toString();
        EXPECT_TRUE(pSprites->m_Stored.contains(file)) << file.toStdString();
    }
    EXPECT_TRUE(pDecompressor->m_Decoded.isEmpty());
    // The cache belongs to the real manager, which was given every stored sheet by the recorder,
    // so a size of 0 says something about the product code and not just about the recorder.
    EXPECT_EQ(pSprites->spritesheetCache()->size(), 0u);

    // The static tables, with the set's hidden boss and negative rent.
    EXPECT_FALSE(staticdata::monsterTable().empty());
    ASSERT_FALSE(staticdata::bossMonsterTable().empty());
    const QJsonArray listedBosses =
        manifest().value(QLatin1String("static_data")).toObject().value(QLatin1String("bosses")).toArray();
    // The expected number is derived from the manifest instead of being fixed here. With 10 bosses
    // in the table and 2 of them hidden, the team finder must offer 8.
    const auto hiddenBosses = std::count_if(listedBosses.begin(), listedBosses.end(), [](const QJsonValue& boss) {
        return boss.toObject().value(QLatin1String("hidden_from_team_finder")).toBool();
    });
    // With no hidden boss the next comparison would hold even without any filtering. The check
    // also guarantees that the signed count is positive before it is cast to an unsigned type.
    ASSERT_GT(hiddenBosses, 0);
    EXPECT_EQ(staticdata::getTeamFinderBosses().size(),
              staticdata::bossMonsterTable().size() - static_cast<std::size_t>(hiddenBosses));
    EXPECT_FALSE(staticdata::achievementTable().empty());
    EXPECT_FALSE(staticdata::questTable().isEmpty());
    const auto& houses = staticdata::houseTable();
    ASSERT_FALSE(houses.empty());
    // At least one negative rent must survive loading; an unsigned field on the way would turn it
    // into a large positive number.
    EXPECT_TRUE(std::any_of(houses.begin(), houses.end(), [](const auto& house) { return house.rent < 0; }));
    // Checks ascending house ids; equal neighbours would also count as sorted.
    EXPECT_TRUE(std::is_sorted(houses.begin(), houses.end(),
                               [](const auto& a, const auto& b) { return a.houseId < b.houseId; }));

    // Each house's area, its fields in byte form; the house's field (its
    // entrance) lies inside the area's box.
    ASSERT_EQ(staticdata::houseMapAreaTable().size(), houses.size());
    for (const auto& house : houses) {
        // Kept in a local because from and to refer into it and must stay valid for the rest of
        // this pass.
        const staticdata::THouseMapArea area = staticdata::findHouseMapAreaByHouseID(house.houseId);
        const auto& from = area.area.highestTopLeftCoordinate;
        const auto& to = area.area.lowestBottomRightCoordinate;
        // The box is half open: the upper corner itself lies outside. From x 100 to x 110 covers
        // 100 to 109, and a house on a single floor 7 needs z from 7 to 8.
        EXPECT_TRUE(house.position.getX() >= from.getX() && house.position.getX() < to.getX() &&
                    house.position.getY() >= from.getY() && house.position.getY() < to.getY() &&
                    house.position.getZ() >= from.getZ() && house.position.getZ() < to.getZ())
            << house.houseId;
        protobuf::protocol::MapFields fields;
        ASSERT_TRUE(fields.ParseFromArray(area.fieldData.constData(), area.fieldData.size())) << house.houseId;
        // Empty input can parse successfully, so a successful parse alone would not show that the
        // area has any fields.
        EXPECT_GT(fields.fields_size(), 0) << house.houseId;
    }
}

} // namespace
} // namespace orvan::assets

namespace orvan::assets {
namespace {

// The empty receiver throws inside the manager's signal, while the handler's slot is running. The
// manager has to catch that, report it as text and carry on with the remaining assets.
TEST(AssetHandlerOnTheGeneratedSet, AThrowingConsumerIsTheManagersReport)
{
    // No static-data receiver: that one asset fails, reported by the manager,
    // and loading stays short of COMPLETE while every other asset arrives.
    const auto pProductHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        smallSet(), std::make_shared<::shared::TFileSystemHelper>());
    const auto pLoader =
        std::make_shared<TAssetAsyncLoader>(std::make_shared<TAssetFileSystemHelper>(pProductHelper), 2);
    TAssetManager manager(QStringLiteral("digest"), pLoader);
    const auto pSprites = std::make_shared<TRecordingSpritesheetManager>(std::make_shared<TRecordingDecompressor>());
    TAssetHandler handler(pSprites, std::make_shared<appearances::TAppearancesManager>(), nullptr, nullptr,
                          std::make_shared<game::TTraderStorage>(), nullptr, &staticdata::installStaticMapData,
                          nullptr);
    QObject::connect(&manager, &TAssetManager::spritesheetMetadataComplete, &handler,
                     &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(&manager, &TAssetManager::assetDataAccessible, &handler, &TAssetHandler::handleAssetData);
    QStringList errors;
    QObject::connect(&manager, &TAssetManager::error, [&errors](const QString& text) { errors << text; });
    manager.start();
    // Both conditions are needed because the error may come before or after the last good asset.
    // With 10 assets expected, the wait ends once 9 are loaded and an error has been reported.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !errors.isEmpty() && manager.loadedAssetNames().size() == manager.expectedAssetCount() - 1; },
        60000));
    // Exactly one error: the failure must neither be reported twice nor make other assets fail.
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Failed to decode data from '")))
        << errors.front().toStdString();
    // This identifies the failing asset. The name "staticmapdata" does not contain "staticdata",
    // so an error about the map data would not pass here.
    EXPECT_TRUE(errors.front().contains(QStringLiteral("staticdata"))) << errors.front().toStdString();
    EXPECT_NE(manager.state(), TAssetManager::COMPLETE);
}

} // namespace
} // namespace orvan::assets
