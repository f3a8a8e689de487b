/*
 * Exposes the friend system's records to QML as list models. Each model translates a role number
 * into one field of a record, and its roleNames gives that number the name a delegate uses, so the
 * two must be changed together. TFriendListSortProxyModel owns its source model and puts filtering
 * by friend group and sorting by name on top. The two data classes at the end wrap a model for an
 * account's characters and badges and fill it on construction.
 */
#include "friendsui/friendsmodels.h"

#include "characterinfoui/characterinfoqmldata.h"

#include "qmlservices/texthelperqmlservice.h"
#include "shared/outfitpalette/outfitpalette.h"

namespace orvan::gamewindow {

namespace {

// Relays insertions and removals to the model's own rowCountChanged signal, so a QML binding to
// the row count is evaluated again. TModel must declare that signal.
template <class TModel>
void countRows(TModel* pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

// Shared by the invitation and the blacklist model so that both show dates in the same format.
QString dateText(std::uint32_t seconds)
{
    return qmlcomponents::TTextHelperQmlService::formatDateTime(static_cast<int>(seconds), true);
}

} // namespace

QColor friendsOutfitColor(std::uint8_t index)
{
    return shared::colorFromPaletteIndex(index);
}

TFriendListModel::TFriendListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    countRows(this);
}

// Most values come from the nested character, but the group belongs to the friend entry itself.
// The casts to uint make QVariant hold one unsigned type for ids, levels and outfits, whatever the
// width of the field.
QVariant TFriendListModel::getItemData(const friends::TFriendList::TFriendEntry& item, int role) const
{
    const friends::TAccountCharacterListEntry& c = item.character;
    switch (role) {
    case AccountId:
        return static_cast<uint>(c.accountId);
    case MaincharName:
        return c.name;
    case Title:
        return c.title;
    case FriendGroup:
        return item.friendGroup;
    case World:
        return c.world;
    case Vocation:
        return c.vocation;
    case Level:
        return static_cast<uint>(c.level);
    case OutfitId:
        return static_cast<uint>(c.outfitId);
    case OutfitHeadColor:
        return friendsOutfitColor(c.headColor);
    case OutfitTorsoColor:
        return friendsOutfitColor(c.torsoColor);
    case OutfitLegsColor:
        return friendsOutfitColor(c.legsColor);
    case OutfitDetailColor:
        return friendsOutfitColor(c.detailColor);
    case OutfitFirstAddOn:
        return c.firstAddOn;
    case OutfitSecondAddOn:
        return c.secondAddOn;
    // An unknown role gives an invalid QVariant, which QML sees as undefined.
    default:
        return {};
    }
}

// These strings are the interface to the QML delegates. A changed spelling, such as outfitId for
// outfitID, still compiles here but leaves the delegate without the value.
QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    return {{AccountId, "accountID"},
            {MaincharName, "maincharName"},
            {Title, "title"},
            {FriendGroup, "friendGroup"},
            {World, "world"},
            {Vocation, "vocation"},
            {Level, "level"},
            {OutfitId, "outfitID"},
            {OutfitHeadColor, "outfitHeadColor"},
            {OutfitTorsoColor, "outfitTorsoColor"},
            {OutfitLegsColor, "outfitLegsColor"},
            {OutfitDetailColor, "outfitDetailColor"},
            {OutfitFirstAddOn, "outfitFirstAddOn"},
            {OutfitSecondAddOn, "outfitSecondAddOn"}};
}

TFriendListSortProxyModel::TFriendListSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Connected before the proxy's own handlers, so that a sort after a
    // change never reads the names of the list before it.
    const auto forgetSortNames = [this] { m_SortNames.clear(); };
    connect(&m_Source, &QAbstractItemModel::rowsInserted, this, forgetSortNames);
    connect(&m_Source, &QAbstractItemModel::rowsRemoved, this, forgetSortNames);
    // A changed name leaves the number of rows as it was, so the size check in lessThan would not
    // notice it. The names must therefore be dropped explicitly.
    connect(&m_Source, &QAbstractItemModel::dataChanged, this, forgetSortNames);
    connect(&m_Source, &QAbstractItemModel::modelReset, this, forgetSortNames);
    connect(&m_Source, &QAbstractItemModel::layoutChanged, this, forgetSortNames);
    setSourceModel(&m_Source);
    // A QSortFilterProxyModel keeps the source order until sort() is called once; after that it
    // sorts new rows in by itself.
    sort(0, Qt::AscendingOrder);
}

// Only the filter is evaluated again; the order by name does not depend on it.
void TFriendListSortProxyModel::setShowFilter(int filter)
{
    m_ShowFilter = filter;
    invalidateFilter();
}

// Discards the proxy's current filtering and sorting and builds both anew from the source rows.
void TFriendListSortProxyModel::refresh()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool TFriendListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Asked of the source model, because sourceRow counts its rows and not the filtered ones.
    const QModelIndex index = m_Source.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // 0 all, 1 close friends, 2 friends, 3 contacts.
    if (m_ShowFilter == 0)
        return true;
    const int group = index.data(TFriendListModel::FriendGroup).toInt();
    // The filter numbers run opposite to the group values: a contact has group 1 but is shown by
    // filter 3, and a close friend has group 3 but is shown by filter 1. Friends have 2 in both.
    switch (static_cast<friends::EFriendGroup>(group)) {
    case friends::EFriendGroup::Contact:
        return m_ShowFilter == 3;
    case friends::EFriendGroup::Friend:
        return m_ShowFilter == 2;
    case friends::EFriendGroup::CloseFriend:
        return m_ShowFilter == 1;
    // NoFriend and unknown group values match none of the specific filters; such entries appear
    // only under filter 0.
    default:
        return false;
    }
}

