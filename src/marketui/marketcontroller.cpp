/*
 * Drives the market dialog: choices on the page become requests to the session's market protocol
 * handler, and the storage's change signals come back as page properties and as row objects for
 * six offer tables. The selected category, object type and tier, together with the classification
 * and tier filter indexes, are the shared state behind the browse, create and filter methods. A
 * filter change sets those fields first, then hands a filter record to the proxy list, then looks
 * for the old selection again. Rows are owned here, so a table on the page is emptied before its
 * rows are deleted.
 */
#include "marketui/marketcontroller.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/analysersources.h"
#include "container/appearancelistmodels.h"
#include "container/marketcategoryname.h"
#include "container/qmlitemslotdata.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "store/storestorage.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <limits>

Q_LOGGING_CATEGORY(lcMarketController, "orvan.market.controller")

namespace orvan::market {

namespace {

// Sums and products of prices stop at these two limits, because overflow of a signed integer is
// undefined in C++.
constexpr qint64 maxI64 = std::numeric_limits<qint64>::max();
constexpr qint64 minI64 = std::numeric_limits<qint64>::min();

// The detail lines' labels in display order.
const char* const detailLabels[DetailTextCount] = {
    QT_TRID_NOOP("market_stats_armor"),
    QT_TRID_NOOP("market_stats_attack"),
    QT_TRID_NOOP("market_stats_capacity"),
    QT_TRID_NOOP("market_stats_defence"),
    QT_TRID_NOOP("market_stats_description"),
    QT_TRID_NOOP("market_stats_expires_after"),
    QT_TRID_NOOP("market_stats_protection"),
    QT_TRID_NOOP("market_stats_minimum_level"),
    QT_TRID_NOOP("market_stats_minimum_magic_level"),
    QT_TRID_NOOP("market_stats_vocations"),
    QT_TRID_NOOP("market_stats_spell"),
    QT_TRID_NOOP("market_stats_skill_boost"),
    QT_TRID_NOOP("market_stats_charges"),
    QT_TRID_NOOP("market_stats_weapon_type"),
    QT_TRID_NOOP("market_stats_weight"),
    QT_TRID_NOOP("market_stats_augments"),
    QT_TRID_NOOP("market_stats_imbuement_slots"),
    QT_TRID_NOOP("market_stats_magic_shield_capacity"),
    QT_TRID_NOOP("market_stats_cleave"),
    QT_TRID_NOOP("market_stats_damage_reflection"),
    QT_TRID_NOOP("market_stats_maximum_range_bonus"),
    QT_TRID_NOOP("market_stats_classification"),
    QT_TRID_NOOP("market_stats_tier"),
};

// Indexed by ETable, so the order here must follow that enum. A swapped pair would show buy offers
// in the sell table, or history rows among the own offers.
const char* const tableProperties[6] = {"buyOffersModel",          "sellOffersModel",   "historicBuyOffersModel",
                                        "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel"};

// The elements are converted to QObject*, since QML can use a QList<QObject*> as a model. The list
// carries bare pointers and m_Rows stays the owner, so the page must be given another list before
// these rows go away.
QVariant rowList(const std::vector<TDisplayMarketOffer*>& rows)
{
    QList<QObject*> list;
    for (TDisplayMarketOffer* pRow : rows)
        list.append(pRow);
    return QVariant::fromValue(list);
}

// The fee for an offer of this size. A price of zero or less costs nothing, and an amount of zero
// or less is charged as one piece, so the page can show a fee before an amount has been chosen.
// Without that step a negative amount would become a huge unsigned count.
std::uint64_t marketFee(int amount, qint64 piecePrice)
{
    if (piecePrice <= 0)
        return 0;
    const auto pieces = static_cast<std::uint32_t>(amount <= 0 ? 1 : amount);
    return calculateMarketFee(pieces, static_cast<std::uint64_t>(piecePrice));
}

// Both tests compare against a limit moved by the second value, so the check itself can't
// overflow. For maxI64 and 5, first is greater than maxI64 - 5 and the result is maxI64; for 10
// and -3 neither test holds and the result is 7.
qint64 saturatedSum(qint64 first, qint64 second)
{
    if (second > 0 && first > maxI64 - second)
        return maxI64;
    if (second < 0 && first < minI64 - second)
        return minI64;
    return first + second;
}

} // namespace

// ---- rows -------------------------------------------------------------------

qint64 shownPrice(std::uint64_t piecePrice)
{
    // Prices are unsigned 64-bit, but the number formatter takes a signed value. A price above the
    // signed maximum would turn negative in a plain cast, so it is shown as that maximum.
    return piecePrice > static_cast<std::uint64_t>(maxI64) ? maxI64 : static_cast<qint64>(piecePrice);
}

// Multiplies without wrapping: a product that doesn't fit becomes the limit on the side of its
// true sign. 2 times maxI64 gives maxI64, and -2 times maxI64 gives minI64. Zero needs no special
// case, since a product with zero can't overflow.
qint64 saturatedTotal(qint64 amount, qint64 piecePrice)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(amount, piecePrice, &result))
        return (amount < 0) != (piecePrice < 0) ? minI64 : maxI64;
    return result;
}

