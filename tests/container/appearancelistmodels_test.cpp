// The object list models under QAbstractItemModelTester: padded instance
// rows, type rows with counts and tooltips, partial merges, role
// notifications, the proxy's filters and sorting, and the role and filter
// helpers.
#include "config/clientoptions.h"
#include "container/appearancelistmodels.h"
#include "container/objectcountstorage.h"
#include "container/qmlitemslotdata.h"
#include "containerfixture.h"
#include "game/playerdata.h"
#include "support/appearancetypebuilder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace orvan::gamewindow {
namespace {

using appearances::EAppearanceKind;
using appearances::TAppearanceType;
using container::test::idOf;
using container::test::TContainerObjects;
using Role = TAppearanceTypeListModel::ERole;

// Builds a finished object type from a message made in memory. The name goes into the message and
// the category onto the finished type. With the default arguments the type has neither a
// classification nor a cyclopedia flag, which several tests rely on.
TAppearanceType makeType(std::uint16_t id, const char* name, int category, int classification = -1, int cyclopedia = 0)
{
    orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, id);
    // The default -1 leaves the classification flag out of the message, while a value of 0 would
    // still write the flag. The filter tests need such a type without the flag as their
    // unclassified case.
    if (classification >= 0)
        builder.flags().mutable_upgradeclassification()->set_upgrade_classification(
            static_cast<std::uint32_t>(classification));
    // Here 0 means that the type has no cyclopedia entry, so a test cannot ask for a flag holding
    // the value 0.
    if (cyclopedia != 0)
        builder.flags().mutable_cyclopediaitem()->set_cyclopedia_type(static_cast<std::uint32_t>(cyclopedia));
    // auto makes a local message, so setting the name below does not change the one inside the
    // builder.
    auto message = builder.message();
    message.set_name(name);
    TAppearanceType type = appearances::createAppearanceType(EAppearanceKind::Object, message,
                                                             orvan::test::builderMetadata(), QStringLiteral("test"));
    // The category is set after creation because the message built above names none. The number is
    // cast unchecked, so a test may pass any category it wants to try.
    type.setCategory(static_cast<appearances::EObjectCategory>(category));
    return type;
}

// Returns the role list of the latest dataChanged signal, in the order it was sent, so comparisons
// depend on that order. The spy must hold at least one signal, since last() needs a non-empty
// list. If no new signal came, the roles of an older one are returned.
std::vector<int> changedRoles(const QSignalSpy& spy)
{
    std::vector<int> roles;
    // Arguments 0 and 1 of dataChanged are the first and last index of the changed block; argument
    // 2 is the role list.
    for (int role : spy.last().at(2).value<QVector<int>>())
        roles.push_back(role);
    return roles;
}

// The role numbers QML reads by name: 257 and on, each index its own name,
// nothing past the last.
TEST(AppearanceInstanceListModel, EachRoleNumberHasItsName)
{
    // The position in this array gives the role number: typeID is 257, countString 260 and
    // decoItemObjectID, the twelfth, 268. A new role has to go at the end, or the numbers after it
    // shift. The names are compared byte for byte, so the spelling counts as well.
    const char* const names[] = {"typeID",
                                 "cumulativeCount",
                                 "typeCount",
                                 "countString",
                                 "alternativeSlotString",
                                 "liquideType",
                                 "hookDirection",
                                 "lootvalueImageSourceUnderItem",
                                 "lootvalueImageSourceOverItem",
                                 "managedContainerTooltip",
                                 "upgradeTier",
                                 "decoItemObjectID"};
    const TAppearanceInstanceListModel model(std::make_shared<config::TClientOptions>(), 1, false);
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int index = 0; index < int(std::size(names)); ++index)
        EXPECT_EQ(roles.value(257 + index), QByteArray(names[index])) << index;
    // With twelve names this asks for 257 + 12 = 269, the first number past the table.
    EXPECT_FALSE(roles.contains(257 + int(std::size(names))));
}

