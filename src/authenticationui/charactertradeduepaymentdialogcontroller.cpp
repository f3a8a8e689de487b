/*
 * Decides after a login whether to remind the player of due payments, and stores the answer to "do
 * not remind again". showWhenDue fills the model, compares the clock with a time kept in the
 * client options and only then creates and shows the page. onClosePressed writes that time, so the
 * option is the one link between this login and the next.
 */
#include "authenticationui/charactertradeduepaymentdialogcontroller.h"

#include "authenticationui/duepaymentmodel.h"
#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "shared/clock/clockservice.h"

#include <QQmlEngine>

#include <exception>

namespace orvan::gamewindow {

TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pModel(std::make_unique<TDuePaymentModel>())
{
    Q_ASSERT(m_pClientOptions);
    // The page reads the model through a property; it must never own it.
    QQmlEngine::setObjectOwnership(m_pModel.get(), QQmlEngine::CppOwnership);
}

// The page goes first: its delegates still refer to the model.
TCharacterTradeDuePaymentDialogController::~TCharacterTradeDuePaymentDialogController()
{
    TDialogControllerBase::destroyQmlObject();
}

void TCharacterTradeDuePaymentDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

quint32 TCharacterTradeDuePaymentDialogController::nowInSeconds() const
{
    // The clock counts milliseconds; 32 unsigned bits of seconds last until the year 2106.
    return static_cast<quint32>(m_pClock->getMilliseconds() / 1000);
}

bool TCharacterTradeDuePaymentDialogController::showWhenDue(
    const std::vector<orvan::trade::TDuePaymentInformation>& payments)
{
    if (payments.empty())
        return false;
    // Filled before the time check, so the model holds the payments even when the reminder stays
    // hidden.
    m_pModel->setItems(payments);
    // The option is stored as a signed integer; it holds unsigned seconds.
    const auto remindAgain =
        static_cast<quint32>(m_pClientOptions->getIntOption(orvan::config::EClientOption::charTradePaymentRemindAgain));
    // Closed at 1700000000 with the box ticked, the option holds 1700086400: the reminder is
    // hidden up to and including that second. A stored 0 lets it show.
    if (nowInSeconds() <= remindAgain)
        return false;
    createQmlObject();
    show();
    return true;
}

QObject* TCharacterTradeDuePaymentDialogController::duePayments() const
{
    return m_pModel.get();
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    try {
        const quint32 remindAgain = DoNotShowAgain ? nowInSeconds() + remindAgainDelaySeconds : 0;
        // Values above 2147483647 turn negative here; the cast in showWhenDue restores them.
        m_pClientOptions->setIntOption(orvan::config::EClientOption::charTradePaymentRemindAgain,
                                       static_cast<qint32>(remindAgain));
        close();
    } catch (const std::exception& exception) {
        qCCritical(lcCharacterTradeDuePaymentDialog) << "Closing the due payment reminder failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
