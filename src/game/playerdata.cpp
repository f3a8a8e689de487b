/*
 * Keeps the character's values and turns their changes into one deferred signal. Setters that go
 * through store or update skip equal values; a real change reaches noteChange, which starts a
 * zero-interval timer unless it is running, and its expiry emits playerDataChanged. Hit points
 * carry extra state: a cached percentage and the one before the latest report, which the expiry
 * compares to decide on a screenshot. That pair depends on call order, hit points before their
 * maximum. The mana percentages, the speed record and the gold total are computed when read.
 */
#include "game/playerdata.h"

#include "game/gamelogging.h"
#include "input/dialoggameactions.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::game {

namespace {

// Rounds down: 39 of 1000 gives 3 and 1 of 200 gives 0. A maximum of 0, the value before any
// report, gives 0 instead of a division by zero.
quint8 percentOf(quint32 value, quint32 maximum)
{
    if (maximum == 0)
        return 0;
    // 64-bit product: hit points near 2^32 would wrap in 32 bits.
    const quint64 percent = quint64(value) * 100 / maximum;
    // The cap must come before the narrowing: 300 percent would become 44 in eight bits.
    return static_cast<quint8>(percent > 100 ? 100 : percent);
}

} // namespace

// The map gets its twelve keys here and no method adds another, which is why setSkill and getSkill
// can treat a key they do not find as an error.
TPlayerData::TPlayerData(QObject* pParent)
    : QObject(pParent)
    , m_Skills{{skilltype::magicLevel, {}},          {skilltype::shielding, {}},     {skilltype::distanceFighting, {}},
               {skilltype::clubFighting, {}},        {skilltype::swordFighting, {}}, {skilltype::axeFighting, {}},
               {skilltype::fistFighting, {}},        {skilltype::fishing, {}},       {skilltype::criticalHitChance, {}},
               {skilltype::criticalExtraDamage, {}}, {skilltype::lifeLeech, {}},     {skilltype::manaLeech, {}}}
{
    m_ChangeTimer.setSingleShot(true);
    // Zero still waits for the event loop, so setters called in a row have all finished before the
    // timeout comes.
    m_ChangeTimer.setInterval(0);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TPlayerData::onChangeTimerExpired);
}

TPlayerData::~TPlayerData() = default;

// The value is taken by copy so that callers can move whole containers in. T is deduced from both
// arguments, so the value must have exactly the member's type.
template <class T>
void TPlayerData::store(T& member, T value)
{
    if (member == value)
        return;
    member = std::move(value);
    noteChange();
}

// Compares and stores as store does but leaves the notification to the caller: the two hit-point
// setters must first refresh the cached percentage, and only when this returns true.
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
    // Mostly nothing changes: one comparison of the block, no work per value.
    if (values == m_CurrentData)
        return;
    // Something changed: the eighteen setters in message order, each storing
    // and noting its own change.
    setHitpoints(values.hitpoints);
    // Must follow setHitpoints, which records the previous percentage. Going from 30 of 100 to 30
    // of 1000, this order keeps 30 as the previous value and ends at 3, a fall; with the maximum
    // first, setHitpoints would record 3 and the fall would be lost. The passing mix of new hit
    // points and old maximum is not signalled, because the timer has yet to run.
    setMaxHitpoints(values.maxHitpoints);
    setFreeCapacity(values.freeCapacity);
    setExperience(values.experience);
    setLevel(values.level);
    setLevelPercent(values.levelPercent);
    setExperienceGainInfo(values.experienceGainInfo);
    setMana(values.mana);
    setMaxMana(values.maxMana);
    setSoulpoints(values.soulpoints);
    setBaseSpeed(values.baseSpeed);
    setStaminaMinutes(values.staminaMinutes);
    setFoodTime(values.foodTime);
    setOfflineTrainingTime(values.offlineTrainingTime);
    setExperienceBoostTimeLeft(values.experienceBoostTimeLeft);
    setXpBoostOffered(values.xpBoostOffered);
    setManaShield(values.manaShield);
    setMaxManaShield(values.maxManaShield);
}

