// The own character's values as the game server reports them: the model
// behind the bars, the skills, the status bar and the dialogs that show the
// character. The player protocol message handler is its only writer; readers
// hold it through the provider interface and refresh on playerDataChanged,
// which a burst of changes within one pass of the event loop raises once.
#pragma once

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvan::input {
class IGameAction;
}

namespace orvan::game {

struct TExperienceGainInfo
{
    double baseRate = 1.0;
    double lowLevelBonus = 0.0;
    double storeBoostRate = 0.0;
    double huntingFactor = 1.0;

    bool operator==(const TExperienceGainInfo& other) const
    {
        return baseRate == other.baseRate && lowLevelBonus == other.lowLevelBonus &&
               storeBoostRate == other.storeBoostRate && huntingFactor == other.huntingFactor;
    }
    bool operator!=(const TExperienceGainInfo& other) const { return !(*this == other); }
};

struct TPlayerSpeedInfo
{
    quint16 currentSpeed = 0;
    quint16 baseSpeed = 0;
    // The display reads the base speed twice; both copies always agree.
    quint16 baseSpeedAgain = 0;
    double progress = 0.0;

    bool operator==(const TPlayerSpeedInfo& other) const
    {
        return currentSpeed == other.currentSpeed && baseSpeed == other.baseSpeed &&
               baseSpeedAgain == other.baseSpeedAgain && progress == other.progress;
    }
    bool operator!=(const TPlayerSpeedInfo& other) const { return !(*this == other); }
};

// In the order the skill message carries them: level with all bonuses, base
// level, base level plus loyalty bonus, progress in percent. Percentage
// skills and the four combat records hold (current, base, base, 0.0).
struct TPlayerSkillRecord
{
    double level = 0.0;
    double baseLevel = 0.0;
    double baseLevelWithLoyalty = 0.0;
    double progress = 0.0;

    bool operator==(const TPlayerSkillRecord& other) const
    {
        return level == other.level && baseLevel == other.baseLevel &&
               baseLevelWithLoyalty == other.baseLevelWithLoyalty && progress == other.progress;
    }
    bool operator!=(const TPlayerSkillRecord& other) const { return !(*this == other); }
};

// The eighteen values of one current-data message, in message order.
struct TPlayerCurrentData
{
    quint32 hitpoints = 0;
    quint32 maxHitpoints = 0;
    quint32 freeCapacity = 0;
    qint64 experience = 0;
    quint16 level = 0;
    quint8 levelPercent = 0;
    TExperienceGainInfo experienceGainInfo;
    quint32 mana = 0;
    quint32 maxMana = 0;
    quint8 soulpoints = 0;
    quint16 baseSpeed = 0;
    quint32 staminaMinutes = 0;
    std::chrono::seconds foodTime{0};
    std::chrono::minutes offlineTrainingTime{0};
    std::chrono::seconds experienceBoostTimeLeft{0};
    bool xpBoostOffered = false;
    quint32 manaShield = 0;
    quint32 maxManaShield = 0;

