/*
 * Holds the client's fixed spell data as a literal list of rows and turns it into one constant map
 * from identifier to record. The first call of spellDefinitions builds that map, row by row
 * through the spell helper; later calls return the same object, so references and iterators into
 * it stay usable while the program runs. Names are translated during that first build, so the
 * translator has to be installed before anything asks for a spell. The shared vocation sets feed
 * the rows, and the comparison operators and the type name serve code that handles the finished
 * records.
 */
#include "spells/spells.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace orvan::game {

namespace {

using std::chrono::milliseconds;

// One row of the table; cooldowns in whole seconds.
TSpellInfo spell(ESpell id, const char* words, const char* nameId, std::uint8_t groupPrimary,
                 std::uint8_t groupSecondary, std::uint16_t level, const TVocationSet& vocations, std::int32_t mana,
                 int cooldownSeconds, int primaryGroupSeconds, int secondaryGroupSeconds,
                 std::optional<std::int32_t> damageType, const char* hint, std::uint16_t icon, std::int32_t gold,
                 ESpellType type, bool premiumOnly, std::uint8_t soul)
{
    // The arguments are matched by position alone, and many neighbours are plain numbers that
    // convert into each other. Two swapped values in a row therefore compile and give a wrong
    // record, so check a new row against the parameter list. Spell 23, for example, reads 1 and 9
    // as the groups, 29 as the level, 110 as the mana, and 6, 2 and 6 as the three cooldowns in
    // seconds.
    TSpellInfo info;
    // The table uses the primary groups 1, 2 and 3 only, and each row has one of them.
    info.groupPrimary = groupPrimary;
    // A secondary group of 0 goes with a secondary cooldown of 0 seconds in every row, and a
    // nonzero group with a nonzero cooldown. Nothing enforces this pairing, so a new row has to
    // keep it by hand.
    info.groupSecondary = groupSecondary;
    // Rows up to identifier 248 have a level of at least 1; those from 258 on have 0. The value is
    // stored as given, without a lower bound.
    info.minimumCasterLevel = level;
    // The argument is often a temporary such as TVocationSet{2, 3, 4}, which is gone once the row
    // list has been built. The record therefore needs a set of its own and must not keep a
    // reference to the parameter.
    info.allowedVocations = vocations;
    // This is the base to which the storage adds the server's mana amounts. It can be 0, as for
    // spells 9 and 126 to 129, so code that divides by the cost or takes 0 for a missing value
    // would go wrong on them.
    info.manaCost = mana;
    // The LL suffix makes the multiplication 64 bits wide; with plain int it would overflow from
    // 2147484 seconds on. The longest cooldown in the table, 7200 seconds for spells 264 to 267,
    // becomes 7200000 ms. Milliseconds are kept because the server's modifications come in that
    // unit: 8 seconds less 500 ms is stored as 7500 ms, which whole seconds could not hold.
    info.cooldown = milliseconds(cooldownSeconds * 1000LL);
    // The primary group's time is separate from the spell's own: spell 92 has 1800 seconds for
    // itself but 2 for its group. Rows use 1, 2 or 4 seconds. The modification kinds the client
    // knows leave this field alone, so lookups return it as it is set here.
    info.cooldownPrimaryGroup = milliseconds(primaryGroupSeconds * 1000LL);
    // Given separately because it does not follow from the other two. Spell 23 has 6 seconds both
    // for itself and for its secondary group, while spell 260 has 10 for itself and 6 for the
    // group. A server amount can also make it nonzero for a spell whose secondary group is 0,
    // since the modification does not look at the group.
    info.cooldownSecondaryGroup = milliseconds(secondaryGroupSeconds * 1000LL);
    // An empty optional marks a spell without a damage type and is not the same as a type of 0.
    // Rows with a type use the values 1 to 7. Readers have to test for a value first: spell 10 has
    // none, and neither do many attack rows such as spell 80.
    info.damagetype = damageType;
    // The identifier serves three purposes: it becomes the map key, it selects the modifications
    // to add to a copy, and it is what parsing returns. It must be unique and must not be 0,
    // because TSpellFormula uses 0 for "none recognised". The numbers have gaps, 34 and 35 for
    // example, and reach 271, so neither counting up through them nor an eight-bit type would
    // work.
    info.enumId = id;
    // The translation is looked up here, once per row, and the result is stored as plain text.
    // Switching the language later leaves the stored names unchanged. Because the identifier
    // arrives in a variable, Qt's extraction tool cannot find it at this call; the QT_TRID_NOOP
    // around each literal in the rows marks it instead. Without a matching translation qtTrId
    // returns the identifier itself, so the name reads "spell_name_exura".
    info.name = qtTrId(nameId);
    // These words are both what a cast sends and what parseSpellFormula compares with the start of
    // the text. They must have no blank at either end: the spoken text is trimmed before the
    // comparison, so words stored as "exura " would not match a spoken "exura". Upper and lower
    // case make no difference to the match, but spellFormula returns the words exactly as written
    // here.
    info.formulaRaw = QString::fromUtf8(words);
    // A null hint becomes an empty string, and an empty string means that the spell takes no
    // parameter. Both spellFormula and parseSpellFormula decide by that test. Adding a hint thus
    // changes behaviour and not just a displayed text: with one on spell 1, the spoken line "exura
    // hello" would be recognised as that spell with the parameter "hello". Six rows have a hint:
    // 9, 20, 38, 81, 84 and 242.
    info.parameterHints = hint ? QString::fromUtf8(hint) : QString();
    // Icon numbers follow neither the identifiers nor the row order: spell 1 has 5, spell 2 has 6
    // and spell 3 has 0. A new row needs its number stated, since it cannot be worked out from its
    // neighbours.
    info.iconIndex = icon;
    // Prices reach 500000, as for spell 239, which is far beyond 16 bits; the neighbouring icon
    // number has only 16. A price of 0 occurs as well, for spell 10 among others.
    info.goldPrice = gold;
    // The type is stated per row and not derived from the words. In the present table the words of
    // every rune spell start with "ad" and those of the instant spells do not, but no code relies
    // on it, so a new row must name its type correctly by itself.
    info.type = type;
    // This flag and the soul points after it are the last two arguments. A number converts to bool
    // and a bool to a number, so exchanging them compiles: "false, 2" written as "2, false" would
    // make a premium spell that costs no soul points.
    info.premiumOnly = premiumOnly;
    // Soul points do not follow from the spell's type. The instant spell 49 costs 3, while the
    // rune spell 168 costs 0, so code must read this field and not infer it.
    info.soulPointsCost = soul;
    return info;
}

// Runs once, from the initialiser in spellDefinitions. The rows are first collected in a vector
// and then copied into the map, so every record is copied more than once; that is acceptable for a
// single run but not for repeated calls. To add a spell, add a row with an unused nonzero
// identifier; nothing else in this function depends on the number of rows.
std::map<ESpell, TSpellInfo> buildSpellTable()
{
    // Ascending by identifier; each name id is "spell_name_" and the words
    // joined by underscores.
    const std::vector<TSpellInfo> rows = {
        spell(1, "exura", QT_TRID_NOOP("spell_name_exura"), 2, 0, 8, TVocationSet{2, 3, 4}, 20, 1, 1, 0,
              std::int32_t{7}, nullptr, 5, 0, ESpellType::Instant, false, 0),
        spell(2, "exura gran", QT_TRID_NOOP("spell_name_exura_gran"), 2, 0, 20, TVocationSet{2, 3, 4}, 70, 1, 1, 0,
              std::int32_t{7}, nullptr, 6, 350, ESpellType::Instant, false, 0),
        spell(3, "exura vita", QT_TRID_NOOP("spell_name_exura_vita"), 2, 0, 30, TVocationSet{3, 4}, 160, 1, 1, 0,
              std::int32_t{7}, nullptr, 0, 1000, ESpellType::Instant, false, 0),
        spell(4, "adura gran", QT_TRID_NOOP("spell_name_adura_gran"), 3, 0, 15, TVocationSet{4}, 120, 2, 2, 0,
              std::int32_t{7}, nullptr, 73, 600, ESpellType::Rune, false, 2),
        spell(5, "adura vita", QT_TRID_NOOP("spell_name_adura_vita"), 3, 0, 24, TVocationSet{4}, 400, 2, 2, 0,
              std::int32_t{7}, nullptr, 61, 1500, ESpellType::Rune, false, 3),
        spell(6, "utani hur", QT_TRID_NOOP("spell_name_utani_hur"), 3, 0, 14, allVocationsSet(), 60, 2, 2, 0,
              std::nullopt, nullptr, 100, 600, ESpellType::Instant, true, 0),
        spell(7, "adori min vis", QT_TRID_NOOP("spell_name_adori_min_vis"), 3, 0, 15, TVocationSet{3, 4}, 120, 2, 2, 0,
              std::int32_t{3}, nullptr, 72, 500, ESpellType::Rune, false, 1),
        spell(8, "adori vis", QT_TRID_NOOP("spell_name_adori_vis"), 3, 0, 25, TVocationSet{3, 4}, 350, 2, 2, 0,
              std::int32_t{3}, nullptr, 76, 1500, ESpellType::Rune, false, 2),
        spell(9, "utevo res", QT_TRID_NOOP("spell_name_utevo_res"), 3, 0, 25, TVocationSet{3, 4}, 0, 2, 2, 0,
              std::nullopt, "\"Creature Name\"", 117, 2000, ESpellType::Instant, false, 0),
        spell(10, "utevo lux", QT_TRID_NOOP("spell_name_utevo_lux"), 3, 0, 8, allVocationsSet(), 20, 2, 2, 0,
              std::nullopt, nullptr, 116, 0, ESpellType::Instant, false, 0),
        spell(11, "utevo gran lux", QT_TRID_NOOP("spell_name_utevo_gran_lux"), 3, 0, 13, allVocationsSet(), 60, 2, 2, 0,
              std::nullopt, nullptr, 115, 500, ESpellType::Instant, false, 0),
        spell(12, "adeta sio", QT_TRID_NOOP("spell_name_adeta_sio"), 3, 0, 16, TVocationSet{4}, 200, 2, 2, 0,
              std::nullopt, nullptr, 89, 800, ESpellType::Rune, false, 3),
        spell(13, "exevo vis hur", QT_TRID_NOOP("spell_name_exevo_vis_hur"), 1, 0, 38, TVocationSet{3}, 170, 8, 2, 0,
              std::int32_t{3}, nullptr, 42, 2500, ESpellType::Instant, false, 0),
        spell(14, "adevo ina", QT_TRID_NOOP("spell_name_adevo_ina"), 3, 0, 27, TVocationSet{4}, 600, 2, 2, 0,
              std::nullopt, nullptr, 90, 1300, ESpellType::Rune, false, 2),
        spell(15, "adori flam", QT_TRID_NOOP("spell_name_adori_flam"), 3, 0, 27, TVocationSet{3}, 460, 2, 2, 0,
              std::int32_t{1}, nullptr, 78, 1600, ESpellType::Rune, true, 3),
        spell(16, "adori mas flam", QT_TRID_NOOP("spell_name_adori_mas_flam"), 3, 0, 30, TVocationSet{3}, 530, 2, 2, 0,
              std::int32_t{1}, nullptr, 77, 1200, ESpellType::Rune, false, 3),
        spell(17, "adevo mas flam", QT_TRID_NOOP("spell_name_adevo_mas_flam"), 3, 0, 27, TVocationSet{3, 4}, 600, 2, 2,
              0, std::int32_t{1}, nullptr, 81, 1500, ESpellType::Rune, false, 4),
        spell(18, "adevo mas hur", QT_TRID_NOOP("spell_name_adevo_mas_hur"), 3, 0, 31, TVocationSet{3, 4}, 570, 2, 2, 0,
              std::nullopt, nullptr, 82, 1800, ESpellType::Rune, false, 4),
        spell(19, "exevo flam hur", QT_TRID_NOOP("spell_name_exevo_flam_hur"), 1, 0, 18, TVocationSet{3}, 25, 4, 2, 0,
              std::int32_t{1}, nullptr, 43, 850, ESpellType::Instant, false, 0),
        spell(20, "exiva", QT_TRID_NOOP("spell_name_exiva"), 3, 0, 8, allVocationsSet(), 20, 2, 2, 0, std::nullopt,
              "\"Player Name\"", 113, 80, ESpellType::Instant, false, 0),
        spell(21, "adori gran mort", QT_TRID_NOOP("spell_name_adori_gran_mort"), 3, 0, 45, TVocationSet{3}, 985, 2, 2,
              0, std::int32_t{6}, nullptr, 63, 3000, ESpellType::Rune, false, 5),
        spell(22, "exevo vis lux", QT_TRID_NOOP("spell_name_exevo_vis_lux"), 1, 0, 23, TVocationSet{3}, 40, 4, 2, 0,
              std::int32_t{3}, nullptr, 40, 1000, ESpellType::Instant, false, 0),
        spell(23, "exevo gran vis lux", QT_TRID_NOOP("spell_name_exevo_gran_vis_lux"), 1, 9, 29, TVocationSet{3}, 110,
              6, 2, 6, std::int32_t{3}, nullptr, 41, 1800, ESpellType::Instant, false, 0),
        spell(24, "exevo gran mas flam", QT_TRID_NOOP("spell_name_exevo_gran_mas_flam"), 1, 7, 60, TVocationSet{3},
              1100, 40, 4, 40, std::int32_t{1}, nullptr, 48, 8000, ESpellType::Instant, true, 0),
        spell(25, "adevo grav flam", QT_TRID_NOOP("spell_name_adevo_grav_flam"), 3, 0, 15, TVocationSet{3, 4}, 240, 2,
              2, 0, std::int32_t{1}, nullptr, 80, 500, ESpellType::Rune, false, 1),
        spell(26, "adevo grav pox", QT_TRID_NOOP("spell_name_adevo_grav_pox"), 3, 0, 14, TVocationSet{3, 4}, 200, 2, 2,
              0, std::int32_t{2}, nullptr, 68, 300, ESpellType::Rune, false, 1),
        spell(27, "adevo grav vis", QT_TRID_NOOP("spell_name_adevo_grav_vis"), 3, 0, 18, TVocationSet{3, 4}, 320, 2, 2,
              0, std::int32_t{3}, nullptr, 84, 700, ESpellType::Rune, false, 2),
        spell(28, "adevo mas grav flam", QT_TRID_NOOP("spell_name_adevo_mas_grav_flam"), 3, 0, 33, TVocationSet{3, 4},
              780, 2, 2, 0, std::int32_t{1}, nullptr, 79, 2000, ESpellType::Rune, false, 4),
        spell(29, "exana pox", QT_TRID_NOOP("spell_name_exana_pox"), 2, 0, 10, allVocationsSet(), 30, 6, 1, 0,
              std::nullopt, nullptr, 9, 150, ESpellType::Instant, false, 0),
        spell(30, "adito grav", QT_TRID_NOOP("spell_name_adito_grav"), 3, 0, 17, TVocationSet{2, 3, 4}, 120, 2, 2, 0,
              std::nullopt, nullptr, 86, 700, ESpellType::Rune, false, 2),
        spell(31, "adana pox", QT_TRID_NOOP("spell_name_adana_pox"), 3, 0, 15, TVocationSet{4}, 200, 2, 2, 0,
              std::nullopt, nullptr, 88, 600, ESpellType::Rune, false, 1),
        spell(32, "adevo mas grav pox", QT_TRID_NOOP("spell_name_adevo_mas_grav_pox"), 3, 0, 29, TVocationSet{3, 4},
              640, 2, 2, 0, std::int32_t{2}, nullptr, 67, 1600, ESpellType::Rune, false, 3),
        spell(33, "adevo mas grav vis", QT_TRID_NOOP("spell_name_adevo_mas_grav_vis"), 3, 0, 41, TVocationSet{3, 4},
              1000, 2, 2, 0, std::int32_t{3}, nullptr, 83, 2500, ESpellType::Rune, false, 5),
        spell(36, "exura gran san", QT_TRID_NOOP("spell_name_exura_gran_san"), 2, 0, 60, TVocationSet{2}, 210, 1, 1, 0,
              std::int32_t{7}, nullptr, 59, 8000, ESpellType::Instant, true, 0),
        spell(38, "utevo res ina", QT_TRID_NOOP("spell_name_utevo_res_ina"), 3, 0, 23, TVocationSet{3, 4}, 100, 2, 2, 0,
              std::nullopt, "\"Creature Name\"", 99, 1000, ESpellType::Instant, false, 0),
        spell(39, "utani gran hur", QT_TRID_NOOP("spell_name_utani_gran_hur"), 3, 0, 20, TVocationSet{3, 4}, 100, 2, 2,
              0, std::nullopt, nullptr, 101, 1300, ESpellType::Instant, true, 0),
        spell(42, "exevo pan", QT_TRID_NOOP("spell_name_exevo_pan"), 3, 0, 14, TVocationSet{4}, 120, 2, 2, 0,
              std::nullopt, nullptr, 98, 300, ESpellType::Instant, false, 1),
        spell(43, "exevo gran frigo hur", QT_TRID_NOOP("spell_name_exevo_gran_frigo_hur"), 1, 0, 40, TVocationSet{4},
              170, 8, 2, 0, std::int32_t{4}, nullptr, 45, 7500, ESpellType::Instant, true, 0),
        spell(44, "utamo vita", QT_TRID_NOOP("spell_name_utamo_vita"), 3, 0, 14, TVocationSet{3, 4}, 50, 14, 2, 0,
              std::nullopt, nullptr, 123, 450, ESpellType::Instant, false, 0),
        spell(45, "utana vid", QT_TRID_NOOP("spell_name_utana_vid"), 3, 0, 35, TVocationSet{3, 4}, 440, 2, 2, 0,
              std::nullopt, nullptr, 93, 2000, ESpellType::Instant, false, 0),
        spell(49, "exevo con flam", QT_TRID_NOOP("spell_name_exevo_con_flam"), 3, 0, 25, TVocationSet{2}, 290, 2, 2, 0,
              std::nullopt, nullptr, 108, 1000, ESpellType::Instant, false, 3),
        spell(50, "adevo res flam", QT_TRID_NOOP("spell_name_adevo_res_flam"), 3, 0, 27, TVocationSet{3, 4}, 420, 2, 2,
              0, std::int32_t{1}, nullptr, 66, 1800, ESpellType::Rune, true, 3),
        spell(51, "exevo con", QT_TRID_NOOP("spell_name_exevo_con"), 3, 0, 13, TVocationSet{2}, 100, 2, 2, 0,
              std::nullopt, nullptr, 105, 450, ESpellType::Instant, false, 1),
        spell(54, "adana ani", QT_TRID_NOOP("spell_name_adana_ani"), 3, 0, 54, TVocationSet{4}, 1400, 2, 2, 0,
              std::nullopt, nullptr, 70, 1900, ESpellType::Rune, true, 3),
        spell(55, "adevo mas vis", QT_TRID_NOOP("spell_name_adevo_mas_vis"), 3, 0, 37, TVocationSet{3}, 880, 2, 2, 0,
              std::int32_t{3}, nullptr, 85, 2300, ESpellType::Rune, true, 5),
        spell(56, "exevo gran mas tera", QT_TRID_NOOP("spell_name_exevo_gran_mas_tera"), 1, 7, 55, TVocationSet{4}, 700,
              40, 4, 40, std::int32_t{2}, nullptr, 47, 6000, ESpellType::Instant, true, 0),
        spell(57, "exori gran con", QT_TRID_NOOP("spell_name_exori_gran_con"), 1, 0, 90, TVocationSet{2}, 55, 8, 2, 0,
              std::nullopt, nullptr, 58, 10000, ESpellType::Instant, true, 0),
        spell(59, "exori min", QT_TRID_NOOP("spell_name_exori_min"), 1, 0, 70, TVocationSet{1}, 200, 6, 2, 0,
              std::nullopt, nullptr, 19, 4000, ESpellType::Instant, true, 0),
        spell(61, "exori ico", QT_TRID_NOOP("spell_name_exori_ico"), 1, 0, 16, TVocationSet{1}, 30, 6, 2, 0,
              std::nullopt, nullptr, 22, 1000, ESpellType::Instant, true, 0),
        spell(62, "exori gran ico", QT_TRID_NOOP("spell_name_exori_gran_ico"), 1, 0, 110, TVocationSet{1}, 300, 30, 4,
              0, std::nullopt, nullptr, 23, 20000, ESpellType::Instant, true, 0),
        spell(75, "utevo vis lux", QT_TRID_NOOP("spell_name_utevo_vis_lux"), 3, 0, 26, TVocationSet{3, 4}, 140, 2, 2, 0,
              std::nullopt, nullptr, 114, 1600, ESpellType::Instant, true, 0),
        spell(76, "exani tera", QT_TRID_NOOP("spell_name_exani_tera"), 3, 0, 9, allVocationsSet(), 20, 2, 2, 0,
              std::nullopt, nullptr, 104, 200, ESpellType::Instant, true, 0),
        spell(77, "adori tera", QT_TRID_NOOP("spell_name_adori_tera"), 3, 0, 24, TVocationSet{3, 4}, 350, 2, 2, 0,
              std::int32_t{2}, nullptr, 65, 1400, ESpellType::Rune, false, 2),
        spell(78, "adito tera", QT_TRID_NOOP("spell_name_adito_tera"), 3, 0, 21, TVocationSet{2, 3, 4}, 200, 2, 2, 0,
              std::nullopt, nullptr, 87, 900, ESpellType::Rune, true, 3),
        spell(80, "exori", QT_TRID_NOOP("spell_name_exori"), 1, 0, 35, TVocationSet{1}, 115, 4, 2, 0, std::nullopt,
              nullptr, 20, 2500, ESpellType::Instant, true, 0),
        spell(81, "exani hur", QT_TRID_NOOP("spell_name_exani_hur"), 3, 0, 12, allVocationsSet(), 50, 2, 2, 0,
              std::nullopt, "up|down", 124, 500, ESpellType::Instant, true, 0),
        spell(82, "exura gran mas res", QT_TRID_NOOP("spell_name_exura_gran_mas_res"), 2, 0, 36, TVocationSet{4}, 150,
              2, 1, 0, std::int32_t{7}, nullptr, 8, 2200, ESpellType::Instant, true, 0),
        spell(83, "adana mort", QT_TRID_NOOP("spell_name_adana_mort"), 3, 0, 27, TVocationSet{3, 4}, 600, 2, 2, 0,
              std::nullopt, nullptr, 92, 1200, ESpellType::Rune, true, 5),
        spell(84, "exura sio", QT_TRID_NOOP("spell_name_exura_sio"), 2, 0, 18, TVocationSet{4}, 120, 1, 1, 0,
              std::int32_t{7}, "\"Player Name\"", 7, 800, ESpellType::Instant, true, 0),
        spell(86, "adevo grav tera", QT_TRID_NOOP("spell_name_adevo_grav_tera"), 3, 0, 32, TVocationSet{3}, 750, 2, 2,
              0, std::nullopt, nullptr, 71, 2100, ESpellType::Rune, true, 5),
        spell(87, "exori mort", QT_TRID_NOOP("spell_name_exori_mort"), 1, 0, 16, TVocationSet{3}, 20, 2, 2, 0,
              std::int32_t{6}, nullptr, 37, 800, ESpellType::Instant, true, 0),
        spell(88, "exori vis", QT_TRID_NOOP("spell_name_exori_vis"), 1, 0, 12, TVocationSet{3, 4}, 20, 2, 2, 0,
              std::int32_t{3}, nullptr, 28, 800, ESpellType::Instant, true, 0),
        spell(89, "exori flam", QT_TRID_NOOP("spell_name_exori_flam"), 1, 0, 14, TVocationSet{3, 4}, 20, 2, 2, 0,
              std::int32_t{1}, nullptr, 25, 800, ESpellType::Instant, true, 0),
        spell(90, "exana ina", QT_TRID_NOOP("spell_name_exana_ina"), 3, 0, 26, TVocationSet{2}, 200, 2, 2, 0,
              std::nullopt, nullptr, 94, 1600, ESpellType::Instant, true, 0),
        spell(91, "adevo mas pox", QT_TRID_NOOP("spell_name_adevo_mas_pox"), 3, 0, 25, TVocationSet{4}, 520, 2, 2, 0,
              std::int32_t{2}, nullptr, 69, 1000, ESpellType::Rune, true, 2),
        spell(92, "exevo gran mort", QT_TRID_NOOP("spell_name_exevo_gran_mort"), 3, 0, 41, TVocationSet{3}, 250, 1800,
              2, 0, std::nullopt, nullptr, 141, 5000, ESpellType::Instant, true, 0),
        spell(93, "exeta res", QT_TRID_NOOP("spell_name_exeta_res"), 3, 0, 20, TVocationSet{1}, 40, 2, 2, 0,
              std::nullopt, nullptr, 96, 2000, ESpellType::Instant, true, 0),
        spell(94, "adevo grav vita", QT_TRID_NOOP("spell_name_adevo_grav_vita"), 3, 0, 27, TVocationSet{4}, 600, 2, 2,
              0, std::nullopt, nullptr, 60, 2000, ESpellType::Rune, true, 5),
        spell(105, "exori gran", QT_TRID_NOOP("spell_name_exori_gran"), 1, 0, 90, TVocationSet{1}, 340, 6, 2, 0,
              std::nullopt, nullptr, 21, 7500, ESpellType::Instant, true, 0),
        spell(106, "exori mas", QT_TRID_NOOP("spell_name_exori_mas"), 1, 0, 33, TVocationSet{1}, 160, 8, 2, 0,
              std::nullopt, nullptr, 24, 1500, ESpellType::Instant, true, 0),
        spell(107, "exori hur", QT_TRID_NOOP("spell_name_exori_hur"), 1, 0, 28, TVocationSet{1}, 40, 6, 2, 0,
              std::nullopt, nullptr, 18, 1500, ESpellType::Instant, true, 0),
        spell(110, "exeta con", QT_TRID_NOOP("spell_name_exeta_con"), 3, 0, 45, TVocationSet{2}, 350, 2, 2, 0,
              std::nullopt, nullptr, 103, 2000, ESpellType::Instant, true, 3),
        spell(111, "exori con", QT_TRID_NOOP("spell_name_exori_con"), 1, 0, 23, TVocationSet{2}, 25, 2, 2, 0,
              std::nullopt, nullptr, 17, 1100, ESpellType::Instant, true, 0),
        spell(112, "exori frigo", QT_TRID_NOOP("spell_name_exori_frigo"), 1, 0, 15, TVocationSet{3, 4}, 20, 2, 2, 0,
              std::int32_t{4}, nullptr, 31, 800, ESpellType::Instant, true, 0),
        spell(113, "exori tera", QT_TRID_NOOP("spell_name_exori_tera"), 1, 0, 13, TVocationSet{3, 4}, 20, 2, 2, 0,
              std::int32_t{2}, nullptr, 34, 800, ESpellType::Instant, true, 0),
        spell(114, "adori frigo", QT_TRID_NOOP("spell_name_adori_frigo"), 3, 0, 28, TVocationSet{4}, 460, 2, 2, 0,
              std::int32_t{4}, nullptr, 74, 1700, ESpellType::Rune, true, 3),
        spell(115, "adori mas frigo", QT_TRID_NOOP("spell_name_adori_mas_frigo"), 3, 0, 30, TVocationSet{4}, 530, 2, 2,
              0, std::int32_t{4}, nullptr, 91, 1200, ESpellType::Rune, false, 3),
        spell(116, "adori mas tera", QT_TRID_NOOP("spell_name_adori_mas_tera"), 3, 0, 28, TVocationSet{4}, 430, 2, 2, 0,
              std::int32_t{2}, nullptr, 64, 1100, ESpellType::Rune, true, 3),
        spell(117, "adori mas vis", QT_TRID_NOOP("spell_name_adori_mas_vis"), 3, 0, 28, TVocationSet{3}, 430, 2, 2, 0,
              std::int32_t{3}, nullptr, 62, 1100, ESpellType::Rune, true, 3),
        spell(118, "exevo gran mas frigo", QT_TRID_NOOP("spell_name_exevo_gran_mas_frigo"), 1, 7, 60, TVocationSet{4},
              1050, 40, 4, 40, std::int32_t{4}, nullptr, 49, 8000, ESpellType::Instant, true, 0),
        spell(119, "exevo gran mas vis", QT_TRID_NOOP("spell_name_exevo_gran_mas_vis"), 1, 7, 55, TVocationSet{3}, 600,
              40, 4, 40, std::int32_t{3}, nullptr, 51, 6000, ESpellType::Instant, true, 0),
        spell(120, "exevo tera hur", QT_TRID_NOOP("spell_name_exevo_tera_hur"), 1, 0, 38, TVocationSet{4}, 170, 4, 2, 0,
              std::int32_t{2}, nullptr, 46, 2500, ESpellType::Instant, false, 0),
        spell(121, "exevo frigo hur", QT_TRID_NOOP("spell_name_exevo_frigo_hur"), 1, 0, 18, TVocationSet{4}, 25, 4, 2,
              0, std::int32_t{4}, nullptr, 44, 850, ESpellType::Instant, false, 0),
        spell(122, "exori san", QT_TRID_NOOP("spell_name_exori_san"), 1, 0, 40, TVocationSet{2}, 20, 2, 2, 0,
              std::int32_t{5}, nullptr, 38, 1800, ESpellType::Instant, true, 0),
        spell(123, "exura ico", QT_TRID_NOOP("spell_name_exura_ico"), 2, 0, 8, TVocationSet{1}, 40, 1, 1, 0,
              std::int32_t{7}, nullptr, 2, 0, ESpellType::Instant, false, 0),
        spell(124, "exevo mas san", QT_TRID_NOOP("spell_name_exevo_mas_san"), 1, 0, 50, TVocationSet{2}, 160, 4, 2, 0,
              std::int32_t{5}, nullptr, 39, 3000, ESpellType::Instant, true, 0),
        spell(125, "exura san", QT_TRID_NOOP("spell_name_exura_san"), 2, 0, 35, TVocationSet{2}, 160, 1, 1, 0,
              std::int32_t{7}, nullptr, 1, 3000, ESpellType::Instant, false, 0),
        spell(126, "utito mas sio", QT_TRID_NOOP("spell_name_utito_mas_sio"), 3, 0, 32, TVocationSet{1}, 0, 2, 2, 0,
              std::nullopt, nullptr, 119, 4000, ESpellType::Instant, true, 0),
        spell(127, "utamo mas sio", QT_TRID_NOOP("spell_name_utamo_mas_sio"), 3, 0, 32, TVocationSet{2}, 0, 2, 2, 0,
              std::nullopt, nullptr, 122, 4000, ESpellType::Instant, true, 0),
        spell(128, "utura mas sio", QT_TRID_NOOP("spell_name_utura_mas_sio"), 3, 0, 32, TVocationSet{4}, 0, 2, 2, 0,
              std::nullopt, nullptr, 125, 4000, ESpellType::Instant, true, 0),
        spell(129, "utori mas sio", QT_TRID_NOOP("spell_name_utori_mas_sio"), 3, 0, 32, TVocationSet{3}, 0, 2, 2, 0,
              std::nullopt, nullptr, 112, 4000, ESpellType::Instant, true, 0),
        spell(130, "adori san", QT_TRID_NOOP("spell_name_adori_san"), 3, 0, 27, TVocationSet{2}, 300, 2, 2, 0,
              std::int32_t{5}, nullptr, 75, 1600, ESpellType::Rune, true, 3),
        spell(131, "utani tempo hur", QT_TRID_NOOP("spell_name_utani_tempo_hur"), 3, 0, 25, TVocationSet{1}, 100, 2, 2,
              0, std::nullopt, nullptr, 97, 1300, ESpellType::Instant, true, 0),
        spell(132, "utamo tempo", QT_TRID_NOOP("spell_name_utamo_tempo"), 3, 7, 55, TVocationSet{1}, 200, 2, 2, 2,
              std::nullopt, nullptr, 121, 6000, ESpellType::Instant, true, 0),
        spell(133, "utito tempo", QT_TRID_NOOP("spell_name_utito_tempo"), 3, 7, 60, TVocationSet{1}, 290, 2, 2, 2,
              std::nullopt, nullptr, 95, 8000, ESpellType::Instant, true, 0),
        spell(134, "utamo tempo san", QT_TRID_NOOP("spell_name_utamo_tempo_san"), 3, 7, 55, TVocationSet{2}, 400, 10, 2,
              10, std::nullopt, nullptr, 118, 6000, ESpellType::Instant, true, 0),
        spell(135, "utito tempo san", QT_TRID_NOOP("spell_name_utito_tempo_san"), 3, 7, 60, TVocationSet{2}, 450, 10, 2,
              10, std::nullopt, nullptr, 120, 8000, ESpellType::Instant, true, 0),
        spell(138, "utori flam", QT_TRID_NOOP("spell_name_utori_flam"), 1, 0, 26, TVocationSet{3}, 30, 30, 2, 0,
              std::int32_t{1}, nullptr, 54, 1500, ESpellType::Instant, true, 0),
        spell(139, "utori mort", QT_TRID_NOOP("spell_name_utori_mort"), 1, 0, 75, TVocationSet{3}, 30, 40, 2, 0,
              std::int32_t{6}, nullptr, 53, 6000, ESpellType::Instant, true, 0),
        spell(140, "utori vis", QT_TRID_NOOP("spell_name_utori_vis"), 1, 0, 34, TVocationSet{3}, 30, 30, 2, 0,
              std::int32_t{3}, nullptr, 55, 2500, ESpellType::Instant, true, 0),
        spell(141, "utori kor", QT_TRID_NOOP("spell_name_utori_kor"), 1, 0, 40, TVocationSet{1}, 30, 30, 2, 0,
              std::nullopt, nullptr, 56, 2500, ESpellType::Instant, true, 0),
        spell(142, "utori pox", QT_TRID_NOOP("spell_name_utori_pox"), 1, 0, 50, TVocationSet{4}, 30, 40, 2, 0,
              std::int32_t{2}, nullptr, 57, 6000, ESpellType::Instant, true, 0),
        spell(143, "utori san", QT_TRID_NOOP("spell_name_utori_san"), 1, 0, 70, TVocationSet{2}, 30, 40, 2, 0,
              std::int32_t{5}, nullptr, 52, 7500, ESpellType::Instant, true, 0),
        spell(144, "exana kor", QT_TRID_NOOP("spell_name_exana_kor"), 2, 0, 45, TVocationSet{1, 4}, 30, 6, 1, 0,
              std::nullopt, nullptr, 11, 2500, ESpellType::Instant, true, 0),
        spell(145, "exana flam", QT_TRID_NOOP("spell_name_exana_flam"), 2, 0, 30, TVocationSet{4}, 30, 6, 1, 0,
              std::nullopt, nullptr, 12, 2000, ESpellType::Instant, true, 0),
        spell(146, "exana vis", QT_TRID_NOOP("spell_name_exana_vis"), 2, 0, 22, TVocationSet{4}, 30, 6, 1, 0,
              std::nullopt, nullptr, 13, 1000, ESpellType::Instant, true, 0),
        spell(147, "exana mort", QT_TRID_NOOP("spell_name_exana_mort"), 2, 0, 80, TVocationSet{2}, 40, 6, 1, 0,
              std::nullopt, nullptr, 10, 6000, ESpellType::Instant, true, 0),
        spell(148, "exori moe ico", QT_TRID_NOOP("spell_name_exori_moe_ico"), 1, 0, 16, TVocationSet{4}, 20, 2, 2, 0,
              std::nullopt, nullptr, 16, 800, ESpellType::Instant, true, 0),
        spell(149, "exori amp vis", QT_TRID_NOOP("spell_name_exori_amp_vis"), 1, 4, 55, TVocationSet{3}, 60, 8, 2, 8,
              std::int32_t{3}, nullptr, 50, 5000, ESpellType::Instant, true, 0),
        spell(150, "exori gran flam", QT_TRID_NOOP("spell_name_exori_gran_flam"), 1, 4, 70, TVocationSet{3}, 60, 8, 2,
              8, std::int32_t{1}, nullptr, 26, 6000, ESpellType::Instant, true, 0),
        spell(151, "exori gran vis", QT_TRID_NOOP("spell_name_exori_gran_vis"), 1, 4, 80, TVocationSet{3}, 60, 8, 2, 8,
              std::int32_t{3}, nullptr, 29, 7500, ESpellType::Instant, true, 0),
        spell(152, "exori gran frigo", QT_TRID_NOOP("spell_name_exori_gran_frigo"), 1, 4, 80, TVocationSet{4}, 60, 8, 2,
              8, std::int32_t{4}, nullptr, 32, 6000, ESpellType::Instant, true, 0),
        spell(153, "exori gran tera", QT_TRID_NOOP("spell_name_exori_gran_tera"), 1, 4, 70, TVocationSet{4}, 60, 8, 2,
              8, std::int32_t{2}, nullptr, 35, 6000, ESpellType::Instant, true, 0),
        spell(154, "exori max flam", QT_TRID_NOOP("spell_name_exori_max_flam"), 1, 8, 90, TVocationSet{3}, 100, 30, 4,
              30, std::int32_t{1}, nullptr, 27, 15000, ESpellType::Instant, true, 0),
        spell(155, "exori max vis", QT_TRID_NOOP("spell_name_exori_max_vis"), 1, 8, 100, TVocationSet{3}, 100, 30, 4,
              30, std::int32_t{3}, nullptr, 30, 15000, ESpellType::Instant, true, 0),
        spell(156, "exori max frigo", QT_TRID_NOOP("spell_name_exori_max_frigo"), 1, 8, 100, TVocationSet{4}, 100, 30,
              4, 30, std::int32_t{4}, nullptr, 33, 15000, ESpellType::Instant, true, 0),
        spell(157, "exori max tera", QT_TRID_NOOP("spell_name_exori_max_tera"), 1, 8, 90, TVocationSet{4}, 100, 30, 4,
              30, std::int32_t{2}, nullptr, 36, 15000, ESpellType::Instant, true, 0),
        spell(158, "exura gran ico", QT_TRID_NOOP("spell_name_exura_gran_ico"), 2, 0, 80, TVocationSet{1}, 200, 600, 1,
              0, std::int32_t{7}, nullptr, 3, 6000, ESpellType::Instant, true, 0),
        spell(159, "utura", QT_TRID_NOOP("spell_name_utura"), 2, 0, 50, TVocationSet{1, 2}, 75, 60, 1, 0, std::nullopt,
              nullptr, 14, 4000, ESpellType::Instant, true, 0),
        spell(160, "utura gran", QT_TRID_NOOP("spell_name_utura_gran"), 2, 0, 100, TVocationSet{1, 2}, 165, 60, 1, 0,
              std::nullopt, nullptr, 15, 10000, ESpellType::Instant, true, 0),
        spell(166, "exura dis", QT_TRID_NOOP("spell_name_exura_dis"), 2, 0, 1, emptyVocationSet(), 5, 1, 1, 0,
              std::int32_t{7}, nullptr, 127, 0, ESpellType::Instant, false, 0),
        spell(167, "exevo dis flam hur", QT_TRID_NOOP("spell_name_exevo_dis_flam_hur"), 1, 0, 1, emptyVocationSet(), 5,
              4, 2, 0, std::int32_t{1}, nullptr, 128, 0, ESpellType::Instant, false, 0),
        spell(168, "adori dis min vis", QT_TRID_NOOP("spell_name_adori_dis_min_vis"), 3, 0, 1, emptyVocationSet(), 5, 2,
              2, 0, std::int32_t{3}, nullptr, 129, 0, ESpellType::Rune, false, 0),
        spell(169, "exori min flam", QT_TRID_NOOP("spell_name_exori_min_flam"), 1, 0, 8, TVocationSet{3, 4}, 6, 2, 2, 0,
              std::int32_t{1}, nullptr, 126, 0, ESpellType::Instant, false, 0),
        spell(172, "exori infir tera", QT_TRID_NOOP("spell_name_exori_infir_tera"), 1, 0, 1, TVocationSet{4}, 6, 2, 2,
              0, std::int32_t{2}, nullptr, 136, 0, ESpellType::Instant, false, 0),
        spell(173, "exevo infir frigo hur", QT_TRID_NOOP("spell_name_exevo_infir_frigo_hur"), 1, 0, 1, TVocationSet{4},
              8, 4, 2, 0, std::int32_t{4}, nullptr, 135, 0, ESpellType::Instant, false, 0),
        spell(174, "exura infir", QT_TRID_NOOP("spell_name_exura_infir"), 2, 0, 1, TVocationSet{2, 3, 4}, 6, 1, 1, 0,
              std::int32_t{7}, nullptr, 133, 0, ESpellType::Instant, false, 0),
        spell(175, "exura infir ico", QT_TRID_NOOP("spell_name_exura_infir_ico"), 2, 0, 1, TVocationSet{1}, 10, 1, 1, 0,
              std::int32_t{7}, nullptr, 134, 0, ESpellType::Instant, false, 0),
        spell(176, "exevo infir con", QT_TRID_NOOP("spell_name_exevo_infir_con"), 3, 0, 1, TVocationSet{2}, 10, 2, 2, 0,
              std::nullopt, nullptr, 137, 0, ESpellType::Instant, false, 1),
        spell(177, "exori infir vis", QT_TRID_NOOP("spell_name_exori_infir_vis"), 1, 0, 1, TVocationSet{3}, 6, 2, 2, 0,
              std::int32_t{3}, nullptr, 132, 0, ESpellType::Instant, false, 0),
        spell(178, "exevo infir flam hur", QT_TRID_NOOP("spell_name_exevo_infir_flam_hur"), 1, 0, 1, TVocationSet{3}, 8,
              4, 2, 0, std::int32_t{1}, nullptr, 131, 0, ESpellType::Instant, false, 0),
        spell(194, "utevo gran res eq", QT_TRID_NOOP("spell_name_utevo_gran_res_eq"), 3, 0, 200, TVocationSet{1}, 1000,
              1800, 2, 0, std::nullopt, nullptr, 142, 50000, ESpellType::Instant, true, 0),
        spell(195, "utevo gran res sac", QT_TRID_NOOP("spell_name_utevo_gran_res_sac"), 3, 0, 200, TVocationSet{2},
              2000, 1800, 2, 0, std::nullopt, nullptr, 144, 50000, ESpellType::Instant, true, 0),
        spell(196, "utevo gran res ven", QT_TRID_NOOP("spell_name_utevo_gran_res_ven"), 3, 0, 200, TVocationSet{3},
              3000, 1800, 2, 0, std::nullopt, nullptr, 145, 50000, ESpellType::Instant, true, 0),
        spell(197, "utevo gran res dru", QT_TRID_NOOP("spell_name_utevo_gran_res_dru"), 3, 0, 200, TVocationSet{4},
              3000, 1800, 2, 0, std::nullopt, nullptr, 143, 50000, ESpellType::Instant, true, 0),
        spell(237, "exeta amp res", QT_TRID_NOOP("spell_name_exeta_amp_res"), 3, 0, 150, TVocationSet{1}, 80, 2, 2, 0,
              std::nullopt, nullptr, 111, 250000, ESpellType::Instant, true, 0),
        spell(238, "exana amp res", QT_TRID_NOOP("spell_name_exana_amp_res"), 3, 0, 250, TVocationSet{2}, 80, 16, 2, 0,
              std::nullopt, nullptr, 138, 250000, ESpellType::Instant, true, 0),
        spell(239, "exura med ico", QT_TRID_NOOP("spell_name_exura_med_ico"), 2, 0, 300, TVocationSet{1}, 90, 1, 1, 0,
              std::int32_t{7}, nullptr, 4, 500000, ESpellType::Instant, true, 0),
        spell(240, "exevo gran flam hur", QT_TRID_NOOP("spell_name_exevo_gran_flam_hur"), 1, 0, 38, TVocationSet{3},
              120, 4, 2, 0, std::int32_t{1}, nullptr, 102, 25000, ESpellType::Instant, true, 0),
        spell(241, "exura max vita", QT_TRID_NOOP("spell_name_exura_max_vita"), 2, 0, 300, TVocationSet{3, 4}, 260, 6,
              1, 0, std::int32_t{7}, nullptr, 107, 500000, ESpellType::Instant, true, 0),
        spell(242, "exura gran sio", QT_TRID_NOOP("spell_name_exura_gran_sio"), 2, 0, 275, TVocationSet{4}, 400, 60, 1,
              0, std::int32_t{7}, "\"Player Name\"", 106, 500000, ESpellType::Instant, true, 0),
        spell(243, "exori moe", QT_TRID_NOOP("spell_name_exori_moe"), 3, 6, 275, TVocationSet{3}, 400, 12, 2, 12,
              std::nullopt, nullptr, 109, 400000, ESpellType::Instant, true, 0),
        spell(244, "exori kor", QT_TRID_NOOP("spell_name_exori_kor"), 3, 6, 175, TVocationSet{3}, 300, 12, 2, 12,
              std::nullopt, nullptr, 110, 200000, ESpellType::Instant, true, 0),
        spell(245, "exana vita", QT_TRID_NOOP("spell_name_exana_vita"), 3, 0, 14, TVocationSet{3, 4}, 50, 2, 2, 0,
              std::nullopt, nullptr, 146, 450, ESpellType::Instant, true, 0),
        spell(248, "exiva moe res", QT_TRID_NOOP("spell_name_exiva_moe_res"), 3, 0, 25, allVocationsSet(), 20, 2, 2, 0,
              std::nullopt, nullptr, 147, 1000, ESpellType::Instant, false, 0),
        spell(258, "exevo tempo mas san", QT_TRID_NOOP("spell_name_exevo_tempo_mas_san"), 1, 0, 0, TVocationSet{2}, 160,
              26, 2, 0, std::nullopt, nullptr, 155, 0, ESpellType::Instant, true, 0),
        spell(260, "exevo max mort", QT_TRID_NOOP("spell_name_exevo_max_mort"), 1, 9, 0, TVocationSet{3}, 140, 10, 2, 6,
              std::int32_t{6}, nullptr, 157, 0, ESpellType::Instant, true, 0),
        spell(261, "exori amp kor", QT_TRID_NOOP("spell_name_exori_amp_kor"), 1, 0, 0, TVocationSet{1}, 225, 18, 2, 0,
              std::nullopt, nullptr, 152, 0, ESpellType::Instant, true, 0),
        spell(262, "exevo ulus tera", QT_TRID_NOOP("spell_name_exevo_ulus_tera"), 1, 10, 0, TVocationSet{4}, 230, 22, 2,
              22, std::nullopt, nullptr, 154, 0, ESpellType::Instant, true, 0),
        spell(263, "exevo ulus frigo", QT_TRID_NOOP("spell_name_exevo_ulus_frigo"), 1, 10, 0, TVocationSet{4}, 230, 22,
              2, 22, std::nullopt, nullptr, 153, 0, ESpellType::Instant, true, 0),
        spell(264, "uteta res eq", QT_TRID_NOOP("spell_name_uteta_res_eq"), 3, 0, 0, TVocationSet{1}, 800, 7200, 2, 0,
              std::nullopt, nullptr, 148, 0, ESpellType::Instant, true, 0),
        spell(265, "uteta res sac", QT_TRID_NOOP("spell_name_uteta_res_sac"), 3, 0, 0, TVocationSet{2}, 1500, 7200, 2,
              0, std::nullopt, nullptr, 150, 0, ESpellType::Instant, true, 0),
        spell(266, "uteta res ven", QT_TRID_NOOP("spell_name_uteta_res_ven"), 3, 0, 0, TVocationSet{3}, 2200, 7200, 2,
              0, std::nullopt, nullptr, 151, 0, ESpellType::Instant, true, 0),
        spell(267, "uteta res dru", QT_TRID_NOOP("spell_name_uteta_res_dru"), 3, 0, 0, TVocationSet{4}, 2200, 7200, 2,
              0, std::nullopt, nullptr, 149, 0, ESpellType::Instant, true, 0),
        spell(268, "utevo grav san", QT_TRID_NOOP("spell_name_utevo_grav_san"), 3, 0, 0, TVocationSet{2}, 500, 32, 2, 0,
              std::nullopt, nullptr, 158, 0, ESpellType::Instant, true, 0),
        spell(270, "exori infir con", QT_TRID_NOOP("spell_name_exori_infir_con"), 1, 0, 0, TVocationSet{2}, 6, 8, 2, 0,
              std::nullopt, nullptr, 159, 0, ESpellType::Instant, false, 0),
        spell(271, "exori infir min", QT_TRID_NOOP("spell_name_exori_infir_min"), 1, 0, 0, TVocationSet{1}, 6, 6, 2, 0,
              std::nullopt, nullptr, 160, 0, ESpellType::Instant, false, 0),
    };
    // The map sorts by key, so iteration is ascending even if a row is added out of place.
    // TSpellInfoIterator passes that order on to its users, and parseSpellFormula visits the
    // spells in it.
    std::map<ESpell, TSpellInfo> table;
    // A repeated key would keep its first row; there is none.
    for (const TSpellInfo& row : rows) {
        // The key is taken from the record itself, which ensures that looking up an identifier
        // gives a record with the same enumId. applyModifications relies on this, as it searches
        // by enumId and not by the key. A duplicate would be dropped without any error; the only
        // trace would be a spellCount one lower than the number of rows.
        table.emplace(row.enumId, row);
    }
    return table;
}

} // namespace

