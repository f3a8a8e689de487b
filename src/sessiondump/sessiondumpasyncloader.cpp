/*
 * Moves a download into a temporary file and reads that file through two chains with separate
 * positions. Reply signals and leftover work arm one timer; each timeout runs a chunk step that
 * stores the arrived bytes, then walks the packets they complete and emits their records. The
 * replay chain is built by createReplayChain, advanced by processUntil and repositioned by seekTo.
 * Both chains share m_ReadingStopped: the first error sets it, and from then on chunk steps and
 * processUntil return at once.
 */
#include "sessiondump/sessiondumpasyncloader.h"

#include "sessiondump/sessiondumplogging.h"
#include "sessiondump/sessiondumpreaders.h"

#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/clock/clockservice.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/logging/secretredaction.h"
#include "shared/webrequest/webreplyguard.h"

#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <exception>

namespace orvan::sessiondump {

namespace {

// A reader of the temporary file, which grows behind it.
std::shared_ptr<orvan::shared::TIODeviceReader> openReader(const std::shared_ptr<QFile>& pFile)
{
    // Each chain passes in its own QFile, so moving one reader leaves the other's position alone.
    // Multi-byte numbers are read as little-endian.
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pFile);
    pReader->open(QIODevice::ReadOnly);
    return pReader;
}

} // namespace

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(const QUrl& url, const TTranslatorSettings& settings)
    : m_Url(url)
    , m_Settings(settings)
{
    // Auto-removal ties the file on disk to this object's lifetime. It is opened here because a
    // QTemporaryFile has no unique name until then, and both chains open it by name.
    m_TemporaryFile.setAutoRemove(true);
    if (!m_TemporaryFile.open())
        qCCritical(lcSessiondump).noquote()
            << "Sessiondump temporary file could not be opened:" << m_TemporaryFile.errorString();
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    // Disconnecting comes before abort(), which emits errorOccurred and finished while it runs;
    // their slots would otherwise work on an object that is being destroyed.
    m_Connections.disconnectAll();
    m_ChunkTimer.stop();
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->abort();
        m_pReply->deleteLater();
    }
}

void TSessiondumpAsyncLoader::startLoading()
{
    m_pPreprocessingProcessor.reset();
    m_DownloadFinished = false;
    m_ReadingStopped = false;
    QNetworkRequest request(m_Url);
    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    m_pAuthenticationHandler = std::make_unique<::shared::TNetworkAccessManagerAuthenticationHandler>();
    m_pReply = m_pNetworkAccessManager->get(request);
    ::shared::guardWebReply(m_pReply, ::shared::EWebRequestKind::Recording);

    m_pClock = std::make_unique<::shared::TClockService>();

    m_Connections.add(
        connect(m_pReply.data(), &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress));
    // Progress is reported at most every few hundred milliseconds; every
    // arrival of bytes schedules a chunk step.
    m_Connections.add(connect(m_pReply.data(), &QNetworkReply::readyRead, this, [this] { startChunkTimer(); }));
    m_Connections.add(
        connect(m_pReply.data(), &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished));
    m_Connections.add(
        connect(m_pReply.data(), &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError));
    m_Connections.add(connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired,
                              m_pAuthenticationHandler.get(),
                              &::shared::TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired));

    // A zero interval fires once the event loop has handled its waiting events, so long recordings
    // do not block it. Being single-shot, the timer stays idle after a step unless something arms
    // it again.
    m_ChunkTimer.setInterval(0);
    m_ChunkTimer.setSingleShot(true);
    m_Connections.add(connect(&m_ChunkTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk));

    // The chain is built while the file may still be empty; processChunk keeps asking it for the
    // header until that has arrived.
    m_pPreprocessingFile = std::make_shared<QFile>(m_TemporaryFile.fileName());
    const auto pByteReader = openReader(m_pPreprocessingFile);
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(pByteReader);
    // The callback receives a function for reading the raw bytes, not a decoded message, and
    // passes it on through the signal.
    const auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pReader->getMessageReader(),
        [this](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
               const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& rawBytes) {
            onSessiondumpNewMessage(packet, message, rawBytes);
        });
    const auto pPacketProcessor = pFactory->createPacketProcessor(pReader->getPacketReader(), pMessageProcessor);
    m_pPreprocessingProcessor = std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
}

// Merges requests: ten readyRead signals before the next timeout lead to one chunk step, because a
// running timer is left alone.
void TSessiondumpAsyncLoader::startChunkTimer()
{
    if (!m_ChunkTimer.isActive() && !m_ReadingStopped)
        m_ChunkTimer.start();
}

