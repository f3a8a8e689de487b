/*
 * Turns the player's data into the finished texts, colours, bar fractions and tooltips of single
 * display rows. The updater switches on a row's type, builds the texts with the helpers below and
 * writes them through the row's setters, which signal only real differences, so repeated updates
 * with the same data stay quiet. The row type selects the caption and bar support at construction,
 * and later the data source, which is why its number ranges matter throughout. The display value
 * and breakdown functions do not touch a row, so other callers can use them without one.
 */
#include "game/skillswidgetentry.h"

#include "game/damagetypenames.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "qmlservices/imageproviders.h"
#include "shared/experience/experiencetracking.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>

namespace orvan::game {

namespace {

// The function-local static is built on the first call and lives on until program exit, so the
// returned reference stays valid for callers.
const QColor& darkRed()
{
    static const QColor color(192, 0, 0);
    return color;
}

const QColor& skillGreen()
{
    static const QColor color(0, 192, 0);
    return color;
}

const QLocale& englishLocale()
{
    // The locale is fixed, so decimal points and digit grouping do not follow the user's system
    // settings.
    static const QLocale english(QLocale::English);
    return english;
}

QString englishNumber(qint64 number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

QString englishDecimal(double value, int decimals)
{
    return englishLocale().toString(value, 'f', decimals);
}

// Gives the fewest digits that still read back as the same double, so 150.0 becomes "150" and
// 104.5 stays "104.5". Any binary noise in the value is shown too, so callers round first.
QString shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

int roundedPercentage(double rate)
{
    // Adding a half before the cast rounds instead of truncating: 0.29 * 100 is slightly below 29
    // in binary and would otherwise become 28. This holds for rates of zero and above, since the
    // cast cuts towards zero.
    return int(rate * 100 + 0.5);
}

// Minutes are deliberately handed over as if they were seconds: both units split by 60, so 150
// comes out as 2 and 30, to be read as hours and minutes. Passing real seconds here would give a
// wrong scale.
QString clockFromMinutes(qint64 minutes)
{
    return orvan::shared::formatSecondsAsMinutesAndSeconds(int(minutes));
}

QString hoursAndMinutes(qint64 minutes)
{
    return orvan::shared::formatHoursAndMinutesText(int(minutes));
}

// The caption of a separator, caption or button row.
QString separatorCaption(int type)
{
    if (type == skillsrow::criticalHitChance)
        return qtTrId("critical_hit_caption") + QLatin1Char(':');
    if (type == skillsrow::magicShieldFlatBonus)
        return qtTrId("magic_shield_capacity_bonus_caption");
    // Every perfect shot range yields the same heading, so a caption row for the group may carry
    // any of the five types.
    if (type >= skillsrow::perfectShotRange1 && type <= skillsrow::perfectShotRange5)
        return qtTrId("perfect_shot_extra_damage_caption");
    return qtTrId("dummy_unknown");
}

// Decides by type alone, also for separator rows. Experience is not included, so its row keeps the
// bar hidden even though the updater stores a bar value and colour for it. The range from
// shielding to fishing relies on those constants staying contiguous.
bool typeHasProgressBar(int type)
{
    return type == skillsrow::level || type == skillsrow::magicLevel ||
           (type >= skillsrow::shielding && type <= skillsrow::fishing) || type == skillsrow::stamina ||
           type == skillsrow::offlineTraining;
}

// Splits a total into base, loyalty share and everything else. With total 85, base 80 and 82
// including loyalty, the text is "85 = 80 +3" followed by the translated loyalty part for +2. A
// total equal to its base gives an empty string, which callers take as "no breakdown", even if
// loyalty and other modifiers cancel out.
template <class T>
QString breakdownText(const TBaseValueTriple<T>& values, const QString& unit,
                      const std::function<QString(T)>& formatNumber)
{
    if (values.total == values.base)
        return QString();
    QString text = formatNumber(values.total) + unit + QStringLiteral(" = ") + formatNumber(values.base) + unit;
    // Both operands are widened before subtracting because T may be unsigned: a total below the
    // base must give a negative difference, not a huge wrapped one. Negative differences bring
    // their own minus sign, so only the plus is added by hand.
    const qint64 other = qint64(values.total) - qint64(values.baseWithLoyalty);
    const qint64 loyalty = qint64(values.baseWithLoyalty) - qint64(values.base);
    if (other != 0)
        text += (other > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + englishNumber(other) + unit;
    if (loyalty != 0)
        text +=
            qtTrId("loyalty_bonus").arg(loyalty > 0 ? QStringLiteral("+") : QString(), englishNumber(loyalty), unit);
    return text;
}

// The critical-hit and leech values: two decimals, none for 0.
QString percentageSkillText(double value)
{
    // Only an exact zero drops the decimals; a tiny value such as 0.001 still reads "0.00".
    return englishDecimal(value, value == 0.0 ? 0 : 2);
}

// Names both the chance and the extra damage, so the two critical hit rows can share it whichever
// of them is being updated.
QString criticalHitTooltip(const IPlayerDataProvider& playerData)
{
    return qtTrId("crit_damage_tooltip")
        .arg(percentageSkillText(playerData.getSkill(skillsrow::criticalHitChance).level),
             percentageSkillText(playerData.getSkill(skillsrow::criticalHitExtraDamage).level));
}

// Appends one translated part for each factor that applies, in a fixed order: base rate, low level
// bonus, store boost, then hunting factor. Parts without effect are left out, so the default text
// may stand alone.
QString experienceGainTooltip(const IPlayerDataProvider& playerData, double gainPercentage, bool premium)
{
    const TExperienceGainInfo& gain = playerData.getExperienceGainInfo();
    QString tooltip =
        qtTrId("xp_gain_default_tooltip").arg(shortestText(gainPercentage)).arg(roundedPercentage(gain.baseRate));
    if (gain.lowLevelBonus > 0)
        tooltip += qtTrId("xp_gain_lowlevel_tooltip").arg(roundedPercentage(gain.lowLevelBonus));
    const qint64 boostSeconds = playerData.getExperienceBoostTimeLeft().count();
    if (boostSeconds > 0) {
        // Time left together with a rate of zero means the boost is paused. While it runs, the
        // seconds are rounded up to whole minutes, so 61 seconds count as 2 minutes and the last
        // second still as 1.
        if (gain.storeBoostRate == 0.0)
            tooltip += qtTrId("xp_gain_storeboost_paused_tooltip").arg(roundedPercentage(gain.storeBoostRate));
        else
            tooltip += qtTrId("xp_gain_storeboost_running_tooltip")
                           .arg(roundedPercentage(gain.storeBoostRate))
                           .arg(clockFromMinutes((boostSeconds + 59) / 60));
    }
    // A factor of exactly 1 matches neither branch and adds no text.
    if (gain.huntingFactor > 1) {
        const qint64 stamina = playerData.getStaminaMinutes();
        // The bonus lasts for the stamina above 2340 minutes, the same limit at which
        // updateStamina switches to its top level. With premium, 2400 minutes leave 60; without
        // premium, or below the limit, the result is 0 rather than negative.
        const qint64 bonusMinutes = premium ? std::max<qint64>(stamina - 2340, 0) : 0;
        tooltip += qtTrId("xp_gain_hunting_bonus_tooltip")
                       .arg(QString::number(gain.huntingFactor, 'g', 2))
                       .arg(clockFromMinutes(bonusMinutes));
    } else if (gain.huntingFactor < 1) {
        tooltip += qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(gain.huntingFactor, 'g', 2));
    }
    return tooltip;
}

// Picks text and colour by stamina level. The limits are 14 hours (840 minutes) and 39 hours
// (2340), each belonging to the lower level, so 840 is still red and 841 is not. The bar is full
// at 42 hours (2520 minutes).
void updateStamina(TSkillsWidgetEntryData& row, qint64 minutes)
{
    row.setValueString(clockFromMinutes(minutes));
    row.setProgressBarValue(double(minutes) / 2520);
    // This test has to come first, since zero would also satisfy the next one and get the tooltip
    // meant for remaining stamina.
    if (minutes <= 0) {
        row.setTooltip(qtTrId("no_stamina_left_tooltip"));
        row.setProgressBarColor(QColor(255, 0, 0));
    } else if (minutes <= 840) {
        row.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(hoursAndMinutes(minutes)));
        row.setProgressBarColor(QColor(255, 0, 0));
    } else if (minutes <= 2340) {
        row.setTooltip(qtTrId("stamina_left_tooltip").arg(hoursAndMinutes(minutes)));
        row.setProgressBarColor(QColor(192, 96, 0));
    } else {
        row.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(hoursAndMinutes(minutes)));
        row.setProgressBarColor(QColor(0, 255, 0));
    }
}

// The capacities come in hundredths of the displayed unit. Texts use the values divided by 100 and
// cut to whole numbers, while the colours compare the undivided values, so a free capacity of 50
// reads "0" without getting the zero colour.
void updateCapacity(TSkillsWidgetEntryData& row, const IPlayerDataProvider& playerData)
{
    const quint32 free = playerData.getFreeCapacity();
    const quint32 total = playerData.getTotalCapacity();
    const quint32 base = playerData.getBaseCapacity();
    row.setValueString(englishNumber(free / 100));
    const QString line = qtTrId("x_of_y_foos_left_tooltips")
                             .arg(englishNumber(free / 100), englishNumber(total / 100), qtTrId("capacity"));
    // The base is passed for both base fields, which makes the loyalty difference zero and keeps
    // that part out of the tooltip.
    const QString breakdown =
        baseValueBreakdownText(TBaseValueTriple<quint32>{total / 100, base / 100, base / 100}, {});
    row.setTooltip(breakdown.isEmpty() ? line : QStringLiteral("%1\n%2").arg(breakdown, line));
    // Having nothing free takes precedence over any bonus or malus on the total, so this check
    // must stay ahead of the comparisons.
    if (free == 0)
        row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_ZERO);
    else if (base < total)
        row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    else if (base > total)
        row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_NEGATIVE);
    else
        row.setValueStringColor(TSkillsWidgetEntryData::DEFAULT);
}

