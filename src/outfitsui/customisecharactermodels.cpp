/*
 * Feeds the rows of the customise-character lists to QML through two vector-backed models and a
 * proxy that owns its source. A list enters through the proxy's fill(), which hands it to the
 * source model; the proxy then reads the source's roles to filter by ownership and name and to
 * sort by type and id. Both filters are plain members of the proxy, so a setter changes the member
 * and asks Qt to filter again. Presets use a separate model without a proxy, and their ownership
 * flag has to be in the JSON object before it arrives.
 */
#include "outfitsui/customisecharactermodels.h"

namespace orvan::gamewindow {
namespace {

using EOutfitType = TCustomiseCharacterOutfitData::EOutfitType;

// Owned first, then golden, token and store entries.
int rankOf(int outfitType)
{
    // Lower ranks sort first. A value outside the three named types, such as a store entry, gets 4
    // and goes to the end.
    switch (static_cast<EOutfitType>(outfitType)) {
    case EOutfitType::OutfitTypeOwned:
        return 1;
    case EOutfitType::OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case EOutfitType::OutfitTypeUnavailableTokenOutfit:
        return 3;
    default:
        return 4;
    }
}

// Shared by both list models, because moc does not support signals in class templates and their
// common base is one. TModel has to declare rowCountChanged() itself; the row arguments of Qt's
// signals are dropped.
template <class TModel>
void countRowsWithSignal(TModel* pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

} // namespace

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    countRowsWithSignal(this);
}

TCustomiseCharacterModel::~TCustomiseCharacterModel() = default;

QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    // QML delegates find the fields by these strings, so a renamed one breaks its bindings at run
    // time and not at compile time.
    return {{OutfitIDRole, "outfitID"},
            {OutfitNameRole, "outfitName"},
            {OutfitSourceRole, "outfitSource"},
            {OutfitTypeRole, "outfitType"},
            {FirstAddOnRole, "firstAddOn"},
            {SecondAddOnRole, "secondAddOn"},
            {CanBeColorizedRole, "canBeColorized"},
            {OfferIDRole, "offerID"},
            {OutfitGenderRole, "outfitGender"},
            {OtherGenderOutfitIDRole, "otherGenderOutfitID"}};
}

QVariant TCustomiseCharacterModel::getItemData(const TCustomiseCharacterOutfitData& item, int role) const
{
    switch (role) {
    case OutfitIDRole:
        return static_cast<int>(item.outfitID);
    case OutfitNameRole:
        return item.outfitName;
    // As numbers: QML compares a scoped enumeration's variant only as an
    // object.
    case OutfitSourceRole:
        return static_cast<int>(item.outfitSource);
    case OutfitTypeRole:
        return static_cast<int>(item.outfitType);
    case FirstAddOnRole:
        // addOns is a bit set: 3 gives true for both roles, 2 for the second alone.
        return (item.addOns & 1) != 0;
    case SecondAddOnRole:
        return (item.addOns & 2) != 0;
    case CanBeColorizedRole:
        return item.canBeColorized;
    case OfferIDRole:
        return item.offerID;
    case OutfitGenderRole:
        return static_cast<int>(item.outfitGender);
    case OtherGenderOutfitIDRole:
        return static_cast<int>(item.otherGenderOutfitID);
    default:
        return {};
    }
}

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_Source);
    // Choosing the sort column once is enough: with Qt's default dynamic sorting the proxy keeps
    // later rows in lessThan() order.
    sort(0, Qt::AscendingOrder);
    // A changed filter reaches the page as inserted or removed proxy rows, so these signals make
    // QML read the counts again.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &TCustomizeCharacterSortProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TCustomizeCharacterSortProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TCustomizeCharacterSortProxyModel::countChanged);
}

TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel()
{
    // m_Source is a member and is destroyed before the QSortFilterProxyModel base. Detaching it
    // here keeps the base from working with a source that is going away.
    setSourceModel(nullptr);
}

void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool value)
{
    if (m_bShowOnlyOwnOutfits == value)
        return;
    m_bShowOnlyOwnOutfits = value;
    // Runs filterAcceptsRow() again over the source rows; without it the member would change but
    // the visible rows would not.
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString& value)
{
    if (m_OutfitNameFilter == value)
        return;
    m_OutfitNameFilter = value;
    invalidateFilter();
}

int TCustomizeCharacterSortProxyModel::numberOfOwnedOutfits() const
{
    // Counts in the source model, so the number stays the same when a filter hides rows.
    const auto& items = m_Source.getItems();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const TCustomiseCharacterOutfitData& item) {
        return item.outfitType == EOutfitType::OutfitTypeOwned;
    }));
}

void TCustomizeCharacterSortProxyModel::resetFilter()
{
    m_bShowOnlyOwnOutfits = false;
    m_OutfitNameFilter.clear();
    // One pass after both members are cleared, where calling the two setters could filter twice.
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::fill(const std::vector<TCustomiseCharacterOutfitData>& items)
{
    // The items go in while the old filters are still set; the invalidate() at the end brings back
    // rows that those filters would hide.
    m_Source.setItems(items);
    m_bShowOnlyOwnOutfits = false;
    m_OutfitNameFilter.clear();
    invalidate();
}

bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_Source.index(sourceRow, 0, sourceParent);
    if (m_bShowOnlyOwnOutfits &&
        index.data(TCustomiseCharacterModel::OutfitTypeRole).toInt() != static_cast<int>(EOutfitType::OutfitTypeOwned))
        return false;
    // A substring match without regard to case: the filter "kni" keeps "Knight". An empty filter
    // skips the test.
    if (!m_OutfitNameFilter.isEmpty() && !index.data(TCustomiseCharacterModel::OutfitNameRole)
                                              .toString()
                                              .contains(m_OutfitNameFilter, Qt::CaseInsensitive))
        return false;
    return true;
}

bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRank = rankOf(left.data(TCustomiseCharacterModel::OutfitTypeRole).toInt());
    const int rightRank = rankOf(right.data(TCustomiseCharacterModel::OutfitTypeRole).toInt());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    // Within one rank the lower id comes first. An owned entry 140 still stands before a store
    // entry 130, because ranks 1 and 4 decide before the ids are read.
    return left.data(TCustomiseCharacterModel::OutfitIDRole).toInt() <
           right.data(TCustomiseCharacterModel::OutfitIDRole).toInt();
}

TOutfitPresetsModel::TOutfitPresetsModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    countRowsWithSignal(this);
}

TOutfitPresetsModel::~TOutfitPresetsModel() = default;

QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return {{JsonDataRole, "jsondata"}, {EverythingOwnedRole, "everythingowned"}};
}

QVariant TOutfitPresetsModel::getItemData(const QJsonObject& item, int role) const
{
    switch (role) {
    case JsonDataRole:
        return item;
    case EverythingOwnedRole:
        // The controller writes this key into its copy of the preset. A preset without it, or with
        // a value that is not a boolean, counts as not fully owned.
        return item.value(QStringLiteral("everythingOwned")).toBool(false);
    default:
        return {};
    }
}

} // namespace orvan::gamewindow
