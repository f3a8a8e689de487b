/*
 * Shows looted or wasted items in a sidebar widget, with their total value, the value per hour, a
 * history graph and a gauge against a target. One controller class serves both sides: a flag given
 * at construction picks the storage calls, signals, texts and options. Item changes pass through a
 * short timer into refreshItems and on to a list model that merges the new rows, while changed
 * metrics rebuild the graph directly. The storage is looked up through the session on each use and
 * may be null, and setGameSession must run for each new session so that the signals follow it.
 */
#include "analysersui/lootandwastewidgetcontroller.h"

#include "analysers/gainwastestorage.h"
#include "analysers/itempricestorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "container/qmlitemslotdata.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "instances/appearanceinstance.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <QQuickItem>
#include <QVector2D>

#include <limits>

namespace orvan::gamewindow {

namespace {

// Compares the fields that merge copies in its first step. The name is left out because merge
// checks and reports it separately, and the id because merge asks only about rows whose ids
// already match.
bool sameFigures(const TQmlGainWasteModel::TRow& a, const TQmlGainWasteModel::TRow& b)
{
    return a.itemCount == b.itemCount && a.itemValue == b.itemValue && a.itemLiquidType == b.itemLiquidType &&
           a.itemHookDirection == b.itemHookDirection;
}

} // namespace

TQmlGainWasteModel::TQmlGainWasteModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TQmlGainWasteModel::~TQmlGainWasteModel() = default;

int TQmlGainWasteModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, and Qt expects 0 rows for a valid parent. Without this test
    // each item would seem to contain the whole list again.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex& index, int role) const
{
    // An index outside the list gives an empty QVariant instead of a read past the end of the
    // vector.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const TRow& row = m_Rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ItemNameRole:
        return row.itemName;
    case ItemValueStringRole:
        return groupedAmountText(row.itemValue);
    case ItemValueForCountStringRole:
        // The value of the whole stack, multiplied with saturation so that a huge product stays at
        // the upper limit instead of wrapping round to a small number.
        return groupedAmountText(orvan::shared::saturatingMultiply(row.itemValue, row.itemCount));
    case ItemCountStringRole:
        return ::shared::createCountSearchAliases(row.itemCount);
    case AppearanceIdRole:
        return static_cast<uint>(row.appearanceId);
    case ItemCountRole:
        // Narrowed to 8 bits with saturation: a count of 300 gives 255 here, where a plain cast
        // would give 44. ItemCountStringRole starts from the full count, so the two roles differ
        // for large stacks.
        return static_cast<uint>(orvan::shared::saturatingNarrow<std::uint8_t>(row.itemCount));
    case ItemLiquidTypeRole:
        return static_cast<uint>(row.itemLiquidType);
    case ItemHookDirectionRole:
        return row.itemHookDirection;
    default:
        return {};
    }
}

QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    // QML delegates look the roles up by these strings, so a name changed here and not there fails
    // only at run time.
    return {{ItemNameRole, "itemName"},
            {ItemValueStringRole, "itemValueString"},
            {ItemValueForCountStringRole, "itemValueForCountString"},
            {ItemCountStringRole, "itemCountString"},
            {AppearanceIdRole, "appearanceId"},
            {ItemCountRole, "itemCount"},
            {ItemLiquidTypeRole, "itemLiquidType"},
            {ItemHookDirectionRole, "itemHookDirection"}};
}

