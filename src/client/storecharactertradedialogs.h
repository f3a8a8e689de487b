// The store's character dialogs (world transfer, main-character change, a
// coin transaction's details) as the character trade area builds them. The
// client is the one place that sees both areas, so it joins them here.
#pragma once

#include "storeui/storecharacterdialogs.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {
class TCharacterWorldTransferDialogController;
class TMainCharacterChangeDialogController;
class TMarketCoinTransactionDetailsDialogController;
} // namespace orvan::gamewindow

namespace orvan::client {

class TStoreCharacterTradeDialogs : public orvan::gamewindow::TStoreCharacterDialogs
{
    Q_OBJECT

public:
    TStoreCharacterTradeDialogs(QQmlEngine* pEngine, QQuickItem* pDialogParentItem);
    ~TStoreCharacterTradeDialogs() override;

    void showWorldTransfer(store::TOfferID offerId, const QString& ownCharacterName,
                           const store::TWorldTransferInformation& information) override;
    void showMainCharacterChange(store::TOfferID offerId,
                                 const std::vector<store::TPossibleMainCharacterInformation>& characters) override;
    void openTransactionDetails() override;
    void showTransactionDetails(const store::TStoreTransactionDetailsData& details) override;
    void closeTransactionDetails() override;
    void closeAll() override;

    orvan::gamewindow::TCharacterWorldTransferDialogController& worldTransfer() const { return *m_pWorldTransfer; }
    orvan::gamewindow::TMainCharacterChangeDialogController& mainCharacterChange() const
    {
        return *m_pMainCharacterChange;
    }
    orvan::gamewindow::TMarketCoinTransactionDetailsDialogController& transactionDetails() const
    {
        return *m_pTransactionDetails;
    }

private:
    std::unique_ptr<orvan::gamewindow::TCharacterWorldTransferDialogController> m_pWorldTransfer;
    std::unique_ptr<orvan::gamewindow::TMainCharacterChangeDialogController> m_pMainCharacterChange;
    std::unique_ptr<orvan::gamewindow::TMarketCoinTransactionDetailsDialogController> m_pTransactionDetails;
};

} // namespace orvan::client
