// A live session on the stand-in crashes with the real crash handler
// installed, in a child process; the parent reads the ".session" companion it
// left and replays it with the client's own loader and player.

#include "standinlivesession.h"

#include "appearances/appearancesmanager.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/clock/clockservice.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>

namespace orvan::game {

namespace {

namespace pp = orvan::protobuf::protocol;

// The environment carries the folder's path from the parent to the child process, which shares no
// variables with it.
constexpr char folderVariable[] = "ORVAN_CRASH_COMPANION_FOLDER";

// Plays on the "secondary" scenario for a second after the world entry, then
// fails as a crash would.
void playAndCrash(const QString& folder)
{
    test::TStandinLiveSession live("secondary", true);
    if (!live.start())
        std::_Exit(2);
    // The handler is in place before the connection is made, so a crash at any point of the
    // connection would find it installed.
    live.crashHandler().install(QStringLiteral("test"), folder);
    live.crashHandler().clearStartupFlag();
    live.session().connectToGameserver();
    if (!live.tickUntil([&] { return !live.events(QStringLiteral("secondary_accepted")).empty(); }))
        std::_Exit(3);
    QElapsedTimer played;
    played.start();
    // The session keeps being ticked while the second passes, so messages go on arriving for the
    // recording. A plain sleep would leave them unprocessed.
    live.tickUntil([&] { return played.elapsed() >= 1000; });
    live.stopStandin();
    std::raise(SIGSEGV);
}

// Accepts both ways such an end can show: an exit with 128 plus the signal number, which is 139
// where SIGSEGV is 11, or a process killed by the signal itself.
bool endedBySegmentationFault(int status)
{
    return (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGSEGV) ||
           (WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
}

} // namespace

TEST(CrashCompanionStandinTest, ACrashedLiveSessionLeavesASessionDumpThatThePlayerReplays)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The child runs this body again: it takes the parent's folder.
    std::unique_ptr<QTemporaryDir> pFolder;
    // Empty in the parent, which then creates the folder. The child finds the path here and leaves
    // pFolder null, so only the parent owns the folder and removes it.
    QString folder = QString::fromLocal8Bit(qgetenv(folderVariable));
    if (folder.isEmpty()) {
        pFolder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(pFolder->isValid());
        folder = pFolder->path();
        // Must be set before the death test starts its child, because the child inherits the
        // environment as it is at that moment.
        qputenv(folderVariable, folder.toLocal8Bit());
    }
    // The statement is run by the child alone; the parent waits, checks how the child ended and
    // goes on below. The empty pattern accepts any error output.
    EXPECT_EXIT(playAndCrash(folder), endedBySegmentationFault, "");
    // Cleared so that a repeated run in the same process makes a folder of its own instead of
    // taking the path of a removed one.
    qunsetenv(folderVariable);

    const QStringList companions = QDir(folder).entryList({QStringLiteral("*.dmp.session")}, QDir::Files);
    // One crash must leave one companion. Otherwise the folder's content is printed, and front()
    // is not reached on an empty list.
    ASSERT_EQ(companions.size(), 1) << QDir(folder).entryList().join(QLatin1Char(' ')).toStdString();
    const QString path = QDir(folder).filePath(companions.front());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    file.close();

