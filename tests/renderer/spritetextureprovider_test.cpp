// The sprite texture provider: textures made by a window of the software
// scene graph (every texture outside the atlas there), and the atlas budget
// with stand-in textures whose atlas flag the test decides. Frames are
// counted by hand unless a test renders one.
#include "appearances/appearanceinstancespriteinfo.h"
#include "config/clientoption.h"
#include "input/dialoggameactions.h"
#include "renderer/spritetextureprovider.h"
#include "spritetexturefakes.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvan::renderer;
using orvan::config::EQtRenderer;
using orvan::sprites::TAssetSpritesheetIdentifier;
using orvan::test::TFakeSpriteResolver;

namespace {

TAssetSpritesheetIdentifier sheet(const QString& name)
{
    return TAssetSpritesheetIdentifier(name);
}

TAssetSpritesheetIdentifier sheet(int number)
{
    return TAssetSpritesheetIdentifier(QString::number(number));
}

std::shared_ptr<orvan::input::IGameAction> removal(const orvan::sprites::ISpriteIdentifier& identifier)
{
    return std::make_shared<orvan::input::TGameActionRemoveSpriteIdentifierFromCache>(identifier.clone());
}

class SpriteTextureProviderBase : public testing::Test
{
protected:
    void TearDown() override { orvan::config::setActiveRenderer(EQtRenderer::Automatic); }

    // The provider reads the renderer in force once, at its first new
    // texture, so it is made after this.
    void makeProvider(EQtRenderer renderer, QQuickWindow* pWindow,
                      std::shared_ptr<orvan::sprites::TQtTextureAtlasTextureCreator> pCreator = nullptr)
    {
        orvan::config::setActiveRenderer(renderer);
        m_pProvider = pCreator ? std::make_unique<TSpriteTextureProvider>(pWindow, m_pResolver, pCreator)
                               : std::make_unique<TSpriteTextureProvider>(pWindow, m_pResolver);
        if (pWindow)
            QObject::disconnect(pWindow, &QQuickWindow::beforeRendering, m_pProvider.get(),
                                &TSpriteTextureProvider::onBeforeRenderNewFrame);
    }

    void nextFrame() { m_pProvider->onBeforeRenderNewFrame(); }
    const TSpriteTextureCache& cache() const { return m_pProvider->cache(); }

    std::shared_ptr<TFakeSpriteResolver> m_pResolver = std::make_shared<TFakeSpriteResolver>();
    std::unique_ptr<TSpriteTextureProvider> m_pProvider;
};

// A shown window of the software scene graph, which makes real textures.
class SpriteTextureProvider : public SpriteTextureProviderBase
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(64, 64);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWindow->isSceneGraphInitialized(); }, 30000));
        ASSERT_EQ(m_pWindow->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    void TearDown() override
    {
        m_pProvider.reset();
        m_pWindow.reset();
        SpriteTextureProviderBase::TearDown();
    }

    std::unique_ptr<QQuickWindow> m_pWindow;
};

// The stand-in creator: the test says when the atlas is full.
class SpriteTextureProviderAtlas : public SpriteTextureProviderBase
{
protected:
    void SetUp() override { makeProvider(EQtRenderer::OpenGL, nullptr, m_pCreator); }

    std::shared_ptr<orvan::test::TFakeTextureCreator> m_pCreator = std::make_shared<orvan::test::TFakeTextureCreator>();
};

} // namespace

