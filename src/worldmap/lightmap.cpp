/*
 * Holds a grid of colours for the visible fields of a map section and computes how bright each one
 * is. A reset fixes origin, size and options, fills the cells with ambient light and precomputes
 * the cloud shadows. Callers then set ambient light per field, add light sources on top, and may
 * darken the result for a level change before reading colours, lightness or an image. Setting
 * ambient light overwrites a cell, so it has to come before the light sources. Fields of different
 * floors share the grid by a diagonal shift of one cell per floor.
 */
#include "worldmap/lightmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvan::worldmap {

// Three sine waves whose sum forms the cloud pattern. Their periods, 31, 43 and 67 half seconds,
// have no common factor beyond the half second, so their first common multiple is 44,655,500 ms
// and the pattern does not look regular.
const std::array<TCloudAttenuationWave, 3> cloudAttenuationWaves = {{
    {15500, 0.5f, 1.0f, 0.25f},
    {21500, 0.25f, -0.25f, 0.5f},
    {33500, 0.125f, 0.25f, 1.0f},
}};

namespace {

// A 64-bit integer goes through double precision to a float.
float lightMapIntegerToFloat(std::int64_t value)
{
    return static_cast<float>(static_cast<double>(value));
}

// The sine of a float angle, taken in double precision and rounded back.
float lightMapSine(float angle)
{
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

// Scales red, green and blue but keeps alpha. The clamp keeps a factor above 1 or below 0 within
// the range setRgbF expects.
QColor scaledColor(const QColor& color, double factor)
{
    QColor result;
    result.setRgbF(std::clamp(color.redF() * factor, 0.0, 1.0), std::clamp(color.greenF() * factor, 0.0, 1.0),
                   std::clamp(color.blueF() * factor, 0.0, 1.0), color.alphaF());
    return result;
}

} // namespace

// Shares all its work with reset, so a map can be reused for another section or moment and ends up
// like a new one.
TLightMap::TLightMap(const TWorldMapCoordinate& origin, std::int32_t width, std::int32_t height, float ambientLevel,
                     float levelSeparator, float cloudAttenuation, float indoorFactor, const QColor& ambientColor,
                     bool aboveGround, std::int64_t epochMilliseconds)
{
    reset(origin, width, height, ambientLevel, levelSeparator, cloudAttenuation, indoorFactor, ambientColor,
          aboveGround, epochMilliseconds);
}

// The order matters: the ambient colours need minimum light, tint and ambient colour, and the
// cloud values need the attenuation, so those members are set before the grids are filled.
void TLightMap::reset(const TWorldMapCoordinate& origin, std::int32_t width, std::int32_t height, float ambientLevel,
                      float levelSeparator, float cloudAttenuation, float indoorFactor, const QColor& ambientColor,
                      bool aboveGround, std::int64_t epochMilliseconds)
{
    m_Origin = origin;
    m_SubfieldOrigin = TWorldMapSubfieldCoordinate(subfieldsPerField * origin.getX(), subfieldsPerField * origin.getY(),
                                                   origin.getZ());
    // A negative size counts as zero and gives an empty map, on which every cell lookup fails.
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_CloudWidth = m_Width + 8;
    m_CloudHeight = m_Height + 8;
    // The cloud grid is addressed by plain x and y, without the floor shift of the cells. A cell
    // in column c on floor z lies in cloud column c - z + 7, so floors 0 to 7 need columns 0 to
    // width + 6, which the 8 extra columns cover. Rows work alike.
    m_CloudOriginX = origin.getX() + origin.getZ() - 7;
    m_CloudOriginY = origin.getY() + origin.getZ() - 7;
    // An option outside 0..1 is held to the range rather than wrapping.
    m_MinimumLight = static_cast<std::uint8_t>(std::clamp(static_cast<std::int32_t>(ambientLevel * 127), 0, 255));
    // The tint colours only the share that minimum light adds, not the ambient colour itself.
    m_Tint = aboveGround ? QColor(200, 200, 255) : QColor(255, 255, 255);
    m_LevelSeparator = levelSeparator;
    m_CloudAttenuation = cloudAttenuation;
    // Covered fields take the darkest cloud value times the indoor factor: 0.5 and 0.8 give 0.4.
    m_IndoorAttenuation = cloudAttenuation * indoorFactor;
    m_AmbientColor = ambientColor;
    m_AboveGround = aboveGround;
    m_Colors.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height),
                    ambientCellColor(aboveGround));
    // NaN marks values not computed. They remain when clouds are switched off below, and
    // attenuationAt then answers 1 without reading the grid.
    m_CloudGrid.assign(static_cast<std::size_t>(m_CloudWidth) * static_cast<std::size_t>(m_CloudHeight),
                       std::numeric_limits<float>::quiet_NaN());
    // Both ambient colours are computed once here, so that setAmbientAt only has to pick one per
    // field.
    m_CellColorsByDaylight[0] = ambientCellColor(false);
    m_CellColorsByDaylight[1] = ambientCellColor(true);
    // Every covered field in daylight takes the same attenuated colour.
    m_IndoorDaylightColor = scaledColor(m_CellColorsByDaylight[1], static_cast<double>(m_IndoorAttenuation));
    // With an attenuation of 1 the darkest shadow equals full light, so the waves would change
    // nothing.
    if (m_CloudAttenuation == 1.0f)
        return;
    // Wrapping the time keeps the number small enough for the float arithmetic below to still
    // resolve short steps.
    const std::int64_t time = epochMilliseconds % cloudPatternPeriodMsec;
    const float seconds = static_cast<float>(static_cast<double>(time) * 0.001);
    const float columnDrift = seconds * 0.5f;
    // The rows swing back and forth by up to 120 fields, one swing taking about 754 seconds, while
    // the columns drift steadily by half a field per second.
    const float rowDrift = lightMapSine((seconds / 60.0f) * 0.5f) * 120.0f;
    for (std::int32_t i = 0; i < m_CloudHeight; ++i) {
        // The waves get world coordinates, not grid indices, so the shadows stay in place over the
        // ground when the map's origin moves.
        const float y = static_cast<float>(m_CloudOriginY + i) + rowDrift;
        for (std::int32_t j = 0; j < m_CloudWidth; ++j) {
            const float x = static_cast<float>(m_CloudOriginX + j) + columnDrift;
            m_CloudGrid[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_CloudWidth) +
                        static_cast<std::size_t>(j)] = calculateCloudAttenuation(x, y, time);
        }
    }
}