    // The header and the records as written.
    auto pBuffer = std::make_shared<QBuffer>();
    // The data has to be set before the buffer is opened, as QBuffer ignores setData while it is
    // open.
    pBuffer->setData(image);
    pBuffer->open(QIODevice::ReadOnly);
    const auto pBytes = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    const auto pFactory = std::make_shared<sessiondump::TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(pBytes);
    std::vector<quint64> times;
    std::vector<pp::GameserverMessage> recorded;
    sessiondump::TSessiondumpProcessor processor(
        pReader, pFactory->createPacketProcessor(
                     pReader->getPacketReader(),
                     std::make_shared<sessiondump::TLightweightSessiondumpMessageProcessor>(
                         pReader->getMessageReader(),
                         [&](const sessiondump::TSessiondumpPacketInfo& packet,
                             const sessiondump::TSessiondumpMessageInfo&, const std::function<QByteArray()>& raw) {
                             // Runs once for each message, so a packet with several messages
                             // enters its time several times. Both lists therefore have one entry
                             // per message.
                             times.push_back(packet.timestamp);
                             const QByteArray bytes = raw();
                             recorded.emplace_back();
                             EXPECT_TRUE(recorded.back().ParseFromArray(bytes.constData(), bytes.size()));
                         })));
    // The header is read first; the metadata and the packets below depend on it.
    processor.initialize();
    const sessiondump::TSessiondumpMetadata metadata = processor.getMetadata();
    EXPECT_EQ(metadata.version, 7);
    EXPECT_EQ(metadata.messageFormat, 1);
    EXPECT_EQ(metadata.characterName, testsupport::TStandinProcess::demoCharacter());
    EXPECT_EQ(metadata.worldName, testsupport::TStandinProcess::demoWorld());
    EXPECT_NE(metadata.loginValue, 0u);
    while (processor.hasNextPacket())
        processor.processNextPacket();
    ASSERT_FALSE(times.empty());
    // Times count from the start of the recording, so the first packet stands at 0.
    EXPECT_EQ(times.front(), 0u);
    const auto secondary = std::find_if(recorded.begin(), recorded.end(), [](const pp::GameserverMessage& message) {
        return message.type() == pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION;
    });
    // Fatal, because the iterator is dereferenced right after it.
    ASSERT_NE(secondary, recorded.end());
    // The message itself stays in the dump, but its token is empty there.
    EXPECT_TRUE(
        secondary->GetExtension(pp::gameserver_message_ready_for_secondary_connection).secondary_token().empty());

    // The client's player replays it to its end.
    test::TSessionServices services;
    // The player reads the file from disk once more, independently of the image parsed above, so
    // the two counts can be compared.
    const auto pLoader = std::make_shared<sessiondump::TSessiondumpAsyncLoader>(
        QUrl::fromLocalFile(path), services.m_pAppearancesManager->getSpecialAppearancesForProtocolParsing());
    sessiondump::TSessiondumpPlayer player(pLoader, std::make_shared<sessiondump::TSessiondumpProgressClockService>(
                                                        std::make_shared<::shared::TClockService>()));
    std::size_t replayed = 0;
    // Counts what the player hands out. The player is also the context object, so the connection
    // ends with it.
    QObject::connect(&player, &sessiondump::TSessiondumpPlayer::gameserverMessageAvailable, &player,
                     [&] { ++replayed; });
    QSignalSpy finished(&player, &sessiondump::TSessiondumpPlayer::finished);
    QSignalSpy errors(&player, &sessiondump::TSessiondumpPlayer::sessiondumpLoadingError);
    player.loadSessiondump();
    // Loading is asynchronous: qWaitFor runs the event loop until the metadata is there, and only
    // then can the skip be asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.isMetadataLoaded(); }));
    // 24 hours are 86,400,000 milliseconds, far past a recording of about a second of play, so the
    // skip runs to the end of the dump.
    player.skipTo(24 * 3600 * 1000, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Each poll has to drive the player itself, since the skip advances through these calls.
        player.processSessiondump();
        return finished.count() == 1;
    })) << "replayed "
        << replayed << " of " << recorded.size() << ", next packet at " << pLoader->getNextPacketTime();
    EXPECT_EQ(errors.count(), 0);
    // Effects and chat messages are left out of a skip.
    const auto skipped = std::count_if(recorded.begin(), recorded.end(), [](const pp::GameserverMessage& message) {
        return message.type() == pp::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS ||
               message.type() == pp::GAMESERVER_MESSAGE_TYPE_MESSAGE;
    });
    // Each recorded message must be either replayed or one of the two kinds left out: with 50
    // recorded and 6 of those kinds among them, the player must hand out 44.
    EXPECT_EQ(replayed + static_cast<std::size_t>(skipped), recorded.size());
}

} // namespace orvan::game
