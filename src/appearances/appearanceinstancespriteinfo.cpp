/*
 * Gives the sprite infos their identity: copying, comparing, hashing and, where there is an image,
 * its size. The spritesheet and masked kinds compare sprites by id through the helpers below,
 * which also cover a null sprite record. The layered kind hands the work to its layers and
 * combines their results. An equals that reads the other info casts it without a check, so both
 * sides must already be known to be of the same class. What goes into a hash must follow from what
 * equals compares, or equal infos would hash apart.
 */
#include "appearances/appearanceinstancespriteinfo.h"

#include <typeinfo>

namespace orvan::appearances {

namespace {

std::uint32_t spriteIDOf(const sprites::TSpriteFromSpritesheetInfoPointer& pSprite)
{
    return pSprite ? pSprite->m_SpriteID : 0;
}

// An empty record (a pattern position outside the layout) counts as id 0.
bool sameSpriteID(const sprites::TSpriteFromSpritesheetInfoPointer& pA,
                  const sprites::TSpriteFromSpritesheetInfoPointer& pB)
{
    return spriteIDOf(pA) == spriteIDOf(pB);
}

// An empty record has no size.
QSize sizeOf(const sprites::TSpriteFromSpritesheetInfoPointer& pSprite)
{
    return pSprite ? QSize(pSprite->m_Width, pSprite->m_Height) : QSize(0, 0);
}

} // namespace

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    sprites::TSpriteFromSpritesheetInfoPointer pSprite, const QRect& drawnRect)
    : m_pSprite(std::move(pSprite))
    , m_DrawnRect(drawnRect)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TSpritesheetAppearanceInstanceSpriteInfo::clone() const
{
    // The copy keeps the drawn rectangle too, although equals leaves it out.
    return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(*this);
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    return sameSpriteID(m_pSprite, static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(other).m_pSprite);
}

std::uint32_t TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    return spriteIDOf(m_pSprite);
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::spriteSize() const
{
    return sizeOf(m_pSprite);
}

std::uint32_t TSpritesheetAppearanceInstanceSpriteInfo::spriteId() const
{
    return spriteIDOf(m_pSprite);
}

TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(
    sprites::TSpriteFromSpritesheetInfoPointer pBaseSprite, sprites::TSpriteFromSpritesheetInfoPointer pMaskSprite,
    const QColor& head, const QColor& torso, const QColor& legs, const QColor& detail, std::uint32_t colorHash,
    const QRect& drawnRect)
    : m_pBaseSprite(std::move(pBaseSprite))
    , m_pMaskSprite(std::move(pMaskSprite))
    , m_Head(head)
    , m_Torso(torso)
    , m_Legs(legs)
    , m_Detail(detail)
    , m_ColorHash(colorHash)
    , m_DrawnRect(drawnRect)
{
}

std::uint32_t TMaskedAppearanceInstanceSpriteInfo::colorHashOf(const QColor& head, const QColor& torso,
                                                               const QColor& legs, const QColor& detail)
{
    // The products wrap at 32 bits. The different factors keep equal colours of two parts from
    // simply cancelling out in the XOR. Different colours can still meet: four times opaque black
    // (0xFF000000) gives 0xF3000000 ^ 0xF9000000 ^ 0xF5000000 ^ 0xFF000000 = 0, the same as four
    // times fully transparent black.
    return (static_cast<std::uint32_t>(detail.rgba()) * 13U) ^ (static_cast<std::uint32_t>(torso.rgba()) * 7U) ^
           (static_cast<std::uint32_t>(legs.rgba()) * 11U) ^ static_cast<std::uint32_t>(head.rgba());
}

std::unique_ptr<sprites::ISpriteIdentifier> TMaskedAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(*this);
}

bool TMaskedAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    const auto& masked = static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(other);
    // The colours themselves decide, not m_ColorHash, because different colours can share a hash.
    return m_Head == masked.m_Head && m_Torso == masked.m_Torso && m_Legs == masked.m_Legs &&
           m_Detail == masked.m_Detail && sameSpriteID(m_pBaseSprite, masked.m_pBaseSprite) &&
           sameSpriteID(m_pMaskSprite, masked.m_pMaskSprite);
}

std::uint32_t TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    // Uses the hash handed to the constructor. Infos with equal colours must therefore be created
    // with the same colour formula, or they would be equal and still hash apart.
    return sprites::hashCombine(
        sprites::hashCombine(sprites::hashCombine(0, spriteIDOf(m_pBaseSprite)), spriteIDOf(m_pMaskSprite)),
        m_ColorHash);
}

QSize TMaskedAppearanceInstanceSpriteInfo::spriteSize() const
{
    // The base sprite alone sets the size; the mask is not consulted.
    return sizeOf(m_pBaseSprite);
}

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(
    std::vector<TAppearanceInstanceSpriteInfoPointer> layers, const QRect& drawnRect)
    : m_Layers(std::move(layers))
    , m_DrawnRect(drawnRect)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TLayeredAppearanceInstanceSpriteInfo::clone() const
{
    // Copies the list of shared pointers, so the clone and this info share the same layer objects.
    return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(*this);
}

bool TLayeredAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    const auto& layered = static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(other);
    // Equal lengths are needed before the loop, which uses one index for both lists.
    if (m_Layers.size() != layered.m_Layers.size())
        return false;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const auto& pA = m_Layers[i];
        const auto& pB = layered.m_Layers[i];
        // Two null layers at the same position match; a null layer against a real one does not.
        if (!pA || !pB) {
            if (pA || pB)
                return false;
            continue;
        }
        // The classes must be compared first, since equals casts its argument unchecked. kind()
        // would not do, as it is the same for every sprite info.
        if (typeid(*pA) != typeid(*pB) || !pA->equals(*pB))
            return false;
    }
    return true;
}

std::uint32_t TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    std::uint32_t seed = 0;
    // A null layer enters as 0, in step with equals, which lets null match null. Without layers
    // the hash is 0.
    for (const auto& pLayer : m_Layers)
        seed = sprites::hashCombine(seed, pLayer ? sprites::hashSpriteIdentifier(*pLayer) : 0);
    return seed;
}

QSize TLayeredAppearanceInstanceSpriteInfo::spriteSize() const
{
    // The lowest layer stands for the whole stack, even if a higher one is larger. If it is null,
    // the size is 0 × 0 whatever lies above it.
    if (m_Layers.empty() || !m_Layers.front())
        return QSize(0, 0);
    return m_Layers.front()->spriteSize();
}

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colors)
    : m_Colors(std::move(colors))
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TCreatureMarkAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(*this);
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    // The order counts: the same colours in another order are a different mark.
    return m_Colors == static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(other).m_Colors;
}

std::uint32_t TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    std::uint32_t seed = 0;
    // rgb() leaves out the alpha value, so colours that differ only in alpha hash alike but are
    // still told apart by equals.
    for (const QColor& color : m_Colors)
        seed = sprites::hashCombine(seed, static_cast<std::uint32_t>(color.rgb()));
    return seed;
}

TWorldmapHighlightBaseplateSpriteInfo::TWorldmapHighlightBaseplateSpriteInfo(std::uint8_t baseplateIndex)
    : m_BaseplateIndex(baseplateIndex)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TWorldmapHighlightBaseplateSpriteInfo::clone() const
{
    return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(*this);
}

bool TWorldmapHighlightBaseplateSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    return m_BaseplateIndex == static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(other).m_BaseplateIndex;
}

std::unique_ptr<sprites::ISpriteIdentifier> TDummyAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TDummyAppearanceInstanceSpriteInfo>(*this);
}

} // namespace orvan::appearances
