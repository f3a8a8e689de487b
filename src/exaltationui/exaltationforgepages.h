// The four pages of the exaltation forge dialog (fusion, transfer,
// conversion, history) and the sorted object list of the first two. The
// pages read the session's forge storage and leave through game actions,
// except the conversion page, which asks the forge's protocol handler itself.
#pragma once

#include "exaltation/exaltationstorage.h"
#include "gamewindowbase/dialogtabpage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QSortFilterProxyModel>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <set>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::config {
class TClientOptions;
}

namespace orvan::container {
class TObjectCountStorage;
}

namespace orvan::exaltation {
class TExaltationProtocolMessageHandler;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {
class IItemPriceSource;
// TUpgradeableObjectModel holds this type in a unique_ptr while it is still incomplete here, so
// the code that deletes it needs the full definition.
class TAppearanceInstanceListModel;
} // namespace orvan::gamewindow

namespace orvan::input {
class IGameAction;
}

// The forge's object list: upgradeable objects, highest tier first, then the
// higher classification, then the lower type id; the excluded types are left
// out.
class TUpgradeableObjectModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using TInstances = std::vector<std::shared_ptr<orvan::appearances::TObjectAppearanceInstance>>;

    // The parent is optional because the pages keep their two lists as plain members. Such a
    // member must not also be given a QObject parent that could try to delete it.
    explicit TUpgradeableObjectModel(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                     QObject* pParent = nullptr);
    // Declared here so that it can be defined where TAppearanceInstanceListModel is complete. An
    // implicit inline destructor would have to delete m_pSource through an incomplete type in each
    // file that includes this header.
    ~TUpgradeableObjectModel() override;

    void setSources(std::shared_ptr<orvan::gamewindow::IItemPriceSource> pPrices,
                    std::shared_ptr<orvan::container::TObjectCountStorage> pCounts,
                    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory);
    void clearSources();
    // Qt caches which rows the filter accepted, so a changed set shows in the list only once the
    // filter is invalidated.
    void setExcludedTypeIds(std::set<std::uint16_t> typeIds);
    void setItems(const TInstances& instances);

protected:
    // Qt calls this with indexes of the source model, not of the proxy. By the order described
    // above, a tier 2 object of classification 1 comes before a tier 1 object of classification 4.
    // The type id as last key gives different types of equal tier and classification a fixed
    // order.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    // Qt calls this per source row, which is why the excluded ids are kept in a set that can be
    // searched by id.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::uint8_t classificationOf(std::uint16_t typeId) const;

    // QSortFilterProxyModel does not take ownership of its source model, so the list owns it here.
    std::unique_ptr<orvan::gamewindow::TAppearanceInstanceListModel> m_pSource;
    std::set<std::uint16_t> m_ExcludedTypeIds;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> m_pFactory;
};

// What every forge page takes from the dialog besides showing and hiding.
class TExaltationForgePageBase : public orvan::gamewindow::IDialogTabPage
{
    Q_OBJECT

public:
    using IDialogTabPage::IDialogTabPage;

    // Each page has its own way of following a session, so there is no shared default. A null
    // session means that the page has to let go of the previous one.
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) = 0;

signals:
    // Hands the action out of the page, which needs no knowledge of who carries it out.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

// What the fusion and transfer pages share: two object lists with their
// counts over the session's groups, a convergence mode, and the session.
class TExaltationForgeObjectPageBase : public TExaltationForgePageBase
{
    Q_OBJECT

public:
    using TGroupsSignal = void (orvan::exaltation::TExaltationStorage::*)();

    // The derived page names the storage signal that announces its own groups. This lets the
    // shared setGameSession follow either kind of group without knowing which page it serves.
    TExaltationForgeObjectPageBase(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                   TGroupsSignal groupsChanged, QObject* pParent);
    ~TExaltationForgeObjectPageBase() override;

