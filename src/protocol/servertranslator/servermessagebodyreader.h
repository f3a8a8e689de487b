// The body and element readers behind the server message translator. Each
// reader takes values from the typed reader in wire order and sets them on the
// message it is handed; a short body throws the typed reader's
// std::runtime_error with the fields read so far left set. The message classes
// are only declared here: each body-reader file includes the generated headers
// of its own area, so a schema edit rebuilds only the readers it touches.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "coordinates/worldmapcuboid.h"

#include <QtGlobal>

#include <string>

namespace orvan::shared {
// A declaration is enough because the class only keeps a reference. The object categories and the
// map position are held by value, which is why their headers are included above.
class TIODeviceReader;
}

namespace orvan::protobuf::protocol {
// A new message kind needs its declaration in this list before a read overload can name it. Code
// that calls a setter on one of these classes needs the generated header as well.
class AppearanceInstance;
class AppearanceTypeUpgradeable;
class BossSlotData;
class Coordinate;
class CreatureData;
// The client requests are separate classes from the server messages with similar names, so both
// can have a read overload without a clash.
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageTalk;
class GameserverMessageAmbientLight;
class GameserverMessageBestiaryTracker;
class GameserverMessageBlessings;
class GameserverMessageBlessingsDialog;
class GameserverMessageBossSlots;
class GameserverMessageBossTracking;
class GameserverMessageBosstiary;
class GameserverMessageBosstiaryHighlight;
class GameserverMessageBosstiaryStaticData;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
class GameserverMessageBugReportsAllowed;
class GameserverMessageChangeInContainer;
class GameserverMessageChangeOnMap;
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCharacterTradeConfiguration;
class GameserverMessageClearTarget;
class GameserverMessageCloseChannel;
class GameserverMessageCloseContainer;
class GameserverMessageConfigureCreaturePodium;
class GameserverMessageContainer;
class GameserverMessageCounterOffer;
class GameserverMessageCreateInContainer;
class GameserverMessageCreateOnMap;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureType;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageCreditBalance;
class GameserverMessageCyclopediaCharacterInfo;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageCyclopediaMapData;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageDailyRewardBasic;
class GameserverMessageDailyRewardCollectionState;
class GameserverMessageDailyRewardHistory;
class GameserverMessageDead;
class GameserverMessageDeleteInContainer;
class GameserverMessageDeleteInventory;
class GameserverMessageDeleteOnMap;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageDepotSearchResult;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
class GameserverMessageExaltationBaseData;
class GameserverMessageExaltationDialogRefresh;
class GameserverMessageExaltationHistory;
class GameserverMessageExaltationResult;
class GameserverMessageFieldData;
class GameserverMessageFriendSystemData;
class GameserverMessageFullMap;
class GameserverMessageGemAtelierGemRevealed;
class GameserverMessageGraphicalEffects;
class GameserverMessageHighscores;
class GameserverMessageHirelingNameChange;
class GameserverMessageImbuementDurations;
class GameserverMessageImbuingDialogRefresh;
class GameserverMessageImpactTracking;
class GameserverMessageInspectionList;
class GameserverMessageInspectionState;
class GameserverMessageItemLooted;
class GameserverMessageItemWasted;
class GameserverMessageKillTracking;
class GameserverMessageLeftColumn;
class GameserverMessageLoginAdvice;
class GameserverMessageLoginChallenge;
class GameserverMessageLoginError;
class GameserverMessageLoginSuccess;
class GameserverMessageLoginWait;
class GameserverMessageMarketBrowse;
class GameserverMessageMarketDetail;
class GameserverMessageMarketEnter;
class GameserverMessageMarketStatistics;
class GameserverMessageMessage;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessageMoveCreature;
class GameserverMessageMultiUseDelay;
class GameserverMessageNPCOffer;
class GameserverMessageObjectInfo;
class GameserverMessageOfferDescription;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessageOpenRewardWall;
class GameserverMessageOrvanTime;
class GameserverMessageOutfit;
class GameserverMessageOutfitMemorial;
class GameserverMessageOwnOffer;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessagePassiveAbilityData;
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerGoods;
class GameserverMessagePlayerInventory;
class GameserverMessagePlayerSkills;
class GameserverMessagePlayerState;
class GameserverMessagePremiumTrigger;
class GameserverMessagePreyData;
class GameserverMessagePreyHuntingTaskBaseData;
class GameserverMessagePreyHuntingTaskData;
class GameserverMessagePreyPrices;
class GameserverMessagePreyTimeLeft;
class GameserverMessagePrivateChannel;
class GameserverMessagePvpSituations;
class GameserverMessageQuestLine;
class GameserverMessageQuestLog;
class GameserverMessageReadyForSecondaryConnection;
class GameserverMessageRemoveGraphicalEffect;
class GameserverMessageRequestPurchaseData;
class GameserverMessageResourceBalance;
class GameserverMessageRestingAreaState;
class GameserverMessageRightColumn;
class GameserverMessageScreenshotEvent;
class GameserverMessageSessionDumpStart;
class GameserverMessageSessionEndInformation;
class GameserverMessageSetInventory;
class GameserverMessageSetStoreButtonDeeplink;
class GameserverMessageSetTactics;
class GameserverMessageShowGameNews;
class GameserverMessageShowMessageDialog;
class GameserverMessageShowModalDialog;
class GameserverMessageSkillWheel;
class GameserverMessageSnapBack;
class GameserverMessageSoundTrigger;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageSpellDataModification;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageStash;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageStoreCategories;
class GameserverMessageStoreError;
class GameserverMessageStoreOffers;
class GameserverMessageStoreSuccess;
class GameserverMessageSwitchPreset;
class GameserverMessageTalk;
class GameserverMessageTeamFinderTeamLeader;
class GameserverMessageTeamFinderTeamMember;
class GameserverMessageTextForReport;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class GameserverMessageTrackQuestflags;
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class GameserverMessageTutorialHint;
class GameserverMessageUnjustifiedPoints;
class GameserverMessageUpdateExivaOptions;
class GameserverMessageUpdateManagedContainers;
class GameserverMessageUpdatingShopBalance;
class GameserverMessageWait;
class GameserverMessageXpChanged;
// From here on come parts of messages again, not whole ones; they are filled by the element
// readers.
class MapArea;
class MapField;
class MarketOfferID;
class Outfit;
class OutfitColor;
class StoreOpenParameters;
class StoreVisualisation;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

// Needed in full only where a source file calls it, as readCoordinate does.
class TProtocolReader;

// Holds what the readers need from one message to the next: the stream, the object categories, the
// current map position and the kind name for logs. The bytes carry no type information, so the
// caller must already know the kind from the opcode and pass a message of the matching class.
// Reads must follow stream order, because each one starts where the last one stopped and the map
// position carries over. After a failed read nothing is rewound, so the position is then inside a
// message.
class TServerMessageBodyReader
{
public:
    // Both readers are kept by reference and must outlive this object. The categories are copied,
    // so later changes to the caller's set have no effect here.
    TServerMessageBodyReader(orvan::shared::TIODeviceReader& reader, TProtocolReader& protocolReader,
                             const orvan::appearances::TObjectTypeCategories& categories);

