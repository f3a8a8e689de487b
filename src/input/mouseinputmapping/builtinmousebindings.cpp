/*
 * Defines the default mouse bindings as plain data: small action lists are combined into larger
 * ones, and those go into the rows of three tables. Rows that several schemes share come from
 * helper functions, which build them anew for each table. Order carries meaning at both levels: in
 * a list, earlier types are preferred, and among rows for area 0 the last match wins. Reordering
 * entries therefore changes what a click does.
 */
#include "input/mouseinputmapping/builtinmousebindings.h"

#include "input/gameactiontype.h"

namespace orvan::input::builtinmousebindings {

namespace {

using A = EMouseInputArea;

constexpr qint32 left = Qt::LeftButton;
constexpr qint32 right = Qt::RightButton;
constexpr qint32 middle = Qt::MiddleButton;

// Zero, so a row with it answers only a click without modifiers, in contrast to the any value
// below.
constexpr qint32 none = Qt::NoModifier;
constexpr qint32 shift = Qt::ShiftModifier;
constexpr qint32 control = Qt::ControlModifier;
constexpr qint32 alt = Qt::AltModifier;
// Each flag is cast before the | so that this is plain integer arithmetic giving the qint32 a
// binding row stores, rather than Qt's own flags type.
constexpr qint32 controlAlt = qint32(Qt::ControlModifier) | qint32(Qt::AltModifier);
constexpr qint32 shiftControl = qint32(Qt::ShiftModifier) | qint32(Qt::ControlModifier);
// Has the same value as Shift, Control and Alt together, so a row cannot ask for exactly those
// three keys.
constexpr qint32 any = anyKeyboardModifiers;

// These numbers are compile-time constants, so the lists and tables below can use them whatever
// the order of dynamic initialisation.
constexpr qint32 contextMenu = toNumber(EGameActionType::ContextMenu);
constexpr qint32 use = toNumber(EGameActionType::Use);
constexpr qint32 useWith = toNumber(EGameActionType::UseWith);
constexpr qint32 useOnCreature = toNumber(EGameActionType::UseOnCreature);
constexpr qint32 look = toNumber(EGameActionType::Look);
constexpr qint32 lookAtCreature = toNumber(EGameActionType::LookAtCreature);
constexpr qint32 quickLoot = toNumber(EGameActionType::QuickLoot);
constexpr qint32 teleportToCoordinate = toNumber(EGameActionType::TeleportToCoordinate);
constexpr qint32 open = toNumber(EGameActionType::Open);
constexpr qint32 openInNewWindow = toNumber(EGameActionType::OpenInNewWindow);
constexpr qint32 attack = toNumber(EGameActionType::Attack);
constexpr qint32 stopAttack = toNumber(EGameActionType::StopAttack);
constexpr qint32 playerMovementIntent = toNumber(EGameActionType::PlayerMovementIntent);
constexpr qint32 addTextMessage = toNumber(EGameActionType::AddBeneathMiddleWorldmapMessage);
constexpr qint32 smartClick = toNumber(EGameActionType::SmartClick);
constexpr qint32 stashOpenRetrieveDialog = toNumber(EGameActionType::StashOpenRetrieveDialog);
constexpr qint32 cyclopediaMapSelectionItem = toNumber(EGameActionType::CyclopediaMapSelectionItem);

// Keeps the order and any duplicates, so everything in the first list takes precedence over the
// second. A bare braced list has no type, so the other argument picks the overload: in
// joined(useList, {addTextMessage}) it is useList.
TGameActionTypeList joined(const TGameActionTypeList& first, const TGameActionTypeList& second)
{
    TGameActionTypeList result = first;
    result.insert(result.end(), second.begin(), second.end());
    return result;
}

// The second table's rows land after the first's, which matters wherever a later row is to win.
TMouseBindings joined(const TMouseBindings& first, const TMouseBindings& second)
{
    TMouseBindings result = first;
    result.insert(result.end(), second.begin(), second.end());
    return result;
}

// The stash, cyclopedia-map and depot-search rows, alike in every scheme
// (classic rows 24 to 30). Built from scratch, so that no table's
// initialisation depends on another table.
TMouseBindings rowsOfEveryScheme()
{
    return {
        {A::STASH, left, none, {stashOpenRetrieveDialog}},
        {A::STASH, right, none, {contextMenu}},
        {A::CYCLOPEDIA_MAP, left, none, {cyclopediaMapSelectionItem}},
        {A::CYCLOPEDIA_MAP, right, any, {contextMenu}},
        {A::CYCLOPEDIA_MAP, left, shiftControl, {teleportToCoordinate}},
        {A::CYCLOPEDIA_MAP, left, shift, {playerMovementIntent}},
        {A::DEPOT_SEARCH_RESULT, right, none, {contextMenu}},
    };
}

// Classic rows 18 to 30, which the legacy scheme shares.
TMouseBindings rowsOfClassicAndLegacy()
{
    // The left smart click scheme does not use these rows, because its minimap has only the
    // teleport click and lacks the rows for any modifiers.
    return joined(
        {
            {A::CHAT_CHANNEL_TAB, right, any, {contextMenu}},
            {A::CHAT_ENTRY, right, any, {contextMenu}},
            {A::MINIMAP, right, any, {contextMenu}},
            {A::MINIMAP, left, shiftControl, {teleportToCoordinate}},
            {A::MINIMAP, left, any, {playerMovementIntent}},
            {A::VIP_LIST, right, any, {contextMenu}},
        },
        rowsOfEveryScheme());
}

} // namespace

// Definition order is initialisation order: the lists first, since the
// tables copy them.
const TGameActionTypeList useList{use, useOnCreature, useWith, open, openInNewWindow};
// The message comes sixth, after the five use types, so it is chosen only where none of those is
// offered.
const TGameActionTypeList useListWithMessage = joined(useList, {addTextMessage});
const TGameActionTypeList attackList{attack, stopAttack};
const TGameActionTypeList attackListWithMessage = joined(attackList, {addTextMessage});
// Eight types: two for attacking, five for using, then the message. A place that offers both
// Attack and UseOnCreature thus gets the attack.
const TGameActionTypeList attackOrUseList = joined(attackList, useListWithMessage);
const TGameActionTypeList lookList{look, lookAtCreature, addTextMessage};

// Has 17 rows of its own plus the 13 shared ones, 30 in all. A right click with Control on the map
// matches rows 7 and 8, and the later one gives the use list; with Alt, only row 7 matches and
// leaves the message. Other translation units must not read the tables during their own static
// initialisation, as the order between units is not fixed.
const TMouseBindings legacyTable = joined(
    {
        {A::MAP_WINDOW, left, none, {playerMovementIntent}},
        {A::MAP_WINDOW, middle, none, {playerMovementIntent}},
        {A::MAP_WINDOW, left, shift, lookList},
        {A::MAP_WINDOW, left, control, useListWithMessage},
        {A::MAP_WINDOW, left, alt, attackListWithMessage},
        {A::MAP_WINDOW, left, controlAlt, attackListWithMessage},
        // Rows 7 to 10 work together: the last matching area-0 row wins, so
        // the any-modifiers row only answers what rows 8 to 10 leave open.
        {A::MAP_WINDOW, right, any, {addTextMessage}},
        {A::MAP_WINDOW, right, control, useListWithMessage},
        {A::MAP_WINDOW, right, none, {contextMenu, addTextMessage}},
        {A::MAP_WINDOW, right, shift, {quickLoot}},
        {A::BATTLE_LIST, left, none, attackList},
        {A::BATTLE_LIST, left, control, {contextMenu}},
        {A::PARTY_BATTLE_LIST, left, none, lookList},
        {A::PARTY_BATTLE_LIST, left, control, {contextMenu}},
        {A::OBJECT_SLOT, left, alt, {contextMenu}},
        {A::OBJECT_SLOT, left, controlAlt, {contextMenu}},
        {A::OBJECT_SLOT, right, shift, {quickLoot}},
    },
    rowsOfClassicAndLegacy());

// The 17 rows here put the shared ones at 18 to 30, the numbers the helpers' comments rely on, so
// a row added or removed here shifts them. Object slots have no row for a plain right click; the
// area-0 row, which stands for every area, covers it with the attack or use list.
const TMouseBindings classicTable = joined(
    {
        {A::MAP_WINDOW, left, none, {playerMovementIntent}},
        {A::MAP_WINDOW, middle, none, lookList},
        {A::MAP_WINDOW, left, shift, lookList},
        {A::MAP_WINDOW, left, control, {contextMenu, addTextMessage}},
        {A::MAP_WINDOW, left, alt, {attack, addTextMessage}},
        {A::MAP_WINDOW, left, controlAlt, {attack, addTextMessage}},
        {A::MAP_WINDOW, right, none, attackOrUseList},
        {A::MAP_WINDOW, right, control, {contextMenu, addTextMessage}},
        {A::MAP_WINDOW, right, shift, {quickLoot}},
        {A::BATTLE_LIST, left, none, attackList},
        {A::BATTLE_LIST, right, none, {contextMenu}},
        {A::PARTY_BATTLE_LIST, left, none, lookList},
        {A::PARTY_BATTLE_LIST, right, none, {contextMenu}},
        {A::OBJECT_SLOT, left, none, {quickLoot}},
        {A::OBJECT_SLOT, left, alt, useList},
        {A::OBJECT_SLOT, left, controlAlt, useList},
        {A::OBJECT_SLOT, right, shift, {addTextMessage}},
    },
    rowsOfClassicAndLegacy());

// Twelve rows of its own plus the seven common to every scheme make 19. The plain left click
// carries smartClick as its only type, with no message to fall back on, while the walking intent
// moves to Control with the left button and to the plain middle button.
const TMouseBindings leftSmartClickTable = joined(
    {
        {A::MAP_WINDOW, left, none, {smartClick}},
        {A::MAP_WINDOW, left, shift, lookList},
        {A::MAP_WINDOW, left, control, {playerMovementIntent, addTextMessage}},
        {A::MAP_WINDOW, left, alt, {quickLoot, addTextMessage}},
        {A::MAP_WINDOW, middle, none, {playerMovementIntent, addTextMessage}},
        {A::MAP_WINDOW, right, none, {contextMenu, addTextMessage}},
        {A::OBJECT_SLOT, left, control, {openInNewWindow}},
        {A::OBJECT_SLOT, left, alt, {quickLoot}},
        {A::MINIMAP, left, shiftControl, {teleportToCoordinate}},
        {A::CHAT_CHANNEL_TAB, right, any, {contextMenu}},
        {A::CHAT_ENTRY, right, any, {contextMenu}},
        {A::VIP_LIST, right, any, {contextMenu}},
    },
    rowsOfEveryScheme());

} // namespace orvan::input::builtinmousebindings
