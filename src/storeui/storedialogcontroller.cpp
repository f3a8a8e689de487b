/*
 * Runs the store dialog between QML, the session's store storage and its protocol handler. QML's
 * calls become requests to the handler; the answers change the storage, whose signals make this
 * controller rebuild its lists of QML objects and announce them. A purchase may pass through
 * several dialogs: the handler's signal asks for a name, world, hireling, main character or second
 * confirmation, the answer is kept in members, and onPurchaseConfirmed sends the message that
 * m_PendingPurchaseKind selects. The lists hold raw pointers owned here, so old objects are
 * deleted only after QML has been told of the change. close() undoes the dialog's state and
 * reports the closing to the session.
 */
#include "storeui/storedialogcontroller.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "store/dynamicallyloadedimagemanager.h"
#include "store/qmlstoreobjects.h"
#include "store/storedescriptionmanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "storeui/storecharacterdialogs.h"
#include "storeui/storepurchasedialogcontrollers.h"
#include "storeui/storeuilogging.h"
#include "storeui/transfercreditsdialogcontroller.h"

#include <QQmlEngine>

#include <initializer_list>

namespace orvan::gamewindow {

namespace {

// Searched for among the player's states when a purchase succeeds; if it is there, the success is
// told as text messages instead of a dialog.
constexpr std::int32_t playerStateFighting = 7;
// Compared with the type of an incoming game action in handleGameAction, which then closes the
// store's message dialog.
constexpr std::int32_t closeStoreMessageAction = 220;

// Decides which message onPurchaseConfirmed sends. The value is set before the confirmation is
// shown and goes back to PlainPurchase in afterPurchaseSent, so the next purchase doesn't inherit
// it.
enum EPurchaseKind : std::int32_t {
    PlainPurchase = 0,
    NameChange = 1,
    WorldTransfer = 2,
    Hireling = 3,
    MainCharacterChange = 4,
    ConfirmedTwice = 5,
};

// Built first, handed over, then deleted once the change was announced.
void replaceList(QList<QObject*>& list, QList<QObject*> replacement, const std::function<void()>& announce)
{
    // The old objects stay alive while announce() runs, because QML bindings may still point to
    // them until they have read the new list. Replacing 3 objects by 5 means that all 8 exist
    // during the signal; the 3 are deleted afterwards.
    QList<QObject*> old = std::move(list);
    list = std::move(replacement);
    announce();
    qDeleteAll(old);
}

// The common start of the requests for the home page and for a single offer: the kind of
// navigation, with the store itself as the source. The caller adds further fields, such as the
// offer's id.
store::TStoreOpenParameters storeNavigation(std::int32_t kind)
{
    store::TStoreOpenParameters parameters;
    parameters.kind = kind;
    parameters.field8Value = store::STORE_DEEPLINK_SOURCE_STORE;
    return parameters;
}

std::vector<TMessageDialogButton> extraConfirmationButtons()
{
    // Cancel is the button tied to the Escape key, so that key doesn't confirm the purchase.
    return {TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), 0),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey)};
}

} // namespace

// Creates the dialogs that a purchase may need at once and keeps them for its whole life. They get
// m_pImageManager, the member, since the parameter has already been moved from. Without a clock it
// makes its own, so m_pClock is never null.
TStoreDialogController::TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem,
                                               std::shared_ptr<::shared::IClockService> pClock)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pImageManager(std::move(pImageManager))
    , m_pDescriptionManager(std::make_shared<store::TStoreDescriptionManager>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pConfirmationDialog(
          std::make_unique<TStorePurchaseConfirmationDialogController>(m_pImageManager, pEngine, pParentItem))
    , m_pNewNameDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"), 29, pEngine,
          pParentItem))
    , m_pHirelingDialog(std::make_unique<THirelingConfigurationDialogController>(pEngine, pParentItem))
    , m_pExtraConfirmationDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pTransferDialog(std::make_unique<TTransferCreditsDialogController>(pEngine, pParentItem))
    , m_pStoreMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pSearchNoticeDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pSuccessDialog(std::make_unique<TStorePurchaseSuccessDialogController>(pEngine, pParentItem))
    , m_pSearchResultCategory(std::make_unique<store::TQmlStoreCategory>(qtTrId("store_search_result_catergory_name"),
                                                                         std::vector<QString>{}))
{
    // Registered by full name so that Qt can pass these types through queued connections too.
    qRegisterMetaType<store::TOfferID>("orvan::store::TOfferID");
    qRegisterMetaType<store::TStoreCredits>("orvan::store::TStoreCredits");
    // The unique_ptr owns the category object; QML may use it but must not delete it.
    QQmlEngine::setObjectOwnership(m_pSearchResultCategory.get(), QQmlEngine::CppOwnership);
    // The store shows one session's offers; its questions and notices close
    // with it and with that session.
    setSessionBound(true);
    // The list names the base class explicitly, since the pointers have different types and the
    // compiler could not deduce a common one. A new dialog that should close with the store
    // belongs in this list.
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*>{
             m_pConfirmationDialog.get(), m_pNewNameDialog.get(), m_pHirelingDialog.get(), m_pTransferDialog.get(),
             m_pStoreMessageDialog.get(), m_pSearchNoticeDialog.get(), m_pSuccessDialog.get(),
             m_pExtraConfirmationDialog.get()})
        pDialog->setOwner(this);
    m_pStoreMessageDialog->setCloseOnClick(true);
    m_pStoreMessageDialog->setTextCentered(true);
    m_pSearchNoticeDialog->setCloseOnClick(true);
    // Fires once per start. setSelectedOfferIndex restarts it, so the time counts from the latest
    // selection.
    m_ViewEventTimer.setSingleShot(true);
    m_ViewEventTimer.setInterval(viewEventMilliseconds);
    // Installs the default that only logs, so m_pCharacterDialogs can be used everywhere without a
    // null check.
    setCharacterDialogs(std::make_shared<TStoreCharacterDialogs>());

    // These connections are made once and last as long as the controller, unlike those in
    // m_Connections, which setGameSession renews for each session.
    connect(m_pNewNameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TStoreDialogController::onNewCharacterNameEntered);
    connect(m_pHirelingDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone, this,
            &TStoreDialogController::onHirelingConfigurationFinished);
    connect(m_pTransferDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
            &TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
            &TStoreDialogController::onPurchaseConfirmed);
    connect(&m_ViewEventTimer, &QTimer::timeout, this, &TStoreDialogController::onViewEventTimeoutElapsed);
    // The lambda drops the signal's bool argument, which the handling method doesn't take.
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            [this](bool) { onExtraConfirmDialogClickedOK(); });
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
            [this](bool) { onExtraConfirmDialogClickedNotOK(); });
}

