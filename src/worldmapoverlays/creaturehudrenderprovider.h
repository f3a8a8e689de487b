// Decides once per frame which creatures get a HUD over the map view and what
// each shows (name, bars or arcs, marks and icons, brightness from the light
// map), from the HUD options of the client options and the player data.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "creatures/creature.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::creatures {
class TCreatureStorage;
}
namespace orvan::game {
class TPlayerData;
}

namespace orvan::worldmap {

class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

struct TCreatureHUDRecord
{
    std::uint32_t m_CreatureId = 0;
    TWorldMapSubfieldCoordinate m_Position{0, 0, 0};
    bool m_ShowName = true;
    QString m_Name;
    std::uint8_t m_Health = 255;
    std::uint8_t m_Mana = 255;
    std::uint8_t m_ManaShield = 0;
    bool m_ShowHealthBar = false;
    bool m_ShowManaBar = false;
    bool m_ShowManaShieldBar = false;
    bool m_OnTop = false;
    bool m_ShowBars = true;
    bool m_ShowArcs = false;
    float m_ArcOpacity = 1.0f;
    float m_ArcDistance = 1.0f;
    float m_ArcHeight = 1.0f;
    std::uint16_t m_ArcWidth = 10;
    bool m_Dimmed = false;
    std::uint8_t m_Brightness = 255;
    float m_Scale = 1.0f;
    std::uint8_t m_SummonFlag = 0;
    std::uint8_t m_SpeechFlag = 0;
    std::uint8_t m_GuildFlag = 0;
    std::uint8_t m_PartyFlag = 0;
    std::uint8_t m_PlayerKillerFlag = 0;
    std::vector<creatures::TCreatureOtherIcon> m_Icons;
};

// The five flags are equal and the icons are equal one by one (kind, icon
// and value).
bool marksEqual(const TCreatureHUDRecord& a, const TCreatureHUDRecord& b);
// The address of an icon's cell; empty for icon 0.
QString iconImageUrl(const creatures::TCreatureOtherIcon& icon);

class TCreatureHUDRenderProvider : public QObject
{
    Q_OBJECT

public:
    TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pStorage,
                               std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                               std::shared_ptr<TWorldMapViewport> pViewport,
                               std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                               std::shared_ptr<game::TPlayerData> pPlayerData,
                               std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    // In creature order; the own character always gets a candidate.
    std::vector<TCreatureHUDRecord> buildHUDRecords();
    // The same into a list the caller keeps: its records are written over
    // in place, so that a frame reuses their storage.
    virtual void collectHUDRecords(std::vector<TCreatureHUDRecord>& records);
    TCreatureHUDRecord buildHUDRecord(const creatures::TCreature& creature, qint32 firstVisibleFloor);
    // Writes the record of the creature over the given one.
    virtual void fillHUDRecord(const creatures::TCreature& creature, qint32 firstVisibleFloor,
                               TCreatureHUDRecord& record);
    TWorldMapSubfieldCoordinate hudAnchorPosition(const creatures::TCreature& creature) const;

public slots:
    void loadOptions();

private:
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    // The creatures a build looks at; kept for its capacity only, emptied
    // after each build so that no creature outlives its frame here.
    std::vector<std::shared_ptr<creatures::TCreature>> m_Candidates;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    bool m_PlayerHudEnabled = true;
    bool m_PlayerShowsName = true;
    bool m_PlayerShowsBars = false;
    bool m_PlayerShowsArcs = false;
    bool m_PlayerShowsHealth = true;
    bool m_PlayerShowsMana = true;
    bool m_PlayerShowsMarks = true;
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowsName = true;
    bool m_CreatureShowsHealth = true;
    bool m_CreatureShowsMarks = true;
    bool m_NpcIconShown = true;
    float m_ArcOpacity = 1.0f;
    float m_ArcDistance = 1.0f;
    float m_ArcHeight = 1.0f;
    std::int32_t m_ArcWidth = 10;
};

} // namespace orvan::worldmap
