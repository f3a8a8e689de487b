// What a wheel adds up to: vessel levels, the gems' modifications, large-perk
// levels and the summary of all bonuses, with the fixed tables behind them
// (49 basic modifications, 76 supreme modifications, the augmentation stages
// of the medium perks). Pure functions; they never change a wheel.
#pragma once

#include "skillwheel/skillwheel.h"

#include <map>
#include <optional>
#include <vector>

namespace skillwheel {

constexpr int basicModCount = 49;
constexpr int supremeModCount = 76;

struct TBasicModEffect
{
    EBonusStat stat;
    std::array<double, vocationCount> values; // knight, paladin, sorcerer, druid
};

enum class ESupremeModKind : int {
    Dodge = 0,
    CriticalExtraDamage = 1,
    LifeLeech = 2,
    ManaLeech = 3,
    SpellAugmentation = 4,
    RevelationMastery = 5,
};

struct TSupremeModAugmentation
{
    int spellId = 0;
    EAugmentationEffect effect = EAugmentationEffect::None;
    int value = 0;
};

// One stage of a medium perk's spell augmentation: records in table order,
// each an effect with its values per spell (ordered by spell id).
struct TAugmentationRecord
{
    EAugmentationEffect effect;
    std::map<int, int> valueBySpell;
};
using TAugmentationStage = std::vector<TAugmentationRecord>;
struct TAugmentationStages
{
    TAugmentationStage first;
    TAugmentationStage second;
};

struct TSkillWheelSummary
{
    struct TAugmentation
    {
        int supremeMod;
        int spellId;
        EAugmentationEffect effect;
        int value;
        int gemCount;
    };
    struct TRevelationMastery
    {
        ELargePerkType largePerk;
        int bonusPoints;
        int supremeMod;
    };
    std::vector<std::pair<EBonusStat, double>> statBonuses;
    std::vector<std::pair<ESupremeModKind, double>> specialBonuses;
    std::vector<TAugmentation> augmentations;
    std::vector<TRevelationMastery> revelationMasteries;
    int vesselMatchBonus = 0;
};

using TVesselLevels = std::array<int, domainCount>;

int getVesselLevel(const TSkillWheel& wheel, int domain);
TVesselLevels getVesselLevels(const TSkillWheel& wheel);
int countFullTilesWithMediumPerk(const TSkillWheel& wheel, EMediumPerkType perk);
int sumPointsOfSmallPerk(const TSkillWheel& wheel, ESmallPerkType perk);

// A mod above 48 throws std::out_of_range.
const std::vector<TBasicModEffect>& getBasicModEffects(int basicMod);
double getBasicModStatValue(EBonusStat stat, int vocation, int basicMod);
double getGemStatValue(EBonusStat stat, int vocation, int vesselLevel, const gems::TInventoryGem& gem);
double getWheelStatValue(const TGemSockets& sockets, EBonusStat stat, const TVesselLevels& levels, int vocation);
double getSupremeSpecialValue(const TGemSockets& sockets, const TVesselLevels& levels, ESupremeModKind kind);
int getVesselGemMatchBonus(const std::optional<gems::TInventoryGem>& socket, int vesselLevel, int domain);
int getLargePerkBonusPoints(const TSkillWheel& wheel, ELargePerkType perk);
int getDomainPoints(const TSkillWheel& wheel, int domain, int extraPoints);
int getLargePerkLevelOfWheel(const TSkillWheel& wheel, ELargePerkType perk, int extraPoints);
int getLargePerkExtraDamageHealing(const TSkillWheel& wheel);
TSkillWheelSummary computeSkillWheelSummary(const TSkillWheel& wheel);

// A supreme mod above 75 throws std::runtime_error "Invalid SupremeMod value".
ESupremeModKind getSupremeModKind(int supremeMod);
std::optional<double> getSupremeModSpecialValue(int supremeMod);
std::optional<ELargePerkType> getSupremeModLargePerk(int supremeMod);
// The spell augmentation of a supreme mod; none outside 0..75 or for mods
// without one.
std::optional<TSupremeModAugmentation> getSupremeModAugmentation(int supremeMod);

// The two augmentation stages of a medium perk; none for a perk that augments
// no spell.
const TAugmentationStages* getAugmentationStages(EMediumPerkType perk);

int getHitPointsForPoints(int points, int vocation);
int getManaForPoints(int points, int vocation);
int getCapacityForPoints(int points, int vocation);

// Puts the gem into the socket of its own domain; a domain above 3 is ignored.
void socketGem(TGemSockets& sockets, const gems::TInventoryGem& gem);
void clearSocket(TGemSockets& sockets, int domain);
bool isGemSocketed(const TGemSockets& sockets, int gemId);
std::optional<int> getSocketedGemId(const TGemSockets& sockets, int domain);

} // namespace skillwheel