    // The kind named in logs of values that do not fit their field.
    void setMessageKind(const char* kind) { m_pKind = kind; }
    // Gives back the pointer that was last set, not a copy of the text.
    const char* messageKind() const { return m_pKind; }

    // This is a reference to the live member, which later map messages can change. Copy it if the
    // value at this moment is needed.
    const orvan::worldmap::TWorldMapCoordinate& currentMapPosition() const { return m_MapPosition; }
    // Body readers that must choose a layout by object type should ask this set, so that they
    // agree with readObjectDetails about which bytes follow.
    const orvan::appearances::TObjectTypeCategories& categories() const { return m_Categories; }

    // --- Element readers ---
    void readCoordinate(orvan::protobuf::protocol::Coordinate* coordinate, quint16 x = 0xFFFF);
    // A nonzero typeId says that the caller has already taken the two type bytes; with 0 they are
    // read here. A caller that looked at the type first, say 3031, must pass it on, or the next
    // two bytes would be taken for the type. A 0 that was already read cannot be passed on, since
    // it asks for another read.
    void readAppearanceInstance(orvan::protobuf::protocol::AppearanceInstance* instance, quint16 typeId = 0);
    // The type id must be set on the instance beforehand, since it selects the layout and is not
    // read here. An unset id counts as 0, the protobuf default unless the schema sets another.
    void readObjectDetails(orvan::protobuf::protocol::AppearanceInstance* instance);
    // The marker has to be consumed already. A value other than 97 or 98 is treated as the short
    // form of 99, so callers should pass only the three known markers.
    void readCreatureData(orvan::protobuf::protocol::CreatureData* creature, quint16 marker);
    // The flags describe what the wire contains, not what the caller would like to have: a wrong
    // one shifts every later read. Creature outfits use true, true, true and their mounts true,
    // false, false. withObjectLook matters only for a look type of 0, the other two only for a
    // nonzero one.
    void readOutfit(orvan::protobuf::protocol::Outfit* outfit, bool withColours, bool withAddons, bool withObjectLook);
    // Consumes four bytes and sets all four parts in any case. The result is false when they are
    // all 0, and it is then up to the caller to clear the message, as readOutfit does.
    bool readOutfitColour(orvan::protobuf::protocol::OutfitColor* colour);
    // The kind byte selects the payload, which may be one byte, a 32-bit id, one or two strings,
    // or nothing. Sort order and source close the record for every kind.
    void readStoreOpenParameters(orvan::protobuf::protocol::StoreOpenParameters* parameters);
    // The record has no length, so for an unknown kind only the kind byte is consumed. If such a
    // kind had a payload, the next reader would start in the middle of it.
    void readStoreVisualisation(orvan::protobuf::protocol::StoreVisualisation* visualisation);
    // The record has three lengths: locked with a point price, unlocked with race id 0, or
    // unlocked with a boss and its statistics. Check is_unlocked and the race id before using the
    // later fields, which are set only in the last case.
    void readBossSlotData(orvan::protobuf::protocol::BossSlotData* slot);
    // The tier byte is on the wire only for types in the upgradeable category. For other types the
    // field stays unset, which differs from a tier of 0 that was sent.
    void readAppearanceTypeUpgradeable(orvan::protobuf::protocol::AppearanceTypeUpgradeable* object);
    // Takes six bytes, a 32-bit timestamp and then a 16-bit counter; both together make up the id.
    void readMarketOfferId(orvan::protobuf::protocol::MarketOfferID* offerId);
    // Icons are appended, so a second call on the same creature would add to the first list. The
    // count is one byte, which limits a list to 255 icons or 1020 bytes.
    void readCreatureIcons(orvan::protobuf::protocol::CreatureData* creature);
    // Returns the field's skip count (0 when it has none).
    quint32 readMapField(orvan::protobuf::protocol::MapField* field);
    // The extent comes from the caller and must be the one the sender used for this kind of slice,
    // because it decides which fields the bytes belong to.
    void readMapArea(orvan::protobuf::protocol::MapArea* area, const orvan::worldmap::TWorldMapCuboid& cuboid);

