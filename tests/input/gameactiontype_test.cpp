// Every row of the game-action list: the number, its name, the carrier class
// that reports it, and the casts handlers rely on.
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"

#include "chat/chatchannelidentifier.h"
#include "sprites/spriteidentifier.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

using namespace orvan::input;
namespace chat = orvan::chat;
namespace sound = orvan::sound;
namespace store = orvan::store;

namespace {

// Stock location for rows that need one but do not care which. Every call makes a new object, so
// two actions built from it never share a context.
TGameActionContextPtr loc()
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 2);
}

// Stock object for the same purpose, a plain appearance of type 100. Tests that compare against
// nullptr rely on this and loc() returning a real object.
TGameActionContextPtr obj()
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(100);
}

// The x, y and z values are all different and none is 0. A default coordinate of (0, 0, 0), which
// some getters return, can therefore not be mistaken for this one.
orvan::worldmap::TWorldMapCoordinate coord()
{
    return {100, 200, 7};
}

// A minimal identifier; the actions only own and clone it.
class TTestSpriteIdentifier : public orvan::sprites::ISpriteIdentifier
{
public:
    // A value the sprite test can recognise when it reads the identifier back through an action.
    std::int32_t kind() const override { return 99; }
    // Returns a separate object, which lets the sprite test tell a real copy from the owned
    // identifier by comparing addresses.
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TTestSpriteIdentifier>(); }
    // The class has no data, so all instances count as equal. The constant hash below goes with
    // that, because equal identifiers must have equal hashes.
    bool equals(const ISpriteIdentifier&) const override { return true; }
    std::uint32_t hash() const override { return 0; }
};

// Returns sole ownership, which the caller moves straight into the action under construction. Each
// row therefore needs its own call.
std::unique_ptr<orvan::sprites::ISpriteIdentifier> spriteId()
{
    return std::make_unique<TTestSpriteIdentifier>();
}

// One line of the expected action list. The number is written by hand and the enumerator is taken
// from the code, so a renumbered enumerator shows up as a difference between the two instead of
// changing both at once.
struct TRow
{
    qint32 number;
    // Produced from the enumerator's own spelling by the macros below, so the text cannot drift
    // from the identifier. It is what gameActionTypeName() must return for the number.
    const char* name;
    // The enumerator converted with toNumber(). It is kept as a plain integer so that it can be
    // compared directly with the handwritten number.
    qint32 enumerator;
    // Empty for the rows without a class here: handled-only numbers and
    // carriers that come with their own areas.
    TGameActionPtr (*make)();
};

// The macro opens the template bracket of make_shared and the row closes it. ROW(3, Use,
// TGameActionUse>(loc(), obj())) becomes make_shared < TGameActionUse>(loc(), obj()). The tail is
// variadic because commas inside the constructor arguments or template brackets would otherwise
// split it into extra macro arguments. The lambda captures nothing, so it converts to the plain
// function pointer in the row, and the action is not built until make is called.
#define ROW(number, name, ...)                                                                                         \
    TRow                                                                                                               \
    {                                                                                                                  \
        number, #name, toNumber(EGameActionType::name),                                                                \
            []() -> TGameActionPtr { return std::make_shared < __VA_ARGS__; }                                          \
    }
// Leaves make as a null pointer through the empty braces, and code that walks the table has to
// test for that before calling it. The third argument is not used in the expansion. It only tells
// the reader which class carries the number or that the number is just handled.
#define NO_CLASS(number, name, why)                                                                                    \
    TRow                                                                                                               \
    {                                                                                                                  \
        number, #name, toNumber(EGameActionType::name),                                                                \
        {                                                                                                              \
        }                                                                                                              \
    }

