// The filtered lists of the character-information page: the item summary by
// place, the outfits, mounts and summon skins, and the titles. Each is a
// list model over the stored records behind a proxy with the page's filter
// properties; the page's controller makes a new proxy (owning its model)
// whenever the page is built.
#pragma once

#include "cyclopedia/characterinfostorage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QColor>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::gamewindow {

// One row per stored item. Rows are kept by the base template; this class answers what a role
// shows for an item and what the roles are called in QML.
class TItemSummaryModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TItemInformation>
{
    Q_OBJECT

public:
    enum ERole {
        // Roles start above Qt::UserRole to stay clear of the roles Qt reserves for itself. The
        // later values count up from here, so the order of the list sets their numbers.
        AppearanceTypeId = Qt::UserRole + 1,
        UpgradeTier,
        Name,
        InventoryAmount,
        StashAmount,
        DepotAmount,
        InboxAmount,
        StoreInboxAmount,
        // Calculated from the five counts on each request and not stored in the item.
        TotalAmount,
        LootValueSourceUnder,
        LootValueSourceOver,
    };

    explicit TItemSummaryModel(std::shared_ptr<config::TClientOptions> pOptions, QObject* pParent = nullptr);
    QVariant getItemData(const cyclopedia::TItemInformation& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // May be null; the loot frame roles are then empty and everything else works as usual.
    std::shared_ptr<config::TClientOptions> m_pOptions;
};

// Shows the items held in at least one switched-on place whose name contains the name filter. The
// two conditions are joined, so a matching name does not bring back an item from a place that is
// switched off.
class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ showInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ showStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ showDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ showInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ showStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    explicit TItemSummaryModelSortFilterProxy(std::shared_ptr<config::TClientOptions> pOptions,
                                              QObject* pParent = nullptr);

    // The way to fill the list. Rows set on this model pass through the filter, so the proxy can
    // show fewer rows than the model has.
    TItemSummaryModel& itemModel() { return m_Model; }
    bool showInventory() const { return m_bShowInventory; }
    bool showStash() const { return m_bShowStash; }
    bool showDepot() const { return m_bShowDepot; }
    bool showInbox() const { return m_bShowInbox; }
    bool showStoreInbox() const { return m_bShowStoreInbox; }
    // All five setters go through setSwitch(), so setting the present value again neither filters
    // nor signals.
    void setShowInventory(bool show) { setSwitch(m_bShowInventory, show); }
    void setShowStash(bool show) { setSwitch(m_bShowStash, show); }
    void setShowDepot(bool show) { setSwitch(m_bShowDepot, show); }
    void setShowInbox(bool show) { setSwitch(m_bShowInbox, show); }
    void setShowStoreInbox(bool show) { setSwitch(m_bShowStoreInbox, show); }

    // Re-filters without a signal.
    Q_INVOKABLE void updateNameFilter(QString NameFilter);

signals:
    // Shared by the five switches: changing one makes QML read all five again. updateNameFilter()
    // does not send it.
    void filterChanged();

protected:
    // sourceRow counts in the unfiltered model, not in the rows on screen.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void setSwitch(bool& member, bool value);

    // Lives inside the proxy and ends with it, so a pointer or index into the model must not be
    // kept beyond the proxy.
    TItemSummaryModel m_Model;
    QString m_NameFilter;
    // A new proxy begins with the inventory alone, so an item that lies solely in the depot is
    // absent until its switch is turned on.
    bool m_bShowInventory = true;
    bool m_bShowStash = false;
    bool m_bShowDepot = false;
    bool m_bShowInbox = false;
    bool m_bShowStoreInbox = false;
};

// One row of the outfits page: an outfit, a mount or a summon skin. Mounts
// and summon skins share a record, so the kind is kept beside it.
struct TOutfitMountSummonSkinEntry
{
    enum class EKind {
        Outfit,
        Mount,
        SummonSkin
    };
    // Decides which of the two records below counts: outfit for an outfit, other for a mount or
    // summon skin. The unused one stays default and is not read by the model.
    EKind kind = EKind::Outfit;
    cyclopedia::TCharacterInfoPlayerOutfitData outfit;
    cyclopedia::TCharacterInfoMountData other;
};

// Puts three kinds of entry into one list with one set of roles, so a single delegate can draw
// them all. The three kind roles tell the rows apart, and exactly one of them is true in each row.
class TOutfitsMountsSummonSkinsModel : public ::shared::TSimpleVectorAbstractListModel<TOutfitMountSummonSkinEntry>
{
    Q_OBJECT

public:
    // The numbers the Source role gives to QML. They differ from the proxy's source filter, which
    // has All in front: Store is 2 here and 3 there.
    enum EOutfitMountSummonSkinSource {
        Standard = 0,
        Quest = 1,
        Store = 2
    };
    Q_ENUM(EOutfitMountSummonSkinSource)

    enum ERole {
        // Carries the mount's or summon skin's type as well, so the number has to be read together
        // with the kind roles.
        OutfitId = Qt::UserRole + 1,
        Name,
        Source,
        OfferId,
        HasFirstAddon,
        HasSecondAddon,
        IsOutfit,
        IsMount,
        IsSummonSkin,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    // Outfits, then mounts, then summon skins, each in the record's order.
    void setRecord(const cyclopedia::TOutfitsMountsSummonSkinsStorage& record);
    QVariant getItemData(const TOutfitMountSummonSkinEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Shows one kind at a time, narrowed by source, and provides the colours for drawing that kind.
// The model always holds all three kinds, so switching the type filters rows that are already
// there and needs no new record.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(EQmlOutfitMountTypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        EQmlOutfitMountSourceFilter sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ headColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ legsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ detailColor NOTIFY detailColorIndexChanged)

public:
    // There is no value for all kinds together; a row passes if it is of the one chosen kind.
    enum EQmlOutfitMountTypeFilter {
        Outfits = 0,
        Mounts = 1,
        SummonSkins = 2
    };
    Q_ENUM(EQmlOutfitMountTypeFilter)
    enum EQmlOutfitMountSourceFilter {
        // Leaves the source open, so the type filter alone decides.
        All = 0,
        Standard = 1,
        Quest = 2,
        Store = 3
    };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    // The four colour indices of the outfit or of the mount.
    struct TColourIndices
    {
        // An index into the outfit palette, not a colour; the colour getters look it up when they
        // are read.
        std::uint8_t head = 0;
        std::uint8_t torso = 0;
        std::uint8_t legs = 0;
        std::uint8_t detail = 0;
    };

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent = nullptr);