    // --- Login and connection ---
    void read(orvan::protobuf::protocol::GameserverMessageReadyForSecondaryConnection* message);
    // The static type of the pointer picks the overload, so the caller needs the concrete
    // extension message in hand; a pointer to the envelope matches none of them. Passing a class
    // that has no overload fails at compile time, not while reading.
    void read(orvan::protobuf::protocol::GameserverMessageLoginError* message);
    void read(orvan::protobuf::protocol::GameserverMessageLoginAdvice* message);
    void read(orvan::protobuf::protocol::GameserverMessageLoginWait* message);
    void read(orvan::protobuf::protocol::GameserverMessageLoginChallenge* message);
    void read(orvan::protobuf::protocol::GameserverMessageDead* message);
    void read(orvan::protobuf::protocol::GameserverMessageWait* message);
    void read(orvan::protobuf::protocol::GameserverMessageStoreButtonIndicators* message);
    void read(orvan::protobuf::protocol::GameserverMessageSpecialContainersAvailable* message);
    void read(orvan::protobuf::protocol::GameserverMessageItemWasted* message);
    void read(orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails* message);
    void read(orvan::protobuf::protocol::GameserverMessageBosstiaryHighlight* message);

    // --- Session start, speech, status messages and short notices ---
    void read(orvan::protobuf::protocol::GameserverMessageSessionDumpStart* message);
    void read(orvan::protobuf::protocol::GameserverMessageLoginSuccess* message);
    void read(orvan::protobuf::protocol::GameserverMessageSessionEndInformation* message);
    void read(orvan::protobuf::protocol::GameserverMessageBugReportsAllowed* message);
    void read(orvan::protobuf::protocol::GameserverMessageCloseContainer* message);
    void read(orvan::protobuf::protocol::GameserverMessageScreenshotEvent* message);
    void read(orvan::protobuf::protocol::GameserverMessageDeleteInventory* message);
    void read(orvan::protobuf::protocol::GameserverMessageTalk* message);
    void read(orvan::protobuf::protocol::GameserverMessageMessage* message);
    void read(orvan::protobuf::protocol::GameserverMessageBossTracking* message);
    void read(orvan::protobuf::protocol::GameserverMessageGemAtelierGemRevealed* message);
    void read(orvan::protobuf::protocol::GameserverMessageTutorialHint* message);
    void read(orvan::protobuf::protocol::GameserverMessageStoreError* message);
    void read(orvan::protobuf::protocol::GameserverMessageShowMessageDialog* message);
    void read(orvan::protobuf::protocol::GameserverMessageStoreSuccess* message);

