/*
 * Builds the battle list's rows from the creatures around the player, and holds the filter rules
 * and icon URLs that go with them. createDrawCommands takes candidates from the creature storage,
 * drops those without health or out of the area, and rewrites its own rows in place. Party members
 * stay listed wherever they are. The identifiers of the last list carry over in m_Seen, which
 * decides who counts as newly visible and gets a fresh serial number. The last functions pass on
 * to the action builders in the input namespace.
 */
#include "game/battlelistrenderprovider.h"

#include "config/clientoptions.h"
#include "creatures/creatureothericon.h"
#include "creatures/creaturestorage.h"
#include "input/gameactionlists.h"
#include "input/objectgameactions.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvan::creatures {

namespace {

// Status values count from 1 and the image numbers from 0, so value 3 asks for image 2. A value of
// 0 would ask for -1, which is why optional values go through battleListOptionalIconUrl.
QString battleListIconUrl(const char* provider, int value)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(provider)).arg(value - 1);
}

QString battleListOptionalIconUrl(const char* provider, std::uint8_t value)
{
    return value == 0 ? QString() : battleListIconUrl(provider, value);
}

// The visible area's box: fields from the origin on, 15 wide, 11 high, one floor.
bool battleListInArea(const worldmap::TWorldMapCoordinate& position, const worldmap::TWorldMapCoordinate& origin)
{
    // The far edges are exclusive: with the origin at x 100 and y 200, the fields 100 to 114 and
    // 200 to 210 are in, 115 and 211 are out.
    return position.getZ() == origin.getZ() && position.getX() >= origin.getX() &&
           position.getX() < origin.getX() + 15 && position.getY() >= origin.getY() &&
           position.getY() < origin.getY() + 11;
}

// Sets the program-wide target-frame switch for one build and puts it back.
class TTargetFrameSwitch
{
public:
    // The old value is read in the initialiser list, before the body overwrites the switch.
    explicit TTargetFrameSwitch(bool shown)
        : m_bOld(TCreature::targetFramesShown())
    {
        TCreature::setTargetFramesShown(shown);
    }
    // Runs on every way out of the build, an exception included, so the setting does not leak into
    // other drawing.
    ~TTargetFrameSwitch() { TCreature::setTargetFramesShown(m_bOld); }
    // A copy would put the old value back a second time, at the end of its own life.
    TTargetFrameSwitch(const TTargetFrameSwitch&) = delete;
    TTargetFrameSwitch& operator=(const TTargetFrameSwitch&) = delete;

private:
    bool m_bOld;
};

// Order counts: the same icons in another sequence differ, because battleListStatusIcons writes
// their URLs in that sequence.
bool sameBattleListIcons(const std::vector<TCreatureOtherIcon>& a, const std::vector<TCreatureOtherIcon>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].m_Icon != b[i].m_Icon || a[i].m_Value != b[i].m_Value)
            return false;
    }
    return true;
}

} // namespace

bool TBattleListStatusRecord::operator==(const TBattleListStatusRecord& other) const
{
    return m_SummonKind == other.m_SummonKind && m_Reserved == other.m_Reserved && m_Guild == other.m_Guild &&
           m_Party == other.m_Party && m_Skull == other.m_Skull && sameBattleListIcons(m_Icons, other.m_Icons);
}

// The four fixed entries come last, so they can be found by counting from the end: with two
// creature icons the list has six entries and the summon icon is at index 2.
QStringList battleListStatusIcons(const TBattleListStatusRecord& status)
{
    QStringList icons;
    for (const auto& icon : status.m_Icons) {
        if (orvan::shared::hasOtherCreatureIcon(icon))
            icons.append(battleListIconUrl("creaturestateflags-othercreatureicons",
                                           static_cast<int>(std::get<ECreatureIcon>(icon.m_Icon))));
    }
    icons.append(battleListOptionalIconUrl("creaturestateflags-summon", status.m_SummonKind));
    icons.append(battleListOptionalIconUrl("creaturestateflags-guild", status.m_Guild));
    icons.append(battleListOptionalIconUrl("creaturestateflags-party", status.m_Party));
    icons.append(battleListOptionalIconUrl("creaturestateflags-playerkiller", status.m_Skull));
    return icons;
}

bool isBattleListPartyMember(const TCreature& creature)
{
    return creature.partyFlag() >= 3 && creature.partyFlag() <= 10;
}

