// The named constants QML compares controller values against, reached as
// "OrvanEnums.<enumerator>". Never instantiated: the class only carries the
// enumerations into the meta-object system. The order of declaration fixes
// each enumeration's index in the meta-object; new ones go at the end.
#pragma once

#include <QObject>

namespace orvan::qmlcomponents {

// The deleted constructor leaves only registration as an uncreatable type. QML finds the
// enumerators by name at run time, so renaming one here still compiles while the QML that uses it
// reads undefined. A name repeated in a second enumeration needs the same number there, because
// the form without the enumeration's name cannot tell the two apart.
class TOrvanEnumsQmlType : public QObject
{
    Q_OBJECT

public:
    enum class ECyclopediaMapSelectionType {
        SelectionTypeArea = 0,
        SelectionTypeSubArea = 1,
        SelectionTypePassage = 2,
    };
    Q_ENUM(ECyclopediaMapSelectionType)

    enum class EAntialiasingMode {
        AntialiasingModeNone = 0,
        AntialiasingModeAntialiasing = 1,
        AntialiasingModeRetro = 2,
        // One past the highest value, so a range check is 0 <= value < 3. The numbers are written
        // out, so this one must be raised by hand when a mode is added. QML reaches only
        // enumerators that begin with a capital, which keeps the underscore names to C++.
        _EAntialiasingMode_AfterLast = 3,
    };
    Q_ENUM(EAntialiasingMode)

    enum class ECreatureLookDirection {
        // The values run clockwise in quarter turns: (d + 1) % 4 turns right, so WEST, 3, gives 0,
        // NORTH, and (d + 2) % 4 gives the opposite direction.
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    enum EWorldType {
        // A plain enum, unlike most here: its enumerators lie in the class's own scope and convert
        // to int unasked, so another plain enum of this class cannot reuse their names.
        WorldTypeOpenPvP = 0,
        WorldTypeOptionalPvp = 1,
        WorldTypeHardcorePvP = 2,
        WorldTypeRetroOpenPvP = 3,
        WorldTypeRetroHardcorePvP = 4,
    };
    Q_ENUM(EWorldType)

    enum class EHouseState {
        HouseStateAuctioned = 0,
        HouseStateUnoccupied = 1,
        HouseStateRented = 2,
        HouseStateTransferPending = 3,
        HouseStateMoveOutPending = 4,
        // This and HouseStateUnknown lie below the end marker, so a loop up to it visits them
        // along with the five single states.
        HouseStateAllStates = 5,
        HouseStateUnknown = 6,
        _EHouseState_AfterLast = 7,
    };
    Q_ENUM(EHouseState)

    enum class EHousSortOrder {
        HouseSortByName = 0,
        HouseSortBySize = 1,
        HouseSortByRent = 2,
        HouseSortByBid = 3,
        HouseSortByAuctionEnd = 4,
        _EHousSortOrder_AfterLast = 5,
    };
    Q_ENUM(EHousSortOrder)

    enum class EHouseType {
        HouseTypeHouseOrFlat = 0,
        HouseTypeGuildHall = 1,
        _EHouseType_AfterLast = 2,
    };
    Q_ENUM(EHouseType)

    // No action is -1, so that the actions keep the protocol's numbers.
    enum class EHouseAction {
        // Needs a signed carrier: stored in an unsigned byte it would become 255 and no longer
        // compare equal.
        HouseActionNone = -1,
        HouseActionBid = 1,
        HouseActionMoveOut = 2,
        HouseActionTransfer = 3,
        HouseActionCancelMoveOut = 4,
        HouseActionCancelTransfer = 5,
        HouseActionAcceptTransfer = 6,
        HouseActionRejectTransfer = 7,
        // Not the end of a loop from 0: that would miss HouseActionNone and visit 0, which names
        // no action.
        _EHouseAction_AfterLast = 8,
    };
    Q_ENUM(EHouseAction)

    enum class EDailyRewardState {
        // Zero counts as false in JavaScript, so QML has to compare with the enumerator; a bare
        // truth test would take a collected reward for the opposite.
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
        _EDailyRewardState_AfterLast = 3,
    };
    Q_ENUM(EDailyRewardState)

    enum class EDailyRewardStreakState {
        AlreadyCollected = 0,
        Expired = 1,
        Running = 2,
        Frozen = 3,
        NeverCollected = 4,
        _EDailyRewardStreakState_AfterLast = 5,
    };
    Q_ENUM(EDailyRewardStreakState)

    enum ETeamFinderStatus {
        TeamFinderStatusNotInTeam = 0,
        TeamFinderStatusRequest = 1,
        TeamFinderStatusInvited = 2,
        TeamFinderStatusAccepted = 3,
        TeamFinderStatusRejected = 4,
        _TeamFinderStatus_AfterLast = 5,
    };
    Q_ENUM(ETeamFinderStatus)