// clang-format off
const std::vector<TRow>& rows()
{
    // The rows must stay in ascending order and without extra entries, since the first test below
    // walks this table and gameActionTypeRows() by the same index. Many carriers serve several
    // numbers: rows 33 to 38 build the same class and differ only in the enumerator passed in.
    // Rows 40, 80, 194, 267 and 269 wrap another action, and the outer number is the one expected,
    // so row 40 must report 40 although the move inside it reports 39.
    static const std::vector<TRow> table = {
    ROW(1, ContextMenuSeparator, TGameActionContextMenuSeparator>()),
    ROW(2, ContextMenu, TGameActionContextMenu>()),
    ROW(3, Use, TGameActionUse>(loc(), obj())),
    ROW(4, UseWith, TGameActionUseWith>(loc(), obj())),
    ROW(5, UseOnCreature, TGameActionUseOnCreature>(loc(), obj(), 7u)),
    ROW(6, UseOnTarget, TGameActionUseOnTarget>(loc(), obj())),
    ROW(7, UseOnYourself, TGameActionUseOnYourself>(loc(), obj())),
    ROW(8, TryToEquip, TGameActionTryToEquip>(TEquipObjectType{100, 1, 2}, 0, 1)),
    ROW(9, Look, TGameActionLook>(loc(), obj())),
    ROW(10, LookAtCreature, TGameActionCreature>(EGameActionType::LookAtCreature, 7u)),
    ROW(11, InspectObject, TGameActionInspectObject>(loc())),
    ROW(12, QuickLoot, TGameActionQuickLoot>(loc(), obj())),
    ROW(13, InviteToInspectPlayer, TGameActionCreatureWithName>(EGameActionType::InviteToInspectPlayer, 7u, QStringLiteral("Ana"))),
    ROW(14, AskToInspectPlayer, TGameActionCreatureWithName>(EGameActionType::AskToInspectPlayer, 7u, QStringLiteral("Ana"))),
    ROW(15, AllowInspectPlayer, TGameActionCreatureWithName>(EGameActionType::AllowInspectPlayer, 7u, QStringLiteral("Ana"))),
    ROW(16, InspectPlayer, TGameActionCreatureWithName>(EGameActionType::InspectPlayer, 7u, QStringLiteral("Ana"))),
    ROW(17, RevokeInspectPlayer, TGameActionCreatureWithName>(EGameActionType::RevokeInspectPlayer, 7u, QStringLiteral("Ana"))),
    ROW(18, SetAllowAllToInspect, gameactions::TGameActionSimple>(EGameActionType::SetAllowAllToInspect)),
    ROW(19, UnsetAllowAllToInspect, gameactions::TGameActionSimple>(EGameActionType::UnsetAllowAllToInspect)),
    ROW(20, Wrap, TGameActionWrap>(loc(), obj())),
    ROW(21, Unwrap, TGameActionUnwrap>(loc(), obj())),
    ROW(22, Rotate, TGameActionRotate>(loc(), obj())),
    ROW(23, ConfigureShowOffSocket, TGameActionConfigureShowOffSocket>(loc(), obj())),
    ROW(24, TeleportToCoordinate, TGameActionTeleportToCoordinate>(coord())),
    ROW(25, BrowseField, TGameActionBrowseField>(loc())),
    ROW(26, Open, TGameActionOpen>(loc(), obj())),
    ROW(27, OpenInNewWindow, TGameActionOpenInNewWindow>(loc(), obj())),
    ROW(28, OpenParentContainer, TGameActionOpenParentContainer>(loc())),
    ROW(29, MoveUp, TGameActionMoveUp>(loc(), obj(), 255)),
    ROW(30, RequestDepotSearch, gameactions::TGameActionSimple>(EGameActionType::RequestDepotSearch)),
    ROW(31, DepotSearchClosed, gameactions::TGameActionSimple>(EGameActionType::DepotSearchClosed)),
    ROW(32, RequestSearchTypeInDepot, TGameActionRequestSearchTypeInDepot>(100, 0)),
    ROW(33, Attack, TGameActionCreature>(EGameActionType::Attack, 7u)),
    ROW(34, StopAttack, TGameActionCreature>(EGameActionType::StopAttack, 7u)),
    ROW(35, Follow, TGameActionCreature>(EGameActionType::Follow, 7u)),
    ROW(36, StopFollow, TGameActionCreature>(EGameActionType::StopFollow, 7u)),
    ROW(37, HighlightCreature, TGameActionCreature>(EGameActionType::HighlightCreature, 7u)),
    ROW(38, CopyCreatureName, TGameActionCreature>(EGameActionType::CopyCreatureName, 7u)),
    ROW(39, MoveObject, TGameActionMoveObject>(loc(), obj(), 255)),
    ROW(40, ShowConfirmMoveObjectToStashDialog, TGameActionShowConfirmMoveObjectToStashDialog>(std::make_shared<TGameActionMoveObject>(loc(), obj(), 1))),
    ROW(41, PlayerMovementIntent, TGameActionPlayerMovementIntent>(createStopMovementIntent())),
    ROW(42, GetChatChannelList, TGameActionGetChatChannelList>()),
    ROW(43, OpenChatChannel, TGameActionChatChannel>(EGameActionType::OpenChatChannel, chat::TLocalChatChannelIdentifier::create())),
    ROW(44, OpenMessageToChatChannel, TGameActionOpenMessageToChatChannel>(QStringLiteral("Ana"))),
    ROW(45, CloseChatChannel, TGameActionChatChannel>(EGameActionType::CloseChatChannel, chat::TLocalChatChannelIdentifier::create())),
    ROW(46, CloseCurrentChatChannel, TGameActionCloseCurrentChatChannel>()),
    ROW(47, ClearChatChannel, TGameActionChatChannel>(EGameActionType::ClearChatChannel, chat::TLocalChatChannelIdentifier::create())),
    ROW(48, SubscribeToServerLog, TGameActionChatChannel>(EGameActionType::SubscribeToServerLog, chat::TLocalChatChannelIdentifier::create())),
    ROW(49, UnsubscribeServerLog, TGameActionChatChannel>(EGameActionType::UnsubscribeServerLog, chat::TLocalChatChannelIdentifier::create())),
    ROW(50, MuteChatChannel, TGameActionChatChannel>(EGameActionType::MuteChatChannel, chat::TLocalChatChannelIdentifier::create())),
    ROW(51, UnmuteChatChannel, TGameActionChatChannel>(EGameActionType::UnmuteChatChannel, chat::TLocalChatChannelIdentifier::create())),
    ROW(52, ShowAsSecondaryChat, TGameActionChatChannel>(EGameActionType::ShowAsSecondaryChat, chat::TLocalChatChannelIdentifier::create())),
    ROW(53, SelectAsSecondaryChat, TGameActionChatChannel>(EGameActionType::SelectAsSecondaryChat, chat::TLocalChatChannelIdentifier::create())),
    ROW(54, HideAsSecondaryChat, TGameActionChatChannel>(EGameActionType::HideAsSecondaryChat, chat::TLocalChatChannelIdentifier::create())),
    ROW(55, ToggleServerLogSubscriptionInCurrentChatChannel, TGameActionToggleServerLogSubscriptionInCurrentChatChannel>()),
    ROW(56, SaveChannel, TGameActionVisibleChatChannel>(EGameActionType::SaveChannel, 1)),
    ROW(57, SelectAllInChannel, TGameActionVisibleChatChannel>(EGameActionType::SelectAllInChannel, 1)),
    ROW(58, CopyChatEntryToClipboard, TGameActionCopyChatEntryToClipboard>(QStringLiteral("line"))),
    ROW(59, CopyCreatureNameToClipboard, TGameActionCopyCreatureNameToClipboard>(QStringLiteral("Ana"))),
    ROW(60, InvitePlayerToChatChannel, TGameActionInvitePlayerToChatChannel>(10, QStringLiteral("Ana"))),
    ROW(61, InvitePlayerToPrivateChatChannel, TGameActionInvitePlayerToPrivateChatChannel>(10, QStringLiteral("Ana"))),
    ROW(62, ExcludePlayerFromChatChannel, TGameActionExcludePlayerFromChatChannel>(10, QStringLiteral("Ana"))),
    ROW(63, PressEnterInChat, gameactions::TGameActionSimple>(EGameActionType::PressEnterInChat)),
    ROW(64, MountPlayer, TGameActionMountPlayer>()),
    ROW(65, UnmountPlayer, TGameActionUnmountPlayer>()),
    ROW(66, ToggleMounted, TGameActionToggleMounted>()),
    ROW(68, QuitGame, TGameActionQuitGame>(true)),
    ROW(69, SetCurrentChatChannelInputText, TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), 1, 0)),
    ROW(70, StartTalkingToNPC, TGameActionStartTalkingToNPC>(7u)),
    ROW(72, ToggleWidget, TGameActionToggleWidget>(3)),
    ROW(73, OpenContainerInSpecificSidebar, TGameActionOpenContainerInSpecificSidebar>(1, 0)),
    ROW(74, OpenSecondaryBattleListInSpecificSidebar, TGameActionOpenSecondaryBattleListInSpecificSidebar>(1, 0)),
    ROW(75, MakeBattleListPrimary, TGameActionMakeBattleListPrimary>(1)),
    ROW(77, StartTargetSelection, TGameActionStartTargetSelection>()),
    ROW(78, TargetSelected, TGameActionTargetSelected>(loc(), obj())),
    ROW(79, TargetSelectionFinished, gameactions::TGameActionSimple>(EGameActionType::TargetSelectionFinished)),
    ROW(80, ShowSplitStackDialog, TGameActionShowSplitStackDialog>(std::make_shared<TGameActionMoveObject>(loc(), obj(), 9))),
    ROW(81, OpenOptionsMenuDialog, TGameActionOpenOptionsMenuDialog>(1)),
    ROW(82, OpenPreyDialog, TGameActionOpenPreyDialog>(0)),
    ROW(83, InviteToVisibleChatChannel, TGameActionVisibleChatChannel>(EGameActionType::InviteToVisibleChatChannel, 1)),
    ROW(84, ExcludeFromVisibleChatChannel, TGameActionVisibleChatChannel>(EGameActionType::ExcludeFromVisibleChatChannel, 1)),
    ROW(85, OpenCalendar, gameactions::TGameActionSimple>(EGameActionType::OpenCalendar)),
    ROW(86, ShowDialogCreateMinimapMarker, TGameActionShowDialogCreateMinimapMarker>(coord())),
    ROW(87, ShowDialogEditMinimapMarker, TGameActionShowDialogEditMinimapMarker>(TMinimapMarkerData{})),
    ROW(89, DeleteMinimapMarker, TGameActionDeleteMinimapMarker>(coord())),
    ROW(90, MinimapFloorUp, gameactions::TGameActionSimple>(EGameActionType::MinimapFloorUp)),
    ROW(91, MinimapFloorDown, gameactions::TGameActionSimple>(EGameActionType::MinimapFloorDown)),
    ROW(92, MinimapZoomIn, gameactions::TGameActionSimple>(EGameActionType::MinimapZoomIn)),
    ROW(93, MinimapZoomOut, gameactions::TGameActionSimple>(EGameActionType::MinimapZoomOut)),
    ROW(94, MinimapScrollNorth, gameactions::TGameActionSimple>(EGameActionType::MinimapScrollNorth)),
    ROW(95, MinimapScrollEast, gameactions::TGameActionSimple>(EGameActionType::MinimapScrollEast)),
    ROW(96, MinimapScrollSouth, gameactions::TGameActionSimple>(EGameActionType::MinimapScrollSouth)),
    ROW(97, MinimapScrollWest, gameactions::TGameActionSimple>(EGameActionType::MinimapScrollWest)),
    ROW(98, MinimapCenter, gameactions::TGameActionSimple>(EGameActionType::MinimapCenter)),
    ROW(99, SetStatusLine, TGameActionSetStatusLine>(QStringLiteral("x"), QColor(240, 240, 240))),
    ROW(100, ClearOldestMessageFromMapwindow, TGameActionClearOldestMessageFromMapwindow>()),
    ROW(101, ToggleCreatureHudsVisible, TGameActionToggleCreatureHudsVisible>()),
    ROW(102, RequestOutfitsFromServer, TGameActionRequestOutfitsFromServer>(0, 0, 0u)),
    ROW(103, SetPlayerOutfit, TGameActionSetPlayerOutfit>(128, TOutfitColors{1, 2, 3, 4}, 3, 0, TOutfitColors{}, 0, 0, 0)),
    ROW(104, SetHirelingOutfit, TGameActionSetHirelingOutfit>(128, TOutfitColors{}, 0, 1, 0u)),
    ROW(105, SetHirelingName, TGameActionSetHirelingName>(QStringLiteral("Bo"), 1u, 2u)),
    ROW(106, SetShowOffSocketConfiguration, TGameActionSetShowOffSocketConfiguration>(coord(), 1, 2, 128, TOutfitColors{}, 0, 0, TOutfitColors{}, 0, 1)),
    ROW(107, DisplayNextChatChannelTab, TGameActionDisplayNextChatChannelTab>()),
    ROW(108, DisplayPreviousChatChannelTab, TGameActionDisplayPreviousChatChannelTab>()),
    ROW(109, JoinAggression, TGameActionCreatureWithName>(EGameActionType::JoinAggression, 7u, QStringLiteral("Ana"))),
    ROW(110, InviteToParty, TGameActionCreatureWithName>(EGameActionType::InviteToParty, 7u, QStringLiteral("Ana"))),
    ROW(111, JoinParty, TGameActionCreatureWithName>(EGameActionType::JoinParty, 7u, QStringLiteral("Ana"))),
    ROW(112, RevokePartyInvitation, TGameActionCreatureWithName>(EGameActionType::RevokePartyInvitation, 7u, QStringLiteral("Ana"))),
    ROW(113, PassPartyLeadership, TGameActionCreatureWithName>(EGameActionType::PassPartyLeadership, 7u, QStringLiteral("Ana"))),
    ROW(114, LeaveParty, gameactions::TGameActionSimple>(EGameActionType::LeaveParty)),
    ROW(115, SetSharedExperience, TGameActionSetSharedExperience>(true)),
    ROW(116, SetCombatMode, TGameActionSetCombatMode>(2)),
    ROW(117, SetPvPMode, TGameActionSetPvPMode>(0)),
    NO_CLASS(118, SetChaseMode, "handled only"),
    ROW(119, ToggleChaseOpponents, gameactions::TGameActionSimple>(EGameActionType::ToggleChaseOpponents)),
    ROW(120, ToggleSecureMode, gameactions::TGameActionSimple>(EGameActionType::ToggleSecureMode)),
    NO_CLASS(121, SetSecureMode, "handled only"),
    ROW(122, OpenAddVipDialog, TGameActionOpenAddVipDialog>()),
    ROW(123, AddNewVip, TGameActionAddNewVip>(QStringLiteral("Ana"))),
    ROW(124, RemoveVip, TGameActionRemoveVip>(QStringLiteral("Ana"))),
    ROW(125, OpenEditVipDialog, TGameActionOpenEditVipDialog>(QStringLiteral("Ana"))),
    NO_CLASS(126, RequestVipDataUpdate, "TGameActionRequestVipDataUpdate"),
    ROW(127, OpenAddVipGroupDialog, TGameActionOpenAddVipGroupDialog>()),
    ROW(128, AddNewVipGroup, TGameActionAddNewVipGroup>(QStringLiteral("g"))),
    ROW(129, RemoveVipGroup, TGameActionRemoveVipGroup>(QStringLiteral("g"))),
    ROW(130, OpenEditVipGroupDialog, TGameActionOpenEditVipGroupDialog>(QStringLiteral("g"))),
    ROW(131, RequestVipGroupUpdate, TGameActionRequestVipGroupUpdate>(1, QStringLiteral("g"), 0)),
    ROW(132, SortVipByName, TGameActionSortFilterVipList>(EGameActionType::SortVipByName)),
    ROW(133, SortVipByIcon, TGameActionSortFilterVipList>(EGameActionType::SortVipByIcon)),
    ROW(134, SortVipByStatus, TGameActionSortFilterVipList>(EGameActionType::SortVipByStatus)),
    ROW(135, HideOfflineVips, TGameActionSortFilterVipList>(EGameActionType::HideOfflineVips)),
    ROW(136, ShowOfflineVips, TGameActionSortFilterVipList>(EGameActionType::ShowOfflineVips)),
    ROW(137, ShowVipGroups, TGameActionSortFilterVipList>(EGameActionType::ShowVipGroups)),
    ROW(138, HideVipGroups, TGameActionSortFilterVipList>(EGameActionType::HideVipGroups)),
    ROW(139, SelectAllText, TGameActionSelectAllText>()),
    ROW(140, RequestCopySelectedTextToClipboard, TGameActionRequestCopySelectedTextToClipboard>()),
    ROW(141, CopyTextToClipboard, TGameActionCopyTextToClipboard>(QStringLiteral("t"))),
    ROW(142, CopyTrustedTextToClipboard, TGameActionCopyTrustedTextToClipboard>(QStringLiteral("t"))),
    ROW(143, RequestConformationForCopyingTextToClipboard, TGameActionRequestConformationForCopyingTextToClipboard>(QStringLiteral("t"))),
    ROW(144, PlayerTradeItem, TGameActionPlayerTradeItem>(loc(), obj(), 0u)),
    ROW(145, ChangeCharacter, TGameActionChangeCharacter>()),
    ROW(146, PlayerStartedWalking, gameactions::TGameActionSimple>(EGameActionType::PlayerStartedWalking)),
    ROW(147, ShowQuestlog, gameactions::TGameActionSimple>(EGameActionType::ShowQuestlog)),
    ROW(148, ReportStatement, TGameActionReportStatement>(QStringLiteral("Ana"), 1, QStringLiteral("s"))),
    ROW(149, ReportName, TGameActionReportCharacter>(EGameActionType::ReportName, QStringLiteral("Ana"))),
    ROW(150, ReportBot, TGameActionReportCharacter>(EGameActionType::ReportBot, QStringLiteral("Ana"))),
    ROW(151, ReportHireling, TGameActionReportHireling>(QStringLiteral("Bo"), 2u)),
    ROW(152, ReportText, TGameActionReportText>(QStringLiteral("Ana"), 1, QStringLiteral("t"))),
    ROW(153, GetTextForReport, TGameActionGetTextForReport>(loc(), obj())),
    ROW(154, ShowIgnorelist, gameactions::TGameActionSimple>(EGameActionType::ShowIgnorelist)),
    ROW(155, ShowExivaOptions, gameactions::TGameActionSimple>(EGameActionType::ShowExivaOptions)),
    ROW(156, AddSystemChatMessage, TGameActionAddTextMessage>(EGameActionType::AddSystemChatMessage, QStringLiteral("m"), QColor(Qt::white))),
    ROW(157, AddBeneathMiddleWorldmapMessage, TGameActionAddTextMessage>(EGameActionType::AddBeneathMiddleWorldmapMessage, QStringLiteral("m"), QColor(Qt::white))),
    ROW(158, AttackNextTarget, TGameActionAttackNextTarget>()),
    ROW(159, AttackPreviousTarget, TGameActionAttackPreviousTarget>()),
    ROW(160, IgnoreName, TGameActionIgnoreName>(QStringLiteral("Ana"))),
    ROW(161, UnignoreName, TGameActionUnignoreName>(QStringLiteral("Ana"))),
    ROW(162, RecentlyTraded, TGameActionRecentlyTraded>(QStringLiteral("Ana"))),
    ROW(163, ToggleFpsLagIndicator, gameactions::TGameActionSimple>(EGameActionType::ToggleFpsLagIndicator)),
    ROW(165, GetGuildMessage, TGameActionGetGuildMessage>()),
    ROW(166, ShowJoinLeaveMessages, gameactions::TGameActionSimple>(EGameActionType::ShowJoinLeaveMessages)),
    ROW(167, HideJoinLeaveMessages, gameactions::TGameActionSimple>(EGameActionType::HideJoinLeaveMessages)),
    ROW(168, Bugreport, gameactions::TGameActionSimple>(EGameActionType::Bugreport)),
    ROW(169, ReportMapBug, TGameActionReportMapBug>(coord())),
    ROW(170, ReportTypo, TGameActionReportTypo>(QStringLiteral("a"), QStringLiteral("b"))),
    ROW(171, OpenGetPremiumUrl, TGameActionOpenGetPremiumUrl>()),
    ROW(172, OpenStoreGetCoinsUrl, gameactions::TGameActionSimple>(EGameActionType::OpenStoreGetCoinsUrl)),
    ROW(173, OpenProductPageUrl, gameactions::TGameActionSimple>(EGameActionType::OpenProductPageUrl)),
    ROW(174, OpenCreateAccountUrl, gameactions::TGameActionSimple>(EGameActionType::OpenCreateAccountUrl)),
    ROW(175, OpenAccessAccountUrl, gameactions::TGameActionSimple>(EGameActionType::OpenAccessAccountUrl)),
    ROW(176, OpenMakerPageUrl, gameactions::TGameActionSimple>(EGameActionType::OpenMakerPageUrl)),
    ROW(177, OpenManualUrl, gameactions::TGameActionSimple>(EGameActionType::OpenManualUrl)),
    ROW(178, OpenFaqUrl, gameactions::TGameActionSimple>(EGameActionType::OpenFaqUrl)),
    ROW(179, OpenSurveyUrl, TGameActionOpenSurveyUrl>(1, QStringLiteral("s"))),
    ROW(180, OpenLostAccountUrl, gameactions::TGameActionSimple>(EGameActionType::OpenLostAccountUrl)),
    ROW(181, OpenPremiumFeaturesUrl, gameactions::TGameActionSimple>(EGameActionType::OpenPremiumFeaturesUrl)),
    ROW(182, OpenStreamingChannelUrl, gameactions::TGameActionSimple>(EGameActionType::OpenStreamingChannelUrl)),
    ROW(183, OpenVideoChannelUrl, gameactions::TGameActionSimple>(EGameActionType::OpenVideoChannelUrl)),
    ROW(184, OpenUrl, TGameActionOpenUrl>(QStringLiteral("https://example.invalid"))),
    ROW(185, TryToSwitchHotkeySet, TGameActionTryToSwitchHotkeySet>(QStringLiteral("Knight"), 1)),
    ROW(186, NextHotkeyPreset, gameactions::TGameActionSimple>(EGameActionType::NextHotkeyPreset)),
    ROW(187, PreviousHotkeyPreset, gameactions::TGameActionSimple>(EGameActionType::PreviousHotkeyPreset)),
    ROW(188, StopPlayer, gameactions::TGameActionSimple>(EGameActionType::StopPlayer)),
    ROW(189, ToggleFullscreen, gameactions::TGameActionSimple>(EGameActionType::ToggleFullscreen)),
    ROW(190, ToggleLenshelp, gameactions::TGameActionSimple>(EGameActionType::ToggleLenshelp)),
    ROW(191, ShowLenshelp, TGameActionShowLenshelp>(1, coord())),
    ROW(192, CloseLenshelp, gameactions::TGameActionSimple>(EGameActionType::CloseLenshelp)),
    ROW(193, ShowTutorialHint, TGameActionShowTutorialHint>(4)),
    ROW(194, SmartClick, TGameActionSmartClick>(std::make_shared<TGameActionLook>(loc(), obj()))),
    ROW(195, SendChatMessageWithSpeechVolume, TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1)),
    ROW(196, SendChatMessage, TGameActionSendChatMessage>(QStringLiteral("hi"))),
    ROW(197, SendChatMessageWithChannelID, TGameActionSendChatMessageWithChannelID>(QStringLiteral("hi"), 7, 0)),
    ROW(198, SendChatMessageWithRecipient, TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi"), QStringLiteral("Ana"), QStringLiteral("Bo"), 8, 0)),
    ROW(199, SendChatMessageToNpc, TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QStringLiteral("Bo"), 8)),
    ROW(200, RequestPreyListReroll, TGameActionPreySystem>(EGameActionType::RequestPreyListReroll, 1)),
    ROW(201, SelectPreyMonsterFromList, TGameActionSelectPreyMonsterFromList>(1, 2)),
    ROW(202, RequestPreyBonusReroll, TGameActionPreySystem>(EGameActionType::RequestPreyBonusReroll, 1)),
    ROW(203, ChangeAutoPreyExtendType, TGameActionChangeAutoPreyExtendType>(1, 2)),
    ROW(204, RequestFreezeAndShowBestiaryMonsters, TGameActionPreySystem>(EGameActionType::RequestFreezeAndShowBestiaryMonsters, 1)),
    ROW(205, SelectPreyMonsterFromBestiary, TGameActionSelectPreyMonsterFromBestiary>(1, 300)),
    ROW(206, SwitchClientOptions, TGameActionSwitchClientOptions>(1)),
    NO_CLASS(207, SessiondumpStart, "TGameActionSessiondumpStart"),
    NO_CLASS(208, PauseSessiondump, "handled only"),
    NO_CLASS(209, ResumeSessiondump, "handled only"),
    ROW(210, SessiondumpSkipTo, TGameActionSessiondumpSkipTo>(5000)),
    ROW(211, AddGUITutorialMarker, TGameActionAddGUITutorialMarker>(loc())),
    ROW(212, RemoveAllTutorialMarkers, TGameActionRemoveAllTutorialMarkers>()),
    ROW(213, AddHintAtTutorialMarker, TGameActionAddHintAtTutorialMarker>(1, QString(), QString(), QString(), 0)),
    ROW(214, AddMouseTrailHintAtTutorialMarker, TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 3)),
    ROW(215, FinishedTutorialForCharacter, TGameActionFinishedTutorialForCharacter>(QStringLiteral("Ana"))),
    ROW(216, TutorialProgress, TGameActionTutorialProgress>(QStringLiteral("p"))),
    ROW(217, ChangeContextMenuEnabled, TGameActionChangeContextMenuEnabled>(true)),
    ROW(218, ChangeTutorialModeEnabled, TGameActionChangeTutorialModeEnabled>(true)),
    ROW(219, OpenStore, TGameActionOpenStore>(store::TStoreOpenParameters())),
    ROW(221, BuyHirelingNameOrSexChange, TGameActionBuyHirelingNameOrSexChange>(QStringLiteral("a"), QStringLiteral("b"))),
    ROW(222, OpenNewsDialog, TGameActionOpenNewsDialog>(0)),
    NO_CLASS(223, OpenNewsDialogWithCategory, "TGameActionOpenNewsDialogWithCategory"),
    ROW(224, RefreshCompendiumNews, TGameActionRefreshCompendiumNews>()),
    ROW(225, SetTactics, TGameActionSetTactics>(2, 1, 0, 3)),
    ROW(226, SwitchChatMode, TGameActionSwitchChatMode>(1)),
    ROW(227, RequestResourceBalance, TGameActionRequestResourceBalance>(1)),
    ROW(228, ToggleActionBar, TGameActionToggleActionBar>(1)),
    ROW(229, ToggleActionBars, TGameActionToggleActionBars>(0)),
    ROW(230, ActionButtonTriggered, TGameActionActionButtonTriggered>(1, 2u)),
    ROW(232, RequestOpenRewardWall, gameactions::TGameActionSimple>(EGameActionType::RequestOpenRewardWall)),
    ROW(233, RewardWallOpened, gameactions::TGameActionSimple>(EGameActionType::RewardWallOpened)),
    ROW(234, RewardWallClosed, gameactions::TGameActionSimple>(EGameActionType::RewardWallClosed)),
    ROW(235, RewardWallOpenRequested, gameactions::TGameActionSimple>(EGameActionType::RewardWallOpenRequested)),
    ROW(236, ShowDailyRewardMessageDialog, TGameActionShowMessageDialog>(EGameActionType::ShowDailyRewardMessageDialog, QStringLiteral("m"))),
    ROW(237, RequestDailyRewardHistory, gameactions::TGameActionSimple>(EGameActionType::RequestDailyRewardHistory)),
    ROW(238, CollectFixedItemsDailyReward, gameactions::TGameActionSimple>(EGameActionType::CollectFixedItemsDailyReward)),
    NO_CLASS(239, CollectPickItemsDailyReward, "TGameActionCollectPickItemsDailyReward"),
    ROW(240, DailyRewardCollectable, gameactions::TGameActionSimple>(EGameActionType::DailyRewardCollectable)),
    ROW(241, DailyRewardNotCollectable, gameactions::TGameActionSimple>(EGameActionType::DailyRewardNotCollectable)),
    ROW(242, OpenCyclopedia, TGameActionOpenCyclopedia>(0)),
    ROW(243, CloseCyclopedia, gameactions::TGameActionSimple>(EGameActionType::CloseCyclopedia)),
    NO_CLASS(244, ChangeTrackedQuestflags, "TGameActionChangeTrackedQuestflags"),
    ROW(245, ResetHuntingSession, gameactions::TGameActionSimple>(EGameActionType::ResetHuntingSession)),
    ROW(246, OpenManageLootContainer, gameactions::TGameActionSimple>(EGameActionType::OpenManageLootContainer)),
    ROW(247, OpenManageQuickLootDialog, gameactions::TGameActionSimple>(EGameActionType::OpenManageQuickLootDialog)),
    ROW(248, SelectLootContainer, TGameActionSelectLootContainer>(1, loc(), obj())),
    ROW(249, ClearLootContainer, TGameActionClearLootContainer>(1)),
    ROW(250, OpenLootContainer, TGameActionOpenLootContainer>(1)),
    ROW(251, SelectObtainContainer, TGameActionSelectObtainContainer>(1, loc(), obj())),
    ROW(252, ClearObtainContainer, TGameActionClearObtainContainer>(1)),
    ROW(253, OpenObtainContainer, TGameActionOpenObtainContainer>(1)),
    ROW(254, SetLootContainerFallback, TGameActionSetLootContainerFallback>(true)),
    ROW(255, AddToLootBlackWhitelist, TGameActionToggleBlackWhitelistStatus>(EGameActionType::AddToLootBlackWhitelist, 100)),
    ROW(256, RemoveFromLootBlackWhitelist, TGameActionToggleBlackWhitelistStatus>(EGameActionType::RemoveFromLootBlackWhitelist, 100)),
    ROW(257, ToggleExivaAllowAll, gameactions::TGameActionSimple>(EGameActionType::ToggleExivaAllowAll)),
    NO_CLASS(258, UpdateExivaOptions, "TGameActionUpdateExivaOptions"),
    ROW(259, ExivaSuppressed, gameactions::TGameActionSimple>(EGameActionType::ExivaSuppressed)),
    ROW(260, AddVipToExivaWhitelist, TGameActionVip>(QStringLiteral("Ana"), EGameActionType::AddVipToExivaWhitelist)),
    ROW(261, RemoveVipFromExivaWhitelist, TGameActionVip>(QStringLiteral("Ana"), EGameActionType::RemoveVipFromExivaWhitelist)),
    ROW(262, TakeManualScreenshot, TGameActionTakeManualScreenshot>()),
    ROW(263, TakeAutomaticScreenshot, TGameActionTakeAutomaticScreenshot>(1)),
    ROW(264, StashStowType, TGameActionStashStowType>(loc(), obj())),
    ROW(265, StashStowContainerContent, TGameActionStashStowContainerContent>(loc(), obj())),
    ROW(266, StashStowStack, TGameActionStashStowStack>(loc(), obj(), 5)),
    ROW(267, StashOpenStowStackDialog, TGameActionStashOpenStowStackDialog>(std::make_shared<TGameActionStashStowStack>(loc(), obj(), 5))),
    ROW(268, StashRetrieve, TGameActionStashRetrieve>(100, 5u, 0)),
    ROW(269, StashOpenRetrieveDialog, TGameActionStashOpenRetrieveDialog>(std::make_shared<TGameActionStashRetrieve>(100, 5u, 0))),
    ROW(270, DepotSearchRetrieve, TGameActionDepotSearchRetrieve>(100, 0, 1)),
    ROW(271, MarketBrowse, TGameActionMarketBrowse>(TMarketObjectType{100, 1, 2})),
    ROW(272, RemoveSpriteIdentifierFromCache, TGameActionRemoveSpriteIdentifierFromCache>(spriteId())),
    ROW(273, ResolveSprite, TGameActionResolveSprite>(spriteId())),
    ROW(274, SpriteResolved, TGameActionSpriteResolved>(spriteId(), nullptr)),
    NO_CLASS(275, CyclopediaMapSelectionItem, "TGameActionCyclopediaMapSelectionItem"),
    ROW(276, RequestTransactionDetailsFromServer, TGameActionRequestTransactionDetailsFromServer>(1)),
    ROW(277, SessiondumpSessionStarted, gameactions::TGameActionSimple>(EGameActionType::SessiondumpSessionStarted)),
    ROW(278, OpenSocialDialog, TGameActionOpenSocialDialog>(2)),
    ROW(279, FriendsDialogSearchAccount, TGameActionFriendsDialogSearchAccount>(QStringLiteral("acc"))),
    ROW(280, OpenHighscoresDialog, TGameActionOpenHighscoresDialog>()),
    ROW(281, OpenTradeCharacterDialog, TGameActionOpenTradeCharacterDialog>()),
    ROW(282, SaveTextToFile, TGameActionSaveTextToFile>(QStringLiteral("f"), QStringLiteral("t"))),
    ROW(283, SaveJsonDocumentToFile, TGameActionSaveJsonDocumentToFile>(QStringLiteral("f"), QJsonDocument())),
    ROW(284, OpenExaltationForgeDialog, gameactions::TGameActionSimple>(EGameActionType::OpenExaltationForgeDialog)),
    ROW(285, ExaltationForgeDialogClosedByServer, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeDialogClosedByServer)),
    ROW(286, ExaltationForgeDialogRefresh, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeDialogRefresh)),
    ROW(287, ExaltationForgeDialogClosed, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeDialogClosed)),
    ROW(288, ExaltationForgeFusion, TGameActionExaltationForgeFusion>(1, 2, 3, 4, 5)),
    ROW(289, ExaltationForgeConvergenceFusion, TGameActionExaltationForgeConvergenceFusion>(1, 2, 3)),
    ROW(290, ExaltationForgeTransfer, TGameActionExaltationForgeTransfer>(1, 2, 3, 4)),
    ROW(291, ExaltationForgeHistoryRequest, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeHistoryRequest)),
    ROW(292, ExaltationForgeHistoryNextPage, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeHistoryNextPage)),
    ROW(293, ExaltationForgeHistoryPreviousPage, gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeHistoryPreviousPage)),
    ROW(294, ShowExaltationResultDialog, TGameActionShowExaltationResultDialog>(orvan::exaltation::TExaltationResultInfo{})),
    ROW(295, ShowExaltationMessageDialog, TGameActionShowMessageDialog>(EGameActionType::ShowExaltationMessageDialog, QStringLiteral("m"))),
    ROW(296, SetCreaturePodiumConfiguration, TGameActionSetCreaturePodiumConfiguration>(1u, coord(), 1, 2, 3, 4, 5, 6)),
    ROW(297, ShowBosstiaryMessageDialog, TGameActionShowMessageDialog>(EGameActionType::ShowBosstiaryMessageDialog, QStringLiteral("m"))),
    ROW(298, SoundTrigger, TGameActionSoundTrigger>(sound::TGameWindowState{true})),
    ROW(299, ToggleSound, gameactions::TGameActionSimple>(EGameActionType::ToggleSound)),
    ROW(300, GatherAll, gameactions::TGameActionGatherAll>(loc(), obj())),
    ROW(301, ShowSkillWheel, gameactions::TGameActionSimple>(EGameActionType::ShowSkillWheel)),
    ROW(302, SkillWheelNotAvailable, gameactions::TGameActionSimple>(EGameActionType::SkillWheelNotAvailable)),
    ROW(303, ShowSkillWheelPreview, gameactions::TGameActionSimple>(EGameActionType::ShowSkillWheelPreview)),
    ROW(304, InspectPlayerByCreature, TGameActionCreature>(EGameActionType::InspectPlayerByCreature, 7u)),
    ROW(305, OpenOwnSkillWheel, gameactions::TGameActionSimple>(EGameActionType::OpenOwnSkillWheel)),
    NO_CLASS(306, SaveSkillWheel, "TGameActionSaveSkillWheel"),
    ROW(307, SelectAtelierGem, gameactions::TSelectAtelierGemGameAction>(2)),
    ROW(308, LoadDefaultMinimapTilesFromResources, TGameActionLoadDefaultMinimapTilesFromResources>(QStringLiteral(":/minimap"))),
    ROW(309, ShowCapacityWarning, gameactions::TGameActionSimple>(EGameActionType::ShowCapacityWarning)),
    };
    // The table is built on the first call and then shared. It holds function pointers and not
    // actions, so no test can see an action that another test has changed.
    return table;
}
// clang-format on

} // namespace