bool TFriendListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The lowered names are made once per change of the list, not twice per
    // comparison: a list of tens of thousands of friends is sorted on the
    // GUI thread, several times per new list.
    const auto& items = m_Source.getItems();
    // An empty or outdated cache is recognised by its size and filled in source order, so that a
    // source row is also the index of its name. Changes that keep the size rely on the connections
    // made in the constructor.
    if (m_SortNames.size() != items.size()) {
        m_SortNames.clear();
        m_SortNames.reserve(items.size());
        for (const auto& item : items)
            m_SortNames.push_back(item.character.name.toLower());
    }
    // Both indexes refer to the source model, so their rows can be used in the cache directly.
    const QString& a = m_SortNames[static_cast<std::size_t>(left.row())];
    const QString& b = m_SortNames[static_cast<std::size_t>(right.row())];
    // Lowered names put "anna" before "Zoe"; with the original spelling the capital Z would come
    // first. The comparison goes by character code and not by the rules of a language.
    if (a != b)
        return a < b;
    // Equal names keep the server's order.
    return left.row() < right.row();
}

TInviteListModel::TInviteListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    countRows(this);
}

QVariant TInviteListModel::getItemData(const friends::TInviteList::TInviteListEntry& item, int role) const
{
    switch (role) {
    case AccountId:
        return static_cast<uint>(item.accountId);
    case MaincharName:
        return item.mainCharacterName;
    case Title:
        return item.title;
    case InviterName:
        return item.inviterName;
    case InviteDate:
        // The role delivers finished text and not the seconds, so a view cannot compute with it or
        // sort by time through it.
        return dateText(item.inviteDate);
    default:
        return {};
    }
}

QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    return {{AccountId, "accountID"},
            {MaincharName, "maincharName"},
            {Title, "title"},
            {InviterName, "inviterName"},
            {InviteDate, "inviteDate"}};
}

TBlacklistModel::TBlacklistModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    countRows(this);
}

// Works like the invitation model, but its entries have neither a title nor an inviter, so those
// roles do not exist here.
QVariant TBlacklistModel::getItemData(const friends::TBlacklist::TBlacklistEntry& item, int role) const
{
    switch (role) {
    case AccountId:
        return static_cast<uint>(item.accountId);
    case MaincharName:
        return item.mainCharacterName;
    case BlacklistDate:
        return dateText(item.blacklistDate);
    default:
        return {};
    }
}

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    return {{AccountId, "accountID"}, {MaincharName, "maincharName"}, {BlacklistDate, "blacklistDate"}};
}

TAccountCharactersModel::TAccountCharactersModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QVariant TAccountCharactersModel::getItemData(const friends::TAccountCharacterListEntry& c, int role) const
{
    // Roles are numbered from 1 in the order of the names array in roleNames. Qt::UserRole + 8,
    // for example, selects case 8, the outfit id, and the eighth name there is outfitID.
    switch (role - Qt::UserRole) {
    case 1:
        return static_cast<uint>(c.characterId);
    case 2:
        return c.name;
    case 3:
        return c.isMainCharacter;
    case 4:
        return c.title;
    case 5:
        return c.world;
    case 6:
        return c.vocation;
    case 7:
        return static_cast<uint>(c.level);
    case 8:
        return static_cast<uint>(c.outfitId);
    case 9:
        return friendsOutfitColor(c.headColor);
    case 10:
        return friendsOutfitColor(c.torsoColor);
    case 11:
        return friendsOutfitColor(c.legsColor);
    case 12:
        return friendsOutfitColor(c.detailColor);
    case 13:
        return c.firstAddOn;
    case 14:
        return c.secondAddOn;
    case 15:
        return c.isOnline;
    default:
        return {};
    }
}

QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    // The position decides the role: inserting or moving a name shifts the ones after it, and the
    // case numbers in getItemData must then follow. There are 15 names for the cases 1 to 15.
    const char* names[] = {"characterID", "characterName", "isMainCharacter", "characterTitle", "world",
                           "vocation",    "level",         "outfitID",        "headColor",      "torsoColor",
                           "legsColor",   "detailColor",   "addon1",          "addon2",         "isOnline"};
    QHash<int, QByteArray> roles;
    // Starts one above Qt::UserRole to match case 1, the character id, and goes up by one per
    // name.
    int role = Qt::UserRole + 1;
    for (const char* name : names)
        roles.insert(role++, name);
    return roles;
}

// Gives one account's characters a model of their own inside a QObject. It is filled in the order
// of the vector, so main characters that were sorted to the front stay there.
TAccountCharacterListData::TAccountCharacterListData(const std::vector<friends::TAccountCharacterListEntry>& characters,
                                                     QObject* parent)
    : QObject(parent)
{
    m_Model.setItems(characters);
}

TAccountBadgeListData::TAccountBadgeListData(const std::vector<friends::TAccountBadge>& badges, QObject* parent)
    : QObject(parent)
    , m_Model(false)
{
    m_Model.setItems(badges);
}

} // namespace orvan::gamewindow
