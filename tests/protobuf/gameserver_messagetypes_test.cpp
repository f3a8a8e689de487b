// Every server message kind against the registered body extensions: each kind
// with a body has exactly one extension under its own number holding that body
// class, the kinds without a body have none, and 300 holds the unknown body.

#include <gtest/gtest.h>

#include <google/protobuf/extension_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <map>
#include <set>
#include <string>

#include "protobuf/protocol/gameserver.pb.h"

namespace pp = orvan::protobuf::protocol;
namespace pbi = google::protobuf::internal;

namespace {

// One row ties a kind's number to two names, because the enumerator and the body class do not
// always match: RIGHTROW goes with RightColumn, AMBIENTE with AmbientLight and SHOWRESULTDIALOG
// with ShowMessageDialog. Neither name can be derived from the other.
struct ServerKind
{
    // Serves both as the enumerator's number and as the field number of the body extension, so
    // kind 143 has its body in field 143.
    int value;
    const char* name;      // after "GAMESERVER_MESSAGE_TYPE_"
    // Null in the rows 0, 1 and 2 only. It must be tested before use, since building a std::string
    // from a null pointer is undefined.
    const char* bodyClass; // after "GameserverMessage"; nullptr: no body
};

// The message kinds as the protocol lists them, names letter for letter.
const ServerKind kServerKinds[] = {
    {0, "UNKNOWN", nullptr},
    {1, "KEYFRAMEBEGIN", nullptr},
    {2, "KEYFRAMEEND", nullptr},
    {3, "CREATUREDATA", "CreatureData"},
    {4, "SESSIONDUMPSTART", "SessionDumpStart"},
    {10, "PENDINGSTATEENTERED", "PendingStateEntered"},
    {11, "READYFORSECONDARYCONNECTION", "ReadyForSecondaryConnection"},
    {15, "WORLDENTERED", "WorldEntered"},
    {20, "LOGINERROR", "LoginError"},
    {21, "LOGINADVICE", "LoginAdvice"},
    {22, "LOGINWAIT", "LoginWait"},
    {23, "LOGINSUCCESS", "LoginSuccess"},
    {24, "SESSIONENDINFORMATION", "SessionEndInformation"},
    {25, "STOREBUTTONINDICATORS", "StoreButtonIndicators"},
    {26, "BUGREPORTSALLOWED", "BugReportsAllowed"},
    {29, "PING", "Ping"},
    {30, "PINGBACK", "PingBack"},
    {31, "LOGINCHALLENGE", "LoginChallenge"},
    {40, "DEAD", "Dead"},
    {41, "STASH", "Stash"},
    {42, "SPECIALCONTAINERSAVAILABLE", "SpecialContainersAvailable"},
    {43, "PARTYHUNTANALYSER", "PartyHuntAnalyser"},
    {44, "TEAMFINDERTEAMLEADER", "TeamFinderTeamLeader"},
    {45, "TEAMFINDERTEAMMEMBER", "TeamFinderTeamMember"},
    {93, "IMBUEMENTDURATIONS", "ImbuementDurations"},
    {94, "PASSIVEABILITYDATA", "PassiveAbilityData"},
    {95, "SKILLWHEEL", "SkillWheel"},
    {96, "SPELLDATAMODIFICATION", "SpellDataModification"},
    {97, "BOSSTIARYSTATICDATA", "BosstiaryStaticData"},
    {98, "BOSSSLOTS", "BossSlots"},
    {100, "FULLMAP", "FullMap"},
    {101, "TOPROW", "TopRow"},
    {102, "RIGHTROW", "RightColumn"},
    {103, "BOTTOMROW", "BottomRow"},
    {104, "LEFTROW", "LeftColumn"},
    {105, "FIELDDATA", "FieldData"},
    {106, "CREATEONMAP", "CreateOnMap"},
    {107, "CHANGEONMAP", "ChangeOnMap"},
    {108, "DELETEONMAP", "DeleteOnMap"},
    {109, "MOVECREATURE", "MoveCreature"},
    {110, "CONTAINER", "Container"},
    {111, "CLOSECONTAINER", "CloseContainer"},
    {112, "CREATEINCONTAINER", "CreateInContainer"},
    {113, "CHANGEINCONTAINER", "ChangeInContainer"},
    {114, "DELETEINCONTAINER", "DeleteInContainer"},
    {115, "BOSSTIARY", "Bosstiary"},
    {116, "FRIENDSYSTEMDATA", "FriendSystemData"},
    {117, "SCREENSHOTEVENT", "ScreenshotEvent"},
    {118, "INSPECTIONLIST", "InspectionList"},
    {119, "INSPECTIONSTATE", "InspectionState"},
    {120, "SETINVENTORY", "SetInventory"},
    {121, "DELETEINVENTORY", "DeleteInventory"},
    {122, "NPCOFFER", "NPCOffer"},
    {123, "PLAYERGOODS", "PlayerGoods"},
    {124, "CLOSENPCTRADE", "CloseNPCTrade"},
    {125, "OWNOFFER", "OwnOffer"},
    {126, "COUNTEROFFER", "CounterOffer"},
    {127, "CLOSETRADE", "CloseTrade"},
    {128, "CHARACTER_TRADE_CONFIGURATION", "CharacterTradeConfiguration"},
    {129, "TEXTFORREPORT", "TextForReport"},
    {130, "AMBIENTE", "AmbientLight"},
    {131, "GRAPHICALEFFECTS", "GraphicalEffects"},
    {132, "REMOVEGRAPHICALEFFECT", "RemoveGraphicalEffect"},
    {133, "SOUNDTRIGGER", "SoundTrigger"},
    {134, "EXALTATIONBASEDATA", "ExaltationBaseData"},
    {135, "EXALTATIONDIALOGREFRESH", "ExaltationDialogRefresh"},
    {136, "EXALTATIONHISTORY", "ExaltationHistory"},
    {137, "CLOSEEXALTATIONDIALOG", "CloseExaltationDialog"},
    {138, "EXALTATIONRESULT", "ExaltationResult"},
    {139, "CREATUREUPDATE", "CreatureUpdate"},
    {140, "CREATUREHEALTH", "CreatureHealth"},
    {141, "CREATURELIGHT", "CreatureLight"},
    {142, "CREATUREOUTFIT", "CreatureOutfit"},
    {143, "CREATURESPEED", "CreatureSpeed"},
    {144, "CREATURESKULL", "CreatureSkull"},
    {145, "CREATUREPARTY", "CreatureParty"},
    {146, "CREATUREUNPASS", "CreatureUnpass"},
    {147, "CREATUREMARKS", "CreatureMarks"},
    {148, "DEPOTSEARCHRESULT", "DepotSearchResult"},
    {149, "CREATURETYPE", "CreatureType"},
    {150, "EDITTEXT", "EditText"},
    {151, "EDITLIST", "EditList"},
    {152, "SHOWGAMENEWS", "ShowGameNews"},
    {153, "DEPOTSEARCHDETAILLIST", "DepotSearchDetailList"},
    {154, "CLOSEDEPOTSEARCH", "CloseDepotSearch"},
    {155, "BLESSINGSDIALOG", "BlessingsDialog"},
    {156, "BLESSINGS", "Blessings"},
    {157, "SWITCHPRESET", "SwitchPreset"},
    {158, "PREMIUMTRIGGER", "PremiumTrigger"},
    {159, "PLAYERDATABASIC", "PlayerDataBasic"},
    {160, "PLAYERDATACURRENT", "PlayerDataCurrent"},
    {161, "PLAYERSKILLS", "PlayerSkills"},
    {162, "PLAYERSTATE", "PlayerState"},
    {163, "CLEARTARGET", "ClearTarget"},
    {164, "SPELLDELAY", "SpellDelay"},
    {165, "SPELLGROUPDELAY", "SpellGroupDelay"},
    {166, "MULTIUSEDELAY", "MultiUseDelay"},
    {167, "SETTACTICS", "SetTactics"},
    {168, "SETSTOREBUTTONDEEPLINK", "SetStoreButtonDeeplink"},
    {169, "RESTINGAREASTATE", "RestingAreaState"},
    {170, "TALK", "Talk"},
    {171, "CHANNELS", "Channels"},
    {172, "OPENCHANNEL", "OpenChannel"},
    {173, "PRIVATECHANNEL", "PrivateChannel"},
    {174, "EDITGUILDMESSAGE", "EditGuildMessage"},
    {175, "XPCHANGED", "XpChanged"},
    {176, "OUTFITMEMORIAL", "OutfitMemorial"},
    {177, "HIGHSCORES", "Highscores"},
    {178, "OPENOWNCHANNEL", "OpenOwnChannel"},
    {179, "CLOSECHANNEL", "CloseChannel"},
    {180, "MESSAGE", "Message"},
    {181, "SNAPBACK", "SnapBack"},
    {182, "WAIT", "Wait"},
    {183, "UNJUSTIFIEDPOINTS", "UnjustifiedPoints"},
    {184, "PvpSITUATIONS", "PvpSituations"},
    {185, "BESTIARYTRACKER", "BestiaryTracker"},
    {186, "PREY_HUNTING_TASKS_BASE_DATA", "PreyHuntingTaskBaseData"},
    {187, "PREY_HUNTING_TASK_DATA", "PreyHuntingTaskData"},
    {188, "STOP", "Stop"},
    {189, "BOSSTRACKING", "BossTracking"},
    {190, "TOPFLOOR", "TopFloor"},
    {191, "BOTTOMFLOOR", "BottomFloor"},
    {192, "UPDATE_MANAGED_CONTAINERS", "UpdateManagedContainers"},
    {194, "CONFIGURECREATUREPODIUM", "ConfigureCreaturePodium"},
    {195, "CYCLOPEDIAHOUSEACTIONRESULT", "CyclopediaHouseActionResult"},
    {197, "GEMATELIERGEMREVEALED", "GemAtelierGemRevealed"},
    {198, "CYCLOPEDIASTATICHOUSEDATA", "CyclopediaStaticHouseData"},
    {199, "CYCLOPEDIACURRENTHOUSEDATA", "CyclopediaCurrentHouseData"},
    {200, "OUTFIT", "Outfit"},
    {201, "EXIVASUPPRESSED", "ExivaSuppressed"},
    {202, "UPDATEEXIVAOPTIONS", "UpdateExivaOptions"},
    {203, "TRANSACTIONDETAILS", "TransactionDetails"},
    {204, "IMPACTTRACKING", "ImpactTracking"},
    {205, "MARKETSTATISTICS", "MarketStatistics"},
    {206, "ITEMWASTED", "ItemWasted"},
    {207, "ITEMLOOTED", "ItemLooted"},
    {208, "TRACK_QUESTFLAGS", "TrackQuestflags"},
    {209, "KILLTRACKING", "KillTracking"},
    {210, "BUDDYDATA", "BuddyData"},
    {211, "BUDDYSTATUSCHANGE", "BuddyStatusChange"},
    {212, "BUDDYGROUPDATA", "BuddyGroupData"},
    {213, "MONSTERCYCLOPEDIA", "MonsterCyclopedia"},
    {214, "MONSTERCYCLOPEDIA_MONSTERS", "MonsterCyclopediaMonsters"},
    {215, "MONSTERCYCLOPEDIA_RACE", "MonsterCyclopediaRace"},
    {216, "MONSTERCYCLOPEDIA_BONUSEFFECTS", "MonsterCyclopediaBonusEffects"},
    {217, "MONSTERCYCLOPEDIA_NEWDETAILS", "MonsterCyclopediaNewDetails"},
    {218, "CYCLOPEDIACHARACTERINFO", "CyclopediaCharacterInfo"},
    {219, "HIRELING_NAMECHANGE", "HirelingNameChange"},
    {220, "TUTORIALHINT", "TutorialHint"},
    {221, "CYCLOPEDIAMAPDATA", "CyclopediaMapData"},
    {222, "AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE", "DailyRewardCollectionState"},
    {223, "CREDITBALANCE", "CreditBalance"},
    {224, "STOREERROR", "StoreError"},
    {225, "REQUESTPURCHASEDATA", "RequestPurchaseData"},
    {226, "OPENREWARDWALL", "OpenRewardWall"},
    {227, "CLOSEREWARDWALL", "CloseRewardWall"},
    {228, "DAILYREWARDBASIC", "DailyRewardBasic"},
    {229, "DAILYREWARDHISTORY", "DailyRewardHistory"},
    {230, "BOSSTIARYHIGHLIGHT", "BosstiaryHighlight"},
    {231, "PREYTIMELEFT", "PreyTimeLeft"},
    {232, "PREYDATA", "PreyData"},
    {233, "PREYPRICES", "PreyPrices"},
    {234, "OFFERDESCRIPTION", "OfferDescription"},
    {235, "IMBUINGDIALOGREFRESH", "ImbuingDialogRefresh"},
    {236, "CLOSEIMBUINGDIALOG", "CloseImbuingDialog"},
    {237, "SHOWRESULTDIALOG", "ShowMessageDialog"},
    {238, "RESOURCEBALANCE", "ResourceBalance"},
    {239, "ORVANTIME", "OrvanTime"},
    {240, "QUESTLOG", "QuestLog"},
    {241, "QUESTLINE", "QuestLine"},
    {242, "UPDATINGSHOPBALANCE", "UpdatingShopBalance"},
    {243, "CHANNELEVENT", "ChannelEvent"},
    {244, "OBJECTINFO", "ObjectInfo"},
    {245, "PLAYERINVENTORY", "PlayerInventory"},
    {246, "MARKETENTER", "MarketEnter"},
    {247, "MARKETLEAVE", "MarketLeave"},
    {248, "MARKETDETAIL", "MarketDetail"},
    {249, "MARKETBROWSE", "MarketBrowse"},
    {250, "SHOWMODALDIALOG", "ShowModalDialog"},
    {251, "STORECATEGORIES", "StoreCategories"},
    {252, "STOREOFFERS", "StoreOffers"},
    {253, "TRANSACTIONHISTORY", "TransactionHistory"},
    {254, "STORESUCCESS", "StoreSuccess"},
};

// Lies above the highest kind, 254, so the shared unknown body cannot collide with the number of a
// kind's own body.
constexpr int kUnknownBodyNumber = 300;
// Used here only to set how far the extension scan reaches.
constexpr int kMetaDataNumber = 1000;

// Builds the picture of what is really registered by probing each field number in turn,
// independently of the table, so that extensions missing from the table show up as well. The
// result is keyed by field number.
std::map<int, pbi::ExtensionInfo> registeredServerExtensions()
{
    std::map<int, pbi::ExtensionInfo> found;
    // The finder looks up extensions by the message type they extend, identified by its default
    // instance. It belongs to protobuf's internal namespace, so a library upgrade may require
    // changes here.
    pbi::GeneratedExtensionFinder finder(&pp::GameserverMessage::default_instance());
    // Runs from 1 to 2000, which covers the kinds up to 254, the unknown body at 300 and a wide
    // margin past the metadata at 1000. An extension numbered higher would need a larger bound.
    for (int number = 1; number <= 2 * kMetaDataNumber; ++number) {
        // Declared inside the loop so that each lookup starts from a fresh record and carries
        // nothing over from the previous number.
        pbi::ExtensionInfo info;
        if (finder.Find(number, &info)) {
            found.emplace(number, info);
        }
    }
    return found;
}

// Checks one registration: that it extends the envelope, is a single embedded message, and creates
// the expected class. It returns void because it uses a fatal assertion, which leaves only this
// function, so the caller goes on with the next kind.
void expectMessageExtension(const pbi::ExtensionInfo& info, int number, const std::string& bodyClass)
{
    SCOPED_TRACE("extension " + std::to_string(number));
    EXPECT_EQ(info.number, number);
    // Comparing addresses is enough, as a generated message type has exactly one default instance.
    EXPECT_EQ(info.message, &pp::GameserverMessage::default_instance());
    // Distinguishes a length-delimited message from a group, which has a different wire type and
    // would change the body's tag.
    EXPECT_EQ(info.type, pbi::WireFormatLite::TYPE_MESSAGE);
    EXPECT_FALSE(info.is_repeated);
    EXPECT_FALSE(info.is_packed);
    EXPECT_EQ(info.lazy_eager_verify_func, nullptr);
    // Fatal because the next line dereferences the prototype.
    ASSERT_NE(info.message_info.prototype, nullptr);
    // The prototype is the object from which a parser creates the body, so its type name shows
    // which class a receiver gets. For kind 102 the name must end in GameserverMessageRightColumn.
    EXPECT_EQ(info.message_info.prototype->GetTypeName(), "orvan.protobuf.protocol.GameserverMessage" + bodyClass);
}

} // namespace