// Returns one shared set by reference, so callers can bind to it without a copy, and rows and the
// passive-ability table use the same definition. Changing it affects only the users of this
// function, such as spells 6, 10 and 20. Rows that list their vocations literally, like
// TVocationSet{2, 3, 4}, would have to be edited one by one.
const TVocationSet& allVocationsSet()
{
    // Being local to the function, the set is built on the first call. It is therefore ready even
    // when another static's initialiser asks for it, whatever order the source files are
    // initialised in.
    static const TVocationSet vocations{1, 2, 3, 4};
    return vocations;
}

// Used by spells 166, 167 and 168. The set holds no vocation at all, while a spell open to the
// four vocations lists 1 to 4 explicitly. Code that tests a vocation for membership finds none
// here, so an empty set must not be treated as the same thing as allVocationsSet.
const TVocationSet& emptyVocationSet()
{
    // Default construction leaves the set empty. Since it is const and shared by reference, nobody
    // can add to it later and so change what other callers see.
    static const TVocationSet vocations;
    return vocations;
}

// Compares the part of a record that concerns casting. Modified copies count as different: a spell
// whose cooldown was lowered from 2000 to 1500 ms is unequal to its table record, although both
// have the same identifier. The fields are listed by hand, so a field added to TCastableInfo has
// to be added here too, or records that differ only in it would compare equal.
bool operator==(const TCastableInfo& left, const TCastableInfo& right)
{
    // The && chain stops at the first difference, and the plain numbers at the front settle many
    // unequal pairs before the sets are compared. For damagetype, two empty optionals are equal,
    // and an empty one differs from any that holds a value.
    return left.groupPrimary == right.groupPrimary && left.groupSecondary == right.groupSecondary &&
           left.minimumCasterLevel == right.minimumCasterLevel && left.allowedVocations == right.allowedVocations &&
           left.manaCost == right.manaCost && left.cooldown == right.cooldown &&
           left.cooldownPrimaryGroup == right.cooldownPrimaryGroup &&
           left.cooldownSecondaryGroup == right.cooldownSecondaryGroup && left.damagetype == right.damagetype;
}