TStoreDialogController::~TStoreDialogController()
{
    // The QML item goes first, because its bindings may still use the categories and offers. The
    // lists hold bare pointers, so their objects have to be deleted by hand.
    destroyQmlObject();
    qDeleteAll(m_CategoryList);
    qDeleteAll(m_AvailableOffers);
}

void TStoreDialogController::setCharacterDialogs(std::shared_ptr<TStoreCharacterDialogs> pDialogs)
{
    // The previous dialogs are disconnected before they are replaced, so a late confirmation from
    // them can't start a purchase. A null argument brings the logging default back.
    m_CharacterDialogConnections.disconnectAll();
    m_pCharacterDialogs = pDialogs ? std::move(pDialogs) : std::make_shared<TStoreCharacterDialogs>();
    m_CharacterDialogConnections.add(connect(m_pCharacterDialogs.get(), &TStoreCharacterDialogs::targetWorldConfirmed,
                                             this, &TStoreDialogController::onCharacterWorldTransferWorldEntered));
    m_CharacterDialogConnections.add(connect(m_pCharacterDialogs.get(),
                                             &TStoreCharacterDialogs::mainCharChangeConfirmed, this,
                                             &TStoreDialogController::onMainCharChangeConfigurationFinished));
}

// The handler for what the user does. It is null without a session and also when answerCounts()
// says no, so each caller checks it before sending.
std::shared_ptr<store::TStoreProtocolMessageHandler> TStoreDialogController::handler() const
{
    return answerCounts() ? reportingHandler() : nullptr;
}

// Leaves out the answerCounts() check. It serves setGameSession, which connects the signals, and
// close(), which must still report to the session it holds.
std::shared_ptr<store::TStoreProtocolMessageHandler> TStoreDialogController::reportingHandler() const
{
    return m_pSession ? m_pSession->getStoreProtocolMessageHandler() : nullptr;
}

qint64 TStoreDialogController::nowMilliseconds() const
{
    return m_pClock->getMilliseconds();
}

void TStoreDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Connections and storage of the old session are dropped before the new one is taken. If there
    // is none, m_pStorage stays null, which the slots and methods test before they use it.
    m_Connections.disconnectAll();
    m_pStorage.reset();
    m_pSession = std::move(pSession);
    // Stands before the null check, so the description manager also learns that the session has
    // ended.
    m_pDescriptionManager->setGameSession(m_pSession);
    if (!m_pSession)
        return;
    // The handler's signals ask for dialogs and bring notices, whereas the storage's signals
    // further down report changed data.
    if (const auto pHandler = reportingHandler()) {
        using THandler = store::TStoreProtocolMessageHandler;
        auto* p = pHandler.get();
        m_Connections.add(connect(p, &THandler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
        m_Connections.add(
            connect(p, &THandler::storeImageBaseUrlChanged, this, &TStoreDialogController::onStoreImageBaseUrlChanged));
        m_Connections.add(connect(p, &THandler::requestCharacterNameChangeInputDialog, this,
                                  &TStoreDialogController::onNewCharacterNameRequested));
        m_Connections.add(connect(p, &THandler::requestCharacterWorldChangeInputDialog, this,
                                  &TStoreDialogController::onCharacterWorldTransferWorldRequested));
        m_Connections.add(connect(p, &THandler::requestHirelingInputDialog, this,
                                  &TStoreDialogController::onHirelingConfigurationRequested));
        m_Connections.add(connect(p, &THandler::requestMainCharacterChangeInputDialog, this,
                                  &TStoreDialogController::onMainCharChangeRequested));
        m_Connections.add(connect(p, &THandler::requestConfirmationDialog, this,
                                  &TStoreDialogController::onConfirmationDialogRequested));
        m_Connections.add(connect(p, &THandler::requestPurchaseSuccessNotification, this,
                                  &TStoreDialogController::onPurchaseSuccessNotification));
        m_Connections.add(connect(p, &THandler::requestTransferSuccessNotification, this,
                                  &TStoreDialogController::onTransferSuccessNotification));
        m_Connections.add(connect(p, &THandler::requestPurchaseErrorNotification, this,
                                  &TStoreDialogController::onPurchaseErrorNotification));
        m_Connections.add(connect(p, &THandler::requestTransferErrorNotification, this,
                                  &TStoreDialogController::onTransferErrorNotification));
        m_Connections.add(connect(p, &THandler::requestTransactionHistoryErrorNotification, this,
                                  &TStoreDialogController::onTransactionHistoryErrorNotification));
        m_Connections.add(connect(p, &THandler::requestInformationNotification, this,
                                  &TStoreDialogController::onInformationNotification));
    }
    // Kept as a member, so the storage stays available between signals until the next call of
    // setGameSession.
    m_pStorage = m_pSession->getStoreStorage();
    if (m_pStorage) {
        using TStorage = store::TStoreStorage;
        auto* p = m_pStorage.get();
        m_Connections.add(connect(p, &TStorage::offersChanged, this, &TStoreDialogController::onOffersChanged));
        m_Connections.add(connect(p, &TStorage::homePageChanged, this, &TStoreDialogController::onHomePageChanged));
        m_Connections.add(
            connect(p, &TStorage::searchResultsChanged, this, &TStoreDialogController::onSearchResultsChanged));
        m_Connections.add(connect(p, &TStorage::emptySearchResultReceived, this,
                                  &TStoreDialogController::onEmptySearchResultReceived));
        m_Connections.add(connect(p, &TStorage::transactionHistoryChanged, this,
                                  &TStoreDialogController::onTransactionHistoryChanged));
        // Connected signal to signal: a new sort order only makes QML read the index again. The
        // offers are rebuilt where the order is chosen, in setSelectedSortOrderIndex.
        m_Connections.add(
            connect(p, &TStorage::sortOrderChanged, this, &TStoreDialogController::selectedSortOrderIndexChanged));
        m_Connections.add(
            connect(p, &TStorage::activeFilterTagChanged, this, &TStoreDialogController::onActiveFilterTagChanged));
        m_Connections.add(
            connect(p, &TStorage::transactionDetailsLoaded, this, &TStoreDialogController::onTransactionDetailsLoaded));
    }
}

// --- opening and closing ------------------------------------------------------

void TStoreDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's opening", [&] {
        // The categories are brought up to date first, so a newly created page finds them. This
        // also happens when the store is already open.
        onCategoriesChanged();
        // An open dialog is kept together with its opening time; a second request doesn't restart
        // the measured duration.
        if (dialogItem() == nullptr) {
            createQmlObject();
            show();
            m_OpeningTimeMilliseconds = nowMilliseconds();
        }
        // Said on each request, also for a dialog that is open already. close() takes it back with
        // false.
        if (const auto pHandler = handler())
            pHandler->setStoreDialogOpen(true);
    });
}

void TStoreDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

void TStoreDialogController::closeDialog()
{
    close();
}

void TStoreDialogController::requestClose()
{
    close();
}

// The order matters here. The lists are emptied and announced while their objects still live, then
// the base class closes the dialog, and only then are the objects deleted, so the page never holds
// a deleted one. After that the storage is reset and the closing is reported.
void TStoreDialogController::close()
{
    m_pDescriptionManager->clearCache();
    // Moved aside rather than deleted, since the page may still show it. It is destroyed further
    // down, after the base class has closed the dialog.
    auto pOldPage = std::move(m_pTransactionPage);
    m_bTransactionHistoryLoading = false;
    QList<QObject*> oldCategories = std::move(m_CategoryList);
    // A moved-from list is only guaranteed to be valid, not empty. The clear() makes sure that QML
    // reads an empty list when the signal follows.
    m_CategoryList.clear();
    emit categoryListChanged();
    QList<QObject*> oldOffers = std::move(m_AvailableOffers);
    m_AvailableOffers.clear();
    emit availableOffersChanged();
    // No offer is selected any more, and with the timer stopped below no view event is sent for an
    // offer that is gone.
    m_SelectedOfferIndex = -1;
    m_bViewEventSent = false;
    m_OfferAwaitingName = 0;
    m_ViewEventTimer.stop();
    // Its own questions and notices go with it (they are its own).
    TDialogControllerBase::close();
    // The character dialogs were not given this controller as owner in the constructor, so they
    // are closed by an explicit call.
    m_pCharacterDialogs->closeAll();
    qDeleteAll(oldCategories);
    qDeleteAll(oldOffers);
    pOldPage.reset();
    if (m_pStorage) {
        // The storage outlives the dialog, so what belongs to one visit is put back here: the
        // categories count as not received and the sort order returns to popularity.
        m_pStorage->setCategoriesReceived(false);
        m_pStorage->setSortOrder(store::STORE_SORT_ORDER_POPULARITY);
    }
    // Its closing reports to the session it holds, also when that session's
    // end closes it.
    if (const auto pHandler = reportingHandler()) {
        // The time is set only if showDialog has opened a page. A close() without an opening, or a
        // second one, therefore reports no duration.
        if (m_OpeningTimeMilliseconds) {
            const qint64 elapsed = nowMilliseconds() - *m_OpeningTimeMilliseconds;
            // Whole seconds, rounded down: 125,900 ms are sent as 125. A clock that was set back
            // would give a negative time, which is sent as 0.
            pHandler->sendStoreEventStoreClosed(elapsed > 0 ? elapsed / 1000 : 0);
            m_OpeningTimeMilliseconds.reset();
        }
        pHandler->setStoreDialogOpen(false);
    }
    if (const auto pCursor = TMouseCursorController::instance()) {
        // The cursor may have been over something clickable when the page went away, so the
        // pointing hand is taken back here.
        pCursor->setPointingHand(false);
    }
    m_pCharacterDialogs->closeTransactionDetails();
}

// --- categories and pages ---------------------------------------------------------

void TStoreDialogController::onCategoriesChanged()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's categories", [&] {
        QList<QObject*> list;
        // The home entry is made here and doesn't come from the storage, so the list has at least
        // one entry, also without a storage.
        list.append(new store::TQmlStoreCategory(homeCategoryName, {}));
        if (m_pStorage) {
            for (const auto& category : m_pStorage->getCategories()) {
                QList<QObject*> subcategories;
                for (const auto& subcategory : category.subcategories)
                    subcategories.append(new store::TQmlStoreCategory(subcategory.name, subcategory.imageIdentifiers));
                list.append(new store::TQmlStoreCategory(category.name, category.imageIdentifiers, subcategories));
            }
        }
        // The sizes are compared first, so the loop can use one index for both lists; it ends at
        // the first difference. The casts hold because nothing but TQmlStoreCategory objects is
        // put into these lists.
        bool differs = list.size() != m_CategoryList.size();
        for (int index = 0; !differs && index < list.size(); ++index)
            differs = static_cast<store::TQmlStoreCategory*>(list[index])
                          ->differsFrom(*static_cast<store::TQmlStoreCategory*>(m_CategoryList[index]));
        if (!differs) {
            // Nothing changed, so the freshly built objects are thrown away and QML keeps those it
            // has. No signal is sent and the page doesn't rebuild its list.
            qDeleteAll(list);
            return;
        }
        // Ownership is set before QML sees the objects, as this class deletes them itself through
        // replaceList or close().
        for (QObject* pObject : list)
            QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
        replaceList(m_CategoryList, std::move(list), [this] { emit categoryListChanged(); });
    });
}

void TStoreDialogController::setSelectedCategoryName(const QString& name)
{
    // Without a change no signal is sent. An empty name is allowed and stands for the transaction
    // history, which belongs to no category.
    if (name == m_SelectedCategoryName)
        return;
    m_SelectedCategoryName = name;
    emit selectedCategoryChanged();
}

// Only sends the request. The selected name changes when the answer arrives, in onOffersChanged or
// onHomePageChanged, so the page doesn't show a category whose offers aren't there yet.
void TStoreDialogController::selectCategory(const QString& CategoryName)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a category's selection", [&] {
        const auto pHandler = handler();
        if (!pHandler)
            return;
        // The home entry is no category of the server and has its own kind of request.
        if (CategoryName == homeCategoryName) {
            pHandler->requestStoreOffers(storeNavigation(store::STORE_MAIN_PAGE));
            return;
        }
        pHandler->requestStoreOffers(
            store::storeOpenParametersForCategory(store::STORE_DEEPLINK_SOURCE_STORE, CategoryName, QString()));
    });
}

void TStoreDialogController::requestSearch(const QString& SearchString)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a store search", [&] {
        if (const auto pHandler = handler())
            pHandler->requestStoreOffers(
                store::storeOpenParametersForSearch(store::STORE_DEEPLINK_SOURCE_STORE, SearchString));
    });
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a jump to an offer", [&] {
        const auto pHandler = handler();
        if (!pHandler)
            return;
        // Sends the offer's id to the server and changes no selection here, since the offer may
        // belong to a category whose offers aren't loaded.
        auto parameters = storeNavigation(store::STORE_OFFERID_DEEPLINK);
        parameters.offerId = static_cast<store::TOfferID>(QmlOfferID);
        pHandler->requestStoreOffers(parameters);
    });
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl BaseUrl)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's image address", [&] {
        if (m_pImageManager)
            m_pImageManager->setImageBaseUrl(BaseUrl);
    });
}

