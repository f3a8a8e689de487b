/*
 * Checks a coin transfer asked for on the QML page and reports an acceptable one through a signal.
 * showDialog stores the amounts before it creates the page, and requestTransfer later judges the
 * page's input against those stored amounts. A refused request sets the refusal text the page
 * reads, while an accepted one closes the page and emits transferRequested.
 */
#include "storeui/transfercreditsdialogcontroller.h"

#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "storeui/storeuilogging.h"

namespace orvan::gamewindow {

TTransferCreditsDialogController::TTransferCreditsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TTransferCreditsDialogController::~TTransferCreditsDialogController() = default;

void TTransferCreditsDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

qlonglong TTransferCreditsDialogController::sliderMaximum() const
{
    // The packet size is 0 until prepare has run, and the remainder below would then divide by
    // zero.
    if (m_CreditPacketSize <= 0)
        return 0;
    // With 130 transferable coins and packets of 25, the remainder is 5 and the result 125. With
    // fewer coins than one packet it is 0, which lies below sliderMinimum.
    return m_TransferableCredits - m_TransferableCredits % m_CreditPacketSize;
}

// The first check that fails decides the text, so an amount that breaks several rules gets one
// reason.
QString TTransferCreditsDialogController::refusalFor(const QString& recipient, store::TStoreCredits amount) const
{
    if (recipient.trimmed().isEmpty())
        return qtTrId("store_transfer_refused_no_recipient");
    if (amount <= 0)
        return qtTrId("store_transfer_refused_not_positive");
    if (amount > largestRequestAmount)
        return qtTrId("store_transfer_refused_too_large").arg(formatCreditNumber(largestRequestAmount));
    if (amount > m_TransferableCredits)
        return qtTrId("store_transfer_refused_above_balance").arg(formatCreditNumber(m_TransferableCredits));
    // The test for a size of 0 or less has to come first, because it keeps the remainder from
    // being computed with a zero divisor.
    if (m_CreditPacketSize <= 0 || amount % m_CreditPacketSize != 0)
        return qtTrId("store_transfer_refused_not_whole_packets").arg(formatCreditNumber(m_CreditPacketSize));
    return {};
}

void TTransferCreditsDialogController::setRefusalText(const QString& text)
{
    // Setting the same text again emits nothing, so bindings on refusalText are not evaluated for
    // no change.
    if (text == m_RefusalText)
        return;
    m_RefusalText = text;
    emit refusalTextChanged();
}

void TTransferCreditsDialogController::requestTransfer(const QString& Receipient, qlonglong TransferAmount)
{
    answer("a coin transfer request", [&] {
        const QString refusal = refusalFor(Receipient, TransferAmount);
        if (!refusal.isEmpty()) {
            qCWarning(lcStoreDialogs) << "TransferCurrency refused in the dialog: an amount of" << TransferAmount
                                      << "with" << m_TransferableCredits << "transferable in packets of"
                                      << m_CreditPacketSize;
            setRefusalText(refusal);
            return;
        }
        // The page closes before the signal goes out, so directly connected slots run after
        // close() has returned.
        close();
        emit transferRequested(Receipient, TransferAmount);
    });
}

void TTransferCreditsDialogController::requestCancel()
{
    close();
}

QString TTransferCreditsDialogController::formatCreditNumber(qlonglong Value) const
{
    return ::shared::formatInt64WithDigitGrouping(Value);
}

void TTransferCreditsDialogController::prepare(store::TStoreCredits transferableCredits,
                                               store::TStoreCredits creditPacketSize)
{
    // The amounts are CONSTANT properties without a change signal, so a page left open would not
    // learn of the new values.
    close();
    m_TransferableCredits = transferableCredits;
    m_CreditPacketSize = creditPacketSize;
    // Clears a refusal left from an earlier showing, which the new page would otherwise display at
    // once.
    setRefusalText(QString());
}

void TTransferCreditsDialogController::showDialog(store::TStoreCredits TransferableCredits,
                                                  store::TStoreCredits CreditPacketSize)
{
    prepare(TransferableCredits, CreditPacketSize);
    createQmlObject();
    show();
}

} // namespace orvan::gamewindow