// The first change of a burst starts the timer and later ones join it. A single-shot timer is
// already inactive when its timeout is raised, so a receiver that changes a value during
// playerDataChanged causes another signal in a later pass, not a nested one.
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
        // Asks for a screenshot on a fall to below 4 percent while the character is alive: from 50
        // to 3 counts, from 3 to 3 does not. The first report does not count either, since its
        // previous percentage is 0. The hit points are tested themselves because a percentage of 0
        // can still mean alive, as with 1 of 200.
        if (percent < m_PreviousHitpointsPercent && percent < 4 && m_CurrentData.hitpoints > 0)
            emit publishGameAction(
                std::make_shared<input::TGameActionTakeAutomaticScreenshot>(lowHitpointsScreenshotEvent));
    } catch (const std::exception& exception) {
        qCCritical(lcPlayerData).noquote()
            << "Failed to report a player data change -" << QString::fromUtf8(exception.what());
    }
}

void TPlayerData::setHitpoints(quint32 hitpoints)
{
    // Recorded before the early return, so equal hit points also end a fall: after 50 to 3, the
    // next report of the same value makes the previous percentage 3, and later notifications for
    // other values no longer ask for a screenshot.
    m_PreviousHitpointsPercent = m_HitpointsPercent;
    if (!update(m_CurrentData.hitpoints, hitpoints))
        return;
    m_HitpointsPercent = percentOf(m_CurrentData.hitpoints, m_CurrentData.maxHitpoints);
    noteChange();
}

// Refreshes the percentage but leaves the previous one as the latest hit-point report recorded it,
// so a raised maximum alone can count as a fall.
void TPlayerData::setMaxHitpoints(quint32 maxHitpoints)
{
    if (!update(m_CurrentData.maxHitpoints, maxHitpoints))
        return;
    m_HitpointsPercent = percentOf(m_CurrentData.hitpoints, m_CurrentData.maxHitpoints);
    noteChange();
}

void TPlayerData::setFreeCapacity(quint32 capacity)
{
    store(m_CurrentData.freeCapacity, capacity);
}

// The total and base capacity lie outside the current-data block, so setCurrentData neither
// compares nor overwrites them; the free capacity lies inside it.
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
    store(m_CurrentData.experience, experience);
}

void TPlayerData::setLevel(quint16 level)
{
    store(m_CurrentData.level, level);
}

void TPlayerData::setLevelPercent(quint8 percent)
{
    store(m_CurrentData.levelPercent, percent);
}

void TPlayerData::setExperienceGainInfo(const TExperienceGainInfo& info)
{
    store(m_CurrentData.experienceGainInfo, info);
}

void TPlayerData::setMana(quint32 mana)
{
    store(m_CurrentData.mana, mana);
}

void TPlayerData::setMaxMana(quint32 maxMana)
{
    store(m_CurrentData.maxMana, maxMana);
}

void TPlayerData::setSoulpoints(quint8 soulpoints)
{
    store(m_CurrentData.soulpoints, soulpoints);
}

// Passes the stored base speed along, and setBaseSpeed does the reverse, so each changes one half
// only. With 250 and 220 stored, setting 250 again returns early, and setting 260 stores 260 and
// 220.
void TPlayerData::setCurrentSpeed(quint16 currentSpeed)
{
    setSpeedInfo(currentSpeed, m_CurrentData.baseSpeed);
}

void TPlayerData::setBaseSpeed(quint16 baseSpeed)
{
    setSpeedInfo(m_CurrentSpeed, baseSpeed);
}

