/*
 * Checks the texts shown for the wheel's perks, gem mods and vessels, from single formatted values
 * up to whole descriptions. Most tests use a fixture that installs the real translation, so they
 * compare finished English wording; one test runs outside it and compares text ids instead. Some
 * texts hold a long and a short form joined by a separator, and the tests either match both or cut
 * out the first. Expected values come partly from literals and partly from the spell data or
 * simpler text functions, so a change in those functions can move both sides of a comparison.
 */
#include "skillwheel/perktexts.h"

#include "common/idtranslator.h"

#include "game/damagetypenames.h"
#include "spells/spellinfostorage.h"

#include "shared/text/numberformatting.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::skillwheel {
namespace {

namespace sw = ::skillwheel;
using F = EPerkValueFormat;

// Set during static initialisation, before a fixture installs its translator, so the separator
// can't depend on the loaded translation.
const QString separator = orvan::shared::multiStringSeparator();

// Returns the part before the first separator, or the whole text if there is none, so it also
// works on texts with a single form.
QString longForm(const QString& text)
{
    return text.section(separator, 0, 0);
}

// Gives each test its own translator, installed before the body runs and removed after it. Tests
// outside the fixture therefore don't see these translations.
class SkillWheelTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The macro must expand to a string literal, because QStringLiteral builds its data at
        // compile time. If loading fails, the assertion leaves SetUp and GoogleTest skips the test
        // body, so there is one clear failure instead of many wrong texts.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

private:
    // Installing a translator does not hand over ownership, so it lives in the fixture, which
    // outlasts the test body.
    QTranslator m_Translator;
};

// The formats differ in unit as well as in sign. PercentBonus takes whole percents, so 4 gives
// +4%, while the fraction, signed and plain percent formats take hundredths: 75 gives +0.75%, 150
// gives +1.5% and 3 gives 0.03%.
TEST_F(SkillWheelTexts, PerkValues)
{
    EXPECT_EQ(formatPerkValue(F::None, 5), "");
    EXPECT_EQ(formatPerkValue(F::PercentBonus, 4), "+4%");
    EXPECT_EQ(formatPerkValue(F::PercentBonusFraction, 0), "+0%");
    EXPECT_EQ(formatPerkValue(F::PercentBonusFraction, 75), "+0.75%");
    EXPECT_EQ(formatPerkValue(F::SignedPercent, 150), "+1.5%");
    EXPECT_EQ(formatPerkValue(F::SignedPercent, -50), "-0.5%");
    EXPECT_EQ(formatPerkValue(F::SignedPercent, 0), "0%") << "no sign for zero";
    EXPECT_EQ(formatPerkValue(F::Percent, 3), "0.03%");
    EXPECT_EQ(formatPerkValue(F::RomanNumeral, 4), "IV");
    // Only the first form is compared, so the test does not fix what may follow a separator.
    EXPECT_EQ(longForm(formatPerkValue(F::SignedNumber, 1)), "+1");
    // A format outside the enum gives a visible word, whereas None gives an empty text on purpose.
    EXPECT_EQ(formatPerkValue(static_cast<F>(9), 1), "Unknown");
    EXPECT_EQ(perkLevelName(2), "Stage 2");
    EXPECT_EQ(perkLevelName(4), "Unknown");
}