// Tells whether a price is far off the average of the sell statistics; buy offers are measured
// against the sell side too. With too little trade to form an average the answer is false, so
// rarely traded objects are not marked.
bool isDubiousOffer(const TMarketOffer& offer, const TMarketStatistics& sellStatistics)
{
    int daysWithTransactions = 0;
    for (const TMarketStatisticsDay& day : sellStatistics.m_Days)
        daysWithTransactions += day.m_Transactions != 0 ? 1 : 0;
    const std::uint64_t average = sellStatistics.averagePiecePrice();
    // Both conditions must be met: at least 10 transactions, spread over at least 5 days that had
    // some. Ten transactions within four days are not enough. The test for a zero average also
    // keeps free trades from making a price of 0 the yardstick.
    if (sellStatistics.m_Transactions < 10 || daysWithTransactions < 5 || average == 0)
        return false;
    // The limits lie a quarter away from the average and count as dubious themselves. With 10
    // transactions totalling 10000 the average is 1000 and the quarter 250: a sell offer is marked
    // from 1250 upwards, a buy offer from 750 downwards.
    const std::uint64_t quarter = average / 4;
    if (offer.m_OfferType == OFFER_TYPE_SELL)
        return offer.m_PiecePrice >= average + quarter;
    return offer.m_PiecePrice <= average - quarter;
}

// An executed offer is worded from the side of its owner, sold or bought. The other states read
// the same for both offer types.
QString offerStatusText(const TMarketOffer& offer)
{
    switch (offer.m_State) {
    case MARKET_OFFER_ACTIVE:
        return qtTrId("market_status_active");
    case MARKET_OFFER_CANCELLED:
        return qtTrId("market_status_canceled");
    case MARKET_OFFER_EXPIRED:
        return qtTrId("expired");
    case MARKET_OFFER_EXECUTED:
        return offer.m_OfferType == OFFER_TYPE_SELL ? qtTrId("market_status_sold") : qtTrId("market_status_bought");
    }
    // Reached when the state holds a number outside the four enumerators, which the enum's fixed
    // 32-bit type allows. Leaving out a default label lets the compiler warn when a new enumerator
    // isn't handled.
    return QStringLiteral("unknown");
}

TDisplayMarketOffer::TDisplayMarketOffer(TValues values)
    : m_Values(std::move(values))
{
}

TDisplayMarketOffer::~TDisplayMarketOffer() = default;

QString TDisplayMarketOffer::itemNameWithTier() const
{
    // 0 covers both an object without a tier and one at tier 0, because buildDisplayOffers stores
    // value_or(0). Both show the plain name.
    if (m_Values.m_Tier == 0)
        return m_Values.m_ObjectName;
    return qtTrId("market_name_with_tier").arg(m_Values.m_ObjectName, QString::number(m_Values.m_Tier));
}

QString TDisplayMarketOffer::amountText() const
{
    return ::shared::abbreviatedTextsForInt64(static_cast<qint64>(m_Values.m_Amount), false);
}

// The price is clamped before the multiplication and the product is clamped again, so a very large
// offer shows the largest number rather than a negative one.
QString TDisplayMarketOffer::totalPriceText() const
{
    return ::shared::abbreviatedTextsForInt64(
        saturatedTotal(static_cast<qint64>(m_Values.m_Amount), shownPrice(m_Values.m_PiecePrice)), false);
}

QString TDisplayMarketOffer::piecePriceText() const
{
    return ::shared::abbreviatedTextsForInt64(shownPrice(m_Values.m_PiecePrice), false);
}

// The stored amount is unsigned 32-bit while the page works with int. 3000000000 would come out
// negative, so it is cut to 2147483647.
int TDisplayMarketOffer::maximumAcceptAmount() const
{
    return static_cast<int>(std::min<std::uint32_t>(m_Values.m_MaximumAcceptAmount, std::numeric_limits<int>::max()));
}

// Like the row's total price, but for the amount passed in instead of the whole offer.
QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    return ::shared::abbreviatedTextsForInt64(saturatedTotal(Amount, shownPrice(m_Values.m_PiecePrice)), false);
}

// ---- controller -------------------------------------------------------------

TMarketController::TMarketController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                     std::shared_ptr<config::TClientOptions> pOptions)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pOptions))
    , m_pProxy(
          std::make_unique<gamewindow::TAppearanceTypeListModelSortFilterProxy>(true, false, true, m_pClientOptions))
    , m_pMessageDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    setSessionBound(true);
    // The server's market message belongs to the session that sent it.
    m_pMessageDialog->setSessionBound(true);
    m_Categories = allMarketCategories();
    emit categoriesModelChanged();
    connect(m_pMessageDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
            &TMarketController::onMessageDialogOkay);
    // Option and proxy follow each other through this connection and the next. The circle ends in
    // onMarketOptionsChagend, which returns when both already hold the same value.
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::marketOtpionsChanged, this,
                &TMarketController::onMarketOptionsChagend);
    connect(m_pProxy.get(), &gamewindow::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TMarketController::onShowLockerOnlyChanged);
}

// Frees the rows of the six tables. They have no parent and are marked as owned by C++, so neither
// Qt nor the QML engine would delete them.
TMarketController::~TMarketController()
{
    for (int table = 0; table < 6; ++table)
        deleteRows(static_cast<ETable>(table));
}

// Null while there is no session, so callers test the pointer before they use it.
std::shared_ptr<TMarketStorage> TMarketController::marketStorage() const
{
    return m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
}

