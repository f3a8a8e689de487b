/*
 * Keeps a sliding window of the last 200 frame durations and uploads a JSON document when the
 * frame in its middle is far longer than the rest. onFrameDuration stores a duration, updates the
 * running sum and judges the middle frame; report then reads the same window again, so it has to
 * run before another frame is stored. The setters only keep the character and position that the
 * next document will carry. Opening a dialog empties the window, so 200 fresh frames must follow
 * before the next verdict.
 */
#include "game/fpsdropslogger.h"

#include "config/clientoptions.h"
#include "game/gamelogging.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace orvan::game {

namespace {

constexpr int kFrameSpikeDataType = 3;
// A frame counts as a spike when it is longer than this many times the mean
// of the other watched frames.
constexpr double kSpikeFactor = 10.0;

} // namespace

// The buffer is given a capacity of 200 but starts empty, so full() turns true only with the 200th
// stored frame.
FPSDropsLogger::FPSDropsLogger(const QUrl& recipientUrl, std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                               const QString& rendererName, std::shared_ptr<::shared::IClockService> clock,
                               std::shared_ptr<::shared::TJsonDocumentUploaderBase> uploader)
    : m_FrameDurations(kWatchedFrames)
    , m_RecipientUrl(recipientUrl)
    , m_pClientOptions(std::move(clientOptions))
    , m_pUploader(uploader ? std::move(uploader)
                           : std::make_shared<::shared::TJsonDocumentUploaderBase>(
                                 nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
    , m_RendererName(rendererName)
    , m_pClock(std::move(clock))
{
    Q_ASSERT(m_pClientOptions);
    Q_ASSERT(m_pClock);
    // Read in the body because m_CreationTime is declared before m_pClock: an initializer would
    // use the clock before it is set.
    m_CreationTime = m_pClock->getMilliseconds();
}

FPSDropsLogger::~FPSDropsLogger() = default;

void FPSDropsLogger::onFrameDuration(qint64 durationMilliseconds)
{
    try {
        if (m_DialogVisible)
            return;
        m_DurationSum += durationMilliseconds;
        // The oldest duration leaves the sum before push_back overwrites it; afterwards front()
        // would already be the next one and the sum would no longer match the buffer.
        if (m_FrameDurations.full())
            m_DurationSum -= m_FrameDurations.front();
        m_FrameDurations.push_back(durationMilliseconds);

        // Frames are stored before this test, so the window fills during the silent start and can
        // be judged as soon as it ends.
        const qint64 sinceCreation = m_pClock->getMilliseconds() - m_CreationTime;
        if (sinceCreation < 0 || sinceCreation < kSilentStartMilliseconds)
            return;
        if (!m_FrameDurations.full())
            return;

        // With 200 frames this is index 100, with 100 older and 99 newer frames around it. A spike
        // is therefore judged 99 frames after it was stored.
        const qint64 middle = m_FrameDurations.at(m_FrameDurations.size() / 2);
        const double meanOfOthers =
            static_cast<double>(m_DurationSum - middle) / static_cast<double>(m_FrameDurations.size() - 1);
        // With 199 other frames of 16 ms the mean is 16, so the middle frame must exceed 160 ms;
        // exactly 160 does not count.
        if (!(static_cast<double>(middle) > kSpikeFactor * meanOfOthers))
            return;
        // The mark starts at 300 ms and rises with each report, so after a spike of 400 ms only a
        // longer one is reported. It is never lowered, not even by a dialog.
        if (middle <= m_LargestReportedSpike)
            return;
        m_LargestReportedSpike = middle;
        report(middle);
    } catch (const std::exception& e) {
        qCCritical(lcFPSDropsLogger) << "Watching a frame of" << durationMilliseconds << "ms failed:" << e.what();
    }
}

void FPSDropsLogger::setCharacter(const QString& characterName, const QString& worldName)
{
    m_CharacterName = characterName;
    m_WorldName = worldName;
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    if (Visible == m_DialogVisible)
        return;
    m_DialogVisible = Visible;
    // Frames behind a dialog say nothing about the game screen: watching
    // starts afresh once it closes.
    if (Visible) {
        m_FrameDurations.clear();
        m_DurationSum = 0;
    }
}

// A report carries the latest position at the time it is built, and 0,0,0 if none was ever set.
void FPSDropsLogger::setPlayerPosition(orvan::worldmap::TWorldMapCoordinate position)
{
    m_PlayerPosition = position;
}

void FPSDropsLogger::report(qint64 spikeMilliseconds)
{
    // Must pick the same index as onFrameDuration, or the spike itself would enter one of the two
    // averages.
    const std::size_t middleIndex = m_FrameDurations.size() / 2;
    qint64 sumBefore = 0;
    qint64 sumAfter = 0;
    for (std::size_t i = 0; i < middleIndex; ++i)
        sumBefore += m_FrameDurations.at(i);
    for (std::size_t i = middleIndex + 1; i < m_FrameDurations.size(); ++i)
        sumAfter += m_FrameDurations.at(i);
    const auto countBefore = static_cast<qint64>(middleIndex);
    const auto countAfter = static_cast<qint64>(m_FrameDurations.size() - middleIndex - 1);

    using orvan::config::EClientOption;
    QJsonObject document;
    document.insert(QStringLiteral("dataType"), kFrameSpikeDataType);
    document.insert(QStringLiteral("clientID"), ::shared::anonymousClientIdForRequests());
    document.insert(QStringLiteral("playerPosition"), QStringLiteral("%1,%2,%3")
                                                          .arg(m_PlayerPosition.getX())
                                                          .arg(m_PlayerPosition.getY())
                                                          .arg(m_PlayerPosition.getZ()));
    document.insert(QStringLiteral("characterName"), m_CharacterName);
    document.insert(QStringLiteral("worldName"), m_WorldName);
    document.insert(QStringLiteral("renderer"), m_RendererName);
    document.insert(QStringLiteral("lightEffectsActive"),
                    m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled));
    document.insert(QStringLiteral("frameRateLimitActive"),
                    m_pClientOptions->getBoolOption(EClientOption::frameRateLimitEnabled));
    document.insert(QStringLiteral("frameRateLimit"), m_pClientOptions->getIntOption(EClientOption::frameRateLimit));
    document.insert(QStringLiteral("vsyncActive"), m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled));
    document.insert(QStringLiteral("durationOfSpike"), spikeMilliseconds);
    // Whole-number division drops the fraction: 1650 ms over 100 frames gives 16.
    document.insert(QStringLiteral("averageDurationBeforeSpike"), countBefore > 0 ? sumBefore / countBefore : 0);
    document.insert(QStringLiteral("averageDurationAfterSpike"), countAfter > 0 ? sumAfter / countAfter : 0);
    qCInfo(lcFPSDropsLogger) << "Reporting a frame of" << spikeMilliseconds << "ms";
    m_pUploader->upload(m_RecipientUrl, QJsonDocument(document));
}

} // namespace orvan::game