TEST_F(SkillWheelTexts, SmallPerks)
{
    // The arguments are the perk, the points and the vocation. Vocation 0 gets 3 hit points for
    // each point, so 10 points give 30.
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::HitPoints, 10, 0), "+30 Hit Points");
    // 1,000 points at 6 mana each also bring in the thousands separator.
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::Mana, 1000, 2), "+6,000 Mana");
    // Vocation 7 does not exist; the text then shows a bonus of 0 and does not throw.
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::Capacity, 3, 7), "+0 Capacity");
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::Mitigation, 0, 0), "0% Mitigation Multiplier");
    // Each point is worth 0.03%, so 10 give 0.30%. Two decimals are kept here, but zero is written
    // as a bare 0%.
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::Mitigation, 10, 0), "0.30% Mitigation Multiplier");
    EXPECT_EQ(smallPerkName(ESmallPerkType::HealthAndMana), "Unknown");
    // The combined perk has no name of its own, yet its effect text works: 2 points for vocation 1
    // give 2 × 2 hit points and 2 × 3 mana.
    EXPECT_EQ(smallPerkEffectText(ESmallPerkType::HealthAndMana, 2, 1), "+4 Hit Points<br>+6 Mana");
    EXPECT_EQ(smallPerkName(ESmallPerkType::Mitigation), "Mitigation Multiplier" + separator + "Mitigation");
    EXPECT_TRUE(smallPerkInfo(ESmallPerkType::Mitigation, 0).startsWith("The mitigation multiplier"));
    EXPECT_EQ(smallPerkInfo(ESmallPerkType::Mana, 1), "Each point grants:<br>+3 Mana");
}

TEST_F(SkillWheelTexts, MediumPerks)
{
    EXPECT_EQ(mediumPerkName(EMediumPerkType::ResistanceFire), "Fire Resistance");
    EXPECT_EQ(mediumPerkName(EMediumPerkType::ResistanceHolyDeath), "Holy/Death Resistance");
    EXPECT_EQ(mediumPerkName(EMediumPerkType::AugExoriGran), "Augmented Exori Gran" + separator + "Aug. Exori Gran");
    EXPECT_EQ(mediumPerkName(EMediumPerkType::VesselResonanceBottomLeft),
              "Vessel Resonance Bottom Left" + separator + "Resonance Bottom Left");
    // The grid's medium perks end at 40, so 41 is the first value without a perk.
    EXPECT_EQ(mediumPerkName(static_cast<EMediumPerkType>(41)), "Unknown");

    // Values on a wheel depend on which tiles are full, so every tile is filled first.
    sw::TSkillWheel wheel = sw::emptySkillWheel(0);
    for (int tile = 0; tile < sw::tileCount; ++tile)
        wheel.grid.points[tile] = wheel.configuration().getMaxPoints(tile);
    // A knight has four mana-leech tiles and four life-leech tiles.
    EXPECT_EQ(mediumPerkValueText(EMediumPerkType::ManaLeech, wheel), "+1.00%");
    // Four tiles of 0.75% each make 3.00%, as four of 0.25% make 1.00% for mana leech.
    EXPECT_EQ(mediumPerkValueText(EMediumPerkType::LifeLeech, wheel), "+3.00%");
    EXPECT_EQ(mediumPerkValueText(EMediumPerkType::AugExoriGran, wheel), "II");
    EXPECT_EQ(mediumPerkValueText(EMediumPerkType::ResistanceHolyDeath, wheel), "Unknown");
    // A kind outside the enum has an empty value, although its name is given as Unknown.
    EXPECT_EQ(mediumPerkValueText(static_cast<EMediumPerkType>(41), wheel), "");
    wheel.grid.points[19] = 0; // one mana-leech tile less
    // Three full tiles remain, and 3 × 0.25% is 0.75%.
    EXPECT_EQ(mediumPerkValueText(EMediumPerkType::ManaLeech, wheel), "+0.75%");

    EXPECT_EQ(mediumPerkTileLabel(EMediumPerkType::ResistanceIce), "+2% Ice Resistance");
    EXPECT_EQ(mediumPerkTileLabel(EMediumPerkType::ManaLeech), "+0.25% Mana Leech");
    EXPECT_EQ(mediumPerkTileLabel(EMediumPerkType::SkillBonusDistance), "+1 Distance Skill");
    // This perk covers two damage types and needs a line for each, so its label is not simply a
    // value followed by the perk's name.
    EXPECT_EQ(mediumPerkTileLabel(EMediumPerkType::ResistanceHolyDeath), "+1% Holy Resistance<br>+1% Death Resistance");
    // A perk without a value per tile shows its name alone.
    EXPECT_EQ(mediumPerkTileLabel(EMediumPerkType::HealingLink), "Healing Link");
    // Every perk with a per-tile value puts it before its name.
    const std::pair<EMediumPerkType, const char*> labels[] = {
        {EMediumPerkType::ResistanceFire, "+2%"},        {EMediumPerkType::ResistanceEnergy, "+2%"},
        {EMediumPerkType::ResistanceEarth, "+2%"},       {EMediumPerkType::LifeLeech, "+0.75%"},
        {EMediumPerkType::SkillBonusAxeClubSword, "+1"}, {EMediumPerkType::SkillBonusMagic, "+1"},
    };
    // The name is taken from mediumPerkName, so these rows check the value and the order of the
    // parts, and rewording a name does not break them.
    for (const auto& [kind, value] : labels)
        EXPECT_EQ(mediumPerkTileLabel(kind), QString::fromLatin1(value) + ' ' + mediumPerkName(kind))
            << static_cast<int>(kind);

    EXPECT_TRUE(mediumPerkDescription(EMediumPerkType::SkillBonusDistance).isEmpty());
    EXPECT_EQ(mediumPerkDescription(EMediumPerkType::SkillBonusAxeClubSword).size(), 1);
    EXPECT_EQ(mediumPerkDescription(EMediumPerkType::HealingLink),
              QStringList{"Healing a companion also heals you by 10% of the amount."});
    EXPECT_TRUE(mediumPerkDescription(static_cast<EMediumPerkType>(41)).isEmpty());
    // A resistance may cover more than one damage type, so the result is a list; a perk that is no
    // resistance gives an empty one.
    EXPECT_EQ(resistanceDamageTypes(EMediumPerkType::ResistanceHolyDeath), (QList<int>{5, 6}));
    EXPECT_TRUE(resistanceDamageTypes(EMediumPerkType::ManaLeech).isEmpty());
}

