/*
 * Runs two dialogs: the grid of stash entries with its three filters, and the question asked
 * before objects are moved into the stash. Signals of the session's storage lead to
 * onStashContentChanged, which rebuilds the category list and then the grid; a changed filter
 * rebuilds the grid alone. Each rebuild makes new slot objects from the stored counts, which the
 * controller owns as raw pointers and deletes once their successors have been announced. The
 * confirmation keeps hold of one action until yes publishes it or any other way out drops it.
 */
#include "containerui/stashdialogcontroller.h"
#include "containerui/stashmenu.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/analysersources.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/marketcategories.h"
#include "container/marketcategoryname.h"
#include "container/objectlisthelpers.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameaction.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "trade/traderstorage.h"

#include <algorithm>
#include <exception>

namespace orvan::gamewindow {

namespace {

using input::EGameActionType;

// Serves as entry 0 of m_TraderNames and as the fallback of selectedTrader, so a remembered "no
// trader" selection is found again by its text when the list is rebuilt.
QString allTraderText()
{
    return qtTrId("all_trader");
}

} // namespace

TStashDialogController::TStashDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                               std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                               std::shared_ptr<game::TTraderStorage> pTraders,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAppearances(std::move(pAppearances))
    , m_pTraders(std::move(pTraders))
    , m_pClientOptions(std::move(pClientOptions))
{
    // The stash shows one session's depot; its notice goes with it.
    setSessionBound(true);
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setCloseOnClick(true);
    // m_Categories is still empty here, so selectedCategory answers allCategories and the empty
    // set gives a model with the "all" entry alone, at index 0.
    updateCategoryFilter({});
    // Without appearances the empty set still creates entry 0, so the trader index has something
    // to point at before a session arrives.
    updateTraderFilter(m_pAppearances ? appearances::getStashTraderNames(*m_pAppearances) : std::set<QString>{});
}

TStashDialogController::~TStashDialogController()
{
    // The page goes before the slot objects it shows.
    destroyQmlObject();
    // The entries come from new in refreshStashContent. No change signal is needed here, because
    // the page that would read the list is already gone.
    qDeleteAll(m_StashContent);
}

void TStashDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// Takes the same way as the close button, so the stored counts and the slot objects are dropped
// too, not just the page.
void TStashDialogController::close()
{
    closeDialog();
}

// Moves the dialog to another session, or detaches it when pSession is null. The old connections
// and pointers are dropped before anything of the new session is fetched.
void TStashDialogController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // A filter that already has its default returns at once; one that changes refreshes the grid
    // while the old storage is still set.
    setNameFilter(QString());
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);

    // Disconnecting comes before the new connections are made; otherwise signals of the previous
    // session's objects could still reach this controller, and setting the same session twice
    // would run each slot twice.
    m_Connections.disconnectAll();
    m_pStash.reset();
    m_pProtocolHandler.reset();
    m_pActionProvider.reset();
    m_pPrices.reset();
    m_pSession = pSession;
    // Without a session the dialog stays usable but empty-handed: freeSlots answers 0,
    // hasUnlimitedSize answers false and slotClicked returns early.
    if (!m_pSession)
        return;

    // The appearances may have been loaded after the constructor ran.
    if (m_pAppearances)
        updateTraderFilter(appearances::getStashTraderNames(*m_pAppearances));
    m_pStash = m_pSession->getStashStorage();
    m_pProtocolHandler = m_pSession->getContainerProtocolMessageHandler();
    m_pActionProvider = m_pSession->getContainerGameActionProvider();
    // These signals open, refresh and close the dialog from outside. The show request may come
    // while the page is open, in which case showDialog only refreshes it.
    if (m_pProtocolHandler) {
        using THandler = container::TContainerProtocolMessageHandler;
        m_Connections.add(connect(m_pProtocolHandler.get(), &THandler::requestShowOrRefreshStashDialog, this,
                                  &TStashDialogController::showDialog));
        m_Connections.add(connect(m_pProtocolHandler.get(), &THandler::requestCloseStashDialog, this,
                                  &TStashDialogController::closeDialog));
        m_Connections.add(connect(m_pProtocolHandler.get(), &THandler::requestShowStashMessageDialog, this,
                                  &TStashDialogController::onRequestShowStashMessageDialog));
    }
    if (m_pStash) {
        m_Connections.add(connect(m_pStash.get(), &container::TStashStorage::objectCountsChanged, this,
                                  &TStashDialogController::onStashContentChanged));
        // A signal connected to a signal: the page reads both freeSlots and hasUnlimitedSize
        // again, since they share this notification.
        m_Connections.add(connect(m_pStash.get(), &container::TStashStorage::remainingDepotStashSlotsChanged, this,
                                  &TStashDialogController::freeSlotsChanged));
    }
    m_pPrices = makeItemPriceSource(m_pSession->getItemPriceStorage());
    // refreshStashContent asks m_pPrices anew for each entry, so after a configuration change a
    // refresh is enough to update the loot value images; the category list does not depend on it.
    if (const auto pConfiguration = m_pSession->getCharacterConfigurationManager()) {
        m_Connections.add(connect(pConfiguration.get(),
                                  &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                                  &TStashDialogController::refreshStashContent));
    }
}

