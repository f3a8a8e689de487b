// The outfit dialog, the creature podium, the outfit memorial, blessings,
// the quest log and tracker, exiva options and hireling name changes.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/enummirror.h"

#include <array>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// The raw mode bytes with data of their own at the end of the outfit message. The switch there
// works on the byte itself, so the numbers have to agree with the schema, which the assertions
// below check at compile time.
enum EOutfitDialogMode : quint8 {
    RegularSelection = 0,
    HirelingSelectOutfit = 3,
    HirelingTryOutfit = 4,
    ConfigureShowOffSocket = 5,
};

// EOutfitDialogMode mirrors EOutfitDialogMode of the schema by number.
static_assert(::shared::sameNumber(RegularSelection, pp::REGULAR_SELECTION));
static_assert(::shared::sameNumber(HirelingSelectOutfit, pp::HIRELING_SELECT_OUTFIT));
static_assert(::shared::sameNumber(HirelingTryOutfit, pp::HIRELING_TRY_OUTFIT));
static_assert(::shared::sameNumber(ConfigureShowOffSocket, pp::CONFIGURE_SHOW_OFF_SOCKET));

// The one availability that is followed by a store offer id.
constexpr quint8 availabilityStoreSold = 1;
// The raw byte that readPercentAndTenth treats as a special case, not as a percentage.
constexpr quint8 unrestrictedPercent = 255;

// The order in which active blessings are listed, whatever their bits.
constexpr std::array<pp::EBlessing, 9> blessingListOrder = {
    pp::BLESSING_ADVENTURER,    pp::BLESSING_SPIRITUAL_SHIELDING,   pp::BLESSING_EMBRACE_OF_ORVAN,
    pp::BLESSING_FIRE_OF_SUNS,  pp::BLESSING_WISDOM_OF_SOLITUDE,    pp::BLESSING_SPARK_OF_PHOENIX,
    pp::BLESSING_TWIST_OF_FATE, pp::BLESSING_HEART_OF_THE_MOUNTAIN, pp::BLESSING_BLOOD_OF_THE_MOUNTAIN,
};

// Outfits, mounts and summons share this layout, but only outfits send the addon byte. The caller
// has to say which it is, as nothing in the data tells them apart.
void readAvailableOutfitData(TServerMessageBodyReader& r, pp::AvailableOutfitData* outfit, bool withAddons)
{
    outfit->set_look_type(r.u16());
    outfit->set_name(r.text());
    if (withAddons)
        outfit->set_addons(r.u8());
    // Kept as a raw byte because it also decides whether four more bytes follow.
    const quint8 availability = r.u8();
    r.setEnum(outfit, &pp::AvailableOutfitData::set_availability, pp::EOutfitAvailability_IsValid, availability,
              "outfit availability");
    if (availability == availabilityStoreSold)
        outfit->set_store_offer_id(r.u32());
}

void readAvailableOutfits(TServerMessageBodyReader& r,
                          google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>* list, bool withAddons)
{
    // The smallest entry is a look type, a name and the availability byte, plus one byte when
    // addons are sent. The store offer id is not counted, as not every entry has one.
    readList(r, r.u16(), 2 + textBytes + (withAddons ? 1 : 0) + 1, list,
             [&r, withAddons](pp::AvailableOutfitData* outfit) { readAvailableOutfitData(r, outfit, withAddons); });
}

// Closes both the podium message and the outfit message in its socket mode, so a change here
// alters the layout of both. The target is a coordinate, a type and a stack position, and the two
// flags and the direction come after it.
void readShowOffSocketConfiguration(TServerMessageBodyReader& r, pp::ShowOffSocketConfiguration* configuration)
{
    pp::ShowOffSocketTarget* target = configuration->mutable_target();
    r.readCoordinate(target->mutable_coordinate());
    target->set_type_id(r.u16());
    target->set_stack_position(r.u8());
    configuration->set_show_socket(r.boolean());
    configuration->set_show_outfit(r.boolean());
    r.setEnum(configuration, &pp::ShowOffSocketConfiguration::set_direction, pp::ECreatureDirection_IsValid, r.u8(),
              "show-off socket direction");
}

// A percentage byte with its tenth; 255 stands for 100 in both.
void readPercentAndTenth(TServerMessageBodyReader& r, pp::GameserverMessageBlessingsDialog* message,
                         void (pp::GameserverMessageBlessingsDialog::*setPercent)(quint32),
                         void (pp::GameserverMessageBlessingsDialog::*setTenth)(quint32))
{
    // One byte fills two fields. A value of 75 gives 75 and, by integer division, 7; a value of
    // 255 gives 100 for both, so the second field is not a tenth of the first in that case.
    const quint8 value = r.u8();
    (message->*setPercent)(value == unrestrictedPercent ? 100 : value);
    (message->*setTenth)(value == unrestrictedPercent ? 100 : value / 10);
}

} // namespace

