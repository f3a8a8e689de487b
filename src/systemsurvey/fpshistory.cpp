/*
 * Collects frame-rate samples from a counter it shares with the code that counts the frames. The
 * timer slot stores the counter's rates and then resets it, so a sample covers the frames since
 * the last reset.
 */
#include "systemsurvey/fpshistory.h"

#include "shared/clock/clockservice.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/systemsurveylogging.h"

#include <exception>

namespace systemsurvey {

TFPSHistory::TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<::shared::IClockService> clock,
                         QObject* parent)
    : QObject(parent)
    , m_pCounter(std::move(counter))
    , m_pClock(std::move(clock))
{
    Q_ASSERT(m_pCounter);
    Q_ASSERT(m_pClock);
}

TFPSHistory::~TFPSHistory() = default;

void TFPSHistory::addSample(const QDateTime& timeStamp)
{
    // A stretch with fewer than two frames still adds an entry, with rates of 0 or practically 0.
    m_Entries.push_back({m_pCounter->maxFPS(), m_pCounter->minFPS(), m_pCounter->averageFPS(), timeStamp});
}

void TFPSHistory::clear()
{
    m_Entries.clear();
}

std::size_t TFPSHistory::size() const
{
    return m_Entries.size();
}

const std::vector<TFPSHistoryEntry>& TFPSHistory::entries() const
{
    return m_Entries;
}

std::shared_ptr<TFPSCounter> TFPSHistory::fpsCounter() const
{
    return m_pCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    try {
        // Sampling has to come before the reset, which wipes the figures; if it throws, the
        // counter keeps counting into the next sample.
        addSample(m_pClock->getCurrentDateTime());
        m_pCounter->reset();
    } catch (const std::exception& e) {
        qCCritical(lcFPSHistory) << "Sampling the frame rate failed:" << e.what();
    }
}

} // namespace systemsurvey