// Checks four sources against each other for each number: the handwritten row, the enumerator, the
// name lookup and the carrier's own type(). A new kind of action therefore needs a row here as
// well as an entry in the production list.
TEST(GameActionTypes, everyRowHasItsEnumeratorNameAndCarrier)
{
    // ASSERT and not EXPECT, because the loop indexes both tables up to the size of the first.
    // With a shorter production table the reads below would run past its end.
    ASSERT_EQ(rows().size(), gameActionTypeRows().size());
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const TRow& row = rows()[i];
        // Adds the row's name to every failure message in this pass. Without it a mismatch would
        // show only two numbers.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.enumerator, row.number);
        // Compares by position, so a missing row shifts everything after it and the first reported
        // name marks the place where the two lists part.
        EXPECT_EQ(gameActionTypeRows()[i].number, row.number);
        EXPECT_EQ(gameActionTypeName(row.number), QLatin1String(row.name));
        // Rows without a carrier are done at this point. Their number, enumerator and name have
        // been checked, and there is nothing to build.
        if (!row.make)
            continue;
        // Each row builds a fresh action, which is released at the end of the pass. For carriers
        // that take their number as an argument, the check that follows also catches a row that
        // passes the wrong enumerator.
        const TGameActionPtr pAction = row.make();
        EXPECT_EQ(pAction->type(), row.number);
        // The cast from the number is fine because the row's enumerator was compared with it
        // above. hasType() must agree with type() for every carrier, including those that override
        // more than the number.
        EXPECT_TRUE(pAction->hasType(static_cast<EGameActionType>(row.number)));
        // Number 262, the manual screenshot, is the single action allowed while a dialog has the
        // focus. The automatic screenshot, 263, is not. An action that newly gets this permission
        // has to be added to the condition, or its row fails.
        EXPECT_EQ(pAction->allowedWhileDialogHasFocus(), row.number == 262);
    }
}

