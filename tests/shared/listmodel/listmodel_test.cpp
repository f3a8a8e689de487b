/*
 * Checks which row signals two list models emit when their whole content is replaced with
 * setItems. The simple model adjusts its length at the end and reports all remaining rows as
 * changed; the partial model matches items by identifier, keeps them sorted and reports just the
 * rows that differ. TBossModel adds the same roles to either base, and TChangeLog turns the
 * signals into text that the tests compare. In most tests a QAbstractItemModelTester watches the
 * model as well and ends the run on an inconsistent signal.
 */
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <random>

namespace {

struct TBoss
{
    quint32 raceId = 0;
    QString name;
    int kills = 0;

    // Identifier compared as decimal text, as the boss tracker does.
    [[nodiscard]] QString getIdentifier() const { return QString::number(raceId); }
    // Compares all fields, while getIdentifier covers the id alone. Two items with the same
    // identifier that are unequal here stand for a changed row.
    bool operator==(const TBoss& other) const
    {
        return raceId == other.raceId && name == other.name && kills == other.kills;
    }
};

enum ERole {
    // Qt::UserRole is 256, so this is 257, the number that the roles test looks up directly.
    RaceIdRole = Qt::UserRole + 1,
    NameRole,
    KillsRole
};

template <typename TBase>
class TBossModel : public TBase
{
public:
    QVariant getItemData(const TBoss& item, int role) const override
    {
        switch (role) {
        case RaceIdRole:
            return item.raceId;
        case NameRole:
            return item.name;
        case KillsRole:
            return item.kills;
        // Roles the model does not know, such as those a view asks for by itself, get an invalid
        // value.
        default:
            return QVariant();
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{RaceIdRole, "bossRaceId"}, {NameRole, "name"}, {KillsRole, "kills"}};
    }
};

using TSimpleBossModel = TBossModel<shared::TSimpleVectorAbstractListModel<TBoss>>;
using TPartialBossModel = TBossModel<shared::TPartialUpdateVectorAbstractListModel<TBoss>>;

// The items keep the given order, have 0 kills, and get a name derived from the id, so equal ids
// make equal items.
std::vector<TBoss> bosses(std::initializer_list<quint32> ids)
{
    std::vector<TBoss> items;
    for (quint32 id : ids)
        items.push_back({id, QStringLiteral("boss %1").arg(id), 0});
    return items;
}

// Records every structural change as text, so a sequence reads like a log.
class TChangeLog
{
public:
    // The handlers hold a pointer to this log and are not tied to its lifetime. The log must not
    // be moved or copied, and the model must not change its rows once the log is gone.
    explicit TChangeLog(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            m_Entries << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            m_Entries << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        QObject::connect(model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                             m_Entries << QStringLiteral("change %1-%2%3")
                                              .arg(from.row())
                                              .arg(to.row())
                                              .arg(roles.isEmpty() ? "" : " (roles)");
                         });
    }
    // Hands over the entries and empties the log, so each comparison covers just the steps since
    // the last call.
    QStringList take() { return std::exchange(m_Entries, {}); }

private:
    QStringList m_Entries;
};

TEST(SimpleVectorListModel, ReplacingItemsChangesFewestRows)
{
    TSimpleBossModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TChangeLog log(&model);

    model.setItems(bosses({1, 2, 3}));
    EXPECT_EQ(log.take(), (QStringList{"insert 0-2"}));
    model.setItems(bosses({1, 2, 3, 4, 5}));
    // Going from 3 to 5 items first appends rows 3-4 and then reports rows 0-2 as changed,
    // although their items are equal: this model does not compare.
    EXPECT_EQ(log.take(), (QStringList{"insert 3-4", "change 0-2"}));
    model.setItems(bosses({7, 8}));
    EXPECT_EQ(log.take(), (QStringList{"remove 2-4", "change 0-1"}));
    model.setItems(bosses({9, 10}));
    EXPECT_EQ(log.take(), (QStringList{"change 0-1"}));
    model.clear();
    EXPECT_EQ(log.take(), (QStringList{"remove 0-1"}));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(SimpleVectorListModel, DataAndRoles)
{
    TSimpleBossModel model;
    model.setItems(bosses({4, 5}));
    EXPECT_EQ(model.data(model.index(1, 0), NameRole).toString(), "boss 5");
    EXPECT_EQ(model.data(model.index(0, 0), RaceIdRole).toUInt(), 4u);
    // The model has two rows, so index returns an invalid index for row 5 and data has to cope
    // with that.
    EXPECT_FALSE(model.data(model.index(5, 0), NameRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), NameRole).isValid());
    EXPECT_EQ(model.roleNames().value(257), "bossRaceId");
}

