// The map handler applying a full map and a column into fresh storages,
// against the server translator reading the same bytes (the messages of
// bench/servertranslator, with object ids of the generated set):
//  - BM_FullMapApplyVersusTranslate: "apply_ms" the best apply of one full
//    map (goal: within 16 ms), "ratio" the best apply over the best parse.
//  - BM_ColumnApplyVersusTranslate: the same for one column (goal: under
//    1 ms).
//  - BM_FullMapWithTileStorage: one full map applied with the minimap tile
//    storage connected, against without: "with_ms" and "without_ms" the
//    best of each, "added_ms" their difference (goal: under 1 ms), "ratio".
// The types come from ORVAN_ASSETS_LARGE_DIR when set (tools/run-benchmarks.sh
// sets it), else from the small set of the build.
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/clock/clockservice.h"
#include "shared/iodevice/iodevicereader.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

namespace {

namespace pp = orvan::protobuf::protocol;
using TClock = std::chrono::steady_clock;

// The generated set's grass and gold coins (tools/standin/ids.json).
constexpr quint16 Ground = 100;
constexpr quint16 Stackable = 130;
// A creature's id is this base plus the index of its field: field 23 holds 0x40000017. The message
// and the storage in TWorld both follow this rule and must agree.
constexpr quint32 FirstCreature = 0x40000000u;

// Collects message bytes through chained calls, each returning the writer itself. The stream has
// no separators, so one byte too many or too few shifts the meaning of everything after it.
class TWriter
{
public:
    TWriter& u8(quint8 v)
    {
        m_Bytes.append(static_cast<char>(v));
        return *this;
    }
    // The low byte goes first, as the little-endian reader in TTranslatorOver expects: 0x1234 is
    // written as 0x34, 0x12.
    TWriter& u16(quint16 v) { return u8(v & 0xFF).u8(v >> 8); }
    TWriter& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    TWriter& coordinate(quint16 x, quint16 y, quint8 z) { return u16(x).u16(y).u8(z); }
    // Writes 29 bytes in a fixed order. Only the id varies; the creature it names has to exist in
    // the storage before the message is applied, which TWorld sees to.
    TWriter& knownCreature(quint32 id)
    {
        u16(98).u32(id).u8(100).u8(2);
        u16(128).u8(78).u8(69).u8(58).u8(76).u8(0); // outfit
        u16(0);                                     // no mount
        u8(0).u8(0).u16(220).u8(0);                 // light, speed, no icons
        u8(0).u8(0).u8(1).u8(0).u8(0).u8(0);        // skull, party, type, NPC flag, mark, inspection
        return u8(1);
    }
    // Returns the bytes and empties the writer, which can then start another message.
    QByteArray take()
    {
        QByteArray b = m_Bytes;
        m_Bytes.clear();
        return b;
    }

private:
    QByteArray m_Bytes;
};

// The translator needs these sets to know which ids are followed by extra bytes. Stackable is the
// only one of the three ids that the messages here contain, and it is written with a count byte.
orvan::appearances::TObjectTypeCategories categories()
{
    return orvan::appearances::TObjectTypeCategories({Stackable}, {140}, {150}, {}, {}, {}, {}, {}, {});
}

constexpr int fieldsPerFloor = 18 * 14;

// True for fields 0, 23, 46 up to 230, 11 of the 252. The message writer and TWorld share this
// test, so each creature in the message is one that was created beforehand.
bool hasCreature(int field)
{
    return field % 23 == 0;
}

// Ground level fully covered (ground and now and then an item or a
// creature), the floors above empty: what a town square looks like.
QByteArray fullMapMessage()
{
    TWriter w;
    w.u8(100).coordinate(1000, 1000, 7);
    for (int i = 0; i < fieldsPerFloor; ++i) {
        w.u16(Ground);
        // Every fifth field gets a stack, 51 in all, with counts from 1 to 96, which fit the one
        // byte. Fields 0, 115 and 230 hold both a stack and a creature.
        if (i % 5 == 0)
            w.u16(Stackable).u8(static_cast<quint8>(1 + i % 100));
        if (hasCreature(i))
            w.knownCreature(FirstCreature + static_cast<quint32>(i));
        // A word with the high byte 0xFF ends a field; its low byte is the number of empty fields
        // that follow, here none.
        w.u16(0xFF00);
    }
    // One word covers up to 256 empty fields, its low byte being one less than that number. The 7
    // × 252 = 1,764 fields take six words 0xFFFF for 1,536 of them and then 0xFFE3 for the last
    // 228.
    for (int left = 7 * fieldsPerFloor; left > 0; left -= 256)
        w.u16(static_cast<quint16>(0xFF00 | std::min(255, left - 1)));
    return w.take();
}

// Unlike the full map, this message carries no coordinate, so it can be read only after one that
// does.
QByteArray rightColumnMessage()
{
    TWriter w;
    w.u8(102);
    for (int y = 0; y < 14; ++y)
        w.u16(Ground).u16(0xFF00);
    // The 7 × 14 = 98 empty fields fit in a single word, 0xFF61, and the loop ends after one pass.
    for (int left = 7 * 14; left > 0; left -= 256)
        w.u16(static_cast<quint16>(0xFF00 | std::min(255, left - 1)));
    return w.take();
}

// A translator with its own buffer over the given bytes. Each call to it reads the next message,
// so a measurement that starts from the first byte needs a new one.
struct TTranslatorOver
{
    explicit TTranslatorOver(const QByteArray& bytes)
        : pBuffer(std::make_shared<QBuffer>())
    {
        // The data must be set before the reader opens the device, because QBuffer ignores setData
        // while it is open.
        pBuffer->setData(bytes);
        pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        pTranslator = std::make_unique<orvan::protocol::TProtobufServerMessageTranslator>(
            categories(), std::make_shared<orvan::protocol::TProtocolReader>(pReader));
    }

