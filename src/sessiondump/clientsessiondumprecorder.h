// The live session's recording of its received server messages: a partial
// session dump (header version 7, message format 1) that always covers the
// last one to two windows of the session, for the ".session" companion of a
// crash report.
#pragma once

#include "protocol/messagequeue/messagepointers.h"
#include "sessiondump/sessiondumpinfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::sessiondump {

// The header fields that the session description gives a recording.
struct TSessionRecordingDescription
{
    QString characterName;
    QString worldName;
    QString assets;
};

class TClientPartialSessiondump
{
public:
    struct TPacket
    {
        quint32 sequenceNumber = 0;
        qint64 timestamp = 0;
        // The packet's message records.
        QByteArray payload;
    };

    static constexpr quint16 headerVersion = 7;
    static constexpr quint32 clientVersion = 1334;

    // Closes the packet being recorded, if it holds a record.
    void finishPacket();
    void dropPacketsBefore(const TSessiondumpMetadata& metadata, qint64 timestamp);
    // The complete file image; the recording goes on. Time stamps count from
    // the image's first packet.
    QByteArray toByteArray();

    // Begins a packet of this sequence number at this clock time.
    void beginPacket(quint32 sequenceNumber, qint64 timestamp);
    // Appends one "m" record; a record that would push the payload past what
    // the format holds closes the packet and opens the next one at the same
    // time stamp.
    void appendMessageRecord(const QByteArray& message);

    quint32 currentSequenceNumber() const { return m_CurrentSequenceNumber; }
    bool hasOpenPacket() const { return !m_Pending.isEmpty(); }
    const std::deque<TPacket>& finishedPackets() const { return m_FinishedPackets; }
    const TSessiondumpMetadata& metadata() const { return m_Metadata; }
    std::size_t heldBytes() const;

private:
    quint32 m_CurrentSequenceNumber = 0;
    qint64 m_CurrentTimestamp = 0;
    QByteArray m_Pending;
    TSessiondumpMetadata m_Metadata;
    std::deque<TPacket> m_FinishedPackets;
};

class TClientSessiondumpRecorder : public QObject
{
    Q_OBJECT

public:
    TClientSessiondumpRecorder(std::weak_ptr<::shared::IClockService> pClock, qint64 windowSeconds);
    ~TClientSessiondumpRecorder() override;

    virtual void startRecording(const TSessionRecordingDescription& description);

    const std::shared_ptr<TClientPartialSessiondump>& partialDump() const { return m_pPartialDump; }
    // Safe to call at any time; empty before startRecording.
    QByteArray toByteArray() const;

public slots:
    virtual void handleAnyMessage(orvan::protobuf::TGameserverMessagePointer pGameserverMessage);

private:
    void record(orvan::protobuf::protocol::GameserverMessage& message);

    std::weak_ptr<::shared::IClockService> m_pWeakClock;
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_WindowSeconds = 10;
    qint64 m_PreviousWindowStart = 0;
    qint64 m_WindowStart = 0;
    TSessiondumpMetadata m_CurrentMetadata;
    TSessiondumpMetadata m_MetadataTemplate;
    std::shared_ptr<TClientPartialSessiondump> m_pPartialDump;
};

} // namespace orvan::sessiondump
