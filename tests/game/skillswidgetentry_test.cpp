// The value rows' texts, colours, bars and tooltips as the updater fills
// them from player data; the ids come back with their arguments through the
// id translator.
#include "game/skillswidgetentry.h"

#include "common/idtranslator.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "shared/experience/experiencetracking.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace orvan::game;
using orvan::testsupport::TIdTranslator;

namespace {

// Player data whose speed breakdown and base capacity a test sets.
class TTestPlayerData : public TPlayerData
{
public:
    // Returns the field as set, so a test chooses the speed numbers directly instead of having
    // them derived from other player data.
    TPlayerSpeedInfo getSpeedInfo() const override { return m_Speed; }
    TPlayerSpeedInfo m_Speed;
};

// The hourly and the per-minute figure are separate fields and neither is computed from the other.
// A test that wants a consistent rate must set both, such as 6000 and 100.
class TFixedPerHour : public orvan::cyclopedia::IExperiencePerHourProvider
{
public:
    double getExperiencePerHour() const override { return m_PerHour; }
    double getExperiencePerMinute() const override { return m_PerMinute; }
    double m_PerHour = 0;
    double m_PerMinute = 0;
};

class TFixedPremium : public IPremiumStatusProvider
{
public:
    bool isPremium() const override { return m_bPremium; }
    bool m_bPremium = false;
};

// One object is both the player data and the statistics provider. The updater is given only the
// player data pointer, so this is how the statistics reach it.
class TCombatStatistics : public TPlayerData, public ICombatStatisticsProvider
{
public:
    qint64 cleavePercent() const override { return 7; }
    qint64 magicShieldFlatBonus() const override { return 0; }
    qint64 magicShieldPercentBonus() const override { return 3; }
    // Only range 2 has extra damage, so a row that asked for a neighbouring range would show 0
    // instead of 1,500.
    qint64 perfectShotExtraDamage(int range) const override { return range == 2 ? 1500 : 0; }
    qint64 damageReflection() const override { return 4; }
};

// Every combat statistic its own value; one perfect-shot range none.
class TDistinctCombatStatistics : public TPlayerData, public ICombatStatisticsProvider
{
public:
    qint64 cleavePercent() const override { return 7; }
    qint64 magicShieldFlatBonus() const override { return 1200; }
    qint64 magicShieldPercentBonus() const override { return 3; }
    // The range can be read back from the result: 1 gives 1005, 5 gives 5005. A row asking for the
    // wrong range therefore shows a wrong number. Range 4 gives 0 to cover the hidden row.
    qint64 perfectShotExtraDamage(int range) const override { return range == 4 ? 0 : 1000 * range + 5; }
    qint64 damageReflection() const override { return 4321; }
};

// Maps each text id to its number of arguments, which the translator then prints in parentheses
// after the id. An id listed with 0 comes back with empty parentheses, as in "capacity()", while
// one that is not listed, such as "hit_points", comes back bare. A new text with arguments needs
// an entry here before its numbers can be checked.
QHash<QString, int> placeholderCounts()
{
    return {{"skill_progress_tooltip", 1},
            {"skill_progress_tooltip_almost_there", 0},
            {"exp_to_levelup_tooltip", 1},
            {"exp_to_levelup_progress_tooltip", 3},
            {"time_hours_and_minutes", 2},
            {"time_minutes_and_seconds", 2},
            {"no_stamina_left_tooltip", 0},
            {"stamina_left_malus_tooltip", 1},
            {"stamina_left_tooltip", 1},
            {"stamina_left_premium_tooltip", 1},
            {"xp_gain_default_tooltip", 2},
            {"xp_gain_lowlevel_tooltip", 1},
            {"xp_gain_storeboost_paused_tooltip", 1},
            {"xp_gain_storeboost_running_tooltip", 2},
            {"xp_gain_hunting_bonus_tooltip", 2},
            {"xp_gain_hunting_malus_tooltip", 1},
            {"loyalty_bonus", 3},
            {"x_of_y_foos_left_tooltips", 3},
            {"capacity", 0},
            {"onslaught_tooltip", 1},
            {"crit_damage_tooltip", 2},
            {"life_leech_tooltip", 1},
            {"special_magic_skillboost_caption", 0},
            {"special_magic_skillboost_element", 3},
            {"food_tooltip", 1},
            {"food_hungry_tooltip", 0},
            {"cleave_percent_tooltip", 1},
            {"magic_shield_capacity_tooltip", 2},
            {"perfect_shot_extra_damage_tooltip", 2},
            {"subentry_prefix", 1},
            {"perfect_shot_range_extra_damage", 1},
            {"damage_reflection_tooltip", 1},
            {"offline_training_left_tooltip", 1}};
}

TEST(RemainingExperience, ForALevel)
{
    // The result is the level's total minus the experience already held, and it stops at 0. For
    // level 8 that is 4200 - 4100 = 100; for level 2 with 150 points, already past the 100 needed,
    // it is 0 and not a wrapped unsigned number.
    EXPECT_EQ(remainingExperienceForLevel(1, 0), 0U);
    EXPECT_EQ(remainingExperienceForLevel(2, 0), 100U);
    EXPECT_EQ(remainingExperienceForLevel(2, 150), 0U);
    EXPECT_EQ(remainingExperienceForLevel(8, 0), 4200U);
    EXPECT_EQ(remainingExperienceForLevel(8, 4100), 100U);
}

} // namespace