TEST(GameActionTypes, unusedNumbersHaveNoEnumerator)
{
    // These numbers are gaps in the list. Together with the range they fix the answer for every
    // number: 309 values from 1 to 309, less the seven gaps inside that range, leave 302 valid
    // ones.
    const std::set<qint32> unused = {0, 67, 71, 76, 88, 164, 220, 231};
    // The loop starts below 0 and ends above 309, so both edges are tested from the outside too:
    // -1, 0, 310 and 311 must be refused, while 1 and 309 must be accepted.
    for (qint32 n = -1; n <= 311; ++n) {
        const bool expected = n >= 1 && n <= 309 && unused.count(n) == 0;
        EXPECT_EQ(isGameActionType(n), expected) << n;
    }
    // Asking for the name of a gap is allowed and gives an empty string, so callers can pass a
    // number they have not checked first.
    EXPECT_TRUE(gameActionTypeName(67).isEmpty());
}

// Keeps the set of rows without a carrier from growing unnoticed. When one of them gets its class,
// its NO_CLASS line becomes a ROW line and its number has to leave the expected set as well.
TEST(GameActionTypes, rowsWithoutClassHereAreExactlyTheHandledOnlyAndLaterOnes)
{
    // Collected in a set, so the comparison does not depend on the order of the table and a
    // failure prints the numbers in ascending order.
    std::set<qint32> withoutClass;
    for (const TRow& row : rows()) {
        if (!row.make)
            withoutClass.insert(row.number);
    }
    // 118, 121, 208 and 209 are handled only; the others come with the
    // social, replay, news, reward, quest-log, exiva, cyclopedia-map and
    // skill-wheel areas.
    EXPECT_EQ(withoutClass, (std::set<qint32>{118, 121, 126, 207, 208, 209, 223, 239, 244, 258, 275, 306}));
}

