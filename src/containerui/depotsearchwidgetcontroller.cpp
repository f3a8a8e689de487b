/*
 * Drives the depot search widget, which shows either a searchable list of item types or the places
 * where one searched type is stored. Filter choices from QML are kept as indices, turned into one
 * filter object and applied to the search proxy. Choosing an item publishes a search action; the
 * answer arrives through the session's detail list storage, whose change signal refills the stash,
 * depot and inbox models. A searched type id of 0 there means that the type list is showing.
 * Clicks, drags and hovering on result slots are mapped to game actions by one shared candidate
 * lookup.
 */
#include "containerui/depotsearchwidgetcontroller.h"
#include "containerui/stashmenu.h"

#include "container/analysersources.h"
#include "game/characterconfigurationmanager.h"

#include "appearances/appearancesmanager.h"
#include "config/sidebaroptions.h"
#include "container/appearancelistmodels.h"
#include "container/containergameactionprovider.h"
#include "container/marketcategories.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/containergameactions.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <exception>

namespace orvan::gamewindow {

namespace {

using input::EGameActionType;
using TRegion = TMouseCursorController::EMouseCursorRegion;

// QML passes these as StorageLocation. The range checks below compare against the first and the
// last of them, so the values have to stay contiguous and in this order.
constexpr int depotLocation = 0;
constexpr int stashLocation = 1;
constexpr int inboxLocation = 2;
// A numbering of its own for the retrieve action: the depot is 0 as a location but 1 as a source,
// while the inbox is 2 in both.
constexpr int retrieveSourceDepot = 1;
constexpr int retrieveSourceInbox = 2;
// The tier travels in the low byte, its presence in this bit.
constexpr quint16 tierPresent = 0x100;

// The container entries without the open entry: a depot piece opens nowhere.
const std::vector<qint32>& depotSlotMenuTypes()
{
    // Built on the first call and then shared by reference. Depot and inbox slots use it, while
    // stash slots take stashEntryMenuTypes().
    static const std::vector<qint32> types{9,  11,  242, 3, 4,   27,  28,  12, 20,  21,  1,   29, 22,
                                           23, 144, 271, 1, 246, 255, 256, 1,  267, 264, 265, 1,  153};
    return types;
}

quint16 tierValue(const std::optional<std::uint8_t>& tier)
{
    // The extra bit keeps tier 0 apart from no tier: tier 3 becomes 0x103, tier 0 becomes 0x100
    // and a missing tier becomes 0.
    return tier ? static_cast<quint16>(tierPresent | *tier) : 0;
}

std::shared_ptr<input::IGameAction> firstOfType(const std::vector<std::shared_ptr<input::IGameAction>>& actions,
                                                EGameActionType type)
{
    // The first match in the provider's order wins. Null entries are skipped, and a null result
    // tells the caller that the slot does not offer this action.
    for (const auto& pAction : actions) {
        if (pAction && pAction->type() == input::toNumber(type))
            return pAction;
    }
    return nullptr;
}

} // namespace

TDepotSearchWidgetController::TDepotSearchWidgetController(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerWithFocusHandling(QUrl(qmlUrl), pGameWindowQuickItem, pEngine,
                                                std::move(pEventFilterManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAllCategory(std::make_shared<TQmlObjectCategory>(allCategories))
    , m_pSearchProxy(std::make_unique<TAppearanceTypeListModelSortFilterProxy>(true, true, false, pClientOptions))
    , m_pStashProxy(std::make_unique<TAppearanceTypeListModelSortFilterProxy>(false, true, false, pClientOptions))
    , m_pDepotModel(std::make_unique<TAppearanceInstanceListModel>(pClientOptions, 32, false))
    , m_pInboxModel(std::make_unique<TAppearanceInstanceListModel>(pClientOptions, 32, false))
{
    m_Categories = market::sortedMarketCategories();
    // The list holds plain pointers, so m_pAllCategory has to live as long as the list does.
    // Standing in front gives it index 0, which onNpcFilterWasSelected looks up again.
    m_Categories.prepend(m_pAllCategory.get());
    // No filter is ever set on the stash proxy in this class, so it has to let its rows through
    // without one.
    m_pStashProxy->setAcceptWithoutFilter(true);
    m_pStashProxy->invalidate();
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue(static_cast<QObject*>(this)));
    // The proxy's signal serves two purposes: this connection tells QML that the property changed,
    // the next one stores the new value in the sidebar options.
    connect(m_pSearchProxy.get(), &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::showLockerOnlyChanged);
    connect(m_pSearchProxy.get(), &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::saveWidgetOptions);
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setVisible(true);
    takeFocus();
    // Nobody outside can be connected while the constructor runs, so the request waits for the
    // event loop. With this object as the context, the call is dropped if the widget is destroyed
    // first.
    QTimer::singleShot(0, this, &TDepotSearchWidgetController::requestWidgetControlToTakeFocus);
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    // A widget destroyed under the mouse may get no exit event, so the cursor region entered by
    // emptySlotAreaEntered is left here.
    if (m_bInCursorRegion) {
        if (const auto pCursor = TMouseCursorController::instance())
            pCursor->onExitRegion(TRegion::CONTAINER_NO_DROP);
    }
}

void TDepotSearchWidgetController::updateWithTimestamp(std::int64_t timestamp)
{
    m_pDepotModel->updateWithTimestamp(timestamp);
    m_pInboxModel->updateWithTimestamp(timestamp);
}

QVariant TDepotSearchWidgetController::appearanceTypeListModel() const
{
    // The variant lends a plain pointer; the unique_ptr member stays the owner. The three getters
    // below work the same way.
    return QVariant::fromValue(static_cast<QObject*>(m_pSearchProxy.get()));
}

QVariant TDepotSearchWidgetController::stashAppearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pStashProxy.get()));
}

