#include "prey/preystorage.h"

#include "shared/clock/clockservice.h"
#include "staticdata/staticdata.h"

#include <utility>

namespace orvan::prey {

std::uint32_t freeListRerollTime(const ::shared::IClockService& clock, std::int64_t seconds)
{
    if (seconds <= 0)
        return 0;
    const std::int64_t now = clock.getMilliseconds() / 1000;
    return static_cast<std::uint32_t>(now + seconds);
}

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pClock(std::move(pClock))
{
    for (TPreyId slot = 0; slot < preySlotCount; ++slot)
        m_Slots.push_back(std::make_shared<TPreyData>(slot));
}

TPreyStorage::~TPreyStorage() = default;

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId slot, std::int64_t seconds)
{
    if (slot >= m_Slots.size())
        return;
    m_Slots[slot]->setFreeListRerollTime(m_pClock ? freeListRerollTime(*m_pClock, seconds) : 0);
}

void TPreyStorage::setTimeLeft(TPreyId slot, std::int64_t seconds)
{
    if (slot < m_Slots.size())
        m_Slots[slot]->setTimeLeft(seconds);
}

void TPreyStorage::setAutomaticExtendType(TPreyId slot, EPreyAutomaticExtendType type)
{
    if (slot < m_Slots.size())
        m_Slots[slot]->setAutomaticExtendType(type);
}

TPreyData* TPreyStorage::beginStateReport(TPreyId slot)
{
    if (slot >= m_Slots.size())
        return nullptr;
    TPreyData* pData = m_Slots[slot].get();
    pData->reset();
    return pData;
}

void TPreyStorage::endStateReport(TPreyData& data, EPreyState state)
{
    data.setState(state);
    markSlotDataReceived(data.getSlot());
}

void TPreyStorage::setLocked(TPreyId slot, EPreyUnlockOption option)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (option == EPreyUnlockOption::None) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setUnlockOption(option);
    endStateReport(*pData, EPreyState::Locked);
}

void TPreyStorage::setInactive(TPreyId slot)
{
    if (TPreyData* pData = beginStateReport(slot))
        endStateReport(*pData, EPreyState::Inactive);
}

void TPreyStorage::setActive(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue, std::uint8_t bonusGrade,
                             const TPreyMonsterInformation& monster)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (bonusType == EPreyBonusType::None) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setBonus({bonusType, bonusValue, bonusGrade});
    pData->setMonsterInformation(monster);
    endStateReport(*pData, EPreyState::Active);
}

void TPreyStorage::setGridSelection(TPreyId slot, std::vector<TPreyMonsterInformation> monsters)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (monsters.empty()) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setMonsterList(std::move(monsters));
    endStateReport(*pData, EPreyState::GridSelection);
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                                 std::uint8_t bonusGrade, std::vector<TPreyMonsterInformation> monsters)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (monsters.empty() || bonusType == EPreyBonusType::None) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setBonus({bonusType, bonusValue, bonusGrade});
    pData->setMonsterList(std::move(monsters));
    endStateReport(*pData, EPreyState::GridSelectionChangeMonster);
}

void TPreyStorage::setBestiarySelection(TPreyId slot, std::vector<TMonsterRaceID> races)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (races.empty()) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setRaceList(std::move(races));
    endStateReport(*pData, EPreyState::BestiarySelection);
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                                     std::uint8_t bonusGrade, std::vector<TMonsterRaceID> races)
{
    TPreyData* pData = beginStateReport(slot);
    if (!pData)
        return;
    if (races.empty() || bonusType == EPreyBonusType::None) {
        endStateReport(*pData, EPreyState::Inactive);
        return;
    }
    pData->setBonus({bonusType, bonusValue, bonusGrade});
    pData->setRaceList(std::move(races));
    endStateReport(*pData, EPreyState::BestiarySelectionChangeMonster);
}

std::size_t TPreyStorage::markSlotDataReceived(TPreyId slot)
{
    return m_SlotsAwaitingData.erase(slot);
}

bool TPreyStorage::isPreyDataComplete() const
{
    return m_SlotsAwaitingData.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyDataList() const
{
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
    emit bonusRerollPossibleChanged();
}

std::uint32_t TPreyStorage::getBonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    return m_PreyWildcards >= m_BonusRerollPrice;
}

void TPreyStorage::setChoosePreyPrice(std::uint32_t price)
{
    if (price == m_ChoosePreyPrice)
        return;
    m_ChoosePreyPrice = price;
    emit choosePreyPriceChanged();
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
        if (pData->getState() != EPreyState::Active)
            continue;
        const QString& name = pData->getMonsterInformation().name;
        TMonsterRaceID race = 0;
        for (const auto& monster : staticdata::monsterTable()) {
            if (monster.name.compare(name, Qt::CaseInsensitive) == 0) {
                race = monster.raceId;
                break;
            }
        }
        races.insert(race);
    }
    return races;
}

void TPreyStorage::setHuntingTaskRaceIDs(const TRaceIDSet& races)
{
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
    pData->m_Races = {race};
    pData->m_BigAmountSelected = bigAmountSelected;
    pData->m_AmountToHunt = amountToHunt;
    pData->m_AmountHunted = amountHunted;
    pData->m_RewardRating = rewardRating;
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
    m_RaceDifficulties = std::move(difficulties);
}

std::int32_t TPreyHuntingTaskStorage::getRaceDifficulty(TMonsterRaceID race) const
{
    const auto found = m_RaceDifficulties.find(race);
    return found == m_RaceDifficulties.end() ? unknownMonsterDifficulty : found->second;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward> table)
{
    m_RewardTable = std::move(table);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(std::int32_t difficulty, std::uint8_t rating) const
{
    TPreyHuntingTaskReward result;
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
        emit pData->preyHuntingTaskChanged();
    }
}

TRaceIDSet TPreyHuntingTaskStorage::getRunningTaskRaceIDs() const
{
    TRaceIDSet races;
    for (const auto& pData : m_Slots) {
        if (pData->getState() == EPreyHuntingTaskState::Running && !pData->getRaces().empty())
            races.insert(pData->getRaces().front().raceId);
    }
    return races;
}

} // namespace orvan::prey
