/*
 * Feeds a sidebar widget with the tracked bosses of a game session and carries its user requests
 * back out. The controller connects to the session's boss storage and sidebar options; each change
 * of the storage goes into the source model, which owns one outfit object per race id, and from
 * there through the sorting proxy to QML. Times are measured against a clock value held in the
 * model, in milliseconds, while cooldown ends are in seconds. The sort mode lives in the proxy and
 * is copied to and from the sidebar options together with the widget's size.
 */
#include "sidebarwidgets/bosstrackerwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/outfitqmlmodel.h"
#include "input/mapgameactions.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <set>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcBossTracker, "orvan.gamewindow.bosstracker")

// The bosstiary's selector of the open-cyclopedia action.
constexpr qint32 bosstiarySelector = 6;

void copyOutfit(TOutfitQmlModel& model, const protocol::TClientOutfit& outfit)
{
    model.setOutfitID(outfit.m_OutfitID);
    qmlcomponents::TOutfitColorQmlType colours;
    colours.setHeadColorIndex(outfit.m_Head);
    colours.setTorsoColorIndex(outfit.m_Torso);
    colours.setLegsColorIndex(outfit.m_Legs);
    colours.setDetailColorIndex(outfit.m_Detail);
    model.setColors(&colours);
    model.setFirstAddOn(outfit.m_FirstAddon);
    model.setSecondAddOn(outfit.m_SecondAddon);
    model.setIsObjectOutfit(outfit.m_IsObjectOutfit);
}

// This and sortModeOf translate between the widget's own sort mode and the saved key, and must
// stay inverse to each other so that a saved mode comes back unchanged.
config::EBossTrackerSortKey sortKeyOf(EBossTrackerSortMode mode)
{
    return mode == EBossTrackerSortMode::Name ? config::EBossTrackerSortKey::Name
                                              : config::EBossTrackerSortKey::RemainingCooldown;
}

// A key other than Name falls back to sorting by remaining cooldown.
EBossTrackerSortMode sortModeOf(config::EBossTrackerSortKey key)
{
    return key == config::EBossTrackerSortKey::Name ? EBossTrackerSortMode::Name
                                                    : EBossTrackerSortMode::RemainingCooldown;
}

} // namespace

bool TBossTrackingIdentifierLess::operator()(const bossbestiary::TBossTrackingEntry& a,
                                             const bossbestiary::TBossTrackingEntry& b) const
{
    // Text order differs from numeric order: 10 comes before 9 because "10" is less than "9". Each
    // number has just one decimal text, so this order agrees with the numeric equality used beside
    // it.
    return QString::number(a.raceId) < QString::number(b.raceId);
}

TBossTrackerModel::TBossTrackerModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TBossTrackerModel::~TBossTrackerModel()
{
    // The outfit objects have no parent and are marked as owned by C++, so the map is their sole
    // owner and has to delete them.
    for (auto& [raceId, pOutfit] : m_Outfits)
        delete pOutfit;
}

QHash<int, QByteArray> TBossTrackerModel::roleNames() const
{
    return {{NameRole, "name"},
            {BossRaceIdRole, "bossRaceId"},
            {OutfitRole, "outfit"},
            {HasCooldownRole, "hasCooldown"},
            {CooldownEndStringRole, "cooldownEndString"},
            {CooldownEndRole, "cooldownEnd"}};
}

QVariant TBossTrackerModel::getItemData(const bossbestiary::TBossTrackingEntry& entry, int role) const
{
    // Cut to whole seconds, the unit of cooldownEnd. At 99500 ms now is 99, so a cooldown ending
    // at 100 is still running with 1 second left; at 100000 ms now is 100 and it is over.
    const qint64 now = m_CurrentTime / 1000;
    switch (role) {
    case NameRole:
        return entry.name;
    case BossRaceIdRole:
        return entry.raceId;
    case OutfitRole:
        return QVariant::fromValue<QObject*>(outfitOf(entry.raceId));
    case HasCooldownRole:
        return now < static_cast<qint64>(entry.cooldownEnd);
    case CooldownEndStringRole:
        return qmlcomponents::TTextHelperQmlService::
            formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
                static_cast<qint64>(entry.cooldownEnd) - now);
    case CooldownEndRole:
        return static_cast<quint32>(entry.cooldownEnd);
    default:
        return {};
    }
}

