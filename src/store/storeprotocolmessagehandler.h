// The store's link to the game server: its messages become records of the
// store storage and requests to the store's dialogs; its requests (offers,
// purchases, history, transfers, descriptions, store events) become client
// messages. The credit balance also feeds the market's coin count. The
// game-action handler lets any part of the client open the store or ask
// for a transaction's details.
#pragma once

#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "store/storetypes.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace orvan::input {
class IGameAction;
class TGameActionOpenStore;
class TGameActionBuyHirelingNameOrSexChange;
class TGameActionRequestTransactionDetailsFromServer;
} // namespace orvan::input

namespace orvan::market {
class TMarketStorage;
}

namespace orvan::store {

class TStoreStorage;

// The protocol's open parameters and back; enumeration values outside their
// tables throw std::runtime_error "unhandled enum value".
TStoreOpenParameters convertStoreOpenParameters(const orvan::protobuf::protocol::StoreOpenParameters& parameters);
void fillStoreOpenParameters(const TStoreOpenParameters& parameters,
                             orvan::protobuf::protocol::StoreOpenParameters* pMessage);
TStoreVisualisationData convertStoreVisualisation(const orvan::protobuf::protocol::StoreVisualisation& visualisation);

class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStorage,
                                 std::shared_ptr<market::TMarketStorage> pMarketStorage);
    ~TStoreProtocolMessageHandler() override;

    // Asks for the categories first while the storage has none.
    virtual void requestStoreOffers(const TStoreOpenParameters& parameters);
    virtual void buyStoreOffer(TOfferID offerId);
    virtual void buyCharacterNameChange(TOfferID offerId, const QString& name);
    virtual void buyCharacterWorldChange(TOfferID offerId, const QString& world);
    virtual void buyMainCharacterChange(TOfferID offerId, const QString& character);
    virtual void buyConfirmedStoreOffer(TOfferID offerId);
    // A sex other than 1 or 2 throws "unhandled enum value"; nothing is sent.
    virtual void buyHireling(TOfferID offerId, const QString& name, std::int32_t sex);
    virtual void openTransactionHistory(std::uint32_t pageSize);
    virtual void getTransactionHistory(std::uint32_t pageSize, std::uint32_t pageNumber);
    // Refuses (logged, nothing sent) an amount of 0 or less or above the
    // request's 32 bits; returns whether it was sent.
    virtual bool transferCurrency(const QString& recipient, TStoreCredits amount);
    virtual void getOfferDescription(TOfferID offerId);
    virtual void sendStoreEventViewOffer(TOfferID offerId);
    virtual void sendStoreEventFilterUsed(const QString& filterTag);
    virtual void sendStoreEventSortUsed(EStoreSortOrder sortOrder);
    virtual void sendStoreEventStoreClosed(std::int64_t seconds);
    virtual bool isSearchRefresh() const;
    virtual void setStoreDialogOpen(bool open);
    virtual void requestTransactionDetails(std::uint32_t transactionId);

public slots:
    // Each catches at its border; what was stored before a failure stays.
    void handleLoginSuccessMessage(const orvan::protobuf::protocol::GameserverMessageLoginSuccess& message);
    void handleStoreCategoriesMessage(const orvan::protobuf::protocol::GameserverMessageStoreCategories& message);
    void handleStoreOffersMessage(const orvan::protobuf::protocol::GameserverMessageStoreOffers& message);
    void
    handleRequestPurchaseDataMessage(const orvan::protobuf::protocol::GameserverMessageRequestPurchaseData& message);
    void handleCreditBalanceMessage(const orvan::protobuf::protocol::GameserverMessageCreditBalance& message);
    void
    handleUpdatingShopBalanceMessage(const orvan::protobuf::protocol::GameserverMessageUpdatingShopBalance& message);
    void handleTransactionHistoryMessage(const orvan::protobuf::protocol::GameserverMessageTransactionHistory& message);
    void handleStoreSuccessMessage(const orvan::protobuf::protocol::GameserverMessageStoreSuccess& message);
    void handleStoreErrorMessage(const orvan::protobuf::protocol::GameserverMessageStoreError& message);
    void handleSetStoreButtonDeeplinkMessage(
        const orvan::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& message);
    void handleStoreButtonIndicatorsMessage(
        const orvan::protobuf::protocol::GameserverMessageStoreButtonIndicators& message);
    void handleOfferDescriptionMessage(const orvan::protobuf::protocol::GameserverMessageOfferDescription& message);
    void handleTransactionDetailsMessage(const orvan::protobuf::protocol::GameserverMessageTransactionDetails& message);

