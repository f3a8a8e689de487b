/*
 * Walks a dump in three nested levels: the outer processor picks the packets that are due, the
 * packet processor checks a payload and loops over its records, and the message processor consumes
 * one record per call. Their readers come from one TSessiondumpReader, so each level depends on
 * the one below leaving the position at the end of its record. hasNextPacket also reads the next
 * packet header, so it has to return true before getNextPacketInfo or processNextPacket is called.
 * The message format comes from the metadata and is passed down to choose the decoding path.
 */
#include "sessiondump/sessiondumpprocessors.h"

#include "network/gameservernetworkpacket.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/iodevice/iodevicereader.h"

#include <functional>
#include <stdexcept>

namespace orvan::sessiondump {

namespace {

// Replayed messages take sequence number 0 on the unprotected link.
constexpr orvan::network::TPacketSequenceNumber replaySequenceNumber = 0;
constexpr orvan::network::EConnectionType replayConnection = orvan::network::EConnectionType::Secondary;

} // namespace

// --- message processors ---------------------------------------------------------------------

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
    std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor> pServerProcessor)
    : m_pMessageReader(std::move(pMessageReader))
    , m_pServerProcessor(std::move(pServerProcessor))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

// Consumes exactly one record, whether or not it is decoded. Without a server processor the record
// is skipped, and so is a client message in a format other than 0. The packet's time stamp serves
// as the time of each message in it.
void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packetInfo)
{
    TSessiondumpMessageReader& reader = *m_pMessageReader;
    if (!reader.isHeaderRead())
        reader.readHeader();
    const TSessiondumpMessageInfo info = reader.getInfo();
    if (info.kind == serverMessageKind && m_pServerProcessor) {
        if (m_MessageFormat == 0) {
            m_pServerProcessor->processServerMessage(packetInfo.timestamp, replaySequenceNumber, replayConnection);
        } else if (m_MessageFormat == 1) {
            // The packet's time stands in the header, so the replayed message
            // carries it as its receive time.
            orvan::protocol::TRecordedMessageHeader header;
            header.m_ByteLength = info.length;
            header.m_TimeStamp = packetInfo.timestamp;
            m_pServerProcessor->processSerializedServerMessage(header, replaySequenceNumber, replayConnection);
        }
        // Tested before skipToEnd, which would hide the leftover bytes. A decoder that stopped
        // early disagrees with the recorded length, so the message is refused. A reader standing
        // just after the type byte is accepted, and the rest of that record is skipped.
        if (!reader.isAtEnd() && !reader.isAfterTypeByte())
            throw std::runtime_error("Sessiondump message was not consumed completely");
    } else if (info.kind == clientMessageKind && m_pServerProcessor && m_MessageFormat == 0) {
        m_pServerProcessor->processClientMessage(packetInfo.timestamp);
    }
    reader.skipToEnd();
}

void TSessiondumpMessageProcessor::setMessageFormat(int messageFormat)
{
    m_MessageFormat = messageFormat;
}

// The base class gets no server processor, as the override below does not decode anything.
TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TCallback callback)
    : TSessiondumpMessageProcessor(std::move(pMessageReader), nullptr)
    , m_Callback(std::move(callback))
{
}

// Treats server and client records alike and leaves the choice to the callback, which sees the
// kind in the message info.
void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packetInfo)
{
    TSessiondumpMessageReader& reader = *messageReader();
    if (!reader.isHeaderRead())
        reader.readHeader();
    const TSessiondumpMessageInfo info = reader.getInfo();
    if (!m_Callback)
        throw std::bad_function_call();
    // The bytes are read only if the callback asks for them, so a record it does not care about
    // costs no copy. The function refers to the shared reader, which has moved past this record
    // once skipToEnd has run.
    const TMessageRawBytesReaderFunction rawBytes = [&reader] { return reader.readRawBytes(); };
    m_Callback(packetInfo, info, rawBytes);
    reader.skipToEnd();
}

QByteArray TLightweightSessiondumpMessageProcessor::getRawBytes() const
{
    return {};
}

// --- packet processor -----------------------------------------------------------------------

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
    : m_pPacketReader(std::move(pPacketReader))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

