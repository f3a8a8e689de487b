#include "sessiondump/sessiondumpreaders.h"

#include "sessiondump/sessiondumpprocessors.h"
#include "shared/iodevice/iodevicereader.h"

#include <stdexcept>

namespace orvan::sessiondump {

namespace {

constexpr qint64 fileHeaderSize = 5;

} // namespace

// --- header -------------------------------------------------------------------------------

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isMetadataLoaded() const
{
    return m_Metadata.loaded;
}

void TSessiondumpMetadataReader::readMetadata()
{
    if (!m_pReader->isOpen())
        throw std::runtime_error("Sessiondump not openend");
    if (m_Metadata.loaded)
        return;
    // The header end, not the header length, tells whether the magic has
    // been read: a length of 0 must not make the magic be read again.
    if (m_HeaderEnd == 0) {
        if (!m_pReader->isAvailable(fileHeaderSize))
            return;
        const QByteArray magic = m_pReader->readBytes(3);
        if (magic != QByteArrayLiteral("dmp"))
            throw std::runtime_error("Magic bytes of sessiondump are invalid");
        m_Metadata.headerLength = m_pReader->readUInt16();
        m_HeaderEnd = static_cast<quint64>(m_Metadata.headerLength) + fileHeaderSize;
    }
    if (m_pReader->isAvailable(m_Metadata.headerLength))
        readFields();
}

void TSessiondumpMetadataReader::readFields()
{
    orvan::shared::TIODeviceReader& reader = *m_pReader;
    TSessiondumpMetadata metadata = m_Metadata;
    metadata.version = reader.readUInt16();
    metadata.clientVersion = reader.readUInt32();
    if (metadata.version >= 6)
        metadata.messageFormat = reader.readUInt8();
    if (metadata.version >= 7)
        metadata.assets = reader.readString8();
    else if (metadata.version >= 4)
        metadata.assets = QString::number(reader.readInt32());
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(reader.readUInt32(), Qt::UTC).toLocalTime();
    metadata.worldName = reader.readString8();
    metadata.loginValue = reader.readUInt32();
    metadata.characterName = reader.readString8();
    if (metadata.version >= 5) {
        metadata.extraByte = reader.readUInt8();
        metadata.extraText = reader.readString8();
        metadata.extraNumber1 = reader.readUInt16();
        metadata.extraNumber2 = reader.readUInt16();
    }
    metadata.loaded = true;
    m_Metadata = metadata;
}

TSessiondumpMetadata TSessiondumpMetadataReader::getMetadata() const
{
    return m_Metadata;
}

quint64 TSessiondumpMetadataReader::getHeaderEnd() const
{
    return m_HeaderEnd;
}

// --- packet records -------------------------------------------------------------------------

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_Info.valid;
}

void TSessiondumpPacketReader::readHeader()
{
    if (!m_pReader->isAvailable(packetRecordHeaderSize))
        return;
    orvan::shared::TIODeviceReader& reader = *m_pReader;
    if (const char* pBytes = reader.peekInBuffer(packetRecordHeaderSize)) {
        readHeaderFromBuffer(pBytes);
        return;
    }
    TSessiondumpPacketInfo info;
    info.headerPosition = static_cast<quint64>(reader.pos());
    if (reader.readUInt8() != static_cast<quint8>(packetMagic))
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    info.length = reader.readUInt32();
    // The length counts the type and the time stamp; the payload must fit
    // the 16 bits in which it is kept.
    if (info.length < 5 || info.length - 5 > maximumPayloadLength)
        throw std::runtime_error("Sessiondump packet length is invalid");
    info.endPosition = static_cast<quint32>(reader.pos()) + info.length;
    info.type = reader.readUInt8();
    if (info.type != 1 && info.type != 2)
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    info.timestamp = reader.readUInt32();
    info.payloadPosition = static_cast<quint32>(reader.pos());
    info.payloadLength = static_cast<quint16>(info.endPosition - info.payloadPosition);
    info.valid = true;
    m_Info = info;
}

void TSessiondumpPacketReader::readHeaderFromBuffer(const char* pBytes)
{
    // The same checks as the reads field by field, the device left where
    // those would leave it when one fails.
    QIODevice& device = *m_pReader->device();
    const auto u32At = [pBytes](int at) {
        return static_cast<quint32>(static_cast<quint8>(pBytes[at])) |
               (static_cast<quint32>(static_cast<quint8>(pBytes[at + 1])) << 8) |
               (static_cast<quint32>(static_cast<quint8>(pBytes[at + 2])) << 16) |
               (static_cast<quint32>(static_cast<quint8>(pBytes[at + 3])) << 24);
    };
    TSessiondumpPacketInfo info;
    const qint64 start = device.pos();
    info.headerPosition = static_cast<quint64>(start);
    if (static_cast<quint8>(pBytes[0]) != static_cast<quint8>(packetMagic)) {
        device.seek(start + 1);
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    }
    info.length = u32At(1);
    if (info.length < 5 || info.length - 5 > maximumPayloadLength) {
        device.seek(start + 5);
        throw std::runtime_error("Sessiondump packet length is invalid");
    }
    info.endPosition = static_cast<quint32>(start + 5) + info.length;
    info.type = static_cast<quint8>(pBytes[5]);
    if (info.type != 1 && info.type != 2) {
        device.seek(start + 6);
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    }
    info.timestamp = u32At(6);
    info.payloadPosition = static_cast<quint32>(start + packetRecordHeaderSize);
    info.payloadLength = static_cast<quint16>(info.endPosition - info.payloadPosition);
    info.valid = true;
    device.seek(start + packetRecordHeaderSize);
    m_Info = info;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::getInfo() const
{
    return m_Info;
}

void TSessiondumpPacketReader::skipToEnd()
{
    m_pReader->skipTo(m_Info.endPosition);
    reset();
}

bool TSessiondumpPacketReader::isAtEnd() const
{
    return m_pReader->pos() == static_cast<qint64>(m_Info.endPosition);
}

bool TSessiondumpPacketReader::isPayloadAvailable() const
{
    return m_Info.valid && m_pReader->pos() == static_cast<qint64>(m_Info.payloadPosition) &&
           m_pReader->isAvailable(m_Info.payloadLength);
}

void TSessiondumpPacketReader::reset()
{
    m_Info = TSessiondumpPacketInfo();
}

QByteArray TSessiondumpPacketReader::peekPayload() const
{
    if (!m_Info.valid || m_Info.payloadLength == 0)
        return {};
    // Only looked at before the packet is read: no copy is needed.
    return m_pReader->peekBytesInPlace(m_Info.payloadLength);
}

// --- message records ------------------------------------------------------------------------

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_Info.valid;
}