QVariant TDepotSearchWidgetController::depotAppearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pDepotModel.get()));
}

QVariant TDepotSearchWidgetController::inboxAppearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pInboxModel.get()));
}

void TDepotSearchWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Exceptions must not leave a slot called by Qt, so they end in the log here and in the other
    // handlers. Steps done before the throw stay done.
    try {
        // The old session is cut off first, so none of its signals can arrive while the members
        // and models below are being replaced.
        m_SessionConnections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pSidebarOptions.reset();
        m_pDetailList.reset();
        // The models let go of the old session's storages here and get new ones further down.
        // Without a new session they stay released.
        m_pSearchProxy->releaseSourceStorages();
        m_pStashProxy->releaseSourceStorages();
        m_pDepotModel->releaseSourceStorages();
        m_pInboxModel->releaseSourceStorages();

        // The trader list's first entry is a plain text, as the server
        // names traders in English.
        QStringList traders{QStringLiteral("All Traders")};
        const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
        if (pAppearances) {
            for (const auto& name : appearances::getDepotSearchTraderNames(*pAppearances))
                traders << name;
        }
        // The signal below is sent even if the names are the same. Entry 0 is the text for all
        // traders, which is why buildTypeFilter treats just the indices above 0 as a trader.
        if (traders != m_AvailableTraders)
            m_AvailableTraders = traders;
        emit availableNPCsChanged();

        if (m_pGameSession) {
            if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
                m_pSidebarOptions = pConfiguration->sidebarOptions();
            if (m_pSidebarOptions) {
                m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                                 &config::TSidebarOptions::depotSearchWidgetOptionsChanged, this,
                                                 &TDepotSearchWidgetController::onWidgetOptionsChanged));
                // The connection reports later changes only, so the options already stored are
                // applied once by hand.
                onWidgetOptionsChanged();
            }
            std::vector<appearances::TAppearanceType> types;
            if (pAppearances) {
                for (const auto& type : pAppearances->getCyclopediaAppearanceTypes()) {
                    // A type gets a row of its own only if it is its own cyclopedia type. Type 100
                    // pointing to 100 is listed; type 101 pointing to 100, or a type without an
                    // entry, is not.
                    if (type.cyclopediaType() && *type.cyclopediaType() == type.id())
                        types.push_back(type);
                }
            }
            const auto rows =
                appearances::expandObjectsByTier(types, appearances::upgradeTierLists(m_pGameSession.get()));
            m_pSearchProxy->sourceListModel().setItems(rows);
            m_pSearchProxy->invalidate();
            const auto pManager = m_pGameSession->getCharacterConfigurationManager();
            const auto pPrices = makeItemPriceSource(m_pGameSession->getItemPriceStorage());
            const auto pTracking = makeItemTrackingSource(pManager.get());
            // The search list takes its counts from the session's object count storage, whereas
            // the stash list below takes them from the detail list. Each proxy thus counts for its
            // own view.
            m_pSearchProxy->setSourceStorages(m_pGameSession->getPlayerData(), pPrices, pTracking,
                                              m_pGameSession->getObjectCountStorage());
            m_pDetailList = m_pGameSession->getDepotSearchDetailListStorage();
            if (m_pDetailList) {
                m_SessionConnections.add(connect(m_pDetailList.get(),
                                                 &container::TDepotSearchDetailListStorage::detailListChanged, this,
                                                 &TDepotSearchWidgetController::onDetailListChanged));
                m_pStashProxy->setSourceStorages(m_pGameSession->getPlayerData(), pPrices, pTracking,
                                                 m_pDetailList->getStashCountStorage());
            }
            m_pDepotModel->setSourceStorages(pPrices, nullptr);
            m_pInboxModel->setSourceStorages(pPrices, nullptr);
        } else {
            m_pSearchProxy->sourceListModel().setItems({});
            m_pSearchProxy->invalidate();
            m_pDepotModel->setItems({});
            m_pInboxModel->setItems({});
        }
        // The tier and classification choice stays off until a category with classified types or a
        // name search turns it on.
        setTierAndClassificationEnabled(false);
        // Called without a session too: the missing detail list then yields empty rows, which
        // clears the stash, depot and inbox lists.
        onDetailListChanged();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search could not take the game session:" << e.what();
    }
}

