// The body writers of the client requests, one overload per request kind
// with a body; each writes what follows the type byte. Internal to the
// client translator.
#pragma once

namespace orvan::protobuf::protocol {
// References to incomplete types are enough for the declarations below, so including this header
// does not pull in the generated protobuf code. A source file that reads a body's fields has to
// include the generated header itself.
class GameclientMessageAddBuddy;
class GameclientMessageAnswerModalDialog;
class GameclientMessageApplyClearingCharm;
class GameclientMessageApplyImbuement;
class GameclientMessageApplySkillWheel;
class GameclientMessageAttack;
class GameclientMessageBrowseField;
class GameclientMessageBuddyGroup;
// The names and the namespace must match the generated classes exactly. A misspelled entry would
// declare a new class that is never defined, and an overload on it would accept no real message.
class GameclientMessageBugReport;
class GameclientMessageBuyObject;
class GameclientMessageBuyStoreOffer;
class GameclientMessageBuyToContainerChanged;
class GameclientMessageCharacterTradeConfigurationAction;
class GameclientMessageCloseContainer;
class GameclientMessageCollectDailyReward;
class GameclientMessageConfigureShowOffSocket;
class GameclientMessageCyclopediaHouseAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEditBossSlot;
class GameclientMessageEditBuddy;
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameclientMessageEquipObject;
class GameclientMessageExaltationAction;
class GameclientMessageExcludeFromChannel;
class GameclientMessageFollow;
class GameclientMessageFriendSystemAction;
class GameclientMessageGatherAll;
class GameclientMessageGemAtelier;
class GameclientMessageGetObjectInfo;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetOutfit;
class GameclientMessageGetQuestLine;
class GameclientMessageGetTextForReport;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageGoPath;
class GameclientMessageGreet;
class GameclientMessageHighscores;
class GameclientMessageInspectObject;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToChannel;
class GameclientMessageInviteToParty;
class GameclientMessageJoinAggression;
class GameclientMessageJoinChannel;
class GameclientMessageJoinParty;
class GameclientMessageLeaveChannel;
// Look, LookAtCreature, LookNPCTrade and LookTrade are separate classes despite the shared
// beginning; none converts to another, so each has its own overload.
class GameclientMessageLook;
class GameclientMessageLookAtCreature;
class GameclientMessageLookNPCTrade;
class GameclientMessageLookTrade;
class GameclientMessageManagedContainer;
// The list is sorted with capitals before small letters, which puts MarkGameNewsAsRead ahead of
// MarketAccept.
class GameclientMessageMarkGameNewsAsRead;
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageMount;
class GameclientMessageMoveObject;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageOpenExaltationHistory;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessageOpenParentContainer;
class GameclientMessageOpenTransactionHistory;
class GameclientMessagePartyHuntAnalyser;
class GameclientMessagePassLeadership;
// The prey slots and the prey hunting tasks use two distinct messages, written by two distinct
// overloads.
class GameclientMessagePreyAction;
class GameclientMessagePreyHuntingTaskAction;
class GameclientMessagePrivateChannel;
class GameclientMessageQuickLoot;
class GameclientMessageQuickLootBlackWhitelist;
class GameclientMessageRemoveBuddy;
class GameclientMessageRequestResourceBalance;
class GameclientMessageRequestSkillWheel;
class GameclientMessageRequestStoreOffers;
class GameclientMessageRevokeInvitation;
class GameclientMessageRuleViolationReport;
class GameclientMessageSeekInContainer;
class GameclientMessageSellObject;
class GameclientMessageSetCreaturePodiumConfiguration;
class GameclientMessageSetHirelingName;
class GameclientMessageSetOutfit;
class GameclientMessageSetTactics;
class GameclientMessageShareExperience;
class GameclientMessageStashAction;
class GameclientMessageStoreEvent;
class GameclientMessageTalk;
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameclientMessageTeleport;
class GameclientMessageToggleWrapState;
class GameclientMessageTrackBestiaryRace;
class GameclientMessageTrackImbuements;
class GameclientMessageTrackQuestflags;
class GameclientMessageTradeObject;
class GameclientMessageTransferCurrency;
class GameclientMessageTurnObject;
class GameclientMessageUpContainer;
class GameclientMessageUpdateExivaOptions;
class GameclientMessageUseObject;
class GameclientMessageUseOnCreature;
// Each class in this list has exactly one overload below. A new request with a body needs an entry
// in both places and a definition, and writeRequestBody has to know it; otherwise translate logs
// it as unexpected and sends the type byte alone.
class GameclientMessageUseTwoObjects;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

// The translator builds this over its typed writer, coordinate writer, position helper and
// appearance categories. It is passed by non-const reference, so what an overload writes lands
// directly behind the type byte on the same device.
class TRequestBodyWriter;

namespace requestbodies {

// movement
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGoPath& body);
// The overload is chosen by the static type of the body. A caller must therefore hold the concrete
// message: a reference to the protobuf base class matches none of these functions and does not
// compile.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTeleport& body);
// The group headings only sort the declarations for the reader and have no effect on which
// overload is called; this group also holds trade and equipment requests.
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEquipObject& body);
// For a move request, translate writes the type byte, builds the writer and calls
// writeRequestBody; this overload then appends the move's own fields, and true comes back so that
// no warning is logged.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMoveObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageLookNPCTrade& body);
// Buying and selling are separate messages with separate writers, so a change to the layout of one
// does not carry over to the other.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBuyObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageSellObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTradeObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageLookTrade& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageFriendSystemAction& body);

