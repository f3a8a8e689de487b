// The recorder on a settable clock, its image read back by the replay chain.

#include "generateddumps.h"

#include "sessiondump/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "support/settableclockservice.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

namespace orvan::sessiondump::test {

namespace {

namespace pp = orvan::protobuf::protocol;

// Builds a ping that has metadata only when a number is given. std::nullopt leaves the sequence
// number unset, which differs from passing 0, since 0 would be written.
std::shared_ptr<pp::GameserverMessage> ping(std::optional<quint32> sequenceNumber)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_PING);
    if (sequenceNumber)
        pMessage->mutable_meta_data()->set_sequence_number(*sequenceNumber);
    return pMessage;
}

} // namespace

struct TRecorderFixture : ::testing::Test
{
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    TClientSessiondumpRecorder recorder{pClock, 10};

    void SetUp() override
    {
        pClock->set(0);
        recorder.startRecording({QStringLiteral("Aldo Vance"), QStringLiteral("Standin"), QStringLiteral("abc123")});
    }

    // Sets the clock before handing the message over, because the recorder takes its stamps from
    // that clock.
    void at(qint64 time, const std::shared_ptr<pp::GameserverMessage>& pMessage)
    {
        pClock->set(time);
        recorder.handleAnyMessage(pMessage);
    }

    // What one image replays to: each packet's time with the server messages decoded from it. An
    // empty error means the chain read to the end without throwing.
    struct TReadBack
    {
        TSessiondumpMetadata metadata;
        std::vector<std::pair<quint64, std::vector<std::shared_ptr<pp::GameserverMessage>>>> packets;
        std::string error;
    };

    // Replays the current image through a new chain, so it can be called repeatedly while
    // recording goes on. An exception ends the loop but keeps the packets read so far.
    TReadBack readBack()
    {
        TReadBack result;
        TReplayChain chain;
        chain.device.append(recorder.toByteArray());
        try {
            result.metadata = chain.pProcessor->getMetadata();
            while (chain.pProcessor->hasNextPacket()) {
                // The packet's time is taken before processNextPacket moves on, and the list's old
                // size marks where this packet's messages begin.
                const std::size_t before = chain.serverMessages.size();
                const quint64 time = chain.pProcessor->getNextPacketInfo().timestamp;
                chain.pProcessor->processNextPacket();
                result.packets.push_back(
                    {time, {chain.serverMessages.begin() + static_cast<long>(before), chain.serverMessages.end()}});
            }
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        return result;
    }

    std::vector<quint64> packetTimes()
    {
        std::vector<quint64> times;
        // The loop's reference to a member of the returned temporary keeps the whole result alive
        // until the loop ends. A read error is not passed on here.
        for (const auto& packet : readBack().packets)
            times.push_back(packet.first);
        return times;
    }
};

TEST_F(TRecorderFixture, EmptyImageIsTheHeaderAlone)
{
    const QByteArray image = recorder.toByteArray();
    ASSERT_GE(image.size(), 5);
    EXPECT_EQ(image.left(3), QByteArray("dmp"));
    // Three magic bytes and a two-byte length, low byte first, make the 5; nothing may follow the
    // header. The quint8 casts keep bytes of 0x80 and above from turning negative where char is
    // signed.
    EXPECT_EQ(image.size(), 5 + static_cast<quint8>(image.at(3)) + (static_cast<quint8>(image.at(4)) << 8));
    const TReadBack read = readBack();
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.metadata.loaded);
    EXPECT_EQ(read.metadata.version, 7);
    EXPECT_EQ(read.metadata.messageFormat, 1);
    EXPECT_EQ(read.metadata.clientVersion, 1334u);
    EXPECT_EQ(read.metadata.characterName, QStringLiteral("Aldo Vance"));
    EXPECT_EQ(read.metadata.worldName, QStringLiteral("Standin"));
    EXPECT_EQ(read.metadata.assets, QStringLiteral("abc123"));
    EXPECT_EQ(read.metadata.loginValue, 0u);
    EXPECT_TRUE(read.packets.empty());
}

TEST_F(TRecorderFixture, WindowsKeepThePreviousWindowOnwardAndTimesCountFromTheFirstPacket)
{
    // The first window change comes at the first message past 10,000 ms.
    at(5000, ping(1));
    at(10000, ping(2));
    EXPECT_EQ(packetTimes(), (std::vector<quint64>{0, 5000}));
    at(10001, ping(3));
    at(15000, ping(4));
    // 25,000 is more than 10,000 past 10,001, so a third window opens and the first, holding 5,000
    // and 10,000, is dropped.
    at(25000, ping(5));
    // Kept: stamped 10,001 or later, written from 0.
    EXPECT_EQ(packetTimes(), (std::vector<quint64>{0, 4999, 14999}));
    // Replayed messages take the written packet times.
    const TReadBack read = readBack();
    ASSERT_EQ(read.packets.size(), 3u);
    EXPECT_EQ(read.packets[1].second.at(0)->meta_data().receive_time(), 4999u);
    EXPECT_EQ(read.metadata.timestamp, QDateTime::fromMSecsSinceEpoch(10001).toLocalTime().addMSecs(-1));
}