TLightMap::~TLightMap() = default;

// Sums the waves at one point and maps the sum to a factor between the cloud attenuation and 1.
// Only negative sums darken.
float TLightMap::calculateCloudAttenuation(float x, float y, std::int64_t time) const
{
    const float tf = lightMapIntegerToFloat(time);
    // This shift runs against the column drift added in reset: about 1.05 minus 0.5 leaves roughly
    // 0.55 fields per second along x.
    const float shiftedX = x - tf / 950.0f;
    const float shiftedY = y - tf / 10000.0f;
    float sum = 0.0f;
    for (const TCloudAttenuationWave& wave : cloudAttenuationWaves) {
        // The remainder is taken on integers before the conversion to float, which keeps the phase
        // exact. Doubling it lets one period cover 6.28, about a full turn.
        const float m = lightMapIntegerToFloat(time % wave.periodMsec);
        const float period = lightMapIntegerToFloat(wave.periodMsec);
        float phase = (m / period) * 3.14f;
        phase = phase + phase;
        const float angle = (shiftedX * wave.xFactor + phase) + shiftedY * wave.yFactor;
        const float term = lightMapSine(angle) * wave.amplitude;
        sum = term + sum;
    }
    const float scaled = sum * 1.5f;
    // Limits the scaled sum to -1..0. With attenuation 0.6, a sum of -0.4 scales to -0.6 and gives
    // 0.4 * 0.4 + 0.6 = 0.76; a sum of 0 or more gives 1, and one of -0.67 or less gives 0.6.
    float d = scaled < 0.0f ? scaled : 0.0f;
    d = d > -1.0f ? d : -1.0f;
    const float floor = m_CloudAttenuation;
    const float span = 1.0f - floor;
    const float shadow = (d + 1.0f) * span;
    return shadow + floor;
}

