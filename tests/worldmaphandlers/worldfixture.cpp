/*
 * Builds the objects a map or creature test needs, feeds them server messages through a real
 * queue, and supplies the test data for it. The path runs from a Python script's JSON document,
 * whose cases hold hex text, through caseSteps to bytes, through TWireMessages to message objects,
 * and through TWorldFixture::deliver to the queue, whose signals call the map and creature
 * handlers that work on the shared storages. The document is produced once per process and kept.
 * TLogCapture stands apart: it diverts the Qt log into a list guarded by a mutex, which one
 * capture at a time can use.
 */
#include "worldfixture.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"
#include "support/generatedappearances.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace orvan::test {

namespace pp = ::orvan::protobuf::protocol;
using creatures::TCreatureProtocolMessageHandler;
using protocol::TProtocolMessageQueue;
using worldmap::TWorldmapProtocolMessageHandler;

// Members are built in the order the header declares them, whatever the order here: the storages
// come before the handlers that take them, the creature handler before the map handler that is
// given it, and the queue last, so that it is also destroyed first.
TWorldFixture::TWorldFixture()
    : m_pClock(std::make_shared<testsupport::TSettableClockService>())
    , m_pSpeedCalculator(std::make_shared<creatures::TCreatureMovementSpeedCalculator>())
    , m_pMap(std::make_shared<worldmap::TWorldMapStorage>(m_pSpeedCalculator, m_pClock))
    , m_pLight(std::make_shared<worldmap::TAmbientLightStorage>(1000))
    , m_pCreatures(std::make_shared<creatures::TCreatureStorage>())
    , m_pEffects(std::make_shared<effects::TEffectStorage>(100))
    , m_pFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(TGeneratedAppearances::instance().manager()))
    , m_pViewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_pCreatureHandler(std::make_shared<TCreatureProtocolMessageHandler>(m_pMap, m_pCreatures, m_pFactory, m_pClock))
    , m_pMapHandler(std::make_shared<TWorldmapProtocolMessageHandler>(
          m_pMap, m_pLight, m_pCreatures, m_pEffects, m_pFactory, m_pClock, m_pViewport, m_pCreatureHandler))
    , m_pQueue(std::make_unique<TProtocolMessageQueue>(nullptr))
{
    auto* pQueue = m_pQueue.get();
    auto* pMap = m_pMapHandler.get();
    auto* pCreature = m_pCreatureHandler.get();
    using Q = TProtocolMessageQueue;
    using M = TWorldmapProtocolMessageHandler;
    using C = TCreatureProtocolMessageHandler;
    QObject::connect(pQueue, &Q::receivedFullMapMessage, pMap, &M::handleFullMapMessage);
    QObject::connect(pQueue, &Q::receivedLeftColumnMessage, pMap, &M::handleLeftColumnMessage);
    QObject::connect(pQueue, &Q::receivedRightColumnMessage, pMap, &M::handleRightColumnMessage);
    QObject::connect(pQueue, &Q::receivedTopRowMessage, pMap, &M::handleTopRowMessage);
    QObject::connect(pQueue, &Q::receivedBottomRowMessage, pMap, &M::handleBottomRowMessage);
    QObject::connect(pQueue, &Q::receivedTopFloorMessage, pMap, &M::handleTopFloorMessage);
    QObject::connect(pQueue, &Q::receivedBottomFloorMessage, pMap, &M::handleBottomFloorMessage);
    QObject::connect(pQueue, &Q::receivedFieldDataMessage, pMap, &M::handleFieldDataMessage);
    QObject::connect(pQueue, &Q::receivedCreateOnMapMessage, pMap, &M::handleCreateOnMapMessage);
    QObject::connect(pQueue, &Q::receivedChangeOnMapMessage, pMap, &M::handleChangeOnMapMessage);
    QObject::connect(pQueue, &Q::receivedDeleteOnMapMessage, pMap, &M::handleDeleteOnMapMessage);
    QObject::connect(pQueue, &Q::receivedAmbientLightMessage, pMap, &M::handleAmbientLightMessage);
    QObject::connect(pQueue, &Q::receivedOrvanTimeMessage, pMap, &M::handleOrvanTimeMessage);

    QObject::connect(pQueue, &Q::receivedLoginSuccessMessage, pCreature, &C::setPlayerIdFromLoginSuccess);
    QObject::connect(pQueue, &Q::receivedSessionDumpStartMessage, pCreature, &C::setPlayerIdFromSessionDumpStart);
    QObject::connect(pQueue, &Q::receivedMoveCreatureMessage, pCreature, &C::handleMoveCreatureMessage);
    QObject::connect(pQueue, &Q::receivedCreatureMarksMessage, pCreature, &C::handleCreatureMarksMessage);
    QObject::connect(pQueue, &Q::receivedClearTargetMessage, pCreature, &C::handleClearTargetMessage);
    // The ten messages of one creature record.
    QObject::connect(pQueue, &Q::receivedCreatureUpdateMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureUpdate>(&C::handleCreatureDataMessage));
    // handleCreatureDataMessage is overloaded by message type, so its address alone is ambiguous
    // and qOverload has to name the parameter that matches the signal.
    QObject::connect(pQueue, &Q::receivedCreatureOutfitMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureOutfit>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureHealthMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureHealth>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureSpeedMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureSpeed>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureSkullMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureSkull>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreaturePartyMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureParty>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedInspectionStateMessage, pCreature,
                     qOverload<pp::GameserverMessageInspectionState>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureUnpassMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureUnpass>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureDataMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureData>(&C::handleCreatureDataMessage));
    QObject::connect(pQueue, &Q::receivedCreatureLightMessage, pCreature,
                     qOverload<pp::GameserverMessageCreatureLight>(&C::handleCreatureDataMessage));
}