// Follows one model through filling, replacing, counting and shrinking. The steps build on each
// other: the five items set first are still in the model when the minimum row count drops later.
TEST(AppearanceInstanceListModel, PaddedRowsAndChanges)
{
    const TContainerObjects objects;
    TAppearanceInstanceListModel model(std::make_shared<config::TClientOptions>(), 32, false);
    // The tester listens to the model's signals from here on and checks that its answers stay
    // consistent. In Fatal mode a violation ends the whole test program, so it has to be attached
    // before the first change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 32);

    std::vector<TInstancePointer> items;
    // Row i holds a stack of 10 + i, so row 0 shows 10 and row 4 shows 14, and a mix-up of rows
    // would be seen.
    for (int i = 0; i < 5; ++i)
        items.push_back(objects.stack("table:light_rune", static_cast<std::uint8_t>(10 + i)));
    model.setItems(items);
    EXPECT_EQ(model.rowCount(), 32);
    // Finds the role number through its name, as QML does. A name missing from the table makes
    // key() return 0, which is Qt's display role and not one of the roles tested here.
    const auto value = [&](int row, const char* role) {
        return model.data(model.index(row, 0), model.roleNames().key(role));
    };
    EXPECT_EQ(value(0, "cumulativeCount").toInt(), 10);
    EXPECT_EQ(value(4, "typeCount").toUInt(), 14u) << "without a count storage: the stack's own count";
    // Five items in 32 rows leave rows 5 to 31 as padding, and the first and the last of them are
    // tried. A padded row still answers with valid defaults: type 0, a cumulative count of 1 and
    // empty texts.
    for (int row : {5, 31}) {
        EXPECT_EQ(value(row, "typeID").toInt(), 0);
        EXPECT_EQ(value(row, "cumulativeCount").toInt(), 1);
        EXPECT_EQ(value(row, "typeCount").toUInt(), 0u);
        EXPECT_TRUE(value(row, "countString").toString().isEmpty());
        EXPECT_TRUE(value(row, "managedContainerTooltip").toString().isEmpty());
    }
    EXPECT_FALSE(model.data(model.index(0, 0), 269).isValid()) << "a role outside the table";

    // Created after the first setItems, so the signals of the first filling are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The vector holds the same pointers as before, and the model must notice that and stay
    // silent.
    model.setItems(items);
    EXPECT_EQ(changed.count(), 0) << "the same instances";
    // Only row 2 gets another instance, yet the one signal expected covers rows 0 to 31, padding
    // included. Views are told once about the whole block rather than row by row.
    items[2] = objects.plain("table:bag");
    model.setItems(items);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.last().at(1).toModelIndex().row(), 31);

    // Once a count storage is set, typeCount comes from it and no longer from the stack: row 0
    // goes from its own 10 to 70000, a number that a stack's single byte could not hold.
    auto pCounts = std::make_shared<container::TObjectCountStorage>();
    model.setSourceStorages(nullptr, pCounts);
    // The storage is filled after it was handed to the model, so the model has to follow its
    // changes. Only typeCount (259) and countString (260) depend on it, and the signal must name
    // just these two.
    pCounts->setObjectCounts({{{idOf("table:light_rune"), 0}, 70000}});
    EXPECT_EQ(value(0, "typeCount").toUInt(), 70000u);
    EXPECT_EQ(changedRoles(changed), (std::vector<int>{259, 260}));

    // Five items are still set, so the minimum of 8 decides the row count. The next step sets 12
    // items, which is above the minimum, and then the items decide.
    model.setMinimumRowCount(8);
    EXPECT_EQ(model.rowCount(), 8);
    // Twelve rows share one instance here, so the model may not take a pointer as unique to a row.
    model.setItems(std::vector<TInstancePointer>(12, objects.plain("table:bag")));
    EXPECT_EQ(model.rowCount(), 12);
    // Clearing drops the items but keeps the minimum, so 8 padded rows remain rather than none.
    model.clear();
    EXPECT_EQ(model.rowCount(), 8);
}