    // --- Map, effects and world light ---
    void read(orvan::protobuf::protocol::GameserverMessageFullMap* message);
    // Rows, columns and floors are read around currentMapPosition(), so their meaning depends on
    // the map messages before them. Skipping one or reading them out of order would place later
    // slices wrongly, even though the bytes themselves still parse.
    void read(orvan::protobuf::protocol::GameserverMessageTopRow* message);
    void read(orvan::protobuf::protocol::GameserverMessageRightColumn* message);
    void read(orvan::protobuf::protocol::GameserverMessageBottomRow* message);
    void read(orvan::protobuf::protocol::GameserverMessageLeftColumn* message);
    void read(orvan::protobuf::protocol::GameserverMessageTopFloor* message);
    void read(orvan::protobuf::protocol::GameserverMessageBottomFloor* message);
    void read(orvan::protobuf::protocol::GameserverMessageFieldData* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreateOnMap* message);
    void read(orvan::protobuf::protocol::GameserverMessageChangeOnMap* message);
    void read(orvan::protobuf::protocol::GameserverMessageDeleteOnMap* message);
    void read(orvan::protobuf::protocol::GameserverMessageMoveCreature* message);
    void read(orvan::protobuf::protocol::GameserverMessageGraphicalEffects* message);
    void read(orvan::protobuf::protocol::GameserverMessageRemoveGraphicalEffect* message);
    void read(orvan::protobuf::protocol::GameserverMessageAmbientLight* message);
    void read(orvan::protobuf::protocol::GameserverMessageOrvanTime* message);

    // --- Creature updates and current player data ---
    void read(orvan::protobuf::protocol::GameserverMessageCreatureUpdate* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureHealth* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureOutfit* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureSpeed* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureSkull* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureParty* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureUnpass* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureMarks* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerDataCurrent* message);
    void read(orvan::protobuf::protocol::GameserverMessageSnapBack* message);
    void read(orvan::protobuf::protocol::GameserverMessagePvpSituations* message);

    // --- Character state and creatures ---
    void read(orvan::protobuf::protocol::GameserverMessageCreatureData* message);
    // A creature_data extension and the message taken here are different classes: CreatureData is
    // an element filled by readCreatureData, while this is a whole message body.
    void read(orvan::protobuf::protocol::GameserverMessageCreatureLight* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreatureType* message);
    void read(orvan::protobuf::protocol::GameserverMessageSwitchPreset* message);
    void read(orvan::protobuf::protocol::GameserverMessageClearTarget* message);
    void read(orvan::protobuf::protocol::GameserverMessageMultiUseDelay* message);
    void read(orvan::protobuf::protocol::GameserverMessagePremiumTrigger* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerDataBasic* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerSkills* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerState* message);
    void read(orvan::protobuf::protocol::GameserverMessageSpellDelay* message);
    void read(orvan::protobuf::protocol::GameserverMessageSpellGroupDelay* message);
    void read(orvan::protobuf::protocol::GameserverMessageSetTactics* message);
    void read(orvan::protobuf::protocol::GameserverMessageXpChanged* message);
    void read(orvan::protobuf::protocol::GameserverMessageUnjustifiedPoints* message);
    void read(orvan::protobuf::protocol::GameserverMessagePassiveAbilityData* message);
    void read(orvan::protobuf::protocol::GameserverMessageSpellDataModification* message);

