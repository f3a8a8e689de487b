/*
 * Expands the macro list into a table of numbers and names and answers lookups by binary search,
 * which works only while the list stays in ascending order.
 */
#include "input/gameactiontype.h"

#include <algorithm>

namespace orvan::input {

const std::vector<TGameActionTypeRow>& gameActionTypeRows()
{
    // Built on the first call and kept until the program ends, so references and row pointers
    // handed out stay valid.
    static const std::vector<TGameActionTypeRow> rows = {
#define ORVAN_GAME_ACTION_TYPE_ROW(number, name) {number, QLatin1String(#name)},
        ORVAN_GAME_ACTION_TYPES(ORVAN_GAME_ACTION_TYPE_ROW)
#undef ORVAN_GAME_ACTION_TYPE_ROW
    };
    return rows;
}

static const TGameActionTypeRow* findRow(qint32 number)
{
    const auto& rows = gameActionTypeRows();
    // lower_bound stops at the first row not below the number, so the equality test is needed: 67
    // lands on row 68 and is rejected, and 310 reaches end().
    const auto it = std::lower_bound(rows.begin(), rows.end(), number,
                                     [](const TGameActionTypeRow& row, qint32 n) { return row.number < n; });
    return it != rows.end() && it->number == number ? &*it : nullptr;
}

bool isGameActionType(qint32 number)
{
    return findRow(number) != nullptr;
}

QLatin1String gameActionTypeName(qint32 number)
{
    const TGameActionTypeRow* pRow = findRow(number);
    return pRow ? pRow->name : QLatin1String();
}

} // namespace orvan::input