// The current looks come first, then the three lists of choices, and last a tail that depends on
// the mode. The mode byte stands before the mounted flag, so it has to be held until that flag is
// read.
void TServerMessageBodyReader::read(pp::GameserverMessageOutfit* message)
{
    readOutfit(message->mutable_outfit(), true, true, false);
    // The mount is stored as an outfit of its own, and its colours are read whatever its id, even
    // when that is 0.
    pp::Outfit* mount = message->mutable_mount();
    mount->set_outfit_id(u16());
    readOutfitColour(mount->mutable_colors());
    message->set_summon_look_type(u16());
    // The same reader serves all three lists; the last argument must be true for the outfits
    // alone, or the reading would drift by one byte per entry.
    readAvailableOutfits(*this, message->mutable_outfits(), true);
    readAvailableOutfits(*this, message->mutable_mounts(), false);
    readAvailableOutfits(*this, message->mutable_summons(), false);
    const quint8 mode = u8();
    setEnum(message, &pp::GameserverMessageOutfit::set_mode, pp::EOutfitDialogMode_IsValid, mode, "outfit dialog mode");
    message->set_mounted(boolean());
    // Each mode has its own tail, and a mode without a case here has none. A new mode with data
    // needs a case, or its bytes would stay unread.
    switch (mode) {
    case RegularSelection:
        message->set_random_mount(boolean());
        break;
    case HirelingSelectOutfit:
        message->set_hireling_id(u32());
        break;
    // Both modes begin with the pairs of look types, 4 bytes each, so they share the list; the
    // socket configuration then follows in one of them only.
    case HirelingTryOutfit:
    case ConfigureShowOffSocket:
        readList(*this, u16(), 4, message->mutable_gender_variants(), [this](pp::OutfitForBothGenders* variant) {
            variant->set_first_look_type(u16());
            variant->set_second_look_type(u16());
        });
        if (mode == ConfigureShowOffSocket)
            readShowOffSocketConfiguration(*this, message->mutable_show_off_socket());
        break;
    default:
        break;
    }
}

// The skin list comes in a short and a long form, chosen by one flag for the whole list. The
// socket configuration stands behind it in both forms.
void TServerMessageBodyReader::read(pp::GameserverMessageConfigureCreaturePodium* message)
{
    readOutfit(message->mutable_outfit(), true, true, true);
    message->set_chosen_race_id(u16());
    // Has to be read before the list, because the count comes after it and the size of an entry
    // depends on it.
    const bool withLooks = boolean();
    // A short entry is just the u16 race id. A long one adds a name and an outfit, and the size
    // given here must follow what the callback reads.
    readList(*this, u16(), 2 + (withLooks ? textBytes + outfitBytes + 2 : 0), message->mutable_skins(),
             [this, withLooks](pp::CreaturePodiumSkin* skin) {
                 skin->set_race_id(u16());
                 // In the short form the entry ends here, and its name and outfit stay unset.
                 if (!withLooks)
                     return;
                 skin->set_name(text());
                 readOutfit(skin->mutable_outfit(), true, true, true);
             });
    readShowOffSocketConfiguration(*this, message->mutable_configuration());
}

// Two blocks of the same shape: the costs of the three stages, then the three lists of owners in
// the same order. The golden costs are u32 values, while each token stage has two u16 prices,
// silver before gold.
void TServerMessageBodyReader::read(pp::GameserverMessageOutfitMemorial* message)
{
    message->set_base_golden_outfit_cost(u32());
    message->set_one_addon_golden_outfit_cost(u32());
    message->set_full_golden_outfit_cost(u32());
    readTexts(*this, u16(), message->mutable_base_golden_outfit_owners());
    readTexts(*this, u16(), message->mutable_one_addon_golden_outfit_owners());
    readTexts(*this, u16(), message->mutable_full_golden_outfit_owners());
    message->set_base_token_outfit_silver_tokens(u16());
    message->set_base_token_outfit_gold_tokens(u16());
    message->set_one_addon_token_outfit_silver_tokens(u16());
    message->set_one_addon_token_outfit_gold_tokens(u16());
    message->set_full_token_outfit_silver_tokens(u16());
    message->set_full_token_outfit_gold_tokens(u16());
    readTexts(*this, u16(), message->mutable_base_token_outfit_owners());
    readTexts(*this, u16(), message->mutable_one_addon_token_outfit_owners());
    readTexts(*this, u16(), message->mutable_full_token_outfit_owners());
}