void TMarketController::onSessionChanged(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session's signals are cut first, and its player data and the proxy's storages are
    // let go before the session pointer is replaced. In another order a slot could run with data
    // from two sessions.
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_pProxy->releaseSourceStorages();
    m_pGameSession = std::move(pGameSession);
    // Without a session the source list is emptied, so the proxy doesn't go on showing the last
    // session's object types.
    if (!m_pGameSession) {
        m_pProxy->sourceListModel().setItems({});
        m_pProxy->invalidate();
        return;
    }
    // The connections are collected in m_SessionConnections, so the next session change can drop
    // them together. One made outside it would stay connected to the old storage.
    if (const auto pStorage = m_pGameSession->getMarketStorage()) {
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketItemDetailsChanged, this,
                                         &TMarketController::onMarketItemDetailsChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketOffersChanged, this,
                                         &TMarketController::onMarketOffersChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketHistoryChanged, this,
                                         &TMarketController::onMarketHistoryChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketOwnOffersChanged, this,
                                         &TMarketController::onMarketOwnOffersChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::activeOfferCountChanged, this,
                                         &TMarketController::onActiveOfferCountChanged));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog, this,
                                         &TMarketController::showDialog));
        // A close asked for by the handler goes straight to destroyQmlObject. It doesn't pass
        // through close(), so no leaveMarket call is made and dialogClosed isn't emitted.
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog, this,
                                         &TMarketController::destroyQmlObject));
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog,
                                         this, &TMarketController::showMarketMessage));
    }
    // The offer tables need the player data for the gold amounts. While it is null, rebuildTables
    // leaves them empty.
    m_pPlayerData = m_pGameSession->getPlayerData();
    fillObjectTypeList();
    // The session's item prices give each row its loot-value frame.
    m_pProxy->setSourceStorages(m_pPlayerData, gamewindow::makeItemPriceSource(m_pGameSession->getItemPriceStorage()),
                                nullptr, m_pGameSession->getMarketStorage());
    m_FiltersEnabled = false;
    for (int pass = 0; pass < 2; ++pass)
        emitFilterTriple();
}

// Reads the types and tier lists of the current session, so m_pGameSession must be set before the
// call. A tiered type is expanded into rows by tier, which is why a row is found by type and tier
// together. Without an appearances manager the list is empty.
void TMarketController::fillObjectTypeList()
{
    const auto pManager = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    std::vector<appearances::TAppearanceType> types;
    if (pManager)
        types = pManager->getMarketAppearanceTypes();
    m_pProxy->sourceListModel().setItems(
        appearances::expandObjectsByTier(types, appearances::upgradeTierLists(m_pGameSession.get())));
    m_pProxy->invalidate();
}

// Announces the values that depend on m_FiltersEnabled. Change the field before calling this,
// since the getters behind these signals compute their texts from it when they are read.
void TMarketController::emitFilterTriple()
{
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

void TMarketController::showDialog()
{
    ::shared::runLoggingExceptions(lcMarketController, "the market's opening", [&] {
        // A second open request while the dialog exists doesn't build it again. It refills the two
        // offer tables from what the storage holds and keeps the selection and filters.
        if (dialogItem() != nullptr) {
            if (const auto pStorage = marketStorage())
                onMarketOffersChanged(pStorage->getItemOffers());
            return;
        }
        // Filled again at each new opening, before the page is created, so the page starts with
        // the current types and tiers.
        fillObjectTypeList();
        createQmlObject();
        show();
    });
}

void TMarketController::closeDialog()
{
    close();
}

void TMarketController::createQmlObject()
{
    if (dialogItem() != nullptr)
        return;
    createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
    // The storage's count signal may have come before the page existed, and setPageProperty drops
    // a value when there is no dialog. The stored count is therefore applied once here.
    if (const auto pStorage = marketStorage())
        onActiveOfferCountChanged(pStorage->getActiveOfferCount());
}

// The player's way out: tells the handler that the market is left, tears the dialog down through
// destroyQmlObject, then returns the filter choices to their start state and emits dialogClosed.
void TMarketController::close()
{
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
            pHandler->leaveMarket();
    }
    destroyQmlObject();
    // The classification and tier indexes are reset here and not in destroyQmlObject, so a close
    // that doesn't come through this method keeps them.
    m_SelectedClassification = -1;
    emit indexOfSelectedClassificationChanged();
    m_SelectedTier = -1;
    emit indexOfSelectedTierChanged();
    m_FiltersEnabled = false;
    emitFilterTriple();
    m_TierEnabled = false;
    emit enableTierSelectionChanged();
    emit dialogClosed();
}

// Takes the dialog down and clears what belongs to the visit. The order matters: the page lets go
// of the row lists first, then the rows are deleted, then the base class removes the item, and the
// storage's market data is reset last.
void TMarketController::destroyQmlObject()
{
    emit disconnectFromControllerRequest();
    // Empty lists replace the six tables while the page is still there, so its delegates no longer
    // refer to rows that are about to be deleted.
    if (dialogItem() != nullptr) {
        for (const char* pName : tableProperties)
            setPageProperty(pName, QVariant::fromValue(QList<QObject*>()));
    }
    for (int table = 0; table < 6; ++table)
        deleteRows(static_cast<ETable>(table));
    // -1 means no category and type id 0 means no object type. The fields are set directly,
    // without selectedCategoryChanged.
    m_SelectedCategory = -1;
    m_SelectedTypeId = 0;
    m_SelectedTierValue.reset();
    m_pProxy->resetFilter();
    TDialogControllerBase::destroyQmlObject();
    if (const auto pStorage = marketStorage())
        pStorage->resetMarketData();
}

void TMarketController::showMarketMessage(QString Message)
{
    ::shared::runLoggingExceptions(lcMarketController, "a market message", [&] {
        m_pMessageDialog->showMessage(qtTrId("market_message_caption"), Message,
                                      gamewindow::TMessageDialogButton::okButtons());
    });
}

void TMarketController::onMessageDialogOkay()
{
    m_pMessageDialog->close();
}

QString TMarketController::selectedCategoryName() const
{
    return marketCategoryName(m_SelectedCategory);
}

// Must name the same categories as onStoreDeeplinkClicked, which ignores a click in other ones.
bool TMarketController::showStoreDeeplink() const
{
    return m_SelectedCategory == potionsCategory || m_SelectedCategory == runesCategory;
}

