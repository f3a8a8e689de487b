#include "shared/iodevice/iodevicewriter.h"

#include <algorithm>

namespace orvan::shared {

TIODeviceWriter::TIODeviceWriter(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice)
    : TIODeviceBase(byteOrder, std::move(pDevice))
{
}

TIODeviceWriter::~TIODeviceWriter() = default;

void TIODeviceWriter::writeUInt8(quint8 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt16(quint16 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt32(quint32 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt64(quint64 value)
{
    *m_pStream << value;
}

QByteArray TIODeviceWriter::toLatin1WithReplacement(const QString& text, int maxLength)
{
    const int length = std::min(text.size(), maxLength);
    QByteArray bytes(length, Qt::Uninitialized);
    const QChar* characters = text.constData();
    for (int i = 0; i < length; ++i) {
        const ushort unit = characters[i].unicode();
        bytes[i] = unit > 0xFF ? '?' : static_cast<char>(unit);
    }
    return bytes;
}

void TIODeviceWriter::writeString8(const QString& text)
{
    const QByteArray bytes = toLatin1WithReplacement(text, 0xFF);
    writeUInt8(static_cast<quint8>(bytes.size()));
    writeBytes(bytes);
}

void TIODeviceWriter::writeString16(const QString& text)
{
    const QByteArray bytes = toLatin1WithReplacement(text, 0xFFFF);
    writeUInt16(static_cast<quint16>(bytes.size()));
    writeBytes(bytes);
}

void TIODeviceWriter::writeBytes(const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        m_pStream->writeRawData(bytes.constData(), bytes.size());
}

void TIODeviceWriter::writeBool(bool value)
{
    writeUInt8(value ? 1 : 0);
}

} // namespace orvan::shared