// Each large perk's value rows at level 2, in order, with C the cooldown of
// its spell in whole seconds.
TEST_F(SkillWheelTexts, LargePerkValueRows)
{
    // Reads the cooldown from the spell data, so a changed cooldown moves the expected rows along
    // with the text. A spell that is not found gives -1, which then shows up in the row of the
    // failure message.
    const auto c = [](int spell) {
        const auto info = game::TSpellInfoStorage::spellInfo(static_cast<game::ESpell>(spell));
        return info ? static_cast<int>(info->cooldown.count() / 1000) : -1;
    };
    // Builds the row with the same function as the description, markup included. The suffix is
    // joined to each number first, so the percent sign falls inside the coloured part.
    const auto row = [](int a, int b, int d, const char* suffix = "") {
        const QString s = QString::fromLatin1(suffix);
        return largePerkValuesText(QString::number(a) + s, QString::number(b) + s, QString::number(d) + s, 2);
    };
    const auto percents = [&](int a, int b, int d) { return row(a, b, d, "%"); };
    struct TCase
    {
        ELargePerkType kind;
        std::vector<QString> rows;
    };
    // The first number of a cooldown row comes from the spell and the steps down are fixed here.
    // The avatar's row is in minutes: 7,200 seconds / 60 is 120, then 90 and 60. Drain Body and
    // the other avatars are covered by the next test. The spaces around 1 and 3 keep those digits
    // from matching inside a longer number.
    const TCase cases[] = {
        {ELargePerkType::GiftOfLife, {percents(20, 25, 30)}},
        {ELargePerkType::ExecutionersThrow,
         {row(2, 3, 4), percents(100, 125, 150), row(c(261), c(261) - 4, c(261) - 8)}},
        {ELargePerkType::CombatMastery, {row(10, 20, 30), percents(4, 8, 12)}},
        {ELargePerkType::AvatarOfSteel, {percents(5, 10, 15), row(c(264) / 60, c(264) / 60 - 30, c(264) / 60 - 60)}},
        {ELargePerkType::DivineGrenade, {row(c(258), c(258) - 6, c(258) - 12)}},
        {ELargePerkType::DivineEmpowerment, {row(c(268), c(268) - 4, c(268) - 8), percents(8, 10, 12)}},
        {ELargePerkType::BeamMastery,
         {row(c(260), c(260) - 2, c(260) - 4), " 1 ", " 3 ", percents(10, 12, 14), percents(30, 36, 42)}},
        {ELargePerkType::TwinBursts, {percents(20, 40, 60), row(c(262), c(262) - 4, c(262) - 8)}},
        {ELargePerkType::BlessingOfTheGrove, {percents(6, 9, 12), percents(12, 18, 24)}},
    };
    // The rows (and plain numbers) in the order of their placeholders.
    for (const TCase& perk : cases) {
        const QString text = largePerkDescription(perk.kind, 2);
        // The search goes on from the end of the last match, so rows that are all present but in
        // the wrong order still fail.
        int from = 0;
        for (const QString& expected : perk.rows) {
            const int at = text.indexOf(expected, from);
            EXPECT_GE(at, 0) << static_cast<int>(perk.kind) << ": " << expected.toStdString() << " after " << from
                             << " in " << text.toStdString();
            // After a miss the position stays where it was, so the remaining rows are still
            // checked and reported.
            from = at < 0 ? from : at + expected.size();
        }
    }
}

