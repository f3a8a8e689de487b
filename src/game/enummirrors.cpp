// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "game/edittextprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "game/outfitdialogdata.h"
#include "game/premiumprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protocol/converters/clientenumerations.h"
#include "qmlservices/orvanenums.h"
#include "shared/enummirror.h"
#include "spells/spellinfostorage.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// game::EEditListType mirrors EListType of the schema.
static_assert(sameNumber(game::LIST_TYPE_UNKNOWN, pp::LIST_TYPE_UNKNOWN));
// Both casts of the edit-text handler depend on these pairs: handleEditListMessage turns the
// schema's type into the game's, emitSendEditList turns it back. If guests and subowners swapped
// numbers on one side, the dialog would be told the wrong kind of house list.
static_assert(sameNumber(game::LIST_TYPE_HOUSE_GUESTS, pp::LIST_TYPE_HOUSE_GUESTS));
static_assert(sameNumber(game::LIST_TYPE_HOUSE_SUBOWNERS, pp::LIST_TYPE_HOUSE_SUBOWNERS));
static_assert(sameNumber(game::LIST_TYPE_NAME_DOOR, pp::LIST_TYPE_NAME_DOOR));
// Protobuf generates _MAX as the highest number declared in the enumeration, so this line catches
// growth that the pairs above cannot. Were a kind 4 added to the schema, EListType_MAX would
// become 4 against 3 here and the build would stop. Give the new kind a mirror and a pair, move
// this line to it, and raise the upper bound in checkListType, which would otherwise refuse it.
static_assert(sameNumber(game::LIST_TYPE_NAME_DOOR, pp::EListType_MAX));

// game::ESessionEndInformation mirrors ESessionEndInformation of the schema.
static_assert(sameNumber(game::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME,
                         pp::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME));
// Each pair compares numbers only. The two enumerations spell their members alike, so the game::
// and pp:: prefixes are what tells the sides apart; with the same prefix on both, the check would
// compare a value with itself.
static_assert(sameNumber(game::SESSION_END_INFORMATION_OFFLINE_TRAINING, pp::SESSION_END_INFORMATION_OFFLINE_TRAINING));
static_assert(sameNumber(game::SESSION_END_INFORMATION_TAKEOVER, pp::SESSION_END_INFORMATION_TAKEOVER));
static_assert(sameNumber(game::SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT,
                         pp::SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT));
static_assert(sameNumber(game::SESSION_END_INFORMATION_CHARACTER_TRADE, pp::SESSION_END_INFORMATION_CHARACTER_TRADE));
static_assert(sameNumber(game::SESSION_END_INFORMATION_OTHER, pp::SESSION_END_INFORMATION_OTHER));
static_assert(sameNumber(game::SESSION_END_INFORMATION_REJECTQUITGAME, pp::SESSION_END_INFORMATION_REJECTQUITGAME));
static_assert(sameNumber(game::SESSION_END_INFORMATION_REJECTQUITGAME, pp::ESessionEndInformation_MAX));

// game::EWorldType mirrors EPvpType of the schema.
static_assert(sameNumber(game::WorldTypeOpenPvP, pp::OPEN_PVP));
// game::EWorldType is the middle of several mirrors: the QML and protocol enumerations further
// down are compared with it, not with the schema. Equal numbers carry over, so together the blocks
// hold all four to one numbering, and a change to one game value breaks the build in each of them.
static_assert(sameNumber(game::WorldTypeOptionalPvp, pp::OPTIONAL_PVP));
static_assert(sameNumber(game::WorldTypeHardcorePvP, pp::HARDCORE_PVP));
static_assert(sameNumber(game::WorldTypeRetroOpenPvP, pp::RETRO_OPEN_PVP));
static_assert(sameNumber(game::WorldTypeRetroHardcorePvP, pp::RETRO_HARDCORE_PVP));
// A schema world type numbered above the present top stops the build here; the QML and protocol
// blocks have no such line and need their pairs added by hand.
static_assert(sameNumber(game::WorldTypeRetroHardcorePvP, pp::EPvpType_MAX));

// game::EOutfitAvailability mirrors EOutfitAvailability of the schema.
static_assert(sameNumber(game::EOutfitAvailability::Owned, pp::OWNED));
static_assert(sameNumber(game::EOutfitAvailability::StoreSold, pp::STORE_SOLD));
static_assert(sameNumber(game::EOutfitAvailability::UnavailableGoldenOutfit, pp::UNAVAILABLE_GOLDEN_OUTFIT));
static_assert(sameNumber(game::EOutfitAvailability::UnavailableTokenOutfit, pp::UNAVAILABLE_TOKEN_OUTFIT));
static_assert(sameNumber(game::EOutfitAvailability::UnavailableTokenOutfit, pp::EOutfitAvailability_MAX));