// The fixture and the updater share the same provider objects. A test changes a provider and calls
// update again on an existing row to see the transition, or calls updated() for a row with no
// earlier state.
class SkillsWidgetEntryUpdater : public ::testing::Test
{
protected:
    SkillsWidgetEntryUpdater()
    {
        // The updater holds this object through its own pointer. A test that puts other player
        // data into the updater must set values on that object, since changes to m_pPlayerData no
        // longer reach the rows.
        m_Updater.pPlayerData = m_pPlayerData;
        m_Updater.pExperiencePerHour = m_pPerHour;
        m_Updater.pPremiumStatus = m_pPremium;
        m_Updater.pChangeTracker = std::make_shared<orvan::shared::TExperienceGainChangeTracker>();
        // Makes skill tooltips show the remaining progress with two decimals, as in 54.50. The
        // whole-percent form is covered by the one test that switches this off.
        m_Updater.preciseProgressTooltip = true;
    }

    // Each call builds a new row, so nothing such as a change highlight carries over from an
    // earlier call. The change tracker belongs to the updater and does keep its state between
    // calls.
    std::unique_ptr<TSkillsWidgetEntryData> updated(int type)
    {
        auto pRow = std::make_unique<TSkillsWidgetEntryData>(type, TSkillsWidgetEntryData::NONE);
        m_Updater.update(*pRow);
        return pRow;
    }

    // Declared first, so the translator is built before the other members and destroyed after
    // them.
    TIdTranslator m_Translator{placeholderCounts()};
    std::shared_ptr<TTestPlayerData> m_pPlayerData = std::make_shared<TTestPlayerData>();
    std::shared_ptr<TFixedPerHour> m_pPerHour = std::make_shared<TFixedPerHour>();
    std::shared_ptr<TFixedPremium> m_pPremium = std::make_shared<TFixedPremium>();
    TSkillsWidgetEntryUpdater m_Updater;
};

// Every plain row's caption by its type number; the experience row carries
// its short form behind U+009C for a label that must elide, sub-entries
// their prefix, and each perfect-shot row its own range.
TEST_F(SkillsWidgetEntryUpdater, EveryRowTypeHasItsCaption)
{
    // The experience caption is written as three adjacent literals because a hex escape takes in
    // every hex digit that follows: "\x9C" directly before "experience" would swallow the first
    // "e". The two bytes C2 9C are the UTF-8 form of U+009C. Types 5 and 38 stand for numbers
    // without a row of their own and give the placeholder caption.
    const std::pair<int, const char*> rows[] = {
        {1, "experience"
            "\xC2\x9C"
            "experience_short"},
        {2, "level"},
        {3, "experience_gain"},
        {4, "magic_level"},
        {6, "hit_points"},
        {7, "mana"},
        {8, "speed"},
        {9, "capacity()"},
        {10, "shielding"},
        {11, "distance_fighting"},
        {12, "club_fighting"},
        {13, "sword_fighting"},
        {14, "axe_fighting"},
        {15, "fist_fighting"},
        {16, "fishing"},
        {17, "food"},
        {18, "soul_points"},
        {19, "stamina"},
        {20, "offline_training"},
        {21, "subentry_prefix(skill_chance)"},
        {22, "subentry_prefix(critical_extra_damage)"},
        {23, "life_leech"},
        {24, "mana_leech"},
        {25, "onslaught_caption"},
        {26, "ruse_caption"},
        {27, "momentum_caption"},
        {28, "transcendence_caption"},
        {29, "cleave_percent"},
        {30, "subentry_prefix(magic_shield_capacity_flat_bonus)"},
        {31, "subentry_prefix(magic_shield_capacity_percent_bonus)"},
        {32, "subentry_prefix(perfect_shot_range_extra_damage(1))"},
        {33, "subentry_prefix(perfect_shot_range_extra_damage(2))"},
        {34, "subentry_prefix(perfect_shot_range_extra_damage(3))"},
        {35, "subentry_prefix(perfect_shot_range_extra_damage(4))"},
        {36, "subentry_prefix(perfect_shot_range_extra_damage(5))"},
        {37, "damage_reflection_amount"},
        {5, "dummy_unknown"},
        {38, "dummy_unknown"},
    };
    // Each caption is checked twice, from the static lookup and from a constructed row, so the two
    // cannot drift apart.
    for (const auto& [type, caption] : rows) {
        EXPECT_EQ(TSkillsWidgetEntryData::captionForType(type), QString::fromUtf8(caption)) << type;
        EXPECT_EQ(TSkillsWidgetEntryData(type, TSkillsWidgetEntryData::NONE).caption(), QString::fromUtf8(caption))
            << type;
    }
}

