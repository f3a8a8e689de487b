/*
 * Gathers pairs of name and game action from several small tables into one list, moves them into
 * an ordered map and adds a trigger for each button of each action bar. The map is a
 * function-local static that the first look-up fills, so every caller shares the same action
 * objects. The resolver at the end reads that map the other way for the options code: from an
 * action's name to the bar and button its action holds.
 */
#include "hotkeys/hotkeyactionregistry.h"

#include "chat/chatchannelidentifier.h"
#include "config/actionbaroptions.h"
#include "config/hotkeyoptions.h"
#include "config/sidebaroptionrecords.h"
#include "hotkeys/actionbarnumbering.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "input/socialgameactions.h"

#include <utility>
#include <vector>

namespace orvan::input {

namespace {

using orvan::config::EClientOption;
using orvan::gamewindow::TActionBarNumbering;
using TEntries = std::vector<std::pair<const char*, std::shared_ptr<IGameAction>>>;

// Serves the actions that are told apart by their type number alone and need no arguments.
std::shared_ptr<IGameAction> simple(qint32 type)
{
    return std::make_shared<gameactions::TGameActionSimple>(type);
}

// The numbers are plain integers, so the compiler does not check them against EGameActionType. A
// wrong one still builds and makes the key publish a different action.
void addSimpleEntries(TEntries& entries)
{
    static constexpr std::pair<const char*, qint32> simpleEntries[] = {
        {"PressEnterInChat", 63},
        {"MinimapFloorUp", 90},
        {"MinimapFloorDown", 91},
        {"MinimapZoomIn", 92},
        {"MinimapZoomOut", 93},
        {"MinimapScrollNorth", 94},
        {"MinimapScrollEast", 95},
        {"MinimapScrollSouth", 96},
        {"MinimapScrollWest", 97},
        {"MinimapCenter", 98},
        {"ToggleChaseOpponents", 119},
        {"ToggleSecureMode", 120},
        {"ShowQuestlog", 147},
        {"ShowIgnorelist", 154},
        {"ShowExivaOptions", 155},
        {"ToggleFPSLagIndicator", 163},
        {"Bugreport", 168},
        {"NextHotkeyPreset", 186},
        {"PreviousHotkeyPreset", 187},
        {"StopPlayer", 188},
        {"ToggleFullscreen", 189},
        {"ShowLenshelp", 190},
        {"OpenRewardWall", 232},
        {"OpenManageLootContainer", 246},
        {"ToggleExiaAllowAll", 257},
        {"OpenExaltationForgeDialog", 284},
        {"ToggleSound", 299},
        {"OpenOwnSkillWheel", 305},
    };
    for (const auto& [name, type] : simpleEntries)
        entries.emplace_back(name, simple(type));
}

// Adds the actions that have a class of their own. Constructor arguments are fixed here once:
// since a key press publishes the registered object itself, a name that needs another argument
// needs its own entry.
void addCarrierEntries(TEntries& entries)
{
    entries.emplace_back("OpenChannelList", std::make_shared<TGameActionGetChatChannelList>());
    entries.emplace_back("CloseCurrentChannel", std::make_shared<TGameActionCloseCurrentChatChannel>());
    entries.emplace_back("ToggleShowServermessagesInCurrentChannel",
                         std::make_shared<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>());
    entries.emplace_back("ToggleMounted", std::make_shared<TGameActionToggleMounted>());
    entries.emplace_back("Logout", std::make_shared<TGameActionQuitGame>(true));
    entries.emplace_back("ClearOldestMessage", std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    entries.emplace_back("ToggleCreatureHudsVisible", std::make_shared<TGameActionToggleCreatureHudsVisible>());
    entries.emplace_back("RequestOutfitsFromServer", std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0, 0));
    entries.emplace_back("NextChannel", std::make_shared<TGameActionDisplayNextChatChannelTab>());
    entries.emplace_back("PreviousChannel", std::make_shared<TGameActionDisplayPreviousChatChannelTab>());
    entries.emplace_back("SelectAll", std::make_shared<TGameActionSelectAllText>());
    entries.emplace_back("Copy", std::make_shared<TGameActionRequestCopySelectedTextToClipboard>());
    entries.emplace_back("ChangeCharacter", std::make_shared<TGameActionChangeCharacter>());
    entries.emplace_back("AttackNextTarget", std::make_shared<TGameActionAttackNextTarget>());
    entries.emplace_back("AttackPreviousTarget", std::make_shared<TGameActionAttackPreviousTarget>());
    entries.emplace_back("TakeScreenshot", std::make_shared<TGameActionTakeManualScreenshot>());
    // This entry and the next build the same class; only the argument, 0 or 1, tells the two names
    // apart.
    entries.emplace_back("ShowOptions", std::make_shared<TGameActionOpenOptionsMenuDialog>(0));
    entries.emplace_back("ShowOptionsHotkeys", std::make_shared<TGameActionOpenOptionsMenuDialog>(1));

    // Not constexpr like the tables around it, because the identifiers are objects created at run
    // time. The array lasts only for this call, and each action receives its identifier through
    // its constructor.
    const std::pair<const char*, chat::TChatChannelIdentifierPtr> channels[] = {
        {"ShowDefaultChannel", chat::TLocalChatChannelIdentifier::create()},
        {"OpenServerChannel", chat::TServerLogChannelIdentifier::create()},
        {"OpenNPCChannel", chat::TNpcChatChannelIdentifier::create()},
        {"OpenLootChannel", chat::TLootChannelIdentifier::create()},
        {"OpenHelpChannel", chat::THelpChannelIdentifier::create()},
    };
    for (const auto& [name, pChannel] : channels)
        entries.emplace_back(name,
                             std::make_shared<TGameActionChatChannel>(EGameActionType::OpenChatChannel, pChannel));

    // Each widget kind's row names its toggle action.
    for (const config::TWidgetKind& kind : config::widgetKinds()) {
        // A kind may have no toggle action. Its null name would otherwise turn into an empty
        // QString and be registered as a key. The list keeps only the pointer, so the name's text
        // must last until buildRegistry has converted it.
        if (kind.toggleAction)
            entries.emplace_back(kind.toggleAction, std::make_shared<TGameActionToggleWidget>(kind.type, 255));
    }

    entries.emplace_back("OpenSecondaryBattleList",
                         std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, 255));
    entries.emplace_back("ShowPrey", std::make_shared<TGameActionOpenPreyDialog>(0));
    entries.emplace_back("ShowCompendium", std::make_shared<TGameActionOpenNewsDialog>(0));

