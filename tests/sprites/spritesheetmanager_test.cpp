// The spritesheet cache (least recently used, eviction before the id is
// looked at) and the manager over both decompressors: missing data, one
// decoding per sheet, the placeholder for data that does not decode, data
// stored during a decoding, and requests from another thread.
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace orvan::sprites;

namespace {

TSpritesheetPointer image(QRgb colour)
{
    auto pImage = std::make_shared<QImage>(4, 4, QImage::Format_ARGB32_Premultiplied);
    pImage->fill(colour);
    return pImage;
}

QString id(const char* name)
{
    return QString::fromLatin1(name);
}

// The PNG bytes of a sheet in one colour.
TCompressedSpritesheetPointer pngData(QRgb colour)
{
    QImage sheet(spritesheetSide, spritesheetSide, QImage::Format_ARGB32);
    sheet.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes);
}

TCompressedSpritesheetPointer junkData()
{
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("no image in here", 16));
}

} // namespace

TEST(SpritesheetCache, EvictsTheLeastRecentlyUsedBeforeLookingAtTheID)
{
    const auto a = image(1), b = image(2), c = image(3), a2 = image(4);
    {
        TSpritesheetCache cache(2);
        cache.insert(id("A"), a);
        cache.insert(id("B"), b);
        EXPECT_EQ(cache.get(id("A")), a); // A becomes the most recently used
        cache.insert(id("C"), c);
        EXPECT_EQ(cache.get(id("B")), nullptr);
        EXPECT_EQ(cache.get(id("A")), a);
        EXPECT_EQ(cache.get(id("C")), c);
    }
    {
        // Inserting A again evicts A itself, then adds the new image.
        TSpritesheetCache cache(2);
        cache.insert(id("A"), a);
        cache.insert(id("B"), b);
        cache.insert(id("A"), a2);
        EXPECT_EQ(cache.get(id("A")), a2);
        EXPECT_EQ(cache.get(id("B")), b);
        EXPECT_EQ(cache.size(), 2u);
    }
    {
        // Inserting B when A is older evicts A and adds nothing.
        TSpritesheetCache cache(2);
        cache.insert(id("A"), a);
        cache.insert(id("B"), b);
        cache.insert(id("B"), c);
        EXPECT_EQ(cache.get(id("A")), nullptr);
        EXPECT_EQ(cache.get(id("B")), b);
        EXPECT_EQ(cache.size(), 1u);
    }
    {
        // Below capacity a repeated id changes nothing.
        TSpritesheetCache cache(3);
        cache.insert(id("A"), a);
        cache.insert(id("A"), a2);
        EXPECT_EQ(cache.get(id("A")), a);
        EXPECT_EQ(cache.size(), 1u);
    }
}

TEST(SpritesheetCache, AnEvictedImageLivesOnWhileHeld)
{
    TSpritesheetCache cache(2);
    std::weak_ptr<QImage> pWeak;
    TSpritesheetPointer pHeld;
    {
        auto pImage = image(7);
        pWeak = pImage;
        cache.insert(id("A"), pImage);
        pHeld = cache.get(id("A"));
    }
    cache.insert(id("B"), image(8));
    cache.insert(id("C"), image(9));
    EXPECT_EQ(cache.get(id("A")), nullptr);
    EXPECT_FALSE(pWeak.expired());
    pHeld.reset();
    EXPECT_TRUE(pWeak.expired());
}

