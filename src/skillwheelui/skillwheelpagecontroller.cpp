/*
 * Drives the wheel tab: it turns the wheel held by the session's storage into tile, corner,
 * information and summary objects for QML, and turns clicks back into a changed wheel. An edit
 * takes a copy from currentWheel(), changes it and hands it to writeWheel(); the storage's change
 * signals lead to updateFromStorage(), which rebuilds the display. Presets live in the same
 * storage: synchronizePresets() checks them, refills the list and picks the one that goes with the
 * wheel. Closing, switching and deleting share one question dialog, whose purpose tells the
 * answers apart. Until setGameSession() brings a session with a storage, point counts are zero and
 * edits do nothing.
 */
#include "skillwheelui/skillwheelpagecontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "qmlservices/imageproviders.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/perktexts.h"
#include "skillwheel/presetcode.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/gemmodels.h"
#include "skillwheelui/skillwheellogging.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"
#include "skillwheelui/skillwheelui.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numeric>

namespace orvan::gamewindow {
namespace {

namespace sw = ::skillwheel;
using skillwheel::EBonusStat;
using skillwheel::ELargePerkType;
using skillwheel::EMediumPerkType;
using skillwheel::ESmallPerkType;
using TButton = TMessageDialogButton;

// Entry n is the number of points at which level n begins, so entries n and n + 1 frame the
// progress within a level. The steps have to agree with getLargePerkLevel(), whose result picks
// the pair.
constexpr std::array<int, 4> largePerkThresholds = {0, 250, 500, 1000};

// The cast drops the fraction and the English locale groups thousands, so 1234.9 becomes "+1,234".
// The plus sign is part of the template, so the value is meant to be zero or more.
QString bonusPointText(double value)
{
    return QStringLiteral("+%1").arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(value)));
}

QString imageUrl(const char* provider, int id)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(provider)).arg(id);
}

// Works on its own copy, so the caller's rows keep their order unless they are assigned back.
// Labels are compared by character code, not by locale, and rows with equal labels stay in the
// order they came in.
std::vector<TEffectInfo> sortedByLabel(std::vector<TEffectInfo> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TEffectInfo& a, const TEffectInfo& b) { return a.label < b.label; });
    return rows;
}

void appendRows(std::vector<TEffectInfo>& to, const std::vector<TEffectInfo>& rows)
{
    to.insert(to.end(), rows.begin(), rows.end());
}

// One separator before a group when both the group and what is there
// already have rows.
void appendSummaryGroup(std::vector<TEffectInfo>& to, const std::vector<TEffectInfo>& group)
{
    if (!group.empty() && !to.empty())
        to.push_back(TEffectInfo::separator());
    appendRows(to, group);
}

// Perks whose description lines get the augmentation prefix. The numbers are EMediumPerkType
// values and have to follow that enum. No number may also stand in otherMediumPerks(), or the perk
// would be listed twice; together the two lists cover 7 to 36. The order here hardly matters,
// since the rows are sorted by label before they are shown.
const std::array<EMediumPerkType, 20>& augmentablePerks()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<EMediumPerkType, 20> perks = [] {
        std::array<EMediumPerkType, 20> result{};
        const int numbers[] = {10, 11, 14, 13, 12, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 36};
        // The loop runs over the slots of the result, so numbers needs an entry for each of them.
        // Whoever adds a perk changes the array size in the signature, the static and the lambda
        // along with the list.
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = static_cast<EMediumPerkType>(numbers[i]);
        return result;
    }();
    return perks;
}

// The counterpart of augmentablePerks(): medium perks listed with their plain description.
// Leeches, resistances and vessel resonances are missing here because the summaries build their
// rows separately.
const std::array<EMediumPerkType, 10>& otherMediumPerks()
{
    static const std::array<EMediumPerkType, 10> perks = [] {
        std::array<EMediumPerkType, 10> result{};
        const int numbers[] = {7, 8, 9, 15, 16, 17, 28, 34, 35, 23};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = static_cast<EMediumPerkType>(numbers[i]);
        return result;
    }();
    return perks;
}

// The break is rich text markup. A single line gets no break, and an empty list gives an empty
// string.
QString joinedLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("<br>"));
}

// With prefixed set, the number of full tiles decides how augmentationPrefixed() marks the lines.
// Callers ask for a row only when at least one tile with the perk is full.
TEffectInfo mediumPerkRow(EMediumPerkType perk, const sw::TSkillWheel& wheel, bool prefixed)
{
    QStringList lines = skillwheel::mediumPerkDescription(perk);
    if (prefixed)
        lines = augmentationPrefixed(perk, lines, sw::countFullTilesWithMediumPerk(wheel, perk));
    return {skillwheel::mediumPerkName(perk), skillwheel::mediumPerkValueText(perk, wheel), joinedLines(lines)};
}

// A template because the two perk lists are arrays of different length. Only completely filled
// tiles count, so a perk whose tiles are partly filled has no row. Rows follow the order of the
// list; sorting is left to the caller.
template <class TPerks>
std::vector<TEffectInfo> mediumPerkRows(const sw::TSkillWheel& wheel, const TPerks& perks, bool prefixed)
{
    std::vector<TEffectInfo> rows;
    for (EMediumPerkType perk : perks)
        if (sw::countFullTilesWithMediumPerk(wheel, perk) > 0)
            rows.push_back(mediumPerkRow(perk, wheel, prefixed));
    return rows;
}

// The translated prefix holds the placeholder for the name, which sets the row off below the
// resistance header.
QString damageTypeText(const char* id)
{
    return qtTrId("subentry_prefix").arg(qtTrId(id));
}

// Returns bare rows without header or order, so that the full summary can add the gems'
// resistances before withResistanceHeader() sorts them all.
std::vector<TEffectInfo> mediumResistanceRows(const sw::TSkillWheel& wheel)
{
    static const char* const damageTypes[] = {"damagetype_fire", "damagetype_energy", "damagetype_ice",
                                              "damagetype_earth"};
    std::vector<TEffectInfo> rows;
    // The counter serves both as the enum value and as the index into damageTypes, so the first
    // four medium perks and the names must stand in the same order.
    for (int perk = 0; perk < 4; ++perk) {
        const auto kind = static_cast<EMediumPerkType>(perk);
        if (sw::countFullTilesWithMediumPerk(wheel, kind) > 0)
            rows.push_back({damageTypeText(damageTypes[perk]), skillwheel::mediumPerkValueText(kind, wheel),
                            joinedLines(skillwheel::mediumPerkDescription(kind))});
    }
    // This perk covers two damage types at once, so it cannot go through the loop above: its tiles
    // are counted once and yield two rows with the same value. Two full tiles put the value for 2
    // on holy and on death.
    const int holyDeath = sw::countFullTilesWithMediumPerk(wheel, EMediumPerkType::ResistanceHolyDeath);
    if (holyDeath > 0) {
        const QString lines = joinedLines(skillwheel::mediumPerkDescription(EMediumPerkType::ResistanceHolyDeath));
        const QString value = skillwheel::formatPerkValue(skillwheel::EPerkValueFormat::PercentBonus, holyDeath);
        rows.push_back({damageTypeText("damagetype_holy"), value, lines});
        rows.push_back({damageTypeText("damagetype_death"), value, lines});
    }
    return rows;
}