    static constexpr std::pair<const char*, qint32> cyclopediaPages[] = {
        {"ShowItemInformation", 0}, {"ShowBestiary", 1},      {"ShowCharacterInfo", 2},
        {"ShowCharms", 3},          {"ShowCyclopediaMap", 4},
    };
    for (const auto& [name, page] : cyclopediaPages)
        entries.emplace_back(name, std::make_shared<TGameActionOpenCyclopedia>(page));

    // These values count from 1, while the PvP and chat modes below count from 0, so a value
    // cannot be derived from an entry's place in its table.
    static constexpr std::pair<const char*, qint32> combatModes[] = {
        {"SetCombatModeOffensive", 1}, {"SetCombatModeBalanced", 2}, {"SetCombatModeDefensive", 3}};
    for (const auto& [name, mode] : combatModes)
        entries.emplace_back(name, std::make_shared<TGameActionSetCombatMode>(mode));

    static constexpr std::pair<const char*, qint32> pvpModes[] = {
        {"SetPvPModeDove", 0}, {"SetPvPModeWhiteHand", 1}, {"SetPvPModeYellowHand", 2}, {"SetPvPModeRedFist", 3}};
    for (const auto& [name, mode] : pvpModes)
        entries.emplace_back(name, std::make_shared<TGameActionSetPvPMode>(mode));

    // The values must stay equal to those of EChatMode, because TChatModeManager compares the
    // action's value with that enumeration. ChatModeTemporaryOn, for example, carries 2, which
    // matches CHAT_TEMPORARY_ON.
    static constexpr std::pair<const char*, qint32> chatModes[] = {
        {"ChatModeOff", 0}, {"ChatModeOn", 1}, {"ChatModeTemporaryOn", 2}};
    for (const auto& [name, mode] : chatModes)
        entries.emplace_back(name, std::make_shared<TGameActionSwitchChatMode>(mode));

    static constexpr std::pair<const char*, EClientOption> actionBars[] = {
        {"ToggleActionBar1", orvan::config::actionBarShowBottom1},
        {"ToggleActionBar2", orvan::config::actionBarShowBottom2},
        {"ToggleActionBar3", orvan::config::actionBarShowBottom3},
        {"ToggleLeftActionBar1", orvan::config::actionBarShowLeft1},
        {"ToggleLeftActionBar2", orvan::config::actionBarShowLeft2},
        {"ToggleLeftActionBar3", orvan::config::actionBarShowLeft3},
        {"ToggleRightActionBar1", orvan::config::actionBarShowRight1},
        {"ToggleRightActionBar2", orvan::config::actionBarShowRight2},
        {"ToggleRightActionBar3", orvan::config::actionBarShowRight3},
    };
    // The bar id is looked up from the show option instead of being written here, so it follows
    // the numbering tables. An option that shows no single bar makes the look-up throw, which
    // abandons the whole build; the next call of hotkeyActionRegistry then starts it again.
    for (const auto& [name, option] : actionBars)
        entries.emplace_back(name, std::make_shared<TGameActionToggleActionBar>(
                                       TActionBarNumbering::actionBarIdForClientOption(option)));

