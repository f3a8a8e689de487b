/*
 * Converts the server's outfit and creature-podium messages into plain value records for the
 * dialogs. Each fromMessage fills a local record and returns it at the end, so an exception leaves
 * the caller without a half-filled one. For the outfit dialog the order counts: the current
 * selection and the gender pairs are read first, then the offered lists, against which the
 * selection is corrected. The podium takes its outfits from the message or, for incomplete skins,
 * from the static monster data. Both share the show-off socket step, which leaves the record's
 * defaults alone when no configuration was sent.
 */
#include "game/outfitdialogdata.h"

#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/outfitconverter.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "staticdata/staticdata.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// A bare cast would accept any number, because an enum with a fixed underlying type can hold it.
// The listed cases let 0 to 3 through and make 4 or -1 throw, so a new availability needs a case
// here as well as its enumerator.
EOutfitAvailability toAvailability(int value)
{
    switch (value) {
    case 0:
    case 1:
    case 2:
    case 3:
        return static_cast<EOutfitAvailability>(value);
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// Maps by name because the two numberings differ at the end: the protocol's 5 is the show-off
// socket, while 5 in EDialogMode is CharacterInfoShowSelection. A cast would pick the wrong mode
// there.
TSelectOutfitDialogData::EDialogMode toDialogMode(int value)
{
    using EDialogMode = TSelectOutfitDialogData::EDialogMode;
    switch (value) {
    case pp::REGULAR_SELECTION:
        return EDialogMode::SelectOutfit;
    case pp::TRY_OUTFIT:
        return EDialogMode::TryOutfit;
    case pp::TRY_MOUNT:
        return EDialogMode::TryMount;
    case pp::HIRELING_SELECT_OUTFIT:
        return EDialogMode::HirelingSelectOutfit;
    case pp::HIRELING_TRY_OUTFIT:
        return EDialogMode::HirelingTryOutfit;
    case pp::CONFIGURE_SHOW_OFF_SOCKET:
        return EDialogMode::ConfigureShowOffSocket;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

TAvailableAppearanceEntry toAppearanceEntry(const pp::AvailableOutfitData& data)
{
    TAvailableAppearanceEntry entry;
    entry.m_LookType = static_cast<std::uint16_t>(data.look_type());
    entry.m_Name = QString::fromStdString(data.name());
    entry.m_Availability = toAvailability(data.availability());
    // An offer id that comes with any other availability is ignored, which keeps the entry's id at
    // 0.
    if (entry.m_Availability == EOutfitAvailability::StoreSold)
        entry.m_StoreOfferID = static_cast<std::int32_t>(data.store_offer_id());
    return entry;
}

// A template because the outfit entries and the mount and summon entries have no common base; it
// relies only on both having m_LookType.
template <class TEntry>
bool listsLookType(const std::vector<TEntry>& entries, std::uint16_t lookType)
{
    return std::any_of(entries.begin(), entries.end(),
                       [lookType](const TEntry& entry) { return entry.m_LookType == lookType; });
}

template <class TEntry>
std::uint16_t firstLookType(const std::vector<TEntry>& entries)
{
    // 0 stands for "nothing to select" when the server offers no entry.
    return entries.empty() ? 0 : entries.front().m_LookType;
}

// The mount and summon lists: the current one falls back to the first entry
// when the list does not hold it.
std::vector<TAvailableAppearanceEntry>
toAppearanceEntries(const google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>& records, std::uint16_t& current)
{
    std::vector<TAvailableAppearanceEntry> entries;
    entries.reserve(static_cast<std::size_t>(records.size()));
    for (const pp::AvailableOutfitData& record : records)
        entries.push_back(toAppearanceEntry(record));
    // Writes through the reference into the caller's current selection. With entries 10 and 20, a
    // current 20 stays and a current 30 becomes 10; with no entries it becomes 0. A current 0 gets
    // no special treatment, so it too moves to the first entry unless it is listed.
    if (!listsLookType(entries, current))
        current = firstLookType(entries);
    return entries;
}

// Both records carry the same show-off socket members. Applied only when the
// message has the configuration: without it the defaults (looking south)
// stay, where reading the absent message would turn the figure north.
template <class TRecord>
void applyShowOffSocket(TRecord& record, const pp::ShowOffSocketConfiguration& configuration)
{
    // Protobuf returns a default instance for a sub-message that is not set, so an absent target
    // or coordinate yields default values here and needs no check of its own.
    const pp::ShowOffSocketTarget& target = configuration.target();
    record.m_ShowOffSocketPosition = worldmap::TWorldMapCoordinate(static_cast<qint32>(target.coordinate().x()),
                                                                   static_cast<qint32>(target.coordinate().y()),
                                                                   static_cast<qint32>(target.coordinate().z()));
    record.m_ShowOffSocketStackPosition = static_cast<std::uint8_t>(target.stack_position());
    record.m_ShowOffSocketTypeID = static_cast<std::uint16_t>(target.type_id());
    record.m_ShowSocket = configuration.show_socket();
    record.m_ShowOutfit = configuration.show_outfit();
    record.m_ShowOffLookDirection = static_cast<std::uint8_t>(configuration.direction());
}

TOutfitRecord outfitOfRace(std::uint16_t raceID)
{
    // The monster table only: a race that only the boss table knows keeps
    // the all-zero record's outfit.
    const staticdata::TMonsterInfo monster = staticdata::findMonsterByRaceID(raceID);
    TOutfitRecord outfit;
    // A non-zero object type id wins over the look type. The flag has to be set along with it,
    // since m_LookType alone does not tell which of the two kinds of id it holds.
    if (monster.objectTypeId != 0) {
        outfit.m_LookType = monster.objectTypeId;
        outfit.m_LookTypeIsObject = true;
    } else {
        outfit.m_LookType = monster.lookType;
    }
    outfit.m_Configuration = monster.outfit;
    return outfit;
}

} // namespace

TOutfitRecord TOutfitRecord::fromClientOutfit(const protocol::TClientOutfit& outfit)
{
    TOutfitRecord record;
    record.m_LookType = outfit.m_OutfitID;
    record.m_Configuration.m_Head = outfit.m_Head;
    record.m_Configuration.m_Torso = outfit.m_Torso;
    record.m_Configuration.m_Legs = outfit.m_Legs;
    record.m_Configuration.m_Detail = outfit.m_Detail;
    record.m_Configuration.m_FirstAddon = outfit.m_FirstAddon;
    record.m_Configuration.m_SecondAddon = outfit.m_SecondAddon;
    // Belongs to m_LookType and has to be copied with it: the same number means a different look
    // as an object type id, and operator== tells the two apart.
    record.m_LookTypeIsObject = outfit.m_IsObjectOutfit;
    return record;
}

TSelectOutfitDialogData TSelectOutfitDialogData::fromMessage(const pp::GameserverMessageOutfit& message)
{
    TSelectOutfitDialogData data;

    const pp::Outfit& outfit = message.outfit();
    data.m_CurrentLookType = static_cast<std::uint16_t>(outfit.outfit_id());
    data.m_CurrentHead = static_cast<std::uint8_t>(outfit.colors().head());
    data.m_CurrentTorso = static_cast<std::uint8_t>(outfit.colors().torso());
    data.m_CurrentLegs = static_cast<std::uint8_t>(outfit.colors().legs());
    data.m_CurrentDetail = static_cast<std::uint8_t>(outfit.colors().detail());
    data.m_CurrentAddons = static_cast<std::uint8_t>(outfit.addons());
    const pp::Outfit& mount = message.mount();
    data.m_CurrentMountLookType = static_cast<std::uint16_t>(mount.outfit_id());
    data.m_CurrentMountHead = static_cast<std::uint8_t>(mount.colors().head());
    data.m_CurrentMountTorso = static_cast<std::uint8_t>(mount.colors().torso());
    data.m_CurrentMountLegs = static_cast<std::uint8_t>(mount.colors().legs());
    data.m_CurrentMountDetail = static_cast<std::uint8_t>(mount.colors().detail());
    data.m_CurrentSummon = static_cast<std::uint16_t>(message.summon_look_type());

    for (const pp::OutfitForBothGenders& variants : message.gender_variants()) {
        const std::pair<std::uint16_t, std::uint16_t> pair(static_cast<std::uint16_t>(variants.first_look_type()),
                                                           static_cast<std::uint16_t>(variants.second_look_type()));
        // The comparison respects the order within a pair: (128, 136) sent twice is kept once,
        // while (136, 128) would be kept as a further pair. The search for the partner below looks
        // at both sides, so either order serves it.
        if (std::find(data.m_GenderPairs.begin(), data.m_GenderPairs.end(), pair) == data.m_GenderPairs.end())
            data.m_GenderPairs.push_back(pair);
    }
    // The same outfit for the other gender counts as listed.
    std::uint16_t partner = data.m_CurrentLookType;
    // The first pair that names the current look type on either side decides. With 136 current and
    // the pair (128, 136), partner becomes 128. Without a matching pair it stays the current look
    // type, and the check further down merely tests the same value twice.
    for (const auto& [first, second] : data.m_GenderPairs) {
        if (first == data.m_CurrentLookType) {
            partner = second;
            break;
        }
        if (second == data.m_CurrentLookType) {
            partner = first;
            break;
        }
    }

    data.m_Outfits.reserve(static_cast<std::size_t>(message.outfits_size()));
    for (const pp::AvailableOutfitData& record : message.outfits()) {
        // Goes through the shared conversion so that outfits follow the same availability check
        // and store offer rule as mounts and summons; only the add-ons are particular to outfits.
        const TAvailableAppearanceEntry common = toAppearanceEntry(record);
        TAvailableOutfitEntry entry;
        entry.m_LookType = common.m_LookType;
        entry.m_Name = common.m_Name;
        entry.m_StoreOfferID = common.m_StoreOfferID;
        entry.m_Addons = static_cast<std::uint8_t>(record.addons());
        entry.m_Availability = common.m_Availability;
        data.m_Outfits.push_back(std::move(entry));
    }
    // When only the partner is listed, the current look type stays as sent although the list lacks
    // it. When neither is listed, the first outfit replaces it and the add-ons are cleared, as
    // they belonged to the outfit that was replaced. The colours are kept in both cases.
    if (!listsLookType(data.m_Outfits, data.m_CurrentLookType) && !listsLookType(data.m_Outfits, partner)) {
        data.m_CurrentLookType = firstLookType(data.m_Outfits);
        data.m_CurrentAddons = 0;
    }
    // These calls may rewrite the current mount and summon, so they have to come after both were
    // read from the message. The mount's colours stay even if the mount changes.
    data.m_Mounts = toAppearanceEntries(message.mounts(), data.m_CurrentMountLookType);
    data.m_Summons = toAppearanceEntries(message.summons(), data.m_CurrentSummon);

    data.m_DialogMode = toDialogMode(message.mode());
    data.m_Mounted = message.mounted();
    data.m_HirelingID = message.hireling_id();
    // The random-mount flag and the socket configuration are each read in their own mode alone.
    // Sent with another mode they are ignored, and the record keeps its defaults.
    if (data.m_DialogMode == EDialogMode::SelectOutfit)
        data.m_RandomMount = message.random_mount();
    else if (data.m_DialogMode == EDialogMode::ConfigureShowOffSocket && message.has_show_off_socket())
        applyShowOffSocket(data, message.show_off_socket());
    return data;
}

appearances::TOutfitConfiguration TSelectOutfitDialogData::toOutfitColours() const
{
    appearances::TOutfitConfiguration colours;
    colours.m_Head = static_cast<std::uint8_t>(::orvan::shared::normalizedPaletteIndex(m_CurrentHead));
    colours.m_Torso = static_cast<std::uint8_t>(::orvan::shared::normalizedPaletteIndex(m_CurrentTorso));
    colours.m_Legs = static_cast<std::uint8_t>(::orvan::shared::normalizedPaletteIndex(m_CurrentLegs));
    colours.m_Detail = static_cast<std::uint8_t>(::orvan::shared::normalizedPaletteIndex(m_CurrentDetail));
    // The two bits are independent: 0 is no add-on, 1 the first, 2 the second and 3 both. Higher
    // bits have no effect here.
    colours.m_FirstAddon = (m_CurrentAddons & 0x1u) != 0;
    colours.m_SecondAddon = (m_CurrentAddons & 0x2u) != 0;
    return colours;
}

TConfigureCreaturePodiumData
TConfigureCreaturePodiumData::fromMessage(const pp::GameserverMessageConfigureCreaturePodium& message)
{
    TConfigureCreaturePodiumData data;
    data.m_PodiumOutfit = TOutfitRecord::fromClientOutfit(protocol::toClientOutfit(message.outfit()));
    // Taken as sent. Unlike the outfit dialog's look types it is not matched against the offered
    // list, so it can name a race that m_Creatures does not contain.
    data.m_PodiumRaceID = static_cast<std::uint16_t>(message.chosen_race_id());
    data.m_Creatures.reserve(static_cast<std::size_t>(message.skins_size()));
    for (const pp::CreaturePodiumSkin& skin : message.skins()) {
        TBossSkinData creature;
        creature.m_RaceID = static_cast<std::int32_t>(skin.race_id());
        // Both parts are required together: a skin with a name but no outfit has its name replaced
        // too, so that name and picture are looked up by the same race id.
        if (skin.has_name() && skin.has_outfit()) {
            creature.m_Name = QString::fromStdString(skin.name());
            creature.m_Outfit = TOutfitRecord::fromClientOutfit(protocol::toClientOutfit(skin.outfit()));
        } else {
            const auto raceID = static_cast<std::uint16_t>(skin.race_id());
            creature.m_Name = staticdata::getMonsterName(raceID);
            creature.m_Outfit = outfitOfRace(raceID);
        }
        data.m_Creatures.push_back(std::move(creature));
    }
    if (message.has_configuration())
        applyShowOffSocket(data, message.configuration());
    return data;
}

} // namespace orvan::game