TEST(SpritesheetCache, ASheetUnaskedForBetweenTwoReleasesGoesAndAHeldImageLivesOn)
{
    TSpritesheetCache cache(8);
    std::weak_ptr<QImage> pIdle;
    {
        auto pImage = image(1);
        pIdle = pImage;
        cache.insert(id("idle"), pImage);
    }
    cache.insert(id("asked"), image(2));
    cache.insert(id("held"), image(3));
    const TSpritesheetPointer pHeld = cache.get(id("held"));
    // An insertion counts as a use: nothing goes at the first release.
    EXPECT_TRUE(cache.releaseUnused().isEmpty());
    ASSERT_NE(cache.get(id("asked")), nullptr);
    // Looking without asking is no use.
    EXPECT_TRUE(cache.contains(id("idle")));
    cache.insert(id("new"), image(4));
    // "idle" and "held" were not asked for since: both go, and with the
    // cache's pointer the idle image; a holder keeps its own.
    EXPECT_EQ(cache.releaseUnused(), (QList<TSpritesheetID>{id("idle"), id("held")}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(pIdle.expired());
    EXPECT_FALSE(cache.contains(id("idle")));
    EXPECT_EQ(cache.get(id("held")), nullptr);
    EXPECT_EQ(pHeld->size(), QSize(4, 4));
    EXPECT_NE(cache.get(id("asked")), nullptr);
    EXPECT_NE(cache.get(id("new")), nullptr);
    // Unasked for from now on, the rest goes at the second release.
    EXPECT_TRUE(cache.releaseUnused().isEmpty());
    EXPECT_EQ(cache.releaseUnused().size(), 2);
    EXPECT_EQ(cache.size(), 0u);
}

// --- the manager, over either decompressor ------------------------------------------

class SpritesheetManagerTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (synchronous())
            m_pDecompressor = std::make_shared<TSpritesheetDecompressorSynchronous>();
        else
            m_pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
        m_pCache = std::make_shared<TSpritesheetCache>(4);
        m_pManager = std::make_unique<TSpritesheetManager>(m_pDecompressor, m_pCache);
        m_pMissing = std::make_unique<QSignalSpy>(m_pManager.get(), &TSpritesheetManager::spritesheetMissing);
        m_pFailed = std::make_unique<QSignalSpy>(m_pManager.get(), &TSpritesheetManager::spritesheetUncompressFailed);
        m_pDecoded = std::make_unique<QSignalSpy>(m_pDecompressor.get(),
                                                  &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    }

    bool synchronous() const { return GetParam(); }

    // Asks until the sheet is there (one request with the synchronous
    // decompressor).
    TSpritesheetPointer getDecoded(const QString& sheet)
    {
        TSpritesheetPointer pResult = m_pManager->getSpritesheet(sheet);
        if (!synchronous()) {
            EXPECT_EQ(pResult, nullptr);
            const int decodedBefore = m_pDecoded->count();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_pDecoded->count() > decodedBefore; }, 20000));
            pResult = m_pManager->getSpritesheet(sheet);
        }
        return pResult;
    }

    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    std::unique_ptr<TSpritesheetManager> m_pManager;
    std::unique_ptr<QSignalSpy> m_pMissing;
    std::unique_ptr<QSignalSpy> m_pFailed;
    std::unique_ptr<QSignalSpy> m_pDecoded;
};

TEST_P(SpritesheetManagerTest, SheetWithoutDataIsMissingOnEveryRequest)
{
    EXPECT_EQ(m_pManager->getSpritesheet(id("never.bmp")), nullptr);
    EXPECT_EQ(m_pManager->getSpritesheet(id("never.bmp")), nullptr);
    ASSERT_EQ(m_pMissing->count(), 2);
    EXPECT_EQ(m_pMissing->at(1).at(0).toString(), id("never.bmp"));
    // Data stored as a null pointer counts as none.
    m_pManager->storeSpritesheetData(id("null.bmp"), nullptr);
    EXPECT_EQ(m_pManager->getSpritesheet(id("null.bmp")), nullptr);
    EXPECT_EQ(m_pMissing->count(), 3);
    EXPECT_EQ(m_pDecoded->count(), 0);
}

