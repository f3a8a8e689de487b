#include "game/playerdata.h"

#include "game/gamelogging.h"
#include "input/dialoggameactions.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::game {

namespace {

quint8 percentOf(quint32 value, quint32 maximum)
{
    if (maximum == 0)
        return 0;
    // 64-bit product: hit points near 2^32 would wrap in 32 bits.
    const quint64 percent = quint64(value) * 100 / maximum;
    return static_cast<quint8>(percent > 100 ? 100 : percent);
}

} // namespace

TPlayerData::TPlayerData(QObject* pParent)
    : QObject(pParent)
    , m_Skills{{skilltype::magicLevel, {}},          {skilltype::shielding, {}},     {skilltype::distanceFighting, {}},
               {skilltype::clubFighting, {}},        {skilltype::swordFighting, {}}, {skilltype::axeFighting, {}},
               {skilltype::fistFighting, {}},        {skilltype::fishing, {}},       {skilltype::criticalHitChance, {}},
               {skilltype::criticalExtraDamage, {}}, {skilltype::lifeLeech, {}},     {skilltype::manaLeech, {}}}
{
    m_ChangeTimer.setSingleShot(true);
    m_ChangeTimer.setInterval(0);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TPlayerData::onChangeTimerExpired);
}

TPlayerData::~TPlayerData() = default;

template <class T>
void TPlayerData::store(T& member, T value)
{
    if (member == value)
        return;
    member = std::move(value);
    noteChange();
}

