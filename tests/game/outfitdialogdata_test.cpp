// The outfit-selection and podium records built from the server's offers:
// fields in their places, the current look against the offered lists (with
// the other gender's look), the show-off socket only where the mode asks for
// it, and podium skins completed from the generated static data.
#include "game/outfitdialogdata.h"

#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticdata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using EDialogMode = TSelectOutfitDialogData::EDialogMode;

// Appends one offer and returns a pointer to the entry, which the list still owns, so a caller can
// chain further fields such as set_addons. The defaults, owned with offer 0, serve the tests where
// the look type alone matters.
pp::AvailableOutfitData* addEntry(google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>* pList,
                                  std::uint32_t lookType, const char* name,
                                  pp::EOutfitAvailability availability = pp::OWNED, std::uint32_t offer = 0)
{
    pp::AvailableOutfitData* pEntry = pList->Add();
    pEntry->set_look_type(lookType);
    pEntry->set_name(name);
    pEntry->set_availability(availability);
    pEntry->set_store_offer_id(offer);
    return pEntry;
}

// The order of the two look types is kept, as some tests depend on which side of the pair holds
// the current look.
void addPair(pp::GameserverMessageOutfit& message, std::uint32_t first, std::uint32_t second)
{
    pp::OutfitForBothGenders* pPair = message.add_gender_variants();
    pPair->set_first_look_type(first);
    pPair->set_second_look_type(second);
}

// Fills a socket whose position, stack position, type id, shown flag and direction all differ from
// the dialog's defaults, so a test can tell copied values from untouched ones. Stack position and
// type id carry extra high bits that the records are expected to drop.
void setSocket(pp::ShowOffSocketConfiguration& socket)
{
    socket.mutable_target()->mutable_coordinate()->set_x(1000);
    socket.mutable_target()->mutable_coordinate()->set_y(1001);
    socket.mutable_target()->mutable_coordinate()->set_z(7);
    socket.mutable_target()->set_stack_position(0x102); // low 8 bits: 2
    socket.mutable_target()->set_type_id(0x10123);      // low 16 bits: 0x123
    socket.set_show_socket(true);
    socket.set_show_outfit(false); // apart from the socket flag, so a swap shows
    socket.set_direction(pp::CREATURE_DIRECTION_EAST);
}

