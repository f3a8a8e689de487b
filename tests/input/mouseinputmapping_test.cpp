/*
 * Checks how a mouse click, given as area, button and modifiers, becomes an ordered list of game
 * action types, and how one action is then picked from a set of candidates. The built-in tables
 * are first compared with two hand-typed copies, one spelled out and one in shorthand. The lookup,
 * loot scheme and registration tests then run mappers filled with those tables or with small ones
 * of their own. A scheme has to be registered before it is selected, and a loot scheme is applied
 * after the selection, because selecting loads the registered table again and drops the loot
 * change.
 */
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"

#include "input/gameaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvan::input;
namespace builtin = orvan::input::builtinmousebindings;

namespace {

constexpr qint32 lb = Qt::LeftButton;
constexpr qint32 rb = Qt::RightButton;
constexpr qint32 mb = Qt::MiddleButton;

constexpr qint32 none = Qt::NoModifier;
constexpr qint32 shift = Qt::ShiftModifier;
constexpr qint32 ctrl = Qt::ControlModifier;
constexpr qint32 alt = Qt::AltModifier;
// Each operand is cast before the OR, so this is plain integer arithmetic and not a QFlags
// expression. The result compares directly with the modifiers of a row.
constexpr qint32 ctrlAlt = qint32(Qt::ControlModifier) | qint32(Qt::AltModifier);
constexpr qint32 shiftCtrl = qint32(Qt::ShiftModifier) | qint32(Qt::ControlModifier);
// All three modifier bits together serve as a wildcard in a row, not as the demand that all three
// keys are held. A minimap left click with Alt alone, for example, is expected to find the any row
// and give {41}.
constexpr qint32 any = qint32(Qt::ShiftModifier) | qint32(Qt::ControlModifier) | qint32(Qt::AltModifier);
// No row uses this flag. It occurs only in lookups, where it makes the modifiers differ from every
// exact row while any rows still match.
constexpr qint32 keypad = Qt::KeypadModifier;

// Lets the tables name areas by number, as the texts they copy do. The cast checks no range, so a
// mistyped number shows up only as a row that differs from the built table.
EMouseInputArea area(int value)
{
    return static_cast<EMouseInputArea>(value);
}

// Takes the list by value and moves it into the binding, so a shared list such as l or u is copied
// on the call and stays usable for the next row.
TMouseBinding row(int kind, qint32 button, qint32 modifiers, TGameActionTypeList types)
{
    return {area(kind), button, modifiers, std::move(types)};
}

// Joins two lists and keeps their order, which matters because an earlier type takes precedence
// when an action is chosen. The left operand is a copy, so adding to a named list does not change
// it: {33, 34} + {3, 5} gives {33, 34, 3, 5}.
TGameActionTypeList operator+(TGameActionTypeList first, const TGameActionTypeList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Puts all four fields into the text, so two rows have equal texts exactly when they are equal,
// and a failed comparison shows both rows in readable form. row(0, lb, ctrl, {2, 157}) becomes
// "area 0, button 1, modifiers 67108864, types 2 157".
std::string describe(const TMouseBinding& binding)
{
    std::string text = "area " + std::to_string(static_cast<int>(binding.area)) + ", button " +
                       std::to_string(binding.mouseButton) + ", modifiers " +
                       std::to_string(binding.keyboardModifiers) + ", types";
    for (const qint32 type : binding.gameActionTypes)
        text += " " + std::to_string(type);
    return text;
}

// Compares in order, so a swapped pair of rows fails even if both tables hold the same set.
// Failures name the row counted from 1, the same numbering that classicRows and the case texts
// use.
void expectSameRows(const TMouseBindings& actual, const TMouseBindings& expected)
{
    // The sizes must agree before the loop, which indexes both tables by the length of the
    // expected one. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(describe(actual[i]), describe(expected[i])) << "row " << i + 1;
}

// The tables as the binding-table text writes them: every list spelled out.
namespace plain {

// Row positions carry meaning: shorthand::legacy and shorthand::leftSmartClick reuse the tail of
// their own classic table by number, and a loot scheme puts a row in front of row 14. Inserting a
// row here therefore shifts what those numbers refer to.
const TMouseBindings classic{
    row(0, lb, none, {41}),
    row(0, mb, none, {9, 10, 157}),
    row(0, lb, shift, {9, 10, 157}),
    row(0, lb, ctrl, {2, 157}),
    row(0, lb, alt, {33, 157}),
    row(0, lb, ctrlAlt, {33, 157}),
    row(0, rb, none, {33, 34, 3, 5, 4, 26, 27, 157}),
    row(0, rb, ctrl, {2, 157}),
    row(0, rb, shift, {12}),
    row(1, lb, none, {33, 34}),
    row(1, rb, none, {2}),
    row(2, lb, none, {9, 10, 157}),
    row(2, rb, none, {2}),
    row(3, lb, none, {12}),
    row(3, lb, alt, {3, 5, 4, 26, 27}),
    row(3, lb, ctrlAlt, {3, 5, 4, 26, 27}),
    row(3, rb, shift, {157}),
    row(4, rb, any, {2}),
    row(5, rb, any, {2}),
    row(6, rb, any, {2}),
    row(6, lb, shiftCtrl, {24}),
    row(6, lb, any, {41}),
    row(7, rb, any, {2}),
    row(8, lb, none, {269}),
    row(8, rb, none, {2}),
    row(9, lb, none, {275}),
    row(9, rb, any, {2}),
    row(9, lb, shiftCtrl, {24}),
    row(9, lb, shift, {41}),
    row(10, rb, none, {2}),
};

// Rows 7 to 10 cover the right button on area 0. The any row comes first and gives {157}, yet
// Control, no modifier and Shift must still reach their own rows after it. Rows 18 to 30 equal
// those of the classic table.
const TMouseBindings legacy{
    row(0, lb, none, {41}),
    row(0, mb, none, {41}),
    row(0, lb, shift, {9, 10, 157}),
    row(0, lb, ctrl, {3, 5, 4, 26, 27, 157}),
    row(0, lb, alt, {33, 34, 157}),
    row(0, lb, ctrlAlt, {33, 34, 157}),
    row(0, rb, any, {157}),
    row(0, rb, ctrl, {3, 5, 4, 26, 27, 157}),
    row(0, rb, none, {2, 157}),
    row(0, rb, shift, {12}),
    row(1, lb, none, {33, 34}),
    row(1, lb, ctrl, {2}),
    row(2, lb, none, {9, 10, 157}),
    row(2, lb, ctrl, {2}),
    row(3, lb, alt, {2}),
    row(3, lb, ctrlAlt, {2}),
    row(3, rb, shift, {12}),
    row(4, rb, any, {2}),
    row(5, rb, any, {2}),
    row(6, rb, any, {2}),
    row(6, lb, shiftCtrl, {24}),
    row(6, lb, any, {41}),
    row(7, rb, any, {2}),
    row(8, lb, none, {269}),
    row(8, rb, none, {2}),
    row(9, lb, none, {275}),
    row(9, rb, any, {2}),
    row(9, lb, shiftCtrl, {24}),
    row(9, lb, shift, {41}),
    row(10, rb, none, {2}),
};

// Read from left to right and then down, two rows to a line, 19 in all. Area 6 has just the
// Control+Shift row here, so its other clicks depend on the fallback to area 0.
const TMouseBindings leftSmartClick{
    row(0, lb, none, {194}),     row(0, lb, shift, {9, 10, 157}),
    row(0, lb, ctrl, {41, 157}), row(0, lb, alt, {12, 157}),
    row(0, mb, none, {41, 157}), row(0, rb, none, {2, 157}),
    row(3, lb, ctrl, {27}),      row(3, lb, alt, {12}),
    row(6, lb, shiftCtrl, {24}), row(4, rb, any, {2}),
    row(5, rb, any, {2}),        row(7, rb, any, {2}),
    row(8, lb, none, {269}),     row(8, rb, none, {2}),
    row(9, lb, none, {275}),     row(9, rb, any, {2}),
    row(9, lb, shiftCtrl, {24}), row(9, lb, shift, {41}),
    row(10, rb, none, {2}),
};

} // namespace plain

// The tables as the mapper's text writes them: shorthand lists, and rows
// taken over from the classic table by number.
namespace shorthand {

// These three lists are the building blocks of the shorthand rows. They are defined before the
// tables because objects at namespace scope in one source file are initialized in the order of
// their definition.
const TGameActionTypeList u{3, 5, 4, 26, 27};
const TGameActionTypeList l{9, 10, 157};
const TGameActionTypeList a{33, 34};

// Must stay above legacy and leftSmartClick, which copy rows out of it during their own
// initialization. The sum a + u + {157} in row 7 yields {33, 34, 3, 5, 4, 26, 27, 157}, the list
// that the plain table spells out.
const TMouseBindings classic{
    row(0, lb, none, {41}),
    row(0, mb, none, l),
    row(0, lb, shift, l),
    row(0, lb, ctrl, {2, 157}),
    row(0, lb, alt, {33, 157}),
    row(0, lb, ctrlAlt, {33, 157}),
    row(0, rb, none, a + u + TGameActionTypeList{157}),
    row(0, rb, ctrl, {2, 157}),
    row(0, rb, shift, {12}),
    row(1, lb, none, a),
    row(1, rb, none, {2}),
    row(2, lb, none, l),
    row(2, rb, none, {2}),
    row(3, lb, none, {12}),
    row(3, lb, alt, u),
    row(3, lb, ctrlAlt, u),
    row(3, rb, shift, {157}),
    row(4, rb, any, {2}),
    row(5, rb, any, {2}),
    row(6, rb, any, {2}),
    row(6, lb, shiftCtrl, {24}),
    row(6, lb, any, {41}),
    row(7, rb, any, {2}),
    row(8, lb, none, {269}),
    row(8, rb, none, {2}),
    row(9, lb, none, {275}),
    row(9, rb, any, {2}),
    row(9, lb, shiftCtrl, {24}),
    row(9, lb, shift, {41}),
    row(10, rb, none, {2}),
};

// Rows first..last (1-based) of the classic table.
TMouseBindings classicRows(size_t first, size_t last)
{
    // The first row is turned into a zero-based index, while the last needs no change because the
    // end iterator is exclusive. classicRows(18, 30) copies indexes 17 to 29, which are 13 rows.
    // Both bounds must lie within the table, as nothing is checked here.
    return TMouseBindings(classic.begin() + static_cast<std::ptrdiff_t>(first - 1),
                          classic.begin() + static_cast<std::ptrdiff_t>(last));
}

// Appends to its own copy of the first table, which lets the callers pass a temporary built from a
// braced list.
TMouseBindings joined(TMouseBindings first, const TMouseBindings& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// 17 rows of its own and 13 taken from the classic table make the 30 rows of the legacy table.
const TMouseBindings legacy = joined(
    {
        row(0, lb, none, {41}),
        row(0, mb, none, {41}),
        row(0, lb, shift, l),
        row(0, lb, ctrl, u + TGameActionTypeList{157}),
        row(0, lb, alt, {33, 34, 157}),
        row(0, lb, ctrlAlt, {33, 34, 157}),
        row(0, rb, any, {157}),
        row(0, rb, ctrl, u + TGameActionTypeList{157}),
        row(0, rb, none, {2, 157}),
        row(0, rb, shift, {12}),
        row(1, lb, none, a),
        row(1, lb, ctrl, {2}),
        row(2, lb, none, l),
        row(2, lb, ctrl, {2}),
        row(3, lb, alt, {2}),
        row(3, lb, ctrlAlt, {2}),
        row(3, rb, shift, {12}),
    },
    classicRows(18, 30));

// 12 rows of its own and the classic rows 24 to 30 make 19. The rows for areas 4, 5 and 7 are
// written out because the classic row 22, which lies among them, does not belong here.
const TMouseBindings leftSmartClick = joined(
    {
        row(0, lb, none, {194}),
        row(0, lb, shift, l),
        row(0, lb, ctrl, {41, 157}),
        row(0, lb, alt, {12, 157}),
        row(0, mb, none, {41, 157}),
        row(0, rb, none, {2, 157}),
        row(3, lb, ctrl, {27}),
        row(3, lb, alt, {12}),
        row(6, lb, shiftCtrl, {24}),
        row(4, rb, any, {2}),
        row(5, rb, any, {2}),
        row(7, rb, any, {2}),
    },
    classicRows(24, 30));

} // namespace shorthand

// The order within each list is checked along with its content, since the mapper prefers earlier
// types. Comparing with literals keeps a change to a shared list from passing unnoticed through
// all the tables that use it.
TEST(BuiltinMouseBindingsTest, SixListsAreTheNamedTypeLists)
{
    EXPECT_EQ(builtin::useList, (TGameActionTypeList{3, 5, 4, 26, 27}));
    EXPECT_EQ(builtin::useListWithMessage, (TGameActionTypeList{3, 5, 4, 26, 27, 157}));
    EXPECT_EQ(builtin::attackList, (TGameActionTypeList{33, 34}));
    EXPECT_EQ(builtin::attackListWithMessage, (TGameActionTypeList{33, 34, 157}));
    // The attack list, then the use list, then 157 at the very end, so that the message is chosen
    // only when no candidate of the other types is there.
    EXPECT_EQ(builtin::attackOrUseList, (TGameActionTypeList{33, 34, 3, 5, 4, 26, 27, 157}));
    EXPECT_EQ(builtin::lookList, (TGameActionTypeList{9, 10, 157}));
}

// Both descriptions of the tables are typed here independently; the built
// tables must equal each, row for row.
TEST(BuiltinMouseBindingsTest, TablesMatchTheSpelledOutAndTheShorthandTexts)
{
    // Holds references, so no table is copied for a case. That works because all of them refer to
    // objects at namespace scope, which outlive the array.
    struct TCase
    {
        const char* name;
        const TMouseBindings& built;
        const TMouseBindings& plainText;
        const TMouseBindings& shorthandText;
    };
    const TCase cases[] = {
        {"classic", builtin::classicTable, plain::classic, shorthand::classic},
        {"legacy", builtin::legacyTable, plain::legacy, shorthand::legacy},
        {"left smart click", builtin::leftSmartClickTable, plain::leftSmartClick, shorthand::leftSmartClick},
    };
    for (const TCase& c : cases) {
        // expectSameRows reports only a row number, so the trace adds which of the three tables it
        // belongs to.
        SCOPED_TRACE(c.name);
        expectSameRows(c.built, c.plainText);
        expectSameRows(c.built, c.shorthandText);
    }
    // The two typed copies could share the same missing row; the literal counts are a third
    // statement of the length.
    EXPECT_EQ(builtin::classicTable.size(), 30u);
    EXPECT_EQ(builtin::legacyTable.size(), 30u);
    EXPECT_EQ(builtin::leftSmartClickTable.size(), 19u);
}

// The mapper as the client sets it up: the three tables registered in the
// order classic, legacy, left smart click.
std::unique_ptr<TMouseInputToGameActionMapper> clientMapper()
{
    // Each call builds a new mapper, so a loot scheme applied in one test cannot reach another.
    // Registering classic first also makes it the current scheme, which several tests rely on
    // without selecting it.
    auto pMapper = std::make_unique<TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(EControlScheme::CLASSIC, builtin::classicTable);
    pMapper->addControlScheme(EControlScheme::LEGACY, builtin::legacyTable);
    pMapper->addControlScheme(EControlScheme::LEFT_SMART_CLICK, builtin::leftSmartClickTable);
    return pMapper;
}

// One lookup: the scheme and loot scheme to set up, the click, and the list it must yield. An
// empty expected list means that no row matches, neither in the click's own area nor in area 0.
struct TLookupCase
{
    const char* reason;
    EControlScheme scheme;
    // Empty means that no loot scheme is applied at all, which is a different path from applying
    // SHIFT_RIGHT_CLICK, although both leave the classic table as registered.
    std::optional<ELootScheme> lootScheme;
    int kind;
    qint32 button;
    qint32 modifiers;
    TGameActionTypeList expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TLookupCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TLookupCase& c, std::ostream* pStream)
{
    *pStream << c.reason;
}

const EControlScheme classicScheme = EControlScheme::CLASSIC;
const EControlScheme legacyScheme = EControlScheme::LEGACY;
const EControlScheme smartScheme = EControlScheme::LEFT_SMART_CLICK;
const std::optional<ELootScheme> noLoot;
const std::optional<ELootScheme> lootRight = ELootScheme::RIGHT_CLICK;
const std::optional<ELootScheme> lootShiftRight = ELootScheme::SHIFT_RIGHT_CLICK;
const std::optional<ELootScheme> lootLeft = ELootScheme::LEFT_CLICK;

// The cases pin the order of the search. Rows of the click's own area come first, even an any row
// against an exact row of area 0; only then does area 0 count. Shift with the right button on area
// 1 matches neither of its two rows, so classic row 9 gives {12}. Within an area an exact row
// beats an any row on either side of it: row 21 before row 22 on the classic minimap, row 8 after
// row 7 in legacy.
const TLookupCase lookupCases[] = {
    {"classic: plain left click on the map walks", classicScheme, noLoot, 0, lb, none, {41}},
    {"classic: left click on a battle-list entry attacks", classicScheme, noLoot, 1, lb, none, {33, 34}},
    {"classic: left click on a party battle list looks", classicScheme, noLoot, 2, lb, none, {9, 10, 157}},
    {"classic: middle click on the map looks", classicScheme, noLoot, 0, mb, none, {9, 10, 157}},
    {"classic: Shift right click on a battle list falls back to area 0", classicScheme, noLoot, 1, rb, shift, {12}},
    {"classic: the minimap's own Control+Shift row beats its later any row",
     classicScheme,
     noLoot,
     6,
     lb,
     shiftCtrl,
     {24}},
    {"classic: any other left click on the minimap walks", classicScheme, noLoot, 6, lb, alt, {41}},
    {"classic: the minimap's right row beats the earlier area-0 row", classicScheme, noLoot, 6, rb, none, {2}},
    {"classic: a slot's Shift right row beats area 0", classicScheme, noLoot, 3, rb, shift, {157}},
    {"classic: plain left click on a slot loots", classicScheme, noLoot, 3, lb, none, {12}},
    {"classic: a plain right click on a slot falls back to area 0",
     classicScheme,
     noLoot,
     3,
     rb,
     none,
     {33, 34, 3, 5, 4, 26, 27, 157}},
    {"classic: the keypad flag matches only any rows (none on the map)", classicScheme, noLoot, 0, lb, keypad, {}},
    {"classic: the keypad flag with Shift misses the Shift row", classicScheme, noLoot, 0, lb, shift | keypad, {}},
    {"classic: the keypad flag still matches the minimap's any row", classicScheme, noLoot, 6, lb, keypad, {41}},
    {"classic: the keypad flag matches a chat line's any row", classicScheme, noLoot, 5, rb, shift | keypad, {2}},
    {"classic: middle click with Shift has no row", classicScheme, noLoot, 0, mb, shift, {}},
    {"legacy: right click with Alt on the map gives only the message", legacyScheme, noLoot, 0, rb, alt, {157}},
    {"legacy: right click with Control: the later row 8 wins",
     legacyScheme,
     noLoot,
     0,
     rb,
     ctrl,
     {3, 5, 4, 26, 27, 157}},
    {"legacy: plain right click: row 9 overrides row 7", legacyScheme, noLoot, 0, rb, none, {2, 157}},
    {"legacy: right click with Shift loots", legacyScheme, noLoot, 0, rb, shift, {12}},
    {"legacy: right click with Control+Shift gives only the message", legacyScheme, noLoot, 0, rb, shiftCtrl, {157}},
    {"left smart click: plain left click on the map is the smart click", smartScheme, noLoot, 0, lb, none, {194}},
    {"left smart click: Control+Shift left on the map has no row", smartScheme, noLoot, 0, lb, shiftCtrl, {}},
    {"left smart click: a battle list falls back to area 0", smartScheme, noLoot, 1, lb, none, {194}},
    {"left smart click: a plain left click on the minimap falls back too", smartScheme, noLoot, 6, lb, none, {194}},
    {"left smart click: Control+Shift on the minimap teleports", smartScheme, noLoot, 6, lb, shiftCtrl, {24}},
    {"loot right: plain right click on the map puts loot behind use",
     classicScheme,
     lootRight,
     0,
     rb,
     none,
     {33, 34, 3, 12, 5, 4, 26, 27, 157}},
    {"loot right: Shift right click on the map uses", classicScheme, lootRight, 0, rb, shift, {3, 5, 4, 26, 27, 157}},
    {"loot right: plain right click on a slot has its own row without loot",
     classicScheme,
     lootRight,
     3,
     rb,
     none,
     {33, 34, 3, 5, 4, 26, 27, 157}},
    {"loot right: the slot's left click still loots", classicScheme, lootRight, 3, lb, none, {12}},
    {"loot left: plain left click on the map loots, else walks", classicScheme, lootLeft, 0, lb, none, {12, 41}},
    {"loot left: Shift right click on the map has no row", classicScheme, lootLeft, 0, rb, shift, {}},
    {"loot Shift+right: the classic table as is", classicScheme, lootShiftRight, 0, rb, shift, {12}},
    {"loot right under legacy changes nothing", legacyScheme, lootRight, 0, rb, none, {2, 157}},
    {"loot left under left smart click changes nothing", smartScheme, lootLeft, 0, lb, none, {194}},
};

class MouseInputLookupTest : public testing::TestWithParam<TLookupCase>
{};

TEST_P(MouseInputLookupTest, YieldsTheExpectedTypeList)
{
    const TLookupCase& c = GetParam();
    SCOPED_TRACE(c.reason);
    // A fresh mapper per case keeps the cases independent of their order, because applying a loot
    // scheme changes the bindings in use.
    auto pMapper = clientMapper();
    // Has to come before the loot scheme: a loot scheme acts on the scheme that is current, and a
    // later selection would undo it.
    pMapper->selectControlScheme(c.scheme);
    if (c.lootScheme)
        pMapper->applyLootScheme(*c.lootScheme);
    EXPECT_EQ(pMapper->gameActionTypesFor(area(c.kind), c.button, c.modifiers), c.expected);
}

// ValuesIn runs the test once for each element of the array, so a new lookup case needs only a new
// row there.
INSTANTIATE_TEST_SUITE_P(BothTextsEdgeCases, MouseInputLookupTest, testing::ValuesIn(lookupCases));

// Walks one mapper through a chain of loot schemes, so each result also shows that nothing of the
// previous one is left over. The steps depend on each other and cannot be reordered freely.
TEST(MouseInputMapperTest, LootSchemesRebuildFromTheRegisteredTableAndOnlyUnderClassic)
{
    auto pMapper = clientMapper();
    EXPECT_EQ(pMapper->currentControlScheme(), EControlScheme::CLASSIC);

    // Right and left changes do not pile up, and Shift+right restores the
    // table exactly.
    pMapper->applyLootScheme(ELootScheme::RIGHT_CLICK);
    // The 30 classic rows plus a new one for a plain right click on a slot. Without that row the
    // click would fall back to area 0, whose list now contains 12.
    EXPECT_EQ(pMapper->currentBindings().size(), 31u);
    pMapper->applyLootScheme(ELootScheme::LEFT_CLICK);
    // The 30 classic rows less the one for Shift with the right button on area 0. Starting from
    // the 31 rows of the step before would have left 30.
    EXPECT_EQ(pMapper->currentBindings().size(), 29u);
    // The 12 that RIGHT_CLICK put behind the 3 is gone again, which shows that the list was
    // rebuilt and not edited further.
    EXPECT_EQ(pMapper->gameActionTypesFor(EMouseInputArea::MAP_WINDOW, rb, none),
              (TGameActionTypeList{33, 34, 3, 5, 4, 26, 27, 157}));
    pMapper->applyLootScheme(ELootScheme::SHIFT_RIGHT_CLICK);
    expectSameRows(pMapper->currentBindings(), plain::classic);
    // The cast produces a value other than the three named ones used in this test. The classic
    // rows are expected to stay in place.
    pMapper->applyLootScheme(static_cast<ELootScheme>(7));
    expectSameRows(pMapper->currentBindings(), plain::classic);

    // The right-click slot row goes in front of the slot's left-click row.
    pMapper->applyLootScheme(ELootScheme::RIGHT_CLICK);
    // Index 13 is row 14, where the slot's left-click row stands in the registered table; that row
    // moves on to index 14.
    EXPECT_EQ(describe(pMapper->currentBindings()[13]), describe(row(3, rb, none, {33, 34, 3, 5, 4, 26, 27, 157})));
    EXPECT_EQ(describe(pMapper->currentBindings()[14]), describe(row(3, lb, none, {12})));

    for (const auto scheme : {EControlScheme::LEGACY, EControlScheme::LEFT_SMART_CLICK}) {
        pMapper->selectControlScheme(scheme);
        // A copy, taken after the selection because selecting swaps the table. A reference could
        // follow the mapper's own table and make the comparison below meaningless.
        const TMouseBindings before = pMapper->currentBindings();
        for (const auto loot : {ELootScheme::RIGHT_CLICK, ELootScheme::LEFT_CLICK, ELootScheme::SHIFT_RIGHT_CLICK}) {
            pMapper->applyLootScheme(loot);
            EXPECT_EQ(pMapper->currentBindings(), before);
        }
    }
    // Selecting classic again drops the loot change made before.
    pMapper->selectControlScheme(EControlScheme::CLASSIC);
    expectSameRows(pMapper->currentBindings(), plain::classic);
}

// A table without the rows the loot schemes change: right click appends
// loot to a list without use, and the new slot row goes to the end.
TEST(MouseInputMapperTest, LootSchemeOnATableWithoutTheRowsItLooksFor)
{
    // The small table has no left-click row, no Shift right-click row and no row for area 3, so
    // each search of the loot schemes comes up empty except the one for the plain right click.
    TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::CLASSIC, {row(0, rb, none, {33, 157}), row(4, rb, any, {2})});
    mapper.applyLootScheme(ELootScheme::RIGHT_CLICK);
    expectSameRows(mapper.currentBindings(), {row(0, rb, none, {33, 157, 12}), row(4, rb, any, {2}),
                                              row(3, rb, none, {33, 34, 3, 5, 4, 26, 27, 157})});
    // Starts again from the registered two rows, so both the appended 12 and the slot row vanish.
    // The missing left-click row is not created, and there is no Shift row to remove.
    mapper.applyLootScheme(ELootScheme::LEFT_CLICK);
    expectSameRows(mapper.currentBindings(), {row(0, rb, none, {33, 157}), row(4, rb, any, {2})});
}

// Covers a mapper from its empty state on: the first scheme registered becomes current, later ones
// do not take over, and a second table for the same scheme is ignored.
TEST(MouseInputMapperTest, RegistrationKeepsTheFirstTableAndSelectsTheFirstScheme)
{
    TMouseInputToGameActionMapper mapper;
    EXPECT_EQ(static_cast<int>(mapper.currentControlScheme()), 0);
    // With nothing registered a lookup gives an empty list and does not throw.
    EXPECT_TRUE(mapper.gameActionTypesFor(EMouseInputArea::MAP_WINDOW, lb, none).empty());

    TMouseBindings legacy = builtin::legacyTable;
    mapper.addControlScheme(EControlScheme::LEGACY, legacy);
    legacy.clear(); // the mapper holds its own copy
    mapper.addControlScheme(EControlScheme::CLASSIC, builtin::classicTable);
    // A different table for a scheme that is already there. The checks below still expect the 30
    // legacy rows, not these 19.
    mapper.addControlScheme(EControlScheme::LEGACY, builtin::leftSmartClickTable);
    EXPECT_EQ(mapper.currentControlScheme(), EControlScheme::LEGACY);
    expectSameRows(mapper.currentBindings(), plain::legacy);

    // Switching away and back loads the legacy table from what was registered. The check before
    // this saw only the bindings in use, so this one shows that the stored table was not replaced
    // either.
    mapper.selectControlScheme(EControlScheme::CLASSIC);
    mapper.selectControlScheme(EControlScheme::LEGACY);
    expectSameRows(mapper.currentBindings(), plain::legacy);
}

// Fixes what remains after a failed selection: the current scheme already names the unregistered
// one, while the bindings are still those of the scheme before.
TEST(MouseInputMapperTest, AnUnregisteredSchemeThrowsAfterStoringTheByte)
{
    TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::CLASSIC, builtin::classicTable);
    try {
        // Only classic is registered, so this call must throw. If it returns, FAIL on the next
        // line ends the test.
        mapper.selectControlScheme(EControlScheme::LEFT_SMART_CLICK);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        // The message text is part of the expectation, so an out_of_range thrown with other
        // wording fails as well.
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
    EXPECT_EQ(mapper.currentControlScheme(), EControlScheme::LEFT_SMART_CLICK);
    // The table in use stays; the loot scheme no longer applies to it.
    expectSameRows(mapper.currentBindings(), plain::classic);
    // Under classic this would remove a row and leave 29. The current scheme is now
    // LEFT_SMART_CLICK, so the 30 classic rows must stay untouched.
    mapper.applyLootScheme(ELootScheme::LEFT_CLICK);
    expectSameRows(mapper.currentBindings(), plain::classic);
}

// Creates a new object on each call, so two actions of the same type are still different pointers.
// The test below compares pointers and can tell which of two equal candidates was chosen.
std::shared_ptr<IGameAction> action(qint32 type)
{
    return std::make_shared<gameactions::TGameActionSimple>(type);
}

// The type list decides, not the order of the candidates: classic right
// click on the map is attack, stop attack, the use list, then the message.
TEST(MouseInputMapperTest, GameActionForPrefersTheListOrderOverTheCandidateOrder)
{
    // No scheme is selected, so the classic table applies. The cases can share one mapper because
    // gameActionFor is only asked and no scheme changes in between.
    auto pMapper = clientMapper();
    const auto pUse = action(3);
    const auto pOtherUse = action(3);
    const auto pAttack = action(33);
    const auto pOpen = action(26);
    const auto pMessage = action(157);
    const auto pLook = action(9);

    struct TCase
    {
        const char* reason;
        qint32 button;
        qint32 modifiers;
        std::vector<std::shared_ptr<IGameAction>> candidates;
        std::shared_ptr<IGameAction> expected;
    };
    // For a plain right click the list is {33, 34, 3, 5, 4, 26, 27, 157}. With the candidates 157,
    // 3 and 33 the search by list finds 33 at once, although it stands last among them. A type
    // outside the list, such as 9, is never chosen, and an empty list gives nullptr whatever the
    // candidates are.
    const TCase cases[] = {
        {"a creature: attack beats the earlier message and use", rb, none, {pMessage, pUse, pAttack}, pAttack},
        {"a container: open, though the message comes first", rb, none, {pMessage, pLook, pOpen}, pOpen},
        {"the first candidate of a type wins", rb, none, {pLook, pUse, pOtherUse}, pUse},
        {"nothing but the message", rb, none, {pLook, pMessage}, pMessage},
        {"empty candidates are skipped", rb, none, {nullptr, pOpen, nullptr}, pOpen},
        {"only empty candidates", rb, none, {nullptr, nullptr}, nullptr},
        {"no candidate of a listed type", lb, none, {pLook, pUse, pMessage}, nullptr},
        {"no candidates", rb, none, {}, nullptr},
        {"no binding for the combination", rb, alt, {pAttack, pMessage}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(pMapper->gameActionFor(EMouseInputArea::MAP_WINDOW, c.button, c.modifiers, c.candidates), c.expected);
    }
}

} // namespace
