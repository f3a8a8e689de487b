// What a session is made of, row by row, against the complete tables of its
// construction, phases, message routing, game-action routing and frame
// steps. Each table lists every row with a mark: built rows must have been
// made, in order; open rows (areas not built yet) must not.
#include "testsession.h"

#include "analysers/huntinganalyser.h"
#include "gamesession/gamesessionrows.h"

#include "input/gameaction.h"
#include "input/gameactionrouter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace orvan::game {
namespace {

// The two marks a row can carry, named so that a table reads as a list of states and not of bare
// true and false. Inside these namespaces the plain word open finds this constant first, not a
// function of that name from a system header.
constexpr bool built = true;
constexpr bool open = false;

// One row that a session is expected to record, or expected not to. The label is compared as text,
// byte for byte, with the one the session gives, so the arrow, the spaces and the brackets in a
// label count as much as the class names do.
struct TExpectedRow
{
    // Held as a string and not as a pointer to a literal, because the routing tables put their
    // labels together at run time.
    std::string m_Label;
    bool m_Built;
};

using TTable = std::vector<TExpectedRow>;

// Reduces a table to what the session must have made: open rows drop out and the others keep their
// order. The tests compare the result with the session's whole list, so a built row that was not
// made, an open row that was, a duplicate and a swapped pair each make the comparison fail.
std::vector<std::string> builtLabels(const TTable& table)
{
    std::vector<std::string> labels;
    for (const auto& row : table) {
        if (row.m_Built)
            labels.push_back(row.m_Label);
    }
    return labels;
}

// Fetches the labels the session recorded for one list, in the order it gives them. They are
// turned into strings because comparing vectors of char pointers would compare addresses, and two
// equal labels need not share one.
std::vector<std::string> madeLabels(const TGameSessionBase& session, ESessionRowList list)
{
    std::vector<std::string> labels;
    for (const char* pLabel : session.madeRows(list))
        labels.emplace_back(pLabel);
    return labels;
}

// Makes a table from the full ordered list of names and the subset of them that is built. The
// order comes from names alone; the order of builtNames has no effect. A name found only in
// builtNames adds no row, which lets one long built list serve several shorter lists of names, as
// the protocol handlers' table does. With an empty builtNames each row comes out open.
TTable components(const std::vector<const char*>& names, const std::vector<const char*>& builtNames)
{
    TTable table;
    for (const char* pName : names) {
        // One side of the comparison is made a string so that the text is compared. Two plain char
        // pointers would be compared by address, and equal literals at different places in the
        // source may or may not share one.
        const bool isBuilt = std::find_if(builtNames.begin(), builtNames.end(), [&](const char* pBuilt) {
                                 return std::string(pBuilt) == pName;
                             }) != builtNames.end();
        table.push_back({pName, isBuilt});
    }
    return table;
}

// Turns a row from open to built in place, so a table can start from its base list and have
// finished areas marked one after another. The order of the calls does not matter, since no row
// moves. A label that no row carries changes nothing, so the spelling has to be that of the table;
// a label found twice is marked twice.
void markBuilt(TTable& table, const char* pLabel)
{
    for (TExpectedRow& row : table) {
        if (row.m_Label == pLabel)
            row.m_Built = built;
    }
}

// The rows a session has as soon as it is constructed, before initialize. The last one is a step
// and not an object: the viewport is the first thing made, but its margins stand after the router,
// at the end of the list.
TTable constructorTable()
{
    return {{"TWorldMapViewport", built}, {"TCreatureMovementSpeedCalculator", built},
            {"TWorldMapCamera", built},   {"TPlayerData", built},
            {"TQuestLogStorage", built},  {"TOutfitDialogStorage", built},
            {"TGameActionRouter", built}, {"TWorldMapViewport margins 1/2, 1/2", built}};
}

// Where the hunting analysers' rows stand among the storages.
constexpr const char* huntingAnalysersMark = "(hunting analysers)";

// The table is made in three stages: the full ordered list with the first areas marked, then
// further marks and the analysers' rows put in place of their placeholder, then the connections
// that follow the storages. Only the first list and the insertion decide the order of the
// storages. At the end no storage is left open, so the session must have made the complete list.
TTable storagesTable()
{
    TTable table = components({"TWorldMapStorage",
                               "TAmbientLightStorage",
                               "TCreatureStorage",
                               "TEffectStorage",
                               "TTextStorage",
                               "TClientChatEntryFactory",
                               "TChatChannelStorage",
                               "TContainerStorage",
                               "TStashStorage",
                               "TObjectCountStorage",
                               "TDepotSearchDetailListStorage",
                               "TObjectAppearanceInstanceInfoStorage",
                               "TVipStorage",
                               "TCooldownStorage",
                               "TUnjustifiedPointsStorage",
                               "TPreyStorage",
                               "TPreyHuntingTaskStorage",
                               "TProgressStorage",
                               "TSkillWheelStorage",
                               "TCyclopediaMapCharacterConfigurationStorage",
                               "TStatusbarStorage",
                               "TActionBarOptions",
                               "TSidebarOptions",
                               "TQuickLootBlackWhitelistStorage",
                               huntingAnalysersMark,
                               "TCharacterConfigurationManager",
                               "TMarketStorage",
                               "TNPCTradeStorage",
                               "TPlayerTradeStorage",
                               "TFriendsFriendListStorage",
                               "TFriendsAccountSearchStorage",
                               "TFriendsInviteStorage",
                               "TFriendsStorage",
                               "TStoreStorage",
                               "TImbuingStorage",
                               "TImbuementDurationsStorage",
                               "TDailyRewardStorage",
                               "TManagedContainerStorage",
                               "TPartyHuntStorage",
                               "TMonsterRaceStorage",
                               "TCyclopediaMapStorage",
                               "TMonsterBonusEffectStorage",
                               "THousesStorage",
                               "TCreatureTrackerStorage",
                               "TExivaOptionsStorage",
                               "TCharacterInfoStorage",
                               "TCharacterTradeStorage",
                               "THighscoresStorage",
                               "TTeamFinderStorage",
                               "TBossTrackerStorage",
                               "TBosstiaryStorage",
                               "TExaltationStorage",
                               "TSoundStorage",
                               "TReportingStorage"},
                              {"TWorldMapStorage", "TAmbientLightStorage", "TCreatureStorage", "TEffectStorage",
                               "TTextStorage", "TClientChatEntryFactory", "TChatChannelStorage", "TCooldownStorage"});
    // From here on areas are marked one by one or in small groups. Rows keep the place the list
    // above gave them, so a new mark can go anywhere in this function before the return, whatever
    // the position of its row.
    markBuilt(table, "TUnjustifiedPointsStorage");
    markBuilt(table, "TPreyStorage");
    markBuilt(table, "TPreyHuntingTaskStorage");
    for (const char* pPart :
         {"TProgressStorage", "TSkillWheelStorage", "TCyclopediaMapCharacterConfigurationStorage", "TStatusbarStorage",
          "TActionBarOptions", "TSidebarOptions", "TQuickLootBlackWhitelistStorage", "TCharacterConfigurationManager"})
        markBuilt(table, pPart);
    // The hunting analysers' rows come from their area's table, in its order,
    // which begins with the analysers the character configuration names.
    std::vector<std::string> labels;
    // The labels are collected separately first, so that the start of the area's table can be
    // checked before its rows are used as expectations.
    for (const cyclopedia::THuntingAnalyserKind& kind : cyclopedia::huntingAnalyserKinds())
        labels.emplace_back(kind.label);
    // These five must open the area's table, in this order. The rows inserted further down are
    // read from that same table, so without this fixed list a change of its order would change the
    // expectation along with it.
    const std::vector<std::string> named{"THuntingSessionStorage", "TDamageInputStorage", "TImpactStorage",
                                         "TGainWasteStorage", "TItemTrackingStorage"};
    // The size is tested first because this form of std::equal takes its length from named alone:
    // with fewer than five labels it would read past their end. The check is an EXPECT and not an
    // ASSERT, since an ASSERT leaves the function with a plain return, which does not compile in a
    // function that returns a table.
    EXPECT_TRUE(labels.size() >= named.size() && std::equal(named.begin(), named.end(), labels.begin()));
    const auto mark = std::find_if(table.begin(), table.end(),
                                   [](const TExpectedRow& row) { return row.m_Label == huntingAnalysersMark; });
    EXPECT_NE(mark, table.end());
    // The EXPECT above reports a lost placeholder but does not stop the function, so the end
    // iterator has to be kept away from erase here.
    if (mark != table.end()) {
        // Erasing gives back the position of the row that followed the placeholder,
        // TCharacterConfigurationManager, and inserting there puts the analysers between
        // TQuickLootBlackWhitelistStorage and that row. The older iterator mark is no longer valid
        // after the erase.
        const auto at = table.erase(mark);
        TTable analysers;
        for (const cyclopedia::THuntingAnalyserKind& kind : cyclopedia::huntingAnalyserKinds())
            analysers.push_back({kind.label, built});
        // The rows go in with a single call because an insertion can move the vector's memory.
        // Inserting them one at a time at the same position would use an iterator that the first
        // insertion had already made invalid.
        table.insert(at, analysers.begin(), analysers.end());
    }
    for (const char* pPart :
         {"TPartyHuntStorage", "TMonsterRaceStorage", "TCyclopediaMapStorage", "TMonsterBonusEffectStorage",
          "THousesStorage", "TCreatureTrackerStorage", "TCharacterInfoStorage"})
        markBuilt(table, pPart);
    for (const char* pPart : {"TBossTrackerStorage", "TBosstiaryStorage"})
        markBuilt(table, pPart);
    markBuilt(table, "TExaltationStorage");
    markBuilt(table, "TSoundStorage");
    markBuilt(table, "TManagedContainerStorage");
    for (const char* pPart : {"TImbuingStorage", "TImbuementDurationsStorage", "TDailyRewardStorage"})
        markBuilt(table, pPart);
    for (const char* pPart : {"TContainerStorage", "TStashStorage", "TObjectCountStorage",
                              "TDepotSearchDetailListStorage", "TObjectAppearanceInstanceInfoStorage"})
        markBuilt(table, pPart);
    markBuilt(table, "TReportingStorage");
    for (const char* pPart : {"TMarketStorage", "TPlayerTradeStorage", "TStoreStorage"})
        markBuilt(table, pPart);
    for (const char* pPart : {"TNPCTradeStorage", "TCharacterTradeStorage"})
        markBuilt(table, pPart);
    markBuilt(table, "TExivaOptionsStorage");
    for (const char* pPart : {"TVipStorage", "TFriendsFriendListStorage", "TFriendsAccountSearchStorage",
                              "TFriendsInviteStorage", "TFriendsStorage", "THighscoresStorage", "TTeamFinderStorage"})
        markBuilt(table, pPart);
    // The closing rows are connections and one call, not storages, and they stand after the whole
    // list of parts. Receivers of playerAdded are spread over three tables: four here, two among
    // the protocol message handlers and one at the end of the game action handlers. A receiver
    // added to that signal belongs in the table of the list that records it, at the place where it
    // is connected.
    table.push_back(
        {"TCreatureStorage::playerAdded → TGameSessionBase::onPlayerCreatureAddedToCreatureStorage", built});
    table.push_back({"TCreatureStorage::playerAdded → TTextStorage::onPlayerCreatureAddedToGameSession", built});
    table.push_back(
        {"TCreatureStorage::playerAdded → TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession", built});
    table.push_back({"TCreatureStorage::playerAdded → TCharacterConfigurationManager::onPlayerCreatureLoaded", built});
    table.push_back({"TSpellInfoStorage::clearSpellModifications", built});
    return table;
}

// The handlers do not form one unbroken run: signal connections and relays stand between them, so
// the table is put together from pieces in the order the session records them. Once it is
// complete, the sound handler is the only open row.
TTable protocolMessageHandlersTable()
{
    // Marks any list of handler names against one shared set of built handlers, so the two runs of
    // handlers below need not each repeat it. A handler whose name is not in the set comes out
    // open unless it is marked afterwards, as happens with TEffectProtocolMessageHandler.
    const auto handlers = [](std::vector<const char*> names) {
        return components(names, {"TCreatureProtocolMessageHandler",
                                  "TWorldmapProtocolMessageHandler",
                                  "TServerModalDialogProtocolMessageHandler",
                                  "TPremiumProtocolMessageHandler",
                                  "TBlessingsProtocolMessageHandler",
                                  "TScreenshotProtocolMessageHandler",
                                  "TCyclopediaProtocolMessageHandler",
                                  "TTutorialProtocolMessageHandler",
                                  "TRuleViolationProtocolMessageHandler",
                                  "TBugReportProtocolMessageHandler",
                                  "TEditTextProtocolMessageHandler",
                                  "TChatProtocolMessageHandler",
                                  "TUnjustifiedPointsProtocolMessageHandler",
                                  "TManagedContainersProtocolMessageHandler",
                                  "TGatherAllProtocolMessageHandler",
                                  "TSkillWheelProtocolMessageHandler",
                                  "TBestiaryTrackerProtocolMessageHandler",
                                  "TNewsProtocolMessageHandler",
                                  "TMarketProtocolMessageHandler",
                                  "TPlayerTradeProtocolMessageHandler",
                                  "TStoreProtocolMessageHandler",
                                  "TImbuingProtocolMessageHandler",
                                  "TDailyRewardProtocolMessageHandler",
                                  "TExaltationProtocolMessageHandler",
                                  "TPreyProtocolMessageHandler",
                                  "TQuestLogProtocolMessageHandler",
                                  "TExivaOptionsProtocolMessageHandler",
                                  "TBossBestiaryProtocolMessageHandler",
                                  "TNPCTradeProtocolMessageHandler",
                                  "TCharacterTradeProtocolMessageHandler",
                                  "TVipProtocolMessageHandler",
                                  "TFriendsProtocolMessageHandler",
                                  "THighscoresProtocolMessageHandler",
                                  "TTeamFinderProtocolMessageHandler"});
    };
    TTable table = handlers({"TCreatureProtocolMessageHandler", "TWorldmapProtocolMessageHandler",
                             "TEffectProtocolMessageHandler", "TChatProtocolMessageHandler"});
    markBuilt(table, "TEffectProtocolMessageHandler");
    // These two connections come straight after the first four handlers, when both ends of each
    // exist: TChatProtocolMessageHandler is the fourth of them, and TChatChannelStorage belongs to
    // the storages.
    table.push_back({"TCreatureStorage::playerAdded → TChatProtocolMessageHandler", built});
    table.push_back({"TCreatureStorage::playerAdded → TChatChannelStorage", built});
    table.push_back({"TPlayerProtocolMessageHandler", built});
    table.push_back({"TGameProtocolMessageHandler", built});
    // An open row documents the place in the order and takes no part in the comparison:
    // builtLabels drops it, so the expected list goes from TGameProtocolMessageHandler directly to
    // the first relay. If the session made this handler, the extra label would fail the test until
    // the mark here became built.
    table.push_back({"TSoundProtocolMessageHandler", open});
    // The sound handler (open above) comes between the handlers and their
    // relays to the session.
    for (const char* pConnection :
         {"TPlayerProtocolMessageHandler::worldEntered → worldEntered",
          "TGameProtocolMessageHandler::loginSuccess → gameLoginSuccessful",
          "TGameProtocolMessageHandler::deadMessage → deadMessage",
          "TGameProtocolMessageHandler::sessionEndInformation → sessionEndInformation",
          "TGameProtocolMessageHandler::settingHintsFromServer → onSettingHintsFromServerChanged",
          "TGameProtocolMessageHandler::worldTypeReceived → onWorldTypeReceived"})
        table.push_back({pConnection, built});
    // The container handler stands apart from the other handlers because its connection with
    // TGainWasteStorage follows it directly. That storage is one of the hunting analysers in the
    // storages' table.
    table.push_back({"TContainerProtocolMessageHandler", built});
    table.push_back({"TGainWasteStorage::requestGetObjectInfo → TContainerProtocolMessageHandler", built});
    // The remaining 31 handlers, with nothing between them. All of their names are in the shared
    // built set, so each row is expected; the order is that of this list and not of the set.
    const TTable rest = handlers({"TMarketProtocolMessageHandler",
                                  "TNPCTradeProtocolMessageHandler",
                                  "TPlayerTradeProtocolMessageHandler",
                                  "TVipProtocolMessageHandler",
                                  "TQuestLogProtocolMessageHandler",
                                  "TFriendsProtocolMessageHandler",
                                  "TServerModalDialogProtocolMessageHandler",
                                  "TRuleViolationProtocolMessageHandler",
                                  "TBugReportProtocolMessageHandler",
                                  "TEditTextProtocolMessageHandler",
                                  "TUnjustifiedPointsProtocolMessageHandler",
                                  "TStoreProtocolMessageHandler",
                                  "TNewsProtocolMessageHandler",
                                  "TPremiumProtocolMessageHandler",
                                  "TTutorialProtocolMessageHandler",
                                  "TPreyProtocolMessageHandler",
                                  "TImbuingProtocolMessageHandler",
                                  "TBlessingsProtocolMessageHandler",
                                  "TDailyRewardProtocolMessageHandler",
                                  "TCyclopediaProtocolMessageHandler",
                                  "TBestiaryTrackerProtocolMessageHandler",
                                  "TManagedContainersProtocolMessageHandler",
                                  "TExivaOptionsProtocolMessageHandler",
                                  "TScreenshotProtocolMessageHandler",
                                  "THighscoresProtocolMessageHandler",
                                  "TTeamFinderProtocolMessageHandler",
                                  "TCharacterTradeProtocolMessageHandler",
                                  "TBossBestiaryProtocolMessageHandler",
                                  "TExaltationProtocolMessageHandler",
                                  "TGatherAllProtocolMessageHandler",
                                  "TSkillWheelProtocolMessageHandler"});
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

// Both lists hold the same nine names, so the whole table is built. The first fixes the order and
// the second the marks; a provider added to the first alone would become an open row, which the
// session must not have made.
TTable renderProvidersTable()
{
    return components({"TRenderVolumeProvider", "TNextFrameUpdater", "TWorldMapRenderProvider", "TWorldMapPicker",
                       "TNumericalEffectRenderProvider", "TCreatureHUDRenderProvider", "TTextOverlayRenderProvider",
                       "TContainerRenderProvider", "TBattleListRenderProvider"},
                      {"TRenderVolumeProvider", "TNextFrameUpdater", "TWorldMapRenderProvider", "TWorldMapPicker",
                       "TNumericalEffectRenderProvider", "TCreatureHUDRenderProvider", "TTextOverlayRenderProvider",
                       "TContainerRenderProvider", "TBattleListRenderProvider"});
}

// With an empty built list both rows are open. The expected list is therefore empty, and the test
// demands that an initialised session has recorded nothing at all under its sound providers.
TTable soundProvidersTable()
{
    return components({"TObjectSoundController", "TGameSessionSoundProvider"}, {});
}

// Thirty parts and one connection. The nine providers come first, then TGameActionContextHelper,
// then the twenty handlers. This is the order of construction; the order in which handlers hear an
// action is a different one, kept in gameActionReceivers. Sixteen names are marked by the second
// list and the other fourteen by the calls below it, which leaves none open.
TTable gameActionHandlersTable()
{
    TTable table = components(
        {"TGenericChatGameActionProvider",   "TPartyGameActionProvider",       "TInspectPlayerGameActionProvider",
         "TGenericObjectGameActionProvider", "TBattleListGameActionProvider",  "TWorldMapGameActionProvider",
         "TContainerGameActionProvider",     "TChatGameActionProvider",        "TVipWidgetGameActionProvider",
         "TGameActionContextHelper",         "TGenericGameActionHandler",      "TCreaturesGameActionHandler",
         "TPlayerGameActionHandler",         "TContainerGameActionHandler",    "TWorldMapGameActionHandler",
         "TUseWithGameActionHandler",        "TChatGameActionHandler",         "TVipGameActionHandler",
         "TPlayerTradeGameActionHandler",    "TStoreGameActionHandler",        "TPreyGameActionHandler",
         "TBattleListGameActionHandler",     "TDailyRewardGameActionHandler",  "TQuestLogGameActionHandler",
         "TQuickLootGameActionHandler",      "TExivaOptionsGameActionHandler", "TMarketGameActionHandler",
         "TExaltationGameActionHandler",     "TGatherAllGameActionHandler",    "TSkillWheelGameActionHandler"},
        {"TGenericChatGameActionProvider", "TPartyGameActionProvider", "TInspectPlayerGameActionProvider",
         "TGenericObjectGameActionProvider", "TBattleListGameActionProvider", "TWorldMapGameActionProvider",
         "TChatGameActionProvider", "TGameActionContextHelper", "TGenericGameActionHandler",
         "TCreaturesGameActionHandler", "TPlayerGameActionHandler", "TWorldMapGameActionHandler",
         "TUseWithGameActionHandler", "TChatGameActionHandler", "TPlayerTradeGameActionHandler",
         "TBattleListGameActionHandler"});
    markBuilt(table, "TContainerGameActionHandler");
    markBuilt(table, "TContainerGameActionProvider");
    markBuilt(table, "TQuickLootGameActionHandler");
    markBuilt(table, "TGatherAllGameActionHandler");
    markBuilt(table, "TExaltationGameActionHandler");
    markBuilt(table, "TSkillWheelGameActionHandler");
    markBuilt(table, "TPreyGameActionHandler");
    markBuilt(table, "TStoreGameActionHandler");
    markBuilt(table, "TMarketGameActionHandler");
    markBuilt(table, "TDailyRewardGameActionHandler");
    markBuilt(table, "TQuestLogGameActionHandler");
    markBuilt(table, "TExivaOptionsGameActionHandler");
    markBuilt(table, "TVipWidgetGameActionProvider");
    markBuilt(table, "TVipGameActionHandler");
    // The connection stands after all the parts, although its receiver is the last handler made,
    // so a handler added to the list above still belongs before this row.
    table.push_back({"TCreatureStorage::playerAdded → TSkillWheelGameActionHandler", built});
    return table;
}

// One receiving class of the base routing table: its message kinds in
// connection order, each with its receiving operation where that is not
// handle<Kind>Message.
struct TReceiver
{
    // A class may have more than one entry in the routing table: TCyclopediaProtocolMessageHandler
    // has five, one after another. They are flattened into rows in the order given, so splitting
    // or joining neighbouring entries of one class changes no expected label.
    const char* m_Class;
    // Each pair is a message kind and the name of the receiving operation. A null name stands for
    // the usual pattern: for MoveCreature it is handleMoveCreatureMessage. A name that is given is
    // used exactly as written, with nothing put before or after it.
    std::vector<std::pair<const char*, const char*>> m_Kinds;
    // The mark covers the whole entry: each kind in it gets a row with this state.
    bool m_Built;
};

std::vector<TReceiver> baseRoutingTable()
{
    // The creature handler's receiving operations carry the names it has.
    const char* const record = "handleCreatureDataMessage";
    // One kind may appear under several classes, and each appearance is a connection of its own:
    // LoginSuccess goes to the creature, player, game, store and news handlers, in that order. Qt
    // calls the slots of a signal in the order they were connected, so the order of the entries
    // matters to such shared kinds. The entries hold 192 kinds in all, the one open sound row
    // included; a kind added or removed changes the total tested below.
    return {
        {"TGameSessionBase", {{"PlayerDataCurrent", "onMessageAtEndOfLoginRampUpReceived (one-shot)"}}, built},
        {"TEffectProtocolMessageHandler", {{"GraphicalEffects", nullptr}, {"RemoveGraphicalEffect", nullptr}}, built},
        {"TChatProtocolMessageHandler",
         {{"Talk", nullptr},
          {"Message", nullptr},
          {"OpenChannel", nullptr},
          {"OpenOwnChannel", nullptr},
          {"CloseChannel", nullptr},
          {"Channels", nullptr},
          {"PrivateChannel", nullptr},
          {"ChannelEvent", nullptr}},
         built},
        {"TWorldmapProtocolMessageHandler",
         {{"CreateOnMap", nullptr},
          {"ChangeOnMap", nullptr},
          {"DeleteOnMap", nullptr},
          {"FullMap", nullptr},
          {"LeftColumn", nullptr},
          {"RightColumn", nullptr},
          {"TopRow", nullptr},
          {"BottomRow", nullptr},
          {"TopFloor", nullptr},
          {"BottomFloor", nullptr},
          {"FieldData", nullptr},
          {"AmbientLight", nullptr},
          {"OrvanTime", nullptr}},
         built},
        {"TCreatureProtocolMessageHandler",
         {{"MoveCreature", nullptr},
          {"LoginSuccess", "setPlayerIdFromLoginSuccess"},
          {"SessionDumpStart", "setPlayerIdFromSessionDumpStart"},
          {"CreatureUpdate", record},
          {"CreatureOutfit", record},
          {"CreatureHealth", record},
          {"CreatureSpeed", record},
          {"CreatureSkull", record},
          {"CreatureParty", record},
          {"InspectionState", record},
          {"CreatureUnpass", record},
          {"CreatureMarks", nullptr},
          {"CreatureData", record},
          {"CreatureLight", record},
          {"ClearTarget", nullptr}},
         built},
        {"TVipProtocolMessageHandler",
         {{"BuddyData", "handleBuddyData"},
          {"BuddyStatusChange", "handleBuddyStatusChange"},
          {"BuddyGroupData", "handleBuddyGroupData"}},
         built},
        {"TUnjustifiedPointsProtocolMessageHandler",
         {{"UnjustifiedPoints", "handleUnjustifiedPoints"}, {"PvpSituations", "handlePvpSituations"}},
         built},
        {"TPlayerProtocolMessageHandler",
         {{"PlayerDataBasic", nullptr},
          {"PlayerDataCurrent", nullptr},
          {"PlayerSkills", nullptr},
          {"PlayerState", nullptr},
          {"CreatureSpeed", nullptr},
          {"SnapBack", nullptr},
          {"Stop", nullptr},
          {"SetTactics", nullptr},
          {"Outfit", nullptr},
          {"ConfigureCreaturePodium", nullptr},
          {"SpellDelay", nullptr},
          {"SpellGroupDelay", nullptr},
          {"MultiUseDelay", nullptr},
          {"Blessings", nullptr},
          {"SwitchPreset", nullptr},
          {"LoginSuccess", nullptr},
          {"ResourceBalance", nullptr},
          {"HirelingNameChange", nullptr},
          {"PassiveAbilityData", nullptr}},
         built},
        {"TGameProtocolMessageHandler",
         {{"LoginSuccess", nullptr},
          {"SessionEndInformation", nullptr},
          {"SessionDumpStart", nullptr},
          {"InspectionList", nullptr},
          {"SpellDataModification", nullptr},
          {"OutfitMemorial", nullptr}},
         built},
        {"TContainerProtocolMessageHandler",
         {{"SetInventory", nullptr},
          {"DeleteInventory", nullptr},
          {"PlayerInventory", nullptr},
          {"Container", nullptr},
          {"CloseContainer", nullptr},
          {"ChangeInContainer", nullptr},
          {"DeleteInContainer", nullptr},
          {"CreateInContainer", nullptr},
          {"ObjectInfo", nullptr},
          {"Stash", nullptr},
          {"ShowMessageDialog", nullptr},
          {"SpecialContainersAvailable", nullptr},
          {"DepotSearchResult", nullptr},
          {"DepotSearchDetailList", nullptr},
          {"CloseDepotSearch", nullptr}},
         built},
        {"TMarketProtocolMessageHandler",
         {{"MarketEnter", nullptr},
          {"MarketLeave", nullptr},
          {"MarketDetail", nullptr},
          {"MarketBrowse", nullptr},
          {"Message", nullptr}},
         built},
        {"TNPCTradeProtocolMessageHandler",
         {{"NPCOffer", nullptr},
          {"PlayerGoods", nullptr},
          {"ResourceBalance", nullptr},
          {"CloseNPCTrade", nullptr},
          {"Dead", nullptr}},
         built},
        {"TPlayerTradeProtocolMessageHandler",
         {{"OwnOffer", nullptr}, {"CounterOffer", nullptr}, {"CloseTrade", nullptr}},
         built},
        {"TQuestLogProtocolMessageHandler",
         {{"QuestLog", nullptr}, {"QuestLine", nullptr}, {"TrackedQuestflags", nullptr}},
         built},
        {"TServerModalDialogProtocolMessageHandler", {{"ShowModalDialog", nullptr}}, built},
        {"TRuleViolationProtocolMessageHandler", {{"Message", nullptr}, {"TextForReport", nullptr}}, built},
        {"TEditTextProtocolMessageHandler",
         {{"EditText", nullptr}, {"EditList", nullptr}, {"EditGuildMessage", nullptr}},
         built},
        {"TStoreProtocolMessageHandler",
         {{"LoginSuccess", nullptr},
          {"StoreCategories", nullptr},
          {"StoreOffers", nullptr},
          {"RequestPurchaseData", nullptr},
          {"CreditBalance", nullptr},
          {"UpdatingShopBalance", nullptr},
          {"TransactionHistory", nullptr},
          {"StoreSuccess", nullptr},
          {"StoreError", nullptr},
          {"SetStoreButtonDeeplink", nullptr},
          {"StoreButtonIndicators", nullptr},
          {"OfferDescription", nullptr},
          {"TransactionDetails", nullptr}},
         built},
        {"TNewsProtocolMessageHandler", {{"LoginSuccess", nullptr}, {"ShowGameNews", nullptr}}, built},
        {"TPremiumProtocolMessageHandler", {{"PlayerDataBasic", nullptr}, {"PremiumTrigger", nullptr}}, built},
        {"TTutorialProtocolMessageHandler", {{"TutorialHint", nullptr}}, built},
        {"TPreyProtocolMessageHandler",
         {{"PreyTimeLeft", nullptr},
          {"PreyData", nullptr},
          {"PreyPrices", nullptr},
          {"ResourceBalance", nullptr},
          {"ShowMessageDialog", nullptr},
          {"PreyHuntingTaskBaseData", nullptr},
          {"PreyHuntingTaskData", nullptr}},
         built},
        {"TImbuingProtocolMessageHandler",
         {{"ImbuingDialogRefresh", nullptr},
          {"ShowMessageDialog", nullptr},
          {"CloseImbuingDialog", nullptr},
          {"Dead", nullptr},
          {"ImbuementDurations", nullptr}},
         built},
        {"TBlessingsProtocolMessageHandler", {{"BlessingsDialog", nullptr}}, built},
        {"TDailyRewardProtocolMessageHandler",
         {{"RestingAreaState", nullptr},
          {"OpenRewardWall", nullptr},
          {"CloseRewardWall", nullptr},
          {"ResourceBalance", nullptr},
          {"DailyRewardBasic", nullptr},
          {"DailyRewardHistory", nullptr},
          {"DailyRewardCollectionState", nullptr},
          {"ShowMessageDialog", nullptr}},
         built},
        {"TCyclopediaProtocolMessageHandler", {{"KillTracking", nullptr}, {"ImpactTracking", nullptr}}, built},
        {"TCyclopediaProtocolMessageHandler", {{"MarketStatistics", nullptr}}, built},
        {"TCyclopediaProtocolMessageHandler", {{"ItemLooted", nullptr}, {"ItemWasted", nullptr}}, built},
        {"TCyclopediaProtocolMessageHandler",
         {{"MonsterCyclopedia", nullptr},
          {"MonsterCyclopediaMonsters", nullptr},
          {"MonsterCyclopediaRace", nullptr},
          {"MonsterCyclopediaNewDetails", nullptr},
          {"MonsterCyclopediaBonusEffects", nullptr},
          {"CyclopediaMapData", "handleCyclopediaMapMessage"},
          {"CyclopediaCharacterInfo", nullptr},
          {"ResourceBalance", nullptr},
          {"Dead", nullptr},
          {"CyclopediaStaticHouseData", nullptr},
          {"CyclopediaCurrentHouseData", nullptr},
          {"CyclopediaHouseActionResult", "handleCyclopediaHouseActionResulMessage"}},
         built},
        {"TCyclopediaProtocolMessageHandler", {{"PartyHuntAnalyser", nullptr}, {"XpChanged", nullptr}}, built},
        {"TBestiaryTrackerProtocolMessageHandler", {{"BestiaryTracker", nullptr}}, built},
        {"TManagedContainersProtocolMessageHandler", {{"UpdateManagedContainers", nullptr}}, built},
        {"TExivaOptionsProtocolMessageHandler", {{"ExivaSuppressed", nullptr}, {"UpdateExivaOptions", nullptr}}, built},
        {"TFriendsProtocolMessageHandler", {{"FriendSystemData", nullptr}}, built},
        {"TScreenshotProtocolMessageHandler", {{"ScreenshotEvent", nullptr}}, built},
        {"THighscoresProtocolMessageHandler", {{"Highscores", nullptr}}, built},
        {"TTeamFinderProtocolMessageHandler",
         {{"TeamFinderTeamLeader", nullptr}, {"TeamFinderTeamMember", nullptr}},
         built},
        {"TCharacterTradeProtocolMessageHandler", {{"CharacterTradeConfiguration", nullptr}}, built},
        {"TBossBestiaryProtocolMessageHandler",
         {{"BossTracking", nullptr},
          {"BosstiaryHighlight", nullptr},
          {"BosstiaryStaticData", nullptr},
          {"Bosstiary", nullptr},
          {"BossSlots", nullptr},
          {"ShowMessageDialog", nullptr}},
         built},
        {"TExaltationProtocolMessageHandler",
         {{"ResourceBalance", nullptr},
          {"ExaltationBaseData", nullptr},
          {"CloseExaltationDialog", nullptr},
          {"ExaltationDialogRefresh", nullptr},
          {"ExaltationHistory", nullptr},
          {"ExaltationResult", nullptr},
          {"ShowMessageDialog", nullptr}},
         built},
        {"TSoundProtocolMessageHandler", {{"SoundTrigger", nullptr}}, open},
        {"TSkillWheelProtocolMessageHandler",
         {{"SkillWheel", nullptr}, {"ResourceBalance", nullptr}, {"GemAtelierGemRevealed", nullptr}},
         built},
        {"TBugReportProtocolMessageHandler", {{"BugReportsAllowed", nullptr}}, built},
    };
}

// The player handler's movement requests, in connection order; every session
// kind sends them.
const std::vector<const char*>& movementRequests()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. The table and the test of its size both read this one list.
    static const std::vector<const char*> requests = {"GoNorth",     "GoEast",      "GoSouth",     "GoWest",
                                                      "Stop",        "Cancel",      "GoNorthEast", "GoSouthEast",
                                                      "GoSouthWest", "GoNorthWest", "GoPath",      "RotateNorth",
                                                      "RotateEast",  "RotateSouth", "RotateWest"};
    return requests;
}

// Flattens the receivers into one row for each message kind and slips the movement requests in at
// their place. The five entries before the player handler give 44 rows less its own: its 19 kinds
// are preceded by those of seven classes, and the fifteen requests come between them and the six
// kinds of the game handler.
TTable signalConnectionsTable()
{
    TTable table;
    for (const TReceiver& receiver : baseRoutingTable()) {
        for (const auto& [pKind, pOperation] : receiver.m_Kinds) {
            // An example of each case: TVipProtocolMessageHandler names handleBuddyData for
            // BuddyData, which is taken as it is, while Talk has a null name and becomes
            // handleTalkMessage. The literals are wrapped in strings because two char pointers
            // cannot be joined with a plus sign.
            const std::string operation =
                pOperation ? std::string(pOperation) : std::string("handle") + pKind + "Message";
            // For the kind Talk the finished label is "receivedTalkMessage →
            // TChatProtocolMessageHandler::handleTalkMessage". The class is part of it, so the
            // rows of a kind with several receivers remain distinct.
            table.push_back({std::string("received") + pKind + "Message → " + receiver.m_Class + "::" + operation,
                             receiver.m_Built});
        }
        // The requests follow the player handler's receivers, before the
        // game handler's.
        if (std::string(receiver.m_Class) == "TPlayerProtocolMessageHandler") {
            // GoNorth gives "TPlayerProtocolMessageHandler::sendGoNorth → sendGoNorth". The
            // requests are added after each entry of the player handler, so that class must keep a
            // single entry: divided in two, it would bring the fifteen rows in twice.
            for (const char* pRequest : movementRequests())
                table.push_back(
                    {std::string("TPlayerProtocolMessageHandler::send") + pRequest + " → send" + pRequest, built});
        }
    }
    return table;
}

// The receivers of the session's game actions, in the order they hear each.
std::vector<std::pair<const char*, bool>> gameActionReceivers()
{
    // The order here is that of the connections and differs from the order of construction:
    // TCreaturesGameActionHandler comes before TGenericGameActionHandler although it is made after
    // it, and TGatherAllGameActionHandler is last, behind TProtocolMessageQueue. Two tests depend
    // on this list, one by the labels and one by the calls that really arrive.
    return {{"TCreaturesGameActionHandler", built},   {"TPlayerGameActionHandler", built},
            {"TGenericGameActionHandler", built},     {"TContainerGameActionHandler", built},
            {"TWorldMapGameActionHandler", built},    {"TUseWithGameActionHandler", built},
            {"TChatGameActionHandler", built},        {"TVipGameActionHandler", built},
            {"TPlayerTradeGameActionHandler", built}, {"TStoreGameActionHandler", built},
            {"TPreyGameActionHandler", built},        {"TBattleListGameActionHandler", built},
            {"TDailyRewardGameActionHandler", built}, {"TQuestLogGameActionHandler", built},
            {"TQuickLootGameActionHandler", built},   {"TExivaOptionsGameActionHandler", built},
            {"TMarketGameActionHandler", built},      {"TExaltationGameActionHandler", built},
            {"TSkillWheelGameActionHandler", built},  {"TProtocolMessageQueue", built},
            {"TGatherAllGameActionHandler", built}};
}

// Describes both sides of the internal router: first the 21 connections that carry an action out
// to its receivers, then the 28 that bring actions in from their publishers. A class can stand on
// both sides, as TGenericGameActionHandler does, or on one, as TVipStorage does by publishing
// only.
TTable gameActionRoutingTable()
{
    TTable table;
    const std::vector<std::pair<const char*, bool>> receivers = gameActionReceivers();
    const std::vector<std::pair<const char*, bool>> publishers = {{"TGenericGameActionHandler", built},
                                                                  {"TUseWithGameActionHandler", built},
                                                                  {"TPlayerGameActionHandler", built},
                                                                  {"TCreaturesGameActionHandler", built},
                                                                  {"TVipStorage", built},
                                                                  {"TPlayerTradeGameActionHandler", built},
                                                                  {"TPlayerProtocolMessageHandler", built},
                                                                  {"TTutorialProtocolMessageHandler", built},
                                                                  {"TChatGameActionHandler", built},
                                                                  {"TBattleListGameActionHandler", built},
                                                                  {"TDailyRewardProtocolMessageHandler", built},
                                                                  {"TDailyRewardGameActionHandler", built},
                                                                  {"TCharacterConfigurationManager", built},
                                                                  {"TQuickLootGameActionHandler", built},
                                                                  {"TExivaOptionsProtocolMessageHandler", built},
                                                                  {"TExivaOptionsGameActionHandler", built},
                                                                  {"TScreenshotProtocolMessageHandler", built},
                                                                  {"TPlayerData", built},
                                                                  {"TContainerGameActionHandler", built},
                                                                  {"TRuleViolationProtocolMessageHandler", built},
                                                                  {"TExaltationProtocolMessageHandler", built},
                                                                  {"TChatProtocolMessageHandler", built},
                                                                  {"TBossBestiaryProtocolMessageHandler", built},
                                                                  {"TWorldmapProtocolMessageHandler", built},
                                                                  {"TBattleListRenderProvider", built},
                                                                  {"TEffectStorage", built},
                                                                  {"TSkillWheelProtocolMessageHandler", built},
                                                                  {"TSkillWheelGameActionHandler", built}};
    // The totals are written out as numbers so that a row lost from a list is reported by itself,
    // and not just as a difference between two long lists of labels. They are checked each time
    // the table is made. Adding a receiver or a publisher means changing the number here and in
    // the test of the totals.
    EXPECT_EQ(receivers.size(), 21u);
    EXPECT_EQ(publishers.size(), 28u);
    // The two loops build mirrored labels: a receiver's class stands to the right of the arrow, a
    // publisher's to the left. For example, "publishGameActionInternal →
    // TVipGameActionHandler::handleGameAction" and "TVipStorage::publishGameAction →
    // handleGameActionInternal".
    for (const auto& [pClass, isBuilt] : receivers)
        table.push_back({std::string("publishGameActionInternal → ") + pClass + "::handleGameAction", isBuilt});
    for (const auto& [pClass, isBuilt] : publishers)
        table.push_back({std::string(pClass) + "::publishGameAction → handleGameActionInternal", isBuilt});
    return table;
}

// The steps of a frame in their order. As the labels tell it, the own creature is updated before
// its drawn position centres the viewport, and the camera takes the viewport's top-left after
// that; the render volume and the building of the frame come later. The list is already complete
// in a session that has not been initialised.
TTable frameTable()
{
    return {{"frame count + 1", built},
            {"TNextFrameUpdater: advance to the time stamp", built},
            {"own creature: TCreature::update", built},
            {"TWorldMapViewport::setCenterSubfieldCoordinate (own creature's drawn position)", built},
            {"TWorldMapCamera: viewport's top-left when it changed", built},
            {"TRenderVolumeProvider: recompute the render volume", built},
            {"onFrameHook", built},
            {"TWorldMapRenderProvider: build the frame", built},
            {"TObjectSoundController: object sounds of the visible area", built}};
}

// The class of an object, without its namespace.
std::string className(const QObject* pObject)
{
    // QObject has virtual functions, so typeid of the dereferenced pointer gives the class the
    // object really has and not QObject. The pointer must not be null: typeid would then throw
    // std::bad_typeid.
    int status = 0;
    // The demangler returns memory it took with malloc, which must go back through free; the
    // default deleter of unique_ptr would use delete.
    const std::unique_ptr<char, void (*)(void*)> pName(
        abi::__cxa_demangle(typeid(*pObject).name(), nullptr, nullptr, &status), &std::free);
    // Status 0 means success. Otherwise the raw type name is used, so the caller still gets some
    // text, and the comparison in the test shows it.
    const std::string name = status == 0 && pName ? pName.get() : typeid(*pObject).name();
    const std::size_t end = name.rfind("::");
    // The position found is that of the first colon, hence the step of two:
    // "orvan::game::TVipStorage" becomes "TVipStorage". A name without a namespace is returned
    // whole.
    return end == std::string::npos ? name : name.substr(end + 2);
}

// Takes the calls posted to the objects of the GUI thread while it lives,
// before they run, and records the classes of the objects they were for.
class TPostedCallRecorder : public QObject
{
public:
    // A filter on the application object sees events before the objects they are meant for. The
    // application has to exist by now, and it must outlive the recorder, because the destructor
    // asks for it again.
    TPostedCallRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    ~TPostedCallRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Qt delivers a queued slot call as an event of type MetaCall. Other events are passed on
        // untouched, so the rest of the event handling goes on as usual while the recorder lives.
        if (pEvent->type() != QEvent::MetaCall)
            return false;
        m_Classes.push_back(className(pWatched));
        // Returning true ends the delivery, so the slot does not run. This keeps receivers from
        // acting on the test's action and from posting further calls that would end up in the
        // record.
        return true;
    }