bool TMarketController::showLockerOnly() const
{
    return m_pProxy->showLockerOnly();
}

// Passed as a plain QObject pointer. The proxy stays owned by m_pProxy and lives as long as the
// controller.
QVariant TMarketController::appearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pProxy.get()));
}

// Emits even when the value stays the same, as do the two index setters below. Callers can use
// that to make the page read the value again.
void TMarketController::setEnableTierSelection(bool enabled)
{
    m_TierEnabled = enabled;
    emit enableTierSelectionChanged();
}

// 0 is the first row of the filter list and -1 stands for no selection. The index isn't checked
// against the number of rows.
void TMarketController::setIndexOfSelectedTier(int index)
{
    m_SelectedTier = index;
    emit indexOfSelectedTierChanged();
}

void TMarketController::setIndexOfSelectedClassification(int index)
{
    m_SelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

// The tier texts depend on the chosen classification, so a change of classification must also
// announce availableTiersChanged.
QStringList TMarketController::availableTiers() const
{
    const auto lists = appearances::upgradeTierLists(m_pGameSession.get());
    return appearances::marketTierFilterTexts(
        m_TierEnabled, lists,
        appearances::marketClassFilterSelection(m_FiltersEnabled, lists, m_SelectedClassification));
}

QStringList TMarketController::availableClassifications() const
{
    return appearances::marketClassFilterTexts(m_FiltersEnabled, appearances::upgradeTierLists(m_pGameSession.get()));
}

// Turns the four switches and the two selected rows into the record the proxy filters by. It reads
// m_FiltersEnabled and both indexes, so callers must update these before they call it.
gamewindow::TAppearanceTypeFilter TMarketController::filterRecord(bool level, bool vocation, bool oneHand,
                                                                  bool twoHand) const
{
    const auto lists = appearances::upgradeTierLists(m_pGameSession.get());
    // The classification is resolved first because the tier selection takes it as input: the tier
    // index has no meaning without it.
    const auto classification =
        appearances::marketClassFilterSelection(m_FiltersEnabled, lists, m_SelectedClassification);
    const auto tier = appearances::marketFilterSelection(m_FiltersEnabled, lists, classification, m_SelectedTier);
    return gamewindow::TAppearanceTypeFilter(level, vocation, oneHand, twoHand,
                                             {classification.m_Mode, classification.m_Value, classification.m_Text},
                                             {tier.m_Mode, tier.m_Value, tier.m_Text});
}

void TMarketController::updateProxyDirectly(int category, const gamewindow::TAppearanceTypeFilter& filter,
                                            bool showLockerOnly)
{
    // Stored without the proxy's signal, so the option is not written.
    m_pProxy->applyCategoryFilter(category, filter, showLockerOnly);
}

// Shared last step of the classification and tier filters. The new index must already be stored,
// because filterRecord reads it from the fields.
void TMarketController::applyFilterChoice(const QString& nameFilter, bool level, bool vocation, bool oneHand,
                                          bool twoHand, bool showLockerOnly)
{
    clearItemViews();
    const auto filter = filterRecord(level, vocation, oneHand, twoHand);
    // With a search text the list is filtered by name. Without one it goes back to the selected
    // category.
    if (!nameFilter.isEmpty())
        m_pProxy->setFilter(nameFilter, filter, showLockerOnly);
    else
        updateProxyDirectly(m_SelectedCategory, filter, showLockerOnly);
    refreshSelection();
}

// Empties the details, the statistics and the two tables of the browsed object. The history and
// own offer tables don't depend on the selection and stay.
void TMarketController::clearItemViews()
{
    setPageProperty("itemDetailsModel", QString());
    setPageProperty("itemStatisticsModel", QString());
    setPageProperty("buyOffersModel", QVariant::fromValue(QList<QObject*>()));
    setPageProperty("sellOffersModel", QVariant::fromValue(QList<QObject*>()));
}

// Keeps the selected object after the list was filtered again. If it is still listed, the page is
// told its new row; if not, the selection is cleared.
void TMarketController::refreshSelection()
{
    if (m_SelectedTypeId != 0) {
        // A type without a classification has no tier value, and 0 is what its row is compared
        // with. Type 3000 at tier 2 matches only the row with both numbers, not the row of type
        // 3000 at tier 0.
        const int tier = m_SelectedTierValue.value_or(0);
        for (int row = 0; row < m_pProxy->rowCount(); ++row) {
            const QModelIndex index = m_pProxy->index(row, 0);
            if (m_pProxy->data(index, gamewindow::TAppearanceTypeListModel::TypeIdRole).toInt() == m_SelectedTypeId &&
                m_pProxy->data(index, gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt() == tier) {
                emit itemListSelectionRequest(row);
                return;
            }
        }
    }
    // Browsing type 0 clears the stored selection, and row -1 removes the mark in the list.
    onMarketCategoryItemSelected(0, 0);
    emit itemListSelectionRequest(-1);
}

// The filter fields are brought up to date first, then the proxy is filtered with them, then the
// selection is looked up again. The closing signals make the page read the filter lists once more
// after that.
void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    ::shared::runLoggingExceptions(lcMarketController, QStringLiteral("category %1").arg(CategoryIdentifier), [&] {
        clearItemViews();
        // Taken before m_SelectedCategory is overwritten further down. It also tells a new
        // category from a changed switch within the same one.
        const bool categoryChanges = CategoryIdentifier != m_SelectedCategory;
        if (m_pProxy->hasClassifiedTypeInCategory(CategoryIdentifier)) {
            m_FiltersEnabled = true;
            emitFilterTriple();
            // A new category starts at the first classification and tier row. When just a switch
            // such as the level filter changed, the player's choice stays.
            if (categoryChanges) {
                setIndexOfSelectedClassification(0);
                setIndexOfSelectedTier(0);
                setEnableTierSelection(true);
            }
        } else {
            m_FiltersEnabled = false;
            emitFilterTriple();
            // In a category without classified types the tier filter is turned off and both
            // indexes go to -1, so the record built below carries no leftover choice.
            setEnableTierSelection(false);
            setIndexOfSelectedClassification(-1);
            setIndexOfSelectedTier(-1);
        }
        updateProxyDirectly(CategoryIdentifier,
                            filterRecord(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                            ShowLockerOnly);
        refreshSelection();
        if (categoryChanges) {
            // Set after the list has been filtered, so the page hears of the new category when its
            // rows are already in place.
            m_SelectedCategory = CategoryIdentifier;
            emit selectedCategoryChanged();
        }
        emit enableTierAndClassificationSelectionChanged();
        emit availableTiersChanged();
        emit availableClassificationsChanged();
    });
}

// A search covers the object types independent of category, so it ends with no category selected.
// The classification and tier filters take part in it.
void TMarketController::onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                               bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    ::shared::runLoggingExceptions(lcMarketController, "a market search", [&] {
        clearItemViews();
        // An emptied search text drops the selected object instead of keeping one the player can
        // no longer see the reason for.
        if (NameFilter.isEmpty()) {
            onMarketCategoryItemSelected(0, 0);
        } else if (m_SelectedClassification < 0) {
            // With no classification chosen yet, as after a category without classified types, the
            // filters are switched on and start at row 0. A choice made earlier is kept.
            m_FiltersEnabled = true;
            emit enableTierAndClassificationSelectionChanged();
            emit availableClassificationsChanged();
            emit availableTiersChanged();
            setEnableTierSelection(true);
            emit availableClassificationsChanged();
            setIndexOfSelectedClassification(0);
            setIndexOfSelectedTier(0);
            emit availableTiersChanged();
        }
        // Comes after the branch above, because filterRecord reads the indexes that branch may
        // have just set.
        m_pProxy->setFilter(NameFilter,
                            filterRecord(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                            ShowLockerOnly);
        refreshSelection();
        // The signal is sent when a category was really left, so typing further letters of a
        // search doesn't repeat it.
        if (m_SelectedCategory != -1) {
            m_SelectedCategory = -1;
            emit selectedCategoryChanged();
        }
    });
}

void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                          bool FilterByVocation, bool OnlyOneHandWeapons,
                                                          bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    ::shared::runLoggingExceptions(lcMarketController, QStringLiteral("classification row %1").arg(SelectedIndex), [&] {
        setIndexOfSelectedClassification(SelectedIndex);
        const auto classification = appearances::marketClassFilterSelection(
            m_FiltersEnabled, appearances::upgradeTierLists(m_pGameSession.get()), m_SelectedClassification);
        // Tiers can be picked when the row stands for one classification or for all of them. In
        // other modes the tier filter is turned off.
        const bool withTiers = classification.m_Mode == appearances::TMarketFilterValue::One ||
                               classification.m_Mode == appearances::TMarketFilterValue::All;
        // Both fields are written before the signals go out, so a slot that runs on the first one
        // doesn't see the tier filter enabled with the old index.
        m_TierEnabled = withTiers;
        m_SelectedTier = withTiers ? 0 : -1;
        emit enableTierSelectionChanged();
        emit indexOfSelectedTierChanged();
        emit availableTiersChanged();
        applyFilterChoice(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                          ShowLockerOnly);
    });
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                bool ShowLockerOnly)
{
    ::shared::runLoggingExceptions(lcMarketController, QStringLiteral("tier row %1").arg(SelectedIndex), [&] {
        // Stored first, because applyFilterChoice builds its record from the field and not from an
        // argument.
        setIndexOfSelectedTier(SelectedIndex);
        applyFilterChoice(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                          ShowLockerOnly);
    });
}

// Makes an object type the current one and asks the handler for its offers. Ids outside 0 to 65535
// are clamped, and 0 is used by other methods to clear the selection.
void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    ::shared::runLoggingExceptions(lcMarketController, QStringLiteral("object type %1").arg(AppearanceTypeID), [&] {
        m_SelectedTypeId = static_cast<std::uint16_t>(std::clamp(AppearanceTypeID, 0, 0xFFFF));
        // Cleared first and set again below just for types with an upgrade classification. The
        // tier passed by the page is dropped for other types, so their requests carry no tier.
        m_SelectedTierValue.reset();
        setPageProperty("selectedAppearanceTypeID", static_cast<int>(m_SelectedTypeId));
        if (!m_pGameSession)
            return;
        if (const auto pFactory = m_pGameSession->getAppearanceInstanceFactory()) {
            const appearances::TAppearanceType& type =
                pFactory->getAppearanceType(appearances::EAppearanceKind::Object, m_SelectedTypeId);
            if (type.upgradeClassification().has_value())
                m_SelectedTierValue = static_cast<std::uint8_t>(std::clamp(QmlUpgradeTier, 0, 0xFF));
        }
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
            pHandler->browseObjectType(m_SelectedTypeId, m_SelectedTierValue);
        // The coin type is traded in the store's packet size, other types piece by piece.
        int packetSize = 1;
        const std::uint16_t coinId = appearances::specialMeaningAppearanceIDs().m_OrvanCoinID;
        // The test against 0 keeps an unset coin id from matching the cleared selection, which is
        // also 0.
        if (coinId != 0 && m_SelectedTypeId == coinId) {
            // At least 1, since the page's trade amounts build on this number, and at most what an
            // int can hold.
            if (const auto pStore = m_pGameSession->getStoreStorage())
                packetSize = static_cast<int>(std::clamp<store::TStoreCredits>(pStore->getCreditPacketSize(), 1,
                                                                               std::numeric_limits<int>::max()));
        }
        setPageProperty("tradePacketSize", packetSize);
    });
}