// Shared by the four records that have their own getter. The tooltip id must name a translation
// with one placeholder, which receives the same two-decimal number as the row. A level of exactly
// zero hides the row; the next update with another level shows it again.
void updateCombatRecord(TSkillsWidgetEntryData& row, const TPlayerSkillRecord& record, const char* tooltipId)
{
    const QString value = twoDecimals(record.level);
    row.setValueString(value + QLatin1Char('%'));
    row.setValueStringColor(compareValueColor(record.level, record.baseLevelWithLoyalty));
    row.setTooltip(qtTrId(tooltipId).arg(value));
    row.setEntryVisible(record.level != 0.0);
}

void updateCombatStatistic(TSkillsWidgetEntryData& row, const IPlayerDataProvider& playerData)
{
    // The combat statistics are an optional second interface of the same player data object, found
    // at run time by a cast across the two interfaces. Providers without it yield null.
    const auto* pStatistics = dynamic_cast<const ICombatStatisticsProvider*>(&playerData);
    // Texts from an earlier provider are cleared so that they do not linger, while the row's
    // visibility is left as it was.
    if (!pStatistics) {
        row.setValueString(QString());
        row.setTooltip(QString());
        return;
    }
    const int type = row.type();
    qint64 statistic = 0;
    if (type == skillsrow::cleave) {
        statistic = pStatistics->cleavePercent();
        row.setValueString(englishNumber(statistic) + QLatin1Char('%'));
        row.setTooltip(qtTrId("cleave_percent_tooltip").arg(englishNumber(statistic)));
    } else if (type == skillsrow::magicShieldFlatBonus || type == skillsrow::magicShieldPercentBonus) {
        // Both bonuses are read whichever row is updated, because the tooltip names the two
        // together. The value and the visibility depend only on the row's own bonus, so one row
        // can be hidden while the other shows.
        const qint64 flat = pStatistics->magicShieldFlatBonus();
        const qint64 percent = pStatistics->magicShieldPercentBonus();
        statistic = type == skillsrow::magicShieldFlatBonus ? flat : percent;
        row.setValueString(englishNumber(statistic) +
                           (type == skillsrow::magicShieldPercentBonus ? QStringLiteral("%") : QString()));
        row.setTooltip(qtTrId("magic_shield_capacity_tooltip").arg(englishNumber(flat), englishNumber(percent)));
    } else if (type >= skillsrow::perfectShotRange1 && type <= skillsrow::perfectShotRange5) {
        // Turns the row type into a range from 1 to 5: type 34 minus 32 plus 1 is range 3.
        const int range = type - skillsrow::perfectShotRange1 + 1;
        statistic = pStatistics->perfectShotExtraDamage(range);
        row.setValueString(QLatin1Char('+') + englishNumber(statistic));
        row.setTooltip(qtTrId("perfect_shot_extra_damage_tooltip").arg(englishNumber(statistic)).arg(range));
    } else {
        // Reached for damage reflection only because update admits no types outside cleave to
        // damageReflection. A new type inside that range needs its own branch above, or it would
        // show this statistic.
        statistic = pStatistics->damageReflection();
        row.setValueString(englishNumber(statistic));
        row.setTooltip(qtTrId("damage_reflection_tooltip").arg(englishNumber(statistic)));
    }
    row.setEntryVisible(statistic != 0);
}

} // namespace