// The header goes in after sorting, because a later sort by label would move it in among the rows.
// No rows means no header either, so a caller can append the result without checking.
std::vector<TEffectInfo> withResistanceHeader(std::vector<TEffectInfo> rows)
{
    if (rows.empty())
        return rows;
    rows = sortedByLabel(std::move(rows));
    rows.insert(rows.begin(), TEffectInfo{qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'), {}, {}});
    return rows;
}

// Relies on the resistances being the first values of the enum, with LifeDrainResistance as the
// last of them. A different stat placed before it would land in the resistance block.
bool isResistance(EBonusStat stat)
{
    return static_cast<int>(stat) <= static_cast<int>(EBonusStat::LifeDrainResistance);
}

// Fixed places for the four main stats. The rest share 99, which puts them behind and leaves their
// order to the label comparison in basicStatRows().
int statSummaryRank(EBonusStat stat)
{
    switch (stat) {
    case EBonusStat::HitPoints:
        return 0;
    case EBonusStat::Mana:
        return 1;
    case EBonusStat::Capacity:
        return 2;
    case EBonusStat::MitigationMultiplier:
        return 3;
    default:
        return 99;
    }
}

// Names only the four kinds that count as special bonuses; another kind gets the placeholder text
// rather than an empty label.
QString specialBonusName(sw::ESupremeModKind kind)
{
    switch (kind) {
    case sw::ESupremeModKind::Dodge:
        return qtTrId("dodge");
    case sw::ESupremeModKind::CriticalExtraDamage:
        return qtTrId("skill_wheel_critical_extra_damage");
    case sw::ESupremeModKind::LifeLeech:
        return qtTrId("life_leech");
    case sw::ESupremeModKind::ManaLeech:
        return qtTrId("mana_leech");
    default:
        return qtTrId("dummy_unknown");
    }
}

// The formatter takes hundredths as an integer, so 0.75 is passed as 75. Rounding matters: 0.29 *
// 100 is slightly below 29 as a double, and a plain cast would make it 28.
QString specialBonusValue(double value)
{
    return skillwheel::formatPerkValue(skillwheel::EPerkValueFormat::SignedPercent,
                                       static_cast<std::int32_t>(std::lround(value * 100)));
}

// The summary may list the same stat more than once, so matching entries are added up. A stat that
// does not occur gives 0.
double statBonus(const sw::TSkillWheelSummary& summary, EBonusStat stat)
{
    double sum = 0;
    for (const auto& [kind, value] : summary.statBonuses)
        if (kind == stat)
            sum += value;
    return sum;
}

// The same for special bonuses: entries of one kind are added up, and a missing kind gives 0.
double specialBonus(const sw::TSkillWheelSummary& summary, sw::ESupremeModKind kind)
{
    double sum = 0;
    for (const auto& [which, value] : summary.specialBonuses)
        if (which == kind)
            sum += value;
    return sum;
}

// The value text follows from the mastery's bonus points, while the explanation is the same for
// each row. Used by both the vessel summary and the full one, so a change shows in two places.
std::vector<TEffectInfo> revelationRows(const sw::TSkillWheelSummary& summary)
{
    std::vector<TEffectInfo> rows;
    for (const auto& mastery : summary.revelationMasteries)
        rows.push_back({skillwheel::supremeModName(mastery.supremeMod, true, true),
                        skillwheel::supremeModValueText(mastery.supremeMod, mastery.bonusPoints),
                        qtTrId("skillwheel_gem_mod_revelation_mastery_info")});
    return sortedByLabel(rows);
}

// Here the number of gems with the augmentation sets the value text. The full summary sorts these
// rows again, together with the medium perks that augment spells.
std::vector<TEffectInfo> spellAugmentRows(const sw::TSkillWheelSummary& summary)
{
    std::vector<TEffectInfo> rows;
    for (const auto& augment : summary.augmentations)
        rows.push_back({skillwheel::supremeModName(augment.supremeMod, false, true),
                        skillwheel::supremeModValueText(augment.supremeMod, augment.gemCount),
                        skillwheel::supremeModDescription(augment.supremeMod)});
    return sortedByLabel(rows);
}

// First adds up entries of the same stat, then makes the rows, then orders them by
// statSummaryRank() and, within one rank, by label. Resistances are left to basicResistanceRows().
std::vector<TEffectInfo> basicStatRows(const sw::TSkillWheelSummary& summary)
{
    std::vector<std::pair<EBonusStat, double>> stats;
    for (const auto& [stat, value] : summary.statBonuses) {
        if (isResistance(stat))
            continue;
        // The capture is written as an initializer because C++17 does not allow a structured
        // binding to be captured directly.
        const auto it =
            std::find_if(stats.begin(), stats.end(), [&stat = stat](const auto& s) { return s.first == stat; });
        if (it == stats.end())
            stats.emplace_back(stat, value);
        else
            it->second += value;
    }
    std::vector<TEffectInfo> rows;
    for (const auto& [stat, value] : stats)
        rows.push_back({skillwheel::bonusStatName(stat, true), skillwheel::bonusStatValueText(stat, value),
                        skillwheel::mitigationStatInfo(stat)});
    // Sorts positions instead of rows: the rank needs the stat, which a finished row no longer
    // carries, so rows[i] and stats[i] must keep belonging together until the order is known.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int ra = statSummaryRank(stats[a].first), rb = statSummaryRank(stats[b].first);
        return ra != rb ? ra < rb : rows[a].label < rows[b].label;
    });
    std::vector<TEffectInfo> sorted;
    for (std::size_t i : order)
        sorted.push_back(rows[i]);
    return sorted;
}

// Adds up like basicStatRows(), but for the resistances only. The rows come back unsorted, since
// withResistanceHeader() orders them.
std::vector<TEffectInfo> basicResistanceRows(const sw::TSkillWheelSummary& summary)
{
    std::vector<std::pair<EBonusStat, double>> stats;
    for (const auto& [stat, value] : summary.statBonuses) {
        if (!isResistance(stat))
            continue;
        const auto it =
            std::find_if(stats.begin(), stats.end(), [&stat = stat](const auto& s) { return s.first == stat; });
        if (it == stats.end())
            stats.emplace_back(stat, value);
        else
            it->second += value;
    }
    std::vector<TEffectInfo> rows;
    for (const auto& [stat, value] : stats)
        rows.push_back({qtTrId("subentry_prefix").arg(skillwheel::bonusStatDamageTypeName(stat)),
                        skillwheel::bonusStatValueText(stat, value),
                        {}});
    return rows;
}

// Gives one row per domain, even at level 0. The level comes from the domain's points plus the
// bonus points for its perk, the same sum that updateWheelParameters() uses for the corners, so
// text and picture agree.
std::vector<TEffectInfo> largePerkRows(const sw::TSkillWheel& wheel)
{
    std::vector<TEffectInfo> rows;
    for (int domain = 0; domain < sw::domainCount; ++domain) {
        const auto perk = wheel.configuration().getLargePerk(domain, wheel.vocation);
        const int level = wheel.configuration().getLargePerkLevel(
            sw::getDomainPoints(wheel, domain, sw::getLargePerkBonusPoints(wheel, perk)));
        rows.push_back({skillwheel::largePerkName(perk), skillwheel::perkLevelName(level),
                        skillwheel::largePerkDescription(perk, level)});
    }
    return sortedByLabel(rows);
}

// Numbers by their value, letters without case: "Preset 2" before "preset
// 10". Written out, since the platform's collation may not offer a numeric
// mode (it has none for the C locale).
bool presetNameLess(const QString& a, const QString& b)
{
    // Each name has its own position, because runs of digits that mean the same number can differ
    // in length, as "2" and "002" do.
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Digits are compared as numbers only when both names have one at this point; a digit
        // against a letter goes through the character comparison below.
        if (a[i].isDigit() && b[j].isDigit()) {
            int endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Strips leading zeros but leaves the last digit, so "007" becomes "7" and "000"
            // becomes "0" instead of an empty string.
            const QString numberA = a.mid(i, endA - i).remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
            const QString numberB = b.mid(j, endB - j).remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
            // Without leading zeros the longer number is the larger one, and equally long numbers
            // compare digit by digit as text. Nothing is converted to an integer, so a very long
            // number cannot overflow.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            // The numbers are equal, so both positions jump behind their runs and the comparison
            // goes on with what follows.
            i = endA;
            j = endB;
            continue;
        }
        // Both characters are folded before comparing, so a difference in case alone does not
        // decide here.
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return QString::localeAwareCompare(QString(ca), QString(cb)) < 0;
        ++i;
        ++j;
    }
    // One name has ended. The one with less left comes first, which puts "Preset" before "Preset
    // 2".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Only names that differ merely in case or leading zeros, or are identical, get here. The
    // plain comparison gives the former a fixed order, so "Preset 2" and "preset 2" do not count
    // as equal.
    return a < b;
}

} // namespace

// Builds the dialogs and models and connects the dialogs' answers. Nothing here touches a storage:
// those connections come and go with setGameSession().
TSkillWheelPageController::TSkillWheelPageController(QString plannerLinkPrefix, QQmlEngine* pEngine,
                                                     QQuickItem* pParentItem)
    : m_PlannerLinkPrefix(std::move(plannerLinkPrefix))
{
    m_pQuestionDialog = new TMessageDialogController(pEngine, pParentItem, this);
    m_pQuestionDialog->setCloseOnClick(true);
    m_pExportDialog = new TMessageDialogController(pEngine, pParentItem, this);
    m_pExportDialog->setCloseOnClick(true);
    m_pPresetDialog = new TSkillWheelPresetManagmentDialogController(pEngine, pParentItem, this);
    // The element type is spelled out because the three pointers have different classes, from
    // which a braced list cannot deduce a common one.
    for (TDialogControllerBase* pDialog :
         std::initializer_list<TDialogControllerBase*>{m_pQuestionDialog, m_pExportDialog, m_pPresetDialog})
        pDialog->setOwner(this);
    m_pSelectedTileInformation = new TTileInformation(this);
    m_pHoveredTileInformation = new TTileInformation(this);
    m_pSelectedLargePerkInformation = new TLargePerkInformation(this);
    m_pHoveredLargePerkInformation = new TLargePerkInformation(this);
    m_pSelectedVesselInformation = new TVesselInformation(this);
    m_pHoveredVesselInformation = new TVesselInformation(this);
    m_pSmallPerkSummary = new TPerkInfoModel(this);
    m_pLargePerkSummary = new TPerkInfoModel(this);
    m_pMediumPerkSummary = new TPerkInfoModel(this);
    m_pVesselsSummary = new TPerkInfoModel(this);
    m_pFullSummary = new TPerkInfoModel(this);
    m_pPresetsModel = new TPresetInfoModel(this);
    // The accept and discard handlers serve all questions of this dialog and look at its purpose
    // to tell them apart. The export dialog has a handler of its own, as its three buttons need
    // their identifiers.
    connect(m_pQuestionDialog, &TMessageDialogController::acceptClicked, this,
            &TSkillWheelPageController::onMessageDialogAcceptClicked);
    connect(m_pQuestionDialog, &TMessageDialogController::discardClicked, this,
            &TSkillWheelPageController::onMessageDialogDiscardClicked);
    // The lambda turns the button's enum value into the int that the slot takes.
    connect(m_pExportDialog, &TMessageDialogController::buttonClicked, this,
            [this](TButton::EMessageDialogButtonIdentifier identifier, bool checked) {
                requestCopyExportCodeOrUrlToClipboardClicked(identifier, checked);
            });
    connect(m_pPresetDialog, &TSkillWheelPresetManagmentDialogController::newPresetName, this,
            &TSkillWheelPageController::onNewPresetName);
}