// The two numbers together name the offer. They pass through QML as int, and the cast back to
// unsigned restores values above 2147483647: -1 becomes 4294967295 again.
void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    answer("cancelling an offer", [&] {
        if (!m_pGameSession)
            return;
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
            pHandler->cancelOffer(
                {static_cast<std::uint32_t>(OfferTimestamp), static_cast<std::uint32_t>(OfferIdentifier)});
    });
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    answer("accepting an offer", [&] {
        // The amount must be positive before it is cast. As an unsigned number, -1 would ask for
        // 4294967295 pieces.
        if (!m_pGameSession || Amount <= 0)
            return;
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
            pHandler->acceptOffer(
                {static_cast<std::uint32_t>(OfferTimestamp), static_cast<std::uint32_t>(OfferIdentifier)},
                static_cast<std::uint32_t>(Amount));
    });
}

// Asks the storage how many pieces the player can offer at this price for the selected type and
// tier, and hands the answer to the page. Without a storage the answer is 0.
void TMarketController::onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice)
{
    ::shared::runLoggingExceptions(lcMarketController, "the largest offer amount", [&] {
        // An unknown text throws here, before the page property is touched, so the last amount
        // stays.
        const EMarketOfferType type = offerTypeFromString(OfferTypeString);
        std::uint32_t amount = 0;
        if (const auto pStorage = marketStorage())
            amount = pStorage->getMaximumOfferAmount(m_SelectedTypeId, m_SelectedTierValue, type,
                                                     static_cast<std::uint64_t>(std::max<qlonglong>(0, PiecePrice)));
        setPageProperty("maximumOfferCreationAmount",
                        static_cast<int>(std::min<std::uint32_t>(amount, std::numeric_limits<int>::max())));
    });
}