// Works in three steps whose order matters: outfit objects are created or updated, then the base
// class changes the rows, then the objects of vanished bosses are released. A row thus finds its
// outfit object as soon as it appears and keeps it until it is gone.
void TBossTrackerModel::setItems(const TItems& items)
{
    std::set<cyclopedia::TMonsterRaceID> present;
    for (const auto& entry : items) {
        present.insert(entry.raceId);
        // A reference to the map's slot: an unknown race id creates a null slot, which the new
        // object then fills. A known boss keeps its object, so QML bindings to it stay valid and
        // see the new look. If a race id came twice, the later entry's look would remain.
        TOutfitQmlModel*& pOutfit = m_Outfits[entry.raceId];
        if (!pOutfit) {
            pOutfit = new TOutfitQmlModel();
            // QML may take ownership of a parentless object handed to it and let its garbage
            // collector destroy it while the map still points to it.
            QQmlEngine::setObjectOwnership(pOutfit, QQmlEngine::CppOwnership);
        }
        copyOutfit(*pOutfit, entry.outfit);
    }
    TPartialUpdateVectorAbstractListModel::setItems(items);
    for (auto it = m_Outfits.begin(); it != m_Outfits.end();) {
        if (present.count(it->first) == 0) {
            // Deletion waits for the event loop, because delegates of the removed row may still
            // refer to the object at this moment.
            it->second->deleteLater();
            // Erasing invalidates the iterator, so the loop goes on with the one erase returns and
            // advances by itself just for objects that stay.
            it = m_Outfits.erase(it);
        } else {
            ++it;
        }
    }
}

TOutfitQmlModel* TBossTrackerModel::outfitOf(cyclopedia::TMonsterRaceID raceId) const
{
    const auto it = m_Outfits.find(raceId);
    return it == m_Outfits.end() ? nullptr : it->second;
}

void TBossTrackerModel::setCurrentTime(qint64 milliseconds)
{
    // The values shown change once a second. After 12400 ms, a call with 12900 is dropped and one
    // with 13000 goes through; an earlier time is dropped as well.
    if (milliseconds / 1000 <= m_CurrentTime / 1000)
        return;
    const qint64 old = m_CurrentTime;
    m_CurrentTime = milliseconds;
    for (int row = 0; row < rowCount(); ++row) {
        const qint64 end = static_cast<qint64>(m_Items[static_cast<std::size_t>(row)].cooldownEnd) * 1000;
        // Comparing with the old time also catches a cooldown that ended in between. With an end
        // of 100000, going from 99500 to 100200 refreshes the row once more, so that hasCooldown
        // turns false; the next second leaves it alone.
        if (end > old || end > milliseconds)
            emit dataChanged(index(row), index(row), {CooldownEndStringRole, HasCooldownRole});
    }
}

TBossTrackerSortProxyModel::TBossTrackerSortProxyModel(QObject* pParent)
    : TNameFilterSortProxyModel(TBossTrackerModel::NameRole, pParent)
{
    // The source model is a member and does not exist yet while the base class is constructed, so
    // it is attached here in the body.
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

bool TBossTrackerSortProxyModel::setSortMode(EBossTrackerSortMode mode)
{
    if (mode == m_SortMode)
        return false;
    m_SortMode = mode;
    // The mode is not part of the model's data, so no model signal would make the proxy sort
    // again.
    invalidate();
    return true;
}

bool TBossTrackerSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftName = left.data(TBossTrackerModel::NameRole).toString().toLower();
    const QString rightName = right.data(TBossTrackerModel::NameRole).toString().toLower();
    if (m_SortMode == EBossTrackerSortMode::RemainingCooldown) {
        const bool leftCooldown = left.data(TBossTrackerModel::HasCooldownRole).toBool();
        const bool rightCooldown = right.data(TBossTrackerModel::HasCooldownRole).toBool();
        // Bosses still on cooldown come before those that are ready.
        if (leftCooldown != rightCooldown)
            return leftCooldown;
        // Ready bosses count as 0, whatever their past end was, so they tie here and are ordered
        // by name. At second 200, ends of 500, 300 and 150 give the order 300, 500, 150.
        const quint32 leftEnd = leftCooldown ? left.data(TBossTrackerModel::CooldownEndRole).toUInt() : 0;
        const quint32 rightEnd = rightCooldown ? right.data(TBossTrackerModel::CooldownEndRole).toUInt() : 0;
        if (leftEnd != rightEnd)
            return leftEnd < rightEnd;
    }
    return leftName < rightName;
}