TEST_F(SkillsWidgetEntryUpdater, DoesNothingWithoutItsProviders)
{
    // Each pass leaves out one provider: 0 the player data, 1 the experience rate, 2 the change
    // tracker.
    for (int missing = 0; missing < 3; ++missing) {
        // Resetting a pointer in this copy leaves m_Updater complete for the next pass and for the
        // check after the loop.
        TSkillsWidgetEntryUpdater updater = m_Updater;
        if (missing == 0)
            updater.pPlayerData.reset();
        else if (missing == 1)
            updater.pExperiencePerHour.reset();
        else
            updater.pChangeTracker.reset();
        TSkillsWidgetEntryData row(skillsrow::hitpoints, TSkillsWidgetEntryData::NONE);
        // The row signals when a value changes, so a count of 0 shows that update returned before
        // writing anything new.
        QSignalSpy changed(&row, &TSkillsWidgetEntryData::changed);
        updater.update(row);
        EXPECT_EQ(changed.count(), 0) << missing;
    }
    // Without the premium status the row is still filled.
    m_Updater.pPremiumStatus.reset();
    // Set after the premium pointer was dropped: that provider is optional, unlike the three
    // above.
    m_pPlayerData->setHitpoints(1234);
    m_pPlayerData->setMaxHitpoints(2000);
    EXPECT_EQ(updated(skillsrow::hitpoints)->valueString(), "1,234");
}

TEST_F(SkillsWidgetEntryUpdater, ExperienceTooltipNeedsAPerHourFigure)
{
    // The next level's total minus the held experience gives 6,400 - 4,000 = 2,400 to go. The bar
    // takes the level percent instead, 40 / 100 = 0.4, and does not depend on the experience
    // figure.
    m_pPlayerData->setLevel(8);
    m_pPlayerData->setExperience(4000);
    m_pPlayerData->setLevelPercent(40);
    // Level 9 needs 6,400 experience.
    auto pRow = updated(skillsrow::experience);
    EXPECT_EQ(pRow->valueString(), "4,000");
    // The hourly figure is still 0, so the tooltip leaves out the rate and the time.
    EXPECT_EQ(pRow->tooltip(), "exp_to_levelup_tooltip(2,400)");
    EXPECT_DOUBLE_EQ(pRow->progressBarValue(), 0.4);
    EXPECT_EQ(pRow->progressBarColor(), QColor(192, 0, 0));

    // An hourly figure above 0 selects the long tooltip. It does so even here, where the
    // per-minute figure is below 1 and the time reads 0 hours 0 minutes.
    m_pPerHour->m_PerHour = 30;
    m_pPerHour->m_PerMinute = 0.5;
    m_Updater.update(*pRow);
    EXPECT_EQ(pRow->tooltip(), "exp_to_levelup_progress_tooltip(2,400,30,time_hours_and_minutes(0,0))");

    // 2,400 points at 100 a minute take 24 minutes, hence (0,24). The commas in 2,400 and 6,000
    // are thousands separators, so the expected text holds three arguments, not five.
    m_pPerHour->m_PerHour = 6000;
    m_pPerHour->m_PerMinute = 100;
    m_Updater.update(*pRow);
    EXPECT_EQ(pRow->tooltip(), "exp_to_levelup_progress_tooltip(2,400,6,000,time_hours_and_minutes(0,24))");

    // Past the next level's figure nothing more is needed.
    m_pPlayerData->setExperience(1000000);
    // The level is still 8, so its target stays 6,400 and one million points leave 0 to go.
    // Clearing the hourly figure also brings back the short tooltip on a row that last had the
    // long one.
    m_pPerHour->m_PerHour = 0;
    m_Updater.update(*pRow);
    EXPECT_EQ(pRow->tooltip(), "exp_to_levelup_tooltip(0)");
}