TEST_F(SpriteTextureProvider, TheSameIdentifierGivesTheSameTextureWhileItIsHeldOrCached)
{
    m_pResolver->add(QStringLiteral("a"), QSize(32, 32));
    m_pResolver->add(QStringLiteral("b"), QSize(32, 32));
    {
        // Outside the atlas, a texture is shared only while somebody holds it.
        makeProvider(EQtRenderer::Automatic, m_pWindow.get());
        const auto pFirst = m_pProvider->getTexture(sheet(QStringLiteral("a")));
        ASSERT_NE(pFirst, nullptr);
        ASSERT_NE(pFirst->m_pTexture, nullptr);
        EXPECT_FALSE(pFirst->m_pTexture->isAtlasTexture());
        EXPECT_EQ(m_pProvider->getTexture(sheet(QStringLiteral("a"))), pFirst);
        EXPECT_EQ(cache().m_StrongTable.size(), 0u);
        EXPECT_EQ(cache().m_WeakTable.size(), 1u);
        EXPECT_EQ(cache().m_PixelTotal, 0u);
    }
    {
        // On the software renderer the cache holds every texture itself.
        makeProvider(EQtRenderer::Software, m_pWindow.get());
        std::weak_ptr<TSpriteTexture> pFirst = m_pProvider->getTexture(sheet(QStringLiteral("b")));
        EXPECT_FALSE(pFirst.expired());
        const int calls = m_pResolver->m_Calls;
        EXPECT_EQ(m_pProvider->getTexture(sheet(QStringLiteral("b"))), pFirst.lock());
        EXPECT_EQ(m_pResolver->m_Calls, calls) << "a hit resolves nothing";
        EXPECT_EQ(cache().m_StrongTable.size(), 1u);
    }
}

TEST_F(SpriteTextureProvider, OnTheSoftwareRendererEveryTextureCountsItsPixels)
{
    makeProvider(EQtRenderer::Software, m_pWindow.get());
    struct TCase
    {
        QSize m_Size;
        std::uint32_t m_Cost;
    } const cases[] = {
        {QSize(256, 256), 65536}, // not 0: the cost is kept in 32 bits
        {QSize(1, 1), 1},
        {QSize(300, 500), 150000},
        {QSize(384, 384), 147456},
    };
    std::uint32_t total = 0;
    std::vector<std::shared_ptr<TSpriteTexture>> held;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        m_pResolver->add(QString::number(i), cases[i].m_Size);
        held.push_back(m_pProvider->getTexture(sheet(int(i))));
        ASSERT_NE(held.back(), nullptr);
        EXPECT_EQ(held.back()->m_pTexture->textureSize(), cases[i].m_Size);
        total += cases[i].m_Cost;
        EXPECT_EQ(cache().m_PixelTotal, total) << "case " << i;
    }
    EXPECT_EQ(cache().m_PixelThreshold, 16777216u);
    EXPECT_EQ(cache().m_StrongTable.size(), std::size(cases));
    EXPECT_TRUE(cache().m_WeakTable.empty());
}

TEST_F(SpriteTextureProvider, OnTheSoftwareRendererEvictionStartsAtTheThresholdAndSparesHeldTextures)
{
    makeProvider(EQtRenderer::Software, m_pWindow.get());
    // 256 textures of 256 x 256 fill the threshold exactly, 64 per frame in
    // frames 1 to 4.
    std::vector<std::weak_ptr<TSpriteTexture>> textures;
    std::vector<std::shared_ptr<TSpriteTexture>> held;
    for (int i = 0; i < 256; ++i) {
        if (i % 64 == 0)
            nextFrame();
        m_pResolver->add(QString::number(i), QSize(256, 256));
        auto pTexture = m_pProvider->getTexture(sheet(i));
        ASSERT_NE(pTexture, nullptr);
        if (i < 8)
            held.push_back(pTexture); // drawn by nodes: never a candidate
        textures.push_back(pTexture);
    }
    EXPECT_EQ(cache().m_PixelTotal, 16777216u);
    EXPECT_EQ(cache().m_StrongTable.size(), 256u) << "nothing evicted below the threshold";

    // At the threshold the next new texture evicts a fifth (3,355,443
    // pixels): the 52 oldest free textures of frame 1, in table order.
    nextFrame();
    m_pResolver->add(QStringLiteral("new"), QSize(256, 256));
    ASSERT_NE(m_pProvider->getTexture(sheet(QStringLiteral("new"))), nullptr);
    EXPECT_TRUE(cache().m_EvictedThisFrame);
    int removedOfFrame1 = 0;
    for (int i = 0; i < 256; ++i) {
        if (i < 8) {
            EXPECT_FALSE(textures[i].lock()->m_Stale) << i;
            EXPECT_EQ(m_pProvider->getTexture(sheet(i)), held[i]) << "still cached";
        } else if (i < 64) {
            removedOfFrame1 += textures[i].expired() ? 1 : 0;
        } else {
            EXPECT_FALSE(textures[i].expired()) << "newer than the cutoff: " << i;
        }
    }
    EXPECT_EQ(removedOfFrame1, 52);
    EXPECT_EQ(cache().m_PixelTotal, 16777216u - 52u * 65536u + 65536u);
    EXPECT_EQ(cache().m_StrongTable.size(), 256u - 52u + 1u);
}

