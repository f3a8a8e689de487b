/*
 * Runs a countdown shown in a dialog. startWait sets the texts and durations, shows the dialog and
 * starts a timer; each timeout subtracts the clock time that has passed and starts the timer again
 * until nothing is left. A wait ends by elapsing or through abortWait, and both close the dialog
 * before their signal goes out. Durations are kept in milliseconds, the clock's readings in
 * nanoseconds.
 */
#include "gamewindowbase/waitdialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "shared/clock/clockservice.h"
#include "shared/text/textformatting.h"

#include <algorithm>
#include <exception>

namespace orvan::gamewindow {

TWaitDialogController::TWaitDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                             std::shared_ptr<::shared::IClockService> pClock)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
{
    // Each step starts the timer again itself, so a step that closes the dialog leaves nothing
    // running.
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(stepMilliseconds);
    connect(&m_Timer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

TWaitDialogController::~TWaitDialogController() = default;

void TWaitDialogController::close()
{
    TDialogControllerBase::close();
    // A step still pending would otherwise count on after the dialog has closed; isWaiting turns
    // false with it.
    m_Timer.stop();
}

void TWaitDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TWaitDialogController::startWait(const QString& caption, const QString& text, const QString& waitText,
                                      qint64 seconds)
{
    m_Caption = caption;
    m_Text = text;
    m_WaitText = waitText;
    m_TotalDuration = seconds * 1000;
    m_RemainingDuration = m_TotalDuration;
    // Read before the dialog is built, so the time its creation takes already counts as waiting.
    m_CountedUpToNanoseconds = m_pClock->getNanoseconds();
    createQmlObject();
    show();
    m_Timer.start();
}

void TWaitDialogController::abortWait()
{
    answer("aborting the wait", [&] {
        m_Timer.stop();
        close();
        emit waitAborted();
    });
}

double TWaitDialogController::fillPercentage() const
{
    // Avoids dividing by zero. With 2000 of 5000 ms left the result is 3000 / 5000 = 0.6.
    if (m_TotalDuration == 0)
        return 0.0;
    return static_cast<double>(m_TotalDuration - m_RemainingDuration) / static_cast<double>(m_TotalDuration);
}

QString TWaitDialogController::waitTextWithRemainingDuration() const
{
    // QString::arg logs a warning for a text without a place marker.
    if (!m_WaitText.contains(QLatin1String("%1")))
        return m_WaitText;
    // A negative wait shows no time left.
    return m_WaitText.arg(orvan::shared::formatMillisecondsAsSecondsText(m_RemainingDuration));
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    try {
        if (m_RemainingDuration == 0) {
            close();
            emit waitTimeElapsed();
        } else if (m_RemainingDuration > 0) {
            // A step takes the time that really passed, not the timer's
            // nominal interval: on a busy machine the steps come late, and
            // counting intervals would stretch the wait. Whole milliseconds
            // are taken and the rest carried to the next step.
            const qint64 passedMilliseconds =
                std::max<qint64>(0, (m_pClock->getNanoseconds() - m_CountedUpToNanoseconds) / 1'000'000);
            // After 100.7 ms the mark moves on by 100 ms only, so the next step counts the other
            // 0.7 ms.
            m_CountedUpToNanoseconds += passedMilliseconds * 1'000'000;
            m_RemainingDuration -= passedMilliseconds;
            if (m_RemainingDuration <= 0) {
                m_RemainingDuration = 0;
                close();
                emit waitTimeElapsed();
            } else {
                m_Timer.start();
                emit remainingWaitDurationChanged();
            }
        } else {
            // A negative remainder is never reduced: the dialog stays until it is aborted or
            // closed.
            m_Timer.start();
            emit remainingWaitDurationChanged();
        }
    } catch (const std::exception& exception) {
        qCCritical(lcWaitDialog) << "A countdown step of the wait failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
