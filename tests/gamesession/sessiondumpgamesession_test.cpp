// The replay session over the generated dumps served by the tests' HTTP
// server, on the test services' settable clock: its phases, its ticks, its
// clock, its reset and its end; and a replayed dump leaving the same world as
// its messages delivered to a session's queue.

#include "replaysessiontest.h"
#include "testsession.h"

#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "container/containerstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamesession/sessiondumpgamesession.h"
#include "instances/appearanceinstance.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "shared/iodevice/iodevicereader.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "../shared/support/httptestserver.h"

#include "appearances/appearancesmanager.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sstream>

namespace orvan::game {

namespace {

namespace pp = orvan::protobuf::protocol;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// Gives an empty array when the file can't be opened, which a caller can't tell from an empty
// file; a test that needs the content has to check for that.
QByteArray generatedDump(const char* name)
{
    QFile file(QStringLiteral(ORVAN_BINARY_DIR "/assets-small/sessiondumps/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dump's server messages, decoded once as a replay decodes them.
std::vector<std::shared_ptr<pp::GameserverMessage>> decodedMessages(const QByteArray& bytes,
                                                                    const appearances::TAppearancesManager& manager)
{
    // QBuffer only points at the byte array it is given. The deleter of the buffer holds this
    // shared copy, so the bytes live as long as anyone still reads from the buffer.
    auto pBytes = std::make_shared<QByteArray>(bytes);
    auto pBuffer = std::shared_ptr<QBuffer>(new QBuffer(pBytes.get()), [pBytes](QBuffer* p) { delete p; });
    pBuffer->open(QIODevice::ReadOnly);
    // One reader serves both the processor, which walks the packets, and the translator, which
    // decodes their messages. They share its position in the stream, so two separate readers would
    // run apart.
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    auto pQueue = std::make_shared<protocol::TProtocolMessageQueue>(nullptr);
    auto pTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        manager.getSpecialAppearancesForProtocolParsing(), std::make_shared<protocol::TProtocolReader>(pReader));
    auto pProcessor = std::make_shared<sessiondump::TSessiondumpFactory>()->createProcessor(
        pReader, std::make_shared<protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false));
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    // Connected before the first packet is processed. Queue and receiver live in this thread, so
    // the lambda runs directly inside the emitting call and the list is full when the loop ends,
    // without an event loop.
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage, pQueue.get(),
                     [&](const orvan::protobuf::TGameserverMessagePointer& p) { messages.push_back(p); });
    pProcessor->initialize();
    while (pProcessor->hasNextPacket())
        pProcessor->processNextPacket();
    return messages;
}

// What a session shows of the world: the player, the creatures and the
// fields around the player.
std::string worldOf(const IGameSession& session)
{
    // Writes the state as text, so that two sessions can be compared with one string comparison
    // and a difference can be read in the failure message.
    std::ostringstream out;
    const auto pCreatures = session.getCreatureStorage();
    const auto pPlayer = pCreatures->player();
    out << "player " << pCreatures->playerId() << '\n';
    // Without a player there is no centre to look around, and the text ends after the id. Two
    // sessions without a player could thus compare as equal, so a caller should also check that
    // the text holds more.
    if (!pPlayer)
        return out.str();
    const worldmap::TWorldMapCoordinate at = pPlayer->position();
    // The box starts 9 fields left of and 7 above the player and spans all 16 levels: 9 + 1 + 9 =
    // 19 wide and 7 + 1 + 7 = 15 high, the same area the loops below walk. For a player at x 100
    // that is x 91 to 109.
    const worldmap::TWorldMapCuboid view({at.getX() - 9, at.getY() - 7, 0}, worldmap::TWorldMapExtent(19, 15, 16));
    for (const auto& [id, pCreature] : pCreatures->creaturesInView(view))
        out << "creature " << id << ' ' << pCreature->displayName().toStdString() << " at "
            << pCreature->position().getX() << ',' << pCreature->position().getY() << ','
            << pCreature->position().getZ() << '\n';
    for (qint32 z = 0; z < 16; ++z)
        for (qint32 y = at.getY() - 7; y <= at.getY() + 7; ++y)
            for (qint32 x = at.getX() - 9; x <= at.getX() + 9; ++x) {
                const auto pField = session.getWorldMapStorage()->getField({x, y, z});
                // A missing field writes no line, while a field without instances writes its
                // coordinates alone, so the two cases stay distinct in the text.
                if (!pField)
                    continue;
                out << x << ',' << y << ',' << z << ':';
                // A null instance is written as 0 instead of being left out, so the places of the
                // others in the field still count in the comparison.
                for (const auto& pInstance : pField->getAppearanceInstances())
                    out << ' ' << (pInstance ? pInstance->typeId() : 0);
                out << '\n';
            }
    out << "level " << session.getPlayerData()->getLevel() << " experience " << session.getPlayerData()->getExperience()
        << '\n';
    return out.str();
}

// Counts its replay steps.
class TCountingReplaySession : public TSessiondumpGameSession
{
public:
    using TSessiondumpGameSession::TSessiondumpGameSession;
    int steps = 0;

protected:
    // Counts first and then runs the real step, so the session replays as it would without the
    // counter.
    void replayStep() override
    {
        ++steps;
        TSessiondumpGameSession::replayStep();
    }
};

// Sums the entries over the channels the storage lists; an identifier for which no channel is
// found adds nothing.
quint32 chatEntries(const IGameSession& session)
{
    quint32 entries = 0;
    const auto pChannels = session.getChatChannelStorage();
    for (const auto& pIdentifier : pChannels->getChannelIdentifiers())
        if (const auto pChannel = pChannels->findChannel(pIdentifier))
            entries += pChannel->getEntryCount();
    return entries;
}

struct ReplaySession : test::TReplaySessionTest
{
    // The parameter lets a test put in a derived session, such as the counting one, on the same
    // services.
    template <class TSession = TSessiondumpGameSession>
    std::shared_ptr<TSession> makeSession() const
    {
        return std::make_shared<TSession>(m_Services.gameSessionServices());
    }

