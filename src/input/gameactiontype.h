// The one program-wide list of game-action type numbers. Every publisher and
// every handler speaks these numbers; the numbers are stored in options and
// sent between components, so they never change. 0, 67, 71, 76, 88, 164, 220
// and 231 are not used.
#pragma once

#include <QLatin1String>
#include <QtGlobal>

#include <vector>

// The rows as (number, name); the enumeration and the name table below are
// both made from it, so they cannot drift apart.
// clang-format off
#define ORVAN_GAME_ACTION_TYPES(X) \
    X(1, ContextMenuSeparator) \
    X(2, ContextMenu) \
    X(3, Use) \
    X(4, UseWith) \
    X(5, UseOnCreature) \
    X(6, UseOnTarget) \
    X(7, UseOnYourself) \
    X(8, TryToEquip) \
    X(9, Look) \
    X(10, LookAtCreature) \
    X(11, InspectObject) \
    X(12, QuickLoot) \
    X(13, InviteToInspectPlayer) \
    X(14, AskToInspectPlayer) \
    X(15, AllowInspectPlayer) \
    X(16, InspectPlayer) \
    X(17, RevokeInspectPlayer) \
    X(18, SetAllowAllToInspect) \
    X(19, UnsetAllowAllToInspect) \
    X(20, Wrap) \
    X(21, Unwrap) \
    X(22, Rotate) \
    X(23, ConfigureShowOffSocket) \
    X(24, TeleportToCoordinate) \
    X(25, BrowseField) \
    X(26, Open) \
    X(27, OpenInNewWindow) \
    X(28, OpenParentContainer) \
    X(29, MoveUp) \
    X(30, RequestDepotSearch) \
    X(31, DepotSearchClosed) \
    X(32, RequestSearchTypeInDepot) \
    X(33, Attack) \
    X(34, StopAttack) \
    X(35, Follow) \
    X(36, StopFollow) \
    X(37, HighlightCreature) \
    X(38, CopyCreatureName) \
    X(39, MoveObject) \
    X(40, ShowConfirmMoveObjectToStashDialog) \
    X(41, PlayerMovementIntent) \
    X(42, GetChatChannelList) \
    X(43, OpenChatChannel) \
    X(44, OpenMessageToChatChannel) \
    X(45, CloseChatChannel) \
    X(46, CloseCurrentChatChannel) \
    X(47, ClearChatChannel) \
    X(48, SubscribeToServerLog) \
    X(49, UnsubscribeServerLog) \
    X(50, MuteChatChannel) \
    X(51, UnmuteChatChannel) \
    X(52, ShowAsSecondaryChat) \
    X(53, SelectAsSecondaryChat) \
    X(54, HideAsSecondaryChat) \
    X(55, ToggleServerLogSubscriptionInCurrentChatChannel) \
    X(56, SaveChannel) \
    X(57, SelectAllInChannel) \
    X(58, CopyChatEntryToClipboard) \
    X(59, CopyCreatureNameToClipboard) \
    X(60, InvitePlayerToChatChannel) \
    X(61, InvitePlayerToPrivateChatChannel) \
    X(62, ExcludePlayerFromChatChannel) \
    X(63, PressEnterInChat) \
    X(64, MountPlayer) \
    X(65, UnmountPlayer) \
    X(66, ToggleMounted) \
    X(68, QuitGame) \
    X(69, SetCurrentChatChannelInputText) \
    X(70, StartTalkingToNPC) \
    X(72, ToggleWidget) \
    X(73, OpenContainerInSpecificSidebar) \
    X(74, OpenSecondaryBattleListInSpecificSidebar) \
    X(75, MakeBattleListPrimary) \
    X(77, StartTargetSelection) \
    X(78, TargetSelected) \
    X(79, TargetSelectionFinished) \
    X(80, ShowSplitStackDialog) \
    X(81, OpenOptionsMenuDialog) \
    X(82, OpenPreyDialog) \
    X(83, InviteToVisibleChatChannel) \
    X(84, ExcludeFromVisibleChatChannel) \
    X(85, OpenCalendar) \
    X(86, ShowDialogCreateMinimapMarker) \
    X(87, ShowDialogEditMinimapMarker) \
    X(89, DeleteMinimapMarker) \
    X(90, MinimapFloorUp) \
    X(91, MinimapFloorDown) \
    X(92, MinimapZoomIn) \
    X(93, MinimapZoomOut) \
    X(94, MinimapScrollNorth) \
    X(95, MinimapScrollEast) \
    X(96, MinimapScrollSouth) \
    X(97, MinimapScrollWest) \
    X(98, MinimapCenter) \
    X(99, SetStatusLine) \
    X(100, ClearOldestMessageFromMapwindow) \
    X(101, ToggleCreatureHudsVisible) \
    X(102, RequestOutfitsFromServer) \
    X(103, SetPlayerOutfit) \
    X(104, SetHirelingOutfit) \
    X(105, SetHirelingName) \
    X(106, SetShowOffSocketConfiguration) \
    X(107, DisplayNextChatChannelTab) \
    X(108, DisplayPreviousChatChannelTab) \
    X(109, JoinAggression) \
    X(110, InviteToParty) \
    X(111, JoinParty) \
    X(112, RevokePartyInvitation) \
    X(113, PassPartyLeadership) \
    X(114, LeaveParty) \
    X(115, SetSharedExperience) \
    X(116, SetCombatMode) \
    X(117, SetPvPMode) \
    X(118, SetChaseMode) \
    X(119, ToggleChaseOpponents) \
    X(120, ToggleSecureMode) \
    X(121, SetSecureMode) \
    X(122, OpenAddVipDialog) \
    X(123, AddNewVip) \
    X(124, RemoveVip) \
    X(125, OpenEditVipDialog) \
    X(126, RequestVipDataUpdate) \
    X(127, OpenAddVipGroupDialog) \
    X(128, AddNewVipGroup) \
    X(129, RemoveVipGroup) \
    X(130, OpenEditVipGroupDialog) \
    X(131, RequestVipGroupUpdate) \
    X(132, SortVipByName) \
    X(133, SortVipByIcon) \
    X(134, SortVipByStatus) \
    X(135, HideOfflineVips) \
    X(136, ShowOfflineVips) \
    X(137, ShowVipGroups) \
    X(138, HideVipGroups) \
    X(139, SelectAllText) \
    X(140, RequestCopySelectedTextToClipboard) \
    X(141, CopyTextToClipboard) \
    X(142, CopyTrustedTextToClipboard) \
    X(143, RequestConformationForCopyingTextToClipboard) \
    X(144, PlayerTradeItem) \
    X(145, ChangeCharacter) \
    X(146, PlayerStartedWalking) \
    X(147, ShowQuestlog) \
    X(148, ReportStatement) \
    X(149, ReportName) \
    X(150, ReportBot) \
    X(151, ReportHireling) \
    X(152, ReportText) \
    X(153, GetTextForReport) \
    X(154, ShowIgnorelist) \
    X(155, ShowExivaOptions) \
    X(156, AddSystemChatMessage) \
    X(157, AddBeneathMiddleWorldmapMessage) \
    X(158, AttackNextTarget) \
    X(159, AttackPreviousTarget) \
    X(160, IgnoreName) \
    X(161, UnignoreName) \
    X(162, RecentlyTraded) \
    X(163, ToggleFpsLagIndicator) \
    X(165, GetGuildMessage) \
    X(166, ShowJoinLeaveMessages) \
    X(167, HideJoinLeaveMessages) \
    X(168, Bugreport) \
    X(169, ReportMapBug) \
    X(170, ReportTypo) \
    X(171, OpenGetPremiumUrl) \
    X(172, OpenStoreGetCoinsUrl) \
    X(173, OpenProductPageUrl) \
    X(174, OpenCreateAccountUrl) \
    X(175, OpenAccessAccountUrl) \
    X(176, OpenMakerPageUrl) \
    X(177, OpenManualUrl) \
    X(178, OpenFaqUrl) \
    X(179, OpenSurveyUrl) \
    X(180, OpenLostAccountUrl) \
    X(181, OpenPremiumFeaturesUrl) \
    X(182, OpenStreamingChannelUrl) \
    X(183, OpenVideoChannelUrl) \
    X(184, OpenUrl) \
    X(185, TryToSwitchHotkeySet) \
    X(186, NextHotkeyPreset) \
    X(187, PreviousHotkeyPreset) \
    X(188, StopPlayer) \
    X(189, ToggleFullscreen) \
    X(190, ToggleLenshelp) \
    X(191, ShowLenshelp) \
    X(192, CloseLenshelp) \
    X(193, ShowTutorialHint) \
    X(194, SmartClick) \
    X(195, SendChatMessageWithSpeechVolume) \
    X(196, SendChatMessage) \
    X(197, SendChatMessageWithChannelID) \
    X(198, SendChatMessageWithRecipient) \
    X(199, SendChatMessageToNpc) \
    X(200, RequestPreyListReroll) \
    X(201, SelectPreyMonsterFromList) \
    X(202, RequestPreyBonusReroll) \
    X(203, ChangeAutoPreyExtendType) \
    X(204, RequestFreezeAndShowBestiaryMonsters) \
    X(205, SelectPreyMonsterFromBestiary) \
    X(206, SwitchClientOptions) \
    X(207, SessiondumpStart) \
    X(208, PauseSessiondump) \
    X(209, ResumeSessiondump) \
    X(210, SessiondumpSkipTo) \
    X(211, AddGUITutorialMarker) \
    X(212, RemoveAllTutorialMarkers) \
    X(213, AddHintAtTutorialMarker) \
    X(214, AddMouseTrailHintAtTutorialMarker) \
    X(215, FinishedTutorialForCharacter) \
    X(216, TutorialProgress) \
    X(217, ChangeContextMenuEnabled) \
    X(218, ChangeTutorialModeEnabled) \
    X(219, OpenStore) \
    X(221, BuyHirelingNameOrSexChange) \
    X(222, OpenNewsDialog) \
    X(223, OpenNewsDialogWithCategory) \
    X(224, RefreshCompendiumNews) \
    X(225, SetTactics) \
    X(226, SwitchChatMode) \
    X(227, RequestResourceBalance) \
    X(228, ToggleActionBar) \
    X(229, ToggleActionBars) \
    X(230, ActionButtonTriggered) \
    X(232, RequestOpenRewardWall) \
    X(233, RewardWallOpened) \
    X(234, RewardWallClosed) \
    X(235, RewardWallOpenRequested) \
    X(236, ShowDailyRewardMessageDialog) \
    X(237, RequestDailyRewardHistory) \
    X(238, CollectFixedItemsDailyReward) \
    X(239, CollectPickItemsDailyReward) \
    X(240, DailyRewardCollectable) \
    X(241, DailyRewardNotCollectable) \
    X(242, OpenCyclopedia) \
    X(243, CloseCyclopedia) \
    X(244, ChangeTrackedQuestflags) \
    X(245, ResetHuntingSession) \
    X(246, OpenManageLootContainer) \
    X(247, OpenManageQuickLootDialog) \
    X(248, SelectLootContainer) \
    X(249, ClearLootContainer) \
    X(250, OpenLootContainer) \
    X(251, SelectObtainContainer) \
    X(252, ClearObtainContainer) \
    X(253, OpenObtainContainer) \
    X(254, SetLootContainerFallback) \
    X(255, AddToLootBlackWhitelist) \
    X(256, RemoveFromLootBlackWhitelist) \
    X(257, ToggleExivaAllowAll) \
    X(258, UpdateExivaOptions) \
    X(259, ExivaSuppressed) \
    X(260, AddVipToExivaWhitelist) \
    X(261, RemoveVipFromExivaWhitelist) \
    X(262, TakeManualScreenshot) \
    X(263, TakeAutomaticScreenshot) \
    X(264, StashStowType) \
    X(265, StashStowContainerContent) \
    X(266, StashStowStack) \
    X(267, StashOpenStowStackDialog) \
    X(268, StashRetrieve) \
    X(269, StashOpenRetrieveDialog) \
    X(270, DepotSearchRetrieve) \
    X(271, MarketBrowse) \
    X(272, RemoveSpriteIdentifierFromCache) \
    X(273, ResolveSprite) \
    X(274, SpriteResolved) \
    X(275, CyclopediaMapSelectionItem) \
    X(276, RequestTransactionDetailsFromServer) \
    X(277, SessiondumpSessionStarted) \
    X(278, OpenSocialDialog) \
    X(279, FriendsDialogSearchAccount) \
    X(280, OpenHighscoresDialog) \
    X(281, OpenTradeCharacterDialog) \
    X(282, SaveTextToFile) \
    X(283, SaveJsonDocumentToFile) \
    X(284, OpenExaltationForgeDialog) \
    X(285, ExaltationForgeDialogClosedByServer) \
    X(286, ExaltationForgeDialogRefresh) \
    X(287, ExaltationForgeDialogClosed) \
    X(288, ExaltationForgeFusion) \
    X(289, ExaltationForgeConvergenceFusion) \
    X(290, ExaltationForgeTransfer) \
    X(291, ExaltationForgeHistoryRequest) \
    X(292, ExaltationForgeHistoryNextPage) \
    X(293, ExaltationForgeHistoryPreviousPage) \
    X(294, ShowExaltationResultDialog) \
    X(295, ShowExaltationMessageDialog) \
    X(296, SetCreaturePodiumConfiguration) \
    X(297, ShowBosstiaryMessageDialog) \
    X(298, SoundTrigger) \
    X(299, ToggleSound) \
    X(300, GatherAll) \
    X(301, ShowSkillWheel) \
    X(302, SkillWheelNotAvailable) \
    X(303, ShowSkillWheelPreview) \
    X(304, InspectPlayerByCreature) \
    X(305, OpenOwnSkillWheel) \
    X(306, SaveSkillWheel) \
    X(307, SelectAtelierGem) \
    X(308, LoadDefaultMinimapTilesFromResources) \
    X(309, ShowCapacityWarning)