void TDepotSearchWidgetController::setTierAndClassificationEnabled(bool enabled)
{
    // The flag is set before the signals because availableTiers and availableClassifications
    // compute their lists from it when QML reads them again.
    m_bTierAndClassificationEnabled = enabled;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

void TDepotSearchWidgetController::onDetailListChanged()
{
    try {
        // The three lists start empty and are always handed on, so a missing session or detail
        // list clears the view instead of leaving old rows.
        std::vector<appearances::TAppearanceType> stashRows;
        container::TDepotSearchDetailListStorage::TObjects depot;
        container::TDepotSearchDetailListStorage::TObjects inbox;
        if (m_pGameSession && m_pDetailList) {
            const auto pAppearances = m_pGameSession->getAppearancesManager();
            // The rows need just the type of each key. The counts shown with them come from the
            // count storage that setGameSession gave to the stash proxy.
            for (const auto& [key, count] : m_pDetailList->getStashCounts()) {
                // An id unknown to the appearances has no type object to show, so the entry is
                // logged and left out while the others still appear.
                if (pAppearances && pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId))
                    stashRows.push_back(
                        pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, key.m_TypeId));
                else
                    qCWarning(lcGameWindowController) << "The depot search's stash entry names object type"
                                                      << key.m_TypeId << "which the appearances do not know";
            }
            depot = m_pDetailList->getDepotObjects();
            inbox = m_pDetailList->getInboxObjects();
        }
        m_pStashProxy->setAppearanceTypes(stashRows);
        m_pDepotModel->setItems(depot);
        m_pInboxModel->setItems(inbox);
        emit detailListDataChanged();
        // With no searched type the type list is showing, and the widget takes the keyboard focus
        // for typing a name. With results on screen it gives the focus back, if it holds it.
        if (!m_pDetailList || m_pDetailList->getSearchedTypeID() == 0) {
            takeFocus();
            emit requestWidgetControlToTakeFocus();
        } else if (hasFocus()) {
            releaseFocus();
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search's detail list could not be shown:" << e.what();
    }
}

bool TDepotSearchWidgetController::showDetailList() const
{
    // Type id 0 stands for no search, so a cleared or still empty detail list leads back to the
    // type list.
    return m_pDetailList && m_pDetailList->getSearchedTypeID() != 0;
}

QString TDepotSearchWidgetController::detailListObjectName() const
{
    if (!m_pGameSession || !showDetailList())
        return QString();
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const auto typeId = m_pDetailList->getSearchedTypeID();
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
        return QString();
    return pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId).name();
}

uint TDepotSearchWidgetController::totalCountDepot() const
{
    return m_pDetailList ? m_pDetailList->getDepotObjectCount() : 0;
}

uint TDepotSearchWidgetController::totalCountStash() const
{
    // This counts the entries of the stash list, one per key, and does not add up the amounts
    // stored under them.
    return m_pDetailList ? static_cast<uint>(m_pDetailList->getNumberOfStashCounts()) : 0;
}

