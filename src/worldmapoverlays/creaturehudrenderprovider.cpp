/*
 * Turns the creatures in the viewport's visible area, plus the own character, into HUD records.
 * loadOptions caches the client options in members and a build reads only that cache, so a changed
 * option shows from the next build on. collectHUDRecords picks the creatures and finds the first
 * visible floor once, then fillHUDRecord writes each record, with the own character's health and
 * mana taken from the player data. A build needs the map storage, the viewport and the creature
 * storage; the other sources may be null.
 */
#include "worldmapoverlays/creaturehudrenderprovider.h"

#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureothericon.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/enummirror.h"
#include "worldmap/worldmapfloorqueries.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace orvan::worldmap {

namespace {

// Matched against c.type() in fillHUDRecord. A renumbered creature type stops the build at the
// assertions below instead of sending its creatures into the wrong branch.
enum ECreatureHUDType : std::uint8_t {
    HUDTypePlayer = 0,
    HUDTypeMonster = 1,
    HUDTypeNpc = 2,
    HUDTypeSummon = 3,
};

// ECreatureHUDType mirrors creatures::ECreatureType by number.
static_assert(::shared::sameNumber(HUDTypePlayer, creatures::CREATURE_TYPE_PLAYER));
static_assert(::shared::sameNumber(HUDTypeMonster, creatures::CREATURE_TYPE_MONSTER));
static_assert(::shared::sameNumber(HUDTypeNpc, creatures::CREATURE_TYPE_NPC));
static_assert(::shared::sameNumber(HUDTypeSummon, creatures::CREATURE_TYPE_PLAYERSUMMON));

// Outfits drawn higher than others; their HUD moves up with them.
bool isRaisedOutfit(std::uint16_t id)
{
    return id == 1102 || id == 1103 || id == 1173 || id == 1174;
}

} // namespace

// The sizes are compared first, so the loop can index both lists with i. Order counts: the same
// two icons swapped compare as different, while two empty lists are equal.
bool marksEqual(const TCreatureHUDRecord& a, const TCreatureHUDRecord& b)
{
    if (a.m_SummonFlag != b.m_SummonFlag || a.m_SpeechFlag != b.m_SpeechFlag || a.m_GuildFlag != b.m_GuildFlag ||
        a.m_PartyFlag != b.m_PartyFlag || a.m_PlayerKillerFlag != b.m_PlayerKillerFlag ||
        a.m_Icons.size() != b.m_Icons.size())
        return false;
    for (std::size_t i = 0; i < a.m_Icons.size(); ++i) {
        if (!creatures::iconEquals(a.m_Icons[i], b.m_Icons[i]) || a.m_Icons[i].m_Value != b.m_Icons[i].m_Value)
            return false;
    }
    return true;
}

