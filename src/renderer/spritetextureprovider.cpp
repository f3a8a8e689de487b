/*
 * Turns a sprite identifier into a scene-graph texture: getTexture() looks in a strong table, then
 * in a weak one, and on a miss resolves the sprite, cuts its image down and uploads it. Textures
 * in the atlas, or made for the software renderer, are held strongly and counted in m_PixelTotal;
 * others are held weakly and live as long as their holders. evictLeastRecentlyUsed() drops old
 * strong entries and marks them stale, which tells holders to ask again. onBeforeRenderNewFrame()
 * advances the frame counter that dates the entries and permits the next eviction.
 */
#include "renderer/spritetextureprovider.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "config/clientoption.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "renderer/rendererlogging.h"
#include "renderer/spriteresolver.h"
#include "shared/names/qmlcontextnames.h"
#include "sprites/sprite.h"
#include "sprites/spritesheettypes.h"

#include <QImage>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGTexture>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace orvan::sprites {

namespace {

std::shared_ptr<QSGTexture> ownTexture(QSGTexture* pTexture)
{
    // A shared_ptr built from a null pointer and a deleter still runs that deleter, which would
    // then call deleteLater() on null.
    if (!pTexture)
        return nullptr;
    // The scene graph may still draw with it during this frame.
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture* p) { p->deleteLater(); });
}

} // namespace

TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow* pWindow)
    : m_pWindow(pWindow)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTextureFromImage(const QImage& image)
{
    if (!m_pWindow)
        return nullptr;
    // TextureCanUseAtlas is a permission, not a demand: the window may still return a texture of
    // its own, so getTexture() asks the result where it ended up.
    return ownTexture(m_pWindow->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createNonAtlasTextureFromImage(const QImage& image)
{
    if (!m_pWindow)
        return nullptr;
    return ownTexture(m_pWindow->createTextureFromImage(image));
}

} // namespace orvan::sprites

namespace orvan::renderer {

namespace {

// Compared with m_PixelTotal, so it counts pixels: as many as 256 textures of 256 x 256 hold.
constexpr std::uint32_t softwarePixelThreshold = 16777216;
constexpr float evictionFraction = 0.2f;
// Weak textures unused for this many frames go stale while the atlas is
// not nearly full.
constexpr std::uint32_t weakTextureFrames = 50;

const QString contextPropertyName()
{
    return QString::fromLatin1(orvan::shared::qmlSpriteTextureProvider);
}

} // namespace

// The scale divides, so it must not be 0. An offset of (4, 6), a 20 x 10 texture and a scale of 2
// give the source rectangle (4, 6) 20 x 10 in sprite pixels and the display rectangle (2, 3) 10 x
// 5.
TSpriteTexture::TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& offset, double scale)
    : m_pTexture(std::move(pTexture))
    , m_Offset(offset)
    , m_Scale(scale)
{
    // The parameter was moved from above, so the size has to come from the member.
    const QSize size = m_pTexture ? m_pTexture->textureSize() : QSize(0, 0);
    m_SourceRect = QRect(offset, size);
    m_DisplayRect = QRect(qRound(offset.x() / scale), qRound(offset.y() / scale), qRound(size.width() / scale),
                          qRound(size.height() / scale));
}

TSpriteTextureCache::TSpriteTextureCache()
{
    // At one entry per bucket, the eight buckets asked for here take eight entries before a table
    // has to rehash.
    m_StrongTable.max_load_factor(1.0f);
    m_StrongTable.rehash(8);
    m_WeakTable.max_load_factor(1.0f);
    m_WeakTable.rehash(8);
}

// Eviction and removal subtract what this returns, so it must give the same number for a texture
// as it did on insertion; otherwise m_PixelTotal drifts away from the strong table.
std::uint32_t spriteTextureCost(const QSGTexture& texture)
{
    const QSize size = texture.textureSize();
    // A negative side counts as 0, because the cast would turn it into a huge unsigned number.
    return std::uint32_t(std::max(size.width(), 0)) * std::uint32_t(std::max(size.height(), 0));
}

// Scans the rows of the clipped area for the first and last visible pixel and widens the bounds
// row by row. If just (3, 2) and (5, 4) are visible, the bounds run from 3 to 5 and from 2 to 4, a
// 3 x 3 rectangle.
QRect opaqueBoundsOfImage(const QImage& image, const QRect& rect)
{
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return QRect();
    if (!image.hasAlphaChannel())
        return area;
    // The scan reads each line as QRgb values, which holds for 32-bit ARGB data. Both formats keep
    // alpha in the same place, so either can be read without a conversion.
    const QImage argb =
        (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
            ? image
            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both start just outside the area on the wrong side, so the first row with a visible pixel
    // replaces them through min and max.
    int left = area.right() + 1;
    int right = area.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pLine = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(pLine[x]) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // The area lies inside the image, so y is never negative and -1 can stand for no row found.
    if (top < 0)
        return QRect();
    // QRect takes the bottom-right corner as inclusive, which matches the last visible column and
    // row.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver)
    : TSpriteTextureProvider(pWindow, std::move(pSpriteResolver),
                             std::make_shared<sprites::TQtTextureAtlasTextureCreator>(pWindow))
{
}

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                                               std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator)
    : m_pTextureCreator(std::move(pTextureCreator))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pWindow(pWindow)
    , m_pSpriteResolver(std::move(pSpriteResolver))
{
    Q_ASSERT(m_pTextureCreator);
    sprites::registerSpritesheetMetaTypes();
    qRegisterMetaType<TSpriteTextureProvider*>();
    // Without a window the frame counter moves, and the eviction flag is cleared, only when
    // something else calls the slot.
    if (m_pWindow)
        connect(m_pWindow, &QQuickWindow::beforeRendering, this, &TSpriteTextureProvider::onBeforeRenderNewFrame);
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

TSpriteTextureProvider* TSpriteTextureProvider::fromQmlContext(QQmlContext* pContext)
{
    if (!pContext)
        return nullptr;
    // A missing property or an object of another class ends up as null through the two casts, so
    // the caller has one case to check.
    return qobject_cast<TSpriteTextureProvider*>(
        qvariant_cast<QObject*>(pContext->contextProperty(contextPropertyName())));
}

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    ++m_pCache->m_FrameCounter;
    m_pCache->m_EvictedThisFrame = false;
}

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::getTexture(const sprites::ISpriteIdentifier& identifier)
{
    TSpriteTextureCache& cache = *m_pCache;
    // This key merely borrows the identifier and must not be stored; the insertions below clone it
    // instead.
    const TSpriteTextureCacheKey lookup(identifier);
    if (auto it = cache.m_StrongTable.find(lookup); it != cache.m_StrongTable.end()) {
        // Asking for a texture renews its age, which keeps it away from the next eviction.
        it->second.m_Frame = cache.m_FrameCounter;
        return it->second.m_pTexture;
    }
    if (auto it = cache.m_WeakTable.find(lookup); it != cache.m_WeakTable.end()) {
        // A weak entry is a hit while somebody still holds its texture and it has not gone stale;
        // lock() keeps it alive on the way to the caller.
        if (std::shared_ptr<TSpriteTexture> pTexture = it->second.m_pTexture.lock(); pTexture && !pTexture->m_Stale)
            return pTexture;
    }

    if (!m_pSpriteResolver)
        return nullptr;
    const std::shared_ptr<sprites::TSprite> pSprite = m_pSpriteResolver->resolveSprite(identifier);
    if (!pSprite)
        return nullptr;

    QRect rect(QPoint(0, 0), pSprite->size());
    if (identifier.kind() == sprites::SpriteIdentifierKindAppearanceInstance) {
        // The kind alone does not prove that the object offers the interface, so the cast is
        // checked and the whole sprite remains the fallback.
        if (const auto* pInfo = dynamic_cast<const appearances::IAppearanceInstanceSpriteInfo*>(&identifier))
            rect = pInfo->sourceRect();
    }
    const QImage spriteImage = pSprite->image();
    if (pSprite->m_TrimToOpaquePixels) {
        // A rectangle without a visible pixel is uploaded as it is.
        const QRect opaque = opaqueBoundsOfImage(spriteImage, rect);
        if (!opaque.isEmpty())
            rect = opaque;
    }
    // The cut-out's top-left goes into the texture as its offset, so a trimmed image can still be
    // placed where it was in the sprite. If a 64 x 64 sprite is visible from (10, 12) to (41, 43),
    // 32 x 32 pixels are uploaded with offset (10, 12), costing 1,024 instead of 4,096.
    const QImage image = spriteImage.copy(rect);

    std::shared_ptr<QSGTexture> pSceneGraphTexture = pSprite->m_MayUseAtlas
                                                         ? m_pTextureCreator->createTextureFromImage(image)
                                                         : m_pTextureCreator->createNonAtlasTextureFromImage(image);
    if (!pSceneGraphTexture)
        return nullptr;
    auto pTexture = std::make_shared<TSpriteTexture>(std::move(pSceneGraphTexture), rect.topLeft(), pSprite->scale());
    if (pSprite->m_DoNotCacheTexture) {
        // Being stale from birth, the texture serves this one request: it enters no table and no
        // total, and its holder has to ask again.
        pTexture->m_Stale = true;
        return pTexture;
    }

    const bool isSoftware = isSoftwareRenderer();
    const bool isAtlasTexture = pTexture->m_pTexture->isAtlasTexture();
    const std::uint32_t cost = spriteTextureCost(*pTexture->m_pTexture);
    // The budget is settled before the new texture enters a table, so it is neither counted in the
    // total nor a candidate for this eviction.
    if (!cache.m_EvictedThisFrame) {
        if (isSoftware) {
            cache.m_PixelThreshold = softwarePixelThreshold;
            if (float(cache.m_PixelTotal) * (1.0f / float(softwarePixelThreshold)) >= 1.0f)
                evictLeastRecentlyUsed(evictionFraction);
        } else if (!isAtlasTexture) {
            // Meant for the atlas and not in it: the atlas is full.
            cache.m_PixelThreshold = cache.m_PixelTotal;
            evictLeastRecentlyUsed(evictionFraction);
        } else {
            // The threshold follows the largest total known to fit. From 0, two textures of 65,536
            // pixels raise it to 131,072, and it stays there when the total later falls. The
            // eviction uses it to judge how full the atlas is.
            cache.m_PixelThreshold = std::max(cache.m_PixelThreshold, cache.m_PixelTotal + cost);
        }
    }

    // The strong table keeps a texture alive between uses. A texture outside the atlas gets just a
    // weak entry, so it goes when its last holder lets go.
    if (isAtlasTexture || isSoftware) {
        auto [it, inserted] =
            cache.m_StrongTable.try_emplace(TSpriteTextureCacheKey(identifier.clone()),
                                            TSpriteTextureCache::TStrongEntry{cache.m_FrameCounter, pTexture});
        // try_emplace leaves an existing entry alone, so the cost is added only for a new one and
        // the total stays the sum over the strong table.
        if (inserted)
            cache.m_PixelTotal += cost;
    } else {
        cache.m_WeakTable.try_emplace(TSpriteTextureCacheKey(identifier.clone()),
                                      TSpriteTextureCache::TWeakEntry{cache.m_FrameCounter, pTexture});
    }
    return pTexture;
}

bool TSpriteTextureProvider::isSoftwareRenderer()
{
    // The answer is kept for the life of the provider; a later change of the active renderer would
    // go unnoticed here.
    if (m_SoftwareRenderer == ESoftwareRenderer::Unknown) {
        m_SoftwareRenderer =
            config::activeRenderer() == config::EQtRenderer::Software ? ESoftwareRenderer::Yes : ESoftwareRenderer::No;
    }
    return m_SoftwareRenderer == ESoftwareRenderer::Yes;
}

// Works in two passes: the first adds up costs from the oldest frame on to find a cutoff frame,
// the second erases entries up to that frame in table order until more than the target is gone.
// With ten textures of 1,000 pixels, all unused since frame 5, and a fraction of 0.2, the target
// is 2,000 and the cutoff 5; three are erased, since the loop still runs at exactly 2,000. It then
// tidies the weak table.
void TSpriteTextureProvider::evictLeastRecentlyUsed(float fraction)
{
    TSpriteTextureCache& cache = *m_pCache;
    if (cache.m_EvictedThisFrame)
        return;
    const auto target = static_cast<std::uint32_t>(float(cache.m_PixelTotal) * fraction);

    struct TCandidate
    {
        std::uint32_t m_Frame;
        std::uint32_t m_Cost;
    };
    std::vector<TCandidate> candidates;
    candidates.reserve(cache.m_StrongTable.size());
    for (auto& [key, entry] : cache.m_StrongTable) {
        // Drawn by a node: in use now, whatever its frame says.
        if (entry.m_pTexture.use_count() > 1) {
            entry.m_Frame = cache.m_FrameCounter;
            continue;
        }
        candidates.push_back({entry.m_Frame, spriteTextureCost(*entry.m_pTexture->m_pTexture)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const TCandidate& a, const TCandidate& b) { return a.m_Frame < b.m_Frame; });
    std::uint64_t sum = 0;
    // Whether a candidate was taken is kept apart from its frame: textures
    // of the first frame (0) are evicted like any others.
    std::optional<std::uint32_t> cutoff;
    for (const TCandidate& candidate : candidates) {
        // A target of 0, as for an empty table, stops here at once, so no cutoff is set and
        // nothing is erased.
        if (sum >= target)
            break;
        sum += candidate.m_Cost;
        cutoff = candidate.m_Frame;
    }

    // Set even if nothing could be dropped, so that further uploads in the same frame do not sort
    // the table again.
    cache.m_EvictedThisFrame = true;

    if (cutoff) {
        std::uint64_t evicted = 0;
        for (auto it = cache.m_StrongTable.begin(); it != cache.m_StrongTable.end() && evicted <= target;) {
            if (it->second.m_Frame > *cutoff) {
                ++it;
                continue;
            }
            const std::uint32_t cost = spriteTextureCost(*it->second.m_pTexture->m_pTexture);
            // The total is unsigned; the min stops it at 0 instead of letting it wrap around.
            cache.m_PixelTotal -= std::min(cost, cache.m_PixelTotal);
            evicted += cost;
            it->second.m_pTexture->m_Stale = true;
            it = cache.m_StrongTable.erase(it);
        }
    }

    // Measured after the strong pass. With a threshold of 1,000,000 and 800,000 pixels left the
    // ratio is 0.8, there is room again, and weak textures that are old enough go stale so that
    // their holders ask anew. A threshold of 0 counts as empty and avoids the division.
    const float ratio = cache.m_PixelThreshold == 0 ? 0.0f : float(cache.m_PixelTotal) / float(cache.m_PixelThreshold);
    const std::uint32_t oldFrame = cache.m_FrameCounter - weakTextureFrames;
    for (auto it = cache.m_WeakTable.begin(); it != cache.m_WeakTable.end();) {
        const std::shared_ptr<TSpriteTexture> pTexture = it->second.m_pTexture.lock();
        if (!pTexture) {
            it = cache.m_WeakTable.erase(it);
            continue;
        }
        if (ratio < 0.9f && it->second.m_Frame < oldFrame)
            pTexture->m_Stale = true;
        ++it;
    }
}

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    // Qt does not support exceptions that leave a slot, so they end here in the log.
    try {
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::RemoveSpriteIdentifierFromCache))
            return;
        // The action's type says nothing certain about its C++ class, hence the checked cast.
        const auto* pRemoval = dynamic_cast<const input::TGameActionWithSpriteIdentifier*>(pGameAction.get());
        if (!pRemoval) {
            qCWarning(lcSpriteTextureProvider) << "A texture removal without an identifier was ignored";
            return;
        }
        TSpriteTextureCache& cache = *m_pCache;
        const TSpriteTextureCacheKey lookup(pRemoval->getSpriteIdentifier());
        if (auto it = cache.m_StrongTable.find(lookup); it != cache.m_StrongTable.end()) {
            // The cost leaves with the texture, so that the budget keeps
            // counting only what the strong table holds.
            const std::uint32_t cost = spriteTextureCost(*it->second.m_pTexture->m_pTexture);
            cache.m_PixelTotal -= std::min(cost, cache.m_PixelTotal);
            // Erasing drops just the table's reference. Nodes that still hold the texture learn
            // from this flag that they must ask again.
            it->second.m_pTexture->m_Stale = true;
            cache.m_StrongTable.erase(it);
            return;
        }
        if (auto it = cache.m_WeakTable.find(lookup); it != cache.m_WeakTable.end()) {
            if (std::shared_ptr<TSpriteTexture> pTexture = it->second.m_pTexture.lock()) {
                pTexture->m_Stale = true;
                cache.m_WeakTable.erase(it);
            }
        }
    } catch (const std::exception& e) {
        qCCritical(lcSpriteTextureProvider) << "Removing a sprite texture failed:" << e.what();
    } catch (...) {
        qCCritical(lcSpriteTextureProvider) << "Removing a sprite texture failed";
    }
}

} // namespace orvan::renderer