void TSessiondumpAsyncLoader::downloadProgress(qlonglong, qlonglong)
{
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    // A reply found too large only as it finished was not aborted, so no
    // error was reported for it.
    if (!m_ReadingStopped && m_pReply && m_pReply->error() == QNetworkReply::NoError &&
        ::shared::webReplyError(m_pReply) != QNetworkReply::NoError)
        downloadError(::shared::webReplyError(m_pReply));
    if (m_ReadingStopped) {
        // The load already ended with its error: the download is over, and
        // nothing announces it as loaded.
        if (m_pReply) {
            m_pReply->deleteLater();
            m_pReply = nullptr;
        }
        m_DownloadFinished = true;
        return;
    }
    // The network is done, but bytes may still sit in the reply, so processChunk decides when the
    // download counts as finished.
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError networkError)
{
    if (m_ReadingStopped)
        return;
    // An error ends the load once, as an error: no chunk step reads on, and
    // the reply's end that follows is not a finished load.
    m_ReadingStopped = true;
    m_NextPacketTime = noTime;
    m_ChunkTimer.stop();
    const QString errorString = m_pReply ? ::shared::webReplyErrorText(m_pReply) : QString();
    // The guarded reply can hold an error where Qt's own code shows none, as with a reply that is
    // too large, so its code replaces the one passed in.
    if (m_pReply)
        networkError = ::shared::webReplyError(m_pReply);
    qCDebug(lcSessiondump).noquote() << "QNetworkReply::error"
                                     << ::shared::networkErrorForLog(networkError,
                                                                     ::shared::webReplyHttpStatus(m_pReply))
                                     << errorString;
    emit sessiondumpLoadingError(errorString);
}

// Ends reading after an exception in either chain. The state is settled before the signal goes
// out, so a directly connected receiver that calls processUntil gets true at once instead of
// reading again.
void TSessiondumpAsyncLoader::stopReading(const char* what, const std::exception& error)
{
    m_ReadingStopped = true;
    m_ChunkTimer.stop();
    m_NextPacketTime = noTime;
    qCCritical(lcSessiondump).noquote() << what << "of sessiondump" << ::shared::addressForLog(m_Url)
                                        << "failed:" << error.what();
    emit sessiondumpLoadingError(QString::fromUtf8(error.what()));
}

// Keeps reader exceptions inside the slot, because Qt does not support throwing through its signal
// delivery.
void TSessiondumpAsyncLoader::processNextChunk()
{
    if (m_ReadingStopped)
        return;
    try {
        processChunk();
    } catch (const std::exception& error) {
        stopReading("Preprocessing", error);
    }
}

// One step stores at most bytesPerChunk bytes, looks for the header, walks at most packetsPerChunk
// packets and then either closes the download or arms the timer for more. An exception leaves
// through processNextChunk.
void TSessiondumpAsyncLoader::processChunk()
{
    if (m_pReply && m_pReply->isOpen() && m_pReply->error() == QNetworkReply::NoError) {
        // Read within the size limit: Qt's progress reports come too seldom
        // to stop a fast recording near it.
        const QByteArray bytes = ::shared::readWebReply(m_pReply, bytesPerChunk);
        // A reply found too large here has reported its error when it was
        // aborted; one that had already finished reports it now.
        if (!m_ReadingStopped && m_pReply && ::shared::webReplyError(m_pReply) != QNetworkReply::NoError)
            downloadError(::shared::webReplyError(m_pReply));
        // An abort during the read runs the error and finished slots within that call, which can
        // set m_ReadingStopped and clear m_pReply. The bytes just read are then dropped.
        if (m_ReadingStopped)
            return;
        if (!bytes.isEmpty()) {
            m_TemporaryFile.write(bytes);
            // The chains read through other file handles and see nothing that is still in this
            // object's write buffer.
            m_TemporaryFile.flush();
        }
    }
    if (!m_pPreprocessingProcessor)
        return;

    // Once copied, the header stays loaded, so the signal is emitted once. It goes out before the
    // packets of the same step are walked.
    if (!m_Metadata.loaded) {
        const TSessiondumpMetadata metadata = m_pPreprocessingProcessor->getMetadata();
        if (metadata.loaded) {
            m_Metadata = metadata;
            qCInfo(lcSessiondump).noquote()
                << QStringLiteral("Sessiondump read:\nWorldName: %1\nTimestamp:%2\nHeader length:%3\nCharacter:%4")
                       .arg(m_Metadata.worldName,
                            QLocale::system().toString(m_Metadata.timestamp, QLocale::ShortFormat),
                            QString::number(m_Metadata.headerLength), m_Metadata.characterName);
            emit sessiondumpMetadataLoaded();
        }
    }

    // The limit is tested only when another packet waits. With 2500 waiting packets the steps take
    // 1001, 1001 and 498, and the last one does not arm the timer here.
    int packets = 0;
    while (m_pPreprocessingProcessor->hasNextPacket()) {
        if (packets == packetsPerChunk) {
            startChunkTimer();
            break;
        }
        m_pPreprocessingProcessor->processNextPacket();
        ++packets;
    }

    // The download is over when the reply has finished and is drained: 2.5 MiB buffered in a
    // finished reply need at least three steps. finished() speaks for the download alone, as
    // packets beyond the step's limit may still wait. Clearing m_pReply keeps later steps from
    // emitting it again.
    if (m_pReply) {
        if (m_pReply->bytesAvailable() == 0 && m_pReply->isFinished()) {
            m_pReply->deleteLater();
            m_pReply = nullptr;
            m_DownloadFinished = true;
            emit finished();
        } else if (m_pReply->bytesAvailable() > 0 && m_pReply->error() == QNetworkReply::NoError) {
            startChunkTimer();
        }
    }
}

