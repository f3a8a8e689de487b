/*
 * Runs the window for trading with an NPC: it turns the storage's tradable goods into a sorted,
 * filtered list, tracks the selected object and amount, and sends the resulting trade, look and
 * close requests to the protocol handler. Signals from the session's storage, player data and
 * options start a zero-interval timer, and updateList then rebuilds the rows and reconciles the
 * selection with them. The proxy model owns the source rows and orders them by the sort field
 * stored for the current direction. Prices and limits are computed on demand from the storage row
 * that findRow returns, so setGameSession has to supply a session before anything can be traded.
 */
#include "tradeui/npctradecontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/sidebaroptions.h"
#include "container/stashstorages.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "trade/npctradeprotocolmessagehandler.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QQuickItem>

#include <limits>

Q_LOGGING_CATEGORY(lcNPCTradeWidget, "orvan.gamewindow.npctrade")

namespace orvan::gamewindow {

namespace {

using qmlcomponents::TTextHelperQmlService;

// These two caps bound a single trade in maximumTradeAmount, for buying and selling alike. Both
// must stay within 65535, because that method returns its result as a 16-bit number.
constexpr int cumulativeLimit = 10000;
constexpr int plainLimit = 100;
constexpr std::uint64_t backpackPrice = 20;
constexpr int stackSize = 100;
constexpr int unitsPerBackpack = 20;
// A bought backpack weighs this many hundredths of the unit on top of its load.
constexpr std::uint64_t backpackWeight = 1800;

bool isCumulative(const appearances::TObjectAppearanceInstance& object)
{
    return object.appearanceType().isCumulative();
}

// Containers and pools are the objects whose liquid tells two rows of the same type apart; findRow
// compares the liquid for these only.
bool isLiquid(const appearances::TObjectAppearanceInstance& object)
{
    const auto& type = object.appearanceType();
    return type.isLiquidContainer() || type.isLiquidPool();
}

// Objects that carry no liquid yield 0, the same value the controller stores when nothing is
// selected. The pointer form of dynamic_cast gives null for other instances instead of throwing.
std::uint8_t liquidOf(const appearances::TObjectAppearanceInstance& object)
{
    if (const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(&object))
        return static_cast<std::uint8_t>(pLiquid->liquidType());
    return 0;
}

// Multiplies without wrapping: a product beyond 64 bits becomes the largest value, so a huge price
// or load can't turn into a small one and pass a limit check.
std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b)
{
    // The division tests for overflow before it can happen, and the check of a keeps it from
    // dividing by zero.
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

// The backpacks a bought stack of `amount` needs: 2,000 stackable or 20 other
// objects fill one.
std::uint64_t backpacksNeeded(std::uint64_t amount, bool cumulative)
{
    const std::uint64_t perBackpack = cumulative ? std::uint64_t{stackSize} * unitsPerBackpack : unitsPerBackpack;
    // Rounds up: 20 non-stackable objects give (20 + 19) / 20 = 1 backpack and 21 give 40 / 20 =
    // 2. An amount of 0 needs none, as 19 / 20 is 0.
    return (amount + perBackpack - 1) / perBackpack;
}

// What a stack of `amount` costs when bought, with the backpacks it needs
// when they are bought too.
std::uint64_t purchasePrice(std::uint64_t amount, std::uint32_t salePrice, bool cumulative, bool withBackpacks)
{
    std::uint64_t price = saturatingProduct(amount, salePrice);
    if (withBackpacks)
        price += backpacksNeeded(amount, cumulative) * backpackPrice;
    return price;
}

// Fixed to the English locale, so thousands are grouped by commas whatever the system's language:
// 1234567 becomes 1,234,567.
QString groupedNumber(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

} // namespace

// updateList compares whole lists with this to decide whether the model has to be refilled. A
// field left out here could change without the view ever showing it.
bool TTradableGood::operator==(const TTradableGood& other) const
{
    return name == other.name && tradePrice == other.tradePrice && weight == other.weight &&
           maximumTradeAmount == other.maximumTradeAmount && appearanceID == other.appearanceID &&
           liquidType == other.liquidType && hookDirection == other.hookDirection;
}

// QML delegates read the rows by these names, so renaming one breaks the bindings at run time
// without any compile error.
QHash<int, QByteArray> TTraderInventoryModel::roleNames() const
{
    return {{AppearanceIDRole, "appearanceID"},
            {LiquidTypeRole, "liquidType"},
            {HookDirectionRole, "hookDirection"},
            {CanBeTradedRole, "canBeTraded"},
            {MaximumTradeAmountRole, "maximumTradeAmount"},
            {NameRole, "name"},
            {PriceAndWeightRole, "priceAndWeight"},
            {TradePriceRole, "tradePrice"},
            {WeightRole, "weight"}};
}

QVariant TTraderInventoryModel::itemData(const TTradableGood& item, int role) const
{
    switch (role) {
    case AppearanceIDRole:
        return static_cast<int>(item.appearanceID);
    case LiquidTypeRole:
        return static_cast<uint>(item.liquidType);
    case HookDirectionRole:
        return static_cast<uint>(item.hookDirection);
    // A row with a maximum of 0 stays in the list but counts as not tradable, for example when the
    // balance doesn't pay for a single piece.
    case CanBeTradedRole:
        return item.maximumTradeAmount != 0;
    case MaximumTradeAmountRole:
        return static_cast<int>(item.maximumTradeAmount);
    case NameRole:
        return item.name;
    case PriceAndWeightRole:
        // Weights are held in hundredths, so 1250 is shown as 12.50. Objects with a weight of 0
        // get the text that has the price alone.
        if (item.weight != 0)
            return qtTrId("npc_trade_item_price_and_weight")
                .arg(item.tradePrice)
                .arg(QString::number(item.weight / 100.0, 'f', 2));
        return qtTrId("npc_trade_item_price").arg(item.tradePrice);
    case TradePriceRole:
        return static_cast<uint>(item.tradePrice);
    case WeightRole:
        return static_cast<uint>(item.weight);
    default:
        return {};
    }
}

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel()
{
    setSourceModel(&m_Source);
    setDynamicSortFilter(true);
    // A proxy keeps the source order until sort is called, so lessThan has no effect without this.
    // Descending orders are made inside lessThan, and the order here stays ascending.
    sort(0, Qt::AscendingOrder);
}

// Only stores the pointers; the caller must invalidate the proxy afterwards, as setGameSession
// does, for rows to be ordered by the new options. Either pointer may be null.
void TTraderInventorySortFilterProxyModel::setSources(std::shared_ptr<config::TSidebarOptions> pOptions,
                                                      std::shared_ptr<trade::TNPCTradeStorage> pStorage)
{
    m_pOptions = std::move(pOptions);
    m_pStorage = std::move(pStorage);
}

// Returns whether the value changed, and leaves invalidating and signalling to the caller. That
// way updateList can call it on each run without sorting again for nothing.
bool TTraderInventorySortFilterProxyModel::setDirection(int direction)
{
    if (direction == m_Direction)
        return false;
    m_Direction = direction;
    return true;
}

bool TTraderInventorySortFilterProxyModel::setNameFilter(const QString& filter)
{
    if (filter == m_NameFilter)
        return false;
    m_NameFilter = filter;
    return true;
}

void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    invalidate();
    emit filterOrSortingChanged();
}

bool TTraderInventorySortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // The filter is trimmed here and not when stored, so a filter of blanks accepts each row.
    const QString filter = m_NameFilter.trimmed();
    if (filter.isEmpty())
        return true;
    if (sourceRow < 0 || sourceRow >= m_Source.rowCount())
        return false;
    return m_Source.items()[static_cast<std::size_t>(sourceRow)].name.contains(filter, Qt::CaseInsensitive);
}