TEST_P(SpritesheetManagerTest, DecodesOnceAndAnswersFromTheCache)
{
    // Data stored again for a sheet replaces what was kept before.
    m_pManager->storeSpritesheetData(id("a.png"), junkData());
    m_pManager->storeSpritesheetData(id("a.png"), pngData(0xff102030));
    if (!synchronous()) {
        // A second request while decoding finds neither image nor data.
        EXPECT_EQ(m_pManager->getSpritesheet(id("a.png")), nullptr);
        EXPECT_EQ(m_pManager->getSpritesheet(id("a.png")), nullptr);
        EXPECT_EQ(m_pMissing->count(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDecoded->count() == 1; }, 20000));
    }
    const TSpritesheetPointer pSheet = m_pManager->getSpritesheet(id("a.png"));
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->size(), QSize(spritesheetSide, spritesheetSide));
    EXPECT_EQ(pSheet->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(pSheet->pixel(100, 100), 0xff102030u);
    EXPECT_EQ(m_pManager->getSpritesheet(id("a.png")), pSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pDecoded->count(), 1);
    EXPECT_EQ(m_pFailed->count(), 0);
}

TEST_P(SpritesheetManagerTest, DataThatDoesNotDecodeGivesTheMagentaPlaceholderOnce)
{
    m_pManager->storeSpritesheetData(id("junk.bmp"), junkData());
    const TSpritesheetPointer pSheet = getDecoded(id("junk.bmp"));
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(*pSheet, failedSpritesheetPlaceholder());
    EXPECT_EQ(pSheet->pixel(0, 0), 0xffff00ffu);
    EXPECT_EQ(m_pManager->getSpritesheet(id("junk.bmp")), pSheet);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_pFailed->count(), 1);
    EXPECT_EQ(m_pFailed->at(0).at(0).toString(), id("junk.bmp"));
}

TEST_P(SpritesheetManagerTest, AnEvictedSheetIsDecodedAgainFromItsKeptData)
{
    const char* names[] = {"0", "1", "2", "3", "4"};
    for (const char* name : names)
        m_pManager->storeSpritesheetData(id(name), pngData(0xff000000u | static_cast<QRgb>(name[0])));
    for (const char* name : names)
        ASSERT_NE(getDecoded(id(name)), nullptr) << name;
    // Capacity 4: sheet "0" went; its data stayed.
    EXPECT_EQ(m_pCache->get(id("0")), nullptr);
    const TSpritesheetPointer pAgain = getDecoded(id("0"));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->pixel(1, 1), 0xff000030u);
    EXPECT_EQ(m_pDecoded->count(), 6);
    EXPECT_EQ(m_pMissing->count(), 0);
}

TEST_P(SpritesheetManagerTest, AnIdleSheetIsLetGoAndDecodedAgainWhenAskedFor)
{
    m_pManager->storeSpritesheetData(id("a.png"), pngData(0xff405060));
    m_pManager->storeSpritesheetData(id("b.png"), pngData(0xff708090));
    ASSERT_NE(getDecoded(id("a.png")), nullptr);
    ASSERT_NE(getDecoded(id("b.png")), nullptr);
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 0u);
    // "b" is asked for between the releases, "a" is not.
    EXPECT_NE(m_pManager->getSpritesheet(id("b.png")), nullptr);
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 1u);
    EXPECT_EQ(m_pCache->size(), 1u);
    const int decodedBefore = m_pDecoded->count();
    const TSpritesheetPointer pAgain = getDecoded(id("a.png"));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->pixel(7, 7), 0xff405060u);
    EXPECT_EQ(m_pDecoded->count(), decodedBefore + 1);
    EXPECT_EQ(m_pMissing->count(), 0);
}