    // Every value compared, without a branch per value and in four
    // independent groups: an unchanged message is the common case and is
    // decided by one test at the end.
    bool operator==(const TPlayerCurrentData& other) const
    {
        const TExperienceGainInfo& gain = experienceGainInfo;
        const TExperienceGainInfo& otherGain = other.experienceGainInfo;
        const bool vitals = (hitpoints == other.hitpoints) & (maxHitpoints == other.maxHitpoints) &
                            (mana == other.mana) & (maxMana == other.maxMana) & (manaShield == other.manaShield) &
                            (maxManaShield == other.maxManaShield);
        const bool progress = (experience == other.experience) & (level == other.level) &
                              (levelPercent == other.levelPercent) & (freeCapacity == other.freeCapacity) &
                              (soulpoints == other.soulpoints) & (baseSpeed == other.baseSpeed);
        const bool rates = (gain.baseRate == otherGain.baseRate) & (gain.lowLevelBonus == otherGain.lowLevelBonus) &
                           (gain.storeBoostRate == otherGain.storeBoostRate) &
                           (gain.huntingFactor == otherGain.huntingFactor);
        const bool times = (staminaMinutes == other.staminaMinutes) & (foodTime == other.foodTime) &
                           (offlineTrainingTime == other.offlineTrainingTime) &
                           (experienceBoostTimeLeft == other.experienceBoostTimeLeft) &
                           (xpBoostOffered == other.xpBoostOffered);
        return bool((vitals & progress) & (rates & times));
    }
    bool operator!=(const TPlayerCurrentData& other) const { return !(*this == other); }
};

// (damage type 0 to 11, magic-level boost for that element), in server order.
using TSpecialMagicSkillBoosts = std::vector<std::pair<quint32, qint32>>;

// The client-wide skill-type numbers that the skill map holds.
namespace skilltype {
constexpr qint32 magicLevel = 4;
constexpr qint32 shielding = 10;
constexpr qint32 distanceFighting = 11;
constexpr qint32 clubFighting = 12;
constexpr qint32 swordFighting = 13;
constexpr qint32 axeFighting = 14;
constexpr qint32 fistFighting = 15;
constexpr qint32 fishing = 16;
constexpr qint32 criticalHitChance = 21;
constexpr qint32 criticalExtraDamage = 22;
constexpr qint32 lifeLeech = 23;
constexpr qint32 manaLeech = 24;
} // namespace skilltype

class IPlayerDataProvider
{
public:
    virtual ~IPlayerDataProvider() = default;

    virtual quint32 getHitpoints() const = 0;
    virtual quint32 getMaxHitpoints() const = 0;
    virtual quint32 getMana() const = 0;
    virtual quint32 getMaxMana() const = 0;
    virtual quint8 getSoulpoints() const = 0;
    virtual TPlayerSpeedInfo getSpeedInfo() const = 0;
    virtual qint64 getExperience() const = 0;
    virtual quint16 getLevel() const = 0;
    virtual quint8 getLevelPercent() const = 0;
    virtual const TExperienceGainInfo& getExperienceGainInfo() const = 0;
    virtual quint32 getFreeCapacity() const = 0;
    virtual quint32 getTotalCapacity() const = 0;
    virtual quint32 getBaseCapacity() const = 0;
    // Throws std::out_of_range "invalid map<K, T> key" for a type the map lacks.
    virtual TPlayerSkillRecord getSkill(qint32 skillType) const = 0;
    virtual TPlayerSkillRecord getOnslaught() const = 0;
    virtual TPlayerSkillRecord getRuse() const = 0;
    virtual TPlayerSkillRecord getMomentum() const = 0;
    virtual TPlayerSkillRecord getTranscendence() const = 0;
    virtual const TSpecialMagicSkillBoosts& getSpecialMagicSkillBoosts() const = 0;
    virtual quint32 getStaminaMinutes() const = 0;
    virtual std::chrono::seconds getFoodTime() const = 0;
    virtual std::chrono::minutes getOfflineTrainingTime() const = 0;
    virtual std::chrono::seconds getExperienceBoostTimeLeft() const = 0;
    virtual bool isXpBoostOffered() const = 0;
};

} // namespace orvan::game

Q_DECLARE_INTERFACE(orvan::game::IPlayerDataProvider, "IPlayerDataProvider")

namespace orvan::game {

class TPlayerData : public QObject, public IPlayerDataProvider
{
    Q_OBJECT
    Q_INTERFACES(orvan::game::IPlayerDataProvider)

public:
    // The low-hit-points event of the automatic screenshots.
    static constexpr qint32 lowHitpointsScreenshotEvent = 53;

    explicit TPlayerData(QObject* pParent = nullptr);
    ~TPlayerData() override;