// Orders by the chosen field first, then by name without regard to case, then by type id. The
// later keys make the order of rows with equal prices or weights predictable instead of leaving it
// to the source order.
bool TTraderInventorySortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TTradableGood& a = m_Source.items()[static_cast<std::size_t>(left.row())];
    const TTradableGood& b = m_Source.items()[static_cast<std::size_t>(right.row())];
    // Without options, rows are sorted by name. Direction 0 uses the field stored for buying,
    // other values the one for selling, so each side remembers its own order.
    config::ENpcTradeSortField field = config::ENpcTradeSortField::Name;
    if (m_pOptions) {
        const auto& options = m_pOptions->getNpcTradeOptions();
        field = m_Direction == 0 ? options.sortFieldWhenBuying : options.sortFieldWhenSelling;
    }
    switch (field) {
    case config::ENpcTradeSortField::Price:
        if (a.tradePrice != b.tradePrice)
            return a.tradePrice < b.tradePrice;
        break;
    case config::ENpcTradeSortField::Weight:
        if (a.weight != b.weight)
            return a.weight < b.weight;
        break;
    case config::ENpcTradeSortField::Amount:
        if (m_pStorage) {
            const auto amountA = m_pStorage->sellableAmount(a.appearanceID);
            const auto amountB = m_pStorage->sellableAmount(b.appearanceID);
            // The comparison is reversed on purpose: an object the player can sell 30 of comes
            // before one with 5, while names, prices and weights ascend.
            if (amountA != amountB)
                return amountA > amountB;
        }
        break;
    case config::ENpcTradeSortField::Name:
        break;
    }
    const QString nameA = a.name.toLower();
    const QString nameB = b.name.toLower();
    if (nameA != nameB)
        return nameA < nameB;
    return a.appearanceID < b.appearanceID;
}

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine,
                                         std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(QUrl(qmlUrl), pGameWindowItem, pEngine, std::move(pEventFilterManager))
    , m_pProxy(std::make_unique<TTraderInventorySortFilterProxyModel>())
    , m_pWarningDialog(std::make_unique<TMessageDialogController>(pEngine, pGameWindowItem))
{
    m_pWarningDialog->setSessionBound(true);
    m_UpdateTimer.setSingleShot(true);
    // With a single shot and no delay, the update runs once control is back in the event loop.
    // Several change signals in a row restart the timer and so cost one rebuild instead of one
    // each.
    m_UpdateTimer.setInterval(0);
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // Filtering or sorting can move the selected object to another row, so its selection is
    // announced again for the view to find it.
    connect(m_pProxy.get(), &TTraderInventorySortFilterProxyModel::filterOrSortingChanged, this,
            &TNPCTradeController::selectedTypeIdChanged);
    // Exceptions must not escape from a slot into Qt's event loop, so the update runs inside the
    // logging wrapper.
    connect(&m_UpdateTimer, &QTimer::timeout, this, [this] {
        ::shared::runLoggingExceptions(lcNPCTradeWidget, "the NPC trade list update", [this] { updateList(); });
    });
    // The displayed price depends on the type, the liquid and the amount, so a change in one of
    // the three announces it again. Code that changes the selection therefore needn't emit the
    // price signal itself.
    connect(this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(m_pWarningDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TNPCTradeController::onLargeTradeConfirmed);
}

TNPCTradeController::~TNPCTradeController()
{
    // Listeners that still show a selection are told that it is gone. The fields are cleared
    // before the signals, so a handler that reads them back sees an empty selection.
    if (m_SelectedTypeId != 0 || m_SelectedLiquidType != 0) {
        m_SelectedTypeId = 0;
        m_SelectedLiquidType = 0;
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
    }
}

// Moves the controller to another session, or to none when passed null. Everything taken from the
// old session is dropped first, then each source is fetched and connected only if it exists, which
// is why the other methods check these pointers before use.
void TNPCTradeController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Must come before the pointers are replaced, or signals from the old session's objects would
    // go on triggering updates of the new list.
    m_SessionConnections.disconnectAll();
    m_pSession = std::move(pGameSession);
    m_pStorage.reset();
    m_pPlayerData.reset();
    m_pOptions.reset();
    m_pAppearances.reset();
    m_pInfoStorage.reset();
    if (m_pSession) {
        m_pStorage = m_pSession->getNPCTradeStorage();
        if (m_pStorage) {
            using TStorage = trade::TNPCTradeStorage;
            m_SessionConnections.add(connect(m_pStorage.get(), &TStorage::traderInventoryChanged, this,
                                             &TNPCTradeController::onTraderInventoryChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &TStorage::playerInventoryChanged, this,
                                             &TNPCTradeController::onTraderInventoryChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &TStorage::tradeCurrencyChanged, this,
                                             &TNPCTradeController::currencyChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &TStorage::questFlagCurrencyBalanceChanged, this,
                                             &TNPCTradeController::currencyBalanceChanged));
            // A changed quest flag balance needs both handlers: the signal refreshes the balance
            // shown, and this slot recomputes how much of each good can be traded.
            m_SessionConnections.add(connect(m_pStorage.get(), &TStorage::questFlagCurrencyBalanceChanged, this,
                                             &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        m_pPlayerData = m_pSession->getPlayerData();
        if (m_pPlayerData) {
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                             &TNPCTradeController::currencyBalanceChanged));
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                             &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        if (const auto pManager = m_pSession->getCharacterConfigurationManager())
            m_pOptions = pManager->sidebarOptions();
        if (m_pOptions)
            m_SessionConnections.add(connect(m_pOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged, this,
                                             &TNPCTradeController::onWidgetOptionsChanged));
        m_pAppearances = m_pSession->getAppearancesManager();
        m_pInfoStorage = m_pSession->getObjectAppearanceInstanceInfoStorage();
        if (m_pInfoStorage)
            m_SessionConnections.add(connect(m_pInfoStorage.get(),
                                             &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                                             &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        // The change signal reports later changes only, so the stored height and the filter's
        // visibility are applied once by hand for the new session.
        onWidgetOptionsChanged();
        m_UpdateTimer.start();
        emit currencyChanged();
        emit currencyBalanceChanged();
    }
    // The proxy gets its sources after they are fetched, and also for a null session, so it
    // doesn't keep the old session's storage and options alive.
    m_pProxy->setSources(m_pOptions, m_pStorage);
    if (m_pOptions)
        m_SessionConnections.add(connect(m_pOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged,
                                         m_pProxy.get(),
                                         &TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged));
    m_pProxy->invalidate();
    emit m_pProxy->filterOrSortingChanged();
    // A name typed during the previous session would otherwise go on hiding goods in this one.
    requestFilterByName(QString());
}

QString TNPCTradeController::bankBalance() const
{
    return m_pPlayerData ? groupedNumber(m_pPlayerData->getBankGold()) : QStringLiteral("-");
}

QString TNPCTradeController::inventoryBalance() const
{
    return m_pPlayerData ? groupedNumber(m_pPlayerData->getInventoryGold()) : QStringLiteral("-");
}

// Unlike the two gold figures above, this follows the trade's currency, so it can be a count of
// owned objects or a quest flag balance.
QString TNPCTradeController::totalBalance() const
{
    return ::shared::abbreviatedTextsForUInt64(availableBalance());
}

QObject* TNPCTradeController::traderInventoryModel() const
{
    return m_pProxy.get();
}

// True for the direction in which executeTrade calls buyObject, and also without a storage, so
// that buying is the default side.
bool TNPCTradeController::npcIsBuying() const
{
    return !m_pStorage || m_pStorage->tradeDirection() == trade::BUY;
}

// Gold is expressed by the absence of a trade currency. Without a storage the answer is false, and
// with it backpacks are never added to a purchase.
bool TNPCTradeController::paidInGold() const
{
    return m_pStorage && !m_pStorage->hasTradeCurrency();
}

// Gives 0 when nothing valid is selected or the amount is out of range. When selling, the amount
// is multiplied by the trader's purchase price; when buying, by the sale price, plus backpacks if
// they are wanted and paid in gold. Ten objects at 50 with a backpack come to 10 * 50 + 20 = 520.
std::uint64_t TNPCTradeController::buyOrSellPriceValue() const
{
    if (!m_pStorage || m_AmountPreselected < 1 || m_AmountPreselected > largestAmount)
        return 0;
    const auto row = findRow(m_SelectedTypeId, m_SelectedLiquidType);
    if (!row)
        return 0;
    const auto amount = static_cast<std::uint64_t>(m_AmountPreselected);
    if (m_pStorage->tradeDirection() == trade::SELL)
        return saturatingProduct(amount, row->purchasePrice);
    const bool backpacks = paidInGold() && m_pOptions && m_pOptions->getNpcTradeOptions().purchaseShoppingBagWhenBuying;
    return purchasePrice(amount, row->salePrice, row->appearance && isCumulative(*row->appearance), backpacks);
}

QString TNPCTradeController::buyOrSellPrice() const
{
    // The formatter takes a signed number, so the price is capped at its maximum first; a larger
    // value would turn negative in the cast.
    const auto price = std::min<std::uint64_t>(buyOrSellPriceValue(), std::numeric_limits<qlonglong>::max());
    return TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qlonglong>(price));
}

// No special currency means gold, shown by the gold coin's id. A quest flag currency has no object
// to show and gives 0.
int TNPCTradeController::currencyTypeId() const
{
    if (!m_pStorage)
        return 0;
    const auto currency = m_pStorage->tradeCurrency();
    if (!currency)
        return appearances::specialMeaningAppearanceIDs().m_GoldCoinID;
    if (const auto* pObject = std::get_if<trade::TObjectTypeCurrency>(&*currency))
        return pObject->typeId;
    return 0;
}

QString TNPCTradeController::currencyName() const
{
    if (!m_pStorage || !m_pAppearances)
        return {};
    const auto currency = m_pStorage->tradeCurrency();
    // A quest flag currency brings its own display name; for the others the name comes from the
    // appearance of the currency's object.
    if (currency && std::holds_alternative<trade::TQuestFlagCurrency>(*currency))
        return std::get<trade::TQuestFlagCurrency>(*currency).displayName;
    const std::uint16_t typeId = static_cast<std::uint16_t>(currencyTypeId());
    if (!m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
        return {};
    return TTextHelperQmlService::capitalizeEachWordInString(
        m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, typeId).name());
}

bool TNPCTradeController::currencyIsGold() const
{
    return paidInGold();
}

bool TNPCTradeController::showNameFilter() const
{
    return m_pOptions && m_pOptions->getNpcTradeOptions().showNameFilter;
}

// What the player can spend in the trade's currency: bank plus carried gold, the number of owned
// objects of the currency's type, or the quest flag balance. Missing sources and negative sums
// count as 0, since the result is unsigned and a negative number would become an enormous balance.
std::uint64_t TNPCTradeController::availableBalance() const
{
    if (!m_pStorage)
        return 0;
    const auto currency = m_pStorage->tradeCurrency();
    if (!currency) {
        if (!m_pPlayerData)
            return 0;
        const qint64 total = m_pPlayerData->getBankGold() + m_pPlayerData->getInventoryGold();
        return total > 0 ? static_cast<std::uint64_t>(total) : 0;
    }
    if (!m_pInfoStorage || !m_pAppearances)
        return 0;
    if (const auto* pObject = std::get_if<trade::TObjectTypeCurrency>(&*currency)) {
        if (m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, pObject->typeId)) {
            const auto& type = m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, pObject->typeId);
            // Owned objects are counted below by the plain type, which carries no liquid, so a
            // currency that holds liquid is treated as not owned.
            if (type.isLiquidContainer() || type.isLiquidPool())
                return 0;
        }
        return m_pInfoStorage->getOwnedCount(appearances::TObjectAppearanceInstanceTypeID::plain(pObject->typeId));
    }
    const std::int32_t balance = m_pStorage->questFlagCurrencyBalance();
    return balance > 0 ? static_cast<std::uint64_t>(balance) : 0;
}

// Looks up a row by type and, for liquid objects only, by liquid; the first match wins. The row is
// returned as a copy, so callers can keep it while the storage's list changes. An empty result is
// also how updateList learns that the selected object is no longer offered.
std::optional<trade::TNPCTradeItem> TNPCTradeController::findRow(std::uint16_t typeId, std::uint8_t liquidType) const
{
    if (!m_pStorage)
        return std::nullopt;
    for (const trade::TNPCTradeItem& row : m_pStorage->tradableGoods()) {
        if (!row.appearance || row.appearance->appearanceType().id() != typeId)
            continue;
        if (isLiquid(*row.appearance) && liquidOf(*row.appearance) != liquidType)
            continue;
        return row;
    }
    return std::nullopt;
}

// The most that can be traded at once, between 0 and the cap for the kind of object. Selling is
// limited by what the player can sell. Buying searches for the largest amount that balance and
// capacity allow, because the backpacks make price and load rise in steps that a plain division
// would miss.
std::uint16_t TNPCTradeController::maximumTradeAmount(const trade::TNPCTradeItem& row) const
{
    if (!m_pStorage || !m_pOptions || !row.appearance)
        return 0;
    const bool cumulative = isCumulative(*row.appearance);
    const int limit = cumulative ? cumulativeLimit : plainLimit;
    if (m_pStorage->tradeDirection() == trade::SELL)
        return static_cast<std::uint16_t>(
            std::min<int>(m_pStorage->sellableAmount(row.appearance->appearanceType().id()), limit));
    // Buying: what the balance pays for and, unless ignored, the capacity carries.
    const auto& options = m_pOptions->getNpcTradeOptions();
    const bool backpacks = paidInGold() && options.purchaseShoppingBagWhenBuying;
    const std::uint64_t balance = availableBalance();
    int low = 0;
    int high = limit;
    // The search below relies on this being true up to some amount and false from there on, which
    // holds because price and load never fall as the amount grows. A new condition has to keep
    // that property.
    const auto affordable = [&](int amount) {
        if (purchasePrice(static_cast<std::uint64_t>(amount), row.salePrice, cumulative, backpacks) > balance)
            return false;
        // The backpacks are carried too, so they count against the capacity.
        std::uint64_t load = saturatingProduct(static_cast<std::uint64_t>(amount), row.weight);
        if (backpacks)
            load += backpacksNeeded(static_cast<std::uint64_t>(amount), cumulative) * backpackWeight;
        // A negative free capacity counts as 0; cast directly to the unsigned type it would allow
        // nearly any load.
        if (!options.ignoreCapacityWhenBuying &&
            load > static_cast<std::uint64_t>(std::max(0, m_pStorage->freeCapacity())))
            return false;
        return true;
    };
    while (low < high) {
        // Rounding up matters: with low 0 and high 1, rounding down would test 0 forever. With a
        // price of 50, a balance of 1000, a cap of 100, backpacks and ample capacity, the search
        // ends at 19, since 19 cost 950 + 20 = 970 and 20 cost 1020.
        const int middle = (low + high + 1) / 2;
        if (affordable(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return static_cast<std::uint16_t>(low);
}

void TNPCTradeController::switchToBuyItems()
{
    if (!m_pStorage)
        return;
    // The selection is cleared before the direction flips, so an object and amount chosen for one
    // side never carry over to the other, where price and limit differ.
    traderObjectSelected(0, 0);
    m_pStorage->setTradeDirection(trade::BUY);
}

void TNPCTradeController::switchToSellItems()
{
    if (!m_pStorage)
        return;
    traderObjectSelected(0, 0);
    m_pStorage->setTradeDirection(trade::SELL);
}

// Selecting 0 and 0 means selecting nothing. Choosing the current selection again returns early,
// which preserves an amount the player has already set.
void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    const auto typeId = static_cast<std::uint16_t>(TypeId);
    const auto liquidType = static_cast<std::uint8_t>(LiquidType);
    if (typeId == m_SelectedTypeId && liquidType == m_SelectedLiquidType)
        return;
    m_SelectedTypeId = typeId;
    m_SelectedLiquidType = liquidType;
    emit selectedTypeIdChanged();
    emit selectedLiquidTypeChanged();
    // Comes last because it looks up the row of the new selection to find the maximum.
    adjustPreselectedAmount(true);
}

// Caps the amount at what can be traded right now, so asking for 80 when 35 are possible stores
// 35. Without a matching row the maximum is 0.
void TNPCTradeController::setAmountPreselected(int Count)
{
    const auto row = findRow(m_SelectedTypeId, m_SelectedLiquidType);
    const int maximum = row ? maximumTradeAmount(*row) : 0;
    const int amount = std::min(Count, maximum);
    if (amount == m_AmountPreselected)
        return;
    m_AmountPreselected = amount;
    emit amountPreselectedChanged();
}

// Picks a sensible amount after the selection or the limits change. Selling preselects everything
// that can be sold on a new selection, and lowers 50 to 37 if only 37 remain. Buying starts at 1
// on a new selection or when the amount was 0, and otherwise keeps the amount up to the new
// maximum.
void TNPCTradeController::adjustPreselectedAmount(bool selectionChanged)
{
    const auto row = findRow(m_SelectedTypeId, m_SelectedLiquidType);
    const int maximum = row ? maximumTradeAmount(*row) : 0;
    int candidate = row ? std::min(maximum, m_AmountPreselected) : 0;
    const bool selling = m_pStorage && m_pStorage->tradeDirection() == trade::SELL;
    if (selling) {
        if (selectionChanged || maximum < m_AmountPreselected)
            candidate = maximum;
    } else if (maximum != 0 && (m_AmountPreselected == 0 || selectionChanged)) {
        candidate = 1;
    }
    setAmountPreselected(candidate);
}

// The proxy is invalidated only if the text differs, so repeated requests with the same filter
// cause no new sort.
void TNPCTradeController::requestFilterByName(QString NameFilter)
{
    if (m_pProxy->setNameFilter(NameFilter)) {
        m_pProxy->invalidate();
        emit m_pProxy->filterOrSortingChanged();
    }
}

void TNPCTradeController::lookSelectedGoods()
{
    const auto row = findRow(m_SelectedTypeId, m_SelectedLiquidType);
    if (!m_pSession || !row || !row->appearance)
        return;
    if (const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler())
        pHandler->lookNPCTrade(*row);
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > largestAmount)
        return;
    // Stored and capped first, because both the warning's text and executeTrade read the
    // preselected amount and not the argument.
    setAmountPreselected(Amount);
    const bool warn =
        Amount > warningAbove && !(m_pOptions && m_pOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning);
    // When a warning is due, nothing is sent yet: the method returns with the dialog open, and
    // onLargeTradeConfirmed carries out the trade if the player accepts.
    if (!warn) {
        executeTrade();
        return;
    }
    const QString verb = qtTrId(npcIsBuying() ? "buy" : "sell").toLower();
    m_pWarningDialog->showMessage(
        qtTrId("warning"), qtTrId("npc_trade_allow_large_trades_without_warning").arg(verb).arg(m_AmountPreselected),
        TMessageDialogButton::yesNoButtons());
    if (QQuickItem* pItem = m_pWarningDialog->dialogItem()) {
        pItem->setProperty("checkBoxText", qtTrId("confirmation_do_not_show_again"));
        pItem->setProperty("checkBoxIsChecked",
                           m_pOptions && m_pOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning);
    }
}

void TNPCTradeController::onLargeTradeConfirmed(bool DoNotShowDialogAgain)
{
    ::shared::runLoggingExceptions(lcNPCTradeWidget, "a large trade's confirmation", [&] {
        // Traded before the option is written, so an exception thrown by the trade leaves the
        // warning setting as it was.
        executeTrade();
        writeOptions(
            [&](config::TNpcTradeOptions& options) { options.allowLargeTradesWithoutWarning = DoNotShowDialogAgain; });
    });
}

void TNPCTradeController::executeTrade()
{
    if (!m_pSession || !m_pStorage)
        return;
    // Looked up anew because the list may have changed while the warning was open. If the object
    // is gone, no request is sent.
    const auto row = findRow(m_SelectedTypeId, m_SelectedLiquidType);
    const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler();
    if (!row || !pHandler)
        return;
    // Without stored options the defaults apply. The copy also keeps the values fixed for the
    // whole request.
    const config::TNpcTradeOptions options = m_pOptions ? m_pOptions->getNpcTradeOptions() : config::TNpcTradeOptions();
    // A negative amount becomes 0 here; converted directly to unsigned it would ask for billions.
    const auto amount = static_cast<std::uint32_t>(std::max(0, m_AmountPreselected));
    if (m_pStorage->tradeDirection() == trade::BUY)
        pHandler->buyObject(*row, amount, options.ignoreCapacityWhenBuying,
                            paidInGold() && options.purchaseShoppingBagWhenBuying);
    else
        pHandler->sellObject(*row, amount, !options.allowSellingEquippedItems);
}

// Edits a copy and hands it back through the setter, so a change of several fields is stored in
// one step and the other options keep their values. Does nothing without options.
void TNPCTradeController::writeOptions(const std::function<void(config::TNpcTradeOptions&)>& change)
{
    if (!m_pOptions)
        return;
    config::TNpcTradeOptions options = m_pOptions->getNpcTradeOptions();
    change(options);
    m_pOptions->setNpcTradeOptions(options);
}

// Builds the shared context menu for a row or, if no row matches, for the list as a whole, in
// which case the look and inspect entries are left out. The sort and toggle entries depend on the
// current direction.
void TNPCTradeController::contextMenuForObject(int TypeId, uint LiquidType)
{
    const auto pMenu = globalContextMenu();
    if (!pMenu || !m_pStorage || !m_pOptions)
        return;
    pMenu->clearEntries();
    const auto row = findRow(static_cast<std::uint16_t>(TypeId), static_cast<std::uint8_t>(LiquidType));
    if (row && row->appearance) {
        // The entry is triggered after this method has returned, so the lambda holds its own copy
        // of the row; a reference to the local one would dangle.
        const trade::TNPCTradeItem looked = *row;
        connect(pMenu->addEntry(qtTrId("context_look"), {}), &TContextMenuEntryItem::triggered, this, [this, looked] {
            if (m_pSession)
                if (const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler())
                    pHandler->lookNPCTrade(looked);
        });
        if (row->appearance->appearanceType().isTakeable()) {
            const auto pInstance = row->appearance;
            connect(pMenu->addEntry(qtTrId("context_inspect_object"), {}), &TContextMenuEntryItem::triggered, this,
                    [this, pInstance] {
                        emit publishGameAction(std::make_shared<input::TGameActionInspectObject>(
                            std::make_shared<input::TLocationNpcTradeGameActionContext>(pInstance)));
                    });
        }
        pMenu->addSeparator();
    }
    const bool selling = m_pStorage->tradeDirection() == trade::SELL;
    const auto options = m_pOptions->getNpcTradeOptions();
    const auto currentField = selling ? options.sortFieldWhenSelling : options.sortFieldWhenBuying;
    const auto addSort = [&](const char* pId, config::ENpcTradeSortField field) {
        auto* pEntry = pMenu->addEntry(qtTrId(pId), {});
        pEntry->setCheckable(true);
        pEntry->setChecked(currentField == field);
        // The direction is captured as it was when the menu opened, so the choice is stored for
        // the side whose menu the player saw.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, selling, field] {
            writeOptions([&](config::TNpcTradeOptions& o) {
                (selling ? o.sortFieldWhenSelling : o.sortFieldWhenBuying) = field;
            });
        });
    };
    const auto addToggle = [&](const char* pId, bool config::TNpcTradeOptions::*member) {
        auto* pEntry = pMenu->addEntry(qtTrId(pId), {});
        pEntry->setCheckable(true);
        pEntry->setChecked(options.*member);
        // Flips the option's value at the time of the click, not the one read when the menu was
        // built, so a change made in between is not overwritten by a stale value.
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, member] { writeOptions([&](config::TNpcTradeOptions& o) { o.*member = !(o.*member); }); });
    };
    addSort("npc_trade_sort_name", config::ENpcTradeSortField::Name);
    addSort("npc_trade_sort_price", config::ENpcTradeSortField::Price);
    if (selling) {
        addSort("npc_trade_sort_amount", config::ENpcTradeSortField::Amount);
        pMenu->addSeparator();
        addToggle("npc_trade_sell_equipped", &config::TNpcTradeOptions::allowSellingEquippedItems);
    } else {
        addSort("npc_trade_sort_weight", config::ENpcTradeSortField::Weight);
        pMenu->addSeparator();
        // Offered only for trades in gold, in line with paidInGold, which ignores the backpack
        // option for other currencies.
        if (!m_pStorage->hasTradeCurrency())
            addToggle("npc_trade_buy_backpacks", &config::TNpcTradeOptions::purchaseShoppingBagWhenBuying);
        addToggle("npc_trade_ignore_capacity", &config::TNpcTradeOptions::ignoreCapacityWhenBuying);
    }
    pMenu->addSeparator();
    addToggle("npc_trade_show_name_filter", &config::TNpcTradeOptions::showNameFilter);
    addToggle("npc_trade_allow_large_trades_without_warning_context_menue",
              &config::TNpcTradeOptions::allowLargeTradesWithoutWarning);
    pMenu->showMenu();
}

