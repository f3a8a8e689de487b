// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "config/clientoption.h"
#include "coordinates/creaturelookdirection.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/clientenumerations.h"
#include "qmlservices/orvanenums.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState mirrors EDailyRewardStreak of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::AlreadyCollected,
                         pp::DAILY_REWARD_STREAK_ALREADY_COLLECTED));
// These checks are evaluated while this file is compiled and leave no code in the program, so they
// protect the casts only as long as the file is part of the build. A changed number stops the
// build at the pair it concerns, which tells the maintainer the value to look at.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::Expired,
                         pp::DAILY_REWARD_STREAK_EXPIRED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::Running,
                         pp::DAILY_REWARD_STREAK_RUNNING));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::Frozen,
                         pp::DAILY_REWARD_STREAK_FROZEN));
// The named pairs are needed besides the check of the maximum that follows. If the schema
// exchanged the numbers of FROZEN and NEVER_COLLECTED in a way that kept the highest number the
// same, a comparison of maxima could not tell which name carries it; the pairs can.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::NeverCollected,
                         pp::DAILY_REWARD_STREAK_NEVER_COLLECTED));
// The protobuf compiler generates the _MAX constant as the highest number the enumeration
// declares. A new schema value above NeverCollected raises it and stops the build here. The remedy
// is to add the value to the mirror, give it a pair of its own and then let this line name the new
// last value.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::NeverCollected,
                         pp::EDailyRewardStreak_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect mirrors EExaltationFusionBonus of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectNone,
                         pp::EXALTATION_FUSION_BONUS_NONE));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectNoDustCost,
                         pp::EXALTATION_FUSION_BONUS_NO_DUST_COST));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectNoCoreCost,
                         pp::EXALTATION_FUSION_BONUS_NO_CORE_COST));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectNoGoldCost,
                         pp::EXALTATION_FUSION_BONUS_NO_GOLD_COST));
// The downgrade, keep and upgrade values of the resource object differ by one word in their names.
// Exchanged numbers among them would leave the range of the enumeration as it is, so only a pair
// for each of them notices that one outcome would be taken for another.
static_assert(
    sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectDowngradeResourceObject,
               pp::EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectKeepResourceObject,
                         pp::EXALTATION_FUSION_BONUS_KEEP_RESOURCE_OBJECT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectUpgradeResourceObject,
                         pp::EXALTATION_FUSION_BONUS_UPGRADE_RESOURCE_OBJECT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectDoubleUpgrade,
                         pp::EXALTATION_FUSION_BONUS_DOUBLE_UPGRADE));
static_assert(
    sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectTierLossPreventionTriggered,
               pp::EXALTATION_FUSION_BONUS_TIER_LOSS_PREVENTION_TRIGGERED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectBackfillDust,
                         pp::EXALTATION_FUSION_BONUS_BACKFILL_DUST));
// BackfillDust has to stay the highest value on both sides. A schema value added in a gap below it
// would leave the maximum alone and pass this line, so such a value needs its own pair above.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect::FusionBonusEffectBackfillDust,
                         pp::EExaltationFusionBonus_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EGemAffinity mirrors EGemDomainAffinity of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemAffinity::TopLeft, pp::GEM_DOMAIN_AFFINITY_TOPLEFT));
// Each corner has its own pair because the order of corners is a mere convention. Were the schema
// renumbered clockwise, the two bottom corners would trade places while the highest number could
// stay the same.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemAffinity::TopRight, pp::GEM_DOMAIN_AFFINITY_TOPRIGHT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemAffinity::BottomLeft,
                         pp::GEM_DOMAIN_AFFINITY_BOTTOMLEFT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemAffinity::BottomRight,
                         pp::GEM_DOMAIN_AFFINITY_BOTTOMRIGHT));
// A fifth affinity with a higher number in the schema fails here, before a cast could produce a
// mirror value without a name.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemAffinity::BottomRight, pp::EGemDomainAffinity_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EGemQuality mirrors EGemQuality of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemQuality::Lesser, pp::GEM_QUALITY_LESSER));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemQuality::Regular, pp::GEM_QUALITY_REGULAR));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemQuality::Greater, pp::GEM_QUALITY_GREATER));
// Greater is compared twice: once with its namesake, once with the schema's highest number, so
// that a quality above it cannot appear unnoticed.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EGemQuality::Greater, pp::EGemQuality_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EHouseAction mirrors EHouseAction of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionBid, pp::HOUSE_ACTION_BID));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionMoveOut,
                         pp::HOUSE_ACTION_MOVEOUT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionTransfer,
                         pp::HOUSE_ACTION_TRANSFER));
// An action and its cancellation are separate numbers. As the value is cast and not looked up, an
// action whose number had drifted would turn into a different one without an error at run time;
// the pair moves that error to the build.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionCancelMoveOut,
                         pp::HOUSE_ACTION_CANCELMOVEOUT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionCancelTransfer,
                         pp::HOUSE_ACTION_CANCELTRANSFER));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionAcceptTransfer,
                         pp::HOUSE_ACTION_ACCEPTTRANSFER));