    // Forgets the storage and the selection; with a session follows its
    // storage's groups and gives both lists their counts and factory.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;

public slots:
    // Rebuilds the lists, which is why prepareOpenDialog has to run before it: that call only
    // resets the mode, and the lists would otherwise still show the groups of the earlier mode.
    void showDialogTab() override;
    void onDialogTabHidden() override;
    // Convergence off, without a signal and without rebuilding: the tab's
    // showing rebuilds right after.
    void prepareOpenDialog();

protected:
    // The first list from the groups of the current mode, after clearing.
    virtual void rebuildLists() = 0;
    // This and the other pure functions around it depend on fields of the derived page, so the
    // base may call them only once the page is fully built, never from its own constructor or
    // destructor.
    virtual void clearSelection() = 0;
    // The mode's and both selections' change signals, in this order.
    virtual void emitModeChanged() = 0;
    // Shared by the convergence properties of both pages. The mode decides which groups and prices
    // apply, so a change concerns the lists and both selections as well as the flag.
    void setConvergence(bool enabled);
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> factory() const;
    // A QObject cannot be copied, so the variant can only refer to the member list. It stays the
    // same object while its rows change, which lets the pages expose it as a CONSTANT property,
    // and it is valid only as long as the page lives.
    QVariant firstModel() const;
    QVariant secondModel() const;
    using TEntries = std::vector<orvan::exaltation::TExaltationObjectCount>;
    // Lists the upgradeable entries of the lists in the first list, in order,
    // and counts all of them.
    void fillFirstList(const std::vector<const TEntries*>& entryLists);

    using TDustCost = std::uint8_t (orvan::exaltation::TExaltationStorage::*)() const;
    using TGoldCost = std::uint64_t (orvan::exaltation::TExaltationStorage::*)(std::uint8_t, std::uint8_t) const;
    using TConvergenceGoldCost = std::uint64_t (orvan::exaltation::TExaltationStorage::*)(std::uint8_t) const;
    // The mode's dust price; 255 without a storage.
    uchar dustCostOf(TDustCost normal, TDustCost convergence) const;
    // The mode's gold price of an object; 0 without a storage or for a type
    // without classification (none selected).
    qulonglong goldCostOf(std::uint16_t typeId, std::uint8_t tier, TGoldCost normal,
                          TConvergenceGoldCost convergence) const;

    ::shared::TQtConnectionManager m_Connections;
    // The list the user picks from first: the objects to fuse on the fusion page, the sources on
    // the transfer page.
    TUpgradeableObjectModel m_FirstObjects;
    // Shared with the list through setSources, so the page and its list look at the same counts.
    std::shared_ptr<orvan::container::TObjectCountStorage> m_pFirstCounts;
    // The list that depends on the first choice: the resource objects of a fusion or the targets
    // of a transfer.
    TUpgradeableObjectModel m_SecondObjects;
    std::shared_ptr<orvan::container::TObjectCountStorage> m_pSecondCounts;
    // Selects between the normal and the convergence variant wherever both exist: the groups, the
    // dust price and the gold price.
    bool m_bConvergence = false;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    // Null without a session. The price getters then fall back to 255 dust and 0 gold.
    std::shared_ptr<orvan::exaltation::TExaltationStorage> m_pStorage;

private:
    // Kept from the constructor because the connection is made later, and anew for each session's
    // storage.
    TGroupsSignal m_GroupsChanged;
};

