// A player-data change whose values are all the same as before, through the
// skills widget's 32 rows (its updater) and the status bar's nine entries
// (experience and eight skills), against building the same texts with the
// same formatters into plain strings.
//  - "changed_per_pass": the rows' and entries' changed signals per pass; the
//    goal is 0. "bar_changed_per_pass": the status bar's share of them.
//  - The goal for the time: at most 1.5 x BM_SkillsAndStatusBarPlainTexts.
#include "game/skillswidgetentry.h"
#include "shared/experience/experiencetracking.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "sidebarwidgets/skillswidgetcontroller.h"
#include "support/charactersession.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orvan;
using game::TSkillsWidgetEntryData;
namespace row = game::skillsrow;

// The order decides the levels that fillPlayerData hands out, from magic level at 17 up to fishing
// at 66.
constexpr int weaponSkills[] = {row::magicLevel,    row::shielding,   row::distanceFighting, row::clubFighting,
                                row::swordFighting, row::axeFighting, row::fistFighting,     row::fishing};

// A character with ordinary values and no boost, hunting factor or combat
// bonuses, so that every row takes its common path.
void fillPlayerData(game::TPlayerData& data)
{
    data.setLevel(187);
    data.setExperience(106'512'345);
    data.setLevelPercent(42);
    data.setHitpoints(1'020);
    data.setMaxHitpoints(1'145);
    data.setMana(4'870);
    data.setMaxMana(5'350);
    data.setSoulpoints(100);
    // Current and base speed are equal, as are total and base capacity below, so neither row has a
    // bonus to break down.
    data.setSpeedInfo(298, 298);
    // Capacities are stored in hundredths of what the row shows: 187,500 becomes 1,875 after the
    // division in buildRowTexts.
    data.setFreeCapacity(187'500);
    data.setTotalCapacity(229'000);
    data.setBaseCapacity(229'000);
    data.setStaminaMinutes(2'460);
    // 754 seconds are 12 minutes and 34 seconds, so both places of the food tooltip get a value
    // other than zero.
    data.setFoodTime(std::chrono::seconds(754));
    data.setOfflineTrainingTime(std::chrono::minutes(600));
    double level = 10;
    for (const int type : weaponSkills) {
        // Raised before use, so the first skill gets 17 and the eighth 10 + 8 x 7 = 66. Passing
        // the same level three times leaves no difference between them that would count as a
        // bonus.
        level += 7;
        data.setSkill(type, level, level, level, 37.25);
    }
}

struct TFixture
{
    // The order counts: the translator is installed before any text is built, and the player data
    // is filled before the status bar gets the session. A constructor can't skip a benchmark, so a
    // failed load is just recorded in textsLoaded for the caller to check.
    TFixture()
    {
        textsLoaded = catalogue.load(QStringLiteral(ORVAN_TRANSLATION_FILE));
        QCoreApplication::installTranslator(&catalogue);
        fillPlayerData(*pSession->playerData);
        // The updater and the session share one player data object. That way the signal sent to
        // the status bar and the values read for the rows belong together.
        updater.pPlayerData = pSession->playerData;
        updater.pExperiencePerHour = std::make_shared<orvan::shared::TNullExperiencePerHourProvider>();
        updater.pChangeTracker = std::make_shared<orvan::shared::TExperienceGainChangeTracker>();
        // The rows come from the widget's own layout, so this bench follows any change to it, and
        // the check for 32 rows then reports that the goal needs another look.
        for (const auto& [type, separator] : gamewindow::TSkillsWidgetController::rowLayout())
            rows.push_back(std::make_unique<TSkillsWidgetEntryData>(type, separator));
        bar.setGameSession(pSession);
        for (const auto progress : {game::EStatusbarProgress::Experience, game::EStatusbarProgress::MagicLevel,
                                    game::EStatusbarProgress::AxeFighting, game::EStatusbarProgress::ClubFighting,
                                    game::EStatusbarProgress::DistanceFighting, game::EStatusbarProgress::FistFighting,
                                    game::EStatusbarProgress::Shielding, game::EStatusbarProgress::SwordFighting,
                                    game::EStatusbarProgress::Fishing})
            pSession->m_pStatusbar->setShowsProgress(progress, true);
    }

    // The application holds a plain pointer to the translator. Removing it here, while the member
    // still exists, also keeps catalogues from piling up when the next benchmark builds its own
    // fixture.
    ~TFixture() { QCoreApplication::removeTranslator(&catalogue); }

    // The real texts, so that the arguments fill their places.
    QTranslator catalogue;
    bool textsLoaded = false;
    // Must stay above pSession, whose initializer uses the path; it is also destroyed later, so
    // the folder outlives the session.
    QTemporaryDir base;
    std::shared_ptr<gamewindow::test::TCharacterSession> pSession =
        std::make_shared<gamewindow::test::TCharacterSession>(base.path());
    game::TSkillsWidgetEntryUpdater updater;
    std::vector<std::unique_ptr<TSkillsWidgetEntryData>> rows;
    // Declared last and so destroyed first, while the session it was given is still alive.
    gamewindow::TStatusBarController bar{nullptr};
};

void BM_SkillsAndStatusBarUnchangedPlayerData(benchmark::State& state)
{
    TFixture fixture;
    std::vector<TSkillsWidgetEntryData*> entries;
    // A null or foreign object is left out instead of being dereferenced, and the count of entries
    // below then reveals the gap.
    if (auto* pXp = qobject_cast<TSkillsWidgetEntryData*>(fixture.bar.xpSkill()))
        entries.push_back(pXp);
    // With the experience entry before and the remaining entry after, this list has to supply
    // seven to reach the nine.
    for (QObject* pObject : fixture.bar.skillList())
        entries.push_back(static_cast<TSkillsWidgetEntryData*>(pObject));
    if (auto* pRemaining = qobject_cast<TSkillsWidgetEntryData*>(fixture.bar.remainingSkill()))
        entries.push_back(pRemaining);
    // With fewer rows or entries the pass would do less work than the plain texts it is compared
    // with, and the ratio would mean nothing.
    if (!fixture.textsLoaded || fixture.rows.size() != 32 || entries.size() != 9) {
        state.SkipWithError("no English texts, or the skills widget has no 32 rows or the status bar no nine entries");
        return;
    }
    std::size_t rowsChanged = 0;
    std::size_t barChanged = 0;
    // Connected before the first pass, so the filling is counted as well; the snapshots taken
    // after the two warm-up passes remove it again.
    for (const auto& pRow : fixture.rows)
        QObject::connect(pRow.get(), &TSkillsWidgetEntryData::changed, [&] { ++rowsChanged; });
    for (TSkillsWidgetEntryData* pEntry : entries)
        QObject::connect(pEntry, &TSkillsWidgetEntryData::changed, [&] { ++barChanged; });
    // Sends the signal without setting a value, which is exactly the case to measure: everything
    // is recomputed and nothing differs.
    const auto pass = [&] {
        // The status bar follows the signal directly; the widget's refresh
        // runs its updater over every row.
        emit fixture.pSession->playerData->playerDataChanged();
        for (const auto& pRow : fixture.rows)
            fixture.updater.update(*pRow);
    };
    // The first pass fills the rows and lights the experience gain's change
    // highlight; the second turns the highlight off again.
    pass();
    pass();
    // From here on each further signal is a change reported for unchanged data.
    const std::size_t rowsBefore = rowsChanged;
    const std::size_t barBefore = barChanged;
    std::size_t passes = 0;
    for (auto _ : state) {
        pass();
        ++passes;
    }
    const auto perPass = [&](std::size_t count) {
        return passes ? static_cast<double>(count) / static_cast<double>(passes) : 0.0;
    };
    // The counters only grow, so the unsigned differences can't wrap. For example 40 - 32 row
    // signals and 12 - 9 bar signals give 11 in all, and 11 over 11 passes gives 1.0.
    state.counters["changed_per_pass"] = perPass(rowsChanged - rowsBefore + barChanged - barBefore);
    state.counters["bar_changed_per_pass"] = perPass(barChanged - barBefore);
}
BENCHMARK(BM_SkillsAndStatusBarUnchangedPlayerData)->Unit(benchmark::kMicrosecond);

// Plain strings in the place of an entry's properties, with no comparison and no signals. Fields
// that a row type has no text for stay empty.
struct TPlainTexts
{
    QString value;
    QString additional;
    QString tooltip;
    QString icon;
    QString iconTooltip;
};

// Takes a 64-bit number so that the unsigned 32-bit values of the player data fit without a change
// of sign.
QString englishNumber(qint64 number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

QString englishDecimal(double value, int decimals)
{
    // Static, so the locale is made on the first call and its cost does not return with every row.
    static const QLocale english(QLocale::English);
    return english.toString(value, 'f', decimals);
}

// The texts the updater builds for a row of this type, with its formatters.
void buildRowTexts(const game::IPlayerDataProvider& data, int type, TPlainTexts& out)
{
    // The output is not cleared first. That works because the caller keeps one output per row and
    // the row's type stays the same, so each pass overwrites the same fields.
    const orvan::shared::TNullExperiencePerHourProvider perHour;
    switch (type) {
    case row::experience: {
        const game::TSkillDisplayValues values = game::experienceDisplayValues(data, perHour);
        out.value = values.valueText;
        out.tooltip = values.tooltip;
        return;
    }
    case row::level:
        out.value = englishNumber(data.getLevel());
        // Shows what is left of the level: 42 percent done gives 58. The shortest format writes
        // whole numbers without decimals.
        out.tooltip = qtTrId("skill_progress_tooltip")
                          .arg(QString::number(100 - data.getLevelPercent(), 'g', QLocale::FloatingPointShortest));
        return;
    case row::experienceGain: {
        const game::TExperienceGainInfo& gain = data.getExperienceGainInfo();
        // The bonuses are added to the base rate and the hunting factor multiplies the sum: rates
        // of 1.0, 0 and 0.5 with a factor of 1 give 150.
        const double percentage = (gain.baseRate + gain.lowLevelBonus + gain.storeBoostRate) * gain.huntingFactor * 100;
        const QString text = QString::number(percentage, 'g', QLocale::FloatingPointShortest);
        out.value = text + QLatin1Char('%');
        // Adding 0.5 before the cut to int rounds to the nearest percent; a double of 0.29 times
        // 100 lies just under 29 and would otherwise become 28.
        out.tooltip = qtTrId("xp_gain_default_tooltip").arg(text).arg(int(gain.baseRate * 100 + 0.5));
        return;
    }
    case row::hitpoints:
    case row::mana: {
        // Both rows share one layout and differ in the two numbers and the name. The arguments go
        // in with a single arg() call, so a percent sign in one of them can't be taken for a place
        // marker.
        const bool hitpoints = type == row::hitpoints;
        const quint32 current = hitpoints ? data.getHitpoints() : data.getMana();
        const quint32 maximum = hitpoints ? data.getMaxHitpoints() : data.getMaxMana();
        out.value = englishNumber(current);
        out.tooltip =
            qtTrId("x_of_y_foos_left_tooltips")
                .arg(englishNumber(current), englishNumber(maximum), qtTrId(hitpoints ? "hit_points" : "mana"));
        return;
    }
    case row::soulPoints:
        out.value = englishNumber(data.getSoulpoints());
        return;
    case row::capacity: {
        const quint32 free = data.getFreeCapacity();
        const quint32 total = data.getTotalCapacity();
        const quint32 capacityBase = data.getBaseCapacity();
        // Integer division drops the hundredths: 187,500 and 187,599 both show 1,875.
        out.value = englishNumber(free / 100);
        const QString line = qtTrId("x_of_y_foos_left_tooltips")
                                 .arg(englishNumber(free / 100), englishNumber(total / 100), qtTrId("capacity"));
        // All three numbers are divided first, so the breakdown uses the same unit as the line
        // below it, here 2,290 for total and base alike.
        const QString breakdown = game::baseValueBreakdownText(
            game::TBaseValueTriple<quint32>{total / 100, capacityBase / 100, capacityBase / 100}, {});
        // The breakdown may be empty, and then the line stands alone without a leading line break.
        out.tooltip = breakdown.isEmpty() ? line : QStringLiteral("%1\n%2").arg(breakdown, line);
        return;
    }
    case row::speed: {
        const game::TPlayerSpeedInfo speed = data.getSpeedInfo();
        out.value = englishNumber(speed.currentSpeed);
        out.tooltip = game::baseValueBreakdownText(
            game::TBaseValueTriple<quint16>{speed.currentSpeed, speed.baseSpeed, speed.baseSpeedAgain}, QString());
        return;
    }
    case row::food: {
        const qint64 seconds = data.getFoodTime().count();
        out.value = orvan::shared::formatSecondsAsHoursAndMinutes(seconds);
        // The tooltip is made of two texts: the inner one takes 754 / 60 = 12 and 754 % 60 = 34,
        // and the outer one takes the result.
        out.tooltip =
            qtTrId("food_tooltip").arg(qtTrId("time_minutes_and_seconds").arg(seconds / 60).arg(seconds % 60));
        return;
    }
    case row::stamina: {
        // The count stays in minutes for both formatters: 2,460 of them are 41 hours.
        const auto minutes = int(data.getStaminaMinutes());
        out.value = orvan::shared::formatSecondsAsMinutesAndSeconds(minutes);
        out.tooltip = qtTrId("stamina_left_premium_tooltip").arg(orvan::shared::formatHoursAndMinutesText(minutes));
        return;
    }
    case row::offlineTraining: {
        // Minutes again, here 600 or 10 hours, narrowed to int from the duration's count.
        const auto minutes = int(data.getOfflineTrainingTime().count());
        out.value = orvan::shared::formatSecondsAsMinutesAndSeconds(minutes);
        out.tooltip = qtTrId("offline_training_left_tooltip").arg(orvan::shared::formatHoursAndMinutesText(minutes));
        return;
    }
    case row::criticalHitChance:
    case row::criticalHitExtraDamage:
    case row::lifeLeech:
    case row::manaLeech: {
        // An exact zero is written without decimals, anything else with two: 0 gives "0" and 1.5
        // gives "1.50".
        const auto percentText = [](double value) { return englishDecimal(value, value == 0.0 ? 0 : 2); };
        out.value = percentText(data.getSkill(type).level) + QLatin1Char('%');
        // A leech row names its own value in the tooltip, while the two critical hit rows share
        // one tooltip that holds both chance and extra damage, whichever of them is being built.
        if (type == row::lifeLeech || type == row::manaLeech)
            out.tooltip = qtTrId(type == row::lifeLeech ? "life_leech_tooltip" : "mana_leech_tooltip")
                              .arg(percentText(data.getSkill(type).level));
        else
            out.tooltip = qtTrId("crit_damage_tooltip")
                              .arg(percentText(data.getSkill(row::criticalHitChance).level),
                                   percentText(data.getSkill(row::criticalHitExtraDamage).level));
        return;
    }
    case row::onslaught:
    case row::ruse:
    case row::momentum:
    case row::transcendence: {
        // The last branch needs no test, since the case labels let just these four types in. A
        // type added to the labels must also be added here and to the tooltip ids, or it would
        // show transcendence.
        const game::TPlayerSkillRecord record = type == row::onslaught  ? data.getOnslaught()
                                                : type == row::ruse     ? data.getRuse()
                                                : type == row::momentum ? data.getMomentum()
                                                                        : data.getTranscendence();
        // Two decimals even for zero, so an empty record reads "0.00", unlike the leech and
        // critical rows.
        const QString value = QString::number(record.level, 'f', 2);
        out.value = value + QLatin1Char('%');
        const char* tooltipId = type == row::onslaught  ? "onslaught_tooltip"
                                : type == row::ruse     ? "ruse_tooltip"
                                : type == row::momentum ? "momentum_tooltip"
                                                        : "transcendence_tooltip";
        out.tooltip = qtTrId(tooltipId).arg(value);
        return;
    }
    // Leaves the output untouched, so such a row costs next to nothing in the comparison.
    case row::noSkill:
        return;
    // Takes the weapon skills, magic level, shielding and fishing, as well as any type without a
    // case of its own. It is the one branch that also fills the icon.
    default: {
        const game::TSkillDisplayValues values = game::skillDisplayValues(data, type, true);
        out.value = values.valueText;
        out.tooltip = values.tooltip;
        out.icon = game::skillIconSource(type);
        return;
    }
    }
}

// The yardstick for the benchmark above. It builds the same fixture for equal data, but nothing in
// the loop sends playerDataChanged, so the status bar's controller stays idle while the texts are
// built.
void BM_SkillsAndStatusBarPlainTexts(benchmark::State& state)
{
    TFixture fixture;
    if (!fixture.textsLoaded) {
        state.SkipWithError("no English texts");
        return;
    }
    const game::IPlayerDataProvider& data = *fixture.pSession->playerData;
    // Collected before the loop, so that the timing covers the texts and not the walk over the row
    // objects.
    std::vector<int> types;
    for (const auto& pRow : fixture.rows)
        types.push_back(pRow->type());
    // The outputs live across iterations, as the real rows do; each pass assigns new strings over
    // the old ones.
    std::vector<TPlainTexts> widgetTexts(types.size());
    // Entry 0 is experience and 1 to 8 are the skills. The size must not be less than that of
    // skillPositionTypes(), whose indices are used directly below.
    std::vector<TPlainTexts> barTexts(9);
    const auto& barTypes = gamewindow::TStatusBarController::skillPositionTypes();
    for (auto _ : state) {
        for (std::size_t index = 0; index < types.size(); ++index)
            buildRowTexts(data, types[index], widgetTexts[index]);
        // The status bar's experience entry with its icon and the level, then
        // its eight skills.
        const orvan::shared::TNullExperiencePerHourProvider perHour;
        const game::TSkillDisplayValues experience = game::experienceDisplayValues(data, perHour);
        barTexts[0].value = experience.valueText;
        barTexts[0].tooltip = experience.tooltip;
        barTexts[0].icon = game::skillIconSource(row::experience);
        barTexts[0].iconTooltip = TSkillsWidgetEntryData::captionForType(row::experience);
        barTexts[0].additional = englishNumber(data.getLevel());
        // Starts at 1 because position 0 was filled as the experience entry above, with more texts
        // than the skills get.
        for (std::size_t index = 1; index < barTypes.size(); ++index) {
            const game::TSkillDisplayValues values = game::skillDisplayValues(data, barTypes[index], true);
            barTexts[index].value = values.valueText;
            barTexts[index].tooltip = values.tooltip;
        }
        // Makes the compiler treat the results as used, so it can't drop the building of texts
        // that nobody reads.
        benchmark::DoNotOptimize(widgetTexts.data());
        benchmark::DoNotOptimize(barTexts.data());
    }
}
BENCHMARK(BM_SkillsAndStatusBarPlainTexts)->Unit(benchmark::kMicrosecond);

} // namespace
