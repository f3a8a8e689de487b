/*
 * Gives sprite identifiers value behaviour behind their common interface: deep copies, comparison
 * and hashing. Callers go through isEqualSpriteIdentifier and hashSpriteIdentifier, which deal
 * with the kind of identifier before handing over to the virtual equals() and hash(). The effect
 * wrapper uses the same two functions on the identifier it contains, so nested wrappers are
 * handled recursively. In each class hash() may use only what equals() compares, otherwise equal
 * identifiers could hash differently.
 */
#include "sprites/spriteidentifier.h"

#include <QHash>

#include <cstring>
#include <typeinfo>

namespace orvan::sprites {

namespace {

std::uint32_t asUnsigned(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

// −0.0 and 0.0 give the same bits.
std::uint32_t floatBits(float value)
{
    // Needed because the minimap identifier compares its scale with ==, which treats both zeros as
    // equal; their hashes have to match as well.
    const float normalized = value + 0.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &normalized, sizeof bits);
    return bits;
}

} // namespace

ISpriteIdentifier::~ISpriteIdentifier() = default;

bool isEqualSpriteIdentifier(const ISpriteIdentifier& a, const ISpriteIdentifier& b)
{
    // The order matters: typeid compares the dynamic types first, and the && stops there on a
    // mismatch, so equals() only runs when its unchecked downcast is valid.
    return typeid(a) == typeid(b) && a.kind() == b.kind() && a.equals(b);
}

std::uint32_t hashSpriteIdentifier(const ISpriteIdentifier& identifier)
{
    std::uint32_t seed = 0;
    // Mixing in the kind separates identifiers of different kinds whose own hashes happen to
    // coincide.
    seed = hashCombine(seed, asUnsigned(identifier.kind()));
    seed = hashCombine(seed, identifier.hash());
    return seed;
}

// --- image resource ----------------------------------------------------------------

TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier(QString resourceName, const QRect& sourceRect)
    : m_ResourceName(std::move(resourceName))
    , m_SourceRect(sourceRect)
{
}

std::unique_ptr<ISpriteIdentifier> TImageResourceSpriteIdentifier::clone() const
{
    return std::make_unique<TImageResourceSpriteIdentifier>(*this);
}

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier& other) const
{
    // The static_cast checks nothing; the caller must have made sure that both objects have the
    // same type.
    const auto& that = static_cast<const TImageResourceSpriteIdentifier&>(other);
    return m_ResourceName == that.m_ResourceName && m_SourceRect == that.m_SourceRect;
}

std::uint32_t TImageResourceSpriteIdentifier::hash() const
{
    std::uint32_t seed = 0;
    // The explicit seed 0 keeps the string's hash independent of Qt's per-process hash seed.
    seed = hashCombine(seed, qHash(m_ResourceName, 0));
    seed = hashCombine(seed, asUnsigned(m_SourceRect.x()));
    seed = hashCombine(seed, asUnsigned(m_SourceRect.y()));
    seed = hashCombine(seed, asUnsigned(m_SourceRect.width()));
    seed = hashCombine(seed, asUnsigned(m_SourceRect.height()));
    return seed;
}

// --- asset spritesheet ---------------------------------------------------------------

TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier(TSpritesheetID spritesheetID, float scale)
    : m_SpritesheetID(std::move(spritesheetID))
    , m_Scale(scale)
{
}

std::unique_ptr<ISpriteIdentifier> TAssetSpritesheetIdentifier::clone() const
{
    return std::make_unique<TAssetSpritesheetIdentifier>(*this);
}

bool TAssetSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    // Only the sheet id counts: two identifiers of one sheet with different m_Scale are equal, and
    // hash() leaves the scale out accordingly.
    return m_SpritesheetID == static_cast<const TAssetSpritesheetIdentifier&>(other).m_SpritesheetID;
}

std::uint32_t TAssetSpritesheetIdentifier::hash() const
{
    return hashCombine(0, qHash(m_SpritesheetID, 0));
}

// --- minimap tile ----------------------------------------------------------------------

TMinimapTileSpritesheetIdentifier::TMinimapTileSpritesheetIdentifier(
    const orvan::worldmap::TWorldMapCoordinate& coordinate, std::int32_t imageKind, float scale)
    : m_Coordinate(coordinate)
    , m_ImageKind(imageKind)
    , m_Scale(scale)
{
}

std::unique_ptr<ISpriteIdentifier> TMinimapTileSpritesheetIdentifier::clone() const
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
}

bool TMinimapTileSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto& that = static_cast<const TMinimapTileSpritesheetIdentifier&>(other);
    return m_Coordinate.getX() == that.m_Coordinate.getX() && m_Coordinate.getY() == that.m_Coordinate.getY() &&
           m_Coordinate.getZ() == that.m_Coordinate.getZ() && m_ImageKind == that.m_ImageKind &&
           m_Scale == that.m_Scale;
}

// The factors keep swapped coordinates apart: x 5, y 2, z 0 gives 2066 ^ 0 ^ 5 = 2071, while x 2,
// y 5, z 0 gives 5165 ^ 0 ^ 2 = 5167.
std::uint32_t TMinimapTileSpritesheetIdentifier::hash() const
{
    // Unsigned products give the signed wrap-around without overflow.
    const std::uint32_t c = (asUnsigned(m_Coordinate.getY()) * 1033u) ^ (asUnsigned(m_Coordinate.getZ()) * 1000037u) ^
                            asUnsigned(m_Coordinate.getX());
    std::uint32_t seed = 0;
    seed = hashCombine(seed, c);
    seed = hashCombine(seed, floatBits(m_Scale));
    seed = hashCombine(seed, asUnsigned(m_ImageKind));
    return seed;
}

// --- effect wrapper ----------------------------------------------------------------------

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    std::unique_ptr<ISpriteIdentifier> pInnerIdentifier, std::int32_t effect, const QColor& colour)
    : m_pInnerIdentifier(std::move(pInnerIdentifier))
    , m_Effect(effect)
    , m_Colour(colour)
{
    // The inner identifier must not be null: copying, comparing and hashing dereference it without
    // a test, and Q_ASSERT checks it only in builds with assertions enabled.
    Q_ASSERT(m_pInnerIdentifier);
}

// Written by hand because a unique_ptr member cannot be copied. clone() relies on it, and cloning
// the inner identifier gives each wrapper its own copy, down through nested wrappers.
TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    const TEffectWrapperSpritesheetIdentifier& other)
    : ISpriteIdentifier(other)
    , m_pInnerIdentifier(other.m_pInnerIdentifier->clone())
    , m_Effect(other.m_Effect)
    , m_Colour(other.m_Colour)
{
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto& that = static_cast<const TEffectWrapperSpritesheetIdentifier&>(other);
    // The inner identifiers may be of different classes, so they are compared through the free
    // function and not by calling equals() directly.
    return isEqualSpriteIdentifier(*m_pInnerIdentifier, *that.m_pInnerIdentifier) && m_Colour == that.m_Colour &&
           m_Effect == that.m_Effect;
}

std::uint32_t TEffectWrapperSpritesheetIdentifier::hash() const
{
    std::uint32_t seed = 0;
    seed = hashCombine(seed, hashSpriteIdentifier(*m_pInnerIdentifier));
    // rgba() holds 8 bits per channel, so colours that differ more finely can share a hash;
    // equals() still tells them apart.
    seed = hashCombine(seed, m_Colour.rgba());
    seed = hashCombine(seed, asUnsigned(m_Effect));
    return seed;
}

} // namespace orvan::sprites
