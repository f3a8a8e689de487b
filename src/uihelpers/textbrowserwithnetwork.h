// A text browser whose images and other remote resources come from the
// download pool: an unknown http(s) resource is requested, and the page is
// laid out again when it arrives.
#pragma once

#include <QNetworkReply>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <map>
#include <memory>

namespace shared {

class TDownloadPool;

class QTextBrowserWithNetwork : public QTextBrowser
{
    Q_OBJECT

public:
    explicit QTextBrowserWithNetwork(std::shared_ptr<TDownloadPool> downloadPool, QWidget* parent = nullptr);
    ~QTextBrowserWithNetwork() override;

    QVariant loadResource(int type, const QUrl& name) override;

private slots:
    // NOLINTNEXTLINE(readability-identifier-naming): the published slot parameter names
    void onDownloadFinished(QUrl Url, QByteArray Data);
    // NOLINTNEXTLINE(readability-identifier-naming): the published slot parameter names
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);

private:
    std::shared_ptr<TDownloadPool> m_pDownloadPool;
    std::map<QUrl, QVariant> m_Resources;
    // Only what this browser asked for: the pool is shared by the whole
    // client, and keeping every download would only grow.
    QSet<QUrl> m_RequestedUrls;
};

} // namespace shared
