/*
 * A two-level switch finds the sprite: resolveSprite picks by identifier kind, and appearance
 * sprites go on to resolveAppearanceInstanceSpriteInfo, which picks by sprite-info kind. A null
 * sprite at either level means no answer for now, and sprites made of several parts pass a null
 * part upwards. Requests from game actions go through handleGameAction into m_PendingRequests.
 * processPendingRequests walks that set, publishes an answer for what resolves and leaves the rest
 * to a timer that runs the walk again. A direct call of resolveSprite bypasses the set, so its
 * caller has to repeat the call itself.
 */
#include "renderer/spriteresolver.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "renderer/rendererlogging.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"
#include "sprites/spriteimagecomposition.h"
#include "sprites/spritesheetmanager.h"

#include <QColor>
#include <QVector>

#include <exception>

namespace orvan::sprites {

namespace appearances = orvan::appearances;

IMinimapTile::~IMinimapTile() = default;
IMinimapTileManager::~IMinimapTileManager() = default;

namespace {

// Width and height in pixels of the black placeholder; the identifier's scale applies to it just
// as to a real tile.
constexpr int missingMinimapTileSide = 256;

// Gives null when the object is not a T, since a pointer cast does not throw. The callers switch
// on a kind number first, so an object whose class does not match its number ends as unresolved
// instead of being read as the wrong type.
template <class T, class Base>
const T* asKind(const Base& object)
{
    return dynamic_cast<const T*>(&object);
}

} // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                                 std::shared_ptr<IMinimapTileManager> pMinimapTileManager)
    : m_MissingMinimapTileImage(missingMinimapTileSide, missingMinimapTileSide, QImage::Format_ARGB32_Premultiplied)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTileManager(std::move(pMinimapTileManager))
{
    // A new QImage of a given size holds uninitialised pixels, so it has to be filled before its
    // first use.
    m_MissingMinimapTileImage.fill(Qt::black);
    m_RetryTimer.setSingleShot(true);
    // With an interval of 0 the retry runs from the event loop, after the current call has
    // returned, and not from inside it.
    m_RetryTimer.setInterval(0);
    // Exceptions must not leave a slot that the Qt event loop calls, so they stop here. A throw
    // also skips the scheduling at the end of processPendingRequests, which is why both handlers
    // start the timer again.
    connect(&m_RetryTimer, &QTimer::timeout, this, [this] {
        try {
            processPendingRequests();
        } catch (const std::exception& e) {
            qCCritical(lcSpriteResolver) << "Answering pending sprite requests failed:" << e.what();
            schedulePendingRequests();
        } catch (...) {
            qCCritical(lcSpriteResolver) << "Answering pending sprite requests failed";
            schedulePendingRequests();
        }
    });
}

// Defined here because destroying the pending set needs the complete ISpriteIdentifier, which the
// header only declares.
TSpriteResolver::~TSpriteResolver() = default;

std::shared_ptr<TSprite> TSpriteResolver::resolveSprite(const ISpriteIdentifier& identifier)
{
    std::shared_ptr<TSprite> pSprite;
    switch (identifier.kind()) {
    case SpriteIdentifierKindImageResource:
        // A resource kind other than 1 leaves the sprite null, as does an identifier of another
        // class.
        if (const auto* pResource = asKind<TImageResourceSpriteIdentifier>(identifier);
            pResource && pResource->resourceKind() == 1)
            pSprite = resolveImageResourceSprite(*pResource);
        break;
    case SpriteIdentifierKindAppearanceInstance:
        if (const auto* pInfo = asKind<appearances::IAppearanceInstanceSpriteInfo>(identifier))
            pSprite = resolveAppearanceInstanceSpriteInfo(*pInfo);
        break;
    case SpriteIdentifierKindAssetSpritesheet:
        if (const auto* pSheet = asKind<TAssetSpritesheetIdentifier>(identifier))
            return resolveAssetSpritesheet(*pSheet);
        return nullptr;
    case SpriteIdentifierKindMinimapTile:
        if (const auto* pTile = asKind<TMinimapTileSpritesheetIdentifier>(identifier))
            return resolveMinimapTile(*pTile);
        return nullptr;
    case SpriteIdentifierKindEffectWrapper:
        // Returns past the trimming below, because the wrapper has already copied the flags of its
        // inner sprite.
        if (const auto* pWrapper = asKind<TEffectWrapperSpritesheetIdentifier>(identifier))
            return resolveEffectWrapper(*pWrapper);
        return nullptr;
    default:
        return nullptr;
    }
    // Image resources and appearance sprites are drawn trimmed to their
    // visible pixels.
    if (pSprite)
        pSprite->m_TrimToOpaquePixels = true;
    return pSprite;
}

// Does not set the trim flag; resolveSprite does that on the finished sprite. Layers come through
// here directly, so a single layer is not marked for trimming before it is composed.
std::shared_ptr<TSprite>
TSpriteResolver::resolveAppearanceInstanceSpriteInfo(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo)
{
    using Info = appearances::IAppearanceInstanceSpriteInfo;
    switch (spriteInfo.spriteInfoKind()) {
    case Info::Spritesheet:
        if (const auto* p = asKind<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(spriteInfo))
            return resolveSpritesheetSpriteInfo(*p);
        return nullptr;
    case Info::Masked:
        if (const auto* p = asKind<appearances::TMaskedAppearanceInstanceSpriteInfo>(spriteInfo))
            return resolveMaskedSpriteInfo(*p);
        return nullptr;
    case Info::Layered:
        if (const auto* p = asKind<appearances::TLayeredAppearanceInstanceSpriteInfo>(spriteInfo))
            return resolveLayeredSpriteInfo(*p);
        return nullptr;
    case Info::CreatureMark:
        if (const auto* p = asKind<appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(spriteInfo))
            return resolveCreatureMarkSpriteInfo(*p);
        return nullptr;
    case Info::WorldmapHighlightBaseplate:
        if (const auto* p = asKind<appearances::TWorldmapHighlightBaseplateSpriteInfo>(spriteInfo))
            return resolveHighlightBaseplateSpriteInfo(*p);
        return nullptr;
    default:
        return nullptr;
    }
}

std::shared_ptr<TSprite>
TSpriteResolver::resolveSpritesheetSpriteInfo(const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo)
{
    const TSpriteFromSpritesheetInfoPointer& pRecord = spriteInfo.sprite();
    if (!pRecord || !m_pSpritesheetManager)
        return nullptr;
    TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(pRecord->m_SpritesheetID);
    if (!pSheet)
        return nullptr;
    // The record's rectangle and opaque flag are passed on with a scale of 1.0; no pixels are
    // copied in this method.
    return std::make_shared<TSpriteInSpritesheet>(std::move(pSheet), pRecord->m_Rect, 1.0, pRecord->m_IsOpaque);
}

std::shared_ptr<TSprite>
TSpriteResolver::resolveMaskedSpriteInfo(const appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo)
{
    const TSpriteFromSpritesheetInfoPointer& pBaseRecord = spriteInfo.baseSprite();
    const TSpriteFromSpritesheetInfoPointer& pMaskRecord = spriteInfo.maskSprite();
    if (!pBaseRecord || !pMaskRecord || !m_pSpritesheetManager)
        return nullptr;
    // Both are asked for, so that both sheets start decoding together.
    TSpritesheetPointer pBaseSheet = m_pSpritesheetManager->getSpritesheet(pBaseRecord->m_SpritesheetID);
    TSpritesheetPointer pMaskSheet = m_pSpritesheetManager->getSpritesheet(pMaskRecord->m_SpritesheetID);
    // One missing sheet leaves the whole outfit unresolved, so it is not composed from the base or
    // the mask alone.
    if (!pBaseSheet || !pMaskSheet)
        return nullptr;
    const TSpriteInSpritesheet base(std::move(pBaseSheet), pBaseRecord->m_Rect);
    const TSpriteInSpritesheet mask(std::move(pMaskSheet), pMaskRecord->m_Rect);
    return composeMaskedSprite(base, mask, spriteInfo.headColor(), spriteInfo.torsoColor(), spriteInfo.legsColor(),
                               spriteInfo.detailColor());
}

std::shared_ptr<TSprite>
TSpriteResolver::resolveLayeredSpriteInfo(const appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo)
{
    std::shared_ptr<TSprite> pResult;
    // The first layer becomes the result and later ones are composed onto it in list order: layers
    // A, B, C give compose(compose(A, B), C). A single layer is returned as it is, and an empty
    // list gives null. The first layer that does not resolve ends the loop, so a partly painted
    // sprite is not returned.
    for (const appearances::TAppearanceInstanceSpriteInfoPointer& pLayer : spriteInfo.layers()) {
        if (!pLayer)
            return nullptr;
        std::shared_ptr<TSprite> pLayerSprite = resolveAppearanceInstanceSpriteInfo(*pLayer);
        if (!pLayerSprite)
            return nullptr;
        pResult = pResult ? composeLayeredSprite(*pResult, *pLayerSprite) : std::move(pLayerSprite);
    }
    return pResult;
}

std::shared_ptr<TSprite>
TSpriteResolver::resolveCreatureMarkSpriteInfo(const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo)
{
    // Kept in a local so that both iterators below come from the same vector.
    const std::vector<QColor> colors = spriteInfo.colors();
    return drawCreatureMarkSprite(QVector<QColor>(colors.begin(), colors.end()));
}

std::shared_ptr<TSprite> TSpriteResolver::resolveHighlightBaseplateSpriteInfo(
    const appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo)
{
    return highlightBaseplateSprite(spriteInfo.baseplateIndex());
}

std::shared_ptr<TSprite> TSpriteResolver::resolveImageResourceSprite(const TImageResourceSpriteIdentifier& identifier)
{
    // Converted before the copy, so that what lies outside the image comes
    // out transparent whatever format the file had.
    const QImage image = QImage(identifier.m_ResourceName).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A 32 by 32 image with the source rectangle (16, 0, 32, 32) gives a 32 by 32 sprite whose
    // columns 16 to 31 are transparent. A null rectangle copies the whole image. An image that
    // fails to load gives a sprite with a null image, not a null sprite, so a request for it
    // counts as answered.
    return std::make_shared<TSingleSprite>(image.copy(identifier.m_SourceRect), 1.0);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier)
{
    if (!m_pSpritesheetManager)
        return nullptr;
    const TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(identifier.m_SpritesheetID);
    if (!pSheet)
        return nullptr;
    auto pSprite = std::make_shared<TSingleSprite>(*pSheet, identifier.m_Scale);
    // A whole sheet is too large for the shared atlas.
    pSprite->m_MayUseAtlas = false;
    return pSprite;
}

std::shared_ptr<TSprite> TSpriteResolver::resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier)
{
    const std::shared_ptr<IMinimapTile> pTile =
        m_pMinimapTileManager ? m_pMinimapTileManager->getMinimapTile(identifier.m_Coordinate) : nullptr;
    // Starts as the placeholder, which stays when there is no manager or no tile, whatever the
    // image kind. QImage shares its pixels, so this copy is cheap. The result is a sprite in that
    // case too, so a missing tile is answered in black and not kept for a retry.
    QImage image = m_MissingMinimapTileImage;
    if (pTile) {
        switch (identifier.m_ImageKind) {
        case 0:
            image = pTile->image();
            break;
        case 1:
            image = pTile->displayImage();
            break;
        default:
            // An existing tile with an unknown image kind gives a null image, not the placeholder.
            image = QImage();
            break;
        }
    }
    return std::make_shared<TSingleSprite>(std::move(image), identifier.m_Scale);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier)
{
    if (!identifier.m_pInnerIdentifier)
        return nullptr;
    // Goes through resolveSprite so that the inner identifier may be of a kind handled there,
    // another wrapper included, and so that its trim flag is set before it is copied below.
    const std::shared_ptr<TSprite> pInner = resolveSprite(*identifier.m_pInnerIdentifier);
    if (!pInner)
        return nullptr;
    QImage image = pInner->image();
    switch (identifier.m_Effect) {
    case 0:
        image = tintSpriteImage(image, identifier.m_Colour);
        break;
    case 1:
        image = silhouetteSpriteImage(image, identifier.m_Colour);
        break;
    // An unknown effect leaves the inner image unchanged.
    default:
        break;
    }
    auto pSprite = std::make_shared<TSingleSprite>(std::move(image), pInner->scale());
    // The new sprite starts with default flags; without these copies a tinted whole sheet, for
    // example, would lose its exclusion from the atlas.
    pSprite->m_MayUseAtlas = pInner->m_MayUseAtlas;
    pSprite->m_TrimToOpaquePixels = pInner->m_TrimToOpaquePixels;
    pSprite->m_DoNotCacheTexture = pInner->m_DoNotCacheTexture;
    return pSprite;
}