TBossTrackerWidgetController::TBossTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pProxy(std::make_unique<TBossTrackerSortProxyModel>())
{
    // The property gives the QML item access to this controller and its invokable requests. It is
    // skipped if there is no item.
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TBossTrackerWidgetController::~TBossTrackerWidgetController()
{
    m_SessionConnections.disconnectAll();
}

// Lets go of the old session before taking the new one, so that no signal of the old one arrives
// here any more. A null session ends with no connections and no options.
void TBossTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    // With the options gone, saveWidgetOptions does nothing, so the state of this widget cannot be
    // written into the previous session's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pStorage = m_pGameSession->getBossTrackerStorage())
        m_SessionConnections.add(connect(pStorage.get(), &bossbestiary::TBossTrackerStorage::bossEntriesChanged, this,
                                         &TBossTrackerWidgetController::onBossTrackingEntriesChanged));
    // The clock is set before the entries are loaded, so that new rows compute their remaining
    // time from the session's clock.
    if (const auto pClock = m_pGameSession->getClockService())
        m_pProxy->trackerModel().setCurrentTime(pClock->getMilliseconds());
    // The signal reports later changes alone, so the entries already in the storage are fetched
    // once by hand. The options below are applied once for the same reason.
    onBossTrackingEntriesChanged();
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSidebarOptions = pManager->sidebarOptions();
    if (m_pSidebarOptions) {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::bossTrackerWidgetOptionsChanged, this,
                                         &TBossTrackerWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

bool TBossTrackerWidgetController::hasUnlockedAnyBosses() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBossTrackerStorage() : nullptr;
    return pStorage && !pStorage->bossEntries().empty();
}

void TBossTrackerWidgetController::onBossTrackingEntriesChanged()
{
    ::shared::runLoggingExceptions(lcBossTracker, "the tracked bosses", [&] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBossTrackerStorage() : nullptr;
        if (!pStorage)
            return;
        m_pProxy->trackerModel().setItems(pStorage->bossEntries());
        // Sent after the rows are in place and on each change of the entries, even if their number
        // is the same; QML then reads hasUnlockedAnyBosses again.
        emit bossCountChanged();
    });
}

void TBossTrackerWidgetController::chooseSortMode(EBossTrackerSortMode mode)
{
    // The proxy has to take the mode first, because saveWidgetOptions reads the sort key back from
    // it.
    m_pProxy->setSortMode(mode);
    saveWidgetOptions();
}

void TBossTrackerWidgetController::requestWidgetConfigurationMenu()
{
    ::shared::runLoggingExceptions(lcBossTracker, "the boss tracker's menu", [&] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        // The context menu is a global one, so entries from an earlier use must go before new ones
        // are added.
        pMenu->clearEntries();
        const std::pair<const char*, EBossTrackerSortMode> entries[] = {
            {"bosstracker_sort_remaining_cooldown", EBossTrackerSortMode::RemainingCooldown},
            {"bosstracker_sort_name", EBossTrackerSortMode::Name}};
        for (const auto& [id, mode] : entries) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(id), QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(m_pProxy->sortMode() == mode);
            // A structured binding cannot be captured by a lambda before C++20, hence the named
            // copy. It is captured by value because the entry is triggered after this loop has
            // ended.
            const EBossTrackerSortMode chosen = mode;
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, chosen] { chooseSortMode(chosen); });
        }
        pMenu->showMenu();
    });
}

void TBossTrackerWidgetController::requestFilterByBossName(QString Filter)
{
    // The filter text goes to the proxy alone and is not among the options that are saved.
    m_pProxy->setNameFilterText(Filter);
}

void TBossTrackerWidgetController::requestOpenBosstiary(int BossRaceID)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(bosstiarySelector, BossRaceID));
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from a copy of the stored options, so that fields not set here keep their values.
    config::TBossTrackerWidgetOptions options = m_pSidebarOptions->getBossTrackerWidgetOptions();
    // The height saved is that of the maximized state, beside a separate flag for the state
    // itself, so a minimized widget still remembers how tall to open.
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.sortKey = sortKeyOf(m_pProxy->sortMode());
    m_pSidebarOptions->setBossTrackerWidgetOptions(options);
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TBossTrackerWidgetOptions& options = m_pSidebarOptions->getBossTrackerWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    // If the mode is the one already in use, as after a save by this widget, setSortMode returns
    // without sorting again.
    m_pProxy->setSortMode(sortModeOf(options.sortKey));
}

} // namespace orvan::gamewindow
