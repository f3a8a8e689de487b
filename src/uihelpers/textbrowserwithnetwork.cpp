/*
 * Answers resource lookups from a cache of its own and fetches http(s) ones it lacks. A first
 * lookup returns nothing and asks the pool; once the data arrives it is cached and the HTML is set
 * again, so that the next lookup finds it. An address stays in m_RequestedUrls from the request
 * until its success or failure.
 */
#include "uihelpers/textbrowserwithnetwork.h"

#include "shared/downloadpool/downloadpool.h"
#include "shared/logging/secretredaction.h"
#include "shared/sharedlogging.h"
#include "shared/webrequest/webreplyguard.h"

#include <QMetaEnum>

namespace shared {

QTextBrowserWithNetwork::QTextBrowserWithNetwork(std::shared_ptr<TDownloadPool> downloadPool, QWidget* parent)
    : QTextBrowser(parent)
    , m_pDownloadPool(std::move(downloadPool))
{
    if (m_pDownloadPool) {
        connect(m_pDownloadPool.get(), &TDownloadPool::success, this, &QTextBrowserWithNetwork::onDownloadFinished);
        connect(m_pDownloadPool.get(), &TDownloadPool::failed, this, &QTextBrowserWithNetwork::onDownloadFailed);
    }
}

QTextBrowserWithNetwork::~QTextBrowserWithNetwork() = default;

QVariant QTextBrowserWithNetwork::loadResource(int type, const QUrl& name)
{
    const auto it = m_Resources.find(name);
    if (it != m_Resources.end())
        return it->second;
    const QString scheme = name.scheme();
    if (m_pDownloadPool && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        // A page may ask for the same address repeatedly while its download runs; one request is
        // enough.
        if (!m_RequestedUrls.contains(name)) {
            m_RequestedUrls.insert(name);
            m_pDownloadPool->request(name);
        }
        return QVariant();
    }
    return QTextBrowser::loadResource(type, name);
}

// NOLINTNEXTLINE(readability-identifier-naming): the published slot parameter names
void QTextBrowserWithNetwork::onDownloadFinished(QUrl Url, QByteArray Data)
{
    if (!m_RequestedUrls.remove(Url))
        return;
    // Stored before the HTML is set again: in the other order the new lookup would miss and
    // request the address once more.
    m_Resources[Url] = Data;
    setHtml(toHtml());
    updateGeometry();
}

// NOLINTNEXTLINE(readability-identifier-naming): the published slot parameter names
void QTextBrowserWithNetwork::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    // The address has now left the set and nothing was cached, so a later lookup requests it
    // again.
    if (!m_RequestedUrls.remove(Url))
        return;
    qCWarning(lcTextBrowserWithNetwork).noquote()
        << "Download failed:" << ::shared::addressForLog(Url) << ::shared::networkErrorForLog(Code, 0) << ErrorString;
}

} // namespace shared
