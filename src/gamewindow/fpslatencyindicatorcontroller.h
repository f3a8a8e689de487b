// The frame rate and the network latency in the map window's corner: the
// client writes the values every frame; the QML item "FpsLatencyIndicator"
// shows them with an icon of the latency's state.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::gamewindow {

// "measuring" before the first measurement, then "low" below 200 ms,
// "medium" below 500 ms, "high" from there.
QString latencyStateName(qint64 latencyMilliseconds, bool measured);

class TFPSLatencyIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(
        bool optimizedConnectionStability READ optimizedConnectionStability NOTIFY optimizedConnectionStabilityChanged)

public:
    explicit TFPSLatencyIndicatorController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TFPSLatencyIndicatorController() override;

    void setWidgetItem(QObject* pItem);
    void releaseWidgetItem();
    QObject* widgetItem() const { return m_pWidgetItem; }

    // The per-frame update, in this order: the option, the frame count, the
    // frame rate, the latency, its state, the option's change.
    void update(double frameRate, int frameCount, qint64 latencyMilliseconds, bool measured);

    QString currentFrameRate() const;
    QString currentFrameCount() const;
    bool isVisible() const;
    int currentLatency() const { return static_cast<int>(m_Latency); }
    QString currentLatencyState() const { return m_CurrentLatencyState; }
    bool optimizedConnectionStability() const { return m_bOptimizedConnectionStability; }

signals:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void visibilityChanged();
    void optimizedConnectionStabilityChanged();

private slots:
    void onWidgetQuickItemDestroyed();

private:
    QPointer<QObject> m_pWidgetItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    double m_FrameRate = 0.0;
    qint64 m_Latency = 0;
    QString m_CurrentLatencyState = QStringLiteral("low");
    int m_FrameCount = 0;
    bool m_bOptimizedConnectionStability = false;
    QMetaObject::Connection m_DestroyedConnection;
};

} // namespace orvan::gamewindow
