/*
 * Turns the collected frame-rate samples into a JSON document and posts it. The controller's slot
 * starts the work: it skips an empty history, has the uploader convert and post the rest, and then
 * clears the history. The history is only read during conversion, so emptying it is left to the
 * controller.
 */
#include "systemsurvey/fpshistoryupload.h"

#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/systemsurveylogging.h"

#include <QJsonArray>
#include <QJsonObject>

#include <exception>

namespace systemsurvey {

namespace {

constexpr int kFPSHistoryDataType = 1;

// Half up, then truncated toward zero, as the receiver expects.
qint64 roundedRate(double rate)
{
    // A rate of 59.5 becomes 60 and 59.4 becomes 59; the practically zero maximum of a stretch
    // without two frames becomes 0.
    return static_cast<qint64>(rate + 0.5);
}

} // namespace

TFPSHistoryToJsonConverter::TFPSHistoryToJsonConverter() = default;
TFPSHistoryToJsonConverter::~TFPSHistoryToJsonConverter() = default;

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory& history, int renderer) const
{
    QJsonArray samples;
    for (const TFPSHistoryEntry& entry : history.entries()) {
        // The time stamp's text carries no offset from UTC, so the local time cannot be converted
        // from this document alone.
        samples.append(QJsonObject{
            {QStringLiteral("maxFPS"), roundedRate(entry.maxFPS)},
            {QStringLiteral("minFPS"), roundedRate(entry.minFPS)},
            {QStringLiteral("averageFPS"), roundedRate(entry.averageFPS)},
            {QStringLiteral("timeStamp"), entry.timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz"))},
        });
    }
    QJsonObject document;
    document.insert(QStringLiteral("dataType"), kFPSHistoryDataType);
    // The identifier is asked for at each conversion and not kept here.
    document.insert(QStringLiteral("clientID"), ::shared::anonymousClientIdForRequests());
    document.insert(QStringLiteral("FPSHistory"), samples);
    document.insert(QStringLiteral("renderer"), renderer);
    return QJsonDocument(document);
}

TFPSHistoryUploader::TFPSHistoryUploader(const QUrl& recipientUrl,
                                         std::shared_ptr<TFPSHistoryToJsonConverter> converter,
                                         std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender, QObject* parent)
    : TJsonDocumentUploaderBase(parent, std::move(sender))
    , m_RecipientUrl(recipientUrl)
    , m_pConverter(std::move(converter))
{
    Q_ASSERT(m_pConverter);
}

TFPSHistoryUploader::~TFPSHistoryUploader() = default;

void TFPSHistoryUploader::uploadHistory(const TFPSHistory& history, int renderer)
{
    qCDebug(lcFPSHistory) << "Posting" << history.size() << "frame-rate samples";
    // The document is complete before upload is called and holds its own copies of the figures, so
    // the caller may clear the history as soon as this returns.
    upload(m_RecipientUrl, m_pConverter->convert(history, renderer));
}

// The renderer number is fixed for the controller's lifetime and goes into each document it posts.
TFPSHistoryController::TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> uploader,
                                             std::shared_ptr<TFPSHistory> history, int renderer, QObject* parent)
    : QObject(parent)
    , m_pUploader(std::move(uploader))
    , m_pHistory(std::move(history))
    , m_Renderer(renderer)
{
    Q_ASSERT(m_pUploader);
    Q_ASSERT(m_pHistory);
}

TFPSHistoryController::~TFPSHistoryController() = default;

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    // Catching here lets the clearing below run after a failure too. It also keeps exceptions out
    // of Qt's signal delivery, which does not support them passing through.
    try {
        // An empty history leaves nothing to post or clear, so returning past the clear() at the
        // end is harmless.
        if (m_pHistory->size() == 0)
            return;
        m_pUploader->uploadHistory(*m_pHistory, m_Renderer);
    } catch (const std::exception& e) {
        qCCritical(lcFPSHistory) << "Posting the frame-rate history failed:" << e.what();
    }
    // Cleared whatever happened: the samples are not kept for another try.
    m_pHistory->clear();
}

} // namespace systemsurvey
