// Shortest, longest and average frame of a stretch of frames, on the clock's
// nanoseconds; the frame-rate history samples and resets it at a fixed
// period. Exists only while frame-rate tracking is on.
#pragma once

#include <QObject>

#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TFPSCounter : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kNoShortestDuration = std::numeric_limits<qint64>::max();

    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> clock, QObject* parent = nullptr);
    ~TFPSCounter() override;

    virtual void reset();
    // From the shortest duration; without two frames it is 1e9 / the largest
    // 64-bit value, practically 0.
    [[nodiscard]] virtual double maxFPS() const;
    [[nodiscard]] virtual double minFPS() const;
    [[nodiscard]] virtual double averageFPS() const;
    [[nodiscard]] virtual quint32 frameCount() const;
    // Nanoseconds from the first to the last counted frame.
    [[nodiscard]] virtual qint64 elapsedTime() const;
    // 1e9 / nanoseconds; 0 for a duration of 0.
    [[nodiscard]] virtual double fpsFromDuration(qint64 nanoseconds) const;

public slots:
    virtual void startNewFrame();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    quint32 m_FrameCount = 0;
    qint64 m_FirstFrameTime = 0;
    qint64 m_LastFrameTime = 0;
    qint64 m_LongestFrameDuration = 0;
    qint64 m_ShortestFrameDuration = kNoShortestDuration;
};

} // namespace systemsurvey
