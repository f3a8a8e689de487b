// The VIP record's null test: every field but the groups must be the
// empty record's for a record to count as "nothing found".
#include "creatures/vipdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvan::creatures {
namespace {

TEST(VipData, OnlyTheEmptyRecordIsNullWhateverItsGroups)
{
    EXPECT_TRUE(TVipData().isNull());
    EXPECT_TRUE(TVipData::empty().isNull());
    TVipData grouped;
    grouped.groupIds = {1, 4};
    EXPECT_TRUE(grouped.isNull()) << "the groups are not part of the test";

    struct TCase
    {
        const char* field;
        std::function<void(TVipData&)> change;
    };
    const std::vector<TCase> cases = {
        {"id", [](TVipData& d) { d.id = 1; }},
        {"high id bit", [](TVipData& d) { d.id = 0x80000000u; }},
        {"name", [](TVipData& d) { d.name = QStringLiteral("Aldor"); }},
        {"description", [](TVipData& d) { d.description = QStringLiteral(" "); }},
        {"icon", [](TVipData& d) { d.iconId = 10; }},
        {"notify", [](TVipData& d) { d.notify = true; }},
        {"state", [](TVipData& d) { d.state = EVipState::Logout; }},
    };
    for (const TCase& c : cases) {
        TVipData record;
        c.change(record);
        EXPECT_FALSE(record.isNull()) << c.field;
    }
}

} // namespace
} // namespace orvan::creatures