TEST_F(SpriteTextureProvider, ARemovalActionMakesTheHolderFetchANewTexture)
{
    m_pResolver->add(QStringLiteral("tile"), QSize(256, 256));
    const auto identifier = sheet(QStringLiteral("tile"));
    for (const EQtRenderer renderer : {EQtRenderer::Software, EQtRenderer::Automatic}) {
        SCOPED_TRACE(int(renderer));
        makeProvider(renderer, m_pWindow.get());
        const auto pOld = m_pProvider->getTexture(identifier);
        ASSERT_NE(pOld, nullptr);
        m_pProvider->handleGameAction(removal(sheet(QStringLiteral("not cached"))));
        m_pProvider->handleGameAction(std::make_shared<orvan::input::TGameActionResolveSprite>(identifier.clone()));
        EXPECT_FALSE(pOld->m_Stale) << "other identifiers and other actions change nothing";

        m_pProvider->handleGameAction(removal(identifier));
        EXPECT_TRUE(pOld->m_Stale);
        EXPECT_EQ(cache().m_PixelTotal, 0u) << "the cost leaves with the texture";
        EXPECT_TRUE(cache().m_StrongTable.empty());
        EXPECT_TRUE(cache().m_WeakTable.empty());
        const auto pNew = m_pProvider->getTexture(identifier);
        ASSERT_NE(pNew, nullptr);
        EXPECT_NE(pNew, pOld);
        EXPECT_FALSE(pNew->m_Stale);
        EXPECT_EQ(m_pProvider->getTexture(identifier), pNew) << "recorded again";
    }
}

TEST_F(SpriteTextureProvider, WeakTexturesGoStaleInAnEvictionPassWhenUnusedFor50Frames)
{
    makeProvider(EQtRenderer::Automatic, m_pWindow.get());
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        m_pResolver->add(QString::fromLatin1(name), QSize(16, 16));
    // Every software texture misses the atlas, so the first new texture of
    // each frame runs an eviction pass.
    const auto pA = m_pProvider->getTexture(sheet(QStringLiteral("a")));
    nextFrame();
    const auto pB = m_pProvider->getTexture(sheet(QStringLiteral("b")));
    EXPECT_TRUE(pA->m_Stale) << "below frame 50 every older weak texture counts as old";
    EXPECT_FALSE(pB->m_Stale);
    const auto pC = m_pProvider->getTexture(sheet(QStringLiteral("c")));
    EXPECT_FALSE(pB->m_Stale) << "one pass per frame";

    while (cache().m_FrameCounter < 55)
        nextFrame();
    const auto pD = m_pProvider->getTexture(sheet(QStringLiteral("d")));
    EXPECT_TRUE(pB->m_Stale) << "frame 1 < 55 - 50";
    EXPECT_TRUE(pC->m_Stale);
    nextFrame();
    const auto pE = m_pProvider->getTexture(sheet(QStringLiteral("e")));
    EXPECT_FALSE(pD->m_Stale) << "frame 55 is not below 56 - 50";

    // A stale weak entry is not handed out again, and the fresh texture made
    // in its place is not recorded over it.
    const auto pA2 = m_pProvider->getTexture(sheet(QStringLiteral("a")));
    ASSERT_NE(pA2, nullptr);
    EXPECT_NE(pA2, pA);
    EXPECT_FALSE(pA2->m_Stale);
    EXPECT_NE(m_pProvider->getTexture(sheet(QStringLiteral("a"))), pA2);

    // The other side of the boundary: frame 55 is below 106 - 50, frame 56
    // is not.
    while (cache().m_FrameCounter < 106)
        nextFrame();
    const auto pF = m_pProvider->getTexture(sheet(QStringLiteral("f")));
    EXPECT_TRUE(pD->m_Stale) << "frame 55 < 106 - 50";
    EXPECT_FALSE(pE->m_Stale) << "frame 56 is not below 106 - 50";
}