TSkillWheelPageController::~TSkillWheelPageController()
{
    // Comes first, because clearData() clears the wheel in the storage; with the connections still
    // in place, its signals would rebuild the page in the middle of its destruction.
    m_Connections.disconnectAll();
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the wheel page's end", [&] { clearData(); });
    // clearData() normally leaves both lists empty. This deletes objects still listed if it
    // stopped early.
    qDeleteAll(m_TileParameters);
    qDeleteAll(m_CornerParameters);
}

void TSkillWheelPageController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "a new session on the wheel page", [&] {
        // The old storage's connections are cut before the storage is let go, so a signal from it
        // can no longer reach this page while the new session is being set up.
        m_Connections.disconnectAll();
        m_pStorage.reset();
        m_pSession = std::move(pSession);
        m_pPresetDialog->setGameSession(m_pSession);
        m_pStorage = skillWheelStorageOf(m_pSession);
        // Without a storage the connections are skipped, but the refresh below still runs and
        // empties the page, so nothing of the previous session stays visible.
        if (m_pStorage) {
            using skillwheel::TSkillWheelStorage;
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::configurationChangedFromUserInput, this,
                                      &TSkillWheelPageController::updatePresetsInfoModelIfNeeded));
            // Slots run in the order they were connected, so for a new server wheel
            // initialDataChanged is emitted before the next connection rebuilds the page.
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::serverSkillWheelChanged, this,
                                      &TSkillWheelPageController::initialDataChanged));
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::serverSkillWheelChanged, this, [this] {
                ::shared::runLoggingExceptions(lcSkillWheelDialog, "a new server wheel", [&] { updateFromStorage(); });
            }));
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::currentSkillWheelChanged, this, [this] {
                ::shared::runLoggingExceptions(lcSkillWheelDialog, "a changed wheel", [&] { updateFromStorage(); });
            }));
        }
        // The storage may already hold a wheel, for which no further signal would come, so the
        // page is filled once by hand.
        updateFromStorage();
        updatePresetsInfoModelIfNeeded();
        emit initialDataChanged();
        emit presetDataChanged();
    });
}

// Hands out a copy. Changes to it have no effect until it goes back through writeWheel(). Without
// a storage or a wheel the result is empty, which callers have to check.
std::optional<::skillwheel::TSkillWheel> TSkillWheelPageController::currentWheel() const
{
    return m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
}

// The one place where this page puts a wheel into the storage. It does not validate the wheel; the
// callers do what checks they need beforehand.
void TSkillWheelPageController::writeWheel(const TWheel& wheel)
{
    if (m_pStorage)
        m_pStorage->setCurrentSkillWheel(wheel);
}

int TSkillWheelPageController::totalSkillPoints() const
{
    return regularSkillPoints() + specialSkillPoints();
}

int TSkillWheelPageController::regularSkillPoints() const
{
    return m_pStorage ? m_pStorage->getRegularSkillPoints() : 0;
}

int TSkillWheelPageController::specialSkillPoints() const
{
    return m_pStorage ? m_pStorage->getSpecialSkillPoints() : 0;
}

int TSkillWheelPageController::spentSkillPoints() const
{
    const auto wheel = currentWheel();
    return wheel ? sw::getTotalPoints(*wheel) : 0;
}

// The lower bound matters when more points are spent than the player has: 100 in total and 120
// spent give 0, not -20. The methods that add points use this as a limit, and a negative limit
// would turn adding into removing.
int TSkillWheelPageController::availableSkillPoints() const
{
    return std::max(0, totalSkillPoints() - spentSkillPoints());
}

QString TSkillWheelPageController::bonusPointItemNames() const
{
    if (!m_pSession || !m_pStorage)
        return QString();
    QStringList names;
    // An object that cannot be looked up ends the loop, but the names gathered before it are still
    // returned.
    try {
        const auto pFactory = m_pSession->getAppearanceInstanceFactory();
        if (!pFactory)
            return QString();
        for (std::uint16_t id : m_pStorage->getBonusPointItemIds())
            names << pFactory->getAppearanceType(appearances::EAppearanceKind::Object, id).name();
    } catch (const std::exception& error) {
        qCWarning(lcSkillWheelDialog) << "A bonus point object has no name:" << error.what();
    }
    return names.join(QStringLiteral(", "));
}

// The wheel counts vocations from 0 while the QML enum's start one higher, so 2 becomes 3. A
// missing wheel or a number outside 0 to 3 gives None.
qmlcomponents::TOrvanEnumsQmlType::EVocation TSkillWheelPageController::vocation() const
{
    using EVocation = qmlcomponents::TOrvanEnumsQmlType::EVocation;
    const auto wheel = currentWheel();
    if (!wheel || wheel->vocation < 0 || wheel->vocation > 3)
        return EVocation::None;
    return static_cast<EVocation>(wheel->vocation + 1);
}

bool TSkillWheelPageController::isWheelDirty() const
{
    return m_pStorage && m_pStorage->isCurrentSkillWheelChanged();
}

// Taking points away needs the full edit mode. In the mode that only adds points, canBeIncreased()
// is true and this is false.
bool TSkillWheelPageController::canBeDecreased() const
{
    return m_pStorage && m_pStorage->getOpenMode() == skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT;
}

bool TSkillWheelPageController::canBeIncreased() const
{
    return m_pStorage && (m_pStorage->getOpenMode() == skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT ||
                          m_pStorage->getOpenMode() == skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
}

bool TSkillWheelPageController::isLocalPlayer() const
{
    return m_pStorage && m_pStorage->isLocalPlayer();
}

QString TSkillWheelPageController::playerName() const
{
    return m_pStorage ? m_pStorage->getPlayerName() : QString();
}

bool TSkillWheelPageController::rendererSupportsGraphicEffects() const
{
    return config::activeRenderer() != config::EQtRenderer::Software;
}

// Another player's wheel never offers presets, and the own wheel only while it may be edited
// freely.
bool TSkillWheelPageController::canManagePresets() const
{
    return isLocalPlayer() && canBeDecreased();
}

// Compares with the snapshot taken when the preset was selected, not with the stored preset. A
// wheel without a snapshot, or the reverse, counts as changed; with neither there is nothing to
// save. The first comparison also guards the second, which reads the snapshot whenever there is a
// wheel.
bool TSkillWheelPageController::isPresetDirty() const
{
    const auto wheel = currentWheel();
    return wheel.has_value() != m_PresetSnapshot.has_value() || (wheel && *wheel != *m_PresetSnapshot);
}

bool TSkillWheelPageController::morePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() < static_cast<std::size_t>(maximumPresets);
}

// The last preset has to stay, so deleting is offered from two presets upwards.
bool TSkillWheelPageController::deletePresetsPossible() const
{
    return m_pStorage && m_pStorage->getPresets().size() > 1;
}

// The position is the meaning: 0 small, 1 large and 2 medium perks, 3 vessels, 4 the full summary.
// A number out of range throws from at(), and a negative one does too, since the cast makes it
// huge.
const TPerkInfoModel& TSkillWheelPageController::summary(int which) const
{
    const std::array<TPerkInfoModel*, 5> models = {m_pSmallPerkSummary, m_pLargePerkSummary, m_pMediumPerkSummary,
                                                   m_pVesselsSummary, m_pFullSummary};
    return *models.at(static_cast<std::size_t>(which));
}

// Both keys together are tested first, because either single test would match as well. Other
// modifier bits are ignored, so Alt alone still means a step of 1.
int TSkillWheelPageController::stepSizeForModifiers(int modifiers)
{
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    if (control && shift)
        return 1000;
    if (control)
        return 100;
    if (shift)
        return 10;
    return 1;
}

// ---- Points -------------------------------------------------------------------------------

void TSkillWheelPageController::changeTile(const char* what, int qmlTile, bool increase,
                                           const std::function<int(const TWheel&, int)>& delta)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, what, [&] {
        // QML numbers the tiles differently from the wheel, so the number is translated before it
        // is used as an index. The click methods hand on the QML number untouched, so it is
        // translated only once per change.
        const int tile = tileIndexForQmlTile(qmlTile);
        auto wheel = currentWheel();
        if (!wheel)
            return;
        // Two things must agree: the open mode has to permit the direction, and the wheel's own
        // rules have to permit it for this tile.
        const bool allowed = increase ? canBeIncreased() && sw::canIncreaseTile(*wheel, tile)
                                      : canBeDecreased() && sw::canDecreaseTile(*wheel, tile);
        // The amount is worked out only once the change is allowed, and the wheel is written only
        // when addPoints() reports success, so a refused click causes no refresh.
        if (allowed && sw::addPoints(*wheel, tile, delta(*wheel, tile)))
            writeWheel(*wheel);
    });
}

void TSkillWheelPageController::fillSkill(int Tile)
{
    changeTile("filling a tile", Tile, true, [this](const TWheel& wheel, int tile) {
        return std::min(availableSkillPoints(), wheel.configuration().getMaxPoints(tile));
    });
}