// Maps a field to its position in the row-by-row colour grid, or to -1 outside it. From origin
// (100, 200, 7), the field (99, 199, 8) has shift 1 and lands in column 0, row 0, the same cell as
// the origin. The 64-bit arithmetic keeps distant coordinates from overflowing.
std::int64_t TLightMap::cellIndex(const TWorldMapCoordinate& field) const
{
    const std::int64_t shift = static_cast<std::int64_t>(field.getZ()) - m_Origin.getZ();
    const std::int64_t column = static_cast<std::int64_t>(field.getX()) - m_Origin.getX() + shift;
    const std::int64_t row = static_cast<std::int64_t>(field.getY()) - m_Origin.getY() + shift;
    if (column < 0 || column >= m_Width || row < 0 || row >= m_Height)
        return -1;
    return row * m_Width + column;
}

TWorldMapCoordinate TLightMap::coordinate() const
{
    return m_Origin;
}

// Null outside the map. The pointer leads into the colour grid, so it must not be kept across a
// reset, which may reallocate it.
const QColor* TLightMap::colorCellAt(const TWorldMapCoordinate& field) const
{
    const std::int64_t index = cellIndex(field);
    return index < 0 ? nullptr : &m_Colors[static_cast<std::size_t>(index)];
}

QColor* TLightMap::mutableColorCellAt(const TWorldMapCoordinate& field)
{
    const std::int64_t index = cellIndex(field);
    return index < 0 ? nullptr : &m_Colors[static_cast<std::size_t>(index)];
}

// Expects clouds to be switched on, as the grid holds NaN otherwise. Outside the grid the factor
// is 0, which scales a colour to black.
float TLightMap::cloudFactorAt(const TWorldMapCoordinate& field) const
{
    const std::int64_t column = static_cast<std::int64_t>(field.getX()) - m_CloudOriginX;
    const std::int64_t row = static_cast<std::int64_t>(field.getY()) - m_CloudOriginY;
    if (column < 0 || column >= m_CloudWidth || row < 0 || row >= m_CloudHeight)
        return 0.0f;
    return m_CloudGrid[static_cast<std::size_t>(row * m_CloudWidth + column)];
}

// The HSL lightness, the mean of the strongest and weakest channel. Outside the map it is 0,
// whereas colorAt answers white there.
std::uint8_t TLightMap::lightnessAt(const TWorldMapCoordinate& field) const
{
    const QColor* pCell = colorCellAt(field);
    return pCell ? static_cast<std::uint8_t>(pCell->lightness()) : 0;
}

// Blends the lightness of the four fields around a subfield position, so the value changes
// smoothly as something moves between fields. Neighbours outside the map count as 0 and pull the
// value down at the edge.
std::uint8_t TLightMap::interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& position) const
{
    const std::int32_t cx = position.getX() / subfieldsPerField;
    const std::int32_t cy = position.getY() / subfieldsPerField;
    const float fx = static_cast<float>(position.getX() % subfieldsPerField) / 32.0f;
    const float fy = static_cast<float>(position.getY() % subfieldsPerField) / 32.0f;
    const std::int32_t z = position.getZ();
    const auto l = [&](std::int32_t x, std::int32_t y) {
        return static_cast<float>(lightnessAt(TWorldMapCoordinate(x, y, z)));
    };
    // The four weights add up to 1. With fx 0.25 and fy 0, lightness 100 on the left and 200 on
    // the right give 75 + 50 = 125.
    const float value = l(cx, cy) * (1.0f - fx) * (1.0f - fy) + l(cx + 1, cy) * fx * (1.0f - fy) +
                        l(cx, cy + 1) * (1.0f - fx) * fy + l(cx + 1, cy + 1) * fx * fy;
    return static_cast<std::uint8_t>(std::clamp(static_cast<std::int32_t>(value), 0, 255));
}