    // Also sets what the server answers, so a later call replaces the dump for the whole fixture.
    // The handler keeps its own copy of the bytes. With the default character id 0 the session
    // loads no character configuration.
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> metaInfo(const QByteArray& dump, std::uint32_t characterId = 0)
    {
        m_Server.setHandler([dump](const auto&) { return THttpTestResponse::ok(dump); });
        auto pMetaInfo = std::make_shared<TSessiondumpGameSessionMetaInfo>();
        fillReplayMetaInfo(*pMetaInfo, m_Server.url(QStringLiteral("/tutorial/replay.dump")));
        pMetaInfo->characterId = characterId;
        pMetaInfo->filled = true;
        return pMetaInfo;
    }

    // Returns only after the wait for the dump's metadata. Tests that need to act before that, or
    // whose download never gets so far, call initialize and onStarted themselves.
    std::shared_ptr<TSessiondumpGameSession> startedSession(const QByteArray& dump)
    {
        return started(makeSession(), metaInfo(dump));
    }
};

} // namespace

TEST_F(ReplaySession, AnotherMetaKindIsRefusedBeforeAnyPhase)
{
    // The session expects the replay's kind of meta information and gets that of an ordinary
    // session. FAIL leaves the test at once, so the checks after the block run only when an
    // exception was thrown.
    auto pSession = makeSession();
    try {
        pSession->initialize(test::makeMetaInfo());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // Neither the storages nor the player exist, so the kind was checked before anything was made.
    EXPECT_FALSE(pSession->getCreatureStorage());
    EXPECT_FALSE(pSession->sessiondumpPlayer());
}

TEST_F(ReplaySession, ReplayedDumpLeavesTheWorldItsMessagesLeaveInASessionsQueue)
{
    const QByteArray dump = generatedDump("tutorial.dump");
    ASSERT_FALSE(dump.isEmpty());
    const auto pSession = startedSession(dump);
    QSignalSpy connected(pSession.get(), &IGameSession::connected);
    QSignalSpy errors(pSession.get(), &IGameSession::connectionError);
    QSignalSpy finished(pSession->sessiondumpPlayer().get(), &sessiondump::TSessiondumpPlayer::finished);
    // The whole recording's time passes at once; the replay catches up.
    m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 130000);
    const auto pPlayer = pSession->sessiondumpPlayer();
    // The clock is already 130 s on, past the 120 s of the dump, but a step decodes only for a
    // limited time, so it may take many polls until the player reports the end.
    ASSERT_TRUE(pollUntil(*pSession, [&] { return finished.count() == 1; }))
        << "progress " << pPlayer->getProgress() << ", current " << pPlayer->getCurrentTime() << ", lagging "
        << pPlayer->isLagging() << ", loaded " << pPlayer->getLoadedDuration() << ", playing " << pPlayer->isPlaying();
    EXPECT_EQ(errors.count(), 0);
    // The replay's clock shows the recording's date, past its two minutes.
    EXPECT_GE(pSession->getClockService()->getMilliseconds(), 1767225600000LL + 120000);
    EXPECT_EQ(pSession->sessiondumpPlayer()->getLoadedDuration(), 120000);

    // The reference is an ordinary session that gets the same messages straight through its queue,
    // without the player's timing. Equal worlds then show that replaying in steps neither loses
    // nor reorders what matters to them.
    auto pReference = m_Services.makeSession();
    pReference->initialize(test::makeMetaInfo());
    test::deliver(*pReference->getProtocolMessageQueue(), decodedMessages(dump, *m_Services.m_pAppearancesManager));
    const std::string replayed = worldOf(*pSession);
    // Guards the comparison below, which two worlds without a player or creatures could pass
    // without showing anything.
    EXPECT_NE(replayed.find("creature"), std::string::npos);
    EXPECT_EQ(replayed, worldOf(*pReference));
}

TEST_F(ReplaySession, FramesWaitForTheMetadataAndTicksCoalesce)
{
    auto pSession = makeSession<TCountingReplaySession>();
    // This also installs a handler that answers with an empty dump. The one set next replaces it,
    // and must do so before onStarted.
    auto pMetaInfo = metaInfo({});
    // A download that never delivers the header.
    m_Server.setHandler([](const auto&) { return THttpTestResponse::hold(); });
    pSession->initialize(pMetaInfo);
    pSession->onStarted();
    const int framesBefore = pSession->getFrameCount();
    // With no metadata loaded, a frame neither asks for a replay step nor counts as a frame.
    pSession->onPrepareNextFrameToRender(5000);
    EXPECT_FALSE(pSession->isReplayStepPending());
    EXPECT_EQ(pSession->getFrameCount(), framesBefore);
    // Many polls between two turns of the event loop make one step.
    for (int i = 0; i < 10; ++i)
        pSession->tick();
    EXPECT_TRUE(pSession->isReplayStepPending());
    // Waiting turns the event loop, and only there does the pending step run; the ten ticks before
    // it only asked for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pSession->isReplayStepPending(); }));
    EXPECT_EQ(pSession->steps, 1);
}

TEST_F(ReplaySession, RequestsGoNowhereAndNoCharacterConfigurationIsLoaded)
{
    const auto pSession = startedSession(generatedDump("format1.dump"));
    int sent = 0;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::sendMessage,
                     pSession.get(), [&] { ++sent; });
    // A request that would send a message in a live session; the counter above would see it on the
    // queue.
    pSession->getBlessingsProtocolMessageHandler()->openBlessingsDialog();
    EXPECT_EQ(sent, 0);
    // Character id 0: the current configuration is saved and none is loaded.
    EXPECT_FALSE(pSession->getCharacterConfigurationManager()->isConfigurationLoaded());
    // A replay had no login: no typed text is held back as its password.
    for (const QString& text : {QString(), QStringLiteral("secret"), QStringLiteral(" ")})
        EXPECT_FALSE(pSession->containsLoginPassword(text)) << text.toStdString();
}

