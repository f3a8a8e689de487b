// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "chat/chatmessagemode.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// chat::EChatmessageMode mirrors EChatMessageMode of the schema.
static_assert(sameNumber(chat::EChatmessageMode::NONE, pp::CHATMESSAGE_MODE_NONE));
// A mismatch has to be caught at build time because the converters could not notice it. If the
// schema moved SAY to 2, the cast would yield WHISPER, and the number check would accept it.
static_assert(sameNumber(chat::EChatmessageMode::SAY, pp::CHATMESSAGE_MODE_SAY));
// These are mode numbers, not speech volumes: WHISPER is 2 here, while SPEECH_WHISPER is 0.
static_assert(sameNumber(chat::EChatmessageMode::WHISPER, pp::CHATMESSAGE_MODE_WHISPER));
static_assert(sameNumber(chat::EChatmessageMode::YELL, pp::CHATMESSAGE_MODE_YELL));
// Incoming and outgoing private texts are neighbours, 4 and 5, so a shift by one would turn one
// direction into the other.
static_assert(sameNumber(chat::EChatmessageMode::PRIVATE_FROM, pp::CHATMESSAGE_MODE_PRIVATE_FROM));
static_assert(sameNumber(chat::EChatmessageMode::PRIVATE_TO, pp::CHATMESSAGE_MODE_PRIVATE_TO));
static_assert(sameNumber(chat::EChatmessageMode::CHANNEL_MANAGEMENT, pp::CHATMESSAGE_MODE_CHANNEL_MANAGEMENT));
static_assert(sameNumber(chat::EChatmessageMode::CHANNEL, pp::CHATMESSAGE_MODE_CHANNEL));
static_assert(sameNumber(chat::EChatmessageMode::CHANNEL_HIGHLIGHT, pp::CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT));
// SPELL is 9 as a mode but 4 as a speech volume; only the mode is tied to the schema here.
static_assert(sameNumber(chat::EChatmessageMode::SPELL, pp::CHATMESSAGE_MODE_SPELL));
// The black list code exempts modes 10 and 11 from filtering but not NPC_TO, 12, so this order
// also decides what a player can filter.
static_assert(sameNumber(chat::EChatmessageMode::NPC_FROM_START_BLOCK, pp::CHATMESSAGE_MODE_NPC_FROM_START_BLOCK));
static_assert(sameNumber(chat::EChatmessageMode::NPC_FROM, pp::CHATMESSAGE_MODE_NPC_FROM));
static_assert(sameNumber(chat::EChatmessageMode::NPC_TO, pp::CHATMESSAGE_MODE_NPC_TO));
// Of the four gamemaster modes, 13 to 15 are exempt from filtering and 16, GAMEMASTER_PRIVATE_TO,
// is not.
static_assert(sameNumber(chat::EChatmessageMode::GAMEMASTER_BROADCAST, pp::CHATMESSAGE_MODE_GAMEMASTER_BROADCAST));
static_assert(sameNumber(chat::EChatmessageMode::GAMEMASTER_CHANNEL, pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL));
static_assert(sameNumber(chat::EChatmessageMode::GAMEMASTER_PRIVATE_FROM,
                         pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM));