// Judges one key at a time, so with several active filters the caller asks once per key. The
// vocation keys test the type first: a creature that is no player passes them whatever its
// vocation value is.
bool battleListFilterHides(const TCreature& creature, config::EBattleListWidgetFilterKey key)
{
    using K = config::EBattleListWidgetFilterKey;
    const std::uint8_t type = creature.type();
    const bool player = type == CREATURE_TYPE_PLAYER;
    switch (key) {
    case K::HidePlayers:
        return player;
    case K::HideKnights:
        return player && creature.vocation() == 1;
    case K::HidePaladins:
        return player && creature.vocation() == 2;
    // The vocation numbers do not follow the order of the keys: druids are 4 and sorcerers 3.
    case K::HideDruids:
        return player && creature.vocation() == 4;
    case K::HideSorcerers:
        return player && creature.vocation() == 3;
    case K::HideNPCs:
        return type == CREATURE_TYPE_NPC;
    case K::HideMonsters:
        return type == CREATURE_TYPE_MONSTER;
    // Without the player test, a monster whose flag is 0 would be hidden as well.
    case K::HideNonSkulledPlayers:
        return player && creature.playerKillerFlag() == 0;
    case K::HidePartyMembers:
        return isBattleListPartyMember(creature);
    case K::HidePlayerSummons:
        return type == CREATURE_TYPE_PLAYERSUMMON;
    case K::HideMembersOfOwnGuild:
        return creature.guildFlag() == GUILD_FLAG_WAR_ALLY || creature.guildFlag() == GUILD_FLAG_MEMBER;
    }
    return false;
}

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                     std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                                                     std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

