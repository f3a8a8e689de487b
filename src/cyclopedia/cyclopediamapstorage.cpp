/*
 * Holds the changing side of the cyclopedia map: exploration, raids, viewpoints, passages,
 * creatures, donations and the player's position. Setters take the server's messages, cut ids to
 * 16 bits, store the values and mostly announce them by signal. What is drawn on the map is kept a
 * second time as render infos, which the box queries filter. The getters answer unknown ids with a
 * neutral default instead of failing. Area names and label positions come from the static storage,
 * so setStaticData has to be called before raid announcements and the donation tooltip can work.
 */
#include "cyclopedia/cyclopediamapstorage.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace orvan::cyclopedia {

namespace {

using worldmap::TWorldMapArea;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapRenderInfo;
using worldmap::TWorldMapRenderInfos;

// Keeps the low 16 bits, so 65,537 becomes 1. Using it for every id taken from a message keeps the
// keys of the different maps comparable.
std::uint16_t low16(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xffffu);
}

TWorldMapRenderInfo renderInfoOfField(const TWorldMapCoordinate& field, worldmap::TGenericWorldMapAreaData data)
{
    return {TWorldMapArea(TWorldMapCuboid::fromCoordinate(field)), std::move(data)};
}

// Boxes meet when they overlap in x, y and floor (ends exclusive).
bool boxesMeet(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    // Compares plain map coordinates including the floor. The static storage's index instead
    // compares rectangles shifted by their floor, so the same cuboid can select different places
    // in the two.
    const auto& ao = a.highestTopLeftCoordinate;
    const auto& ae = a.lowestBottomRightCoordinate;
    const auto& bo = b.highestTopLeftCoordinate;
    const auto& be = b.lowestBottomRightCoordinate;
    return ao.getX() < be.getX() && bo.getX() < ae.getX() && ao.getY() < be.getY() && bo.getY() < ae.getY() &&
           ao.getZ() < be.getZ() && bo.getZ() < ae.getZ();
}

TWorldMapRenderInfos renderInfosIn(const TWorldMapRenderInfos& infos, const TWorldMapCuboid& box)
{
    TWorldMapRenderInfos result;
    for (const auto& info : infos)
        if (boxesMeet(info.first, box))
            result.push_back(info);
    return result;
}

} // namespace

TWorldMapCoordinate fieldOfPosition(const protobuf::protocol::Coordinate& position)
{
    return TWorldMapCoordinate(static_cast<std::int32_t>(position.x()), static_cast<std::int32_t>(position.y()),
                               static_cast<std::int32_t>(position.z()));
}

TCyclopediaMapStorage::TCyclopediaMapStorage(QObject* pParent)
    : QObject(pParent)
    , m_PlayerPositionRenderInfo(
          renderInfoOfField(TWorldMapCoordinate(0, 0, 0), worldmap::TPlayerPositionMapAreaData{}))
    , m_PlayerPosition(0, 0, 0)
{
    // Registered under the short and the full name, because Qt looks up argument types of
    // string-based and queued connections by the name as written.
    qRegisterMetaType<TMapScaleFactor>("TMapScaleFactor");
    qRegisterMetaType<TMapScaleFactor>("orvan::cyclopedia::TMapScaleFactor");
}

TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setStaticData(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData)
{
    m_pStaticData = std::move(pStaticData);
}

// Replaces the exploration data as a whole. Everything is read into local containers first, so a
// bad grade throws before any member has changed and no signal is sent.
void TCyclopediaMapStorage::setAreaUnlocks(const protobuf::protocol::CyclopediaMapDataAreaUnlock& unlocks)
{
    std::map<std::uint16_t, TAreaExploreState> states;
    for (const auto& area : unlocks.unlocked_areas()) {
        // An unset grade is no grade the server meant.
        if (!area.has_explore_grade() || area.explore_grade() < 0 || area.explore_grade() > 3)
            throw std::runtime_error("unhandled enum value");
        // The range check above makes this cast valid. If an area is listed twice, the first entry
        // stays.
        states.emplace(low16(area.area_id()),
                       TAreaExploreState{static_cast<EExploreGrade>(area.explore_grade()), area.explored_fraction()});
    }
    std::set<std::uint16_t> fullyExplored;
    for (const std::uint32_t id : unlocks.first_area_ids())
        fullyExplored.insert(low16(id));
    std::set<std::uint16_t> unlockable;
    for (const std::uint32_t id : unlocks.second_area_ids())
        unlockable.insert(low16(id));
    // All three members are replaced before the one signal, so listeners never see new grades
    // beside old sub-area sets.
    m_AreaExploreStates = std::move(states);
    m_FullyExploredSubAreas = std::move(fullyExplored);
    m_UnlockableSubAreas = std::move(unlockable);
    emit areaAndSubAreaDataChanged();
}