// Two unnumbered messages form one packet at 0, stamped by the first of them; the numbered one
// opens the next packet at 250.
TEST_F(TRecorderFixture, FirstMessagesWithoutSequenceNumberStampTheirOwnTime)
{
    at(1767225600000, ping(std::nullopt));
    at(1767225600100, ping(std::nullopt));
    at(1767225600250, ping(1));
    EXPECT_EQ(packetTimes(), (std::vector<quint64>{0, 250}));
}

TEST_F(TRecorderFixture, MessagesOfOneSequenceNumberFormOnePacket)
{
    at(100, ping(7));
    at(150, ping(7));
    // An unset number differs from 7, so 200 opens a new packet, which 250 joins. Counted from
    // 100, the three packets start at 0, 100 and 200.
    at(200, ping(std::nullopt));
    at(250, ping(std::nullopt));
    at(300, ping(8));
    const TReadBack read = readBack();
    ASSERT_EQ(read.packets.size(), 3u);
    EXPECT_EQ(read.packets[0].second.size(), 2u);
    EXPECT_EQ(read.packets[1].first, 100u);
    EXPECT_EQ(read.packets[1].second.size(), 2u);
    EXPECT_EQ(read.packets[2].first, 200u);
    // The shared message keeps its own metadata.
    const auto pMessage = ping(9);
    at(400, pMessage);
    EXPECT_FALSE(pMessage->meta_data().has_receive_time());
}

TEST_F(TRecorderFixture, LoginValueAndBlankedSecondaryToken)
{
    at(100, ping(1));
    EXPECT_EQ(readBack().metadata.loginValue, 0u);
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    pLogin->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    pLogin->MutableExtension(pp::gameserver_message_login_success)->set_player_creature_id(0x10000001);
    at(200, pLogin);
    auto pReady = std::make_shared<pp::GameserverMessage>();
    pReady->set_type(pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION);
    pReady->MutableExtension(pp::gameserver_message_ready_for_secondary_connection)->set_secondary_token("s3cret");
    at(300, pReady);
    const TReadBack read = readBack();
    EXPECT_EQ(read.metadata.loginValue, 0x10000001u);
    // Neither the login nor the ready message has a sequence number, so both go into the second
    // packet, login at index 0 and ready at 1.
    ASSERT_EQ(read.packets.size(), 2u);
    const auto& pReplayed = read.packets[1].second.at(1);
    ASSERT_EQ(pReplayed->type(), pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION);
    EXPECT_EQ(pReplayed->GetExtension(pp::gameserver_message_ready_for_secondary_connection).secondary_token(), "");
    EXPECT_FALSE(recorder.toByteArray().contains("s3cret"));
    // The session's own message keeps its token.
    EXPECT_EQ(pReady->GetExtension(pp::gameserver_message_ready_for_secondary_connection).secondary_token(), "s3cret");
    // Later windows take their header from the template: the value stays.
    at(10001, ping(2));
    // This third window drops the one holding the login message, so the value can only come from
    // the header.
    at(25000, ping(3));
    EXPECT_EQ(readBack().metadata.loginValue, 0x10000001u);
}

TEST_F(TRecorderFixture, OversizedMessagesAndPayloadsStayWithinTheFormat)
{
    // Every message gets sequence number 3, so only size can split the packets.
    const auto text = [](int size) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_MESSAGE);
        pMessage->mutable_meta_data()->set_sequence_number(3);
        pMessage->MutableExtension(pp::gameserver_message_message)
            ->set_text(std::string(static_cast<size_t>(size), 'x'));
        return pMessage;
    };
    // A record's length field has two bytes, at most 65,535, so 70,000 cannot be stored: the
    // message is left out and no packet appears.
    at(100, text(70000));
    EXPECT_TRUE(readBack().packets.empty());
    // Three messages of 30,000 bytes in one network packet: two records fit.
    at(200, text(30000));
    at(200, text(30000));
    at(200, text(30000));
    const TReadBack read = readBack();
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.packets.size(), 2u);
    EXPECT_EQ(read.packets[0].second.size(), 2u);
    EXPECT_EQ(read.packets[1].second.size(), 1u);
    // Splitting for size must not shift the time: both packets hold messages that arrived at 200.
    EXPECT_EQ(read.packets[0].first, read.packets[1].first);
}

TEST_F(TRecorderFixture, HeaderTextsAreCutTo255Bytes)
{
    // Starting again replaces the names from SetUp. The letters take one byte each, so 300 of them
    // become 255.
    recorder.startRecording({QString(300, QLatin1Char('a')), QStringLiteral("W"), QString()});
    at(100, ping(1));
    const TReadBack read = readBack();
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.metadata.characterName, QString(255, QLatin1Char('a')));
    // Finding the packet shows that the header's length matches the shortened text.
    EXPECT_EQ(read.packets.size(), 1u);
}

} // namespace orvan::sessiondump::test
