/*
 * Checks a proxy model that shows one page of a source model at a time, and a timer that keeps a
 * highlighted flag up until it runs out. The source rows are numbered, so the text of a visible
 * row tells which source row it came from. The model tests change the page, the page size or the
 * source and compare what is then visible, while a model tester on the proxy ends the run if the
 * proxy behaves inconsistently.
 */
#include "uihelpers/highlighttimer.h"
#include "uihelpers/paginationproxymodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

std::unique_ptr<QStandardItemModel> numberedModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (int row = 0; row < rows; ++row)
        model->appendRow(new QStandardItem(QString::number(row)));
    return model;
}

QStringList visibleRows(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data().toString();
    return rows;
}

TEST(PaginationProxyModel, PagesOfASourceModel)
{
    auto source = numberedModel(31);
    shared::TPaginationProxyModel proxy;
    QSignalSpy sourceChanged(&proxy, &shared::TPaginationProxyModel::sourceModelChanged);
    proxy.setSourceModel(source.get());
    EXPECT_EQ(sourceChanged.count(), 1);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(proxy.getEntriesPerPage(), 15);
    // 31 rows at 15 a page make 15 + 15 + 1, so page 3 holds source row 30 alone.
    EXPECT_EQ(proxy.getNumberOfPages(), 3);
    EXPECT_EQ(proxy.rowCount(), 15);
    EXPECT_TRUE(proxy.hasNextPage());
    EXPECT_FALSE(proxy.hasPreviousPage());

    QSignalSpy paginationChanged(&proxy, &shared::TPaginationProxyModel::paginationDataChanged);
    proxy.setProperty("currentPage", 3);
    EXPECT_EQ(paginationChanged.count(), 1);
    EXPECT_EQ(visibleRows(proxy), QStringList{"30"});
    EXPECT_FALSE(proxy.hasNextPage());
    EXPECT_TRUE(proxy.hasPreviousPage());
    proxy.setCurrentPage(3);
    EXPECT_EQ(paginationChanged.count(), 1) << "no change, no signal";

    // Pages count from 1, so 0 is raised to the first page.
    proxy.setCurrentPage(0);
    EXPECT_EQ(proxy.getCurrentPage(), 1);
    proxy.setCurrentPage(65536 + 2); // low 16 bits
    EXPECT_EQ(proxy.getCurrentPage(), 2);

    // Page 2 stays current through both size changes: it starts at source row 10 with 10 a page,
    // and at row 1 with 1 a page.
    proxy.setEntriesPerPage(10);
    EXPECT_EQ(proxy.getNumberOfPages(), 4);
    EXPECT_EQ(visibleRows(proxy).first(), "10");
    proxy.setEntriesPerPage(256); // low 8 bits are 0: stores 1
    EXPECT_EQ(proxy.getEntriesPerPage(), 1);
    EXPECT_EQ(visibleRows(proxy), QStringList{"1"});

    const QVariantMap data = proxy.rowData(proxy.index(0, 0));
    EXPECT_EQ(data.value("display").toString(), "1");
    EXPECT_TRUE(proxy.rowData(QModelIndex()).isEmpty());
}

TEST(PaginationProxyModel, FollowsRemovalsAndInsertions)
{
    auto source = numberedModel(31);
    shared::TPaginationProxyModel proxy;
    proxy.setSourceModel(source.get());
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setCurrentPage(3);

    source->removeRows(25, 6); // 25 rows left: page 3 no longer exists
    EXPECT_EQ(proxy.getCurrentPage(), 2);
    EXPECT_EQ(visibleRows(proxy).size(), 10);

    // Page 2 starts at source row 15, which holds the text 14 once the new row has pushed the
    // others down by one.
    source->insertRow(0, new QStandardItem("new"));
    EXPECT_EQ(visibleRows(proxy).first(), "14") << "rows shift between pages";

    source->removeRows(0, source->rowCount());
    // An empty source still counts as one page, so the current page has a valid number.
    EXPECT_EQ(proxy.getCurrentPage(), 1);
    EXPECT_EQ(proxy.getNumberOfPages(), 1);
    EXPECT_FALSE(proxy.hasNextPage());
    EXPECT_FALSE(proxy.hasPreviousPage());

    // A replaced source no longer steers the pages.
    auto other = numberedModel(40);
    // 40 rows make 3 pages, so page 3 exists here. The old source ends up empty again below, which
    // would pull the page back to 1 if the proxy still followed it.
    proxy.setSourceModel(other.get());
    proxy.setCurrentPage(3);
    source->appendRow(new QStandardItem("x"));
    source->removeRows(0, 1);
    EXPECT_EQ(proxy.getCurrentPage(), 3);
}

TEST(HighlightTimer, HighlightsForTheIntervalAndKeepsTheProtectedFlag)
{
    shared::THighlightTimer timer(30);
    QSignalSpy changed(&timer, &shared::THighlightTimer::changed);
    QSignalSpy timeout(&timer, &shared::THighlightTimer::timeout);
    EXPECT_FALSE(timer.property("highlighted").toBool());

    timer.start(true);
    EXPECT_TRUE(timer.property("highlighted").toBool());
    // Restarting signals a change again, but the true of the first start outlasts this false and
    // is what the single timeout carries.
    timer.start(false);
    EXPECT_EQ(changed.count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeout.count() == 1; }));
    EXPECT_TRUE(timeout.at(0).at(0).toBool());
    // The third change is the highlight going out.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(timer.property("highlighted").toBool());
}

} // namespace