TEST_P(SpritesheetManagerTest, APrefetchDecodesOnceIsNoUseAndLeavesARestingSheetAlone)
{
    m_pManager->storeSpritesheetData(id("a.png"), pngData(0xff405060));
    // The first prefetch decodes; once it is there, prefetches change nothing.
    m_pManager->prefetchSpritesheet(id("a.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pCache->contains(id("a.png")); }, 20000));
    const int decodedOnce = m_pDecoded->count();
    EXPECT_EQ(decodedOnce, 1);
    m_pManager->prefetchSpritesheet(id("a.png"));
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 0u);
    m_pManager->prefetchSpritesheet(id("a.png"));
    // Prefetched every frame and never cut from: it goes.
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 1u);
    // Resting, it is not decoded again for a prefetch ...
    m_pManager->prefetchSpritesheet(id("a.png"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pCache->contains(id("a.png")));
    EXPECT_EQ(m_pDecoded->count(), decodedOnce);
    // ... but for the sprite resolver, and prefetched afterwards as before.
    ASSERT_NE(getDecoded(id("a.png")), nullptr);
    EXPECT_EQ(m_pDecoded->count(), decodedOnce + 1);
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 0u);
    EXPECT_EQ(m_pManager->releaseIdleSpritesheets(), 1u);
    EXPECT_EQ(m_pMissing->count(), 0);
}

// A synchronous decoding ends within the request: only the thread pool
// leaves room to store data meanwhile.
class SpritesheetManagerThreadpoolTest : public SpritesheetManagerTest
{};

TEST_P(SpritesheetManagerThreadpoolTest, DataStoredDuringADecodingIsReplacedByTheDecodedData)
{
    m_pManager->storeSpritesheetData(id("a.png"), pngData(0xff0000ff));
    EXPECT_EQ(m_pManager->getSpritesheet(id("a.png")), nullptr);
    m_pManager->storeSpritesheetData(id("a.png"), junkData());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDecoded->count() == 1; }, 20000));
    // Evict it, and decode again: the running decoding's data came back.
    for (const char* name : {"x", "y", "z", "w"})
        m_pManager->storeDecompressedSpritesheet(id(name), image(1));
    ASSERT_EQ(m_pCache->get(id("a.png")), nullptr);
    const TSpritesheetPointer pAgain = getDecoded(id("a.png"));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->pixel(3, 3), 0xff0000ffu);
    EXPECT_EQ(m_pFailed->count(), 0);
}

TEST_P(SpritesheetManagerTest, VanishedFileEndsAsAFailedDecoding)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone.bmp"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    auto pData = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
    ASSERT_TRUE(QFile::remove(path));
    m_pManager->storeSpritesheetData(id("gone.bmp"), pData);
    // The synchronous decompressor throws; the manager ends the decoding as
    // a failure so the sheet does not stay in decoding for good.
    const TSpritesheetPointer pSheet = getDecoded(id("gone.bmp"));
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->pixel(0, 0), 0xffff00ffu);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pFailed->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Decompressors, SpritesheetManagerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Synchronous") : std::string("Threadpool");
                         });

INSTANTIATE_TEST_SUITE_P(Decompressors, SpritesheetManagerThreadpoolTest, ::testing::Values(false),
                         [](const ::testing::TestParamInfo<bool>&) { return std::string("Threadpool"); });

TEST(SpritesheetManager, RequestFromAnotherThreadReportsOnTheManagersThread)
{
    auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager manager(pDecompressor, std::make_shared<TSpritesheetCache>(2));
    manager.storeSpritesheetData(id("a.png"), pngData(0xff445566));
    QThread* pFinishedOn = nullptr;
    QObject context;
    QObject::connect(
        pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, &context,
        [&] { pFinishedOn = QThread::currentThread(); }, Qt::DirectConnection);

    // Stands in for the render thread, which asks while the GUI thread waits.
    std::unique_ptr<QThread> pRenderThread(
        QThread::create([&] { EXPECT_EQ(manager.getSpritesheet(id("a.png")), nullptr); }));
    pRenderThread->start();
    ASSERT_TRUE(pRenderThread->wait(20000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return pFinishedOn != nullptr; }, 20000));
    EXPECT_EQ(pFinishedOn, QThread::currentThread());
    const TSpritesheetPointer pSheet = manager.getSpritesheet(id("a.png"));
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->pixel(0, 0), 0xff445566u);
}