    enum class EYesNoWarning {
        // Yes is 0 and No is 1, the reverse of a bool: a bare truth test in QML fails for Yes and
        // passes for No and Warning.
        Yes = 0,
        No = 1,
        Warning = 2,
    };
    Q_ENUM(EYesNoWarning)

    enum class EOutfitSource {
        OutfitSourceStandard = 0,
        OutfitSourceQuest = 1,
        OutfitSourceStore = 2,
    };
    Q_ENUM(EOutfitSource)

    enum class EOutfitType {
        OutfitTypeOwned = 0,
        OutfitTypeStoreSold = 1,
        OutfitTypeUnavailableGoldenOutfit = 2,
        OutfitTypeUnavailableTokenOutfit = 3,
    };
    Q_ENUM(EOutfitType)

    enum class EFusionBonusEffect {
        // Single values, not bit flags: 3 is FusionBonusEffectNoGoldCost, not effects 1 and 2
        // together.
        FusionBonusEffectNone = 0,
        FusionBonusEffectNoDustCost = 1,
        FusionBonusEffectNoCoreCost = 2,
        FusionBonusEffectNoGoldCost = 3,
        FusionBonusEffectDowngradeResourceObject = 4,
        FusionBonusEffectKeepResourceObject = 5,
        FusionBonusEffectUpgradeResourceObject = 6,
        FusionBonusEffectDoubleUpgrade = 7,
        FusionBonusEffectTierLossPreventionTriggered = 8,
        FusionBonusEffectBackfillDust = 9,
        _FusionBonusEffect_AfterLast = 10,
    };
    Q_ENUM(EFusionBonusEffect)

    enum class EPosition {
        // Bit 0 means right and bit 1 means bottom, so BottomRight is 1 + 2 = 3.
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(EPosition)

    // The 36 tiles of the six-by-six grid, numbered row by row from the top.
    // Q<quadrant><n>: quadrant top/bottom left/right; n 0-2 on the row next
    // to the horizontal centre line, 3-5 the next, 6-8 the outermost, each
    // counted outward from the vertical centre line.
    enum class ESkillGridTile {
        // Row is value / 6 and column value % 6. In the top right quadrant the row is 2 - n / 3
        // and the column 3 + n % 3: QTR7 gives row 0, column 4, value 4. At the bottom left they
        // are 3 + n / 3 and 2 - n % 3: QBL7 gives row 5, column 1, value 31. Tiles opposite
        // through the centre add up to 35, as QTL0 (14) and QBR0 (21) do.
        QTL8 = 0,
        QTL7 = 1,
        QTL6 = 2,
        QTR6 = 3,
        QTR7 = 4,
        QTR8 = 5,
        QTL5 = 6,
        QTL4 = 7,
        QTL3 = 8,
        QTR3 = 9,
        QTR4 = 10,
        QTR5 = 11,
        QTL2 = 12,
        QTL1 = 13,
        QTL0 = 14,
        QTR0 = 15,
        QTR1 = 16,
        QTR2 = 17,
        QBL2 = 18,
        QBL1 = 19,
        QBL0 = 20,
        QBR0 = 21,
        QBR1 = 22,
        QBR2 = 23,
        QBL5 = 24,
        QBL4 = 25,
        QBL3 = 26,
        QBR3 = 27,
        QBR4 = 28,
        QBR5 = 29,
        QBL8 = 30,
        QBL7 = 31,
        QBL6 = 32,
        QBR6 = 33,
        QBR7 = 34,
        QBR8 = 35,
        _ESkillGridTile_AfterLast = 36,
    };
    Q_ENUM(ESkillGridTile)

    enum class EGemQuality {
        Lesser = 0,
        Regular = 1,
        Greater = 2,
    };
    Q_ENUM(EGemQuality)

    // The same names and numbers as EPosition, so the unqualified QML form
    // means the same corner for either.
    enum class EGemAffinity {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(EGemAffinity)

    enum class EGemModType {
        GemModTypeNone = 0,
        GemModTypeBasic = 1,
        GemModTypeSupreme = 2,
    };
    Q_ENUM(EGemModType)

    enum class EVocation {
        None = 0,
        Knight = 1,
        Paladin = 2,
        Sorcerer = 3,
        Druid = 4,
        _EVocation_AfterLast = 5,
    };
    Q_ENUM(EVocation)

    enum class EVisualizationType {
        AlmostNew = 0,
        Used = 1,
        AlmostGone = 2,
    };
    Q_ENUM(EVisualizationType)

    enum class EGameWindowResizingMode {
        PreferMapWindow = 0,
        PreferChat = 1,
        PreferBoth = 2,
    };
    Q_ENUM(EGameWindowResizingMode)

    enum class EMouseButtonHintText {
        // Zero, so a plain truth test in QML tells whether there is a hint.
        NoHint = 0,
        Click = 1,
        Drag = 2,
        Drop = 3,
        FirstClick = 4,
        SecondClick = 5,
    };
    Q_ENUM(EMouseButtonHintText)

    TOrvanEnumsQmlType() = delete;
};

} // namespace orvan::qmlcomponents
