/*
 * Turns a centre in sub-field units and a view size in pixels into the cuboid of fields to draw.
 * The centre decides the origin and the range of floors, the view size decides width and height,
 * and the margins are part of the stored extent, so the visible size is the extent without them.
 * The signal is emitted after the members are updated and just when the volume differs, so
 * scrolling inside one field moves the centre silently.
 */
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace orvan::worldmap {

namespace {

constexpr qint32 standardVisibleWidth = 15;
constexpr qint32 standardVisibleHeight = 11;
constexpr qint32 aboveGroundDepth = 8;

// The remainder with the sign of the dividend (C++'s %).
qint32 subfieldRemainder(qint32 value)
{
    // Division and % both round towards zero, so quotient times subfieldsPerField plus this
    // remainder gives back the value.
    return value % subfieldsPerField;
}

} // namespace

TWorldMapViewport::TWorldMapViewport() = default;

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& center)
{
    m_Center = center;
    qint32 firstFloor = 0;
    qint32 lastFloor = highestGroundFloor;
    // Above ground the floors run from 0 to highestGroundFloor whatever the centre's floor.
    // Underground they are the centre's floor and up to two on either side, clamped so that they
    // neither reach above ground nor pass deepestFloor: on the first underground floor none above
    // it is included.
    if (center.getZ() > highestGroundFloor) {
        firstFloor = std::min(std::max(center.getZ() - 2, highestGroundFloor + 1), deepestFloor);
        lastFloor = std::min(std::max(center.getZ() + 2, highestGroundFloor + 1), deepestFloor);
    }
    const qint32 depth = lastFloor - firstFloor + 1;
    // With the initial extent of 18 and margins 1 and 2, 15 fields are visible, so the origin lies
    // 15 / 2 + 1 = 8 fields west of the centre field.
    const TWorldMapCoordinate origin(center.getX() / subfieldsPerField - visibleWidth() / 2 - m_LeftMargin,
                                     center.getY() / subfieldsPerField - visibleHeight() / 2 - m_TopMargin, firstFloor);
    const bool changed = origin != m_Origin || depth != m_Extent.getZ();
    m_Origin = origin;
    m_Extent = TWorldMapExtent(m_Extent.getX(), m_Extent.getY(), depth);
    if (changed)
        emit worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterCoordinate(const TWorldMapCoordinate& center)
{
    setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(subfieldsPerField * center.getX(),
                                                            subfieldsPerField * center.getY(), center.getZ()));
}

void TWorldMapViewport::setViewSizeInPixels(quint32 width, quint32 height)
{
    // Rounds up, so a partly visible field counts as a whole one. The 64-bit sum cannot overflow
    // for widths near the quint32 limit.
    const qint64 fieldsWide = (static_cast<qint64>(width) + subfieldsPerField - 1) / subfieldsPerField;
    const qint64 fieldsHigh = (static_cast<qint64>(height) + subfieldsPerField - 1) / subfieldsPerField;
    const auto newWidth = static_cast<qint32>(fieldsWide + m_RightMargin + m_LeftMargin);
    const auto newHeight = static_cast<qint32>(m_TopMargin + fieldsHigh + m_BottomMargin);
    const bool changed = newWidth != m_Extent.getX() || newHeight != m_Extent.getY();
    // Just the extent changes; the origin, which depends on half the visible size, follows at the
    // next call that sets the centre.
    m_Extent = TWorldMapExtent(newWidth, newHeight, m_Extent.getZ());
    if (changed)
        emit worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getVolume() const
{
    return TWorldMapCuboid(m_Origin, m_Extent);
}

TWorldMapCuboid TWorldMapViewport::getStandardVisibleArea() const
{
    // Seven fields on either side of the centre field and five above and below, on its floor
    // alone, independent of the actual view size.
    return TWorldMapCuboid(getCenterCoordinate() + TWorldMapExtent(-7, -5, 0),
                           TWorldMapExtent(standardVisibleWidth, standardVisibleHeight, 1));
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getVisibleTopLeftSubfieldCoordinate() const
{
    // Skips the margins and adds the centre's position within its field, so the corner moves
    // smoothly while the origin moves in whole fields. The floor is the volume's first, whereas
    // getCenterLayerTopLeftSubfieldCoordinate() uses the centre's.
    return TWorldMapSubfieldCoordinate(
        (m_Origin.getX() + m_LeftMargin) * subfieldsPerField + subfieldRemainder(m_Center.getX()),
        (m_Origin.getY() + m_TopMargin) * subfieldsPerField + subfieldRemainder(m_Center.getY()), m_Origin.getZ());
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenterSubfieldCoordinate() const
{
    return m_Center;
}

TWorldMapCoordinate TWorldMapViewport::getCenterCoordinate() const
{
    return TWorldMapCoordinate(m_Center.getX() / subfieldsPerField, m_Center.getY() / subfieldsPerField,
                               m_Center.getZ());
}

qint32 TWorldMapViewport::getCenterFloor() const
{
    return m_Center.getZ();
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenterLayerTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinate(m_Center.getX() - (visibleWidth() / 2) * subfieldsPerField,
                                       m_Center.getY() - (visibleHeight() / 2) * subfieldsPerField, m_Center.getZ());
}

// Margins and extent have to change together: visibleWidth() subtracts the one from the other and
// would be off if only the margins were replaced.
void TWorldMapViewport::setHorizontalMargins(qint32 left, qint32 right)
{
    m_LeftMargin = left;
    m_RightMargin = right;
    resetVolume();
}

void TWorldMapViewport::setVerticalMargins(qint32 top, qint32 bottom)
{
    m_TopMargin = top;
    m_BottomMargin = bottom;
    resetVolume();
}

qint32 TWorldMapViewport::visibleWidth() const
{
    return m_Extent.getX() - m_LeftMargin - m_RightMargin;
}

qint32 TWorldMapViewport::visibleHeight() const
{
    return m_Extent.getY() - m_TopMargin - m_BottomMargin;
}

void TWorldMapViewport::resetVolume()
{
    // No signal: the next view size or centre brings the volume in line.
    m_Extent = TWorldMapExtent(m_LeftMargin + standardVisibleWidth + m_RightMargin,
                               m_TopMargin + standardVisibleHeight + m_BottomMargin, aboveGroundDepth);
    // 7 and 5 are half the standard width and height rounded down, matching what
    // setCenterSubfieldCoordinate() computes for this extent.
    m_Origin = TWorldMapCoordinate(m_Center.getX() / subfieldsPerField - 7 - m_LeftMargin,
                                   m_Center.getY() / subfieldsPerField - 5 - m_TopMargin, m_Origin.getZ());
}

} // namespace orvan::worldmap