TSkillsWidgetEntryData::TSkillsWidgetEntryData(QObject* pParent)
    : QObject(pParent)
{
}

// Caption and bar support are fixed here from the type and have no setters. The bar still starts
// hidden, since its shown flag begins as false and must be set separately.
TSkillsWidgetEntryData::TSkillsWidgetEntryData(int type, ESeparatorType separatorType, QObject* pParent)
    : QObject(pParent)
    , m_Type(type)
    , m_Caption(separatorType == NONE ? captionForType(type) : separatorCaption(type))
    , m_bHasProgressBar(typeHasProgressBar(type))
    , m_SeparatorType(separatorType)
{
}

QString TSkillsWidgetEntryData::captionForType(int type)
{
    // Entries below a group heading are wrapped in a translated prefix, which leaves their look to
    // the translation.
    const auto subentry = [](const QString& text) { return qtTrId("subentry_prefix").arg(text); };
    switch (type) {
    case skillsrow::experience:
        return orvan::shared::joinStringList({qtTrId("experience"), qtTrId("experience_short")});
    case skillsrow::level:
        return qtTrId("level");
    case skillsrow::experienceGain:
        return qtTrId("experience_gain");
    case skillsrow::magicLevel:
        return qtTrId("magic_level");
    case skillsrow::hitpoints:
        return qtTrId("hit_points");
    case skillsrow::mana:
        return qtTrId("mana");
    case skillsrow::speed:
        return qtTrId("speed");
    case skillsrow::capacity:
        return qtTrId("capacity");
    case skillsrow::shielding:
        return qtTrId("shielding");
    case skillsrow::distanceFighting:
        return qtTrId("distance_fighting");
    case skillsrow::clubFighting:
        return qtTrId("club_fighting");
    case skillsrow::swordFighting:
        return qtTrId("sword_fighting");
    case skillsrow::axeFighting:
        return qtTrId("axe_fighting");
    case skillsrow::fistFighting:
        return qtTrId("fist_fighting");
    case skillsrow::fishing:
        return qtTrId("fishing");
    case skillsrow::food:
        return qtTrId("food");
    case skillsrow::soulPoints:
        return qtTrId("soul_points");
    case skillsrow::stamina:
        return qtTrId("stamina");
    case skillsrow::offlineTraining:
        return qtTrId("offline_training");
    case skillsrow::criticalHitChance:
        return subentry(qtTrId("skill_chance"));
    case skillsrow::criticalHitExtraDamage:
        return subentry(qtTrId("critical_extra_damage"));
    case skillsrow::lifeLeech:
        return qtTrId("life_leech");
    case skillsrow::manaLeech:
        return qtTrId("mana_leech");
    case skillsrow::onslaught:
        return qtTrId("onslaught_caption");
    case skillsrow::ruse:
        return qtTrId("ruse_caption");
    case skillsrow::momentum:
        return qtTrId("momentum_caption");
    case skillsrow::transcendence:
        return qtTrId("transcendence_caption");
    case skillsrow::cleave:
        return qtTrId("cleave_percent");
    case skillsrow::magicShieldFlatBonus:
        return subentry(qtTrId("magic_shield_capacity_flat_bonus"));
    case skillsrow::magicShieldPercentBonus:
        return subentry(qtTrId("magic_shield_capacity_percent_bonus"));
    case skillsrow::damageReflection:
        return qtTrId("damage_reflection_amount");
    default:
        break;
    }
    // Ranges 2 to 4 have no constants of their own, so the group is tested as a number range after
    // the switch; type 32 gives range 1 and type 36 range 5.
    if (type >= skillsrow::perfectShotRange1 && type <= skillsrow::perfectShotRange5)
        return subentry(qtTrId("perfect_shot_range_extra_damage").arg(type - skillsrow::perfectShotRange1 + 1));
    return qtTrId("dummy_unknown");
}

