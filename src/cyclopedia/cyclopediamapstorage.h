// What the game server told this session about the character's cyclopedia
// map: explored areas, viewpoints, passages, creatures of the sub-areas,
// raids, donations and the player's area and position. It also holds the
// render infos of passages, viewpoints, raids and the player that the map's
// render-info storage draws.
#pragma once

#include "creatures/creaturestorage.h"
#include "cyclopedia/maprenderinfo.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvan::protobuf::protocol {
class Coordinate;
class CyclopediaMapDataAreaUnlock;
class CyclopediaMapDataViewpoints;
class CyclopediaMapDataAreaDonations;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

class TCyclopediaMapStaticDataStorage;

using TMapScaleFactor = float;

// The field a protocol position names (x, y, floor).
worldmap::TWorldMapCoordinate fieldOfPosition(const protobuf::protocol::Coordinate& position);

// The protocol handler writes through the set, add and remove operations, and readers use the
// const getters together with the change signals. The player's position comes in by the public
// slots, not by the map message.
class TCyclopediaMapStorage : public QObject
{
    Q_OBJECT

public:
    // The numbers are written out in rising order, 0 for a newbie up to 3 for a fully explored
    // area. Keep them explicit, because the update operations reject grades outside this range.
    enum class EExploreGrade : std::uint8_t {
        EXPLORE_GRADE_NEWBIE = 0,
        EXPLORE_GRADE_ONE = 1,
        EXPLORE_GRADE_TWO = 2,
        EXPLORE_GRADE_FULLY_EXPLORED = 3
    };
    enum class EViewpointType : std::uint8_t {
        VIEWPOINT_TYPE_CLOSE = 0,
        VIEWPOINT_TYPE_REACHED = 1
    };
    // A default state is the lowest grade with a fraction of 0, so an entry that has just been
    // created reads as unexplored.
    struct TAreaExploreState
    {
        EExploreGrade grade = EExploreGrade::EXPLORE_GRADE_NEWBIE;
        float exploredFraction = 0.0f;
    };
    // A default donation is an amount of 0 with the improved respawn off.
    struct TAreaDonation
    {
        bool improvedRespawnActive = false;
        std::uint64_t amount = 0;
    };
    // The protocol handler fills this by position, race id first and occurrence second, so the two
    // fields must keep this order.
    struct TSubAreaCreature
    {
        std::uint16_t raceId = 0;
        // 0 common, 1 rare, 2 dynamic.
        std::uint8_t occurrence = 0;
    };

    // This is 1/16 and the area scale below is 1/64, so the sub-area scale is four times as large.
    // Both are powers of two, which a float holds without rounding.
    static constexpr TMapScaleFactor subAreaAnnouncementScale = 0.0625f;
    static constexpr TMapScaleFactor areaAnnouncementScale = 0.015625f;

    explicit TCyclopediaMapStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapStorage() override;

    // The static data is held by shared ownership, so it stays alive at least as long as this
    // storage refers to it.
    void setStaticData(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData);

    // The update operations throw std::runtime_error on an explore grade or
    // viewpoint type outside its enumeration, an unset one included.
    void setAreaUnlocks(const protobuf::protocol::CyclopediaMapDataAreaUnlock& unlocks);
    // A raid is known by its field alone. The fields are kept in a set, so one field can't stand
    // there twice.
    void addActiveRaid(const worldmap::TWorldMapCoordinate& field);
    void removeActiveRaid(const worldmap::TWorldMapCoordinate& field);
    // The flag decides whether the id names a sub-area or an area. The two kinds have separate
    // count maps, so area 5 and sub-area 5 don't disturb each other.
    void setImminentRaidCount(std::uint16_t id, bool isSubArea, std::uint8_t count);
    void setViewpoints(const protobuf::protocol::CyclopediaMapDataViewpoints& viewpoints);
    // The protocol handler calls this once per passage of a message. Passages are keyed by field,
    // so a field has a single list of sub-area ids.
    void addPassage(const worldmap::TWorldMapCoordinate& field, const std::vector<std::uint16_t>& subAreaIds);
    // The bool beside each creature is the race flag of the message. It isn't part of
    // TSubAreaCreature, so the list that getSubAreaCreatures returns comes without it.
    void setSubAreaCreatures(std::uint16_t subAreaId, const std::vector<std::pair<TSubAreaCreature, bool>>& races);
    void setRaceKnown(std::uint16_t raceId, bool known);
    void setAreaDonations(const protobuf::protocol::CyclopediaMapDataAreaDonations& donations);
    void setPlayerArea(std::uint16_t areaId);
    void setClickedArea(std::uint16_t areaId);