void TSessiondumpMessageReader::readHeader()
{
    orvan::shared::TIODeviceReader& reader = *m_pReader;
    TSessiondumpMessageInfo info;
    // The kind, the length and the type byte in one look when all are
    // there: a replay reads millions of these headers.
    char copied[4];
    const char* bytes = reader.peekInBuffer(4);
    QIODevice* pDevice = reader.device();
    if (!bytes && pDevice && !pDevice->isSequential() && pDevice->peek(copied, 4) == 4)
        bytes = copied;
    if (bytes) {
        info.kind = bytes[0];
        if (info.kind != serverMessageKind && info.kind != clientMessageKind)
            throw std::runtime_error("Invalid magic bytes in message header");
        info.length = static_cast<quint16>(static_cast<quint8>(bytes[1]) | (static_cast<quint8>(bytes[2]) << 8));
        info.messageType = info.length > 0 ? static_cast<quint8>(bytes[3]) : 0;
        // Random access: skipping is seeking.
        const qint64 start = pDevice->pos() + 3;
        pDevice->seek(start);
        info.startPosition = static_cast<quint32>(start);
        info.endPosition = info.startPosition + info.length;
        info.valid = true;
        m_Info = info;
        return;
    }
    info.kind = static_cast<char>(reader.readUInt8());
    if (info.kind != serverMessageKind && info.kind != clientMessageKind)
        throw std::runtime_error("Invalid magic bytes in message header");
    info.length = reader.readUInt16();
    // An empty record has no type byte; the next record's must not be taken.
    info.messageType = info.length > 0 ? reader.peekUInt8() : 0;
    info.startPosition = static_cast<quint32>(reader.pos());
    info.endPosition = info.startPosition + info.length;
    info.valid = true;
    m_Info = info;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::getInfo() const
{
    return m_Info;
}

void TSessiondumpMessageReader::skipToEnd()
{
    m_pReader->skipTo(m_Info.endPosition);
    reset();
}

bool TSessiondumpMessageReader::isAtStart() const
{
    return m_pReader->pos() == static_cast<qint64>(m_Info.startPosition);
}

bool TSessiondumpMessageReader::isAtEnd() const
{
    return m_pReader->pos() == static_cast<qint64>(m_Info.endPosition);
}

bool TSessiondumpMessageReader::isAfterTypeByte() const
{
    return m_pReader->pos() == static_cast<qint64>(m_Info.startPosition) + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_Info = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::readRawBytes()
{
    if (!m_Info.valid)
        return {};
    return m_pReader->peekBytes(m_Info.length);
}

// --- the reader -----------------------------------------------------------------------------

TSessiondumpReader::TSessiondumpReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader,
                                       std::shared_ptr<TSessiondumpFactory> pFactory)
    : m_pReader(std::move(pReader))
    , m_pFactory(std::move(pFactory))
{
    m_pMetadataReader = m_pFactory->createMetadataReader(m_pReader);
    m_pPacketReader = m_pFactory->createPacketReader(m_pReader);
    m_pMessageReader = m_pFactory->createMessageReader(m_pReader);
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    if (m_State != Closed)
        return;
    if (!m_pReader->isOpen())
        m_pReader->open(QIODevice::ReadOnly);
    m_State = Open;
}

void TSessiondumpReader::close()
{
    m_pReader->close();
    m_State = Closed;
    m_pMetadataReader.reset();
}

bool TSessiondumpReader::isAtEnd() const
{
    return m_pReader->isAtEnd();
}

int TSessiondumpReader::getState() const
{
    return m_State;
}

TSessiondumpMetadata TSessiondumpReader::getMetadata()
{
    if (m_State == Closed)
        open();
    if (!m_pMetadataReader)
        return {};
    if (!m_pMetadataReader->isMetadataLoaded()) {
        m_pMetadataReader->readMetadata();
        if (m_pMetadataReader->isMetadataLoaded())
            m_State = MetadataLoaded;
    }
    return m_pMetadataReader->getMetadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::getMetadataReader() const
{
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::getPacketReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::getMessageReader() const
{
    return m_pMessageReader;
}

} // namespace orvan::sessiondump