// The render infos are rebuilt before activeRaidAdded, so a listener can already query the new
// raid. The signal is sent even if the field was listed before.
void TCyclopediaMapStorage::addActiveRaid(const TWorldMapCoordinate& field)
{
    m_ActiveRaids.insert(field);
    rebuildActiveRaidRenderInfos();
    emit activeRaidAdded(field);
}

void TCyclopediaMapStorage::removeActiveRaid(const TWorldMapCoordinate& field)
{
    // Removing a field that has no raid changes nothing and sends no signal.
    if (m_ActiveRaids.erase(field) != 0)
        rebuildActiveRaidRenderInfos();
}

// Signals once after clearing and once per raid added back, so three raids cause four signals.
// Listeners see the list grow, and only the last signal shows it complete.
void TCyclopediaMapStorage::rebuildActiveRaidRenderInfos()
{
    m_ActiveRaidRenderInfos.clear();
    emit activeRaidsChanged();
    for (const auto& field : m_ActiveRaids) {
        m_ActiveRaidRenderInfos.push_back(renderInfoOfField(field, worldmap::TActiveRaidMapAreaData{}));
        emit activeRaidsChanged();
    }
}

// Stores the count and announces it only when it rises. A first count of 2 is announced, then 3
// again, while a drop to 1 or a first count of 0 is stored silently.
void TCyclopediaMapStorage::setImminentRaidCount(std::uint16_t id, bool isSubArea, std::uint8_t count)
{
    auto& counts = isSubArea ? m_SubAreaImminentRaidCounts : m_AreaImminentRaidCounts;
    bool announce = false;
    const auto found = counts.find(id);
    if (found == counts.end()) {
        counts.emplace(id, count);
        announce = count != 0;
    } else if (found->second != count) {
        announce = count > found->second;
        found->second = count;
    }
    // By now the count is stored. Without static data there is no label to point at, so the rise
    // passes without an announcement and is not made up for later.
    if (!announce || !m_pStaticData)
        return;
    // An id that the static data does not know is still announced, at (0, 0, 0).
    TWorldMapCoordinate label(0, 0, 0);
    if (isSubArea) {
        const auto& subAreas = m_pStaticData->getSubareas();
        if (const auto subArea = subAreas.find(id); subArea != subAreas.end())
            label = subArea->second.label;
    } else {
        const auto& areas = m_pStaticData->getAreas();
        if (const auto area = areas.find(id); area != areas.end())
            label = area->second.label;
    }
    emit imminentRaidAnnouncement(label, isSubArea ? subAreaAnnouncementScale : areaAnnouncementScale);
}

// Replaces the viewpoints of the one sub-area being explored. The lists are filled in place with a
// signal after clearing and one after each viewpoint, so two viewpoints cause three signals.
void TCyclopediaMapStorage::setViewpoints(const protobuf::protocol::CyclopediaMapDataViewpoints& viewpoints)
{
    m_ExploredSubArea = low16(viewpoints.subarea_id());
    m_ViewpointCount = static_cast<std::uint8_t>(viewpoints.viewpoint_count() & 0xffu);
    m_Viewpoints.clear();
    m_ViewpointRenderInfos.clear();
    emit viewpointsChanged();
    for (const auto& viewpoint : viewpoints.viewpoints()) {
        // Only the types 0 and 1 exist; the check has to come before the cast to the enum.
        if (!viewpoint.has_viewpoint_type() || viewpoint.viewpoint_type() < 0 || viewpoint.viewpoint_type() > 1)
            throw std::runtime_error("unhandled enum value");
        const auto type = static_cast<EViewpointType>(viewpoint.viewpoint_type());
        const TWorldMapCoordinate field = fieldOfPosition(viewpoint.position());
        m_Viewpoints[field] = type;
        // The render info keeps only whether the viewpoint was reached; the type itself stays in
        // the map by field.
        m_ViewpointRenderInfos.push_back(
            renderInfoOfField(field, worldmap::TViewpointMapAreaData{type == EViewpointType::VIEWPOINT_TYPE_REACHED}));
        emit viewpointsChanged();
    }
}