// This group has no comparison with the schema's maximum. The seven actions listed are held equal,
// but an action that only the schema gains does not stop the build.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseAction::HouseActionRejectTransfer,
                         pp::HOUSE_ACTION_REJECTTRANSFER));

// qmlcomponents::TOrvanEnumsQmlType::EHouseState mirrors EHouseState of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateAuctioned,
                         pp::HOUSE_STATE_AUCTIONED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateUnoccupied,
                         pp::HOUSE_STATE_UNOCCUPIED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateRented, pp::HOUSE_STATE_RENTED));
// The two pending states are told apart by number alone once cast, so each is tied to its namesake
// and not just to the end of the range.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateTransferPending,
                         pp::HOUSE_STATE_TRANSFERPENDING));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateMoveOutPending,
                         pp::HOUSE_STATE_MOVEOUTPENDING));
// Ties the end of the range to MoveOutPending: a house state added above it in the schema must be
// mirrored before the build passes again.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EHouseState::HouseStateMoveOutPending,
                         pp::EHouseState_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EOutfitSource mirrors EOutfitSource of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitSource::OutfitSourceStandard, pp::STANDARD));
// The schema's outfit sources carry no prefix. The enumerators of an unscoped enumeration belong
// to the namespace around it, so they are reached as pp::QUEST and not through the name of their
// enumeration.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitSource::OutfitSourceQuest, pp::QUEST));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitSource::OutfitSourceStore, pp::STORE));
// A source numbered above STORE in the schema fails here.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EOutfitSource::OutfitSourceStore, pp::EOutfitSource_MAX));

// qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus mirrors ETeamFinderStatus of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusNotInTeam,
                         pp::TEAM_FINDER_STATUS_NOTINTEAM));
// Request, invited, accepted and rejected are compared one by one, since a cast of a shifted
// number would still give a valid status, only the wrong one.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusRequest,
                         pp::TEAM_FINDER_STATUS_REQUEST));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusInvited,
                         pp::TEAM_FINDER_STATUS_INVITED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusAccepted,
                         pp::TEAM_FINDER_STATUS_ACCEPTED));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusRejected,
                         pp::TEAM_FINDER_STATUS_REJECTED));
// Rejected is the last status the mirror knows; a higher one in the schema raises
// ETeamFinderStatus_MAX and fails here.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ETeamFinderStatus::TeamFinderStatusRejected,
                         pp::ETeamFinderStatus_MAX));

// qmlcomponents::TOrvanEnumsQmlType::EVocation mirrors EVocation of the schema.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::None, pp::VOCATION_NONE));
// EVocation is held to two enumerations: to the schema here and to EClientVocation at the end of
// the file. Whoever renumbers one of the three has to change the other two with it.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Knight, pp::VOCATION_KNIGHT));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Paladin, pp::VOCATION_PALADIN));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Sorcerer, pp::VOCATION_SORCERER));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Druid, pp::VOCATION_DRUID));
// Only the schema side has a generated maximum, so this is the line that notices a further
// vocation; the later comparison with EClientVocation covers just the values it names.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Druid, pp::EVocation_MAX));

// qmlcomponents::TOrvanEnumsQmlType::ECreatureLookDirection mirrors ECreatureLookDirection (coordinates/creaturelookdirection.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ECreatureLookDirection::NORTH, creatures::NORTH));
// The directions are compared with an enumeration from a C++ header. No maximum is checked for it,
// so a direction added there does not stop the build, while a renumbered one does.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ECreatureLookDirection::EAST, creatures::EAST));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ECreatureLookDirection::SOUTH, creatures::SOUTH));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::ECreatureLookDirection::WEST, creatures::WEST));

// qmlcomponents::TOrvanEnumsQmlType::EAntialiasingMode mirrors EAntialiasingMode (config/clientoption.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EAntialiasingMode::AntialiasingModeNone,
                         config::EAntialiasingMode::None));
// The modes are matched by number only, as the two sides name them differently. A mode added to
// the option's enumeration passes unnoticed until it gets a pair here.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EAntialiasingMode::AntialiasingModeAntialiasing,
                         config::EAntialiasingMode::Antialiasing));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EAntialiasingMode::AntialiasingModeRetro,
                         config::EAntialiasingMode::Retro));

// qmlcomponents::TOrvanEnumsQmlType::EVocation mirrors EClientVocation (protocol/converters/clientenumerations.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::None, protocol::EClientVocation::None));
// Together with the schema pairs above, these make the schema's vocation and EClientVocation agree
// as well: for the five values named, a number means the same vocation in all three enumerations.
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Knight, protocol::EClientVocation::Knight));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Paladin, protocol::EClientVocation::Paladin));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Sorcerer, protocol::EClientVocation::Sorcerer));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EVocation::Druid, protocol::EClientVocation::Druid));

} // namespace
} // namespace orvan