// Needs a packet whose header and payload have arrived, which hasCompletePacket establishes. An
// unread header is an error here and is not read on demand.
void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead())
        throw std::runtime_error("Packet header has not been read yet");
    // Copied before the messages are processed, so getCurrentPacketInfo still describes this
    // packet after the reader has gone on to the next header.
    m_CurrentPacket = m_pPacketReader->getInfo();
    checkPayload();
    while (!m_pPacketReader->isAtEnd())
        m_pMessageProcessor->processMessage(m_CurrentPacket);
    m_pPacketReader->skipToEnd();
}

void TSessiondumpPacketProcessor::checkPayload() const
{
    // A record that ran past its packet would be read from the next packet's
    // bytes: the whole packet is refused before any of its messages is
    // processed.
    const QByteArray payload = m_pPacketReader->peekPayload();
    // Works on peeked bytes, so the reader stays at the first record for the processing that
    // follows. An empty payload passes without a single round.
    int position = 0;
    while (position < payload.size()) {
        // Room for a whole record header is checked before the kind and length bytes are accessed,
        // because QByteArray::at needs a valid index.
        if (payload.size() - position < static_cast<int>(messageRecordHeaderSize))
            throw std::runtime_error("Sessiondump message exceeds its packet");
        const char kind = payload.at(position);
        if (kind != serverMessageKind && kind != clientMessageKind)
            throw std::runtime_error("Invalid magic bytes in message header");
        // The length is stored low byte first: 0x2C followed by 0x01 gives 44 + 256 = 300. The
        // casts to quint8 matter where char is signed, as a byte of 0xC8 would otherwise count as
        // -56 and not as 200.
        const int length =
            static_cast<quint8>(payload.at(position + 1)) | (static_cast<quint8>(payload.at(position + 2)) << 8);
        position += static_cast<int>(messageRecordHeaderSize) + length;
        // A record that ends exactly at the end of the payload is valid and ends the loop.
        // Checking in each round also keeps position from growing far beyond the payload.
        if (position > payload.size())
            throw std::runtime_error("Sessiondump message exceeds its packet");
    }
}

// Can be called again and again while data arrives: it reads the header once there is one, then
// reports whether the payload is there too. False means "not yet" and leaves the packet for a
// later call.
bool TSessiondumpPacketProcessor::hasCompletePacket()
{
    if (m_pPacketReader->isPayloadAvailable())
        return true;
    if (!m_pPacketReader->isHeaderRead())
        m_pPacketReader->readHeader();
    return m_pPacketReader->isHeaderRead() && m_pPacketReader->isPayloadAvailable();
}

