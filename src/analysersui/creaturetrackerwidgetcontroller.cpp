/*
 * Shows tracked creatures or bosses in a sidebar widget, with kill progress, boss cooldowns and a
 * chosen sort order. Rows come from the session's creature tracker storage into
 * TCreatureTrackerModel, which derives the shown values on reading; the sort proxy in front of it
 * orders them. Boss cooldowns arrive separately from the boss tracker and are merged into the rows
 * by race ID, so they are applied again whenever the rows change. Sort key, sort order and widget
 * size go to and from the sidebar options of the widget's mode.
 */
#include "analysersui/creaturetrackerwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/mapgameactions.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/logging/slotborder.h"

#include <QQuickItem>

#include <cmath>

namespace orvan::gamewindow {

namespace {

using TEntry = cyclopedia::TCreatureTrackerEntry;

struct TRaceLess
{
    bool operator()(const TEntry& left, const TEntry& right) const { return left.raceId < right.raceId; }
};
struct TRaceEqual
{
    bool operator()(const TEntry& left, const TEntry& right) const { return left.raceId == right.raceId; }
};

constexpr int bestiaryPage = 1;
constexpr int bosstiaryPage = 6;

} // namespace

// The rows; the model adds the derived values, which need its time.
class TCreatureTrackerEntries : public ::shared::TPartialUpdateVectorAbstractListModel<TEntry, TRaceLess, TRaceEqual>
{
public:
    QVariant getItemData(const TEntry&, int) const override { return {}; }
    // Writing through this reference sends no model signal; whoever changes an entry must emit
    // dataChanged for its row.
    std::vector<TEntry>& items() { return m_Items; }
};

using CR = TCreatureTrackerModel::ERole;

TCreatureTrackerModel::TCreatureTrackerModel(QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pEntries(std::make_unique<TCreatureTrackerEntries>())
{
    // The rows' changes pass through unchanged.
    connect(m_pEntries.get(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    // The begin call above runs before the inner list changes and this one after it, the bracket
    // Qt requires for views and the proxy to keep their row mapping right.
    connect(m_pEntries.get(), &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(m_pEntries.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(m_pEntries.get(), &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(m_pEntries.get(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                emit dataChanged(index(from.row(), 0), index(to.row(), 0), roles);
            });
}

TCreatureTrackerModel::~TCreatureTrackerModel() = default;

int TCreatureTrackerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pEntries->rowCount();
}

QHash<int, QByteArray> TCreatureTrackerModel::roleNames() const
{
    return {{CR::RaceIdRole, "raceID"},
            {CR::NameRole, "name"},
            {CR::CurrentKillsRole, "currentKills"},
            {CR::KillsForDetails1Role, "killsForDetails1"},
            {CR::KillsForDetails2Role, "killsForDetails2"},
            {CR::KillsForDetails3Role, "killsForDetails3"},
            {CR::CompletionPercentRole, "completionPercent"},
            {CR::RemainingKillsRole, "remainingKills"},
            {CR::IsFullyUnlockedRole, "isFullyUnlocked"},
            {CR::CreatureHasCooldownRole, "creatureHasCooldown"},
            {CR::CooldownIsExpiredRole, "cooldownIsExpired"},
            {CR::CooldownEndRole, "cooldownEnd"},
            {CR::CooldownEndTextRole, "cooldownEndText"}};
}

QVariant TCreatureTrackerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TEntry& entry = m_pEntries->items()[static_cast<std::size_t>(index.row())];
    // The model's time is in milliseconds, a cooldown's end in seconds. A row without a cooldown
    // gets end 0.
    const qint64 nowSeconds = m_CurrentTime / 1000;
    const qint64 end = entry.cooldownEnd.value_or(0);
    switch (role) {
    case CR::RaceIdRole:
        return static_cast<int>(entry.raceId);
    case CR::NameRole:
        return entry.name;
    case CR::CurrentKillsRole:
        return static_cast<uint>(entry.currentKills);
    case CR::KillsForDetails1Role:
        return static_cast<int>(entry.killsForDetails1);
    case CR::KillsForDetails2Role:
        return static_cast<int>(entry.killsForDetails2);
    case CR::KillsForDetails3Role:
        return static_cast<int>(entry.killsForDetails3);
    case CR::CompletionPercentRole:
        // A fraction despite the role's name: 250 of 1000 kills gives 0.25. The divisor is at
        // least 1, so a target of 0 does not divide by zero, and kills beyond the target give more
        // than 1.
        return static_cast<float>(static_cast<double>(entry.currentKills) /
                                  std::max(static_cast<double>(entry.killsForDetails3), 1.0));
    case CR::RemainingKillsRole:
        // Widened to signed 64 bits before subtracting, so 1200 kills for a target of 1000 give
        // -200, which the maximum turns into 0.
        return static_cast<int>(std::max<qint64>(0, qint64(entry.killsForDetails3) - qint64(entry.currentKills)));
    case CR::IsFullyUnlockedRole:
        return entry.fullyUnlocked;
    case CR::CreatureHasCooldownRole:
        return entry.cooldownEnd.has_value();
    case CR::CooldownIsExpiredRole:
        // Also true for a row without a cooldown, whose end is 0; creatureHasCooldown tells the
        // two apart.
        return nowSeconds >= end;
    case CR::CooldownEndRole:
        return static_cast<uint>(end);
    case CR::CooldownEndTextRole:
        // No cooldown known gives an empty text, a past one the no-cooldown text, a running one
        // the time left: end 1000 at second 940 formats 60 seconds.
        if (!entry.cooldownEnd)
            return QString();
        if (nowSeconds >= end)
            return qtTrId("bosstracker_no_cooldown");
        return qmlcomponents::TTextHelperQmlService::
            formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(end - nowSeconds);
    default:
        return {};
    }
}

void TCreatureTrackerModel::setItems(const std::vector<cyclopedia::TCreatureTrackerEntry>& entries)
{
    m_pEntries->setItems(entries);
}

void TCreatureTrackerModel::emitCooldownRoles(int row)
{
    const QModelIndex at = index(row, 0);
    emit dataChanged(
        at, at, {CR::CooldownEndRole, CR::CooldownEndTextRole, CR::CreatureHasCooldownRole, CR::CooldownIsExpiredRole});
}

// Takes over the map as a whole: a row whose race is not in it loses its cooldown. Unchanged rows
// are skipped, so they send no signal. An end that has already passed may be set again after
// updateCooldownTime put it to 0; it still reads as expired, because data compares it with the
// time.
void TCreatureTrackerModel::applyBossCooldowns(const TBossCooldowns& cooldowns)
{
    auto& items = m_pEntries->items();
    for (std::size_t row = 0; row < items.size(); ++row) {
        const auto found = cooldowns.find(items[row].raceId);
        const std::optional<std::uint32_t> next =
            found != cooldowns.end() ? std::optional<std::uint32_t>(found->second) : std::nullopt;
        if (next == items[row].cooldownEnd)
            continue;
        items[row].cooldownEnd = next;
        const QModelIndex at = index(static_cast<int>(row), 0);
        emit dataChanged(
            at, at,
            {CR::CreatureHasCooldownRole, CR::CooldownEndRole, CR::CooldownEndTextRole, CR::CooldownIsExpiredRole});
    }
}

void TCreatureTrackerModel::updateCooldownTime(qint64 nowMs)
{
    // The derived values work in whole seconds, so calls within the same second, or with an
    // earlier time, do nothing and leave m_CurrentTime as it was.
    if (nowMs / 1000 <= m_CurrentTime / 1000)
        return;
    const qint64 previous = m_CurrentTime;
    // Stored before the signals go out, because whoever answers them reads data, which uses this
    // time.
    m_CurrentTime = nowMs;
    auto& items = m_pEntries->items();
    for (std::size_t row = 0; row < items.size(); ++row) {
        const qint64 end = qint64(items[row].cooldownEnd.value_or(0)) * 1000;
        // A running cooldown is announced on each step, as its text counts down. One that ended
        // since the last step is announced once more: with previous 9500, now 10200 and an end of
        // 10 seconds, 10000 lies between, so it is set to 0. The value stays present, so the row
        // still has a cooldown, now expired. Earlier ends send nothing.
        if (end > nowMs) {
            emitCooldownRoles(static_cast<int>(row));
        } else if (end > previous) {
            items[row].cooldownEnd = 0;
            emitCooldownRoles(static_cast<int>(row));
        }
    }
}

TCreatureTrackerSortProxyModel::TCreatureTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    // The proxy's own order stays ascending; lessThan handles the direction, which lets it keep
    // ties in name order both ways.
    sort(0, Qt::AscendingOrder);
}

TCreatureTrackerSortProxyModel::~TCreatureTrackerSortProxyModel()
{
    // m_Model is a member and is destroyed before the QSortFilterProxyModel part, so it is
    // detached while both still exist.
    setSourceModel(nullptr);
}

bool TCreatureTrackerSortProxyModel::setSortKey(int key)
{
    if (key == m_SortKey)
        return false;
    m_SortKey = key;
    invalidate();
    return true;
}

bool TCreatureTrackerSortProxyModel::setSortOrder(int order)
{
    if (order == m_SortOrder)
        return false;
    m_SortOrder = order;
    invalidate();
    return true;
}

// Key 1 compares completion, key 2 remaining kills, and any other value the name. Equal completion
// or kills fall back to the ascending name in both directions: at 0.5 each, bat comes before rat
// even when descending. Names are lowered first, so case does not affect the order.
bool TCreatureTrackerSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftName = left.data(CR::NameRole).toString().toLower();
    const QString rightName = right.data(CR::NameRole).toString().toLower();
    const bool descending = m_SortOrder == 1;
    if (m_SortKey == 1) {
        const float l = left.data(CR::CompletionPercentRole).toFloat();
        const float r = right.data(CR::CompletionPercentRole).toFloat();
        if (std::isnan(l) || std::isnan(r))
            return false;
        if (l == r)
            return leftName < rightName;
        return descending ? l > r : l < r;
    }
    if (m_SortKey == 2) {
        const int l = left.data(CR::RemainingKillsRole).toInt();
        const int r = right.data(CR::RemainingKillsRole).toInt();
        if (l == r)
            return leftName < rightName;
        return descending ? l > r : l < r;
    }
    // Descending swaps the operands instead of negating the result; negated, two equal names would
    // each count as less than the other, which sorting does not allow.
    return descending ? rightName < leftName : leftName < rightName;
}

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(EWidgetMode mode, QQuickItem* pGameWindowItem,
                                                                   QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_Mode(mode)
    , m_pProxy(std::make_unique<TCreatureTrackerSortProxyModel>())
{
    if (widgetQuickItem())
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController() = default;

// Can be called again with another session or with null. The old connections go first, so the
// former session's storages no longer reach this widget, and without a session the options pointer
// stays empty, which turns saving and loading of options into no-ops. The sources are connected
// and then read once, because a signal tells only of later changes.
void TCreatureTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    using cyclopedia::TCreatureTrackerStorage;
    using C = TCreatureTrackerWidgetController;
    if (const auto pStorage = m_pGameSession->getCreatureTrackerStorage())
        m_SessionConnections.add(connect(pStorage.get(),
                                         m_Mode == Bestiary ? &TCreatureTrackerStorage::trackedMonstersChanged
                                                            : &TCreatureTrackerStorage::trackedBossesChanged,
                                         this, &C::onTrackedCreaturesChanged));
    onTrackedCreaturesChanged();
    // The bosses' cooldowns are the boss tracker's.
    if (const auto pBosses = m_pGameSession->getBossTrackerStorage(); pBosses && m_Mode != Bestiary) {
        // The raw pointer is enough: the lambda runs on this storage's own signal or directly
        // below. A shared pointer kept inside the storage's connection would make the storage keep
        // itself alive.
        const auto readCooldowns = [this, pBosses = pBosses.get()] {
            ::shared::runLoggingExceptions(lcSidebars, "the boss tracker's cooldowns", [&] {
                // Built from scratch on each run, so a boss that left the tracker's entries also
                // loses its cooldown in the rows.
                TCreatureTrackerModel::TBossCooldowns cooldowns;
                for (const auto& entry : pBosses->bossEntries())
                    cooldowns[static_cast<std::uint16_t>(entry.raceId)] = entry.cooldownEnd;
                setBossCooldowns(cooldowns);
            });
        };
        m_SessionConnections.add(
            connect(pBosses.get(), &bossbestiary::TBossTrackerStorage::bossEntriesChanged, this, readCooldowns));
        readCooldowns();
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_pSidebarOptions = pManager->sidebarOptions();
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, this,
                                         &C::onWidgetOptionsChanged));
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged, this,
                                         &C::onWidgetOptionsChanged));
        m_SessionConnections.add(connect(pManager.get(),
                                         &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                         &C::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

void TCreatureTrackerWidgetController::onTrackedCreaturesChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the creature tracker's rows", [this] {
        if (!m_pGameSession)
            return;
        const auto pStorage = m_pGameSession->getCreatureTrackerStorage();
        if (pStorage)
            m_pProxy->trackerModel().setItems(m_Mode == Bestiary ? pStorage->trackedMonsters()
                                                                 : pStorage->trackedBosses());
        // The new rows carry the storage's own cooldown values; this puts the kept boss cooldowns
        // on them again.
        onBossCooldownsChanged();
        refreshCooldownTime();
    });
}

void TCreatureTrackerWidgetController::setBossCooldowns(const TCreatureTrackerModel::TBossCooldowns& cooldowns)
{
    m_BossCooldowns = cooldowns;
    onBossCooldownsChanged();
}

void TCreatureTrackerWidgetController::onBossCooldownsChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the boss cooldowns", [this] {
        if (!m_pGameSession)
            return;
        if (m_Mode == Bosstiary)
            m_pProxy->trackerModel().applyBossCooldowns(m_BossCooldowns);
        refreshCooldownTime();
    });
}