void TStoreDialogController::onHomePageChanged()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's home page", [&] {
        if (!m_pStorage)
            return;
        setSelectedCategoryName(homeCategoryName);
        refreshOffers();
        // Banners load straight into the page, so they keep to the store
        // images' rule: from an http or https server only, the identifier
        // one path segment; another one stays empty and is logged.
        const QUrl base = m_pImageManager ? m_pImageManager->imageBaseUrl() : QUrl();
        // Gets one entry for each featured offer, an empty address included. The positions must
        // match getFeaturedOffers(), because onFeaturedOfferClicked uses the same index there.
        m_FeaturedOffers.clear();
        for (const auto& featured : m_pStorage->getFeaturedOffers()) {
            const QUrl address = store::featuredImageUrl(base, featured.imageIdentifier);
            if (address.isEmpty())
                qCWarning(lcStoreDialogs).noquote() << "The featured offer's picture" << featured.imageIdentifier
                                                    << "at" << base.toString() << "is not fetched";
            m_FeaturedOffers << address.toString(QUrl::FullyEncoded);
        }
        emit featuredOffersChanged();
        const auto seconds = m_pStorage->getFeaturedOfferRotationInterval();
        // QML counts in milliseconds and in int: 8 seconds become 8000, and anything above
        // 0x7fffffff is cut to that value.
        m_DisplayTimePerFeature = static_cast<int>(std::min<std::uint64_t>(seconds * 1000, 0x7fffffff));
        emit displayTimePerFeatureChanged();
        // Starts with a random banner. With 4 banners the bounds passed are 0 and 3; with none the
        // index is -1, which the next, previous and click methods check.
        m_FeaturedOfferIndex = m_FeaturedOffers.isEmpty()
                                   ? -1
                                   : ::shared::TRandomNumberGenerator::instance()->getRandomNumber(
                                         0, static_cast<int>(m_FeaturedOffers.size()) - 1);
        emit featuredOfferIndexChanged();
    });
}

void TStoreDialogController::getNextFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1 || m_FeaturedOffers.isEmpty())
        return;
    // The remainder leads from the last banner back to the first: with 4 banners, (3 + 1) % 4 is
    // 0.
    m_FeaturedOfferIndex = (m_FeaturedOfferIndex + 1) % m_FeaturedOffers.size();
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1 || m_FeaturedOffers.isEmpty())
        return;
    // The first banner needs its own case, since 0 - 1 would leave the list. With 4 banners, 0
    // leads to 3.
    m_FeaturedOfferIndex = m_FeaturedOfferIndex == 0 ? m_FeaturedOffers.size() - 1 : m_FeaturedOfferIndex - 1;
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a featured offer's click", [&] {
        const auto pHandler = handler();
        if (!pHandler || !m_pStorage || m_FeaturedOfferIndex < 0)
            return;
        const auto& featured = m_pStorage->getFeaturedOffers();
        // The index was chosen for the list as it was at the last home page update. The storage's
        // list may be shorter by now, so the index is checked again before it is used.
        if (static_cast<std::size_t>(m_FeaturedOfferIndex) >= featured.size())
            return;
        pHandler->requestStoreOffers(featured[static_cast<std::size_t>(m_FeaturedOfferIndex)].openParameters);
    });
}

// Rebuilds all offer objects from the storage's filtered offers and selects the first one. The
// handlers of offers, home page, search, sorting and filter share it; a caller that wants another
// offer selected has to do so afterwards.
void TStoreDialogController::refreshOffers()
{
    if (!m_pStorage)
        return;
    QList<QObject*> offers;
    for (auto& offer : m_pStorage->getFilteredOffers()) {
        auto* pOffer = new store::TQmlStoreOffer(std::move(offer), m_pDescriptionManager);
        QQmlEngine::setObjectOwnership(pOffer, QQmlEngine::CppOwnership);
        offers.append(pOffer);
    }
    // The three signals go out together, while the old offers still exist, because the filter tags
    // and the selected tag can change along with the offers.
    replaceList(m_AvailableOffers, std::move(offers), [this] {
        emit filterTagsChanged();
        emit selectedFilterTagIndexChanged();
        emit availableOffersChanged();
    });
    // An empty list leaves the index untouched; onViewEventTimeoutElapsed and
    // tryOutfitForCurrentOffer therefore compare it with the list's size before they use it.
    if (!m_AvailableOffers.isEmpty())
        setSelectedOfferIndex(0);
}

void TStoreDialogController::preselectOffer(store::TOfferID offerId)
{
    // Cleared first, so the offer bought last is looked for only once. The parameter is a copy, so
    // the id isn't lost when the caller passes this very member.
    m_PendingPreselectedOfferId = 0;
    for (int index = 0; index < m_AvailableOffers.size(); ++index) {
        // One shown offer can stand for several ids, one per quantity, so the offer is asked
        // whether it contains the id. If none does, the first offer stays selected.
        if (static_cast<store::TQmlStoreOffer*>(m_AvailableOffers[index])->hasOfferId(offerId)) {
            setSelectedOfferIndex(index);
            return;
        }
    }
}

void TStoreDialogController::onOffersChanged(store::TOfferID PreselectedOfferID)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's offers", [&] {
        if (!m_pStorage)
            return;
        if (const auto* pCategory = m_pStorage->getCurrentCategory())
            setSelectedCategoryName(pCategory->name);
        // Must run before the preselection, as it creates the offers to search through and selects
        // the first one.
        refreshOffers();
        // An offer named by the signal comes before the one remembered from the last purchase. In
        // that case preselectOffer drops the remembered one too.
        if (PreselectedOfferID != 0)
            preselectOffer(PreselectedOfferID);
        else if (m_PendingPreselectedOfferId != 0)
            preselectOffer(m_PendingPreselectedOfferId);
    });
}

void TStoreDialogController::setSelectedOfferIndex(int index)
{
    if (index < 0 || index >= m_AvailableOffers.size())
        return;
    if (index != m_SelectedOfferIndex) {
        m_SelectedOfferIndex = index;
        emit selectedOfferIndexChanged();
    }
    // Also done when the index is the same as before: after a refresh the same position can hold
    // another offer, which has to be viewed for the full time again.
    m_bViewEventSent = false;
    m_ViewEventTimer.stop();
    m_ViewEventTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the view-offer events", [&] {
        // Nothing is reported on the home page or in the transaction history, where the name is
        // empty, nor when a purchase has already sent the events.
        if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || m_bViewEventSent ||
            m_SelectedCategoryName.isEmpty() || m_SelectedCategoryName == homeCategoryName)
            return;
        sendViewEventsIfNotSent(
            static_cast<store::TQmlStoreOffer*>(m_AvailableOffers[m_SelectedOfferIndex])->firstOfferId());
    });
}

