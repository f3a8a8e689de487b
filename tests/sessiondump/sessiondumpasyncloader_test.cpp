// The loader against the tests' HTTP server: whole and partial downloads, a
// header split across chunks, more packets than one chunk step takes, a
// network error, corrupt dumps, and a replay that catches up with a file
// still downloading.

#include "generateddumps.h"

#include "sessiondump/sessiondumpasyncloader.h"
#include "shared/webrequest/webreplyguard.h"

#include "support/httptestserver.h"

#include "protobuf/protocol/gameserver.pb.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace orvan::sessiondump::test {

namespace {

using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

QByteArray pingDump(int packets)
{
    QByteArray header = dumpBytes(QStringLiteral("header-v7.dump"));
    const int headerEnd = 5 + qFromLittleEndian<quint16>(header.constData() + 3);
    QByteArray bytes = header.left(headerEnd);
    for (int i = 0; i < packets; ++i) {
        char time[4];
        qToLittleEndian<quint32>(static_cast<quint32>(i * 10), time);
        bytes += QByteArray("p\x09\x00\x00\x00\x01", 6) + QByteArray(time, 4) + QByteArray("m\x01\x00\x1d", 4);
    }
    return bytes;
}

// Packets of one message each, its payload of the given size: many bytes for
// little reading work.
QByteArray bulkyDump(int packets, int payloadBytes)
{
    QByteArray header = dumpBytes(QStringLiteral("header-v7.dump"));
    const int headerEnd = 5 + qFromLittleEndian<quint16>(header.constData() + 3);
    QByteArray bytes = header.left(headerEnd);
    for (int i = 0; i < packets; ++i) {
        char length[4];
        qToLittleEndian<quint32>(static_cast<quint32>(1 + 4 + 3 + payloadBytes), length);
        char time[4];
        qToLittleEndian<quint32>(static_cast<quint32>(i * 10), time);
        char messageLength[2];
        qToLittleEndian<quint16>(static_cast<quint16>(payloadBytes), messageLength);
        bytes += 'p' + QByteArray(length, 4) + '\x01' + QByteArray(time, 4) + 'm' + QByteArray(messageLength, 2) +
                 QByteArray(payloadBytes, '\x1d');
    }
    return bytes;
}

// One single-byte message a packet, of the given types, 10 ms apart.
QByteArray typeByteDump(const std::vector<quint8>& types)
{
    QByteArray header = dumpBytes(QStringLiteral("header-v7.dump"));
    const int headerEnd = 5 + qFromLittleEndian<quint16>(header.constData() + 3);
    QByteArray bytes = header.left(headerEnd);
    int i = 0;
    for (const quint8 type : types) {
        char time[4];
        qToLittleEndian<quint32>(static_cast<quint32>(i++ * 10), time);
        bytes += QByteArray("p\x09\x00\x00\x00\x01", 6) + QByteArray(time, 4) + QByteArray("m\x01\x00", 3) +
                 static_cast<char>(type);
    }
    return bytes;
}

} // namespace

struct TLoaderFixture : ::testing::Test
{
    THttpTestServer server;
    std::unique_ptr<TSessiondumpAsyncLoader> pLoader;
    std::vector<TSessiondumpPacketInfo> preprocessed;
    std::vector<orvan::protobuf::TGameserverMessagePointer> replayed;
    std::vector<orvan::protobuf::TGameclientMessagePointer> replayedRequests;
    std::unique_ptr<QSignalSpy> pMetadataSpy, pFinishedSpy, pEndSpy, pErrorSpy;

