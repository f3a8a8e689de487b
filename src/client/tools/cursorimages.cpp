/*
 * Paints cursor pictures from plain shapes, so no image files have to be kept. cursorImages()
 * returns a table of paths, sizes and paint functions; nothing is drawn until the caller runs a
 * paint function on an image of the listed size. Every paint function clears its image first,
 * since a new QImage holds undefined pixels. The animated cursors share animatedArrow(), which
 * repeats the arrow along a strip and calls an emblem function once per frame with the frame
 * number.
 */
#include "cursorimages.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace orvan::client::tools {

namespace {

constexpr int frameSize = 32;
// Also the length of the per-frame tables in emblemLook() and emblemQuickLoot(), which need new
// values when this changes.
constexpr int animationFrames = 4;

const QColor outline(0x10, 0x10, 0x10);
const QColor body(0xf4, 0xf0, 0xe4);
const QColor rejectRed(0xd8, 0x30, 0x30);

// The pointer every arrow-based cursor shares: its tip is the hot spot (0, 0).
void drawArrow(QPainter& painter, const QPointF& origin)
{
    // The half coordinates put a pen of width 1 on the middle of a pixel, so upright and level
    // edges stay sharp; the tip at (0.5, 0.5) covers pixel (0, 0).
    const QPolygonF arrow({QPointF(0.5, 0.5), QPointF(0.5, 17), QPointF(4.5, 13), QPointF(7.5, 20), QPointF(10, 19),
                           QPointF(7, 12), QPointF(12.5, 12)});
    painter.setPen(QPen(outline, 1));
    painter.setBrush(body);
    painter.drawPolygon(arrow.translated(origin));
}

void drawRejectMark(QPainter& painter, const QPointF& centre, qreal radius)
{
    painter.setPen(QPen(rejectRed, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    // About 1 / sqrt(2), so that the diagonal ends on the ring: radius 6 gives d = 4.2, which is
    // 5.94 from the centre.
    const qreal d = radius * 0.7;
    painter.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
}

void drawCross(QPainter& painter, const QPointF& centre, const QColor& colour)
{
    // The wide dark lines go first and the thin coloured ones over them, which leaves a dark rim
    // of one pixel on both sides of the colour.
    painter.setPen(QPen(outline, 3));
    painter.drawLine(centre + QPointF(-8, 0), centre + QPointF(8, 0));
    painter.drawLine(centre + QPointF(0, -8), centre + QPointF(0, 8));
    painter.setPen(QPen(colour, 1));
    painter.drawLine(centre + QPointF(-8, 0), centre + QPointF(8, 0));
    painter.drawLine(centre + QPointF(0, -8), centre + QPointF(0, 8));
}

// A strip of frames: the arrow in each, and an emblem at its lower right
// that the frame number moves.
std::function<void(QImage&)> animatedArrow(std::function<void(QPainter&, int)> emblem)
{
    // The emblem is captured by value because the returned function runs long after this call has
    // ended.
    return [emblem](QImage& image) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The frame count follows from the image: a strip 128 wide gives 128 / 32 = 4 frames.
        for (int frame = 0; frame < image.width() / frameSize; ++frame) {
            // Without save and restore the shifts would add up, and the pens and brushes of one
            // emblem would reach the next frame. Nothing clips to the frame, so an emblem must
            // stay within 32 x 32 or it spills into its neighbour.
            painter.save();
            painter.translate(frame * frameSize, 0);
            drawArrow(painter, QPointF(0, 0));
            emblem(painter, frame);
            painter.restore();
        }
    };
}

void paintDefault(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawArrow(painter, QPointF(0, 0));
}

void paintDefaultReject(QImage& image)
{
    // This clears the image, so it has to come before the mark. Its painter has ended on return,
    // which matters because an image takes only one active painter at a time.
    paintDefault(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRejectMark(painter, QPointF(22, 22), 6);
}

void paintReject(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRejectMark(painter, QPointF(9, 9), 7.5);
}

void paintCrosshair(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawCross(painter, QPointF(9.5, 9.5), body);
}

void paintCrosshairReject(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawCross(painter, QPointF(9.5, 9.5), rejectRed);
    // Switched on only after the cross, so that the cross keeps the same hard edges as in
    // paintCrosshair() and just the round mark is smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    drawRejectMark(painter, QPointF(22, 22), 6);
}

// A double arrow along one axis; the hot spot is its middle.
void paintResize(QImage& image, bool horizontal)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape({QPointF(0.5, 4.5), QPointF(4.5, 0.5), QPointF(4.5, 3), QPointF(13.5, 3), QPointF(13.5, 0.5),
                     QPointF(17.5, 4.5), QPointF(13.5, 8.5), QPointF(13.5, 6), QPointF(4.5, 6), QPointF(4.5, 8.5)});
    // Swapping x and y mirrors the shape on the diagonal: the right tip (17.5, 4.5) becomes the
    // lower tip (4.5, 17.5), and the middle moves from (9, 4.5) to (4.5, 9).
    if (!horizontal) {
        for (QPointF& point : shape)
            point = QPointF(point.y(), point.x());
    }
    painter.setPen(QPen(outline, 1));
    painter.setBrush(body);
    painter.drawPolygon(shape);
}

void paintLensHelp(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 3));
    // The handle starts just past the rim, which crosses the diagonal at about (9.5, 9.5).
    painter.drawLine(QPointF(10, 10), QPointF(17, 17));
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(QColor(0xb0, 0xd8, 0xf8, 0xa0));
    painter.drawEllipse(QPointF(6, 6), 5, 5);
    // A question mark from an arc and a dot: no font, so every build paints
    // the same bytes.
    painter.setPen(QPen(QColor(0x20, 0x50, 0xa0), 2));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. This one
    // starts at the left and runs 270 degrees clockwise to the bottom, (23.5, 21), where the stem
    // below begins.
    painter.drawArc(QRectF(20, 14, 7, 7), 180 * 16, -270 * 16);
    painter.drawLine(QPointF(23.5, 21), QPointF(23.5, 24));
    painter.drawPoint(QPointF(23.5, 27));
}