// Steps through both lists at once, so a view gets small changes instead of a reset and can keep
// its delegates. Before each step the first current rows match the first incoming entries. Going
// from ids 3, 5, 9 to 3, 4, 9 compares row 3, inserts 4 before 5, removes 5 and keeps 9. Ascending
// ids keep the steps few; in another order the result still equals rows, but items are removed and
// added again on the way.
void TQmlGainWasteModel::merge(const std::vector<TRow>& rows)
{
    std::size_t current = 0;
    std::size_t incoming = 0;
    while (current < m_Rows.size() && incoming < rows.size()) {
        TRow& row = m_Rows[current];
        const TRow& fresh = rows[incoming];
        if (row.appearanceId == fresh.appearanceId) {
            const QModelIndex at = index(static_cast<int>(current));
            // An unchanged row sends no signal, which spares its delegate an update when a refresh
            // altered other items only.
            if (!sameFigures(row, fresh)) {
                row.itemCount = fresh.itemCount;
                row.itemValue = fresh.itemValue;
                row.itemLiquidType = fresh.itemLiquidType;
                row.itemHookDirection = fresh.itemHookDirection;
                emit dataChanged(at, at,
                                 {ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole, ItemCountRole,
                                  ItemLiquidTypeRole, ItemHookDirectionRole});
            }
            // Reported on its own, so a change of count or value does not make views read the name
            // again, nor the reverse.
            if (row.itemName != fresh.itemName) {
                row.itemName = fresh.itemName;
                emit dataChanged(at, at, {ItemNameRole});
            }
            ++current;
            ++incoming;
        } else if (fresh.appearanceId < row.appearanceId) {
            // Views must be told before the vector changes and again afterwards. The insertion may
            // move the vector's memory, so row must not be used after it; fresh refers to the
            // other list and stays valid.
            beginInsertRows(QModelIndex(), static_cast<int>(current), static_cast<int>(current));
            m_Rows.insert(m_Rows.begin() + static_cast<std::ptrdiff_t>(current), fresh);
            endInsertRows();
            ++current;
            ++incoming;
        } else {
            // An id missing from the incoming list is dropped. Neither counter moves, because the
            // next row slides into this position and is then compared with the same incoming
            // entry.
            beginRemoveRows(QModelIndex(), static_cast<int>(current), static_cast<int>(current));
            m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(current));
            endRemoveRows();
        }
    }
    // The loop ends when either list is used up, so at most one of the two tails has work left.
    // Rows remaining here have no counterpart in the new list.
    if (current < m_Rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(current), static_cast<int>(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(current), m_Rows.end());
        endRemoveRows();
    }
    if (incoming < rows.size()) {
        // The last index of the announced range is inclusive: with 4 rows present and 3 entries
        // left, rows 4 to 6 are announced.
        const int first = static_cast<int>(m_Rows.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size() - incoming) - 1);
        m_Rows.insert(m_Rows.end(), rows.begin() + static_cast<std::ptrdiff_t>(incoming), rows.end());
        endInsertRows();
    }
}

TLootAndWasteWidgetController::TLootAndWasteWidgetController(bool isWasteAnalyser, QQuickItem* pGameWindowItem,
                                                             QQmlEngine* pEngine)
    : TAnalyserWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_IsWasteAnalyser(isWasteAnalyser)
    , m_pDisplayedItems(std::make_unique<TQmlGainWasteModel>())
{
    m_pGaugeTargetDialog = std::make_shared<TGenericEnterTextDialogController>(
        qtTrId(isWasteAnalyser ? "waste_gaugetarget_caption" : "loot_gaugetarget_caption"),
        qtTrId(isWasteAnalyser ? "waste_gaugetarget_description" : "loot_gaugetarget_description"), 9, pEngine,
        pGameWindowItem);
    connect(m_pGaugeTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TLootAndWasteWidgetController::onGaugeTargetValueChanged);
    // Each onItemsChanged starts the 1 ms wait anew, so a burst of signals ends in one merge. The
    // handler has its own exception frame because the timer calls it from the event loop.
    m_ItemRefreshTimer.setSingleShot(true);
    m_ItemRefreshTimer.setInterval(1);
    connect(&m_ItemRefreshTimer, &QTimer::timeout, this, [this] {
        ::shared::runLoggingExceptions(lcSidebars, "the analyser's objects", [this] { refreshItems(); });
    });
    // The item receives a plain pointer and does not own the controller. The model already exists
    // through the initialiser list, so bindings can read it at once.
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    // Done while the timer and the model still exist, because the connected slots use them.
    m_SessionConnections.disconnectAll();
}

// Fetched anew on each call, so a session swap leaves no second pointer to keep in step. Callers
// must test the result for null and hold it in a local variable, which keeps the storage alive
// while they use it.
std::shared_ptr<cyclopedia::TGainWasteStorage> TLootAndWasteWidgetController::storage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->gainWasteStorage() : nullptr;
}