void TPlayerData::setSpeedInfo(quint16 currentSpeed, quint16 baseSpeed)
{
    // The rest of the speed record is derived: the base speed twice and no
    // progress, as every writer has always stored it.
    if (m_CurrentSpeed == currentSpeed && m_CurrentData.baseSpeed == baseSpeed)
        return;
    m_CurrentSpeed = currentSpeed;
    m_CurrentData.baseSpeed = baseSpeed;
    noteChange();
}

void TPlayerData::setStaminaMinutes(quint32 minutes)
{
    store(m_CurrentData.staminaMinutes, minutes);
}

void TPlayerData::setFoodTime(std::chrono::seconds foodTime)
{
    store(m_CurrentData.foodTime, foodTime);
}

void TPlayerData::setOfflineTrainingTime(std::chrono::minutes trainingTime)
{
    store(m_CurrentData.offlineTrainingTime, trainingTime);
}

std::vector<qint32> TPlayerData::getPlayerStates() const
{
    return m_PlayerStates;
}

// Replaces the whole list. The comparison includes the order, so the same states in another order
// count as a change.
void TPlayerData::setPlayerStates(std::vector<qint32> states)
{
    store(m_PlayerStates, std::move(states));
}

// Searches the stored list at each call, so the answer follows setPlayerStates without a flag that
// would have to be kept in step.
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
    // Stored without noteChange, like the vocation: on its own this call makes no reader refresh.
    m_Promoted = promoted;
}

std::set<qint32> TPlayerData::getBlessings() const
{
    return m_Blessings;
}

// Being a set, it compares by content: the order in which the blessings were gathered and
// duplicates make no difference.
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

// Stored as reported and not derived from the set of blessings, so a writer has to set both.
void TPlayerData::setBlessingCompletion(qint32 completion)
{
    store(m_BlessingCompletion, completion);
}

void TPlayerData::setExperienceBoostTimeLeft(std::chrono::seconds timeLeft)
{
    store(m_CurrentData.experienceBoostTimeLeft, timeLeft);
}