// Type id and tier come from the current selection and not from the page, so the offer is made for
// the object that was last browsed.
void TMarketController::onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice,
                                            bool CreateAnonymousOffer)
{
    answer("creating an offer", [&] {
        const EMarketOfferType type = offerTypeFromString(OfferTypeString);
        // Amount and price are cast to unsigned below, where a negative number would turn into a
        // huge one. Zero of either makes no offer.
        if (!m_pGameSession || Amount <= 0 || PiecePrice <= 0)
            return;
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
            pHandler->createOffer(type, m_SelectedTypeId, m_SelectedTierValue, static_cast<std::uint32_t>(Amount),
                                  static_cast<std::uint64_t>(PiecePrice), CreateAnonymousOffer);
    });
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice)
{
    return ::shared::abbreviatedTextsForInt64(saturatedTotal(Amount, PiecePrice), false);
}

QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice)
{
    return ::shared::createNumberSearchAliases(static_cast<std::uint32_t>(marketFee(Amount, PiecePrice)));
}

// What the offer brings or costs after the fee. With a total of 1000 and a fee of 20, a sell offer
// shows 980 and a buy offer 1020, because the seller's fee comes off the income and the buyer's is
// paid on top.
QString TMarketController::getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice)
{
    // Declared outside the lambda and filled by its last statement, so an unknown offer type
    // leaves it empty.
    QString text;
    ::shared::runLoggingExceptions(lcMarketController, "an offer's total", [&] {
        const EMarketOfferType type = offerTypeFromString(OfferTypeString);
        const qint64 total = saturatedTotal(Amount, PiecePrice);
        const auto fee = static_cast<qint64>(marketFee(Amount, PiecePrice));
        text = ::shared::abbreviatedTextsForInt64(
            type == OFFER_TYPE_SELL ? saturatedSum(total, -fee) : saturatedSum(total, fee), false);
    });
    return text;
}

// Sends just the request. The tables are filled when the storage reports the history through
// onMarketHistoryChanged.
void TMarketController::onMarketHistoryOpened()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
        pHandler->browseOfferHistory();
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
        pHandler->browseOwnOffers();
}

void TMarketController::onMarketRefreshOffers()
{
    // Browses the same object again. A missing tier is passed as 0, which the called method drops
    // for a type without a classification, so the request is the same as before.
    onMarketCategoryItemSelected(m_SelectedTypeId, m_SelectedTierValue.value_or(0));
}

void TMarketController::onCloseButtonPressed()
{
    ::shared::runLoggingExceptions(lcMarketController, "the market's close button", [&] { close(); });
}

void TMarketController::onGetCoinsButtonClicked()
{
    publishAnswer("the coins link", std::make_shared<input::gameactions::TGameActionSimple>(
                                        input::EGameActionType::OpenStoreGetCoinsUrl));
}

void TMarketController::onStoreDeeplinkClicked()
{
    ::shared::runLoggingExceptions(lcMarketController, "the store shortcut", [&] {
        // Chosen before the dialog is closed, because close() sets m_SelectedCategory to -1 and
        // the choice would be lost.
        std::int32_t deeplink = -1;
        if (m_SelectedCategory == potionsCategory)
            deeplink = 3;
        else if (m_SelectedCategory == runesCategory)
            deeplink = 4;
        else
            return;
        close();
        publishAnswer("the store link", std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(
                                            store::STORE_DEEPLINK_SOURCE_GENERICCLIENTDIALOG, deeplink)));
    });
}