    virtual void setHitpoints(quint32 hitpoints);
    virtual void setMaxHitpoints(quint32 maxHitpoints);
    virtual void setFreeCapacity(quint32 capacity);
    virtual void setTotalCapacity(quint32 capacity);
    virtual void setBaseCapacity(quint32 capacity);
    virtual void setExperience(qint64 experience);
    virtual void setLevel(quint16 level);
    virtual void setLevelPercent(quint8 percent);
    virtual void setExperienceGainInfo(const TExperienceGainInfo& info);
    virtual void setMana(quint32 mana);
    virtual void setMaxMana(quint32 maxMana);
    virtual void setSoulpoints(quint8 soulpoints);
    virtual void setCurrentSpeed(quint16 currentSpeed);
    virtual void setBaseSpeed(quint16 baseSpeed);
    virtual void setSpeedInfo(quint16 currentSpeed, quint16 baseSpeed);
    virtual void setStaminaMinutes(quint32 minutes);
    virtual void setFoodTime(std::chrono::seconds foodTime);
    virtual void setOfflineTrainingTime(std::chrono::minutes trainingTime);
    virtual std::vector<qint32> getPlayerStates() const;
    virtual void setPlayerStates(std::vector<qint32> states);
    virtual bool isFighting() const;
    virtual qint32 getAttackMode() const;
    virtual void setAttackMode(qint32 attackMode);
    virtual bool getChaseMode() const;
    virtual void setChaseMode(bool chaseMode);
    virtual bool getSecureMode() const;
    virtual void setSecureMode(bool secureMode);
    virtual bool isExpertModeButtonEnabled() const;
    virtual void setExpertModeButtonEnabled(bool enabled);
    virtual void setPvpMode(qint32 pvpMode);
    virtual qint32 getPvpMode() const;
    virtual quint8 getVocation() const;
    virtual void setVocation(quint8 vocation);
    virtual bool isPromoted() const;
    virtual void setPromoted(bool promoted);
    virtual std::set<qint32> getBlessings() const;
    virtual void setBlessings(std::set<qint32> blessings);
    virtual bool hasAdventurersBlessing() const;
    virtual qint32 getBlessingCompletion() const;
    virtual void setBlessingCompletion(qint32 completion);
    virtual void setExperienceBoostTimeLeft(std::chrono::seconds timeLeft);
    virtual void setXpBoostOffered(bool offered);
    virtual void setBankGold(qint64 gold);
    virtual qint64 getBankGold() const;
    virtual void setInventoryGold(qint64 gold);
    virtual qint64 getInventoryGold() const;
    virtual qint64 getTotalGold() const;
    virtual void setGuildBankGold(qint64 gold);
    virtual qint64 getGuildBankGold() const;
    virtual bool isGuildBankGoldKnown() const;
    virtual bool hasReachedMain() const;
    virtual void setReachedMain(bool reachedMain);
    virtual const std::unordered_set<quint16>& getKnownSpells() const;
    virtual void clearKnownSpells();
    virtual void addKnownSpell(quint16 spellId);
    virtual quint8 getHitpointsPercent() const;
    virtual quint8 getManaPercent() const;
    virtual quint8 getManaShieldPercent() const;
    // Throws std::out_of_range "invalid map<K, T> key" for a type the map
    // lacks, before anything changes.
    virtual void setSkill(qint32 skillType, double level, double baseLevel, double baseLevelWithLoyalty,
                          double progress);
    virtual void setManaShield(quint32 manaShield);
    virtual quint32 getManaShield() const;
    virtual void setMaxManaShield(quint32 maxManaShield);
    virtual quint32 getMaxManaShield() const;
    virtual void setShowManaShield(bool show);
    virtual bool getShowManaShield() const;

    // The same as the eighteen setters in message order (hit points first,
    // the base speed through setBaseSpeed), in one call: the current-data
    // message comes many times a second and mostly changes nothing.
    virtual void setCurrentData(const TPlayerCurrentData& values);
    // The values of the current-data message as stored now, whichever setter
    // wrote them last, and all that setCurrentData does when handed equal
    // values: the protocol handler settles an unchanged message with these,
    // inline, without a virtual call or a copy of the values.
    const TPlayerCurrentData& currentData() const { return m_CurrentData; }
    void keepCurrentData() { m_PreviousHitpointsPercent = m_HitpointsPercent; }

