// The in-memory byte stream between the payload layer and the message
// readers: decrypted payloads are appended at the end, messages are read from
// the current position, and what was read is dropped once per packet.
#pragma once

#include <QBuffer>
#include <QByteArray>

namespace orvan::network {

class TUnencryptedRawMessageStream : public QBuffer
{
    Q_OBJECT

public:
    explicit TUnencryptedRawMessageStream(QObject* pParent = nullptr);
    ~TUnencryptedRawMessageStream() override;

    // Writes at the end; unread bytes and the read position stay.
    virtual void appendData(const QByteArray& bytes);
    // Drops every byte before the position and seeks to 0.
    virtual void discardReadData();
    virtual QByteArray readAllData();
    // Drops every byte, read or not, and seeks to 0.
    virtual void clearData();
};

} // namespace orvan::network