void TSpriteResolver::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::ResolveSprite))
            return;
        const auto* pRequest = dynamic_cast<const input::TGameActionWithSpriteIdentifier*>(pGameAction.get());
        if (!pRequest) {
            qCWarning(lcSpriteResolver) << "A sprite request without an identifier was ignored";
            return;
        }
        // Stored before the first attempt, so a request whose resolution throws is still there for
        // the retry. The set compares addresses, so two requests for the same sprite are both kept
        // and both answered, and the order of answers is not the order of arrival.
        m_PendingRequests.insert(pRequest->cloneSpriteIdentifier());
        processPendingRequests();
    } catch (const std::exception& e) {
        qCCritical(lcSpriteResolver) << "Handling a sprite request failed:" << e.what();
        schedulePendingRequests();
    } catch (...) {
        qCCritical(lcSpriteResolver) << "Handling a sprite request failed";
        schedulePendingRequests();
    }
}

void TSpriteResolver::processPendingRequests()
{
    // A receiver of an answer may ask again at once; the walk that is
    // running then takes the new request in, so that no walk erases the
    // element another walk stands on.
    if (m_Processing) {
        m_WalkAgain = true;
        return;
    }
    struct TProcessingGuard
    {
        bool& m_Flag;
        // Lowers the flag on an exception too; if it stayed raised, later calls would return early
        // and no request would be answered again.
        ~TProcessingGuard() { m_Flag = false; }
    } guard{m_Processing};
    m_Processing = true;
    do {
        // Cleared before the walk, so that a request arriving during it can raise the flag again.
        // Such a request may sort before the current position, where this walk would miss it,
        // hence the second walk.
        m_WalkAgain = false;
        for (auto it = m_PendingRequests.begin(); it != m_PendingRequests.end();) {
            std::shared_ptr<TSprite> pSprite = resolveSprite(**it);
            if (!pSprite) {
                ++it;
                continue;
            }
            // Elements of a set are const, so the identifier cannot be moved out; it is cloned
            // while the element still exists.
            std::unique_ptr<ISpriteIdentifier> pAnswered = (*it)->clone();
            // Erased before the answer is published, so a throwing receiver does not cause a
            // second answer. Inserting into a std::set leaves iterators valid, so a receiver may
            // add requests while this one is held.
            it = m_PendingRequests.erase(it);
            emit publishGameAction(
                std::make_shared<input::TGameActionSpriteResolved>(std::move(pAnswered), std::move(pSprite)));
        }
    } while (m_WalkAgain);
    schedulePendingRequests();
}

void TSpriteResolver::schedulePendingRequests()
{
    // A single-shot timer is already inactive when its slot runs, so a retry pass can start the
    // next one from here. With nothing pending the timer stays off.
    if (!m_PendingRequests.empty() && !m_RetryTimer.isActive())
        m_RetryTimer.start();
}

} // namespace orvan::sprites