// Reports a view for each quantity of the offer, so one with 3 quantities sends 3 events. The
// purchase methods call it as well, so an offer bought before the timer ran out is still reported
// as viewed.
void TStoreDialogController::sendViewEventsIfNotSent(store::TOfferID offerId)
{
    const auto pHandler = handler();
    if (m_bViewEventSent || !pHandler || !m_pStorage)
        return;
    const auto* pOffer = m_pStorage->findOfferByOfferID(offerId);
    // An unknown offer returns without setting the flag, so a later call can still report.
    if (pOffer == nullptr)
        return;
    for (const auto& quantity : pOffer->quantityConfigurations)
        pHandler->sendStoreEventViewOffer(quantity.offerId);
    m_bViewEventSent = true;
}

// --- sorting and filtering ------------------------------------------------------------

QStringList TStoreDialogController::sortOrderModel() const
{
    // The texts are also the keys: sortOrderOfText compares against the same translations. A new
    // order needs an entry in both places.
    return {qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest")};
}

namespace {
// Popularity has no comparison of its own; it is the result for each text that is neither of the
// other two.
std::int32_t sortOrderOfText(const QString& text)
{
    if (text == qtTrId("store_sort_name"))
        return store::STORE_SORT_ORDER_NAME;
    if (text == qtTrId("store_sort_newest"))
        return store::STORE_SORT_ORDER_NEWEST;
    return store::STORE_SORT_ORDER_POPULARITY;
}
} // namespace

int TStoreDialogController::selectedSortOrderIndex() const
{
    if (!m_pStorage)
        return 0;
    const QStringList model = sortOrderModel();
    // Looks for the entry whose order equals the storage's, so the index can't disagree with the
    // sequence in sortOrderModel(). An order without an entry reads as the first one.
    for (int index = 0; index < model.size(); ++index)
        if (sortOrderOfText(model[index]) == m_pStorage->getSortOrder())
            return index;
    return 0;
}

void TStoreDialogController::setSelectedSortOrderIndex(int index)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a sort order's selection", [&] {
        const QStringList model = sortOrderModel();
        if (index < 0 || index >= model.size() || !m_pStorage)
            return;
        // The order is set in the storage first, since refreshOffers below reads the offers from
        // there. The event for the server is extra: without a handler the sorting still works.
        const auto order = static_cast<store::EStoreSortOrder>(sortOrderOfText(model[index]));
        m_pStorage->setSortOrder(order);
        if (const auto pHandler = handler())
            pHandler->sendStoreEventSortUsed(order);
        refreshOffers();
    });
}

QStringList TStoreDialogController::filterTagsModel() const
{
    // The entry for all offers is always first, so the storage's tags start at index 1.
    QStringList model{qtTrId("store_filter_tag_all")};
    if (m_pStorage)
        for (const auto& tag : m_pStorage->getFilterTags())
            model << qtTrId("store_filter_tag").arg(tag);
    return model;
}

int TStoreDialogController::selectedFilterTagIndex() const
{
    // An empty tag means no filter, which is entry 0. A tag that is missing from the model also
    // falls back to 0.
    if (!m_pStorage || m_pStorage->getActiveFilterTag().isEmpty())
        return 0;
    const QString wanted = qtTrId("store_filter_tag").arg(m_pStorage->getActiveFilterTag());
    const QStringList model = filterTagsModel();
    const int index = model.indexOf(wanted);
    return index < 0 ? 0 : index;
}

void TStoreDialogController::setSelectedFilterTagIndex(int index)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a filter's selection", [&] {
        const QStringList model = filterTagsModel();
        if (index < 0 || index >= model.size() || !m_pStorage)
            return;
        // The first entry switches the filter off; no filter event is sent for it.
        if (index == 0) {
            m_pStorage->setActiveFilterTag(QString());
        } else {
            // The frame of the text around "%1" comes off both ends.
            QString tag = model[index];
            const QString frame = qtTrId("store_filter_tag");
            // The entry holds the translated text and not the bare tag, so the frame is removed
            // again. With the frame "Only %1 items" and the entry "Only Mounts items", the prefix
            // has 5 characters and the suffix 6, which leaves 17 - 11 = 6 characters: "Mounts".
            const int at = frame.indexOf(QLatin1String("%1"));
            if (at >= 0) {
                const QString prefix = frame.left(at);
                // Skips the two characters of "%1".
                const QString suffix = frame.mid(at + 2);
                // The length check keeps prefix and suffix from sharing characters in a very short
                // text, which would give a negative length.
                if (tag.startsWith(prefix) && tag.endsWith(suffix) && tag.size() >= prefix.size() + suffix.size())
                    tag = tag.mid(prefix.size(), tag.size() - prefix.size() - suffix.size());
            }
            m_pStorage->setActiveFilterTag(tag);
            if (const auto pHandler = handler())
                pHandler->sendStoreEventFilterUsed(tag);
        }
        refreshOffers();
    });
}

void TStoreDialogController::onActiveFilterTagChanged()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the active filter", [&] { refreshOffers(); });
}

// --- search -------------------------------------------------------------------

void TStoreDialogController::showSearchNotice(const QString& text)
{
    // Uses a dialog of its own, so a search notice doesn't take the place of the message about a
    // running purchase.
    m_pSearchNoticeDialog->showMessage(qtTrId("store_information"), text, TMessageDialogButton::okButtons());
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the store's search results", [&] {
        if (!m_pStorage)
            return;
        // The same translated name as the category object made in the constructor, so QML can
        // recognise the results by comparing the two.
        setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
        refreshOffers();
        if (m_PendingPreselectedOfferId != 0)
            preselectOffer(m_PendingPreselectedOfferId);
        const auto pHandler = handler();
        // The notice is left out when the results come from a refresh of the same search, so the
        // user isn't told twice.
        if (MoreResultsAvailable && pHandler && !pHandler->isSearchRefresh())
            showSearchNotice(qtTrId("store_search_result_more_results_available").arg(m_pStorage->getSearchText()));
    });
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "an empty search result", [&] {
        const auto pHandler = handler();
        if (!pHandler)
            return;
        // There is nothing to list, so the page is filled by a request with default parameters.
        // The notice with the search text is again only for a search that is no refresh.
        pHandler->requestStoreOffers(store::TStoreOpenParameters());
        if (!pHandler->isSearchRefresh())
            showSearchNotice(
                qtTrId("store_search_result_empty").arg(m_pStorage ? m_pStorage->getSearchText() : QString()));
    });
}

// --- history ----------------------------------------------------------------------------

