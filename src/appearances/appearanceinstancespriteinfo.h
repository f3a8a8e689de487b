// What one appearance instance draws in one animation phase. A sprite info is
// also a sprite identifier: the texture cache keys on it, so two infos that
// draw the same thing are equal and hash alike, whatever rectangle they draw.
#pragma once

#include "sprites/spritefromspritesheetinfo.h"
#include "sprites/spriteidentifier.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {

class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier
{
public:
    // The sprite-identifier kind of every sprite info.
    static constexpr std::int32_t spriteIdentifierKind = 2;

    enum ESpriteInfoKind : std::int32_t {
        Spritesheet = 0,
        Masked = 1,
        Layered = 2,
        CreatureMark = 3,
        WorldmapHighlightBaseplate = 5,
        Dummy = 7,
    };

    std::int32_t kind() const override { return spriteIdentifierKind; }
    virtual std::int32_t spriteInfoKind() const = 0;
    // The part of the sprite image that is drawn, in sprite pixels.
    virtual QRect sourceRect() const = 0;
    virtual QSize spriteSize() const = 0;
};

using TAppearanceInstanceSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;

// One sprite of a spritesheet. An info without a sprite record (a pattern
// position outside the layout) counts as sprite id 0 of size 0 × 0.
class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TSpritesheetAppearanceInstanceSpriteInfo(sprites::TSpriteFromSpritesheetInfoPointer pSprite,
                                             const QRect& drawnRect);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;
    std::int32_t spriteInfoKind() const override { return Spritesheet; }
    QRect sourceRect() const override { return m_DrawnRect; }
    QSize spriteSize() const override;
    virtual std::uint32_t spriteId() const;

    const sprites::TSpriteFromSpritesheetInfoPointer& sprite() const { return m_pSprite; }

private:
    sprites::TSpriteFromSpritesheetInfoPointer m_pSprite;
    QRect m_DrawnRect;
};

// An outfit sprite with its colour mask and four outfit colours. The colour
// hash is the creator's, from the four colours; equality compares the colours
// themselves.
class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TMaskedAppearanceInstanceSpriteInfo(sprites::TSpriteFromSpritesheetInfoPointer pBaseSprite,
                                        sprites::TSpriteFromSpritesheetInfoPointer pMaskSprite, const QColor& head,
                                        const QColor& torso, const QColor& legs, const QColor& detail,
                                        std::uint32_t colorHash, const QRect& drawnRect);

    // rgba(detail) × 13 XOR rgba(torso) × 7 XOR rgba(legs) × 11 XOR
    // rgba(head), in 32 bits.
    static std::uint32_t colorHashOf(const QColor& head, const QColor& torso, const QColor& legs, const QColor& detail);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;
    std::int32_t spriteInfoKind() const override { return Masked; }
    QRect sourceRect() const override { return m_DrawnRect; }
    QSize spriteSize() const override;

    const sprites::TSpriteFromSpritesheetInfoPointer& baseSprite() const { return m_pBaseSprite; }
    const sprites::TSpriteFromSpritesheetInfoPointer& maskSprite() const { return m_pMaskSprite; }
    const QColor& headColor() const { return m_Head; }
    const QColor& torsoColor() const { return m_Torso; }
    const QColor& legsColor() const { return m_Legs; }
    const QColor& detailColor() const { return m_Detail; }

private:
    sprites::TSpriteFromSpritesheetInfoPointer m_pBaseSprite;
    sprites::TSpriteFromSpritesheetInfoPointer m_pMaskSprite;
    QColor m_Head;
    QColor m_Torso;
    QColor m_Legs;
    QColor m_Detail;
    std::uint32_t m_ColorHash;
    QRect m_DrawnRect;
};

// Several sprite infos painted over each other, lowest first. Without layers
// it has no size.
class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TLayeredAppearanceInstanceSpriteInfo(std::vector<TAppearanceInstanceSpriteInfoPointer> layers,
                                         const QRect& drawnRect);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;
    std::int32_t spriteInfoKind() const override { return Layered; }
    QRect sourceRect() const override { return m_DrawnRect; }
    QSize spriteSize() const override;

    const std::vector<TAppearanceInstanceSpriteInfoPointer>& layers() const { return m_Layers; }

private:
    std::vector<TAppearanceInstanceSpriteInfoPointer> m_Layers;
    QRect m_DrawnRect;
};

// The coloured frames around a creature, outermost first.
class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colors);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override;
    std::int32_t spriteInfoKind() const override { return CreatureMark; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }
    // A copy, so that a drawer need not hold the info.
    virtual std::vector<QColor> colors() const { return m_Colors; }
    bool hasColors(const std::vector<QColor>& colors) const { return m_Colors == colors; }

private:
    std::vector<QColor> m_Colors;
};

// The highlight plate under a field of the world map.
class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(std::uint8_t baseplateIndex);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    std::uint32_t hash() const override { return m_BaseplateIndex; }
    std::int32_t spriteInfoKind() const override { return WorldmapHighlightBaseplate; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }
    virtual std::uint8_t baseplateIndex() const { return m_BaseplateIndex; }

private:
    std::uint8_t m_BaseplateIndex;
};

// Nothing to draw.
class TDummyAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier&) const override { return true; }
    std::uint32_t hash() const override { return 0; }
    std::int32_t spriteInfoKind() const override { return Dummy; }
    QRect sourceRect() const override { return QRect(); }
    QSize spriteSize() const override { return QSize(0, 0); }
};

} // namespace orvan::appearances