// Handlers receive a base pointer and cast it to the class whose getters they need. These checks
// pin down the class relations behind those casts, so changing a base class fails here and not
// silently in a handler that gets a null pointer.
TEST(GameActionTypes, promisedCastsSucceed)
{
    // Finds the row by its number and builds a new action from it. It may be called only for rows
    // that have a carrier, because make is called without a test for null.
    const auto number = [](qint32 n) {
        for (const TRow& row : rows()) {
            if (row.number == n)
                return row.make();
        }
        // Written as an explicit TGameActionPtr because all return statements of a lambda with a
        // deduced type must agree, and a bare nullptr would not. A number that is not in the table
        // gives a null pointer, and casting that gives null again, so the EXPECT_NE checks below
        // would report it.
        return TGameActionPtr();
    };
    // Wrap, unwrap, open and open in a new window (20, 21, 26 and 27) are all usable as a use
    // action, so a handler written for number 3 can read their location and object through the
    // same class. It has to look at type() to tell them apart.
    for (qint32 n : {3, 20, 21, 26, 27})
        EXPECT_NE(std::dynamic_pointer_cast<TGameActionUse>(number(n)), nullptr) << n;
    // This list mixes two carriers. 10, 33 to 38 and 304 are built as TGameActionCreature itself,
    // while 13 to 17 and 109 to 113 are built as the variant with a name. The cast works for both,
    // so code that needs just the creature id does not have to know which one it got.
    for (qint32 n : {10, 13, 14, 15, 16, 17, 33, 34, 35, 36, 37, 38, 109, 110, 111, 112, 113, 304})
        EXPECT_NE(std::dynamic_pointer_cast<TGameActionCreature>(number(n)), nullptr) << n;
    // The private invitation is a special form of the ordinary one, so a handler for 60 that tests
    // only by cast also accepts 61. The reverse cast is checked further down and must fail.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionInvitePlayerToChatChannel>(number(61)), nullptr);
    // Excluding a player goes through the moderation base class.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionChatChannelModeration>(number(62)), nullptr);
    // A trade offer can be read as a use on a creature, which gives the handler the location, the
    // object and the partner's id. Telling it from a real use on a creature takes the number: 144
    // against 5.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionUseOnCreature>(number(144)), nullptr);
    // The cast to the simple class succeeds for a chat message that carries text, so a successful
    // cast does not prove that an action has nothing but its number.
    EXPECT_NE(std::dynamic_pointer_cast<gameactions::TGameActionSimple>(number(196)), nullptr);
    // A message with a recipient can be handled as a plain chat message. Code that tries casts in
    // turn has to try the more special class first, or the recipient is lost.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionSendChatMessage>(number(198)), nullptr);
    // Choosing a monster from the bestiary still counts as a prey action, so the members of the
    // prey base class can be read without knowing the special class.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionPreySystem>(number(205)), nullptr);
    // Clearing an obtain container shares its base with the other managed-container actions. The
    // number, here 252, says which operation is meant.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionManagedContainer>(number(252)), nullptr);
    // The action that asks for confirmation before copying can be cast to the plain copy action. A
    // handler that copies on a successful cast would skip the question, so it has to compare the
    // number, 143 against 141, first.
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(number(143)), nullptr);

    // Neither the carrier nor one of its bases: the cast fails.
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionUse>(number(9)), nullptr);
    // Number 33 is built as the plain creature class, without a name. A handler that wants a name
    // must be ready for this cast to return null.
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionCreatureWithName>(number(33)), nullptr);
    // The relation runs one way: 61 can be seen as 60, but 60 cannot be seen as 61.
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionInvitePlayerToPrivateChatChannel>(number(60)), nullptr);
    // Not every action comes from the simple class. A use action carries contexts and stands apart
    // from it, so a cast to the simple class is no general way to read an action.
    EXPECT_EQ(std::dynamic_pointer_cast<gameactions::TGameActionSimple>(number(3)), nullptr);
}