void TNPCTradeController::onTraderInventoryChanged()
{
    m_UpdateTimer.start();
}

// The connected signals also fire for changes that leave the balance alone. Comparing with the
// last known value avoids rebuilding the list, with its search for each row, when nothing relevant
// has changed.
void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const std::uint64_t balance = availableBalance();
    if (balance == m_LastBalance)
        return;
    m_LastBalance = balance;
    m_UpdateTimer.start();
}

void TNPCTradeController::updateListNow()
{
    // Cancels an update that is already scheduled, which would only repeat the work done here.
    m_UpdateTimer.stop();
    updateList();
}

// Rebuilds the rows from the storage, replaces the model's contents if they differ, and then
// checks that the selection still exists. The direction is handed to the proxy first, so the new
// rows are sorted by the right field.
void TNPCTradeController::updateList()
{
    if (m_pStorage && m_pProxy->setDirection(m_pStorage->tradeDirection())) {
        m_pProxy->invalidate();
        emit m_pProxy->filterOrSortingChanged();
    }
    std::vector<TTradableGood> goods;
    std::set<std::uint16_t> types;
    const bool selling = m_pStorage && m_pStorage->tradeDirection() == trade::SELL;
    if (m_pStorage) {
        for (const trade::TNPCTradeItem& row : m_pStorage->tradableGoods()) {
            if (!row.appearance)
                continue;
            TTradableGood good;
            good.name = row.name;
            // The storage names prices from the trader's side: the player receives the purchase
            // price when selling and pays the sale price when buying.
            good.tradePrice = selling ? row.purchasePrice : row.salePrice;
            good.weight = row.weight;
            good.maximumTradeAmount = maximumTradeAmount(row);
            good.appearanceID = static_cast<std::uint16_t>(row.appearance->appearanceType().id());
            good.liquidType = liquidOf(*row.appearance);
            good.hookDirection =
                static_cast<std::uint8_t>(appearances::makeObjectIdentifier(row.appearance).m_HookDirection);
            types.insert(good.appearanceID);
            goods.push_back(std::move(good));
        }
    }
    // The sets compare which types are listed, ignoring order and amounts. If only the amount of
    // an object falls from 40 to 30, the sets are equal and the view can stay where it is; if a
    // type appears or vanishes, it returns to the top.
    std::set<std::uint16_t> oldTypes;
    for (const TTradableGood& good : m_pProxy->source().items())
        oldTypes.insert(good.appearanceID);
    if (goods != m_pProxy->source().items()) {
        // Has to be emitted before setItems, while the view still has the scroll position to save.
        if (selling && types == oldTypes)
            emit requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
        m_pProxy->source().setItems(goods);
        if (types != oldTypes)
            emit requestPositionViewAtBeginning();
    }
    // A selection that survives is announced again although its ids are unchanged, because the
    // price and maximum behind it may be new. A selection whose row has vanished is cleared, which
    // also brings the amount down to 0.
    if (findRow(m_SelectedTypeId, m_SelectedLiquidType)) {
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
        adjustPreselectedAmount(false);
    } else if (m_SelectedTypeId != 0 || m_SelectedLiquidType != 0) {
        m_SelectedTypeId = 0;
        m_SelectedLiquidType = 0;
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
        adjustPreselectedAmount(true);
    }
    emit tradedirectionChanged();
}

void TNPCTradeController::onRequestClose()
{
    if (m_pSession)
        if (const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler())
            pHandler->closeNPCTrade();
    // Emitted even if no session or handler is left to inform, so the widget can still be closed.
    emit widgetClosed();
}

void TNPCTradeController::saveWidgetOptions()
{
    writeOptions([this](config::TNpcTradeOptions& options) {
        options.contentHeight = maximizedContentHeight();
        options.contentMaximized = isMaximized();
    });
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    if (m_pOptions) {
        const auto& options = m_pOptions->getNpcTradeOptions();
        setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    }
    // Sent without options too, since showNameFilter then answers false and the view has to hide
    // the field. The list is rebuilt as well, because the backpack and capacity options change how
    // much can be bought.
    emit showNameFitlerChanged();
    m_UpdateTimer.start();
}

} // namespace orvan::gamewindow