TWorldFixture::~TWorldFixture() = default;

void TWorldFixture::deliver(const std::vector<std::shared_ptr<pp::GameserverMessage>>& messages)
{
    // The spy has to exist before the first message is enqueued, or an early emission would go
    // uncounted and the wait below would run out.
    QSignalSpy emitted(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    for (const auto& pMessage : messages)
        m_pQueue->enqueueGameserverMessage(pMessage);
    const int count = static_cast<int>(messages.size());
    // qWaitFor keeps the event loop running while it polls, for up to 30 seconds. An empty list is
    // done at once, as 0 >= 0. A timeout is a non-fatal failure, so the caller goes on with
    // whatever has arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return emitted.count() >= count; }, 30000))
        << "the queue emitted " << emitted.count();
}

struct TWireMessages::TState
{
    TState(const QByteArray& wire, const appearances::TObjectTypeCategories& categories)
        : m_pBuffer(std::make_shared<QBuffer>())
    {
        // QBuffer ignores setData while it is open, so the bytes go in before open is called
        // below.
        m_pBuffer->setData(wire);
        m_pDevice = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pBuffer);
        m_pDevice->open(QIODevice::ReadOnly);
        m_pTranslator = std::make_unique<protocol::TProtobufServerMessageTranslator>(
            categories, std::make_shared<protocol::TProtocolReader>(m_pDevice));
    }

    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pDevice;
    std::unique_ptr<protocol::TProtobufServerMessageTranslator> m_pTranslator;
};

TWireMessages::TWireMessages(const QByteArray& wire, const appearances::TObjectTypeCategories& categories)
    : m_pState(std::make_unique<TState>(wire, categories))
{
}

// Defined where TState is complete, which the unique_ptr needs to delete it.
TWireMessages::~TWireMessages() = default;

std::shared_ptr<pp::GameserverMessage> TWireMessages::next()
{
    // One message is consumed per call. The translator lives as long as this object, so messages
    // that depend on earlier ones, such as map slices without a position of their own, have to
    // come from the same stream.
    return m_pState->m_pTranslator->translateServerMessage();
}

bool TWireMessages::atEnd() const
{
    // Counts unread bytes and not messages: trailing bytes that form no whole message still leave
    // this false, and the following call of next has to deal with them.
    return m_pState->m_pDevice->bytesAvailable() == 0;
}