    void load(const THttpTestResponse& response)
    {
        server.setHandler([response](const auto&) { return response; });
        pLoader = std::make_unique<TSessiondumpAsyncLoader>(server.url(QStringLiteral("/tutorial/dump")),
                                                            generatedCategories());
        pMetadataSpy = std::make_unique<QSignalSpy>(pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
        pFinishedSpy = std::make_unique<QSignalSpy>(pLoader.get(), &TSessiondumpAsyncLoader::finished);
        pEndSpy = std::make_unique<QSignalSpy>(pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpFinished);
        pErrorSpy = std::make_unique<QSignalSpy>(pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpLoadingError);
        QObject::connect(pLoader.get(), &TSessiondumpAsyncLoader::preprocessingMessageAvailable, pLoader.get(),
                         [this](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo&,
                                const std::function<QByteArray()>&) { preprocessed.push_back(packet); });
        QObject::connect(pLoader.get(), &TSessiondumpAsyncLoader::gameserverMessageAvailable, pLoader.get(),
                         [this](const orvan::protobuf::TGameserverMessagePointer& p) { replayed.push_back(p); });
        QObject::connect(
            pLoader.get(), &TSessiondumpAsyncLoader::gameclientMessageAvailable, pLoader.get(),
            [this](const orvan::protobuf::TGameclientMessagePointer& p) { replayedRequests.push_back(p); });
        QObject::connect(pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, pLoader.get(),
                         [this] { pLoader->createReplayChain(); });
        pLoader->startLoading();
    }

    std::size_t expectedMessages(const QString& name) const
    {
        std::size_t count = 0;
        for (const QJsonValue& packet : describedDump(name).value(QLatin1String("packets")).toArray())
            count += static_cast<std::size_t>(packet.toObject().value(QLatin1String("opcodes")).toArray().size());
        return count;
    }
};

TEST_F(TLoaderFixture, WholeDumpIsPreprocessedAndReplayedToItsEnd)
{
    const QString name = QStringLiteral("tutorial.dump");
    load(THttpTestResponse::ok(dumpBytes(name)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1; }));
    EXPECT_EQ(pMetadataSpy->count(), 1);
    EXPECT_EQ(pLoader->getMetadata().characterName, describedDump(name).value(QLatin1String("character")).toString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return preprocessed.size() == expectedMessages(name); }));
    EXPECT_TRUE(pLoader->processUntil(noTime, 100000));
    EXPECT_EQ(pLoader->getNextPacketTime(), noTime);
    EXPECT_EQ(pLoader->getLastProcessedTime(), 120000);
    EXPECT_EQ(pEndSpy->count(), 1);
    EXPECT_EQ(pErrorSpy->count(), 0);
    const int clientRecords = describedDump(name).value(QLatin1String("client_records")).toInt();
    EXPECT_EQ(replayed.size() + static_cast<std::size_t>(clientRecords), expectedMessages(name));
    ASSERT_GT(clientRecords, 0);
    EXPECT_EQ(replayedRequests.size(), static_cast<std::size_t>(clientRecords)) << "the recorded requests leave apart";
    // The end is announced once.
    pLoader->processUntil(noTime, 100000);
    EXPECT_EQ(pEndSpy->count(), 1);
}

// A recording may hold a message this client does not know: it is replayed
// as an unknown message and the replay goes on with the next.
TEST_F(TLoaderFixture, AnUnknownServerMessageIsPassedOverAndTheReplayGoesOn)
{
    load(THttpTestResponse::ok(typeByteDump({0x1d, 0x05, 0x1d})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return preprocessed.size() == 3; }));
    pLoader->processUntil(noTime, 100000);
    ASSERT_EQ(replayed.size(), 3u);
    EXPECT_EQ(replayed[1]->GetExtension(orvan::protobuf::protocol::gameserver_message_unknown).opcode(), 5u);
    EXPECT_EQ(pErrorSpy->count(), 0);
    EXPECT_EQ(pEndSpy->count(), 1);
}

TEST_F(TLoaderFixture, HeaderAcrossChunksIsAnnouncedOnceWhenComplete)
{
    load(THttpTestResponse::partial(dumpBytes(QStringLiteral("header-v7.dump")), 12));
    // Chunk steps run on what arrived; the header is still incomplete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pLoader->downloadedBytes() == 12; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(pMetadataSpy->count(), 0);
    server.releaseRest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1; }));
    EXPECT_EQ(pMetadataSpy->count(), 1);
    EXPECT_EQ(preprocessed.size(), 3u);
}

TEST_F(TLoaderFixture, ReplayCatchingUpWithTheDownloadWaitsForTheRest)
{
    const QByteArray bytes = pingDump(40);
    // The header and some packets now, a packet cut in the middle.
    load(THttpTestResponse::partial(bytes, bytes.size() / 2 + 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMetadataSpy->count() == 1 && !preprocessed.empty(); }));
    EXPECT_TRUE(pLoader->processUntil(noTime, 100000));
    const std::size_t first = replayed.size();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 40u);
    EXPECT_EQ(pEndSpy->count(), 0);
    server.releaseRest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1; }));
    EXPECT_TRUE(pLoader->processUntil(noTime, 100000));
    EXPECT_EQ(replayed.size(), 40u);
    EXPECT_EQ(pEndSpy->count(), 1);
}

TEST_F(TLoaderFixture, MorePacketsThanOneStepTakesArePreprocessedInSeveralSteps)
{
    load(THttpTestResponse::ok(pingDump(1002)));
    std::size_t countAtFinished = 0;
    QObject::connect(pLoader.get(), &TSessiondumpAsyncLoader::finished, pLoader.get(),
                     [&] { countAtFinished = preprocessed.size(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return preprocessed.size() == 1002; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1; }));
    EXPECT_LE(countAtFinished, 1002u);
    for (std::size_t i = 0; i < preprocessed.size(); ++i)
        ASSERT_EQ(preprocessed[i].timestamp, i * 10);
}

