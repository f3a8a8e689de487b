// Downloads one session dump into a temporary file and reads the file while
// it grows, through two reading chains: the preprocessing chain walks every
// record as the bytes come in and announces it undecoded; the replay chain
// decodes messages only when the player asks it to advance to a replay time,
// within a time budget. A reading error stops reading and is reported as a
// loading error, never thrown out of a slot.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "protocol/messagequeue/messagepointers.h"
#include "sessiondump/sessiondumpinfo.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;

namespace shared {
class TClockService;
class TNetworkAccessManagerAuthenticationHandler;
} // namespace shared

namespace orvan::protocol {
class TProtocolMessageQueue;
}

namespace orvan::sessiondump {

class TSessiondumpAsyncLoader : public QObject
{
    Q_OBJECT

public:
    using TTranslatorSettings = orvan::appearances::TObjectTypeCategories;
    // Packets preprocessed in one chunk step, and bytes taken from the reply.
    static constexpr int packetsPerChunk = 1001;
    static constexpr qint64 bytesPerChunk = 1048576;

    TSessiondumpAsyncLoader(const QUrl& url, const TTranslatorSettings& settings);
    ~TSessiondumpAsyncLoader() override;

    virtual void startLoading();
    virtual void createReplayChain(const TTranslatorSettings& settings);
    virtual void createReplayChain();
    virtual TSessiondumpMetadata getMetadata() const;
    // Decodes the packets stamped before target while the budget lasts. True
    // when nothing before target waits any more (or reading has stopped);
    // false when the budget ran out first.
    virtual bool processUntil(qint64 target, qint64 budget);
    virtual qint64 getLastProcessedTime() const;
    virtual qint64 getNextPacketTime() const;
    // A packet record's file position.
    virtual void seekTo(quint32 position);

    const QUrl& url() const { return m_Url; }
    bool isDownloadFinished() const { return m_DownloadFinished; }
    bool hasStoppedReading() const { return m_ReadingStopped; }
    // Bytes written to the temporary file so far.
    qint64 downloadedBytes() const { return m_TemporaryFile.size(); }

signals:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(
        orvan::sessiondump::TSessiondumpPacketInfo PacketInfo, orvan::sessiondump::TSessiondumpMessageInfo MessageInfo,
        orvan::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(orvan::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(orvan::protobuf::TGameclientMessagePointer pGameclientMessage);

private slots:
    void downloadProgress(qlonglong BytesReceived, qlonglong BytesTotal);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();
    void
    onSessiondumpNewMessage(orvan::sessiondump::TSessiondumpPacketInfo PacketInfo,
                            orvan::sessiondump::TSessiondumpMessageInfo MessageInfo,
                            orvan::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
                                RawMessageBytesReaderFunction);

private:
    void processChunk();
    void stopReading(const char* what, const std::exception& error);
    void startChunkTimer();

    QUrl m_Url;
    TTranslatorSettings m_Settings;
    std::unique_ptr<::shared::TClockService> m_pClock;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    QPointer<QNetworkReply> m_pReply;
    std::unique_ptr<::shared::TNetworkAccessManagerAuthenticationHandler> m_pAuthenticationHandler;
    QTimer m_ChunkTimer;
    QTemporaryFile m_TemporaryFile;

    std::shared_ptr<QFile> m_pPreprocessingFile;
    std::shared_ptr<TSessiondumpProcessor> m_pPreprocessingProcessor;

    std::shared_ptr<QFile> m_pReplayFile;
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReplayByteReader;
    std::shared_ptr<orvan::protocol::TProtocolMessageQueue> m_pReplayQueue;
    std::shared_ptr<TSessiondumpProcessor> m_pReplayProcessor;

    TSessiondumpMetadata m_Metadata;
    qint64 m_LastProcessedTime = 0;
    qint64 m_NextPacketTime = 0;
    bool m_DownloadFinished = false;
    // Set by a reading error: neither chain reads again.
    bool m_ReadingStopped = false;
    // The end is announced once per pass over the file.
    bool m_EndAnnounced = false;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::sessiondump
