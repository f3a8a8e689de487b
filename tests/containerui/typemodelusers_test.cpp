// The object-type lists of the depot search, the item information, the
// manage-loot-container dialog and the market, each read for the three
// choices its model was built with: compact counts, the tracking highlight
// and the market's identity of objects.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "support/appearancetypebuilder.h"

#include "config/clientoptions.h"
#include "container/appearancelistmodels.h"
#include "container/objectcountstorage.h"
#include "container/objectlisthelpers.h"
#include "containerui/depotsearchwidgetcontroller.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "cyclopediaui/iteminfodialogcontroller.h"
#include "marketui/marketcontroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace orvan::gamewindow::test {
namespace {

// The probe object: its type id and its cyclopedia type id apart, so that a
// count or a tracking looked up by the one is not found by the other.
constexpr std::uint16_t probeTypeId = 0x1357;
constexpr std::uint16_t probeCyclopediaId = 0x2468;

class TProbeTracking : public IItemTrackingSource
{
public:
    bool isTracked(std::uint16_t cyclopediaTypeId) const override { return cyclopediaTypeId == probeCyclopediaId; }
};

struct TTypeModelFlags
{
    bool compactCounts, trackingHighlight, marketIdentity;
    bool operator==(const TTypeModelFlags& other) const
    {
        return compactCounts == other.compactCounts && trackingHighlight == other.trackingHighlight &&
               marketIdentity == other.marketIdentity;
    }
};

std::ostream& operator<<(std::ostream& out, const TTypeModelFlags& flags)
{
    return out << "compact counts " << flags.compactCounts << ", tracking highlight " << flags.trackingHighlight
               << ", market identity " << flags.marketIdentity;
}

// Reads the three choices from what the model answers for one probe row:
// the count under the type id (70000) or the cyclopedia id (80000), both
// above the compact cap, and a tracking of the cyclopedia id.
TTypeModelFlags flagsOf(TAppearanceTypeListModel& model)
{
    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, probeTypeId);
    builder.flags().mutable_cyclopediaitem()->set_cyclopedia_type(probeCyclopediaId);
    auto message = builder.message();
    message.set_name("probe");
    const auto type = appearances::createAppearanceType(appearances::EAppearanceKind::Object, message,
                                                        orvan::test::builderMetadata(), QStringLiteral("test"));
    const auto pCounts = std::make_shared<container::TObjectCountStorage>();
    model.setItems({{type, std::nullopt}});
    model.setSourceStorages(nullptr, std::make_shared<TProbeTracking>(), pCounts);
    pCounts->setObjectCounts({{{probeTypeId, 0}, 70000}, {{probeCyclopediaId, 0}, 80000}});
    const QModelIndex row = model.index(0, 0);
    const std::uint32_t count = model.data(row, TAppearanceTypeListModel::TypeCountRole).toUInt();
    EXPECT_TRUE(count == 70000 || count == 80000) << count;
    const TTypeModelFlags flags{model.data(row, TAppearanceTypeListModel::CountStringRole).toString() ==
                                    QStringLiteral("65k+"),
                                model.data(row, TAppearanceTypeListModel::HighlightTextRole).toBool(), count == 70000};
    model.releaseSourceStorages();
    model.setItems({});
    return flags;
}

TAppearanceTypeListModel& sourceOf(const QVariant& proxy)
{
    auto* pProxy = qobject_cast<TAppearanceTypeListModelSortFilterProxy*>(proxy.value<QObject*>());
    EXPECT_NE(pProxy, nullptr);
    return pProxy->sourceListModel();
}

// The depot search draws its pictures, which the dialog test alone lacks.
class TypeModelUsers : public TGraphicsDialogTest
{};

TEST_F(TypeModelUsers, EachUserBuildsItsListWithItsOwnFlags)
{
    const auto pOptions = std::make_shared<config::TClientOptions>();
    TDepotSearchWidgetController depotSearch(nullptr, nullptr, pOptions, root(), m_pEngine.get());
    TItemInfoDialogController itemInfo(nullptr, pOptions);
    TManageLootContainerDialogController manageLoot(m_pEngine.get(), root(), pOptions);
    market::TMarketController market(m_pEngine.get(), root(), pOptions);
    const struct
    {
        const char* user;
        std::function<TAppearanceTypeListModel&()> model;
        TTypeModelFlags flags;
    } users[] = {{"depot search, search list", [&]() -> auto& {return depotSearch.searchList().sourceListModel();
}
,
{
    true, true, false
}
} // namespace
, {"depot search, stash list", [&]() -> auto& {return depotSearch.stashList().sourceListModel();
} // namespace orvan::gamewindow::test
,
{
    false, true, false
}
}
, {"item information", [&]() -> auto& {return sourceOf(itemInfo.appearanceTypeListModel());
}
,
{
    false, true, false
}
}
, {"manage loot container", [&]() -> auto& {return manageLoot.itemList().sourceListModel();
}
,
{
    false, true, false
}
}
, {"market", [&]() -> auto& {return sourceOf(market.appearanceTypeListModel());
}
,
{
    true, false, true
}
}
,
}
;
for (const auto& user : users) {
    SCOPED_TRACE(user.user);
    EXPECT_EQ(flagsOf(user.model()), user.flags);
}
}

} // namespace
} // namespace orvan::gamewindow::test