    // --- Chat channels, texts, dialogs, news, reports and sound ---
    void read(orvan::protobuf::protocol::GameserverMessageChannels* message);
    void read(orvan::protobuf::protocol::GameserverMessageOpenChannel* message);
    void read(orvan::protobuf::protocol::GameserverMessageOpenOwnChannel* message);
    void read(orvan::protobuf::protocol::GameserverMessagePrivateChannel* message);
    void read(orvan::protobuf::protocol::GameserverMessageEditGuildMessage* message);
    void read(orvan::protobuf::protocol::GameserverMessageCloseChannel* message);
    void read(orvan::protobuf::protocol::GameserverMessageChannelEvent* message);
    void read(orvan::protobuf::protocol::GameserverMessageEditText* message);
    void read(orvan::protobuf::protocol::GameserverMessageEditList* message);
    void read(orvan::protobuf::protocol::GameserverMessageShowGameNews* message);
    void read(orvan::protobuf::protocol::GameserverMessageTextForReport* message);
    void read(orvan::protobuf::protocol::GameserverMessageShowModalDialog* message);
    void read(orvan::protobuf::protocol::GameserverMessageSoundTrigger* message);

    // --- Containers, inventory and depot ---
    void read(orvan::protobuf::protocol::GameserverMessageStash* message);
    void read(orvan::protobuf::protocol::GameserverMessageContainer* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreateInContainer* message);
    void read(orvan::protobuf::protocol::GameserverMessageChangeInContainer* message);
    void read(orvan::protobuf::protocol::GameserverMessageDeleteInContainer* message);
    void read(orvan::protobuf::protocol::GameserverMessageSetInventory* message);
    void read(orvan::protobuf::protocol::GameserverMessageDepotSearchResult* message);
    void read(orvan::protobuf::protocol::GameserverMessageDepotSearchDetailList* message);
    void read(orvan::protobuf::protocol::GameserverMessageUpdateManagedContainers* message);
    void read(orvan::protobuf::protocol::GameserverMessageObjectInfo* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerInventory* message);

    // --- NPC trade, player trade, character trade and market ---
    void read(orvan::protobuf::protocol::GameserverMessageNPCOffer* message);
    void read(orvan::protobuf::protocol::GameserverMessagePlayerGoods* message);
    void read(orvan::protobuf::protocol::GameserverMessageOwnOffer* message);
    void read(orvan::protobuf::protocol::GameserverMessageCounterOffer* message);
    void read(orvan::protobuf::protocol::GameserverMessageCharacterTradeConfiguration* message);
    void read(orvan::protobuf::protocol::GameserverMessageMarketEnter* message);
    void read(orvan::protobuf::protocol::GameserverMessageMarketDetail* message);
    // Shares its last name part with a client request further down; the two classes differ, so
    // each call still reaches its own layout.
    void read(orvan::protobuf::protocol::GameserverMessageMarketBrowse* message);

    // --- Store, balances and transactions ---
    void read(orvan::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink* message);
    void read(orvan::protobuf::protocol::GameserverMessageTransactionDetails* message);
    void read(orvan::protobuf::protocol::GameserverMessageCreditBalance* message);
    void read(orvan::protobuf::protocol::GameserverMessageRequestPurchaseData* message);
    void read(orvan::protobuf::protocol::GameserverMessageOfferDescription* message);
    void read(orvan::protobuf::protocol::GameserverMessageResourceBalance* message);
    void read(orvan::protobuf::protocol::GameserverMessageUpdatingShopBalance* message);
    void read(orvan::protobuf::protocol::GameserverMessageStoreCategories* message);
    void read(orvan::protobuf::protocol::GameserverMessageStoreOffers* message);
    void read(orvan::protobuf::protocol::GameserverMessageTransactionHistory* message);

    // --- Bestiary, bosstiary, boss slots and inspection ---
    void read(orvan::protobuf::protocol::GameserverMessageBosstiaryStaticData* message);
    void read(orvan::protobuf::protocol::GameserverMessageBossSlots* message);
    void read(orvan::protobuf::protocol::GameserverMessageBosstiary* message);
    void read(orvan::protobuf::protocol::GameserverMessageInspectionList* message);
    void read(orvan::protobuf::protocol::GameserverMessageInspectionState* message);
    void read(orvan::protobuf::protocol::GameserverMessageBestiaryTracker* message);
    void read(orvan::protobuf::protocol::GameserverMessageMonsterCyclopedia* message);
    void read(orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters* message);
    void read(orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaRace* message);
    void read(orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects* message);

