/*
 * Implements two kinds of sprite: one holds a whole image, the other refers to a rectangle of a
 * shared sheet. Their constructors settle m_Size and m_Scale, the shorter ones by delegating, so
 * size() and scale() need no pixel work. The sheet sprite copies its pixels out at each image()
 * call.
 */
#include "sprites/sprite.h"

namespace orvan::sprites {

QSize spriteSizeOfSpriteType(std::int32_t spriteType)
{
    switch (spriteType) {
    case 0:
        return QSize(32, 32);
    case 1:
        return QSize(32, 64);
    case 2:
        return QSize(64, 32);
    case 3:
        return QSize(64, 64);
    default:
        return QSize(0, 0);
    }
}

TSprite::~TSprite() = default;

TSingleSprite::TSingleSprite(QImage image)
    : TSingleSprite(std::move(image), 1.0)
{
}

TSingleSprite::TSingleSprite(QImage image, float scale)
    : TSingleSprite(std::move(image), static_cast<double>(scale))
{
}

TSingleSprite::TSingleSprite(QImage image, double scale)
    : m_Image(std::move(image))
{
    // Read from the member, since the parameter has already been moved from.
    m_Size = m_Image.size();
    m_Scale = scale;
}

TSpriteInSpritesheet::TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& spriteRect, double scale,
                                           bool isOpaque)
    : m_pSpritesheet(std::move(pSpritesheet))
    , m_SpriteRect(spriteRect)
    , m_SubRect(QPoint(0, 0), spriteRect.size())
    , m_IsOpaque(isOpaque)
{
    m_Size = m_SubRect.size();
    m_Scale = scale;
}

TSpriteInSpritesheet::TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& spriteRect)
    : TSpriteInSpritesheet(std::move(pSpritesheet), spriteRect, 1.0, false)
{
}

QImage TSpriteInSpritesheet::image() const
{
    // QRect's right and bottom are inclusive: a 32 x 32 sprite at (64, 32) with its full
    // sub-rectangle 0..31 gives columns 64..95 and rows 32..63.
    const QRect region(QPoint(m_SpriteRect.left() + m_SubRect.left(), m_SpriteRect.top() + m_SubRect.top()),
                       QPoint(m_SpriteRect.left() + m_SubRect.right(), m_SpriteRect.top() + m_SubRect.bottom()));
    QImage cut = m_pSpritesheet ? m_pSpritesheet->copy(region) : QImage();
    if (m_IsOpaque)
        cut.convertTo(QImage::Format_RGB32);
    return cut;
}

} // namespace orvan::sprites