template <class T>
bool TPlayerData::update(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

void TPlayerData::setCurrentData(const TPlayerCurrentData& values)
{
    // As setHitpoints: the percentage before the new hit points, over the
    // maximum that was stored before this message.
    m_PreviousHitpointsPercent = m_HitpointsPercent;
    bool changed = update(m_Hitpoints, values.hitpoints);
    changed |= update(m_MaxHitpoints, values.maxHitpoints);
    if (changed)
        m_HitpointsPercent = percentOf(m_Hitpoints, m_MaxHitpoints);
    changed |= update(m_FreeCapacity, values.freeCapacity);
    changed |= update(m_Experience, values.experience);
    changed |= update(m_Level, values.level);
    changed |= update(m_LevelPercent, values.levelPercent);
    changed |= update(m_ExperienceGainInfo, values.experienceGainInfo);
    changed |= update(m_Mana, values.mana);
    changed |= update(m_MaxMana, values.maxMana);
    changed |= update(m_Soulpoints, values.soulpoints);
    changed |= update(m_SpeedInfo, TPlayerSpeedInfo{m_SpeedInfo.currentSpeed, values.baseSpeed, values.baseSpeed, 0.0});
    changed |= update(m_StaminaMinutes, values.staminaMinutes);
    changed |= update(m_FoodTime, values.foodTime);
    changed |= update(m_OfflineTrainingTime, values.offlineTrainingTime);
    changed |= update(m_ExperienceBoostTimeLeft, values.experienceBoostTimeLeft);
    changed |= update(m_XpBoostOffered, values.xpBoostOffered);
    changed |= update(m_ManaShield, values.manaShield);
    changed |= update(m_MaxManaShield, values.maxManaShield);
    if (changed)
        noteChange();
}

void TPlayerData::noteChange()
{
    if (!m_ChangeTimer.isActive())
        m_ChangeTimer.start();
}

void TPlayerData::onChangeTimerExpired()
{
    // The timer calls this; a receiver's exception must not cross it.
    try {
        emit playerDataChanged();
        const quint8 percent = getHitpointsPercent();
        if (percent < m_PreviousHitpointsPercent && percent < 4 && m_Hitpoints > 0)
            emit publishGameAction(
                std::make_shared<input::TGameActionTakeAutomaticScreenshot>(lowHitpointsScreenshotEvent));
    } catch (const std::exception& exception) {
        qCCritical(lcPlayerData).noquote()
            << "Failed to report a player data change -" << QString::fromUtf8(exception.what());
    }
}

void TPlayerData::setHitpoints(quint32 hitpoints)
{
    m_PreviousHitpointsPercent = m_HitpointsPercent;
    if (!update(m_Hitpoints, hitpoints))
        return;
    m_HitpointsPercent = percentOf(m_Hitpoints, m_MaxHitpoints);
    noteChange();
}

void TPlayerData::setMaxHitpoints(quint32 maxHitpoints)
{
    if (!update(m_MaxHitpoints, maxHitpoints))
        return;
    m_HitpointsPercent = percentOf(m_Hitpoints, m_MaxHitpoints);
    noteChange();
}

void TPlayerData::setFreeCapacity(quint32 capacity)
{
    store(m_FreeCapacity, capacity);
}

void TPlayerData::setTotalCapacity(quint32 capacity)
{
    store(m_TotalCapacity, capacity);
}

void TPlayerData::setBaseCapacity(quint32 capacity)
{
    store(m_BaseCapacity, capacity);
}

void TPlayerData::setExperience(qint64 experience)
{
    store(m_Experience, experience);
}

void TPlayerData::setLevel(quint16 level)
{
    store(m_Level, level);
}

void TPlayerData::setLevelPercent(quint8 percent)
{
    store(m_LevelPercent, percent);
}

void TPlayerData::setExperienceGainInfo(const TExperienceGainInfo& info)
{
    store(m_ExperienceGainInfo, info);
}

void TPlayerData::setMana(quint32 mana)
{
    store(m_Mana, mana);
}

void TPlayerData::setMaxMana(quint32 maxMana)
{
    store(m_MaxMana, maxMana);
}

void TPlayerData::setSoulpoints(quint8 soulpoints)
{
    store(m_Soulpoints, soulpoints);
}

void TPlayerData::setCurrentSpeed(quint16 currentSpeed)
{
    setSpeedInfo(currentSpeed, m_SpeedInfo.baseSpeed);
}

void TPlayerData::setBaseSpeed(quint16 baseSpeed)
{
    setSpeedInfo(m_SpeedInfo.currentSpeed, baseSpeed);
}

void TPlayerData::setSpeedInfo(quint16 currentSpeed, quint16 baseSpeed)
{
    store(m_SpeedInfo, TPlayerSpeedInfo{currentSpeed, baseSpeed, baseSpeed, 0.0});
}

void TPlayerData::setStaminaMinutes(quint32 minutes)
{
    store(m_StaminaMinutes, minutes);
}

void TPlayerData::setFoodTime(std::chrono::seconds foodTime)
{
    store(m_FoodTime, foodTime);
}

void TPlayerData::setOfflineTrainingTime(std::chrono::minutes trainingTime)
{
    store(m_OfflineTrainingTime, trainingTime);
}

std::vector<qint32> TPlayerData::getPlayerStates() const
{
    return m_PlayerStates;
}

void TPlayerData::setPlayerStates(std::vector<qint32> states)
{
    store(m_PlayerStates, std::move(states));
}

bool TPlayerData::isFighting() const
{
    constexpr qint32 fightingState = 7;
    return std::find(m_PlayerStates.begin(), m_PlayerStates.end(), fightingState) != m_PlayerStates.end();
}

qint32 TPlayerData::getAttackMode() const
{
    return m_AttackMode;
}

void TPlayerData::setAttackMode(qint32 attackMode)
{
    store(m_AttackMode, attackMode);
}

bool TPlayerData::getChaseMode() const
{
    return m_ChaseMode;
}

void TPlayerData::setChaseMode(bool chaseMode)
{
    store(m_ChaseMode, chaseMode);
}

bool TPlayerData::getSecureMode() const
{
    return m_SecureMode;
}

void TPlayerData::setSecureMode(bool secureMode)
{
    store(m_SecureMode, secureMode);
}

bool TPlayerData::isExpertModeButtonEnabled() const
{
    return m_ExpertModeButtonEnabled;
}

void TPlayerData::setExpertModeButtonEnabled(bool enabled)
{
    store(m_ExpertModeButtonEnabled, enabled);
}

void TPlayerData::setPvpMode(qint32 pvpMode)
{
    store(m_PvpMode, pvpMode);
}

qint32 TPlayerData::getPvpMode() const
{
    return m_PvpMode;
}

quint8 TPlayerData::getVocation() const
{
    return m_Vocation;
}

void TPlayerData::setVocation(quint8 vocation)
{
    // Read together with the basic data's other fields, which notify.
    m_Vocation = vocation;
}

bool TPlayerData::isPromoted() const
{
    return m_Promoted;
}

void TPlayerData::setPromoted(bool promoted)
{
    m_Promoted = promoted;
}

std::set<qint32> TPlayerData::getBlessings() const
{
    return m_Blessings;
}

void TPlayerData::setBlessings(std::set<qint32> blessings)
{
    store(m_Blessings, std::move(blessings));
}

bool TPlayerData::hasAdventurersBlessing() const
{
    return m_Blessings.count(1) != 0;
}

qint32 TPlayerData::getBlessingCompletion() const
{
    return m_BlessingCompletion;
}

void TPlayerData::setBlessingCompletion(qint32 completion)
{
    store(m_BlessingCompletion, completion);
}

void TPlayerData::setExperienceBoostTimeLeft(std::chrono::seconds timeLeft)
{
    store(m_ExperienceBoostTimeLeft, timeLeft);
}

void TPlayerData::setXpBoostOffered(bool offered)
{
    store(m_XpBoostOffered, offered);
}

void TPlayerData::setBankGold(qint64 gold)
{
    store(m_BankGold, gold);
}

qint64 TPlayerData::getBankGold() const
{
    return m_BankGold;
}

void TPlayerData::setInventoryGold(qint64 gold)
{
    store(m_InventoryGold, gold);
}

qint64 TPlayerData::getInventoryGold() const
{
    return m_InventoryGold;
}

qint64 TPlayerData::getTotalGold() const
{
    return m_BankGold + m_InventoryGold;
}

void TPlayerData::setGuildBankGold(qint64 gold)
{
    m_GuildBankGoldKnown = true;
    store(m_GuildBankGold, gold);
}

qint64 TPlayerData::getGuildBankGold() const
{
    return m_GuildBankGold;
}

bool TPlayerData::isGuildBankGoldKnown() const
{
    return m_GuildBankGoldKnown;
}

bool TPlayerData::hasReachedMain() const
{
    return m_ReachedMain;
}

void TPlayerData::setReachedMain(bool reachedMain)
{
    store(m_ReachedMain, reachedMain);
}

const std::unordered_set<quint16>& TPlayerData::getKnownSpells() const
{
    return m_KnownSpells;
}

void TPlayerData::clearKnownSpells()
{
    m_KnownSpells.clear();
    noteChange();
}

void TPlayerData::addKnownSpell(quint16 spellId)
{
    m_KnownSpells.insert(spellId);
    noteChange();
}

quint8 TPlayerData::getHitpointsPercent() const
{
    return m_HitpointsPercent;
}

quint8 TPlayerData::getManaPercent() const
{
    return percentOf(m_Mana, m_MaxMana);
}

quint8 TPlayerData::getManaShieldPercent() const
{
    return percentOf(m_ManaShield, m_MaxManaShield);
}

void TPlayerData::setSkill(qint32 skillType, double level, double baseLevel, double baseLevelWithLoyalty,
                           double progress)
{
    const auto found = m_Skills.find(skillType);
    if (found == m_Skills.end())
        throw std::out_of_range("invalid map<K, T> key");
    store(found->second, TPlayerSkillRecord{level, baseLevel, baseLevelWithLoyalty, progress});
}

void TPlayerData::setManaShield(quint32 manaShield)
{
    store(m_ManaShield, manaShield);
}

quint32 TPlayerData::getManaShield() const
{
    return m_ManaShield;
}

void TPlayerData::setMaxManaShield(quint32 maxManaShield)
{
    store(m_MaxManaShield, maxManaShield);
}

quint32 TPlayerData::getMaxManaShield() const
{
    return m_MaxManaShield;
}

void TPlayerData::setShowManaShield(bool show)
{
    store(m_ShowManaShield, show);
}

bool TPlayerData::getShowManaShield() const
{
    return m_ShowManaShield;
}

void TPlayerData::setOnslaught(const TPlayerSkillRecord& record)
{
    store(m_Onslaught, record);
}

void TPlayerData::setRuse(const TPlayerSkillRecord& record)
{
    store(m_Ruse, record);
}

void TPlayerData::setMomentum(const TPlayerSkillRecord& record)
{
    store(m_Momentum, record);
}

void TPlayerData::setTranscendence(const TPlayerSkillRecord& record)
{
    store(m_Transcendence, record);
}

void TPlayerData::setSpecialMagicSkillBoosts(TSpecialMagicSkillBoosts boosts)
{
    store(m_SpecialMagicSkillBoosts, std::move(boosts));
}

quint32 TPlayerData::getHitpoints() const
{
    return m_Hitpoints;
}

quint32 TPlayerData::getMaxHitpoints() const
{
    return m_MaxHitpoints;
}

quint32 TPlayerData::getMana() const
{
    return m_Mana;
}

quint32 TPlayerData::getMaxMana() const
{
    return m_MaxMana;
}

quint8 TPlayerData::getSoulpoints() const
{
    return m_Soulpoints;
}

TPlayerSpeedInfo TPlayerData::getSpeedInfo() const
{
    return m_SpeedInfo;
}

qint64 TPlayerData::getExperience() const
{
    return m_Experience;
}

quint16 TPlayerData::getLevel() const
{
    return m_Level;
}

quint8 TPlayerData::getLevelPercent() const
{
    return m_LevelPercent;
}

const TExperienceGainInfo& TPlayerData::getExperienceGainInfo() const
{
    return m_ExperienceGainInfo;
}

quint32 TPlayerData::getFreeCapacity() const
{
    return m_FreeCapacity;
}

quint32 TPlayerData::getTotalCapacity() const
{
    return m_TotalCapacity;
}

quint32 TPlayerData::getBaseCapacity() const
{
    return m_BaseCapacity;
}

TPlayerSkillRecord TPlayerData::getSkill(qint32 skillType) const
{
    const auto found = m_Skills.find(skillType);
    if (found == m_Skills.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

TPlayerSkillRecord TPlayerData::getOnslaught() const
{
    return m_Onslaught;
}

TPlayerSkillRecord TPlayerData::getRuse() const
{
    return m_Ruse;
}

TPlayerSkillRecord TPlayerData::getMomentum() const
{
    return m_Momentum;
}

TPlayerSkillRecord TPlayerData::getTranscendence() const
{
    return m_Transcendence;
}

const TSpecialMagicSkillBoosts& TPlayerData::getSpecialMagicSkillBoosts() const
{
    return m_SpecialMagicSkillBoosts;
}

quint32 TPlayerData::getStaminaMinutes() const
{
    return m_StaminaMinutes;
}

std::chrono::seconds TPlayerData::getFoodTime() const
{
    return m_FoodTime;
}

std::chrono::minutes TPlayerData::getOfflineTrainingTime() const
{
    return m_OfflineTrainingTime;
}

std::chrono::seconds TPlayerData::getExperienceBoostTimeLeft() const
{
    return m_ExperienceBoostTimeLeft;
}

bool TPlayerData::isXpBoostOffered() const
{
    return m_XpBoostOffered;
}

} // namespace orvan::game
