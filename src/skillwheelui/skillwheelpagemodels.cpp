/*
 * Turns wheel data into the values that QML shows. The two list models translate a row and a role
 * into a value, and the corner description maps its domain to a position. The information panels
 * are filled from a wheel passed in by the caller: update reads the perks, points and levels,
 * writes them through the setters while m_bQuiet holds back their signals, then lowers the flag
 * and emits changed once. Panels keep no reference to the wheel, so update has to be called again
 * after the wheel changes.
 */
#include "skillwheelui/skillwheelpagemodels.h"

#include "qmlservices/texthelperqmlservice.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/perktexts.h"
#include "skillwheelui/skillwheellogging.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orvan::gamewindow {
namespace {

namespace sw = ::skillwheel;
using skillwheel::EMediumPerkType;

} // namespace

QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    // A delegate has to use exactly these strings, "lable" and "effekt" included; with another
    // spelling it finds no such role.
    return {{LabelRole, "lable"},
            {EffectRole, "effekt"},
            {AdditionalInfoRole, "additionalInfo"},
            {IsSeparatorRole, "isSeparator"}};
}

QVariant TPerkInfoModel::getItemData(const TEffectInfo& item, int role) const
{
    switch (role) {
    case LabelRole:
        return item.label;
    case EffectRole:
        return item.effect;
    case AdditionalInfoRole:
        return item.additionalInformation;
    case IsSeparatorRole:
        return item.isSeparator;
    // An unknown role gives an invalid QVariant, which QML sees as undefined, and not an error.
    default:
        return {};
    }
}

QHash<int, QByteArray> TPresetInfoModel::roleNames() const
{
    return {{NameRole, "name"}, {AvailablePointsRole, "availablePoints"}};
}

QVariant TPresetInfoModel::getItemData(const TPresetInfo& item, int role) const
{
    switch (role) {
    case NameRole:
        return item.name;
    case AvailablePointsRole:
        // Computed at every read, so it follows the current total. With a total of 1000, a preset
        // that uses 850 shows 150; with a total of 500 it shows -350, as nothing is clamped.
        return m_TotalPoints - sw::getTotalPoints(item.wheel);
    default:
        return {};
    }
}

