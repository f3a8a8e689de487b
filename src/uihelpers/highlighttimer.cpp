/*
 * Runs a single-shot timer whose active state is the highlight, and emits changed on start, stop
 * and expiry; the protected flag outlasts an expiry until stop() clears it.
 */
#include "uihelpers/highlighttimer.h"

namespace shared {

THighlightTimer::THighlightTimer(int intervalMilliseconds)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(intervalMilliseconds);
    connect(&m_Timer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(&m_Timer, &QTimer::timeout, this, [this] { emit timeout(m_Protected); });
}

void THighlightTimer::start(bool isProtected)
{
    m_Protected = m_Protected || isProtected;
    m_Timer.start();
    emit changed();
}

void THighlightTimer::stop()
{
    m_Protected = false;
    m_Timer.stop();
    emit changed();
}

} // namespace shared
