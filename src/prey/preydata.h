// The mirror of what the server last reported about the prey slots and the
// hunting-task slots: one record per slot, each with its change signals.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvan::appearances {
// A declaration is enough here because the instance is only held through a shared_ptr; code that
// creates or uses one needs the full type.
class TAppearanceInstance;
}

namespace orvan::prey {

using TPreyId = std::uint8_t;
using TPreyHuntingTaskID = std::uint8_t;
using TMonsterRaceID = cyclopedia::TMonsterRaceID;
using TRaceIDSet = std::unordered_set<TMonsterRaceID>;

// The numbers equal those of the protocol's enumerations.
enum class EPreyState : std::uint8_t {
    Locked = 0,
    Inactive = 1,
    Active = 2,
    GridSelection = 3,
    GridSelectionChangeMonster = 4,
    BestiarySelection = 5,
    BestiarySelectionChangeMonster = 6,
};
// None is 2, so a zeroed value would mean PremiumOrStore. Fields of this type therefore name None
// as their initial value.
enum class EPreyUnlockOption : std::uint8_t {
    PremiumOrStore = 0,
    Store = 1,
    None = 2
};
// Here too the empty choice is not 0: a value-initialised type would read as DamageBoost.
enum class EPreyBonusType : std::uint8_t {
    DamageBoost = 0,
    DamageReduction = 1,
    BonusExperience = 2,
    ImprovedLoot = 3,
    None = 4,
};
enum class EPreyAutomaticExtendType : std::uint8_t {
    NotExtending = 0,
    AutomaticBonusReroll = 1,
    LockPrey = 2
};
enum class EPreyHuntingTaskState : std::uint8_t {
    Locked = 0,
    Exhausted = 1,
    SelectionGrid = 2,
    SelectionAll = 3,
    Running = 4,
    Finished = 5,
};
// The bestiary's difficulties 0 to 5; 6 stands for a race the hunting-task
// data does not know.
inline constexpr std::int32_t unknownMonsterDifficulty = 6;

inline constexpr std::size_t preySlotCount = 3;

struct TPreyMonsterInformation
{
    QString name;
    // Shared ownership keeps the instance alive for as long as an entry refers to it. Two entries
    // without an instance compare equal here if their names match.
    std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance;
    // The name as the server sent it, so that a repeated report is seen
    // without decoding it again.
    std::string serverName;

    // The same name and the very same instance, not just the same look.
    bool operator==(const TPreyMonsterInformation& other) const
    {
        // Pointers are compared, so an equal name with a newly created instance counts as a change
        // and makes the setters signal. Whoever repeats a report has to pass the instance already
        // held to keep them quiet. The server name takes no part in the comparison.
        return name == other.name && pAppearanceInstance == other.pAppearanceInstance;
    }
    bool operator!=(const TPreyMonsterInformation& other) const { return !(*this == other); }
};

// Type, value and grade travel as one unit: a change of grade alone, say from 2 to 3, replaces the
// whole bonus and raises one signal.
struct TPreyBonus
{
    EPreyBonusType type = EPreyBonusType::None;
    std::uint16_t value = 0;
    std::uint8_t grade = 0;

    bool operator==(const TPreyBonus& other) const
    {
        return type == other.type && value == other.value && grade == other.grade;
    }
    bool operator!=(const TPreyBonus& other) const { return !(*this == other); }
};

// One prey slot with a separate signal for each reported property, so a listener can refresh just
// what changed. Several setters called in a row signal one by one, and a listener may see the new
// state together with an old bonus in between.
class TPreyData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyData(TPreyId slot);
    ~TPreyData() override;

