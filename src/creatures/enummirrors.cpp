// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "appearances/appearancetype.h"
#include "coordinates/creaturelookdirection.h"
#include "creatures/creature.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// creatures::ECreatureType mirrors ECreatureType of the schema.
static_assert(sameNumber(creatures::CREATURE_TYPE_PLAYER, pp::CREATURE_TYPE_PLAYER));
// Compared by number alone and at compile time, so the file does its work just by being built. If
// the schema swapped the numbers of monster and NPC, this line and the next would fail, while the
// MAX check at the end of the block would still hold; that is why the pairs are listed one by one.
static_assert(sameNumber(creatures::CREATURE_TYPE_MONSTER, pp::CREATURE_TYPE_MONSTER));
static_assert(sameNumber(creatures::CREATURE_TYPE_NPC, pp::CREATURE_TYPE_NPC));
// A mirror enumerator without a pair here is compared with nothing, so a creature type added to
// the mirror needs its own line. Otherwise its cast could give a number that means something else
// in the schema, or nothing at all.
static_assert(sameNumber(creatures::CREATURE_TYPE_PLAYERSUMMON, pp::CREATURE_TYPE_PLAYERSUMMON));
// protoc generates ECreatureType_MAX as the largest number of the schema enumeration. If the
// schema added a type numbered one above the player summon, the pairs above would still match, but
// MAX would be one higher and this line would stop the build. The new type then has to be added to
// the mirror and paired, and this line moved to the new highest enumerator.
static_assert(sameNumber(creatures::CREATURE_TYPE_PLAYERSUMMON, pp::ECreatureType_MAX));

// creatures::EGuildFlag mirrors EGuildFlag of the schema.
static_assert(sameNumber(creatures::GUILD_FLAG_NONE, pp::GUILD_FLAG_NONE));
// Removing or renaming an enumerator on one side is noticed as well: its pair no longer compiles,
// because the name is unknown.
static_assert(sameNumber(creatures::GUILD_FLAG_WAR_ALLY, pp::GUILD_FLAG_WAR_ALLY));
static_assert(sameNumber(creatures::GUILD_FLAG_WAR_ENEMY, pp::GUILD_FLAG_WAR_ENEMY));
static_assert(sameNumber(creatures::GUILD_FLAG_WAR_NEUTRAL, pp::GUILD_FLAG_WAR_NEUTRAL));
static_assert(sameNumber(creatures::GUILD_FLAG_MEMBER, pp::GUILD_FLAG_MEMBER));
static_assert(sameNumber(creatures::GUILD_FLAG_OTHER, pp::GUILD_FLAG_OTHER));
// Requires GUILD_FLAG_OTHER to carry the schema's highest number. The check sees growth at the top
// only: a schema flag that took an unused number below it would leave MAX as it is, and the build
// would pass.
static_assert(sameNumber(creatures::GUILD_FLAG_OTHER, pp::EGuildFlag_MAX));

// creatures::EPartyFlag mirrors EPartyFlag of the schema.
static_assert(sameNumber(creatures::PARTY_FLAG_NONE, pp::PARTY_FLAG_NONE));
static_assert(sameNumber(creatures::PARTY_FLAG_LEADER, pp::PARTY_FLAG_LEADER));
static_assert(sameNumber(creatures::PARTY_FLAG_MEMBER, pp::PARTY_FLAG_MEMBER));
// The flags from here on come as a member and a leader variant of the same sharing state. An enum
// cast checks nothing at run time, so if the two numbers were crossed, a leader would silently
// turn into a member; the variants are therefore paired separately.
static_assert(sameNumber(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF,
                         pp::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF));
static_assert(sameNumber(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF,
                         pp::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF));
static_assert(sameNumber(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE,
                         pp::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE));
static_assert(sameNumber(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE,
                         pp::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE));
// Guilty and innocent are separate numbers for the inactive state, each with a member and a leader
// variant, which makes four pairs. When adding a pair, keep the same name on both sides: two wrong
// names that happened to share a number would pass.
static_assert(sameNumber(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_GUILTY,
                         pp::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_GUILTY));