// game::EPremiumFeature mirrors EPremiumTrigger of the schema.
static_assert(sameNumber(game::EPremiumFeature::PartyList, pp::PREMIUM_PARTY_LIST));
// Names on the two sides often differ here, as with TravelByBoat and TRAVEL_FASTER below, so a new
// pair must be chosen by meaning: the assertion proves that the numbers agree, not that the names
// belong together.
static_assert(sameNumber(game::EPremiumFeature::SecondaryBattleLists, pp::PREMIUM_SECONDARY_BATTLE_LISTS));
static_assert(sameNumber(game::EPremiumFeature::PreyHuntingTaskSlots, pp::PREMIUM_PREY_HUNTING_TASK_SLOTS));
static_assert(sameNumber(game::EPremiumFeature::UseTeamFinder, pp::PREMIUM_USE_TEAM_FINDER));
static_assert(sameNumber(game::EPremiumFeature::Areas, pp::PREMIUM_TRIGGER_ALL_AREAS));
static_assert(sameNumber(game::EPremiumFeature::OfflineTraining, pp::PREMIUM_TRIGGER_TRAIN_OFFLINE));
static_assert(sameNumber(game::EPremiumFeature::Spells, pp::PREMIUM_TRIGGER_ALL_SPELLS));
static_assert(sameNumber(game::EPremiumFeature::TravelByBoat, pp::PREMIUM_TRIGGER_TRAVEL_FASTER));
static_assert(sameNumber(game::EPremiumFeature::Mounts, pp::PREMIUM_TRIGGER_RIDE_MOUNTS));
static_assert(sameNumber(game::EPremiumFeature::Outfits, pp::PREMIUM_TRIGGER_ALL_OUTFITS));
static_assert(sameNumber(game::EPremiumFeature::XpBoost, pp::PREMIUM_TRIGGER_XP_BOOST));
static_assert(sameNumber(game::EPremiumFeature::DeathPenalty, pp::PREMIUM_TRIGGER_DEATH_PENALTY));
static_assert(sameNumber(game::EPremiumFeature::Market, pp::PREMIUM_TRIGGER_MARKET));
static_assert(sameNumber(game::EPremiumFeature::House, pp::PREMIUM_TRIGGER_RENT_HOUSES));
static_assert(sameNumber(game::EPremiumFeature::LargeVipList, pp::PREMIUM_TRIGGER_VIP_LIST));
static_assert(sameNumber(game::EPremiumFeature::Depot, pp::PREMIUM_TRIGGER_DEPOT_SPACE));
static_assert(sameNumber(game::EPremiumFeature::PrivateChat, pp::PREMIUM_TRIGGER_INVITE_PRIVCHAT));
static_assert(sameNumber(game::EPremiumFeature::Promotion, pp::PREMIUM_TRIGGER_CLASS_PROMOTION));
static_assert(sameNumber(game::EPremiumFeature::RenewPremium, pp::PREMIUM_TRIGGER_RENEW_PREMIUM));
static_assert(sameNumber(game::EPremiumFeature::Arena, pp::PREMIUM_TRIGGER_ARENA));
static_assert(sameNumber(game::EPremiumFeature::PreySlots, pp::PREMIUM_TRIGGER_PREY_SLOTS));
static_assert(sameNumber(game::EPremiumFeature::Imbuing, pp::PREMIUM_TRIGGER_IMBUING));
static_assert(sameNumber(game::EPremiumFeature::DailyReward, pp::PREMIUM_TRIGGER_DAILY_REWARD));
static_assert(sameNumber(game::EPremiumFeature::Analysers, pp::PREMIUM_TRIGGER_ANALYSERS));
static_assert(sameNumber(game::EPremiumFeature::AllQuests, pp::PREMIUM_TRIGGER_ALL_QUESTS));
static_assert(sameNumber(game::EPremiumFeature::NoLoginQueue, pp::PREMIUM_TRIGGER_NO_LOGIN_QUEUE));
static_assert(sameNumber(game::EPremiumFeature::PowerfulSummons, pp::PREMIUM_TRIGGER_POWERFUL_SUMMONS));
static_assert(sameNumber(game::EPremiumFeature::GuildManagement, pp::PREMIUM_TRIGGER_GUILD_MANAGEMENT));
static_assert(sameNumber(game::EPremiumFeature::OutfitAddons, pp::PREMIUM_TRIGGER_OUTFIT_ADDONS));
static_assert(sameNumber(game::EPremiumFeature::PremiumOnlyWorlds, pp::PREMIUM_TRIGGER_PREMIUM_ONLY_WORLDS));
static_assert(sameNumber(game::EPremiumFeature::RegenerateFaster, pp::PREMIUM_TRIGGER_REGENERATE_FASTER));
static_assert(sameNumber(game::EPremiumFeature::LoyaltySystem, pp::PREMIUM_TRIGGER_LOYALTY_SYSTEM));
static_assert(sameNumber(game::EPremiumFeature::TrackMoreItems, pp::PREMIUM_TRIGGER_TRACK_MORE_ITEMS));
static_assert(sameNumber(game::EPremiumFeature::MoreSoulPoints, pp::PREMIUM_TRIGGER_MORE_SOUL_POINTS));
static_assert(sameNumber(game::EPremiumFeature::MoreVipGroups, pp::PREMIUM_TRIGGER_MORE_VIP_GROUPS));
static_assert(sameNumber(game::EPremiumFeature::TrackMoreQuests, pp::PREMIUM_TRIGGER_TRACK_MORE_QUESTS));
static_assert(sameNumber(game::EPremiumFeature::RefinedQuickLoot, pp::PREMIUM_TRIGGER_REFINED_QUICK_LOOT));
static_assert(sameNumber(game::EPremiumFeature::MoreCharms, pp::PREMIUM_TRIGGER_MORE_CHARMS));
static_assert(sameNumber(game::EPremiumFeature::Stash, pp::PREMIUM_TRIGGER_STASH));
// The schema name lacks the TRIGGER part, as do those of the first four pairs, so a search for
// PREMIUM_TRIGGER_ does not find the whole enumeration.
static_assert(sameNumber(game::EPremiumFeature::UseSkillWheel, pp::PREMIUM_SKILL_WHEEL));
// UseSkillWheel has to be the top of the schema enumeration, not just the last line of this list.
// A trigger numbered above it breaks this line; one placed in an unused lower number would leave
// the top unchanged and pass.
static_assert(sameNumber(game::EPremiumFeature::UseSkillWheel, pp::EPremiumTrigger_MAX));