// Adds to the passages already there. The map by field keeps the latest sub-area ids, while the
// render infos gain one entry per call.
void TCyclopediaMapStorage::addPassage(const TWorldMapCoordinate& field, const std::vector<std::uint16_t>& subAreaIds)
{
    m_Passages[field] = subAreaIds;
    m_PassageRenderInfos.push_back(renderInfoOfField(field, worldmap::TPassageMapAreaData{false, subAreaIds, field}));
    emit passagesChanged();
}

void TCyclopediaMapStorage::setSubAreaCreatures(std::uint16_t subAreaId,
                                                const std::vector<std::pair<TSubAreaCreature, bool>>& races)
{
    std::vector<TSubAreaCreature> creatures;
    for (const auto& [creature, known] : races) {
        // Whether a race is known is held per race, not per sub-area, so the latest message
        // decides for all sub-areas where it lives.
        m_KnownRaces[creature.raceId] = known ? 1 : 0;
        // Occurrence values above 2 are stored as 0: 2 stays 2, and 5 becomes 0.
        creatures.push_back({creature.raceId, creature.occurrence <= 2 ? creature.occurrence : std::uint8_t(0)});
    }
    m_SubAreaCreatures[subAreaId] = std::move(creatures);
}

void TCyclopediaMapStorage::setRaceKnown(std::uint16_t raceId, bool known)
{
    m_KnownRaces[raceId] = known ? 1 : 0;
}

// Replaces the donations and then the threshold, with a signal after each. During the first signal
// the threshold is still the previous one, so listeners that combine both get the final state from
// the second.
void TCyclopediaMapStorage::setAreaDonations(const protobuf::protocol::CyclopediaMapDataAreaDonations& donations)
{
    std::map<std::uint16_t, TAreaDonation> byArea;
    for (const auto& donation : donations.area_donations())
        byArea.emplace(low16(donation.area_id()), TAreaDonation{donation.donation_flag(), donation.donated_gold()});
    m_AreaDonations = std::move(byArea);
    emit areaDonationsChanged();
    m_DonationThreshold = donations.total_gold_balance();
    emit areaDonationsChanged();
}

// Signals on every call, even for the same area, unlike setClickedArea, which stays silent when
// nothing changes.
void TCyclopediaMapStorage::setPlayerArea(std::uint16_t areaId)
{
    m_PlayerArea = areaId;
    emit playerAreaChanged();
}

void TCyclopediaMapStorage::setClickedArea(std::uint16_t areaId)
{
    if (m_ClickedArea == areaId)
        return;
    m_ClickedArea = areaId;
    emit clickedAreaChanged();
}

// An area without an entry counts as the newbie grade, so callers cannot tell it from one the
// server listed with that grade.
TCyclopediaMapStorage::EExploreGrade TCyclopediaMapStorage::getAreaExploreGrade(std::uint16_t areaId) const
{
    const auto found = m_AreaExploreStates.find(areaId);
    return found == m_AreaExploreStates.end() ? EExploreGrade::EXPLORE_GRADE_NEWBIE : found->second.grade;
}

bool TCyclopediaMapStorage::isAreaFullyExplored(std::uint16_t areaId) const
{
    const auto found = m_AreaExploreStates.find(areaId);
    return found != m_AreaExploreStates.end() && found->second.grade == EExploreGrade::EXPLORE_GRADE_FULLY_EXPLORED;
}

float TCyclopediaMapStorage::getAreaExploredFraction(std::uint16_t areaId) const
{
    const auto found = m_AreaExploreStates.find(areaId);
    return found == m_AreaExploreStates.end() ? 0.0f : found->second.exploredFraction;
}

std::vector<TCyclopediaMapStorage::TSubAreaCreature>
TCyclopediaMapStorage::getSubAreaCreatures(std::uint16_t subAreaId) const
{
    const auto found = m_SubAreaCreatures.find(subAreaId);
    return found == m_SubAreaCreatures.end() ? std::vector<TSubAreaCreature>() : found->second;
}

// A race never mentioned and one reported as unknown both give false.
bool TCyclopediaMapStorage::isRaceKnown(std::uint16_t raceId) const
{
    const auto found = m_KnownRaces.find(raceId);
    return found != m_KnownRaces.end() && found->second != 0;
}