QObject* TStoreDialogController::transactionPage() const
{
    return m_pTransactionPage.get();
}

void TStoreDialogController::openTransactionHistory()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the history's opening", [&] {
        const auto pHandler = handler();
        if (!pHandler)
            return;
        pHandler->openTransactionHistory(historyPageSize);
        // Shows the history the storage already holds while the new one is on its way. The handler
        // of that change sets the loading flag to false, so it must be called before the flag is
        // set to true below.
        onTransactionHistoryChanged();
        m_bTransactionHistoryLoading = true;
        emit transactionHistoryLoadingChanged();
    });
}

void TStoreDialogController::nextTransactionPage()
{
    const auto pHandler = handler();
    if (!pHandler || !m_pStorage)
        return;
    // Counts from the page in the storage, so page 2 leads to a request for page 3. What is shown
    // changes once the answer reaches onTransactionHistoryChanged.
    pHandler->getTransactionHistory(historyPageSize,
                                    static_cast<std::uint32_t>(m_pStorage->getTransactionHistory().currentPage + 1));
}

void TStoreDialogController::previousTransactionPage()
{
    const auto pHandler = handler();
    if (!pHandler || !m_pStorage)
        return;
    pHandler->getTransactionHistory(historyPageSize,
                                    static_cast<std::uint32_t>(m_pStorage->getTransactionHistory().currentPage - 1));
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "the transaction history", [&] {
        if (m_pStorage) {
            auto pPage = std::make_unique<store::TQmlStoreTransactionHistoryPage>(m_pStorage->getTransactionHistory());
            QQmlEngine::setObjectOwnership(pPage.get(), QQmlEngine::CppOwnership);
            // The entries are QObjects of their own, so each needs the same ownership as the page;
            // otherwise QML's garbage collector could delete them.
            for (QObject* pEntry : pPage->transactionEntries())
                QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::CppOwnership);
            auto pOld = std::move(m_pTransactionPage);
            m_pTransactionPage = std::move(pPage);
            // The old page (none the first time) goes after the announcement
            // below.
            if (pOld)
                pOld.release()->deleteLater();
        }
        // The history is no category. The empty name clears the selection in the list and also
        // keeps the view timer from reporting an offer.
        setSelectedCategoryName(QString());
        m_bTransactionHistoryLoading = false;
        emit transactionHistoryLoadingChanged();
        emit transactionPageChanged();
    });
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a transaction's details", [&] {
        m_pCharacterDialogs->openTransactionDetails();
        // Remembered before the request is published, so that the answer can be matched with it
        // however soon it comes.
        m_RequestedTransactionId = TransactionID;
        publishAnswer("a transaction's details",
                      std::make_shared<input::TGameActionRequestTransactionDetailsFromServer>(TransactionID));
    });
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a transaction's details", [&] {
        if (!m_pStorage)
            return;
        const auto& details = m_pStorage->getTransactionDetails();
        // Drops an answer the user no longer waits for: after asking for transaction 41 and then
        // 42, details for 41 are ignored.
        if (static_cast<int>(details.transactionId) != m_RequestedTransactionId)
            return;
        m_pCharacterDialogs->showTransactionDetails(details);
    });
}

// --- other buttons ------------------------------------------------------------

void TStoreDialogController::openGetCoinsUrl()
{
    // Like the next two methods, this one opens nothing itself but publishes a game action for
    // others to carry out.
    publishAnswer("getting coins", std::make_shared<input::gameactions::TGameActionSimple>(
                                       input::EGameActionType::OpenStoreGetCoinsUrl));
}

void TStoreDialogController::requestTradeCharacter()
{
    publishAnswer("trading a character", std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
}

void TStoreDialogController::openDescriptionLink(const QString& Link)
{
    publishAnswer("a description's link", std::make_shared<input::TGameActionOpenUrl>(Link));
}

QObject* TStoreDialogController::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

QObject* TStoreDialogController::searchResultCategory() const
{
    return m_pSearchResultCategory.get();
}

bool TStoreDialogController::smoothTextureFiltering() const
{
    // Without client options the result is false. The order of the test matters, as the options
    // pointer may be null.
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::antialiasingMode) ==
                                   static_cast<qint32>(config::EAntialiasingMode::Antialiasing);
}

// This and the accessors below lend a pointer to a dialog that the controller owns; callers must
// not delete it.
TStorePurchaseConfirmationDialogController* TStoreDialogController::purchaseConfirmationDialog() const
{
    return m_pConfirmationDialog.get();
}
TStorePurchaseSuccessDialogController* TStoreDialogController::purchaseSuccessDialog() const
{
    return m_pSuccessDialog.get();
}
TTransferCreditsDialogController* TStoreDialogController::transferCreditsDialog() const
{
    return m_pTransferDialog.get();
}
THirelingConfigurationDialogController* TStoreDialogController::hirelingConfigurationDialog() const
{
    return m_pHirelingDialog.get();
}
TMessageDialogController* TStoreDialogController::storeMessageDialog() const
{
    return m_pStoreMessageDialog.get();
}
TMessageDialogController* TStoreDialogController::searchNoticeDialog() const
{
    return m_pSearchNoticeDialog.get();
}
TMessageDialogController* TStoreDialogController::extraConfirmationDialog() const
{
    return m_pExtraConfirmationDialog.get();
}

// --- buying -------------------------------------------------------------------

bool TStoreDialogController::askBeforeBuying() const
{
    // Without client options the question is asked, so a missing setting never leads to a purchase
    // without confirmation.
    return !m_pClientOptions || m_pClientOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts);
}

void TStoreDialogController::showStoreMessage(const QString& caption, const QString& text)
{
    m_pStoreMessageDialog->showMessage(caption, text, TMessageDialogButton::okButtons());
}

void TStoreDialogController::showConfirmation(store::TOfferID offerId, bool showAskAgain)
{
    // The offer is looked up anew, since it may have left the storage while the user was typing a
    // name or choosing a world. In that case no confirmation appears and nothing is bought.
    const auto* pOffer = m_pStorage ? m_pStorage->findOfferByOfferID(offerId) : nullptr;
    if (pOffer == nullptr)
        return;
    m_pConfirmationDialog->showDialog(offerId, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), showAskAgain);
}

