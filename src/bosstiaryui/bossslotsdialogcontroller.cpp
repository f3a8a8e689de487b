/*
 * Keeps the boss slots page in step with the session's bosstiary storage. Opening the tab or
 * clicking a button only sends a request through the protocol handler; the slots and lists change
 * when the storage emits bossSlotsMessageData. That signal refills both lists of assignable bosses
 * and the three slots, then notifies the page. The point totals and the gold are read from the
 * session's objects on each call, and setGameSession has to be called before any of this has data.
 */
#include "bosstiaryui/bossslotsdialogcontroller.h"

#include "bosstiaryui/bosstiarydialogcontroller.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "shared/logging/slotborder.h"

#include <QLocale>
#include <QLoggingCategory>

#include <stdexcept>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcBossSlotsPage, "orvan.gamewindow.bossslots")

std::shared_ptr<bossbestiary::TBosstiaryStorage> storageOf(const std::shared_ptr<game::IGameSession>& pSession)
{
    // Gives null without a session, so callers need to test just the one pointer.
    return pSession ? pSession->getBosstiaryStorage() : nullptr;
}

// Slot 1 is the first slot; every other number the second.
std::uint32_t slotOnTheWire(int slotNumber)
{
    return slotNumber == 1 ? 1u : 2u;
}

} // namespace

void TBossSlotQMLInformation::fill(const bossbestiary::TBossSlot& slot,
                                   const bossbestiary::TBossGradeTable& unlockKills,
                                   const bossbestiary::TBossGradeTable& bossPoints)
{
    // All three members are set before the single changed signal, so a reader woken by it finds a
    // slot and tables that belong together.
    m_Slot = slot;
    m_UnlockKills = unlockKills;
    m_BossPoints = bossPoints;
    emit changed();
}

QString TBossSlotQMLInformation::priceForReset() const
{
    // English grouping turns 20000 into "20,000"; a slot without details shows "0".
    return QLocale(QLocale::English).toString(m_Slot.details ? m_Slot.details->resetPrice : 0u);
}

QString TBossSlotQMLInformation::bossRaritySource() const
{
    // The qualification is needed because this method hides the free function of the same name;
    // without it the call would not compile.
    return m_Slot.details ? gamewindow::bossRaritySource(static_cast<int>(m_Slot.details->rarity)) : QString();
}

QString TBossSlotQMLInformation::bossRarityTooltip() const
{
    return m_Slot.details ? gamewindow::bossRarityTooltip(static_cast<int>(m_Slot.details->rarity), m_BossPoints)
                          : QString();
}

bossbestiary::TBossGradeValues TBossSlotQMLInformation::unlockKillsRow() const
{
    // A slot without details has no rarity to look up, so the row is returned with default values.
    if (!m_Slot.details)
        return {};
    return bossbestiary::unlockKillsOfCategory(m_UnlockKills, static_cast<int>(m_Slot.details->rarity));
}

TAssignableBossModel::TAssignableBossModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The row count's notification has no other source in this constructor, so both directions of
    // change are forwarded.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TAssignableBossModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TAssignableBossModel::rowCountChanged);
}

QHash<int, QByteArray> TAssignableBossModel::roleNames() const
{
    return {{BossRaceIdRole, "bossRaceId"},
            {NameRole, "name"},
            {BossRaritySourceRole, "bossRaritySource"},
            {BossRarityTooltipRole, "bossRarityTooltip"}};
}

QVariant TAssignableBossModel::getItemData(const bossbestiary::TAssignableBoss& boss, int role) const
{
    switch (role) {
    case BossRaceIdRole:
        return boss.raceId;
    case NameRole:
        return boss.name;
    case BossRaritySourceRole:
        return bossRaritySource(static_cast<int>(boss.rarity));
    case BossRarityTooltipRole:
        return bossRarityTooltip(static_cast<int>(boss.rarity), m_BossPoints);
    default:
        return {};
    }
}