// Builds text ids at run time: "reset" becomes "waste_reset" or "loot_reset". A search for the
// full id will not find its use here, and a new suffix needs a text for both sides.
QString TLootAndWasteWidgetController::prefixed(const char* suffix) const
{
    return translationPrefix() + QLatin1String(suffix);
}

void TLootAndWasteWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Menu entries act on the storage found at the moment of the click, so entries built for the
    // old session would change the new one. They are removed before the swap.
    if (const auto pMenu = globalContextMenu())
        pMenu->clearEntries();
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pManager) {
        using cyclopedia::TGainWasteStorage;
        const auto pStorage = pManager->gainWasteStorage();
        m_pSidebarOptions = pManager->sidebarOptions();
        // The flag picks the signal when the connection is made, so changes on the other side
        // cause no work in this controller.
        m_SessionConnections.add(
            connect(pStorage.get(),
                    m_IsWasteAnalyser ? &TGainWasteStorage::wastedItemsChanged : &TGainWasteStorage::lootedItemsChanged,
                    this, &TLootAndWasteWidgetController::onItemsChanged));
        // A changed price setting can alter unit values although no item was looted or wasted, so
        // it rebuilds the rows as well.
        m_SessionConnections.add(connect(pManager->itemPriceStorage().get(),
                                         &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                                         &TLootAndWasteWidgetController::onItemsChanged));
        m_SessionConnections.add(connect(pStorage.get(),
                                         m_IsWasteAnalyser ? &TGainWasteStorage::wastedItemsMetricsChanged
                                                           : &TGainWasteStorage::lootedItemsMetricsChanged,
                                         this, &TLootAndWasteWidgetController::onItemsMetricsChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TGainWasteStorage::configurationChangedFromUserInput, this,
                                         &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
        m_SessionConnections.add(connect(pManager.get(),
                                         &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                         &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         m_IsWasteAnalyser ? &config::TSidebarOptions::wasteAnalyserWidgetOptionsChanged
                                                           : &config::TSidebarOptions::lootAnalyserWidgetOptionsChanged,
                                         this, &TLootAndWasteWidgetController::onWidgetOptionsChanged));
    }
    // These calls run with or without a session. refreshItems is called directly instead of
    // through the timer, so the items of the old session are gone before this method returns.
    refreshItems();
    onItemsMetricsChanged();
    onCharacterBasedLootWasteOptionsChanged();
    onWidgetOptionsChanged();
    emit gainWasteValueChanged();
}

void TLootAndWasteWidgetController::onPremiumStatusChanged()
{
    // isGaugeVisible and isGraphVisible include hasPremium(), so their readers must ask again
    // although no stored option has changed.
    emit characterBasedWidgetOptionsChanged();
}

QString TLootAndWasteWidgetController::gainWasteValueString() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return QStringLiteral("0");
    return abbreviatedAmountTexts(m_IsWasteAnalyser ? pStorage->wastedMetrics().totalValue
                                                    : pStorage->lootedMetrics().totalValue);
}

double TLootAndWasteWidgetController::gainWastePerHour() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0.0;
    return m_IsWasteAnalyser ? pStorage->wastedMetrics().valuePerHour : pStorage->lootedMetrics().valuePerHour;
}

QString TLootAndWasteWidgetController::gainWastePerHourString() const
{
    const double perHour = gainWastePerHour();
    // The bound 1.8e19 lies just below 2 to the power of 64, about 1.845e19, from where the cast
    // to uint64 would be undefined. Larger rates show as the maximum and negative ones as 0.
    return abbreviatedAmountTexts(perHour >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max()
                                                    : static_cast<std::uint64_t>(std::max(0.0, perHour)));
}

// Carries the underscore that joins it to a text id suffix, which imagePrefix leaves out.
QString TLootAndWasteWidgetController::translationPrefix() const
{
    return m_IsWasteAnalyser ? QStringLiteral("waste_") : QStringLiteral("loot_");
}

QString TLootAndWasteWidgetController::imagePrefix() const
{
    return m_IsWasteAnalyser ? QStringLiteral("waste") : QStringLiteral("loot");
}

