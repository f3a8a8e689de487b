// Client numbers and their protocol numbers for bug-report categories and
// screenshot event kinds. A number without a partner is the caller's case.
#pragma once

#include "shared/names/twowaymap.h"

namespace orvan::shared {

const ::shared::TTwoWayMap<int, int>& bugReportCategoryMap();
const ::shared::TTwoWayMap<int, int>& screenshotEventKindMap();

} // namespace orvan::shared