uint TDepotSearchWidgetController::totalCountInbox() const
{
    return m_pDetailList ? m_pDetailList->getInboxObjectCount() : 0;
}

QString TDepotSearchWidgetController::totalCountDepotString() const
{
    return ::shared::createNumberSearchAliases(totalCountDepot());
}

QString TDepotSearchWidgetController::totalCountStashString() const
{
    return ::shared::createNumberSearchAliases(totalCountStash());
}

QString TDepotSearchWidgetController::totalCountInboxString() const
{
    return ::shared::createNumberSearchAliases(totalCountInbox());
}

bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    if (!m_pGameSession || !showDetailList())
        return false;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const auto typeId = m_pDetailList->getSearchedTypeID();
    // A type the appearances do not know is not retrieved.
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
        return false;
    // Containers can be found by the search but not retrieved through it.
    return !pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId).isContainer();
}

bool TDepotSearchWidgetController::showLockerOnly() const
{
    return m_pSearchProxy->showLockerOnly();
}

void TDepotSearchWidgetController::setEnableTierSelection(bool enabled)
{
    m_bTierSelectionEnabled = enabled;
    emit enableTierSelectionChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedTier(int index)
{
    // These setters store the index and tell QML, but do not filter. The handlers for a selected
    // filter call them and then apply the filter themselves.
    m_SelectedTierIndex = index;
    emit indexOfSelectedTierChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedClassification(int index)
{
    m_SelectedClassificationIndex = index;
    emit indexOfSelectedClassificationChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedNPC(int index)
{
    m_SelectedTraderIndex = index;
    emit indexOfSelectedNPCChanged();
}

QStringList TDepotSearchWidgetController::availableTiers() const
{
    // The session may be null here; its pointer is passed on as it is. The tiers offered depend on
    // the chosen classification, so a change of that index has to be followed by
    // availableTiersChanged.
    const auto lists = appearances::upgradeTierLists(m_pGameSession.get());
    const auto classification =
        appearances::marketClassFilterSelection(m_bTierAndClassificationEnabled, lists, m_SelectedClassificationIndex);
    return appearances::marketTierFilterTexts(m_bTierSelectionEnabled, lists, classification);
}

QStringList TDepotSearchWidgetController::availableClassifications() const
{
    return appearances::marketClassFilterTexts(m_bTierAndClassificationEnabled,
                                               appearances::upgradeTierLists(m_pGameSession.get()));
}

void TDepotSearchWidgetController::updateTierAndClassificationSelection(int category)
{
    // What counts is whether the category holds a type with a classification; without one both
    // choices are switched off and their indices become -1.
    if (m_pSearchProxy->hasClassifiedTypeInCategory(category)) {
        setTierAndClassificationEnabled(true);
        // Selecting the same category again keeps the player's classification and tier. Going from
        // category 4 to 7 resets both to index 0, while choosing 7 a second time returns here.
        if (category == m_LastCategory)
            return;
        m_bTierSelectionEnabled = true;
        emit enableTierSelectionChanged();
        emit availableClassificationsChanged();
        // The classification index is reset before availableTiersChanged, as the tier list is
        // computed from it.
        m_SelectedClassificationIndex = 0;
        emit indexOfSelectedClassificationChanged();
        emit availableTiersChanged();
        m_SelectedTierIndex = 0;
    } else {
        // Here the members are all set before the first signal, so a listener that reads several
        // properties at once sees a consistent state.
        m_bTierAndClassificationEnabled = false;
        m_bTierSelectionEnabled = false;
        m_SelectedClassificationIndex = -1;
        m_SelectedTierIndex = -1;
        emit enableTierAndClassificationSelectionChanged();
        emit enableTierSelectionChanged();
        emit indexOfSelectedClassificationChanged();
        emit availableClassificationsChanged();
        emit availableTiersChanged();
    }
    // Both branches have set the tier index by now, and QML hears of it after the tier list was
    // announced.
    emit indexOfSelectedTierChanged();
    m_LastCategory = category;
}

TAppearanceTypeFilter TDepotSearchWidgetController::buildTypeFilter(bool filterByLevel, bool filterByVocation,
                                                                    bool oneHanded, bool twoHanded) const
{
    // The order matters: the tier selection is resolved within the classification found first,
    // because the same tier index can mean different things under different classifications.
    const auto lists = appearances::upgradeTierLists(m_pGameSession.get());
    const auto classification =
        appearances::marketClassFilterSelection(m_bTierAndClassificationEnabled, lists, m_SelectedClassificationIndex);
    const auto tier =
        appearances::marketFilterSelection(m_bTierAndClassificationEnabled, lists, classification, m_SelectedTierIndex);
    TAppearanceTypeFilter::TCriterion trader;
    // Index 0 is the entry for all traders and a negative index means no choice; both leave the
    // default criterion. With three entries in the list, index 2 takes the third name, and index 3
    // falls back to the general text.
    if (m_SelectedTraderIndex > 0) {
        trader.m_Kind = 3;
        trader.m_Value = m_SelectedTraderIndex;
        trader.m_Text = m_SelectedTraderIndex < m_AvailableTraders.size() ? m_AvailableTraders.at(m_SelectedTraderIndex)
                                                                          : qtTrId("All Traders");
    }
    TAppearanceTypeFilter filter(filterByLevel, filterByVocation, oneHanded, twoHanded,
                                 {classification.m_Mode, classification.m_Value, classification.m_Text},
                                 {tier.m_Mode, tier.m_Value, tier.m_Text});
    // The constructor takes the classification and tier criteria; the trader goes into the third
    // place of the same array.
    filter.m_Criteria[2] = trader;
    return filter;
}

void TDepotSearchWidgetController::applyFilter(const QString& nameFilter, bool filterByLevel, bool filterByVocation,
                                               bool oneHanded, bool twoHanded, bool showLockerOnly)
{
    const auto filter = buildTypeFilter(filterByLevel, filterByVocation, oneHanded, twoHanded);
    // A typed name takes precedence over the category. With an empty name the filter is applied to
    // the category remembered in m_LastCategory.
    if (!nameFilter.isEmpty())
        m_pSearchProxy->setFilter(nameFilter, filter, showLockerOnly);
    else
        m_pSearchProxy->applyCategoryFilter(m_LastCategory, filter, showLockerOnly);
}

void TDepotSearchWidgetController::requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel,
                                                         bool FilterByVocation, bool OnlyOneHanWeapons,
                                                         bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    try {
        // This runs before the filter is built, since it may reset the classification and tier
        // indices that buildTypeFilter reads.
        updateTierAndClassificationSelection(ClassificationIdentifier);
        m_NameFilter.clear();
        m_pSearchProxy->applyCategoryFilter(
            ClassificationIdentifier,
            buildTypeFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "The depot search could not select category" << ClassificationIdentifier << ":" << e.what();
    }
}

void TDepotSearchWidgetController::requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                     bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons,
                                                     bool ShowLockerOnly)
{
    try {
        m_NameFilter = NameFilter;
        // -1 marks that no category is active. A later choice of any real category therefore
        // differs from it and resets the classification and tier.
        m_LastCategory = -1;
        // A negative index was left by a category without classified types. The name search covers
        // more than that category, so the choices are opened again at index 0; an index already
        // chosen is kept.
        if (m_SelectedClassificationIndex < 0) {
            m_bTierSelectionEnabled = true;
            m_SelectedClassificationIndex = 0;
            m_SelectedTierIndex = 0;
            emit enableTierSelectionChanged();
            emit indexOfSelectedClassificationChanged();
            emit indexOfSelectedTierChanged();
            // The flag has to be on before buildTypeFilter runs below, because the classification
            // and tier selections are computed from it.
            setTierAndClassificationEnabled(true);
        }
        m_pSearchProxy->setFilter(
            NameFilter, buildTypeFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons),
            ShowLockerOnly);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search could not filter by name:" << e.what();
    }
}

bool TDepotSearchWidgetController::hasUpgradeClassification(std::uint16_t typeId) const
{
    // No session, an unknown type and a type without a classification all give false, so callers
    // can drop the tier without checks of their own.
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
        return false;
    return pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId)
        .upgradeClassification()
        .has_value();
}