// Nearly every number here is distinct, so two fields swapped during the copy make an expectation
// fail.
TEST(OutfitDialogData, FieldsTakeTheirPlaces)
{
    pp::GameserverMessageOutfit message;
    pp::Outfit* pOutfit = message.mutable_outfit();
    // 0x10082 is 65536 + 130, and 130 is expected back, so the upper bits are dropped. The
    // shortened value must also match the offered entry 130 below, otherwise the current look
    // would fall back to 128.
    pOutfit->set_outfit_id(0x10082); // 130
    pOutfit->mutable_colors()->set_head(1);
    pOutfit->mutable_colors()->set_torso(2);
    pOutfit->mutable_colors()->set_legs(3);
    pOutfit->mutable_colors()->set_detail(4);
    pOutfit->set_addons(3);
    pp::Outfit* pMount = message.mutable_mount();
    // Mount 400 and summon 900 are both offered below, so they pass through unchanged instead of
    // being replaced by a first entry.
    pMount->set_outfit_id(400);
    pMount->mutable_colors()->set_head(5);
    pMount->mutable_colors()->set_torso(6);
    pMount->mutable_colors()->set_legs(7);
    pMount->mutable_colors()->set_detail(8);
    message.set_summon_look_type(900);
    // All four entries carry a non-zero offer, so a cleared offer can be told from one that was
    // never sent. The two sold in the store keep 77 and 55, while 78 and 66 must come out as 0.
    addEntry(message.mutable_outfits(), 128, "Citizen", pp::STORE_SOLD, 77)->set_addons(1);
    addEntry(message.mutable_outfits(), 130, "Hunter", pp::UNAVAILABLE_GOLDEN_OUTFIT, 78)->set_addons(2);
    addEntry(message.mutable_mounts(), 400, "Horse", pp::STORE_SOLD, 55);
    addEntry(message.mutable_summons(), 900, "Familiar", pp::UNAVAILABLE_TOKEN_OUTFIT, 66);
    message.set_mode(pp::REGULAR_SELECTION);
    message.set_mounted(false);
    // Larger than 2147483647, so the id needs the full unsigned 32-bit range.
    message.set_hireling_id(4000000000u);
    message.set_random_mount(true);
    setSocket(*message.mutable_show_off_socket()); // ignored outside the socket mode

    const TSelectOutfitDialogData data = TSelectOutfitDialogData::fromMessage(message);
    EXPECT_EQ(data.m_CurrentLookType, 130);
    EXPECT_EQ(data.m_CurrentHead, 1);
    EXPECT_EQ(data.m_CurrentTorso, 2);
    EXPECT_EQ(data.m_CurrentLegs, 3);
    EXPECT_EQ(data.m_CurrentDetail, 4);
    EXPECT_EQ(data.m_CurrentAddons, 3);
    EXPECT_EQ(data.m_CurrentMountLookType, 400);
    EXPECT_EQ(data.m_CurrentMountHead, 5);
    EXPECT_EQ(data.m_CurrentMountTorso, 6);
    EXPECT_EQ(data.m_CurrentMountLegs, 7);
    EXPECT_EQ(data.m_CurrentMountDetail, 8);
    EXPECT_EQ(data.m_CurrentSummon, 900);
    EXPECT_EQ(data.m_DialogMode, EDialogMode::SelectOutfit);
    EXPECT_FALSE(data.m_Mounted);
    EXPECT_TRUE(data.m_RandomMount);
    EXPECT_EQ(data.m_HirelingID, 4000000000u);

    // An assertion, not an expectation, because the indexing that follows would run past a shorter
    // list.
    ASSERT_EQ(data.m_Outfits.size(), 2u);
    EXPECT_EQ(data.m_Outfits[0].m_LookType, 128);
    EXPECT_EQ(data.m_Outfits[0].m_Name, QStringLiteral("Citizen"));
    EXPECT_EQ(data.m_Outfits[0].m_StoreOfferID, 77); // store sold: the offer stays
    EXPECT_EQ(data.m_Outfits[0].m_Addons, 1);
    EXPECT_EQ(data.m_Outfits[0].m_Availability, EOutfitAvailability::StoreSold);
    EXPECT_EQ(data.m_Outfits[1].m_StoreOfferID, 0); // not sold: no offer
    EXPECT_EQ(data.m_Outfits[1].m_Addons, 2);
    EXPECT_EQ(data.m_Outfits[1].m_Availability, EOutfitAvailability::UnavailableGoldenOutfit);
    ASSERT_EQ(data.m_Mounts.size(), 1u);
    EXPECT_EQ(data.m_Mounts[0].m_StoreOfferID, 55);
    EXPECT_EQ(data.m_Mounts[0].m_Name, QStringLiteral("Horse"));
    ASSERT_EQ(data.m_Summons.size(), 1u);
    // Summons follow the same rule as outfits: offer 66 was sent, but the entry is not sold in the
    // store.
    EXPECT_EQ(data.m_Summons[0].m_StoreOfferID, 0);
    EXPECT_EQ(data.m_Summons[0].m_Availability, EOutfitAvailability::UnavailableTokenOutfit);

    // The socket values keep their defaults outside the socket mode.
    EXPECT_EQ(data.m_ShowOffSocketPosition, worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(data.m_ShowOffSocketTypeID, 0);
    EXPECT_FALSE(data.m_ShowSocket);
    // The message asked for east, which maps to 1, so 2 shows that the sent direction was ignored.
    EXPECT_EQ(data.m_ShowOffLookDirection, 2);
}

// The current look survives when it is offered itself, or when its partner in a gender pair is.
// Otherwise the first offered outfit replaces it and the add-ons drop to 0; with nothing offered
// both become 0. In the partner cases the look stays 130 and does not turn into the listed 136.
// For "first matching pair decides", {130, 136} is the first pair holding 130, and 136 is not
// among {128, 137}. The later pair {137, 130} would lead to a listed look but is not consulted, so
// the result is 128.
TEST(OutfitDialogData, CurrentLooksAgainstTheOfferedLists)
{
    struct TCase
    {
        const char* name;
        std::vector<std::uint32_t> outfits;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        std::uint16_t lookType;
        std::uint8_t addons;
    };
    // The current outfit is 130 with both add-ons.
    const TCase cases[] = {
        {"listed", {128, 130}, {}, 130, 3},
        {"partner listed (second of its pair)", {128, 136}, {{136, 130}}, 130, 3},
        {"partner listed (first of its pair)", {128, 136}, {{130, 136}}, 130, 3},
        {"a pair of others does not help", {128, 136}, {{136, 137}}, 128, 0},
        {"first matching pair decides", {128, 137}, {{130, 136}, {137, 130}}, 128, 0},
        {"not listed", {128, 129}, {}, 128, 0},
        {"empty list", {}, {{130, 136}}, 0, 0},
    };
    for (const TCase& c : cases) {
        // A fresh message for each case, since added outfits and pairs would otherwise pile up
        // from one case to the next.
        pp::GameserverMessageOutfit message;
        message.mutable_outfit()->set_outfit_id(130);
        message.mutable_outfit()->set_addons(3);
        for (const std::uint32_t lookType : c.outfits)
            addEntry(message.mutable_outfits(), lookType, "outfit");
        for (const auto& [first, second] : c.pairs)
            addPair(message, first, second);
        const TSelectOutfitDialogData data = TSelectOutfitDialogData::fromMessage(message);
        EXPECT_EQ(data.m_CurrentLookType, c.lookType) << c.name;
        EXPECT_EQ(data.m_CurrentAddons, c.addons) << c.name;
    }
}

// Mounts and summons have no gender pairs to consult: a current look missing from its list gives
// way to the first entry, or to 0 when the list is empty. Here 400 is not among 401 and 402, so
// 401 is expected.
TEST(OutfitDialogData, MountsAndSummonsFallBackToTheirFirstEntry)
{
    pp::GameserverMessageOutfit message;
    message.mutable_mount()->set_outfit_id(400);
    message.mutable_mount()->mutable_colors()->set_head(9);
    message.set_summon_look_type(900);
    addEntry(message.mutable_mounts(), 401, "Camel");
    addEntry(message.mutable_mounts(), 402, "Boar");
    const TSelectOutfitDialogData data = TSelectOutfitDialogData::fromMessage(message);
    EXPECT_EQ(data.m_CurrentMountLookType, 401);
    EXPECT_EQ(data.m_CurrentMountHead, 9); // only the look type changes
    EXPECT_EQ(data.m_CurrentSummon, 0);    // no summons offered
    EXPECT_TRUE(data.m_Outfits.empty());
    EXPECT_EQ(data.m_CurrentLookType, 0);
}

// A pair counts as a duplicate when both look types match in the same order. The comparison with a
// vector also fixes the order: pairs stay where they first appeared, so the third one sent simply
// vanishes.
TEST(OutfitDialogData, DuplicateGenderPairsAreStoredOnce)
{
    pp::GameserverMessageOutfit message;
    addPair(message, 128, 136);
    addPair(message, 129, 137);
    addPair(message, 128, 136);
    addPair(message, 136, 128); // the other order is another pair
    const TSelectOutfitDialogData data = TSelectOutfitDialogData::fromMessage(message);
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> expected{{128, 136}, {129, 137}, {136, 128}};
    EXPECT_EQ(data.m_GenderPairs, expected);
}

// Each message carries a socket and a set random mount flag, so the mode alone decides which of
// them reaches the record.
TEST(OutfitDialogData, ModesAndTheShowOffSocket)
{
    struct TCase
    {
        pp::EOutfitDialogMode mode;
        EDialogMode expected;
        bool socket;
    };
    const TCase cases[] = {
        {pp::REGULAR_SELECTION, EDialogMode::SelectOutfit, false},
        {pp::TRY_OUTFIT, EDialogMode::TryOutfit, false},
        {pp::TRY_MOUNT, EDialogMode::TryMount, false},
        {pp::HIRELING_SELECT_OUTFIT, EDialogMode::HirelingSelectOutfit, false},
        {pp::HIRELING_TRY_OUTFIT, EDialogMode::HirelingTryOutfit, false},
        // The protocol's 5 is the dialog's 6; 5 is the character information's.
        {pp::CONFIGURE_SHOW_OFF_SOCKET, EDialogMode::ConfigureShowOffSocket, true},
    };
    for (const TCase& c : cases) {
        pp::GameserverMessageOutfit message;
        message.set_mode(c.mode);
        message.set_random_mount(true);
        setSocket(*message.mutable_show_off_socket());
        const TSelectOutfitDialogData data = TSelectOutfitDialogData::fromMessage(message);
        EXPECT_EQ(data.m_DialogMode, c.expected) << c.mode;
        // The flag was sent as true every time, yet it survives for the regular selection only;
        // the other modes must report false.
        EXPECT_EQ(data.m_RandomMount, c.mode == pp::REGULAR_SELECTION) << c.mode;
        if (c.socket) {
            EXPECT_EQ(data.m_ShowOffSocketPosition, worldmap::TWorldMapCoordinate(1000, 1001, 7));
            // The sent 0x102 is 258, and 258 - 256 leaves 2. Likewise 0x10123 loses its 65536 and
            // leaves 0x123.
            EXPECT_EQ(data.m_ShowOffSocketStackPosition, 2);
            EXPECT_EQ(data.m_ShowOffSocketTypeID, 0x123);
            EXPECT_TRUE(data.m_ShowSocket);
            EXPECT_FALSE(data.m_ShowOutfit);
            EXPECT_EQ(data.m_ShowOffLookDirection, 1);
        } else {
            EXPECT_EQ(data.m_ShowOffSocketPosition, worldmap::TWorldMapCoordinate(0, 0, 0)) << c.mode;
            EXPECT_EQ(data.m_ShowOffSocketStackPosition, 0);
            EXPECT_FALSE(data.m_ShowSocket);
            EXPECT_FALSE(data.m_ShowOutfit);
            EXPECT_EQ(data.m_ShowOffLookDirection, 2) << c.mode;
        }
    }
}

// Indices 0 and 133 are the ends of the palette and come back unchanged, while 134 and 255 lie
// past it and become 0.
TEST(OutfitDialogData, ColoursGoThroughThePalette)
{
    TSelectOutfitDialogData data;
    data.m_CurrentHead = 0;
    data.m_CurrentTorso = 133;
    data.m_CurrentLegs = 134; // past the palette: white, which is index 0
    data.m_CurrentDetail = 255;
    // Add-ons are a bit mask: 1 is the first and 2 the second, so 2 must set the second flag and
    // leave the first clear.
    data.m_CurrentAddons = 2;
    const appearances::TOutfitConfiguration colours = data.toOutfitColours();
    EXPECT_EQ(colours.m_Head, 0);
    EXPECT_EQ(colours.m_Torso, 133);
    EXPECT_EQ(colours.m_Legs, 0);
    EXPECT_EQ(colours.m_Detail, 0);
    EXPECT_FALSE(colours.m_FirstAddon);
    EXPECT_TRUE(colours.m_SecondAddon);
}

// The generated small set's static data: monsters "creature 1" … and a
// living statue drawn as an object, bosses 5000 and 5001.
class TPodiumFixture : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the fixture, so both tests share the
    // installed tables. The file has to exist under the build directory by then.
    static void SetUpTestSuite()
    {
        const QString path = QStringLiteral(ORVAN_BINARY_DIR "/assets-small/assets/staticdata.dat.lzma");
        // The temporary blob lives until the end of this whole statement, so its bytes remain
        // valid while they are parsed and installed.
        staticdata::installStaticData(
            staticdata::parseStaticData(::shared::TLZMACompressedReadOnlyMemoryBlob(path).getData()));
    }

    // Picks the first monster with a non-zero object type, so the tests need not know its race id.
    // The result points into the table and is null when no such monster exists, so it must be
    // checked before use.
    static const staticdata::TMonsterInfo* statue()
    {
        const auto& table = staticdata::monsterTable();
        const auto it = std::find_if(table.begin(), table.end(),
                                     [](const staticdata::TMonsterInfo& info) { return info.objectTypeId != 0; });
        return it == table.end() ? nullptr : &*it;
    }
};

