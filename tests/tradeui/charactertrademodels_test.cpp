// The character auction's pickers and overviews on their own: the order of
// their rows, what each mode shows of one shared selection, the filter
// texts, replacing the rows, the row counts and the configuration's writers.
#include "tradeui/charactertrademodels.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow {
namespace {

using TProxy = THighlightsSortProxyModelBase;

// The rows a proxy shows, by the given role, in its order.
QStringList shown(const QSortFilterProxyModel& proxy, const char* role)
{
    // The reverse lookup goes from the role's name to its number. QHash::key() answers 0 for a
    // name that no role has, and 0 is Qt::DisplayRole, so a misspelt role shows up as wrong texts
    // and not as an error.
    const int roleId = proxy.roleNames().key(role);
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << proxy.data(proxy.index(row, 0), roleId).toString();
    return rows;
}

// Rows are written as "type/tier" because the type alone can't tell two choices apart: 3031/0 and
// 3031/1 are separate rows with the same name.
QStringList itemsShown(const TItemHighlightsSortProxyModel& proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << QStringLiteral("%1/%2")
                    .arg(proxy.data(proxy.index(row, 0), TItemHighlightsAbstractListModel::IdRole).toInt())
                    .arg(proxy.data(proxy.index(row, 0), TItemHighlightsAbstractListModel::UpgradeTierRole).toInt());
    return rows;
}

THighlightItem item(std::uint16_t typeId, std::uint8_t tier, const char* name)
{
    THighlightItem result;
    result.typeId = typeId;
    result.upgradeTier = tier;
    result.name = QString::fromLatin1(name);
    return result;
}

TTextualHighlight highlight(const char* category, std::uint32_t id, const char* text)
{
    TTextualHighlight result;
    result.category = QString::fromLatin1(category);
    result.highlightId = id;
    result.highlight = QString::fromLatin1(text);
    return result;
}

TEST(CharacterTradeItemProxies, TheyOrderByTypeAndSplitOneSelectionByTypeAndTier)
{
    // One set is shared by both proxies. The test writes to it directly, so each proxy has to be
    // told with refresh() before its rows are read again.
    const auto pSelection = std::make_shared<TSelectedItems>();
    TItemHighlightsSortProxyModel picker(TProxy::Picker, pSelection);
    TItemHighlightsSortProxyModel overview(TProxy::Overview, pSelection);
    // The input is out of order on purpose, and the names would sort differently from the ids:
    // "Zebra Shield" has the smallest id, 500, and has to come first. Comparing ids as text would
    // put 1000 before 500.
    const std::vector<THighlightItem> items = {item(3031, 0, "Gold Coin"), item(1000, 0, "apple"),
                                               item(3031, 1, "Gold Coin"), item(500, 0, "Zebra Shield")};
    picker.setItems(items);
    overview.setItems(items);
    EXPECT_EQ(itemsShown(picker), QStringList({"500/0", "1000/0", "3031/0", "3031/1"}));
    EXPECT_TRUE(itemsShown(overview).isEmpty());

    // The same type at another tier is another choice; choosing moves the row
    // without resetting the rows.
    QSignalSpy resets(&picker.source(), &QAbstractItemModel::modelReset);
    pSelection->insert({3031, 1});
    picker.refresh();
    overview.refresh();
    EXPECT_EQ(itemsShown(picker), QStringList({"500/0", "1000/0", "3031/0"}));
    EXPECT_EQ(itemsShown(overview), QStringList({"3031/1"}));
    EXPECT_EQ(resets.count(), 0);

    // The name filter ignores case; replacing the rows clears it.
    picker.setFilterString(QStringLiteral("gOLD"));
    // Both Gold Coin rows match the text, but 3031/1 is selected and so stays out of the picker:
    // the filter narrows what the mode already shows.
    EXPECT_EQ(itemsShown(picker), QStringList({"3031/0"}));
    // The spy starts after the filter was set, so the one signal counted below is the clearing
    // done by setItems().
    QSignalSpy filterChanged(&picker, &TProxy::filterStringChanged);
    picker.setItems(items);
    EXPECT_TRUE(picker.filterString().isEmpty());
    EXPECT_EQ(filterChanged.count(), 1);
    // The selection outlives the replaced rows: 3031/1 is in the new items too and is still held
    // back from the picker.
    EXPECT_EQ(itemsShown(picker), QStringList({"500/0", "1000/0", "3031/0"}));
}

TEST(CharacterTradeTextualProxies, CategoriesSortWithoutCaseAndKeepTheServersOrderWithin)
{
    const auto pSelection = std::make_shared<TSelectedHighlights>();
    TTextualHighlightsSortProxyModel picker(TProxy::Picker, pSelection);
    TTextualHighlightsSortProxyModel overview(TProxy::Overview, pSelection);
    // The three Gold rows are apart and carry the ids 1, 3 and 0, so sorting by id or by text
    // within a category would be noticed. The Charms id is 65536 + 3031 = 68567, which would come
    // back as 3031 if it were cut to 16 bits.
    const std::vector<TTextualHighlight> rows = {highlight("Gold", 1, "Wealthy"),
                                                 highlight("achievements", 2, "Gold digger"),
                                                 highlight("Gold", 3, "Rich"),
                                                 highlight("bosses", 4, "Slayer"),
                                                 highlight("Charms", 65536 + 3031, "Charm hoard"),
                                                 highlight("Gold", 0, "Saver")};
    picker.setItems(rows);
    overview.setItems(rows);
    // Achievements, bosses, Charms, Gold: a sort that minds case would put the capitalised Charms
    // and Gold first. Within Gold the ids stay 1, 3, 0 as they were passed in.
    EXPECT_EQ(shown(picker, "highlightid"), QStringList({"2", "4", "68567", "1", "3", "0"}));

    // The filter finds a category's rows by its name and other rows by their
    // own text.
    picker.setFilterString(QStringLiteral("gold"));
    // "Gold digger" matches by its own text in the achievements category; the other three don't
    // contain the word and are found through their category Gold.
    EXPECT_EQ(shown(picker, "highlight"), QStringList({"Gold digger", "Wealthy", "Rich", "Saver"}));
    picker.setFilterString(QStringLiteral("HOARD"));
    EXPECT_EQ(shown(picker, "highlight"), QStringList({"Charm hoard"}));
    picker.setFilterString(QString());

    pSelection->insert(3);
    pSelection->insert(65536 + 3031);
    picker.refresh();
    overview.refresh();
    // Highlight 3 was chosen first but is shown second, because the overview sorts by category as
    // the picker does and not by the order of choosing.
    EXPECT_EQ(shown(overview, "highlightid"), QStringList({"68567", "3"}));
    EXPECT_EQ(shown(picker, "highlightid"), QStringList({"2", "4", "1", "0"}));
}

TEST(CharacterTradeLists, TheCountFollowsInsertionsAndRemovals)
{
    TTextualHighlightsAbstractListModel list;
    QSignalSpy counted(&list, &TCountedListModel::rowCountChanged);
    // The count goes from 0 to 2 and then to 1, one signal for each step. The third replacement
    // keeps one row, so it stays silent although the row's content is new.
    list.setItems({highlight("Gold", 1, "a"), highlight("Gold", 2, "b")});
    EXPECT_EQ(list.property("count").toInt(), 2);
    list.setItems({highlight("Gold", 1, "a")});
    EXPECT_EQ(list.property("count").toInt(), 1);
    EXPECT_EQ(counted.count(), 2);
    list.setItems({highlight("Gold", 3, "c")});
    EXPECT_EQ(counted.count(), 2) << "the same number of rows";
    EXPECT_EQ(list.data(list.index(0), TTextualHighlightsAbstractListModel::HighlightIdRole).toUInt(), 3u);
}

TEST(CharacterAuctionConfiguration, TheWritersTellOnlyChangesAndDoNotClamp)
{
    TCharacterAuctionConfiguration configuration;
    // The bounds are applied before the spy exists, so signals from this call don't enter the
    // counts below.
    configuration.applyBounds(1000, 5000, 57);
    QSignalSpy changed(&configuration, &TCharacterAuctionConfiguration::configurationChanged);
    // Writing back the value that is already set must not signal.
    configuration.setMinimumBid(configuration.minimumBid());
    configuration.setAuctionEndTimestamp(configuration.auctionEndTimestamp());
    EXPECT_EQ(changed.count(), 0);
    // With bounds of 1000 and 5000, 10 and 9000 both lie outside. The writers keep them as given
    // and signal once each.
    configuration.setMinimumBid(10);
    configuration.setAuctionEndTimestamp(9000);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(configuration.minimumBid(), 10) << "below the lowest bid";
    EXPECT_EQ(configuration.auctionEndTimestamp(), 9000) << "after the latest end";
}

} // namespace
} // namespace orvan::gamewindow