    // The writer's access to the four combat records and the magic boosts:
    // each stores and notifies only on a change.
    virtual void setOnslaught(const TPlayerSkillRecord& record);
    virtual void setRuse(const TPlayerSkillRecord& record);
    virtual void setMomentum(const TPlayerSkillRecord& record);
    virtual void setTranscendence(const TPlayerSkillRecord& record);
    virtual void setSpecialMagicSkillBoosts(TSpecialMagicSkillBoosts boosts);

    // IPlayerDataProvider
    quint32 getHitpoints() const override;
    quint32 getMaxHitpoints() const override;
    quint32 getMana() const override;
    quint32 getMaxMana() const override;
    quint8 getSoulpoints() const override;
    TPlayerSpeedInfo getSpeedInfo() const override;
    qint64 getExperience() const override;
    quint16 getLevel() const override;
    quint8 getLevelPercent() const override;
    const TExperienceGainInfo& getExperienceGainInfo() const override;
    quint32 getFreeCapacity() const override;
    quint32 getTotalCapacity() const override;
    quint32 getBaseCapacity() const override;
    TPlayerSkillRecord getSkill(qint32 skillType) const override;
    TPlayerSkillRecord getOnslaught() const override;
    TPlayerSkillRecord getRuse() const override;
    TPlayerSkillRecord getMomentum() const override;
    TPlayerSkillRecord getTranscendence() const override;
    const TSpecialMagicSkillBoosts& getSpecialMagicSkillBoosts() const override;
    quint32 getStaminaMinutes() const override;
    std::chrono::seconds getFoodTime() const override;
    std::chrono::minutes getOfflineTrainingTime() const override;
    std::chrono::seconds getExperienceBoostTimeLeft() const override;
    bool isXpBoostOffered() const override;

signals:
    void playerDataChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    template <class T>
    void store(T& member, T value);
    template <class T>
    static bool update(T& member, const T& value);
    void noteChange();
    void onChangeTimerExpired();

    // The values the current-data message carries, kept together so that an
    // unchanged message costs one comparison; the single setters write here
    // too. The current speed is not part of that message.
    TPlayerCurrentData m_CurrentData;
    quint16 m_CurrentSpeed = 0;
    quint32 m_TotalCapacity = 0;
    quint32 m_BaseCapacity = 0;
    std::vector<qint32> m_PlayerStates;
    qint32 m_AttackMode = 2;
    bool m_ChaseMode = true;
    bool m_SecureMode = true;
    bool m_ExpertModeButtonEnabled = false;
    qint32 m_PvpMode = 0;
    quint8 m_Vocation = 0;
    bool m_Promoted = false;
    std::set<qint32> m_Blessings;
    qint32 m_BlessingCompletion = 0;
    qint64 m_BankGold = 0;
    qint64 m_InventoryGold = 0;
    qint64 m_GuildBankGold = 0;
    bool m_GuildBankGoldKnown = false;
    bool m_ReachedMain = false;
    quint8 m_PreviousHitpointsPercent = 0;
    // Kept with the hit points and their maximum, so that recording the
    // previous percentage costs no division on every message.
    quint8 m_HitpointsPercent = 0;
    bool m_ShowManaShield = false;
    std::unordered_set<quint16> m_KnownSpells;
    std::map<qint32, TPlayerSkillRecord> m_Skills;
    TPlayerSkillRecord m_Onslaught;
    TPlayerSkillRecord m_Ruse;
    TPlayerSkillRecord m_Momentum;
    TPlayerSkillRecord m_Transcendence;
    TSpecialMagicSkillBoosts m_SpecialMagicSkillBoosts;
    QTimer m_ChangeTimer;
};

} // namespace orvan::game
