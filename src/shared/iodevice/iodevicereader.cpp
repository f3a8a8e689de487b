#include "shared/iodevice/iodevicereader.h"

#include <QBuffer>
#include <QTcpSocket>

#include <limits>
#include <stdexcept>

namespace orvan::shared {

namespace {

// One buffer per thread: readers on different threads (the game connection,
// session-dump loaders) must never peek into the same memory.
char* scratchBuffer()
{
    thread_local QByteArray buffer(static_cast<int>(TIODeviceReader::scratchBufferSize), Qt::Uninitialized);
    return buffer.data();
}

} // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice)
    : TIODeviceBase(byteOrder, std::move(pDevice))
    , m_pSocket(qobject_cast<QTcpSocket*>(m_pDevice.get()))
    , m_pBuffer(qobject_cast<QBuffer*>(m_pDevice.get()))
{
}

TIODeviceReader::~TIODeviceReader() = default;

quint8 TIODeviceReader::readUInt8()
{
    return readValue<quint8>();
}

quint8 TIODeviceReader::peekUInt8()
{
    ensureAvailable(1);
    char value = 0;
    m_pDevice->peek(&value, 1);
    return static_cast<quint8>(value);
}

quint16 TIODeviceReader::readUInt16()
{
    return readValue<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readValue<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readValue<quint64>();
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    return static_cast<qint16>(readUInt16());
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

QString TIODeviceReader::readString8()
{
    const quint8 length = readUInt8();
    return QString::fromLatin1(readBytes(length));
}

QString TIODeviceReader::readString16()
{
    const quint16 length = readUInt16();
    return QString::fromLatin1(readBytes(length));
}

QByteArray TIODeviceReader::readBytes(qint64 count)
{
    if (count < 0 || count > std::numeric_limits<int>::max())
        throw std::runtime_error(
            QStringLiteral("invalid byte count (%1) at position %2").arg(count).arg(pos()).toStdString());
    ensureAvailable(count);
    QByteArray bytes(static_cast<int>(count), Qt::Uninitialized);
    if (count > 0)
        m_pStream->readRawData(bytes.data(), static_cast<int>(count));
    return bytes;
}

const char* TIODeviceReader::peekInBuffer(qint64 count) const
{
    if (!m_pBuffer || count <= 0 || !m_pBuffer->isReadable())
        return nullptr;
    const qint64 position = m_pBuffer->pos();
    const QByteArray& data = m_pBuffer->data();
    if (position < 0 || count > data.size() - position)
        return nullptr;
    return data.constData() + position;
}

const char* TIODeviceReader::readBytesInPlace(qint64 count, QByteArray& storage)
{
    if (const char* pBytes = peekInBuffer(count)) {
        // A buffer is unbuffered and random-access: skipping is seeking.
        m_pBuffer->seek(m_pBuffer->pos() + count);
        return pBytes;
    }
    if (count < 0 || count > std::numeric_limits<int>::max())
        throw std::runtime_error(
            QStringLiteral("invalid byte count (%1) at position %2").arg(count).arg(pos()).toStdString());
    ensureAvailable(count);
    // Into the storage's own memory when it has room: a caller that keeps
    // one storage reads every message without an allocation.
    storage.resize(static_cast<int>(count));
    if (count > 0)
        m_pStream->readRawData(storage.data(), static_cast<int>(count));
    return storage.constData();
}

QByteArray TIODeviceReader::peekBytesInPlace(qint64 count)
{
    if (const char* pBytes = peekInBuffer(count))
        return QByteArray::fromRawData(pBytes, static_cast<int>(count));
    return peekBytes(count);
}

QByteArray TIODeviceReader::peekBytes(qint64 count)
{
    if (count < 0 || count > std::numeric_limits<int>::max())
        throw std::runtime_error(
            QStringLiteral("invalid byte count (%1) at position %2").arg(count).arg(pos()).toStdString());
    ensureAvailable(count);
    return m_pDevice->peek(count);
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::decodeScaledDecimal(quint8 precision, quint32 value)
{
    double scale = 1.0;
    for (quint8 i = 0; i < precision; ++i)
        scale *= 10.0;
    return static_cast<double>(static_cast<qint64>(value) - 2147483647LL) / scale;
}

double TIODeviceReader::readDouble()
{
    // Both parts are checked together so that a short value consumes nothing.
    ensureAvailable(5);
    const quint8 precision = readUInt8();
    const quint32 value = readUInt32();
    return decodeScaledDecimal(precision, value);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::isAvailable(qint64 count) const
{
    if (count <= 0)
        return true;
    // A device with random access (a buffer, a file) knows its remaining
    // bytes exactly; a peek would copy them, up to a whole session-dump
    // packet, for every read.
    if (!m_pDevice->isSequential() || count > scratchBufferSize)
        return m_pDevice->bytesAvailable() >= count;
    return m_pDevice->peek(scratchBuffer(), count) == count;
}

bool TIODeviceReader::isAtEnd() const
{
    return m_pDevice->atEnd();
}

bool TIODeviceReader::seek(qint64 position)
{
    return m_pDevice->seek(position);
}

void TIODeviceReader::skipTo(qint64 position)
{
    const qint64 current = pos();
    if (position < current)
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    const qint64 count = position - current;
    ensureAvailable(count);
    if (count <= 0)
        return;
    // A buffer is unbuffered and random-access: skipping is seeking.
    if (m_pBuffer)
        m_pBuffer->seek(position);
    else
        m_pDevice->skip(count);
}

void TIODeviceReader::ensureAvailable(qint64 count) const
{
    if (m_pSocket && m_pSocket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
    if (!isAvailable(count))
        throw std::runtime_error(
            QStringLiteral("not enough bytes (%1) available at position %2").arg(count).arg(pos()).toStdString());
}

} // namespace orvan::shared
