// The list models of the friends pages: the friend list with its filter and
// order, the invitations, the blacklist, and an account's characters and
// public badges as the account search shows them.
#pragma once

#include "characterinfoui/characterinfoqmldata.h"
#include "friends/friendsstorage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QSortFilterProxyModel>

#include <vector>

namespace orvan::gamewindow {

// The outfit palette's colour of a stored colour index.
QColor friendsOutfitColor(std::uint8_t index);

// The friend list's rows; `count` follows inserted and removed rows.
class TFriendListModel : public ::shared::TSimpleVectorAbstractListModel<friends::TFriendList::TFriendEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountId = Qt::UserRole + 1,
        MaincharName,
        Title,
        FriendGroup,
        World,
        Vocation,
        Level,
        OutfitId,
        OutfitHeadColor,
        OutfitTorsoColor,
        OutfitLegsColor,
        OutfitDetailColor,
        OutfitFirstAddOn,
        OutfitSecondAddOn,
    };

    explicit TFriendListModel(QObject* parent = nullptr);
    int count() const { return rowCount(); }
    QVariant getItemData(const friends::TFriendList::TFriendEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TFriendListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TFriendListSortProxyModel(QObject* parent = nullptr);
    TFriendListModel& sourceList() { return m_Source; }
    int showFilter() const { return m_ShowFilter; }
    void setShowFilter(int filter);
    // Re-filters and re-sorts after the source changed.
    void refresh();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TFriendListModel m_Source;
    int m_ShowFilter = 0;
    // The source's names lowered, by source row, for sorting; empty after
    // any change of the source.
    mutable std::vector<QString> m_SortNames;
};

class TInviteListModel : public ::shared::TSimpleVectorAbstractListModel<friends::TInviteList::TInviteListEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountId = Qt::UserRole + 1,
        MaincharName,
        Title,
        InviterName,
        InviteDate
    };

    explicit TInviteListModel(QObject* parent = nullptr);
    int count() const { return rowCount(); }
    QVariant getItemData(const friends::TInviteList::TInviteListEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TBlacklistModel : public ::shared::TSimpleVectorAbstractListModel<friends::TBlacklist::TBlacklistEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountId = Qt::UserRole + 1,
        MaincharName,
        BlacklistDate
    };

    explicit TBlacklistModel(QObject* parent = nullptr);
    int count() const { return rowCount(); }
    QVariant getItemData(const friends::TBlacklist::TBlacklistEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TAccountCharactersModel : public ::shared::TSimpleVectorAbstractListModel<friends::TAccountCharacterListEntry>
{
    Q_OBJECT

public:
    explicit TAccountCharactersModel(QObject* parent = nullptr);
    QVariant getItemData(const friends::TAccountCharacterListEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// One search result's characters, fixed when made.
class TAccountCharacterListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(const std::vector<friends::TAccountCharacterListEntry>& characters,
                                       QObject* parent = nullptr);
    QObject* accountCharactersModel() { return &m_Model; }

private:
    TAccountCharactersModel m_Model;
};

// One search result's public badges, fixed when made.
class TAccountBadgeListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountBadgesModel READ accountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(const std::vector<friends::TAccountBadge>& badges, QObject* parent = nullptr);
    QObject* accountBadgesModel() { return &m_Model; }

private:
    TAccountBadgesModel m_Model;
};

} // namespace orvan::gamewindow
