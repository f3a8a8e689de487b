// What the sprite resolver produces for a sprite identifier: an image with a
// size, a scale and the flags that tell the texture provider how to make its
// texture. Also the sprite sizes of the four sprite types of spritesheets.
#pragma once

#include "sprites/spritesheettypes.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace orvan::sprites {

// 0: 32 x 32, 1: 32 x 64, 2: 64 x 32, 3: 64 x 64 (width x height); any other
// type 0 x 0. A sheet's sprites fill it row by row.
QSize spriteSizeOfSpriteType(std::int32_t spriteType);

class TSprite
{
public:
    TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;
    virtual ~TSprite();

    virtual QImage image() const = 0;
    virtual const QSize& size() const { return m_Size; }
    virtual double scale() const { return m_Scale; }

    // Set by the resolver right after construction.
    bool m_MayUseAtlas = true;
    bool m_TrimToOpaquePixels = false;
    bool m_DoNotCacheTexture = false;

protected:
    QSize m_Size;
    double m_Scale = 1.0;
};

class TSingleSprite : public TSprite
{
public:
    explicit TSingleSprite(QImage image);
    TSingleSprite(QImage image, float scale);
    TSingleSprite(QImage image, double scale);

    QImage image() const override { return m_Image; }

private:
    QImage m_Image;
};

// One sprite cut out of a decoded sheet; keeps the sheet alive after the
// spritesheet cache has let go of it.
class TSpriteInSpritesheet : public TSprite
{
public:
    TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& spriteRect, double scale, bool isOpaque);
    TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& spriteRect);

    // A copy of the sub-rectangle of the sprite's rectangle (parts outside
    // the sheet are transparent); RGB32 for an opaque sprite.
    QImage image() const override;

    bool isOpaque() const { return m_IsOpaque; }

private:
    TSpritesheetPointer m_pSpritesheet;
    QRect m_SpriteRect;
    // Relative to the sprite's top-left corner.
    QRect m_SubRect;
    bool m_IsOpaque;
};

} // namespace orvan::sprites