// Tests the function behind the roles without a model around it. Its role numbers start at 0,
// unlike the model's, which start at 257.
TEST(AppearanceInstanceRoleData, CountsTextsAndEmptyObjects)
{
    const TContainerObjects objects;
    auto pOptions = std::make_shared<config::TClientOptions>();
    // Without an object each role gives an invalid value. The defaults of padded rows seen in the
    // model test therefore do not come from this function when it gets a null object.
    for (int role = 0; role < appearanceInstanceRoleCount; ++role)
        EXPECT_FALSE(appearanceInstanceRoleData(role, pOptions, true, nullptr, nullptr, nullptr).isValid());

    auto pCounts = std::make_shared<container::TObjectCountStorage>();
    const auto pRunes = objects.stack("table:light_rune", 3);
    // The short text stays exact for 9999, cuts 12345 to whole thousands as "12k", and stops at
    // "65k+" from 65000 on. The numeric role keeps the full count in each case, so 70000 is still
    // 70000 there.
    const struct
    {
        std::uint32_t owned;
        bool shortCount;
        const char* text;
    } counts[] = {{12345, true, "12k"}, {70000, true, "65k+"}, {65000, true, "65k+"}, {9999, true, "9999"}};
    for (const auto& c : counts) {
        pCounts->setObjectCounts({{{idOf("table:light_rune"), 0}, c.owned}});
        EXPECT_EQ(appearanceInstanceRoleData(RoleTypeCount, pOptions, c.shortCount, pCounts, nullptr, pRunes).toUInt(),
                  c.owned);
        EXPECT_EQ(appearanceInstanceRoleData(RoleCountString, pOptions, c.shortCount, pCounts, nullptr, pRunes),
                  QString::fromLatin1(c.text))
            << c.owned;
    }
    // The storage still holds 9999 from the last table row. Without the short form the role
    // returns four spellings in one string, split at character 0x9C; 9999 gives "9k" and "0kk"
    // because the parts below a thousand or a million are dropped.
    const QString full =
        appearanceInstanceRoleData(RoleCountString, pOptions, false, pCounts, nullptr, pRunes).toString();
    EXPECT_EQ(full.split(QChar(0x9C)), (QStringList{"9,999", "9999", "9k", "0kk"}));

    const auto pWorn =
        objects.factory()->createWearoutObject(idOf("wearout"), 12, false, appearances::TAnimationInfo{0});
    // The option is looked up on each call, so switching it changes the answer for the same
    // object. Only the presence of a text is tested, not its wording.
    pOptions->setBoolOption(config::showExpireInContainers, false);
    EXPECT_TRUE(appearanceInstanceRoleData(RoleAlternativeSlotString, pOptions, false, nullptr, nullptr, pWorn)
                    .toString()
                    .isEmpty());
    pOptions->setBoolOption(config::showExpireInContainers, true);
    EXPECT_FALSE(appearanceInstanceRoleData(RoleAlternativeSlotString, pOptions, false, nullptr, nullptr, pWorn)
                     .toString()
                     .isEmpty());
}