// Sends five skins and checks them by index, so the order of the add_skins calls must match the
// order of the checks. Names filled in from the tables come out with each word capitalised:
// "creature 1" becomes "Creature 1".
TEST_F(TPodiumFixture, SkinsWithoutNameAndOutfitComeFromTheStaticData)
{
    const staticdata::TMonsterInfo* pStatue = statue();
    // These assertions check the premises first: without loaded data or a statue, reading pStatue
    // below would dereference null.
    ASSERT_FALSE(staticdata::monsterTable().empty()) << "the generated static data did not load";
    ASSERT_NE(pStatue, nullptr);
    const staticdata::TMonsterInfo first = staticdata::findMonsterByRaceID(1);
    ASSERT_EQ(first.name, QStringLiteral("creature 1"));
    constexpr std::uint32_t unknownRace = 60000;
    ASSERT_EQ(staticdata::findBossMonsterByRaceID(5000).name, QStringLiteral("Warden of Ash"));

    pp::GameserverMessageConfigureCreaturePodium message;
    message.mutable_outfit()->set_outfit_id(300);
    // A podium colour past the palette is held at the last index, so 140 becomes 133. This differs
    // from the selection dialog's conversion, where such a colour becomes 0.
    message.mutable_outfit()->mutable_colors()->set_legs(140); // limited to 133
    message.mutable_outfit()->set_addons(1);
    message.set_chosen_race_id(0x11388); // low 16 bits: 5000
    pp::CreaturePodiumSkin* pGiven = message.add_skins();
    // The boss table knows race 5000 as "Warden of Ash", so the different name sent here shows
    // which source wins.
    pGiven->set_race_id(5000);
    pGiven->set_name("Ash Warden");
    pGiven->mutable_outfit()->set_outfit_id(301);
    pp::CreaturePodiumSkin* pNameOnly = message.add_skins();
    pNameOnly->set_race_id(1);
    pNameOnly->set_name("Not Used");
    message.add_skins()->set_race_id(pStatue->raceId);
    // Race 5000 appears a second time on purpose: skins are not merged by race, and five records
    // are expected.
    message.add_skins()->set_race_id(5000); // in the boss table only
    message.add_skins()->set_race_id(unknownRace);
    setSocket(*message.mutable_configuration());

    const TConfigureCreaturePodiumData data = TConfigureCreaturePodiumData::fromMessage(message);
    EXPECT_EQ(data.m_PodiumOutfit.m_LookType, 300);
    EXPECT_EQ(data.m_PodiumOutfit.m_Configuration.m_Legs, 133);
    EXPECT_TRUE(data.m_PodiumOutfit.m_Configuration.m_FirstAddon);
    EXPECT_FALSE(data.m_PodiumOutfit.m_LookTypeIsObject);
    EXPECT_EQ(data.m_PodiumRaceID, 5000);
    ASSERT_EQ(data.m_Creatures.size(), 5u);

    // Both given: taken as sent.
    EXPECT_EQ(data.m_Creatures[0].m_Name, QStringLiteral("Ash Warden"));
    EXPECT_EQ(data.m_Creatures[0].m_RaceID, 5000);
    EXPECT_EQ(data.m_Creatures[0].m_Outfit.m_LookType, 301);

    // A name without an outfit: name and outfit from the monster table.
    EXPECT_EQ(data.m_Creatures[1].m_Name, QStringLiteral("Creature 1"));
    // Comparing with the table's own record avoids repeating generated values here. The sent "Not
    // Used" is dropped, because a name counts only together with an outfit.
    EXPECT_EQ(data.m_Creatures[1].m_Outfit.m_LookType, first.lookType);
    EXPECT_EQ(data.m_Creatures[1].m_Outfit.m_Configuration, first.outfit);
    EXPECT_FALSE(data.m_Creatures[1].m_Outfit.m_LookTypeIsObject);

    // For a monster drawn as an object, the look type field holds the object type id, and the flag
    // tells the two kinds of number apart.
    EXPECT_EQ(data.m_Creatures[2].m_Outfit.m_LookType, pStatue->objectTypeId);
    EXPECT_TRUE(data.m_Creatures[2].m_Outfit.m_LookTypeIsObject);
    EXPECT_EQ(data.m_Creatures[2].m_Name, QStringLiteral("Living Statue"));

    // The boss table names the race, but the outfit comes from the monster
    // table only.
    EXPECT_EQ(data.m_Creatures[3].m_Name, QStringLiteral("Warden Of Ash"));
    EXPECT_EQ(data.m_Creatures[3].m_Outfit, TOutfitRecord());

    // Neither table lists this race, so the name is whatever getMonsterName supplies, which must
    // not be empty. The cast loses nothing, as 60000 is below 65536.
    EXPECT_EQ(data.m_Creatures[4].m_Name, staticdata::getMonsterName(static_cast<std::uint16_t>(unknownRace)));
    EXPECT_FALSE(data.m_Creatures[4].m_Name.isEmpty());
    EXPECT_EQ(data.m_Creatures[4].m_RaceID, 60000);
    EXPECT_EQ(data.m_Creatures[4].m_Outfit, TOutfitRecord());

    // The socket values come from field 4 whatever else the message holds.
    EXPECT_EQ(data.m_ShowOffSocketPosition, worldmap::TWorldMapCoordinate(1000, 1001, 7));
    EXPECT_EQ(data.m_ShowOffSocketStackPosition, 2);
    EXPECT_EQ(data.m_ShowOffSocketTypeID, 0x123);
    EXPECT_TRUE(data.m_ShowSocket);
    EXPECT_FALSE(data.m_ShowOutfit);
    EXPECT_EQ(data.m_ShowOffLookDirection, 1);
}

// With nothing set, the conversion must still give a usable record: a default outfit, no creatures
// and default socket values.
TEST_F(TPodiumFixture, EmptyMessageGivesDefaults)
{
    const TConfigureCreaturePodiumData data =
        TConfigureCreaturePodiumData::fromMessage(pp::GameserverMessageConfigureCreaturePodium());
    EXPECT_EQ(data.m_PodiumOutfit, TOutfitRecord());
    EXPECT_TRUE(data.m_Creatures.empty());
    // Without field 4 the socket keeps its defaults, looking south.
    EXPECT_EQ(data.m_ShowOffLookDirection, 2);
    EXPECT_FALSE(data.m_ShowOutfit);
}

} // namespace
} // namespace orvan::game
