// The coin gift dialog: a recipient and a whole number of the store's
// transfer packets, at most the transferable coins. It sends nothing itself:
// the store sends what it reports. An amount that could not be sent (not
// above 0, above the request's 32 bits, above the transferable coins or not a
// whole number of packets) is refused here, before anything goes out, and
// the page says why.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "store/storetypes.h"

namespace orvan::gamewindow {

class TTransferCreditsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(qlonglong transferableCredits READ transferableCredits CONSTANT)
    Q_PROPERTY(qlonglong creditPacketSize READ creditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)
    Q_PROPERTY(QString refusalText READ refusalText NOTIFY refusalTextChanged)

public:
    static constexpr store::TStoreCredits largestRequestAmount = 4294967295LL;

    TTransferCreditsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TTransferCreditsDialogController() override;

    void createQmlObject() override;

    [[nodiscard]] qlonglong transferableCredits() const { return m_TransferableCredits; }
    [[nodiscard]] qlonglong creditPacketSize() const { return m_CreditPacketSize; }
    [[nodiscard]] int maximumNameLength() const { return 29; }
    [[nodiscard]] QString refusalText() const { return m_RefusalText; }
    // Closes a shown page and takes the amounts the next page shows.
    void prepare(store::TStoreCredits transferableCredits, store::TStoreCredits creditPacketSize);
    // The refusal's text for an amount, empty when it may be sent.
    [[nodiscard]] QString refusalFor(const QString& recipient, store::TStoreCredits amount) const;

    // The page's slider: from one packet to the largest whole number of
    // packets within the transferable coins.
    Q_INVOKABLE qlonglong sliderMinimum() const { return m_CreditPacketSize; }
    Q_INVOKABLE qlonglong sliderMaximum() const;

    Q_INVOKABLE void requestTransfer(const QString& Receipient, qlonglong TransferAmount);
    Q_INVOKABLE void requestCancel();
    Q_INVOKABLE QString formatCreditNumber(qlonglong Value) const;

public slots:
    void showDialog(orvan::store::TStoreCredits TransferableCredits, orvan::store::TStoreCredits CreditPacketSize);

signals:
    void transferRequested(QString Receipient, orvan::store::TStoreCredits TransferAmount);
    void refusalTextChanged();

private:
    void setRefusalText(const QString& text);

    store::TStoreCredits m_TransferableCredits = 0;
    store::TStoreCredits m_CreditPacketSize = 0;
    QString m_RefusalText;
};

} // namespace orvan::gamewindow
