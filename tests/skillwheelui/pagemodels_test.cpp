// The wheel page's list models and information objects: the smallest row
// changes, available points that go below zero, change signals only for
// changed values, and corners that never throw into QML.
#include "skillwheelsession.h"

#include "skillwheelui/skillwheelpagemodels.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

// The text depends on the row number alone, so a shorter result is the exact start of a longer
// one: rows(3) equals the first three rows of rows(5). A count of 0 gives an empty vector.
std::vector<TEffectInfo> rows(int count)
{
    std::vector<TEffectInfo> result;
    for (int i = 0; i < count; ++i)
        result.push_back({QStringLiteral("label %1").arg(i), QStringLiteral("+%1").arg(i), QString()});
    return result;
}

TEST(SkillWheelPageModels, ReplacingRowsRemovesOrInsertsAtTheEndAndReportsTheCommonRows)
{
    struct TCase
    {
        int from;
        int to;
        // A first row of -1 means the signal must not come at all; otherwise exactly one must
        // come, with both bounds inclusive. Changed rows start at 0, so only their last row is
        // kept.
        int removedFirst, removedLast, insertedFirst, insertedLast, changedLast;
    };
    // From 5 to 3, rows 3 to 4 go and rows 0 to 2 are reported as changed, although their text is
    // the same. From 3 to 5, rows 3 to 4 are inserted. From 0 to 0 there is no common row, so no
    // signal is expected.
    for (const TCase& c : {TCase{5, 3, 3, 4, -1, -1, 2}, TCase{3, 5, -1, -1, 3, 4, 2}, TCase{4, 4, -1, -1, -1, -1, 3},
                           TCase{0, 0, -1, -1, -1, -1, -1}}) {
        TPerkInfoModel model;
        model.setItems(rows(c.from));
        // The spies start after the first fill, otherwise its insertion would be counted with the
        // replacement's signals.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setItems(rows(c.to));
        EXPECT_EQ(model.rowCount(), c.to);
        // A wrong count has to end the test here, because front() on an empty spy is undefined.
        ASSERT_EQ(removed.count(), c.removedFirst < 0 ? 0 : 1) << c.from << " -> " << c.to;
        if (c.removedFirst >= 0) {
            EXPECT_EQ(removed.front().at(1).toInt(), c.removedFirst);
            EXPECT_EQ(removed.front().at(2).toInt(), c.removedLast);
        }
        ASSERT_EQ(inserted.count(), c.insertedFirst < 0 ? 0 : 1) << c.from << " -> " << c.to;
        if (c.insertedFirst >= 0) {
            EXPECT_EQ(inserted.front().at(1).toInt(), c.insertedFirst);
            EXPECT_EQ(inserted.front().at(2).toInt(), c.insertedLast);
        }
        ASSERT_EQ(changed.count(), c.changedLast < 0 ? 0 : 1) << c.from << " -> " << c.to;
        if (c.changedLast >= 0) {
            EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 0);
            EXPECT_EQ(changed.front().at(1).toModelIndex().row(), c.changedLast);
        }
    }
}

TEST(SkillWheelPageModels, RolesAndAvailablePointsBelowZero)
{
    TPerkInfoModel perks;
    perks.setItems({TEffectInfo{QStringLiteral("Mana"), QStringLiteral("+300"), QStringLiteral("info")},
                    TEffectInfo::separator()});
    EXPECT_EQ(perks.roleNames().value(257), "lable");
    EXPECT_EQ(perks.roleNames().value(258), "effekt");
    EXPECT_EQ(perks.data(perks.index(0, 0), 258).toString(), QStringLiteral("+300"));
    EXPECT_TRUE(perks.data(perks.index(1, 0), 260).toBool());
    // An unknown role and a row past the two rows both give an invalid QVariant, not an empty
    // text.
    EXPECT_FALSE(perks.data(perks.index(0, 0), 261).isValid());
    EXPECT_FALSE(perks.data(perks.index(2, 0), 257).isValid());

    TPresetInfoModel presets;
    EXPECT_EQ(presets.nameEnumValue(), 257);
    presets.setItems({{QStringLiteral("Big"), grownWheel(0, 300)}, {QStringLiteral("Empty"), sw::emptySkillWheel(0)}});
    presets.setTotalPoints(200);
    // Role 258 is the total less the points the preset spends, and it is not clamped at 0: with
    // all 300 points placed it reads 200 - 300 = -100.
    EXPECT_EQ(presets.data(presets.index(0, 0), 258).toInt(), 200 - sw::getTotalPoints(grownWheel(0, 300)));
    EXPECT_LT(presets.data(presets.index(0, 0), 258).toInt(), 0);
    // A new total re-reads every row without replacing it.
    QSignalSpy changed(&presets, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&presets, &QAbstractItemModel::rowsRemoved);
    presets.setTotalPoints(400);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(presets.data(presets.index(1, 0), 258).toInt(), 400);
    // The same total again must stay silent, so the count remains 1.
    presets.setTotalPoints(400);
    EXPECT_EQ(changed.count(), 1);
}

TEST(SkillWheelPageModels, InformationObjectsSignalOncePerChange)
{
    TTileInformation tile;
    QSignalSpy changed(&tile, &TTileInformation::changed);
    tile.setSmallPerkSumInfo(QStringLiteral("+100 hit points"));
    tile.setSmallPerkSumInfo(QStringLiteral("+100 hit points"));
    EXPECT_EQ(changed.count(), 1);
    // An update or clear sends one signal at its end.
    tile.update(grownWheel(0, 100), 14);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_GT(tile.currentSkillPoints(), 0);
    tile.clear();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(tile.currentSkillPoints(), 0);
    EXPECT_TRUE(tile.smallPerkSumInfo().isEmpty());
}

TEST(SkillWheelPageModels, ACornerOutsideTheFourDomainsReadsAsTopLeftWithoutThrowing)
{
    using EPosition = qmlcomponents::TOrvanEnumsQmlType::EPosition;
    TSkillWheelCornerQMLInfo corner;
    corner.m_Id = 3;
    EXPECT_EQ(corner.id(), EPosition::BottomRight);
    // Domain 3 is the last valid one and 4 the first outside. The C++ lookup throws for it, while
    // id() falls back to TopLeft, since an exception must not escape through Qt's property system.
    corner.m_Id = 4;
    EXPECT_THROW(corner.positionOfDomain(), std::runtime_error);
    EXPECT_EQ(corner.id(), EPosition::TopLeft);
    EXPECT_EQ(corner.property("id").toInt(), 0);
    // Tile 35 is the last one accepted and maps to itself; 36 is the first to throw.
    EXPECT_THROW(tileIndexForQmlTile(36), std::runtime_error);
    EXPECT_EQ(tileIndexForQmlTile(35), 35);
}

} // namespace
} // namespace orvan::gamewindow::test
