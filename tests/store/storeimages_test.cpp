// The store's image manager against the stand-in's loopback picture server:
// sizes, folding, the server's broken answers, addresses that are refused
// before anything is fetched, and the disk cache in a temporary folder.
#include "store/dynamicallyloadedimagemanager.h"

#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "sprites/spritesheetdecompressor.h"
#include "support/standinprocess.h"

#include "common/addressshapes.h"
#include "common/warningcapture.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::store {
namespace {

using testsupport::TStandinProcess;

// Upper limit for one wait: qWaitFor returns as soon as its condition holds, so the full time
// passes only when an expected answer does not come.
constexpr int answerMilliseconds = 20000;

// One manager with parts of its own, as the client makes it.
struct TManager
{
    // The fields are built in the order of their declaration: the pool, the manager that is handed
    // it, then the spies on both. Moving a spy or the manager up would use an object that does not
    // exist yet.
    TManager()
        : pPool(std::make_shared<::shared::TDownloadPool>(
              6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())))
        , manager(pPool, nullptr, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>())
        , ready(&manager, &TDynamicallyLoadedImageManager::imageReady)
        , failed(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError)
        , downloads(pPool.get(), &::shared::TDownloadPool::success)
    {
    }
    // Counts both outcomes since the manager was made, so a wait ends early on an unexpected
    // outcome too, and the test then checks which one it was. Failures from earlier steps are part
    // of the count.
    bool answered(int count) const
    {
        return QTest::qWaitFor([&] { return ready.count() + failed.count() >= count; }, answerMilliseconds);
    }
    TImageRequest lastFailed() const { return failed.last().at(0).value<TImageRequest>(); }

    std::shared_ptr<::shared::TDownloadPool> pPool;
    TDynamicallyLoadedImageManager manager;
    QSignalSpy ready;
    QSignalSpy failed;
    QSignalSpy downloads;
};

class StoreImages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The spies keep signal arguments as QVariant, so the type has to be registered before a
        // test builds its TManager.
        qRegisterMetaType<TImageRequest>("orvan::store::TImageRequest");
        // A fatal failure here keeps googletest from running the test body, so the tests use
        // m_Base without checking it again.
        ASSERT_TRUE(m_Standin.isRunning()) << m_Standin.errorText().toStdString();
        m_Base = m_Standin.announcedUrl(QStringLiteral("store_image_base"));
        ASSERT_TRUE(m_Base.isValid());
    }

    TStandinProcess m_Standin{QStringLiteral("normal")};
    QUrl m_Base;
};

TEST_F(StoreImages, SquaresOfTheServedSizesArriveInTheirFlatColours)
{
    TManager m;
    // No base yet: a failure at once.
    m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 64, 64});
    // No event loop has run since the request, so the failure must have been emitted inside
    // requestImage.
    ASSERT_EQ(m.failed.count(), 1);

    m.manager.setImageBaseUrl(m_Base);
    // 48 by 48 is square but no served size; 64 by 32 uses served sizes but is not square.
    for (const TImageRequest& request : {TImageRequest{QStringLiteral("offer-gold-pouch"), 48, 48},
                                         TImageRequest{QStringLiteral("offer-gold-pouch"), 64, 32}}) {
        m.manager.requestImage(request);
        EXPECT_EQ(m.lastFailed(), request);
    }
    EXPECT_EQ(m.failed.count(), 3);

    // Two items asking for one picture at 64 share one download; 32 is
    // another folder and another download.
    m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 64, 64});
    // Asked before the event loop runs, so the first request cannot have finished and this one
    // joins it.
    m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 64, 64});
    m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 32, 32});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.ready.count() == 2; }, answerMilliseconds));
    // Three requests, two addresses: two downloads and two imageReady signals, with the three
    // earlier failures unchanged.
    EXPECT_EQ(m.downloads.count(), 2);
    EXPECT_EQ(m.failed.count(), 3);
    for (const auto& arguments : m.ready) {
        const auto request = arguments.at(0).value<TImageRequest>();
        const auto image = arguments.at(1).value<QImage>();
        EXPECT_EQ(image.size(), QSize(request.width, request.width));
        EXPECT_EQ(image.pixelColor(request.width / 2, request.width / 2), QColor(0xc8, 0xa0, 0x40));
    }
    QStringList folders;
    // Section -2 of the path is the folder before the file name: "32" or "64". Sorting follows
    // because the downloads may finish in either order.
    for (const auto& arguments : m.downloads)
        folders << arguments.at(0).toUrl().path().section(QLatin1Char('/'), -2, -2);
    folders.sort();
    EXPECT_EQ(folders, (QStringList{QStringLiteral("32"), QStringLiteral("64")}));
}