// The common end of buyOffer and onPurchaseConfirmed. It shows that the order is being processed
// and prepares for the offers that arrive afterwards. It must run after the purchase message,
// since it resets the kind that selects this message.
void TStoreDialogController::afterPurchaseSent(store::TOfferID offerId)
{
    showStoreMessage(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"));
    m_PendingPurchaseKind = PlainPurchase;
    m_bViewEventSent = false;
    m_ViewEventTimer.stop();
    // Asks the storage to keep the filter, and the id below lets onOffersChanged select the same
    // offer again, so the user stays at the same place after buying. onPurchaseErrorNotification
    // takes both back.
    if (m_pStorage)
        m_pStorage->setKeepActiveFilterTag(true);
    m_PendingPreselectedOfferId = offerId;
}

// Starts a purchase on one of three ways: an offer that needs input is sent at once and the server
// asks for the details, one that needs confirmation opens the dialog, and any other is bought
// directly.
void TStoreDialogController::buyOffer(int QmlOfferID)
{
    answer("a purchase", [&] {
        const auto pHandler = handler();
        if (!pHandler || !m_pStorage)
            return;
        const auto offerId = static_cast<store::TOfferID>(QmlOfferID);
        const auto* pOffer = m_pStorage->findOfferByOfferID(offerId);
        if (pOffer == nullptr) {
            qCInfo(lcStoreDialogs) << "Offer" << offerId << "is not among the shown offers; nothing is bought";
            return;
        }
        // Checked before the option to ask, because the confirmation comes later on this way: once
        // the name, world, hireling or main character has been entered.
        if (pOffer->needsUserConfiguration) {
            pHandler->buyStoreOffer(offerId);
            showStoreMessage(qtTrId("store_configuring_order_caption"), qtTrId("store_configuring_order"));
            return;
        }
        if (askBeforeBuying()) {
            // Set again here, as an earlier purchase that was never finished may have left another
            // kind behind.
            m_PendingPurchaseKind = PlainPurchase;
            showConfirmation(offerId, true);
            return;
        }
        // The view has to be reported before afterPurchaseSent, which clears the flag and stops
        // the timer.
        sendViewEventsIfNotSent(offerId);
        pHandler->buyStoreOffer(offerId);
        afterPurchaseSent(offerId);
    });
}

void TStoreDialogController::onNewCharacterNameRequested(store::TOfferID OfferID)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a request for a new name", [&] {
        m_pStoreMessageDialog->close();
        // The text dialog returns only the entered text, so the offer it belongs to is kept here
        // until onNewCharacterNameEntered.
        m_OfferAwaitingName = OfferID;
        m_pNewNameDialog->showWithText(QString());
    });
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(store::TOfferID OfferID,
                                                                    store::TWorldTransferInformation Information)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a request for a target world", [&] {
        m_pStoreMessageDialog->close();
        if (!m_pSession)
            return;
        QString name;
        // The session gives only a weak reference to the player's creature. If it is gone, the
        // dialog gets an empty name.
        if (const auto pCreature = m_pSession->getPlayerCreature().lock())
            name = pCreature->displayName();
        m_pCharacterDialogs->showWorldTransfer(OfferID, name, Information);
    });
}

void TStoreDialogController::onMainCharChangeRequested(store::TOfferID OfferID,
                                                       std::vector<store::TPossibleMainCharacterInformation> Characters)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a request for a main character", [&] {
        m_pStoreMessageDialog->close();
        if (m_pSession)
            m_pCharacterDialogs->showMainCharacterChange(OfferID, Characters);
    });
}

void TStoreDialogController::onHirelingConfigurationRequested(store::TOfferID OfferID)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a request for a hireling", [&] {
        m_pStoreMessageDialog->close();
        // This dialog carries the offer's id itself and returns it with the configuration, so no
        // member has to remember it.
        m_pHirelingDialog->showDialog(OfferID);
    });
}

void TStoreDialogController::onConfirmationDialogRequested(store::TOfferID OfferID, QString Message)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a request for an extra confirmation", [&] {
        m_pStoreMessageDialog->close();
        if (!m_pSession)
            return;
        m_pExtraConfirmationDialog->showMessage(qtTrId("store_extra_confirmation_caption"), Message,
                                                extraConfirmationButtons());
        // A click in the message dialog says nothing about the offer, so the id is kept until OK
        // is chosen.
        m_OfferAwaitingExtraConfirmation = OfferID;
    });
}

void TStoreDialogController::onNewCharacterNameEntered(QString Name)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a new name", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        // The kind and the name are stored before the dialog opens, because its signal brings back
        // only the offer and the choice about asking again.
        m_PendingPurchaseKind = NameChange;
        m_NewName = Name;
        // The false hides that choice: a purchase with entered data is always confirmed, whatever
        // the option says.
        showConfirmation(m_OfferAwaitingName, false);
    });
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(store::TOfferID OfferID, QString World)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a target world", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        // Works like the name change, except that the offer's id comes with the signal.
        m_PendingPurchaseKind = WorldTransfer;
        m_TargetWorld = World;
        showConfirmation(OfferID, false);
    });
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(store::TOfferID OfferID, QString Character)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a main character", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        // Selects buyMainCharacterChange in onPurchaseConfirmed, which then sends the character
        // stored below.
        m_PendingPurchaseKind = MainCharacterChange;
        m_ChosenMainCharacter = Character;
        showConfirmation(OfferID, false);
    });
}

void TStoreDialogController::onHirelingConfigurationFinished(store::TOfferID OfferID, QString Name, std::int32_t Sex)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a hireling's configuration", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        m_PendingPurchaseKind = Hireling;
        m_NewName = Name;
        m_HirelingSex = Sex;
        const auto* pOffer = m_pStorage->findOfferByOfferID(OfferID);
        if (pOffer == nullptr)
            return;
        // A hireling has its own form of the confirmation, which also receives the chosen sex;
        // name and sex are kept in members for the purchase message.
        m_pConfirmationDialog->showHirelingPurchaseDialog(OfferID, *pOffer, Sex, m_pDescriptionManager,
                                                          smoothTextureFiltering(), false);
    });
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "an extra confirmation", [&] {
        m_PendingPurchaseKind = ConfirmedTwice;
        // The server's question was the confirmation, so the purchase goes on without another
        // dialog. Passing the present setting means that onPurchaseConfirmed writes the option
        // back unchanged.
        if (m_pStorage && m_pStorage->findOfferByOfferID(m_OfferAwaitingExtraConfirmation) != nullptr)
            onPurchaseConfirmed(m_OfferAwaitingExtraConfirmation, askBeforeBuying());
        m_pExtraConfirmationDialog->close();
    });
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialog->close();
}

