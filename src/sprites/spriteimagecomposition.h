// Sprites that are computed rather than cut out of a sheet: an outfit
// coloured through its colour mask, layers painted over each other, creature
// marks, highlight base plates, and the two colour effects of effect-wrapper
// identifiers. None of them fails.
#pragma once

#include "sprites/sprite.h"

#include <QColor>
#include <QImage>
#include <QVector>

#include <cstdint>
#include <memory>

namespace orvan::sprites {

// Mask pixels that choose an outfit colour; anything else is white.
constexpr QRgb outfitMaskHead = 0xffffff00;
constexpr QRgb outfitMaskTorso = 0xffff0000;
constexpr QRgb outfitMaskLegs = 0xff00ff00;
constexpr QRgb outfitMaskDetail = 0xff0000ff;

// The resource that holds the highlight base plates: 32 x 32 tiles side by
// side.
inline constexpr char highlightBaseplateResource[] = ":/cursors/highlight-baseplate.png";

// Premultiplied ARGB32 of the mask's size: each mask colour becomes its
// outfit colour (opaque), anything else opaque white.
QImage colouriseOutfitMask(const QImage& mask, const QColor& head, const QColor& torso, const QColor& legs,
                           const QColor& detail);
// Premultiplied ARGB32 of the base's size: each colour channel of the base
// multiplied by the colourised mask's (x / 255), the base's alpha kept.
QImage multiplyOutfitColours(const QImage& base, const QImage& colourisedMask);

std::shared_ptr<TSingleSprite> composeMaskedSprite(const TSprite& base, const TSprite& mask, const QColor& head,
                                                   const QColor& torso, const QColor& legs, const QColor& detail);
// The upper image painted over the lower one (source over), scaled to the
// lower image's size.
std::shared_ptr<TSingleSprite> composeLayeredSprite(const TSprite& lower, const TSprite& upper);
// Nested square frames 2 pixels wide on 32 x 32, the first colour outermost.
// Frames that no longer fit (past the eighth) are left out.
std::shared_ptr<TSingleSprite> drawCreatureMarkSprite(const QVector<QColor>& colours);
// The tile of the base-plate strip at (index × 32) modulo the strip's width,
// the same shared sprite for every index that maps to the same tile. Without
// the strip, a transparent tile.
std::shared_ptr<TSingleSprite> highlightBaseplateSprite(std::uint8_t plateIndex);

// Effect 0: the colour averaged into the sprite, (colour + channel) × 127 /
// 255 on straight channels, and the sprite's alpha scaled by the colour's.
// Premultiplied ARGB32.
QImage tintSpriteImage(const QImage& image, const QColor& colour);
// Effect 1: every pixel in the colour, its alpha scaled by the colour's.
// Premultiplied ARGB32.
QImage silhouetteSpriteImage(const QImage& image, const QColor& colour);

} // namespace orvan::sprites