void TDepotSearchWidgetController::requestItemSelect(int AppearanceId, int UpgradeTier)
{
    // Type ids have 16 bits. A value outside that range changes nothing, so the earlier selection
    // stays.
    if (AppearanceId < 0 || AppearanceId > 0xFFFF)
        return;
    m_SelectedTypeId = static_cast<std::uint16_t>(AppearanceId);
    // The tier is cleared first so that the previous item's tier cannot stick to the new one. It
    // is set again only for a classified type: tier 2 is kept there, while -1 or an unclassified
    // type leaves it empty.
    m_SelectedTier.reset();
    if (m_pGameSession && UpgradeTier >= 0 && UpgradeTier <= 0xFF && hasUpgradeClassification(m_SelectedTypeId))
        m_SelectedTier = static_cast<std::uint8_t>(UpgradeTier);
}

void TDepotSearchWidgetController::requestItemChosen(int AppearanceId, int UpgradeTier)
{
    // requestSearch reads the type and tier from the members that this call writes, so the order
    // cannot be swapped.
    requestItemSelect(AppearanceId, UpgradeTier);
    requestSearch();
}

void TDepotSearchWidgetController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
                                                                     bool FilterByLevel, bool FilterByVocation,
                                                                     bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                     bool ShowLockerOnly)
{
    try {
        // The index is stored first, as the classification selection below is computed from the
        // member.
        setIndexOfSelectedClassification(SelectedIndex);
        const auto classification = appearances::marketClassFilterSelection(
            m_bTierAndClassificationEnabled, appearances::upgradeTierLists(m_pGameSession.get()),
            m_SelectedClassificationIndex);
        // Tiers can be chosen for all classifications together or for a single one. Any other mode
        // switches the tier choice off and sets its index to -1.
        const bool withTiers = classification.m_Mode == appearances::TMarketFilterValue::All ||
                               classification.m_Mode == appearances::TMarketFilterValue::One;
        m_bTierSelectionEnabled = withTiers;
        // A new classification has its own tier list, so the old tier index would point to a
        // different entry; it starts again at 0.
        m_SelectedTierIndex = withTiers ? 0 : -1;
        emit enableTierSelectionChanged();
        emit availableTiersChanged();
        emit indexOfSelectedTierChanged();
        applyFilter(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                    ShowLockerOnly);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search could not filter by classification:" << e.what();
    }
}