static_assert(sameNumber(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY,
                         pp::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY));
static_assert(sameNumber(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_INNOCENT,
                         pp::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_INNOCENT));
static_assert(sameNumber(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT,
                         pp::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT));
static_assert(sameNumber(creatures::PARTY_FLAG_OTHER, pp::PARTY_FLAG_OTHER));
// PARTY_FLAG_OTHER is compared twice for different reasons. The line above ties it to its namesake
// and fails when that is renumbered; this one fails when the schema gains a flag with a higher
// number, even though the namesakes still agree.
static_assert(sameNumber(creatures::PARTY_FLAG_OTHER, pp::EPartyFlag_MAX));

// creatures::EPlayerKillerFlag mirrors EPlayerKillerFlag of the schema.
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_NONE, pp::PLAYER_KILLER_FLAG_NONE));
// These checks bind the mirror to the schema the program is built with. A number that arrives at
// run time from a peer with a newer schema is not tested here, so code that casts received values
// has to deal with unknown ones itself.
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_ATTACKER, pp::PLAYER_KILLER_FLAG_ATTACKER));
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_PARTYMODE, pp::PLAYER_KILLER_FLAG_PARTYMODE));
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_AGGRESSOR, pp::PLAYER_KILLER_FLAG_AGGRESSOR));
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_PLAYERKILLER, pp::PLAYER_KILLER_FLAG_PLAYERKILLER));
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_EXCESSIVE_PLAYERKILLER,
                         pp::PLAYER_KILLER_FLAG_EXCESSIVE_PLAYERKILLER));
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_REVENGE, pp::PLAYER_KILLER_FLAG_REVENGE));
// The highest number belongs to the revenge flag here, not to a catch-all as in the guild and
// party flags. A flag added to the schema above it fails at this line until the mirror has it too.
static_assert(sameNumber(creatures::PLAYER_KILLER_FLAG_REVENGE, pp::EPlayerKillerFlag_MAX));

// creatures::ENpcSpeechFlag mirrors ENpcSpeechFlag of the schema.
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_NONE, pp::NPC_SPEECH_FLAG_NONE));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_NORMAL, pp::NPC_SPEECH_FLAG_NORMAL));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_TRADER, pp::NPC_SPEECH_FLAG_TRADER));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_QUEST, pp::NPC_SPEECH_FLAG_QUEST));
// Quest trader is held to a number of its own. Nothing here derives it from the quest and trader
// flags or requires the numbers to be consecutive; equality with the schema is all that is
// asserted.
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_QUESTTRADER, pp::NPC_SPEECH_FLAG_QUESTTRADER));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_TRAVEL, pp::NPC_SPEECH_FLAG_TRAVEL));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_SPELL, pp::NPC_SPEECH_FLAG_SPELL));
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_HIRELING, pp::NPC_SPEECH_FLAG_HIRELING));
// Moves along with the highest speech flag: when one is added above the hireling on both sides, it
// needs a pair, and this line has to name it instead.
static_assert(sameNumber(creatures::NPC_SPEECH_FLAG_HIRELING, pp::ENpcSpeechFlag_MAX));