// The common path of all setters. One signal serves every property, so any real change makes QML
// bindings on the whole row read again; the equality check keeps unchanged updates from causing
// that.
template <class T>
void TSkillsWidgetEntryData::store(T& member, const T& value)
{
    if (member == value)
        return;
    // The value is stored before the signal goes out, because directly connected receivers read
    // the getters during the emit.
    member = value;
    emit changed();
}

void TSkillsWidgetEntryData::setValueString(const QString& text)
{
    store(m_ValueString, text);
}
void TSkillsWidgetEntryData::setAdditionalValueString(const QString& text)
{
    store(m_AdditionalValueString, text);
}
void TSkillsWidgetEntryData::setValueStringColor(EValueColorType color)
{
    store(m_ValueColor, color);
}
void TSkillsWidgetEntryData::setProgressBarColor(const QColor& color)
{
    store(m_ProgressBarColor, color);
}
void TSkillsWidgetEntryData::setProgressBarValue(double value)
{
    store(m_ProgressBarValue, value);
}
// This flag alone does not bring up a bar: progressBarVisible also requires a type that supports
// one.
void TSkillsWidgetEntryData::setProgressBarShown(bool shown)
{
    store(m_bProgressBarShown, shown);
}
void TSkillsWidgetEntryData::setTooltip(const QString& tooltip)
{
    store(m_Tooltip, tooltip);
}
void TSkillsWidgetEntryData::setIconSource(const QString& source)
{
    store(m_IconSource, source);
}
void TSkillsWidgetEntryData::setIconTooltip(const QString& tooltip)
{
    store(m_IconTooltip, tooltip);
}
void TSkillsWidgetEntryData::setChangeHighlight(bool highlight)
{
    store(m_bChangeHighlight, highlight);
}
void TSkillsWidgetEntryData::setShowButton(bool show)
{
    store(m_bShowButton, show);
}
void TSkillsWidgetEntryData::setEntryVisible(bool visible)
{
    store(m_bEntryVisible, visible);
}

