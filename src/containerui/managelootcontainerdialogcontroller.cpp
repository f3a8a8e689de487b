/*
 * Lets the player assign a loot container and an obtain container to each object category, and
 * edit the quick loot black or white list. Row objects turn clicks into signals carrying their
 * category, and the controller turns those into game actions. The rows change only when the
 * managed container storage reports new type ids. Choosing a container hides the dialog and starts
 * a target selection, and two pending flags tell the controller that the actions that follow
 * belong to it. Session data is dropped and fetched again in setGameSession, and without a session
 * the getters fall back to defaults.
 */
#include "containerui/managelootcontainerdialogcontroller.h"

#include "container/analysersources.h"

#include "appearances/appearancesmanager.h"
#include "config/lootblackwhitelist.h"
#include "container/appearancelistmodels.h"
#include "container/marketcategoryname.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "quickloot/managedcontainers.h"

#include <exception>

namespace orvan::gamewindow {

namespace {

using appearances::EObjectCategory;
using input::EGameActionType;

// One row is built per entry, in this order, so the table fixes both which categories appear and
// where. A container reported for a category that is not listed, such as 22, reaches no row. A
// repeated number would give two rows for one category.
constexpr std::int32_t rowCategories[] = {31, 30, 1,  2,  3,  4,  24, 5,  6,  7,  8,  9, 10,
                                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25};
// The one category whose row is not marked as needing premium.
constexpr std::int32_t defaultCategory = 31;

// Two values mean that no container is set: 0, which the controller writes when nothing is
// reported for a category, and notSetTypeId. Both must be tested, or one of them would count as a
// real container.
bool isSetTypeId(std::uint16_t typeId)
{
    return typeId != 0 && typeId != TLootContainerQMLInfo::notSetTypeId;
}

} // namespace

TLootContainerQMLInfo::TLootContainerQMLInfo(appearances::EObjectCategory category)
    : m_Category(category)
{
}

TLootContainerQMLInfo::~TLootContainerQMLInfo() = default;

QString TLootContainerQMLInfo::categoryName() const
{
    return market::marketCategoryName(static_cast<int>(m_Category));
}

// Depends on the category alone, not on the player. Row 30 answers true even for a premium player,
// so the view has to combine this with the controller's isPremium.
bool TLootContainerQMLInfo::isLockedByPremium() const
{
    return static_cast<std::int32_t>(m_Category) != defaultCategory;
}

bool TLootContainerQMLInfo::isLootContainerSet() const
{
    return isSetTypeId(m_LootTypeId);
}

bool TLootContainerQMLInfo::isObtainContainerSet() const
{
    return isSetTypeId(m_ObtainTypeId);
}

// Stores the id before emitting, so handlers read the new value. An unchanged id returns early,
// which keeps a full refresh of the rows quiet for those that did not change. The second signal
// also fires when the flag stays the same, for example on a change from one container type to
// another.
void TLootContainerQMLInfo::setLootContainerTypeId(std::uint16_t typeId)
{
    if (typeId == m_LootTypeId)
        return;
    m_LootTypeId = typeId;
    emit lootContainerAppearanceTypeIDChanged();
    emit isLootContainerSetChanged();
}

// Works like the loot setter, but on its own id: changing one container of a row sends no signals
// for the other.
void TLootContainerQMLInfo::setObtainContainerTypeId(std::uint16_t typeId)
{
    if (typeId == m_ObtainTypeId)
        return;
    m_ObtainTypeId = typeId;
    emit obtainContainerAppearanceTypeIDChanged();
    emit isObtainContainerSetChanged();
}

// The click handlers only pass on the row's category and leave the ids alone. A row therefore
// keeps showing its old container until the storage reports a change.
void TLootContainerQMLInfo::onSelectLootContainerClicked()
{
    emit requestSelectLootContainer(m_Category);
}

void TLootContainerQMLInfo::onClearLootContainerClicked()
{
    emit requestClearLootContainer(m_Category);
}

void TLootContainerQMLInfo::onOpenLootContainerClicked()
{
    emit requestOpenLootContainer(m_Category);
}

void TLootContainerQMLInfo::onSelectObtainContainerClicked()
{
    emit requestSelectObtainContainer(m_Category);
}

void TLootContainerQMLInfo::onClearObtainContainerClicked()
{
    emit requestClearObtainContainer(m_Category);
}

void TLootContainerQMLInfo::onOpenObtainContainerClicked()
{
    emit requestOpenObtainContainer(m_Category);
}

TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pInvalidContainerMessage(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pClearConfirmation(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pItemList(
          std::make_unique<TAppearanceTypeListModelSortFilterProxy>(false, true, false, std::move(pClientOptions)))
{
    // The containers are one session's; its notice and question go with it.
    setSessionBound(true);
    m_pInvalidContainerMessage->setOwner(this);
    m_pClearConfirmation->setOwner(this);
    m_pInvalidContainerMessage->setCloseOnClick(true);
    m_pClearConfirmation->setCloseOnClick(true);
    // While the notice about an unsuitable container is open, the end of the selection does not
    // bring the dialog back, so closing the notice has to do it.
    m_ConstructionConnections.add(connect(m_pInvalidContainerMessage.get(), &TDialogControllerBase::dialogClosed, this,
                                          &TManageLootContainerDialogController::showAgainAfterSelection));
    // Only acceptance is connected, so cancelling the question leaves the loot list as it was.
    m_ConstructionConnections.add(connect(m_pClearConfirmation.get(), &TMessageDialogController::acceptClicked, this,
                                          &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed));
    for (const auto category : rowCategories) {
        auto pRow = std::make_shared<TLootContainerQMLInfo>(static_cast<EObjectCategory>(category));
        using TRow = TLootContainerQMLInfo;
        using TSelf = TManageLootContainerDialogController;
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestSelectLootContainer, this, &TSelf::onRequestSelectLootContainer));
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestClearLootContainer, this, &TSelf::onRequestClearLootContainer));
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestOpenLootContainer, this, &TSelf::onRequestOpenLootContainer));
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestSelectObtainContainer, this, &TSelf::onRequestSelectObtainContainer));
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestClearObtainContainer, this, &TSelf::onRequestClearObtainContainer));
        m_ConstructionConnections.add(
            connect(pRow.get(), &TRow::requestOpenObtainContainer, this, &TSelf::onRequestOpenObtainContainer));
        // QML gets the plain pointer while m_Rows keeps the object alive. The pointer has to be
        // taken before the move below, which leaves pRow empty.
        m_RowObjects << pRow.get();
        m_Rows.push_back(std::move(pRow));
    }
}

TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    // This connection is held as a plain handle outside the two connection collections, so it is
    // cut by hand before the members are destroyed.
    disconnect(m_PremiumConnection);
}

void TManageLootContainerDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// Replaces everything that belongs to the session; a null session is allowed and leaves the rows
// empty. The old connections go first, so signals from the previous storages can no longer reach
// the dialog while the members change.
void TManageLootContainerDialogController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    m_SessionConnections.disconnectAll();
    // The item list lets go of the old session's sources before m_pSession is replaced. New ones
    // are set further down, and only if there is a session.
    m_pItemList->releaseSourceStorages();
    m_pManagedContainers.reset();
    // A selection begun in the old session must not be answered in the new one, where a late
    // target would otherwise be sent with the old category.
    m_bLootSelectionPending = false;
    m_bObtainSelectionPending = false;
    m_pSession = pSession;
    if (m_pSession) {
        m_pManagedContainers = m_pSession->getManagedContainerStorage();
        if (m_pManagedContainers) {
            using TStorage = quickloot::TManagedContainerStorage;
            m_SessionConnections.add(connect(m_pManagedContainers.get(), &TStorage::managedContainersUpdated, this,
                                             &TManageLootContainerDialogController::onLootContainersUpdated));
            m_SessionConnections.add(connect(m_pManagedContainers.get(), &TStorage::useMainBackpackAsFallbackChanged,
                                             this,
                                             &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        // lootList reads m_pSession, so this can only come after the new session has been
        // assigned.
        if (const auto pList = lootList())
            m_SessionConnections.add(
                connect(pList.get(), &quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput,
                        this, &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        // The loot values and the tracked objects' highlight.
        const auto pManager = m_pSession->getCharacterConfigurationManager();
        m_pItemList->setSourceStorages(m_pSession->getPlayerData(),
                                       makeItemPriceSource(m_pSession->getItemPriceStorage()),
                                       makeItemTrackingSource(pManager.get()), nullptr);
        // Done once the price and tracking sources are in place, so the list is filled with the
        // new session's sources already set.
        refreshItemList();
    }
    // Runs outside the session check on purpose of the null case: with no storage, the rows are
    // all reset to 0.
    onLootContainersUpdated();
}

// Premium time is handled apart from the session and survives setGameSession. The old connection
// is cut before the pointer changes, so a storage that was replaced no longer triggers
// premiumStatusChanged.
void TManageLootContainerDialogController::setPremiumTimeStorage(
    const std::shared_ptr<game::TPremiumTimeStorage>& pStorage)
{
    disconnect(m_PremiumConnection);
    m_pPremiumTime = pStorage;
    if (m_pPremiumTime)
        m_PremiumConnection = connect(m_pPremiumTime.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TManageLootContainerDialogController::premiumStatusChanged);
}

// Looked up anew on each call instead of being cached, so a change of session needs no extra care
// here. Returns null without a session or without a configuration manager, which callers have to
// check.
std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> TManageLootContainerDialogController::lootList() const
{
    const auto pConfiguration = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->quickLootBlackWhitelistStorage() : nullptr;
}

// Without a storage the player counts as not premium.
bool TManageLootContainerDialogController::isPremium() const
{
    return m_pPremiumTime && m_pPremiumTime->isPremium();
}

// Answers 0 when there is no list, so this value alone does not tell whether a list exists.
int TManageLootContainerDialogController::blackWhiteListType() const
{
    const auto pList = lootList();
    return pList ? pList->listMode : 0;
}

QObject* TManageLootContainerDialogController::listItems() const
{
    return m_pItemList.get();
}

bool TManageLootContainerDialogController::useMainBackpackAsFallback() const
{
    return m_pManagedContainers && m_pManagedContainers->useMainBackpackAsFallback();
}

// Compares with the last reported value, so setting what is already reported sends nothing.
void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool use)
{
    // The property follows the server's report, not the click.
    if (use != useMainBackpackAsFallback())
        publishAnswer("the main backpack fallback", std::make_shared<input::TGameActionSetLootContainerFallback>(use));
}

void TManageLootContainerDialogController::setFilterString(const QString& filter)
{
    // Stops here for the same text, which avoids filtering again and keeps a two-way QML binding
    // from echoing the change back.
    if (filter == m_FilterString)
        return;
    m_FilterString = filter;
    m_pItemList->setFilter(filter, TAppearanceTypeListFilter{}, false);
    emit filterStringChanged();
}

// Handles the two actions that open the dialog and the two that report on a target selection;
// other types are ignored. Exceptions are logged here and do not reach the sender of the action.
void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        switch (pGameAction->type()) {
        case input::toNumber(EGameActionType::OpenManageLootContainer):
            showDialog();
            break;
        case input::toNumber(EGameActionType::OpenManageQuickLootDialog):
            // The dialog is shown before the signal is emitted, because on first use showDialog
            // also creates the QML object that is to scroll.
            showDialog();
            emit scrollDown();
            break;
        case input::toNumber(EGameActionType::TargetSelected):
            // Without a pending flag the selection was not started by this dialog, so its target
            // is ignored.
            if (isSelectionPending())
                onTargetSelected(pGameAction);
            break;
        case input::toNumber(EGameActionType::TargetSelectionFinished):
            // The flags are cleared here and not when the target arrives, so TargetSelected has to
            // come before this action. The dialog reappears even if nothing was chosen, provided
            // that its item exists and is hidden. If the notice about an unsuitable container is
            // open, showAgainAfterSelection takes over once that is closed.
            if (isSelectionPending()) {
                m_bLootSelectionPending = false;
                m_bObtainSelectionPending = false;
                if (dialogItem() && !dialogItem()->isVisible() && !m_pInvalidContainerMessage->isShown())
                    show();
            }
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "The loot-container dialog could not handle game action" << pGameAction->type() << ":" << e.what();
    }
}

// Checks the chosen object and either publishes it for the pending category or shows the notice.
// An action without an object type is dropped silently; a known type in the wrong place, or one
// that is no container, gets the notice.
void TManageLootContainerDialogController::onTargetSelected(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    const auto pSelected = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(pGameAction);
    if (!pSelected || !m_pSession)
        return;
    const auto pLocation = pSelected->getLocation();
    const auto pObject = pSelected->getObject();
    // Casting a null object gives null as well, so the test of pType below also protects the call
    // on pObject that follows it.
    const auto* pType = dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(pObject.get());
    if (!pType || pObject->contextType() != static_cast<qint32>(input::EGameActionContextType::AppearanceType))
        return;
    bool valid = false;
    const auto pAppearances = m_pSession->getAppearancesManager();
    const auto pFactory = m_pSession->getAppearanceInstanceFactory();
    // A missing location is carried as -1, so the comparisons below need no further null check.
    const qint32 locationType = pLocation ? pLocation->contextType() : -1;
    // The object must lie in the inventory, in a container slot or in the depot search's depot
    // list. Any other place, or none, makes the choice invalid.
    const bool validPlace = locationType == static_cast<qint32>(input::EGameActionContextType::Inventory) ||
                            locationType == static_cast<qint32>(input::EGameActionContextType::ContainerWithSlot) ||
                            locationType == static_cast<qint32>(input::EGameActionContextType::DepotSearchDepotItem);
    // A type the appearances do not know is no container.
    if (validPlace && pFactory &&
        (!pAppearances ||
         pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, pType->appearanceTypeID()))) {
        // Reached only after the existence check above, which is skipped if there is no
        // appearances manager.
        const auto& type = pFactory->getAppearanceType(appearances::EAppearanceKind::Object, pType->appearanceTypeID());
        // Being a container is not enough: a corpse that is also a container type is still
        // refused.
        valid = type.isContainer() && !type.isCorpse();
    }
    // Nothing is published on this path and the pending flags stay set. They are cleared when the
    // selection finishes or the notice is closed.
    if (!valid) {
        m_pInvalidContainerMessage->showMessage(qtTrId("managecontainer_invalid_container_caption"),
                                                qtTrId("managecontainer_invalid_container_text"),
                                                TMessageDialogButton::okButtonsReportingCancel());
        return;
    }
    // The category was stored by startSelection, as the target action itself does not name one.
    // The same call set exactly one of the two flags, which decides the kind of action sent.
    const auto category = static_cast<qint32>(m_PendingCategory);
    if (m_bLootSelectionPending)
        publishAnswer("a container chosen",
                      std::make_shared<input::TGameActionSelectLootContainer>(category, pLocation, pObject));
    else if (m_bObtainSelectionPending)
        publishAnswer("a container chosen",
                      std::make_shared<input::TGameActionSelectObtainContainer>(category, pLocation, pObject));
}

// Clears the flags itself, so the dialog returns in a consistent state whether the notice closes
// before or after the selection ends. Without a created dialog item there is nothing to show.
void TManageLootContainerDialogController::showAgainAfterSelection()
{
    m_bLootSelectionPending = false;
    m_bObtainSelectionPending = false;
    if (dialogItem())
        show();
}

void TManageLootContainerDialogController::showDialog()
{
    try {
        // The QML object is created on first use and kept for later calls. If creation throws,
        // show is skipped and the failure is only logged.
        if (!dialogItem())
            createQmlObject();
        show();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The loot-container dialog could not be shown:" << e.what();
    }
}

void TManageLootContainerDialogController::closeDialog()
{
    close();
}

void TManageLootContainerDialogController::closeButtonClicked()
{
    close();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    // Only opens the store. The premium state shown here changes when the premium storage signals
    // it.
    publishAnswer("getting premium", std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    try {
        // The mode only picks the wording of the question. Nothing is cleared until the player
        // accepts, and if there is no list by then, accepting does nothing.
        const bool whitelist = blackWhiteListType() == quickloot::TQuickLootBlackWhitelistStorage::whitelistMode;
        m_pClearConfirmation->showMessage(qtTrId(whitelist ? "managecontainer_confirm_clear_whitelist_caption"
                                                           : "managecontainer_confirm_clear_blacklist_caption"),
                                          qtTrId(whitelist ? "managecontainer_confirm_clear_whitelist_text"
                                                           : "managecontainer_confirm_clear_blacklist_text"),
                                          TMessageDialogButton::okCancelButtons());
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The loot list clear confirmation could not be shown:" << e.what();
    }
}

// Switches between black and white list. The mode is a plain public member, so the check for a
// known value has to happen here, before it is written.
void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int NewListMode)
{
    const auto pList = lootList();
    if (!pList)
        return;
    if (NewListMode != quickloot::TQuickLootBlackWhitelistStorage::blacklistMode &&
        NewListMode != quickloot::TQuickLootBlackWhitelistStorage::whitelistMode) {
        qCWarning(lcGameWindowController) << "Loot list mode" << NewListMode << "does not exist";
        return;
    }
    if (NewListMode != pList->listMode) {
        // Written before the signal is emitted, because listeners, this dialog among them, read
        // the mode and the active list again in response.
        pList->listMode = NewListMode;
        emit pList->configurationChangedFromUserInput();
    }
    // Also reached when the requested mode is already active; no signal is sent then, but the view
    // is still rebuilt.
    refreshItemList();
}

void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    // Opens the cyclopedia and leaves the list itself untouched.
    publishAnswer("adding to the loot list", std::make_shared<input::TGameActionOpenCyclopedia>(0));
}