// Adds the step for the pressed keys or what is left, whichever is less: with Shift held and 6
// points available, 6 are added rather than 10.
void TSkillWheelPageController::addToSkill(int Tile, int Modifiers)
{
    changeTile("adding to a tile", Tile, true, [this, Modifiers](const TWheel&, int) {
        return std::min(availableSkillPoints(), stepSizeForModifiers(Modifiers));
    });
}

// The negative of the tile's points, so the tile ends at zero whatever it held.
void TSkillWheelPageController::clearSkill(int Tile)
{
    changeTile("clearing a tile", Tile, false,
               [](const TWheel& wheel, int tile) { return -wheel.grid.points[static_cast<std::size_t>(tile)]; });
}

// The step is limited to what the tile holds: with Shift held and 7 points in it, 7 are removed
// rather than 10.
void TSkillWheelPageController::removeFromSkill(int Tile, int Modifiers)
{
    changeTile("removing from a tile", Tile, false, [Modifiers](const TWheel& wheel, int tile) {
        return -std::min(wheel.grid.points[static_cast<std::size_t>(tile)], stepSizeForModifiers(Modifiers));
    });
}

void TSkillWheelPageController::onGridTileRightClicked(int Tile, int Modifiers)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "a right click on a tile", [&] {
        const int tile = tileIndexForQmlTile(Tile);
        const auto wheel = currentWheel();
        if (!wheel)
            return;
        // The tile's state decides between adding and clearing. The open mode is not asked here,
        // since the methods called below go through changeTile(), which does.
        const int points = wheel->grid.points[static_cast<std::size_t>(tile)];
        const int maximum = wheel->configuration().getMaxPoints(tile);
        const int available = availableSkillPoints();
        // With room in the tile and points to spend, a held key adds its step and a plain right
        // click fills the tile.
        if (sw::canIncreaseTile(*wheel, tile) && points < maximum && available > 0) {
            if (Modifiers != 0)
                addToSkill(Tile, Modifiers);
            else
                fillSkill(Tile);
        } else if (sw::canDecreaseTile(*wheel, tile) && (points == maximum || available == 0)) {
            // Reached when nothing more can be added because the tile is full or the points have
            // run out, so a second right click undoes a filling one. A partly filled tile that
            // cannot grow although points are available is left as it is.
            clearSkill(Tile);
        }
    });
}

void TSkillWheelPageController::restSkillGrid()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "resetting the wheel", [&] {
        auto wheel = currentWheel();
        if (!wheel)
            return;
        sw::clearPoints(*wheel);
        writeWheel(*wheel);
    });
}

// Changes no gem itself: it passes the quarter's gem on and leaves the choice to the atelier page.
// The range is checked first, because the quarter comes from QML and is used to look into the
// wheel's gems.
void TSkillWheelPageController::changedGem(int Quarter)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "changing a vessel's gem", [&] {
        const auto wheel = currentWheel();
        if (!wheel || Quarter < 0 || Quarter >= sw::domainCount)
            return;
        emit requestShowGemAtelier(sw::getSocketedGemId(wheel->gems, Quarter));
    });
}

// ---- Selection ----------------------------------------------------------------------------

void TSkillWheelPageController::onGridTileSelected(int Tile)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "selecting a tile", [&] {
        // QML sends -1 when the selection ends. That becomes an empty value, and the update then
        // clears the information. Otherwise the translated index is kept, so a later refresh needs
        // no QML number.
        m_SelectedTile = Tile == -1 ? std::nullopt : std::optional<int>(tileIndexForQmlTile(Tile));
        updateTileInformation(*m_pSelectedTileInformation, m_SelectedTile);
    });
}

void TSkillWheelPageController::onGridTileHovered(int Tile)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "hovering a tile", [&] {
        m_HoveredTile = Tile == -1 ? std::nullopt : std::optional<int>(tileIndexForQmlTile(Tile));
        updateTileInformation(*m_pHoveredTileInformation, m_HoveredTile);
    });
}

namespace {

// Only -1 means no quarter. Other numbers pass unchanged, and refreshInformation() treats those
// out of range like no selection.
std::optional<int> quarterOf(int quarter)
{
    if (quarter == -1)
        return std::nullopt;
    return quarter;
}

} // namespace

void TSkillWheelPageController::onLargePerkSelected(int Quarter)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "selecting a large perk", [&] {
        m_SelectedLargePerk = quarterOf(Quarter);
        updateLargePerkInformation(*m_pSelectedLargePerkInformation, m_SelectedLargePerk);
    });
}

void TSkillWheelPageController::onLargePerkHovered(int Quarter)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "hovering a large perk", [&] {
        m_HoveredLargePerk = quarterOf(Quarter);
        updateLargePerkInformation(*m_pHoveredLargePerkInformation, m_HoveredLargePerk);
    });
}

void TSkillWheelPageController::onVesselSelected(int Quarter)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "selecting a vessel", [&] {
        m_SelectedVessel = quarterOf(Quarter);
        updateVesselInformation(*m_pSelectedVesselInformation, m_SelectedVessel);
    });
}

void TSkillWheelPageController::onVesselHovered(int Quarter)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "hovering a vessel", [&] {
        m_HoveredVessel = quarterOf(Quarter);
        updateVesselInformation(*m_pHoveredVesselInformation, m_HoveredVessel);
    });
}

// The shared frame for tiles, large perks and vessels: it checks wheel and index, runs the given
// update and leaves the information empty when something is missing. The index itself stays
// stored, so the next refresh tries again.
template <class TInformation, class TUpdate>
void TSkillWheelPageController::refreshInformation(TInformation& information, const std::optional<int>& index,
                                                   int count, const char* what, TUpdate&& update)
{
    const auto wheel = currentWheel();
    if (!wheel || !index || *index < 0 || *index >= count) {
        information.clear();
        return;
    }
    // An update that throws may have filled the object halfway, so it is cleared after logging
    // instead of showing a mixture.
    try {
        update(*wheel, *index);
    } catch (const std::exception& error) {
        qCWarning(lcSkillWheelDialog) << what << *index << "shows nothing:" << error.what();
        information.clear();
    }
}

void TSkillWheelPageController::updateTileInformation(TTileInformation& information, const std::optional<int>& tile)
{
    refreshInformation(information, tile, sw::tileCount, "Tile",
                       [&](const TWheel& wheel, int index) { information.update(wheel, index); });
}

void TSkillWheelPageController::updateLargePerkInformation(TLargePerkInformation& information,
                                                           const std::optional<int>& domain)
{
    refreshInformation(information, domain, sw::domainCount, "Large perk",
                       [&](const TWheel& wheel, int index) { information.update(wheel, index); });
}

void TSkillWheelPageController::updateVesselInformation(TVesselInformation& information,
                                                        const std::optional<int>& domain)
{
    // Gem names come from the session, so without one the index is replaced by an empty value and
    // the vessel shows nothing.
    refreshInformation(information, m_pSession ? domain : std::nullopt, sw::domainCount, "Vessel",
                       [&](const TWheel& wheel, int index) { information.update(wheel, index, gemTypes()); });
}

// Collects the name and object id for each appearance that carries gem data; others are skipped.
// The list is built anew for each vessel update and is empty without a session or appearances
// manager.
std::vector<TGemObjectType> TSkillWheelPageController::gemTypes() const
{
    std::vector<TGemObjectType> types;
    const auto pManager = m_pSession ? m_pSession->getAppearancesManager() : nullptr;
    if (!pManager)
        return types;
    for (const appearances::TAppearanceType& type : pManager->getSkillWheelGemAppearanceTypes())
        if (const auto& gem = type.skillWheelGem())
            types.push_back({static_cast<int>(gem->first), static_cast<int>(gem->second), type.name(),
                             static_cast<int>(type.id())});
    return types;
}

// The stored indexes go along with the displayed information, because updateInformation() would
// otherwise bring it back at the next wheel change. Vessel selections are not touched here.
void TSkillWheelPageController::resetTileAndLargePerkSelection()
{
    m_SelectedTile.reset();
    m_HoveredTile.reset();
    m_SelectedLargePerk.reset();
    m_HoveredLargePerk.reset();
    m_pSelectedTileInformation->clear();
    m_pHoveredTileInformation->clear();
    m_pSelectedLargePerkInformation->clear();
    m_pHoveredLargePerkInformation->clear();
}

void TSkillWheelPageController::clearSelection()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "clearing the selection",
                                   [&] { resetTileAndLargePerkSelection(); });
}

// The texts depend on the wheel, so they are worked out again for the remembered indexes after
// each change. Empty selections simply clear their object.
void TSkillWheelPageController::updateInformation()
{
    updateTileInformation(*m_pSelectedTileInformation, m_SelectedTile);
    updateTileInformation(*m_pHoveredTileInformation, m_HoveredTile);
    updateLargePerkInformation(*m_pSelectedLargePerkInformation, m_SelectedLargePerk);
    updateLargePerkInformation(*m_pHoveredLargePerkInformation, m_HoveredLargePerk);
    updateVesselInformation(*m_pSelectedVesselInformation, m_SelectedVessel);
    updateVesselInformation(*m_pHoveredVesselInformation, m_HoveredVessel);
}

