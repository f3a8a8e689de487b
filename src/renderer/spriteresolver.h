// Turns a sprite identifier into a drawable sprite: a cut-out of a decoded
// spritesheet, a coloured outfit, painted layers, a creature mark, a base
// plate, a rectangle of an image resource, a whole sheet, a minimap tile, or
// another identifier's sprite with a colour effect. Resolution never waits:
// without the source pixels the answer is empty and the caller asks again.
// Requests that arrive as game actions are kept until they can be answered.
//
// It lives with the renderer rather than the sprites because it reads the
// appearance-instance sprite infos and the game actions, both above the
// sprites; the name stays in the sprites' namespace.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "sprites/spritesheetmetadata.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

namespace orvan::input {
class IGameAction;
}

namespace orvan::appearances {
class IAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
} // namespace orvan::appearances

namespace orvan::sprites {

class ISpriteIdentifier;
class TAssetSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TSprite;
class TSpritesheetManager;

// One tile of the minimap as the resolver reads it. The minimap keeps its
// tiles above this layer; it implements these two interfaces.
class IMinimapTile
{
public:
    virtual ~IMinimapTile();
    // The stored image (image kind 0).
    virtual QImage image() const = 0;
    // The image shown, built from the stored one (image kind 1).
    virtual QImage displayImage() const = 0;
};

class IMinimapTileManager
{
public:
    virtual ~IMinimapTileManager();
    // The tile at a tile coordinate, or null when there is none.
    virtual std::shared_ptr<IMinimapTile> getMinimapTile(const orvan::worldmap::TWorldMapCoordinate& coordinate) = 0;
};

class TSpriteResolver : public QObject
{
    Q_OBJECT

public:
    // The minimap tile manager may be null (no minimap yet): every tile then
    // resolves to the black placeholder.
    TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                    std::shared_ptr<IMinimapTileManager> pMinimapTileManager);
    ~TSpriteResolver() override;

    virtual std::shared_ptr<TSprite> resolveSprite(const ISpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite>
    resolveAppearanceInstanceSpriteInfo(const orvan::appearances::IAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite>
    resolveSpritesheetSpriteInfo(const orvan::appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite>
    resolveMaskedSpriteInfo(const orvan::appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite>
    resolveLayeredSpriteInfo(const orvan::appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite>
    resolveCreatureMarkSpriteInfo(const orvan::appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite>
    resolveHighlightBaseplateSpriteInfo(const orvan::appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveImageResourceSprite(const TImageResourceSpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier);

    // How many resolve requests wait for their pixels.
    std::size_t pendingRequestCount() const { return m_PendingRequests.size(); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Keeps every resolve request (type 273) until it can be answered.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    // Answers what can be answered now; the rest waits for the next pass.
    void processPendingRequests();
    void schedulePendingRequests();

    struct TOwnedIdentifierLess
    {
        bool operator()(const std::unique_ptr<ISpriteIdentifier>& a, const std::unique_ptr<ISpriteIdentifier>& b) const
        {
            return std::less<const ISpriteIdentifier*>()(a.get(), b.get());
        }
    };

    QImage m_MissingMinimapTileImage;
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileManager> m_pMinimapTileManager;
    QTimer m_RetryTimer;
    std::set<std::unique_ptr<ISpriteIdentifier>, TOwnedIdentifierLess> m_PendingRequests;
    bool m_Processing = false;
    bool m_WalkAgain = false;
};

} // namespace orvan::sprites
