/*
 * Protobuf messages go through the handler into a storage the test also holds, and the test reads
 * the stored bytes back. The numbers in the messages can exceed the storage's 8-bit counters, so
 * plain copies and the ceiling of 255 are both checked. A signal spy on the storage counts
 * announcements: one per handled message, even when the values did not change.
 */
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan::creatures;
namespace pb = orvan::protobuf::protocol;

namespace {

class UnjustifiedPointsHandler : public ::testing::Test
{
protected:
    // Declared before m_Handler because members are initialised in declaration order and the
    // handler is built from this pointer.
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler m_Handler{m_pStorage};
};

TEST_F(UnjustifiedPointsHandler, copiesTheValuesMissingPartsAsZeroAndSaturates)
{
    // The week part is left unset on purpose; the handler must store it as zeros and not skip it.
    pb::GameserverMessageUnjustifiedPoints message;
    message.mutable_day()->set_progress(45);
    message.mutable_day()->set_kills_to_next_skull(3);
    message.mutable_month()->set_progress(1000);
    // 256 is the first value past a byte: cutting to the low byte would store 0, saturating stores
    // 255.
    message.mutable_month()->set_kills_to_next_skull(256);
    message.set_skull_duration(300);
    QSignalSpy changed(m_pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    m_Handler.handleUnjustifiedPoints(message);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pStorage->progressDay(), 45);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullDay(), 3);
    EXPECT_EQ(m_pStorage->progressWeek(), 0);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullWeek(), 0);
    EXPECT_EQ(m_pStorage->progressMonth(), 255);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullMonth(), 255);
    EXPECT_EQ(m_pStorage->skullDuration(), 255);

    // The same message again still announces a change.
    m_Handler.handleUnjustifiedPoints(message);
    EXPECT_EQ(changed.count(), 2);

    // Seven different values land in their seven places.
    pb::GameserverMessageUnjustifiedPoints full;
    full.mutable_day()->set_progress(11);
    full.mutable_day()->set_kills_to_next_skull(1);
    full.mutable_week()->set_progress(22);
    full.mutable_week()->set_kills_to_next_skull(2);
    full.mutable_month()->set_progress(33);
    full.mutable_month()->set_kills_to_next_skull(3);
    full.set_skull_duration(44);
    m_Handler.handleUnjustifiedPoints(full);
    EXPECT_EQ(m_pStorage->progressDay(), 11);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullDay(), 1);
    EXPECT_EQ(m_pStorage->progressWeek(), 22);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullWeek(), 2);
    EXPECT_EQ(m_pStorage->progressMonth(), 33);
    EXPECT_EQ(m_pStorage->fullKillsToNextSkullMonth(), 3);
    EXPECT_EQ(m_pStorage->skullDuration(), 44);
}

TEST_F(UnjustifiedPointsHandler, openSituationsSaturate)
{
    // A low-byte cut would turn 256 into 0 and 70000 into 112, so these two rows tell saturation
    // from truncation.
    const struct
    {
        std::uint32_t count;
        std::uint8_t stored;
    } cases[] = {{0, 0}, {7, 7}, {255, 255}, {256, 255}, {70000, 255}};
    QSignalSpy changed(m_pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    for (const auto& c : cases) {
        pb::GameserverMessagePvpSituations message;
        message.set_count(c.count);
        m_Handler.handlePvpSituations(message);
        EXPECT_EQ(m_pStorage->openPvpSituations(), c.stored) << c.count;
    }
    // The last three rows all store 255, yet each message is counted.
    EXPECT_EQ(changed.count(), 5);
}

} // namespace
