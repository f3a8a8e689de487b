// The ambient light around the player and the game's time of day. A new
// light from the server is approached one unit per channel at a time rather
// than jumped to; the time of day runs on the frame time stamps, a game day
// lasting one real hour.
#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace orvan::worldmap {

struct TAmbientLight
{
    std::uint8_t m_Intensity = 0;
    QColor m_Color;
};

class TAmbientLightStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr std::int64_t millisecondsPerGameDay = 3600000;

    // The duration of a change across the whole range 0 to 255.
    explicit TAmbientLightStorage(std::int64_t fullChangeDurationMilliseconds);
    ~TAmbientLightStorage() override;

    // Once per frame with the frame's time stamp in milliseconds.
    virtual void advance(std::int64_t timeStamp);
    virtual void setAmbientLight(const TAmbientLight& light);
    virtual TAmbientLight getAmbientLight() const;
    // The colour scaled by the intensity, opaque.
    virtual QColor getEffectiveAmbientColor() const;
    // The fraction of a game day that has passed.
    virtual void setTimeOfDay(float fractionOfDay);
    // Not wrapped: grows past 1 when no new time arrives for an hour.
    virtual float getInterpolatedTimeOfDay() const;

signals:
    void normalizedOrvanTimeOfDayWasChanged();
    void interpolatedOrvanTimeOfDayChanged();

private:
    std::int64_t m_FullChangeDuration;
    std::uint8_t m_Intensity = 0;
    QColor m_Color;
    std::unique_ptr<TAmbientLight> m_pTarget;
    std::int64_t m_AccumulatedTime = 0;
    std::int64_t m_LastTimeStamp = 0;
    std::int64_t m_TimeOfDayOrigin = 0;
    // A child of the storage, so that a test can find it and run it out
    // instead of waiting its ten seconds.
    QTimer m_ClockRefreshTimer{this};
};

} // namespace orvan::worldmap
