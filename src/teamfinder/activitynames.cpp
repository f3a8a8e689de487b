/*
 * Turns a team's activity into the texts shown for it. The kind goes through a plain switch, while
 * name and alias are chosen by the variant alternative the activity holds. Hunting grounds are
 * looked up in the shared map data, which may be null, bosses and quests in the static data.
 */
#include "teamfinder/activitynames.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "qmlservices/texthelperqmlservice.h"
#include "staticdata/staticdata.h"

namespace orvan::teamfinder {
namespace {

// Stands for a kind that was chosen without a concrete target, unlike the empty text for no
// activity.
QString unspecified()
{
    return qtTrId("teamfinder_unspecified_activity");
}

} // namespace

// The texts are lookup keys of the translation catalogue, so their spelling must match it exactly;
// qtTrId returns the key itself when it finds no translation.
QString activityTypeName(int kind)
{
    switch (kind) {
    case 1:
        return qtTrId("teamfinder_activty_boss");
    case 2:
        return qtTrId("teamfinder_activty_hunt");
    case 3:
        return qtTrId("teamfinder_activty_quest");
    case 4:
        return qtTrId("teamfinder_activty_other");
    default:
        return qtTrId("dummy_unknown");
    }
}

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapData)
    : m_pMapData(std::move(pMapData))
{
}

QString TTeamfinderActivityNameResolver::activityName(const TTeamActivity& activity) const
{
    const QString name = std::visit(
        [this](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            // No activity at all gives empty text.
            if constexpr (std::is_same_v<T, TNoTeamActivity>) {
                return {};
            } else if constexpr (std::is_same_v<T, TBossActivity>) {
                if (value.raceId == 0)
                    return unspecified();
                return qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
                    staticdata::findBossMonsterByRaceID(value.raceId).name);
            } else if constexpr (std::is_same_v<T, THuntActivity>) {
                // The area is checked before the subarea, so a subarea without an area still
                // counts as unspecified.
                if (value.areaId == 0)
                    return unspecified();
                if (!m_pMapData)
                    return {};
                // The subarea is the more precise place and wins; the area's name is used only
                // when the subarea id is 0.
                return value.subareaId != 0 ? m_pMapData->getSubareaName(value.subareaId)
                                            : m_pMapData->getAreaName(value.areaId);
            } else if constexpr (std::is_same_v<T, TQuestActivity>) {
                if (value.questId == 0)
                    return unspecified();
                return staticdata::questTable().value(value.questId);
            } else {
                return unspecified();
            }
        },
        activity.value());
    return name.trimmed();
}

// Only hunts have an alias. As with the name, a subarea takes precedence, but one that is missing
// from the table gives empty text and does not fall back to its area.
QString TTeamfinderActivityNameResolver::activityAlias(const TTeamActivity& activity) const
{
    const auto* pHunt = std::get_if<THuntActivity>(&activity.value());
    if (!pHunt || !m_pMapData)
        return {};
    if (pHunt->subareaId != 0) {
        const auto& subareas = m_pMapData->getSubareas();
        const auto it = subareas.find(pHunt->subareaId);
        return it == subareas.end() ? QString() : it->second.alias.trimmed();
    }
    const auto& areas = m_pMapData->getAreas();
    const auto it = areas.find(pHunt->areaId);
    return it == areas.end() ? QString() : it->second.alias.trimmed();
}

} // namespace orvan::teamfinder