void TDepotSearchWidgetController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                           bool FilterByVocation, bool OnlyOneHandWeapons,
                                                           bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    try {
        // The classification stays as it is, and buildTypeFilter resolves the new index within it.
        setIndexOfSelectedTier(SelectedIndex);
        applyFilter(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                    ShowLockerOnly);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search could not filter by tier:" << e.what();
    }
}

void TDepotSearchWidgetController::onNpcFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                          bool FilterByVocation, bool OnlyOneHandWeapons,
                                                          bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    try {
        setIndexOfSelectedNPC(SelectedIndex);
        // With neither a category nor a name there is nothing the trader filter could narrow down,
        // so the search falls back to the category for everything and asks QML to highlight it in
        // the list.
        if (m_LastCategory == -1 && NameFilter.isEmpty()) {
            updateTierAndClassificationSelection(allCategories);
            emit categoryListSelectionRequest(static_cast<int>(m_Categories.indexOf(m_pAllCategory.get())));
        }
        applyFilter(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                    ShowLockerOnly);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The depot search could not filter by trader:" << e.what();
    }
}

void TDepotSearchWidgetController::onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw,
                                                         int KeyboardModifiersRaw)
{
    try {
        // The range check has to come before the cast to 16 bits, which would turn 65536 into 0.
        if (!m_pGameSession || !m_pMouseMapper || AppearanceId < 0 || AppearanceId > 0xFFFF)
            return;
        const auto pProvider = m_pGameSession->getContainerGameActionProvider();
        if (!pProvider)
            return;
        container::TObjectTypeRecord record;
        record.m_TypeId = static_cast<std::uint16_t>(AppearanceId);
        // Without a usable tier the record keeps its default tier fields and describes the type
        // alone.
        if (UpgradeTier >= 0 && UpgradeTier <= 0xFF && hasUpgradeClassification(record.m_TypeId)) {
            record.m_HasTier = 1;
            record.m_Tier = static_cast<std::uint8_t>(UpgradeTier);
        }
        // The mapper settles what the click means among the type's actions. The result goes out
        // through publishGameAction, so this widget carries nothing out itself.
        actOnMouseClick(*m_pMouseMapper, input::EMouseInputArea::DEPOT_SEARCH_RESULT, MouseButtonRaw,
                        KeyboardModifiersRaw, pProvider->getObjectTypeGameActions(record), stashEntryMenuTypes(),
                        [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(pAction); });
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A click on searched type" << AppearanceId << "failed:" << e.what();
    }
}

