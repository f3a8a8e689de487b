/*
 * Turns a category number into a text id and that id into the text of the installed language. The
 * switch is the only table: marketCategoryName goes through marketCategoryTextId, so the name and
 * the id of a number always belong together. Nothing is stored between calls.
 */
#include "container/marketcategoryname.h"

#include <QtGlobal>

namespace orvan::market {

// The result points to a string literal, so it stays valid for the whole run and is not to be
// freed. QT_TRID_NOOP changes nothing at run time; it marks the ids for Qt's translation tools,
// which cannot see an id that reaches qtTrId through a variable.
const char* marketCategoryTextId(int category)
{
    switch (category) {
    case 1:
        return QT_TRID_NOOP("market_category_armors");
    case 2:
        return QT_TRID_NOOP("market_category_amulets");
    case 3:
        return QT_TRID_NOOP("market_category_boots");
    case 4:
        return QT_TRID_NOOP("market_category_containers");
    case 5:
        return QT_TRID_NOOP("market_category_decoration");
    case 6:
        return QT_TRID_NOOP("market_category_food");
    case 7:
        return QT_TRID_NOOP("market_category_helmets");
    case 8:
        return QT_TRID_NOOP("market_category_legs");
    case 9:
        return QT_TRID_NOOP("market_category_others");
    case 10:
        return QT_TRID_NOOP("market_category_potions");
    case 11:
        return QT_TRID_NOOP("market_category_rings");
    case 12:
        return QT_TRID_NOOP("market_category_runes");
    case 13:
        return QT_TRID_NOOP("market_category_shields");
    case 14:
        return QT_TRID_NOOP("market_category_tools");
    case 15:
        return QT_TRID_NOOP("market_category_valuables");
    case 16:
        return QT_TRID_NOOP("market_category_ammo");
    case 17:
        return QT_TRID_NOOP("market_category_axes");
    case 18:
        return QT_TRID_NOOP("market_category_clubs");
    case 19:
        return QT_TRID_NOOP("market_category_distanceweapons");
    case 20:
        return QT_TRID_NOOP("market_category_swords");
    case 21:
        return QT_TRID_NOOP("market_category_wands");
    case 22:
        return QT_TRID_NOOP("market_category_premiumscrolls");
    case 23:
        return QT_TRID_NOOP("market_category_orvancoins");
    case 24:
        return QT_TRID_NOOP("market_category_creature_products");
    case 25:
        return QT_TRID_NOOP("market_category_quiver");
    case 28:
        return QT_TRID_NOOP("market_category_unsorted");
    case 29:
        return QT_TRID_NOOP("market_category_all_weapons");
    case 30:
        return QT_TRID_NOOP("market_category_gold");
    case 31:
        return QT_TRID_NOOP("market_category_default");
    case 255:
        return QT_TRID_NOOP("market_category_all");
    // Also takes the gaps in the numbering, such as 0, 26 and 27, so the result is never null.
    default:
        return QT_TRID_NOOP("market_category_unknown");
    }
}

QString marketCategoryName(int category)
{
    // Looked up at each call. Without a matching translation qtTrId returns the id itself, so 6
    // then shows as "market_category_food".
    return qtTrId(marketCategoryTextId(category));
}

} // namespace orvan::market
