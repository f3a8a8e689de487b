#include "tradeui/charactertrademodels.h"

#include "shared/outfitpalette/outfitpalette.h"

namespace orvan::gamewindow {

void TQMLCharacterData::update(const trade::TCharacterTradeBaseInfo& data)
{
    m_Data = data;
    emit characterDataChanged();
    auto pOutfit = std::make_unique<TOutfitQmlModel>();
    pOutfit->setOutfitID(data.outfitLookType);
    qmlcomponents::TOutfitColorQmlType colours;
    colours.setHeadColorIndex(data.headColor);
    colours.setTorsoColorIndex(data.torsoColor);
    colours.setLegsColorIndex(data.legsColor);
    colours.setDetailColorIndex(data.detailColor);
    pOutfit->setColors(&colours);
    pOutfit->setFirstAddOn(data.firstAddon);
    pOutfit->setSecondAddOn(data.secondAddon);
    // The page may still read the old outfit until it hears of the new one.
    if (m_pOutfit)
        m_pOutfit.release()->deleteLater();
    m_pOutfit = std::move(pOutfit);
    emit characterDataChanged();
}

void TCharacterAuctionConfiguration::setMinimumBid(int bid)
{
    if (bid == m_MinimumBid)
        return;
    m_MinimumBid = bid;
    emit minimumBidChanged();
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(int timestamp)
{
    if (timestamp == m_AuctionEnd)
        return;
    m_AuctionEnd = timestamp;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::reset()
{
    m_MinimumBid = m_MinimumMinimumBid = m_AuctionEnd = m_EarliestEnd = m_LatestEnd = 0;
    m_pHighlights->clear();
    emit selectedHighlightsChanged();
    m_pItems->clear();
    emit selectedItemsChanged();
    emit minimumBidChanged();
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::applyBounds(std::uint32_t earliestEnd, std::uint32_t latestEnd,
                                                 std::uint32_t lowestBid)
{
    const auto toInt = [](std::uint32_t value) {
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    m_EarliestEnd = toInt(earliestEnd);
    m_LatestEnd = toInt(latestEnd);
    emit configurationChanged();
    if (m_AuctionEnd > m_LatestEnd || (m_AuctionEnd < m_EarliestEnd && m_AuctionEnd != m_LatestEnd)) {
        m_AuctionEnd = m_LatestEnd;
        emit configurationChanged();
    }
    m_MinimumMinimumBid = toInt(lowestBid);
    emit configurationChanged();
    if (m_MinimumBid < m_MinimumMinimumBid) {
        m_MinimumBid = m_MinimumMinimumBid;
        emit minimumBidChanged();
        emit configurationChanged();
    }
}

TCountedListModel::TCountedListModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCountedListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCountedListModel::rowCountChanged);
}

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    return {{NotificationRole, "notification"}, {StatusRole, "status"}};
}

QVariant TCharacterTradeNotificationsAbstractListModel::itemData(const TCharacterTradeNotification& item,
                                                                 int role) const
{
    switch (role) {
    case NotificationRole:
        return item.text;
    case StatusRole:
        return item.status;
    default:
        return {};
    }
}

QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {AmountRole, "amount"},
            {UpgradeTierRole, "upgradetier"}};
}

QVariant TItemHighlightsAbstractListModel::itemData(const THighlightItem& item, int role) const
{
    switch (role) {
    case IdRole:
        return static_cast<int>(item.typeId);
    case NameRole:
        return item.name;
    case DescriptionRole:
        return item.description;
    case AmountRole:
        return static_cast<uint>(item.amount);
    case UpgradeTierRole:
        return static_cast<int>(item.upgradeTier);
    default:
        return {};
    }
}

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    return {{CategoryRole, "category"},
            {HighlightIdRole, "highlightid"},
            {HighlightRole, "highlight"},
            {CategoryIconRole, "categoryicon"}};
}

QVariant TTextualHighlightsAbstractListModel::itemData(const TTextualHighlight& item, int role) const
{
    switch (role) {
    case CategoryRole:
        return item.category;
    case HighlightIdRole:
        return static_cast<uint>(item.highlightId);
    case HighlightRole:
        return item.highlight;
    case CategoryIconRole:
        return item.categoryIcon;
    default:
        return {};
    }
}

THighlightsSortProxyModelBase::THighlightsSortProxyModelBase(EMode mode)
    : m_Mode(mode)
{
}

void THighlightsSortProxyModelBase::takeSource(QAbstractItemModel* pSource)
{
    setSourceModel(pSource);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

void THighlightsSortProxyModelBase::setFilterString(const QString& filter)
{
    if (filter == m_Filter)
        return;
    m_Filter = filter;
    invalidate();
    emit filterStringChanged();
}

void THighlightsSortProxyModelBase::refresh()
{
    invalidate();
}

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(EMode mode, std::shared_ptr<TSelectedItems> pSelection)
    : THighlightsSortProxyModelBase(mode)
    , m_pSelection(std::move(pSelection))
{
    takeSource(&m_Source);
}

void TItemHighlightsSortProxyModel::setItems(const std::vector<THighlightItem>& items)
{
    replaceRows([&] { m_Source.setItems(items); });
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (sourceRow < 0 || sourceRow >= m_Source.rowCount())
        return false;
    const THighlightItem& item = m_Source.items()[static_cast<std::size_t>(sourceRow)];
    if (!shownInMode(m_pSelection && m_pSelection->count({item.typeId, item.upgradeTier}) != 0))
        return false;
    return item.name.contains(filter(), Qt::CaseInsensitive);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_Source.items()[static_cast<std::size_t>(left.row())].typeId <
           m_Source.items()[static_cast<std::size_t>(right.row())].typeId;
}

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(EMode mode,
                                                                   std::shared_ptr<TSelectedHighlights> pSelection)
    : THighlightsSortProxyModelBase(mode)
    , m_pSelection(std::move(pSelection))
{
    takeSource(&m_Source);
}

void TTextualHighlightsSortProxyModel::setItems(const std::vector<TTextualHighlight>& items)
{
    replaceRows([&] { m_Source.setItems(items); });
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (sourceRow < 0 || sourceRow >= m_Source.rowCount())
        return false;
    const TTextualHighlight& item = m_Source.items()[static_cast<std::size_t>(sourceRow)];
    if (!shownInMode(m_pSelection && m_pSelection->count(item.highlightId) != 0))
        return false;
    return item.category.contains(filter(), Qt::CaseInsensitive) ||
           item.highlight.contains(filter(), Qt::CaseInsensitive);
}

// Rows of one category stay together in the server's order: equal
// categories fall back to the source order.
bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString a = m_Source.items()[static_cast<std::size_t>(left.row())].category.toLower();
    const QString b = m_Source.items()[static_cast<std::size_t>(right.row())].category.toLower();
    if (a != b)
        return a < b;
    return left.row() < right.row();
}

} // namespace orvan::gamewindow
