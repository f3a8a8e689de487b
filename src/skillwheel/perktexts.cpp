/*
 * Turns perks, gem modifications and bonuses into translated display texts. Most functions take an
 * enumeration value or mod number, find a translation id or amount in a local table or through the
 * wheel's evaluation functions, and format numbers with formatPerkValue. Values outside a table
 * give the unknown text or an empty string, and several of these cases are logged through logOnce.
 * Cooldowns and some names come from the spell storage, so a text that needs a spell falls back to
 * the unknown text when the spell is absent. The state kept between calls is the set of logged
 * values and the tables and texts built on first use.
 */
#include "skillwheel/perktexts.h"

#include "container/objectcountstorage.h"
#include "game/damagetypenames.h"
#include "shared/text/countdowntext.h"
#include "shared/text/gamedatanames.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"
#include "spells/spellinfostorage.h"

#include <QColor>
#include <QLoggingCategory>

#include <mutex>
#include <set>

Q_LOGGING_CATEGORY(lcSkillWheelTexts, "orvan.skillwheel.texts")

namespace orvan::skillwheel {
namespace {

using gamewindow::percentageText;
using gamewindow::toRomanNumeral;
namespace sw = ::skillwheel;

// The id arrives as a plain pointer, which Qt's extraction tools cannot follow. That is why the
// literals at the call sites are wrapped in QT_TRID_NOOP; a new id needs the same wrapping to be
// found for translation.
QString tr(const char* id)
{
    return qtTrId(id);
}

QString unknown()
{
    return tr(QT_TRID_NOOP("dummy_unknown"));
}

// Packs two wordings of the same text into one string, the long one first. Callers get a combined
// string back, so it should not be compared with a plain translated name.
QString alternatives(const QString& longForm, const QString& shortForm)
{
    return orvan::shared::joinStringList({longForm, shortForm});
}

// A value outside its table is reported once per value, not on every repaint.
void logOnce(const char* what, int value)
{
    // The set is shared by all callers, so the mutex covers both the lookup and the insert. The
    // key holds the text as well as the number, so "perk level" 7 and "large perk" 7 are reported
    // separately.
    static std::mutex mutex;
    static std::set<std::pair<std::string, int>> logged;
    const std::lock_guard<std::mutex> lock(mutex);
    // insert() reports true in second just for a new pair, which makes the lookup and the
    // recording one step.
    if (logged.insert({what, value}).second)
        qCWarning(lcSkillWheelTexts) << what << value << "is outside its table";
}

std::optional<game::TSpellInfo> spell(int spellId)
{
    // Ids that do not fit 16 bits are refused before the cast, so they cannot turn into some other
    // spell's id. The result is empty for them, and callers treat that like a spell the storage
    // does not know.
    if (spellId < 0 || spellId > 0xFFFF)
        return std::nullopt;
    return game::TSpellInfoStorage::spellInfo(static_cast<game::ESpell>(spellId));
}

// Adds the translated percent wording around a number that is already text; the number itself must
// come without a percent sign.
QString percentFormat(const QString& number)
{
    return tr(QT_TRID_NOOP("skill_wheel_dialog_perk_percent_bonus_effect_format")).arg(number);
}

int perkIndex(EMediumPerkType kind)
{
    return static_cast<int>(kind);
}

// One medium perk's texts and amount. The amount shown for a wheel is factor times the number of
// full tiles with the perk, written in the row's format.
struct TMediumPerkRow
{
    const char* nameId; // a perk name, or the spell name of an augmentation
    EPerkValueFormat format;
    // The unit depends on the format: PercentBonus takes whole percents, PercentBonusFraction
    // takes hundredths of a percent. Mana leech has 25, so two full tiles give 50, or 0.5 percent.
    int factor;
    const char* descriptionId;
    // Numbers for the markers of the description, in marker order.
    std::vector<int> descriptionArguments;
};

const std::array<TMediumPerkRow, sw::mediumPerkTypeCount>& mediumPerkRows()
{
    using F = EPerkValueFormat;
    // Indexed by the enumerator's value, so the order of the rows is fixed by EMediumPerkType and
    // a new perk must be inserted at its own position. The first five rows are the resistances;
    // they have no name id because mediumPerkName builds their names from damage types.
    static const std::array<TMediumPerkRow, sw::mediumPerkTypeCount> rows{{
        {nullptr, F::PercentBonus, 2, nullptr, {}},
        {nullptr, F::PercentBonus, 2, nullptr, {}},
        {nullptr, F::PercentBonus, 2, nullptr, {}},
        {nullptr, F::PercentBonus, 2, nullptr, {}},
        {nullptr, F::None, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_ManaLeech"), F::PercentBonusFraction, 25, nullptr, {}},
        {QT_TRID_NOOP("perk_name_LifeLeech"), F::PercentBonusFraction, 75, nullptr, {}},
        {QT_TRID_NOOP("perk_name_SkillBonusAxeClubSword"),
         F::SignedNumber,
         1,
         QT_TRID_NOOP("perk_description_SkillBonusAxeClubSword"),
         {}},
        {QT_TRID_NOOP("perk_name_BattleInstinct"),
         F::None,
         1,
         QT_TRID_NOOP("perk_description_BattleInstinct"),
         {6, 1, 5, 8}},
        {QT_TRID_NOOP("perk_name_BattleHealing"), F::None, 1, QT_TRID_NOOP("perk_description_BattleHealing"), {60, 30}},
        {QT_TRID_NOOP("spell_name_exori_gran"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exura_gran_ico"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exori_min"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exori_mas"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exeta_amp_res"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_SkillBonusDistance"), F::SignedNumber, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_BallisticMastery"),
         F::None,
         1,
         QT_TRID_NOOP("perk_description_BallisticMastery"),
         {10, 2}},
        {QT_TRID_NOOP("perk_name_PositionalTactics"),
         F::None,
         1,
         QT_TRID_NOOP("perk_description_PositionalTactics"),
         {3, 3, 3}},
        {QT_TRID_NOOP("spell_name_exevo_mas_san"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_utamo_tempo_san"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exana_amp_res"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exori_gran_con"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_utito_tempo_san"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_FocusMastery"), F::None, 1, QT_TRID_NOOP("perk_description_FocusMastery"), {35, 12}},
        {QT_TRID_NOOP("spell_name_exevo_gran_flam_hur"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exevo_vis_hur"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exori_kor"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_AugFocusSpells"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_HealingLink"), F::None, 1, QT_TRID_NOOP("perk_description_HealingLink"), {10}},
        {QT_TRID_NOOP("spell_name_exura_sio"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exevo_tera_hur"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exevo_gran_frigo_hur"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exura_gran_mas_res"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("spell_name_exura_gran_sio"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_SkillBonusMagic"), F::SignedNumber, 1, nullptr, {}},
        {QT_TRID_NOOP("perk_name_RunicMastery"),
         F::None,
         1,
         QT_TRID_NOOP("perk_description_RunicMastery"),
         {25, 10, 20}},
        {QT_TRID_NOOP("spell_name_utamo_vita"), F::RomanNumeral, 1, nullptr, {}},
        {QT_TRID_NOOP("skill_wheel_domain_name_topleft"),
         F::RomanNumeral,
         1,
         QT_TRID_NOOP("perk_description_VesselResonance"),
         {}},
        {QT_TRID_NOOP("skill_wheel_domain_name_topright"),
         F::RomanNumeral,
         1,
         QT_TRID_NOOP("perk_description_VesselResonance"),
         {}},
        {QT_TRID_NOOP("skill_wheel_domain_name_bottomleft"),
         F::RomanNumeral,
         1,
         QT_TRID_NOOP("perk_description_VesselResonance"),
         {}},
        {QT_TRID_NOOP("skill_wheel_domain_name_bottomright"),
         F::RomanNumeral,
         1,
         QT_TRID_NOOP("perk_description_VesselResonance"),
         {}},
    }};
    return rows;
}

// Guards the subscripts into mediumPerkRows(), which are unchecked. Callers test this before they
// touch a row.
bool isMediumPerk(EMediumPerkType kind)
{
    return perkIndex(kind) >= 0 && perkIndex(kind) < sw::mediumPerkTypeCount;
}

bool isVesselResonance(EMediumPerkType kind)
{
    // Rows 37 to 40, one for each domain. Their nameId is the name of the domain, not of the perk,
    // so mediumPerkName has to treat them apart.
    return perkIndex(kind) >= 37 && perkIndex(kind) <= 40;
}

// Gain per single point, obtained by asking the evaluation functions for one point. This assumes
// that the gain grows linearly, since smallPerkEffectText multiplies the result by the points.
// Mitigation and the combined health and mana perk have no single multiplier here and give 0.
int smallPerkMultiplier(ESmallPerkType kind, int vocation)
{
    switch (kind) {
    case ESmallPerkType::HitPoints:
        return sw::getHitPointsForPoints(1, vocation);
    case ESmallPerkType::Mana:
        return sw::getManaForPoints(1, vocation);
    case ESmallPerkType::Capacity:
        return sw::getCapacityForPoints(1, vocation);
    default:
        return 0;
    }
}

QString percentOf(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

// Writes three level values with the same converter and highlights the current level. The default
// converter gives plain digits; rowOfPercents swaps in percentOf.
QString row(
    int a, int b, int c, int level, QString (*text)(int) = [](int v) { return QString::number(v); })
{
    return largePerkValuesText(text(a), text(b), text(c), level);
}

QString rowOfPercents(int a, int b, int c, int level)
{
    return row(a, b, c, level, percentOf);
}

std::optional<int> cooldownSeconds(int spellId)
{
    const auto info = spell(spellId);
    if (!info)
        return std::nullopt;
    // Milliseconds are cut to whole seconds by the integer division, so 1,999 ms give 1.
    return static_cast<int>(info->cooldown.count() / 1000);
}

} // namespace

// Shared end point for the value texts. What value means depends on the format: SignedNumber,
// PercentBonus and RomanNumeral take it as it is, while PercentBonusFraction, SignedPercent and
// Percent count hundredths of a percent. A caller must scale to match before calling.
QString formatPerkValue(EPerkValueFormat format, std::int32_t value)
{
    switch (format) {
    case EPerkValueFormat::None:
        return QString();
    case EPerkValueFormat::SignedNumber:
        return ::shared::abbreviatedTextsForInt64(value, true);
    case EPerkValueFormat::PercentBonus:
        return percentFormat(QString::number(value));
    case EPerkValueFormat::PercentBonusFraction:
        // percentageText takes a fraction, so 75 hundredths of a percent are passed as 0.0075.
        return percentFormat(percentageText(2, value * 0.0001));
    case EPerkValueFormat::SignedPercent: {
        // A value of 250 becomes the fraction 0.025 and then 2.5, shown with a plus sign. Zero
        // gets no sign, and a negative number brings its own minus.
        const double fraction = value * 0.0001;
        return QStringLiteral("%1%").arg((fraction > 0 ? QStringLiteral("+") : QString()) +
                                         ::shared::formatDecimalTrimmed(fraction * 100));
    }
    case EPerkValueFormat::Percent:
        return QStringLiteral("%1%").arg(percentageText(2, value * 0.0001));
    case EPerkValueFormat::RomanNumeral:
        return toRomanNumeral(value);
    }
    // Reached just for a value outside the enumeration, since each case above returns.
    return unknown();
}

QString perkLevelName(int level)
{
    static const char* const ids[] = {
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_0"), QT_TRID_NOOP("skill_wheel_dialog_perk_level_1"),
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_2"), QT_TRID_NOOP("skill_wheel_dialog_perk_level_3")};
    // The check must come before the subscript; the table has four entries, level 0 for a perk not
    // yet unlocked included.
    if (level < 0 || level > 3) {
        logOnce("perk level", level);
        return unknown();
    }
    return tr(ids[level]);
}

QString smallPerkName(ESmallPerkType kind)
{
    switch (kind) {
    case ESmallPerkType::HitPoints:
        return tr(QT_TRID_NOOP("hit_points"));
    case ESmallPerkType::Mana:
        return tr(QT_TRID_NOOP("mana"));
    case ESmallPerkType::Capacity:
        return tr(QT_TRID_NOOP("capacity"));
    case ESmallPerkType::Mitigation:
        return alternatives(tr(QT_TRID_NOOP("mitigation_multiplier")), tr(QT_TRID_NOOP("mitigation_multiplier_short")));
    // The combined health and mana perk ends here as well, because it has no name of its own.
    // smallPerkEffectText writes it as two lines with the two separate names instead.
    default:
        return unknown();
    }
}

// Effect of the given number of points. Hit points, mana and capacity multiply the gain per point;
// the combined perk calls this function twice and joins the results with a line break tag, so the
// text is meant for rich text display.
QString smallPerkEffectText(ESmallPerkType kind, std::int32_t points, int vocation)
{
    switch (kind) {
    case ESmallPerkType::HitPoints:
    case ESmallPerkType::Mana:
    case ESmallPerkType::Capacity:
        // The multiplier is widened to 64 bits before the multiplication, so a large point count
        // cannot overflow an int. Both markers are filled in one arg() call, so a percent sign in
        // the name is not taken for a marker.
        return QStringLiteral("+%1 %2").arg(
            ::shared::formatInt64WithDigitGrouping(qint64{smallPerkMultiplier(kind, vocation)} * points),
            smallPerkName(kind));
    case ESmallPerkType::HealthAndMana:
        return QStringLiteral("%1<br>%2")
            .arg(smallPerkEffectText(ESmallPerkType::HitPoints, points, vocation),
                 smallPerkEffectText(ESmallPerkType::Mana, points, vocation));
    case ESmallPerkType::Mitigation: {
        // Each point is worth 0.03 percent. For 100 points the product is 3, and dividing by 100
        // gives the fraction 0.03 that percentageText expects.
        const float product = static_cast<float>(points) * 0.03F;
        return QStringLiteral("%1% %2").arg(percentageText(2, double{product} / 100),
                                            tr(QT_TRID_NOOP("mitigation_multiplier")));
    }
    }
    return unknown();
}

QString smallPerkInfo(ESmallPerkType kind, int vocation)
{
    QStringList lines;
    // The empty second entry becomes a blank line between the explanation and the per-point effect
    // once the lines are joined.
    if (kind == ESmallPerkType::Mitigation)
        lines << tr(QT_TRID_NOOP("skill_wheel_dialog_mitigation_perk_info")) << QString();
    lines << tr(QT_TRID_NOOP("skill_wheel_dialog_small_perk_per_point")) << smallPerkEffectText(kind, 1, vocation);
    return lines.join(QStringLiteral("<br>"));
}

// Damage type numbers as game::damageTypeName takes them. The holy and death perk covers two,
// which is why this is a list; perks that are no resistance give an empty one.
QList<int> resistanceDamageTypes(EMediumPerkType kind)
{
    switch (kind) {
    case EMediumPerkType::ResistanceFire:
        return {1};
    case EMediumPerkType::ResistanceEnergy:
        return {3};
    case EMediumPerkType::ResistanceIce:
        return {4};
    case EMediumPerkType::ResistanceEarth:
        return {2};
    case EMediumPerkType::ResistanceHolyDeath:
        return {5, 6};
    default:
        return {};
    }
}

// Display name of a medium perk. The order of the branches matters: the resistances must be dealt
// with before a row's nameId is used, as theirs is null, and vessel resonances and augmentations
// need their name put into a surrounding phrase rather than shown bare.
QString mediumPerkName(EMediumPerkType kind)
{
    if (!isMediumPerk(kind)) {
        logOnce("medium perk", perkIndex(kind));
        return unknown();
    }
    if (perkIndex(kind) <= 4) {
        QStringList names;
        // For holy and death the two names are joined with the translated "and" text; the other
        // resistances have one name and no joiner.
        for (int type : resistanceDamageTypes(kind))
            names << game::damageTypeName(static_cast<quint32>(type));
        return tr(QT_TRID_NOOP("resistance_for_damge_type")).arg(names.join(tr(QT_TRID_NOOP("connecting_and"))));
    }
    const TMediumPerkRow& perk = mediumPerkRows()[perkIndex(kind)];
    if (sw::isAugmentationPerk(kind))
        return augmentationName(perk.nameId);
    if (isVesselResonance(kind)) {
        const QString domain = tr(perk.nameId);
        return alternatives(tr(QT_TRID_NOOP("perk_name_VesselResonance")).arg(domain),
                            tr(QT_TRID_NOOP("perk_name_VesselResonance_short")).arg(domain));
    }
    return tr(perk.nameId);
}

EPerkValueFormat mediumPerkValueFormat(EMediumPerkType kind)
{
    return isMediumPerk(kind) ? mediumPerkRows()[perkIndex(kind)].format : EPerkValueFormat::None;
}

// Total bonus the wheel gives for this perk. Full tiles with the perk are counted and multiplied
// by the row's factor: three full tiles with a fire resistance give 3 * 2 = 6 percent. Perks whose
// format is None give an empty text whatever the count.
QString mediumPerkValueText(EMediumPerkType kind, const ::skillwheel::TSkillWheel& wheel)
{
    // This perk has two amounts, one per damage type, so no single value fits it.
    if (kind == EMediumPerkType::ResistanceHolyDeath)
        return unknown();
    if (!isMediumPerk(kind))
        return formatPerkValue(EPerkValueFormat::None, 0);
    int count = 0;
    try {
        // A failed count is logged and leaves count at 0, so the display shows the value for no
        // tiles instead of letting the exception reach the user interface.
        count = sw::countFullTilesWithMediumPerk(wheel, kind);
    } catch (const std::exception& error) {
        qCWarning(lcSkillWheelTexts) << "Counting the tiles of medium perk" << perkIndex(kind)
                                     << "failed:" << error.what();
    }
    const TMediumPerkRow& perk = mediumPerkRows()[perkIndex(kind)];
    return formatPerkValue(perk.format, count * perk.factor);
}

// Label for what one tile contributes, independent of how many are full. The amounts are written
// out here and must stay in step with the factors in mediumPerkRows(): 2, 25 as 0.0025, 75 as
// 0.0075 and 1.
QString mediumPerkTileLabel(EMediumPerkType kind)
{
    const QString name = mediumPerkName(kind);
    if (kind == EMediumPerkType::ResistanceHolyDeath)
        return QStringLiteral("%1 %2<br>%3 %4")
            .arg(percentFormat(QStringLiteral("1")), tr(QT_TRID_NOOP("perk_split_name_ResistanceHolyDeath_holy")),
                 percentFormat(QStringLiteral("1")), tr(QT_TRID_NOOP("perk_split_name_ResistanceHolyDeath_death")));
    QString value;
    switch (kind) {
    case EMediumPerkType::ResistanceFire:
    case EMediumPerkType::ResistanceEnergy:
    case EMediumPerkType::ResistanceIce:
    case EMediumPerkType::ResistanceEarth:
        value = percentFormat(QStringLiteral("2"));
        break;
    case EMediumPerkType::ManaLeech:
        value = percentFormat(percentageText(2, 0.0025));
        break;
    case EMediumPerkType::LifeLeech:
        value = percentFormat(percentageText(2, 0.0075));
        break;
    case EMediumPerkType::SkillBonusAxeClubSword:
    case EMediumPerkType::SkillBonusDistance:
    case EMediumPerkType::SkillBonusMagic:
        value = QStringLiteral("+1");
        break;
    default:
        break;
    }
    // Perks without a fixed number per tile, such as augmentations and vessel resonances, show
    // just their name. So does a value outside the table, whose name is the unknown text.
    return value.isEmpty() ? name : QStringLiteral("%1 %2").arg(value, name);
}

// Paragraphs that describe the perk. Augmentations return two, one per stage; other perks return
// one, or none if their row has no description.
QStringList mediumPerkDescription(EMediumPerkType kind)
{
    if (!isMediumPerk(kind))
        return {};
    if (sw::isAugmentationPerk(kind))
        return augmentationDescription(kind);
    const TMediumPerkRow& perk = mediumPerkRows()[perkIndex(kind)];
    if (!perk.descriptionId)
        return {};
    QString text = tr(perk.descriptionId);
    // arg() replaces the lowest-numbered marker still in the text, so the numbers land in marker
    // order: for BattleInstinct 6 fills the first, then 1, 5 and 8.
    for (int argument : perk.descriptionArguments)
        text = text.arg(argument);
    return {text};
}

QString largePerkName(ELargePerkType kind)
{
    // Indexed by the value of ELargePerkType, the same numbers that the grid's large-perk table
    // stores; both have to keep this order.
    static const char* const ids[] = {
        QT_TRID_NOOP("perk_name_GiftOfLife"),    QT_TRID_NOOP("perk_name_ExecutionersThrow"),
        QT_TRID_NOOP("perk_name_CombatMastery"), QT_TRID_NOOP("perk_name_AvatarOfSteel"),
        QT_TRID_NOOP("perk_name_DivineGrenade"), QT_TRID_NOOP("perk_name_DivineEmpowerment"),
        QT_TRID_NOOP("perk_name_AvatarOfLight"), QT_TRID_NOOP("perk_name_BeamMastery"),
        QT_TRID_NOOP("perk_name_DrainBody"),     QT_TRID_NOOP("perk_name_AvatarOfStorm"),
        QT_TRID_NOOP("perk_name_TwinBursts"),    QT_TRID_NOOP("perk_name_BlessingOfTheGrove"),
        QT_TRID_NOOP("perk_name_AvatarOfNature")};
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= sw::largePerkTypeCount) {
        logOnce("large perk", index);
        return unknown();
    }
    return tr(ids[index]);
}

// Shows the values of the three levels side by side, with the reached one in white and the others
// in dark grey. At level 0 no value matches, so all three stay grey.
QString largePerkValuesText(const QString& level1, const QString& level2, const QString& level3, int currentLevel)
{
    const auto colour = [currentLevel](int level) {
        return (level == currentLevel ? QColor(Qt::white) : QColor(QStringLiteral("#3F3F3F"))).name();
    };
    // The format takes text and colour in pairs, level by level. Filling all six in one call keeps
    // percent signs inside the values, such as 20%, from being read as markers.
    return tr(QT_TRID_NOOP("skill_wheel_dialog_large_perk_effect_values_format"))
        .arg(level1, colour(1), level2, colour(2), level3, colour(3));
}

// Full description with the values for levels 1 to 3, the current one highlighted. Calls of arg()
// follow the marker order of each translated text, so they must not be reordered without changing
// the translations. Perks whose cooldown is quoted read the base value from the spell storage and
// give the unknown text if the spell is absent.
QString largePerkDescription(ELargePerkType kind, int level)
{
    switch (kind) {
    case ELargePerkType::GiftOfLife:
        return tr(QT_TRID_NOOP("perk_description_GiftOfLife"))
            .arg(rowOfPercents(20, 25, 30, level))
            .arg(60)
            .arg(largePerkValuesText(orvan::shared::formatHoursOrMinutesShortText(1800),
                                     orvan::shared::formatHoursOrMinutesShortText(1200),
                                     orvan::shared::formatHoursOrMinutesShortText(600), level));
    case ELargePerkType::ExecutionersThrow: {
        const auto c = cooldownSeconds(261);
        if (!c)
            return unknown();
        return tr(QT_TRID_NOOP("perk_description_ExecutionersThrow"))
            .arg(row(2, 3, 4, level))
            .arg(rowOfPercents(100, 125, 150, level))
            .arg(30)
            .arg(row(*c, *c - 4, *c - 8, level));
    }
    case ELargePerkType::CombatMastery:
        return tr(QT_TRID_NOOP("perk_description_CombatMastery"))
            .arg(row(10, 20, 30, level))
            .arg(rowOfPercents(4, 8, 12, level));
    case ELargePerkType::AvatarOfSteel:
    case ELargePerkType::AvatarOfLight:
    case ELargePerkType::AvatarOfStorm:
    case ELargePerkType::AvatarOfNature: {
        // The four avatar perks share one description and take their cooldown from this one spell.
        const auto c = cooldownSeconds(264);
        if (!c)
            return unknown();
        // Shown in minutes, unlike the other cooldowns. A base of 7,200 seconds gives 120, 90 and
        // 60.
        const int m = *c / 60;
        return tr(QT_TRID_NOOP("perk_description_AvatarOfVocation"))
            .arg(15)
            .arg(rowOfPercents(5, 10, 15, level))
            .arg(rowOfPercents(5, 10, 15, level))
            .arg(row(m, m - 30, m - 60, level));
    }
    case ELargePerkType::DivineGrenade: {
        const auto c = cooldownSeconds(258);
        if (!c)
            return unknown();
        return tr(QT_TRID_NOOP("perk_description_DivineGrenade")).arg(row(*c, *c - 6, *c - 12, level));
    }
    case ELargePerkType::DivineEmpowerment: {
        const auto c = cooldownSeconds(268);
        if (!c)
            return unknown();
        return tr(QT_TRID_NOOP("perk_description_DivineEmpowerment"))
            .arg(row(*c, *c - 4, *c - 8, level))
            .arg(rowOfPercents(8, 10, 12, level));
    }
    case ELargePerkType::BeamMastery: {
        const auto c = cooldownSeconds(260);
        if (!c)
            return unknown();
        return tr(QT_TRID_NOOP("perk_description_BeamMastery"))
            .arg(row(*c, *c - 2, *c - 4, level))
            .arg(1)
            .arg(3)
            .arg(rowOfPercents(10, 12, 14, level))
            .arg(rowOfPercents(30, 36, 42, level));
    }
    case ELargePerkType::DrainBody: {
        // Takes fractions, 0.01 for one percent, because percentageText expects them; the percent
        // sign is added here.
        const auto p = [](double fraction) { return percentageText(2, fraction) + QLatin1Char('%'); };
        return tr(QT_TRID_NOOP("perk_description_DrainBody"))
            .arg(largePerkValuesText(p(0.01), p(0.02), p(0.03), level))
            .arg(largePerkValuesText(p(0.03), p(0.04), p(0.05), level));
    }
    case ELargePerkType::TwinBursts: {
        const auto c = cooldownSeconds(262);
        if (!c)
            return unknown();
        return tr(QT_TRID_NOOP("perk_description_TwinBursts"))
            .arg(rowOfPercents(20, 40, 60, level))
            .arg(60)
            .arg(row(*c, *c - 4, *c - 8, level));
    }
    case ELargePerkType::BlessingOfTheGrove: {
        const auto p = [](float fraction) { return percentageText(0, double{fraction}) + QLatin1Char('%'); };
        return tr(QT_TRID_NOOP("perk_description_BlessingOfTheGrove"))
            .arg(largePerkValuesText(p(0.06F), p(0.09F), p(0.12F), level))
            .arg(largePerkValuesText(p(0.12F), p(0.18F), p(0.24F), level));
    }
    }
    // Reached just for values without a case, as the cases above all return.
    logOnce("large perk", static_cast<int>(kind));
    return unknown();
}

QString largePerkShortDescription(ELargePerkType kind)
{
    switch (kind) {
    case ELargePerkType::GiftOfLife:
        return tr(QT_TRID_NOOP("perk_description_short_GiftOfLife"));
    case ELargePerkType::ExecutionersThrow:
        return tr(QT_TRID_NOOP("perk_description_short_ExecutionersThrow"));
    case ELargePerkType::CombatMastery:
        return tr(QT_TRID_NOOP("perk_description_short_CombatMastery"));
    case ELargePerkType::DivineGrenade:
        return tr(QT_TRID_NOOP("perk_description_short_DivineGrenade"));
    case ELargePerkType::DivineEmpowerment:
        return tr(QT_TRID_NOOP("perk_description_short_DivineEmpowerment"));
    case ELargePerkType::BeamMastery:
        return tr(QT_TRID_NOOP("perk_description_short_BeamMastery"));
    case ELargePerkType::DrainBody:
        return tr(QT_TRID_NOOP("perk_description_short_DrainBody"));
    case ELargePerkType::TwinBursts:
        return tr(QT_TRID_NOOP("perk_description_short_TwinBursts"));
    case ELargePerkType::BlessingOfTheGrove:
        return tr(QT_TRID_NOOP("perk_description_short_BlessingOfTheGrove"));
    // Serves the four avatar perks, which share one short text. A value outside the enumeration
    // ends here too, without a log entry.
    default:
        return tr(QT_TRID_NOOP("perk_description_short_AvatarOfVocation"));
    }
}

QString largePerkExtraDamageHealingInfo()
{
    // Translated on the first call and kept for the rest of the run, so the translations must be
    // loaded before then. A later change of language does not reach this text.
    static const QString text =
        tr(QT_TRID_NOOP("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info")).arg(4).arg(9).arg(20);
    return text;
}

QString largePerkUnlockInfo()
{
    // The three numbers are the thresholds of getLargePerkLevel and must change with them. The
    // second paragraph is taken from largePerkExtraDamageHealingInfo(), and the joined text is
    // cached in the same way.
    static const QString text =
        tr(QT_TRID_NOOP("skill_wheel_dialog_unlock_large_perk_info")).arg(250).arg(500).arg(1000) +
        QStringLiteral("<br><br>") + largePerkExtraDamageHealingInfo();
    return text;
}

// Takes the translation id of a spell name, not the name, and puts the translated name into both
// the long and the short augmentation phrase.
QString augmentationName(const char* spellNameId)
{
    const QString name = tr(spellNameId);
    return alternatives(tr(QT_TRID_NOOP("perk_name_prefix_augmentation")).arg(name),
                        tr(QT_TRID_NOOP("perk_name_prefix_augmentation_short")).arg(name));
}

// Describes one effect of an augmentation on a spell. Some wordings carry the value and others
// just name the effect, so value is ignored for the latter. shortForm matters to CriticalDamage
// alone.
QString augmentationEffectText(int spellId, EAugmentationEffect effect, std::int32_t value, bool shortForm)
{
    // Looked up even for effects that do not use it, so an id without a stored spell gives the
    // unknown text in every case. SecondaryGroupCooldown needs the record for the name of the
    // spell's secondary group.
    const auto info = spell(spellId);
    if (!info)
        return unknown();
    switch (effect) {
    case EAugmentationEffect::ManaCosts:
        return tr(QT_TRID_NOOP("augmentation_description_mana_costs")).arg(value);
    case EAugmentationEffect::MeanDamage:
        return tr(QT_TRID_NOOP("augmentation_description_mean_damage"));
    case EAugmentationEffect::MeanHealing:
        return tr(QT_TRID_NOOP("augmentation_description_mean_healing"));
    case EAugmentationEffect::Duration:
        return tr(QT_TRID_NOOP("augmentation_description_duration"));
    case EAugmentationEffect::ChainLength:
        return (value == 1 ? tr(QT_TRID_NOOP("augmentation_description_chain_length_singular"))
                           : tr(QT_TRID_NOOP("augmentation_description_chain_length_plural")))
            .arg(value);
    case EAugmentationEffect::Cooldown:
        return tr(QT_TRID_NOOP("augmentation_description_cooldown")).arg(value);
    case EAugmentationEffect::SecondaryGroupCooldown:
        return tr(QT_TRID_NOOP("augmentation_description_secondary_group_cooldown"))
            .arg(orvan::shared::spellGroupName(info->groupSecondary))
            .arg(value);
    case EAugmentationEffect::AffectedArea:
    case EAugmentationEffect::AffectedAreaAlt:
        return tr(QT_TRID_NOOP("augmentation_description_affected_area"));
    case EAugmentationEffect::SapStrength:
        return tr(QT_TRID_NOOP("augmentation_description_sap_strength"));
    case EAugmentationEffect::BoostedEffect:
        return tr(QT_TRID_NOOP("augmentation_description_boosted_effect"));
    case EAugmentationEffect::SkillIncrease:
        // The skill is named for spell 135; for other spells the marker is filled with an empty
        // text so that the value still lands in the next one.
        return tr(QT_TRID_NOOP("augmentation_description_skill_increase"))
            .arg(spellId == 135 ? tr(QT_TRID_NOOP("distance_fighting")).toLower() : QString())
            .arg(value);
    case EAugmentationEffect::LifeLeech:
        return tr(QT_TRID_NOOP("augmentation_description_life_leech")).arg(value);
    case EAugmentationEffect::ManaLeech:
        return tr(QT_TRID_NOOP("augmentation_description_mana_leech")).arg(value);
    case EAugmentationEffect::CriticalDamage:
        return (shortForm ? tr(QT_TRID_NOOP("augmentation_description_critical_damage_short"))
                          : tr(QT_TRID_NOOP("augmentation_description_critical_damage")))
            .arg(value);
    default:
        return unknown();
    }
}

// Effect texts of a medium perk for its two stages, index 0 being the first. It works in two
// passes: the first collects the records of both stages, the second writes them, so that one
// unfinished record can hold back both lists before anything is written.
std::array<QStringList, 2> augmentationEffectLists(EMediumPerkType kind)
{
    std::array<QStringList, 2> lists;
    const sw::TAugmentationStages* stages = sw::getAugmentationStages(kind);
    // A perk that augments no spell leaves both lists empty.
    if (!stages)
        return lists;
    struct TRecord
    {
        EAugmentationEffect effect;
        int spellId;
        int value;
    };
    std::array<std::vector<TRecord>, 2> records;
    bool incomplete = false;
    const std::array<const sw::TAugmentationStage*, 2> levels{&stages->first, &stages->second};
    for (std::size_t level = 0; level < 2; ++level)
        for (const sw::TAugmentationRecord& effect : *levels[level]) {
            // Checked before the empty test below, so a None record counts even if it has no
            // values. It empties the result for both stages, not just its own.
            if (effect.effect == EAugmentationEffect::None)
                incomplete = true;
            if (effect.valueBySpell.empty())
                continue;
            // The map is ordered by spell id, so the spell with the lowest id stands for the whole
            // record. With values for spells 20 and 35, the text shows the value of 20.
            const auto& first = *effect.valueBySpell.begin();
            records[level].push_back({effect.effect, first.first, first.second});
        }
    if (incomplete)
        return lists;
    for (std::size_t level = 0; level < 2; ++level)
        for (const TRecord& record : records[level]) {
            if (!spell(record.spellId))
                break;
            lists[level] << augmentationEffectText(record.spellId, record.effect, record.value, false);
        }
    return lists;
}

// Returns exactly two paragraphs, one per stage, even if a stage has no effects. The effect texts
// of a stage are joined with semicolons, and three perks get extra wording that the effect records
// do not express.
QStringList augmentationDescription(EMediumPerkType kind)
{
    const std::array<QStringList, 2> lists = augmentationEffectLists(kind);
    std::array<QString, 2> prefixes;
    std::array<QString, 2> suffixes;
    // Just the first stage gets this introduction; the space separates it from the effects that
    // follow.
    if (kind == EMediumPerkType::AugSharpshooter)
        prefixes[0] = tr(QT_TRID_NOOP("perk_description_AugSharpshooter_level1_special_long")) + QLatin1Char(' ');
    if (kind == EMediumPerkType::AugFocusSpells)
        suffixes[0] = suffixes[1] = QLatin1Char(' ') + tr(QT_TRID_NOOP("perk_description_AugFocusSpells_special"));
    if (kind == EMediumPerkType::AugSwiftFoot) {
        suffixes[0] = tr(QT_TRID_NOOP("perk_description_AugSwiftFoot_level1_special_long"));
        suffixes[1] = tr(QT_TRID_NOOP("perk_description_AugSwiftFoot_level2_special_long"));
    }
    return {prefixes[0] + lists[0].join(QStringLiteral("; ")) + suffixes[0],
            prefixes[1] + lists[1].join(QStringLiteral("; ")) + suffixes[1]};
}

QString bonusStatDamageTypeName(EBonusStat stat)
{
    // Position is the value of EBonusStat for the nine resistance stats, the entry is the damage
    // type. Stat 3 gives damage type 1, the number that resistanceDamageTypes uses for fire.
    static constexpr quint32 damageTypes[] = {0, 5, 6, 1, 2, 4, 3, 10, 9};
    const int index = static_cast<int>(stat);
    if (index < 0 || index > 8)
        return unknown();
    return game::damageTypeName(damageTypes[index]);
}

QString bonusStatName(EBonusStat stat, bool shortForm)
{
    const int index = static_cast<int>(stat);
    // Stats 0 to 8 share one phrase with the damage type put in, so they need no cases of their
    // own below.
    if (index >= 0 && index <= 8)
        return tr(QT_TRID_NOOP("resistance_for_damge_type")).arg(bonusStatDamageTypeName(stat));
    switch (stat) {
    case EBonusStat::MitigationMultiplier:
        return shortForm ? alternatives(tr(QT_TRID_NOOP("mitigation_multiplier")),
                                        tr(QT_TRID_NOOP("mitigation_multiplier_short")))
                         : tr(QT_TRID_NOOP("mitigation_multiplier"));
    case EBonusStat::HitPoints:
        return tr(QT_TRID_NOOP("hit_points"));
    case EBonusStat::Mana:
        return tr(QT_TRID_NOOP("mana"));
    case EBonusStat::Capacity:
        return tr(QT_TRID_NOOP("capacity"));
    default:
        logOnce("bonus stat", index);
        return unknown();
    }
}

// Writes a bonus with the sign and unit of its stat. Resistances and mitigation come in percent
// and are scaled to the hundredths that formatPerkValue expects: 2.5 becomes 250. Hit points, mana
// and capacity are cut to whole numbers. An unknown stat gives an empty text; bonusStatName is the
// one that logs it.
QString bonusStatValueText(EBonusStat stat, double value)
{
    const int index = static_cast<int>(stat);
    if (index >= 0 && index <= 8)
        return formatPerkValue(EPerkValueFormat::SignedPercent, static_cast<std::int32_t>(value * 100));
    switch (stat) {
    case EBonusStat::MitigationMultiplier:
        // Unlike a resistance, mitigation is written without a plus sign.
        return formatPerkValue(EPerkValueFormat::Percent, static_cast<std::int32_t>(value * 100));
    case EBonusStat::HitPoints:
    case EBonusStat::Mana:
    case EBonusStat::Capacity:
        return formatPerkValue(EPerkValueFormat::SignedNumber, static_cast<std::int32_t>(value));
    default:
        return QString();
    }
}

// One line per effect, value first, for the given vocation. The lines are parted by a newline
// character, not by the line break tag that the small perk texts use.
QString bonusEffectsText(const std::vector<::skillwheel::TBasicModEffect>& effects, int vocation)
{
    if (effects.empty())
        return unknown();
    QStringList lines;
    for (const auto& effect : effects) {
        // A vocation outside 0..3 reads as a bonus of 0, so the effects are still listed instead
        // of reading past the array.
        const double value = vocation >= 0 && vocation < sw::vocationCount ? effect.values[vocation] : 0.0;
        lines << QStringLiteral("%1 %2").arg(bonusStatValueText(effect.stat, value), bonusStatName(effect.stat, false));
    }
    return lines.join(QLatin1Char('\n'));
}

// Extra explanation for the mitigation stat. Other stats give an empty text, so a caller can test
// for that to leave it out.
QString mitigationStatInfo(EBonusStat stat)
{
    return stat == EBonusStat::MitigationMultiplier ? tr(QT_TRID_NOOP("skill_wheel_dialog_mitigation_perk_info"))
                                                    : QString();
}

namespace {

// The kind of a supreme mod, or none (logged once) outside the table.
std::optional<sw::ESupremeModKind> supremeKind(int supremeMod)
{
    // Tested here because getSupremeModKind throws for numbers above 75; the public functions
    // below go through this check first and can then switch on the kind.
    if (supremeMod < 0 || supremeMod >= sw::supremeModCount) {
        logOnce("supreme mod", supremeMod);
        return std::nullopt;
    }
    return sw::getSupremeModKind(supremeMod);
}

} // namespace

// Name of a supreme mod. withPerkName affects revelation mastery alone, where it adds the name of
// the large perk. With shortForm set, augmentations and revelation mastery return the long and
// short wording combined by alternatives(); the other kinds have one name and ignore both flags.
QString supremeModName(int supremeMod, bool withPerkName, bool shortForm)
{
    const auto kind = supremeKind(supremeMod);
    if (!kind)
        return unknown();
    switch (*kind) {
    case sw::ESupremeModKind::Dodge:
        return tr(QT_TRID_NOOP("dodge"));
    case sw::ESupremeModKind::CriticalExtraDamage:
        return tr(QT_TRID_NOOP("skill_wheel_critical_extra_damage"));
    case sw::ESupremeModKind::LifeLeech:
        return tr(QT_TRID_NOOP("life_leech"));
    case sw::ESupremeModKind::ManaLeech:
        return tr(QT_TRID_NOOP("mana_leech"));
    case sw::ESupremeModKind::SpellAugmentation: {
        const auto record = sw::getSupremeModAugmentation(supremeMod);
        // Either lookup may come back empty, for the augmentation or for its spell; both cases
        // lead to the unknown text.
        const auto info = record ? spell(record->spellId) : std::nullopt;
        if (!info)
            return unknown();
        const QString shortName = tr(QT_TRID_NOOP("perk_name_prefix_augmentation_short")).arg(info->name);
        if (!shortForm)
            return shortName;
        return alternatives(tr(QT_TRID_NOOP("perk_name_prefix_augmentation")).arg(info->name), shortName);
    }
    case sw::ESupremeModKind::RevelationMastery: {
        const QString label = tr(QT_TRID_NOOP("skillwheel_gem_mod_revelation_mastery_label"));
        // Without the perk name there is no short wording to offer, so shortForm has no effect on
        // this branch.
        if (!withPerkName)
            return label;
        // The dereference relies on the mod table naming a large perk for each mod of this kind.
        const QString perk = largePerkName(*sw::getSupremeModLargePerk(supremeMod));
        const QString named = QStringLiteral("%1 %2").arg(label, perk);
        if (!shortForm)
            return named;
        return alternatives(named, tr(QT_TRID_NOOP("skillwheel_gem_mod_revelation_mastery_prefix_short")).arg(perk));
    }
    }
    return QString();
}

bool supremeModHasNameLine(int supremeMod)
{
    const auto kind = supremeKind(supremeMod);
    // An empty optional equals neither kind, so a mod outside the table gives false.
    return kind == sw::ESupremeModKind::SpellAugmentation || kind == sw::ESupremeModKind::RevelationMastery;
}

// Writes the value in the form its kind calls for: a Roman numeral for an augmentation, a signed
// whole number for revelation mastery and a signed percentage for the rest. The percentage arrives
// in percent, so 1.5 is scaled to 150 hundredths and shown as 1.5 again.
QString supremeModValueText(int supremeMod, double value)
{
    const auto kind = supremeKind(supremeMod);
    if (!kind)
        return QString();
    switch (*kind) {
    case sw::ESupremeModKind::SpellAugmentation:
        return formatPerkValue(EPerkValueFormat::RomanNumeral, static_cast<std::int32_t>(value));
    case sw::ESupremeModKind::RevelationMastery:
        return formatPerkValue(EPerkValueFormat::SignedNumber, static_cast<std::int32_t>(value));
    default:
        return formatPerkValue(EPerkValueFormat::SignedPercent, static_cast<std::int32_t>(value * 100));
    }
}

// One-line explanation of a supreme mod. Augmentations reuse the effect text in its short form,
// and revelation mastery names its large perk and the points it adds.
QString supremeModDescription(int supremeMod)
{
    const auto kind = supremeKind(supremeMod);
    if (!kind)
        return unknown();
    switch (*kind) {
    case sw::ESupremeModKind::SpellAugmentation: {
        const auto record = sw::getSupremeModAugmentation(supremeMod);
        if (!record)
            return unknown();
        return augmentationEffectText(record->spellId, record->effect, record->value, true);
    }
    case sw::ESupremeModKind::RevelationMastery:
        return tr(QT_TRID_NOOP("skillwheel_gem_mod_revelation_mastery"))
            .arg(largePerkName(*sw::getSupremeModLargePerk(supremeMod)))
            .arg(150);
    default:
        // Dodge, critical damage and the two leech kinds have a fixed value, so value and name are
        // enough. The dereference relies on the mod table holding a special value for each of
        // them.
        return QStringLiteral("%1 %2").arg(supremeModValueText(supremeMod, *sw::getSupremeModSpecialValue(supremeMod)),
                                           supremeModName(supremeMod, false, false));
    }
}

// The number of open slots, 0 to 3, is the index into the texts. suffix puts an "s" into the
// marker, or nothing, so that one translation serves both forms.
QString vesselActivationText(int openSlots, bool suffix)
{
    static const char* const ids[] = {QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_closed"),
                                      QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_one_mod"),
                                      QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_two_mod"),
                                      QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_three_mod")};
    if (openSlots < 0 || openSlots > 3)
        return unknown();
    return tr(ids[openSlots]).arg(suffix ? QStringLiteral("s") : QString());
}

QString vesselGemBonusInformation()
{
    // The two single calls fill the first two markers; the last call then fills six more at once,
    // the three activation texts followed by the three gem quality names.
    return tr(QT_TRID_NOOP("skill_wheel_dialog_vessel_matches_gem_bonus_information"))
        .arg(1)
        .arg(1)
        .arg(vesselActivationText(1, true), vesselActivationText(2, true), vesselActivationText(3, true),
             tr(QT_TRID_NOOP("skill_wheel_atelier_gem_quality_filter_lesser")),
             tr(QT_TRID_NOOP("skill_wheel_atelier_gem_quality_filter_regular")),
             tr(QT_TRID_NOOP("skill_wheel_atelier_gem_quality_filter_greater")));
}

} // namespace orvan::skillwheel
