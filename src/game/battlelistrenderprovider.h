// The battle list's entries: everything a row shows of each creature around
// the player, built once per update for every open list. The provider also
// keeps the tutorial markers that point at entries and hands out each
// creature's becomes-visible number, on which the sort by age rests.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "creatures/creature.h"
#include "input/gameaction.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvan::appearances {
class TOutfitAppearanceInstance;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::worldmap {
class TWorldMapViewport;
}

namespace orvan::creatures {

class TCreatureStorage;

struct TBattleListStatusRecord
{
    // 0 not a summon, 1 the player's, 2 someone else's.
    std::uint8_t m_SummonKind = 0;
    std::uint8_t m_Reserved = 0;
    std::uint8_t m_Guild = 0;
    std::uint8_t m_Party = 0;
    std::uint8_t m_Skull = 0;
    std::vector<TCreatureOtherIcon> m_Icons;

    bool operator==(const TBattleListStatusRecord& other) const;
    bool operator!=(const TBattleListStatusRecord& other) const { return !(*this == other); }
};

struct TBattleListDrawCommand
{
    std::uint32_t m_CreatureID = 0;
    QString m_Name;
    float m_HealthFraction = 0.0f;
    QColor m_HealthColor;
    float m_ManaFraction = 0.0f;
    std::vector<QColor> m_FrameColors;
    QStringList m_FrameColorNames;
    TBattleListStatusRecord m_Status;
    QStringList m_StatusIcons;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfit;
    std::int32_t m_TutorialMarker = 0;
    std::uint32_t m_BecomesVisibleOrder = 0;
    std::uint32_t m_Distance = 0;
    bool m_TemporarilySelected = false;
    bool m_ShowMana = false;
    bool m_InSharedXPDistance = false;
    bool m_InViewport = false;
    std::uint8_t m_Vocation = 0;
    bool m_Fiendish = false;
};

using TBattleListDrawCommands = std::vector<TBattleListDrawCommand>;

// The icon URLs of a status record: one per creature icon with a value, then
// always four (summon, guild, party, skull), empty where the value is 0.
QStringList battleListStatusIcons(const TBattleListStatusRecord& status);

// Whether an active filter key hides this creature; keys outside the table
// hide nothing. The lists' proxies and the target cycle share these rules.
bool battleListFilterHides(const TCreature& creature, config::EBattleListWidgetFilterKey key);
// Party values 3 to 10: the player's own party.
bool isBattleListPartyMember(const TCreature& creature);

class TBattleListRenderProvider : public QObject
{
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                              std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TBattleListRenderProvider() override;

    // Ascending creature identifier; the list stays the provider's and is
    // rebuilt in place by the next call.
    virtual const TBattleListDrawCommands& createDrawCommands();
    std::map<std::uint32_t, std::int32_t>& tutorialMarkers() { return m_TutorialMarkers; }

signals:
    void publishGameAction(orvan::input::TGameActionPtr pAction);

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::map<std::uint32_t, std::int32_t> m_TutorialMarkers;
    // The creatures of the last list; m_SeenNow is this list's, reused.
    std::set<std::uint32_t> m_Seen;
    std::vector<std::uint32_t> m_SeenNow;
    // The creatures a list is built from, kept for their capacity only and
    // emptied after each list so that no creature outlives it here.
    std::vector<std::shared_ptr<TCreature>> m_Candidates;
    std::vector<const std::shared_ptr<TCreature>*> m_Listed;
    TBattleListDrawCommands m_Commands;
};

// The first non-empty action of that type, else none.
input::TGameActionPtr findGameActionOfType(const std::vector<input::TGameActionPtr>& actions, qint32 type);
// The offered actions in the order of the kinds; kinds not offered are skipped.
std::vector<input::TGameActionPtr> createGameActions(const std::vector<input::TGameActionPtr>& actions,
                                                     const std::vector<qint32>& kinds);
// As createGameActions, with kind 1 a separator between offered actions:
// never first, last or twice in a row.
std::vector<input::TGameActionPtr> createContextMenuGameActions(const std::vector<input::TGameActionPtr>& actions,
                                                                const std::vector<qint32>& kinds);

} // namespace orvan::creatures
