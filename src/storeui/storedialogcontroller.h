// The in-game store: the category tree, the search, the home page with its
// rotating featured pictures and recent offers, an offer page with sort and
// filter, the coin transaction history, and the buying side: purchases,
// their configuration dialogs, confirmations, notices and coin transfers.
// It holds no store data of its own: it asks the store handler and turns the
// store storage's records into the objects the pages bind to.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "store/storetypes.h"

#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
// Forward declarations are enough here because the members below hold these types through smart
// pointers; the code that creates or destroys the objects needs the full definitions.
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreCategory;
class TQmlStoreOffer;
class TQmlStoreTransactionHistoryPage;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace orvan::store

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;
class THirelingConfigurationDialogController;
class TMessageDialogController;
class TStoreCharacterDialogs;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

// Data runs in two directions here: the pages read the properties and call the invokable methods,
// while the slots take what comes back from the dialogs and the store. A QML binding reads a
// NOTIFY property again when its signal is emitted, so changing such a member without emitting
// leaves the page on the old value. Properties marked CONSTANT are not watched at all.
class TStoreDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject*> availableOffers READ availableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject* transactionPage READ transactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(bool transactionHistoryLoading READ transactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ sortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ selectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
                   selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ filterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ selectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
                   selectedFilterTagIndexChanged)
    Q_PROPERTY(
        int selectedOfferIndex READ selectedOfferIndex WRITE setSelectedOfferIndex NOTIFY selectedOfferIndexChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager CONSTANT)
    Q_PROPERTY(QObject* searchResultCategory READ searchResultCategory CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ displayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ featuredOffers NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ featuredOfferIndex NOTIFY featuredOfferIndexChanged)

public:
    // In milliseconds, the unit QTimer takes, so this is two seconds.
    static constexpr int viewEventMilliseconds = 2000;
    static constexpr std::uint32_t historyPageSize = 26;
    // Also the start value of m_SelectedCategoryName, so a new controller counts as being on this
    // category before selectCategory is called. The inline keyword gives the units that include
    // this header one shared string.
    inline static const QString homeCategoryName = QStringLiteral("Home");

    // The engine and the parent item come as bare pointers, so this constructor's signature gives
    // the controller no share in keeping them alive, unlike the image manager, the options and the
    // clock. The clock may be left out.
    TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                           std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                           QQuickItem* pParentItem, std::shared_ptr<::shared::IClockService> pClock = nullptr);
    // Declared here and defined where the dialog types are complete: the unique_ptr members cannot
    // delete a type that is only forward declared.
    ~TStoreDialogController() override;

    // Closes the store first (its closed event goes through the old
    // session), then follows the new session's store handler and storage.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    // The world transfer, main-character and transaction details dialogs;
    // a default that shows nothing until another area installs its own.
    void setCharacterDialogs(std::shared_ptr<TStoreCharacterDialogs> pDialogs);
    // The reference is to the member itself, so after a later setCharacterDialogs it shows the new
    // dialogs. Copy the pointer to hold on to the present ones.
    const std::shared_ptr<TStoreCharacterDialogs>& characterDialogs() const { return m_pCharacterDialogs; }

    void close() override;
    void createQmlObject() override;

    // The returned list is a cheap shared copy, but it holds bare pointers and so does not keep
    // the category objects alive.
    [[nodiscard]] QList<QObject*> categoryList() const { return m_CategoryList; }
    [[nodiscard]] QString selectedCategoryName() const { return m_SelectedCategoryName; }
    [[nodiscard]] QList<QObject*> availableOffers() const { return m_AvailableOffers; }
    [[nodiscard]] QObject* transactionPage() const;
    [[nodiscard]] bool transactionHistoryLoading() const { return m_bTransactionHistoryLoading; }
    [[nodiscard]] QStringList sortOrderModel() const;
    // Neither the sort order nor the filter tag has a member in this class, so these getters take
    // the index from elsewhere. The sort names are constant and an index keeps its meaning, while
    // the filter tags can change with filterTagsChanged, after which the same index may stand for
    // another tag.
    [[nodiscard]] int selectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int index);
    [[nodiscard]] QStringList filterTagsModel() const;
    [[nodiscard]] int selectedFilterTagIndex() const;
    void setSelectedFilterTagIndex(int index);
    [[nodiscard]] int selectedOfferIndex() const { return m_SelectedOfferIndex; }
    void setSelectedOfferIndex(int index);
    [[nodiscard]] QObject* dynamicallyLoadedImageManager() const;
    // Constant for QML, so the same category object has to serve for the controller's whole life;
    // new results go into it rather than into a replacement.
    [[nodiscard]] QObject* searchResultCategory() const;
    // A page does not follow later changes of this value, because the property is constant; it
    // takes effect when a page reads it afresh.
    [[nodiscard]] bool smoothTextureFiltering() const;
    [[nodiscard]] int displayTimePerFeature() const { return m_DisplayTimePerFeature; }
    [[nodiscard]] QStringList featuredOffers() const { return m_FeaturedOffers; }
    [[nodiscard]] int featuredOfferIndex() const { return m_FeaturedOfferIndex; }

    // Parts that tests and the client reach.
    [[nodiscard]] TStorePurchaseConfirmationDialogController* purchaseConfirmationDialog() const;
    // These dialog getters hand out bare pointers to objects the controller owns through
    // unique_ptr, so a caller must not delete them or keep them past the controller's life.
    [[nodiscard]] TStorePurchaseSuccessDialogController* purchaseSuccessDialog() const;
    [[nodiscard]] TTransferCreditsDialogController* transferCreditsDialog() const;
    [[nodiscard]] THirelingConfigurationDialogController* hirelingConfigurationDialog() const;
    [[nodiscard]] TMessageDialogController* storeMessageDialog() const;
    [[nodiscard]] TMessageDialogController* searchNoticeDialog() const;
    [[nodiscard]] TMessageDialogController* extraConfirmationDialog() const;
    // The timer is handed out by reference and not const, so a caller can start, stop or shorten
    // it, which changes the controller's own timing.
    [[nodiscard]] QTimer& viewEventTimer() { return m_ViewEventTimer; }
    [[nodiscard]] std::int32_t pendingPurchaseKind() const { return m_PendingPurchaseKind; }
    [[nodiscard]] store::TOfferID pendingPreselectedOfferId() const { return m_PendingPreselectedOfferId; }

    Q_INVOKABLE void requestClose();
    // QML passes offer ids as int, while the store side uses TOfferID, so the id has to be
    // converted on the way in.
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    Q_INVOKABLE void selectCategory(const QString& CategoryName);
    Q_INVOKABLE void requestSearch(const QString& SearchString);
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);
    Q_INVOKABLE void requestTradeCharacter();
    // A link in an offer's description: only through the website handler.
    Q_INVOKABLE void openDescriptionLink(const QString& Link);