// Gives the stored wish alone, without the premium test of isGaugeVisible. The menus take the
// state of their toggle from it, so the wish stays visible there even without premium.
bool TLootAndWasteWidgetController::gaugeFlag() const
{
    const auto pStorage = storage();
    return pStorage && (m_IsWasteAnalyser ? pStorage->wasteGaugeVisible() : pStorage->gainGaugeVisible());
}

bool TLootAndWasteWidgetController::graphFlag() const
{
    const auto pStorage = storage();
    return pStorage && (m_IsWasteAnalyser ? pStorage->wasteGraphVisible() : pStorage->gainGraphVisible());
}

bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    return hasPremium() && gaugeFlag();
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    return hasPremium() && graphFlag();
}

double TLootAndWasteWidgetController::gaugeTargetValue() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0.0;
    return m_IsWasteAnalyser ? pStorage->wasteGaugeTarget() : pStorage->gainGaugeTarget();
}

QString TLootAndWasteWidgetController::gaugeTargetValueString() const
{
    return abbreviatedAmountTexts(static_cast<std::uint64_t>(std::max(0.0, gaugeTargetValue())));
}

void TLootAndWasteWidgetController::setGaugeFlag(bool visible)
{
    if (const auto pStorage = storage())
        m_IsWasteAnalyser ? pStorage->setWasteGaugeVisible(visible) : pStorage->setGainGaugeVisible(visible);
}

void TLootAndWasteWidgetController::setGraphFlag(bool visible)
{
    if (const auto pStorage = storage())
        m_IsWasteAnalyser ? pStorage->setWasteGraphVisible(visible) : pStorage->setGainGraphVisible(visible);
}

// Copies the recent items of this side into model rows. Without a storage the empty list is still
// merged, which clears the view.
void TLootAndWasteWidgetController::refreshItems()
{
    std::vector<TQmlGainWasteModel::TRow> rows;
    if (const auto pStorage = storage()) {
        for (const cyclopedia::TGainWasteItemRow& item : pStorage->recentItems(
                 m_IsWasteAnalyser ? cyclopedia::EGainWasteSide::Wasted : cyclopedia::EGainWasteSide::Looted)) {
            TQmlGainWasteModel::TRow row;
            row.appearanceId = item.objectTypeId;
            row.itemName = item.name;
            row.itemCount = item.count;
            row.itemValue = item.unitValue;
            // An item whose picture details are refused stays in the list, since its name, count
            // and value are already filled in. If getQmlLiquidType throws, the hook direction is
            // skipped too and both fields keep their initial values.
            try {
                using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
                row.itemLiquidType = TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(item.objectInstance);
                row.itemHookDirection = TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(item.objectInstance);
            } catch (const std::invalid_argument& error) {
                qCWarning(lcSidebars) << "An analyser object without its picture details:" << error.what();
            }
            rows.push_back(row);
        }
    }
    m_pDisplayedItems->merge(rows);
}

void TLootAndWasteWidgetController::onItemsChanged()
{
    m_ItemRefreshTimer.start();
}

// Refills the graph points before sending gainWasteValueChanged, so readers of that signal find
// the new history. Without a storage the history stays empty.
void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the analyser's figures", [this] {
        m_GainWasteHistory.clear();
        if (const auto pStorage = storage()) {
            const std::vector<double> values = pStorage->computeValueHistory(
                m_IsWasteAnalyser ? cyclopedia::EGainWasteSide::Wasted : cyclopedia::EGainWasteSide::Looted,
                m_GainWasteGraphMaxY);
            // Value k sits at x = k - 60: the first value lands at -60, and value 45 at -15.
            for (std::size_t k = 0; k < values.size(); ++k)
                m_GainWasteHistory << QVariant::fromValue(
                    QVector2D(-60.0F + static_cast<float>(k), static_cast<float>(values[k])));
        }
        emit gainWasteValueChanged();
    });
}

void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    // Nothing is announced until the configuration is loaded. The connection to
    // configurationLoadedForCharacter calls this slot again at that point.
    if (pManager && pManager->isConfigurationLoaded())
        emit characterBasedWidgetOptionsChanged();
}

