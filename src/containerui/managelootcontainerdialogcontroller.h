// The loot-container dialog: per object category the loot and obtain
// containers the server reports, the main-backpack fallback and the active
// loot list. Every choice goes out as a game action; the dialog shows the
// result when the server's report arrives.
#pragma once

#include "appearances/objectcategory.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
}
namespace orvan::quickloot {
class TManagedContainerStorage;
class TQuickLootBlackWhitelistStorage;
} // namespace orvan::quickloot

namespace orvan::gamewindow {

class TAppearanceTypeListModelSortFilterProxy;
class TMessageDialogController;

// One category row. A type id of 0 or 23721 means no container is set.
class TLootContainerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged)
    Q_PROPERTY(int lootContainerAppearanceTypeID READ lootContainerAppearanceTypeID NOTIFY
                   lootContainerAppearanceTypeIDChanged)
    Q_PROPERTY(bool isObtainContainerSet READ isObtainContainerSet NOTIFY isObtainContainerSetChanged)
    Q_PROPERTY(int obtainContainerAppearanceTypeID READ obtainContainerAppearanceTypeID NOTIFY
                   obtainContainerAppearanceTypeIDChanged)

public:
    // A row's id fields start at 0, not at this value, so a test for a missing container has to
    // reject both numbers.
    static constexpr std::uint16_t notSetTypeId = 23721;

    explicit TLootContainerQMLInfo(appearances::EObjectCategory category);
    ~TLootContainerQMLInfo() override;

    appearances::EObjectCategory category() const { return m_Category; }
    QString categoryName() const;
    // Exposed as a CONSTANT property, so a QML binding reads it once and does not follow later
    // changes. The premium state that can change is the controller's isPremium, which has a notify
    // signal.
    bool isLockedByPremium() const;
    bool isLootContainerSet() const;
    // Widens the 16-bit id to the int that QML works with, so the result lies between 0 and 65535.
    // Both not-set markers come through unchanged; check isLootContainerSet before treating the
    // number as a real container.
    int lootContainerAppearanceTypeID() const { return m_LootTypeId; }
    bool isObtainContainerSet() const;
    int obtainContainerAppearanceTypeID() const { return m_ObtainTypeId; }
    // Each announces its id, then whether it is set, and only on a change.
    void setLootContainerTypeId(std::uint16_t typeId);
    void setObtainContainerTypeId(std::uint16_t typeId);

signals:
    void isLootContainerSetChanged();
    void lootContainerAppearanceTypeIDChanged();
    void isObtainContainerSetChanged();
    void obtainContainerAppearanceTypeIDChanged();
    // The request signals carry the category, so one controller slot per request can serve all
    // rows. The type is written with its full namespace because moc stores it as text, and a
    // shortened name can fail to match in string-based or queued connections.
    void requestSelectLootContainer(orvan::appearances::EObjectCategory Category);
    void requestClearLootContainer(orvan::appearances::EObjectCategory Category);
    void requestOpenLootContainer(orvan::appearances::EObjectCategory Category);
    void requestSelectObtainContainer(orvan::appearances::EObjectCategory Category);
    void requestClearObtainContainer(orvan::appearances::EObjectCategory Category);
    void requestOpenObtainContainer(orvan::appearances::EObjectCategory Category);

public slots:
    // The click slots take no arguments: QML calls them on the row object, and the row already
    // holds its category.
    void onSelectLootContainerClicked();
    void onClearLootContainerClicked();
    void onOpenLootContainerClicked();
    void onSelectObtainContainerClicked();
    void onClearObtainContainerClicked();
    void onOpenObtainContainerClicked();

private:
    // Const, so a row stays with one category for its whole life; another category needs another
    // row object. This also lets categoryName be a CONSTANT property.
    const appearances::EObjectCategory m_Category;
    std::uint16_t m_LootTypeId = 0;
    std::uint16_t m_ObtainTypeId = 0;
};

class TManageLootContainerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QList<QObject*> lootContainers READ lootContainers CONSTANT)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(QObject* listItems READ listItems CONSTANT)
    Q_PROPERTY(bool useMainBackpackAsFallback READ useMainBackpackAsFallback WRITE setUseMainBackpackAsFallback NOTIFY
                   useMainBackpackAsFallbackChanged)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    // Inline lets this header define the string once for all files that include it. It is built at
    // run time, so static initialisers elsewhere should not depend on it.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ManageLootContainerDialog.qml");

    TManageLootContainerDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                         std::shared_ptr<config::TClientOptions> pClientOptions);
    // Needs a body in the source file: the unique_ptr members point to classes that are only
    // forward-declared here, and deleting them requires the complete types.
    ~TManageLootContainerDialogController() override;

    void createQmlObject() override;
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    void setPremiumTimeStorage(const std::shared_ptr<game::TPremiumTimeStorage>& pStorage);

    bool isPremium() const;
    // Hands out plain pointers without ownership; m_Rows keeps the rows alive. The property is
    // CONSTANT, so the list must be filled before QML first reads it, as rows added later would
    // not be announced.
    QList<QObject*> lootContainers() const { return m_RowObjects; }
    int blackWhiteListType() const;
    QObject* listItems() const;
    // Dereferences without a check, so m_pItemList must be set before this is called. The
    // reference is valid only as long as the controller keeps that object.
    TAppearanceTypeListModelSortFilterProxy& itemList() { return *m_pItemList; }
    bool useMainBackpackAsFallback() const;
    // No field for this flag is declared here, so the value given to the setter is not simply
    // stored beside the other members for the getter to return.
    void setUseMainBackpackAsFallback(bool use);
    QString filterString() const { return m_FilterString; }
    void setFilterString(const QString& filter);

    TMessageDialogController& invalidContainerMessage() { return *m_pInvalidContainerMessage; }
    TMessageDialogController& clearConfirmation() { return *m_pClearConfirmation; }
    // Either flag is enough: loot true and obtain false gives true. The pending category is not
    // consulted, so resetting it alone does not end a selection.
    bool isSelectionPending() const { return m_bLootSelectionPending || m_bObtainSelectionPending; }

signals:
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    void scrollDown();
    void filterStringChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void requestLootBlackWhitelistSwitch(int NewListMode);
    void requestAddItemBlackWhitelist();
    // Takes an int because that is what QML passes. Type ids are 16-bit elsewhere in this header,
    // so meaningful values run from 0 to 65535.
    void removeItemFromList(int AppearanceTypeIDRaw);
    void showItemDetails(int AppearanceTypeIDRaw);
    void onPremiumTimeChanged();
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(orvan::appearances::EObjectCategory Category);
    void onRequestClearLootContainer(orvan::appearances::EObjectCategory Category);
    void onRequestOpenLootContainer(orvan::appearances::EObjectCategory Category);
    void onRequestSelectObtainContainer(orvan::appearances::EObjectCategory Category);
    void onRequestClearObtainContainer(orvan::appearances::EObjectCategory Category);
    void onRequestOpenObtainContainer(orvan::appearances::EObjectCategory Category);

private slots:
    void onClearItemBlackWhitelistConfirmed();
    void onLootBlackWhitelisteChanged();

private:
    // Returned by value, so the caller's copy keeps the list alive while it is in use, even if the
    // session is replaced meanwhile.
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootList() const;
    void refreshItemList();
    void onTargetSelected(const std::shared_ptr<input::IGameAction>& pGameAction);
    void showAgainAfterSelection();
    // One entry point for both kinds of container: the flag tells a loot selection from an obtain
    // selection for the same category.
    void startSelection(appearances::EObjectCategory category, bool loot);

    ::shared::TQtConnectionManager m_ConstructionConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::unique_ptr<TMessageDialogController> m_pInvalidContainerMessage;
    std::unique_ptr<TMessageDialogController> m_pClearConfirmation;
    // Owns the rows. Declared before m_RowObjects, so it is destroyed after it and the plain
    // pointers there do not outlive their targets within this object.
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_Rows;
    // The same rows as QObject pointers, the form the QML property needs. It must be kept in step
    // with m_Rows, since a row removed there would leave a dangling pointer here.
    QList<QObject*> m_RowObjects;
    QString m_FilterString;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<quickloot::TManagedContainerStorage> m_pManagedContainers;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTime;
    // A handle of its own allows this one connection to be cut without touching those held by the
    // connection managers. Destroying or overwriting the handle does not disconnect it in Qt; that
    // takes an explicit disconnect.
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<TAppearanceTypeListModelSortFilterProxy> m_pItemList;
    bool m_bLootSelectionPending = false;
    bool m_bObtainSelectionPending = false;
    // Has meaning only while one of the two flags above is set; None is the resting value.
    appearances::EObjectCategory m_PendingCategory = appearances::EObjectCategory::None;
};

} // namespace orvan::gamewindow
