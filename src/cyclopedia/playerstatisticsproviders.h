// The character information's statistics pages as player data: each wraps
// one snapshot the server sent, so the skills rows read a page the way they
// read the live character. Immutable after construction.
#pragma once

#include "game/playerdata.h"
#include "game/skillswidgetentry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::protobuf::protocol {
class CharacterInfoGeneralStatistics;
class CharacterInfoCombatStatistics;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

class TGeneralPlayerStatisticsProvider : public game::IPlayerDataProvider
{
public:
    // Throws std::runtime_error "unhandled enum value" for a magic-level
    // boost without a known element.
    explicit TGeneralPlayerStatisticsProvider(
        std::unique_ptr<protobuf::protocol::CharacterInfoGeneralStatistics> pStatistics);
    ~TGeneralPlayerStatisticsProvider() override;

    quint32 getHitpoints() const override;
    quint32 getMaxHitpoints() const override;
    quint32 getMana() const override;
    quint32 getMaxMana() const override;
    quint8 getSoulpoints() const override;
    game::TPlayerSpeedInfo getSpeedInfo() const override;
    qint64 getExperience() const override;
    quint16 getLevel() const override;
    quint8 getLevelPercent() const override;
    const game::TExperienceGainInfo& getExperienceGainInfo() const override { return m_ExperienceGain; }
    quint32 getFreeCapacity() const override;
    quint32 getTotalCapacity() const override;
    quint32 getBaseCapacity() const override;
    game::TPlayerSkillRecord getSkill(qint32 skillType) const override;
    game::TPlayerSkillRecord getOnslaught() const override { return {}; }
    game::TPlayerSkillRecord getRuse() const override { return {}; }
    game::TPlayerSkillRecord getMomentum() const override { return {}; }
    game::TPlayerSkillRecord getTranscendence() const override { return {}; }
    const game::TSpecialMagicSkillBoosts& getSpecialMagicSkillBoosts() const override { return m_Boosts; }
    quint32 getStaminaMinutes() const override;
    std::chrono::seconds getFoodTime() const override;
    std::chrono::minutes getOfflineTrainingTime() const override;
    std::chrono::seconds getExperienceBoostTimeLeft() const override;
    bool isXpBoostOffered() const override;

private:
    std::unique_ptr<protobuf::protocol::CharacterInfoGeneralStatistics> m_pStatistics;
    game::TSpecialMagicSkillBoosts m_Boosts;
    game::TExperienceGainInfo m_ExperienceGain;
};

struct TConcoctionEntry
{
    std::uint16_t objectTypeId = 0;
    std::int64_t secondsRemaining = 0;
};

// One damage reduction of the equipment: its combat type as sent (empty when
// the message carries none) and hundredths of a percent, signed.
struct TDamageReductionEntry
{
    std::optional<int> damageType;
    std::int32_t hundredthsOfPercent = 0;
};

class TCombatPlayerStatisticsProvider : public game::IPlayerDataProvider, public game::ICombatStatisticsProvider
{
public:
    explicit TCombatPlayerStatisticsProvider(
        std::unique_ptr<protobuf::protocol::CharacterInfoCombatStatistics> pStatistics);
    // No statistics yet: all zero. Defined where the message type is complete,
    // so that callers need not see it.
    TCombatPlayerStatisticsProvider();
    ~TCombatPlayerStatisticsProvider() override;

    quint32 getHitpoints() const override { return 0; }
    quint32 getMaxHitpoints() const override { return 0; }
    quint32 getMana() const override { return 0; }
    quint32 getMaxMana() const override { return 0; }
    quint8 getSoulpoints() const override { return 0; }
    game::TPlayerSpeedInfo getSpeedInfo() const override { return {}; }
    qint64 getExperience() const override { return 0; }
    quint16 getLevel() const override { return 0; }
    quint8 getLevelPercent() const override { return 0; }
    const game::TExperienceGainInfo& getExperienceGainInfo() const override;
    quint32 getFreeCapacity() const override { return 0; }
    quint32 getTotalCapacity() const override { return 0; }
    quint32 getBaseCapacity() const override { return 0; }
    // Critical hit and leech (21 to 24); every other type is all zero.
    game::TPlayerSkillRecord getSkill(qint32 skillType) const override;
    game::TPlayerSkillRecord getOnslaught() const override;
    game::TPlayerSkillRecord getRuse() const override;
    game::TPlayerSkillRecord getMomentum() const override;
    game::TPlayerSkillRecord getTranscendence() const override;
    const game::TSpecialMagicSkillBoosts& getSpecialMagicSkillBoosts() const override { return m_Boosts; }
    quint32 getStaminaMinutes() const override { return 0; }
    std::chrono::seconds getFoodTime() const override { return {}; }
    std::chrono::minutes getOfflineTrainingTime() const override { return {}; }
    std::chrono::seconds getExperienceBoostTimeLeft() const override { return {}; }
    bool isXpBoostOffered() const override { return false; }

    // The integer statistics of the combat rows 29 to 37.
    qint64 cleavePercent() const override;
    qint64 magicShieldFlatBonus() const override;
    qint64 magicShieldPercentBonus() const override;
    qint64 perfectShotExtraDamage(int range) const override;
    qint64 damageReflection() const override;

    // The active concoctions, in the server's order.
    std::vector<TConcoctionEntry> getConcoctions() const;
    // The page's own values, as sent; a combat type the message carries
    // none of is empty.
    std::uint32_t attackValue() const;
    std::optional<int> attackDamageType() const;
    std::uint32_t specialAttackConversionPercent() const;
    std::optional<int> specialAttackDamageType() const;
    std::uint32_t defenseValue() const;
    std::uint32_t armorValue() const;
    double mitigationPercent() const;
    std::uint32_t currentBlessings() const;
    std::uint32_t maxBlessings() const;
    // In the server's order.
    std::vector<TDamageReductionEntry> getDamageReductions() const;
    // The message as the server sent it, for the values no skills row shows.
    const protobuf::protocol::CharacterInfoCombatStatistics& statistics() const { return *m_pStatistics; }

private:
    std::unique_ptr<protobuf::protocol::CharacterInfoCombatStatistics> m_pStatistics;
    game::TSpecialMagicSkillBoosts m_Boosts;
};

} // namespace orvan::cyclopedia
