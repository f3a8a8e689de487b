// The store's way to the dialogs that the character trade area builds: the
// world transfer, the main-character change and the coin transaction's
// details. Until that area installs its own, this default shows nothing
// (logged), so a purchase that needs them stops at the server's request.
#pragma once

#include "store/storetypes.h"

#include <QObject>

#include <vector>

namespace orvan::gamewindow {

class TStoreCharacterDialogs : public QObject
{
    Q_OBJECT

public:
    TStoreCharacterDialogs();
    ~TStoreCharacterDialogs() override;

    virtual void showWorldTransfer(store::TOfferID offerId, const QString& ownCharacterName,
                                   const store::TWorldTransferInformation& information);
    virtual void showMainCharacterChange(store::TOfferID offerId,
                                         const std::vector<store::TPossibleMainCharacterInformation>& characters);
    // Opens the details page (waiting) unless it is open already.
    virtual void openTransactionDetails();
    // The answer for the requested transaction.
    virtual void showTransactionDetails(const store::TStoreTransactionDetailsData& details);
    virtual void closeTransactionDetails();
    // The world transfer and main-character dialogs.
    virtual void closeAll();

signals:
    void targetWorldConfirmed(orvan::store::TOfferID OfferID, QString World);
    void mainCharChangeConfirmed(orvan::store::TOfferID OfferID, QString Character);
};

} // namespace orvan::gamewindow
