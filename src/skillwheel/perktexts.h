// The texts of the skill wheel's perks, gem mods and vessels: names, values
// and descriptions, translated and ready to show. Stateless; values out of
// their tables answer "dummy_unknown", an empty text or an empty list and
// never throw towards the pages.
#pragma once

#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace orvan::skillwheel {

using ::skillwheel::EAugmentationEffect;
using ::skillwheel::EBonusStat;
using ::skillwheel::ELargePerkType;
using ::skillwheel::EMediumPerkType;
using ::skillwheel::ESmallPerkType;

// How a perk value becomes text. Formats 3 to 5 take 1/10,000 units.
enum class EPerkValueFormat : int {
    None = 0,
    SignedNumber = 1,
    PercentBonus = 2,
    PercentBonusFraction = 3,
    SignedPercent = 4,
    Percent = 5,
    RomanNumeral = 6,
};

QString formatPerkValue(EPerkValueFormat format, std::int32_t value);
QString perkLevelName(int level);

QString smallPerkName(ESmallPerkType kind);
QString smallPerkEffectText(ESmallPerkType kind, std::int32_t points, int vocation);
QString smallPerkInfo(ESmallPerkType kind, int vocation);

QList<int> resistanceDamageTypes(EMediumPerkType kind);
QString mediumPerkName(EMediumPerkType kind);
EPerkValueFormat mediumPerkValueFormat(EMediumPerkType kind);
QString mediumPerkValueText(EMediumPerkType kind, const ::skillwheel::TSkillWheel& wheel);
QString mediumPerkTileLabel(EMediumPerkType kind);
QStringList mediumPerkDescription(EMediumPerkType kind);

QString largePerkName(ELargePerkType kind);
// The three values with the current level's in white, the others grey.
QString largePerkValuesText(const QString& level1, const QString& level2, const QString& level3, int currentLevel);
QString largePerkDescription(ELargePerkType kind, int currentLevel);
QString largePerkShortDescription(ELargePerkType kind);
QString largePerkUnlockInfo();
QString largePerkExtraDamageHealingInfo();

// The long and the short augmentation name of a spell-name id.
QString augmentationName(const char* spellNameId);
QString augmentationEffectText(int spellId, EAugmentationEffect effect, std::int32_t value, bool shortForm);
// Level one and level two.
std::array<QStringList, 2> augmentationEffectLists(EMediumPerkType kind);
QStringList augmentationDescription(EMediumPerkType kind);

QString bonusStatName(EBonusStat stat, bool shortForm);
QString bonusStatDamageTypeName(EBonusStat stat);
QString bonusStatValueText(EBonusStat stat, double value);
QString bonusEffectsText(const std::vector<::skillwheel::TBasicModEffect>& effects, int vocation);
QString mitigationStatInfo(EBonusStat stat);

QString supremeModName(int supremeMod, bool withPerkName, bool shortForm);
bool supremeModHasNameLine(int supremeMod);
QString supremeModValueText(int supremeMod, double value);
QString supremeModDescription(int supremeMod);

QString vesselActivationText(int openSlots, bool suffix);
QString vesselGemBonusInformation();

} // namespace orvan::skillwheel