// The order of the checks decides the edge cases: 0 against 0 is DEFAULT, 0 against 5 is
// MODIFIER_ZERO, and 3 against 5 is MODIFIER_NEGATIVE. A value below its reference that is itself
// negative also counts as zero.
TSkillsWidgetEntryData::EValueColorType compareValueColor(double value, double reference)
{
    if (value > reference)
        return TSkillsWidgetEntryData::MODIFIER_POSITIVE;
    if (value == reference)
        return TSkillsWidgetEntryData::DEFAULT;
    return value > 0 ? TSkillsWidgetEntryData::MODIFIER_NEGATIVE : TSkillsWidgetEntryData::MODIFIER_ZERO;
}

qint64 experienceForLevel(qint64 level)
{
    // The polynomial is a multiple of 6 for every whole level, so dividing before multiplying by
    // 100 loses nothing. Level 1 gives 0, level 2 gives 100, and level 8 gives (33 * 8 - 12) / 6 *
    // 100 = 4200.
    return (((level - 6) * level + 17) * level - 12) / 6 * 100;
}

quint64 remainingExperienceForLevel(quint16 level, qint64 experience)
{
    const qint64 needed = experienceForLevel(level);
    // Compared as signed numbers before the cast, so experience beyond the level gives 0 and not a
    // wrapped unsigned value. With 4000 experience, level 8 still lacks 200.
    return needed > experience ? quint64(needed - experience) : 0;
}

TSkillDisplayValues experienceDisplayValues(const IPlayerDataProvider& playerData,
                                            const orvan::cyclopedia::IExperiencePerHourProvider& perHour)
{
    TSkillDisplayValues values;
    const qint64 experience = playerData.getExperience();
    values.valueText = englishNumber(experience);
    values.progressBarValue = playerData.getLevelPercent() / 100.0;
    values.progressBarColor = darkRed();
    // The level is widened before adding 1, and the result is held at 0 in case the experience
    // already exceeds the next level's requirement.
    const qint64 needed = std::max<qint64>(experienceForLevel(qint64(playerData.getLevel()) + 1) - experience, 0);
    const auto experiencePerHour = qint64(perHour.getExperiencePerHour());
    const auto experiencePerMinute = qint64(perHour.getExperiencePerMinute());
    // Guards against dividing by zero when nothing was gained recently. The division cuts off, so
    // 5000 missing at 300 per minute gives 16 minutes.
    const qint64 minutes = experiencePerMinute > 0 ? needed / experiencePerMinute : 0;
    if (experiencePerHour > 0)
        values.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                             .arg(englishNumber(needed), englishNumber(experiencePerHour), hoursAndMinutes(minutes));
    else
        values.tooltip = qtTrId("exp_to_levelup_tooltip").arg(englishNumber(needed));
    return values;
}