void TManageLootContainerDialogController::removeItemFromList(int AppearanceTypeIDRaw)
{
    // QML delivers an int while type ids have 16 bits, so higher bits are cut off: 65537 would
    // remove type 1.
    if (const auto pList = lootList())
        pList->remove(static_cast<quint16>(AppearanceTypeIDRaw));
}

void TManageLootContainerDialogController::showItemDetails(int AppearanceTypeIDRaw)
{
    // Narrowed to 16 bits first, so that the shift below moves a plain type id. Type 100 is passed
    // on as 100 << 16, which is 6553600, with the lower 16 bits zero.
    const auto typeId = static_cast<qint32>(static_cast<quint16>(AppearanceTypeIDRaw));
    publishAnswer("an object's details", std::make_shared<input::TGameActionOpenCyclopedia>(0, typeId << 16));
}

void TManageLootContainerDialogController::onPremiumTimeChanged()
{
    emit premiumStatusChanged();
}

void TManageLootContainerDialogController::onLootContainersUpdated()
{
    // Works on a local copy, so a handler reacting to a row's signals cannot invalidate the
    // lookup. Without a storage the map is empty, and the loop then clears the rows.
    const auto containers = m_pManagedContainers ? m_pManagedContainers->managedContainers()
                                                 : quickloot::TManagedContainerStorage::TManagedContainers{};
    for (const auto& pRow : m_Rows) {
        const auto found = containers.find(pRow->category());
        // The first id is the loot container and the second the obtain container. A category that
        // is not in the map gets 0 for both, so a container that was cleared also disappears from
        // its row.
        const auto ids = found == containers.end() ? std::pair<std::uint16_t, std::uint16_t>{0, 0} : found->second;
        pRow->setLootContainerTypeId(ids.first);
        pRow->setObtainContainerTypeId(ids.second);
    }
}