void TCreatureTrackerWidgetController::refreshCooldownTime()
{
    if (m_pGameSession)
        m_pProxy->trackerModel().updateCooldownTime(m_pGameSession->getCurrentTime());
}

void TCreatureTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from a copy of the stored options, so a field not set below keeps its value.
    config::TCreatureTrackerWidgetOptions options = m_Mode == Bestiary
                                                        ? m_pSidebarOptions->getBestiaryTrackerWidgetOptions()
                                                        : m_pSidebarOptions->getBosstiaryTrackerWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.sortKey = static_cast<config::ECreatureTrackerSortKey>(m_pProxy->sortKey());
    options.sortOrder = static_cast<config::ESortOrder>(m_pProxy->sortOrder());
    if (m_Mode == Bestiary)
        m_pSidebarOptions->setBestiaryTrackerWidgetOptions(options);
    else
        m_pSidebarOptions->setBosstiaryTrackerWidgetOptions(options);
}

void TCreatureTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TCreatureTrackerWidgetOptions& options = m_Mode == Bestiary
                                                               ? m_pSidebarOptions->getBestiaryTrackerWidgetOptions()
                                                               : m_pSidebarOptions->getBosstiaryTrackerWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    // Equal values return early in the proxy, so options that come back after the widget's own
    // save cause no new sort.
    m_pProxy->setSortKey(static_cast<int>(options.sortKey));
    m_pProxy->setSortOrder(static_cast<int>(options.sortOrder));
}