bool TSessiondumpPacketProcessor::isInsidePacket() const
{
    return !m_pPacketReader->isAtEnd();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::getNextPacketInfo() const
{
    if (!m_pPacketReader->isHeaderRead())
        throw std::runtime_error("Next packet header has not been read");
    return m_pPacketReader->getInfo();
}

// Describes the packet last given to processPacket, unlike getNextPacketInfo, which looks at the
// header read ahead. Before the first packet it is a default-constructed info.
TSessiondumpPacketInfo TSessiondumpPacketProcessor::getCurrentPacketInfo() const
{
    return m_CurrentPacket;
}

void TSessiondumpPacketProcessor::setMessageFormat(int messageFormat)
{
    m_pMessageProcessor->setMessageFormat(messageFormat);
}

// --- the processor --------------------------------------------------------------------------

TSessiondumpProcessor::TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
                                             std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor)
    : m_pReader(std::move(pReader))
    , m_pMetadataReader(m_pReader->getMetadataReader())
    , m_pPacketReader(m_pReader->getPacketReader())
    , m_pMessageReader(m_pReader->getMessageReader())
    , m_pPacketProcessor(std::move(pPacketProcessor))
{
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::initialize()
{
    m_pReader->open();
    getMetadata();
    // Passed on even if the header is still incomplete; getMetadata sets the format again as soon
    // as the metadata is loaded.
    m_pPacketProcessor->setMessageFormat(m_Metadata.messageFormat);
}

bool TSessiondumpProcessor::isAtEnd() const
{
    return m_pReader->isAtEnd();
}

void TSessiondumpProcessor::processUntil(quint64 timestamp)
{
    while (hasNextPacket()) {
        // The limit is inclusive. With packets at 100, 200 and 300 and a timestamp of 200, the
        // first two are processed and the third stays for a later call, its header already read.
        // The first later packet ends the loop, so the packets are expected in time order.
        if (getNextPacketInfo().timestamp > timestamp)
            return;
        processNextPacket();
    }
}

void TSessiondumpProcessor::processNextPacket()
{
    m_pPacketProcessor->processPacket();
}

// False can mean the end of the dump or just bytes that have not arrived; isAtEnd tells the two
// apart. No packet is looked for before the metadata is loaded, so the header is never taken for
// packet data.
bool TSessiondumpProcessor::hasNextPacket()
{
    if (!m_pReader || !m_pMetadataReader)
        return false;
    if (!m_pMetadataReader->isMetadataLoaded()) {
        getMetadata();
        if (!m_pMetadataReader->isMetadataLoaded())
            return false;
    }
    if (m_pReader->isAtEnd())
        return false;
    return m_pPacketProcessor->hasCompletePacket();
}

TSessiondumpPacketInfo TSessiondumpProcessor::getNextPacketInfo() const
{
    return m_pPacketProcessor->getNextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::getCurrentPacketInfo() const
{
    return m_pPacketProcessor->getCurrentPacketInfo();
}

TSessiondumpMetadata TSessiondumpProcessor::getMetadata()
{
    // Remembered before the metadata is overwritten, so the change from incomplete to loaded is
    // noticed and the format is passed on at that moment and not at each query.
    const bool wasLoaded = m_Metadata.loaded;
    m_Metadata = m_pReader->getMetadata();
    // A header that arrives after initialize still sets the message format.
    if (!wasLoaded && m_Metadata.loaded)
        m_pPacketProcessor->setMessageFormat(m_Metadata.messageFormat);
    return m_Metadata;
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::getReader() const
{
    return m_pReader;
}

// --- factory --------------------------------------------------------------------------------

TSessiondumpFactory::~TSessiondumpFactory() = default;

// The create methods are virtual, so a derived factory can supply its own parts, and
// createProcessor will use its overrides.
std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(const TByteReader& pReader)
{
    return std::make_shared<TSessiondumpMetadataReader>(pReader);
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(const TByteReader& pReader)
{
    return std::make_shared<TSessiondumpPacketReader>(pReader);
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(const TByteReader& pReader)
{
    return std::make_shared<TSessiondumpMessageReader>(pReader);
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(const TByteReader& pReader)
{
    return std::make_shared<TSessiondumpReader>(pReader, shared_from_this());
}

// The server processor may be null; the message processor then skips the records without decoding
// them.
std::shared_ptr<TSessiondumpMessageProcessor> TSessiondumpFactory::createMessageProcessor(
    const std::shared_ptr<TSessiondumpMessageReader>& pMessageReader,
    const std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor>& pServerProcessor)
{
    return std::make_shared<TSessiondumpMessageProcessor>(pMessageReader, pServerProcessor);
}

std::shared_ptr<TSessiondumpPacketProcessor>
TSessiondumpFactory::createPacketProcessor(const std::shared_ptr<TSessiondumpPacketReader>& pPacketReader,
                                           const std::shared_ptr<TSessiondumpMessageProcessor>& pMessageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(pPacketReader, pMessageProcessor);
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(
    const TByteReader& pReader,
    const std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor>& pServerProcessor)
{
    // The reader is built first because the message and packet readers are taken from it. Creating
    // separate ones here would leave the processors with header and position states of their own,
    // apart from those the TSessiondumpReader works with.
    const std::shared_ptr<TSessiondumpReader> pSessiondumpReader = createReader(pReader);
    const auto pMessageProcessor = createMessageProcessor(pSessiondumpReader->getMessageReader(), pServerProcessor);
    const auto pPacketProcessor = createPacketProcessor(pSessiondumpReader->getPacketReader(), pMessageProcessor);
    return std::make_shared<TSessiondumpProcessor>(pSessiondumpReader, pPacketProcessor);
}

} // namespace orvan::sessiondump
