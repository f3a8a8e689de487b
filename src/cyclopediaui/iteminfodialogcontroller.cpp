/*
 * Runs the item page of the cyclopedia: a filtered list of object types, the details of the
 * selected one, and the player's price, tracking and quick-loot choices for it. A selection first
 * shows a placeholder and the NPC offers known locally, while a timer spaces out the request whose
 * reply brings the details. The selected type is the state that nearly everything here reads, with
 * 0 standing for no selection. The choices live in storages of the character's configuration,
 * which may be absent or not yet loaded. Connections are made when the tab is shown and dropped
 * when it is hidden.
 */
#include "cyclopediaui/iteminfodialogcontroller.h"

#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/lootblackwhitelist.h"
#include "container/analysersources.h"
#include "container/appearancelistmodels.h"
#include "container/marketcategories.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>
#include <set>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcItemInfo, "orvan.gamewindow.iteminfo")

// The party states of a member or the leader, with or without shared
// experience.
constexpr std::uint8_t firstPartyState = 3;
constexpr std::uint8_t lastPartyState = 10;
// The leader's prices count in the party hunt analyser.
constexpr std::uint32_t leaderPriceMode = 1;

// Stands in for the server's answer: one detail row that says the item is loading, shown from the
// selection until the reply arrives.
game::TInspectObjectData loadingRecord()
{
    game::TInspectObjectData record;
    record.m_Details.emplace_back(qtTrId("status"), qtTrId("iteminfo_loading_second_column"));
    return record;
}

} // namespace

// m_pOptions takes a copy because the list is given pOptions by move. The copy has to happen
// first, and that is settled by the order in which the class declares the two members, not by the
// order written here.
TItemInfoDialogController::TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                                     std::shared_ptr<config::TClientOptions> pOptions, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pAppearances(std::move(pAppearances))
    , m_pOptions(pOptions)
    , m_pItemList(std::make_unique<TAppearanceTypeListModelSortFilterProxy>(false, true, false, std::move(pOptions)))
    , m_pClock(std::make_shared<::shared::TClockService>())
{
    // The unique_ptr owns the list. Without this mark the QML engine might claim the object once
    // the page has received it, and delete it a second time.
    QQmlEngine::setObjectOwnership(m_pItemList.get(), QQmlEngine::CppOwnership);
    m_InspectTimer.setSingleShot(true);
    connect(&m_InspectTimer, &QTimer::timeout, this, &TItemInfoDialogController::onInspectRequestTimeoutReached);
    // Starting from the present makes a selection right after construction wait the full spacing,
    // as if a request had just been sent.
    m_LastInspectRequestMs = nowMs();
}

TItemInfoDialogController::~TItemInfoDialogController()
{
    m_Connections.disconnectAll();
    // Written directly, so that just itemSelectedChanged goes out. The setSelectedType(0) inside
    // resetSelection then finds no change and sends none of its signals.
    m_SelectedType = 0;
    emit itemSelectedChanged();
    resetSelection();
    // resetSelection has just installed a fresh loading record, and this is the one deleted here.
    // The record shown before it was already handed to deleteLater.
    delete m_pInspectData;
    m_pInspectData = nullptr;
}

qint64 TItemInfoDialogController::nowMs() const
{
    // Whole milliseconds, rounded down: 1999999 ns gives 1. The values are compared with one
    // another, so their starting point does not matter.
    return m_pClock->getNanoseconds() / 1000000;
}

void TItemInfoDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The tab is hidden and the list lets go of its storages while the old session is still held;
    // the new one is stored after that.
    hideDialogTab();
    m_pItemList->releaseSourceStorages();
    m_pSession = std::move(pSession);
    std::vector<appearances::TAppearanceType> types;
    if (m_pAppearances) {
        // The types a player can look up: those of the market, of the NPCs'
        // offers and of the cyclopedia.
        m_pAppearances->forEachAppearanceType([&types](const appearances::TAppearanceType& type) {
            if (type.kind() != appearances::EAppearanceKind::Object)
                return false;
            // One of the three grounds is enough. The last one takes a type that is its own
            // cyclopedia entry: type 200 pointing to 200 qualifies, while type 100 pointing to 200
            // needs market or NPC data to be listed.
            if (type.marketProperties() || type.npcTradeData() || type.cyclopediaType() == type.id())
                types.push_back(type);
            return true;
        });
    }
    // Without appearances the list is set to empty rather than left with the previous types.
    m_pItemList->setAppearanceTypes(types);
    if (m_pSession)
        giveItemListItsSources();
    m_ClassificationSelectionEnabled = false;
    emit enableTierAndClassificationSelectionChanged();
}

void TItemInfoDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime)
{
    // The signal of the storage is connected in showDialogTab, so a storage set here is listened
    // to from the next showing on.
    m_pPremiumTime = std::move(pPremiumTime);
    emit premiumTimeChanged();
}

void TItemInfoDialogController::giveItemListItsSources()
{
    // Expects a session, which both callers check first. The configuration manager may be missing,
    // and the two source makers then receive a null pointer.
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    m_pItemList->setSourceStorages(m_pSession->getPlayerData(), makeItemPriceSource(pManager.get()),
                                   makeItemTrackingSource(pManager.get()), m_pSession->getObjectCountStorage());
}

void TItemInfoDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcItemInfo, "showing the item tab", [&] {
        // Hiding first removes the connections of an earlier showing. Otherwise a second call
        // would connect everything twice and run each slot twice per signal.
        hideDialogTab();
        // Filled at the first showing and kept from then on. restoreContext looks up its category
        // rows in this list, so it finds none before that.
        if (m_Categories.isEmpty())
            m_Categories = market::sortedMarketCategories();
        if (m_pSession) {
            if (const auto pHandler = m_pSession->getGameProtocolMessageHandler())
                m_Connections.add(connect(pHandler.get(), &game::TGameProtocolMessageHandler::inspectObjectDataReceived,
                                          this, &TItemInfoDialogController::onInspectObjectDataReceived));
            const auto pManager = m_pSession->getCharacterConfigurationManager();
            if (pManager) {
                m_Connections.add(connect(pManager.get(),
                                          &config::TCharacterConfigurationManager::configurationChangedFromUserInput,
                                          this, &TItemInfoDialogController::onCharacterConfigurationChanged));
                if (const auto pPrices = pManager->itemPriceStorage())
                    m_Connections.add(connect(pPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
                                              this, &TItemInfoDialogController::lootValueChanged));
            }
            // Called by hand because changes made while the tab was hidden had no connection to
            // arrive by. It does nothing until the configuration is loaded.
            onCharacterConfigurationChanged();
            // Hiding has released the list's storages, so they are handed over again at each
            // showing.
            giveItemListItsSources();
        }
        if (m_pPremiumTime) {
            m_Connections.add(connect(m_pPremiumTime.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TItemInfoDialogController::premiumTimeChanged));
            emit premiumTimeChanged();
        }
        // The flag comes first because the class texts are computed from it. The index follows
        // once the page has been told to read the texts again; -1 means that no row is chosen.
        setClassificationSelection(false);
        emit availableClassificationsChanged();
        setIndexOfSelectedClassification(-1);
    });
}

void TItemInfoDialogController::onDialogTabHidden()
{
    // Sent before anything is reset, so the page can let go of the controller and is not led
    // through the emptied values.
    emit disconnectFromControllerRequest();
    m_Connections.disconnectAll();
    m_pItemList->resetFilter();
    m_pItemList->releaseSourceStorages();
    // As in the destructor, the direct write reports the lost selection through one signal and
    // leaves resetSelection nothing more to report about the type.
    m_SelectedType = 0;
    emit itemSelectedChanged();
    resetSelection();
    m_InspectTimer.stop();
}

QVariant TItemInfoDialogController::appearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pItemList.get()));
}

// ---- selecting ----------------------------------------------------------

