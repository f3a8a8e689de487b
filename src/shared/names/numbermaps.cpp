#include "shared/names/numbermaps.h"

namespace orvan::shared {

const ::shared::TTwoWayMap<int, int>& bugReportCategoryMap()
{
    static const ::shared::TTwoWayMap<int, int> map{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    return map;
}

const ::shared::TTwoWayMap<int, int>& screenshotEventKindMap()
{
    static const ::shared::TTwoWayMap<int, int> map{{1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},   {6, 6},  {7, 7},
                                                    {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}};
    return map;
}

} // namespace orvan::shared
