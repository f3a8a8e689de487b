// The models QML makes for itself: the run-time column model, the proxy
// sorted and filtered by JavaScript callbacks (a callback that throws leaves
// a consistent order and one log line per sort), the row-map proxy and the
// file loaders of the item-model service.
#include "qmlcomponents/qmllistmodels.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

using namespace orvan::qmlcomponents;

namespace {

// The warnings logged while it lives.
class TLogCapture
{
public:
    // The pointer is set before the handler is installed, so a message that arrives at once finds
    // its capture. There is one static pointer, so two captures must not live at the same time.
    TLogCapture()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TLogCapture::handle);
    }
    // The reverse order: the old handler returns first, then the pointer is cleared. Until then
    // captured messages are not passed on to the previous handler.
    ~TLogCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    // Counts lines that contain the text, not occurrences: a line holding it twice counts once.
    int count(const QString& text) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return static_cast<int>(
            std::count_if(m_Lines.begin(), m_Lines.end(), [&](const QString& line) { return line.contains(text); }));
    }
    // Returns a copy made under the lock, so the caller can read it while further messages come
    // in.
    QStringList lines() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Lines;
    }

private:
    // Qt takes a plain function pointer, so the instance is reached through the static pointer.
    // The message type is ignored: debug and info lines are captured along with warnings. Qt may
    // call this from any thread, hence the lock.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_pCurrent) {
            std::lock_guard<std::mutex> lock(s_pCurrent->m_Mutex);
            s_pCurrent->m_Lines << message;
        }
    }

    static inline TLogCapture* s_pCurrent = nullptr;
    QtMessageHandler m_Previous;
    // mutable, so that the const readers can lock it.
    mutable std::mutex m_Mutex;
    QStringList m_Lines;
};

// The model belongs to pParent. With a null parent the caller has to see to its deletion, as the
// orphan case of the proxy test does by handing it over.
TQmlDynamicAbstractListModel* twoColumns(QObject* pParent)
{
    auto* pModel = new TQmlDynamicAbstractListModel(pParent);
    pModel->setColumns({"a", "b"});
    return pModel;
}

} // namespace

