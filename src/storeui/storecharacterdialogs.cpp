/*
 * Default that logs each request and opens no dialog; it emits neither confirmation signal, so no
 * purchase goes on from here.
 */
#include "storeui/storecharacterdialogs.h"

#include "storeui/storeuilogging.h"

namespace orvan::gamewindow {

TStoreCharacterDialogs::TStoreCharacterDialogs() = default;
TStoreCharacterDialogs::~TStoreCharacterDialogs() = default;

// The names of the two unused parameters are commented out to avoid compiler warnings, while an
// overriding class receives them in full.
void TStoreCharacterDialogs::showWorldTransfer(store::TOfferID offerId, const QString& /*ownCharacterName*/,
                                               const store::TWorldTransferInformation& /*information*/)
{
    qCWarning(lcStoreDialogs) << "No world transfer dialog is installed; offer" << offerId << "waits";
}

void TStoreCharacterDialogs::showMainCharacterChange(
    store::TOfferID offerId, const std::vector<store::TPossibleMainCharacterInformation>& /*characters*/)
{
    qCWarning(lcStoreDialogs) << "No main-character dialog is installed; offer" << offerId << "waits";
}

void TStoreCharacterDialogs::openTransactionDetails()
{
    qCWarning(lcStoreDialogs) << "No transaction details dialog is installed";
}

void TStoreCharacterDialogs::showTransactionDetails(const store::TStoreTransactionDetailsData& details)
{
    qCInfo(lcStoreDialogs) << "Details of transaction" << details.transactionId << "arrived; no dialog shows them";
}

// Empty because this default opens nothing. The store dialog can call it whenever it closes.
void TStoreCharacterDialogs::closeTransactionDetails()
{
}

// Likewise nothing to close here; a class that shows real dialogs overrides it.
void TStoreCharacterDialogs::closeAll()
{
}

} // namespace orvan::gamewindow