// stash
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBuyToContainerChanged& body);
// The bytes follow the order of the writes in the definition, not the field numbers of the
// protobuf message. Reordering two writes changes the format even though the message stays the
// same.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageStashAction& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageDepotSearchRetrieve& body);
// The body is borrowed for the length of the call. It belongs to the envelope, so an overload must
// not keep a reference to it.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTrackBestiaryRace& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessagePartyHuntAnalyser& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTrackImbuements& body);
// Asking for a skill wheel and applying one are two requests; the next overload writes the second.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRequestSkillWheel& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageApplySkillWheel& body);

// chat
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTalk& body);
// Argument-dependent lookup does not find these functions, because neither argument type lives in
// requestbodies. A caller outside has to name the namespace or bring it in with a using
// declaration.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageJoinChannel& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageLeaveChannel& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessagePrivateChannel& body);
// A definition has to stand inside requestbodies too. Placed one namespace further out, it would
// be a different function, and calls to this one would fail at link time.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEditGuildMessage& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetTextForReport& body);
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageSetTactics& body);
// Attack and Follow are distinct types, so mixing them up in a definition shows as a missing
// function at link time instead of a wrong body on the wire.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageAttack& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageFollow& body);
// The party requests from here to ShareExperience each carry their own message; there is no common
// party body with an action field.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageInviteToParty& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageJoinParty& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRevokeInvitation& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessagePassLeadership& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageShareExperience& body);
// Not to be confused with InviteToParty above: the two invitations are different messages with
// different writers.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageInviteToChannel& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageExcludeFromChannel& body);

// cyclopedia
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageCyclopediaHouseAction& body);
// Optional fields that were not set read as their defaults in protobuf, without an error. An
// overload that must tell unset from default has to ask the message for the field's presence.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEditBossSlot& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageHighscores& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageInspectObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageInspectPlayer& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageCyclopediaMapAction& body);
// The two cyclopedia monster requests, this one and the next, differ in the last word of their
// names only; the argument type keeps them apart.
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& body);
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& body);
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& body);
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& body);

// progress
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& body);
// The functions return nothing, so an overload has no way to report a refusal except by throwing.
// The type byte is already on the device by then, unlike in the login path, which encrypts before
// its first write.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageExaltationAction& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageOpenExaltationHistory& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetOutfit& body);
// GetOutfit and SetOutfit are independent requests with a writer each; they share no layout
// through this header.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageSetOutfit& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMount& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageApplyImbuement& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageApplyClearingCharm& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageCollectDailyReward& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGemAtelier& body);
// The counterpart of the hunting task overload that opens this group, for the other prey message.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessagePreyAction& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageSetHirelingName& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRequestResourceBalance& body);

// social
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageUpdateExivaOptions& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBrowseField& body);
// The uniform signature, writer first and body second, lets generic code call any of these
// overloads with the same expression.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageSeekInContainer& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTrackQuestflags& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageAddBuddy& body);
// Adding, removing and editing a buddy are three messages, and buddy groups a fourth, so a change
// to the buddy data may touch several overloads.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRemoveBuddy& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEditBuddy& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBuddyGroup& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBugReport& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGreet& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetQuestLine& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRuleViolationReport& body);
// The const body keeps a writer from altering the request; whatever has to be adjusted for the
// wire is computed on the way out.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetObjectInfo& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageAnswerModalDialog& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGatherAll& body);

// objects
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageUseObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageUseTwoObjects& body);
// The three use requests are told apart by message type. A new target kind would need its own
// message and overload, or a change to the layout of one of these.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageUseOnCreature& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTurnObject& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageConfigureShowOffSocket& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageCloseContainer& body);
// UpContainer and OpenParentContainer, at the end of this group, are different requests in spite
// of their similar names.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageUpContainer& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEditText& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageEditList& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageToggleWrapState& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageLook& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageLookAtCreature& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageJoinAggression& body);
// QuickLoot and QuickLootBlackWhitelist share a prefix but no type; each is written by its own
// overload.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageQuickLoot& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageManagedContainer& body);
void writeBody(TRequestBodyWriter& out,
               const orvan::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageDepotSearchType& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageOpenParentContainer& body);

// market
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMarketBrowse& body);
// Create, cancel and accept each have their own body, so a field they share has to be changed in
// every one of these definitions.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMarketCreate& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMarketCancel& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageMarketAccept& body);

// store
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetTransactionDetails& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetOfferDescription& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageStoreEvent& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageTransferCurrency& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageRequestStoreOffers& body);
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageBuyStoreOffer& body);
// Opening the transaction history and getting its entries are separate messages; this overload
// writes the first and the next one the second.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageOpenTransactionHistory& body);
// The two logins are missing from these overloads on purpose: translate handles them before it
// writes the type byte, because their block must be encrypted first.
void writeBody(TRequestBodyWriter& out, const orvan::protobuf::protocol::GameclientMessageGetTransactionHistory& body);

} // namespace requestbodies
} // namespace orvan::protocol