TEST_F(SkillWheelTexts, LargePerks)
{
    const QString grey = "#3f3f3f";
    const QString white = "#ffffff";
    // Rebuilds the expected markup from three colours, so a case below needs to state only which
    // value is lit.
    const auto values = [](const QString& c1, const QString& c2, const QString& c3) {
        return QString("<font color=\"%1\">a</font> / <font color=\"%2\">b</font> / <font color=\"%3\">c</font>")
            .arg(c1, c2, c3);
    };
    EXPECT_EQ(largePerkValuesText("a", "b", "c", 0), values(grey, grey, grey));
    // Level 2 lights the second value alone; the first, already passed, stays grey. At level 0
    // none is lit.
    EXPECT_EQ(largePerkValuesText("a", "b", "c", 2), values(grey, white, grey));

    // Every avatar reads alike; spell 264's two hours give 120, 90, 60.
    const QString avatar = largePerkDescription(ELargePerkType::AvatarOfSteel, 1);
    for (ELargePerkType kind :
         {ELargePerkType::AvatarOfLight, ELargePerkType::AvatarOfStorm, ELargePerkType::AvatarOfNature})
        EXPECT_EQ(largePerkDescription(kind, 1), avatar);
    EXPECT_TRUE(avatar.contains(largePerkValuesText("120", "90", "60", 1))) << avatar.toStdString();
    // The angle brackets belong to the font tags around the value, so the whole value must match
    // and not just the end of a longer number.
    EXPECT_TRUE(largePerkDescription(ELargePerkType::DrainBody, 0).contains(">1.00%<"));
    EXPECT_TRUE(largePerkDescription(ELargePerkType::BlessingOfTheGrove, 3).contains(">24%<"));
    for (int kind = 0; kind < sw::largePerkTypeCount; ++kind) {
        const QString text = largePerkDescription(static_cast<ELargePerkType>(kind), 2);
        EXPECT_NE(text, "Unknown") << kind;
        // A percent sign followed by a digit is a placeholder that no argument filled. Ordinary
        // percent signs pass because no digit follows them.
        EXPECT_FALSE(text.contains(QRegularExpression("%[0-9]"))) << text.toStdString();
    }
    EXPECT_EQ(largePerkDescription(static_cast<ELargePerkType>(13), 1), "Unknown");
    EXPECT_EQ(largePerkName(ELargePerkType::DrainBody), "Drain Body");
    EXPECT_EQ(largePerkShortDescription(ELargePerkType::AvatarOfLight),
              largePerkShortDescription(ELargePerkType::AvatarOfNature));
    // The numbers in this sentence must agree with the thresholds of getLargePerkLevel, which
    // reaches levels 1, 2 and 3 at 250, 500 and 1,000 points.
    EXPECT_TRUE(largePerkUnlockInfo().contains("250, 500 and 1000"));
    EXPECT_TRUE(largePerkUnlockInfo().endsWith("<br><br>" + largePerkExtraDamageHealingInfo()));
}