// Begins the selection for one category; loot decides which of the two containers is meant.
// Exactly one flag ends up set, and a new request replaces one that is still pending.
void TManageLootContainerDialogController::startSelection(appearances::EObjectCategory category, bool loot)
{
    m_bLootSelectionPending = loot;
    m_bObtainSelectionPending = !loot;
    m_PendingCategory = category;
    // Hidden and not closed, since the end of the selection looks for an existing but invisible
    // item to show again. Flags and category are set before the action is published, so an answer
    // that arrives during that call already finds them.
    hide();
    publishAnswer("choosing a container", std::make_shared<input::TGameActionStartTargetSelection>());
}

void TManageLootContainerDialogController::onRequestSelectLootContainer(appearances::EObjectCategory Category)
{
    startSelection(Category, true);
}

// The clear and open requests need no target, so they are published at once and the dialog stays
// visible.
void TManageLootContainerDialogController::onRequestClearLootContainer(appearances::EObjectCategory Category)
{
    publishAnswer("clearing a loot container",
                  std::make_shared<input::TGameActionClearLootContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(appearances::EObjectCategory Category)
{
    publishAnswer("opening a loot container",
                  std::make_shared<input::TGameActionOpenLootContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestSelectObtainContainer(appearances::EObjectCategory Category)
{
    startSelection(Category, false);
}

void TManageLootContainerDialogController::onRequestClearObtainContainer(appearances::EObjectCategory Category)
{
    publishAnswer("clearing an obtain container",
                  std::make_shared<input::TGameActionClearObtainContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestOpenObtainContainer(appearances::EObjectCategory Category)
{
    publishAnswer("opening an obtain container",
                  std::make_shared<input::TGameActionOpenObtainContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    // Emptying announces the change itself.
    if (const auto pList = lootList())
        pList->clearActiveList();
}

void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    // The view is rebuilt before the signal goes out, so QML handlers that react to it find the
    // items already matching the new mode.
    refreshItemList();
    emit lootBlackWhitelistChanged();
}

// Rebuilds the visible items from the active list. Without a list or an appearances manager the
// result is empty, which also clears items shown earlier.
void TManageLootContainerDialogController::refreshItemList()
{
    try {
        std::vector<appearances::TAppearanceType> types;
        const auto pList = lootList();
        const auto pAppearances = m_pSession ? m_pSession->getAppearancesManager() : nullptr;
        if (pList && pAppearances) {
            for (const auto typeId : pList->activeList()) {
                // Ids unknown to the appearances are left out of the view only. With 100 and 200
                // in the list and 200 unknown, just 100 is shown, while the stored list keeps
                // both.
                if (pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
                    types.push_back(pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId));
            }
        }
        // The model is touched only after all types have been collected, so an exception in the
        // loop leaves the previous items on display. Invalidating comes last, so that it covers
        // both the new types and the acceptance setting.
        m_pItemList->setAppearanceTypes(types);
        m_pItemList->setAcceptWithoutFilter(true);
        m_pItemList->invalidate();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The loot list could not be shown:" << e.what();
    }
}

} // namespace orvan::gamewindow