void TItemInfoDialogController::replaceInspectData(TInspectObjectQMLData* pData)
{
    // The new record is in place, and marked as owned by C++, before the signal goes out, since
    // bindings call inspectData() while the signal is being delivered. A null pointer is accepted
    // and leaves the page without data.
    TInspectObjectQMLData* pOld = m_pInspectData;
    m_pInspectData = pData;
    if (pData)
        QQmlEngine::setObjectOwnership(pData, QQmlEngine::CppOwnership);
    emit inspectDataChanged();
    // A binding of the page may still read the old object in this turn.
    if (pOld)
        pOld->deleteLater();
}

void TItemInfoDialogController::resetSelection()
{
    // Leaves the page in the state of a selection without an answer: loading record, no NPC lines,
    // type 0 and no request pending. selectItem builds on exactly this.
    replaceInspectData(new TInspectObjectQMLData(loadingRecord()));
    m_NpcSellLines.clear();
    m_NpcBuyLines.clear();
    emit npcDataChanged();
    setSelectedType(0);
    m_InspectTimer.stop();
}

void TItemInfoDialogController::setSelectedType(std::uint16_t typeId)
{
    // Selecting the same item again still reaches the signals below, because selectItem passes
    // through 0 first: 500 becomes 0 and then 500 again.
    if (typeId == m_SelectedType)
        return;
    m_SelectedType = typeId;
    // These values are computed from the selected type whenever they are read, so a changed type
    // has to announce all of them.
    emit lootValueChanged();
    emit trackingChanged();
    emit itemSelectedChanged();
    emit lootBlackWhitelistChanged();
}

void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    ::shared::runLoggingExceptions(lcItemInfo, QStringLiteral("selecting object type %1").arg(AppearanceId), [&] {
        // The range is checked before the narrowing cast. 65536 would otherwise become 0, which
        // means no selection, and -1 would become type 65535.
        if (AppearanceId < 0 || AppearanceId > 0xFFFF) {
            qCWarning(lcItemInfo) << "Object type" << AppearanceId << "cannot be selected";
            return;
        }
        selectItem(static_cast<std::uint16_t>(AppearanceId));
    });
}

void TItemInfoDialogController::selectItem(std::uint16_t typeId)
{
    resetSelection();
    setSelectedType(typeId);
    if (m_pSession) {
        // Waits out what is left of the spacing since the last request, but at least the minimum
        // delay. If the spacing were 1000 and the minimum 200, a selection 300 ms after a request
        // would wait 700, and one 2000 ms after it would wait 200.
        const qint64 wait =
            std::max<qint64>(minimumInspectDelayMs, m_LastInspectRequestMs + inspectRequestSpacingMs - nowMs());
        // The upper bound covers a clock that reads earlier than the last request. resetSelection
        // has stopped the timer and this starts it anew, so quick browsing sends one request, for
        // the item selected last.
        m_InspectTimer.start(static_cast<int>(std::min<qint64>(wait, inspectRequestSpacingMs)));
        // Has to follow setSelectedType, as the loot value source is stored per type and read for
        // the current one.
        readPrimaryLootValueSource();
    }
    // An unknown type stays selected and its request remains scheduled; it just gets no NPC lines.
    // The check also guards getAppearanceType below.
    if (!m_pAppearances || !m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId)) {
        qCInfo(lcItemInfo) << "Object type" << typeId << "is not known to the appearances";
        return;
    }
    const auto& type = m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
    if (type.npcTradeData() && !type.npcTradeData()->empty())
        buildNpcLines(type);
}

void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    ::shared::runLoggingExceptions(lcItemInfo, "the item tab's inspect request", [&] {
        // The session or the selection may have gone since the timer was started.
        if (!m_pSession || m_SelectedType == 0)
            return;
        // The spacing counts from the sending and not from the selection, so the time is noted
        // here.
        m_LastInspectRequestMs = nowMs();
        if (const auto pHandler = m_pSession->getCyclopediaProtocolMessageHandler())
            pHandler->inspectObjectType(m_SelectedType);
    });
}