// Zero can mean a full stash as well as no stash at all.
uint TStashDialogController::freeSlots() const
{
    return m_pStash ? m_pStash->getFreeSlots() : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    return m_pStash && m_pStash->hasUnlimitedSize();
}

// An unchanged text returns before the signal, so a binding that writes the value back neither
// loops nor rebuilds the grid. The two index setters below work the same way.
void TStashDialogController::setNameFilter(const QString& nameFilter)
{
    if (nameFilter == m_NameFilter)
        return;
    m_NameFilter = nameFilter;
    emit nameFilterChanged();
    refreshStashContent();
}

// The index is stored without a range check; selectedCategory reads an index outside the list as
// "all".
void TStashDialogController::setCategoryFilterIndex(int index)
{
    if (index == m_CategoryFilterIndex)
        return;
    m_CategoryFilterIndex = index;
    emit categoryFilterIndexChanged();
    refreshStashContent();
}

// Index 0 is the entry without a trader filter. refreshStashContent decides by this index, not by
// the trader's name, whether to filter at all.
void TStashDialogController::setTraderFilterIndex(int index)
{
    if (index == m_TraderFilterIndex)
        return;
    m_TraderFilterIndex = index;
    emit traderFilterIndexChanged();
    refreshStashContent();
}

// Content is filled before the page is created, so a new page starts with finished lists. If a
// page exists, neither createQmlObject nor show is called: a stash hidden behind the loot
// containers' dialog gets its new content but stays hidden.
void TStashDialogController::showDialog()
{
    // Qt does not support exceptions that leave a slot called through a signal, so failures end in
    // the log here and in the other slots built like this.
    try {
        onStashContentChanged();
        if (!dialogItem()) {
            createQmlObject();
            show();
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash dialog could not be shown:" << e.what();
    }
}

void TStashDialogController::closeDialog()
{
    try {
        // Ends the wait, so a later closing of the loot containers' dialog no longer tries to
        // bring the stash back.
        m_bWaitingForManageContainers = false;
        if (m_pStash)
            m_pStash->clearObjectCounts();
        // The page is destroyed before replaceContent deletes the slot objects it was showing.
        destroyQmlObject();
        emit dialogClosed();
        replaceContent({});
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash dialog could not be closed:" << e.what();
    }
}

void TStashDialogController::closeButtonClicked()
{
    closeDialog();
}

// QML hands over plain integers. The range test has to come before the cast to 16 bits, where
// 65536 would turn into type 0 and -1 into type 65535.
void TStashDialogController::slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    answer("a click on a stash entry", [&] {
        if (!m_pActionProvider || !m_pMouseMapper || TypeID < 0 || TypeID > 0xFFFF)
            return;
        // The retrieval comes from the stash itself (source 0); the depot
        // search's own entries say 1.
        constexpr std::uint32_t retrievedFromTheStash = 0;
        const auto candidates =
            m_pActionProvider->getStashObjectGameActions(static_cast<std::uint16_t>(TypeID), retrievedFromTheStash);
        // The callback is this method's only way to publish an action; the candidates say what is
        // possible for the type and stashEntryMenuTypes gives the menu its order.
        actOnMouseClick(*m_pMouseMapper, input::EMouseInputArea::STASH, MouseButtonRaw, KeyboardModifiersRaw,
                        candidates, stashEntryMenuTypes(), [this](std::shared_ptr<input::IGameAction> pAction) {
                            publishAnswer("an object of the stash", pAction);
                        });
    });
}

