// A list of playable session dumps with the address, size, duration and
// hints document of each, and the one to play automatically; and a loader
// that parses a downloaded catalogue and announces it.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace orvan::sessiondump {

struct TSessiondumpCatalogEntry
{
    QUrl url;
    QUrl hintsUrl;
    int fileSize = 0;
    qint64 duration = 0;
    bool hasHints = false;
};

class TSessiondumpCatalog
{
public:
    // Appends the document's entries; sets the autoplay index when the key
    // is there (-1 when it is no number). Nothing is validated.
    void parse(const QJsonDocument& document);

    const std::vector<TSessiondumpCatalogEntry>& entries() const { return m_Entries; }
    int autoplayIndex() const { return m_AutoplayIndex; }

private:
    std::vector<TSessiondumpCatalogEntry> m_Entries;
    int m_AutoplayIndex = -1;
};

class TSessiondumpCatalogLoader : public QObject
{
    Q_OBJECT

signals:
    void catalogAvailable(std::shared_ptr<orvan::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);

public slots:
    // Match the download pool's success and failed signals.
    void onDownloadSuccess(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
};

} // namespace orvan::sessiondump