TEST_F(SpriteTextureProvider, TrimmedTexturesKeepTheirPlaceInTheSprite)
{
    makeProvider(EQtRenderer::Software, m_pWindow.get());
    // 10 x 8 with visible pixels only in columns 3..6 and rows 2..4.
    QImage image(10, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 2; y <= 4; ++y)
        for (int x = 3; x <= 6; ++x)
            image.setPixel(x, y, x == 6 ? qPremultiply(qRgba(255, 0, 0, 1)) : qRgb(0, 255, 0));
    auto pTrimmed = std::make_shared<orvan::sprites::TSingleSprite>(image, 2.0);
    pTrimmed->m_TrimToOpaquePixels = true;
    m_pResolver->m_Sprites[QStringLiteral("trimmed")] = pTrimmed;
    auto pUntrimmed = std::make_shared<orvan::sprites::TSingleSprite>(image, 2.0);
    m_pResolver->m_Sprites[QStringLiteral("untrimmed")] = pUntrimmed;
    QImage clear(6, 6, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    auto pClear = std::make_shared<orvan::sprites::TSingleSprite>(clear, 1.0);
    pClear->m_TrimToOpaquePixels = true;
    m_pResolver->m_Sprites[QStringLiteral("clear")] = pClear;

    struct TCase
    {
        const char* m_Name;
        QSize m_TextureSize;
        QPoint m_Offset;
        QRect m_DisplayRect;
    } const cases[] = {
        // Halves round away from zero: 3 / 2 -> 2, 3 / 2 -> 2.
        {"trimmed", QSize(4, 3), QPoint(3, 2), QRect(2, 1, 2, 2)},
        {"untrimmed", QSize(10, 8), QPoint(0, 0), QRect(0, 0, 5, 4)},
        {"clear", QSize(6, 6), QPoint(0, 0), QRect(0, 0, 6, 6)}, // nothing visible: uploaded whole
    };
    for (const TCase& c : cases) {
        const auto pTexture = m_pProvider->getTexture(sheet(QString::fromLatin1(c.m_Name)));
        ASSERT_NE(pTexture, nullptr) << c.m_Name;
        EXPECT_EQ(pTexture->m_pTexture->textureSize(), c.m_TextureSize) << c.m_Name;
        EXPECT_EQ(pTexture->m_Offset, c.m_Offset) << c.m_Name;
        EXPECT_EQ(pTexture->m_SourceRect, QRect(c.m_Offset, c.m_TextureSize)) << c.m_Name;
        EXPECT_EQ(pTexture->m_DisplayRect, c.m_DisplayRect) << c.m_Name;
    }
    EXPECT_EQ(opaqueBoundsOfImage(image, QRect(0, 0, 5, 8)), QRect(3, 2, 2, 3)) << "only inside the rectangle";
}

TEST_F(SpriteTextureProvider, AnAppearanceSpriteUploadsOnlyItsDrawnPart)
{
    makeProvider(EQtRenderer::Software, m_pWindow.get());
    // The drawn part of a 32 x 32 creature mark: its right half.
    const orvan::appearances::TCreatureMarkAppearanceInstanceSpriteInfo mark({Qt::red});
    class TDrawnPart : public orvan::appearances::TCreatureMarkAppearanceInstanceSpriteInfo
    {
    public:
        using TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo;
        QRect sourceRect() const override { return QRect(16, 0, 16, 32); }
    } const rightHalf({Qt::red});
    const auto pTexture = m_pProvider->getTexture(rightHalf);
    ASSERT_NE(pTexture, nullptr);
    // The mark's frame is visible at the right edge, top and bottom.
    EXPECT_EQ(pTexture->m_pTexture->textureSize(), QSize(16, 32));
    EXPECT_EQ(pTexture->m_Offset, QPoint(16, 0));
}

TEST_F(SpriteTextureProvider, TexturesNotToBeCachedComeBackStaleAndUnrecorded)
{
    makeProvider(EQtRenderer::Software, m_pWindow.get());
    auto pSprite = m_pResolver->add(QStringLiteral("once"), QSize(8, 8));
    pSprite->m_DoNotCacheTexture = true;
    const auto pTexture = m_pProvider->getTexture(sheet(QStringLiteral("once")));
    ASSERT_NE(pTexture, nullptr);
    EXPECT_TRUE(pTexture->m_Stale);
    EXPECT_TRUE(cache().m_StrongTable.empty());
    EXPECT_TRUE(cache().m_WeakTable.empty());
    EXPECT_EQ(cache().m_PixelTotal, 0u);
    EXPECT_EQ(m_pProvider->getTexture(sheet(QStringLiteral("unknown"))), nullptr) << "unresolvable";
}

TEST_F(SpriteTextureProvider, RenderedFramesAdvanceTheFrameCounter)
{
    orvan::config::setActiveRenderer(EQtRenderer::Automatic);
    TSpriteTextureProvider provider(m_pWindow.get(), m_pResolver);
    const std::uint32_t before = provider.cache().m_FrameCounter;
    m_pWindow->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return provider.cache().m_FrameCounter > before; }, 30000));
}

