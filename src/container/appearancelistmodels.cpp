/*
 * Rows of object instances and of object types reach the views as Qt list models. Both models hold
 * shared sources for prices and counts and turn their signals into dataChanged for just the roles
 * concerned, so values are looked up when a view asks and never cached. The proxy owns a type
 * model as its source, decides which rows pass from one current filter, and orders them by
 * precomputed name ranks. Sources are set and released from outside; filter setters first clear
 * the previous filter, then store their own and invalidate.
 */
#include "container/appearancelistmodels.h"

#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "container/qmlitemslotdata.h"
#include "game/playerdata.h"
#include "instances/objectappearanceinstances.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/text/textformatting.h"

#include <numeric>

namespace orvan::gamewindow {

namespace {

// Largest count the compact tooltip spells out: 65000 still shows in digits, 65001 becomes 65k+.
constexpr std::uint32_t compactCap = 65000;

QString fullCountText(std::uint32_t count)
{
    return ::shared::createCountSearchAliases(count);
}

// A row without a tier counts as tier 0 here. countOf does not use this, as it must tell the two
// apart.
std::uint8_t tierOf(const appearances::TUpgradeableAppearanceType& row)
{
    return row.m_Tier.value_or(0);
}

} // namespace

// ---- instance model ----------------------------------------------------

TAppearanceInstanceListModel::TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                           int minimumRowCount, bool compactCounts, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_MinimumRowCount(std::max(0, minimumRowCount))
    , m_CompactCounts(compactCounts)
{
    // Options are optional. Their connection is kept apart from the storage ones, so that swapping
    // or releasing the storages leaves it alive.
    if (m_pClientOptions)
        m_OptionsConnections.add(connect(m_pClientOptions.get(),
                                         &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
}

TAppearanceInstanceListModel::~TAppearanceInstanceListModel() = default;

int TAppearanceInstanceListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, hence 0 under a valid parent. The hidden flag makes the model look
    // empty in the middle of setMinimumRowCount.
    if (parent.isValid() || m_RowsHidden)
        return 0;
    // With a minimum of 20, 5 items give 20 rows and 23 items give 23; the rows past the items are
    // empty slots.
    return std::max(static_cast<int>(m_Items.size()), m_MinimumRowCount);
}

// Rows are inserted or removed only at the end, by the difference of the padded counts, and all
// rows that stay are then announced as changed. With a minimum of 20, going from 5 items to 8
// moves no rows and refreshes 20; going from 25 to 22 removes rows 22 to 24 and refreshes 22.
void TAppearanceInstanceListModel::setItems(const TItems& items)
{
    // The elements are shared pointers, so this compares identity: an instance altered in place
    // counts as the same and announces nothing.
    if (items == m_Items)
        return;
    const int oldCount = rowCount();
    const int newCount = std::max(static_cast<int>(items.size()), m_MinimumRowCount);
    if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        // The swap has to sit between begin and end, because rowCount reads m_Items and Qt expects
        // the old count before and the new one after.
        m_Items = items;
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_Items = items;
        endInsertRows();
    } else {
        m_Items = items;
    }
    // The empty role list means every role, since a row may now hold quite another object.
    const int common = std::min(oldCount, newCount);
    if (common > 0)
        emit dataChanged(index(0, 0), index(common - 1, 0), {});
}

void TAppearanceInstanceListModel::setMinimumRowCount(int minimumRowCount)
{
    // A negative minimum means no padding.
    minimumRowCount = std::max(0, minimumRowCount);
    if (minimumRowCount == m_MinimumRowCount)
        return;
    // Every row goes, then the rows of the new count come: views rebuild
    // their slots rather than keep ones of the old page size.
    const int oldCount = rowCount();
    if (oldCount > 0) {
        beginRemoveRows(QModelIndex(), 0, oldCount - 1);
        // Set between begin and end of the removal, so that a view reacting to it reads a row
        // count of 0 while m_Items is still full.
        m_RowsHidden = true;
        endRemoveRows();
    }
    // Changed only while the rows are hidden, so no listener sees the new count before its
    // insertion is announced.
    m_MinimumRowCount = minimumRowCount;
    const int newCount = std::max(static_cast<int>(m_Items.size()), m_MinimumRowCount);
    if (newCount > 0)
        beginInsertRows(QModelIndex(), 0, newCount - 1);
    // Cleared before endInsertRows, whose listeners must already read the full count, and also
    // when there is no row to insert.
    m_RowsHidden = false;
    if (newCount > 0)
        endInsertRows();
}

void TAppearanceInstanceListModel::setSourceStorages(std::shared_ptr<IItemPriceSource> pPrices,
                                                     std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    // Old connections go first; otherwise a source still alive elsewhere would keep triggering
    // updates, and setting the same source twice would answer each signal twice.
    m_StorageConnections.disconnectAll();
    m_pPrices = std::move(pPrices);
    m_pCounts = std::move(pCounts);
    if (m_pPrices) {
        m_StorageConnections.add(connect(m_pPrices.get(), &IItemPriceSource::configurationChangedFromUserInput, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_StorageConnections.add(connect(m_pPrices.get(), &IItemPriceSource::marketPricesAvailable, this,
                                         &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_pCounts)
        m_StorageConnections.add(connect(m_pCounts.get(), &container::TObjectCountStorage::objectCountsChanged, this,
                                         &TAppearanceInstanceListModel::onObjectCountsChanged));
    // The new sources may give other values without sending a signal, so the dependent roles are
    // announced at once, also when a source is now empty.
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

// Drops this model's share of the sources and announces nothing; the options and their connection
// stay.
void TAppearanceInstanceListModel::releaseSourceStorages()
{
    m_StorageConnections.disconnectAll();
    m_pPrices.reset();
    m_pCounts.reset();
}

// Advances every instance, but announces only the slot text of expiring objects, and only when the
// option shows it. Other animation steps send no dataChanged from here.
void TAppearanceInstanceListModel::updateWithTimestamp(std::int64_t timestamp)
{
    const bool showExpire = m_pClientOptions && m_pClientOptions->getBoolOption(config::showExpireInContainers);
    for (std::size_t row = 0; row < m_Items.size(); ++row) {
        const auto& pItem = m_Items[row];
        // Slots may hold a null pointer. False from updateAnimation ends the work for this row.
        if (!pItem || !pItem->updateAnimation(timestamp))
            continue;
        // typeid matches the exact class only: a class derived from it would not get its text
        // refreshed.
        if (showExpire && typeid(*pItem) == typeid(appearances::TExpireObjectAppearanceInstance)) {
            const QModelIndex changed = index(static_cast<int>(row), 0);
            emit dataChanged(changed, changed, {firstRole + RoleAlternativeSlotString});
        }
    }
}

QVariant TAppearanceInstanceListModel::data(const QModelIndex& index, int role) const
{
    // Rows from the item count up to the minimum have no item and fall through to the defaults:
    // with 5 items and a minimum of 20, rows 5 to 19.
    if (index.isValid() && index.row() < static_cast<int>(m_Items.size()))
        return getItemData(m_Items[static_cast<std::size_t>(index.row())], role);
    return getDefaultData(role);
}

QVariant TAppearanceInstanceListModel::getItemData(const TInstancePointer& item, int role) const
{
    // Role 257 is index 0 of the shared instance role table. Qt's built-in roles lie below it and
    // give an empty value.
    const int roleIndex = role - firstRole;
    if (roleIndex < 0 || roleIndex >= appearanceInstanceRoleCount)
        return {};
    return appearanceInstanceRoleData(roleIndex, m_pClientOptions, m_CompactCounts, m_pCounts, m_pPrices, item);
}

QVariant TAppearanceInstanceListModel::getDefaultData(int role) const
{
    // The types matter as much as the values: an empty slot should hand QML the number, string or
    // enum that the role stands for, not undefined.
    switch (role - firstRole) {
    case RoleTypeId:
    case RoleUpgradeTier:
    case RoleDecoItemObjectId:
        return 0;
    case RoleCumulativeCount:
        // An empty slot has a cumulative count of 1, although its type count is 0.
        return 1;
    case RoleTypeCount:
        return 0u;
    case RoleCountString:
    case RoleAlternativeSlotString:
    case RoleLootValueUnder:
    case RoleLootValueOver:
    case RoleManagedContainerTooltip:
        return QString();
    case RoleLiquidType:
        return QVariant::fromValue(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EMPTY);
    case RoleHookDirection:
        return QVariant::fromValue(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::NONE);
    default:
        return {};
    }
}

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    // The base names stay in the table, so the own roles must not overlap Qt's; firstRole sees to
    // that.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    for (int i = 0; i < appearanceInstanceRoleCount; ++i)
        names.insert(firstRole + i, appearanceInstanceRoleName(i));
    return names;
}

void TAppearanceInstanceListModel::notifyAllRows(const QVector<int>& roles)
{
    // Padding rows are included. Without rows there is no last index to name, so nothing is
    // emitted.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), roles);
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    // The slot text is included because this slot also answers changes of the client options, and
    // an option governs the expiry text shown there.
    notifyAllRows(
        {firstRole + RoleLootValueUnder, firstRole + RoleLootValueOver, firstRole + RoleAlternativeSlotString});
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    notifyAllRows({firstRole + RoleTypeCount, firstRole + RoleCountString});
}

// ---- type model --------------------------------------------------------

bool TAppearanceTypeListModelIdentifierLess::operator()(const appearances::TUpgradeableAppearanceType& a,
                                                        const appearances::TUpgradeableAppearanceType& b) const
{
    // Kind first, then tier; the object's id plays no part. This must agree with the equality
    // below: two rows of one kind, one with tier 0 and one without a tier, are neither less than
    // each other nor unequal.
    const auto kindA = static_cast<std::int32_t>(a.m_Type.kind());
    const auto kindB = static_cast<std::int32_t>(b.m_Type.kind());
    if (kindA != kindB)
        return kindA < kindB;
    return tierOf(a) < tierOf(b);
}

bool TAppearanceTypeListModelIdentifierEqual::operator()(const appearances::TUpgradeableAppearanceType& a,
                                                         const appearances::TUpgradeableAppearanceType& b) const
{
    return a.m_Type.kind() == b.m_Type.kind() && tierOf(a) == tierOf(b);
}

TAppearanceTypeListModel::TAppearanceTypeListModel(bool compactCounts, bool trackingHighlight, bool marketIdentity,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions,
                                                   QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
    , m_CompactCounts(compactCounts)
    , m_TrackingHighlight(trackingHighlight)
    , m_MarketIdentity(marketIdentity)
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
        m_OptionsConnections.add(connect(m_pClientOptions.get(),
                                         &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                         &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
}

TAppearanceTypeListModel::~TAppearanceTypeListModel() = default;

void TAppearanceTypeListModel::setSourceStorages(std::shared_ptr<IItemPriceSource> pPrices,
                                                 std::shared_ptr<IItemTrackingSource> pTracking,
                                                 std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    // As in the instance model, the old sources are cut off before the new ones are connected.
    // Here no rows are announced at the end; the roles are announced when one of the sources
    // signals.
    m_StorageConnections.disconnectAll();
    m_pPrices = std::move(pPrices);
    m_pTracking = std::move(pTracking);
    m_pCounts = std::move(pCounts);
    if (m_pPrices)
        m_StorageConnections.add(connect(m_pPrices.get(), &IItemPriceSource::configurationChangedFromUserInput, this,
                                         &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    if (m_pTracking)
        m_StorageConnections.add(connect(m_pTracking.get(), &IItemTrackingSource::configurationChangedFromUserInput,
                                         this, &TAppearanceTypeListModel::onItemTrackingChanged));
    if (m_pCounts)
        m_StorageConnections.add(connect(m_pCounts.get(), &container::TObjectCountStorage::objectCountsChanged, this,
                                         &TAppearanceTypeListModel::onObjectCountsChanged));
}

void TAppearanceTypeListModel::releaseSourceStorages()
{
    m_StorageConnections.disconnectAll();
    m_pPrices.reset();
    m_pTracking.reset();
    m_pCounts.reset();
}

// Gives 0 without a count storage, so every row then fails the locker filter.
std::uint32_t TAppearanceTypeListModel::countOf(const appearances::TUpgradeableAppearanceType& row) const
{
    if (!m_pCounts)
        return 0;
    // The key depends on how the list identifies objects: by the type's own id in market lists,
    // otherwise by its cyclopedia type, with 0 when it has none.
    const std::uint16_t key = m_MarketIdentity ? row.m_Type.id() : row.m_Type.cyclopediaType().value_or(0);
    // A row with tier 0 asks for that tier, while a row without a tier uses the lookup that names
    // none, so the optional must not be flattened with tierOf.
    return row.m_Tier ? m_pCounts->getObjectCount(key, *row.m_Tier) : m_pCounts->getObjectCount(key);
}

QVariant TAppearanceTypeListModel::getItemData(const appearances::TUpgradeableAppearanceType& item, int role) const
{
    const auto& type = item.m_Type;
    switch (role) {
    case TypeIdRole:
        return static_cast<int>(type.id());
    case DisplayTypeIdRole: {
        // Market lists show the id the market properties name. All others, and market rows without
        // such properties, show the cyclopedia type, or the type's own id if that is absent or 0.
        const auto pMarket = type.marketProperties();
        if (m_MarketIdentity && pMarket)
            return static_cast<int>(pMarket->m_ShowAsObjectID);
        const std::uint16_t cyclopediaType = type.cyclopediaType().value_or(0);
        return static_cast<int>(cyclopediaType != 0 ? cyclopediaType : type.id());
    }
    case CumulativeCountRole:
        // Capped at 255: a count of 300 gives 255, while the type count role still gives 300.
        return static_cast<uint>(std::min<std::uint32_t>(countOf(item), 255));
    case TypeCountRole:
        return static_cast<uint>(countOf(item));
    case CountStringRole:
        return m_CompactCounts ? orvan::shared::formatCountShort(countOf(item)) : fullCountText(countOf(item));
    case CountAndNameTooltipRole: {
        // A nameless type gets no tooltip, and without a count storage the tooltip is the bare
        // name rather than a misleading zero.
        if (type.name().isEmpty())
            return QString();
        if (!m_pCounts)
            return type.name();
        const std::uint32_t count = countOf(item);
        const QString countText = m_CompactCounts && count > compactCap ? QStringLiteral("65k+")
                                                                        : ::shared::formatUIntWithDigitGrouping(count);
        // Both values go into one arg call, so a percent sign followed by a digit in either text
        // is not taken for a placeholder. A capped count reads 65k+x before the name.
        return QStringLiteral("%1x %2").arg(countText, type.name());
    }
    case TypeNameRole:
        // sortRanks uses the same substitute, so nameless rows sort by the text they show.
        return type.name().isEmpty() ? qtTrId("dummy_unknown") : type.name();
    case LootValueUnderRole:
    case LootValueOverRole: {
        const auto& cyclopediaType = type.cyclopediaType();
        // The image needs the price class, the style option and a cyclopedia type; if one is
        // missing the result is an empty source, not an error.
        if (!m_pPrices || !m_pClientOptions || !cyclopediaType)
            return QString();
        return lootValueImage(m_pPrices->lootValueClass(*cyclopediaType),
                              m_pClientOptions->getIntOption(config::colorizeLootStyle), role == LootValueOverRole);
    }
    case HighlightTextRole: {
        const auto& cyclopediaType = type.cyclopediaType();
        // A bool despite the role's name: true only when the list was built with highlighting and
        // the tracker watches this cyclopedia type.
        return m_TrackingHighlight && m_pTracking && cyclopediaType && m_pTracking->isTracked(*cyclopediaType);
    }
    case ClassificationRole:
        return static_cast<int>(type.upgradeClassification().value_or(0));
    case UpgradeTierRole:
        return static_cast<int>(tierOf(item));
    case MarketCategoryRole:
        return static_cast<int>(type.category());
    default:
        return {};
    }
}

QModelIndex TAppearanceTypeListModel::index(int row, int column, const QModelIndex& parent) const
{
    // The range check has to stay: filterAcceptsRow relies on an invalid index for a row that does
    // not exist.
    if (parent.isValid() || column != 0 || row < 0 || row >= static_cast<int>(m_Items.size()))
        return {};
    return createIndex(row, 0);
}

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TypeIdRole, "typeID");
    names.insert(DisplayTypeIdRole, "displayTypeID");
    names.insert(CumulativeCountRole, "cumulativeCount");
    names.insert(TypeCountRole, "typeCount");
    names.insert(CountStringRole, "countString");
    names.insert(CountAndNameTooltipRole, "countAndNameTooltip");
    names.insert(TypeNameRole, "typeName");
    names.insert(LootValueUnderRole, "lootvalueImageSourceUnderItem");
    names.insert(LootValueOverRole, "lootvalueImageSourceOverItem");
    names.insert(HighlightTextRole, "highlightText");
    names.insert(ClassificationRole, "classification");
    names.insert(UpgradeTierRole, "upgradeTier");
    names.insert(MarketCategoryRole, "marketcategory");
    names.insert(DecoItemObjectIdRole, "decoItemObjectID");
    return names;
}

void TAppearanceTypeListModel::notifyAllRows(const QVector<int>& roles)
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), roles);
}

void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    // Neither role affects the order, so the proxy keeps its name ranks.
    notifyAllRows({LootValueUnderRole, LootValueOverRole});
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    notifyAllRows({HighlightTextRole});
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    // Four roles derive from the count. The proxy sorts and filters dynamically, so it tests the
    // changed rows again, and with the locker filter on a row comes or goes as its count leaves or
    // reaches 0.
    notifyAllRows({CumulativeCountRole, TypeCountRole, CountStringRole, CountAndNameTooltipRole});
}

// ---- proxy -------------------------------------------------------------

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(
    bool compactCounts, bool trackingHighlight, bool marketIdentity,
    std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_Source(compactCounts, trackingHighlight, marketIdentity, std::move(pClientOptions))
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Source);
    // Any change in the number or position of rows makes the ranks stale, as they are stored by
    // source row.
    const auto rowsChanged = [this] { invalidateSortKeys(); };
    connect(&m_Source, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(&m_Source, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(&m_Source, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(&m_Source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) { invalidateSortKeys(roles); });
    // The C locale's collation ignores the numeric mode; names sort as in
    // the client's own locale, US English.
    m_Collator = QCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    // Digits compare as numbers, so a name ending in 9 comes before the same name ending in 10.
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    resetFilter();
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    // The source is a member and is destroyed before the base class. Detaching it here keeps the
    // base from holding a model that is already gone.
    setSourceModel(nullptr);
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types)
{
    std::vector<appearances::TUpgradeableAppearanceType> rows;
    rows.reserve(types.size());
    // The rows carry no tier, so they are counted without one and reach the type filter with a
    // tier field of 0.
    for (const auto& type : types)
        rows.push_back({type, std::nullopt});
    m_Source.setItems(rows);
    // The base proxy was connected to the source before the rank handlers, so it may have placed
    // rows by old ranks during setItems. The ranks are made anew here, and invalidate then sorts
    // and filters everything by them.
    sortRanks();
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setSourceStorages(std::shared_ptr<game::TPlayerData> pFilterData,
                                                                std::shared_ptr<IItemPriceSource> pPrices,
                                                                std::shared_ptr<IItemTrackingSource> pTracking,
                                                                std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    // The filter is not run again here; the new player data counts from the next invalidate or row
    // change on.
    m_pFilterData = std::move(pFilterData);
    m_Source.setSourceStorages(std::move(pPrices), std::move(pTracking), std::move(pCounts));
}

void TAppearanceTypeListModelSortFilterProxy::releaseSourceStorages()
{
    // Without player data no row passes when the filter next runs.
    m_pFilterData.reset();
    m_Source.releaseSourceStorages();
}

// Back to no criterion: category -1, no text, display type 0 and a default type filter. The locker
// flag and m_AcceptWithoutFilter survive. Unless the latter is set, the list is empty afterwards.
void TAppearanceTypeListModelSortFilterProxy::resetFilter()
{
    m_Category = -1;
    m_SearchText.clear();
    m_TypeFilter = TAppearanceTypeFilter();
    m_DisplayTypeFilter = 0;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setFilter(const QString& text, const TAppearanceTypeFilter& filter,
                                                        bool showLockerOnly)
{
    // A new text or type filter replaces a category or display type filter; if both are the same
    // as before, those stay in force.
    if (text != m_SearchText || filter != m_TypeFilter) {
        // The reset must come before the assignments, as it would wipe them.
        resetFilter();
        m_TypeFilter = filter;
        m_SearchText = text;
        m_ShowLockerOnly = showLockerOnly;
        invalidate();
    } else if (showLockerOnly != m_ShowLockerOnly) {
        m_ShowLockerOnly = showLockerOnly;
        emit showLockerOnlyChanged();
        invalidate();
    }
}

void TAppearanceTypeListModelSortFilterProxy::applyCategoryFilter(int category, const TAppearanceTypeFilter& filter,
                                                                  bool showLockerOnly)
{
    if (category == m_Category && filter == m_TypeFilter && showLockerOnly == m_ShowLockerOnly)
        return;
    // Drops the search text and the display type, so a category is never combined with either.
    resetFilter();
    m_Category = category;
    m_TypeFilter = filter;
    m_ShowLockerOnly = showLockerOnly;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::applyDisplayTypeFilter(std::uint16_t displayTypeId)
{
    // Passing 0 while a display type is set ends in a plain reset.
    if (displayTypeId == m_DisplayTypeFilter)
        return;
    resetFilter();
    m_DisplayTypeFilter = displayTypeId;
    invalidate();
}

// The row counts in the proxy's sorted and filtered order, not in the source's.
std::uint16_t TAppearanceTypeListModelSortFilterProxy::displayTypeIdAt(int row) const
{
    return static_cast<std::uint16_t>(data(index(row, 0), TAppearanceTypeListModel::DisplayTypeIdRole).toInt());
}

bool TAppearanceTypeListModelSortFilterProxy::hasClassifiedTypeInCategory(int category) const
{
    // Looks at all source rows, whatever the current filter hides, and stops at the first hit.
    // Category 29 takes in 16 to 21, and 255 takes in every category.
    for (const auto& row : m_Source.getItems()) {
        const int rowCategory = static_cast<int>(row.m_Type.category());
        const bool matches =
            rowCategory == category || (category == 29 && rowCategory >= 16 && rowCategory <= 21) || category == 255;
        if (matches && row.m_Type.upgradeClassification().value_or(0) != 0)
            return true;
    }
    return false;
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_pFilterData)
        return false;
    const QModelIndex sourceIndex = m_Source.index(sourceRow, 0, sourceParent);
    if (!sourceIndex.isValid())
        return false;
    // With no category, text or display type the list stays empty, unless the owner asked for
    // everything. The type filter and the locker flag do not count as criteria here.
    if (!m_AcceptWithoutFilter && m_Category == -1 && m_SearchText.isEmpty() && m_DisplayTypeFilter == 0)
        return false;
    const auto& items = m_Source.getItems();
    static const appearances::TUpgradeableAppearanceType defaultRow{};
    const appearances::TUpgradeableAppearanceType& row =
        sourceRow < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(sourceRow)] : defaultRow;
    bool accepted = true;
    if (!m_SearchText.isEmpty())
        accepted = row.m_Type.name().contains(m_SearchText, Qt::CaseInsensitive);
    // 255 lets every category through but, unlike -1, counts as a criterion, so it lists all rows.
    if (m_Category != -1 && m_Category != 255) {
        const int rowCategory = static_cast<int>(row.m_Type.category());
        // 29 and the range 16 to 21 match in both directions: a row of 29 passes a filter of 18
        // and a row of 18 passes a filter of 29, but a row of 18 does not pass a filter of 17.
        const bool matches = rowCategory == m_Category || (rowCategory == 29 && m_Category >= 16 && m_Category <= 21) ||
                             (m_Category == 29 && ((rowCategory >= 16 && rowCategory <= 21) || rowCategory == 29));
        accepted = accepted && matches;
    }
    // Compares the id the list displays, so the result depends on the market identity the source
    // was built with.
    if (m_DisplayTypeFilter != 0 &&
        m_Source.getItemData(row, TAppearanceTypeListModel::DisplayTypeIdRole).toInt() != m_DisplayTypeFilter)
        accepted = false;
    // The low byte says whether there is a tier and the high byte holds it: tier 2 gives 513, tier
    // 0 gives 1, no tier gives 0.
    const std::uint16_t tierField =
        row.m_Tier ? static_cast<std::uint16_t>(1 | (static_cast<std::uint16_t>(*row.m_Tier) << 8)) : 0;
    accepted = accepted && m_TypeFilter.accepts(row.m_Type, tierField, m_pFilterData.get());
    // A row the player has none of is refused, however well it matches otherwise.
    if (m_ShowLockerOnly && m_Source.countOf(row) < 1)
        return false;
    return accepted;
}

void TAppearanceTypeListModelSortFilterProxy::invalidateSortKeys(const QVector<int>& roles)
{
    // An empty role list means that anything may have changed. Price, tracking and count updates
    // name their roles and leave the ranks valid.
    if (roles.isEmpty() || roles.contains(TAppearanceTypeListModel::TypeNameRole))
        m_SortKeysValid = false;
}

// Built on first use after a change, from within const comparisons, hence the mutable members. The
// names rope, axe and Axe sort to the row order 1, 2, 0 and get the ranks 1, 0, 0, as case is
// ignored.
const std::vector<std::uint32_t>& TAppearanceTypeListModelSortFilterProxy::sortRanks() const
{
    if (!m_SortKeysValid) {
        const auto& items = m_Source.getItems();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(items.size());
        for (const auto& row : items)
            keys.push_back(
                m_Collator.sortKey(row.m_Type.name().isEmpty() ? qtTrId("dummy_unknown") : row.m_Type.name()));
        // Sorts row numbers rather than rows, so that each rank can be written back to its source
        // row.
        std::vector<std::uint32_t> order(items.size());
        std::iota(order.begin(), order.end(), 0U);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
        // Equal names share a rank, so the proxy's stable sort keeps the
        // source order among them.
        m_SortRanks.assign(items.size(), 0);
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
                ++rank;
            m_SortRanks[order[i]] = rank;
        }
        m_SortKeysValid = true;
    }
    return m_SortRanks;
}

bool TAppearanceTypeListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Both indexes belong to the source model, so their rows index the ranks directly.
    const auto& ranks = sortRanks();
    const auto leftRow = static_cast<std::size_t>(left.row());
    const auto rightRow = static_cast<std::size_t>(right.row());
    // While rows are changing, the ranks may still cover fewer rows than the source has. Source
    // order then stands in and no rank is read past the end.
    if (leftRow >= ranks.size() || rightRow >= ranks.size())
        return leftRow < rightRow;
    return ranks[leftRow] < ranks[rightRow];
}

} // namespace orvan::gamewindow
