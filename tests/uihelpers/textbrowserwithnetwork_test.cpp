/*
 * Checks how a text browser gets its remote images through a download pool, without fetching
 * anything. The recording pool only notes the requested URLs; each test then emits the pool's
 * success or failed signal itself, so the answers come in a fixed order. What the browser holds is
 * read back through loadResource, which gives an invalid QVariant while an image has not arrived.
 */
#include "shared/downloadpool/downloadpool.h"
#include "uihelpers/textbrowserwithnetwork.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTextDocument>

namespace {

// Records what the browser asks for; the test plays the network.
class TRecordingDownloadPool : public shared::TDownloadPool
{
public:
    TRecordingDownloadPool()
        : shared::TDownloadPool(1, nullptr)
    {
    }
    void request(const QUrl& url) override { requested << url; }

    QList<QUrl> requested;
};

// Collects the warnings logged while it lives (this test runs on one thread).
class TWarningCapture
{
public:
    TWarningCapture() { m_Previous = qInstallMessageHandler(&TWarningCapture::handle); }
    ~TWarningCapture()
    {
        // The list is static and outlives this object: without the clearing below, the next
        // capture would start with old texts.
        qInstallMessageHandler(m_Previous);
        collected().clear();
    }
    TWarningCapture(const TWarningCapture&) = delete;
    TWarningCapture& operator=(const TWarningCapture&) = delete;

    QStringList texts() const { return collected(); }

private:
    // Static because a Qt message handler is a plain function and carries no object. Two captures
    // alive at once would share this list.
    static QStringList& collected()
    {
        static QStringList texts;
        return texts;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Other message types are dropped here, not passed on to the previous handler.
        if (type == QtWarningMsg)
            collected() << text;
    }

    QtMessageHandler m_Previous = nullptr;
};

QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(TextBrowserWithNetwork, RemoteImagesComeFromTheDownloadPool)
{
    auto pool = std::make_shared<TRecordingDownloadPool>();
    shared::QTextBrowserWithNetwork browser(pool);
    const QUrl imageUrl("http://127.0.0.1:1/news/banner.png");
    browser.setHtml(QStringLiteral("<p>News</p><img src=\"%1\">").arg(imageUrl.toString()));
    browser.resize(400, 300);
    browser.grab(); // painting lays the page out, asking for the image

    ASSERT_EQ(pool->requested, QList<QUrl>{imageUrl});
    browser.setHtml(browser.toHtml());
    EXPECT_EQ(pool->requested.size(), 1) << "a pending image is not asked for twice";

    // Another part of the client's download: not this browser's business.
    emit pool->success(QUrl("http://127.0.0.1:1/other.png"), pngOfSize(1, 1));
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl("http://127.0.0.1:1/other.png")).isValid());
    // A lookup can itself ask the pool for an image, as the one above may have done; emptied here,
    // the list shows only requests made from now on.
    pool->requested.clear();

    const QByteArray png = pngOfSize(40, 20);
    emit pool->success(imageUrl, png);
    // The browser hands back the PNG bytes as delivered, not a decoded image.
    EXPECT_EQ(browser.loadResource(QTextDocument::ImageResource, imageUrl).toByteArray(), png);
    EXPECT_TRUE(pool->requested.isEmpty());
    EXPECT_TRUE(browser.toHtml().contains("banner.png"));
}

TEST(TextBrowserWithNetwork, FailedDownloadIsLoggedAndAskedForAgainLater)
{
    auto pool = std::make_shared<TRecordingDownloadPool>();
    shared::QTextBrowserWithNetwork browser(pool);
    const QUrl imageUrl("https://127.0.0.1:1/missing.png");
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, imageUrl).isValid());
    {
        TWarningCapture warnings;
        // Another part of the client's failure is not this browser's to log.
        emit pool->failed(QUrl("https://127.0.0.1:1/other.png"), QNetworkReply::ContentNotFoundError, "Not found");
        emit pool->failed(imageUrl, QNetworkReply::ContentNotFoundError, "Not found");
        ASSERT_EQ(warnings.texts().size(), 1) << warnings.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(warnings.texts().at(0).contains(imageUrl.toString())) << warnings.texts().at(0).toStdString();
    }
    // A failure ends the wait for the image, so this lookup asks again: one request before the
    // failure and one now make two.
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, imageUrl).isValid());
    EXPECT_EQ(pool->requested.size(), 2);
}

} // namespace