TEST_F(SpriteTextureProvider, QmlFindsTheProviderInItsContext)
{
    makeProvider(EQtRenderer::Automatic, m_pWindow.get());
    QQmlEngine engine;
    EXPECT_EQ(TSpriteTextureProvider::fromQmlContext(engine.rootContext()), nullptr);
    EXPECT_EQ(TSpriteTextureProvider::fromQmlContext(nullptr), nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
    EXPECT_EQ(TSpriteTextureProvider::fromQmlContext(engine.rootContext()), m_pProvider.get());
    QQmlContext child(engine.rootContext());
    EXPECT_EQ(TSpriteTextureProvider::fromQmlContext(&child), m_pProvider.get());
}

TEST_F(SpriteTextureProviderAtlas, AtlasTexturesRaiseTheThresholdAndAMissedAtlasEvictsOncePerFrame)
{
    // Frames 1 to 5, two atlas textures of 100 pixels each.
    std::vector<std::weak_ptr<TSpriteTexture>> textures;
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0)
            nextFrame();
        m_pResolver->add(QString::number(i), QSize(10, 10));
        textures.push_back(m_pProvider->getTexture(sheet(i)));
        EXPECT_EQ(cache().m_PixelTotal, std::uint32_t(100 * (i + 1)));
        EXPECT_EQ(cache().m_PixelThreshold, cache().m_PixelTotal);
    }
    EXPECT_EQ(cache().m_StrongTable.size(), 10u);

    // A texture that missed the atlas: the threshold falls to the total and
    // a fifth (200 pixels) goes, oldest first: the two of frame 1.
    nextFrame();
    m_pCreator->m_AtlasFull = true;
    m_pResolver->add(QStringLiteral("big"), QSize(20, 20));
    const auto pBig = m_pProvider->getTexture(sheet(QStringLiteral("big")));
    ASSERT_NE(pBig, nullptr);
    EXPECT_EQ(cache().m_PixelThreshold, 1000u);
    EXPECT_TRUE(textures[0].expired());
    EXPECT_TRUE(textures[1].expired());
    for (int i = 2; i < 10; ++i)
        EXPECT_FALSE(textures[i].expired()) << i;
    EXPECT_EQ(cache().m_PixelTotal, 800u) << "a missed texture is held weakly and costs nothing";
    EXPECT_EQ(cache().m_WeakTable.size(), 1u);
    EXPECT_FALSE(pBig->m_Stale) << "ratio 0.8 < 0.9, but it is new";

    // A second miss in the same frame evicts nothing.
    m_pResolver->add(QStringLiteral("big2"), QSize(20, 20));
    ASSERT_NE(m_pProvider->getTexture(sheet(QStringLiteral("big2"))), nullptr);
    EXPECT_EQ(cache().m_PixelTotal, 800u);
    EXPECT_EQ(cache().m_PixelThreshold, 1000u);
    EXPECT_FALSE(textures[2].expired());

    // The next frame's miss does.
    nextFrame();
    m_pResolver->add(QStringLiteral("big3"), QSize(20, 20));
    ASSERT_NE(m_pProvider->getTexture(sheet(QStringLiteral("big3"))), nullptr);
    EXPECT_EQ(cache().m_PixelThreshold, 800u);
    EXPECT_TRUE(textures[2].expired());
    EXPECT_TRUE(textures[3].expired());
    EXPECT_EQ(cache().m_PixelTotal, 600u);
}