void TItemInfoDialogController::onInspectObjectDataReceived(std::vector<game::TInspectObjectData> InspectObjectList,
                                                            game::EInspectionListWindow ClientWindow)
{
    ::shared::runLoggingExceptions(lcItemInfo, "an inspection for the item tab", [&] {
        // The object inspection dialog gets its replies through the same signal, and those are
        // passed over here.
        if (ClientWindow != game::EInspectionListWindow::CyclopediaItemInformation)
            return;
        TInspectObjectQMLData* pOld = m_pInspectData;
        // The page sees null between the old record and the new one. With an empty reply it stays
        // null, so the loading text does not remain.
        m_pInspectData = nullptr;
        emit inspectDataChanged();
        if (!InspectObjectList.empty()) {
            // The page shows a single item, so records after the first are ignored.
            m_pInspectData = new TInspectObjectQMLData(InspectObjectList.front());
            QQmlEngine::setObjectOwnership(m_pInspectData, QQmlEngine::CppOwnership);
            emit inspectDataChanged();
        }
        // Deleted last and deferred, because bindings may have read the old record while the
        // signals above were delivered.
        if (pOld)
            pOld->deleteLater();
    });
}

QObject* TItemInfoDialogController::inspectData() const
{
    return m_pInspectData;
}

// ---- NPC offers -----------------------------------------------------------

void TItemInfoDialogController::buildNpcLines(const appearances::TAppearanceType& type)
{
    // A copy, as it is sorted twice below and the appearance type's own offers have to keep their
    // order.
    std::vector<appearances::TNpcTradeData> offers = *type.npcTradeData();
    // An offer without a currency gets the common text. A currency given as an object type is
    // named after that object, with each word capitalised, and one given as text is used as it is.
    // For an unknown type the name stays empty and the line is still built.
    const auto currencyText = [this](const appearances::TNpcTradeData& offer) {
        if (!offer.m_Currency)
            return qtTrId("iteminfo_npcdata_common_currency");
        QString name;
        if (const auto* pType = std::get_if<std::uint16_t>(&*offer.m_Currency)) {
            if (m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, *pType))
                name = qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
                    m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, *pType).name());
            else
                qCInfo(lcItemInfo) << "The currency" << *pType << "of an NPC offer is not known to the appearances";
        } else {
            name = std::get<QString>(*offer.m_Currency);
        }
        return qtTrId("iteminfo_npcdata_other_currency").arg(name);
    };
    const auto line = [&](const appearances::TNpcTradeData& offer, std::uint32_t price) {
        // Exactly one location is named. An offer with none gets the same general text as one with
        // several.
        const QString location =
            offer.m_Locations.size() == 1 ? offer.m_Locations.front() : qtTrId("iteminfo_npc_multiple_locations");
        // The four values are filled in by one call, so a percent sign with a digit inside an
        // NPC's name is not taken for a placeholder, as it could be with chained calls.
        return qtTrId("iteminfo_npcdata")
            .arg(::shared::formatUInt64WithDigitGrouping(price), currencyText(offer), offer.m_NpcName, location);
    };
    // By NPC name, then by the locations' texts; -1, 0 or 1.
    const auto byNameAndPlace = [](const appearances::TNpcTradeData& a, const appearances::TNpcTradeData& b) {
        if (a.m_NpcName != b.m_NpcName)
            return a.m_NpcName < b.m_NpcName ? -1 : 1;
        if (a.m_Locations == b.m_Locations)
            return 0;
        // The first differing location decides, and a list that is the beginning of another comes
        // first: "A" sorts before "A", "B".
        return std::lexicographical_compare(a.m_Locations.begin(), a.m_Locations.end(), b.m_Locations.begin(),
                                            b.m_Locations.end())
                   ? -1
                   : 1;
    };
    // For the same NPC and places the higher buy price comes first, so 80 stands above 50. Being
    // stable, the sort keeps offers that are equal in all of this in their given order.
    std::stable_sort(offers.begin(), offers.end(), [&](const auto& a, const auto& b) {
        const int order = byNameAndPlace(a, b);
        return order != 0 ? order < 0 : a.m_BuyPrice > b.m_BuyPrice;
    });
    m_NpcBuyLines.clear();
    // A price of 0 means there is no such offer. One record can carry both prices and then gives a
    // line in both lists.
    for (const auto& offer : offers)
        if (offer.m_BuyPrice != 0)
            m_NpcBuyLines << line(offer, offer.m_BuyPrice);
    std::stable_sort(offers.begin(), offers.end(), [&](const auto& a, const auto& b) {
        const int order = byNameAndPlace(a, b);
        return order != 0 ? order < 0 : a.m_BuyPrice < b.m_BuyPrice;
    });
    m_NpcSellLines.clear();
    for (const auto& offer : offers)
        if (offer.m_SalePrice != 0)
            m_NpcSellLines << line(offer, offer.m_SalePrice);
    emit npcDataChanged();
}

