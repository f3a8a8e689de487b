// The body and element readers behind the server message translator. Kept
// out of the translator's public header because it pulls in the generated
// message classes. Each reader takes values from the typed reader in wire
// order and sets them on the message it is handed; a short body throws the
// typed reader's std::runtime_error with the fields read so far left set.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "worldmap/worldmapcuboid.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_store.pb.h"

#include <QLoggingCategory>

#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcServerTranslator)

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::protocol {

class TProtocolReader;

namespace pp = ::orvan::protobuf::protocol;

class TServerMessageBodyReader
{
public:
    TServerMessageBodyReader(orvan::shared::TIODeviceReader& reader, TProtocolReader& protocolReader,
                             const orvan::appearances::TObjectTypeCategories& categories);

    // The kind named in logs of values that do not fit their field.
    void setMessageKind(const char* kind) { m_pKind = kind; }
    const char* messageKind() const { return m_pKind; }

    const orvan::worldmap::TWorldMapCoordinate& currentMapPosition() const { return m_MapPosition; }
    const orvan::appearances::TObjectTypeCategories& categories() const { return m_Categories; }

    // --- Element readers ---
    void readCoordinate(pp::Coordinate* coordinate, quint16 x = 0xFFFF);
    void readAppearanceInstance(pp::AppearanceInstance* instance, quint16 typeId = 0);
    void readObjectDetails(pp::AppearanceInstance* instance);
    void readCreatureData(pp::CreatureData* creature, quint16 marker);
    void readOutfit(pp::Outfit* outfit, bool withColours, bool withAddons, bool withObjectLook);
    bool readOutfitColour(pp::OutfitColor* colour);
    void readStoreOpenParameters(pp::StoreOpenParameters* parameters);
    void readStoreVisualisation(pp::StoreVisualisation* visualisation);
    void readBossSlotData(pp::BossSlotData* slot);
    void readAppearanceTypeUpgradeable(pp::AppearanceTypeUpgradeable* object);
    void readMarketOfferId(pp::MarketOfferID* offerId);
    void readCreatureIcons(pp::CreatureData* creature);
    // Returns the field's skip count (0 when it has none).
    quint32 readMapField(pp::MapField* field);
    void readMapArea(pp::MapArea* area, const orvan::worldmap::TWorldMapCuboid& cuboid);

    // --- Login and connection ---
    void read(pp::GameserverMessageReadyForSecondaryConnection* message);
    void read(pp::GameserverMessageLoginError* message);
    void read(pp::GameserverMessageLoginAdvice* message);
    void read(pp::GameserverMessageLoginWait* message);
    void read(pp::GameserverMessageLoginChallenge* message);
    void read(pp::GameserverMessageDead* message);
    void read(pp::GameserverMessageWait* message);
    void read(pp::GameserverMessageStoreButtonIndicators* message);
    void read(pp::GameserverMessageSpecialContainersAvailable* message);
    void read(pp::GameserverMessageItemWasted* message);
    void read(pp::GameserverMessageMonsterCyclopediaNewDetails* message);
    void read(pp::GameserverMessageBosstiaryHighlight* message);

    // --- Session start, speech, status messages and short notices ---
    void read(pp::GameserverMessageSessionDumpStart* message);
    void read(pp::GameserverMessageLoginSuccess* message);
    void read(pp::GameserverMessageSessionEndInformation* message);
    void read(pp::GameserverMessageBugReportsAllowed* message);
    void read(pp::GameserverMessageCloseContainer* message);
    void read(pp::GameserverMessageScreenshotEvent* message);
    void read(pp::GameserverMessageDeleteInventory* message);
    void read(pp::GameserverMessageTalk* message);
    void read(pp::GameserverMessageMessage* message);
    void read(pp::GameserverMessageBossTracking* message);
    void read(pp::GameserverMessageGemAtelierGemRevealed* message);
    void read(pp::GameserverMessageTutorialHint* message);
    void read(pp::GameserverMessageStoreError* message);
    void read(pp::GameserverMessageShowMessageDialog* message);
    void read(pp::GameserverMessageStoreSuccess* message);

    // --- Map, effects and world light ---
    void read(pp::GameserverMessageFullMap* message);
    void read(pp::GameserverMessageTopRow* message);
    void read(pp::GameserverMessageRightColumn* message);
    void read(pp::GameserverMessageBottomRow* message);
    void read(pp::GameserverMessageLeftColumn* message);
    void read(pp::GameserverMessageTopFloor* message);
    void read(pp::GameserverMessageBottomFloor* message);
    void read(pp::GameserverMessageFieldData* message);
    void read(pp::GameserverMessageCreateOnMap* message);
    void read(pp::GameserverMessageChangeOnMap* message);
    void read(pp::GameserverMessageDeleteOnMap* message);
    void read(pp::GameserverMessageMoveCreature* message);
    void read(pp::GameserverMessageGraphicalEffects* message);
    void read(pp::GameserverMessageRemoveGraphicalEffect* message);
    void read(pp::GameserverMessageAmbientLight* message);
    void read(pp::GameserverMessageOrvanTime* message);

    // --- Creature updates and current player data ---
    void read(pp::GameserverMessageCreatureUpdate* message);
    void read(pp::GameserverMessageCreatureHealth* message);
    void read(pp::GameserverMessageCreatureOutfit* message);
    void read(pp::GameserverMessageCreatureSpeed* message);
    void read(pp::GameserverMessageCreatureSkull* message);
    void read(pp::GameserverMessageCreatureParty* message);
    void read(pp::GameserverMessageCreatureUnpass* message);
    void read(pp::GameserverMessageCreatureMarks* message);
    void read(pp::GameserverMessagePlayerDataCurrent* message);
    void read(pp::GameserverMessageSnapBack* message);
    void read(pp::GameserverMessagePvpSituations* message);

    // --- Character state and creatures ---
    void read(pp::GameserverMessageCreatureData* message);
    void read(pp::GameserverMessageCreatureLight* message);
    void read(pp::GameserverMessageCreatureType* message);
    void read(pp::GameserverMessageSwitchPreset* message);
    void read(pp::GameserverMessageClearTarget* message);
    void read(pp::GameserverMessageMultiUseDelay* message);
    void read(pp::GameserverMessagePremiumTrigger* message);
    void read(pp::GameserverMessagePlayerDataBasic* message);
    void read(pp::GameserverMessagePlayerSkills* message);
    void read(pp::GameserverMessagePlayerState* message);
    void read(pp::GameserverMessageSpellDelay* message);
    void read(pp::GameserverMessageSpellGroupDelay* message);
    void read(pp::GameserverMessageSetTactics* message);
    void read(pp::GameserverMessageXpChanged* message);
    void read(pp::GameserverMessageUnjustifiedPoints* message);
    void read(pp::GameserverMessagePassiveAbilityData* message);
    void read(pp::GameserverMessageSpellDataModification* message);

    // --- Chat channels, texts, dialogs, news, reports and sound ---
    void read(pp::GameserverMessageChannels* message);
    void read(pp::GameserverMessageOpenChannel* message);
    void read(pp::GameserverMessageOpenOwnChannel* message);
    void read(pp::GameserverMessagePrivateChannel* message);
    void read(pp::GameserverMessageEditGuildMessage* message);
    void read(pp::GameserverMessageCloseChannel* message);
    void read(pp::GameserverMessageChannelEvent* message);
    void read(pp::GameserverMessageEditText* message);
    void read(pp::GameserverMessageEditList* message);
    void read(pp::GameserverMessageShowGameNews* message);
    void read(pp::GameserverMessageTextForReport* message);
    void read(pp::GameserverMessageShowModalDialog* message);
    void read(pp::GameserverMessageSoundTrigger* message);

    // --- Containers, inventory and depot ---
    void read(pp::GameserverMessageStash* message);
    void read(pp::GameserverMessageContainer* message);
    void read(pp::GameserverMessageCreateInContainer* message);
    void read(pp::GameserverMessageChangeInContainer* message);
    void read(pp::GameserverMessageDeleteInContainer* message);
    void read(pp::GameserverMessageSetInventory* message);
    void read(pp::GameserverMessageDepotSearchResult* message);
    void read(pp::GameserverMessageDepotSearchDetailList* message);
    void read(pp::GameserverMessageUpdateManagedContainers* message);
    void read(pp::GameserverMessageObjectInfo* message);
    void read(pp::GameserverMessagePlayerInventory* message);

    // --- NPC trade, player trade, character trade and market ---
    void read(pp::GameserverMessageNPCOffer* message);
    void read(pp::GameserverMessagePlayerGoods* message);
    void read(pp::GameserverMessageOwnOffer* message);
    void read(pp::GameserverMessageCounterOffer* message);
    void read(pp::GameserverMessageCharacterTradeConfiguration* message);
    void read(pp::GameserverMessageMarketEnter* message);
    void read(pp::GameserverMessageMarketDetail* message);
    void read(pp::GameserverMessageMarketBrowse* message);

    // --- Store, balances and transactions ---
    void read(pp::GameserverMessageSetStoreButtonDeeplink* message);
    void read(pp::GameserverMessageTransactionDetails* message);
    void read(pp::GameserverMessageCreditBalance* message);
    void read(pp::GameserverMessageRequestPurchaseData* message);
    void read(pp::GameserverMessageOfferDescription* message);
    void read(pp::GameserverMessageResourceBalance* message);
    void read(pp::GameserverMessageUpdatingShopBalance* message);
    void read(pp::GameserverMessageStoreCategories* message);
    void read(pp::GameserverMessageStoreOffers* message);
    void read(pp::GameserverMessageTransactionHistory* message);

    // --- Bestiary, bosstiary, boss slots and inspection ---
    void read(pp::GameserverMessageBosstiaryStaticData* message);
    void read(pp::GameserverMessageBossSlots* message);
    void read(pp::GameserverMessageBosstiary* message);
    void read(pp::GameserverMessageInspectionList* message);
    void read(pp::GameserverMessageInspectionState* message);
    void read(pp::GameserverMessageBestiaryTracker* message);
    void read(pp::GameserverMessageMonsterCyclopedia* message);
    void read(pp::GameserverMessageMonsterCyclopediaMonsters* message);
    void read(pp::GameserverMessageMonsterCyclopediaRace* message);
    void read(pp::GameserverMessageMonsterCyclopediaBonusEffects* message);

    // --- Cyclopedia character information, map and houses ---
    void read(pp::GameserverMessageCyclopediaCharacterInfo* message);
    void read(pp::GameserverMessageCyclopediaMapData* message);
    void read(pp::GameserverMessageCyclopediaStaticHouseData* message);
    void read(pp::GameserverMessageCyclopediaCurrentHouseData* message);
    void read(pp::GameserverMessageCyclopediaHouseActionResult* message);

    // --- Prey, hunting tasks, imbuing and daily rewards ---
    void read(pp::GameserverMessageImbuementDurations* message);
    void read(pp::GameserverMessageRestingAreaState* message);
    void read(pp::GameserverMessagePreyHuntingTaskBaseData* message);
    void read(pp::GameserverMessagePreyHuntingTaskData* message);
    void read(pp::GameserverMessageDailyRewardCollectionState* message);
    void read(pp::GameserverMessageOpenRewardWall* message);
    void read(pp::GameserverMessageDailyRewardBasic* message);
    void read(pp::GameserverMessageDailyRewardHistory* message);
    void read(pp::GameserverMessagePreyTimeLeft* message);
    void read(pp::GameserverMessagePreyData* message);
    void read(pp::GameserverMessagePreyPrices* message);
    void read(pp::GameserverMessageImbuingDialogRefresh* message);

    // --- Outfits, podiums, blessings, quests, exiva options and hirelings ---
    void read(pp::GameserverMessageBlessingsDialog* message);
    void read(pp::GameserverMessageBlessings* message);
    void read(pp::GameserverMessageOutfitMemorial* message);
    void read(pp::GameserverMessageConfigureCreaturePodium* message);
    void read(pp::GameserverMessageOutfit* message);
    void read(pp::GameserverMessageUpdateExivaOptions* message);
    void read(pp::GameserverMessageTrackQuestflags* message);
    void read(pp::GameserverMessageHirelingNameChange* message);
    void read(pp::GameserverMessageQuestLog* message);
    void read(pp::GameserverMessageQuestLine* message);

    // --- Friends, VIP list, team finder and highscores ---
    void read(pp::GameserverMessageTeamFinderTeamLeader* message);
    void read(pp::GameserverMessageTeamFinderTeamMember* message);
    void read(pp::GameserverMessageFriendSystemData* message);
    void read(pp::GameserverMessageHighscores* message);
    void read(pp::GameserverMessageBuddyData* message);
    void read(pp::GameserverMessageBuddyStatusChange* message);
    void read(pp::GameserverMessageBuddyGroupData* message);

    // --- Skill wheel and exaltation forge ---
    void read(pp::GameserverMessageSkillWheel* message);
    void read(pp::GameserverMessageExaltationBaseData* message);
    void read(pp::GameserverMessageExaltationDialogRefresh* message);
    void read(pp::GameserverMessageExaltationHistory* message);
    void read(pp::GameserverMessageExaltationResult* message);

    // --- Hunting analysers and trackers ---
    void read(pp::GameserverMessagePartyHuntAnalyser* message);
    void read(pp::GameserverMessageImpactTracking* message);
    void read(pp::GameserverMessageMarketStatistics* message);
    void read(pp::GameserverMessageItemLooted* message);
    void read(pp::GameserverMessageKillTracking* message);

    // --- Client requests of recorded sessions ---
    void read(pp::GameclientMessageTalk* message);
    void read(pp::GameclientMessageMarketBrowse* message);
    void read(pp::GameclientMessageMarketCreate* message);
    void read(pp::GameclientMessageMarketCancel* message);
    void read(pp::GameclientMessageMarketAccept* message);

    // --- Primitive reads (public for the frame) ---
    quint8 u8();
    quint16 u16();
    quint32 u32();
    quint64 u64();
    qint8 s8();
    qint16 s16();
    qint32 s32();
    qint64 s64();
    bool boolean();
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
        if (value > 0x7FFFFFFF || !isValid(static_cast<int>(value))) {
            logInvalidEnumValue(field, value);
            return false;
        }
        (message->*setter)(static_cast<TEnum>(value));
        return true;
    }

    void logInvalidEnumValue(const char* field, quint64 value) const;

private:
    void readColumnOrRowArea(pp::MapArea* area, const orvan::worldmap::TWorldMapCoordinate& move,
                             orvan::worldmap::TWorldMapCuboid (*areaOf)(const orvan::worldmap::TWorldMapCoordinate&));
    template <typename TMessage>
    void readCreatureIdInto(TMessage* message);
    template <typename TMessage>
    void readChannel(TMessage* message);

    orvan::shared::TIODeviceReader& m_Reader;
    TProtocolReader& m_ProtocolReader;
    orvan::appearances::TObjectTypeCategories m_Categories;
    orvan::worldmap::TWorldMapCoordinate m_MapPosition{10, 8, 7};
    const char* m_pKind = "";
};

} // namespace orvan::protocol
