/*
 * Keeps the reported state of the prey slots and the hunting-task slots in shared records and
 * signals changes to whoever shows them. On the prey side every state setter fills a report and
 * passes it to showStateReport, which clears and fills the slot; the hunting-task setters reset a
 * record, write its fields and then signal. The first state report of each prey slot also ends the
 * wait that isPreyDataComplete checks. The two storages never call each other: each is handed the
 * other's race ids as a set by its caller.
 */
#include "prey/preystorage.h"

#include "shared/clock/clockservice.h"
#include "staticdata/staticdata.h"

#include <utility>

namespace orvan::prey {

std::uint32_t freeListRerollTime(const ::shared::IClockService& clock, std::int64_t seconds)
{
    if (seconds <= 0)
        return 0;
    // Whole seconds, the fraction dropped: a clock at 10,500 ms and a count of 60 give 10 + 60 =
    // 70.
    const std::int64_t now = clock.getMilliseconds() / 1000;
    return static_cast<std::uint32_t>(now + seconds);
}

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pClock(std::move(pClock))
{
    // Each record's id equals its index, which the range checks and m_Slots[slot] rely on. The
    // records are made only here and never replaced, so a holder of one keeps seeing the slot's
    // later values.
    for (TPreyId slot = 0; slot < preySlotCount; ++slot)
        m_Slots.push_back(std::make_shared<TPreyData>(slot));
}

TPreyStorage::~TPreyStorage() = default;

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId slot, std::int64_t seconds)
{
    if (slot >= m_Slots.size())
        return;
    // Stores the end moment, not the count: 60 seconds reported at second 10 and again at second
    // 11 give 70 and 71. Without a clock the moment is 0, as for a count that is not positive.
    m_Slots[slot]->setFreeListRerollTime(m_pClock ? freeListRerollTime(*m_pClock, seconds) : 0);
}

// Unlike the reroll time this is kept as a duration, so no clock is needed. It does not count as
// the slot's first report.
void TPreyStorage::setTimeLeft(TPreyId slot, std::int64_t seconds)
{
    if (slot < m_Slots.size())
        m_Slots[slot]->setTimeLeft(seconds);
}

// Kept apart from the state reports: showStateReport sets neither this nor the free reroll time.
void TPreyStorage::setAutomaticExtendType(TPreyId slot, EPreyAutomaticExtendType type)
{
    if (slot < m_Slots.size())
        m_Slots[slot]->setAutomaticExtendType(type);
}

// The report's pointers lead to the calling setter's own arguments, so they need to live only
// until this returns. The lists are moved out of them, not copied.
void TPreyStorage::showStateReport(TPreyId slot, TStateReport report)
{
    if (slot >= m_Slots.size())
        return;
    TPreyData& data = *m_Slots[slot];
    // What the report leaves out is emptied first, in the order of a reset;
    // then what it carries is stored. Each value signals only when it differs
    // from what the slot shows, so a repeated report signals nothing.
    if (report.unlockOption == EPreyUnlockOption::None)
        data.setUnlockOption(EPreyUnlockOption::None);
    // An absent bonus is recognised by equality with a default one, so no separate flag is needed.
    // A slot going from active to grid selection thus loses its bonus, monster and time left
    // before the new list arrives.
    if (report.bonus == TPreyBonus{})
        data.setBonus(TPreyBonus{});
    if (!report.pMonster)
        data.setMonsterInformation(TPreyMonsterInformation{});
    if (!report.pMonsters)
        data.setMonsterList({});
    if (!report.pRaces)
        data.setRaceList({});
    if (report.timeLeft == 0)
        data.setTimeLeft(0);
    if (report.unlockOption != EPreyUnlockOption::None)
        data.setUnlockOption(report.unlockOption);
    if (report.bonus != TPreyBonus{})
        data.setBonus(report.bonus);
    if (report.pMonster)
        data.setMonsterInformation(*report.pMonster);
    if (report.timeLeft != 0)
        data.setTimeLeft(report.timeLeft);
    if (report.pMonsters)
        data.setMonsterList(std::move(*report.pMonsters));
    if (report.pRaces)
        data.setRaceList(std::move(*report.pRaces));
    // The state goes last, so a listener to its change already finds the values that belong to it.
    data.setState(report.state);
    // Only now may the slot count as received: while the signals above run for a slot's first
    // report, isPreyDataComplete is still false.
    markSlotDataReceived(slot);
}