// Lets the user pick an object with its tier, then a resource object for it, and ask for a normal
// or a convergence fusion. QML looks the properties up by name at run time, so renaming one here
// breaks its bindings without a compile error.
class TExaltationForgeFusionPageController : public TExaltationForgeObjectPageBase
{
    Q_OBJECT
    Q_PROPERTY(uchar sucessChance READ sucessChance CONSTANT)
    Q_PROPERTY(uchar sucessChanceBonus READ sucessChanceBonus CONSTANT)
    Q_PROPERTY(uchar baseTierLoss READ baseTierLoss CONSTANT)
    Q_PROPERTY(uchar improvedTierLoss READ improvedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ fusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ resourceObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForFusion READ dustCostForFusion NOTIFY fusionObjectChanged)
    Q_PROPERTY(qulonglong fusionGoldCost READ fusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort fusionObjectTypeId READ fusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(uchar fusionObjectUpgradeTier READ fusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort resourceObjectTypeId READ resourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(uint resourceObjectCount READ resourceObjectCount NOTIFY resourceObjectChanged)
    Q_PROPERTY(bool convergenceFusionEnabled READ convergenceFusionEnabled WRITE setConvergenceFusionEnabled NOTIFY
                   convergenceFusionEnabledChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                                  QObject* pParent = nullptr);
    ~TExaltationForgeFusionPageController() override;

    uchar sucessChance() const;
    uchar sucessChanceBonus() const;
    uchar baseTierLoss() const;
    uchar improvedTierLoss() const;
    QVariant fusionObjectsModel() const;
    QVariant resourceObjectsModel() const;
    uchar dustCostForFusion() const;
    // A normal price depends on the classification and the tier, a convergence price on a single
    // number. With nothing selected the type id is 0, which has no classification, so the price is
    // 0.
    qulonglong fusionGoldCost() const;
    ushort fusionObjectTypeId() const { return m_FusionObjectTypeId; }
    uchar fusionObjectUpgradeTier() const { return m_FusionObjectTier; }
    ushort resourceObjectTypeId() const { return m_ResourceObjectTypeId; }
    uint resourceObjectCount() const;
    bool convergenceFusionEnabled() const { return m_bConvergence; }
    void setConvergenceFusionEnabled(bool enabled);

    // The shared pair of lists under this page's names. C++ callers get the typed list here, while
    // QML gets the same list as a QVariant.
    TUpgradeableObjectModel& fusionObjects() { return m_FirstObjects; }
    TUpgradeableObjectModel& resourceObjects() { return m_SecondObjects; }

signals:
    void fusionObjectChanged();
    void resourceObjectChanged();
    void convergenceFusionEnabledChanged();

public slots:
    // The parameters are int because they come from QML. The selection is stored in 16 and 8 bits,
    // so ids up to 65535 and tiers up to 255 fit.
    void fusionObjectSelected(int TypeID, int UpgradeTier);
    void resourceObjectSelected(int TypeID);
    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved);
    // Takes no options, unlike requestFusion, so the page's current selection is all the input it
    // has.
    void requestConvergenceFusion();
    void onFusionGroupsChanged();
    void setResourceModel();

protected:
    // A mode change and a change of the storage's groups run the same rebuild, so both lead to the
    // same lists.
    void rebuildLists() override { onFusionGroupsChanged(); }
    void clearSelection() override;
    // The dust and gold prices have no signal of their own and are announced with
    // fusionObjectChanged. A mode change therefore has to emit that signal even if the selection
    // was already empty, or QML would keep the price of the earlier mode.
    void emitModeChanged() override;

private:
    // The pointer does not own the groups. Use it at once and do not store it, since a new session
    // drops the storage it came from.
    const orvan::exaltation::TExaltationFusionGroups* currentGroups() const;

    // 0 means that nothing is selected. Type and tier together name the choice, because a type can
    // be listed with more than one tier.
    std::uint16_t m_FusionObjectTypeId = 0;
    std::uint8_t m_FusionObjectTier = 0;
    std::uint16_t m_ResourceObjectTypeId = 0;
};

// Lets the user pick a source object with its tier, then a target for it, and ask for the
// transfer. The costs and the source's name and count all travel with sourceObjectChanged, so one
// signal refreshes everything that hangs on the source.
class TExaltationForgeTransferPageController : public TExaltationForgeObjectPageBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant sourceObjectsModel READ sourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ targetObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForTransfer READ dustCostForTransfer NOTIFY sourceObjectChanged)
    Q_PROPERTY(qulonglong transferGoldCost READ transferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort transferCoreCost READ transferCoreCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectTypeId READ sourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(uchar sourceObjectUpgradeTier READ sourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(uint sourceObjectCount READ sourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ sourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort targetObjectTypeId READ targetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(uchar targetObjectUpgradeTier READ targetObjectUpgradeTier NOTIFY targetObjectChanged)
    Q_PROPERTY(bool convergenceTransferEnabled READ convergenceTransferEnabled WRITE setConvergenceTransferEnabled
                   NOTIFY convergenceTransferEnabledChanged)

public:
    explicit TExaltationForgeTransferPageController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                                    QObject* pParent = nullptr);
    ~TExaltationForgeTransferPageController() override;

    QVariant sourceObjectsModel() const;
    QVariant targetObjectsModel() const;
    uchar dustCostForTransfer() const;
    qulonglong transferGoldCost() const;
    ushort transferCoreCost() const;
    ushort sourceObjectTypeId() const { return m_SourceTypeId; }
    uchar sourceObjectUpgradeTier() const { return m_SourceTier; }
    uint sourceObjectCount() const;
    QString sourceObjectName() const;
    ushort targetObjectTypeId() const { return m_TargetTypeId; }
    uchar targetObjectUpgradeTier() const { return m_TargetTier; }
    bool convergenceTransferEnabled() const { return m_bConvergence; }
    void setConvergenceTransferEnabled(bool enabled);

    TUpgradeableObjectModel& sourceObjects() { return m_FirstObjects; }
    TUpgradeableObjectModel& targetObjects() { return m_SecondObjects; }

signals:
    void sourceObjectChanged();
    void targetObjectChanged();
    void convergenceTransferEnabledChanged();

public slots:
    void sourceSelected(int TypeID, int UpgradeTier);
    // Only the type id is passed in, so the tier that targetObjectUpgradeTier reports has to come
    // from the page itself.
    void targetSelected(int TypeID);
    void requestTransfer();
    void onTransferGroupsChanged();

protected:
    void rebuildLists() override { onTransferGroupsChanged(); }
    void clearSelection() override;
    // As on the fusion page, the prices are announced with the selection, so sourceObjectChanged
    // has to follow a mode change.
    void emitModeChanged() override;

private:
    // The targets depend on the chosen source, so an earlier target means nothing once the source
    // has changed.
    void rebuildTargetModel();
    const orvan::exaltation::TExaltationTransferGroups* currentGroups() const;

    std::uint16_t m_SourceTypeId = 0;
    std::uint8_t m_SourceTier = 0;
    std::uint16_t m_TargetTypeId = 0;
    std::uint8_t m_TargetTier = 0;
};

// Converts dust to slivers and slivers to cores and raises the dust limit. It has no lists and no
// selection, so it derives from the plain page base.
class TExaltationForgeConversionPageController : public TExaltationForgePageBase
{
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    using TExaltationForgePageBase::TExaltationForgePageBase;
    ~TExaltationForgeConversionPageController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;

    int convertDustToSliversCost() const;
    int convertDustToSliversResult() const;
    int convertSliversToCoresCost() const;
    // A fixed result of one core per conversion, independent of the storage and so valid without a
    // session.
    int convertSliversToCoresResult() const { return 1; }
    int increaseDustLimitCost() const;
    int increaseDustLimitResult() const;
    // Shares its signal with the cost and the result of the next increase, since all three move
    // with the dust limit.
    bool maxDustLimitReached() const;

    // Like the two below, returns nothing, so the caller cannot tell from the call whether the
    // conversion took place.
    Q_INVOKABLE void convertDust();
    Q_INVOKABLE void convertSlivers();
    Q_INVOKABLE void increaseDustLimit();

signals:
    void increaseDustLimitValueChanged();

public slots:
    // Nothing to rebuild when the page is shown or hidden: the getters supply the values on demand
    // and increaseDustLimitValueChanged announces the ones that vary.
    void showDialogTab() override {}
    void onDialogTabHidden() override {}

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<orvan::exaltation::TExaltationStorage> m_pStorage;
    std::shared_ptr<orvan::exaltation::TExaltationProtocolMessageHandler> m_pHandler;
};

// Shows the history one page at a time. It has no field for a page number, so the position and the
// page count are read through getters and announced together with historyChanged.
class TExaltationForgeHistoryPageController : public TExaltationForgePageBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    using THistoryEntry = orvan::exaltation::TExaltationStorage::THistoryEntry;

    // Has no Q_OBJECT, which moc does not support in nested classes. It only overrides virtual
    // functions and adds no signals or properties, so it needs none.
    class THistoryModel : public ::shared::TSimpleVectorAbstractListModel<THistoryEntry>
    {
    public:
        using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
        QVariant getItemData(const THistoryEntry& item, int role) const override;
        // Has to agree with getItemData: a QML delegate reaches a role by its name, so a role
        // missing here cannot be used there.
        QHash<int, QByteArray> roleNames() const override;
    };

    explicit TExaltationForgeHistoryPageController(QObject* pParent = nullptr);
    ~TExaltationForgeHistoryPageController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;

    QVariant exaltationHistoryModel() const;
    ushort currentPageId() const;
    ushort numberOfPages() const;
    THistoryModel& historyModel() { return m_Model; }

signals:
    void historyChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void requestPreviousPage();
    void requestNextPage();
    void onHistoryChanged();

private:
    // A plain member that lives as long as the page, so the model given to QML stays the same
    // object across sessions.
    THistoryModel m_Model;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<orvan::exaltation::TExaltationStorage> m_pStorage;
};