// Each large perk's short description by its own id; the four avatars share
// one.
TEST(SkillWheelTextIds, EveryLargePerkHasItsShortDescription)
{
    using K = ELargePerkType;
    const std::pair<K, const char*> rows[] = {
        {K::GiftOfLife, "perk_description_short_GiftOfLife"},
        {K::ExecutionersThrow, "perk_description_short_ExecutionersThrow"},
        {K::CombatMastery, "perk_description_short_CombatMastery"},
        {K::AvatarOfSteel, "perk_description_short_AvatarOfVocation"},
        {K::DivineGrenade, "perk_description_short_DivineGrenade"},
        {K::DivineEmpowerment, "perk_description_short_DivineEmpowerment"},
        {K::AvatarOfLight, "perk_description_short_AvatarOfVocation"},
        {K::BeamMastery, "perk_description_short_BeamMastery"},
        {K::DrainBody, "perk_description_short_DrainBody"},
        {K::AvatarOfStorm, "perk_description_short_AvatarOfVocation"},
        {K::TwinBursts, "perk_description_short_TwinBursts"},
        {K::BlessingOfTheGrove, "perk_description_short_BlessingOfTheGrove"},
        {K::AvatarOfNature, "perk_description_short_AvatarOfVocation"},
    };
    // The key is the id, so the four avatar rows fall together and the 13 perks leave 10 entries.
    QHash<QString, int> ids;
    for (const auto& [kind, id] : rows)
        ids.insert(QString::fromLatin1(id), 0);
    // A named local, so that it lives through the loop below.
    const orvan::testsupport::TIdTranslator translator(ids);
    // The expected text is the id followed by an empty pair of brackets, so a perk wired to
    // another perk's text fails even where the English wording would look plausible.
    for (const auto& [kind, id] : rows)
        EXPECT_EQ(largePerkShortDescription(kind), QString::fromLatin1(id) + QStringLiteral("()"))
            << static_cast<int>(kind);
}

TEST_F(SkillWheelTexts, Augmentations)
{
    using A = EAugmentationEffect;
    // The arguments are the spell, the effect, its value and whether the short wording is wanted.
    // The noun follows the number: 1 takes the singular, 0 and 2 the plural.
    EXPECT_EQ(augmentationEffectText(237, A::ChainLength, 1, false), "+1 chain target");
    EXPECT_EQ(augmentationEffectText(237, A::ChainLength, 2, false), "+2 chain targets");
    EXPECT_EQ(augmentationEffectText(237, A::ChainLength, 0, false), "+0 chain targets");
    // The spell decides which skill the text names, so the same effect and value read differently
    // for another spell id.
    EXPECT_EQ(augmentationEffectText(135, A::SkillIncrease, 5, false), "distance fighting skill +5%");
    EXPECT_EQ(augmentationEffectText(134, A::SkillIncrease, 5, false), " skill +5%");
    // The same effect and value twice, to show that the flag changes the wording and not the
    // number.
    EXPECT_EQ(augmentationEffectText(240, A::CriticalDamage, 15, true), "+15% crit. damage");
    EXPECT_EQ(augmentationEffectText(240, A::CriticalDamage, 15, false), "+15% critical extra damage");
    EXPECT_EQ(augmentationEffectText(240, static_cast<A>(10), 15, false), "Unknown");
    // An unknown spell gives Unknown even though the effect itself is a known one.
    EXPECT_EQ(augmentationEffectText(9999, A::Cooldown, 2, false), "Unknown");

    const QStringList focus = augmentationDescription(EMediumPerkType::AugFocusSpells);
    // The size is asserted because the next lines index the list, and reading past its end would
    // be undefined.
    ASSERT_EQ(focus.size(), 2);
    EXPECT_EQ(focus[0], "more damage (for every focus spell)");
    EXPECT_TRUE(focus[1].startsWith("cooldown -4 s; "));
    const QStringList sharpshooter = augmentationDescription(EMediumPerkType::AugSharpshooter);
    EXPECT_TRUE(sharpshooter[0].startsWith("Sharpens your aim while it lasts: "));
    const auto lists = augmentationEffectLists(EMediumPerkType::AugExanaAmpRes);
    EXPECT_EQ(lists[0].size(), 1);
    EXPECT_EQ(lists[1].size(), 2);
    // A perk that augments no spell still gives a list that can be read; it is just empty.
    EXPECT_TRUE(augmentationEffectLists(EMediumPerkType::HealingLink)[0].isEmpty());
}