// A replay of a known character plays with that character's settings.
TEST_F(ReplaySession, AReplayOfACharacterLoadsItsConfiguration)
{
    // The only difference from the test before is the character id, 4711 instead of 0.
    const auto pSession = started(makeSession(), metaInfo(generatedDump("format1.dump"), 4711));
    const auto pConfiguration = pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pConfiguration);
    EXPECT_TRUE(pConfiguration->isConfigurationLoaded());
    EXPECT_EQ(pConfiguration->characterId(), 4711u);
}

TEST_F(ReplaySession, StopPausesTheReplayedTimeAndTheProgress)
{
    const auto pSession = startedSession(generatedDump("format1.dump"));
    // The settable clock stood still while the metadata loaded, so the progress is exactly the
    // 1000 ms added here.
    m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 1000);
    const qint64 time = pSession->getClockService()->getMilliseconds();
    const qint64 progress = pSession->progressClockService()->getProgress();
    EXPECT_EQ(progress, 1000);
    pSession->shutdown();
    // After the shutdown the services' clock runs on by 5 s, yet the replay's own clock and its
    // progress must keep the values read before.
    m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 5000);
    EXPECT_EQ(pSession->getClockService()->getMilliseconds(), time);
    EXPECT_EQ(pSession->progressClockService()->getProgress(), progress);
}