TEST_F(SkillsWidgetEntryUpdater, StaminaBands)
{
    struct TCase
    {
        quint32 minutes;
        QString tooltip;
        QColor colour;
    };
    // The cases sit on both sides of each limit. 14 hours, 840 minutes, still belongs to the red
    // band and 841 to the orange one; 39 hours, 2340 minutes, is still orange and 2341 is green.
    // Moving a limit by one minute breaks a row here.
    const std::vector<TCase> cases = {
        {0, "no_stamina_left_tooltip()", QColor(255, 0, 0)},
        {840, "stamina_left_malus_tooltip(time_hours_and_minutes(14,0))", QColor(255, 0, 0)},
        {841, "stamina_left_tooltip(time_hours_and_minutes(14,1))", QColor(192, 96, 0)},
        {2340, "stamina_left_tooltip(time_hours_and_minutes(39,0))", QColor(192, 96, 0)},
        {2341, "stamina_left_premium_tooltip(time_hours_and_minutes(39,1))", QColor(0, 255, 0)},
    };
    for (const TCase& c : cases) {
        m_pPlayerData->setStaminaMinutes(c.minutes);
        auto pRow = updated(skillsrow::stamina);
        EXPECT_EQ(pRow->tooltip(), c.tooltip) << c.minutes;
        EXPECT_EQ(pRow->progressBarColor(), c.colour) << c.minutes;
        // The bar is full at 2520 minutes, which is 42 hours.
        EXPECT_DOUBLE_EQ(pRow->progressBarValue(), c.minutes / 2520.0);
    }
    m_pPlayerData->setStaminaMinutes(2520);
    EXPECT_EQ(updated(skillsrow::stamina)->valueString(), "42:00");
}

TEST_F(SkillsWidgetEntryUpdater, ExperienceGainColoursAndTheFirstBlink)
{
    struct TCase
    {
        TExperienceGainInfo gain;
        QString value;
        TSkillsWidgetEntryData::EValueColorType colour;
    };
    // The expected value is the sum of the first three numbers times the fourth: (1.0 + 0.5 + 0.0)
    // * 1.0 gives 150%, and 0.7 * 0.75 gives 52.5%. The colour follows from comparing that product
    // with 100%: above is positive, below is negative, exactly 100% is default, and 0% has a
    // colour of its own.
    const std::vector<TCase> cases = {
        {{1.0, 0.0, 0.0, 1.0}, "100%", TSkillsWidgetEntryData::DEFAULT},
        {{1.0, 0.5, 0.0, 1.0}, "150%", TSkillsWidgetEntryData::MODIFIER_POSITIVE},
        {{0.5, 0.0, 0.0, 1.0}, "50%", TSkillsWidgetEntryData::MODIFIER_NEGATIVE},
        {{0.0, 0.0, 0.0, 1.0}, "0%", TSkillsWidgetEntryData::MODIFIER_ZERO},
        // The server's hundredths as doubles: the products' binary noise is not shown.
        {{0.7, 0.0, 0.0, 1.5}, "105%", TSkillsWidgetEntryData::MODIFIER_POSITIVE},
        {{0.6, 0.0, 0.0, 0.75}, "45%", TSkillsWidgetEntryData::MODIFIER_NEGATIVE},
        {{0.8, 0.0, 0.0, 1.5}, "120%", TSkillsWidgetEntryData::MODIFIER_POSITIVE},
        {{0.7, 0.0, 0.0, 0.75}, "52.5%", TSkillsWidgetEntryData::MODIFIER_NEGATIVE},
    };
    for (const TCase& c : cases) {
        m_pPlayerData->setExperienceGainInfo(c.gain);
        auto pRow = updated(skillsrow::experienceGain);
        EXPECT_EQ(pRow->valueString(), c.value);
        EXPECT_EQ(pRow->valueStringColor(), c.colour) << c.value.toStdString();
    }

    // A fresh tracker starts at 0: the first non-zero gain blinks, the same
    // gain again clears the highlight.
    m_Updater.pChangeTracker = std::make_shared<orvan::shared::TExperienceGainChangeTracker>();
    // The loop has already passed gains through the fixture's tracker, so only the new one can
    // show the step from 0 to 100%.
    m_pPlayerData->setExperienceGainInfo({1.0, 0.0, 0.0, 1.0});
    auto pRow = updated(skillsrow::experienceGain);
    EXPECT_TRUE(pRow->changeHighlight());
    // Uses the same row, because a new one would have no highlight to clear.
    m_Updater.update(*pRow);
    EXPECT_FALSE(pRow->changeHighlight());
    // With this tracker even the jump from 100% to 200% is not highlighted. Blinking is switched
    // off by such an object and not by an empty pointer, since update does nothing at all without
    // a tracker.
    m_Updater.pChangeTracker = std::make_shared<orvan::shared::TNullExperienceGainChangeTracker>();
    m_pPlayerData->setExperienceGainInfo({2.0, 0.0, 0.0, 1.0});
    m_Updater.update(*pRow);
    EXPECT_FALSE(pRow->changeHighlight());
}