QString iconImageUrl(const creatures::TCreatureOtherIcon& icon)
{
    return shared::creatureOtherIconImageUrl(icon);
}

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pStorage,
                                                       std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                       std::shared_ptr<TWorldMapViewport> pViewport,
                                                       std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                                       std::shared_ptr<game::TPlayerData> pPlayerData,
                                                       std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pStorage(std::move(pStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    // With this as receiver, Qt drops the connection when the provider is destroyed, so a later
    // option change calls no dead object.
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged, this,
                &TCreatureHUDRenderProvider::loadOptions);
    loadOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::loadOptions()
{
    // Without client options the member defaults stay: names, health, mana and marks shown, bars
    // and arcs off.
    if (!m_pClientOptions)
        return;
    using config::EClientOption;
    const config::TClientOptions& options = *m_pClientOptions;
    m_PlayerHudEnabled = options.getBoolOption(EClientOption::playerHudEnabled);
    m_PlayerShowsName = options.getBoolOption(EClientOption::playerShowName);
    m_PlayerShowsBars = options.getBoolOption(EClientOption::playerHudShowBars);
    m_PlayerShowsArcs = options.getBoolOption(EClientOption::playerHudShowArcs);
    m_PlayerShowsHealth = options.getBoolOption(EClientOption::playerShowHealth);
    m_PlayerShowsMana = options.getBoolOption(EClientOption::playerShowMana);
    m_PlayerShowsMarks = options.getBoolOption(EClientOption::playerShowMarks);
    m_CreatureHudEnabled = options.getBoolOption(EClientOption::creatureHudEnabled);
    m_CreatureShowsName = options.getBoolOption(EClientOption::creatureShowName);
    m_CreatureShowsHealth = options.getBoolOption(EClientOption::creatureShowHealth);
    m_CreatureShowsMarks = options.getBoolOption(EClientOption::creatureShowMarks);
    m_NpcIconShown = options.getBoolOption(EClientOption::creatueShowNpcIcon);
    m_ArcOpacity = options.getFloatOption(EClientOption::playerHudArcOpacity);
    m_ArcDistance = options.getFloatOption(EClientOption::playerHudArcDistance);
    m_ArcHeight = options.getFloatOption(EClientOption::playerHudArcHeight);
    m_ArcWidth = options.getIntOption(EClientOption::playerHudArcWidth);
}

std::vector<TCreatureHUDRecord> TCreatureHUDRenderProvider::buildHUDRecords()
{
    std::vector<TCreatureHUDRecord> records;
    collectHUDRecords(records);
    return records;
}

// Here count is both the number of records written and the index of the next one. With five old
// records and three creatures, the first three are refilled and the last two cut off by the
// resize; with six creatures, one is appended.
void TCreatureHUDRenderProvider::collectHUDRecords(std::vector<TCreatureHUDRecord>& records)
{
    std::size_t count = 0;
    // The caller keeps this list between frames, so it is cleared here; otherwise the last frame's
    // creatures would stay listed.
    if (!m_pStorage || !m_pViewport || !m_pCreatureStorage) {
        records.clear();
        return;
    }
    std::vector<std::shared_ptr<creatures::TCreature>>& candidates = m_Candidates;
    m_pStorage->collectCreaturesInCuboid(m_pViewport->getStandardVisibleArea(), candidates);
    const bool ownListed = std::any_of(candidates.begin(), candidates.end(),
                                       [](const auto& pCreature) { return pCreature && pCreature->isOwnCharacter(); });
    // The own character is fetched from the creature storage only if the area did not yield it,
    // which keeps it from getting two records. A null player adds nothing.
    if (!ownListed) {
        if (auto pPlayer = m_pCreatureStorage->player())
            candidates.push_back(std::move(pPlayer));
    }
    const qint32 firstVisibleFloor = calculateFirstVisibleFloor(*m_pStorage, m_pViewport->getCenterCoordinate());
    // Bars and arcs do not count here: with name, health, mana and marks all off, the own
    // character gets no record even if arcs are on.
    const bool playerShowsAnything =
        m_PlayerShowsName || m_PlayerShowsHealth || m_PlayerShowsMana || m_PlayerShowsMarks;
    const bool creatureShowsAnything =
        m_CreatureShowsName || m_CreatureShowsHealth || m_CreatureShowsMarks || m_NpcIconShown;
    for (const auto& pCreature : candidates) {
        if (!pCreature)
            continue;
        const bool gets = pCreature->isOwnCharacter() ? (m_PlayerHudEnabled && playerShowsAnything)
                                                      : (m_CreatureHudEnabled && creatureShowsAnything);
        if (!gets)
            continue;
        if (count == records.size())
            records.emplace_back();
        fillHUDRecord(*pCreature, firstVisibleFloor, records[count]);
        ++count;
    }
    records.resize(count);
    candidates.clear();
}

TCreatureHUDRecord TCreatureHUDRenderProvider::buildHUDRecord(const creatures::TCreature& c, qint32 firstVisibleFloor)
{
    TCreatureHUDRecord record;
    fillHUDRecord(c, firstVisibleFloor, record);
    return record;
}

// Needs a map storage for the cover test; collectHUDRecords checks that first, a caller of
// buildHUDRecord must see to it itself. The fields common to all types come first and the switch
// then adds to them, so whatever a branch leaves alone keeps its common or default value.
void TCreatureHUDRenderProvider::fillHUDRecord(const creatures::TCreature& c, qint32 firstVisibleFloor,
                                               TCreatureHUDRecord& record)
{
    // Every field anew, the icons' storage kept.
    std::vector<creatures::TCreatureOtherIcon> icons = std::move(record.m_Icons);
    icons.clear();
    // The icon list was moved out beforehand because this assignment would replace its buffer with
    // an empty one.
    record = TCreatureHUDRecord();
    record.m_Icons = std::move(icons);
    record.m_CreatureId = c.id();
    record.m_Name = c.displayName();
    record.m_ShowName = m_CreatureShowsName;
    record.m_OnTop = c.isOwnCharacter();
    record.m_Position = hudAnchorPosition(c);
    record.m_Dimmed = !isNotCoveredByGroundAbove(*m_pStorage, c.position(), firstVisibleFloor);
    // Without a render provider full brightness, 255, applies. The own character's value is raised
    // further down: 40 becomes 102, while 200 stays 200.
    record.m_Brightness = m_pRenderProvider ? m_pRenderProvider->lightLevelAtSubfield(c.drawPosition()) : 255;

    // Shared by the own character and other players; the summon and speech flags belong to other
    // types and are zeroed.
    const auto fillPlayerMarks = [&] {
        record.m_SummonFlag = 0;
        record.m_SpeechFlag = 0;
        record.m_GuildFlag = c.guildFlag();
        record.m_PartyFlag = c.partyFlag();
        record.m_PlayerKillerFlag = c.playerKillerFlag();
        record.m_Icons = c.otherIcons();
    };
    switch (c.type()) {
    case HUDTypePlayer:
        if (c.isOwnCharacter()) {
            record.m_ShowBars = m_PlayerShowsBars;
            record.m_ShowArcs = m_PlayerShowsArcs;
            record.m_ArcOpacity = m_ArcOpacity;
            record.m_ArcDistance = m_ArcDistance;
            record.m_ArcHeight = m_ArcHeight;
            // Clamped before the narrowing cast, which would wrap: 65546 would become 10 and -1
            // would become 65535, whereas clamped they give 65535 and 0.
            record.m_ArcWidth = static_cast<std::uint16_t>(std::clamp(m_ArcWidth, 0, 0xFFFF));
            record.m_ShowName = m_PlayerShowsName;
            record.m_ShowHealthBar = m_PlayerShowsHealth;
            record.m_ShowManaBar = m_PlayerShowsMana;
            // Without player data the record's defaults hold: health and mana 255, shield 0 and no
            // shield bar.
            if (m_pPlayerData) {
                record.m_Health = m_pPlayerData->getHitpointsPercent();
                record.m_Mana = m_pPlayerData->getManaPercent();
                record.m_ManaShield = m_pPlayerData->getManaShieldPercent();
                record.m_ShowManaShieldBar = m_pPlayerData->getShowManaShield();
            }
            // Never darker than this, so the own character stays readable.
            record.m_Brightness = std::max<std::uint8_t>(record.m_Brightness, 102);
            if (m_PlayerShowsMarks)
                fillPlayerMarks();
        } else {
            record.m_ShowHealthBar = m_CreatureShowsHealth;
            record.m_Health = c.healthPercent();
            if (m_CreatureShowsMarks)
                fillPlayerMarks();
        }
        break;
    case HUDTypeMonster:
        record.m_ShowHealthBar = m_CreatureShowsHealth;
        record.m_Health = c.healthPercent();
        if (m_CreatureShowsMarks)
            record.m_Icons = c.otherIcons();
        break;
    case HUDTypeNpc:
        // An NPC keeps the default of no health bar, so its name and this flag are all that its
        // record adds.
        if (m_NpcIconShown)
            record.m_SpeechFlag = c.npcSpeechFlag();
        break;
    case HUDTypeSummon:
        record.m_ShowHealthBar = m_CreatureShowsHealth;
        record.m_Health = c.healthPercent();
        if (m_CreatureShowsMarks) {
            // 1 stands for a summon of the own player, 2 for any other; without a creature storage
            // the result is 2.
            record.m_SummonFlag = (m_pCreatureStorage && c.summonerId() == m_pCreatureStorage->playerId()) ? 1 : 2;
            record.m_PartyFlag = c.partyFlag();
        }
        break;
    // A type with no branch still has its name, anchor, dimming and brightness, but no health bar
    // or marks.
    default:
        break;
    }
}

// Shifts the drawn position for certain outfits and leaves the floor alone. Outfit 1102 moves by
// (-5, -12) on foot and (-5, -17) mounted; outfit 1173 mounted takes both corrections, (-5, -22).
// Without an outfit instance the drawn position is returned as it is.
TWorldMapSubfieldCoordinate TCreatureHUDRenderProvider::hudAnchorPosition(const creatures::TCreature& c) const
{
    const TWorldMapSubfieldCoordinate drawn = c.drawPosition();
    qint32 x = drawn.getX();
    qint32 y = drawn.getY();
    const auto pOutfit = c.outfitInstance();
    if (pOutfit) {
        const appearances::TAppearanceType& type = pOutfit->appearanceType();
        const bool raised = type.kind() == appearances::EAppearanceKind::Outfit && isRaisedOutfit(type.id());
        if (raised) {
            x -= 5;
            y -= c.isMounted() ? 17 : 12;
        }
        if (c.isMounted() && (type.id() == 1173 || type.id() == 1174))
            y -= 5;
    }
    return TWorldMapSubfieldCoordinate(x, y, drawn.getZ());
}

} // namespace orvan::worldmap
