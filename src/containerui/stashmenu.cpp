#include "containerui/stashmenu.h"

namespace orvan::gamewindow {

const std::vector<qint32>& stashEntryMenuTypes()
{
    // Retrieve; the cyclopedia; the market; the loot list.
    static const std::vector<qint32> types{269, 1, 242, 1, 271, 1, 255, 256};
    return types;
}

} // namespace orvan::gamewindow