void TPreyStorage::setLocked(TPreyId slot, EPreyUnlockOption option)
{
    TStateReport report;
    // A lock without an unlock option is shown as an inactive slot, not as a locked one.
    report.state = option == EPreyUnlockOption::None ? EPreyState::Inactive : EPreyState::Locked;
    report.unlockOption = option;
    showStateReport(slot, report);
}

void TPreyStorage::setInactive(TPreyId slot)
{
    // A default report leaves everything out, so the slot is emptied. It still counts as received.
    showStateReport(slot, TStateReport{});
}

void TPreyStorage::setActive(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue, std::uint8_t bonusGrade,
                             const TPreyMonsterInformation& monster, std::int64_t timeLeft)
{
    TStateReport report;
    // Without a bonus type the report keeps its defaults: the slot turns inactive, and the monster
    // and time left passed in are dropped.
    if (bonusType != EPreyBonusType::None) {
        report.state = EPreyState::Active;
        report.bonus = {bonusType, bonusValue, bonusGrade};
        report.pMonster = &monster;
        report.timeLeft = timeLeft;
    }
    showStateReport(slot, report);
}

void TPreyStorage::setGridSelection(TPreyId slot, std::vector<TPreyMonsterInformation> monsters)
{
    TStateReport report;
    // An empty list offers nothing to select, so the slot turns inactive instead.
    if (!monsters.empty()) {
        report.state = EPreyState::GridSelection;
        // The by-value parameter is this call's own copy, so showStateReport may move from it.
        report.pMonsters = &monsters;
    }
    showStateReport(slot, report);
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                                 std::uint8_t bonusGrade, std::vector<TPreyMonsterInformation> monsters)
{
    TStateReport report;
    // Both parts are required. Nine monsters with bonus type None still give an inactive slot, and
    // the list is dropped.
    if (!monsters.empty() && bonusType != EPreyBonusType::None) {
        report.state = EPreyState::GridSelectionChangeMonster;
        report.bonus = {bonusType, bonusValue, bonusGrade};
        report.pMonsters = &monsters;
    }
    showStateReport(slot, report);
}

void TPreyStorage::setBestiarySelection(TPreyId slot, std::vector<TMonsterRaceID> races)
{
    TStateReport report;
    // The same rule as for the grid: no races, no selection state.
    if (!races.empty()) {
        report.state = EPreyState::BestiarySelection;
        report.pRaces = &races;
    }
    showStateReport(slot, report);
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                                     std::uint8_t bonusGrade, std::vector<TMonsterRaceID> races)
{
    TStateReport report;
    // A missing race list or a missing bonus type alone is enough to make the slot inactive.
    if (!races.empty() && bonusType != EPreyBonusType::None) {
        report.state = EPreyState::BestiarySelectionChangeMonster;
        report.bonus = {bonusType, bonusValue, bonusGrade};
        report.pRaces = &races;
    }
    showStateReport(slot, report);
}

std::size_t TPreyStorage::markSlotDataReceived(TPreyId slot)
{
    // The first report of slot 1 returns 1 and later ones 0. A slot of 3 or above was never in the
    // set and also returns 0.
    return m_SlotsAwaitingData.erase(slot);
}

bool TPreyStorage::isPreyDataComplete() const
{
    // Nothing puts a slot back into the set, so once true this stays true for the storage's
    // lifetime.
    return m_SlotsAwaitingData.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyDataList() const
{
    // The list is copied but the records are shared with the storage.
    return m_Slots;
}

void TPreyStorage::setListRerollPrice(std::uint32_t price)
{
    if (price == m_ListRerollPrice)
        return;
    m_ListRerollPrice = price;
    emit listRerollPriceChanged();
}

std::uint32_t TPreyStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(std::uint32_t price)
{
    if (price == m_BonusRerollPrice)
        return;
    m_BonusRerollPrice = price;
    emit bonusRerollPriceChanged();
    // Sent whenever the price changes, even if the answer stays the same, so listeners must read
    // isBonusRerollPossible again.
    emit bonusRerollPossibleChanged();
}

std::uint32_t TPreyStorage::getBonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    // Exactly enough suffices: 5 wildcards at a price of 5 give true. Before any amount or price
    // is set, 0 >= 0 is true as well.
    return m_PreyWildcards >= m_BonusRerollPrice;
}