TEST(GameActionClasses, virtualGettersFollowTheThreeOperations)
{
    // Held through a pointer to the base class on purpose, so the id is read the way a handler
    // reads it, without knowing that the object also has a name.
    const std::shared_ptr<TGameActionCreature> pCreature =
        std::make_shared<TGameActionCreatureWithName>(EGameActionType::InviteToParty, 42u, QStringLiteral("Ana"));
    EXPECT_EQ(pCreature->getCreatureId(), 42u);
    // The static cast is allowed because the object was created as this class a few lines above. A
    // handler that has only the number to go by would use the checked dynamic cast.
    EXPECT_EQ(std::static_pointer_cast<TGameActionCreatureWithName>(pCreature)->getName(), QStringLiteral("Ana"));
    // The value was not passed to the constructor, so this is its default. It must be 0 and not
    // some leftover number.
    EXPECT_EQ(std::static_pointer_cast<TGameActionCreatureWithName>(pCreature)->getValue(), 0);

    const auto pIntent = createPlayerMovementIntentToCoordinate(coord(), true);
    // The factory returns a base pointer, and the kind is what tells a receiver which sort of
    // intent it holds. An intent made from a coordinate must report itself as a target coordinate.
    EXPECT_EQ(pIntent->getIntentKind(), EMovementIntentKind::TargetCoordinate);
}