TEST_F(SkillsWidgetEntryUpdater, ExperienceGainTooltipParts)
{
    struct TCase
    {
        // The second number yields the low-level part and the third the store boost part, both in
        // percent: 0.5 reads as 50. The fourth yields the hunting part as a plain factor, a bonus
        // above 1 and a malus below it; at exactly 1 the part is left out.
        TExperienceGainInfo gain;
        // Time left with a boost of 0 is told as paused. With a boost running, the time is rounded
        // up to whole minutes, so 61 seconds read 00:02.
        qint64 boostSeconds;
        // In minutes. The hunting bonus lasts while stamina is above 39 hours, so 2400 - 2340 = 60
        // minutes read 01:00.
        quint32 stamina;
        // Affects only the time shown for the hunting bonus: the same 2400 minutes read 01:00 with
        // premium and 00:00 without, while the factor 1.5 stays.
        bool premium;
        QString tooltip;
    };
    const std::vector<TCase> cases = {
        {{1.0, 0.0, 0.0, 1.0}, 0, 0, false, "xp_gain_default_tooltip(100,100)"},
        {{1.0, 0.5, 0.0, 1.0}, 0, 0, false, "xp_gain_default_tooltip(150,100)xp_gain_lowlevel_tooltip(50)"},
        {{1.0, 0.0, 0.0, 1.0}, 3600, 0, false, "xp_gain_default_tooltip(100,100)xp_gain_storeboost_paused_tooltip(0)"},
        {{1.0, 0.0, 0.5, 1.0},
         61,
         0,
         false,
         "xp_gain_default_tooltip(150,100)xp_gain_storeboost_running_tooltip(50,00:02)"},
        {{1.0, 0.0, 0.0, 1.5},
         0,
         2400,
         true,
         "xp_gain_default_tooltip(150,100)xp_gain_hunting_bonus_tooltip(1.5,01:00)"},
        {{1.0, 0.0, 0.0, 1.5},
         0,
         2400,
         false,
         "xp_gain_default_tooltip(150,100)xp_gain_hunting_bonus_tooltip(1.5,00:00)"},
        {{1.0, 0.0, 0.0, 0.5}, 0, 0, false, "xp_gain_default_tooltip(50,100)xp_gain_hunting_malus_tooltip(0.5)"},
    };
    for (const TCase& c : cases) {
        // The providers live through the whole loop, so all four inputs are set on each pass.
        // Leaving one out would carry the previous row's value into this tooltip.
        m_pPlayerData->setExperienceGainInfo(c.gain);
        m_pPlayerData->setExperienceBoostTimeLeft(std::chrono::seconds(c.boostSeconds));
        m_pPlayerData->setStaminaMinutes(c.stamina);
        m_pPremium->m_bPremium = c.premium;
        EXPECT_EQ(updated(skillsrow::experienceGain)->tooltip(), c.tooltip);
    }
}

