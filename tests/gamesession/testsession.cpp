#include "testsession.h"

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/spellinfostorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"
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

TSessionServices::TSessionServices()
    : m_pClock(std::make_shared<testsupport::TSettableClockService>())
    , m_pAppearancesManager(TGeneratedAppearances::instance().manager())
    , m_pFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearancesManager))
    , m_pSpellInfoStorage(std::make_unique<game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<game::TPassiveAbilityInfoStorage>())
{
}

TSessionServices::~TSessionServices() = default;

std::shared_ptr<TTestSession> TSessionServices::makeSession() const
{
    // No sound controller, no item prices and no keyboard shortcuts: their
    // areas are not part of a session yet.
    return std::make_shared<TTestSession>(nullptr, m_pAppearancesManager, m_pFactory, nullptr, nullptr, nullptr,
                                          m_pClock, nullptr, nullptr, nullptr, m_pSpellInfoStorage.get(),
                                          m_pPassiveAbilityInfoStorage.get());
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
    QSignalSpy emitted(&queue, &protocol::TProtocolMessageQueue::receivedMessage);
    for (const auto& pMessage : messages)
        queue.enqueueGameserverMessage(pMessage);
    const int count = static_cast<int>(messages.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return emitted.count() >= count; }, 30000))
        << "the queue emitted " << emitted.count();
}

namespace {

appearances::TAppearanceTypeIDSet idSet(const QJsonObject& categories, const char* name)
{
    appearances::TAppearanceTypeIDSet ids;
    for (const QJsonValue& value : categories.value(QLatin1String(name)).toArray())
        ids.insert(static_cast<quint16>(value.toInt()));
    return ids;
}

std::vector<std::shared_ptr<pp::GameserverMessage>> translate(const QByteArray& wire,
                                                              const appearances::TObjectTypeCategories& categories)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(wire);
    auto pDevice = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pDevice->open(QIODevice::ReadOnly);
    protocol::TProtobufServerMessageTranslator translator(categories,
                                                          std::make_shared<protocol::TProtocolReader>(pDevice));
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    while (pDevice->bytesAvailable() > 0)
        messages.push_back(translator.translateServerMessage());
    return messages;
}

TStandInSession readStandInSession()
{
    TStandInSession session;
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  {QStringLiteral(ORVAN_SOURCE_DIR "/tests/gamesession/tools/standinsession.py")});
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
    session.m_PlayerId = static_cast<std::uint32_t>(document.value(QLatin1String("playerId")).toDouble());
    const QJsonArray position = document.value(QLatin1String("position")).toArray();
    session.m_Position =
        worldmap::TWorldMapCoordinate(position.at(0).toInt(), position.at(1).toInt(), position.at(2).toInt());
    // One translator over both parts: the login sets what the map reads.
    const QByteArray login = QByteArray::fromHex(document.value(QLatin1String("login")).toString().toLatin1());
    const QByteArray world = QByteArray::fromHex(document.value(QLatin1String("world")).toString().toLatin1());
    auto messages = translate(login + world, categories);
    const auto loginCount = static_cast<std::size_t>(translate(login, categories).size());
    session.m_Login.assign(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(loginCount));
    session.m_World.assign(messages.begin() + static_cast<std::ptrdiff_t>(loginCount), messages.end());
    return session;
}

} // namespace

const TStandInSession& standInSession()
{
    static const TStandInSession session = readStandInSession();
    return session;
}

} // namespace orvan::test
