/*
 * Brings the page numbers of a reply into a range that can be stored and shown, and logs when that
 * changed them.
 */
#include "cyclopedia/characterinfotypes.h"

#include <QLoggingCategory>

#include <algorithm>

namespace orvan::cyclopedia {

namespace {
Q_LOGGING_CATEGORY(lcCharacterInfo, "orvan.cyclopedia.characterinfo")
}

TCharacterInfoPages checkedCharacterInfoPages(ECharacterInfoDataType dataType, std::int64_t currentPage,
                                              std::int64_t numberOfPages)
{
    constexpr std::int64_t kMax = INT32_MAX;
    TCharacterInfoPages pages;
    pages.numberOfPages = std::int32_t(std::clamp<std::int64_t>(numberOfPages, 1, kMax));
    // Needs the corrected page count from the line above, as std::clamp is undefined when the
    // upper bound is below the lower. Page 5 of 3 becomes 3 of 3, and 0 of 0 becomes 1 of 1.
    pages.currentPage = std::int32_t(std::clamp<std::int64_t>(currentPage, 1, pages.numberOfPages));
    if (pages.numberOfPages != numberOfPages || pages.currentPage != currentPage)
        qCWarning(lcCharacterInfo).nospace()
            << "Character information page " << int(dataType) << ": page " << currentPage << " of " << numberOfPages
            << " out of range, kept as page " << pages.currentPage << " of " << pages.numberOfPages;
    return pages;
}

} // namespace orvan::cyclopedia
