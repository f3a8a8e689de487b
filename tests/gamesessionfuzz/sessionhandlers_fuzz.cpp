// Random bytes as decrypted packets of the game server, read the way the
// live session reads its packets (the server packet and message processors
// over the server translator) into a fresh live session built and given the
// client's services as the client does, so that every area's protocol
// handlers and storages take what the translator lets through. The session
// then runs one tick and prepares one frame. A new session per input keeps
// every finding reproducible from its input alone.
#include "chat/whiteblacklist.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/premiumtimestorage.h"
#include "gamesession/gameserversession.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "network/gameservernetworkpacket.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messageprocessors/protocolserverpacketprocessor.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/iodevice/iodevicereader.h"
#include "spells/spellinfostorage.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A packet's payload at most: its length field's range less the checksum.
constexpr int longestPayload = 0xFFFF - 4;

// What outlives one input: what the client holds for its whole run and never
// changes while a session plays (the asset set, the spell tables).
struct TClientServices
{
    TClientServices()
        : m_pAppearancesManager(orvan::test::TGeneratedAppearances::instance().manager())
        , m_pFactory(std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(m_pAppearancesManager))
    {
        if (!orvan::test::TGeneratedAppearances::instance().error().isEmpty()) {
            std::fprintf(stderr, "the generated asset set did not load: %s\n",
                         qPrintable(orvan::test::TGeneratedAppearances::instance().error()));
            std::abort();
        }
    }

    std::shared_ptr<orvan::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> m_pFactory;
    orvan::game::TSpellInfoStorage m_SpellInfoStorage;
    orvan::game::TPassiveAbilityInfoStorage m_PassiveAbilityInfoStorage;
    // The session registers its crash-report provider here, not with the
    // process's handler.
    shared::TCrashHandler m_CrashHandler;
};

void runPendingEvents()
{
    // Zero-interval timers and deferred deletions the handlers started; a
    // handler may start another, so a few rounds.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_sessionhandlers";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    static TClientServices client;

    // The session's own services, as the client hands them over; no user
    // folder, so no character files are read or written.
    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>(1700000000000);
    orvan::game::TGameSessionServices services;
    services.pAppearancesManager = client.m_pAppearancesManager;
    services.pAppearanceInstanceFactory = client.m_pFactory;
    services.pClock = pClock;
    services.pSpellInfoStorage = &client.m_SpellInfoStorage;
    services.pPassiveAbilityInfoStorage = &client.m_PassiveAbilityInfoStorage;
    auto pSession = std::make_shared<orvan::game::TGameserverGameSession>(services);

    auto pMetaInfo = std::make_shared<orvan::game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 100;
    pMetaInfo->millisecondsForAmbientLightChange = 1000;
    pMetaInfo->maxChatBacklogLength = 500;
    pMetaInfo->pCrashHandler = &client.m_CrashHandler;
    pMetaInfo->loginRequestData.m_Character.m_CharacterName = QStringLiteral("Fuzzer");
    pMetaInfo->loginRequestData.m_Character.m_WorldName = QStringLiteral("Fuzz");
    pSession->initialize(pMetaInfo);

    // What the client gives every session it adopts.
    auto pMarkers = std::make_shared<orvan::minimap::TMinimapMarkerStorage>();
    auto pTiles = std::make_shared<orvan::minimap::TMinimapTileStorage>();
    pSession->setWhiteBlacklist(std::make_shared<orvan::chat::TWhiteBlacklist>());
    pSession->setPremiumTimeStorage(std::make_shared<orvan::game::TPremiumTimeStorage>(pClock));
    pSession->setMinimapServices(pTiles, pMarkers,
                                 std::make_shared<orvan::cyclopedia::TCyclopediaMapStaticDataStorage>(pMarkers));
    pTiles->setWorldMapStorage(pSession->getWorldMapStorage());

    // The inbound chain of the live session, over the session's queue.
    auto pStream = std::make_shared<orvan::network::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    auto pTranslator = std::make_shared<orvan::protocol::TProtobufServerMessageTranslator>(
        client.m_pAppearancesManager->getSpecialAppearancesForProtocolParsing(),
        std::make_shared<orvan::protocol::TProtocolReader>(
            std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream)));
    auto pMessageProcessor = std::make_shared<orvan::protocol::TProtocolServerMessageProcessor>(
        pTranslator, pSession->getProtocolMessageQueue(), true);
    orvan::protocol::TProtocolServerPacketProcessor packetProcessor(pStream, pMessageProcessor);

    // The input in packets as long as the link's longest, one after another;
    // a failed packet is logged and every later one ignored, as the live
    // session ends the link then.
    const QByteArray bytes = orvan::fuzz::bytesOf(data, size);
    orvan::network::TPacketSequenceNumber sequenceNumber = 0;
    for (int offset = 0; offset < bytes.size(); offset += longestPayload) {
        orvan::network::TGameserverNetworkPacket packet(orvan::network::PacketOriginServer,
                                                        bytes.mid(offset, longestPayload));
        packet.m_SequenceNumber = sequenceNumber++;
        packet.m_ReceiveTime = static_cast<quint64>(pClock->getMilliseconds());
        packet.m_EncryptionState = orvan::network::EncryptionStateEncrypted;
        packetProcessor.processPacket(packet);
        runPendingEvents();
    }

    // A moment later: the client's poll and one frame over what arrived.
    pClock->advance(50);
    pSession->tick();
    pSession->onFrameHook();
    pSession->onPrepareNextFrameToRender(pClock->getMilliseconds());
    runPendingEvents();

    pSession.reset();
    runPendingEvents();
    return 0;
}
