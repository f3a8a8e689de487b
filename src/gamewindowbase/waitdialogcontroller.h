// A dialog that waits a fixed time: caption, text, a progress bar that
// fills while the time runs out, the remaining time, and an abort button.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>
#include <QTimer>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::gamewindow {

class TWaitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(
        QString waitTextWithRemainingDuration READ waitTextWithRemainingDuration NOTIFY remainingWaitDurationChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/WaitDialog.qml");
    static constexpr int stepMilliseconds = 100;

    // Without a clock the program's monotonic real-time clock counts.
    TWaitDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr,
                          std::shared_ptr<::shared::IClockService> pClock = {});
    ~TWaitDialogController() override;

    void close() override;
    void createQmlObject() override;

    // Shows the dialog and counts the seconds down; called while waiting it
    // starts over with the new texts and duration. A negative duration never
    // elapses.
    void startWait(const QString& caption, const QString& text, const QString& waitText, qint64 seconds);

    Q_INVOKABLE void abortWait();

    [[nodiscard]] QString dialogText() const { return m_Text; }
    [[nodiscard]] QString dialogCaption() const { return m_Caption; }
    // The elapsed part, 0 to 1; 0 while the total is 0.
    [[nodiscard]] double fillPercentage() const;
    [[nodiscard]] QString waitTextWithRemainingDuration() const;
    [[nodiscard]] qint64 remainingWaitDuration() const { return m_RemainingDuration; }
    [[nodiscard]] bool isWaiting() const { return m_Timer.isActive(); }

signals:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected slots:
    void reduceRemainingWaitDurationByOneSecond();

private:
    QString m_Caption;
    QString m_Text;
    QString m_WaitText;
    qint64 m_TotalDuration = 0;
    qint64 m_RemainingDuration = 0;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // The clock's reading up to which the remaining duration is counted.
    qint64 m_CountedUpToNanoseconds = 0;
    QTimer m_Timer;
};

} // namespace orvan::gamewindow