signals:
    void sendRequestStoreCategories(const orvan::protobuf::protocol::GameclientMessageRequestStoreCategories& message);
    void sendRequestStoreOffers(const orvan::protobuf::protocol::GameclientMessageRequestStoreOffers& message);
    void sendBuyStoreOffer(const orvan::protobuf::protocol::GameclientMessageBuyStoreOffer& message);
    void sendOpenTransactionHistory(const orvan::protobuf::protocol::GameclientMessageOpenTransactionHistory& message);
    void sendGetTransactionHistory(const orvan::protobuf::protocol::GameclientMessageGetTransactionHistory& message);
    void sendTransferCurrency(const orvan::protobuf::protocol::GameclientMessageTransferCurrency& message);
    void sendStoreEvent(const orvan::protobuf::protocol::GameclientMessageStoreEvent& message);
    void sendGetOfferDescription(const orvan::protobuf::protocol::GameclientMessageGetOfferDescription& message);
    void
    sendRequestTransactionDetails(const orvan::protobuf::protocol::GameclientMessageGetTransactionDetails& message);
    void requestOpenStoreDialog();
    void requestCharacterNameChangeInputDialog(orvan::store::TOfferID OfferID);
    void requestCharacterWorldChangeInputDialog(orvan::store::TOfferID OfferID,
                                                orvan::store::TWorldTransferInformation Information);
    void requestMainCharacterChangeInputDialog(orvan::store::TOfferID OfferID,
                                               std::vector<orvan::store::TPossibleMainCharacterInformation> Characters);
    void requestHirelingInputDialog(orvan::store::TOfferID OfferID);
    void requestConfirmationDialog(orvan::store::TOfferID OfferID, QString Text);
    void requestPurchaseSuccessNotification(QString Text);
    void requestTransferSuccessNotification(QString Text);
    void requestPurchaseErrorNotification(QString Text);
    void requestTransferErrorNotification(QString Text);
    void requestTransactionHistoryErrorNotification(QString Text);
    void requestInformationNotification(QString Text);
    void storeImageBaseUrlChanged(QUrl BaseUrl);
    void storeButtonDeeplinkChanged(orvan::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void storeOfferDescriptionReceived(orvan::store::TOfferID OfferID,
                                       orvan::store::TStoreOfferDescription Description);

private:
    void applyOffers(const orvan::protobuf::protocol::GameserverMessageStoreOffers& message);
    void applyPurchaseData(const orvan::protobuf::protocol::GameserverMessageRequestPurchaseData& message);
    void applyTransactionDetails(const orvan::protobuf::protocol::GameserverMessageTransactionDetails& message);
    void refreshOffersAfterPurchase();

    std::shared_ptr<TStoreStorage> m_pStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    bool m_SearchRefresh = false;
    bool m_StoreDialogOpen = false;
    // The last offer request was the refresh after a purchase: its answer
    // does not open a store the player closed in the meantime.
    bool m_bPurchaseRefreshPending = false;
};

class TStoreGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pHandler);
    ~TStoreGameActionHandler() override;

public slots:
    // Actions 219, 221 and 276; every other action is ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleOpenStoreGameAction(std::shared_ptr<orvan::input::TGameActionOpenStore> pGameAction);
    void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<orvan::input::TGameActionBuyHirelingNameOrSexChange> pGameAction);
    void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<orvan::input::TGameActionRequestTransactionDetailsFromServer> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler;
};

} // namespace orvan::store
