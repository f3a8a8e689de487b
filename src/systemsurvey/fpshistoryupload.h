// Posting the frame-rate history to the operator's statistics receiver: the
// document's shape, the uploader that posts it, and the controller whose slot
// the upload timer and the client's disconnect and close signals call.
#pragma once

#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <memory>

namespace shared {
class TJsonDocumentHttpPostSender;
}

namespace systemsurvey {

class TFPSHistory;

// {"dataType": 1, "clientID", "FPSHistory": [{"maxFPS", "minFPS",
// "averageFPS" (rounded half up), "timeStamp" "yyyy-MM-dd hh:mm:ss,zzz"}, …
// oldest first], "renderer"}.
class TFPSHistoryToJsonConverter
{
public:
    TFPSHistoryToJsonConverter();
    virtual ~TFPSHistoryToJsonConverter();

    [[nodiscard]] virtual QJsonDocument convert(const TFPSHistory& history, int renderer) const;
};

class TFPSHistoryUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    // An empty recipient is handed on as it is; the post then fails in the
    // base, which logs it.
    TFPSHistoryUploader(const QUrl& recipientUrl, std::shared_ptr<TFPSHistoryToJsonConverter> converter,
                        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender, QObject* parent = nullptr);
    ~TFPSHistoryUploader() override;

    virtual void uploadHistory(const TFPSHistory& history, int renderer);

private:
    QUrl m_RecipientUrl;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_pConverter;
};

class TFPSHistoryController : public QObject
{
    Q_OBJECT

public:
    TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> uploader, std::shared_ptr<TFPSHistory> history,
                          int renderer, QObject* parent = nullptr);
    ~TFPSHistoryController() override;

public slots:
    // Posts the samples and forgets them, whatever the post's outcome; an
    // empty history posts nothing.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_Renderer;
};

} // namespace systemsurvey
