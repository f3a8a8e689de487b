/*
 * Passes each request on to one of three dialog controllers, made in the constructor by the trade
 * area's factory functions with the same QML engine and parent item. Calls go down through plain
 * forwarding, and the two confirmations come back through connections to the same-named members of
 * the base class, so a user of TStoreCharacterDialogs needs no controller type. The transaction
 * details take separate calls for opening, filling and closing.
 */
#include "client/storecharactertradedialogs.h"

#include "tradeui/storeinputdialogs.h"
#include "tradeui/tradeui.h"

namespace orvan::client {

TStoreCharacterTradeDialogs::TStoreCharacterTradeDialogs(QQmlEngine* pEngine, QQuickItem* pDialogParentItem)
    : m_pWorldTransfer(orvan::trade::createCharacterWorldTransferDialogController(pEngine, pDialogParentItem))
    , m_pMainCharacterChange(orvan::trade::createMainCharacterChangeDialogController(pEngine, pDialogParentItem))
    , m_pTransactionDetails(
          orvan::trade::createMarketCoinTransactionDetailsDialogController(pEngine, pDialogParentItem))
{
    connect(m_pWorldTransfer.get(), &orvan::gamewindow::TCharacterWorldTransferDialogController::targetWorldConfirmed,
            this, &TStoreCharacterDialogs::targetWorldConfirmed);
    connect(m_pMainCharacterChange.get(),
            &orvan::gamewindow::TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
            &TStoreCharacterDialogs::mainCharChangeConfirmed);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete
// controller types to delete them and the header only declares those.
TStoreCharacterTradeDialogs::~TStoreCharacterTradeDialogs() = default;

void TStoreCharacterTradeDialogs::showWorldTransfer(store::TOfferID offerId, const QString& ownCharacterName,
                                                    const store::TWorldTransferInformation& information)
{
    m_pWorldTransfer->showDialog(offerId, ownCharacterName, information);
}

void TStoreCharacterTradeDialogs::showMainCharacterChange(
    store::TOfferID offerId, const std::vector<store::TPossibleMainCharacterInformation>& characters)
{
    m_pMainCharacterChange->showDialog(offerId, characters);
}

void TStoreCharacterTradeDialogs::openTransactionDetails()
{
    m_pTransactionDetails->showDialog();
}

void TStoreCharacterTradeDialogs::showTransactionDetails(const store::TStoreTransactionDetailsData& details)
{
    // Hands over the data only; the dialog is opened by openTransactionDetails().
    m_pTransactionDetails->setTransactionDetails(details);
}

void TStoreCharacterTradeDialogs::closeTransactionDetails()
{
    m_pTransactionDetails->closeDialog();
}

void TStoreCharacterTradeDialogs::closeAll()
{
    m_pWorldTransfer->closeDialog();
    m_pMainCharacterChange->closeDialog();
}

} // namespace orvan::client