void TDepotSearchWidgetController::requestSearch()
{
    // Type id 0 means that no item has been selected yet.
    if (m_SelectedTypeId == 0)
        return;
    // The tier is packed by tierValue: a selected tier 2 is sent as 0x102, and no tier as 0.
    emit publishGameAction(
        std::make_shared<input::TGameActionRequestSearchTypeInDepot>(m_SelectedTypeId, tierValue(m_SelectedTier)));
}

void TDepotSearchWidgetController::requestRefresh()
{
    // The request names no type, unlike the one in requestSearch.
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::RequestDepotSearch));
}

void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeID)
{
    if (!m_pDetailList || TypeID < 0 || TypeID > 0xFFFF)
        return;
    const auto& counts = m_pDetailList->getStashCounts();
    // The lookup uses 0 as the second part of the key, so an entry with another value there is not
    // found and nothing is published.
    const auto found = counts.find({static_cast<std::uint16_t>(TypeID), 0});
    if (found == counts.end())
        return;
    // The inner action carries the type and the stored count. It is not published itself but
    // wrapped in the action that opens the retrieve dialog.
    emit publishGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
        std::make_shared<input::TGameActionStashRetrieve>(static_cast<quint16>(TypeID), found->second, 1)));
}

void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    if (!m_pGameSession || !m_pDetailList || StorageLocation < depotLocation || StorageLocation > inboxLocation)
        return;
    const auto tier = m_pDetailList->getSearchedTier();
    // Type and tier come from the detail list and not from m_SelectedTypeId, since the selection
    // may have moved on while the results on screen still belong to the earlier search.
    emit publishGameAction(std::make_shared<input::TGameActionDepotSearchRetrieve>(
        m_pDetailList->getSearchedTypeID(), tier.m_HasTier ? tierValue(tier.m_Tier) : quint16{0},
        StorageLocation == inboxLocation ? retrieveSourceInbox : retrieveSourceDepot));
}

std::vector<std::shared_ptr<input::IGameAction>> TDepotSearchWidgetController::slotCandidates(int location,
                                                                                              int slot) const
{
    // Clicking, hovering, dragging and target choice all get their actions from this lookup. An
    // empty result stands for a slot that offers nothing.
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider)
        return {};
    // The provider numbers the two lists in its own way, 0 for the depot and 1 for the inbox, so
    // the location cannot be passed through.
    if (location == depotLocation)
        return pProvider->getDepotSearchGameActions(0, slot);
    if (location == inboxLocation)
        return pProvider->getDepotSearchGameActions(1, slot);
    // The stash shows one searched type instead of slots, so the slot number is ignored and the
    // type's own actions are offered.
    if (location == stashLocation && m_pDetailList)
        return pProvider->getStashObjectGameActions(m_pDetailList->getSearchedTypeID(), 1);
    return {};
}