// The roles of an object's kind: each reads its own member, and an object
// without that member gives 0.
TEST(AppearanceInstanceRoleData, EachKindsRoleReadsItsOwnMember)
{
    const TContainerObjects objects;
    auto pOptions = std::make_shared<config::TClientOptions>();
    // The bag has no liquid, hook, tier or decoration id, so it is the counterexample for each of
    // those roles below.
    const auto pBag = objects.plain("table:bag");
    const auto pLiquid = objects.factory()->createLiquidObject(
        idOf("liquid_pool"), static_cast<appearances::ELiquidType>(5), appearances::TAnimationInfo{0});
    const auto pTiered = objects.tiered(3);
    // The kit is made with the bag's own type id. The decoration id 0x1234 therefore has to come
    // from the instance, since the plain bag of the same type gives 0.
    const auto pKit =
        objects.factory()->createDecoItemKitObject(idOf("table:bag"), 0x1234, appearances::TAnimationInfo{0});
    const struct
    {
        int role;
        std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
        int value;
    } rows[] = {
        {RoleTypeId, pBag, idOf("table:bag")},
        {RoleCumulativeCount, objects.stack("table:light_rune", 17), 17},
        {RoleLiquidType, pLiquid, 5},
        {RoleLiquidType, pBag, 0},
        {RoleHookDirection, pBag, 0},
        {RoleUpgradeTier, pTiered, 3},
        {RoleUpgradeTier, pBag, 0},
        {RoleDecoItemObjectId, pKit, 0x1234},
        {RoleDecoItemObjectId, pBag, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(appearanceInstanceRoleData(row.role, pOptions, false, nullptr, nullptr, row.pObject).toInt(),
                  row.value)
            << row.role;
}

// Googletest builds a new fixture object for each test, so options and counts never carry over
// from one test to the next. A model sees the counts only after a test passes them to
// setSourceStorages.
class TypeModelFixture : public ::testing::Test
{
protected:
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<container::TObjectCountStorage> pCounts = std::make_shared<container::TObjectCountStorage>();
};

TEST_F(TypeModelFixture, CountTextsAndTooltips)
{
    // The count text and the tooltip switch to "65k+" at different points in compact mode. At
    // 65000 the text is already "65k+" while the tooltip still says "65,000x"; at 65001 both are
    // capped. Likewise 12345 is "12k" in the text but exact in the tooltip. Without compact mode
    // the tooltip has no cap.
    const struct
    {
        bool compact;
        std::uint32_t count;
        const char* countString;
        const char* tooltip;
    } cases[] = {
        {true, 70000, "65k+", "65k+x sword"},   {false, 70000, nullptr, "70,000x sword"},
        {true, 65000, "65k+", "65,000x sword"}, {true, 65001, "65k+", "65k+x sword"},
        {true, 12345, "12k", "12,345x sword"},  {true, 0, "0", "0x sword"},
    };
    for (const auto& c : cases) {
        TAppearanceTypeListModel model(c.compact, true, true, pOptions);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The type id 500 is also the key of the count set below. That works because the third
        // constructor argument is true; the cyclopedia test passes false there, and its counts are
        // looked up by the cyclopedia id.
        model.setItems({{makeType(500, "sword", 20), std::nullopt}});
        // The storage is still empty at this point and gets its count afterwards, so the values
        // read below must reflect the later change.
        model.setSourceStorages(nullptr, nullptr, pCounts);
        pCounts->setObjectCounts({{{500, 0}, c.count}});
        const QModelIndex row = model.index(0, 0);
        SCOPED_TRACE(c.count);
        // A null text in the table means that the count text is not checked for that row.
        if (c.countString)
            EXPECT_EQ(model.data(row, Role::CountStringRole).toString(), QString::fromLatin1(c.countString));
        EXPECT_EQ(model.data(row, Role::CountAndNameTooltipRole).toString(), QString::fromLatin1(c.tooltip));
        // This role is capped at 255 however many are owned: 12345 and 70000 both give 255, and 0
        // stays 0.
        EXPECT_EQ(model.data(row, Role::CumulativeCountRole).toUInt(), std::min<std::uint32_t>(c.count, 255));
    }

    // This model gets no storages, and its type has an empty name. The name role then falls back
    // to a fixed text, while the tooltip stays empty instead of showing that fallback.
    TAppearanceTypeListModel model(false, true, false, pOptions);
    model.setItems({{makeType(501, "", 9), std::nullopt}});
    EXPECT_EQ(model.data(model.index(0, 0), Role::TypeNameRole).toString(), QStringLiteral("dummy_unknown"));
    EXPECT_TRUE(model.data(model.index(0, 0), Role::CountAndNameTooltipRole).toString().isEmpty());
    EXPECT_FALSE(model.data(model.index(0, 0), Role::DecoItemObjectIdRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Role::HighlightTextRole).toBool()) << "no tracking storage";
    EXPECT_TRUE(model.data(model.index(0, 0), Role::LootValueUnderRole).toString().isEmpty());
    // Past the rows there is no object: not even the unknown name or a count.
    for (int role : {int(Role::TypeIdRole), int(Role::TypeNameRole), int(Role::CountStringRole)})
        EXPECT_FALSE(model.data(model.index(1, 0), role).isValid()) << role;
}

// Covers a model whose third constructor argument is false, where counts belong to the cyclopedia
// id and not to the type's own id.
TEST_F(TypeModelFixture, CyclopediaIdentityAndNotifications)
{
    TAppearanceTypeListModel model(false, true, false, pOptions);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The axe has type id 600 but cyclopedia id 700, so a result shows which id was used. The club
    // has a tier of 2 and no cyclopedia id.
    model.setItems({{makeType(600, "axe", 17, -1, 700), std::nullopt}, {makeType(601, "club", 18), 2}});
    model.setSourceStorages(nullptr, nullptr, pCounts);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Both counts are set in one call, and one signal must cover them. The axe finds its 4 under
    // 700. The 9 stored under the club's own id and tier is not found, so its count stays 0.
    pCounts->setObjectCounts({{{700, 0}, 4}, {{601, 2}, 9}});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changedRoles(changed), (std::vector<int>{259, 260, 261, 262}));
    EXPECT_EQ(model.data(model.index(0, 0), Role::TypeCountRole).toUInt(), 4u) << "by the cyclopedia type id";
    EXPECT_EQ(model.data(model.index(0, 0), Role::DisplayTypeIdRole).toInt(), 700);
    EXPECT_EQ(model.data(model.index(1, 0), Role::TypeCountRole).toUInt(), 0u)
        << "no cyclopedia id: key 0 outside market identity";

    // Qt signals are public, so the test can emit this one itself without changing an option. The
    // model must pass it on as a change of roles 264 and 265 alone and leave the count roles out.
    emit pOptions->appearanceTypeListModelOptionsChanged();
    EXPECT_EQ(changedRoles(changed), (std::vector<int>{264, 265}));
}

// New lists are merged into the rows already there, so views get the smallest change instead of a
// reset. The signal counts add up over the whole test, since the spies are never cleared.
TEST_F(TypeModelFixture, PartialMerges)
{
    TAppearanceTypeListModel model(false, false, true, pOptions);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set before the spies exist, so that these two insertions are not counted.
    model.setItems({{makeType(1, "a", 1), std::nullopt}, {makeType(2, "b", 1), std::nullopt}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The types are built anew, so the model can only find them equal by value and not by address.
    model.setItems({{makeType(1, "a", 1), std::nullopt}, {makeType(2, "b", 1), std::nullopt}});
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0) << "equal rows change nothing";

    // Type 2 becomes type 3 at the same position. The row count stays the same, so the merge
    // reports changed data and neither inserts nor removes a row.
    model.setItems({{makeType(1, "a", 1), std::nullopt}, {makeType(3, "c", 1), std::nullopt}});
    EXPECT_EQ(changed.count(), 1) << "row 2 replaced in place";
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    // The added row has the same type as the one before it and differs only in its tier. Were the
    // tier not part of the identity, the two could be taken for one row.
    model.setItems(
        {{makeType(1, "a", 1), std::nullopt}, {makeType(3, "c", 1), std::nullopt}, {makeType(3, "c", 1), 1}});
    EXPECT_EQ(inserted.count(), 1) << "a tiered row is another identity";
    EXPECT_EQ(model.getItems().back().m_Tier, std::optional<std::uint8_t>(1));
    // This model has no minimum row count, so an empty list leaves no rows at all.
    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
}

// Six types, given out of order, whose names and categories each test something: "axe 10" and "axe
// 9" the order of numbers, mixed capitals the order by letters, and categories 17, 20 and 29 the
// weapon filters. Only "Armor" has a classification.
class ProxyFixture : public ::testing::Test
{
protected:
    // The body runs after all members are built, so the model tester is already watching when the
    // types and storages are set.
    ProxyFixture()
    {
        proxy.setAppearanceTypes({makeType(10, "Zweihander", 20), makeType(11, "axe 10", 17), makeType(12, "axe 9", 17),
                                  makeType(13, "Mixed weapon", 29), makeType(14, "bread", 6),
                                  makeType(15, "Armor", 1, 2)});
        proxy.setSourceStorages(pPlayer, nullptr, nullptr, pCounts);
    }

    // Reads the rows through the proxy in the order a view would show them, so one comparison
    // checks both the filter and the sorting.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result << proxy.data(proxy.index(row, 0), Role::TypeNameRole).toString();
        return result;
    }

    std::shared_ptr<container::TObjectCountStorage> pCounts = std::make_shared<container::TObjectCountStorage>();
    std::shared_ptr<game::TPlayerData> pPlayer = std::make_shared<game::TPlayerData>();
    TAppearanceTypeListModelSortFilterProxy proxy{true, false, true, std::make_shared<config::TClientOptions>()};
    // The tester takes the proxy's address, so it must be declared after the proxy. It is then
    // built later and destroyed earlier.
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ProxyFixture, NoFilterNoRowsUnlessAccepted)
{
    // Six types are loaded, but with no filter set the proxy shows none of them.
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setAcceptWithoutFilter(true);
    // Makes the proxy filter and sort its rows again, so that names() sees the new setting.
    proxy.invalidate();
    EXPECT_EQ(names(), (QStringList{"Armor", "axe 9", "axe 10", "bread", "Mixed weapon", "Zweihander"}))
        << "by name, numbers as numbers, case ignored";
    // Accepting without a filter is still switched on here, so the rows disappear solely because
    // the storages are gone.
    proxy.releaseSourceStorages();
    proxy.invalidate();
    EXPECT_EQ(proxy.rowCount(), 0) << "no player data: no rows";
}

TEST_F(ProxyFixture, CategoriesTextLockerAndDisplayType)
{
    // Category 29 gathers the weapons: the two axes (17), the sword (20) and the type filed under
    // 29 itself. Bread (6) and armor (1) stay out.
    proxy.applyCategoryFilter(29, {}, false);
    EXPECT_EQ(names(), (QStringList{"axe 9", "axe 10", "Mixed weapon", "Zweihander"}));
    proxy.applyCategoryFilter(17, {}, false);
    EXPECT_EQ(names(), (QStringList{"axe 9", "axe 10", "Mixed weapon"})) << "17 also shows category 29";
    // Category 255 lets all six types through.
    proxy.applyCategoryFilter(255, {}, false);
    EXPECT_EQ(proxy.rowCount(), 6);

    // Only type 11, "axe 10", is owned, so it is the one row left when the locker filter is on.
    pCounts->setObjectCounts({{{11, 0}, 2}});
    proxy.applyCategoryFilter(255, {}, true);
    EXPECT_EQ(names(), QStringList{"axe 10"}) << "locker only";

    QSignalSpy lockerChanged(&proxy, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged);
    // The text matches whatever the case: "AXE" finds "axe 9" and "axe 10". It also replaces the
    // category filter, which is why category() falls back to -1.
    proxy.setFilter(QStringLiteral("AXE"), {}, false);
    EXPECT_EQ(names(), (QStringList{"axe 9", "axe 10"})) << "the text resets the category";
    EXPECT_EQ(proxy.category(), -1);
    proxy.setFilter(QStringLiteral("AXE"), {}, true);
    EXPECT_EQ(lockerChanged.count(), 1);
    EXPECT_EQ(names(), QStringList{"axe 10"});

    proxy.setFilter(QStringLiteral("AXE"), {}, false);
    // Filters for one type id and takes the place of the text: "bread" does not contain "AXE" but
    // is shown.
    proxy.applyDisplayTypeFilter(14);
    EXPECT_EQ(names(), QStringList{"bread"});
    EXPECT_EQ(proxy.displayTypeIdAt(0), 14);
    // The answer comes from all loaded types, not from the rows shown. The filter leaves only
    // "bread" at this point, yet the classified armor of category 1 is found.
    EXPECT_TRUE(proxy.hasClassifiedTypeInCategory(1));
    EXPECT_FALSE(proxy.hasClassifiedTypeInCategory(29));
    EXPECT_TRUE(proxy.hasClassifiedTypeInCategory(255));

    // All weapons (29) take in a classified club (18); the axes (17) do not.
    proxy.setAppearanceTypes({makeType(11, "axe 10", 17), makeType(16, "club", 18, 1)});
    EXPECT_TRUE(proxy.hasClassifiedTypeInCategory(29));
    EXPECT_TRUE(proxy.hasClassifiedTypeInCategory(18));
    // Each pair holds a category and whether it counts as a weapon when 29 is asked for.
    EXPECT_FALSE(proxy.hasClassifiedTypeInCategory(17));
    // The span's ends: 16 and 21 are weapons, 15 and 22 are not.
    const std::pair<int, bool> ends[] = {{15, false}, {16, true}, {21, true}, {22, false}};
    // Raised in each round, giving ids 600 to 603, so no list repeats the type of the one before.
    std::uint16_t id = 600;
    for (const auto& [category, weapon] : ends) {
        proxy.setAppearanceTypes({makeType(id++, "weapon", category, 1)});
        EXPECT_EQ(proxy.hasClassifiedTypeInCategory(29), weapon) << category;
    }
}

// Calls the filter directly, without a proxy. The second argument of accepts() packs the tier: the
// low byte 1 says a tier is present and the high byte holds it, so 0x0301 is tier 3, 0x0001 is
// tier 0, and 0 means no tier.
TEST(AppearanceTypeFilter, RowTests)
{
    const TAppearanceType plain = makeType(20, "plain", 1);
    const TAppearanceType classified = makeType(21, "classified", 1, 2);
    TAppearanceTypeFilter tierZero;
    // Criterion 1 tests the tier; kind 3 asks for the exact number given, here 0. A type without a
    // tier passes as if it had tier 0.
    tierZero.m_Criteria[1] = {3, 0, {}};
    EXPECT_TRUE(tierZero.accepts(plain, 0, nullptr)) << "no tier";
    EXPECT_FALSE(tierZero.accepts(plain, 0x0101, nullptr)) << "tier 1";
    EXPECT_FALSE(tierZero.accepts(plain, 0x0301, nullptr)) << "tier 3";
    EXPECT_TRUE(tierZero.accepts(plain, 0x0001, nullptr)) << "tier 0 present";

    TAppearanceTypeFilter classes;
    // Criterion 0 tests the classification. Kind 1 takes unclassified types only, while kind 3,
    // used further down, asks for the exact class.
    classes.m_Criteria[0] = {1, 0, {}};
    EXPECT_TRUE(classes.accepts(plain, 0, nullptr));
    EXPECT_FALSE(classes.accepts(classified, 0, nullptr)) << "kind 1: unclassified only";
    classes.m_Criteria[0] = {3, 2, {}};
    EXPECT_TRUE(classes.accepts(classified, 0, nullptr));
    EXPECT_FALSE(classes.accepts(plain, 0, nullptr));

    const auto pPlayer = std::make_shared<game::TPlayerData>();
    // The first constructor flag switches on the level test and the second the vocation test. The
    // filters built further down set one flag each, so that a result depends on a single test.
    TAppearanceTypeFilter vocation(false, true, false, false, {}, {});
    EXPECT_TRUE(vocation.accepts(plain, 0, pPlayer.get())) << "no market data passes the vocation test";
    EXPECT_NE(vocation, TAppearanceTypeFilter());

    // A type for level 50 knights, worn in slot 6 and bought by one trader.
    orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, 22);
    auto* pMarket = builder.flags().mutable_market();
    pMarket->set_trade_as_object_id(22);
    pMarket->set_minimum_level(50);
    pMarket->add_restrict_to_vocation(orvan::protobuf::shared::VOCATION_KNIGHT);
    builder.flags().mutable_clothes()->set_slot(6);
    auto* pTrader = builder.flags().add_npcsaledata();
    pTrader->set_name("Hal");
    pTrader->set_buy_price(10);
    // Sal has only a sale price and Hal only a buy price. Both are listed as traders of the type,
    // but the trader criterion must accept Hal alone.
    auto* pSeller = builder.flags().add_npcsaledata();
    pSeller->set_name("Sal");
    pSeller->set_sale_price(10);
    const TAppearanceType wearable =
        appearances::createAppearanceType(EAppearanceKind::Object, builder.message(), orvan::test::builderMetadata());
    const TAppearanceTypeFilter level(true, false, false, false, {}, {});
    pPlayer->setVocation(1);
    // The minimum is inclusive: with a required level of 50, level 49 fails and 50 passes. The
    // same player object is changed between calls, so the filter has to read the level anew each
    // time.
    for (const auto& [playerLevel, accepted] : {std::pair{49, false}, {50, true}, {51, true}}) {
        pPlayer->setLevel(playerLevel);
        EXPECT_EQ(level.accepts(wearable, 0, pPlayer.get()), accepted) << "level " << playerLevel;
    }
    EXPECT_TRUE(level.accepts(plain, 0, pPlayer.get())) << "no market data: level 0";
    EXPECT_TRUE(vocation.accepts(wearable, 0, pPlayer.get()));
    // Vocation 1 passed as a knight just above. Changing only this value turns the answer around.
    pPlayer->setVocation(2);
    EXPECT_FALSE(vocation.accepts(wearable, 0, pPlayer.get())) << "not the type's vocation";
    const TAppearanceTypeFilter slot6(false, false, true, false, {}, {});
    const TAppearanceTypeFilter slot0(false, false, false, true, {}, {});
    EXPECT_TRUE(slot6.accepts(wearable, 0, nullptr));
    EXPECT_FALSE(slot0.accepts(wearable, 0, nullptr));
    EXPECT_FALSE(slot6.accepts(plain, 0, nullptr)) << "no slot at all";
    // Criterion 2 compares its text with the names of the type's traders, and the other criteria
    // keep their defaults.
    TAppearanceTypeFilter trader;
    for (const auto& [name, accepted] : {std::pair{"Hal", true}, {"Sal", false}, {"Nobody", false}}) {
        trader.m_Criteria[2] = {3, 0, QString::fromLatin1(name)};
        EXPECT_EQ(trader.accepts(wearable, 0, nullptr), accepted) << name;
    }
    // The name matches no trader, so the type passes only because kind 2 leaves the text unused.
    trader.m_Criteria[2] = {2, 0, QStringLiteral("Nobody")};
    EXPECT_TRUE(trader.accepts(wearable, 0, nullptr)) << "kinds other than 3 pass";

    TAppearanceTypeFilter texts;
    // Sets a text on criterion 0 without choosing a kind. Two filters can therefore be unequal and
    // still accept the same types.
    texts.m_Criteria[0].m_Text = QStringLiteral("x");
    EXPECT_NE(texts, TAppearanceTypeFilter()) << "texts count for equality";
    EXPECT_TRUE(texts.accepts(plain, 0, nullptr)) << "but not for the test";
}

// The four spellings of a count: grouped, plain, whole thousands with "k"
// and whole millions with "kk", each cut down, never rounded.
TEST(CountSearchAliases, FourSpellingsCutToThousandsAndMillions)
{
    // 1999999 shows the cutting: 1999 whole thousands and 1 whole million, where rounding would
    // give 2000k and 2kk. 4000000000 does not fit a signed 32-bit number, so the count must stay
    // unsigned throughout. Small counts keep all four spellings, even "0kk".
    const struct
    {
        std::uint32_t count;
        QStringList variants;
    } cases[] = {
        {0, {"0", "0", "0k", "0kk"}},
        {2047, {"2,047", "2047", "2k", "0kk"}},
        {1999999, {"1,999,999", "1999999", "1999k", "1kk"}},
        {4000000000U, {"4,000,000,000", "4000000000", "4000000k", "4000kk"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(::shared::createCountSearchAliases(c.count).split(QChar(0x9C)), c.variants) << c.count;
}

} // namespace
} // namespace orvan::gamewindow
