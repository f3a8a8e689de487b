// The samples of frame-rate tracking: at a fixed period the shortest, longest
// and average frame of the counter are kept with the local time, and the
// counter starts over.
#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TFPSCounter;

struct TFPSHistoryEntry
{
    double maxFPS = 0.0;
    double minFPS = 0.0;
    double averageFPS = 0.0;
    QDateTime timeStamp; // local time
};

class TFPSHistory : public QObject
{
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<::shared::IClockService> clock,
                QObject* parent = nullptr);
    ~TFPSHistory() override;

    // Appends the counter's current figures with the given time.
    virtual void addSample(const QDateTime& timeStamp);
    virtual void clear();
    [[nodiscard]] virtual std::size_t size() const;
    [[nodiscard]] virtual const std::vector<TFPSHistoryEntry>& entries() const;
    [[nodiscard]] virtual std::shared_ptr<TFPSCounter> fpsCounter() const;

public slots:
    // The sample timer's slot: a sample at the clock's local time, then the
    // counter is reset.
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSHistoryEntry> m_Entries;
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace systemsurvey
