// The character-information pages and reply errors, numbered as the
// protocol's values, and the paging of the deaths and kills pages.
#pragma once

#include "protocol/converters/clientenumerations.h"

#include <cstdint>

namespace orvan::cyclopedia {

// The pages 0 to 12 are the protocol area's client enumeration.
using ECharacterInfoDataType = protocol::EClientCharacterInfoType;

enum class ECharacterInfoErrorType : std::int32_t {
    NoError = 0,
    NoData = 1,
    NoPermissionsForCharacterSummary = 2,
    NoPermissionsForInspect = 3,
};

struct TCharacterInfoPages
{
    std::int32_t currentPage = 1;
    std::int32_t numberOfPages = 1;
};

// The page numbers of a paged reply as they are stored: at least one page
// and the current page within 1 ... number of pages, so the paging buttons
// never offer a page that cannot exist. A value out of range is logged with
// the page kind.
TCharacterInfoPages checkedCharacterInfoPages(ECharacterInfoDataType dataType, std::int64_t currentPage,
                                              std::int64_t numberOfPages);

} // namespace orvan::cyclopedia