void TPreyStorage::setChoosePreyPrice(std::uint32_t price)
{
    if (price == m_ChoosePreyPrice)
        return;
    m_ChoosePreyPrice = price;
    emit choosePreyPriceChanged();
    // The price is one of the two inputs of isChoosePreyPossible; the other is the wildcard
    // amount.
    emit choosePreyPossibleChanged();
}

std::uint32_t TPreyStorage::getChoosePreyPrice() const
{
    return m_ChoosePreyPrice;
}

bool TPreyStorage::isChoosePreyPossible() const
{
    return m_PreyWildcards >= m_ChoosePreyPrice;
}

void TPreyStorage::setPreyWildcardAmount(std::uint32_t amount)
{
    if (amount == m_PreyWildcards)
        return;
    m_PreyWildcards = amount;
    emit preyWildcardAmountChanged();
    // Both answers compare against this amount, so both must be signalled with it, after the new
    // amount is stored.
    emit bonusRerollPossibleChanged();
    emit choosePreyPossibleChanged();
}

std::uint32_t TPreyStorage::getPreyWildcardAmount() const
{
    return m_PreyWildcards;
}

TRaceIDSet TPreyStorage::getActivePreyRaceIDs() const
{
    TRaceIDSet races;
    for (const auto& pData : m_Slots) {
        // Only Active counts: a slot choosing a new monster is skipped even though it still shows
        // a bonus.
        if (pData->getState() != EPreyState::Active)
            continue;
        const QString& name = pData->getMonsterInformation().name;
        TMonsterRaceID race = 0;
        for (const auto& monster : staticdata::monsterTable()) {
            // Letter case is ignored and the first matching row wins.
            if (monster.name.compare(name, Qt::CaseInsensitive) == 0) {
                race = monster.raceId;
                break;
            }
        }
        // Several names without a match leave a single 0 in the set.
        races.insert(race);
    }
    return races;
}

