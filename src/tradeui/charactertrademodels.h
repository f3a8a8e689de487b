// What the character auction dialog shows QML: the character and the chosen
// configuration as value objects, the notification lists, and the picker and
// overview proxies over the highlightable items and textual highlights. The
// picker proxies show what is not chosen yet, the overview proxies what is;
// both read the selection sets the configuration keeps.
#pragma once

#include "gamewindowbase/outfitqmlmodel.h"
#include "trade/charactertradestorage.h"
#include <QAbstractListModel>

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <memory>
#include <unordered_set>
#include <vector>

namespace orvan::gamewindow {

using TSelectedHighlights = std::unordered_set<std::uint32_t>;
using TSelectedItems = std::unordered_set<trade::THighlightedObject, trade::THighlightedObjectHash>;

class TQMLCharacterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ characterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ characterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ characterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject* outfitConfiguration READ outfitConfiguration NOTIFY characterDataChanged)

public:
    QString characterName() const { return m_Data.characterName; }
    QString characterVocation() const { return m_Data.vocationText; }
    int characterLevel() const { return m_Data.level; }
    QString characterWorldType() const { return m_Data.worldTypeText; }
    QObject* outfitConfiguration() const { return m_pOutfit.get(); }

    // Copies the record, then replaces the outfit; one signal after each.
    void update(const trade::TCharacterTradeBaseInfo& data);

signals:
    void characterDataChanged();

private:
    trade::TCharacterTradeBaseInfo m_Data;
    std::unique_ptr<TOutfitQmlModel> m_pOutfit;
};

class TCharacterAuctionConfiguration : public QObject
{
    Q_OBJECT
    // The bid has its own signal: its field is not set back to the stored
    // bid while the player types, when the auction's end changes.
    Q_PROPERTY(int minimumBid READ minimumBid WRITE setMinimumBid NOTIFY minimumBidChanged)
    Q_PROPERTY(int minimumMinimumBid READ minimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(
        int auctionEndTimestamp READ auctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int minimumAuctionEndTimestamp READ minimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int maximumAuctionEndTimestamp READ maximumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ selectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ selectedItemCount NOTIFY selectedItemsChanged)

public:
    int minimumBid() const { return m_MinimumBid; }
    // Neither writer clamps: the base data's bounds do.
    void setMinimumBid(int bid);
    int minimumMinimumBid() const { return m_MinimumMinimumBid; }
    int auctionEndTimestamp() const { return m_AuctionEnd; }
    void setAuctionEndTimestamp(int timestamp);
    int minimumAuctionEndTimestamp() const { return m_EarliestEnd; }
    int maximumAuctionEndTimestamp() const { return m_LatestEnd; }
    int selectedHighlightCount() const { return static_cast<int>(m_pHighlights->size()); }
    int selectedItemCount() const { return static_cast<int>(m_pItems->size()); }

    const std::shared_ptr<TSelectedHighlights>& highlights() const { return m_pHighlights; }
    const std::shared_ptr<TSelectedItems>& items() const { return m_pItems; }

    // Back to all zeros and no selection, with every signal.
    void reset();
    // Takes the bounds of new base data and moves the end and the bid into them.
    void applyBounds(std::uint32_t earliestEnd, std::uint32_t latestEnd, std::uint32_t lowestBid);

signals:
    void configurationChanged();
    void minimumBidChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    int m_MinimumBid = 0;
    int m_MinimumMinimumBid = 0;
    int m_AuctionEnd = 0;
    int m_EarliestEnd = 0;
    int m_LatestEnd = 0;
    std::shared_ptr<TSelectedHighlights> m_pHighlights = std::make_shared<TSelectedHighlights>();
    std::shared_ptr<TSelectedItems> m_pItems = std::make_shared<TSelectedItems>();
};

struct TCharacterTradeNotification
{
    QString text;
    // 0 yes, 1 no, 2 warning.
    int status = 0;
    bool operator==(const TCharacterTradeNotification& other) const
    {
        return text == other.text && status == other.status;
    }
};

struct THighlightItem
{
    std::uint16_t typeId = 0;
    std::uint8_t upgradeTier = 0;
    QString name;
    QString description;
    std::uint32_t amount = 0;
};

struct TTextualHighlight
{
    QString categoryIcon;
    QString category;
    std::uint32_t highlightId = 0;
    QString highlight;
};

// A list model whose row count the page binds to ("count").
class TCountedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit TCountedListModel(QObject* pParent = nullptr);
    int count() const { return rowCount(); }

signals:
    void rowCountChanged();
};