// ---- browsing -------------------------------------------------------------

void TItemInfoDialogController::setClassificationSelection(bool enabled)
{
    m_ClassificationSelectionEnabled = enabled;
    emit enableTierAndClassificationSelectionChanged();
}

void TItemInfoDialogController::setIndexOfSelectedClassification(int index)
{
    m_SelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

QStringList TItemInfoDialogController::availableClassifications() const
{
    // The texts depend on the flag, so availableClassificationsChanged has to follow a change of
    // it for the page to read them again.
    return appearances::marketClassFilterTexts(m_ClassificationSelectionEnabled,
                                               appearances::upgradeTierLists(m_pSession.get()));
}

TAppearanceTypeFilter TItemInfoDialogController::buildFilter(bool level, bool vocation, bool oneHand,
                                                             bool twoHand) const
{
    // Reads the flag and the row as they stand, so callers must have set both before they build a
    // filter.
    const auto classification = appearances::marketClassFilterSelection(
        m_ClassificationSelectionEnabled, appearances::upgradeTierLists(m_pSession.get()), m_SelectedClassification);
    return TAppearanceTypeFilter(level, vocation, oneHand, twoHand,
                                 {classification.m_Mode, classification.m_Value, classification.m_Text}, {});
}

void TItemInfoDialogController::requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                      bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    ::shared::runLoggingExceptions(lcItemInfo, QStringLiteral("category %1").arg(CategoryIdentifier), [&] {
        // Whether the class choice is offered depends on the category: at least one of its types
        // has to have a classification.
        if (m_pItemList->hasClassifiedTypeInCategory(CategoryIdentifier)) {
            setClassificationSelection(true);
            // Staying in the category keeps the chosen class, for instance when the player just
            // ticks another checkbox. A new category starts at the first row, and so does one
            // chosen after a name search, which sets the last category to -1.
            if (CategoryIdentifier != m_LastSelectedCategory)
                setIndexOfSelectedClassification(0);
            emit availableClassificationsChanged();
        } else {
            setClassificationSelection(false);
            emit availableClassificationsChanged();
            setIndexOfSelectedClassification(-1);
        }
        m_LastSelectedCategory = CategoryIdentifier;
        m_NameFilter.clear();
        const auto filter = buildFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons);
        // Skips the rebuild when it would change nothing. A list narrowed to the locker is always
        // rebuilt, as this path applies its filter with that restriction off.
        if (m_pItemList->category() == CategoryIdentifier && m_pItemList->typeFilter() == filter &&
            !m_pItemList->showLockerOnly())
            return;
        // Clears what an earlier name search or single item left behind before the category is
        // applied.
        m_pItemList->resetFilter();
        m_pItemList->applyCategoryFilter(CategoryIdentifier, filter, false);
        m_pItemList->invalidate();
    });
}

void TItemInfoDialogController::requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                  bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    ::shared::runLoggingExceptions(lcItemInfo, "a name search", [&] {
        m_NameFilter = NameFilter;
        // A name search covers no particular category. The -1 also makes the next category choice
        // count as a new one.
        m_LastSelectedCategory = -1;
        // A negative row means the class choice was off, so it is switched on at its first row. A
        // class chosen already stays in force for the search.
        if (m_SelectedClassification < 0) {
            setClassificationSelection(true);
            emit availableClassificationsChanged();
            setIndexOfSelectedClassification(0);
        }
        m_pItemList->setFilter(
            NameFilter, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
    });
}

