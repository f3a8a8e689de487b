// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/clientenumerations.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// protocol::EClientBlessing mirrors EBlessing of the schema.
static_assert(sameNumber(protocol::EClientBlessing::Adventurer, pp::BLESSING_ADVENTURER));
// toClientBlessing accepts nine numbers, the single bits from 1 to 256, and casts them unchanged.
// Nine names are pinned here, one for each, so a swap of two blessings on either side stops the
// build instead of showing the wrong blessing.
static_assert(sameNumber(protocol::EClientBlessing::TwistOfFate, pp::BLESSING_TWIST_OF_FATE));
static_assert(sameNumber(protocol::EClientBlessing::WisdomOfSolitude, pp::BLESSING_WISDOM_OF_SOLITUDE));
static_assert(sameNumber(protocol::EClientBlessing::SparkOfPhoenix, pp::BLESSING_SPARK_OF_PHOENIX));
static_assert(sameNumber(protocol::EClientBlessing::FireOfSuns, pp::BLESSING_FIRE_OF_SUNS));
static_assert(sameNumber(protocol::EClientBlessing::SpiritualShielding, pp::BLESSING_SPIRITUAL_SHIELDING));
static_assert(sameNumber(protocol::EClientBlessing::EmbraceOfOrvan, pp::BLESSING_EMBRACE_OF_ORVAN));
static_assert(sameNumber(protocol::EClientBlessing::HeartOfTheMountain, pp::BLESSING_HEART_OF_THE_MOUNTAIN));
// No assertion on the schema's highest value closes this group. A further blessing in the schema
// therefore still builds, and toClientBlessing throws on its number, for example 512, until its
// upper limit is raised.
static_assert(sameNumber(protocol::EClientBlessing::BloodOfTheMountain, pp::BLESSING_BLOOD_OF_THE_MOUNTAIN));

// protocol::EClientBuddyStatus mirrors EBuddyStatus of the schema.
static_assert(sameNumber(protocol::EClientBuddyStatus::Offline, pp::BUDDY_STATUS_OFFLINE));
// toClientBuddyStatus lets 0 to 5 through, six numbers for the six names pinned in this group. The
// converter tests only the range, so these lines are what ties each number to its meaning.
static_assert(sameNumber(protocol::EClientBuddyStatus::Online, pp::BUDDY_STATUS_ONLINE));
static_assert(sameNumber(protocol::EClientBuddyStatus::Pending, pp::BUDDY_STATUS_PENDING));
static_assert(sameNumber(protocol::EClientBuddyStatus::ExerciseWeaponTraining,
                         pp::BUDDY_STATUS_EXERCISEWEAPONTRAINING));
static_assert(sameNumber(protocol::EClientBuddyStatus::InitialLogin, pp::BUDDY_STATUS_INITIAL_LOGIN));
static_assert(sameNumber(protocol::EClientBuddyStatus::Logout, pp::BUDDY_STATUS_LOGOUT));
// protobuf generates the _MAX constant as the highest number of the enumeration. A new status
// above Logout moves it and fails the build here, a sign that the client enumeration and the range
// in toClientBuddyStatus have to grow together.
static_assert(sameNumber(protocol::EClientBuddyStatus::Logout, pp::EBuddyStatus_MAX));

// protocol::EClientCharacterInfoType mirrors ECharacterInfoType of the schema.
static_assert(sameNumber(protocol::EClientCharacterInfoType::Character, pp::CHARACTERINFO_DATA_CHARACTER));
// These pairs back the characterInfoTypes table, which is used in both directions: requests turn
// the client's value into the schema's, and answers turn it back. The table is given only the
// bounds 0 and 12, so a renumbered name would go unnoticed there; thirteen names are pinned here
// for those thirteen numbers.
static_assert(sameNumber(protocol::EClientCharacterInfoType::GeneralStats, pp::CHARACTERINFO_DATA_GENERALSTATS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::CombatStats, pp::CHARACTERINFO_DATA_COMBATSTATS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::Deaths, pp::CHARACTERINFO_DATA_DEATHS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::Kills, pp::CHARACTERINFO_DATA_KILLS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::Achievements, pp::CHARACTERINFO_DATA_ACHIEVEMENTS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::Items, pp::CHARACTERINFO_DATA_ITEMS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::OutfitsMountsSummons,
                         pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::StorePurchases, pp::CHARACTERINFO_DATA_STORE_PURCHASES));
static_assert(sameNumber(protocol::EClientCharacterInfoType::InspectCharacter,
                         pp::CHARACTERINFO_DATA_INSPECT_CHARACTER));
static_assert(sameNumber(protocol::EClientCharacterInfoType::AccountInfos, pp::CHARACTERINFO_DATA_ACCOUNTINFOS));
static_assert(sameNumber(protocol::EClientCharacterInfoType::Titles, pp::CHARACTERINFO_DATA_TITLES));
static_assert(sameNumber(protocol::EClientCharacterInfoType::InspectCharacterSkillWheel,
                         pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL));