void TServerMessageBodyReader::read(pp::GameserverMessageBlessings* message)
{
    // Consumed first but used last, since the completion byte lies between it and the end of the
    // message.
    const quint16 mask = u16();
    setEnum(message, &pp::GameserverMessageBlessings::set_completion, pp::EBlessingCompletion_IsValid, u8(),
            "blessing completion");
    for (pp::EBlessing blessing : blessingListOrder) {
        // A blessing is listed when all of its bits are set in the mask: a value of 4 is found in
        // mask 6 but not in mask 3. A value of 0 would match any mask, so none may stand in the
        // list, and mask bits without an entry there are ignored.
        if ((mask & blessing) == blessing)
            message->add_active_blessings(blessing);
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageBlessingsDialog* message)
{
    // An entry is 4 bytes, a u16 and two charge bytes. The u16 names a single blessing here and is
    // checked as an enum value, unlike the combined mask of the message above.
    readList(*this, u8(), 4, message->mutable_blessing_counts(), [this](pp::BlessingCount* count) {
        setEnum(count, &pp::BlessingCount::set_blessing, pp::EBlessing_IsValid, u16(), "blessing");
        count->set_charges(u8());
        count->set_store_charges(u8());
    });
    message->set_is_promoted(boolean());
    message->set_promotion_loss_reduction(u8());
    message->set_pvp_death_penalty_min(u8());
    message->set_pvp_death_penalty_max(u8());
    message->set_pve_death_penalty(u8());
    // Each of these two calls consumes one byte and sets a backpack and an item value from it.
    readPercentAndTenth(*this, message, &pp::GameserverMessageBlessingsDialog::set_backpack_loss_first,
                        &pp::GameserverMessageBlessingsDialog::set_item_loss_first);
    readPercentAndTenth(*this, message, &pp::GameserverMessageBlessingsDialog::set_backpack_loss_second,
                        &pp::GameserverMessageBlessingsDialog::set_item_loss_second);
    message->set_has_skull(boolean());
    message->set_wears_amulet_of_loss(boolean());
    // The 5 covers the u32 time and the usage byte; the description comes on top.
    readList(*this, u8(), 5 + textBytes, message->mutable_history(), [this](pp::BlessingHistoryEntry* entry) {
        entry->set_time(u32());
        setEnum(entry, &pp::BlessingHistoryEntry::set_usage, pp::EBlessingUsage_IsValid, u8(), "blessing usage");
        entry->set_description(text());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageQuestLog* message)
{
    readList(*this, u16(), 2 + textBytes + 1, message->mutable_quest_lines(), [this](pp::QuestLine* line) {
        line->set_quest_line_id(u16());
        line->set_name(text());
        line->set_is_completed(boolean());
    });
}

// The details of one quest line, whose id precedes the list. The number of flags is a u8 here,
// whereas the quest log counts its lines with a u16.
void TServerMessageBodyReader::read(pp::GameserverMessageQuestLine* message)
{
    message->set_quest_line_id(u16());
    readList(*this, u8(), 2 + 2 * textBytes, message->mutable_questflags(), [this](pp::QuestFlag* flag) {
        flag->set_questflag_id(u16());
        flag->set_name(text());
        flag->set_description(text());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageTrackQuestflags* message)
{
    // A full list carries the quest line names; an update is one entry
    // without.
    const bool fullList = boolean();
    // An update sends no count, so one entry is assumed and the list reader can serve both forms.
    quint8 count = 1;
    if (fullList) {
        // The number of flags that can still be tracked comes before the count of the list. Both
        // are single bytes, so exchanging the two reads would go unnoticed until the entries fail
        // to fit.
        message->set_additional_trackable_questflags(u8());
        count = u8();
        // Set for a full list alone; for an update the field stays unset and reads as false.
        message->set_is_full_list(true);
    }
    // An entry is a u16 id with three texts in a full list and two in an update. The size and the
    // condition in the callback depend on the same flag and have to change together.
    readList(*this, count, 2 + (fullList ? 3 : 2) * textBytes, message->mutable_questflags(),
             [this, fullList](pp::QuestflagInfo* flag) {
                 flag->set_questflag_id(u16());
                 if (fullList)
                     flag->set_quest_line_name(text());
                 flag->set_mission_name(text());
                 flag->set_description(text());
             });
}

// The six flags give the complete state of the switches, while the whitelists arrive as changes,
// first what is added and then what is removed, for characters and then for guilds. An empty
// change is a zero count.
void TServerMessageBodyReader::read(pp::GameserverMessageUpdateExivaOptions* message)
{
    pp::ExivaOptionsUpdate* options = message->mutable_exivaoptions();
    options->set_allow_everyone(boolean());
    options->set_allow_guild(boolean());
    options->set_allow_party(boolean());
    options->set_allow_vips(boolean());
    options->set_allow_character_whitelist(boolean());
    options->set_allow_guild_whitelist(boolean());
    readTexts(*this, u16(), options->mutable_character_whitelist_additions());
    readTexts(*this, u16(), options->mutable_character_whitelist_removals());
    readTexts(*this, u16(), options->mutable_guild_whitelist_additions());
    readTexts(*this, u16(), options->mutable_guild_whitelist_removals());
}

// Both ids are u32 values, so only their order tells the creature from the object.
void TServerMessageBodyReader::read(pp::GameserverMessageHirelingNameChange* message)
{
    message->set_creature_id(u32());
    message->set_object_id(u32());
}

} // namespace orvan::protocol