// Builds the tooltip from the inside out: first the remaining progress, then the value breakdown
// on a line above it, and last the magic boosts below a blank line. The record's progress is a
// percentage, while the bar takes a fraction from 0 to 1.
TSkillDisplayValues skillDisplayValues(const IPlayerDataProvider& playerData, int type, bool preciseProgressTooltip)
{
    TSkillDisplayValues values;
    const TPlayerSkillRecord record = playerData.getSkill(type);
    values.valueText = englishDecimal(record.level, 0);
    values.progressBarValue = record.progress / 100;
    values.progressBarColor = skillGreen();
    values.valueColor = compareValueColor(record.level, record.baseLevelWithLoyalty);
    // Rounded to whole percents, the last percent would read "0": it is
    // told as almost there instead.
    if (preciseProgressTooltip)
        values.tooltip = qtTrId("skill_progress_tooltip").arg(twoDecimals(100 - record.progress));
    else if (record.progress > 99)
        values.tooltip = qtTrId("skill_progress_tooltip_almost_there");
    else
        values.tooltip = qtTrId("skill_progress_tooltip").arg(englishDecimal(100 - record.progress, 0));
    // The triple is filled by position as total, base, base with loyalty. Swapping the last two
    // would still compile but turn the loyalty part's sign around.
    const QString breakdown = baseValueBreakdownText(
        TBaseValueTriple<double>{record.level, record.baseLevel, record.baseLevelWithLoyalty}, QString());
    // Passing both texts in one arg call replaces the markers in a single pass, so a percent
    // marker inside the breakdown cannot be mistaken for the second placeholder.
    if (!breakdown.isEmpty())
        values.tooltip = QStringLiteral("%1\n%2").arg(breakdown, values.tooltip);
    const QString boost = magicSkillBoostText(playerData, type);
    if (!boost.isEmpty())
        values.tooltip = QStringLiteral("%1\n\n%2").arg(values.tooltip, boost);
    return values;
}

// Empty for anything but the magic level, and also without boosts, which lets skillDisplayValues
// call it for every skill. Each boost starts with a line break and so goes below the caption; a
// plus is added for positive boosts only.
QString magicSkillBoostText(const IPlayerDataProvider& playerData, int type)
{
    const TSpecialMagicSkillBoosts& boosts = playerData.getSpecialMagicSkillBoosts();
    if (type != skillsrow::magicLevel || boosts.empty())
        return QString();
    QString text = qtTrId("special_magic_skillboost_caption");
    for (const auto& [damageType, boost] : boosts)
        text += QLatin1Char('\n') + qtTrId("special_magic_skillboost_element")
                                        .arg(damageTypeName(damageType), boost > 0 ? QStringLiteral("+") : QString(),
                                             QString::number(boost));
    return text;
}

QString skillIconSource(int type)
{
    // Icon numbers follow their own order and are unrelated to the row types. Types without an
    // icon return an empty source from the default branch, so the initial -1 does not reach the
    // URL builder.
    int icon = -1;
    switch (type) {
    case skillsrow::experience:
        icon = 1;
        break;
    case skillsrow::magicLevel:
        icon = 3;
        break;
    case skillsrow::shielding:
        icon = 7;
        break;
    case skillsrow::distanceFighting:
        icon = 2;
        break;
    case skillsrow::clubFighting:
        icon = 5;
        break;
    case skillsrow::swordFighting:
        icon = 4;
        break;
    case skillsrow::axeFighting:
        icon = 6;
        break;
    case skillsrow::fistFighting:
        icon = 0;
        break;
    case skillsrow::fishing:
        icon = 8;
        break;
    default:
        return QString();
    }
    return orvan::shared::skillIconImageUrl(icon);
}