void TSessiondumpAsyncLoader::onSessiondumpNewMessage(
    TSessiondumpPacketInfo packetInfo, TSessiondumpMessageInfo messageInfo,
    TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction rawMessageBytesReaderFunction)
{
    emit preprocessingMessageAvailable(packetInfo, messageInfo, rawMessageBytesReaderFunction);
}

void TSessiondumpAsyncLoader::createReplayChain()
{
    createReplayChain(m_Settings);
}

// Builds the decoding path: the processor walks records, the translator decodes them and the queue
// hands the messages to this object's signals. Translator and processor share one byte reader and
// therefore one file position.
void TSessiondumpAsyncLoader::createReplayChain(const TTranslatorSettings& settings)
{
    m_pReplayFile = std::make_shared<QFile>(m_TemporaryFile.fileName());
    m_pReplayByteReader = openReader(m_pReplayFile);
    const auto pTranslator = std::make_shared<orvan::protocol::TProtobufServerMessageTranslator>(
        settings, std::make_shared<orvan::protocol::TProtocolReader>(m_pReplayByteReader));
    m_pReplayQueue = std::make_shared<orvan::protocol::TProtocolMessageQueue>(nullptr);
    connect(m_pReplayQueue.get(), &orvan::protocol::TProtocolMessageQueue::receivedMessage, this,
            &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    connect(m_pReplayQueue.get(), &orvan::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, this,
            &TSessiondumpAsyncLoader::gameclientMessageAvailable);
    const auto pServerProcessor =
        std::make_shared<orvan::protocol::TProtocolServerMessageProcessor>(pTranslator, m_pReplayQueue, false);
    m_pReplayProcessor =
        std::make_shared<TSessiondumpFactory>()->createProcessor(m_pReplayByteReader, pServerProcessor);
    // A failure here stops the preprocessing chain as well, since both obey the same flag.
    try {
        m_pReplayProcessor->initialize();
    } catch (const std::exception& error) {
        stopReading("Opening the replay", error);
    }
}

TSessiondumpMetadata TSessiondumpAsyncLoader::getMetadata() const
{
    return m_Metadata;
}

// The target is exclusive. With packets at 100, 200 and 300 and a target of 200, the first is
// decoded, the last processed time becomes 100 and the next packet time 200.
bool TSessiondumpAsyncLoader::processUntil(qint64 target, qint64 budget)
{
    // True also means there is nothing to wait for, so a caller repeating the call until it
    // succeeds does not loop forever after an error.
    if (m_ReadingStopped || !m_pReplayProcessor)
        return true;
    try {
        // The clock exists from startLoading on; without it the budget is not applied.
        const qint64 start = m_pClock ? m_pClock->getMilliseconds() : 0;
        while (m_pReplayProcessor->hasNextPacket()) {
            const qint64 next = static_cast<qint64>(m_pReplayProcessor->getNextPacketInfo().timestamp);
            m_NextPacketTime = next;
            if (next >= target)
                return true;
            m_pReplayProcessor->processNextPacket();
            m_LastProcessedTime = next;
            // The budget is checked after a packet, so even a budget of 0 makes progress by one
            // packet per call.
            if (m_pClock && m_pClock->getMilliseconds() - start > budget)
                return false;
        }
        m_NextPacketTime = noTime;
        // A chain that caught up with a file still downloading waits for more.
        if (m_DownloadFinished && m_pReplayByteReader->isAtEnd() && !m_EndAnnounced) {
            // Set before the emit, so a receiver that seeks back from within the signal leaves the
            // flag cleared for the next pass.
            m_EndAnnounced = true;
            emit sessiondumpFinished();
        }
        return true;
    } catch (const std::exception& error) {
        stopReading("Replaying", error);
        return true;
    }
}

qint64 TSessiondumpAsyncLoader::getLastProcessedTime() const
{
    return m_LastProcessedTime;
}

// Gives noTime after a reading error or when the replay chain has run out of packets.
qint64 TSessiondumpAsyncLoader::getNextPacketTime() const
{
    return m_NextPacketTime;
}

void TSessiondumpAsyncLoader::seekTo(quint32 position)
{
    if (!m_pReplayProcessor)
        return;
    const auto pReader = m_pReplayProcessor->getReader();
    // Both readers drop their state for the old position before the byte reader moves. The next
    // packet time keeps its old value until processUntil runs again.
    pReader->getPacketReader()->reset();
    pReader->getMessageReader()->reset();
    m_LastProcessedTime = 0;
    m_EndAnnounced = false;
    m_pReplayByteReader->seek(position);
}

} // namespace orvan::sessiondump
