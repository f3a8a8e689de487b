// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "protobuf/assets/sounds-common.pb.h"
#include "shared/enummirror.h"
#include "sound/soundconfiguration.h"
#include "sound/soundmetadatamanager.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace psound = protobuf::sound;

// sound::ENumericSoundType mirrors ENumericSoundType of the schema.
static_assert(sameNumber(sound::NumericSoundUnknown, psound::NUMERIC_SOUND_TYPE_UNKNOWN));
static_assert(sameNumber(sound::NumericSoundSpellAttack, psound::NUMERIC_SOUND_TYPE_SPELL_ATTACK));
static_assert(sameNumber(sound::NumericSoundSpellHealing, psound::NUMERIC_SOUND_TYPE_SPELL_HEALING));
static_assert(sameNumber(sound::NumericSoundSpellSupport, psound::NUMERIC_SOUND_TYPE_SPELL_SUPPORT));
static_assert(sameNumber(sound::NumericSoundWeaponAttack, psound::NUMERIC_SOUND_TYPE_WEAPON_ATTACK));
static_assert(sameNumber(sound::NumericSoundCreatureNoise, psound::NUMERIC_SOUND_TYPE_CREATURE_NOISE));
static_assert(sameNumber(sound::NumericSoundCreatureDeath, psound::NUMERIC_SOUND_TYPE_CREATURE_DEATH));
static_assert(sameNumber(sound::NumericSoundCreatureAttack, psound::NUMERIC_SOUND_TYPE_CREATURE_ATTACK));
static_assert(sameNumber(sound::NumericSoundAmbienceStream, psound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM));
static_assert(sameNumber(sound::NumericSoundFoodAndDrink, psound::NUMERIC_SOUND_TYPE_FOOD_AND_DRINK));
static_assert(sameNumber(sound::NumericSoundItemMovement, psound::NUMERIC_SOUND_TYPE_ITEM_MOVEMENT));
static_assert(sameNumber(sound::NumericSoundEvent, psound::NUMERIC_SOUND_TYPE_EVENT));
static_assert(sameNumber(sound::NumericSoundUi, psound::NUMERIC_SOUND_TYPE_UI));
static_assert(sameNumber(sound::NumericSoundWhisperWithoutOpenChat,
                         psound::NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT));
static_assert(sameNumber(sound::NumericSoundChatMessage, psound::NUMERIC_SOUND_TYPE_CHAT_MESSAGE));
static_assert(sameNumber(sound::NumericSoundParty, psound::NUMERIC_SOUND_TYPE_PARTY));
static_assert(sameNumber(sound::NumericSoundVipList, psound::NUMERIC_SOUND_TYPE_VIP_LIST));
static_assert(sameNumber(sound::NumericSoundRaidAnnouncement, psound::NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT));
static_assert(sameNumber(sound::NumericSoundServerMessage, psound::NUMERIC_SOUND_TYPE_SERVER_MESSAGE));
static_assert(sameNumber(sound::NumericSoundSpellGeneric, psound::NUMERIC_SOUND_TYPE_SPELL_GENERIC));
static_assert(sameNumber(sound::NumericSoundSpellGeneric, psound::ENumericSoundType_MAX));

// sound::EMusicType mirrors EMusicType of the schema.
static_assert(sameNumber(sound::MusicTypeUnknown, psound::MUSIC_TYPE_UNKNOWN));
static_assert(sameNumber(sound::MusicTypeMusic, psound::MUSIC_TYPE_MUSIC));
static_assert(sameNumber(sound::MusicTypeImmediate, psound::MUSIC_TYPE_MUSIC_IMMEDIATE));
static_assert(sameNumber(sound::MusicTypeTitle, psound::MUSIC_TYPE_MUSIC_TITLE));
static_assert(sameNumber(sound::MusicTypeTitle, psound::EMusicType_MAX));

} // namespace
} // namespace orvan
