#include "sessiondump/clientsessiondumprecorder.h"

#include "sessiondump/sessiondumplogging.h"
#include "shared/clock/clockservice.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <QtEndian>

#include <exception>
#include <string>
#include <utility>

namespace orvan::sessiondump {

namespace pp = orvan::protobuf::protocol;

namespace {

void appendUInt8(QByteArray& out, quint8 value)
{
    out.append(static_cast<char>(value));
}

void appendUInt16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendUInt32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The format's texts hold at most 255 Latin-1 bytes: longer ones are cut.
void appendText(QByteArray& out, const QString& text)
{
    const QByteArray latin1 = text.toLatin1().left(0xFF);
    appendUInt8(out, static_cast<quint8>(latin1.size()));
    out.append(latin1);
}

QByteArray headerBytes(const TSessiondumpMetadata& metadata)
{
    QByteArray header;
    appendUInt16(header, metadata.version);
    appendUInt32(header, metadata.clientVersion);
    appendUInt8(header, metadata.messageFormat);
    appendText(header, metadata.assets);
    appendUInt32(header,
                 metadata.timestamp.isValid() ? static_cast<quint32>(metadata.timestamp.toSecsSinceEpoch()) : 0u);
    appendText(header, metadata.worldName);
    appendUInt32(header, metadata.loginValue);
    appendText(header, metadata.characterName);
    appendUInt8(header, metadata.extraByte);
    appendText(header, metadata.extraText);
    appendUInt16(header, metadata.extraNumber1);
    appendUInt16(header, metadata.extraNumber2);
    return header;
}

} // namespace

// --- the partial dump -----------------------------------------------------------------------

void TClientPartialSessiondump::finishPacket()
{
    if (!m_Pending.isEmpty()) {
        // The appends left room to grow; a finished packet only waits to be
        // dropped or written, so it keeps no more than its bytes.
        QByteArray payload = std::move(m_Pending);
        payload.squeeze();
        m_FinishedPackets.push_back({m_CurrentSequenceNumber, m_CurrentTimestamp, std::move(payload)});
    }
    m_CurrentSequenceNumber = 0;
    m_CurrentTimestamp = 0;
    m_Pending.clear();
}

void TClientPartialSessiondump::beginPacket(quint32 sequenceNumber, qint64 timestamp)
{
    finishPacket();
    m_CurrentSequenceNumber = sequenceNumber;
    m_CurrentTimestamp = timestamp;
}

void TClientPartialSessiondump::appendMessageRecord(const QByteArray& message)
{
    const int recordSize = static_cast<int>(messageRecordHeaderSize) + message.size();
    if (m_Pending.size() + recordSize > static_cast<int>(maximumPayloadLength))
        beginPacket(m_CurrentSequenceNumber, m_CurrentTimestamp);
    appendUInt8(m_Pending, static_cast<quint8>(serverMessageKind));
    appendUInt16(m_Pending, static_cast<quint16>(message.size()));
    m_Pending.append(message);
}

void TClientPartialSessiondump::dropPacketsBefore(const TSessiondumpMetadata& metadata, qint64 timestamp)
{
    m_Metadata = metadata;
    while (!m_FinishedPackets.empty() && m_FinishedPackets.front().timestamp < timestamp)
        m_FinishedPackets.pop_front();
}

QByteArray TClientPartialSessiondump::toByteArray()
{
    finishPacket();
    const QByteArray header = headerBytes(m_Metadata);
    QByteArray image;
    image.reserve(static_cast<int>(5 + header.size() + heldBytes() + 10 * m_FinishedPackets.size()));
    image.append("dmp", 3);
    appendUInt16(image, static_cast<quint16>(header.size()));
    image.append(header);
    // Written relative to the first kept packet, not as the low 32 bits of
    // the clock: a replay plays each packet when its progress, which starts
    // at 0, reaches the packet's time, so clock times would hold it back for
    // as long as the clock had run (and wrap past 32 bits). The held packets
    // keep their clock times, which the window rule drops by.
    const qint64 first = m_FinishedPackets.empty() ? 0 : m_FinishedPackets.front().timestamp;
    for (const TPacket& packet : m_FinishedPackets) {
        appendUInt8(image, static_cast<quint8>(packetMagic));
        appendUInt32(image, static_cast<quint32>(packet.payload.size()) + 5);
        appendUInt8(image, 1);
        appendUInt32(image, static_cast<quint32>(packet.timestamp - first));
        image.append(packet.payload);
    }
    return image;
}

std::size_t TClientPartialSessiondump::heldBytes() const
{
    std::size_t bytes = static_cast<std::size_t>(m_Pending.size());
    for (const TPacket& packet : m_FinishedPackets)
        bytes += static_cast<std::size_t>(packet.payload.size());
    return bytes;
}

// --- the recorder ---------------------------------------------------------------------------

TClientSessiondumpRecorder::TClientSessiondumpRecorder(std::weak_ptr<::shared::IClockService> pClock,
                                                       qint64 windowSeconds)
    : m_pWeakClock(std::move(pClock))
    , m_WindowSeconds(windowSeconds)
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::startRecording(const TSessionRecordingDescription& description)
{
    m_pClock = m_pWeakClock.lock();
    m_pPartialDump = std::make_shared<TClientPartialSessiondump>();
    m_pPartialDump->finishPacket();
    m_MetadataTemplate.characterName = description.characterName;
    m_MetadataTemplate.worldName = description.worldName;
    m_MetadataTemplate.assets = description.assets;
    m_MetadataTemplate.clientVersion = TClientPartialSessiondump::clientVersion;
    m_MetadataTemplate.messageFormat = 1;
    m_MetadataTemplate.version = TClientPartialSessiondump::headerVersion;
    m_CurrentMetadata = m_MetadataTemplate;
    m_pPartialDump->dropPacketsBefore(m_CurrentMetadata, 0);
}

QByteArray TClientSessiondumpRecorder::toByteArray() const
{
    return m_pPartialDump ? m_pPartialDump->toByteArray() : QByteArray();
}

void TClientSessiondumpRecorder::handleAnyMessage(orvan::protobuf::TGameserverMessagePointer pMessage)
{
    // Connected to the message queue: nothing may leave this slot.
    if (!pMessage || !m_pPartialDump || !m_pClock)
        return;
    try {
        record(*pMessage);
    } catch (const std::exception& error) {
        qCCritical(lcSessiondump) << "Recording message" << pMessage->type() << "failed:" << error.what();
    }
}

void TClientSessiondumpRecorder::record(pp::GameserverMessage& message)
{
    if (message.type() == pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS) {
        const quint32 loginValue = message.GetExtension(pp::gameserver_message_login_success).player_creature_id();
        m_CurrentMetadata.loginValue = loginValue;
        m_MetadataTemplate.loginValue = loginValue;
    }

    const qint64 now = m_pClock->getMilliseconds();
    if (now > m_WindowStart + m_WindowSeconds * 1000) {
        m_PreviousWindowStart = m_WindowStart;
        m_CurrentMetadata = m_MetadataTemplate;
        m_WindowStart = now;
        m_MetadataTemplate.timestamp = m_pClock->getCurrentDateTime();
        m_pPartialDump->dropPacketsBefore(m_CurrentMetadata, m_PreviousWindowStart);
    } else if (message.type() == pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS) {
        m_pPartialDump->dropPacketsBefore(m_CurrentMetadata, m_PreviousWindowStart);
    }

    const quint32 sequenceNumber = message.has_meta_data() ? message.meta_data().sequence_number() : 0;
    // A message without a packet open begins one too: else the first
    // messages (sequence number 0, as the closed packet's) would keep the
    // closed packet's time stamp of 0.
    if (sequenceNumber != m_pPartialDump->currentSequenceNumber() || !m_pPartialDump->hasOpenPacket())
        m_pPartialDump->beginPacket(sequenceNumber, now);

    // The handlers share the message: it gets the receive time only while
    // it is serialised, and a login secret is never kept for a crash report.
    std::string bytes;
    if (message.HasExtension(pp::gameserver_message_ready_for_secondary_connection)) {
        pp::GameserverMessage copy(message);
        copy.mutable_meta_data()->set_receive_time(static_cast<quint64>(now));
        copy.MutableExtension(pp::gameserver_message_ready_for_secondary_connection)->clear_secondary_token();
        bytes = copy.SerializeAsString();
    } else {
        const bool hadMetaData = message.has_meta_data();
        const quint64 receiveTime = message.meta_data().receive_time();
        const bool hadReceiveTime = message.meta_data().has_receive_time();
        message.mutable_meta_data()->set_receive_time(static_cast<quint64>(now));
        bytes = message.SerializeAsString();
        if (!hadMetaData)
            message.clear_meta_data();
        else if (hadReceiveTime)
            message.mutable_meta_data()->set_receive_time(receiveTime);
        else
            message.mutable_meta_data()->clear_receive_time();
    }
    if (bytes.size() > maximumPayloadLength - messageRecordHeaderSize) {
        qCWarning(lcSessiondump) << "A server message of type" << message.type() << "with" << bytes.size()
                                 << "bytes is too long to record";
        return;
    }
    m_pPartialDump->appendMessageRecord(QByteArray::fromStdString(bytes));
}

} // namespace orvan::sessiondump