void TLootAndWasteWidgetController::onGaugeTargetValueChanged(QString TargetValueString)
{
    ::shared::runLoggingExceptions(lcSidebars, "the analyser's gauge target", [&] {
        bool ok = false;
        const double value = TargetValueString.trimmed().toDouble(&ok);
        const auto pStorage = storage();
        if (!ok || !pStorage)
            return;
        m_IsWasteAnalyser ? pStorage->setWasteGaugeTarget(value) : pStorage->setGainGaugeTarget(value);
    });
}

void TLootAndWasteWidgetController::addTargetEntry()
{
    // qPrintable points into a temporary that lives until the end of the full expression, which is
    // long enough for qtTrId. Keeping that pointer in a variable would leave it dangling.
    TContextMenuEntryItem* pTarget =
        globalContextMenu()->addEntry(qtTrId(qPrintable(prefixed("set_gauge_target"))), {});
    // The target is read at the click and not when the menu is built, so the dialog starts with
    // the current value, cut to a whole number: 250.9 opens as 250.
    connect(pTarget, &TContextMenuEntryItem::triggered, this,
            [this] { m_pGaugeTargetDialog->showWithText(QString::number(static_cast<qint64>(gaugeTargetValue()))); });
}

// The parameter store is the setter that receives the new state. With premiumRule true, allowed
// follows hasPremium(); with false it is true for every account. The full menu passes true, the
// menus of the gauge and the graph pass false.
void TLootAndWasteWidgetController::addToggle(const char* suffix, bool checked, bool premiumRule,
                                              void (TLootAndWasteWidgetController::*store)(bool))
{
    const bool allowed = !premiumRule || hasPremium();
    addAnalyserToggle(*globalContextMenu(), qtTrId(qPrintable(prefixed(suffix))), checked, allowed, this,
                      [this, store](bool on) { (this->*store)(on); });
}

// No menu appears until the session, the premium time storage and the global menu are all present,
// because the entries below depend on hasPremium().
void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the analyser's menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !hasPremiumTimeStorage() || !pMenu)
            return;
        pMenu->clearEntries();
        TContextMenuEntryItem* pReset = pMenu->addEntry(qtTrId(qPrintable(prefixed("reset"))), {});
        connect(pReset, &TContextMenuEntryItem::triggered, this, [this] {
            if (const auto pStorage = storage())
                m_IsWasteAnalyser ? pStorage->resetWastedItems() : pStorage->resetLootedItems();
            m_GainWasteGraphMaxY = 1.0;
        });
        pMenu->addSeparator();
        if (hasPremium())
            addTargetEntry();
        addToggle("show_gauge", gaugeFlag(), true, &TLootAndWasteWidgetController::setGaugeFlag);
        addToggle("show_graph", graphFlag(), true, &TLootAndWasteWidgetController::setGraphFlag);
        pMenu->showMenu();
    });
}

// Makes no premium test of its own, since isGaugeVisible already asks for premium. The null test
// on the menu covers addTargetEntry and addToggle, which dereference it unchecked.
void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the analyser's gauge menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        addTargetEntry();
        addToggle("show_gauge", gaugeFlag(), false, &TLootAndWasteWidgetController::setGaugeFlag);
        pMenu->showMenu();
    });
}

void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the analyser's graph menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        addToggle("show_graph", graphFlag(), false, &TLootAndWasteWidgetController::setGraphFlag);
        pMenu->showMenu();
    });
}

// Loot and waste have separate options, so each widget keeps its own height and state.
void TLootAndWasteWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_IsWasteAnalyser ? m_pSidebarOptions->setWasteAnalyserWidgetOptions(options)
                      : m_pSidebarOptions->setLootAnalyserWidgetOptions(options);
}

// Runs on the options signal and once from setGameSession. The early return is the normal path
// when that call was given a null session.
void TLootAndWasteWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TWidgetOptions& options = m_IsWasteAnalyser ? m_pSidebarOptions->getWasteAnalyserWidgetOptions()
                                                              : m_pSidebarOptions->getLootAnalyserWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