// All confirmed purchases end here. It sends the message for the pending kind with the data stored
// earlier; without a handler it sends nothing and leaves the option alone.
void TStoreDialogController::onPurchaseConfirmed(store::TOfferID OfferID, bool AskForConfirmationAgainForOtherPurchases)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a confirmed purchase", [&] {
        const auto pHandler = handler();
        if (!pHandler)
            return;
        // Comes before the purchase message and before afterPurchaseSent, which clears the flag
        // that keeps events from being sent twice.
        sendViewEventsIfNotSent(OfferID);
        switch (m_PendingPurchaseKind) {
        case NameChange:
            pHandler->buyCharacterNameChange(OfferID, m_NewName);
            break;
        case WorldTransfer:
            pHandler->buyCharacterWorldChange(OfferID, m_TargetWorld);
            break;
        case Hireling:
            pHandler->buyHireling(OfferID, m_NewName, m_HirelingSex);
            break;
        case MainCharacterChange:
            pHandler->buyMainCharacterChange(OfferID, m_ChosenMainCharacter);
            break;
        case ConfirmedTwice:
            pHandler->buyConfirmedStoreOffer(OfferID);
            break;
        // Covers PlainPurchase and any value without a case of its own.
        default:
            pHandler->buyStoreOffer(OfferID);
            break;
        }
        afterPurchaseSent(OfferID);
        // Stores the user's choice from the dialog; buyOffer reads it through askBeforeBuying()
        // for the next purchase.
        if (m_pClientOptions)
            m_pClientOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts,
                                            AskForConfirmationAgainForOtherPurchases);
    });
}

void TStoreDialogController::onPurchaseSuccessNotification(QString Message)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a purchase's success", [&] {
        m_pStoreMessageDialog->close();
        const auto pPlayer = m_pSession ? m_pSession->getPlayerData() : nullptr;
        const QString text = Message.trimmed();
        if (pPlayer) {
            const auto states = pPlayer->getPlayerStates();
            // A dialog would get in the way during a fight, so the text goes to the system chat
            // instead and, if the option is on, also below the middle of the world map. The return
            // keeps the success dialog closed.
            if (std::find(states.begin(), states.end(), playerStateFighting) != states.end()) {
                if (m_pClientOptions &&
                    m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowStoreMessages))
                    publishRequest(std::make_shared<input::TGameActionAddTextMessage>(
                        input::EGameActionType::AddBeneathMiddleWorldmapMessage, text, QColor(Qt::white)));
                publishRequest(std::make_shared<input::TGameActionAddTextMessage>(
                    input::EGameActionType::AddSystemChatMessage, text, QColor(Qt::white)));
                return;
            }
        }
        // Reached when the player isn't fighting, and also when there is no player data to tell.
        m_pSuccessDialog->showDialog(text);
    });
}

void TStoreDialogController::onTransferSuccessNotification(QString Message)
{
    showStoreMessage(qtTrId("store_success_caption"), Message);
}

void TStoreDialogController::onPurchaseErrorNotification(QString Message)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a purchase's failure", [&] {
        showStoreMessage(qtTrId("store_purchase_failed"), Message);
        // Undoes what afterPurchaseSent prepared: after a failure no changed offers are expected,
        // so neither the filter nor the remembered offer may affect the next page.
        if (m_pStorage)
            m_pStorage->setKeepActiveFilterTag(false);
        m_PendingPreselectedOfferId = 0;
    });
}

void TStoreDialogController::onTransferErrorNotification(QString Message)
{
    showStoreMessage(qtTrId("store_transfer_failed"), Message);
}

void TStoreDialogController::onInformationNotification(QString Message)
{
    showStoreMessage(qtTrId("store_information"), Message);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString Message)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a history error", [&] {
        showStoreMessage(qtTrId("store_history_error"), Message);
        // Ends the waiting state that openTransactionHistory started, since no history will
        // arrive. The details page may be waiting for its answer too and is closed as well.
        m_bTransactionHistoryLoading = false;
        emit transactionHistoryLoadingChanged();
        m_pCharacterDialogs->closeTransactionDetails();
    });
}

void TStoreDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a game action", [&] {
        // The pointer may be null, so it is tested before its type is read. Actions of other types
        // are ignored.
        if (pGameAction && pGameAction->type() == closeStoreMessageAction)
            m_pStoreMessageDialog->close();
    });
}

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "trying an outfit", [&] {
        if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || !m_pStorage || !m_pSession)
            return;
        const auto* pShown = static_cast<store::TQmlStoreOffer*>(m_AvailableOffers[m_SelectedOfferIndex]);
        // The list holds QML objects, but the visualisation and the kind of try-on are read from
        // the storage's offer, which is found by the first id.
        const auto* pOffer = m_pStorage->findOfferByOfferID(pShown->firstOfferId());
        if (pOffer == nullptr)
            return;
        const auto& visualisation = pOffer->visualisation;
        quint16 appearanceType = 0;
        // Kinds 1 and 2 carry one appearance. Kind 4 has two, and genderToShow picks the male one
        // if it is 1 and the female one otherwise. Other kinds have nothing to try on, so the
        // method ends.
        if (visualisation.kind == 1 || visualisation.kind == 2)
            appearanceType = visualisation.appearanceTypeId;
        else if (visualisation.kind == 4)
            appearanceType = visualisation.genderToShow == 1 ? visualisation.maleAppearanceTypeId
                                                             : visualisation.femaleAppearanceTypeId;
        else
            return;
        // The first argument of the action depends on the offer: tryOnKind 1 sends 1 and tryOnKind
        // 2 sends 3. Any other value sends nothing.
        if (pOffer->tryOnKind == 1)
            publishAnswer("trying an outfit on",
                          std::make_shared<input::TGameActionRequestOutfitsFromServer>(1, appearanceType, 0));
        else if (pOffer->tryOnKind == 2)
            publishAnswer("trying an outfit on",
                          std::make_shared<input::TGameActionRequestOutfitsFromServer>(3, appearanceType, 0));
    });
}

void TStoreDialogController::requestTransferCredits()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a coin transfer", [&] {
        if (!m_pStorage)
            return;
        // Only confirmed coins can be transferred, so the total balance isn't used.
        const store::TStoreCredits transferable = m_pStorage->getBalance().confirmed;
        const store::TStoreCredits packet = m_pStorage->getCreditPacketSize();
        // At least one full packet is needed: 20 coins with a packet size of 25 show the message.
        // A packet size of 0 or less is turned away too, so the dialog always gets a positive
        // step.
        if (transferable < packet || packet <= 0) {
            showStoreMessage(qtTrId("store_not_enough_coins_for_transfer_caption"),
                             qtTrId("store_not_enough_coins_for_transfer"));
            return;
        }
        m_pTransferDialog->showDialog(transferable, packet);
    });
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(QString Receipient,
                                                                         store::TStoreCredits Amount)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a coin transfer", [&] {
        // Sends recipient and amount as the dialog gave them. The outcome comes back through the
        // handler as a success or an error notice.
        if (const auto pHandler = handler())
            pHandler->transferCurrency(Receipient, Amount);
    });
}

} // namespace orvan::gamewindow