signals:
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void selectedOfferIndexChanged();
    void transactionPageChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    void featuredOffersChanged();
    void displayTimePerFeatureChanged();
    void featuredOfferIndexChanged();
    void transactionHistoryLoadingChanged();

public slots:
    void showDialog();
    void closeDialog();
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

    void onStoreImageBaseUrlChanged(QUrl BaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    // The slots spell their store types in full because moc records parameter types as text. The
    // same full names are registered in registerStoreQmlTypes, so a queued connection can find the
    // type by the name written here.
    void onOffersChanged(orvan::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onTransactionHistoryChanged();
    void onNewCharacterNameRequested(orvan::store::TOfferID OfferID);
    // Brings back a name without an offer id, unlike the answers for the world, the hireling and
    // the main character. The offer therefore has to be remembered between the question and this
    // call, which m_OfferAwaitingName is for.
    void onNewCharacterNameEntered(QString Name);
    void onCharacterWorldTransferWorldRequested(orvan::store::TOfferID OfferID,
                                                orvan::store::TWorldTransferInformation Information);
    void onMainCharChangeRequested(orvan::store::TOfferID OfferID,
                                   std::vector<orvan::store::TPossibleMainCharacterInformation> Characters);
    void onConfirmationDialogRequested(orvan::store::TOfferID OfferID, QString Message);
    void onCharacterWorldTransferWorldEntered(orvan::store::TOfferID OfferID, QString World);
    void onHirelingConfigurationRequested(orvan::store::TOfferID OfferID);
    // The answer repeats the offer id, so it can be matched to its offer without a remembered one.
    // Sex uses the code that showHirelingPurchaseDialog reads: 1 is male, other values are female.
    void onHirelingConfigurationFinished(orvan::store::TOfferID OfferID, QString Name, std::int32_t Sex);
    void onMainCharChangeConfigurationFinished(orvan::store::TOfferID OfferID, QString Character);
    void onTransferCoinsReceipientAndAmountSpecified(QString Receipient, orvan::store::TStoreCredits Amount);
    void onPurchaseSuccessNotification(QString Message);
    void onTransferSuccessNotification(QString Message);
    void onPurchaseErrorNotification(QString Message);
    void onTransferErrorNotification(QString Message);
    void onTransactionHistoryErrorNotification(QString Message);
    void onInformationNotification(QString Message);
    // Takes the same parameters as the confirmation dialog's confirmPurchase signal. That dialog
    // calls close before it emits, so a receiver can open a further dialog without the
    // confirmation's own closing coming after it.
    void onPurchaseConfirmed(orvan::store::TOfferID OfferID, bool AskForConfirmationAgainForOtherPurchases);
    void onViewEventTimeoutElapsed();
    void onActiveFilterTagChanged();
    // Neither answer of the extra confirmation carries an offer id, so both depend on
    // m_OfferAwaitingExtraConfirmation having been set when the question was asked.
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();
    // Carries no id; the transaction it concerns is the one held in m_RequestedTransactionId.
    void onTransactionDetailsLoaded();

private:
    void refreshOffers();
    void preselectOffer(store::TOfferID offerId);
    void setSelectedCategoryName(const QString& name);
    void sendViewEventsIfNotSent(store::TOfferID offerId);
    void showStoreMessage(const QString& caption, const QString& text);
    void showSearchNotice(const QString& text);
    void afterPurchaseSent(store::TOfferID offerId);
    // showAskAgain concerns the checkbox on the confirmation page, not whether a confirmation is
    // shown; that question belongs to askBeforeBuying.
    void showConfirmation(store::TOfferID offerId, bool showAskAgain);
    [[nodiscard]] bool askBeforeBuying() const;
    // The session's handler for what the store sends: none once an answer
    // no longer counts (its session ended, it was closed by the rule), so a
    // late click sends nothing.
    [[nodiscard]] std::shared_ptr<store::TStoreProtocolMessageHandler> handler() const;
    // The same handler ungated: for following the session's reports and for
    // the store's own report of its closing.
    [[nodiscard]] std::shared_ptr<store::TStoreProtocolMessageHandler> reportingHandler() const;
    // Uses 64 bits because a signed 32-bit count of milliseconds overflows after 2147483647, which
    // is less than 25 days.
    [[nodiscard]] qint64 nowMilliseconds() const;

    // Members are destroyed in reverse order of declaration, so this one, being first, is released
    // after the dialogs whose pages may still show its pictures. Keep it above them.
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<store::TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<TStorePurchaseConfirmationDialogController> m_pConfirmationDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pNewNameDialog;
    // Declared before its connection manager, so on destruction the manager goes first and the
    // dialogs are released afterwards. The dialogs' connections are kept apart from the session's,
    // since either can be replaced without the other.
    std::shared_ptr<TStoreCharacterDialogs> m_pCharacterDialogs;
    ::shared::TQtConnectionManager m_CharacterDialogConnections;
    std::unique_ptr<THirelingConfigurationDialogController> m_pHirelingDialog;
    std::unique_ptr<TMessageDialogController> m_pExtraConfirmationDialog;
    std::unique_ptr<TTransferCreditsDialogController> m_pTransferDialog;
    std::unique_ptr<TMessageDialogController> m_pStoreMessageDialog;
    std::unique_ptr<TMessageDialogController> m_pSearchNoticeDialog;
    std::unique_ptr<TStorePurchaseSuccessDialogController> m_pSuccessDialog;
    // Stands before m_Connections for the same reason: the connections are torn down while this
    // share of the session is still held.
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<store::TStoreStorage> m_pStorage;
    // Owned here and exposed to the pages as a bare pointer for as long as the controller lives.
    std::unique_ptr<store::TQmlStoreCategory> m_pSearchResultCategory;
    // Bare pointers without ownership. When the objects behind them are replaced, this list has to
    // be replaced too, or it points at deleted ones; the same holds for m_AvailableOffers.
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_AvailableOffers;
    std::unique_ptr<store::TQmlStoreTransactionHistoryPage> m_pTransactionPage;
    QString m_SelectedCategoryName = homeCategoryName;
    // Starts at -1 because 0 is already a valid index, that of the first offer.
    int m_SelectedOfferIndex = -1;
    bool m_bViewEventSent = false;
    bool m_bTransactionHistoryLoading = false;
    // Empty until a time is recorded, which keeps "no opening time" apart from a time of 0.
    std::optional<qint64> m_OpeningTimeMilliseconds;
    QTimer m_ViewEventTimer;
    // Starts at 0, before an offer waits to be preselected. It bridges the gap between asking for
    // an offer and the arrival of the offers that contain it.
    store::TOfferID m_PendingPreselectedOfferId = 0;
    store::TOfferID m_OfferAwaitingName = 0;
    std::int32_t m_PendingPurchaseKind = 0;
    // This and the members down to m_ChosenMainCharacter keep the choices made in the
    // configuration dialogs, because the confirmation's answer brings back just an offer id and a
    // flag.
    QString m_TargetWorld;
    QString m_NewName;
    // The default 1 is the value showHirelingPurchaseDialog shows as male.
    std::int32_t m_HirelingSex = 1;
    QString m_ChosenMainCharacter;
    QStringList m_FeaturedOffers;
    int m_DisplayTimePerFeature = 0;
    // An index from 0 upwards fits m_FeaturedOffers; -1 fits no entry, which is the right start
    // while that list is still empty.
    int m_FeaturedOfferIndex = -1;
    store::TOfferID m_OfferAwaitingExtraConfirmation = 0;
    int m_RequestedTransactionId = 0;
};

} // namespace orvan::gamewindow