void paintPointingHand(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The fingertip at (0, 0) is where the click lands.
    hand.moveTo(0.5, 0.5);
    hand.lineTo(4, 0.5);
    hand.lineTo(4, 8);
    hand.lineTo(13, 8);
    hand.quadTo(15, 8, 15, 11);
    hand.lineTo(15, 17);
    hand.quadTo(15, 21, 10, 21);
    hand.lineTo(5, 21);
    hand.quadTo(0.5, 21, 0.5, 15);
    hand.closeSubpath();
    painter.setPen(QPen(outline, 1));
    painter.setBrush(body);
    painter.drawPath(hand);
}

void emblemAttack(QPainter& painter, int frame)
{
    // Red climbs from 0xc0 to 0xf0 over frames 0 to 3; a frame 4 would give 0x100, beyond what
    // QColor accepts.
    const QColor blade = QColor(0xc0 + frame * 0x10, 0x30, 0x30);
    painter.setPen(QPen(outline, 4));
    painter.drawLine(QPointF(16, 30), QPointF(29, 17));
    painter.setPen(QPen(blade, 2));
    painter.drawLine(QPointF(16, 30), QPointF(29, 17));
    painter.setPen(QPen(outline, 2));
    painter.drawLine(QPointF(16, 23), QPointF(23, 30));
    // A spark that runs along the blade.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf0, 0x80));
    // Goes from (18, 28) to (27, 19); x + y stays 46, as on the line from (16, 30) to (29, 17).
    painter.drawEllipse(QPointF(18 + frame * 3, 28 - frame * 3), 1.5, 1.5);
}

void emblemLook(QPainter& painter, int frame)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(23, 24), 7, 4.5);
    // Left, middle, right, middle: the second middle lets the loop restart without a jump.
    static const qreal pupilOffsets[animationFrames] = {-3, 0, 3, 0};
    painter.setBrush(QColor(0x20, 0x40, 0x90));
    painter.drawEllipse(QPointF(23 + pupilOffsets[frame % animationFrames], 24), 2.2, 2.2);
}

void emblemOpen(QPainter& painter, int frame)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(0x9a, 0x6a, 0x30));
    painter.drawRect(QRectF(16.5, 22.5, 13, 8));
    // The lid opens a little further in every frame.
    painter.save();
    // Moves the origin to the box's upper left corner so that the lid turns about it. Negative
    // angles turn counterclockwise on screen, lifting the right end by up to 45 degrees in frame
    // 3.
    painter.translate(16.5, 22.5);
    painter.rotate(-15.0 * frame);
    painter.drawRect(QRectF(0, -3, 13, 3));
    painter.restore();
}