void TPreyStorage::setHuntingTaskRaceIDs(const TRaceIDSet& races)
{
    // Every slot gets the whole set, whatever its state.
    for (const auto& pData : m_Slots)
        pData->setHuntingTaskRaces(races);
}

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pClock(std::move(pClock))
{
    for (TPreyHuntingTaskID slot = 0; slot < preySlotCount; ++slot)
        m_Slots.push_back(std::make_shared<TPreyHuntingTaskData>(slot));
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

TPreyHuntingTaskData* TPreyHuntingTaskStorage::slotData(TPreyHuntingTaskID slot) const
{
    // The one range check of this storage; its callers return without a signal when they get null.
    return slot < m_Slots.size() ? m_Slots[slot].get() : nullptr;
}

std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::getPreyHuntingTaskDataList() const
{
    return m_Slots;
}

void TPreyHuntingTaskStorage::setSelection(TPreyHuntingTaskID slot, std::vector<TPreyHuntingTaskRaceInfo> races,
                                           bool grid)
{
    TPreyHuntingTaskData* pData = slotData(slot);
    if (!pData)
        return;
    // Reset comes before the new fields, since it would otherwise wipe them. The signal below
    // follows the last write, so its listeners read a finished record.
    pData->reset();
    pData->m_Races = std::move(races);
    pData->m_State = grid ? EPreyHuntingTaskState::SelectionGrid : EPreyHuntingTaskState::SelectionAll;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setRunningOrFinished(TPreyHuntingTaskID slot, const TPreyHuntingTaskRaceInfo& race,
                                                   bool bigAmountSelected, std::uint16_t amountToHunt,
                                                   std::uint16_t amountHunted, std::uint8_t rewardRating, bool finished)
{
    TPreyHuntingTaskData* pData = slotData(slot);
    if (!pData)
        return;
    pData->reset();
    // Exactly one race, which getRunningTaskRaceIDs later reads as the first.
    pData->m_Races = {race};
    pData->m_BigAmountSelected = bigAmountSelected;
    pData->m_AmountToHunt = amountToHunt;
    pData->m_AmountHunted = amountHunted;
    pData->m_RewardRating = rewardRating;
    // The caller decides what is finished; the amounts are not compared. 400 hunted of 400 with
    // the flag false stays Running.
    pData->m_State = finished ? EPreyHuntingTaskState::Finished : EPreyHuntingTaskState::Running;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID slot, EPreyUnlockOption option)
{
    TPreyHuntingTaskData* pData = slotData(slot);
    if (!pData)
        return;
    pData->reset();
    pData->m_UnlockOption = option;
    // Unlike a prey slot, a task slot stays Locked even when the option is None.
    pData->m_State = EPreyHuntingTaskState::Locked;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID slot)
{
    TPreyHuntingTaskData* pData = slotData(slot);
    if (!pData)
        return;
    pData->reset();
    pData->m_State = EPreyHuntingTaskState::Exhausted;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID slot, std::int64_t seconds)
{
    TPreyHuntingTaskData* pData = slotData(slot);
    if (!pData)
        return;
    const std::uint32_t moment = m_pClock ? freeListRerollTime(*m_pClock, seconds) : 0;
    // Moments are compared, not counts, so the same count reported a second later is a change and
    // signals. Two counts that are not positive both give 0 and signal once at most.
    if (moment == pData->m_FreeListRerollTime)
        return;
    pData->m_FreeListRerollTime = moment;
    emit pData->preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setPrices(std::uint32_t listReroll, std::uint32_t raceSelection, std::uint32_t cancel,
                                        std::uint32_t rewardReroll)
{
    m_ListRerollPrice = listReroll;
    m_RaceSelectionPrice = raceSelection;
    m_CancelPrice = cancel;
    m_RewardRerollPrice = rewardReroll;
    // One signal for all four prices, sent even when none differs.
    emit pricesChanged();
}

std::uint32_t TPreyHuntingTaskStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getRaceSelectionPrice() const
{
    return m_RaceSelectionPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getCancelPrice() const
{
    return m_CancelPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getRewardRerollPrice() const
{
    return m_RewardRerollPrice;
}

void TPreyHuntingTaskStorage::setPreyHuntingTaskTokenAmount(std::uint32_t amount)
{
    if (amount == m_Tokens)
        return;
    m_Tokens = amount;
    emit preyHuntingTaskTokensAmountChanged();
}

std::uint32_t TPreyHuntingTaskStorage::getPreyHuntingTaskTokenAmount() const
{
    return m_Tokens;
}

void TPreyHuntingTaskStorage::setRaceDifficulties(std::unordered_map<TMonsterRaceID, std::int32_t> difficulties)
{
    // Replaces the whole map, so races absent from the new one fall back to the unknown
    // difficulty. No signal is sent.
    m_RaceDifficulties = std::move(difficulties);
}

std::int32_t TPreyHuntingTaskStorage::getRaceDifficulty(TMonsterRaceID race) const
{
    // A lookup with find adds no entry for an unknown race, as operator[] would.
    const auto found = m_RaceDifficulties.find(race);
    return found == m_RaceDifficulties.end() ? unknownMonsterDifficulty : found->second;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward> table)
{
    // The old rows are dropped, not merged, and no signal tells of it.
    m_RewardTable = std::move(table);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(std::int32_t difficulty, std::uint8_t rating) const
{
    TPreyHuntingTaskReward result;
    // The loop runs to the end on purpose of the last-row rule: with two rows for difficulty 2 and
    // rating 3, the later one is returned.
    for (const auto& row : m_RewardTable) {
        if (row.difficulty == difficulty && row.rating == rating)
            result = row;
    }
    return result;
}

void TPreyHuntingTaskStorage::setActivePreyRaceIDs(const TRaceIDSet& races)
{
    for (const auto& pData : m_Slots) {
        for (auto& race : pData->m_Races)
            race.isPreySelected = races.count(race.raceId) != 0;
        // Signals for each slot, even one without races or with unchanged flags. The flags sit in
        // the stored races, so a later selection or task brings its own.
        emit pData->preyHuntingTaskChanged();
    }
}

TRaceIDSet TPreyHuntingTaskStorage::getRunningTaskRaceIDs() const
{
    TRaceIDSet races;
    for (const auto& pData : m_Slots) {
        // The emptiness check must precede front(), which is undefined on an empty list. Slots
        // Running with race 35, Finished with 12 and selecting from 7 and 8 give {35}.
        if (pData->getState() == EPreyHuntingTaskState::Running && !pData->getRaces().empty())
            races.insert(pData->getRaces().front().raceId);
    }
    return races;
}

} // namespace orvan::prey
