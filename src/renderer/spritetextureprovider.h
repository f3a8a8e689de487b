// Hands out scene-graph textures for sprite identifiers: from its cache, or
// by resolving the sprite, trimming its image and uploading it through the
// window (into the shared atlas where possible). Keeps an estimate of how
// full the atlas is and drops the least recently used textures, at most once
// a frame, when a new texture no longer fits.
#pragma once

#include "sprites/spriteidentifier.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>
#include <unordered_map>

class QImage;
class QQmlContext;
class QQuickWindow;
class QSGTexture;

namespace orvan::input {
class IGameAction;
}

namespace orvan::sprites {

class TSpriteResolver;

// Uploads images through one window. Virtual so that a test can stand in.
class TQtTextureAtlasTextureCreator
{
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow* pWindow);
    virtual ~TQtTextureAtlasTextureCreator();

    // Into the window's atlas where it fits; null when the window made none.
    virtual std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& image);
    virtual std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& image);

private:
    QQuickWindow* m_pWindow;
};

} // namespace orvan::sprites

namespace orvan::renderer {

// One texture of one sprite, shared between the cache and the nodes that
// draw it. A holder that finds it stale asks the provider again.
struct TSpriteTexture
{
    TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& offset, double scale);

    std::shared_ptr<QSGTexture> m_pTexture;
    bool m_Stale = false;
    // Where, in sprite pixels, the part of the sprite held by the texture
    // starts.
    QPoint m_Offset;
    double m_Scale = 1.0;
    QRect m_SourceRect;
    QRect m_DisplayRect;
};

// A key of the cache tables: owns its identifier, or, for a look-up, only
// points at the caller's, so that a hit copies nothing.
class TSpriteTextureCacheKey
{
public:
    explicit TSpriteTextureCacheKey(std::unique_ptr<sprites::ISpriteIdentifier> pOwned)
        : m_pOwned(std::move(pOwned))
        , m_pIdentifier(m_pOwned.get())
    {
    }
    explicit TSpriteTextureCacheKey(const sprites::ISpriteIdentifier& borrowed)
        : m_pIdentifier(&borrowed)
    {
    }

    const sprites::ISpriteIdentifier& identifier() const { return *m_pIdentifier; }

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pOwned;
    const sprites::ISpriteIdentifier* m_pIdentifier;
};

struct TSpriteTextureCacheKeyHash
{
    std::size_t operator()(const TSpriteTextureCacheKey& key) const
    {
        return sprites::hashSpriteIdentifier(key.identifier());
    }
};

struct TSpriteTextureCacheKeyEqual
{
    bool operator()(const TSpriteTextureCacheKey& a, const TSpriteTextureCacheKey& b) const
    {
        return sprites::isEqualSpriteIdentifier(a.identifier(), b.identifier());
    }
};

struct TSpriteTextureCache
{
    TSpriteTextureCache();

    struct TStrongEntry
    {
        std::uint32_t m_Frame = 0;
        std::shared_ptr<TSpriteTexture> m_pTexture;
    };
    struct TWeakEntry
    {
        std::uint32_t m_Frame = 0;
        std::weak_ptr<TSpriteTexture> m_pTexture;
    };

    std::uint32_t m_FrameCounter = 0;
    bool m_EvictedThisFrame = false;
    // Costs are pixel counts in 32 bits: a 256 x 256 texture adds 65,536.
    std::uint32_t m_PixelTotal = 0;
    std::uint32_t m_PixelThreshold = 0;
    std::unordered_map<TSpriteTextureCacheKey, TStrongEntry, TSpriteTextureCacheKeyHash, TSpriteTextureCacheKeyEqual>
        m_StrongTable;
    std::unordered_map<TSpriteTextureCacheKey, TWeakEntry, TSpriteTextureCacheKeyHash, TSpriteTextureCacheKeyEqual>
        m_WeakTable;
};

// Width x height of the texture.
std::uint32_t spriteTextureCost(const QSGTexture& texture);

class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver);
    // Uploads through the given creator instead of one for the window.
    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                           std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator);
    ~TSpriteTextureProvider() override;

    // Null when the sprite cannot be resolved yet or no texture was made.
    virtual std::shared_ptr<TSpriteTexture> getTexture(const sprites::ISpriteIdentifier& identifier);

    // The provider published to QML under "SpriteTextureProvider", or null.
    static TSpriteTextureProvider* fromQmlContext(QQmlContext* pContext);

    const TSpriteTextureCache& cache() const { return *m_pCache; }

public slots:
    void onBeforeRenderNewFrame();
    // Drops the texture of a removal action's identifier (type 272).
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    bool isSoftwareRenderer();
    void evictLeastRecentlyUsed(float fraction);

    std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> m_pTextureCreator;
    std::shared_ptr<TSpriteTextureCache> m_pCache;
    QQuickWindow* m_pWindow;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
    // Read from the renderer in force the first time a texture is budgeted.
    enum class ESoftwareRenderer {
        Unknown,
        Yes,
        No
    } m_SoftwareRenderer = ESoftwareRenderer::Unknown;
};

// The smallest rectangle inside rect (and the image) that holds every pixel
// whose alpha is not 0; empty when there is none.
QRect opaqueBoundsOfImage(const QImage& image, const QRect& rect);

} // namespace orvan::renderer