void TPlayerData::setXpBoostOffered(bool offered)
{
    store(m_CurrentData.xpBoostOffered, offered);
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

// Summed at each call, so it follows either part; the guild bank's gold is not included.
qint64 TPlayerData::getTotalGold() const
{
    return m_BankGold + m_InventoryGold;
}

void TPlayerData::setGuildBankGold(qint64 gold)
{
    // Tells a reported balance of 0 from the initial 0. No method sets it back, so it stays true
    // from the first report on.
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

// Returns the live set, not a copy: clearKnownSpells and addKnownSpell change what the caller sees
// and can invalidate its iterators.
const std::unordered_set<quint16>& TPlayerData::getKnownSpells() const
{
    return m_KnownSpells;
}

// Notes a change even if the set was empty, as addKnownSpell does for an id already present.
// Rebuilding the list with one clear and many adds still raises one signal, because they share the
// timer.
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

// Returns the cached value, which only the two hit-point setters refresh. Code that writes the hit
// points or their maximum by another way must refresh it too.
quint8 TPlayerData::getHitpointsPercent() const
{
    return m_HitpointsPercent;
}

quint8 TPlayerData::getManaPercent() const
{
    return percentOf(m_CurrentData.mana, m_CurrentData.maxMana);
}

quint8 TPlayerData::getManaShieldPercent() const
{
    return percentOf(m_CurrentData.manaShield, m_CurrentData.maxManaShield);
}

void TPlayerData::setSkill(qint32 skillType, double level, double baseLevel, double baseLevelWithLoyalty,
                           double progress)
{
    // Looks up with find because operator[] would add a missing key. Type 10 is in the map and is
    // updated; type 17 is not and throws.
    const auto found = m_Skills.find(skillType);
    if (found == m_Skills.end())
        throw std::out_of_range("invalid map<K, T> key");
    store(found->second, TPlayerSkillRecord{level, baseLevel, baseLevelWithLoyalty, progress});
}

void TPlayerData::setManaShield(quint32 manaShield)
{
    store(m_CurrentData.manaShield, manaShield);
}

quint32 TPlayerData::getManaShield() const
{
    return m_CurrentData.manaShield;
}

void TPlayerData::setMaxManaShield(quint32 maxManaShield)
{
    store(m_CurrentData.maxManaShield, maxManaShield);
}

quint32 TPlayerData::getMaxManaShield() const
{
    return m_CurrentData.maxManaShield;
}

void TPlayerData::setShowManaShield(bool show)
{
    store(m_ShowManaShield, show);
}

bool TPlayerData::getShowManaShield() const
{
    return m_ShowManaShield;
}

// The four combat records are members of their own and not entries of the skill map, so setSkill
// and getSkill do not reach them.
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

// Replaces the whole list and merges nothing: an element absent from the new list loses its boost,
// and an empty list removes them all. A different order counts as a change.
void TPlayerData::setSpecialMagicSkillBoosts(TSpecialMagicSkillBoosts boosts)
{
    store(m_SpecialMagicSkillBoosts, std::move(boosts));
}

quint32 TPlayerData::getHitpoints() const
{
    return m_CurrentData.hitpoints;
}

quint32 TPlayerData::getMaxHitpoints() const
{
    return m_CurrentData.maxHitpoints;
}

quint32 TPlayerData::getMana() const
{
    return m_CurrentData.mana;
}

quint32 TPlayerData::getMaxMana() const
{
    return m_CurrentData.maxMana;
}

quint8 TPlayerData::getSoulpoints() const
{
    return m_CurrentData.soulpoints;
}

// Assembled at each call from two stored numbers: a current speed of 250 and a base speed of 220
// give 250, 220, 220 and 0.0.
TPlayerSpeedInfo TPlayerData::getSpeedInfo() const
{
    return TPlayerSpeedInfo{m_CurrentSpeed, m_CurrentData.baseSpeed, m_CurrentData.baseSpeed, 0.0};
}

qint64 TPlayerData::getExperience() const
{
    return m_CurrentData.experience;
}

quint16 TPlayerData::getLevel() const
{
    return m_CurrentData.level;
}

quint8 TPlayerData::getLevelPercent() const
{
    return m_CurrentData.levelPercent;
}

// Refers into the current-data block, so the contents change with the next setter call; a caller
// that needs the old rates for comparison must copy them.
const TExperienceGainInfo& TPlayerData::getExperienceGainInfo() const
{
    return m_CurrentData.experienceGainInfo;
}

quint32 TPlayerData::getFreeCapacity() const
{
    return m_CurrentData.freeCapacity;
}

quint32 TPlayerData::getTotalCapacity() const
{
    return m_TotalCapacity;
}

quint32 TPlayerData::getBaseCapacity() const
{
    return m_BaseCapacity;
}

// Hands out a copy, which later setSkill calls do not alter.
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

// A reference to the stored list: setSpecialMagicSkillBoosts replaces its contents, so iterators
// must not be kept across that call.
const TSpecialMagicSkillBoosts& TPlayerData::getSpecialMagicSkillBoosts() const
{
    return m_SpecialMagicSkillBoosts;
}

quint32 TPlayerData::getStaminaMinutes() const
{
    return m_CurrentData.staminaMinutes;
}

// The duration as last set. Nothing here counts it down, so it stands still until the next setter
// call; the same holds for the offline training and experience boost times.
std::chrono::seconds TPlayerData::getFoodTime() const
{
    return m_CurrentData.foodTime;
}

std::chrono::minutes TPlayerData::getOfflineTrainingTime() const
{
    return m_CurrentData.offlineTrainingTime;
}

std::chrono::seconds TPlayerData::getExperienceBoostTimeLeft() const
{
    return m_CurrentData.experienceBoostTimeLeft;
}

bool TPlayerData::isXpBoostOffered() const
{
    return m_CurrentData.xpBoostOffered;
}

} // namespace orvan::game