void TAssignableBossModel::setBossPoints(const bossbestiary::TBossGradeTable& table)
{
    // The points table feeds nothing but the tooltip, so only that role is reported as changed.
    // Three bosses give the range index(0) to index(2); an empty list is skipped because its last
    // row would be -1.
    m_BossPoints = table;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {BossRarityTooltipRole});
}

TAssignableBossSortProxyModel::TAssignableBossSortProxyModel(QObject* pParent)
    : TNameFilterSortProxyModel(TAssignableBossModel::NameRole, pParent)
{
    // The proxy does not own its source; the model is a member of this object. Sorting is switched
    // on once here and stays active.
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

void TAssignableBossSortProxyModel::setNameFilter(const QString& text)
{
    if (setNameFilterText(text))
        emit filterChanged();
}

// Each list has its own model and filter, so text typed while choosing for one slot leaves the
// other slot's list alone.
TBossSlotsDialogController::TBossSlotsDialogController(QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pFirstList(std::make_unique<TAssignableBossSortProxyModel>())
    , m_pSecondList(std::make_unique<TAssignableBossSortProxyModel>())
{
}

TBossSlotsDialogController::~TBossSlotsDialogController()
{
    m_Connections.disconnectAll();
}

void TBossSlotsDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Comes first so that a replaced session no longer triggers these slots. With a null session
    // the method ends after this, with no connections and no signals.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pStorage = storageOf(m_pSession)) {
        m_Connections.add(connect(pStorage.get(), &bossbestiary::TBosstiaryStorage::bossSlotsMessageData, this,
                                  &TBossSlotsDialogController::onBossSlotsMessageData));
        m_Connections.add(connect(pStorage.get(), &bossbestiary::TBosstiaryStorage::bossPointsGrantedChanged, this,
                                  &TBossSlotsDialogController::onBossPointsGrantedChanged));
    }
    // The gold shown is a sum computed on request, so a change of the player data only has to
    // announce it.
    if (const auto pPlayerData = m_pSession->getPlayerData())
        m_Connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                  &TBossSlotsDialogController::goldBalanceChanged));
    // The storage may have received the points table before the connection was made, so it is
    // fetched once by hand. The slot contents are not read here; they come with
    // bossSlotsMessageData.
    onBossPointsGrantedChanged();
    emit goldBalanceChanged();
}

int TBossSlotsDialogController::maximumBosspoints() const
{
    // This getter and the three after it ask the storage on each call and give 0 without one,
    // whereas the slots show what was last passed to fill.
    const auto pStorage = storageOf(m_pSession);
    return pStorage ? static_cast<int>(pStorage->bossSlots().maximumBossPoints) : 0;
}

int TBossSlotsDialogController::currentBosspoints() const
{
    const auto pStorage = storageOf(m_pSession);
    return pStorage ? static_cast<int>(pStorage->bossSlots().currentBossPoints) : 0;
}

int TBossSlotsDialogController::currentLootBonus() const
{
    const auto pStorage = storageOf(m_pSession);
    return pStorage ? static_cast<int>(pStorage->bossSlots().currentLootBonus) : 0;
}

int TBossSlotsDialogController::nextLootBonus() const
{
    const auto pStorage = storageOf(m_pSession);
    return pStorage ? static_cast<int>(pStorage->bossSlots().nextLootBonus) : 0;
}

qlonglong TBossSlotsDialogController::playerGold() const
{
    const auto pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    // Adds both purses: 1500 in the bank and 250 in the inventory give 1750.
    return pPlayerData ? pPlayerData->getBankGold() + pPlayerData->getInventoryGold() : 0;
}

const TBossSlotQMLInformation& TBossSlotsDialogController::slot(int which) const
{
    // Counts from 0, unlike the slot numbers of the click handlers, which start at 1. Any value
    // other than 0 and 1 gives the boosted slot.
    return which == 0 ? m_FirstSlot : which == 1 ? m_SecondSlot : m_BoostedSlot;
}