    // Used to hand over a record with setRecord(). The proxy's filters then apply to the new rows.
    TOutfitsMountsSummonSkinsModel& entriesModel() { return m_Model; }
    EQmlOutfitMountTypeFilter typeFilter() const { return m_TypeFilter; }
    EQmlOutfitMountSourceFilter sourceFilter() const { return m_SourceFilter; }
    // Stores the kind before it invalidates the proxy, because the filter reads it while it runs.
    // The colour getters depend on the same value.
    void setTypeFilter(EQmlOutfitMountTypeFilter filter);
    // Refused (nothing happens) for a source the shown kind never has:
    // standard mounts, store summon skins.
    void setSourceFilter(EQmlOutfitMountSourceFilter filter);
    // Follows the type filter: the outfit's colour for outfits, the mount's for mounts and black
    // for summon skins.
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;

    // Each emits the four colour signals once.
    void setOutfitColourIndices(const TColourIndices& indices);
    // Can be called while outfits are on show. The indices are kept and used once the type filter
    // is Mounts.
    void setMountColourIndices(const TColourIndices& indices);
    const TColourIndices& outfitColourIndices() const { return m_OutfitColours; }
    const TColourIndices& mountColourIndices() const { return m_MountColours; }

signals:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QColor shownColour(std::uint8_t TColourIndices::*part) const;
    void emitColourSignals();

    TOutfitsMountsSummonSkinsModel m_Model;
    // Outfit and mount colours are kept apart, so switching between the kinds and back loses
    // neither set.
    TColourIndices m_OutfitColours;
    TColourIndices m_MountColours;
    EQmlOutfitMountTypeFilter m_TypeFilter = Outfits;
    EQmlOutfitMountSourceFilter m_SourceFilter = All;
};

// One row per stored title, read from the record without changes, except for CanBeChosen, which is
// worked out from two flags.
class TTitlesModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TCharacterTitle>
{
    Q_OBJECT

public:
    enum ERole {
        // Starts one higher than the roles of the other two models, so a role number from one
        // model must not be used with another.
        TitleId = Qt::UserRole + 2,
        Name,
        Description,
        IsPermanent,
        IsUnlocked,
        // False for a permanent title that is still locked and true for any other.
        CanBeChosen,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const cyclopedia::TCharacterTitle& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Filters titles by name and by one flag, and sorts them by name without regard to case. Both
// filters are properties and share one signal, so a change to either makes QML read both.
class TTitlesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ titleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    enum EQmlTitleFilter {
        // Switches the flag test off; the name filter still applies.
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4
    };
    Q_ENUM(EQmlTitleFilter)

    explicit TTitlesSortProxyModel(QObject* pParent = nullptr);

    TTitlesModel& titlesModel() { return m_Model; }
    QString nameFilter() const { return m_NameFilter; }
    EQmlTitleFilter titleFilter() const { return m_TitleFilter; }
    void setNameFilter(const QString& filter);
    void setTitleFilter(EQmlTitleFilter filter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTitlesModel m_Model;
    QString m_NameFilter;
    EQmlTitleFilter m_TitleFilter = ShowAllTitles;
};

// A snapshot of the character's titles. The properties are constant, with no change signals, so
// QML reads them once: a changed title needs a new object, not an update of this one. The list
// inside can still be filtered through its proxy.
class TCharacterTitlesInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle CONSTANT)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT)
    Q_PROPERTY(bool isCurrentTitleActive READ isCurrentTitleActive CONSTANT)
    Q_PROPERTY(uint currentTitleId READ currentTitleId CONSTANT)
    Q_PROPERTY(QObject* titlesModel READ titlesModel CONSTANT)

public:
    explicit TCharacterTitlesInfoQmlData(std::shared_ptr<cyclopedia::TCharacterTitlesInfoStorage> pTitles,
                                         QObject* pParent = nullptr);

    QString currentTitle() const { return m_CurrentTitle; }
    // Asks the stored record and not the copied id. Without a storage the answer is false.
    bool hasCurrentTitle() const { return m_pTitles && m_pTitles->currentTitleId != 0; }
    bool isCurrentTitleActive() const { return m_bCurrentTitleActive; }
    uint currentTitleId() const { return m_CurrentTitleId; }
    // Points to a member, so it is valid as long as this object lives and must not be deleted by
    // the receiver.
    QObject* titlesModel() { return &m_Proxy; }
    TTitlesSortProxyModel& proxy() { return m_Proxy; }

private:
    // Kept after construction because hasCurrentTitle() still reads it.
    std::shared_ptr<cyclopedia::TCharacterTitlesInfoStorage> m_pTitles;
    TTitlesSortProxyModel m_Proxy;
    QString m_CurrentTitle;
    // Stays true when there is no current title; a title that is found replaces it with its
    // unlocked flag.
    bool m_bCurrentTitleActive = true;
    uint m_CurrentTitleId = 0;
};

} // namespace orvan::gamewindow