// Setting the same value again emits nothing, which also keeps a two-way binding from going round
// in circles.
void TSkillWheelPageController::setShowFullSummary(bool Show)
{
    if (Show == m_bShowFullSummary)
        return;
    m_bShowFullSummary = Show;
    emit summaryModeChanged();
}

// ---- Refresh ------------------------------------------------------------------------------

void TSkillWheelPageController::updateFromStorage()
{
    // Each step fetches the wheel from the storage itself, so the steps do not pass data to one
    // another and each copes with a missing wheel by emptying its part.
    updateWheelParameters();
    updateSmallPerkSummary();
    updateLargePerkSummary();
    updateMediumPerkSummary();
    updateVesselsSummary();
    updateFullSummary();
    updateInformation();
    // updateWheelParameters() has already signalled, but at that time the summaries still showed
    // the previous wheel. This signal makes QML read again once everything matches.
    emit dataChanged();
}

void TSkillWheelPageController::updateWheelParameters()
{
    // The lists are emptied before the signal, so that QML, reading them in response, gets empty
    // lists and lets go of the old objects. Only then are those deleted; the other way round,
    // bindings could still reach them.
    const QList<QObject*> oldTiles = std::exchange(m_TileParameters, {});
    const QList<QObject*> oldCorners = std::exchange(m_CornerParameters, {});
    if (!oldTiles.isEmpty() || !oldCorners.isEmpty()) {
        emit dataChanged();
        qDeleteAll(oldTiles);
        qDeleteAll(oldCorners);
    }
    const auto wheel = currentWheel();
    if (!wheel) {
        emit dataChanged();
        return;
    }
    const sw::TGridConfiguration& grid = wheel->configuration();
    // Tiles are visited from the smallest maximum to the largest, with equal ones in index order.
    // The vessel counter below depends on it, since it ties the first completed tile to the first
    // mod. The finished list is therefore not in index order, and m_Id tells which tile an entry
    // is.
    std::array<int, sw::tileCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return grid.getMaxPoints(a) < grid.getMaxPoints(b); });
    const sw::TVesselLevels vesselLevels = sw::getVesselLevels(*wheel);
    std::array<int, sw::domainCount> completedVesselTiles{};
    for (int tile : order) {
        auto* pInfo = new TSkillWheelTileQMLInfo(this);
        const int points = wheel->grid.points[static_cast<std::size_t>(tile)];
        const int maximum = grid.getMaxPoints(tile);
        const auto medium = grid.getMediumPerk(tile, wheel->vocation);
        pInfo->m_Id = tile;
        // A maximum of 0 would divide by zero, so such a tile shows as empty.
        pInfo->m_FillPercent = maximum > 0 ? std::clamp(static_cast<double>(points) / maximum, 0.0, 1.0) : 0.0;
        // A tile with points counts as unlocked even when it can take no more, so a full one is
        // not drawn as locked.
        pInfo->m_Unlocked = points > 0 || sw::canIncreaseTile(*wheel, tile);
        pInfo->m_MediumPerkId = static_cast<int>(medium);
        pInfo->m_SmallPerkId = static_cast<int>(grid.getSmallPerk(tile, wheel->vocation));
        pInfo->m_LargeImage = QUrl(imageUrl("icons-skillwheel-mediumperks", pInfo->m_MediumPerkId));
        // The resonance perks are consecutive enum values, one per domain, so the distance from
        // the first is the domain. Other perks fall outside the range tested next.
        const int vesselDomain = static_cast<int>(medium) - static_cast<int>(EMediumPerkType::VesselResonanceTopLeft);
        if (vesselDomain >= 0 && vesselDomain < sw::domainCount && points == maximum) {
            // Counts the completed resonance tiles of this domain so far, the present one
            // included: 1 stands for the first basic mod, 2 for the second and 3 for the supreme
            // one.
            const int counter = ++completedVesselTiles[static_cast<std::size_t>(vesselDomain)];
            const auto& gem = wheel->gems[static_cast<std::size_t>(vesselDomain)];
            // A mod replaces the tile's picture only if a gem is socketed and the vessel level
            // reaches the counter. A gem without a second basic mod leaves the second tile with
            // its perk picture and its mod type unset.
            if (gem && vesselLevels[static_cast<std::size_t>(vesselDomain)] >= counter) {
                if (counter == 1) {
                    pInfo->m_LargeImage = QUrl(imageUrl("icons-skillwheel-gem-basicmods", gem->basicMod));
                    pInfo->m_ModType = 1;
                } else if (counter == 2 && gem->secondBasicMod) {
                    pInfo->m_LargeImage = QUrl(imageUrl("icons-skillwheel-gem-basicmods", *gem->secondBasicMod));
                    pInfo->m_ModType = 1;
                } else if (counter == 3 && gem->supremeMod) {
                    pInfo->m_LargeImage = QUrl(imageUrl("icons-skillwheel-gem-suprememods", *gem->supremeMod));
                    pInfo->m_ModType = 2;
                }
            }
        }
        m_TileParameters.append(pInfo);
    }
    for (int domain = 0; domain < sw::domainCount; ++domain) {
        auto* pInfo = new TSkillWheelCornerQMLInfo(this);
        const auto perk = grid.getLargePerk(domain, wheel->vocation);
        const int points = sw::getDomainPoints(*wheel, domain, sw::getLargePerkBonusPoints(*wheel, perk));
        const int level = grid.getLargePerkLevel(points);
        pInfo->m_Id = domain;
        pInfo->m_LargePerkId = static_cast<int>(perk);
        pInfo->m_Level = level;
        // At level 3 there is no next threshold to measure against, so the corner is full. This
        // also keeps level + 1 within the table.
        if (level >= 3) {
            pInfo->m_FillPercent = 1.0;
        } else {
            // The fill shows the progress between two levels, not from zero: 620 points at level 2
            // lie between 500 and 1000 and give (620 - 500) / 500 = 0.24.
            const int from = largePerkThresholds[static_cast<std::size_t>(level)];
            const int to = largePerkThresholds[static_cast<std::size_t>(level + 1)];
            pInfo->m_FillPercent = std::clamp(static_cast<double>(points - from) / (to - from), 0.0, 1.0);
        }
        const auto& gem = wheel->gems[static_cast<std::size_t>(domain)];
        if (gem)
            pInfo->m_GemImageSource =
                QUrl(shared::skillWheelGemVariantIconImageUrl(sw::gems::gemQuality(*gem), domain, wheel->vocation));
        // The temporary object serves only to work out the bezel's URL. It is made without a gem
        // too, so an empty vessel still gets its bezel, while the gem picture above stays unset.
        pInfo->m_SocketBezelSource =
            skillwheel::TQmlSocketedGem(domain, vesselLevels[static_cast<std::size_t>(domain)], wheel->vocation, gem)
                .socketBezelSource();
        m_CornerParameters.append(pInfo);
    }
    emit dataChanged();
}

// ---- Summaries ----------------------------------------------------------------------------

void TSkillWheelPageController::updateSmallPerkSummary()
{
    const auto wheel = currentWheel();
    if (!wheel) {
        m_pSmallPerkSummary->setItems({});
        return;
    }
    // Points on tiles with the combined perk count in full for hit points and for mana: 50 points
    // on hit points and 30 on the combined perk make 80 for hit points.
    const int both = sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::HealthAndMana);
    std::vector<TEffectInfo> rows;
    // The order in the list is the order on screen; nothing is sorted, and a kind without points
    // still gets its row.
    for (ESmallPerkType kind :
         {ESmallPerkType::HitPoints, ESmallPerkType::Mana, ESmallPerkType::Capacity, ESmallPerkType::Mitigation}) {
        int points = sw::sumPointsOfSmallPerk(*wheel, kind);
        if (kind == ESmallPerkType::HitPoints || kind == ESmallPerkType::Mana)
            points += both;
        std::int32_t value = 0;
        switch (kind) {
        case ESmallPerkType::HitPoints:
            value = sw::getHitPointsForPoints(points, wheel->vocation);
            break;
        case ESmallPerkType::Mana:
            value = sw::getManaForPoints(points, wheel->vocation);
            break;
        case ESmallPerkType::Capacity:
            value = sw::getCapacityForPoints(points, wheel->vocation);
            break;
        default:
            // Mitigation is kept in hundredths of a percent, 3 for each point. The full summary
            // reckons with 0.03 instead: 50 points are 150 here and 1.5 there, so both factors
            // have to change together.
            value = 3 * points;
            break;
        }
        const bool mitigation = kind == ESmallPerkType::Mitigation;
        rows.push_back({skillwheel::smallPerkName(kind),
                        skillwheel::formatPerkValue(mitigation ? skillwheel::EPerkValueFormat::Percent
                                                               : skillwheel::EPerkValueFormat::SignedNumber,
                                                    value),
                        mitigation ? qtTrId("skill_wheel_dialog_mitigation_perk_info") : QString()});
    }
    m_pSmallPerkSummary->setItems(rows);
}

void TSkillWheelPageController::updateLargePerkSummary()
{
    const auto wheel = currentWheel();
    if (!wheel) {
        m_pLargePerkSummary->setItems({});
        return;
    }
    std::vector<TEffectInfo> rows;
    // The damage and healing row is added before the sorted perks, so it stays on top whatever
    // their names are.
    rows.push_back({qtTrId("damage_and_healing"), bonusPointText(sw::getLargePerkExtraDamageHealing(*wheel)),
                    skillwheel::largePerkExtraDamageHealingInfo()});
    appendRows(rows, largePerkRows(*wheel));
    m_pLargePerkSummary->setItems(rows);
}