// game::ESpellModificationType mirrors ESpellModification of the schema.
static_assert(sameNumber(game::ESpellModificationType::Mana, pp::SPELL_MODIFICATION_MANA));
// With the numbers of mana and cooldown swapped on one side, a cast would turn a mana modification
// into one in milliseconds.
static_assert(sameNumber(game::ESpellModificationType::CooldownMilliseconds,
                         pp::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS));
static_assert(sameNumber(game::ESpellModificationType::SecondaryGroupCooldownMilliseconds,
                         pp::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS));
static_assert(sameNumber(game::ESpellModificationType::SecondaryGroupCooldownMilliseconds, pp::ESpellModification_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EOutfitType mirrors EOutfitAvailability (game/outfitdialogdata.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitType::OutfitTypeOwned,
                         game::EOutfitAvailability::Owned));
// The game enumeration is the reference here and the QML one its mirror. Since the game's values
// are themselves tied to the schema above, QML sees the schema's numbers too without this block
// naming them.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitType::OutfitTypeStoreSold,
                         game::EOutfitAvailability::StoreSold));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitType::OutfitTypeUnavailableGoldenOutfit,
                         game::EOutfitAvailability::UnavailableGoldenOutfit));
// No _MAX line follows, since protobuf generates that constant for schema enumerations and the
// reference here is the game's own. A fifth availability numbered above the rest is noticed by the
// schema block, and its pair here has to be written by hand.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitType::OutfitTypeUnavailableTokenOutfit,
                         game::EOutfitAvailability::UnavailableTokenOutfit));

// qmlcomponents::TOrvanEnumsQmlType::EWorldType mirrors EWorldType (game/gamesession.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EWorldType::WorldTypeOpenPvP, game::WorldTypeOpenPvP));
// QML handles enumeration values as numbers, so a mismatch would raise no type error at run time;
// these pairs find it at build time.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EWorldType::WorldTypeOptionalPvp,
                         game::WorldTypeOptionalPvp));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EWorldType::WorldTypeHardcorePvP,
                         game::WorldTypeHardcorePvP));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EWorldType::WorldTypeRetroOpenPvP,
                         game::WorldTypeRetroOpenPvP));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EWorldType::WorldTypeRetroHardcorePvP,
                         game::WorldTypeRetroHardcorePvP));

// protocol::EClientWorldType mirrors EWorldType (game/gamesession.h).
static_assert(sameNumber(protocol::EClientWorldType::OpenPvp, game::WorldTypeOpenPvP));
static_assert(sameNumber(protocol::EClientWorldType::OptionalPvp, game::WorldTypeOptionalPvp));
static_assert(sameNumber(protocol::EClientWorldType::HardcorePvp, game::WorldTypeHardcorePvP));
static_assert(sameNumber(protocol::EClientWorldType::RetroOpenPvp, game::WorldTypeRetroOpenPvP));
// A new world type thus takes four edits in this file: a pair against the schema, the moved _MAX
// line, and a pair each for QML and the protocol.
static_assert(sameNumber(protocol::EClientWorldType::RetroHardcorePvp, game::WorldTypeRetroHardcorePvP));

} // namespace
} // namespace orvan
