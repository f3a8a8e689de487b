/*
 * Builds test sessions over a fixed set of client services and supplies the server messages to
 * feed them. The messages come from a Python script whose JSON output holds hex-coded server
 * bytes: the bytes are cut into parts, run through a single translator and sorted back by part
 * index into a TStandInSession. A test makes its services first, then a session from them,
 * initialises it, and hands message lists to deliver, which waits for the queue to emit them. The
 * services own what the sessions point to, so they have to outlive them.
 */
#include "testsession.h"

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "creatures/appearanceinstancefactory.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/spellinfostorage.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace orvan::test {

namespace pp = ::orvan::protobuf::protocol;

void TTestSession::initialize(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    createStorages();
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectSignals();
    connectGameActionRouting();
}

// Members are built in the order the header declares them, and two initialisers depend on it: the
// factory takes the appearances manager, and the file system helper reads the path of
// m_UserFolder. Moving either member ahead of what it uses would read an object not yet
// constructed.
TSessionServices::TSessionServices()
    : m_pClock(std::make_shared<testsupport::TSettableClockService>())
    , m_pAppearancesManager(TGeneratedAppearances::instance().manager())
    , m_pFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearancesManager))
    , m_pSpellInfoStorage(std::make_unique<game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<game::TPassiveAbilityInfoStorage>())
    , m_pFileSystemHelper(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
          QDir(m_UserFolder.path()), std::make_shared<::shared::TFileSystemHelper>()))
{
}

// Defined here because the header only forward-declares the two info storages, and a unique_ptr
// needs the complete type to destroy them.
TSessionServices::~TSessionServices() = default;

std::shared_ptr<TTestSession>
TSessionServices::makeSession(const std::shared_ptr<sound::TSoundController>& pSoundController) const
{
    game::TGameSessionServices services = gameSessionServices();
    services.pSoundController = pSoundController;
    return std::make_shared<TTestSession>(services);
}

game::TGameSessionServices TSessionServices::gameSessionServices() const
{
    // No item prices and no keyboard shortcuts: a test that needs them adds
    // its own to this record.
    game::TGameSessionServices services;
    services.pFileSystemHelper = m_pFileSystemHelper;
    services.pAppearancesManager = m_pAppearancesManager;
    services.pAppearanceInstanceFactory = m_pFactory;
    services.pClock = m_pClock;
    // These two are bare pointers; ownership stays with this object, so it must live longer than
    // any session built from the record.
    services.pSpellInfoStorage = m_pSpellInfoStorage.get();
    services.pPassiveAbilityInfoStorage = m_pPassiveAbilityInfoStorage.get();
    return services;
}

std::shared_ptr<game::TGameSessionMetaInfo> makeMetaInfo()
{
    auto pMetaInfo = std::make_shared<game::TGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 100;
    pMetaInfo->millisecondsForAmbientLightChange = 1000;
    pMetaInfo->maxChatBacklogLength = 500;
    return pMetaInfo;
}

void deliver(protocol::TProtocolMessageQueue& queue,
             const std::vector<std::shared_ptr<pp::GameserverMessage>>& messages)
{
    // The spy is attached before the first message goes in, so an emission during enqueueing is
    // counted too.
    QSignalSpy emitted(&queue, &protocol::TProtocolMessageQueue::receivedMessage);
    for (const auto& pMessage : messages)
        queue.enqueueGameserverMessage(pMessage);
    const int count = static_cast<int>(messages.size());
    // Waiting runs the event loop and ends as soon as the count is reached, at the latest after 30
    // seconds. An empty list passes at once, since 0 >= 0. A timeout marks the test as failed but
    // still returns to the caller.
    EXPECT_TRUE(QTest::qWaitFor([&] { return emitted.count() >= count; }, 30000))
        << "the queue emitted " << emitted.count();
}