TEST(GameActionClasses, completionSettersAndDefaults)
{
    // A use-with action is created before its target is known and completed later. It counts as
    // having a target only when both the location and the object are set, in whichever order the
    // selection delivers them.
    TGameActionUseWith useWith(loc(), obj());
    EXPECT_FALSE(useWith.hasTarget());
    useWith.setTargetLocation(loc());
    // The location alone is not enough. A handler that sent the action at this point would lack
    // the object to use it on.
    EXPECT_FALSE(useWith.hasTarget());
    useWith.setTargetObject(obj());
    EXPECT_TRUE(useWith.hasTarget());

    // The amount is kept exactly as given, here 255. The destination is not a constructor
    // argument: it stays null until setDestinationLocation() is called, so code that receives a
    // move must check it before use.
    TGameActionMoveObject move(loc(), obj(), 255);
    EXPECT_EQ(move.getAmount(), 255);
    EXPECT_EQ(move.getDestinationLocation(), nullptr);
    // The confirmation flag starts at 0 without being passed in.
    EXPECT_EQ(move.getStashConfirmationFlag(), 0);
    // Amount and destination can be replaced on the existing action, which lets a later step, such
    // as a dialog that asks for the amount, finish the same object instead of building a new one.
    move.setAmount(1);
    move.setDestinationLocation(loc());
    EXPECT_EQ(move.getAmount(), 1);
    EXPECT_NE(move.getDestinationLocation(), nullptr);

    // The target rectangle is not known at construction. It starts empty, so isEmpty() tells a
    // receiver that no rectangle has been set yet.
    TGameActionShowLenshelp lensHelp(3, coord());
    EXPECT_TRUE(lensHelp.getTargetRectangle().isEmpty());
    lensHelp.setTargetRectangle(QRectF(1, 2, 3, 4));
    EXPECT_EQ(lensHelp.getTargetRectangle(), QRectF(1, 2, 3, 4));

    // Built with just the first argument, so everything read below is a default.
    const TGameActionOpenCyclopedia cyclopedia(1);
    quint32 bits = 0;
    const float unset = cyclopedia.getFloatValue();
    // The unset value is a NaN, and a NaN compares unequal even to itself, so EXPECT_EQ on the
    // floats would fail. The bits are copied into an integer of the same size instead. memcpy is
    // the well-defined way to do this, where a pointer cast would break the aliasing rules.
    std::memcpy(&bits, &unset, sizeof bits);
    // 0x7FC00000 is the usual quiet NaN: sign 0, all eight exponent bits set and the top mantissa
    // bit set. Callers have to test for it with a NaN check and not by comparing with a number.
    EXPECT_EQ(bits, 0x7FC00000u);
    // The coordinate has no separate mark for "not given". An unset one is (0, 0, 0).
    EXPECT_EQ(cyclopedia.getCoordinate(), orvan::worldmap::TWorldMapCoordinate(0, 0, 0));

    // The constructor receives the marker as it is now. The edited marker is a second record that
    // the dialog fills in, and it does not start as a copy: coordinate, description and time are
    // all at their defaults even though (100, 200, 7) and "d" were passed in.
    const TGameActionShowDialogEditMinimapMarker edit(TMinimapMarkerData{coord(), 3, QStringLiteral("d"), {}});
    EXPECT_EQ(edit.getEditedMarker().coordinate, orvan::worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(edit.getEditedMarker().description.isEmpty());
    // The default time is the epoch itself, 0 seconds, and not an invalid date, for which the
    // conversion would not be meaningful.
    EXPECT_EQ(edit.getEditedMarker().timeStamp.toSecsSinceEpoch(), 0);

    // These two defaults differ between classes, so a handler cannot assume that an unset value is
    // 0. Toggling the mount gives 1.
    EXPECT_EQ(TGameActionToggleMounted().getValue(), 1);
    // The 4 passed in is the widget, not the value. The value is a separate field that is 255 when
    // it is left out.
    EXPECT_EQ(TGameActionToggleWidget(4).getValue(), 255);
}

TEST(GameActionClasses, tutorialMarkerIdsGrowByOnePerMarker)
{
    // Ids come from a counter shared by all markers in the process, and the table test builds a
    // marker too. That is why only the difference is checked and not a fixed first id. The two
    // constructors, with and without an object, must draw from the same counter.
    const TGameActionAddGUITutorialMarker first(loc());
    const TGameActionAddGUITutorialMarker second(loc(), obj());
    EXPECT_EQ(second.getMarkerId() - first.getMarkerId(), 1);
    // A marker made from a location alone has no object, and the getter says so with a null
    // pointer that callers must test for.
    EXPECT_EQ(first.getObject(), nullptr);
}

TEST(GameActionClasses, hirelingNameOrSexChangeUsesTheStoreLayout)
{
    // The action takes two texts and turns them into the general parameter record that the store
    // understands, so the store needs no separate path for this case.
    const TGameActionBuyHirelingNameOrSexChange action(QStringLiteral("a"), QStringLiteral("b"));
    const store::TStoreOpenParameters p = action.getParameters();
    // Kind 1 with value 7 is the combination that marks this request. The two texts travel in the
    // general text fields in the order they were given.
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.kind1Value, 7);
    EXPECT_EQ(p.firstText, QStringLiteral("a"));
    EXPECT_EQ(p.secondText, QStringLiteral("b"));
    // The remaining fields must keep the values of an empty record, -1 for this one and 0 for
    // those that follow, so that the store does not take the request for one of another kind.
    EXPECT_EQ(p.kind3Value, -1);
    EXPECT_EQ(p.offerId, 0u);
    EXPECT_EQ(p.field7Value, 0);
    EXPECT_EQ(p.field8Value, 0);
}