void TSkillWheelPageController::updateMediumPerkSummary()
{
    const auto wheel = currentWheel();
    if (!wheel) {
        m_pMediumPerkSummary->setItems({});
        return;
    }
    // Each group is sorted on its own and then appended, so the groups keep their order: other
    // perks, augmentations, leeches, resistances and vessel resonances. Sorting all rows at once
    // would mix them.
    std::vector<TEffectInfo> rows = sortedByLabel(mediumPerkRows(*wheel, otherMediumPerks(), false));
    appendRows(rows, sortedByLabel(mediumPerkRows(*wheel, augmentablePerks(), true)));
    std::vector<TEffectInfo> leeches;
    // Leeches use the same labels as the special bonuses from gems, so the same thing reads alike
    // in both summaries.
    for (EMediumPerkType perk : {EMediumPerkType::ManaLeech, EMediumPerkType::LifeLeech})
        if (sw::countFullTilesWithMediumPerk(*wheel, perk) > 0)
            leeches.push_back({qtTrId(perk == EMediumPerkType::ManaLeech ? "mana_leech" : "life_leech"),
                               skillwheel::mediumPerkValueText(perk, *wheel),
                               joinedLines(skillwheel::mediumPerkDescription(perk))});
    appendRows(rows, sortedByLabel(leeches));
    appendRows(rows, withResistanceHeader(mediumResistanceRows(*wheel)));
    // Resonances are listed by domain instead of by label.
    for (int domain = 0; domain < sw::domainCount; ++domain) {
        const auto perk = sw::vesselResonanceOfDomain(domain);
        if (sw::countFullTilesWithMediumPerk(*wheel, perk) > 0)
            rows.push_back(mediumPerkRow(perk, *wheel, false));
    }
    m_pMediumPerkSummary->setItems(rows);
}

void TSkillWheelPageController::updateVesselsSummary()
{
    const auto wheel = currentWheel();
    if (!wheel) {
        m_pVesselsSummary->setItems({});
        return;
    }
    const sw::TSkillWheelSummary summary = sw::computeSkillWheelSummary(*wheel);
    std::vector<TEffectInfo> rows;
    // Without a match bonus the row is left out, so the list does not open with "+0".
    if (summary.vesselMatchBonus >= 1)
        rows.push_back({qtTrId("damage_and_healing"), bonusPointText(summary.vesselMatchBonus),
                        skillwheel::vesselGemBonusInformation()});
    appendRows(rows, revelationRows(summary));
    appendRows(rows, spellAugmentRows(summary));
    std::vector<TEffectInfo> specials;
    // One row for each entry of the summary. Only the gems' share is shown here; leech from tiles
    // belongs to the medium perk summary and is added in the full one.
    for (const auto& [kind, value] : summary.specialBonuses)
        specials.push_back({specialBonusName(kind), specialBonusValue(value), {}});
    appendRows(rows, sortedByLabel(specials));
    appendRows(rows, basicStatRows(summary));
    appendRows(rows, withResistanceHeader(basicResistanceRows(summary)));
    m_pVesselsSummary->setItems(rows);
}

void TSkillWheelPageController::updateFullSummary()
{
    const auto wheel = currentWheel();
    if (!wheel) {
        m_pFullSummary->setItems({});
        return;
    }
    const sw::TSkillWheelSummary summary = sw::computeSkillWheelSummary(*wheel);
    std::vector<TEffectInfo> rows;

    std::vector<TEffectInfo> damage;
    // Both sources of damage and healing are added into one number here, while the separate
    // summaries each show their own part.
    const int damageTotal = summary.vesselMatchBonus + sw::getLargePerkExtraDamageHealing(*wheel);
    if (damageTotal > 0)
        damage.push_back({qtTrId("damage_and_healing"), bonusPointText(damageTotal), {}});
    appendSummaryGroup(rows, damage);

    std::vector<TEffectInfo> stats;
    // As in the small perk summary, these points go into hit points and mana alike. They are added
    // before the conversion, because the conversion takes the total points and the vocation.
    const int both = sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::HealthAndMana);
    const double hitPoints =
        sw::getHitPointsForPoints(sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::HitPoints) + both, wheel->vocation) +
        statBonus(summary, EBonusStat::HitPoints);
    const double mana =
        sw::getManaForPoints(sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::Mana) + both, wheel->vocation) +
        statBonus(summary, EBonusStat::Mana);
    const double capacity =
        sw::getCapacityForPoints(sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::Capacity), wheel->vocation) +
        statBonus(summary, EBonusStat::Capacity);
    // Tiles and gems both count in percent here, so the tile share uses 0.03 per point to match
    // the gem bonus it is added to.
    const double mitigation = 0.03 * sw::sumPointsOfSmallPerk(*wheel, ESmallPerkType::Mitigation) +
                              statBonus(summary, EBonusStat::MitigationMultiplier);
    // These four rows are listed even at zero, so from the second group on there is always
    // something above for a separator to divide.
    for (const auto& [stat, value] :
         std::initializer_list<std::pair<EBonusStat, double>>{{EBonusStat::HitPoints, hitPoints},
                                                              {EBonusStat::Mana, mana},
                                                              {EBonusStat::Capacity, capacity},
                                                              {EBonusStat::MitigationMultiplier, mitigation}})
        stats.push_back({skillwheel::bonusStatName(stat, true), skillwheel::bonusStatValueText(stat, value),
                         skillwheel::mitigationStatInfo(stat)});
    std::vector<TEffectInfo> specials;
    for (const auto kind : {sw::ESupremeModKind::Dodge, sw::ESupremeModKind::CriticalExtraDamage,
                            sw::ESupremeModKind::LifeLeech, sw::ESupremeModKind::ManaLeech}) {
        // Starts with the gems' share; full leech tiles add a fixed part each. Two life leech
        // tiles and 0.5 from gems give 2 * 0.75 + 0.5 = 2.0.
        double value = specialBonus(summary, kind);
        if (kind == sw::ESupremeModKind::LifeLeech)
            value += 0.75 * sw::countFullTilesWithMediumPerk(*wheel, EMediumPerkType::LifeLeech);
        if (kind == sw::ESupremeModKind::ManaLeech)
            value += 0.25 * sw::countFullTilesWithMediumPerk(*wheel, EMediumPerkType::ManaLeech);
        // Adding fractions can leave a tiny remainder instead of exactly zero, so values this
        // close to zero count as none and get no row.
        if (std::abs(value) > 0.00001)
            specials.push_back({specialBonusName(kind), specialBonusValue(value), {}});
    }
    appendRows(stats, sortedByLabel(specials));
    appendSummaryGroup(rows, stats);

    appendSummaryGroup(rows, sortedByLabel(mediumPerkRows(*wheel, otherMediumPerks(), false)));
    // Augmentations from tiles and from gems are joined before sorting, so they form one
    // alphabetical group regardless of where they come from.
    std::vector<TEffectInfo> augments = mediumPerkRows(*wheel, augmentablePerks(), true);
    appendRows(augments, spellAugmentRows(summary));
    appendSummaryGroup(rows, sortedByLabel(augments));
    // Large perks and revelation masteries arrive sorted and are only joined, so the masteries
    // follow as a block of their own.
    std::vector<TEffectInfo> large = largePerkRows(*wheel);
    appendRows(large, revelationRows(summary));
    appendSummaryGroup(rows, large);
    // Joined before the header is set, so tiles and gems share a single resistance block with one
    // heading.
    std::vector<TEffectInfo> resistances = mediumResistanceRows(*wheel);
    appendRows(resistances, basicResistanceRows(summary));
    appendSummaryGroup(rows, withResistanceHeader(resistances));
    std::vector<TEffectInfo> vessels;
    for (int domain = 0; domain < sw::domainCount; ++domain) {
        const auto perk = sw::vesselResonanceOfDomain(domain);
        if (sw::countFullTilesWithMediumPerk(*wheel, perk) > 0)
            vessels.push_back(mediumPerkRow(perk, *wheel, false));
    }
    appendSummaryGroup(rows, vessels);
    m_pFullSummary->setItems(rows);
}

// ---- Tab life -----------------------------------------------------------------------------

void TSkillWheelPageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "showing the wheel tab", [&] {
        resetTileAndLargePerkSelection();
        // The flag works once: it spares this showing the preset check and is then taken back, so
        // the next showing synchronizes again.
        if (!m_bSkipNextRefresh)
            synchronizePresets();
        m_bSkipNextRefresh = false;
    });
}

void TSkillWheelPageController::onDialogTabHidden()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "hiding the wheel tab", [&] {
        resetTileAndLargePerkSelection();
        // A skip that was not used up ends with the tab, so it cannot affect a later, unrelated
        // showing.
        m_bSkipNextRefresh = false;
    });
}

void TSkillWheelPageController::clearData()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "clearing the wheel page", [&] {
        // The storage is cleared first, because what follows asks it for the wheel. If it signals
        // the change, updateFromStorage() runs from here already.
        if (m_pStorage)
            m_pStorage->clearCurrentSkillWheel();
        qDeleteAll(std::exchange(m_TileParameters, {}));
        qDeleteAll(std::exchange(m_CornerParameters, {}));
        resetTileAndLargePerkSelection();
        m_pSmallPerkSummary->setItems({});
        m_pLargePerkSummary->setItems({});
        m_pMediumPerkSummary->setItems({});
        emit dataChanged();
        // With no wheel left this checks nothing; it refills the list and drops the preset
        // selection.
        synchronizePresets();
    });
}

