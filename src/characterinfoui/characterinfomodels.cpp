/*
 * Turns stored character records into rows for QML and decides which rows show and in what order.
 * Each list has two layers: a model that answers one role of one record in getItemData(), and a
 * proxy that owns that model and filters its rows. The filter setters store the new value first
 * and then invalidate the proxy, because Qt calls filterAcceptsRow() again from there and it reads
 * the stored value. Signals come last, so QML reads the finished state. The titles object at the
 * end sets up sorting, looks up the current title and fills its model once, in its constructor.
 */
#include "characterinfoui/characterinfomodels.h"

#include "config/clientoptions.h"
#include "qmlservices/imageproviders.h"
#include "shared/outfitpalette/outfitpalette.h"

namespace orvan::gamewindow {

namespace {

// An empty filter lets every text through, so a cleared search field shows the full list again.
bool containsIgnoringCase(const QString& text, const QString& filter)
{
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

using ESource = cyclopedia::EOutfitMountSummonSkinSource;

// Translates the storage's source into the number QML sees. Any value other than Quest or Store
// comes out as Standard, so a new source in the storage would be listed as Standard until it gets
// its own case.
int sourceNumber(ESource source)
{
    switch (source) {
    case ESource::Quest:
        return TOutfitsMountsSummonSkinsModel::Quest;
    case ESource::Store:
        return TOutfitsMountsSummonSkinsModel::Store;
    default:
        return TOutfitsMountsSummonSkinsModel::Standard;
    }
}

} // namespace

// --- Item summary ---

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<config::TClientOptions> pOptions, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
    , m_pOptions(std::move(pOptions))
{
}

QVariant TItemSummaryModel::getItemData(const cyclopedia::TItemInformation& item, int role) const
{
    // The style is read anew on each call, so a row asked for after the option changes uses the
    // new style. Without options it is 0, and neither frame image is given.
    const qint32 lootStyle = m_pOptions ? m_pOptions->getColorizeLootStyle() : 0;
    const auto category = static_cast<std::int32_t>(item.lootValueCategory);
    switch (role) {
    case AppearanceTypeId:
        return static_cast<int>(item.objectType);
    case UpgradeTier:
        // An item without a tier reports 0, whatever its tier field holds. lessThan() applies the
        // same rule, so display and order agree.
        return item.hasTier ? static_cast<int>(item.tier) : 0;
    case Name:
        return item.name;
    case InventoryAmount:
        return static_cast<uint>(item.inventoryCount);
    case StashAmount:
        return static_cast<uint>(item.stashCount);
    case DepotAmount:
        return static_cast<uint>(item.depotCount);
    case InboxAmount:
        return static_cast<uint>(item.inboxCount);
    case StoreInboxAmount:
        return static_cast<uint>(item.storeInboxCount);
    case TotalAmount:
        // The first count is widened to 64 bits, and since the sum runs from left to right, each
        // later count is added in 64 bits too: 3000000000 + 2000000000 gives 5000000000, where 32
        // bits would wrap to 705032704. The sum covers all five places, whichever of them the
        // proxy's switches show.
        return static_cast<qulonglong>(item.inventoryCount) + item.stashCount + item.depotCount + item.inboxCount +
               item.storeInboxCount;
    case LootValueSourceUnder:
        // Style 1 draws the frame under the item and style 2 over it, so at most one of the two
        // roles has an image. With style 1 and category 3, this role gives a URL and the next an
        // empty string; category 0 gives no frame in either style.
        return lootStyle == 1 && category != 0 ? shared::containerSlotGlowingBorderImageUrl(category) : QString();
    case LootValueSourceOver:
        return lootStyle == 2 && category != 0 ? shared::containerSlotColorEdgeImageUrl(category) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    // QML delegates refer to these names as text. Renaming one here compiles without complaint and
    // leaves the delegate with an undefined value.
    return {{AppearanceTypeId, "appearanceTypeID"},
            {UpgradeTier, "upgradeTier"},
            {Name, "name"},
            {InventoryAmount, "inventoryAmount"},
            {StashAmount, "stashAmount"},
            {DepotAmount, "depotAmount"},
            {InboxAmount, "inboxAmount"},
            {StoreInboxAmount, "storeInboxAmount"},
            {TotalAmount, "totalAmount"},
            {LootValueSourceUnder, "lootValueSourceUnder"},
            {LootValueSourceOver, "lootValueSourceOver"}};
}

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(std::shared_ptr<config::TClientOptions> pOptions,
                                                                   QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_Model(std::move(pOptions))
{
    // The model is a member and is built after the base class, so it is attached here in the body,
    // when it exists, and not through the base constructor.
    setSourceModel(&m_Model);
}

// Shared by the five place switches; the reference says which one to change. An unchanged value
// returns early, which spares a pass over all rows and keeps a two-way binding from signalling in
// circles.
void TItemSummaryModelSortFilterProxy::setSwitch(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    invalidateFilter();
    emit filterChanged();
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(QString NameFilter)
{
    // The name filter is not a property of this proxy, so there is no binding to notify. The text
    // is not compared with the old one either: each call filters again.
    m_NameFilter = std::move(NameFilter);
    invalidateFilter();
}

bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (sourceRow < 0 || sourceRow >= m_Model.rowCount())
        return false;
    const auto& item = m_Model.getItems()[static_cast<std::size_t>(sourceRow)];
    // One switched-on place that holds the item is enough. An item with 5 in the depot and none
    // elsewhere is hidden while just the inventory is switched on and appears once the depot is
    // too. With all five switches off the list is empty.
    const bool held = (m_bShowInventory && item.inventoryCount > 0) || (m_bShowStash && item.stashCount > 0) ||
                      (m_bShowDepot && item.depotCount > 0) || (m_bShowInbox && item.inboxCount > 0) ||
                      (m_bShowStoreInbox && item.storeInboxCount > 0);
    return held && containsIgnoringCase(item.name, m_NameFilter);
}

// Qt passes indices of the source model here, so their rows index the item vector directly. The
// order takes effect once sort() has been called on the proxy.
bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto& items = m_Model.getItems();
    const auto& a = items[static_cast<std::size_t>(left.row())];
    const auto& b = items[static_cast<std::size_t>(right.row())];
    const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
    // Names that differ just in case count as equal and fall through to the tier.
    if (byName != 0)
        return byName < 0;
    // Puts the lower tier first among equal names: an untiered item, counted as 0, comes before
    // the same item with tier 2.
    return (a.hasTier ? a.tier : 0) < (b.hasTier ? b.tier : 0);
}

// --- Outfits, mounts and summon skins ---

void TOutfitsMountsSummonSkinsModel::setRecord(const cyclopedia::TOutfitsMountsSummonSkinsStorage& record)
{
    using EKind = TOutfitMountSummonSkinEntry::EKind;
    // The rows are gathered in a local vector and handed over in one call, so the model never
    // holds half a record.
    std::vector<TOutfitMountSummonSkinEntry> entries;
    // Each entry fills the record that fits its kind and leaves the other one default.
    // getItemData() picks the record by kind, so the pair must match.
    for (const auto& outfit : record.outfits)
        entries.push_back({EKind::Outfit, outfit, {}});
    for (const auto& mount : record.mounts)
        entries.push_back({EKind::Mount, {}, mount});
    for (const auto& skin : record.summonSkins)
        entries.push_back({EKind::SummonSkin, {}, skin});
    setItems(entries);
}

QVariant TOutfitsMountsSummonSkinsModel::getItemData(const TOutfitMountSummonSkinEntry& item, int role) const
{
    using EKind = TOutfitMountSummonSkinEntry::EKind;
    // Mounts and summon skins both live in the entry's other record, so this one test selects the
    // right record for all three kinds.
    const bool isOutfit = item.kind == EKind::Outfit;
    switch (role) {
    case OutfitId:
        return static_cast<int>(isOutfit ? item.outfit.outfitType : item.other.type);
    case Name:
        return isOutfit ? item.outfit.name : item.other.name;
    case Source:
        return sourceNumber(isOutfit ? item.outfit.source : item.other.source);
    case OfferId:
        return static_cast<uint>(isOutfit ? item.outfit.offerId : item.other.offerId);
    case HasFirstAddon:
        // The addons are a bit mask: 1 is the first, 2 the second and 3 both. The test for the
        // kind comes first, so mounts and summon skins report no addons.
        return isOutfit && (item.outfit.addons & 1) != 0;
    case HasSecondAddon:
        return isOutfit && (item.outfit.addons & 2) != 0;
    case IsOutfit:
        return isOutfit;
    case IsMount:
        return item.kind == EKind::Mount;
    case IsSummonSkin:
        return item.kind == EKind::SummonSkin;
    default:
        return {};
    }
}

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return {{OutfitId, "outfitID"},
            {Name, "name"},
            {Source, "source"},
            {OfferId, "offerID"},
            {HasFirstAddon, "hasFirstAddon"},
            {HasSecondAddon, "hasSecondAddon"},
            {IsOutfit, "isOutfit"},
            {IsMount, "isMount"},
            {IsSummonSkin, "isSummonSkin"}};
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(
    QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter filter)
{
    if (filter == m_TypeFilter)
        return;
    m_TypeFilter = filter;
    invalidate();
    emit typeFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(EQmlOutfitMountSourceFilter filter)
{
    if (filter == m_SourceFilter)
        return;
    // Returning before the assignment leaves the property at its old value and sends no signal.
    // With mounts shown and the filter on Quest, asking for Standard leaves it on Quest.
    if ((filter == Standard && m_TypeFilter == Mounts) || (filter == Store && m_TypeFilter == SummonSkins))
        return;
    m_SourceFilter = filter;
    invalidate();
    emit sourceFilterChanged();
}

// The pointer to member names the body part, so the choice between outfit and mount colours is
// written once for all four getters. Summon skins have no colour set here and give black.
QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::shownColour(std::uint8_t TColourIndices::*part) const
{
    switch (m_TypeFilter) {
    case Outfits:
        return shared::colorFromPaletteIndex(m_OutfitColours.*part);
    case Mounts:
        return shared::colorFromPaletteIndex(m_MountColours.*part);
    default:
        return QColor(Qt::black);
    }
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::headColor() const
{
    return shownColour(&TColourIndices::head);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::torsoColor() const
{
    return shownColour(&TColourIndices::torso);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::legsColor() const
{
    return shownColour(&TColourIndices::legs);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::detailColor() const
{
    return shownColour(&TColourIndices::detail);
}

// Signals all four parts, even if one index changed or the other kind is on show; QML then simply
// reads the same colours again.
void TOutfitMountSummonSkinsListDataModelSortFilterProxy::emitColourSignals()
{
    emit headColorIndexChanged();
    emit torsoColorIndexChanged();
    emit legsColorIndexChanged();
    emit detailColorIndexChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setOutfitColourIndices(const TColourIndices& indices)
{
    m_OutfitColours = indices;
    emitColourSignals();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setMountColourIndices(const TColourIndices& indices)
{
    m_MountColours = indices;
    emitColourSignals();
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (sourceRow < 0 || sourceRow >= m_Model.rowCount())
        return false;
    const QModelIndex index = m_Model.index(sourceRow, 0);
    // The role gives the model's source number, already translated by sourceNumber().
    const int source = m_Model.data(index, TOutfitsMountsSummonSkinsModel::Source).toInt();
    bool sourcePasses = false;
    switch (m_SourceFilter) {
    case All:
        sourcePasses = true;
        break;
    case Standard:
        // The two enums number the same names differently: the filter's Standard is 1, which is
        // Quest in the model. Each case therefore names its counterpart instead of comparing the
        // numbers.
        sourcePasses = source == TOutfitsMountsSummonSkinsModel::Standard;
        break;
    case Quest:
        sourcePasses = source == TOutfitsMountsSummonSkinsModel::Quest;
        break;
    case Store:
        sourcePasses = source == TOutfitsMountsSummonSkinsModel::Store;
        break;
    }
    int kindRole = 0;
    switch (m_TypeFilter) {
    case Outfits:
        kindRole = TOutfitsMountsSummonSkinsModel::IsOutfit;
        break;
    case Mounts:
        kindRole = TOutfitsMountsSummonSkinsModel::IsMount;
        break;
    case SummonSkins:
        kindRole = TOutfitsMountsSummonSkinsModel::IsSummonSkin;
        break;
    default:
        // A type filter outside the three known kinds hides every row.
        return false;
    }
    return sourcePasses && m_Model.data(index, kindRole).toBool();
}

// --- Titles ---

QVariant TTitlesModel::getItemData(const cyclopedia::TCharacterTitle& item, int role) const
{
    switch (role) {
    case TitleId:
        return static_cast<uint>(item.titleId);
    case Name:
        return item.name;
    case Description:
        return item.description;
    case IsPermanent:
        return item.permanent;
    case IsUnlocked:
        return item.unlocked;
    case CanBeChosen:
        // Just a permanent title that is still locked is refused. A temporary title can be chosen
        // even while it is locked, and an unlocked one in either case.
        return !(item.permanent && !item.unlocked);
    default:
        return {};
    }
}

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return {{TitleId, "titleId"},         {Name, "name"},
            {Description, "description"}, {IsPermanent, "isPermanent"},
            {IsUnlocked, "isUnlocked"},   {CanBeChosen, "canBeChosen"}};
}

TTitlesSortProxyModel::TTitlesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

void TTitlesSortProxyModel::setNameFilter(const QString& filter)
{
    if (filter == m_NameFilter)
        return;
    m_NameFilter = filter;
    invalidateFilter();
    emit filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter filter)
{
    if (filter == m_TitleFilter)
        return;
    m_TitleFilter = filter;
    invalidateFilter();
    emit filterChanged();
}

bool TTitlesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (sourceRow < 0 || sourceRow >= m_Model.rowCount())
        return false;
    const auto& title = m_Model.getItems()[static_cast<std::size_t>(sourceRow)];
    // The name is tested first and applies together with whichever title filter is set below.
    if (!containsIgnoringCase(title.name, m_NameFilter))
        return false;
    // One condition holds at a time, and each looks at a single flag: the permanent filter shows
    // locked and unlocked permanent titles alike.
    switch (m_TitleFilter) {
    case ShowPermanentTitles:
        return title.permanent;
    case ShowTemporaryTitles:
        return !title.permanent;
    case ShowUnlockedTitles:
        return title.unlocked;
    case ShowLockedTitles:
        return !title.unlocked;
    default:
        return true;
    }
}

// Both names are lowered before the comparison, so capital letters do not sort ahead of small
// ones.
bool TTitlesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto& titles = m_Model.getItems();
    return titles[static_cast<std::size_t>(left.row())].name.toLower() <
           titles[static_cast<std::size_t>(right.row())].name.toLower();
}

// Starts from the text for having no title and replaces it if the current one is found. Without a
// storage the list stays empty and that text remains.
TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<cyclopedia::TCharacterTitlesInfoStorage> pTitles, QObject* pParent)
    : QObject(pParent)
    , m_pTitles(std::move(pTitles))
    , m_CurrentTitle(qtTrId("charinfo_character_title_no_title"))
{
    // Sorting is switched on before the rows arrive; lessThan() would have no effect without this
    // call.
    m_Proxy.sort(0, Qt::AscendingOrder);
    if (m_pTitles) {
        // Id 0 stands for no title, so the search is skipped and the defaults remain.
        if (m_pTitles->currentTitleId != 0) {
            for (const auto& title : m_pTitles->titles) {
                // The first entry with the id wins. If none has it, the defaults stand: the text
                // for no title, active, and id 0.
                if (title.titleId != m_pTitles->currentTitleId)
                    continue;
                m_CurrentTitle = title.name;
                // The current title counts as active if it is unlocked.
                m_bCurrentTitleActive = title.unlocked;
                m_CurrentTitleId = title.titleId;
                break;
            }
        }
        m_Proxy.titlesModel().setItems(m_pTitles->titles);
    }
    // Filters and sorts the filled model from scratch, so the list is in order before QML first
    // sees it.
    m_Proxy.invalidate();
}

} // namespace orvan::gamewindow