QColor TLightMap::colorAt(const TWorldMapCoordinate& field) const
{
    const QColor* pCell = colorCellAt(field);
    return pCell ? *pCell : QColor(Qt::white);
}

void TLightMap::setColorAt(const TWorldMapCoordinate& field, const QColor& color)
{
    if (QColor* pCell = mutableColorCellAt(field))
        *pCell = color;
}

// Raises the cells around a light to its colour, weakened with distance. Each channel keeps the
// larger of old and new value, so lights do not add up and their order does not change the
// channels. An empty predicate means that ground is not considered.
void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate& position, std::uint8_t intensity, const QColor& color,
                               const TGroundPredicate& hasGround)
{
    if (intensity == 0)
        return;
    // Floors between the light and the map's origin; it shifts the light diagonally just as
    // cellIndex shifts fields.
    const std::int32_t f = position.getZ() - m_SubfieldOrigin.getZ();
    const std::int64_t px =
        static_cast<std::int64_t>(position.getX()) - m_SubfieldOrigin.getX() + subfieldsPerField * f;
    const std::int64_t py =
        static_cast<std::int64_t>(position.getY()) - m_SubfieldOrigin.getY() + subfieldsPerField * f;
    const std::int64_t cx = px / subfieldsPerField;
    const std::int64_t cy = py / subfieldsPerField;
    const std::int64_t n = intensity;
    // The intensity is the reach in fields. The loops visit only the square of that reach, cut to
    // the grid, so a light outside the map can still shine into it.
    const std::int64_t radius = subfieldsPerField * n;
    const std::int64_t radiusSquared = radius * radius;
    const std::int64_t firstRow = std::max<std::int64_t>(0, cy - n);
    const std::int64_t lastRow = std::min<std::int64_t>(m_Height - 1, cy + n);
    const std::int64_t firstColumn = std::max<std::int64_t>(0, cx - n);
    const std::int64_t lastColumn = std::min<std::int64_t>(m_Width - 1, cx + n);
    // Channels are compared in the 16-bit scale of rgba64, which avoids rounding to 8 bits with
    // every light.
    const double red = color.redF() * 65535.0;
    const double green = color.greenF() * 65535.0;
    const double blue = color.blueF() * 65535.0;
    const double separator = static_cast<double>(m_LevelSeparator);
    // A separator of at most 1 only weakens a light: where even the full
    // light stays below the cell in every channel, ground need not be asked.
    const bool canSkip = separator <= 1.0;
    for (std::int64_t j = firstRow; j <= lastRow; ++j) {
        const std::int64_t dy = subfieldsPerField * j - py;
        for (std::int64_t i = firstColumn; i <= lastColumn; ++i) {
            const std::int64_t dx = subfieldsPerField * i - px;
            const std::int64_t distanceSquared = dx * dx + dy * dy;
            // Comparing squares spares the root for the corners of the square. A cell exactly at
            // the radius gets nothing.
            if (distanceSquared >= radiusSquared)
                continue;
            // The light falls off over its outer five fields and is full further in. Intensity 7
            // at a distance of 3 fields gives (7 - 3) / 5 = 0.8; intensity 3 reaches only 0.6 even
            // at its centre.
            double v = std::min(1.0, (static_cast<double>(radius) - std::sqrt(static_cast<double>(distanceSquared))) /
                                         32.0 / 5.0);
            QColor& cell = m_Colors[static_cast<std::size_t>(j * m_Width + i)];
            const QRgba64 current = cell.rgba64();
            if (canSkip && red * v <= current.red() && green * v <= current.green() && blue * v <= current.blue())
                continue;
            if (hasGround) {
                // Undoes the floor shift to get the world field on the light's own floor: column 5
                // with origin x 100 and f 1 is x 104.
                const TWorldMapCoordinate groundField(static_cast<std::int32_t>(m_Origin.getX() + i - f),
                                                      static_cast<std::int32_t>(m_Origin.getY() + j - f),
                                                      position.getZ());
                if (!hasGround(groundField))
                    v *= separator;
            }
            const auto channel = [v](double light, quint16 own) {
                return std::max(own, static_cast<quint16>(std::clamp(qRound(light * v), 0, 65535)));
            };
            cell.setRgba64(QRgba64::fromRgba64(channel(red, current.red()), channel(green, current.green()),
                                               channel(blue, current.blue()), 65535));
        }
    }
}

