/*
 * Passes the numbers of two server messages to the unjustified-points storage, each cut off at 255
 * first. Both slots work alike: without a storage they drop the message, otherwise they make one
 * setter call and log a standard exception instead of letting it leave the slot.
 */
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"

#include "creatures/creatureslogging.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace orvan::creatures {

namespace {

// Has to run before the storage's own narrowing, which keeps the low 8 bits: 300 becomes 255 here,
// but would be stored as 44 without this step.
std::uint32_t saturatedByte(std::uint32_t value)
{
    return std::min<std::uint32_t>(value, 255);
}

} // namespace

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const orvan::protobuf::protocol::GameserverMessageUnjustifiedPoints& message)
{
    if (!m_pStorage)
        return;
    try {
        // All seven parameters have the same type, so the compiler cannot notice a swapped pair:
        // progress comes before kills for each period, and the skull duration last.
        m_pStorage->setUnjustifiedPoints(
            saturatedByte(message.day().progress()), saturatedByte(message.day().kills_to_next_skull()),
            saturatedByte(message.week().progress()), saturatedByte(message.week().kills_to_next_skull()),
            saturatedByte(message.month().progress()), saturatedByte(message.month().kills_to_next_skull()),
            saturatedByte(message.skull_duration()));
    } catch (const std::exception& error) {
        qCWarning(lcCreature) << "Handling the unjustified points failed:" << error.what();
    }
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const orvan::protobuf::protocol::GameserverMessagePvpSituations& message)
{
    if (!m_pStorage)
        return;
    try {
        // The setter emits its signal, so an exception from a directly connected receiver also
        // ends up in the handler below, after the count has been stored.
        m_pStorage->setOpenPvpSituations(saturatedByte(message.count()));
    } catch (const std::exception& error) {
        qCWarning(lcCreature) << "Handling the open PvP situations failed:" << error.what();
    }
}

} // namespace orvan::creatures
