// What the server offers in the outfit-selection dialog and in the creature
// podium's configuration dialog, as value records for those dialogs. The
// player protocol handler builds them with fromMessage, which checks every
// enumeration value and throws before anything is handed on.
#pragma once

#include "animation/outfitconfiguration.h"
#include "coordinates/worldmapcoordinate.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessageOutfit;
class GameserverMessageConfigureCreaturePodium;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {
struct TClientOutfit;
}

namespace orvan::game {

// An outfit as the dialogs draw it.
struct TOutfitRecord
{
    static TOutfitRecord fromClientOutfit(const protocol::TClientOutfit& outfit);

    bool operator==(const TOutfitRecord& other) const
    {
        return m_LookType == other.m_LookType && m_Configuration == other.m_Configuration &&
               m_LookTypeIsObject == other.m_LookTypeIsObject;
    }
    bool operator!=(const TOutfitRecord& other) const { return !(*this == other); }

    std::uint16_t m_LookType = 0;
    appearances::TOutfitConfiguration m_Configuration;
    // The look type is an object type id.
    bool m_LookTypeIsObject = false;
};

// The protocol's numbers.
enum class EOutfitAvailability : std::int32_t {
    Owned = 0,
    StoreSold = 1,
    UnavailableGoldenOutfit = 2,
    UnavailableTokenOutfit = 3,
};

struct TAvailableOutfitEntry
{
    std::uint16_t m_LookType = 0;
    QString m_Name;
    // 0 unless the outfit is sold in the store.
    std::int32_t m_StoreOfferID = 0;
    // Bit 0 first add-on, bit 1 second.
    std::uint8_t m_Addons = 0;
    EOutfitAvailability m_Availability = EOutfitAvailability::Owned;
};

// A mount or a summon.
struct TAvailableAppearanceEntry
{
    std::uint16_t m_LookType = 0;
    QString m_Name;
    std::int32_t m_StoreOfferID = 0;
    EOutfitAvailability m_Availability = EOutfitAvailability::Owned;
};

struct TSelectOutfitDialogData
{
    // The outfit dialog's modes. The protocol numbers the last one 5; 5 here
    // is the character information's own use of the dialog.
    enum class EDialogMode : int {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };

    // Throws std::runtime_error "unhandled enum value" for an availability or
    // a dialog mode outside its table.
    static TSelectOutfitDialogData fromMessage(const orvan::protobuf::protocol::GameserverMessageOutfit& message);

    // The current outfit's colours taken through the palette and back, with
    // its two add-on bits.
    appearances::TOutfitConfiguration toOutfitColours() const;

    std::uint16_t m_CurrentLookType = 0;
    std::uint8_t m_CurrentHead = 0;
    std::uint8_t m_CurrentTorso = 0;
    std::uint8_t m_CurrentLegs = 0;
    std::uint8_t m_CurrentDetail = 0;
    // Bit 0 first add-on, bit 1 second.
    std::uint8_t m_CurrentAddons = 0;
    std::uint16_t m_CurrentMountLookType = 0;
    std::uint8_t m_CurrentMountHead = 0;
    std::uint8_t m_CurrentMountTorso = 0;
    std::uint8_t m_CurrentMountLegs = 0;
    std::uint8_t m_CurrentMountDetail = 0;
    std::uint16_t m_CurrentSummon = 0;
    EDialogMode m_DialogMode = EDialogMode::SelectOutfit;
    bool m_Mounted = true;
    // Only in SelectOutfit; sent back with the chosen outfit.
    bool m_RandomMount = false;
    // The hireling's creature id, as the server sent it.
    std::uint32_t m_HirelingID = 0;
    // Look types of one outfit for both genders, each pair once.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> m_GenderPairs;
    std::vector<TAvailableOutfitEntry> m_Outfits;
    std::vector<TAvailableAppearanceEntry> m_Mounts;
    std::vector<TAvailableAppearanceEntry> m_Summons;
    // Only in ConfigureShowOffSocket. Position, stack position and type id
    // name the socket and go back unchanged with the player's choice.
    worldmap::TWorldMapCoordinate m_ShowOffSocketPosition{0, 0, 0};
    std::uint8_t m_ShowOffSocketStackPosition = 0;
    std::uint16_t m_ShowOffSocketTypeID = 0;
    bool m_ShowSocket = false;
    bool m_ShowOutfit = false;
    // 0 north, 1 east, 2 south, 3 west.
    std::uint8_t m_ShowOffLookDirection = 2;
};

// One boss skin a podium may show.
struct TBossSkinData
{
    QString m_Name;
    std::int32_t m_RaceID = 0;
    TOutfitRecord m_Outfit;
};

struct TConfigureCreaturePodiumData
{
    // A skin without both a name and an outfit takes them from the static
    // data's monster tables.
    static TConfigureCreaturePodiumData
    fromMessage(const orvan::protobuf::protocol::GameserverMessageConfigureCreaturePodium& message);

    TOutfitRecord m_PodiumOutfit;
    // The race shown on the podium now (0 none).
    std::uint16_t m_PodiumRaceID = 0;
    std::vector<TBossSkinData> m_Creatures;
    worldmap::TWorldMapCoordinate m_ShowOffSocketPosition{0, 0, 0};
    std::uint8_t m_ShowOffSocketStackPosition = 0;
    std::uint16_t m_ShowOffSocketTypeID = 0;
    bool m_ShowSocket = false;
    bool m_ShowOutfit = false;
    std::uint8_t m_ShowOffLookDirection = 2;
};

} // namespace orvan::game

Q_DECLARE_METATYPE(std::shared_ptr<orvan::game::TSelectOutfitDialogData>)
Q_DECLARE_METATYPE(std::shared_ptr<orvan::game::TConfigureCreaturePodiumData>)