// creatures::EPlayerIcon mirrors EPlayerIcon of the schema.
static_assert(sameNumber(creatures::PLAYERICON_NONE, pp::PLAYERICON_NONE));
// This block ends without a comparison with EPlayerIcon_MAX, so its pairs guard the listed icons
// against renumbering only. A schema icon numbered above them still builds, and casting it to the
// mirror gives a value that has no pair here.
static_assert(sameNumber(creatures::PLAYERICON_BONES_WHITE, pp::PLAYERICON_BONES_WHITE));
static_assert(sameNumber(creatures::PLAYERICON_BONES_RED, pp::PLAYERICON_BONES_RED));
static_assert(sameNumber(creatures::PLAYERICON_BALL_RED, pp::PLAYERICON_BALL_RED));
static_assert(sameNumber(creatures::PLAYERICON_BALL_GREEN, pp::PLAYERICON_BALL_GREEN));
// The two-coloured ball is an icon separate from the red and the green one, so it needs a pair
// besides theirs.
static_assert(sameNumber(creatures::PLAYERICON_BALL_RED_GREEN, pp::PLAYERICON_BALL_RED_GREEN));
static_assert(sameNumber(creatures::PLAYERICON_SHIELD_GREEN, pp::PLAYERICON_SHIELD_GREEN));
static_assert(sameNumber(creatures::PLAYERICON_SHIELD_YELLOW, pp::PLAYERICON_SHIELD_YELLOW));
static_assert(sameNumber(creatures::PLAYERICON_SHIELD_BLUE, pp::PLAYERICON_SHIELD_BLUE));
static_assert(sameNumber(creatures::PLAYERICON_SHIELD_VIOLET, pp::PLAYERICON_SHIELD_VIOLET));
static_assert(sameNumber(creatures::PLAYERICON_SHIELD_RED, pp::PLAYERICON_SHIELD_RED));
static_assert(sameNumber(creatures::PLAYERICON_DOVE, pp::PLAYERICON_DOVE));
static_assert(sameNumber(creatures::PLAYERICON_LIGHTNING_VIOLET, pp::PLAYERICON_LIGHTNING_VIOLET));
static_assert(sameNumber(creatures::PLAYERICON_DROP_GREEN, pp::PLAYERICON_DROP_GREEN));
static_assert(sameNumber(creatures::PLAYERICON_DROP_BLUE, pp::PLAYERICON_DROP_BLUE));
static_assert(sameNumber(creatures::PLAYERICON_FLAME_ORANGE, pp::PLAYERICON_FLAME_ORANGE));
static_assert(sameNumber(creatures::PLAYERICON_ICE_CRYSTAL, pp::PLAYERICON_ICE_CRYSTAL));
static_assert(sameNumber(creatures::PLAYERICON_ARROW_UP, pp::PLAYERICON_ARROW_UP));
static_assert(sameNumber(creatures::PLAYERICON_ARROW_DOWN, pp::PLAYERICON_ARROW_DOWN));
static_assert(sameNumber(creatures::PLAYERICON_EXCLAMATION_MARK, pp::PLAYERICON_EXCLAMATION_MARK));
static_assert(sameNumber(creatures::PLAYERICON_QUESTION_MARK, pp::PLAYERICON_QUESTION_MARK));
static_assert(sameNumber(creatures::PLAYERICON_PERCENTAGE, pp::PLAYERICON_PERCENTAGE));
static_assert(sameNumber(creatures::PLAYERICON_BLOODSTAIN, pp::PLAYERICON_BLOODSTAIN));

// creatures::ECreatureIcon mirrors ECreatureIcon of the schema.
static_assert(sameNumber(creatures::CREATUREICON_NONE, pp::CREATUREICON_NONE));
static_assert(sameNumber(creatures::CREATUREICON_EXPOSE_WEAKNESS, pp::CREATUREICON_EXPOSE_WEAKNESS));
static_assert(sameNumber(creatures::CREATUREICON_SAP_STRENGTH, pp::CREATUREICON_SAP_STRENGTH));
static_assert(sameNumber(creatures::CREATUREICON_FORCE_CLOSE_COMBAT, pp::CREATUREICON_FORCE_CLOSE_COMBAT));
static_assert(sameNumber(creatures::CREATUREICON_SINISTER_EMBRACE, pp::CREATUREICON_SINISTER_EMBRACE));
static_assert(sameNumber(creatures::CREATUREICON_FIENDISH_MONSTER, pp::CREATUREICON_FIENDISH_MONSTER));
// Closes the list at the fiendish monster: a further creature icon with a higher number in the
// schema stops the build here, unlike a further player icon.
static_assert(sameNumber(creatures::CREATUREICON_FIENDISH_MONSTER, pp::ECreatureIcon_MAX));