void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
                                                                  bool FilterByLevel, bool FilterByVocation,
                                                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                  bool ShowLockerOnly)
{
    ::shared::runLoggingExceptions(lcItemInfo, QStringLiteral("classification row %1").arg(SelectedIndex), [&] {
        // Has to come before buildFilter, which reads the selected row from the member.
        setIndexOfSelectedClassification(SelectedIndex);
        const auto filter = buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
        // A search text takes precedence over the category; without one, the category chosen last
        // is filtered again.
        if (!NameFilter.isEmpty()) {
            m_pItemList->setFilter(NameFilter, filter, ShowLockerOnly);
            return;
        }
        // The list is rebuilt when the category, the type filter or the locker restriction differs
        // from what it already shows.
        if (m_pItemList->category() != m_LastSelectedCategory || m_pItemList->typeFilter() != filter ||
            m_pItemList->showLockerOnly() != ShowLockerOnly) {
            m_pItemList->resetFilter();
            m_pItemList->applyCategoryFilter(m_LastSelectedCategory, filter, ShowLockerOnly);
            m_pItemList->invalidate();
        }
    });
}

void TItemInfoDialogController::showItem(std::uint16_t typeId)
{
    // Tells which type the list shows if it has exactly one row. The -1 for other lists cannot
    // equal a type id, which is at most 65535.
    const auto filteredTo = [this]() -> int {
        return m_pItemList->rowCount() == 1 ? m_pItemList->displayTypeIdAt(0) : -1;
    };
    // A category that happens to contain just this one type is replaced too, so the list ends up
    // free of any category.
    if (filteredTo() != typeId || m_pItemList->category() != -1) {
        m_pItemList->resetFilter();
        m_pItemList->applyDisplayTypeFilter(typeId);
    }
    selectItem(typeId);
    // The list was narrowed to this type, so its row is the first.
    emit itemListSelectionRequest(0);
}

// ---- the player's choices -------------------------------------------------

bool TItemInfoDialogController::hasLoadedConfiguration() const
{
    if (!m_pSession)
        return false;
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    return pManager && pManager->isConfigurationLoaded();
}

void TItemInfoDialogController::readPrimaryLootValueSource()
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
    if (!pPrices)
        return;
    const int source = static_cast<int>(pPrices->getPrimaryLootValueSource(m_SelectedType));
    // The signal goes out on a real change, so an item with the same source as the one before does
    // not trigger it.
    if (source != m_PrimaryLootValueSource) {
        m_PrimaryLootValueSource = source;
        emit primaryLootValueSourceChanged();
    }
}

void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    ::shared::runLoggingExceptions(lcItemInfo, QStringLiteral("loot value source %1").arg(PrimaryLootValueSource), [&] {
        // Without an item there is nothing to price; the page may still call
        // as it closes.
        if (!hasLoadedConfiguration() || m_SelectedType == 0)
            return;
        // Checked before the cast, so no number without a meaning gets into the enum.
        if (PrimaryLootValueSource != 0 && PrimaryLootValueSource != 1) {
            qCWarning(lcItemInfo) << "Loot value source" << PrimaryLootValueSource << "does not exist";
            return;
        }
        // The manager needs no test of its own, as hasLoadedConfiguration has found it present.
        const auto pPrices = m_pSession->getCharacterConfigurationManager()->itemPriceStorage();
        // The party is told when the storage reports success, whereas the page is told to read the
        // value again in either case.
        if (pPrices && pPrices->setPrimaryLootValueSource(
                           m_SelectedType, static_cast<cyclopedia::EPrimaryLootValueSource>(PrimaryLootValueSource)))
            sendPartyHuntPriceUpdate();
        emit lootValueChanged();
    });
}

void TItemInfoDialogController::requestCustomSaleValue(QString CustomSaleValueText)
{
    ::shared::runLoggingExceptions(lcItemInfo, "a custom sale value", [&] {
        // The value field finishes its edit when it loses the focus, which
        // may be after the tab was hidden and the item let go.
        if (m_SelectedType == 0)
            return;
        bool ok = false;
        // Text that is no plain number counts as 0: an empty field, "12a", "-5", or 4294967296,
        // which is too large for 32 bits.
        std::uint32_t value = CustomSaleValueText.toUInt(&ok, 10);
        if (!ok)
            value = 0;
        const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
        const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
        // Leaving the field without a change ends here and sends nothing to the party.
        if (!pPrices || value == pPrices->getCustomSalePrice(m_SelectedType))
            return;
        if (pPrices->setCustomSalePrice(m_SelectedType, value))
            sendPartyHuntPriceUpdate();
        emit lootValueChanged();
    });
}