void TCreatureTrackerWidgetController::requestOpenBestiary()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(m_Mode == Bestiary ? bestiaryPage : bosstiaryPage));
}

void TCreatureTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    // Race IDs are handled as 16 bits here, so the upper bits are cut off: 65541 becomes 5.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        m_Mode == Bestiary ? bestiaryPage : bosstiaryPage, static_cast<qint32>(RaceID & 0xffffU)));
}

void TCreatureTrackerWidgetController::requestContextMenu(uint RaceID, QString RaceName)
{
    ::shared::runLoggingExceptions(lcSidebars, "the creature tracker's entry menu", [&] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        // Held weakly, because the menu entry can outlive the handler; if the handler is gone by
        // the click, nothing happens.
        std::weak_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> pHandler =
            m_pGameSession->getBestiaryTrackerProtocolMessageHandler();
        const auto race = static_cast<cyclopedia::TMonsterRaceID>(RaceID & 0xffffU);
        connect(pMenu->addEntry(qtTrId("bestiary_tracker_stop_tracking").arg(RaceName), {}),
                &TContextMenuEntryItem::triggered, this, [pHandler, race] {
                    if (const auto p = pHandler.lock())
                        p->trackBestiaryRace(race, false);
                });
        pMenu->showMenu();
    });
}