    // One entry for each call taken, in order of delivery. Duplicates stay, so a receiver
    // connected twice would show up twice.
    std::vector<std::string> m_Classes;
};

// Pairs a list with the function that makes its table. Holding the function and not the finished
// table delays the making until the loop reaches the case, so that checks inside the function
// report under that list's name.
struct TListCase
{
    ESessionRowList m_List;
    TTable (*m_Table)();
};

class SessionRows : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so no test sees the services of another. The
    // sessions are local variables of the test bodies and are gone before this member is
    // destroyed.
    test::TSessionServices m_Services;
};

// Counts the tables themselves and needs no session. Open rows are counted as well, so marking an
// area built does not alter the totals, while a row lost or added by mistake does.
TEST_F(SessionRows, TheRoutingTablesHaveThePartsTotals)
{
    // With every area built these are the session's totals: 192 connections
    // with a sound handler, 21 receivers and 28 publishers of game actions.
    // The base phase adds the fifteen movement requests to those.
    EXPECT_EQ(signalConnectionsTable().size(), 192u + 15u);
    EXPECT_EQ(movementRequests().size(), 15u);
    EXPECT_EQ(gameActionRoutingTable().size(), 21u + 28u);
}

TEST_F(SessionRows, AnInitialisedSessionMadeExactlyTheBuiltRowsInOrder)
{
    // The session is initialised once, and all nine lists are read from that same object
    // afterwards.
    const auto pSession = m_Services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    const TListCase cases[] = {
        {ESessionRowList::Constructor, &constructorTable},
        {ESessionRowList::Storages, &storagesTable},
        {ESessionRowList::ProtocolMessageHandlers, &protocolMessageHandlersTable},
        {ESessionRowList::RenderProviders, &renderProvidersTable},
        {ESessionRowList::SoundProviders, &soundProvidersTable},
        {ESessionRowList::GameActionHandlers, &gameActionHandlersTable},
        {ESessionRowList::SignalConnections, &signalConnectionsTable},
        {ESessionRowList::GameActionRouting, &gameActionRoutingTable},
        {ESessionRowList::Frame, &frameTable},
    };
    for (const TListCase& listCase : cases) {
        // Placed before the table is made, so that a failed check within storagesTable or
        // gameActionRoutingTable carries the list's name too, as does a failed comparison.
        SCOPED_TRACE(sessionRowListName(listCase.m_List));
        // Each list is compared on its own. The order of rows is therefore fixed within a list,
        // while nothing here relates a row of one list to a row of another.
        EXPECT_EQ(madeLabels(*pSession, listCase.m_List), builtLabels(listCase.m_Table()));
    }
}