TEST(GameActionClasses, messageToChannelIsMadeFromThePlayerName)
{
    const TGameActionOpenMessageToChatChannel action(QStringLiteral("Ana"));
    // ASSERT stops the test here if there is no channel. The two checks below dereference the
    // pointer and would crash otherwise.
    ASSERT_NE(action.getChannel(), nullptr);
    // The caller passes only a player name, and the action builds the channel identifier from it.
    // The kind must say "message to", because the name alone could also belong to another sort of
    // channel.
    EXPECT_EQ(action.getChannel()->getKind(), chat::EChatChannelKind::CHANNEL_MESSAGE_TO);
    EXPECT_EQ(action.getChannel()->getName(), QStringLiteral("Ana"));
}

TEST(GameActionClasses, spriteActionsOwnTheirIdentifier)
{
    // The identifier is moved into the action, which owns it from then on. The getter returns a
    // reference into the action, so that reference must not be kept longer than the action lives.
    const TGameActionResolveSprite action(spriteId());
    EXPECT_EQ(action.getSpriteIdentifier().kind(), 99);
    // Whoever needs the identifier beyond the life of the action takes a clone. The addresses are
    // compared because equals() is always true for this test class and would not notice a shared
    // object.
    const auto pCopy = action.cloneSpriteIdentifier();
    EXPECT_NE(pCopy.get(), &action.getSpriteIdentifier());
}

TEST(GameActionClasses, soundTriggerCarriesEitherAlternative)
{
    // The trigger carries one of two records in a variant, and the constructor argument decides
    // which: the window state is alternative 0, the numeric sound alternative 1. Swapping the
    // alternatives would break code that goes by the index.
    const TGameActionSoundTrigger screen(sound::TGameWindowState{true});
    // Checked with ASSERT because std::get throws when another alternative is active, and the
    // failure would then say less about the cause.
    ASSERT_EQ(screen.getData().index(), 0u);
    EXPECT_TRUE(std::get<sound::TGameWindowState>(screen.getData()).showsStartScreen);

    const auto pChannel = chat::TLocalChatChannelIdentifier::create();
    const TGameActionSoundTrigger numeric(sound::TNumericSound{2782, pChannel, 0});
    ASSERT_EQ(numeric.getData().index(), 1u);
    EXPECT_EQ(std::get<sound::TNumericSound>(numeric.getData()).numericSoundEffectId, 2782);
    // Compares pointers, not contents: the record must hand back the same channel identifier that
    // was put in.
    EXPECT_EQ(std::get<sound::TNumericSound>(numeric.getData()).chatChannel, pChannel);
}

TEST(StoreOpenParameters, emptyAndKindOneRecords)
{
    // Spells out what "nothing chosen" looks like. Two fields use -1 for unset, because 0 could be
    // a real value there, while the offer id and the two numbered fields use 0. Code that checks
    // for an unset field has to use the right one of the two.
    const store::TStoreOpenParameters empty;
    EXPECT_EQ(empty.kind, 0);
    EXPECT_EQ(empty.kind1Value, -1);
    EXPECT_TRUE(empty.firstText.isEmpty());
    EXPECT_TRUE(empty.secondText.isEmpty());
    EXPECT_EQ(empty.kind3Value, -1);
    EXPECT_EQ(empty.offerId, 0u);
    EXPECT_EQ(empty.field7Value, 0);
    EXPECT_EQ(empty.field8Value, 0);

    // The field-8 value comes first, then the kind-1 value.
    const store::TStoreOpenParameters kindOne(3, 5);
    EXPECT_EQ(kindOne.kind, 1);
    // The two constructor arguments are easy to swap, as both are plain numbers. With (3, 5) the 5
    // lands in the kind-1 value and the 3 in field 8, so using different numbers makes a mix-up
    // visible.
    EXPECT_EQ(kindOne.kind1Value, 5);
    EXPECT_EQ(kindOne.field8Value, 3);
    // This constructor sets the kind and those two values and leaves everything else as in the
    // empty record. The hireling request above, by contrast, is a kind-1 record that does use the
    // texts.
    EXPECT_TRUE(kindOne.firstText.isEmpty());
    EXPECT_TRUE(kindOne.secondText.isEmpty());
    EXPECT_EQ(kindOne.kind3Value, -1);
    EXPECT_EQ(kindOne.offerId, 0u);
    EXPECT_EQ(kindOne.field7Value, 0);
}
