// The start screen's numbers from the client web service: today's boosted
// creature and boss (cached in "boostedcreature.json" for the game day) and
// the live numbers (cached in "onlinenumbers.json" for 600 seconds, asked
// for again by a timer). Both keep only the integral, non-negative members
// they know; the cache files hold nothing else of the reply.
#pragma once

#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::game {

// What both uploaders share: the request, the cache and the values read by
// key. The subclass gives the keys, the request type, the cache file and the
// freshness rule.
class TCachedWebNumbersUploaderBase : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TCachedWebNumbersUploaderBase(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
                                  std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                  std::shared_ptr<::shared::IClockService> pClock, QString requestType,
                                  std::vector<const char*> keys);
    ~TCachedWebNumbersUploaderBase() override;

    // In the order of the keys.
    int value(std::size_t index) const { return m_Values.at(index); }

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

protected:
    virtual QJsonDocument readCache() = 0;
    virtual void writeCache(const QJsonDocument& document) = 0;
    virtual bool isCacheOutdated(const QJsonDocument& document) const = 0;
    virtual void emitValuesReceived() = 0;
    void readValues(const QJsonDocument& document);

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QUrl m_ServiceUrl;

private:
    QString m_RequestType;
    std::vector<const char*> m_Keys;
    std::vector<int> m_Values;
};

class TBoostedCreatureRequestUploader : public TCachedWebNumbersUploaderBase
{
    Q_OBJECT

public:
    TBoostedCreatureRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
                                    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                    std::shared_ptr<::shared::IClockService> pClock);

    int creatureRaceId() const { return value(0); }
    int bossRaceId() const { return value(1); }

signals:
    void boostedCreatureReceived();

protected:
    QJsonDocument readCache() override;
    void writeCache(const QJsonDocument& document) override;
    bool isCacheOutdated(const QJsonDocument& document) const override;
    void emitValuesReceived() override { emit boostedCreatureReceived(); }
};

class TLiveInformationRequestUploader : public TCachedWebNumbersUploaderBase
{
    Q_OBJECT

public:
    static constexpr qint64 freshSeconds = 600;
    static constexpr int refreshIntervalMilliseconds = 600000;

    TLiveInformationRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
                                    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                    std::shared_ptr<::shared::IClockService> pClock);

    int playersOnline() const { return value(0); }
    int twitchStreams() const { return value(1); }
    int twitchViewers() const { return value(2); }
    int youTubeStreams() const { return value(3); }
    int youTubeViewers() const { return value(4); }
    QTimer& timer() { return m_Timer; }

signals:
    void newLiveInformationReceived();

protected:
    QJsonDocument readCache() override;
    void writeCache(const QJsonDocument& document) override;
    bool isCacheOutdated(const QJsonDocument& document) const override;
    void emitValuesReceived() override { emit newLiveInformationReceived(); }

private:
    QTimer m_Timer;
};

std::shared_ptr<TBoostedCreatureRequestUploader>
makeBoostedCreatureRequestUploader(const QUrl& serviceUrl,
                                   std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                   std::shared_ptr<::shared::IClockService> pClock);
std::shared_ptr<TLiveInformationRequestUploader>
makeLiveInformationRequestUploader(const QUrl& serviceUrl,
                                   std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                   std::shared_ptr<::shared::IClockService> pClock);

} // namespace orvan::game