void TBossSlotsDialogController::onBossSlotsMessageData()
{
    ::shared::runLoggingExceptions(lcBossSlotsPage, "the new boss slots", [&] {
        if (const auto pStorage = storageOf(m_pSession)) {
            const auto& data = pStorage->bossSlots();
            // Both lists receive the same bosses and differ only in their filters. The invalidate
            // makes each proxy filter and sort again over the new items.
            for (auto* pList : {m_pFirstList.get(), m_pSecondList.get()}) {
                pList->bossModel().setItems(data.assignableBosses);
                pList->invalidate();
            }
            m_FirstSlot.fill(data.firstSlot, pStorage->unlockKillRequirements(), pStorage->bossPointsGranted());
            m_SecondSlot.fill(data.secondSlot, pStorage->unlockKillRequirements(), pStorage->bossPointsGranted());
            m_BoostedSlot.fill(data.boostedSlot, pStorage->unlockKillRequirements(), pStorage->bossPointsGranted());
        }
        // Emitted after the lists and slots are filled, so the page reads the new values; without
        // a storage both signals still go out.
        emit dataChanged();
        emit goldBalanceChanged();
    });
}

void TBossSlotsDialogController::onBossPointsGrantedChanged()
{
    // Refreshes the tooltips of the two lists only; the slots receive the table in
    // onBossSlotsMessageData.
    if (const auto pStorage = storageOf(m_pSession)) {
        m_pFirstList->bossModel().setBossPoints(pStorage->bossPointsGranted());
        m_pSecondList->bossModel().setBossPoints(pStorage->bossPointsGranted());
    }
}

void TBossSlotsDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcBossSlotsPage, "showing the boss slots", [&] {
        const auto pHandler = m_pSession ? m_pSession->getBossBestiaryProtocolMessageHandler() : nullptr;
        // Checked before the filters are cleared, so without a handler the page keeps everything
        // as it is.
        if (!pHandler)
            return;
        m_pFirstList->resetFilter();
        m_pSecondList->resetFilter();
        pHandler->requestOpenBossSlots();
    });
}

void TBossSlotsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // Only the type of the context is checked, as nothing in it is restored. The exception goes to
    // the caller, since no wrapper surrounds this method.
    if (!std::holds_alternative<TBossSlotsCyclopediaContext>(CyclopediaContext))
        throw std::invalid_argument("Invalid cyclopedia context type.");
}

void TBossSlotsDialogController::onClearClicked(int SlotNumber)
{
    ::shared::runLoggingExceptions(lcBossSlotsPage, "emptying a boss slot", [&] {
        // Race id 0 stands for an empty slot: clearing slot 1 sends (1, 0). The displayed slot is
        // not touched here.
        if (const auto pHandler = m_pSession ? m_pSession->getBossBestiaryProtocolMessageHandler() : nullptr)
            pHandler->requestEditBossSlot(slotOnTheWire(SlotNumber), 0);
    });
}

void TBossSlotsDialogController::onSelectClicked(int SlotNumber, int SelectedRaceID)
{
    ::shared::runLoggingExceptions(lcBossSlotsPage, "filling a boss slot", [&] {
        const auto pHandler = m_pSession ? m_pSession->getBossBestiaryProtocolMessageHandler() : nullptr;
        if (!pHandler)
            return;
        // Choosing race 35 for slot 2 sends (2, 35) and then clears the second list's filter, so
        // the next choice starts from the full list. The slot itself is filled only by a later
        // bossSlotsMessageData.
        pHandler->requestEditBossSlot(slotOnTheWire(SlotNumber), static_cast<std::uint32_t>(SelectedRaceID));
        (SlotNumber == 1 ? m_pFirstList : m_pSecondList)->resetFilter();
    });
}

} // namespace orvan::gamewindow