void TStashDialogController::requestOpenManageQuickLootDialog()
{
    try {
        // The loot containers' dialog is a step out of the stash: the stash
        // keeps its page and content off the stack (a container is chosen on
        // the game window, which a dialog on the stack would refuse) and
        // returns once that dialog closes.
        if (m_pManageContainersDialog && dialogItem()) {
            hide();
            // Set before the action is published, so that even a dialog that opens and closes
            // again during the publishing finds the stash waiting.
            m_bWaitingForManageContainers = true;
        } else {
            // With no dialog registered, no dialogClosed signal would bring a hidden stash back,
            // so it is closed instead.
            closeDialog();
        }
        publishAnswer("managing the loot containers", std::make_shared<input::gameactions::TGameActionSimple>(
                                                          EGameActionType::OpenManageQuickLootDialog));
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "The loot containers' dialog could not be opened from the stash:" << e.what();
    }
}

// Replaces the registered dialog; null leaves none. The old link is cut first, so only the current
// dialog's closing counts.
void TStashDialogController::setManageContainersDialog(TDialogControllerBase* pDialog)
{
    // On the first call the handle is default-constructed, for which Qt's disconnect simply
    // returns false.
    disconnect(m_ManageContainersClosedConnection);
    m_pManageContainersDialog = pDialog;
    m_bWaitingForManageContainers = false;
    if (pDialog)
        m_ManageContainersClosedConnection = connect(pDialog, &TDialogControllerBase::dialogClosed, this,
                                                     &TStashDialogController::onManageContainersDialogClosed);
}

void TStashDialogController::onManageContainersDialogClosed()
{
    try {
        // The signal also arrives when that dialog was opened from somewhere other than the stash;
        // the flag tells the two cases apart.
        if (!m_bWaitingForManageContainers)
            return;
        m_bWaitingForManageContainers = false;
        // Only a page that still exists is shown again; no new one is created here.
        if (dialogItem())
            show();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "The stash could not come back after the loot containers' dialog:" << e.what();
    }
}

void TStashDialogController::onRequestShowStashMessageDialog(QString Message)
{
    try {
        // The server's text stays as it is, shown as plain text.
        m_pMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
        m_pMessageDialog->showMessage(qtTrId("info"), Message, TMessageDialogButton::okButtons());
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash message could not be shown:" << e.what();
    }
}

// Collects the market categories of the whole stash, ignoring the filters, so that typing a name
// does not shrink the category choice. The set keeps each category once, however many types share
// it.
void TStashDialogController::onStashContentChanged()
{
    try {
        std::set<int> categories;
        if (m_pStash && m_pAppearances) {
            for (const auto& [key, count] : m_pStash->getObjectCounts()) {
                // Asked before getAppearanceType. Unknown types are passed over silently here
                // because refreshStashContent logs them.
                if (!m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId))
                    continue;
                const auto& type =
                    m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId);
                // A type without market data is listed under "all" only.
                if (const auto pMarket = type.marketProperties())
                    categories.insert(static_cast<int>(pMarket->m_Category));
            }
        }
        // The category list goes first: the refresh below finds its category through
        // m_CategoryFilterIndex, which has to fit the new list by then.
        updateCategoryFilter(categories);
        refreshStashContent();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash content could not be refreshed:" << e.what();
    }
}

// Only browsing the market matters here and closes the stash; a null action and other types are
// ignored.
void TStashDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == input::toNumber(EGameActionType::MarketBrowse))
        closeDialog();
}

// Translates the index into the category's number. With three entries, index 2 gives the third
// one's number, while 3 or -1 gives allCategories.
int TStashDialogController::selectedCategory() const
{
    if (m_CategoryFilterIndex < 0 || static_cast<std::size_t>(m_CategoryFilterIndex) >= m_Categories.size())
        return allCategories;
    return m_Categories[static_cast<std::size_t>(m_CategoryFilterIndex)]->categoryIdentifier();
}

QString TStashDialogController::selectedTrader() const
{
    if (m_TraderFilterIndex < 0 || m_TraderFilterIndex >= m_TraderNames.size())
        return allTraderText();
    return m_TraderNames.at(m_TraderFilterIndex);
}