TEST(PartialUpdateVectorListModel, SingleRowChanges)
{
    TPartialBossModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TChangeLog log(&model);

    model.setItems(bosses({30, 10, 20})); // first fill keeps the given order
    EXPECT_EQ(log.take(), (QStringList{"insert 0-2"}));
    // The rows are not in sorted order here, yet an identical vector leaves them as they are.
    model.setItems(bosses({30, 10, 20}));
    EXPECT_TRUE(log.take().isEmpty()) << "an identical vector changes nothing";

    model.setItems(bosses({10, 20, 30})); // now sorted by identifier text
    // The signals of this reordering are not checked; they are discarded so that the next step
    // starts with an empty log.
    log.take();
    ASSERT_EQ(model.getItems(), bosses({10, 20, 30}));

    auto items = bosses({10, 20, 30});
    items[1].kills = 5;
    model.setItems(items);
    EXPECT_EQ(log.take(), (QStringList{"change 1-1"}));

    items = model.getItems();
    items.push_back({25, "boss 25", 0}); // "25" sorts between "20" and "30"
    model.setItems(items);
    EXPECT_EQ(log.take(), (QStringList{"insert 2-2"}));

    items.erase(items.begin()); // drop "10"
    // The vector is now 20, 30, 25, while the model already holds 20, 25, 30. Sorting makes them
    // match, so only the removal of row 0 is reported.
    model.setItems(items);
    EXPECT_EQ(log.take(), (QStringList{"remove 0-0"}));

    // "9" sorts after "30" as text: rows without a counterpart go one by one.
    model.setItems(bosses({9, 20}));
    EXPECT_EQ(model.getItems(), bosses({20, 9}));
    // The model held 20, 25, 30. Boss 20 still had the 5 kills set above and now has 0, hence the
    // change. Rows 25 and 30 sort before "9" and are each removed at row 1, since the second one
    // moves up, and then "9" is inserted there.
    EXPECT_EQ(log.take(), (QStringList{"change 0-0", "remove 1-1", "remove 1-1", "insert 1-1"}));

    model.setItems({});
    // Emptying the model is reported as one range, unlike the row-by-row removal above.
    EXPECT_EQ(log.take(), (QStringList{"remove 0-1"}));
    model.setItems({});
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(PartialUpdateVectorListModel, ResultIsAlwaysTheSortedItems)
{
    TPartialBossModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The fixed seed repeats the same rounds on each run with a given standard library, so the
    // round number in a failure can be found again.
    std::mt19937 random(7);
    // Mixes ids of one and two digits, for which text order differs from numeric order.
    std::uniform_int_distribution<quint32> idDistribution(1, 60);
    for (int round = 0; round < 200; ++round) {
        std::vector<TBoss> items;
        const int count = static_cast<int>(random() % 25);
        for (int i = 0; i < count; ++i) {
            const quint32 id = idDistribution(random);
            // Skips ids already taken, so a round may have fewer items than count. Unique
            // identifiers also leave the sorted order without ties.
            if (std::none_of(items.begin(), items.end(), [id](const TBoss& b) { return b.raceId == id; }))
                items.push_back({id, QStringLiteral("boss %1").arg(id), static_cast<int>(random() % 3)});
        }
        // Has to be read before setItems: an empty model takes the items in the given order, any
        // other sorts them.
        const bool wasEmpty = model.rowCount() == 0;
        model.setItems(items);
        auto expected = items;
        if (!wasEmpty)
            std::sort(expected.begin(), expected.end(),
                      [](const TBoss& a, const TBoss& b) { return a.getIdentifier() < b.getIdentifier(); });
        ASSERT_EQ(model.getItems(), expected) << "round " << round;
    }
}

TEST(PartialUpdateVectorListModel, TenThousandRowsWithOnePercentChangedEmitOnlyThoseRows)
{
    TPartialBossModel model;
    std::vector<TBoss> items;
    for (quint32 id = 0; id < 10000; ++id)
        items.push_back({100000 + id, QStringLiteral("boss %1").arg(id), 0}); // same digit count: numeric order
    model.setItems(items);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    QSet<int> changedRows;
    for (int row = 0; row < 10000; row += 100) {
        items[static_cast<std::size_t>(row)].kills = 1;
        changedRows.insert(row);
    }
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setItems(items);

    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    // One signal for each of the 100 rows. They lie 100 rows apart, so no two of them could share
    // a range.
    ASSERT_EQ(changed.count(), 100);
    QSet<int> reported;
    for (const auto& arguments : changed) {
        const auto from = arguments.at(0).toModelIndex();
        const auto to = arguments.at(1).toModelIndex();
        EXPECT_EQ(from.row(), to.row());
        reported.insert(from.row());
    }
    // Compared as sets, so the order of the signals does not matter.
    EXPECT_EQ(reported, changedRows);
    EXPECT_EQ(model.data(model.index(100, 0), KillsRole).toInt(), 1);
}

} // namespace