// Rows of one record type, replaced whole: the smallest insertion or
// removal, then one data change over the rows both had.
template <class T>
class TRowsModel : public TCountedListModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_Items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return {};
        return itemData(m_Items[static_cast<std::size_t>(index.row())], role);
    }
    void setItems(const std::vector<T>& items)
    {
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(items.size());
        int common = newCount;
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            m_Items = items;
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            m_Items = items;
            endInsertRows();
            common = oldCount;
        } else {
            m_Items = items;
        }
        if (common > 0)
            emit dataChanged(index(0), index(common - 1));
    }
    const std::vector<T>& items() const { return m_Items; }

protected:
    virtual QVariant itemData(const T& item, int role) const = 0;

private:
    std::vector<T> m_Items;
};

class TCharacterTradeNotificationsAbstractListModel : public TRowsModel<TCharacterTradeNotification>
{
public:
    enum ERole {
        NotificationRole = Qt::UserRole + 1,
        StatusRole
    };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant itemData(const TCharacterTradeNotification& item, int role) const override;
};

class TItemHighlightsAbstractListModel : public TRowsModel<THighlightItem>
{
public:
    enum ERole {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        AmountRole,
        UpgradeTierRole
    };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant itemData(const THighlightItem& item, int role) const override;
};

class TTextualHighlightsAbstractListModel : public TRowsModel<TTextualHighlight>
{
public:
    enum ERole {
        CategoryRole = Qt::UserRole + 1,
        HighlightIdRole,
        HighlightRole,
        CategoryIconRole
    };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant itemData(const TTextualHighlight& item, int role) const override;
};

// The highlight pickers and overviews share a name filter and a mode: the
// overview shows the chosen rows, the picker the others.
class THighlightsSortProxyModelBase : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    enum EMode {
        Picker = 0,
        Overview = 1
    };
    QString filterString() const { return m_Filter; }
    void setFilterString(const QString& filter);
    void refresh();

signals:
    void filterStringChanged();

protected:
    explicit THighlightsSortProxyModelBase(EMode mode);
    // Sorted by lessThan over the given rows; the rows belong to the
    // subclass.
    void takeSource(QAbstractItemModel* pSource);
    // Clears the filter around a change of the rows.
    template <class TSetRows>
    void replaceRows(TSetRows&& setRows)
    {
        m_Filter.clear();
        setRows();
        refresh();
        emit filterStringChanged();
    }
    bool shownInMode(bool selected) const { return selected == (m_Mode == Overview); }
    const QString& filter() const { return m_Filter; }

private:
    EMode m_Mode;
    QString m_Filter;
};

class TItemHighlightsSortProxyModel : public THighlightsSortProxyModelBase
{
    Q_OBJECT

public:
    TItemHighlightsSortProxyModel(EMode mode, std::shared_ptr<TSelectedItems> pSelection);
    // Clears the filter, replaces the rows, re-filters and re-sorts.
    void setItems(const std::vector<THighlightItem>& items);
    TItemHighlightsAbstractListModel& source() { return m_Source; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TItemHighlightsAbstractListModel m_Source;
    std::shared_ptr<TSelectedItems> m_pSelection;
};

class TTextualHighlightsSortProxyModel : public THighlightsSortProxyModelBase
{
    Q_OBJECT

public:
    TTextualHighlightsSortProxyModel(EMode mode, std::shared_ptr<TSelectedHighlights> pSelection);
    void setItems(const std::vector<TTextualHighlight>& items);
    TTextualHighlightsAbstractListModel& source() { return m_Source; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTextualHighlightsAbstractListModel m_Source;
    std::shared_ptr<TSelectedHighlights> m_pSelection;
};

} // namespace orvan::gamewindow