    // --- Cyclopedia character information, map and houses ---
    void read(orvan::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo* message);
    void read(orvan::protobuf::protocol::GameserverMessageCyclopediaMapData* message);
    void read(orvan::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData* message);
    void read(orvan::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData* message);
    void read(orvan::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult* message);

    // --- Prey, hunting tasks, imbuing and daily rewards ---
    void read(orvan::protobuf::protocol::GameserverMessageImbuementDurations* message);
    void read(orvan::protobuf::protocol::GameserverMessageRestingAreaState* message);
    void read(orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData* message);
    void read(orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskData* message);
    void read(orvan::protobuf::protocol::GameserverMessageDailyRewardCollectionState* message);
    void read(orvan::protobuf::protocol::GameserverMessageOpenRewardWall* message);
    void read(orvan::protobuf::protocol::GameserverMessageDailyRewardBasic* message);
    void read(orvan::protobuf::protocol::GameserverMessageDailyRewardHistory* message);
    void read(orvan::protobuf::protocol::GameserverMessagePreyTimeLeft* message);
    void read(orvan::protobuf::protocol::GameserverMessagePreyData* message);
    void read(orvan::protobuf::protocol::GameserverMessagePreyPrices* message);
    void read(orvan::protobuf::protocol::GameserverMessageImbuingDialogRefresh* message);

    // --- Outfits, podiums, blessings, quests, exiva options and hirelings ---
    void read(orvan::protobuf::protocol::GameserverMessageBlessingsDialog* message);
    void read(orvan::protobuf::protocol::GameserverMessageBlessings* message);
    void read(orvan::protobuf::protocol::GameserverMessageOutfitMemorial* message);
    void read(orvan::protobuf::protocol::GameserverMessageConfigureCreaturePodium* message);
    void read(orvan::protobuf::protocol::GameserverMessageOutfit* message);
    void read(orvan::protobuf::protocol::GameserverMessageUpdateExivaOptions* message);
    void read(orvan::protobuf::protocol::GameserverMessageTrackQuestflags* message);
    void read(orvan::protobuf::protocol::GameserverMessageHirelingNameChange* message);
    void read(orvan::protobuf::protocol::GameserverMessageQuestLog* message);
    void read(orvan::protobuf::protocol::GameserverMessageQuestLine* message);

    // --- Friends, VIP list, team finder and highscores ---
    void read(orvan::protobuf::protocol::GameserverMessageTeamFinderTeamLeader* message);
    void read(orvan::protobuf::protocol::GameserverMessageTeamFinderTeamMember* message);
    void read(orvan::protobuf::protocol::GameserverMessageFriendSystemData* message);
    void read(orvan::protobuf::protocol::GameserverMessageHighscores* message);
    void read(orvan::protobuf::protocol::GameserverMessageBuddyData* message);
    void read(orvan::protobuf::protocol::GameserverMessageBuddyStatusChange* message);
    void read(orvan::protobuf::protocol::GameserverMessageBuddyGroupData* message);

    // --- Skill wheel and exaltation forge ---
    void read(orvan::protobuf::protocol::GameserverMessageSkillWheel* message);
    void read(orvan::protobuf::protocol::GameserverMessageExaltationBaseData* message);
    void read(orvan::protobuf::protocol::GameserverMessageExaltationDialogRefresh* message);
    void read(orvan::protobuf::protocol::GameserverMessageExaltationHistory* message);
    void read(orvan::protobuf::protocol::GameserverMessageExaltationResult* message);

    // --- Hunting analysers and trackers ---
    void read(orvan::protobuf::protocol::GameserverMessagePartyHuntAnalyser* message);
    void read(orvan::protobuf::protocol::GameserverMessageImpactTracking* message);
    void read(orvan::protobuf::protocol::GameserverMessageMarketStatistics* message);
    void read(orvan::protobuf::protocol::GameserverMessageItemLooted* message);
    void read(orvan::protobuf::protocol::GameserverMessageKillTracking* message);

