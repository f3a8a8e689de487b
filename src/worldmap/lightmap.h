// The light of one drawn frame: one colour per field-sized cell of the view,
// which the map view multiplies over the drawn map. It starts from the
// ambient light lifted by the minimum light, takes the light sources of the
// frame and, outdoors, a drifting cloud shadow. A light map holds one
// frame; the next frame's starts it anew with reset or replaces it.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvan::worldmap {

// One wave of the cloud shadow's pattern.
struct TCloudAttenuationWave
{
    std::int64_t periodMsec;
    float xFactor;
    float yFactor;
    float amplitude;
};

// The three waves, in the order they are summed.
extern const std::array<TCloudAttenuationWave, 3> cloudAttenuationWaves;

// The cloud pattern repeats after the least common multiple of the periods.
constexpr std::int64_t cloudPatternPeriodMsec = 44655500;

class TLightMap
{
public:
    using TGroundPredicate = std::function<bool(const TWorldMapCoordinate&)>;

    // The four factors: the ambient level (0..1), the level separator, the
    // cloud attenuation floor and a second factor that times the floor gives
    // the indoor attenuation. The cloud pattern is taken at the given wall
    // clock time.
    TLightMap(const TWorldMapCoordinate& origin, std::int32_t width, std::int32_t height, float ambientLevel,
              float levelSeparator, float cloudAttenuation, float indoorFactor, const QColor& ambientColor,
              bool aboveGround, std::int64_t epochMilliseconds);
    virtual ~TLightMap();
    // Starts the map anew as the constructor does with these values, keeping
    // its buffers: the next frame's map reuses the last one's memory.
    void reset(const TWorldMapCoordinate& origin, std::int32_t width, std::int32_t height, float ambientLevel,
               float levelSeparator, float cloudAttenuation, float indoorFactor, const QColor& ambientColor,
               bool aboveGround, std::int64_t epochMilliseconds);

    virtual TWorldMapCoordinate coordinate() const;
    virtual const QColor* colorCellAt(const TWorldMapCoordinate& field) const;
    virtual QColor* mutableColorCellAt(const TWorldMapCoordinate& field);
    virtual float cloudFactorAt(const TWorldMapCoordinate& field) const;
    virtual std::uint8_t lightnessAt(const TWorldMapCoordinate& field) const;
    virtual std::uint8_t interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& position) const;
    virtual QColor colorAt(const TWorldMapCoordinate& field) const;
    virtual void setColorAt(const TWorldMapCoordinate& field, const QColor& color);
    virtual void addLightSource(const TWorldMapSubfieldCoordinate& position, std::uint8_t intensity,
                                const QColor& color, const TGroundPredicate& hasGround);
    virtual void applyLevelSeparator();
    virtual QColor ambientCellColor(bool daylight) const;
    virtual void setAmbientAt(const TWorldMapCoordinate& field, bool daylight, bool openSky);
    virtual void setAmbientWithOwnDaylightAt(const TWorldMapCoordinate& field, bool openSky);
    virtual float attenuationAt(const TWorldMapCoordinate& field, bool openSky) const;
    virtual QImage toImage() const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    // The cloud shadow factor of a point of the ground grid at a time: between
    // the attenuation floor (full shadow) and 1 (none).
    float calculateCloudAttenuation(float x, float y, std::int64_t time) const;

    std::int32_t width() const { return m_Width; }
    std::int32_t height() const { return m_Height; }
    std::uint8_t minimumLight() const { return m_MinimumLight; }
    float indoorAttenuation() const { return m_IndoorAttenuation; }
    // The raw cloud grid, row after row, (width + 8) × (height + 8).
    const std::vector<float>& cloudGrid() const { return m_CloudGrid; }

private:
    // -1 outside the map.
    std::int64_t cellIndex(const TWorldMapCoordinate& field) const;

    TWorldMapCoordinate m_Origin{0, 0, 0};
    TWorldMapSubfieldCoordinate m_SubfieldOrigin{0, 0, 0};
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    std::int32_t m_CloudWidth = 0;
    std::int32_t m_CloudHeight = 0;
    std::int32_t m_CloudOriginX = 0;
    std::int32_t m_CloudOriginY = 0;
    std::uint8_t m_MinimumLight = 0;
    QColor m_Tint;
    float m_LevelSeparator = 0.0f;
    float m_CloudAttenuation = 1.0f;
    float m_IndoorAttenuation = 1.0f;
    QColor m_AmbientColor;
    // Index 0 without daylight, 1 with.
    std::array<QColor, 2> m_CellColorsByDaylight;
    QColor m_IndoorDaylightColor;
    bool m_AboveGround = false;
    std::vector<QColor> m_Colors;
    std::vector<float> m_CloudGrid;
};

} // namespace orvan::worldmap