void TMarketController::onMarketOptionsChagend()
{
    if (!m_pClientOptions)
        return;
    const bool lockerOnly = m_pClientOptions->getBoolOption(config::marketShowLockerOnly);
    // Ends the circle between option and proxy: a change that began in the proxy arrives here with
    // equal values and goes no further.
    if (lockerOnly == m_pProxy->showLockerOnly())
        return;
    m_pProxy->setShowLockerOnly(lockerOnly);
    // Runs onShowLockerOnlyChanged, which writes the same value to the option and emits the
    // controller's own signal. The list is filtered again afterwards.
    emit m_pProxy->showLockerOnlyChanged();
    m_pProxy->invalidate();
}

// Stores a change of the proxy's switch as an option. Without options the switch still works, but
// nothing is stored.
void TMarketController::onShowLockerOnlyChanged()
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::marketShowLockerOnly, m_pProxy->showLockerOnly());
    emit showLockerOnlyChanged();
}

void TMarketController::onActiveOfferCountChanged(orvan::market::TActiveOfferCount Count)
{
    // Strictly less, so a player who already has the maximum number of offers can't start another.
    setPageProperty("canCreateNewOffer", Count < maximumActiveOffers);
}

// Shows the texts and price statistics of one object type. Normally they belong to the row the
// player picked; when the list is empty the method first filters the list to the reported type.
void TMarketController::onMarketItemDetailsChanged(orvan::market::TMarketItemDetails ItemDetails)
{
    ::shared::runLoggingExceptions(lcMarketController, "the market details", [&] {
        if (dialogItem() == nullptr)
            return;
        int rowPosition = -1;
        // An empty list is taken as the sign that nothing here was picked. It is read before the
        // filter below adds rows.
        const bool forced = m_pProxy->rowCount() == 0;
        if (forced) {
            // Details that answer a browse from elsewhere: show that type.
            m_SelectedTypeId = ItemDetails.m_ObjectTypeID;
            m_SelectedTierValue = ItemDetails.m_Tier;
            m_pProxy->applyDisplayTypeFilter(ItemDetails.m_ObjectTypeID);
            auto& source = m_pProxy->sourceListModel();
            const int tier = ItemDetails.m_Tier.value_or(0);
            for (int row = 0; row < source.rowCount(); ++row) {
                // A row hidden by the filter has no valid index in the proxy. Skipping it keeps
                // the count in step with what the page shows.
                if (!m_pProxy->mapFromSource(source.index(row, 0)).isValid())
                    continue;
                // Counts the visible rows up to the wanted tier, starting from -1. If the visible
                // rows are tiers 0, 1 and 2 of the type and the details are for tier 2, the loop
                // stops with 2.
                ++rowPosition;
                const QModelIndex index = source.index(row, 0);
                if (source.data(index, gamewindow::TAppearanceTypeListModel::TypeIdRole).toInt() ==
                        ItemDetails.m_ObjectTypeID &&
                    source.data(index, gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt() == tier)
                    break;
            }
            emit itemListSelectionRequest(0);
        }
        QStringList lines;
        // The same index picks the text and its label, so detailLabels and EMarketDetailText must
        // keep the same order.
        for (int index = 0; index < DetailTextCount; ++index) {
            const QString& text = ItemDetails.m_Texts[static_cast<std::size_t>(index)];
            // An empty text means the object has no such property, so the line is left out rather
            // than shown with a label alone.
            if (text.isEmpty())
                continue;
            QString line = qtTrId(detailLabels[index]).arg(text);
            if (index == DetailDescription)
                line += QLatin1Char('.');
            lines << line;
        }
        setPageProperty("itemDetailsModel", lines.join(QLatin1Char('\n')));
        const auto statisticsLines = [](const TMarketStatistics& statistics) {
            return QStringList{QStringLiteral("  ") +
                                   qtTrId("market_stats_number_of_transactions").arg(statistics.m_Transactions),
                               QStringLiteral("  ") +
                                   qtTrId("market_stats_highest_price")
                                       .arg(::shared::formatUInt64WithDigitGrouping(statistics.m_HighestPiecePrice)),
                               QStringLiteral("  ") +
                                   qtTrId("market_stats_average_price")
                                       .arg(::shared::formatUInt64WithDigitGrouping(statistics.averagePiecePrice())),
                               QStringLiteral("  ") +
                                   qtTrId("market_stats_lowest_price")
                                       .arg(::shared::formatUInt64WithDigitGrouping(statistics.m_LowestPiecePrice))};
        };
        QStringList statistics;
        // Both sides use the same four lines, indented by two spaces beneath their heading.
        statistics << qtTrId("market_buy_offers_nocount") << statisticsLines(ItemDetails.m_BuyStatistics)
                   << qtTrId("market_sell_offers_nocount") << statisticsLines(ItemDetails.m_SellStatistics);
        setPageProperty("itemStatisticsModel", statistics.join(QLatin1Char('\n')));
        // Called after the texts are set, and just for a list that was filtered here. A row the
        // player picked is already selected.
        if (forced && rowPosition != -1 && dialogItem() != nullptr)
            QMetaObject::invokeMethod(dialogItem(), "setIndexForItemView", Q_ARG(QVariant, rowPosition));
    });
}

// Like the two slots below, this replaces one buy and sell pair and leaves the other four tables
// as they are.
void TMarketController::onMarketOffersChanged(orvan::market::TMarketOfferList Offers)
{
    rebuildTables(BuyOffers, SellOffers, Offers);
}

void TMarketController::onMarketHistoryChanged(orvan::market::TMarketOfferList Offers)
{
    rebuildTables(HistoricBuyOffers, HistoricSellOffers, Offers);
}

void TMarketController::onMarketOwnOffersChanged(orvan::market::TMarketOfferList Offers)
{
    rebuildTables(OwnBuyOffers, OwnSellOffers, Offers);
}

// Replaces one pair of tables with rows built from the new lists. While the dialog is closed
// nothing is built, and the storage keeps the data for the next opening.
void TMarketController::rebuildTables(ETable buyTable, ETable sellTable, const TMarketOfferList& offers)
{
    ::shared::runLoggingExceptions(lcMarketController, "the market's offers", [&] {
        if (dialogItem() == nullptr)
            return;
        // The page gets empty lists before the old rows are deleted, so no binding is left with a
        // list of rows on their way out.
        setPageProperty(tableProperties[buyTable], QVariant::fromValue(QList<QObject*>()));
        setPageProperty(tableProperties[sellTable], QVariant::fromValue(QList<QObject*>()));
        deleteRows(buyTable);
        deleteRows(sellTable);
        // buildDisplayOffers uses both pointers without a test of its own. Without them the tables
        // stay empty.
        if (!m_pGameSession || !m_pPlayerData)
            return;
        // The rows are stored in m_Rows before the page sees them, so deleteRows finds them at the
        // next rebuild.
        m_Rows[buyTable] = buildDisplayOffers(offers.m_BuyOffers);
        setPageProperty(tableProperties[buyTable], rowList(m_Rows[buyTable]));
        m_Rows[sellTable] = buildDisplayOffers(offers.m_SellOffers);
        setPageProperty(tableProperties[sellTable], rowList(m_Rows[sellTable]));
    });
}

// Makes the row objects for one list, in the list's order. Texts and limits are computed once
// here, so a later change of gold or depot shows after the next rebuild. The caller owns the rows
// and must have a session and player data.
std::vector<TDisplayMarketOffer*> TMarketController::buildDisplayOffers(const std::vector<TMarketOffer>& offers) const
{
    std::vector<TDisplayMarketOffer*> rows;
    const auto pStorage = marketStorage();
    const auto pFactory = m_pGameSession->getAppearanceInstanceFactory();
    // Without a storage these are empty statistics. They have no transactions, so isDubiousOffer
    // marks nothing.
    const TMarketStatistics sellStatistics =
        pStorage ? pStorage->getItemDetails().m_SellStatistics : TMarketStatistics::fromDays({});
    // Bank and carried gold both pay for an offer. Negative values count as 0, and two signed
    // 64-bit maxima still fit into the unsigned sum.
    const std::uint64_t gold = static_cast<std::uint64_t>(std::max<qint64>(0, m_pPlayerData->getBankGold())) +
                               static_cast<std::uint64_t>(std::max<qint64>(0, m_pPlayerData->getInventoryGold()));
    for (const TMarketOffer& offer : offers) {
        TDisplayMarketOffer::TValues values;
        values.m_OfferID = offer.m_OfferID;
        values.m_CharacterName = offer.m_CharacterName;
        values.m_Amount = offer.m_Amount;
        values.m_PiecePrice = offer.m_PiecePrice;
        values.m_Tier = offer.m_Tier.value_or(0);
        if (pFactory)
            values.m_ObjectName =
                pFactory->getAppearanceType(appearances::EAppearanceKind::Object, offer.m_ObjectTypeID).name();
        const QString pattern = QStringLiteral("yyyy-MM-dd, HH:mm") + QStringLiteral(":ss");
        // The first half of the offer id is its end time in seconds, shown in the player's local
        // time zone.
        values.m_EndTimeText =
            QDateTime::fromSecsSinceEpoch(offer.m_OfferID.m_TerminationTimestamp, Qt::LocalTime).toString(pattern);
        values.m_StatusText = offerStatusText(offer);
        values.m_Dubious = isDubiousOffer(offer, sellStatistics);
        // What the player can accept of a sell offer is limited by gold: with 1000 gold, a price
        // of 300 and 5 pieces offered, 1000 / 300 gives 3. A price of 0 is answered with 0 before
        // the division.
        if (offer.m_OfferType == OFFER_TYPE_SELL) {
            values.m_MaximumAcceptAmount =
                offer.m_PiecePrice == 0
                    ? 0
                    : static_cast<std::uint32_t>(std::min<std::uint64_t>(offer.m_Amount, gold / offer.m_PiecePrice));
        } else {
            // For a buy offer the limit is the number of such objects the player has at the same
            // tier. Of 10 wanted pieces, an owner of 4 can deliver 4.
            const std::uint32_t owned =
                pStorage ? pStorage->getObjectCount(offer.m_ObjectTypeID, offer.m_Tier.value_or(0)) : 0;
            values.m_MaximumAcceptAmount = std::min(offer.m_Amount, owned);
        }
        auto* pRow = new TDisplayMarketOffer(std::move(values));
        // Keeps the QML garbage collector from deleting a row that m_Rows still points to. The
        // rows are deleted by deleteRows alone.
        QQmlEngine::setObjectOwnership(pRow, QQmlEngine::CppOwnership);
        rows.push_back(pRow);
    }
    return rows;
}

void TMarketController::deleteRows(ETable table)
{
    // Deferred: a binding may still read a row until its list is replaced.
    for (TDisplayMarketOffer* pRow : m_Rows[table])
        pRow->deleteLater();
    // Cleared at once although the deletion is deferred, so a second call, as from
    // destroyQmlObject and then the destructor, finds nothing to delete twice.
    m_Rows[table].clear();
}

// Does nothing without a dialog, so callers needn't test for one, but the value is then lost and
// must be set again after the next opening. The name has to match a property of the page: Qt
// accepts an unknown name by adding a dynamic property, and the page wouldn't notice.
void TMarketController::setPageProperty(const char* pName, const QVariant& value)
{
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty(pName, value);
}

} // namespace orvan::market