// Two records are equal only if the casting values and all the descriptive fields listed here
// agree. As the name is compared too, records built under different languages would differ even
// for the same spell. A field added to TSpellInfo needs a line here.
bool operator==(const TSpellInfo& left, const TSpellInfo& right)
{
    // The casts select the operator for TCastableInfo. Without them the comparison would choose
    // this same function again and recurse without end. Doing the base part first also means that
    // the strings are compared only when all the casting values match. The string comparisons are
    // case-sensitive, unlike the matching of spoken words, and a null hint equals an empty one, in
    // line with the isEmpty tests elsewhere.
    return static_cast<const TCastableInfo&>(left) == static_cast<const TCastableInfo&>(right) &&
           left.enumId == right.enumId && left.name == right.name && left.formulaRaw == right.formulaRaw &&
           left.parameterHints == right.parameterHints && left.iconIndex == right.iconIndex &&
           left.goldPrice == right.goldPrice && left.type == right.type && left.premiumOnly == right.premiumOnly &&
           left.soulPointsCost == right.soulPointsCost;
}

// The single access point to the table. It returns a const reference, so server modifications have
// to go onto copies, which the storage classes do. Because each call yields the same map,
// iterators from separate calls may be compared; the begin and end of TSpellInfoStorage depend on
// that, as does every loop over them. Callers should hold the reference and not copy the map,
// which would duplicate all records and their strings.
const std::map<ESpell, TSpellInfo>& spellDefinitions()
{
    // The language guarantees that this initialiser runs once, even if several threads make the
    // first call together; the others wait until the map is complete. That first call bears the
    // whole cost of building and translating, and later ones merely return the reference.
    static const std::map<ESpell, TSpellInfo> table = buildSpellTable();
    return table;
}

// Translates on every call, unlike the spell names, which are fixed when the table is built. After
// a change of language this text follows the new translator while stored names keep the old one.
QString spellTypeName(ESpellType type)
{
    // The switch has no default label, so a compiler with the matching warning enabled reports an
    // enumerator that lacks a case. Adding a spell type means adding a case and a translation
    // identifier.
    switch (type) {
    case ESpellType::Instant:
        // The identifier is a literal inside qtTrId, so the extraction tool finds it without the
        // QT_TRID_NOOP mark that the table rows need.
        return qtTrId("spelllist_spell_type_instant");
    case ESpellType::Rune:
        return qtTrId("spelllist_spell_type_rune");
    }
    // Reached only for a value without a case above, for instance a number cast to the
    // enumeration. The caller then gets an empty string and no error.
    return {};
}

} // namespace orvan::game