// Compares in both directions: the rows are looked up in the enumeration by number and by name,
// then a range of numbers is checked for enumerators that the table lacks.
TEST(GameserverMessageTypes, EnumerationHoldsExactlyTheListedKindsWithTheirNames)
{
    std::set<int> listed;
    for (const ServerKind& kind : kServerKinds) {
        listed.insert(kind.value);
        SCOPED_TRACE(kind.value);
        // Comes before the cast and the name lookup, because an invalid number has no enumerator
        // and its name would be empty.
        ASSERT_TRUE(pp::EGameserverMessageType_IsValid(kind.value));
        EXPECT_EQ(pp::EGameserverMessageType_Name(static_cast<pp::EGameserverMessageType>(kind.value)),
                  std::string("GAMESERVER_MESSAGE_TYPE_") + kind.name);
        pp::EGameserverMessageType parsed{};
        // The reverse lookup, from text to number. It matches case exactly, so the mixed case in
        // PvpSITUATIONS matters.
        ASSERT_TRUE(pp::EGameserverMessageType_Parse(std::string("GAMESERVER_MESSAGE_TYPE_") + kind.name, &parsed));
        EXPECT_EQ(parsed, kind.value);
    }
    // A set ignores repeats, so two rows with the same number would lower this count. Adding a
    // kind means raising it by one.
    EXPECT_EQ(listed.size(), 183u);
    // Catches enumerators without a row. The gaps count too: 193 and 196 are not in the table and
    // must be invalid, as must -1 and everything from 255 to 1024.
    for (int value = -1; value <= 1024; ++value) {
        EXPECT_EQ(pp::EGameserverMessageType_IsValid(value), listed.count(value) == 1) << value;
    }
    EXPECT_EQ(pp::EGameserverMessageType_MIN, 0);
    // Together with the minimum this closes the range: no enumerator can lie outside 0 to 254,
    // even beyond the numbers tried in the loop.
    EXPECT_EQ(pp::EGameserverMessageType_MAX, 254);
    // The first value is the default of an envelope's type.
    EXPECT_EQ(pp::GameserverMessage::default_instance().type(), pp::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
}

TEST(GameserverMessageTypes, EveryKindWithABodyHasItsOwnExtensionAndNoOtherNumberHasOne)
{
    const std::map<int, pbi::ExtensionInfo> registered = registeredServerExtensions();

    // Starts with 300 because the unknown body belongs to no single kind and so has no row in the
    // table.
    std::set<int> expected{kUnknownBodyNumber};
    for (const ServerKind& kind : kServerKinds) {
        if (kind.bodyClass == nullptr) {
            // These kinds travel with the unknown body instead, so an extension under their own
            // number would be a second place for the same data.
            EXPECT_EQ(registered.count(kind.value), 0u) << "kind without body has an extension: " << kind.value;
            continue;
        }
        // Inserted before the lookup, so a missing extension also shows up as a difference in the
        // final set comparison.
        expected.insert(kind.value);
        const auto it = registered.find(kind.value);
        if (it == registered.end()) {
            // Records the failure and moves on, so one run reports all missing kinds. The iterator
            // must not be used after this point, as it is the end of the map.
            ADD_FAILURE() << "no extension for kind " << kind.value << " (" << kind.name << ")";
            continue;
        }
        expectMessageExtension(it->second, kind.value, kind.bodyClass);
    }

    // Fatal, because at() below throws when the key is missing.
    ASSERT_EQ(registered.count(kUnknownBodyNumber), 1u);
    expectMessageExtension(registered.at(kUnknownBodyNumber), kUnknownBodyNumber, "Unknown");

    std::set<int> actual;
    for (const auto& entry : registered) {
        actual.insert(entry.first);
    }
    // Set equality works both ways: it fails for a listed body without an extension and for an
    // extension, at any scanned number, that no row accounts for.
    EXPECT_EQ(actual, expected);
    // 183 kinds less the 3 without a body, plus the unknown body, make 181. A new kind with a body
    // raises this number and the 183 above together.
    EXPECT_EQ(registered.size(), 181u);
}
