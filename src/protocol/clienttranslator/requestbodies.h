// The body writers of the client requests, one overload per request kind
// with a body; each writes what follows the type byte. Internal to the
// client translator.
#pragma once

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

namespace orvan::protocol {

class TRequestBodyWriter;

namespace requestbodies {

namespace pp = orvan::protobuf::protocol;

// movement
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGoPath& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeleport& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCharacterTradeConfigurationAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEquipObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMoveObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookNPCTrade& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSellObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTradeObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookTrade& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageFriendSystemAction& body);

// stash
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyToContainerChanged& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageStashAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageDepotSearchRetrieve& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackBestiaryRace& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePartyHuntAnalyser& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeamFinderAssembleTeam& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTeamFinderJoinTeam& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackImbuements& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestSkillWheel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplySkillWheel& body);

// chat
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTalk& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinChannel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLeaveChannel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePrivateChannel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditGuildMessage& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTextForReport& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetCreaturePodiumConfiguration& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetTactics& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAttack& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageFollow& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInviteToParty& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinParty& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRevokeInvitation& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePassLeadership& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageShareExperience& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInviteToChannel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageExcludeFromChannel& body);

// cyclopedia
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCyclopediaHouseAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditBossSlot& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageHighscores& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInspectObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageInspectPlayer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCyclopediaMapAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenMonsterCyclopediaMonsters& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenMonsterCyclopediaRace& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMonsterBonusEffectAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenCyclopediaCharacterInfo& body);

// progress
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePreyHuntingTaskAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageExaltationAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenExaltationHistory& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetOutfit& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetOutfit& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMount& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplyImbuement& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplyClearingCharm& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCollectDailyReward& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGemAtelier& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePreyAction& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetHirelingName& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestResourceBalance& body);

// social
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUpdateExivaOptions& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBrowseField& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSeekInContainer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTrackQuestflags& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAddBuddy& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRemoveBuddy& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditBuddy& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuddyGroup& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarkGameNewsAsRead& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBugReport& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGreet& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetQuestLine& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRuleViolationReport& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetObjectInfo& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageAnswerModalDialog& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGatherAll& body);

// objects
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseTwoObjects& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUseOnCreature& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTurnObject& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageConfigureShowOffSocket& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCloseContainer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageUpContainer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditText& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageEditList& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageToggleWrapState& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLook& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageLookAtCreature& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageJoinAggression& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageQuickLoot& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageManagedContainer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageQuickLootBlackWhitelist& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageDepotSearchType& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenParentContainer& body);

// market
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketBrowse& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketCreate& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketCancel& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMarketAccept& body);

// store
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTransactionDetails& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetOfferDescription& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageStoreEvent& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageTransferCurrency& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestStoreOffers& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageBuyStoreOffer& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenTransactionHistory& body);
void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetTransactionHistory& body);

} // namespace requestbodies
} // namespace orvan::protocol