TEST(QmlDynamicAbstractListModel, ColumnsAreRolesAndRowsMatchThem)
{
    // Declared before the tester, so it is destroyed after it: the tester must not outlive the
    // model it watches.
    QObject owner;
    TQmlDynamicAbstractListModel* pModel = twoColumns(&owner);
    // Checks the model's signals and indexes at each change below. In Fatal mode an inconsistency
    // ends the whole program instead of failing one expectation.
    QAbstractItemModelTester tester(pModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto roles = pModel->roleNames();
    // Column roles start at Qt::UserRole + 1, which is 257, and follow the column order: a is 257,
    // b is 258. The standard roles keep their names beside them.
    EXPECT_EQ(roles.value(257), QByteArray("a"));
    EXPECT_EQ(roles.value(258), QByteArray("b"));
    EXPECT_EQ(roles.value(Qt::DisplayRole), QByteArray("display"));

    QSignalSpy counted(pModel, &TQmlDynamicAbstractListModel::rowCountChanged);
    // A map is matched by column name: "c" is no column and is dropped, "a" is missing and stays
    // invalid.
    pModel->appendRow({{"b", 2}, {"c", 3}});
    // An array is matched by position. {1} fills a and leaves b invalid; in {4, 5, 6} the 6 has no
    // column and is dropped.
    pModel->appendRowArray({1});
    pModel->appendRowArray({4, 5, 6});
    EXPECT_EQ(counted.count(), 3);
    EXPECT_EQ(pModel->rowCount(), 3);
    EXPECT_FALSE(pModel->data(pModel->index(0, 0), 257).isValid());
    EXPECT_EQ(pModel->data(pModel->index(0, 0), 258), QVariant(2));
    EXPECT_FALSE(pModel->data(pModel->index(1, 0), 258).isValid());
    // 259 would be the role of a third column, which this model doesn't have.
    EXPECT_FALSE(pModel->data(pModel->index(1, 0), 259).isValid());
    EXPECT_EQ(pModel->data(pModel->index(2, 0), 258), QVariant(5));

    // The row map: both columns (a invalid) and the standard roles.
    const QVariantMap row = pModel->rowData(0);
    // The key is present though its value is invalid, so a reader can tell an unset column from a
    // name that is no column, such as "c".
    EXPECT_TRUE(row.contains("a"));
    EXPECT_FALSE(row.value("a").isValid());
    EXPECT_EQ(row.value("b"), QVariant(2));
    EXPECT_TRUE(row.contains("display"));
    EXPECT_FALSE(row.contains("c"));
    // With three rows, 3 is the first index past the end.
    EXPECT_TRUE(pModel->rowData(3).isEmpty());
    EXPECT_TRUE(pModel->rowData(-1).isEmpty());
    EXPECT_TRUE(pModel->rowData(QModelIndex()).isEmpty());

    QSignalSpy dataChanged(pModel, &QAbstractItemModel::dataChanged);
    // A shorter array overwrites only the columns it reaches: {4, 5} becomes {9, 5}.
    pModel->overwriteRowArrayByIndex({9}, 2);
    EXPECT_EQ(pModel->data(pModel->index(2, 0), 257), QVariant(9));
    EXPECT_EQ(pModel->data(pModel->index(2, 0), 258), QVariant(5));
    pModel->overwriteRowArrayByIndex({9}, 3);
    pModel->removeRowByIndex(3);
    pModel->removeRowByIndex(-1);
    // The overwrite at 3 and the removals at 3 and -1 were out of range, so neither count moved:
    // one data change from row 2, three row counts from the appends.
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(counted.count(), 3);
    pModel->removeRowByIndex(0);
    EXPECT_EQ(pModel->rowCount(), 2);

    // The same columns keep the rows; others remove them.
    QSignalSpy columnsChanged(pModel, &TQmlDynamicAbstractListModel::columnsChanged);
    pModel->setColumns({"a", "b"});
    EXPECT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(columnsChanged.count(), 0);
    // Values are tied to their columns, so a different column list can't keep the old rows.
    pModel->setColumns({"x"});
    EXPECT_EQ(pModel->rowCount(), 0);
    EXPECT_EQ(columnsChanged.count(), 1);

    // Drops the signals of the removals above, so that the count below belongs to clear() alone.
    counted.clear();
    pModel->clear();
    EXPECT_EQ(counted.count(), 1); // also when empty
}

// A model of its own answers an index outside its rows with its own value;
// the plain model with an invalid one.
class TMarkedListModel : public TQmlDynamicAbstractListModel
{
public:
    using TQmlDynamicAbstractListModel::TQmlDynamicAbstractListModel;
    // The role is written into the text so that a test can see which role was handed to the hook.
    QVariant invalidIndexData(int role) const override { return QStringLiteral("none %1").arg(role); }
};

TEST(QmlDynamicAbstractListModel, IndexesOutsideTheRowsAnswerWithTheInvalidIndexHook)
{
    QObject owner;
    TQmlDynamicAbstractListModel* pPlain = twoColumns(&owner);
    pPlain->appendRowArray({1, 2});
    TMarkedListModel marked;
    marked.setColumns({"a"});
    marked.appendRowArray({7});
    struct TCase
    {
        const char* what;
        QModelIndex index;
    };
    // Row 0 of the other model would also be a valid position in this one. Only a check of the
    // model behind the index tells them apart, and without it 7's row would answer.
    for (const TCase& c : {TCase{"no index", QModelIndex()}, TCase{"past the rows", marked.index(1, 0)},
                           TCase{"another model's row", pPlain->index(0, 0)}})
        EXPECT_EQ(marked.data(c.index, 258), QVariant(QStringLiteral("none 258"))) << c.what;
    for (const TCase& c : {TCase{"no index", QModelIndex()}, TCase{"past the rows", pPlain->index(1, 0)},
                           TCase{"another model's row", marked.index(0, 0)}})
        EXPECT_FALSE(pPlain->data(c.index, 257).isValid()) << c.what;
    // A row of its own is no invalid index, also where the role has no column.
    EXPECT_EQ(marked.data(marked.index(0, 0), 257), QVariant(7));
    // Role 258 has no column here, yet the row exists, so the answer is plain invalid and not the
    // hook's "none 258".
    EXPECT_FALSE(marked.data(marked.index(0, 0), 258).isValid());
}

class QmlSortFilterProxy : public ::testing::Test
{
protected:
    // Four unsorted rows with the single column v, which the JavaScript callbacks read as left.v,
    // right.v or row.v.
    void SetUp() override
    {
        m_pSource = new TQmlDynamicAbstractListModel(&m_Owner);
        m_pSource->setColumns({"v"});
        for (int value : {5, 3, 9, 1})
            m_pSource->appendRowArray({value});
        m_Proxy.setSourceModelObject(m_pSource);
    }

    // Reads the rows through get(), the call QML uses, so the values come in the proxy's order and
    // not the source's.
    QList<int> order() const
    {
        QList<int> values;
        for (int row = 0; row < m_Proxy.rowCount(); ++row)
            values << m_Proxy.get(row).value("v").toInt();
        return values;
    }

    // Members are destroyed in reverse: the proxy with its stored callbacks goes first, then the
    // owner with the source model, then the engine the callbacks came from.
    QJSEngine m_Engine;
    QObject m_Owner;
    TQmlDynamicAbstractListModel* m_pSource = nullptr;
    TQmlSortFilterProxyModel m_Proxy;
};

TEST_F(QmlSortFilterProxy, CallbacksSortAndFilterRowMaps)
{
    QAbstractItemModelTester tester(&m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Without callbacks: every row, in the source order.
    EXPECT_EQ(order(), (QList<int>{5, 3, 9, 1}));
    EXPECT_TRUE(m_Proxy.get(-1).isEmpty());
    EXPECT_TRUE(m_Proxy.get(4).isEmpty());

    QSignalSpy callbackChanged(&m_Proxy, &TQmlSortFilterProxyModel::callbackChanged);
    // The callback is a less-than: true means left comes before right.
    m_Proxy.setSortCallback(m_Engine.evaluate("(function(left, right) { return left.v < right.v; })"));
    EXPECT_EQ(order(), (QList<int>{1, 3, 5, 9}));
    // Drops the 1 and keeps the sorted order of the remaining three.
    m_Proxy.setFilterCallback(m_Engine.evaluate("(function(row) { return row.v > 2; })"));
    EXPECT_EQ(order(), (QList<int>{3, 5, 9}));
    EXPECT_EQ(callbackChanged.count(), 2);
    // A new callback reorders, though the column stays the same.
    m_Proxy.setSortCallback(m_Engine.evaluate("(function(left, right) { return left.v > right.v; })"));
    EXPECT_EQ(order(), (QList<int>{9, 5, 3}));
    // Ascending again, so that the row added next has a place in the middle: 4 passes the filter
    // and belongs between 3 and 5.
    m_Proxy.setSortCallback(m_Engine.evaluate("(function(left, right) { return left.v < right.v; })"));

    // Rows added later take their place.
    QSignalSpy counted(&m_Proxy, &TQmlSortFilterProxyModel::rowCountChanged);
    m_pSource->appendRowArray({4});
    EXPECT_EQ(order(), (QList<int>{3, 4, 5, 9}));
    EXPECT_EQ(counted.count(), 1);
    // One for each setter call so far: three sort callbacks and one filter.
    EXPECT_EQ(callbackChanged.count(), 4);
    // A filter that throws keeps the row (the error converts to true).
    m_Proxy.setFilterCallback(m_Engine.evaluate("(function(row) { throw new Error('no'); })"));
    // All five source rows are back, also the 1 that the former filter had removed.
    EXPECT_EQ(m_Proxy.rowCount(), 5);
    // The source becomes the proxy's child only when it has no parent.
    EXPECT_EQ(m_pSource->parent(), &m_Owner);
    // Made without a parent. Once the proxy adopts it, the proxy deletes it, so the test doesn't.
    auto* pOrphan = twoColumns(nullptr);
    m_Proxy.setSourceModelObject(pOrphan);
    EXPECT_EQ(pOrphan->parent(), &m_Proxy);
    m_Proxy.setSourceModelObject(&m_Owner); // not a model: ignored
    EXPECT_EQ(m_Proxy.sourceModel(), pOrphan);
    // What the pages read by name to reach the source's own properties.
    EXPECT_EQ(m_Proxy.property("sourceModel").value<QObject*>(), pOrphan);
}

TEST_F(QmlSortFilterProxy, ASortCallbackThatThrowsSortsWithoutHarmAndLogsOncePerSort)
{
    m_pSource->clear();
    // 7919 shares no factor with 400, so the products run through each value from 0 to 399 once,
    // in a scattered order: 0, 319, 238, 157 and so on.
    for (int i = 0; i < 400; ++i)
        m_pSource->appendRowArray({(i * 7919) % 400});
    // Installed before the callback is set, because setting it already sorts and logs.
    TLogCapture log;
    m_Proxy.setSortCallback(m_Engine.evaluate("(function(left, right) {\n"
                                              "  if (left.v % 5 == 0 || right.v % 5 == 0) throw new Error('odd row');\n"
                                              "  return left.v < right.v;\n"
                                              "})"));
    EXPECT_EQ(m_Proxy.rowCount(), 400);
    EXPECT_EQ(log.count("Error while calling sortCallback:"), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count("odd row"), 1);
    EXPECT_EQ(log.count("in line 2"), 1);
    // Each row once.
    QList<int> values = order();
    // No order is promised after a throw, so only completeness is checked: sorted afterwards, the
    // values must be 0 to 399. A lost or doubled row would shift them.
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(values.at(i), i);

    // The next sort logs again, once.
    m_Proxy.setSortCallback(m_Engine.evaluate("(function(left, right) { throw new Error('always'); })"));
    EXPECT_EQ(m_Proxy.rowCount(), 400);
    // The log was not cleared, so 2 means one more line than before, though each comparison of
    // this sort threw.
    EXPECT_EQ(log.count("Error while calling sortCallback:"), 2);
}

TEST(HelperProxyModel, RowsAsMapsOfNamedRoles)
{
    QStandardItemModel source;
    auto* pItem = new QStandardItem("first");
    pItem->setData(42, Qt::UserRole + 1);
    source.appendRow(pItem);
    // The last role has an empty name, and the row map must leave it out instead of using "" as a
    // key.
    source.setItemRoleNames({{Qt::DisplayRole, "display"}, {Qt::UserRole + 1, "answer"}, {Qt::UserRole + 2, ""}});
    TAbstractItemModelHelper helper;
    // The caller owns what the helper returns. The unique_ptrs are declared after the source model
    // and so let go of it before it is destroyed.
    std::unique_ptr<THelperProxyModel> pProxy(helper.wrapInHelperProxyModel(&source));
    ASSERT_TRUE(pProxy);
    EXPECT_EQ(helper.wrapInHelperProxyModel(nullptr), nullptr);
    const QVariantMap row = pProxy->sourceItemDataByRowIndex(0).toMap();
    EXPECT_EQ(row.value("display"), QVariant("first"));
    EXPECT_EQ(row.value("answer"), QVariant(42));
    EXPECT_FALSE(row.contains(""));
    // Takes an index of the source model, not of the proxy, and turns the role name back into its
    // number.
    EXPECT_EQ(pProxy->sourceDataByName(source.index(0, 0), "answer"), QVariant(42));
    EXPECT_FALSE(pProxy->sourceDataByName(source.index(0, 0), "missing").isValid());
    EXPECT_FALSE(pProxy->sourceItemDataByRowIndex(1).isValid());

    std::unique_ptr<TQmlDynamicAbstractListModel> pModel(helper.createDynamicAbstractListModel({"a"}));
    EXPECT_EQ(pModel->columns(), QStringList{"a"});
    std::unique_ptr<TQmlSortFilterProxyModel> pSorted(helper.createSortProxyModel(&source));
    EXPECT_EQ(pSorted->sourceModel(), &source);
    // The source lives on the stack and also has no parent. If this factory made it a child of the
    // proxy, as setSourceModelObject does with an orphan, the proxy would delete a stack object.
    EXPECT_EQ(source.parent(), nullptr);
}

TEST(AbstractItemModelHelper, LoadersReportUnreadableFiles)
{
    QJSEngine engine;
    auto* pHelper = new TAbstractItemModelHelper();
    // newQObject gives a parentless object to the engine, which deletes it later, so there is no
    // delete here. It also ties the helper to this engine, and holding the value keeps the garbage
    // collector away from it.
    QJSValue wrapped = engine.newQObject(pHelper);
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.json");
    const QString broken = folder.filePath("broken.json");
    const QString good = folder.filePath("good.json");
    // The first text breaks off inside the array, so it can be opened but not parsed.
    for (const auto& [path, text] : {std::pair<QString, QByteArray>{broken, "{\"a\": [1, 2"},
                                     std::pair<QString, QByteArray>{good, "{\"a\": [1, 2], \"b\": \"x\"}"}}) {
        // Closed at the end of each round, which writes the text out before a loader reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TLogCapture log;
    // A failure gives undefined and a log line, not an exception. The two log texts tell a file
    // that can't be opened from one that can't be parsed.
    EXPECT_TRUE(pHelper->loadJsonFromResource(missing).isUndefined());
    EXPECT_EQ(log.count("Failed to open " + missing), 1);
    EXPECT_TRUE(pHelper->loadJsonFromResource(broken).isUndefined());
    EXPECT_EQ(log.count("Failed to parse JSON:"), 1);
    const QJSValue json = pHelper->loadJsonFromResource(good);
    // Index 1 is the second element of [1, 2].
    EXPECT_EQ(json.property("a").property(1).toInt(), 2);
    EXPECT_EQ(json.property("b").toString(), QStringLiteral("x"));

    EXPECT_TRUE(pHelper->loadStringFromResource(missing).isEmpty());
    // The second such line in the same log: the JSON loader wrote the first.
    EXPECT_EQ(log.count("Failed to open " + missing), 2);
    EXPECT_EQ(pHelper->loadStringFromResource(good), QStringLiteral("{\"a\": [1, 2], \"b\": \"x\"}"));
}