// ---- Presets ------------------------------------------------------------------------------

void TSkillWheelPageController::updatePresetsInfoModelIfNeeded()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the presets list", [&] {
        std::vector<TPresetInfo> rows;
        // For another player's wheel or outside edit mode the list stays empty and the total 0, so
        // rows from an earlier opening disappear instead of remaining.
        int total = 0;
        if (m_pStorage && m_pStorage->isLocalPlayer() &&
            m_pStorage->getOpenMode() == skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT) {
            for (const auto& [name, wheel] : m_pStorage->getPresets())
                rows.push_back({name, wheel});
            total = totalSkillPoints();
        }
        // The storage orders presets by its own key comparison, so they are sorted again here to
        // put "Preset 2" before "Preset 10".
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TPresetInfo& a, const TPresetInfo& b) { return presetNameLess(a.name, b.name); });
        m_pPresetsModel->setTotalPoints(total);
        m_pPresetsModel->setItems(rows);
        emit presetDataChanged();
    });
}

void TSkillWheelPageController::synchronizePresets()
{
    // The order counts: checking may drop or trim presets, the list is then filled with what is
    // left, and only after that is one chosen for the wheel.
    validatePresets();
    updatePresetsInfoModelIfNeeded();
    selectPresetMatchingWheel();
    // A switch still remembered from the question about unsaved changes is completed here. It
    // overrides the preset just matched, and changes are ignored because the question has already
    // dealt with them. Without points the name stays for a later call.
    if (!m_PendingPresetName.isEmpty() && m_pStorage && m_pStorage->isLocalPlayer() && totalSkillPoints() != 0) {
        selectPresetByName(m_PendingPresetName, true);
        m_PendingPresetName.clear();
    }
}

void TSkillWheelPageController::validatePresets()
{
    const auto wheel = currentWheel();
    // Without points there is nothing to measure the presets against: limiting them to a total of
    // 0 would empty them all, so they are left alone until the points are known.
    if (!m_pStorage || !m_pStorage->isLocalPlayer() || totalSkillPoints() == 0 || !wheel || !m_pSession)
        return;
    int playerVocation = -1;
    try {
        const auto pPlayer = m_pSession->getPlayerData();
        playerVocation = pPlayer ? sw::TransformCreatureToSkillWheelVocation(pPlayer->getVocation()) : -1;
    } catch (const std::exception& error) {
        qCWarning(lcSkillWheelDialog) << "The presets are not checked:" << error.what();
        // Returns before the storage is touched, so a failure to read the player's vocation costs
        // no preset.
        return;
    }
    bool adjusted = false;
    skillwheel::TSkillWheelStorage::TPresets kept;
    for (const auto& [name, stored] : m_pStorage->getPresets()) {
        // A preset for another vocation or one that breaks the wheel's rules cannot be repaired
        // here and is dropped; the remaining problems below are corrected in the copy.
        if (stored.vocation != playerVocation || !sw::isValidSkillWheel(stored)) {
            adjusted = true;
            continue;
        }
        TWheel preset = stored;
        if (sw::limitTotalPoints(preset, totalSkillPoints()))
            adjusted = true;
        for (int domain = 0; domain < sw::domainCount; ++domain) {
            auto& slot = preset.gems[static_cast<std::size_t>(domain)];
            if (!slot)
                continue;
            // The inventory's version replaces the stored gem, so a gem that has changed since is
            // brought up to date. That alone is not reported; only a gem no longer found, whose
            // slot is emptied, counts as an adjustment.
            if (const auto gem = m_pStorage->findInventoryGem(slot->id)) {
                slot = *gem;
            } else {
                slot.reset();
                adjusted = true;
            }
        }
        // Names are cut to the permitted length before they become keys. Names that are equal up
        // to there end up as one entry, with the later one kept.
        kept[name.left(maximumPresetNameLength)] = preset;
        if (kept.size() >= static_cast<std::size_t>(maximumPresets))
            break;
    }
    // Written back before a default preset is made, because createDefaultPreset() reads the
    // presets from the storage.
    m_pStorage->setPresets(kept);
    if (kept.empty())
        createDefaultPreset();
    if (adjusted)
        showPresetsAdjustedInfo();
}

void TSkillWheelPageController::selectPresetMatchingWheel()
{
    const auto wheel = currentWheel();
    if (!m_pStorage || !m_pStorage->isLocalPlayer() || totalSkillPoints() == 0 || !wheel) {
        // With nothing to match, an empty name is passed, which takes back the current selection
        // when no preset is stored under it.
        selectPresetByName(QString(), true);
        return;
    }
    const auto presets = m_pStorage->getPresets();
    std::optional<QString> chosen;
    const auto named = m_pStorage->getPreset(m_CurrentPresetName);
    // The preset already selected wins at once if it equals the wheel, so a twin under another
    // name cannot take its place.
    if (named && *named == *wheel) {
        chosen = m_CurrentPresetName;
    } else {
        const int spent = sw::getTotalPoints(*wheel);
        std::optional<std::pair<int, int>> best;
        for (const auto& [name, preset] : presets) {
            // A preset qualifies only if no tile holds more points than the wheel does, that is,
            // if the wheel could have grown from it by adding points.
            bool contained = true;
            for (int tile = 0; tile < sw::tileCount && contained; ++tile)
                contained = preset.grid.points[static_cast<std::size_t>(tile)] <=
                            wheel->grid.points[static_cast<std::size_t>(tile)];
            if (!contained)
                continue;
            int gemDifferences = 0;
            for (int domain = 0; domain < sw::domainCount; ++domain)
                if (preset.gems[static_cast<std::size_t>(domain)] != wheel->gems[static_cast<std::size_t>(domain)])
                    ++gemDifferences;
            // Compared part by part, with fewer missing points first and fewer differing gems
            // second. At 300 spent, a preset with 280 points and two other gems scores (20, 2) and
            // beats one with 250 and the same gems at (50, 0).
            const std::pair<int, int> score(spent - sw::getTotalPoints(preset), gemDifferences);
            // Strictly smaller, so of two equal scores the preset that comes first in the storage
            // is kept.
            if (!best || score < *best) {
                best = score;
                chosen = name;
            }
        }
    }
    if (!chosen) {
        createDefaultPreset();
        return;
    }
    const auto stored = m_pStorage->getPreset(*chosen);
    // The closest preset is overwritten with the wheel, not the wheel with the preset. Otherwise
    // the selection below, which writes the preset into the wheel, would take away points that are
    // already placed.
    if (!stored || *stored != *wheel) {
        m_pStorage->addPreset(*chosen, *wheel);
        showPresetsAdjustedInfo();
    }
    // Passing false means that leaving another existing preset with unsaved changes still asks
    // first.
    selectPresetByName(*chosen, false);
}

void TSkillWheelPageController::createDefaultPreset()
{
    const auto wheel = currentWheel();
    if (!m_pStorage || !m_pStorage->isLocalPlayer() || totalSkillPoints() == 0 || !wheel)
        return;
    auto presets = m_pStorage->getPresets();
    // Room is needed only if the default preset does not exist yet, since an existing one is
    // replaced below. When the list is full, the preset with the fewest points gives way, the
    // first of them on a tie.
    if (presets.size() >= static_cast<std::size_t>(maximumPresets) && presets.count(defaultPresetName) == 0) {
        auto smallest = presets.begin();
        for (auto it = presets.begin(); it != presets.end(); ++it)
            if (sw::getTotalPoints(it->second) < sw::getTotalPoints(smallest->second))
                smallest = it;
        presets.erase(smallest);
    }
    presets[defaultPresetName] = *wheel;
    // Has to come before the selection, which looks the name up in the storage and would find
    // nothing.
    m_pStorage->setPresets(presets);
    showPresetsAdjustedInfo();
    selectPresetByName(defaultPresetName, true);
}

void TSkillWheelPageController::showPresetsAdjustedInfo()
{
    // The answer handlers have no case for this purpose, so closing the notice changes nothing.
    // Setting it still matters: an earlier purpose left in place would make the button answer that
    // question.
    m_pQuestionDialog->setPurpose(PresetsAdjusted);
    m_pQuestionDialog->showMessage(qtTrId("info"), qtTrId("skill_wheel_dialog_presets_adjusted"),
                                   TButton::okButtonsReportingCancel());
}

void TSkillWheelPageController::askQuestion(EQuestion question, const QString& caption, const QString& message,
                                            bool yesNo)
{
    // The dialog is shared, so the purpose is set before the message appears; the answer handlers
    // know only from it what was asked.
    m_pQuestionDialog->setPurpose(question);
    std::vector<TButton> buttons;
    if (yesNo) {
        buttons.emplace_back(TButton::YES, qtTrId("yes"), TButton::returnAndEnterKeys);
        buttons.emplace_back(TButton::NO, qtTrId("no"), TButton::escapeKey);
    } else {
        // These buttons read yes and no as well, but report OK and CANCEL. The difference lies in
        // the identifiers, not in what the player sees.
        buttons.emplace_back(TButton::OK, qtTrId("yes"), TButton::returnAndEnterKeys);
        buttons.emplace_back(TButton::CANCEL, qtTrId("no"), TButton::escapeKey);
    }
    m_pQuestionDialog->showMessage(caption, message, buttons);
}

