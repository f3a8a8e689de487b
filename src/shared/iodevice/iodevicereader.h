// Reads the primitive values of the game protocol (integers in a fixed byte
// order, booleans, scaled decimals, byte runs, Latin-1 strings) from any
// QIODevice. Every read checks first that the whole value is there and throws
// std::runtime_error otherwise, so a message reader gets whole values or stops
// with the device positioned where the failing value begins.
#pragma once

#include "shared/iodevice/iodevicebase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QBuffer;
class QTcpSocket;

namespace orvan::shared {

class TIODeviceReader : public TIODeviceBase
{
public:
    // The reader keeps the device alive through the shared pointer; the
    // aliasing constructor of std::shared_ptr covers a device owned by
    // something else.
    TIODeviceReader(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice);
    ~TIODeviceReader() override;

    virtual quint8 readUInt8();
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    virtual qint8 readInt8();
    virtual qint16 readInt16();
    virtual qint32 readInt32();
    virtual qint64 readInt64();
    virtual QString readString8();
    virtual QString readString16();
    virtual QByteArray readBytes(qint64 count);
    virtual QByteArray peekBytes(qint64 count);
    // Reads like readBytes, but over a readable QBuffer the result points
    // into the buffer's own bytes instead of a copy; from any other device
    // the bytes are read into storage, reusing its memory, and the result
    // points there. Use it before the buffer's data or storage change, and
    // copy what is kept.
    const char* readBytesInPlace(qint64 count, QByteArray& storage);
    // Peeks like peekBytes, in place as readBytesInPlace reads.
    QByteArray peekBytesInPlace(qint64 count);
    // The next count bytes of a readable QBuffer where they lie, neither
    // copied nor consumed; null for any other device, for a count below 1 or
    // when fewer bytes remain. Valid until the buffer's data change.
    const char* peekInBuffer(qint64 count) const;
    virtual bool readBool();
    // One byte of decimal places p, then an unsigned 32-bit v:
    // (v - 2147483647) / 10^p.
    virtual double readDouble();

    virtual qint64 bytesAvailable() const;
    // Whether count bytes can be read now. Never throws.
    virtual bool isAvailable(qint64 count) const;
    // True only when no byte remains.
    virtual bool isAtEnd() const;
    virtual bool seek(qint64 position);
    virtual void skipTo(qint64 position);
    // Throws unless count bytes can be read now; every read runs it first.
    virtual void ensureAvailable(qint64 count) const;

    // Checks up to this many bytes by peeking into a per-thread scratch buffer.
    static constexpr qint64 scratchBufferSize = 1024 * 1024;

    // The decimal encoding shared with the protocol reader.
    static double decodeScaledDecimal(quint8 precision, quint32 value);

private:
    template <typename T>
    T readValue()
    {
        ensureAvailable(sizeof(T));
        T value = 0;
        *m_pStream >> value;
        return value;
    }

    QTcpSocket* m_pSocket = nullptr;
    // The device when it is a buffer: a replay reads millions of records
    // from one, and the type test costs more than the read.
    QBuffer* m_pBuffer = nullptr;
};

} // namespace orvan::shared