    // The reference shows the live map: later updates change what it yields, and it must not
    // outlive this storage.
    const std::map<std::uint16_t, TAreaExploreState>& getAreaExploreStates() const { return m_AreaExploreStates; }
    EExploreGrade getAreaExploreGrade(std::uint16_t areaId) const;
    bool isAreaFullyExplored(std::uint16_t areaId) const;
    float getAreaExploredFraction(std::uint16_t areaId) const;
    // A sub-area that isn't in the set counts as not fully explored, so an id the server never
    // mentioned gives false.
    bool isSubAreaFullyExplored(std::uint16_t subAreaId) const { return m_FullyExploredSubAreas.count(subAreaId); }
    bool isSubAreaUnlockable(std::uint16_t subAreaId) const { return m_UnlockableSubAreas.count(subAreaId); }
    std::uint16_t getExploredSubArea() const { return m_ExploredSubArea; }
    std::uint8_t getViewpointCount() const { return m_ViewpointCount; }
    const std::map<worldmap::TWorldMapCoordinate, EViewpointType>& getViewpoints() const { return m_Viewpoints; }
    // Returned by value, so the caller's list stays as it is when a later message changes the
    // creatures.
    std::vector<TSubAreaCreature> getSubAreaCreatures(std::uint16_t subAreaId) const;
    bool isRaceKnown(std::uint16_t raceId) const;
    const std::map<worldmap::TWorldMapCoordinate, std::vector<std::uint16_t>>& getPassages() const
    {
        return m_Passages;
    }
    std::uint64_t getAreaDonation(std::uint16_t areaId) const;
    bool isImprovedRespawnActive(std::uint16_t areaId) const;
    std::uint8_t getImminentRaidCount(std::uint16_t areaId) const;
    std::uint8_t getSubAreaImminentRaidCount(std::uint16_t subAreaId) const;
    std::uint64_t getDonationThreshold() const { return m_DonationThreshold; }
    std::uint16_t getPlayerArea() const { return m_PlayerArea; }
    std::uint16_t getClickedArea() const { return m_ClickedArea; }
    const std::set<worldmap::TWorldMapCoordinate>& getActiveRaids() const { return m_ActiveRaids; }

    // The box limits the result to the part of the map that is asked for, and the caller receives
    // a list of its own.
    worldmap::TWorldMapRenderInfos getPassageRenderInfos(const worldmap::TWorldMapCuboid& box) const;
    worldmap::TWorldMapRenderInfos getViewpointRenderInfos(const worldmap::TWorldMapCuboid& box) const;
    worldmap::TWorldMapRenderInfos getActiveRaidRenderInfos(const worldmap::TWorldMapCuboid& box) const;
    const worldmap::TWorldMapRenderInfo& getPlayerPositionRenderInfo() const { return m_PlayerPositionRenderInfo; }
    QString getAreaDonationsTooltip() const;

signals:
    void passagesChanged();
    void viewpointsChanged();
    void activeRaidsChanged();
    void playerPositionChanged();
    // moc records parameter types as they are written, and string-based connections compare that
    // text. The full namespace is therefore part of the signature and should stay.
    void activeRaidAdded(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void imminentRaidAnnouncement(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate,
                                  orvan::cyclopedia::TMapScaleFactor MapScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public slots:
    // The weak pointer doesn't keep the player alive, so it has to be locked and tested before
    // use.
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<orvan::creatures::TCreature> pPlayer);
    void onPlayerPositionWasUpdated(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate);

private:
    // The raid render infos are a second form of m_ActiveRaids, so the two have to be kept in step
    // when raids come or go.
    void rebuildActiveRaidRenderInfos();
    void rebuildPlayerPositionRenderInfo();

    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticData;
    std::map<std::uint16_t, TAreaExploreState> m_AreaExploreStates;
    std::map<std::uint16_t, TAreaDonation> m_AreaDonations;
    std::set<std::uint16_t> m_FullyExploredSubAreas;
    std::set<std::uint16_t> m_UnlockableSubAreas;
    std::set<worldmap::TWorldMapCoordinate> m_ActiveRaids;
    std::map<std::uint16_t, std::uint8_t> m_AreaImminentRaidCounts;
    std::map<std::uint16_t, std::uint8_t> m_SubAreaImminentRaidCounts;
    std::uint16_t m_ExploredSubArea = 0;
    std::uint8_t m_ViewpointCount = 0;
    std::map<worldmap::TWorldMapCoordinate, EViewpointType> m_Viewpoints;
    std::map<std::uint16_t, std::vector<TSubAreaCreature>> m_SubAreaCreatures;
    std::map<std::uint16_t, std::uint8_t> m_KnownRaces;
    std::map<worldmap::TWorldMapCoordinate, std::vector<std::uint16_t>> m_Passages;
    // One field each, so a plain list queried by box serves as the index.
    worldmap::TWorldMapRenderInfos m_PassageRenderInfos;
    worldmap::TWorldMapRenderInfos m_ViewpointRenderInfos;
    worldmap::TWorldMapRenderInfos m_ActiveRaidRenderInfos;
    worldmap::TWorldMapRenderInfo m_PlayerPositionRenderInfo;
    // The bare field, kept apart from the render info that is drawn for it.
    worldmap::TWorldMapCoordinate m_PlayerPosition;
    std::uint16_t m_ClickedArea = 0;
    std::uint64_t m_DonationThreshold = 0;
    std::uint16_t m_PlayerArea = 0;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::cyclopedia