void TSkillWheelPageController::selectPresetByName(const QString& PresetName, bool IgnoreChanges)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "selecting a preset", [&] {
        if (!m_pStorage)
            return;
        const auto requested = m_pStorage->getPreset(PresetName);
        const auto named = m_pStorage->getPreset(m_CurrentPresetName);
        // An unknown name only takes back the selection; the wheel and the snapshot stay as they
        // are.
        if (!requested) {
            setCurrentPresetName(QString());
            return;
        }
        // Selecting the current preset again loads its stored state over the wheel and so drops
        // changes made since.
        if (PresetName == m_CurrentPresetName) {
            m_PresetSnapshot = requested;
            writeWheel(*requested);
            emit dataChanged();
            return;
        }
        // Switches at once when the old preset no longer exists, when it has no changes or when
        // the caller has settled the matter. The snapshot is set before the wheel, so that code
        // reacting to the wheel's change already finds the two equal.
        if (!named || !isPresetDirty() || IgnoreChanges) {
            m_PresetSnapshot = requested;
            writeWheel(*requested);
            setCurrentPresetName(PresetName);
            emit presetDataChanged();
            emit dataChanged();
            return;
        }
        // Nothing has been switched yet. The name is remembered because the answer arrives later
        // through the dialog's signals, which do not carry it.
        m_PendingPresetName = PresetName;
        askQuestion(SwitchPresetWithoutSaving, qtTrId("skill_wheel_warning_closing_without_saving_title"),
                    qtTrId("skill_wheel_warning_switch_preset_without_saving").arg(m_CurrentPresetName), false);
    });
}

// Stays silent when the name is the same, so callers that need a refresh regardless emit
// presetDataChanged themselves.
void TSkillWheelPageController::setCurrentPresetName(const QString& name)
{
    if (name == m_CurrentPresetName)
        return;
    m_CurrentPresetName = name;
    emit presetDataChanged();
}

void TSkillWheelPageController::requestSaveCurrentPreset()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "saving the preset", [&] {
        const auto wheel = currentWheel();
        // The preset is stored even if the wheel does not pass the check in saveWheel(), which
        // then sends nothing.
        if (wheel && m_pStorage)
            m_pStorage->addPreset(m_CurrentPresetName, *wheel);
        saveWheel();
    });
}

void TSkillWheelPageController::saveWheel()
{
    const auto wheel = currentWheel();
    // An invalid wheel is neither stored as a preset nor sent, and no skip is announced for it.
    if (!m_pStorage || !wheel || !sw::isValidSkillWheel(*wheel))
        return;
    // Emitted before the action is published, so the skip is in place by the time anything the
    // save sets off can ask for the dialog to open.
    emit preapareToSkipNextOpenForOwnPlayer();
    m_pStorage->addPreset(m_CurrentPresetName, *wheel);
    emit publishGameAction(std::make_shared<input::TGameActionSaveSkillWheel>(*wheel));
}

void TSkillWheelPageController::requestClose()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "closing the wheel", [&] {
        // Without changes closing is confirmed at once. Otherwise closeConfirmed follows from one
        // of the answer handlers, so the dialog must wait for that signal in both cases.
        if (m_pStorage && m_pStorage->isCurrentSkillWheelChanged())
            askQuestion(CloseWithoutSaving, qtTrId("skill_wheel_warning_closing_without_saving_title"),
                        qtTrId("skill_wheel_warning_closing_without_saving"), false);
        else
            emit closeConfirmed();
    });
}

void TSkillWheelPageController::onMessageDialogAcceptClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "an answer to the wheel page's question", [&] {
        switch (m_pQuestionDialog->purpose()) {
        case CloseWithoutSaving:
            // Saving comes before the confirmation, because saveWheel() reads the current wheel,
            // which clearData() removes.
            saveWheel();
            emit closeConfirmed();
            break;
        case SwitchPresetWithoutSaving:
            savePresetChangesThanSwapPreset();
            break;
        case DeletePreset:
            if (m_pStorage)
                m_pStorage->removePreset(m_CurrentPresetName);
            // The list is empty if no presets are shown, so it is checked before front(). Changes
            // are ignored, since they belonged to the deleted preset.
            if (m_pPresetsModel->rowCount() > 0)
                selectPresetByName(m_pPresetsModel->getItems().front().name, true);
            break;
        default:
            break;
        }
    });
}

void TSkillWheelPageController::onMessageDialogDiscardClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "an answer to the wheel page's question", [&] {
        // Only two questions have something to do on this answer. Declining a deletion falls to
        // the default and leaves the preset in place.
        switch (m_pQuestionDialog->purpose()) {
        case CloseWithoutSaving:
            emit closeConfirmed();
            break;
        case SwitchPresetWithoutSaving:
            discardPresetChangesThanSwapPreset();
            break;
        default:
            break;
        }
    });
}

void TSkillWheelPageController::savePresetChangesThanSwapPreset()
{
    // Saves first, while the old preset is still the current one; after the switch the wheel would
    // already hold the other preset. The pending name is kept, so the next synchronizePresets()
    // selects that preset again.
    requestSaveCurrentPreset();
    selectPresetByName(m_PendingPresetName, true);
}

void TSkillWheelPageController::discardPresetChangesThanSwapPreset()
{
    // The name is passed by reference, so it may be cleared only after the selection is finished.
    selectPresetByName(m_PendingPresetName, true);
    m_PendingPresetName.clear();
}

void TSkillWheelPageController::requestRenamePresetClicked()
{
    // The rename, new and import dialogs differ only in their mode. Their result comes back later
    // through onNewPresetName().
    m_pPresetDialog->openDialog(m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::Rename);
}

void TSkillWheelPageController::requestNewPresetClicked()
{
    m_pPresetDialog->openDialog(m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::NewEmptyPreset);
}

void TSkillWheelPageController::requestImportPresetClicked()
{
    m_pPresetDialog->openDialog(m_CurrentPresetName, TSkillWheelPresetManagmentDialogController::ImportPreset);
}

void TSkillWheelPageController::onNewPresetName(const QString& PresetName)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "a new preset name", [&] {
        // A new or imported preset may hold too many points or gems the player does not own, so it
        // is checked before being selected. If the check drops it, the name is no longer found and
        // the selection is taken back.
        validatePresets();
        selectPresetByName(PresetName, true);
    });
}

void TSkillWheelPageController::requestDeletePresetClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "deleting a preset", [&] {
        // The preset is not removed here but in the accept handler, which deletes the one that is
        // current when the answer comes.
        m_pQuestionDialog->setPurpose(DeletePreset);
        m_pQuestionDialog->showMessage(qtTrId("warning"),
                                       qtTrId("skill_wheel_dialog_delete_preset_text").arg(m_CurrentPresetName),
                                       {TButton(TButton::YES, qtTrId("yes"), TButton::returnAndEnterKeys),
                                        TButton(TButton::NO, qtTrId("no"), TButton::escapeKey)});
    });
}

void TSkillWheelPageController::requestExportPresetClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "exporting a preset", [&] {
        // The export dialog needs no purpose, as it asks just one thing. Its buttons are told
        // apart by identifier, with USER_DEFINED standing for the link.
        m_pExportDialog->showMessage(qtTrId("copy_to_clipboard"),
                                     qtTrId("skill_wheel_dialog_copy_exportstring_to_clipboard"),
                                     {TButton(TButton::OK, qtTrId("skill_wheel_dialog_copy_code"), 0),
                                      TButton(TButton::USER_DEFINED, qtTrId("skill_wheel_dialog_copy_url"), 0),
                                      TButton(TButton::CANCEL, qtTrId("cancel"), TButton::escapeKey)});
    });
}

void TSkillWheelPageController::requestCopyExportCodeOrUrlToClipboardClicked(int ButtonIdentifier, bool)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "copying a preset code", [&] {
        if (ButtonIdentifier == TButton::OK) {
            requestCopyExportCodeToClipboard();
        } else if (ButtonIdentifier == TButton::USER_DEFINED) {
            // The code is appended directly to the prefix, so the prefix has to end where the code
            // is to begin. Cancel matches neither branch and copies nothing.
            if (const auto wheel = currentWheel())
                emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(
                    m_PlannerLinkPrefix + QString::fromStdString(sw::exportPresetCode(*wheel))));
        }
    });
}

void TSkillWheelPageController::requestCopyExportCodeToClipboard()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "copying a preset code", [&] {
        // Exports the wheel as it is on screen, including changes not yet saved to the preset.
        if (const auto wheel = currentWheel())
            emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(
                QString::fromStdString(sw::exportPresetCode(*wheel))));
    });
}

void TSkillWheelPageController::useServerSkillWheelAsCurrent()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "taking the server's wheel", [&] {
        if (!m_pStorage)
            return;
        if (const auto server = m_pStorage->getServerSkillWheel()) {
            // The wheel is replaced before the presets are synchronized, because they are matched
            // against the current wheel.
            writeWheel(*server);
            synchronizePresets();
        }
    });
}

} // namespace orvan::gamewindow