TEST_F(StoreImages, ATrailingSlashGivesTheSameAddress)
{
    TManager m;
    const TImageRequest request{QStringLiteral("banner-home"), 13, 13};
    m.manager.setImageBaseUrl(m_Base);
    const QUrl plain = m.manager.imageUrl(request);
    m.manager.setImageBaseUrl(QUrl(m_Base.toString() + QLatin1Char('/')));
    EXPECT_EQ(m.manager.imageUrl(request), plain);
    EXPECT_TRUE(plain.toString().endsWith(QLatin1String("/13/banner-home")));
}

TEST_F(StoreImages, BrokenAnswersAreErrors)
{
    TManager m;
    m.manager.setImageBaseUrl(m_Base);
    // Empty, undecodable, 8 MiB, not square, unknown, and an identifier with
    // a "/" that stays one segment (the server knows no such name).
    const QStringList broken{QStringLiteral("empty"), QStringLiteral("corrupt"), QStringLiteral("huge"),
                             QStringLiteral("wide"),  QStringLiteral("unknown"), QStringLiteral("a/b")};
    for (const auto& identifier : broken)
        m.manager.requestImage({identifier, 64, 64});
    // All six are asked for before the first wait and may finish in any order, hence the sorted
    // comparison of names below.
    ASSERT_TRUE(m.answered(broken.size()));
    EXPECT_EQ(m.ready.count(), 0);
    QStringList failed;
    for (const auto& arguments : m.failed)
        failed << arguments.at(0).value<TImageRequest>().imageIdentifier;
    failed.sort();
    QStringList expected = broken;
    expected.sort();
    EXPECT_EQ(failed, expected);
    // The slash is written as %2F; as a plain "/" it would make "a" a folder below 64.
    EXPECT_TRUE(m.manager.imageUrl({QStringLiteral("a/b"), 64, 64}).toString().endsWith(QLatin1String("/64/a%2Fb")));

    // A slow answer still arrives.
    m.manager.requestImage({QStringLiteral("slow-offer-blue-potion"), 32, 32});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.ready.count() == 1; }, answerMilliseconds));
    EXPECT_EQ(m.ready.last().at(1).value<QImage>().pixelColor(3, 3), QColor(0x20, 0x60, 0xd0));
}

TEST_F(StoreImages, AddressesOutsideTheImageServerAreNeverFetched)
{
    TManager m;
    // One base for each way to be refused: a local file, http without a host, a relative address,
    // and another network scheme.
    const QList<QUrl> bases{QUrl(QStringLiteral("file:///tmp/storeimages")), QUrl(QStringLiteral("http:///images")),
                            QUrl(QStringLiteral("images/store")), QUrl(QStringLiteral("ftp://127.0.0.1/images"))};
    for (const auto& base : bases) {
        m.manager.setImageBaseUrl(base);
        m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 32, 32});
    }
    // With a good base again, the next failures can come only from the identifiers: two path steps
    // and an empty name.
    m.manager.setImageBaseUrl(m_Base);
    for (const auto& identifier : {QStringLiteral(".."), QStringLiteral("."), QString()})
        m.manager.requestImage({identifier, 32, 32});
    EXPECT_EQ(m.failed.count(), bases.size() + 3);
    // The failures alone would not rule out a fetch begun beside them; an empty pool does.
    EXPECT_EQ(m.pPool->getUnfinishedDownloadCount(), 0);
    // The identifiers "?" and "#" stay inside the segment.
    const QUrl query = m.manager.imageUrl({QStringLiteral("x?y#z"), 32, 32});
    EXPECT_FALSE(query.hasQuery());
    EXPECT_FALSE(query.hasFragment());
}