    // The numbers are those of TActionBarNumbering::EPosition: bottom 0, left 1, right 2.
    static constexpr std::pair<const char*, qint32> positions[] = {
        {"ToggleBottomActionBars", 0}, {"ToggleLeftActionBars", 1}, {"ToggleRightActionBars", 2}};
    for (const auto& [name, position] : positions)
        entries.emplace_back(name, std::make_shared<TGameActionToggleActionBars>(position));

    static constexpr std::pair<const char*, qint32> socialPages[] = {
        {"FriendList", 0},           {"FriendInvites", 1}, {"AccountSearch", 2}, {"Badges", 3},
        {"FriendsConfiguration", 4}, {"JoinTeam", 5},      {"AssembleTeam", 6},
    };
    for (const auto& [name, page] : socialPages)
        entries.emplace_back(name, std::make_shared<TGameActionOpenSocialDialog>(page));

    // A null action keeps these names known to the registry while a press on them publishes
    // nothing: createGameAction returns null for them, and onShortcutPressed leaves the key
    // unconsumed.
    for (const char* name :
         {"GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"})
        entries.emplace_back(name, nullptr);
}

// The fixed names go in before the generated button names, and this order matters because an
// existing key is kept.
THotkeyActionRegistry buildRegistry()
{
    TEntries entries;
    addSimpleEntries(entries);
    addCarrierEntries(entries);
    THotkeyActionRegistry registry;
    // try_emplace leaves an existing entry alone, so if two tables used the same name, the one
    // added to the list first would win and the later action would be dropped without notice.
    for (auto& [name, pAction] : entries)
        registry.try_emplace(QString::fromLatin1(name), std::move(pAction));
    // Nine bars with fifty buttons each give 450 entries, both counted from 1. The names come from
    // TActionBarOptions rather than being spelled here, so the registry and the options agree on
    // them. A larger bar or button number has no entry and cannot be triggered by name.
    for (quint8 bar = 1; bar <= 9; ++bar)
        for (quint32 button = 1; button <= 50; ++button)
            registry.try_emplace(orvan::config::TActionBarOptions::triggerActionButtonHotkeyName(bar, button),
                                 std::make_shared<TGameActionActionButtonTriggered>(bar, button));
    return registry;
}

// Implements an interface of the config code, so that code can ask about bars and buttons without
// including the registry.
class TRegistryActionButtonResolver : public orvan::config::IHotkeyActionButtonResolver
{
public:
    // Reads the bar and button from the registered action instead of taking the name apart. The
    // name generated for bar 2, button 7 leads to a trigger built with 2 and 7 and gives that
    // pair, while an unknown name gives nothing.
    std::optional<std::pair<quint8, quint32>> actionButtonOfAction(const QString& actionName) const override
    {
        const THotkeyActionRegistry& registry = hotkeyActionRegistry();
        const auto it = registry.find(actionName);
        if (it == registry.end())
            return std::nullopt;
        // The cast yields null for an action of another class and also for the null pointer of a
        // movement name, so both end in the empty result below.
        const auto pButton = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(it->second);
        if (!pButton)
            return std::nullopt;
        return std::make_pair(pButton->getActionBar(), pButton->getButton());
    }

    const char* placeTextIdOfActionBar(quint8 bar) const override
    {
        return TActionBarNumbering::placeTextIdOfActionBar(bar);
    }
};

} // namespace

// The language makes concurrent first callers wait until the map is complete. Nothing that
// buildRegistry runs may call this function, because re-entering the initialisation of a local
// static is undefined.
const THotkeyActionRegistry& hotkeyActionRegistry()
{
    static const THotkeyActionRegistry registry = buildRegistry();
    return registry;
}

// The resolver has no state and asks for the registry only when it is queried, so creating it here
// does not build the map.
void installHotkeyActionButtonResolver()
{
    orvan::config::setHotkeyActionButtonResolver(std::make_shared<TRegistryActionButtonResolver>());
}

} // namespace orvan::input