    // --- Client requests of recorded sessions ---
    void read(orvan::protobuf::protocol::GameclientMessageTalk* message);
    // These read what the client sent, in its own layout, from the same stream and through the
    // same primitives as the server messages.
    void read(orvan::protobuf::protocol::GameclientMessageMarketBrowse* message);
    void read(orvan::protobuf::protocol::GameclientMessageMarketCreate* message);
    void read(orvan::protobuf::protocol::GameclientMessageMarketCancel* message);
    void read(orvan::protobuf::protocol::GameclientMessageMarketAccept* message);

    // --- Primitive reads (public for the frame) ---
    quint8 u8();
    // Choose a reader by the width on the wire, not by the protobuf field. Protobuf has no 8-bit
    // or 16-bit integers, so a field often looks wider than the bytes behind it.
    quint16 u16();
    quint32 u32();
    // Do not use a value from here as a count for checkCount, which relies on counts of at most 32
    // bits. A count of 2 to the power of 62 times 4 bytes would wrap to 0 and pass.
    quint64 u64();
    // The signed readers have names of their own because C++ cannot overload on the return type
    // alone. A byte of 0xFF is -1 here and 255 from u8().
    qint8 s8();
    qint16 s16();
    qint32 s32();
    qint64 s64();
    bool boolean();
    // Variable in length, so for checkCount a string counts only with the bytes it takes at the
    // least, those of its length.
    std::string text();
    double decimal();

    // Throws before a loop over count elements of at least bytesEach bytes
    // each when the rest of the data cannot hold them.
    void checkCount(quint64 count, quint64 bytesEach) const;

    // Sets a closed-enumeration field only when the wire value is one of its
    // values; anything else leaves the field as it was and is logged.
    template <typename TMessage, typename TEnum>
    bool setEnum(TMessage* message, void (TMessage::*setter)(TEnum), bool (*isValid)(int), quint64 value,
                 const char* field)
    {
        // isValid takes an int, so larger values are rejected before the cast: 0xFFFFFFFF would
        // otherwise become -1 and be looked up as that. The compiler cannot check that isValid
        // belongs to the setter's enumeration, because both sides meet only as int, so the caller
        // must pair them correctly.
        if (value > 0x7FFFFFFF || !isValid(static_cast<int>(value))) {
            // The value has already been taken from the stream when it arrives here, so a rejected
            // one does not disturb the reads that follow, and the message goes on.
            logInvalidEnumValue(field, value);
            return false;
        }
        (message->*setter)(static_cast<TEnum>(value));
        // True means that the setter ran. The callers that branch on a value test the raw byte
        // instead, since the layout follows the wire even when the field stays unset.
        return true;
    }

    // Kept out of the template so that logging lives in one source file and this header needs no
    // logging include.
    void logInvalidEnumValue(const char* field, quint64 value) const;

private:
    // areaOf turns a position into the cuboid to read. It is a plain function pointer, so a static
    // function or a lambda without captures fits, but one that captures does not.
    void readColumnOrRowArea(orvan::protobuf::protocol::MapArea* area, const orvan::worldmap::TWorldMapCoordinate& move,
                             orvan::worldmap::TWorldMapCuboid (*areaOf)(const orvan::worldmap::TWorldMapCoordinate&));
    // Only declared here. A source file that uses it needs the definition or an explicit
    // instantiation somewhere in the program; otherwise it compiles and then fails to link.
    template <typename TMessage>
    void readCreatureIdInto(TMessage* message);
    // The same holds for this template, and each message class used with it must be complete where
    // it is instantiated.
    template <typename TMessage>
    void readChannel(TMessage* message);

    // Not owned. Its position is the only record of how far a message has been read.
    orvan::shared::TIODeviceReader& m_Reader;
    // Also not owned; coordinates are decoded through it.
    TProtocolReader& m_ProtocolReader;
    // A copy, so it cannot dangle, and it stays the same for the life of this object. A different
    // object set needs a new body reader.
    orvan::appearances::TObjectTypeCategories m_Categories;
    // Carried from one message to the next. The start value merely gives slices a position before
    // a full map has been read.
    orvan::worldmap::TWorldMapCoordinate m_MapPosition{10, 8, 7};
    // The text is neither copied nor owned, so it must stay alive as long as a warning can still
    // use it; a string literal does. Set it before each body, or a warning names the previous
    // kind.
    const char* m_pKind = "";
};

} // namespace orvan::protocol