TEST_F(SkillWheelTexts, GemModsAndVessels)
{
    // No effects at all gives Unknown, so a caller that wants an empty text must check for that
    // case itself.
    EXPECT_EQ(bonusEffectsText({}, 0), "Unknown");
    // Two effects of one mod are joined by a newline, unlike the tile labels, which use a <br>
    // tag. Each keeps its own sign.
    EXPECT_EQ(bonusEffectsText(sw::getBasicModEffects(15), 0), "+3% Fire Resistance\n-2% Earth Resistance");
    EXPECT_EQ(bonusStatValueText(EBonusStat::FireResistance, 1.5), "+1.5%");
    // Mitigation keeps two decimals and has no plus sign, unlike the resistance above it.
    EXPECT_EQ(bonusStatValueText(EBonusStat::MitigationMultiplier, 0.5), "0.50%");
    // Hit points are cut to a whole number and not rounded: 12.9 gives 12.
    EXPECT_EQ(bonusStatValueText(EBonusStat::HitPoints, 12.9).section(separator, 0, 0), "+12");
    // Outside the enum the value is empty but the name is Unknown, the same split as for the
    // medium perks.
    EXPECT_EQ(bonusStatValueText(static_cast<EBonusStat>(13), 1), "");
    EXPECT_EQ(bonusStatName(static_cast<EBonusStat>(13), false), "Unknown");
    EXPECT_EQ(bonusStatName(EBonusStat::MitigationMultiplier, true), smallPerkName(ESmallPerkType::Mitigation));
    // Mana is a valid stat but no resistance, so it has no damage type to name, and no mitigation
    // text either.
    EXPECT_EQ(bonusStatDamageTypeName(EBonusStat::Mana), "Unknown");
    EXPECT_EQ(mitigationStatInfo(EBonusStat::Mana), "");

    EXPECT_EQ(supremeModDescription(0), "+0.25% Dodge");
    EXPECT_EQ(supremeModDescription(1), "+1.5% Critical Extra Damage");
    EXPECT_EQ(supremeModDescription(2), "+1.2% Life Leech");
    EXPECT_EQ(supremeModDescription(3), "+0.4% Mana Leech");
    EXPECT_EQ(supremeModDescription(22), "Executioner's Throw: +150 points towards its stages");
    EXPECT_EQ(supremeModDescription(45), "+8% crit. damage");
    // Goes through the whole table, so a newly added mod without a description or with a wrong
    // name line is caught here.
    for (int mod = 0; mod < sw::supremeModCount; ++mod) {
        const auto kind = sw::getSupremeModKind(mod);
        EXPECT_EQ(supremeModHasNameLine(mod),
                  kind == sw::ESupremeModKind::SpellAugmentation || kind == sw::ESupremeModKind::RevelationMastery);
        EXPECT_NE(supremeModDescription(mod), "Unknown") << mod;
    }
    // The first flag adds the perk's name and the second asks for the wording with alternatives.
    // Only with both set does this mod give a long and a short form.
    EXPECT_EQ(supremeModName(22, false, true), "Revelation Mastery");
    EXPECT_EQ(supremeModName(22, true, false), "Revelation Mastery Executioner's Throw");
    EXPECT_EQ(supremeModName(22, true, true),
              "Revelation Mastery Executioner's Throw" + separator + "Rev. Executioner's Throw");
    // The stage is cut to a whole number before it becomes a numeral, so 2.7 is stage II.
    EXPECT_EQ(supremeModValueText(4, 2.7), "II");
    // Each kind's value format: percents of a fraction, a stage numeral, or
    // a revelation mastery's signed number of points.
    const struct
    {
        // The index into the table of supreme mods; its kind decides how the value is formatted.
        int mod;
        double value;
        QString text;
    } values[] = {
        {0, 0.5, "+0.5%"},
        {1, 1.5, "+1.5%"},
        {2, 0.25, "+0.25%"},
        {3, 0.4, "+0.4%"},
        {4, 2.7, "II"},
        {5, 150, formatPerkValue(F::SignedNumber, 150)},
        {22, 275, formatPerkValue(F::SignedNumber, 275)},
    };
    for (const auto& row : values)
        EXPECT_EQ(supremeModValueText(row.mod, row.value), row.text) << row.mod;
    // The rows above take the expected signed numbers from formatPerkValue, so one result is also
    // fixed as plain text.
    EXPECT_EQ(longForm(supremeModValueText(22, 275)), "+275");
    // A spell augmentation's name: its short form alone, or the long and
    // the short form as alternatives.
    const auto augmented = game::TSpellInfoStorage::spellInfo(static_cast<game::ESpell>(260));
    // Asserted because the next lines read the name through this result, which would be invalid
    // without a spell.
    ASSERT_TRUE(augmented);
    // Built from the same translation and spell data as the code under test, which ties mod 45 to
    // spell 260 without fixing the wording.
    const QString shortName = qtTrId("perk_name_prefix_augmentation_short").arg(augmented->name);
    EXPECT_EQ(supremeModName(45, false, false), shortName);
    EXPECT_EQ(supremeModName(45, false, true),
              qtTrId("perk_name_prefix_augmentation").arg(augmented->name) + separator + shortName);
    // The resistances name their damage types in the stats' own order.
    const quint32 damageTypes[] = {0, 5, 6, 1, 2, 4, 3, 10, 9};
    for (int stat = 0; stat < 9; ++stat)
        EXPECT_EQ(bonusStatDamageTypeName(static_cast<EBonusStat>(stat)), game::damageTypeName(damageTypes[stat]))
            << stat;
    // Outside the table the texts answer without throwing.
    EXPECT_EQ(supremeModName(76, true, true), "Unknown");
    EXPECT_EQ(supremeModDescription(76), "Unknown");
    // The value text is empty outside the table, while the name and the description say Unknown.
    EXPECT_EQ(supremeModValueText(200, 1), "");
    EXPECT_FALSE(supremeModHasNameLine(76));

    // The flag chooses the plural wording and the number the state of the vessel.
    EXPECT_EQ(vesselActivationText(2, true), "vessels with two mods");
    EXPECT_EQ(vesselActivationText(0, false), "vessel closed");
    EXPECT_EQ(vesselActivationText(4, true), "Unknown");
    // Looks for unfilled placeholders, as for the large perks.
    EXPECT_FALSE(vesselGemBonusInformation().contains(QRegularExpression("%[0-9]")));
}

} // namespace
} // namespace orvan::skillwheel