void TItemInfoDialogController::sendPartyHuntPriceUpdate()
{
    const auto pPlayer = m_pSession ? m_pSession->getPlayerCreature().lock() : nullptr;
    const auto pPartyHunt = m_pSession ? m_pSession->getPartyHuntStorage() : nullptr;
    // An expired player creature or a missing party hunt storage leaves nothing to report.
    if (!pPlayer || !pPartyHunt)
        return;
    const std::uint8_t state = pPlayer->partyFlag();
    // Prices go out when three things hold: the state lies within the party states, both bounds
    // included, so 2 and 11 fall outside; the player is the leader; and the hunt counts by the
    // leader's prices. Other members' prices have no effect on it.
    if (state < firstPartyState || state > lastPartyState || pPartyHunt->leaderID() != pPlayer->id() ||
        pPartyHunt->lootType() != leaderPriceMode)
        return;
    if (const auto pHandler = m_pSession->getCyclopediaProtocolMessageHandler())
        pHandler->sendPartyHuntLootPrices({m_SelectedType});
}

void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    // The store's premium time offers.
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    ::shared::runLoggingExceptions(lcItemInfo, "tracking an item", [&] {
        // Until the character's configuration provides its storage, the request is dropped without
        // a message.
        const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
        const auto pTracking = pManager ? pManager->itemTrackingStorage() : nullptr;
        if (!pTracking)
            return;
        if (TrackItem)
            pTracking->startTracking(m_SelectedType, false, true);
        else
            pTracking->stopTracking(m_SelectedType);
        emit trackingChanged();
    });
}

void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    ::shared::runLoggingExceptions(lcItemInfo, "the quick-loot list", [&] {
        const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
        const auto pList = pManager ? pManager->quickLootBlackWhitelistStorage() : nullptr;
        if (!pList)
            return;
        if (BlackWhitelistItem)
            pList->add(m_SelectedType);
        else
            pList->remove(m_SelectedType);
    });
}

void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    ::shared::runLoggingExceptions(lcItemInfo, "a change of the character's settings", [&] {
        // Before the configuration is loaded the storages have nothing of the player's to show, so
        // the page is left alone.
        if (!hasLoadedConfiguration())
            return;
        // Brought up to date first, so that a page reacting to the signals below already finds the
        // right source.
        readPrimaryLootValueSource();
        emit lootValueChanged();
        emit trackingChanged();
        emit lootBlackWhitelistChanged();
    });
}

// ---- context --------------------------------------------------------------

TCyclopediaDialogContext TItemInfoDialogController::captureContext() const
{
    TItemInfoCyclopediaContext context;
    // -1 here means that the list was filled by a name search or narrowed to a single item, and
    // restoreContext branches on it.
    context.value = m_pItemList->category();
    context.text = m_NameFilter;
    const auto& filter = m_pItemList->typeFilter();
    // The four flags go back in this same order through filterOptionsUpdateRequest.
    context.flag1 = filter.m_MinimumLevel;
    context.flag2 = filter.m_Vocation;
    context.flag3 = filter.m_Slot6;
    context.flag4 = filter.m_Slot0;
    context.id = m_SelectedType;
    return context;
}

void TItemInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = std::get_if<TItemInfoCyclopediaContext>(&CyclopediaContext);
    // A context that belongs to another tab is the caller's mistake. The exception is not caught
    // here, unlike in the slots that log theirs.
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    // The checkboxes are restored first, so that a search the page starts on the requests below
    // carries the right flags.
    emit filterOptionsUpdateRequest(pContext->flag1, pContext->flag2, pContext->flag3, pContext->flag4);
    // Without a category, a search text comes before the single item. With neither, the list is
    // left as it is.
    if (pContext->value == -1) {
        if (!pContext->text.isEmpty())
            emit setNameFilterRequest(pContext->text);
        else if (pContext->id != 0)
            showItem(pContext->id);
    } else {
        // The context keeps the category's identifier, while the page selects by row, so the row
        // is looked up. An identifier not in the list selects nothing.
        for (int index = 0; index < m_Categories.size(); ++index) {
            const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(m_Categories.at(index));
            if (pCategory && pCategory->categoryIdentifier() == pContext->value) {
                emit categoryListSelectionRequest(index);
                break;
            }
        }
    }
    if (pContext->id == 0)
        return;
    // Looks for the item in the list as it is filtered by now. If the filter does not show it, no
    // row is selected.
    for (int row = 0; row < m_pItemList->rowCount(); ++row) {
        if (m_pItemList->data(m_pItemList->index(row, 0), TAppearanceTypeListModel::TypeIdRole).toInt() ==
            pContext->id) {
            // The item comes back with its details, not only its row.
            if (m_SelectedType != pContext->id)
                selectItem(pContext->id);
            emit itemListSelectionRequest(row);
            return;
        }
    }
}

// ---- values ---------------------------------------------------------------

bool TItemInfoDialogController::isPremium() const
{
    return m_pPremiumTime && m_pPremiumTime->isPremium();
}

// Plain digits without grouping, unlike the two values below. The text fills an input field whose
// content comes back through requestCustomSaleValue, and toUInt would reject separators and turn
// the price into 0.
QString TItemInfoDialogController::userDefinedValueString() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedType == 0)
        return QStringLiteral("0");
    return QString::number(pPrices->getCustomSalePrice(m_SelectedType));
}

// With no item selected or no price storage the text is "0", the same as for a market price of 0.
QString TItemInfoDialogController::marketValueString() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedType == 0)
        return QStringLiteral("0");
    return ::shared::formatUInt64WithDigitGrouping(pPrices->getMarketPrice(m_SelectedType));
}

QString TItemInfoDialogController::lootValueString() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedType == 0)
        return QStringLiteral("0");
    return ::shared::formatUInt64WithDigitGrouping(pPrices->getLootValue(m_SelectedType));
}

QString TItemInfoDialogController::lootValueBackgroundUrlSource() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pPrices = pManager ? pManager->itemPriceStorage() : nullptr;
    // An empty address means no border, which is also the result when the player has switched the
    // colouring off.
    if (!pPrices || m_SelectedType == 0 || !m_pOptions || m_pOptions->getIntOption(config::colorizeLootStyle) == 0)
        return {};
    const int frame = pPrices->getValueTier(m_SelectedType);
    if (frame == 0)
        return {};
    return QStringLiteral("image://%1/%2").arg(QStringLiteral("containerslot-glowingborders")).arg(frame - 1);
}

bool TItemInfoDialogController::isTracked() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pTracking = pManager ? pManager->itemTrackingStorage() : nullptr;
    return pTracking && pTracking->isTracked(m_SelectedType);
}

bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pTracking = pManager ? pManager->itemTrackingStorage() : nullptr;
    // Strictly below the limit: with a limit of 10, nine tracked items leave room for one more and
    // ten do not.
    return pTracking && pTracking->trackedCount() < pTracking->limit();
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pList = pManager ? pManager->quickLootBlackWhitelistStorage() : nullptr;
    return pList && pList->contains(m_SelectedType);
}

bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pList = pManager ? pManager->quickLootBlackWhitelistStorage() : nullptr;
    // Measures the active list against the maximum, so the answer can change when the player
    // switches to the other list.
    return pList && pList->activeList().size() < quickloot::TQuickLootBlackWhitelistStorage::maximumListSize;
}

int TItemInfoDialogController::blackWhiteListType() const
{
    const auto pManager = m_pSession ? m_pSession->getCharacterConfigurationManager() : nullptr;
    const auto pList = pManager ? pManager->quickLootBlackWhitelistStorage() : nullptr;
    // Falls back to 0 while there is no quick-loot storage to ask.
    return pList ? pList->listMode : 0;
}

} // namespace orvan::gamewindow