static_assert(sameNumber(chat::EChatmessageMode::GAMEMASTER_PRIVATE_TO, pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO));
static_assert(sameNumber(chat::EChatmessageMode::LOGIN, pp::CHATMESSAGE_MODE_LOGIN));
static_assert(sameNumber(chat::EChatmessageMode::ADMIN, pp::CHATMESSAGE_MODE_ADMIN));
static_assert(sameNumber(chat::EChatmessageMode::GAME, pp::CHATMESSAGE_MODE_GAME));
static_assert(sameNumber(chat::EChatmessageMode::GAME_HIGHLIGHT, pp::CHATMESSAGE_MODE_GAME_HIGHLIGHT));
static_assert(sameNumber(chat::EChatmessageMode::FAILURE, pp::CHATMESSAGE_MODE_FAILURE));
static_assert(sameNumber(chat::EChatmessageMode::LOOK, pp::CHATMESSAGE_MODE_LOOK));
// The combat and gain modes run without a gap from 23 to 29, the player's own first and those of
// others after them. One inserted number would shift all that follow, and each shifted line would
// fail.
static_assert(sameNumber(chat::EChatmessageMode::DAMAGE_DEALED, pp::CHATMESSAGE_MODE_DAMAGE_DEALED));
static_assert(sameNumber(chat::EChatmessageMode::DAMAGE_RECEIVED, pp::CHATMESSAGE_MODE_DAMAGE_RECEIVED));
static_assert(sameNumber(chat::EChatmessageMode::HEAL, pp::CHATMESSAGE_MODE_HEAL));
static_assert(sameNumber(chat::EChatmessageMode::EXP, pp::CHATMESSAGE_MODE_EXP));
static_assert(sameNumber(chat::EChatmessageMode::DAMAGE_OTHERS, pp::CHATMESSAGE_MODE_DAMAGE_OTHERS));
static_assert(sameNumber(chat::EChatmessageMode::HEAL_OTHERS, pp::CHATMESSAGE_MODE_HEAL_OTHERS));
static_assert(sameNumber(chat::EChatmessageMode::EXP_OTHERS, pp::CHATMESSAGE_MODE_EXP_OTHERS));
static_assert(sameNumber(chat::EChatmessageMode::STATUS, pp::CHATMESSAGE_MODE_STATUS));
static_assert(sameNumber(chat::EChatmessageMode::LOOT, pp::CHATMESSAGE_MODE_LOOT));
static_assert(sameNumber(chat::EChatmessageMode::TRADE_NPC, pp::CHATMESSAGE_MODE_TRADE_NPC));
static_assert(sameNumber(chat::EChatmessageMode::GUILD, pp::CHATMESSAGE_MODE_GUILD));
static_assert(sameNumber(chat::EChatmessageMode::PARTY_MANAGEMENT, pp::CHATMESSAGE_MODE_PARTY_MANAGEMENT));
static_assert(sameNumber(chat::EChatmessageMode::PARTY, pp::CHATMESSAGE_MODE_PARTY));
// The barks are not contiguous: 36 and 37 stand here and BARK_LOGGED follows at 53, so code must
// name them instead of testing a range.
static_assert(sameNumber(chat::EChatmessageMode::BARK_LOW, pp::CHATMESSAGE_MODE_BARK_LOW));
static_assert(sameNumber(chat::EChatmessageMode::BARK_LOUD, pp::CHATMESSAGE_MODE_BARK_LOUD));
static_assert(sameNumber(chat::EChatmessageMode::REPORT, pp::CHATMESSAGE_MODE_REPORT));
static_assert(sameNumber(chat::EChatmessageMode::HOTKEY_USE, pp::CHATMESSAGE_MODE_HOTKEY_USE));
static_assert(sameNumber(chat::EChatmessageMode::TUTORIAL_HINT, pp::CHATMESSAGE_MODE_TUTORIAL_HINT));
// The numbering jumps from 40 to 42 here. Closing the gap on one side alone would break this line
// and the ones below.
static_assert(sameNumber(chat::EChatmessageMode::MARKET, pp::CHATMESSAGE_MODE_MARKET));
static_assert(sameNumber(chat::EChatmessageMode::MANA, pp::CHATMESSAGE_MODE_MANA));
static_assert(sameNumber(chat::EChatmessageMode::ACHIEVEMENT, pp::CHATMESSAGE_MODE_ACHIEVEMENT));
// The second gap: 44 is followed by 48, since 45 to 47 name no mode.
static_assert(sameNumber(chat::EChatmessageMode::GAME_SERVERLOG, pp::CHATMESSAGE_MODE_GAME_SERVERLOG));
static_assert(sameNumber(chat::EChatmessageMode::BOOSTED_CREATURE, pp::CHATMESSAGE_MODE_BOOSTED_CREATURE));
static_assert(sameNumber(chat::EChatmessageMode::OFFLINE_TRAINING_PROGRESS,
                         pp::CHATMESSAGE_MODE_OFFLINE_TRAINING_PROGRESS));
static_assert(sameNumber(chat::EChatmessageMode::STORE, pp::CHATMESSAGE_MODE_STORE));
// POTION, 52, is no bark by name but shares SPEECH_BARK with the three bark modes when a speech
// volume is asked for.
static_assert(sameNumber(chat::EChatmessageMode::POTION, pp::CHATMESSAGE_MODE_POTION));
static_assert(sameNumber(chat::EChatmessageMode::BARK_LOGGED, pp::CHATMESSAGE_MODE_BARK_LOGGED));
static_assert(sameNumber(chat::EChatmessageMode::MESSAGE_TO_CONFIRMED, pp::CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED));
// EChatMessageMode_MAX is the constant that protobuf generates for the highest number in the
// schema. A schema mode 55 would raise it and stop the build until the client enumeration,
// isChatmessageMode and this list are extended. It follows the highest number only; the gaps at 41
// and 45 to 47 lie below it.
static_assert(sameNumber(chat::EChatmessageMode::MESSAGE_TO_CONFIRMED, pp::EChatMessageMode_MAX));

} // namespace
} // namespace orvan