// creatures::ECreatureLookDirection mirrors ECreatureDirection of the schema.
static_assert(sameNumber(creatures::NORTH, pp::CREATURE_DIRECTION_NORTH));
// The mirror's names lack the schema's prefix, and the two enumerations are named differently. The
// pairing by meaning is thus made by hand in these lines; the compiler confirms only that the
// numbers agree.
static_assert(sameNumber(creatures::EAST, pp::CREATURE_DIRECTION_EAST));
static_assert(sameNumber(creatures::SOUTH, pp::CREATURE_DIRECTION_SOUTH));
static_assert(sameNumber(creatures::WEST, pp::CREATURE_DIRECTION_WEST));
// West has to stay the highest direction. If the schema added diagonal directions numbered above
// it, the four pairs would still hold and this line alone would fail.
static_assert(sameNumber(creatures::WEST, pp::ECreatureDirection_MAX));

// appearances::EObjectCategory mirrors ECategory of the schema.
static_assert(sameNumber(appearances::EObjectCategory::Armors, pp::CATEGORY_ARMORS));
// The mirror names its categories in another style than the schema, so a pair has to be matched by
// reading both names. Like the player icons, the categories have no MAX check: a category added to
// the schema alone does not stop the build.
static_assert(sameNumber(appearances::EObjectCategory::Amulets, pp::CATEGORY_AMULETS));
static_assert(sameNumber(appearances::EObjectCategory::Boots, pp::CATEGORY_BOOTS));
static_assert(sameNumber(appearances::EObjectCategory::Containers, pp::CATEGORY_CONTAINERS));
static_assert(sameNumber(appearances::EObjectCategory::Decoration, pp::CATEGORY_DECORATION));
static_assert(sameNumber(appearances::EObjectCategory::Food, pp::CATEGORY_FOOD));
static_assert(sameNumber(appearances::EObjectCategory::Legs, pp::CATEGORY_LEGS));
static_assert(sameNumber(appearances::EObjectCategory::Others, pp::CATEGORY_OTHERS));
static_assert(sameNumber(appearances::EObjectCategory::Potions, pp::CATEGORY_POTIONS));
static_assert(sameNumber(appearances::EObjectCategory::Rings, pp::CATEGORY_RINGS));
static_assert(sameNumber(appearances::EObjectCategory::Runes, pp::CATEGORY_RUNES));
static_assert(sameNumber(appearances::EObjectCategory::Shields, pp::CATEGORY_SHIELDS));
static_assert(sameNumber(appearances::EObjectCategory::Tools, pp::CATEGORY_TOOLS));
static_assert(sameNumber(appearances::EObjectCategory::Valuables, pp::CATEGORY_VALUABLES));
static_assert(sameNumber(appearances::EObjectCategory::Ammunition, pp::CATEGORY_AMMUNITION));
static_assert(sameNumber(appearances::EObjectCategory::Axes, pp::CATEGORY_AXES));
static_assert(sameNumber(appearances::EObjectCategory::Clubs, pp::CATEGORY_CLUBS));
static_assert(sameNumber(appearances::EObjectCategory::DistanceWeapons, pp::CATEGORY_DISTANCE_WEAPONS));
static_assert(sameNumber(appearances::EObjectCategory::Swords, pp::CATEGORY_SWORDS));
static_assert(sameNumber(appearances::EObjectCategory::PremiumScrolls, pp::CATEGORY_PREMIUM_SCROLLS));
static_assert(sameNumber(appearances::EObjectCategory::OrvanCoins, pp::CATEGORY_ORVAN_COINS));
static_assert(sameNumber(appearances::EObjectCategory::CreatureProducts, pp::CATEGORY_CREATURE_PRODUCTS));
static_assert(sameNumber(appearances::EObjectCategory::Quiver, pp::CATEGORY_QUIVER));
static_assert(sameNumber(appearances::EObjectCategory::Unsorted, pp::CATEGORY_UNSORTED));
static_assert(sameNumber(appearances::EObjectCategory::Gold, pp::CATEGORY_GOLD));
// Here and in the next line the schema name has an "AND" that the mirror leaves out, so a search
// for the one spelling does not find the other.
static_assert(sameNumber(appearances::EObjectCategory::HelmetsHats, pp::CATEGORY_HELMETS_AND_HATS));
static_assert(sameNumber(appearances::EObjectCategory::WandsRods, pp::CATEGORY_WANDS_AND_RODS));

} // namespace
} // namespace orvan