// clang-format on

namespace orvan::input {

// The fixed underlying type lets any qint32 be cast to this enumeration without undefined
// behaviour, even a number that has no enumerator, such as 67. A value cast from a stored or
// received number may therefore match no name, and a switch over it needs a default branch;
// isGameActionType tells whether the number is listed. Because the enumeration is scoped, short
// names such as Use, Open or Look do not spill into the namespace, and a comparison with a plain
// number needs toNumber or a cast.
enum class EGameActionType : qint32 {
// Turns a row such as X(3, Use) into "Use = 3,". The number is written out for each enumerator, so
// a gap or a removed row does not shift the ones after it: UnmountPlayer is 65, ToggleMounted 66,
// and QuitGame 68. A repeated name fails to compile here, but a repeated number does not, since
// two enumerators may share a value; the lookup by number would then find just the first of the
// two rows.
#define ORVAN_GAME_ACTION_TYPE_ENUMERATOR(number, name) name = number,
    // The list takes the row macro as its parameter, so each user decides what a row becomes: an
    // enumerator here, a brace initialiser with number and text in gameActionTypeRows(). A new row
    // needs no other edit to appear in both. It must be inserted at its place by number, though:
    // the enumeration accepts any order, while the name lookup searches the table by halves and
    // could miss a row that stands out of order. The row macro is undefined right after use, so it
    // does not reach the files that include this header.
    ORVAN_GAME_ACTION_TYPES(ORVAN_GAME_ACTION_TYPE_ENUMERATOR)
#undef ORVAN_GAME_ACTION_TYPE_ENUMERATOR
};

// Bridges the scoped enumeration to the plain qint32 in which actions report their type and
// callers list the kinds they want; GatherAll, for example, gives 300. Being constexpr, it can
// initialise compile-time constants, as separatorKind does in the action lists, and it is
// implicitly inline, so several source files can include the definition.
constexpr qint32 toNumber(EGameActionType type)
{
    // Source and target have the same width and sign, so the conversion loses nothing, and casting
    // the result back gives the same enumerator.
    return static_cast<qint32>(type);
}

// A plain aggregate: the table fills it by position with {number, name}, so the order of the two
// members has to match that initialiser. Adding a constructor or moving a member means changing
// the row macro in the source file too.
struct TGameActionTypeRow
{
    // The key by which the table is sorted and searched. It is not the row's index: numbering
    // starts at 1 and has gaps, so 1 sits at index 0, 66 at index 65 and 68 at index 66. Find a
    // row by its number instead of using the number as a subscript.
    qint32 number;
    // Refers to characters it does not own. The table points it at the string literal that the
    // macro makes from the enumerator's name, which lives as long as the program, so copies of a
    // row or of the name stay valid. A row filled from a temporary buffer would be left with a
    // dangling pointer. The text is the identifier itself, "GatherAll" for 300, so renaming a row
    // in the list changes what gameActionTypeName returns.
    QLatin1String name;
};

// Every row, by ascending number.
const std::vector<TGameActionTypeRow>& gameActionTypeRows();

// Whether the number is a row of the list.
bool isGameActionType(qint32 number);

// The row's name ("Use" for 3), or an empty text for a number outside the list.
QLatin1String gameActionTypeName(qint32 number);

} // namespace orvan::input