std::uint64_t TCyclopediaMapStorage::getAreaDonation(std::uint16_t areaId) const
{
    const auto found = m_AreaDonations.find(areaId);
    return found == m_AreaDonations.end() ? 0 : found->second.amount;
}

bool TCyclopediaMapStorage::isImprovedRespawnActive(std::uint16_t areaId) const
{
    const auto found = m_AreaDonations.find(areaId);
    return found != m_AreaDonations.end() && found->second.improvedRespawnActive;
}

std::uint8_t TCyclopediaMapStorage::getImminentRaidCount(std::uint16_t areaId) const
{
    const auto found = m_AreaImminentRaidCounts.find(areaId);
    return found == m_AreaImminentRaidCounts.end() ? 0 : found->second;
}

std::uint8_t TCyclopediaMapStorage::getSubAreaImminentRaidCount(std::uint16_t subAreaId) const
{
    const auto found = m_SubAreaImminentRaidCounts.find(subAreaId);
    return found == m_SubAreaImminentRaidCounts.end() ? 0 : found->second;
}

// Like the two queries below, this walks the whole list and returns copies, which stay valid when
// the storage changes.
TWorldMapRenderInfos TCyclopediaMapStorage::getPassageRenderInfos(const TWorldMapCuboid& box) const
{
    return renderInfosIn(m_PassageRenderInfos, box);
}

TWorldMapRenderInfos TCyclopediaMapStorage::getViewpointRenderInfos(const TWorldMapCuboid& box) const
{
    return renderInfosIn(m_ViewpointRenderInfos, box);
}

TWorldMapRenderInfos TCyclopediaMapStorage::getActiveRaidRenderInfos(const TWorldMapCuboid& box) const
{
    return renderInfosIn(m_ActiveRaidRenderInfos, box);
}

// Lists the areas with donations as an HTML table, largest amount first. Missing static data and a
// lack of any amount above zero give the same "no values" text.
QString TCyclopediaMapStorage::getAreaDonationsTooltip() const
{
    const QString noValues = qtTrId("area_value_tooltip_no_values");
    if (!m_pStaticData)
        return noValues;
    std::vector<std::pair<std::uint16_t, std::uint64_t>> entries;
    for (const auto& [areaId, donation] : m_AreaDonations)
        if (donation.amount != 0)
            entries.emplace_back(areaId, donation.amount);
    if (entries.empty())
        return noValues;
    // Stable, so areas with equal amounts keep the ascending id order of the map and the rows do
    // not jump between calls.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A fixed locale gives the same digit grouping on every system: 1234567 is shown as 1,234,567.
    const QLocale english(QLocale::English);
    QString text = QStringLiteral("<table><tr><th colspan=2 align=center>") + qtTrId("area_value_tooltip") +
                   QStringLiteral("</th></tr>");
    // Names are escaped because the text is read as HTML, where a character such as "<" would
    // break the table.
    for (const auto& [areaId, amount] : entries)
        text += QStringLiteral("<tr><td>") + m_pStaticData->getAreaName(areaId).toHtmlEscaped() +
                QStringLiteral("</td><td align=right>") + english.toString(static_cast<qulonglong>(amount)) +
                QStringLiteral("</td></tr>");
    return text + QStringLiteral("</table>");
}

// Follows the position of the player's creature from now on. If the creature is already gone, no
// connection is made, but the marker is still refreshed.
void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<orvan::creatures::TCreature> pPlayer)
{
    try {
        if (const auto pCreature = pPlayer.lock())
            m_Connections.add(connect(pCreature.get(), &creatures::TCreature::positionWasUpdated, this,
                                      &TCyclopediaMapStorage::onPlayerPositionWasUpdated));
        // Uses the last stored position, which is (0, 0, 0) until the first update arrives; the
        // creature itself is not asked for its place.
        rebuildPlayerPositionRenderInfo();
    } catch (const std::exception& error) {
        qCritical("Following the player on the cyclopedia map failed: %s", error.what());
    }
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    // Stored first, because the rebuild reads the member.
    m_PlayerPosition = WorldMapCoordinate;
    rebuildPlayerPositionRenderInfo();
}

// Only the box is replaced; the data part set in the constructor stays. The signal is sent even if
// the position is the same as before.
void TCyclopediaMapStorage::rebuildPlayerPositionRenderInfo()
{
    m_PlayerPositionRenderInfo.first = TWorldMapArea(TWorldMapCuboid::fromCoordinate(m_PlayerPosition));
    emit playerPositionChanged();
}

} // namespace orvan::cyclopedia