QString baseValueBreakdownText(const TBaseValueTriple<double>& values, const QString& unit)
{
    // The sums use the integer parts; the shown numbers are rounded.
    return breakdownText<double>(values, unit, [](double number) { return englishDecimal(number, 0); });
}

// The template argument is spelled out in these overloads because a lambda cannot be used to
// deduce the type inside std::function.
QString baseValueBreakdownText(const TBaseValueTriple<quint32>& values, const QString& unit)
{
    return breakdownText<quint32>(values, unit, [](quint32 number) { return englishNumber(number); });
}

QString baseValueBreakdownText(const TBaseValueTriple<quint16>& values, const QString& unit)
{
    return breakdownText<quint16>(values, unit, [](quint16 number) { return englishNumber(number); });
}

void TSkillsWidgetEntryUpdater::update(TSkillsWidgetEntryData& row) const
{
    // The premium status is optional: without a provider the player is treated as not premium,
    // which only affects the bonus time in the experience gain tooltip.
    const bool premium = pPremiumStatus && pPremiumStatus->isPremium();
    if (!pPlayerData || !pExperiencePerHour || !pChangeTracker)
        return;
    const IPlayerDataProvider& playerData = *pPlayerData;
    // A highlight lasts until the row's next update. It is cleared before the switch because the
    // experience gain case may set it again.
    if (row.changeHighlight())
        row.setChangeHighlight(false);
    const int type = row.type();
    switch (type) {
    case skillsrow::experience: {
        const TSkillDisplayValues values = experienceDisplayValues(playerData, *pExperiencePerHour);
        row.setValueString(values.valueText);
        row.setValueStringColor(TSkillsWidgetEntryData::DEFAULT);
        row.setProgressBarValue(values.progressBarValue);
        row.setProgressBarColor(values.progressBarColor);
        row.setTooltip(values.tooltip);
        return;
    }
    case skillsrow::level: {
        // The level percentage is a whole number from the player data, so the remaining part is
        // shown without decimals: 37 gives a bar of 0.37 and a tooltip of 63.
        const quint8 percent = playerData.getLevelPercent();
        row.setValueString(englishNumber(playerData.getLevel()));
        row.setProgressBarValue(percent / 100.0);
        row.setProgressBarColor(darkRed());
        row.setTooltip(qtTrId("skill_progress_tooltip").arg(shortestText(100 - percent)));
        return;
    }
    case skillsrow::experienceGain: {
        // The bonuses add up before the hunting factor multiplies the sum: a base of 1.0 with a
        // store boost of 0.5 and a factor of 1.5 gives 2.25, shown as "225%".
        const TExperienceGainInfo& gain = playerData.getExperienceGainInfo();
        // The rates are the server's hundredths as doubles; their product carries binary noise
        // ("104.99999999999999") that the shortest text would show, so it is rounded to the hundredth.
        const double percentage =
            std::round((gain.baseRate + gain.lowLevelBonus + gain.storeBoostRate) * gain.huntingFactor * 10000) / 100;
        row.setValueString(shortestText(percentage) + QLatin1Char('%'));
        // 100 percent is the normal rate, so anything above it is coloured as a bonus and anything
        // below as a malus.
        row.setValueStringColor(compareValueColor(percentage, 100));
        row.setTooltip(experienceGainTooltip(playerData, percentage, premium));
        // The tracker receives the rounded percentage, so noise in the last binary digits cannot
        // count as a change.
        row.setChangeHighlight(pChangeTracker->hasChanged(percentage));
        return;
    }
    case skillsrow::magicLevel:
    case skillsrow::shielding:
    case skillsrow::distanceFighting:
    case skillsrow::clubFighting:
    case skillsrow::swordFighting:
    case skillsrow::axeFighting:
    case skillsrow::fistFighting:
    case skillsrow::fishing: {
        const TSkillDisplayValues values = skillDisplayValues(playerData, type, preciseProgressTooltip);
        row.setValueString(values.valueText);
        row.setValueStringColor(values.valueColor);
        row.setProgressBarValue(values.progressBarValue);
        row.setProgressBarColor(values.progressBarColor);
        row.setTooltip(values.tooltip);
        row.setIconSource(skillIconSource(type));
        return;
    }
    case skillsrow::hitpoints:
    case skillsrow::mana: {
        const bool hitpoints = type == skillsrow::hitpoints;
        const quint32 current = hitpoints ? playerData.getHitpoints() : playerData.getMana();
        const quint32 maximum = hitpoints ? playerData.getMaxHitpoints() : playerData.getMaxMana();
        row.setValueString(englishNumber(current));
        row.setTooltip(
            qtTrId("x_of_y_foos_left_tooltips")
                .arg(englishNumber(current), englishNumber(maximum), qtTrId(hitpoints ? "hit_points" : "mana")));
        return;
    }
    case skillsrow::speed: {
        // The third speed field is both the reference for the colour and the value in the loyalty
        // place of the breakdown. The tooltip is empty when the current speed equals the base
        // speed.
        const TPlayerSpeedInfo speed = playerData.getSpeedInfo();
        row.setValueString(englishNumber(speed.currentSpeed));
        row.setValueStringColor(compareValueColor(speed.currentSpeed, speed.baseSpeedAgain));
        row.setTooltip(baseValueBreakdownText(
            TBaseValueTriple<quint16>{speed.currentSpeed, speed.baseSpeed, speed.baseSpeedAgain}, QString()));
        return;
    }
    case skillsrow::capacity:
        updateCapacity(row, playerData);
        return;
    case skillsrow::food: {
        // The row shows hours and minutes but the tooltip minutes and seconds, with the minutes
        // not wrapping at 60: 3700 seconds read as 61 minutes and 40 seconds. Zero or less
        // switches to the hungry text.
        const qint64 seconds = playerData.getFoodTime().count();
        row.setValueString(orvan::shared::formatSecondsAsHoursAndMinutes(seconds));
        row.setTooltip(
            seconds <= 0
                ? qtTrId("food_hungry_tooltip")
                : qtTrId("food_tooltip").arg(qtTrId("time_minutes_and_seconds").arg(seconds / 60).arg(seconds % 60)));
        return;
    }
    case skillsrow::soulPoints:
        row.setValueString(englishNumber(playerData.getSoulpoints()));
        return;
    case skillsrow::stamina:
        updateStamina(row, playerData.getStaminaMinutes());
        return;
    case skillsrow::offlineTraining: {
        const qint64 minutes = playerData.getOfflineTrainingTime().count();
        row.setValueString(clockFromMinutes(minutes));
        // The bar is full at 720 minutes, which is 12 hours.
        row.setProgressBarValue(double(minutes) / 720);
        row.setProgressBarColor(darkRed());
        row.setTooltip(qtTrId("offline_training_left_tooltip").arg(hoursAndMinutes(minutes)));
        return;
    }
    case skillsrow::criticalHitChance:
    case skillsrow::criticalHitExtraDamage:
    case skillsrow::lifeLeech:
    case skillsrow::manaLeech: {
        const TPlayerSkillRecord record = playerData.getSkill(type);
        row.setValueString(percentageSkillText(record.level) + QLatin1Char('%'));
        row.setValueStringColor(compareValueColor(record.level, record.baseLevelWithLoyalty));
        if (type == skillsrow::lifeLeech || type == skillsrow::manaLeech)
            row.setTooltip(qtTrId(type == skillsrow::lifeLeech ? "life_leech_tooltip" : "mana_leech_tooltip")
                               .arg(percentageSkillText(record.level)));
        else
            row.setTooltip(criticalHitTooltip(playerData));
        return;
    }
    case skillsrow::onslaught:
        updateCombatRecord(row, playerData.getOnslaught(), "onslaught_tooltip");
        return;
    case skillsrow::ruse:
        updateCombatRecord(row, playerData.getRuse(), "ruse_tooltip");
        return;
    case skillsrow::momentum:
        updateCombatRecord(row, playerData.getMomentum(), "momentum_tooltip");
        return;
    case skillsrow::transcendence:
        updateCombatRecord(row, playerData.getTranscendence(), "transcendence_tooltip");
        return;
    default:
        break;
    }
    // Covers the statistics 29 to 37 as one range, including the perfect shot ranges that have no
    // constant for a case label. Any other unhandled number leaves the row as it is, apart from
    // the cleared highlight.
    if (type >= skillsrow::cleave && type <= skillsrow::damageReflection)
        updateCombatStatistic(row, playerData);
}

} // namespace orvan::game
