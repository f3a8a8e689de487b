/*
 * Uses one QBuffer as a byte queue, where appending and reading share a single position and
 * consumed bytes go in a separate step.
 */
#include "network/unencryptedrawmessagestream.h"

namespace orvan::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream(QObject* pParent)
    : QBuffer(pParent)
{
}

TUnencryptedRawMessageStream::~TUnencryptedRawMessageStream() = default;

void TUnencryptedRawMessageStream::appendData(const QByteArray& bytes)
{
    // QBuffer has one position for reading and writing; unless it is restored, the next read would
    // start behind the new bytes.
    const qint64 readPosition = pos();
    seek(size());
    write(bytes);
    seek(readPosition);
}

void TUnencryptedRawMessageStream::discardReadData()
{
    const qint64 readPosition = pos();
    // One removal at the front per packet, not one per message.
    buffer().remove(0, static_cast<int>(readPosition));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

void TUnencryptedRawMessageStream::clearData()
{
    buffer().clear();
    seek(0);
}

} // namespace orvan::network