TEST_F(TLoaderFixture, ProcessUntilKeepsThePacketStampedAtTheTargetAndObeysTheBudget)
{
    load(THttpTestResponse::ok(pingDump(5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1 && preprocessed.size() == 5; }));
    // Next packet stamped exactly the target: nothing processed.
    EXPECT_TRUE(pLoader->processUntil(0, 200));
    EXPECT_TRUE(replayed.empty());
    EXPECT_EQ(pLoader->getNextPacketTime(), 0);
    // A budget of 0 still processes one due packet.
    EXPECT_FALSE(pLoader->processUntil(30, -1));
    EXPECT_EQ(replayed.size(), 1u);
    EXPECT_TRUE(pLoader->processUntil(30, 200));
    EXPECT_EQ(replayed.size(), 3u);
    EXPECT_EQ(pLoader->getLastProcessedTime(), 20);
    EXPECT_EQ(pLoader->getNextPacketTime(), 30);
    // Back to the first packet record.
    pLoader->seekTo(static_cast<quint32>(preprocessed.front().headerPosition));
    EXPECT_EQ(pLoader->getLastProcessedTime(), 0);
    EXPECT_TRUE(pLoader->processUntil(15, 200));
    EXPECT_EQ(replayed.size(), 5u);
    EXPECT_EQ(pLoader->getLastProcessedTime(), 10);
}

TEST_F(TLoaderFixture, NetworkErrorEndsTheLoadOnceAsAnError)
{
    const auto expectEndedByError = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return pErrorSpy->count() == 1; }));
        EXPECT_FALSE(pErrorSpy->at(0).at(0).toString().isEmpty());
        EXPECT_TRUE(pLoader->hasStoppedReading());
        // The reply's end after its error is not a finished load.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pLoader->isDownloadFinished(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(pFinishedSpy->count(), 0);
        EXPECT_EQ(pErrorSpy->count(), 1);
    };
    load(THttpTestResponse::drop());
    expectEndedByError();
    EXPECT_EQ(pMetadataSpy->count(), 0);

    // A server that asks for credentials gets none: one request, then the
    // load ends as an error.
    server.clearRequests();
    load(THttpTestResponse::basicChallenge());
    expectEndedByError();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].headers.contains("authorization"));

    // Dropped after the header and some packets: what was replayed stays,
    // and the replay never announces its end.
    const QByteArray bytes = pingDump(40);
    load(THttpTestResponse::partial(bytes, bytes.size() / 2 + 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMetadataSpy->count() == 1 && !preprocessed.empty(); }));
    server.dropRest();
    expectEndedByError();
    EXPECT_TRUE(pLoader->processUntil(noTime, 100000));
    EXPECT_EQ(pEndSpy->count(), 0);
    EXPECT_EQ(pErrorSpy->count(), 1);
}

TEST_F(TLoaderFixture, AStalledOrOversizedDownloadEndsTheLoadAsAnError)
{
    using namespace std::chrono_literals;
    const QByteArray bytes = pingDump(40);
    const struct
    {
        const char* name;
        ::shared::TWebRequestLimits limits;
        THttpTestResponse response;
        const char* error;
    } cases[] = {
        // Half the dump, then nothing.
        {"stalled", {300ms, 1 << 20}, THttpTestResponse::partial(bytes, bytes.size() / 2 + 3), "web_request_timed_out"},
        {"oversized", {60s, 256}, THttpTestResponse::ok(bytes), "web_request_reply_too_large"},
        // Found too large only as it ends: all of it came at once.
        {"oversized without length",
         {60s, 256},
         THttpTestResponse::closeDelimitedBody(bytes),
         "web_request_reply_too_large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Recording, c.limits);
        load(c.response);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pErrorSpy->count() == 1; }, 20000));
        EXPECT_EQ(pErrorSpy->at(0).at(0).toString(), qtTrId(c.error));
        EXPECT_TRUE(pLoader->hasStoppedReading());
        QCoreApplication::processEvents();
        EXPECT_EQ(pFinishedSpy->count(), 0);
        EXPECT_EQ(pErrorSpy->count(), 1);
    }
}

