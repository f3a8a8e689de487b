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