// Rebuilds the list and keeps the selection by category number, not by position. If "all", A and B
// are listed with B selected (index 2) and A disappears, B is found again at index 1; if B
// disappears, the index falls to 0. Refreshing the grid is left to the caller.
void TStashDialogController::updateCategoryFilter(const std::set<int>& categories)
{
    // Has to be read before m_Categories is replaced, because it looks the old index up in the old
    // list.
    const int remembered = selectedCategory();
    std::vector<std::shared_ptr<TQmlObjectCategory>> objects;
    for (const int category : categories)
        objects.push_back(std::make_shared<TQmlObjectCategory>(category));
    std::stable_sort(objects.begin(), objects.end(), [](const auto& pFirst, const auto& pSecond) {
        return market::compareMarketCategoryNames(pFirst.get(), pSecond.get());
    });
    // Inserted after sorting, so "all" stays at index 0 whatever its text would sort to.
    objects.insert(objects.begin(), std::make_shared<TQmlObjectCategory>(allCategories));
    m_Categories = std::move(objects);

    m_CategoryFilterModel.clear();
    for (const auto& pCategory : m_Categories)
        m_CategoryFilterModel << QStringLiteral("%1 %2").arg(qtTrId("show"), pCategory->text());
    emit categoryFilterModelChanged();

    // Worked out after the model's signal and from the local value, so an index that a view writes
    // back while taking the new model is overwritten.
    m_CategoryFilterIndex = 0;
    for (std::size_t index = 0; index < m_Categories.size(); ++index) {
        if (m_Categories[index]->categoryIdentifier() == remembered) {
            m_CategoryFilterIndex = static_cast<int>(index);
            break;
        }
    }
    // Sent even if the number is the same, since the entry behind it or the view's own selection
    // may have changed.
    emit categoryFilterIndexChanged();
}

// Builds two lists that run in parallel: m_TraderNames holds the bare names used for the lookup,
// m_TraderFilterModel the texts shown for them. The names come out sorted because the set is.
void TStashDialogController::updateTraderFilter(const std::set<QString>& traders)
{
    const QString remembered = selectedTrader();
    m_TraderNames = QStringList{allTraderText()};
    for (const auto& name : traders)
        m_TraderNames << name;

    m_TraderFilterModel = QStringList{qtTrId("stash_no_trader_filter")};
    // Starts at 1, as entry 0 has its own text above.
    for (int index = 1; index < m_TraderNames.size(); ++index)
        m_TraderFilterModel << QStringLiteral("%1 %2").arg(qtTrId("bought_by"), m_TraderNames.at(index));
    emit traderFilterModelChanged();

    // indexOf gives -1 for a trader who is no longer listed, which max turns into 0, the entry
    // without a filter.
    m_TraderFilterIndex = std::max(0, static_cast<int>(m_TraderNames.indexOf(remembered)));
    emit traderFilterIndexChanged();
}

// Builds the grid from scratch: each stored type has to pass the name, category and trader filters
// before it gets a slot object, then the slots are sorted and exchanged for the old ones.
void TStashDialogController::refreshStashContent()
{
    try {
        QList<QObject*> content;
        const int category = selectedCategory();
        // The result counts only while a trader is selected; an empty set then leaves the grid
        // empty.
        const auto traderTypes =
            m_pTraders ? m_pTraders->objectTypesBoughtBy(selectedTrader()) : game::TTraderStorage::TObjectTypeIDs{};
        if (m_pStash && m_pAppearances) {
            std::vector<container::TQMLItemSlotData*> entries;
            for (const auto& [key, count] : m_pStash->getObjectCounts()) {
                // An unknown type is logged and left out, so one such entry does not end the whole
                // listing.
                if (!m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId)) {
                    qCWarning(lcGameWindowController)
                        << "The stash holds object type" << key.m_TypeId << "which the appearances do not know";
                    continue;
                }
                const auto& type =
                    m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId);
                const auto pMarket = type.marketProperties();
                // Matches any part of the name regardless of case: "SWO" finds "broadsword".
                if (!m_NameFilter.isEmpty() && !type.name().contains(m_NameFilter, Qt::CaseInsensitive))
                    continue;
                // A type without market data belongs to no category and is dropped as soon as one
                // is selected.
                if (category != allCategories && (!pMarket || static_cast<int>(pMarket->m_Category) != category))
                    continue;
                if (m_TraderFilterIndex != 0 && traderTypes.count(key.m_TypeId) == 0)
                    continue;
                // Only the picture may come from another type. A stored type 100 with
                // m_ShowAsObjectID 200 gets a slot made with 100 and 200; with 0 both are 100.
                // Filters and prices go by the stored type.
                std::uint16_t displayTypeId = key.m_TypeId;
                if (pMarket && pMarket->m_ShowAsObjectID != 0)
                    displayTypeId = pMarket->m_ShowAsObjectID;
                // A priced type shows its loot value in the style the options choose.
                QString lootValueUnder;
                QString lootValueOver;
                if (m_pPrices) {
                    const std::uint32_t lootValue = m_pPrices->lootValueClass(key.m_TypeId);
                    const int style =
                        m_pClientOptions ? m_pClientOptions->getIntOption(config::EClientOption::colorizeLootStyle) : 0;
                    // One class and style give two images, chosen by the last argument. Without a
                    // price source both texts stay empty; without options the style is 0.
                    lootValueUnder = lootValueImage(lootValue, style, false);
                    lootValueOver = lootValueImage(lootValue, style, true);
                }
                entries.push_back(new container::TQMLItemSlotData(key.m_TypeId, displayTypeId, count, type.name(),
                                                                  lootValueUnder, lootValueOver));
            }
            // Sorted while the pointers still have their slot type, which the comparison needs;
            // the list for QML holds plain QObject pointers.
            std::stable_sort(entries.begin(), entries.end(), [](const auto* pFirst, const auto* pSecond) {
                return container::lessThanByNameAndTypeID(*pFirst, *pSecond);
            });
            for (auto* pSlot : entries)
                content << pSlot;
        }
        // Also reached without a stash or appearances, where the empty list clears the grid.
        replaceContent(std::move(content));
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash content could not be listed:" << e.what();
    }
}