TEST_F(TLoaderFixture, AStreamedRecordingIsCutAtItsLimitWhereItsBytesAreRead)
{
    // No length announced and a small read buffer, as a recording streams:
    // only the bytes read tell its size, and Qt reports the progress only
    // now and then, when bytes arrive. Nothing past the limit is ever written
    // to the file, also when the byte past it is the last to come for a while.
    using namespace std::chrono_literals;
    const QByteArray small = pingDump(2000);
    // Well above what the reply's buffer holds at once.
    const QByteArray large = bulkyDump(10, 60000);
    THttpTestResponse arriving = THttpTestResponse::partial(large + large, large.size());
    arriving.closeDelimited = true;
    const struct
    {
        const char* name;
        THttpTestResponse response;
        qint64 limit;
        bool loads;
    } cases[] = {
        {"exactly the limit", THttpTestResponse::closeDelimitedBody(small), small.size(), true},
        {"one byte more, at its end", THttpTestResponse::closeDelimitedBody(small), small.size() - 1, false},
        {"one byte more, and more still to come", arriving, large.size() - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Recording,
                                                       {60s, c.limit, 0s, 0, 16 * 1024});
        load(c.response);
        // Events are handled as they come, without the pauses of qWaitFor, so
        // the recording arrives as fast as in the client.
        QElapsedTimer waited;
        waited.start();
        while (pFinishedSpy->count() + pErrorSpy->count() == 0 && pLoader->downloadedBytes() <= c.limit &&
               waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
        EXPECT_LE(pLoader->downloadedBytes(), c.limit);
        if (c.loads) {
            EXPECT_EQ(pErrorSpy->count(), 0);
            EXPECT_EQ(pLoader->downloadedBytes(), c.limit);
            continue;
        }
        ASSERT_EQ(pErrorSpy->count(), 1);
        EXPECT_EQ(pErrorSpy->at(0).at(0).toString(), qtTrId("web_request_reply_too_large"));
        QCoreApplication::processEvents();
        EXPECT_EQ(pFinishedSpy->count(), 0);
        EXPECT_EQ(pErrorSpy->count(), 1);
    }
}

TEST_F(TLoaderFixture, CorruptDumpsStopReadingWithAnErrorSignal)
{
    // A sound dump with one byte changed: the file's magic, the first
    // packet's magic, or the first record's kind.
    const auto changed = [](int (*offset)(const QByteArray&), char value) {
        QByteArray bytes = dumpBytes(QStringLiteral("bad-packet-type.dump"));
        bytes[offset(bytes)] = value;
        return bytes;
    };
    const auto fileMagic = [](const QByteArray&) { return 0; };
    // The header's length follows the magic, low byte first; a packet's
    // header is its magic, length, type and time, ten bytes.
    const auto packetMagic = [](const QByteArray& bytes) { return 5 + (quint8(bytes[3]) | (quint8(bytes[4]) << 8)); };
    const auto recordKind = [](const QByteArray& bytes) {
        return 5 + (quint8(bytes[3]) | (quint8(bytes[4]) << 8)) + 10;
    };
    const struct
    {
        const char* file;
        const char* error;
        std::size_t preprocessedBeforeError;
        QByteArray bytes;
    } cases[] = {
        // Found by the preprocessing chain in a chunk step.
        {"bad-packet-type.dump", "Packet type of sessiondump packet is invalid", 1, {}},
        {"record-past-packet.dump", "Sessiondump message exceeds its packet", 0, {}},
        {"payload-over-65535.dump", "Sessiondump packet length is invalid", 0, {}},
        {"file magic changed", "Magic bytes of sessiondump are invalid", 0, changed(fileMagic, 'x')},
        {"packet magic changed", "Magic byte of sessiondump packet is invalid", 0, changed(packetMagic, 'q')},
        {"record kind changed", "Invalid magic bytes in message header", 0, changed(recordKind, 'x')},
        // Found only by decoding, in processUntil.
        {"message-not-consumed.dump", "Sessiondump message was not consumed completely", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        preprocessed.clear();
        replayed.clear();
        load(THttpTestResponse::ok(c.bytes.isEmpty() ? dumpBytes(QLatin1String(c.file)) : c.bytes));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1 || pErrorSpy->count() == 1; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedSpy->count() == 1 || pErrorSpy->count() == 1; }));
        if (pErrorSpy->isEmpty()) {
            ASSERT_TRUE(pMetadataSpy->count() == 1);
            EXPECT_TRUE(pLoader->processUntil(noTime, 200));
        }
        ASSERT_EQ(pErrorSpy->count(), 1);
        EXPECT_EQ(pErrorSpy->at(0).at(0).toString().toStdString(), c.error);
        EXPECT_EQ(preprocessed.size(), c.preprocessedBeforeError);
        EXPECT_TRUE(pLoader->hasStoppedReading());
        // Later calls read nothing and report nothing again.
        EXPECT_TRUE(pLoader->processUntil(noTime, 200));
        QCoreApplication::processEvents();
        EXPECT_EQ(pErrorSpy->count(), 1);
        EXPECT_EQ(pEndSpy->count(), 0);
    }
}

} // namespace orvan::sessiondump::test
