/*
 * Feeds the frame rate and latency readout and ties it to its QML item. Values come in through
 * update, which stores them and signals what differs; the getters then hand QML the stored values,
 * formatted where needed. The item is not owned: setWidgetItem gives it a pointer back to the
 * controller, and releaseWidgetItem takes that pointer away when the controller goes or another
 * item takes over. Visibility is read straight from the client options.
 */
#include "gamewindow/fpslatencyindicatorcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

namespace orvan::gamewindow {

QString latencyStateName(qint64 latencyMilliseconds, bool measured)
{
    // Tested first, since a latency of 0 that nobody has measured would otherwise read as low.
    if (!measured)
        return QStringLiteral("measuring");
    if (latencyMilliseconds < 200)
        return QStringLiteral("low");
    if (latencyMilliseconds < 500)
        return QStringLiteral("medium");
    return QStringLiteral("high");
}

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::fpsLagIndicatorOptionsChanged, this,
                &TFPSLatencyIndicatorController::visibilityChanged);
    emit visibilityChanged();
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    releaseWidgetItem();
}

void TFPSLatencyIndicatorController::setWidgetItem(QObject* pItem)
{
    // The previous item must lose its controller pointer and its destroyed connection before
    // m_pWidgetItem is overwritten. A null pItem therefore just detaches.
    releaseWidgetItem();
    if (!pItem)
        return;
    m_pWidgetItem = pItem;
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
    m_DestroyedConnection =
        connect(pItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
}

void TFPSLatencyIndicatorController::releaseWidgetItem()
{
    // Harmless when nothing was connected yet. When the item is being destroyed its QPointer is
    // already null, so the property write below is skipped.
    disconnect(m_DestroyedConnection);
    if (m_pWidgetItem)
        m_pWidgetItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    m_pWidgetItem = nullptr;
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    releaseWidgetItem();
}

void TFPSLatencyIndicatorController::update(double frameRate, int frameCount, qint64 latencyMilliseconds, bool measured)
{
    const bool optimised = m_pClientOptions && m_pClientOptions->getBoolOption(
                                                   config::EClientOption::connectionStabilityOptimizationEnabled);
    m_FrameCount = frameCount;
    // Each property signals only when its value changes.
    if (frameRate != m_FrameRate) {
        m_FrameRate = frameRate;
        emit currentFrameRateChanged();
    }
    if (latencyMilliseconds != m_Latency) {
        m_Latency = latencyMilliseconds;
        emit currentLatencyChanged();
    }
    // Compared apart from the latency, because measured can flip while the number stays the same.
    const QString state = latencyStateName(m_Latency, measured);
    if (state != m_CurrentLatencyState) {
        m_CurrentLatencyState = state;
        emit currentLatencyStateChanged();
    }
    if (optimised != m_bOptimizedConnectionStability) {
        m_bOptimizedConnectionStability = optimised;
        emit optimizedConnectionStabilityChanged();
    }
}

QString TFPSLatencyIndicatorController::currentFrameRate() const
{
    // Two decimals with a point in any locale: 59.996 becomes 60.00.
    return QString::number(m_FrameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::currentFrameCount() const
{
    return QString::number(m_FrameCount);
}

bool TFPSLatencyIndicatorController::isVisible() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::showFpsLagIndicator);
}

} // namespace orvan::gamewindow