void TPresetInfoModel::setTotalPoints(int totalPoints)
{
    // An unchanged total sends no signal, which spares the views a needless re-read.
    if (totalPoints == m_TotalPoints)
        return;
    // Stored before the signal, because views may read the rows again while dataChanged is being
    // emitted.
    m_TotalPoints = totalPoints;
    // Without rows there is no valid index to name. With 3 rows the range is 0 to 2, and leaving
    // out the roles marks them all as changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

qmlcomponents::TOrvanEnumsQmlType::EPosition TSkillWheelCornerQMLInfo::positionOfDomain() const
{
    using EPosition = qmlcomponents::TOrvanEnumsQmlType::EPosition;
    // Domains run row by row, not clockwise: 2 is the bottom left and 3 the bottom right.
    static const std::array<EPosition, 4> positions = {EPosition::TopLeft, EPosition::TopRight, EPosition::BottomLeft,
                                                       EPosition::BottomRight};
    // Tested before the cast below, where -1 would become a huge index.
    if (m_Id < 0 || m_Id > 3)
        throw std::runtime_error("unhandled enum value");
    return positions[static_cast<std::size_t>(m_Id)];
}

qmlcomponents::TOrvanEnumsQmlType::EPosition TSkillWheelCornerQMLInfo::id() const
{
    // QML calls this as a property getter, and Qt does not support exceptions passing through its
    // own code, so the error ends here. A corner with domain 7 is logged and then reads the same
    // as domain 0.
    try {
        return positionOfDomain();
    } catch (const std::exception& error) {
        qCWarning(lcSkillWheelDialog) << "A corner of domain" << m_Id << "reads as the top left:" << error.what();
        return qmlcomponents::TOrvanEnumsQmlType::EPosition::TopLeft;
    }
}

int tileIndexForQmlTile(int qmlTile)
{
    // The QML identifiers carry the grid indexes.
    if (qmlTile < 0 || qmlTile >= sw::tileCount)
        throw std::runtime_error("unhandled enum value");
    return qmlTile;
}

QString gemTypeName(const std::vector<TGemObjectType>& gemTypes, int quality, int vocation)
{
    // Both values must match exactly. If two types share quality and vocation, the earlier one in
    // the list wins, so the order of the list matters.
    for (const TGemObjectType& type : gemTypes)
        if (type.quality == quality && type.vocation == vocation)
            return qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(type.name);
    return QString();
}

QStringList augmentationPrefixed(EMediumPerkType perk, const QStringList& lines, int count)
{
    if (!sw::isAugmentationPerk(perk))
        return lines;
    // Works on a copy, as the caller still needs the plain lines. With a count of 1 the first line
    // is marked active and the second inactive; from 2 on both are active. The size checks allow
    // lists of fewer than two lines, and a third line would stay unmarked.
    QStringList prefixed = lines;
    if (prefixed.size() > 0)
        prefixed[0] = qtTrId(count >= 1 ? "skill_wheel_dialog_augmentation1_active"
                                        : "skill_wheel_dialog_augmentation1_inactive") +
                      prefixed[0];
    if (prefixed.size() > 1)
        prefixed[1] = qtTrId(count >= 2 ? "skill_wheel_dialog_augmentation2_active"
                                        : "skill_wheel_dialog_augmentation2_inactive") +
                      prefixed[1];
    return prefixed;
}

void TTileInformation::clear()
{
    m_bQuiet = true;
    setCurrentSkillPoints(0);
    setMaximumSkillPoints(0);
    setCanBeDecreased(false);
    setCanBeIncreased(false);
    setSmallPerkSumInfo({});
    setSmallPerkHover({});
    setMediumPerkCount(0);
    setMediumPerkUnlocked(false);
    setMediumPerkInfo({});
    setMediumPerkHover({});
    setMediumPerkAdditional({});
    setAug1Info({});
    setAug1InfoHover({});
    setAug2Info({});
    setAug2InfoHover({});
    // Lowered before the emit, so that a receiver which calls a setter in response gets its
    // signal. The emit itself is unconditional, even if no value differed.
    m_bQuiet = false;
    emit changed();
}

// The tile must be a valid grid index; it is used below to index the points without a check.
void TTileInformation::update(const sw::TSkillWheel& wheel, int tile)
{
    m_bQuiet = true;
    const sw::TGridConfiguration& grid = wheel.configuration();
    const auto small = grid.getSmallPerk(tile, wheel.vocation);
    const auto medium = grid.getMediumPerk(tile, wheel.vocation);
    const bool augmentable = sw::isAugmentationPerk(medium);
    // Counts over the whole wheel, so filling another tile with the same medium perk changes this
    // panel too.
    const int count = sw::countFullTilesWithMediumPerk(wheel, medium);
    const QStringList lines = skillwheel::mediumPerkDescription(medium);
    const QStringList prefixed = augmentationPrefixed(medium, lines, count);
    const int points = wheel.grid.points[static_cast<std::size_t>(tile)];
    const int maximum = grid.getMaxPoints(tile);

    setCurrentSkillPoints(points);
    setMaximumSkillPoints(maximum);
    setCanBeDecreased(sw::canDecreaseTile(wheel, tile));
    setCanBeIncreased(sw::canIncreaseTile(wheel, tile));
    setSmallPerkSumInfo(skillwheel::smallPerkEffectText(small, points, wheel.vocation));
    setSmallPerkHover(skillwheel::smallPerkInfo(small, wheel.vocation));
    setMediumPerkCount(count);
    // Only a full tile unlocks its medium perk: with a maximum of 100, 99 points are not enough.
    setMediumPerkUnlocked(points == maximum);
    setMediumPerkInfo(skillwheel::mediumPerkTileLabel(medium));
    setMediumPerkHover(qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>") +
                       qtTrId(augmentable ? "skill_wheel_dialog_how_augmentatios_unlock_info"
                                          : "skill_wheel_dialog_medim_perk_more_than_once_info"));
    // These start empty, so the fields that the chosen branch does not fill lose the text of the
    // tile shown before.
    QString additional, aug1, aug1Hover, aug2, aug2Hover;
    // An augmentable perk whose description does not have exactly two lines takes the other branch
    // and shows just its first line, with the prefix.
    if (augmentable && lines.size() == 2 && prefixed.size() == 2) {
        aug1 = lines[0];
        aug1Hover = prefixed[0];
        aug2 = lines[1];
        aug2Hover = prefixed[1];
    } else if (!prefixed.isEmpty()) {
        additional = prefixed[0];
    }
    setMediumPerkAdditional(additional);
    setAug1Info(aug1);
    setAug1InfoHover(aug1Hover);
    setAug2Info(aug2);
    setAug2InfoHover(aug2Hover);
    m_bQuiet = false;
    emit changed();
}

namespace {

int nextThreshold(int level)
{
    // The points at which the next level is due: level 0 aims for 250, level 1 for 500 and level 2
    // for 1000. Level 3 repeats 1000, as no higher step is listed, and the clamp keeps other
    // levels inside the table.
    static constexpr int thresholds[] = {250, 500, 1000, 1000};
    return thresholds[std::clamp(level, 0, 3)];
}

} // namespace

void TLargePerkInformation::clear()
{
    m_bQuiet = true;
    setCurrentSkillPoints(0);
    setNextSkillPointThreshold(0);
    setCurrentLevel(0);
    setCurrentLevelName({});
    setPerkName({});
    setShortInformation({});
    setDetailedInformation({});
    setLargePerkHover({});
    m_bQuiet = false;
    emit changed();
}

void TLargePerkInformation::update(const sw::TSkillWheel& wheel, int domain)
{
    m_bQuiet = true;
    const auto perk = wheel.configuration().getLargePerk(domain, wheel.vocation);
    // The perk comes first because its bonus points count towards the domain, and the level is
    // then taken from that sum. Leaving out the bonus could show a level that is too low.
    const int points = sw::getDomainPoints(wheel, domain, sw::getLargePerkBonusPoints(wheel, perk));
    const int level = wheel.configuration().getLargePerkLevel(points);
    setCurrentSkillPoints(points);
    setNextSkillPointThreshold(nextThreshold(level));
    setCurrentLevel(level);
    setCurrentLevelName(skillwheel::perkLevelName(level));
    setPerkName(skillwheel::largePerkName(perk));
    setShortInformation(skillwheel::largePerkShortDescription(perk));
    setDetailedInformation(skillwheel::largePerkDescription(perk, level));
    setLargePerkHover(skillwheel::largePerkUnlockInfo());
    m_bQuiet = false;
    emit changed();
}

void TVesselInformation::clear()
{
    m_bQuiet = true;
    setNumberOfActiveMods(0);
    setGemName({});
    setGemInfo({});
    setMod1Info({});
    setMod2Info({});
    setMod3Name({});
    setMod3Info({});
    setHasVesselBonus(false);
    setVesselActivation({});
    setVesselBonus({});
    setVesselBonusInfo({});
    m_bQuiet = false;
    emit changed();
}

void TVesselInformation::update(const sw::TSkillWheel& wheel, int domain, const std::vector<TGemObjectType>& gemTypes)
{
    // Empties the gem fields first, since the branches below set them only for what the gem has.
    // This sends a changed signal of its own, so receivers hear one with empty values and one with
    // the final ones.
    clear();
    // Needed again after clear, which has lowered the flag.
    m_bQuiet = true;
    const int level = sw::getVesselLevel(wheel, domain);
    setNumberOfActiveMods(level);
    // Without a gem the name, mods and bonus stay cleared, while the general texts after this
    // block are still set.
    if (const auto& gem = wheel.gems[static_cast<std::size_t>(domain)]) {
        const int quality = sw::gems::gemQuality(*gem);
        setGemName(gemTypeName(gemTypes, quality, wheel.vocation));
        const auto basicText = [&](int mod) {
            // Checked before the effects are looked up; a mod outside the known range shows a
            // placeholder text instead.
            if (mod < 0 || mod >= sw::basicModCount)
                return qtTrId("dummy_unknown");
            return skillwheel::bonusEffectsText(sw::getBasicModEffects(mod), wheel.vocation);
        };
        setMod1Info(basicText(gem->basicMod));
        setMod2Info(gem->secondBasicMod ? basicText(*gem->secondBasicMod) : QString());
        if (gem->supremeMod) {
            if (skillwheel::supremeModHasNameLine(*gem->supremeMod))
                setMod3Name(skillwheel::supremeModName(*gem->supremeMod, false, false));
            setMod3Info(skillwheel::supremeModDescription(*gem->supremeMod));
        }
        // A gem has 1 mod, 2 with a second basic mod, and 3 with a supreme mod as well; a supreme
        // mod without a second basic one counts as 1. The bonus needs the vessel level to equal
        // that number, so a gem with 2 mods has it at level 2 but not at level 1.
        const int mods = gem->supremeMod && gem->secondBasicMod ? 3 : (gem->secondBasicMod ? 2 : 1);
        setHasVesselBonus(level == mods);
        // Set whether or not the bonus is active, so the panel can name what the gem would give;
        // hasVesselBonus carries the state.
        setVesselBonus(QStringLiteral("%1 %2").arg(QStringLiteral("+%1").arg(gem->supremeMod ? 2 : 1),
                                                   qtTrId("damage_and_healing")));
    }
    setGemInfo(qtTrId("skill_wheel_dialog_gem_information")
                   .arg(qtTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_regular"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_greater")));
    setVesselActivation(skillwheel::vesselActivationText(level, false));
    setVesselBonusInfo(skillwheel::vesselGemBonusInformation());
    m_bQuiet = false;
    emit changed();
}

} // namespace orvan::gamewindow