const TBattleListDrawCommands& TBattleListRenderProvider::createDrawCommands()
{
    // The last list's rows are rebuilt in place: a row that shows the same
    // creature keeps its strings and vectors, and its icon URLs and colour
    // names are made again only when what they show has changed.
    TBattleListDrawCommands& commands = m_Commands;
    const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->player() : nullptr;
    // m_Seen is left alone here, so creatures that are still around when the next list is built do
    // not count as new.
    if (!pPlayer || !m_pViewport) {
        commands.clear();
        return commands;
    }
    const worldmap::TWorldMapCoordinate playerPosition = pPlayer->position();
    const worldmap::TWorldMapCuboid area = m_pViewport->getStandardVisibleArea();
    const worldmap::TWorldMapCoordinate origin = area.highestTopLeftCoordinate;

    // The storage's volume test allows for floor shearing; the list keeps
    // only the plain box, party members wherever they are.
    std::vector<std::shared_ptr<TCreature>>& candidates = m_Candidates;
    m_pCreatureStorage->collectCreaturesInView(area, candidates);
    std::vector<const std::shared_ptr<TCreature>*>& creatures = m_Listed;
    creatures.clear();
    // m_Listed points at elements of m_Candidates, so the candidates must not change until both
    // are cleared at the end.
    for (const auto& pCandidate : candidates) {
        const TCreature& creature = *pCandidate;
        // Tested ahead of the party rule, so a party member at 0 percent is left out too.
        if (creature.healthPercent() == 0)
            continue;
        if (isBattleListPartyMember(creature) || (creature.isOnMap() && battleListInArea(creature.position(), origin)))
            creatures.push_back(&pCandidate);
    }

    // With nothing remembered, on the first list or after one without entries, the creatures are
    // entered as already seen and keep the serial numbers they have. Otherwise the loop below
    // would renew them all in list order and their order by age would be lost.
    if (m_Seen.empty()) {
        for (const auto* pCreature : creatures)
            m_Seen.insert((*pCreature)->id());
    }

    const bool framesShown =
        m_pClientOptions && (m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTragetFrame) ||
                             m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight));
    // Has to live until the function returns, since the loop below asks each creature for its
    // frame colours.
    const TTargetFrameSwitch frameSwitch(framesShown);
    const std::uint32_t selected = m_pCreatureStorage->temporarilySelectedCreatureId();
    const std::uint32_t playerId = pPlayer->id();

    if (commands.size() > creatures.size())
        commands.resize(creatures.size());
    commands.reserve(creatures.size());
    // Kept between frames: a list that stays the same allocates no set nodes.
    m_SeenNow.clear();
    // Rows are matched by position: when creature 7 appears between 5 and 9, the row that held 9
    // takes 7 and is remade, as are those after it, while the row of 5 is reused.
    std::size_t row = 0;
    for (const auto* pEntry : creatures) {
        TCreature& creature = **pEntry;
        const std::uint32_t id = creature.id();
        if (row == commands.size())
            commands.emplace_back();
        TBattleListDrawCommand& command = commands[row++];
        // This and the old flags are taken before the row is overwritten; read later, they would
        // compare the new values with themselves.
        const bool sameCreature = command.m_CreatureID == id;
        const std::array<std::uint8_t, 4> previousFlags{command.m_Status.m_SummonKind, command.m_Status.m_Guild,
                                                        command.m_Status.m_Party, command.m_Status.m_Skull};
        command.m_CreatureID = id;
        const std::uint8_t type = creature.type();
        command.m_Status.m_SummonKind =
            type == CREATURE_TYPE_PLAYERSUMMON ? (creature.summonerId() == playerId ? 1 : 2) : 0;
        const worldmap::TWorldMapCoordinate position = creature.position();
        // The larger of the two axis distances: 3 fields east and 5 north give 5. The floor does
        // not count.
        command.m_Distance = static_cast<std::uint32_t>(std::max(std::abs(position.getX() - playerPosition.getX()),
                                                                 std::abs(position.getY() - playerPosition.getY())));
        const auto marker = m_TutorialMarkers.find(id);
        command.m_TutorialMarker = marker == m_TutorialMarkers.end() ? 0 : marker->second;
        const auto& icons = creature.otherIcons();
        // The index is tested first because std::get throws when the variant holds another
        // alternative.
        command.m_Fiendish = std::any_of(icons.begin(), icons.end(), [](const TCreatureOtherIcon& icon) {
            return icon.m_Icon.index() == 1 && std::get<ECreatureIcon>(icon.m_Icon) == CREATUREICON_FIENDISH_MONSTER;
        });
        // The insertion succeeds only for an identifier missing from m_Seen, so a creature that
        // left and came back is renewed too. This has to come before the serial number is read
        // below.
        if (m_Seen.insert(id).second)
            creature.renewSerialNumber();
        m_SeenNow.push_back(id);
        command.m_BecomesVisibleOrder = creature.serialNumber();
        command.m_Name = creature.displayName();
        command.m_HealthFraction = creature.healthFraction();
        command.m_ManaFraction = creature.manaFraction();
        command.m_pOutfit = creature.outfitInstance();
        command.m_Vocation = creature.vocation();
        command.m_InSharedXPDistance = creature.isInSharedXPDistance();
        command.m_HealthColor =
            qmlcomponents::TColorHelperQmlService::createColorForHealthPercent(command.m_HealthFraction);
        // The party rule looks at the flag alone, so the player type is tested besides.
        command.m_ShowMana = isBattleListPartyMember(creature) && type == CREATURE_TYPE_PLAYER;
        std::vector<QColor> frameColors = creature.markFrameColors();
        if (!sameCreature || frameColors != command.m_FrameColors) {
            command.m_FrameColors = std::move(frameColors);
            command.m_FrameColorNames.clear();
            for (const QColor& color : command.m_FrameColors)
                command.m_FrameColorNames.append(color.name(QColor::HexRgb));
        }
        // 0 means that nothing is selected and must not match an identifier.
        command.m_TemporarilySelected = selected != 0 && id == selected;
        command.m_Status.m_Guild = creature.guildFlag();
        command.m_Status.m_Party = creature.partyFlag();
        command.m_Status.m_Skull = creature.playerKillerFlag();
        const std::array<std::uint8_t, 4> flags{command.m_Status.m_SummonKind, command.m_Status.m_Guild,
                                                command.m_Status.m_Party, command.m_Status.m_Skull};
        // The flags in the row are new by now, hence the saved copy, while its icons are still the
        // old ones and can be compared directly.
        const bool statusChanged =
            !sameCreature || flags != previousFlags || !sameBattleListIcons(command.m_Status.m_Icons, icons);
        if (statusChanged) {
            command.m_Status.m_Icons = icons;
            command.m_StatusIcons = battleListStatusIcons(command.m_Status);
        }
        // False for a party member listed from outside the visible box.
        command.m_InViewport = creature.isOnMap() && battleListInArea(position, origin);
    }
    std::sort(m_SeenNow.begin(), m_SeenNow.end());
    // Forgets the creatures missing from this list: with 5, 7 and 9 remembered and 5 and 9 listed,
    // 7 goes and counts as new when it returns. The binary search relies on the sort above.
    for (auto it = m_Seen.begin(); it != m_Seen.end();)
        it = std::binary_search(m_SeenNow.begin(), m_SeenNow.end(), *it) ? std::next(it) : m_Seen.erase(it);
    // The plain pointers go before the elements they point at.
    creatures.clear();
    candidates.clear();
    return commands;
}

// The battle list's names for the builders every menu shares.
input::TGameActionPtr findGameActionOfType(const std::vector<input::TGameActionPtr>& actions, qint32 type)
{
    // The input qualifier matters: without it the call would also name this function, which takes
    // the same arguments.
    return input::findGameActionOfType(actions, type);
}

std::vector<input::TGameActionPtr> createGameActions(const std::vector<input::TGameActionPtr>& actions,
                                                     const std::vector<qint32>& kinds)
{
    return input::createGameActions(actions, kinds);
}

std::vector<input::TGameActionPtr> createContextMenuGameActions(const std::vector<input::TGameActionPtr>& actions,
                                                                const std::vector<qint32>& kinds)
{
    return input::createContextMenuGameActions(actions, kinds);
}

} // namespace orvan::creatures