// When this fails because the schema gained a type, add the client value, its own assertion above
// and the new upper bound of characterInfoTypes. Changing only this line would let the build pass
// while the table still throws on the new number.
static_assert(sameNumber(protocol::EClientCharacterInfoType::InspectCharacterSkillWheel, pp::ECharacterInfoType_MAX));

// protocol::EClientHighscoresVocationFilter mirrors EVocationFilter of the schema.
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Any, pp::VOCATION_FILTER_ANY));
// The filter has one name more than the vocations further down, namely Any, which is why its table
// starts at -1 and not at 0. Filter and vocation are separate enumerations with separate checks,
// so a change to one has to be made in the other by hand.
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::None, pp::VOCATION_FILTER_NONE));
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Knight, pp::VOCATION_FILTER_KNIGHT));
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Paladin, pp::VOCATION_FILTER_PALADIN));
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Sorcerer, pp::VOCATION_FILTER_SORCERER));
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Druid, pp::VOCATION_FILTER_DRUID));
// Guards the upper bound 4 of highscoresVocationFilters.
static_assert(sameNumber(protocol::EClientHighscoresVocationFilter::Druid, pp::EVocationFilter_MAX));

// protocol::EClientInventorySlot mirrors EInventoryPosition of the schema.
static_assert(sameNumber(protocol::EClientInventorySlot::Head, pp::INVENTORY_POSITION_HEAD));
// The thirteen slots match the range 1 to 13 in toClientInventorySlot. Zero is no slot there and
// throws.
static_assert(sameNumber(protocol::EClientInventorySlot::Neck, pp::INVENTORY_POSITION_NECK));
static_assert(sameNumber(protocol::EClientInventorySlot::Back, pp::INVENTORY_POSITION_BACK));
static_assert(sameNumber(protocol::EClientInventorySlot::Torso, pp::INVENTORY_POSITION_TORSO));
static_assert(sameNumber(protocol::EClientInventorySlot::RightHand, pp::INVENTORY_POSITION_RIGHT_HAND));
static_assert(sameNumber(protocol::EClientInventorySlot::LeftHand, pp::INVENTORY_POSITION_LEFT_HAND));
static_assert(sameNumber(protocol::EClientInventorySlot::Legs, pp::INVENTORY_POSITION_LEGS));
static_assert(sameNumber(protocol::EClientInventorySlot::Feet, pp::INVENTORY_POSITION_FEET));
static_assert(sameNumber(protocol::EClientInventorySlot::Finger, pp::INVENTORY_POSITION_FINGER));
static_assert(sameNumber(protocol::EClientInventorySlot::Hip, pp::INVENTORY_POSITION_HIP));
static_assert(sameNumber(protocol::EClientInventorySlot::StoreInbox, pp::INVENTORY_POSITION_STORE_INBOX));
static_assert(sameNumber(protocol::EClientInventorySlot::Premium, pp::INVENTORY_POSITION_PREMIUM));
// As with the blessings, the highest schema value is not asserted. A slot added after this one
// builds without complaint and is refused at run time by toClientInventorySlot, whose last
// accepted number is 13.
static_assert(sameNumber(protocol::EClientInventorySlot::Blessings, pp::INVENTORY_POSITION_BLESSINGS));

// protocol::EClientVocation mirrors EVocation of the schema.
static_assert(sameNumber(protocol::EClientVocation::None, pp::VOCATION_NONE));
// toClientVocation casts 0 to 4 directly, without a table, so these five pairs are its only link
// between number and name.
static_assert(sameNumber(protocol::EClientVocation::Knight, pp::VOCATION_KNIGHT));
static_assert(sameNumber(protocol::EClientVocation::Paladin, pp::VOCATION_PALADIN));
static_assert(sameNumber(protocol::EClientVocation::Sorcerer, pp::VOCATION_SORCERER));
static_assert(sameNumber(protocol::EClientVocation::Druid, pp::VOCATION_DRUID));
// A sixth vocation with a higher number fails here first; the range in toClientVocation and the
// highscores filter need attention along with it.
static_assert(sameNumber(protocol::EClientVocation::Druid, pp::EVocation_MAX));

// protocol::EClientWorldType mirrors EPvpType of the schema.
static_assert(sameNumber(protocol::EClientWorldType::OpenPvp, pp::OPEN_PVP));
// A mismatch here would make toClientWorldType report another kind of world without any exception,
// since each number from 0 to 4 passes its range test.
static_assert(sameNumber(protocol::EClientWorldType::OptionalPvp, pp::OPTIONAL_PVP));
static_assert(sameNumber(protocol::EClientWorldType::HardcorePvp, pp::HARDCORE_PVP));
static_assert(sameNumber(protocol::EClientWorldType::RetroOpenPvp, pp::RETRO_OPEN_PVP));
static_assert(sameNumber(protocol::EClientWorldType::RetroHardcorePvp, pp::RETRO_HARDCORE_PVP));
// Keeps the last accepted number of toClientWorldType level with the schema: a new world type
// breaks the build rather than throwing when a server first sends it.
static_assert(sameNumber(protocol::EClientWorldType::RetroHardcorePvp, pp::EPvpType_MAX));

} // namespace
} // namespace orvan