// A refused base is named without its user information, whatever its
// password holds and whether Qt can read it at all.
TEST(StoreImageBase, ARefusedBaseIsNamedWithoutItsUserInformation)
{
    TManager m;
    for (const auto& shape :
         testsupport::addressShapes(QStringLiteral("ftp"), QStringLiteral("127.0.0.1:21"), QStringLiteral("/images"))) {
        SCOPED_TRACE(shape.name);
        // Made anew for each shape and before the base is set, so it holds the warnings of both
        // calls below and none of an earlier shape.
        testsupport::TWarningCapture warnings;
        m.manager.setImageBaseUrl(QUrl(shape.address));
        m.manager.requestImage({QStringLiteral("offer-gold-pouch"), 32, 32});
        // Only a shape with a host must give exactly one warning; for the others the number is
        // open, but whatever is said is still checked.
        if (!shape.host.isEmpty())
            EXPECT_EQ(warnings.warnings().size(), 1);
        for (const QString& warning : warnings.warnings())
            EXPECT_FALSE(testsupport::holdsUserInformation(warning)) << warning.toStdString();
    }
    EXPECT_EQ(m.pPool->getUnfinishedDownloadCount(), 0);
}

TEST_F(StoreImages, ASecondFetchComesFromTheDiskCache)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The inner scope destroys the first manager, so nothing it held in memory can serve the
        // second; only the folder is left.
        TManager first;
        first.manager.enableDiskCache(QDir(folder.path()));
        first.manager.setImageBaseUrl(m_Base);
        first.manager.requestImage({QStringLiteral("offer-green-tunic"), 32, 32});
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.ready.count() == 1; }, answerMilliseconds));
    }
    // From here on no download can succeed, so the picture can come only from the folder.
    m_Standin.stop();
    TManager second;
    second.manager.enableDiskCache(QDir(folder.path()));
    second.manager.setImageBaseUrl(m_Base);
    second.manager.requestImage({QStringLiteral("offer-green-tunic"), 32, 32});
    ASSERT_TRUE(second.answered(1));
    ASSERT_EQ(second.ready.count(), 1);
    EXPECT_EQ(second.ready.last().at(1).value<QImage>().pixelColor(1, 1), QColor(0x30, 0xa0, 0x50));
}

// Featured banners load straight into the page: only from the image
// server, the identifier one segment under the base.
TEST(StoreFeaturedImages, BannersComeOnlyFromAnHttpServerAndStayBelowItsBase)
{
    struct TCase
    {
        const char* base;
        const char* identifier;
        // Empty where the base or the identifier is refused: an empty QUrl prints as an empty
        // string.
        const char* address;
    };
    const TCase cases[] = {
        {"http://127.0.0.1:8080/images", "home-banner.png", "http://127.0.0.1:8080/images/home-banner.png"},
        {"https://images.example/store/", "a b.png", "https://images.example/store/a%20b.png"},
        {"http://127.0.0.1/images", "../../etc/passwd", "http://127.0.0.1/images/..%2F..%2Fetc%2Fpasswd"},
        {"http://127.0.0.1/images", "x?y#z", "http://127.0.0.1/images/x%3Fy%23z"},
        {"http://127.0.0.1/images", "..", ""},
        {"http://127.0.0.1/images", "", ""},
        {"file:///etc/", "passwd", ""},
        {"qrc:/images", "logo.png", ""},
        {"ftp://images.example/", "a.png", ""},
        {"http:///no-host", "a.png", ""},
        {"", "a.png", ""},
    };
    // FullyEncoded keeps the escapes visible; the default form would show %20 as a space.
    for (const TCase& c : cases)
        EXPECT_EQ(featuredImageUrl(QUrl(QString::fromUtf8(c.base)), QString::fromUtf8(c.identifier))
                      .toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.address))
            << c.base << " " << c.identifier;
}

} // namespace
} // namespace orvan::store
