// The translated names of the object categories (the protocol's category
// numbers 1 to 25 and 28 to 31, and the client's 255 for all), shared by the
// market, the depot search, the stash and the managed-container tooltips.
#pragma once

#include <QString>

namespace orvan::market {

// "market_category_unknown" for a number the table does not name.
QString marketCategoryName(int category);
// The text id behind the name, for lists that sort or test by id.
const char* marketCategoryTextId(int category);

} // namespace orvan::market
