// The names of sprite sources: a spritesheet sprite of an appearance, a
// whole spritesheet, a minimap tile image, a rectangle of an image resource,
// or another identifier's sprite with a colour effect. Identifiers are values
// that are cloned, compared and hashed; they key the texture cache.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "sprites/spritesheettypes.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvan::sprites {

// The kind numbers; each class of identifier has one.
enum ESpriteIdentifierKind : std::int32_t {
    SpriteIdentifierKindImageResource = 1,
    SpriteIdentifierKindAppearanceInstance = 2, // the appearance-instance sprite infos
    SpriteIdentifierKindAssetSpritesheet = 3,
    SpriteIdentifierKindMinimapTile = 4,
    SpriteIdentifierKindEffectWrapper = 5,
};

// The 32-bit hash combination step, unsigned with wrap-around.
constexpr std::uint32_t hashCombine(std::uint32_t seed, std::uint32_t value)
{
    std::uint32_t x = seed + 0x9e3779b9u + value;
    x ^= x >> 16;
    x *= 0x21f0aaadu;
    x ^= x >> 15;
    x *= 0x735a2d97u;
    x ^= x >> 15;
    return x;
}

class ISpriteIdentifier
{
public:
    ISpriteIdentifier() = default;
    ISpriteIdentifier(const ISpriteIdentifier&) = default;
    ISpriteIdentifier& operator=(const ISpriteIdentifier&) = delete;
    virtual ~ISpriteIdentifier();

    virtual std::int32_t kind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // The argument is of this identifier's own class (isEqualSpriteIdentifier
    // checks that first).
    virtual bool equals(const ISpriteIdentifier& other) const = 0;
    // A hash of the identifier's own fields, from seed 0.
    virtual std::uint32_t hash() const = 0;
};

// Same class, same kind, and equals.
bool isEqualSpriteIdentifier(const ISpriteIdentifier& a, const ISpriteIdentifier& b);
// The kind, then the identifier's own hash, combined from seed 0.
std::uint32_t hashSpriteIdentifier(const ISpriteIdentifier& identifier);

// Hash and equality for hash tables keyed by identifiers (the texture
// cache): by reference, raw or owning pointer.
struct TSpriteIdentifierHash
{
    std::size_t operator()(const ISpriteIdentifier& identifier) const { return hashSpriteIdentifier(identifier); }
    std::size_t operator()(const ISpriteIdentifier* pIdentifier) const { return (*this)(*pIdentifier); }
    std::size_t operator()(const std::unique_ptr<ISpriteIdentifier>& pIdentifier) const
    {
        return (*this)(*pIdentifier);
    }
};

struct TSpriteIdentifierEqual
{
    bool operator()(const ISpriteIdentifier& a, const ISpriteIdentifier& b) const
    {
        return isEqualSpriteIdentifier(a, b);
    }
    bool operator()(const ISpriteIdentifier* a, const ISpriteIdentifier* b) const { return (*this)(*a, *b); }
    bool operator()(const std::unique_ptr<ISpriteIdentifier>& a, const std::unique_ptr<ISpriteIdentifier>& b) const
    {
        return (*this)(*a, *b);
    }
};

class IResourceSpriteIdentifier : public ISpriteIdentifier
{
public:
    // 1 for an image resource; no other value exists.
    virtual std::int32_t resourceKind() const = 0;
};

// A rectangle of an image resource (a path such as ":/...").
class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier
{
public:
    TImageResourceSpriteIdentifier(QString resourceName, const QRect& sourceRect);

    std::int32_t kind() const override { return SpriteIdentifierKindImageResource; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;
    std::int32_t resourceKind() const override { return 1; }

    QString m_ResourceName;
    QRect m_SourceRect;
};

// A whole spritesheet; the scale is handed on to the sprite but is not part
// of the identity.
class TAssetSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    explicit TAssetSpritesheetIdentifier(TSpritesheetID spritesheetID, float scale = 1.0f);

    std::int32_t kind() const override { return SpriteIdentifierKindAssetSpritesheet; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;

    TSpritesheetID m_SpritesheetID;
    float m_Scale;
};

// One of a minimap tile's two images.
class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    TMinimapTileSpritesheetIdentifier(const orvan::worldmap::TWorldMapCoordinate& coordinate, std::int32_t imageKind,
                                      float scale = 1.0f);

    std::int32_t kind() const override { return SpriteIdentifierKindMinimapTile; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;

    orvan::worldmap::TWorldMapCoordinate m_Coordinate;
    std::int32_t m_ImageKind;
    float m_Scale;
};

// Another identifier's sprite with a colour effect (0 tint, 1 silhouette).
class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    TEffectWrapperSpritesheetIdentifier(std::unique_ptr<ISpriteIdentifier> pInnerIdentifier, std::int32_t effect,
                                        const QColor& colour);
    TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier& other);

    std::int32_t kind() const override { return SpriteIdentifierKindEffectWrapper; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;

    std::unique_ptr<ISpriteIdentifier> m_pInnerIdentifier;
    std::int32_t m_Effect;
    QColor m_Colour;
};

} // namespace orvan::sprites