worldmap::TWorldMapCoordinate TWireMessages::currentMapPosition() const
{
    return m_pState->m_pTranslator->getCurrentMapPosition();
}

const QJsonObject& serverBodies()
{
    // The static is set once per process, so the first caller pays for running the script. A
    // failure is kept as well: later callers get the same empty object without a new failure, so a
    // test has to check for an empty document itself.
    static const QJsonObject document = [] {
        QProcess process;
        process.start(QStringLiteral(ORVAN_PYTHON3),
                      {QStringLiteral(ORVAN_SOURCE_DIR "/tests/protocol/tools/serverbodies.py")});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            ADD_FAILURE() << "serverbodies.py failed: " << process.readAllStandardError().toStdString();
            return QJsonObject();
        }
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }();
    return document;
}

namespace {

appearances::TAppearanceTypeIDSet idSet(const QJsonObject& categories, const char* name)
{
    appearances::TAppearanceTypeIDSet ids;
    // A missing name reads as an empty array and gives an empty set. Ids are cut to 16 bits, so
    // 65537 would become 1.
    for (const QJsonValue& value : categories.value(QLatin1String(name)).toArray())
        ids.insert(static_cast<quint16>(value.toInt()));
    return ids;
}

// Qt's message handler is a plain function without an object, so the capture state lives here. A
// second capture would clear the first one's messages and change its category, so one at a time
// may live.
QMutex s_LogMutex;
std::vector<std::pair<QtMsgType, QString>> s_LogMessages;
QByteArray s_LogCategory;

} // namespace

appearances::TObjectTypeCategories categoriesOf(const QJsonObject& document)
{
    const QJsonObject c = document.value(QLatin1String("categories")).toObject();
    // The nine arguments share one set type, so the compiler would not notice two swapped names.
    return appearances::TObjectTypeCategories(idSet(c, "cumulative"), idSet(c, "liquid"), idSet(c, "container"),
                                              idSet(c, "showOffSocket"), idSet(c, "upgradeable"), idSet(c, "wearout"),
                                              idSet(c, "expire"), idSet(c, "expireStop"), idSet(c, "decoItemKit"));
}

std::vector<QByteArray> caseSteps(const QJsonObject& document, const QString& name)
{
    std::vector<QByteArray> steps;
    for (const QString& list : {QStringLiteral("cases"), QStringLiteral("longCases")}) {
        for (const QJsonValue& value : document.value(list).toArray()) {
            const QJsonObject testCase = value.toObject();
            // Both lists are searched to the end: an unknown name gives an empty result, and a
            // name found twice gives the steps of both in a row.
            if (testCase.value(QLatin1String("name")).toString() != name)
                continue;
            // The hex text "0a01" becomes the two bytes 0x0A and 0x01.
            for (const QJsonValue& step : testCase.value(QLatin1String("steps")).toArray())
                steps.push_back(
                    QByteArray::fromHex(step.toObject().value(QLatin1String("wire")).toString().toLatin1()));
        }
    }
    return steps;
}

TLogCapture::TLogCapture(const char* category)
{
    QMutexLocker lock(&s_LogMutex);
    s_LogCategory = category;
    s_LogMessages.clear();
    m_Previous = qInstallMessageHandler(&TLogCapture::handle);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_Previous);
}

QStringList TLogCapture::messages(QtMsgType type) const
{
    QMutexLocker lock(&s_LogMutex);
    QStringList result;
    // Copies under the lock, in order of arrival, so it can be called while other threads still
    // log.
    for (const auto& entry : s_LogMessages) {
        if (entry.first == type)
            result.append(entry.second);
    }
    return result;
}

void TLogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&s_LogMutex);
    // The category is compared by its text, after the null check. Messages of other categories are
    // dropped and not passed to the previous handler, so they do not show while a capture lives.
    if (context.category && s_LogCategory == context.category)
        s_LogMessages.emplace_back(type, message);
}

} // namespace orvan::test