TEST_F(SkillsWidgetEntryUpdater, SpeedBreakdownAndCapacity)
{
    // When the first three numbers are equal there is nothing to break down, so the tooltip stays
    // empty and the colour is the default.
    m_pPlayerData->m_Speed = {200, 200, 200, 0.0};
    auto pSpeed = updated(skillsrow::speed);
    EXPECT_EQ(pSpeed->tooltip(), "");
    EXPECT_EQ(pSpeed->valueStringColor(), TSkillsWidgetEntryData::DEFAULT);
    // The total 220 is told as the base 200 plus two steps of 10, from 200 to 210 and from 210 to
    // 220, one of them as the loyalty part. A total above the base also turns the colour positive.
    m_pPlayerData->m_Speed = {220, 200, 210, 0.0};
    m_Updater.update(*pSpeed);
    EXPECT_EQ(pSpeed->tooltip(), "220 = 200 +10loyalty_bonus(+,10,)");
    EXPECT_EQ(pSpeed->valueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);

    m_pPlayerData->setFreeCapacity(0);
    // Capacities are set in hundredths of what is shown: 50000 reads 500, and with a base of 40000
    // the tooltip tells 400 +100.
    m_pPlayerData->setTotalCapacity(50000);
    m_pPlayerData->setBaseCapacity(40000);
    auto pCapacity = updated(skillsrow::capacity);
    // No free capacity takes precedence: the total is above the base here, which alone would give
    // the positive colour.
    EXPECT_EQ(pCapacity->valueStringColor(), TSkillsWidgetEntryData::MODIFIER_ZERO);
    EXPECT_EQ(pCapacity->tooltip(), "500 = 400 +100\nx_of_y_foos_left_tooltips(0,500,capacity())");
    // 1234.56 is cut to 1,234 and not rounded up to 1,235.
    m_pPlayerData->setFreeCapacity(123456);
    m_Updater.update(*pCapacity);
    EXPECT_EQ(pCapacity->valueString(), "1,234");
    EXPECT_EQ(pCapacity->valueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    // With the base equal to the total, the breakdown line and the positive colour both go and
    // only the line with the free capacity is left.
    m_pPlayerData->setBaseCapacity(50000);
    m_Updater.update(*pCapacity);
    EXPECT_EQ(pCapacity->valueStringColor(), TSkillsWidgetEntryData::DEFAULT);
    EXPECT_EQ(pCapacity->tooltip(), "x_of_y_foos_left_tooltips(1,234,500,capacity())");
}

TEST_F(SkillsWidgetEntryUpdater, CombatRecordsAndPercentageSkills)
{
    auto pOnslaught = updated(skillsrow::onslaught);
    // Without a record the row is hidden, and the first non-zero one brings the same row back.
    EXPECT_FALSE(pOnslaught->entryVisible());
    m_pPlayerData->setOnslaught({12.5, 0, 0, 0});
    m_Updater.update(*pOnslaught);
    EXPECT_TRUE(pOnslaught->entryVisible());
    EXPECT_EQ(pOnslaught->valueString(), "12.50%");
    EXPECT_EQ(pOnslaught->tooltip(), "onslaught_tooltip(12.50)");
    EXPECT_EQ(pOnslaught->valueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);

    auto pCritical = updated(skillsrow::criticalHitChance);
    // An unset skill reads "0%" without decimals, while a set one has two, as in 3.50%.
    EXPECT_EQ(pCritical->valueString(), "0%");
    m_pPlayerData->setSkill(skillsrow::criticalHitChance, 3.5, 3.5, 3.5, 0);
    // The chance row's tooltip also tells the extra damage, which is a skill of its own, so both
    // have to be set before the update.
    m_pPlayerData->setSkill(skillsrow::criticalHitExtraDamage, 10, 10, 10, 0);
    m_Updater.update(*pCritical);
    EXPECT_EQ(pCritical->valueString(), "3.50%");
    EXPECT_EQ(pCritical->tooltip(), "crit_damage_tooltip(3.50,10.00)");
    // The value 2 is below its base of 4, hence the negative colour. The tooltip tells the current
    // value, not the base.
    m_pPlayerData->setSkill(skillsrow::lifeLeech, 2, 4, 4, 0);
    auto pLeech = updated(skillsrow::lifeLeech);
    EXPECT_EQ(pLeech->tooltip(), "life_leech_tooltip(2.00)");
    EXPECT_EQ(pLeech->valueStringColor(), TSkillsWidgetEntryData::MODIFIER_NEGATIVE);
}

TEST_F(SkillsWidgetEntryUpdater, MagicLevelTooltipWithAndWithoutBoosts)
{
    // The arguments are the current value, the base, the value between them used for the
    // breakdown, and the progress in percent. From 45.5 the tooltip tells the remainder, 100 -
    // 45.5 = 54.50, and the bar the progress itself, 0.455.
    m_pPlayerData->setSkill(skillsrow::magicLevel, 12, 10, 11, 45.5);
    auto pRow = updated(skillsrow::magicLevel);
    EXPECT_EQ(pRow->valueString(), "12");
    EXPECT_EQ(pRow->tooltip(), "12 = 10 +1loyalty_bonus(+,1,)\nskill_progress_tooltip(54.50)");
    EXPECT_EQ(pRow->iconSource(), "image://skills-icons/3");
    EXPECT_EQ(pRow->progressBarColor(), QColor(0, 192, 0));
    EXPECT_DOUBLE_EQ(pRow->progressBarValue(), 0.455);
    // An empty line introduces the boost part, so without boosts there must be none. The split
    // below relies on the same separator.
    EXPECT_FALSE(pRow->tooltip().contains("\n\n"));

    m_pPlayerData->setSpecialMagicSkillBoosts({{1, 2}, {3, -1}});
    m_Updater.update(*pRow);
    const QStringList parts = pRow->tooltip().split("\n\n");
    ASSERT_EQ(parts.size(), 2);
    const QStringList lines = parts[1].split('\n');
    // One caption line and one line for each of the two boosts.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "special_magic_skillboost_caption()");
    // Only the start and the end are compared, which leaves the element's name open. A positive
    // boost passes its plus sign as a separate argument; a negative one passes an empty sign,
    // because the number already has its minus.
    EXPECT_TRUE(lines[1].startsWith("special_magic_skillboost_element(") && lines[1].endsWith(",+,2)"));
    EXPECT_TRUE(lines[2].endsWith(",,-1)"));
    // Other skills never carry the boost part.
    m_pPlayerData->setSkill(skillsrow::shielding, 30, 30, 30, 0);
    // The boosts set above are still in the player data, so their absence here depends on the
    // row's type alone. Progress 0 leaves 100.00 to go, and three equal skill values give no
    // breakdown.
    EXPECT_EQ(updated(skillsrow::shielding)->tooltip(), "skill_progress_tooltip(100.00)");
}

// Without the precise tooltip the remaining progress is told in whole
// percents, and the last percent as almost there.
TEST_F(SkillsWidgetEntryUpdater, TheProgressTooltipInWholePercentsSaysAlmostThereAtTheEnd)
{
    m_Updater.preciseProgressTooltip = false;
    const struct
    {
        // The remainder is rounded to the nearest whole number: 100 - 45.6 = 54.4 gives 54 and 100
        // - 45.4 = 54.6 gives 55. The last percent is decided before rounding: 99 leaves exactly 1
        // and is still told as a number, while 99.01 leaves 0.99, which rounding alone would also
        // show as 1.
        double progress;
        QString tooltip;
    } cases[] = {
        {45.6, "skill_progress_tooltip(54)"},
        {45.4, "skill_progress_tooltip(55)"},
        {0, "skill_progress_tooltip(100)"},
        {99, "skill_progress_tooltip(1)"},
        {99.01, "skill_progress_tooltip_almost_there()"},
        {99.99, "skill_progress_tooltip_almost_there()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        m_pPlayerData->setSkill(skillsrow::shielding, 30, 30, 30, c.progress);
        EXPECT_EQ(updated(skillsrow::shielding)->tooltip(), c.tooltip);
    }
}

TEST_F(SkillsWidgetEntryUpdater, FoodAndLevel)
{
    auto pFood = updated(skillsrow::food);
    // A food time of 0, as in new player data, gives the hungry text instead of a time.
    EXPECT_EQ(pFood->tooltip(), "food_hungry_tooltip()");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The value shows hours and minutes, 01:02,
    // while the tooltip counts whole minutes and seconds, 62 and 5.
    m_pPlayerData->setFoodTime(std::chrono::seconds(3725));
    m_Updater.update(*pFood);
    EXPECT_EQ(pFood->valueString(), "01:02");
    EXPECT_EQ(pFood->tooltip(), "food_tooltip(time_minutes_and_seconds(62,5))");

    m_pPlayerData->setLevel(1234);
    m_pPlayerData->setLevelPercent(25);
    auto pLevel = updated(skillsrow::level);
    EXPECT_EQ(pLevel->valueString(), "1,234");
    // The level row tells the remainder, 100 - 25 = 75, without decimals even though the precise
    // tooltip is switched on.
    EXPECT_EQ(pLevel->tooltip(), "skill_progress_tooltip(75)");
}

// The value rows no other test here fills: hit points and mana with their
// maximum, soul points without a tooltip, offline training with its bar of
// twelve hours; types 0 and 5 leave their row as it was.
TEST_F(SkillsWidgetEntryUpdater, HitPointsManaSoulAndOfflineTrainingRows)
{
    m_pPlayerData->setHitpoints(4321);
    m_pPlayerData->setMaxHitpoints(5432);
    m_pPlayerData->setMana(2345);
    m_pPlayerData->setMaxMana(3456);
    m_pPlayerData->setSoulpoints(201);
    m_pPlayerData->setOfflineTrainingTime(std::chrono::minutes(185));
    const struct
    {
        // Given as plain numbers, so the test also notices when a row's type number moves. Numbers
        // without a value row can be listed in the same table.
        int type;
        const char* value;
        const char* tooltip;
        // Stays 0 for hit points and mana although both have a maximum, because the updater sets
        // no bar value for them. Offline training fills 185 of 720 minutes.
        double progress;
    } rows[] = {
        {6, "4,321", "x_of_y_foos_left_tooltips(4,321,5,432,hit_points)", 0.0},
        {7, "2,345", "x_of_y_foos_left_tooltips(2,345,3,456,mana)", 0.0},
        {18, "201", "", 0.0},
        {20, "03:05", "offline_training_left_tooltip(time_hours_and_minutes(3,5))", 185 / 720.0},
        {0, "", "", 0.0},
        {5, "", "", 0.0},
    };
    for (const auto& row : rows) {
        const auto pRow = updated(row.type);
        EXPECT_EQ(pRow->valueString(), QString::fromLatin1(row.value)) << row.type;
        EXPECT_EQ(pRow->tooltip(), QString::fromLatin1(row.tooltip)) << row.type;
        EXPECT_DOUBLE_EQ(pRow->progressBarValue(), row.progress) << row.type;
    }
    EXPECT_EQ(updated(20)->progressBarColor(), QColor(192, 0, 0));
}

TEST_F(SkillsWidgetEntryUpdater, CombatStatisticsOnlyFromTheirProvider)
{
    auto pRow = updated(skillsrow::cleave);
    // Plain player data offers no combat statistics. The row then keeps its initial state, visible
    // and without text, and is not hidden as it would be for a statistic of 0.
    EXPECT_TRUE(pRow->entryVisible());
    EXPECT_EQ(pRow->valueString(), "");

    auto pStatistics = std::make_shared<TCombatStatistics>();
    // Swaps the object behind the updater while the row stays, so the text that appears next comes
    // from the new provider.
    m_Updater.pPlayerData = pStatistics;
    m_Updater.update(*pRow);
    EXPECT_EQ(pRow->valueString(), "7%");
    EXPECT_EQ(pRow->tooltip(), "cleave_percent_tooltip(7)");
    // The flat bonus is 0, which hides its own row. It is still named in the percent row's
    // tooltip, which tells both numbers.
    EXPECT_FALSE(updated(skillsrow::magicShieldFlatBonus)->entryVisible());
    EXPECT_EQ(updated(skillsrow::magicShieldPercentBonus)->tooltip(), "magic_shield_capacity_tooltip(0,3)");
    // The perfect-shot types are consecutive, so range 1 plus 1 is the row for range 2. The range
    // inside the tooltip and the caption is derived from that distance.
    auto pShot = updated(skillsrow::perfectShotRange1 + 1);
    EXPECT_EQ(pShot->valueString(), "+1,500");
    EXPECT_EQ(pShot->tooltip(), "perfect_shot_extra_damage_tooltip(1,500,2)");
    EXPECT_EQ(pShot->caption(), "subentry_prefix(perfect_shot_range_extra_damage(2))");
}

// Each combat statistics row: its value text, its tooltip with its numbers
// in order, and shown only when its statistic is not 0.
TEST_F(SkillsWidgetEntryUpdater, EveryCombatStatisticsRowHasItsTextTooltipAndVisibility)
{
    m_Updater.pPlayerData = std::make_shared<TDistinctCombatStatistics>();
    const struct
    {
        // Types 30 and 31 show one bonus each but share a tooltip with both, the flat one first.
        // Types 32 to 36 stand for ranges 1 to 5.
        int type;
        const char* value;
        const char* tooltip;
        // Hiding does not skip the filling: range 4 has no extra damage and still gets "+0" and
        // its tooltip.
        bool visible;
    } rows[] = {
        {29, "7%", "cleave_percent_tooltip(7)", true},
        {30, "1,200", "magic_shield_capacity_tooltip(1,200,3)", true},
        {31, "3%", "magic_shield_capacity_tooltip(1,200,3)", true},
        {32, "+1,005", "perfect_shot_extra_damage_tooltip(1,005,1)", true},
        {33, "+2,005", "perfect_shot_extra_damage_tooltip(2,005,2)", true},
        {34, "+3,005", "perfect_shot_extra_damage_tooltip(3,005,3)", true},
        {35, "+0", "perfect_shot_extra_damage_tooltip(0,4)", false},
        {36, "+5,005", "perfect_shot_extra_damage_tooltip(5,005,5)", true},
        {37, "4,321", "damage_reflection_tooltip(4,321)", true},
    };
    for (const auto& row : rows) {
        const auto pRow = updated(row.type);
        EXPECT_EQ(pRow->valueString(), QString::fromLatin1(row.value)) << row.type;
        EXPECT_EQ(pRow->tooltip(), QString::fromLatin1(row.tooltip)) << row.type;
        EXPECT_EQ(pRow->entryVisible(), row.visible) << row.type;
    }
}

// Runs without the fixture and its translator, so it compares only ids that come back without
// arguments.
TEST(SkillsWidgetEntryData, NotifiesOnlyOnChangeAndShowsBarsOfItsTypes)
{
    TSkillsWidgetEntryData row(skillsrow::magicLevel, TSkillsWidgetEntryData::NONE);
    QSignalSpy changed(&row, &TSkillsWidgetEntryData::changed);
    EXPECT_FALSE(row.progressBarVisible());
    // Each setter is called twice with the same value and only the first call of each pair
    // signals, which makes two signals from four calls.
    row.setProgressBarShown(true);
    row.setProgressBarShown(true);
    row.setValueString("1");
    row.setValueString("1");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(row.progressBarVisible());

    TSkillsWidgetEntryData mana(skillsrow::mana, TSkillsWidgetEntryData::NONE);
    // The type has the last word: a mana row shows no bar even when it is switched on.
    mana.setProgressBarShown(true);
    EXPECT_FALSE(mana.progressBarVisible());
    EXPECT_EQ(TSkillsWidgetEntryData::captionForType(5), "dummy_unknown");
    EXPECT_EQ(TSkillsWidgetEntryData::captionForType(99), "dummy_unknown");
    // With the second argument CAPTION the same type is a heading with a text of its own, not the
    // chance value's caption.
    EXPECT_EQ(TSkillsWidgetEntryData(skillsrow::criticalHitChance, TSkillsWidgetEntryData::CAPTION).caption(),
              "critical_hit_caption:");
    // A type without an icon gives an empty source, not an image address with an invalid number.
    EXPECT_EQ(skillIconSource(skillsrow::level), "");
    EXPECT_EQ(skillIconSource(skillsrow::fistFighting), "image://skills-icons/0");
}