void TDepotSearchWidgetController::slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    try {
        if (!m_pGameSession || !m_pMouseMapper || StorageLocation < depotLocation || StorageLocation > inboxLocation)
            return;
        // Stash entries have their own input area and menu, so the same mouse button can lead to a
        // different action than on a depot or inbox slot.
        const bool stash = StorageLocation == stashLocation;
        actOnMouseClick(*m_pMouseMapper, stash ? input::EMouseInputArea::STASH : input::EMouseInputArea::OBJECT_SLOT,
                        MouseButtonRaw, KeyboardModifiersRaw, slotCandidates(StorageLocation, SlotIDRaw),
                        stash ? stashEntryMenuTypes() : depotSlotMenuTypes(),
                        [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(pAction); });
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A click on depot search slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotIDRaw)
{
    try {
        // The slot is remembered so that slotExited can tell a late exit from a current one.
        m_HoveredLocation = StorageLocation;
        m_HoveredSlot = SlotIDRaw;
        // The region is entered before its cursor is set below; if the mouse is already inside,
        // the call does nothing.
        emptySlotAreaEntered();
        const auto pCursor = TMouseCursorController::instance();
        if (!pCursor)
            return;
        TMouseCursorController::EMouseCursorKind kind = TMouseCursorController::EMouseCursorKind::DEFAULT;
        // Stash slots keep the default cursor. For the others the cursor previews what a left
        // click would do with the keys held at this moment.
        if (m_pGameSession && m_pMouseMapper && StorageLocation != stashLocation) {
            const auto candidates = slotCandidates(StorageLocation, SlotIDRaw);
            if (const auto pAction = m_pMouseMapper->gameActionFor(
                    input::EMouseInputArea::OBJECT_SLOT, Qt::LeftButton,
                    static_cast<int>(QGuiApplication::queryKeyboardModifiers()), candidates))
                kind = TMouseCursorController::cursorShapeForGameAction(pAction);
        }
        pCursor->setRegionCursor(TRegion::CONTAINER_NO_DROP, kind);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Entering depot search slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TDepotSearchWidgetController::slotExited(int StorageLocation, int SlotIDRaw)
{
    // The exit may arrive after the next slot was entered. If slot 5 follows slot 4 and then 4
    // reports its exit, the fields still name 5 and are kept.
    if (m_HoveredLocation == StorageLocation && m_HoveredSlot == SlotIDRaw) {
        m_HoveredLocation = -1;
        m_HoveredSlot = -1;
    }
    emptySlotAreaExited();
}

void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    // The flag pairs each entry with one exit, however often QML reports slots and empty areas in
    // between.
    if (m_bInCursorRegion)
        return;
    if (const auto pCursor = TMouseCursorController::instance()) {
        // Set only when a cursor controller exists, so no exit is sent for an entry that never
        // happened.
        m_bInCursorRegion = true;
        pCursor->onEnterRegion(TRegion::CONTAINER_NO_DROP);
    }
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (!m_bInCursorRegion)
        return;
    // Cleared even without a cursor controller, so that the next entry registers anew.
    m_bInCursorRegion = false;
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(TRegion::CONTAINER_NO_DROP);
}

void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource)
{
    try {
        if (!m_pGameSession)
            return;
        // The cast yields null both when the slot offers no move and when the action is of another
        // class; either way no drag starts.
        const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(
            firstOfType(slotCandidates(StorageLocation, SlotIDRaw), EGameActionType::MoveObject));
        // The drag controller is found through the engine's root context, so without an engine
        // there is no dragging.
        TDragAndDropController* pDragAndDrop =
            qmlEngine() ? TDragAndDropController::fromQmlContext(qmlEngine()->rootContext()) : nullptr;
        if (pMove && pDragAndDrop)
            pDragAndDrop->startDrag(pSource, pMove);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A drag from depot search slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotIDRaw)
{
    try {
        if (!m_pGameSession)
            return;
        // When the slot offers no such action, the choice is ignored and nothing is published.
        if (const auto pAction =
                firstOfType(slotCandidates(StorageLocation, SlotIDRaw), EGameActionType::TargetSelected))
            emit publishGameAction(pAction);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "A target choice on depot search slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TDepotSearchWidgetController::onRequestClose()
{
    // The height the player left it at is kept for the next search.
    saveWidgetOptions();
    // The closing is published before the widget reports itself closed.
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::DepotSearchClosed));
    emit widgetClosed();
    if (m_pGameSession) {
        // These are the counts the search proxy was given, so closing the search also empties them
        // for other readers of the session's storage.
        if (const auto pCounts = m_pGameSession->getObjectCountStorage())
            pCounts->clearObjectCounts();
    }
}

void TDepotSearchWidgetController::onLevelUpClicked()
{
    // The request goes out before the local results are cleared, and it does not depend on them.
    requestRefresh();
    if (m_pDetailList)
        m_pDetailList->clear();
}

void TDepotSearchWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TDepotSearchWidgetOptions options;
    // The height of the opened content is stored along with the maximized state, so a minimized
    // widget can get its former size back.
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.showLockerOnly = m_pSearchProxy->showLockerOnly();
    m_pSidebarOptions->setDepotSearchWidgetOptions(options);
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const auto options = m_pSidebarOptions->getDepotSearchWidgetOptions();
    // The height is applied before the signal below, because that signal triggers
    // saveWidgetOptions, which reads the height back and stores it.
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    // The comparison ends the circle of saving, change signal and applying: once the proxy holds
    // the stored value, no further signal is sent from here.
    if (options.showLockerOnly != m_pSearchProxy->showLockerOnly()) {
        // The value is set before the signal, as saveWidgetOptions runs from that signal and would
        // otherwise write the old value back.
        m_pSearchProxy->setShowLockerOnly(options.showLockerOnly);
        emit m_pSearchProxy->showLockerOnlyChanged();
        m_pSearchProxy->invalidate();
    }
}

} // namespace orvan::gamewindow