    TPreyId getSlot() const { return m_Slot; }
    EPreyState getState() const { return m_State; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    std::int64_t getTimeLeft() const { return m_TimeLeft; }
    EPreyBonusType getBonusType() const { return m_Bonus.type; }
    std::uint16_t getBonusValue() const { return m_Bonus.value; }
    std::uint8_t getBonusGrade() const { return m_Bonus.grade; }
    // Returns a reference to the stored entry, whose content changes with the next differing
    // report; copy it to keep the old one.
    const TPreyMonsterInformation& getMonsterInformation() const { return m_MonsterInformation; }
    std::uint32_t getFreeListRerollTime() const { return m_FreeListRerollTime; }
    // References and iterators into this list must not be kept across setMonsterList, since a
    // differing list replaces the vector's contents.
    const std::vector<TPreyMonsterInformation>& getMonsterList() const { return m_MonsterList; }
    const std::vector<TMonsterRaceID>& getRaceList() const { return m_RaceList; }
    EPreyAutomaticExtendType getAutomaticExtendType() const { return m_AutomaticExtendType; }
    const TRaceIDSet& getHuntingTaskRaces() const { return m_HuntingTaskRaces; }

    // Each compares first and signals only a change.
    void setState(EPreyState state);
    void setUnlockOption(EPreyUnlockOption option);
    // Nothing in this class counts down: the value stands until the next call, and each different
    // number of seconds signals.
    void setTimeLeft(std::int64_t seconds);
    void setBonus(const TPreyBonus& bonus);
    void setMonsterInformation(const TPreyMonsterInformation& information);
    void setFreeListRerollTime(std::uint32_t unixTime);
    // Taken by value so that a caller can move its list in. Vectors compare element by element, so
    // the same monsters in another order count as a change.
    void setMonsterList(std::vector<TPreyMonsterInformation> list);
    void setRaceList(std::vector<TMonsterRaceID> list);
    void setAutomaticExtendType(EPreyAutomaticExtendType type);
    // Order has no meaning in this set, so unlike the lists a reordered report is no change.
    void setHuntingTaskRaces(const TRaceIDSet& races);

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    // Raised when the stored reroll time is replaced by a different one, not as time passes; a
    // display of the remaining time needs its own timer.
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();

private:
    // Fixed at construction; there is no setter for it.
    TPreyId m_Slot;
    // The setters compare with these initial values too: a first report of Inactive emits nothing,
    // while Locked does. A listener has to read the current values once when it connects.
    EPreyState m_State = EPreyState::Inactive;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::None;
    std::int64_t m_TimeLeft = 0;
    TPreyBonus m_Bonus;
    TPreyMonsterInformation m_MonsterInformation;
    std::uint32_t m_FreeListRerollTime = 0;
    std::vector<TPreyMonsterInformation> m_MonsterList;
    std::vector<TMonsterRaceID> m_RaceList;
    EPreyAutomaticExtendType m_AutomaticExtendType = EPreyAutomaticExtendType::NotExtending;
    TRaceIDSet m_HuntingTaskRaces;
};

struct TPreyHuntingTaskReward
{
    // A row that was never filled in carries the unknown difficulty rather than 0, which is a real
    // one.
    std::int32_t difficulty = unknownMonsterDifficulty;
    std::uint8_t rating = 0;
    std::uint16_t normalAmount = 0;
    std::uint16_t normalReward = 0;
    std::uint16_t bigAmount = 0;
    std::uint16_t bigReward = 0;

    bool operator==(const TPreyHuntingTaskReward& other) const
    {
        return difficulty == other.difficulty && rating == other.rating && normalAmount == other.normalAmount &&
               normalReward == other.normalReward && bigAmount == other.bigAmount && bigReward == other.bigReward;
    }
};

// A race offered or hunted in a task slot, with its own reward rows keyed by rating.
struct TPreyHuntingTaskRaceInfo
{
    TMonsterRaceID raceId = 0;
    QString name;
    // Star rating 1 to 5 to its reward row.
    std::map<int, TPreyHuntingTaskReward> rewards;
    bool bigAmountUnlocked = false;
    bool isPreySelected = false;
};

// One hunting-task slot, read-only except to its friend. It has a single signal for the whole
// slot, so listeners reread what they show instead of tracking single properties.
class TPreyHuntingTaskData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskData(TPreyHuntingTaskID slot);
    ~TPreyHuntingTaskData() override;

    TPreyHuntingTaskID getSlot() const { return m_Slot; }
    EPreyHuntingTaskState getState() const { return m_State; }
    const std::vector<TPreyHuntingTaskRaceInfo>& getRaces() const { return m_Races; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    bool isBigAmountSelected() const { return m_BigAmountSelected; }
    std::uint16_t getAmountToHunt() const { return m_AmountToHunt; }
    std::uint16_t getAmountHunted() const { return m_AmountHunted; }
    std::uint8_t getRewardRating() const { return m_RewardRating; }
    std::uint32_t getFreeListRerollTime() const { return m_FreeListRerollTime; }
    // The tokens a running or finished task pays: the hunted race's row for
    // the task's rating, big or normal; 0 without such a row.
    std::uint16_t getRewardTokens() const;

private:
    // The storage writes the private fields directly, which bypasses any comparison, and has to
    // emit the signal itself.
    friend class TPreyHuntingTaskStorage;
    void reset();

    TPreyHuntingTaskID m_Slot;
    EPreyHuntingTaskState m_State = EPreyHuntingTaskState::Exhausted;
    // The payout is taken from the first entry only, so the hunted race must stand at the front
    // while a task runs or is finished.
    std::vector<TPreyHuntingTaskRaceInfo> m_Races;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::None;
    bool m_BigAmountSelected = false;
    std::uint16_t m_AmountToHunt = 0;
    std::uint16_t m_AmountHunted = 0;
    // With rows keyed 1 to 5, the initial 0 matches none, and getRewardTokens() yields 0 until a
    // rating is set.
    std::uint8_t m_RewardRating = 0;
    std::uint32_t m_FreeListRerollTime = 0;

signals:
    // After every storage write that touches the slot, changed or not.
    void preyHuntingTaskChanged();
};

} // namespace orvan::prey