TEST_F(ReplaySession, CorruptDumpEndsAsAConnectionError)
{
    auto pSession = makeSession();
    pSession->initialize(metaInfo(generatedDump("bad-packet-type.dump")));
    // The spy is in place before onStarted, so an error that comes early is counted too.
    QSignalSpy errors(pSession.get(), &IGameSession::connectionError);
    pSession->onStarted();
    ASSERT_TRUE(pollUntil(*pSession, [&] { return errors.count() == 1; }));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Packet type of sessiondump packet is invalid"));
}

TEST_F(ReplaySession, BackwardsSkipResetsTheStoragesAndReplaysFromTheFirstPacket)
{
    const auto pSession = startedSession(generatedDump("tutorial.dump"));
    const auto pPlayer = pSession->sessiondumpPlayer();
    m_Services.m_pClock->set(m_Services.m_pClock->getMilliseconds() + 40000);
    // Each poll moves the clock on by another second, so the replay may stand beyond 40 s here;
    // hence no exact comparison.
    ASSERT_TRUE(pollUntil(*pSession, [&] { return pPlayer->getCurrentTime() >= 40000; }));
    // Made only now, so that it counts just the resets the skip causes.
    QSignalSpy resets(pPlayer.get(), &sessiondump::TSessiondumpPlayer::requestResetOfStorages);
    // The NPC's answers at 30 s and 36 s stand in the chat.
    EXPECT_GT(chatEntries(*pSession), 0u);
    // A container the replay had opened by then.
    const auto pContainers = pSession->getContainerStorage();
    ASSERT_NE(pContainers, nullptr);
    // The test adds this container itself, so the reset has one to clear whatever the dump
    // contains.
    container::TContainer::TFields fields;
    fields.m_ContainerId = 3;
    fields.m_NumberOfSlots = 8;
    pContainers->addContainer(std::make_shared<container::TContainer>(fields));
    std::size_t playedAfterReset = 0;
    bool resetBeforeReplay = false;
    // This count and the next start at 1, so the checks for 0 below fail if the reset is never
    // signalled.
    quint32 entriesAtReset = 1;
    std::size_t containersAtReset = 1;
    // Qt runs the slots of a signal in the order they were connected, so this one comes after
    // those connected earlier and sees the chat and the containers as they left them.
    QObject::connect(pPlayer.get(), &sessiondump::TSessiondumpPlayer::requestResetOfStorages, pSession.get(), [&] {
        // True only if no message has been played since the skip began, which means the old state
        // went before the first packet came again.
        resetBeforeReplay = playedAfterReset == 0;
        entriesAtReset = chatEntries(*pSession);
        containersAtReset = pContainers->getContainers().size();
    });
    QObject::connect(pPlayer.get(), &sessiondump::TSessiondumpPlayer::gameserverMessageAvailable, pSession.get(),
                     [&] { ++playedAfterReset; });
    // From 40 s or more back to 5 s. The player asks for empty storages and plays the packets
    // again from the start up to the target.
    pPlayer->skipTo(5000, 1.0);
    // pollUntil tests the condition before it moves the clock, so no time is added once the skip
    // has ended and the progress below can be compared exactly with 5000.
    ASSERT_TRUE(pollUntil(*pSession, [&] { return !pPlayer->isSkipping(); }));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(resetBeforeReplay);
    EXPECT_EQ(entriesAtReset, 0u);
    EXPECT_EQ(containersAtReset, 0u);
    EXPECT_GT(playedAfterReset, 0u);
    EXPECT_EQ(pPlayer->getProgress(), 5000);
}

} // namespace orvan::game