    std::shared_ptr<QBuffer> pBuffer;
    std::shared_ptr<orvan::shared::TIODeviceReader> pReader;
    std::unique_ptr<orvan::protocol::TProtobufServerMessageTranslator> pTranslator;
};

// One session's worth of fresh storages and both handlers; the creatures of
// the full map are known already, as after their first sighting.
struct TWorld
{
    explicit TWorld(const std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory>& pFactory)
        : pClock(std::make_shared<shared::TClockService>())
        , pMap(std::make_shared<orvan::worldmap::TWorldMapStorage>(
              std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(), pClock))
        , pCreatures(std::make_shared<orvan::creatures::TCreatureStorage>())
        , pCreatureHandler(
              std::make_shared<orvan::creatures::TCreatureProtocolMessageHandler>(pMap, pCreatures, pFactory, pClock))
        , handler(pMap, std::make_shared<orvan::worldmap::TAmbientLightStorage>(1000), pCreatures,
                  std::make_shared<orvan::effects::TEffectStorage>(100), pFactory, pClock,
                  std::make_shared<orvan::worldmap::TWorldMapViewport>(), pCreatureHandler)
    {
        // Creates the creatures under the ids that fullMapMessage writes, before any message is
        // handled.
        for (int i = 0; i < fieldsPerFloor; ++i) {
            if (hasCreature(i))
                pCreatures->createCreature(FirstCreature + static_cast<quint32>(i));
        }
    }

    // Members are initialized in the order of declaration, and the later ones are built from the
    // earlier: the map takes the clock, the creature handler takes the map and the creatures, and
    // the handler takes them all. Reordering these lines would pass on empty pointers.
    std::shared_ptr<shared::TClockService> pClock;
    std::shared_ptr<orvan::worldmap::TWorldMapStorage> pMap;
    std::shared_ptr<orvan::creatures::TCreatureStorage> pCreatures;
    std::shared_ptr<orvan::creatures::TCreatureProtocolMessageHandler> pCreatureHandler;
    orvan::worldmap::TWorldmapProtocolMessageHandler handler;
};

double secondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// The inputs that the three benchmarks share: the raw bytes for translating and the messages
// already translated for applying. The benchmarks only read them, so the order in which they run
// does not matter.
struct TFixture
{
    TFixture()
    {
        // The handler's warnings would be timed too; none are expected.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.*.debug=false"));
        QString error;
        const auto pManager = orvan::bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
        if (!pManager) {
            // qFatal ends the program, so the manager is not null below.
            qFatal("cannot load the generated appearances: %s", qUtf8Printable(error));
        }
        pFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(pManager);
        fullMap = fullMapMessage();
        column = rightColumnMessage();
        // Both messages lie in one stream and are translated in turn, because the column relies on
        // the position that the full map sets.
        TTranslatorOver over(fullMap + column);
        fullMapMessage_ = *over.pTranslator->translateServerMessage();
        columnMessage_ = *over.pTranslator->translateServerMessage();
    }

    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory;
    QByteArray fullMap;
    QByteArray column;
    pp::GameserverMessage fullMapMessage_;
    pp::GameserverMessage columnMessage_;
};

// Built on the first call, which each benchmark makes before its loop, so loading is not timed.
TFixture& fixture()
{
    static TFixture value;
    return value;
}

// Takes the best times in seconds and reports milliseconds. The ratio divides the two bests, which
// may come from different passes: 0.004 s over 0.002 s gives 2.
void report(benchmark::State& state, double applyBest, double translateBest)
{
    state.counters["apply_ms"] = applyBest * 1000;
    state.counters["translate_ms"] = translateBest * 1000;
    state.counters["ratio"] = applyBest / translateBest;
}

void BM_FullMapApplyVersusTranslate(benchmark::State& state)
{
    TFixture& f = fixture();
    const auto& body = f.fullMapMessage_.GetExtension(pp::gameserver_message_full_map);
    double applyBest = std::numeric_limits<double>::max();
    double translateBest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        {
            // Buffer, readers and translator are set up before the clock starts, so the time
            // covers the translation alone.
            TTranslatorOver over(f.fullMap);
            const auto start = TClock::now();
            benchmark::DoNotOptimize(over.pTranslator->translateServerMessage());
            translateBest = std::min(translateBest, secondsSince(start));
        }
        // Each pass applies the map to an empty storage. A world used again would already hold the
        // fields, and the work would not be the same.
        auto pWorld = std::make_unique<TWorld>(f.pFactory);
        const auto start = TClock::now();
        pWorld->handler.handleFullMapMessage(body);
        const double apply = secondsSince(start);
        applyBest = std::min(applyBest, apply);
        state.SetIterationTime(apply);
        // The time is already taken, so tearing down the world is not counted.
        pWorld.reset();
    }
    report(state, applyBest, translateBest);
}