namespace {

// A category missing from the JSON gives an empty set, not an error.
appearances::TAppearanceTypeIDSet idSet(const QJsonObject& categories, const char* name)
{
    appearances::TAppearanceTypeIDSet ids;
    for (const QJsonValue& value : categories.value(QLatin1String(name)).toArray())
        ids.insert(static_cast<quint16>(value.toInt()));
    return ids;
}

// The messages of each part, read by one translator over all of them in
// order: the login sets what the map reads, and each map slice follows the
// map before it.
std::vector<std::vector<std::shared_ptr<pp::GameserverMessage>>>
translate(const std::vector<QByteArray>& parts, const appearances::TObjectTypeCategories& categories)
{
    QByteArray wire;
    for (const QByteArray& part : parts)
        wire += part;
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(wire);
    auto pDevice = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pDevice->open(QIODevice::ReadOnly);
    protocol::TProtobufServerMessageTranslator translator(categories,
                                                          std::make_shared<protocol::TProtocolReader>(pDevice));
    std::vector<std::vector<std::shared_ptr<pp::GameserverMessage>>> messages;
    // The number of bytes that must still be unread once the current part is done. With parts of
    // 10, 4 and 6 bytes it starts at 20 and becomes 10, 6 and 0.
    qint64 left = wire.size();
    for (const QByteArray& part : parts) {
        left -= part.size();
        // Added even for a part without bytes, so that the result has one list per part and
        // callers can index it by part number.
        messages.emplace_back();
        while (pDevice->bytesAvailable() > left)
            messages.back().push_back(translator.translateServerMessage());
        // A message reaching into the next part leaves fewer bytes than expected, which shows up
        // here at the part where it happened.
        EXPECT_EQ(pDevice->bytesAvailable(), left) << "a message ran past its part";
    }
    return messages;
}

QByteArray fromHex(const QJsonValue& value)
{
    return QByteArray::fromHex(value.toString().toLatin1());
}

// Reads the array as x, y, z; missing elements become 0.
worldmap::TWorldMapCoordinate coordinateOf(const QJsonValue& value)
{
    const QJsonArray position = value.toArray();
    return worldmap::TWorldMapCoordinate(position.at(0).toInt(), position.at(1).toInt(), position.at(2).toInt());
}

TStandInSession readStandInSession(const QStringList& arguments = {})
{
    TStandInSession session;
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  QStringList{QStringLiteral(ORVAN_SOURCE_DIR "/tests/gamesession/tools/standinsession.py")} +
                      arguments);
    // False from waitForFinished covers both a script that could not start and one still running
    // after two minutes; the exit code is looked at only after a normal wait. The failure does not
    // stop the test, so the caller goes on with an empty session.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << "standinsession.py failed: " << process.readAllStandardError().toStdString();
        return session;
    }
    const QJsonObject document = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonObject c = document.value(QLatin1String("categories")).toObject();
    const appearances::TObjectTypeCategories categories(
        idSet(c, "cumulative"), idSet(c, "liquid"), idSet(c, "container"), idSet(c, "showOffSocket"),
        idSet(c, "upgradeable"), idSet(c, "wearout"), idSet(c, "expire"), idSet(c, "expireStop"),
        idSet(c, "decoItemKit"));
    // Read as a double, which holds each 32-bit unsigned value exactly, while toInt would fall
    // back to 0 above the signed range.
    session.m_PlayerId = static_cast<std::uint32_t>(document.value(QLatin1String("playerId")).toDouble());
    session.m_Position = coordinateOf(document.value(QLatin1String("position")));
    // The order of parts fixes the indexes used below: login 0, world 1, then the walk steps, the
    // move rounds, the inventory and the analyser events. An absent key still adds an empty part,
    // so later indexes do not shift.
    std::vector<QByteArray> parts{fromHex(document.value(QLatin1String("login"))),
                                  fromHex(document.value(QLatin1String("world")))};
    const QJsonArray walk = document.value(QLatin1String("walk")).toArray();
    for (const QJsonValue& step : walk)
        parts.push_back(fromHex(step.toObject().value(QLatin1String("bytes"))));
    const QJsonArray moves = document.value(QLatin1String("moves")).toArray();
    for (const QJsonValue& round : moves)
        parts.push_back(fromHex(round));
    parts.push_back(fromHex(document.value(QLatin1String("inventory"))));
    const QJsonArray analysers = document.value(QLatin1String("analysers")).toArray();
    for (const QJsonValue& event : analysers)
        parts.push_back(fromHex(event));
    auto messages = translate(parts, categories);
    session.m_Login = std::move(messages.at(0));
    session.m_World = std::move(messages.at(1));
    for (int i = 0; i < walk.size(); ++i) {
        const QJsonObject step = walk.at(i).toObject();
        session.m_Walk.push_back(TStandInStep{coordinateOf(step.value(QLatin1String("to"))),
                                              step.value(QLatin1String("direction")).toInt(),
                                              std::move(messages.at(static_cast<std::size_t>(i) + 2))});
    }
    for (int i = 0; i < moves.size(); ++i)
        session.m_Moves.push_back(std::move(messages.at(static_cast<std::size_t>(walk.size() + i) + 2)));
    // With 3 walk steps and 2 move rounds, the steps are parts 2 to 4, the rounds 5 and 6, the
    // inventory 7, and the analyser events start at 8.
    const std::size_t inventory = static_cast<std::size_t>(walk.size() + moves.size()) + 2;
    session.m_Inventory = std::move(messages.at(inventory));
    for (std::size_t event = inventory + 1; event < messages.size(); ++event)
        session.m_Analysers.push_back(std::move(messages[event]));
    return session;
}

} // namespace

// The script runs at the first call and the result is kept, a failed one included: later callers
// then get the empty session without a new report from the script.
const TStandInSession& standInSession()
{
    static const TStandInSession session = readStandInSession();
    return session;
}

// Starts a new script process at each call, so a test that needs the result more than once should
// keep it. For "normal" and 2 rounds the arguments are --scenario normal --moves 2.
TStandInSession standInScenario(const QString& scenario, int moveRounds, bool withAnalysers)
{
    QStringList arguments{QStringLiteral("--scenario"), scenario, QStringLiteral("--moves"),
                          QString::number(moveRounds)};
    if (withAnalysers)
        arguments << QStringLiteral("--analysers");
    return readStandInSession(arguments);
}

} // namespace orvan::test