void emblemTalk(QPainter& painter, int frame)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(14.5, 18.5, 16, 10), 3, 3);
    painter.setBrush(outline);
    // Frame 0 shows an empty bubble, frames 1 to 3 one to three dots.
    for (int dot = 0; dot < frame % animationFrames; ++dot)
        painter.drawEllipse(QPointF(18.5 + dot * 4, 23.5), 1.2, 1.2);
}

void emblemUse(QPainter& painter, int frame)
{
    painter.save();
    painter.translate(23, 24);
    // Four bars through the centre make eight teeth, so the shape repeats every 45 degrees: frames
    // 0 and 2 look alike, as do 1 and 3, and the loop closes smoothly.
    painter.rotate(22.5 * frame);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(0xa0, 0xa8, 0xb8));
    for (int tooth = 0; tooth < 4; ++tooth) {
        painter.drawRect(QRectF(-1.5, -7, 3, 14));
        painter.rotate(45);
    }
    painter.drawEllipse(QPointF(0, 0), 4, 4);
    painter.restore();
}

void emblemWalk(QPainter& painter, int frame)
{
    painter.setPen(QPen(outline, 1));
    // The upper of the two ovals is the green one, and they swap sides every frame, so the strip
    // holds the same two steps twice.
    const bool leftAhead = frame % 2 == 0;
    painter.setBrush(leftAhead ? QColor(0x60, 0xc0, 0x60) : body);
    painter.drawEllipse(QRectF(16, leftAhead ? 17 : 22, 5, 8));
    painter.setBrush(leftAhead ? body : QColor(0x60, 0xc0, 0x60));
    painter.drawEllipse(QRectF(23, leftAhead ? 22 : 17, 5, 8));
}

void emblemQuickLoot(QPainter& painter, int frame)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(0x8a, 0x60, 0x38));
    painter.drawEllipse(QRectF(16, 21, 13, 10));
    // These are y values, so the smaller one is higher: the coin rises to 15 in frame 2 and falls
    // back. It is painted last and covers the rim of the oval below.
    static const qreal coinHeights[animationFrames] = {20, 17, 15, 17};
    painter.setBrush(QColor(0xf0, 0xc8, 0x30));
    painter.drawEllipse(QPointF(22.5, coinHeights[frame % animationFrames]), 2.5, 2.5);
}

} // namespace

std::vector<TCursorImage> cursorImages()
{
    // 4 * 32 = 128. The width listed for an animated cursor is what animatedArrow() counts its
    // frames from, so it must stay a multiple of frameSize.
    const int strip = animationFrames * frameSize;
    return {
        {"cursors/cursor-attack.png", strip, frameSize, animatedArrow(emblemAttack)},
        {"cursors/cursor-crosshair.png", frameSize, frameSize, paintCrosshair},
        {"cursors/cursor-crosshair-reject.png", frameSize, frameSize, paintCrosshairReject},
        {"cursors/cursor-default.png", frameSize, frameSize, paintDefault},
        {"cursors/cursor-default-reject.png", frameSize, frameSize, paintDefaultReject},
        {"cursors/cursor-look.png", strip, frameSize, animatedArrow(emblemLook)},
        {"cursors/cursor-open.png", strip, frameSize, animatedArrow(emblemOpen)},
        {"cursors/cursor-reject.png", frameSize, frameSize, paintReject},
        {"cursors/cursor-resize-horizontal.png", frameSize, frameSize, [](QImage& image) { paintResize(image, true); }},
        {"cursors/cursor-resize-vertical.png", frameSize, frameSize, [](QImage& image) { paintResize(image, false); }},
        {"cursors/cursor-talk.png", strip, frameSize, animatedArrow(emblemTalk)},
        {"cursors/cursor-use.png", strip, frameSize, animatedArrow(emblemUse)},
        {"cursors/cursor-walk.png", strip, frameSize, animatedArrow(emblemWalk)},
        {"cursors/cursor-lenshelp.png", frameSize, frameSize, paintLensHelp},
        {"cursors/cursor-pointinghand.png", frameSize, frameSize, paintPointingHand},
        {"cursors/cursor-quick-loot.png", strip, frameSize, animatedArrow(emblemQuickLoot)},
    };
}

} // namespace orvan::client::tools