void BM_ColumnApplyVersusTranslate(benchmark::State& state)
{
    TFixture& f = fixture();
    const auto& full = f.fullMapMessage_.GetExtension(pp::gameserver_message_full_map);
    const auto& column = f.columnMessage_.GetExtension(pp::gameserver_message_right_column);
    double applyBest = std::numeric_limits<double>::max();
    double translateBest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        {
            // The column is read after the map that sets the position.
            TTranslatorOver over(f.fullMap + f.column);
            // Reads the full map first, unmeasured, to move the stream on to the column.
            over.pTranslator->translateServerMessage();
            const auto start = TClock::now();
            benchmark::DoNotOptimize(over.pTranslator->translateServerMessage());
            translateBest = std::min(translateBest, secondsSince(start));
        }
        auto pWorld = std::make_unique<TWorld>(f.pFactory);
        // The column needs a map with a position to extend, so the full map is applied before the
        // clock starts.
        pWorld->handler.handleFullMapMessage(full);
        const auto start = TClock::now();
        pWorld->handler.handleRightColumnMessage(column);
        const double apply = secondsSince(start);
        applyBest = std::min(applyBest, apply);
        state.SetIterationTime(apply);
        pWorld.reset();
    }
    report(state, applyBest, translateBest);
}

void BM_FullMapWithTileStorage(benchmark::State& state)
{
    TFixture& f = fixture();
    const auto& body = f.fullMapMessage_.GetExtension(pp::gameserver_message_full_map);
    // The client's one storage: its tile stays cached between sessions.
    const auto pTiles = std::make_shared<orvan::minimap::TMinimapTileStorage>();
    double withBest = std::numeric_limits<double>::max();
    double withoutBest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        {
            // The run without tiles gets its own world, which is gone at the end of this block,
            // before the second one is made.
            auto pWorld = std::make_unique<TWorld>(f.pFactory);
            const auto start = TClock::now();
            pWorld->handler.handleFullMapMessage(body);
            withoutBest = std::min(withoutBest, secondsSince(start));
        }
        auto pWorld = std::make_unique<TWorld>(f.pFactory);
        // The tile storage is connected before the clock starts, so the measured difference is
        // what listening costs during the apply, not the connecting itself.
        pTiles->setWorldMapStorage(pWorld->pMap);
        pTiles->setCurrentFloor(0);
        pWorld->handler.setMinimapViewListener(pTiles);
        const auto start = TClock::now();
        pWorld->handler.handleFullMapMessage(body);
        const double apply = secondsSince(start);
        withBest = std::min(withBest, apply);
        state.SetIterationTime(apply);
        // The tile storage outlives the world of this pass, so it is detached from the map before
        // that world is destroyed.
        pTiles->setWorldMapStorage(nullptr);
    }
    state.counters["with_ms"] = withBest * 1000;
    state.counters["without_ms"] = withoutBest * 1000;
    // The two bests come from separate runs, so with a small difference noise can make this value
    // negative.
    state.counters["added_ms"] = (withBest - withoutBest) * 1000;
    state.counters["ratio"] = withBest / withoutBest;
}

} // namespace

// The count is fixed because most of a pass is unmeasured set-up. Left to itself, the library
// would add passes until the short manual times filled its minimum, and the run would take far
// longer.
BENCHMARK(BM_FullMapWithTileStorage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_FullMapApplyVersusTranslate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
// The unit applies to the reported time only; the counters of this benchmark stay in milliseconds.
BENCHMARK(BM_ColumnApplyVersusTranslate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