void TStashDialogController::replaceContent(QList<QObject*> content)
{
    // The new list is in place before the signal, so a page reading stashContent in response gets
    // the new objects while the old ones still exist.
    const QList<QObject*> old = std::exchange(m_StashContent, std::move(content));
    emit displaydStashContentChanged();
    qDeleteAll(old);
}

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
    setSessionBound(true);
}

TConfirmMoveObjectToStashDialogController::~TConfirmMoveObjectToStashDialogController() = default;

void TConfirmMoveObjectToStashDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// Closing without an answer counts as no: the held action is dropped unpublished.
void TConfirmMoveObjectToStashDialogController::close()
{
    onNoClicked();
}

bool TConfirmMoveObjectToStashDialogController::showThisDialogAgain() const
{
    return m_pClientOptions &&
           m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent);
}

// Reacts only to the action that asks for this dialog; the cast gives null for others and for a
// null pointer.
void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        const auto pShow = std::dynamic_pointer_cast<input::TGameActionShowConfirmMoveObjectToStashDialog>(pGameAction);
        if (!pShow)
            return;
        // Replaces an action still held from an earlier request, which is then not published by
        // this dialog.
        m_pHeldAction = pShow->getCarriedAction();
        showDialog();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash confirmation could not be shown:" << e.what();
    }
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    try {
        if (!dialogItem())
            createQmlObject();
        show();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The stash confirmation could not be shown:" << e.what();
    }
}

// Stores the choice about asking again, marks the held action as confirmed and publishes it. The
// choice is saved on yes only; no leaves the option as it was.
void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    answer("confirming a move into the stash", [&] {
        if (m_pClientOptions)
            m_pClientOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, ShowDialogAgain);
        // Without a held action (the dialog shown on its own) yes acts as no.
        if (const auto pAction = m_pHeldAction) {
            // The flag is set on the held object itself and before publishing, so receivers see it
            // confirmed. An action of another type is published unchanged.
            if (auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pAction))
                pMove->setStashConfirmationFlag(1);
            else if (auto pStow = std::dynamic_pointer_cast<input::TGameActionStashStowContainerContent>(pAction))
                pStow->setStashConfirmationFlag(1);
            publishAnswer("moving to the stash", pAction);
        }
    });
    // Yes ends with the same tidying up as no; by now the action has been handed on, and only this
    // dialog's reference to it is released.
    onNoClicked();
}

// The shared way out for yes, no and close. dialogClosed comes last, so its listeners find the
// action released and the page destroyed.
void TConfirmMoveObjectToStashDialogController::onNoClicked()
{
    m_pHeldAction.reset();
    destroyQmlObject();
    emit dialogClosed();
}

} // namespace orvan::gamewindow