void TLightMap::applyLevelSeparator()
{
    const double separator = std::clamp(static_cast<double>(m_LevelSeparator), 0.0, 1.0);
    for (QColor& cell : m_Colors)
        cell.setRgbF(cell.redF() * separator, cell.greenF() * separator, cell.blueF() * separator, 1.0);
}

// Lifts the base colour by the tinted minimum light, less so the brighter the base is, judged by
// its red channel. With minimum light 127 and tint (200, 200, 255), black becomes (99, 99, 127),
// while a base with red 255 stays unchanged.
QColor TLightMap::ambientCellColor(bool daylight) const
{
    const QColor base = daylight ? m_AmbientColor : QColor(Qt::black);
    const std::int32_t k = m_MinimumLight * (255 - base.red()) / 255;
    const auto channel = [k](std::int32_t baseChannel, std::int32_t tintChannel) {
        return std::min(255, baseChannel + tintChannel * k / 255);
    };
    return QColor(channel(base.red(), m_Tint.red()), channel(base.green(), m_Tint.green()),
                  channel(base.blue(), m_Tint.blue()), base.alpha());
}

// Replaces the cell, including any light already added to it, and ignores fields outside the map.
// Clouds and cover matter only in daylight.
void TLightMap::setAmbientAt(const TWorldMapCoordinate& field, bool daylight, bool openSky)
{
    QColor* pCell = mutableColorCellAt(field);
    if (!pCell)
        return;
    if (m_IndoorAttenuation == 1.0f || !daylight)
        *pCell = m_CellColorsByDaylight[daylight ? 1 : 0];
    else if (!openSky)
        *pCell = m_IndoorDaylightColor;
    else
        *pCell = scaledColor(m_CellColorsByDaylight[1], static_cast<double>(attenuationAt(field, openSky)));
}

// Takes daylight from the map's own above-ground setting instead of from the caller.
void TLightMap::setAmbientWithOwnDaylightAt(const TWorldMapCoordinate& field, bool openSky)
{
    setAmbientAt(field, m_AboveGround, openSky);
}

float TLightMap::attenuationAt(const TWorldMapCoordinate& field, bool openSky) const
{
    // Tests for switched-off clouds before the grid is read, since the grid then holds only NaN.
    if (openSky)
        return m_CloudAttenuation == 1.0f ? 1.0f : cloudFactorAt(field);
    return m_IndoorAttenuation;
}

// One pixel per cell. rgba() returns plain, not premultiplied values, and the two forms are equal
// for opaque colours. An empty map gives a null image.
QImage TLightMap::toImage() const
{
    QImage image(m_Width, m_Height, QImage::Format_ARGB32_Premultiplied);
    for (std::int32_t row = 0; row < m_Height; ++row) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (std::int32_t column = 0; column < m_Width; ++column)
            pLine[column] = m_Colors[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Width) +
                                     static_cast<std::size_t>(column)]
                                .rgba();
    }
    return image;
}

// Overwrites the edge column with its neighbour. A map of fewer than two columns has no neighbour
// to copy and stays as it is.
void TLightMap::copySecondColumnToFirst()
{
    if (m_Width < 2)
        return;
    for (std::int32_t row = 0; row < m_Height; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Width);
        m_Colors[first] = m_Colors[first + 1];
    }
}

// The same for the top row. When both copies are made, the corner ends up with the cell at column
// 1, row 1, in either order.
void TLightMap::copySecondRowToFirst()
{
    if (m_Height < 2)
        return;
    for (std::int32_t column = 0; column < m_Width; ++column)
        m_Colors[static_cast<std::size_t>(column)] =
            m_Colors[static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(column)];
}

} // namespace orvan::worldmap
