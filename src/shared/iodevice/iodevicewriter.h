// Writes typed values of the game protocol to a QIODevice in a fixed byte
// order; the writing counterpart of TIODeviceReader: every value written here
// is read back by the reader operation of the same kind.
#pragma once

#include "shared/iodevice/iodevicebase.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvan::shared {

class TIODeviceWriter : public TIODeviceBase
{
public:
    TIODeviceWriter(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice);
    ~TIODeviceWriter() override;

    virtual void writeUInt8(quint8 value);
    virtual void writeUInt16(quint16 value);
    virtual void writeUInt32(quint32 value);
    virtual void writeUInt64(quint64 value);
    // Length prefix, then one Latin-1 byte per UTF-16 code unit; a code unit
    // outside Latin-1 becomes "?". A text longer than the prefix can count is
    // cut to that many characters, so the prefix always matches the bytes.
    virtual void writeString8(const QString& text);
    virtual void writeString16(const QString& text);
    virtual void writeBytes(const QByteArray& bytes);
    virtual void writeBool(bool value);

    // The Latin-1 bytes written for a text (at most maxLength of them).
    static QByteArray toLatin1WithReplacement(const QString& text, int maxLength);
};

} // namespace orvan::shared