TEST_F(SpriteTextureProviderAtlas, TheEvictionWalkGoesOnUntilMoreThanTheTargetWent)
{
    // Everything in frame 1, the held texture refreshed to it too: the
    // cutoff is frame 1, so the walk may take any entry.
    nextFrame();
    for (int i = 0; i < 5; ++i)
        m_pResolver->add(QString::number(i), QSize(10, 10));
    const auto pHeld = m_pProvider->getTexture(sheet(0));
    for (int i = 1; i < 5; ++i)
        m_pProvider->getTexture(sheet(i));
    m_pCreator->m_AtlasFull = true;
    m_pResolver->add(QStringLiteral("miss"), QSize(10, 10));
    m_pProvider->getTexture(sheet(QStringLiteral("miss")));
    // Target 100: one candidate reaches it; the walk stops only after more
    // than 100 pixels, at 200.
    EXPECT_EQ(cache().m_PixelTotal, 300u);
    EXPECT_EQ(cache().m_StrongTable.size(), 3u);
    // Removed means stale; kept means still handed out.
    EXPECT_EQ(m_pProvider->getTexture(sheet(0)) == pHeld, !pHeld->m_Stale);
}

TEST_F(SpriteTextureProviderAtlas, TexturesOfTheFirstFrameAreEvictedLikeAnyOther)
{
    // Frame 0 is the frame before the first rendered one: the start screen's
    // textures are made there and must not stay for the program's life.
    std::vector<std::weak_ptr<TSpriteTexture>> textures;
    for (int i = 0; i < 5; ++i) {
        m_pResolver->add(QString::number(i), QSize(10, 10));
        textures.push_back(m_pProvider->getTexture(sheet(i)));
    }
    m_pCreator->m_AtlasFull = true;
    m_pResolver->add(QStringLiteral("miss"), QSize(10, 10));
    m_pProvider->getTexture(sheet(QStringLiteral("miss")));
    // Target 100: the walk stops after more than that, at 200.
    EXPECT_EQ(cache().m_PixelTotal, 300u);
    EXPECT_EQ(cache().m_StrongTable.size(), 3u);
    EXPECT_EQ(std::count_if(textures.begin(), textures.end(), [](const auto& p) { return p.expired(); }), 2);
    EXPECT_TRUE(cache().m_EvictedThisFrame);

    // Later frames go on with the rest of them.
    nextFrame();
    m_pResolver->add(QStringLiteral("miss2"), QSize(10, 10));
    m_pProvider->getTexture(sheet(QStringLiteral("miss2")));
    EXPECT_LT(cache().m_PixelTotal, 300u);
}