TEST_F(SessionRows, TheReceiversHearARoutedActionInTheTablesOrder)
{
    // A row could carry one receiver's label and connect another, which the
    // labels do not show. An action that enters the router on another thread
    // reaches each receiver as a call posted to it, in the order of the
    // connections; the calls are taken before they run.
    const auto pSession = m_Services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    // A queued call stores copies of its arguments, which Qt can do only for a type it knows. The
    // shared pointer is therefore registered under its full name before the action is sent from
    // the other thread.
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>("std::shared_ptr<orvan::input::IGameAction>");
    // Runs whatever initialize left in the queue before the recorder exists. Otherwise those calls
    // would be taken too and would stand in the record ahead of the routed action.
    QCoreApplication::sendPostedEvents();
    const std::shared_ptr<TInternalGameActionRouter> pRouter = pSession->getGameActionRouter()->getInternalRouter();
    const auto pAction = std::make_shared<input::gameactions::TGameActionSimple>(qint32{0});
    // Declared after the session, so it is destroyed first: the filter is gone again by the time
    // the session is taken down.
    TPostedCallRecorder recorder;
    // Qt queues a call when the signal is sent on a thread other than the receiver's. Joining at
    // once means that all the calls have been posted before the next line delivers them, and that
    // the local objects the lambda refers to are still alive while it runs.
    std::thread([&] { pRouter->handleGameActionInternal(pAction); }).join();
    // Delivers the waiting slot calls of this thread's objects at once, with no event loop, in the
    // order they were posted. Each goes to the recorder instead of its receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    std::vector<std::string> expected;
    // The expectation uses class names alone, since the recorder sees which object a call was for
    // and not the name of its slot. With all 21 receivers marked built, 21 names are expected.
    for (const auto& [pClass, isBuilt] : gameActionReceivers()) {
        if (isBuilt)
            expected.emplace_back(pClass);
    }
    EXPECT_EQ(recorder.m_Classes, expected);
}

// The counterpart of the test of an initialised session: initialize is not called here. The
// constructor and frame lists must already be complete, and as both tests expect the same rows of
// them, initialize must add nothing to either.
TEST_F(SessionRows, AFreshSessionMadeOnlyItsConstructorRows)
{
    const auto pSession = m_Services.makeSession();
    EXPECT_EQ(madeLabels(*pSession, ESessionRowList::Constructor), builtLabels(constructorTable()));
    EXPECT_EQ(madeLabels(*pSession, ESessionRowList::Frame), builtLabels(frameTable()));
    for (const ESessionRowList list :
         {ESessionRowList::Storages, ESessionRowList::ProtocolMessageHandlers, ESessionRowList::RenderProviders,
          ESessionRowList::SoundProviders, ESessionRowList::GameActionHandlers, ESessionRowList::SignalConnections,
          ESessionRowList::GameActionRouting}) {
        // These seven lists are filled by initialize, so before it each must be empty. The list's
        // name is added to the message because the bare expression would not tell which pass of
        // the loop failed.
        EXPECT_TRUE(pSession->madeRows(list).empty()) << sessionRowListName(list);
    }
}

} // namespace
} // namespace orvan::game