void TCreatureTrackerWidgetController::chooseSort(bool key, int value)
{
    if (key)
        m_pProxy->setSortKey(value);
    else
        m_pProxy->setSortOrder(value);
    // Saved after the proxy has changed, since saveWidgetOptions takes key and order from it.
    saveWidgetOptions();
}

void TCreatureTrackerWidgetController::requestWidgetConfigurationMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the creature tracker's sort menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        // The values are the ones lessThan tests: 0 name, 1 percentage, 2 remaining kills, and for
        // the order 1 descending. key tells which of the two settings an entry sets and is checked
        // against; it is copied into the click handler, which runs after add has returned.
        const auto add = [&](const char* id, bool key, int value) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(id), {});
            pEntry->setCheckable(true);
            pEntry->setChecked((key ? m_pProxy->sortKey() : m_pProxy->sortOrder()) == value);
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, key, value] { chooseSort(key, value); });
        };
        add("bestiary_tracker_sort_name", true, 0);
        add("bestiary_tracker_sort_percentage", true, 1);
        add("bestiary_tracker_sort_remaining", true, 2);
        pMenu->addSeparator();
        add("bestiary_tracker_sort_ascending", false, 0);
        add("bestiary_tracker_sort_descending", false, 1);
        pMenu->showMenu();
    });
}

} // namespace orvan::gamewindow
