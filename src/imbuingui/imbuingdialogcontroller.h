// The imbuing dialog: the server opens it for one item at a station; it shows
// the item's three slot buttons and, for the selected slot, either the
// imbuement that can be applied (choosers, materials, chance, price, charm)
// or the one the slot carries (time left, clearing price). Imbuing and
// clearing are confirmed first; the server's results are shown as they come.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "imbuing/imbuingrecords.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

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

namespace orvan::imbuing {
// Only named here, so code that deletes these objects or converts their pointers to QObject* has
// to include the full definitions first.
class TQmlImbuementSlots;
class TQmlImbuementData;
class TQmlExistingImbuement;
} // namespace orvan::imbuing

namespace orvan::gamewindow {

class TMessageDialogController;

// Item, slots, current and existing imbuement share the signal imbuingQmlDataChanged, so one emit
// makes the page read them again together. The choosers, the premium state and the gold balance
// have signals of their own and can be renewed without that. The QObject pointers handed out stay
// owned by this class, because QML does not take over objects it reads through a property.
class TImbuingDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint imbuedItemObjectID READ imbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectCount READ imbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectUpgradeTier READ imbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType READ
                   imbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection READ
                   imbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject*> imbuementSlots READ imbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ imbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ imbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject* currentImbuementData READ currentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject* existingImbuement READ existingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    // The player's bank and carried gold, which the prices are compared with.
    Q_PROPERTY(qlonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)

public:
    // Being inline, the string can be defined in the header and still exist once in the whole
    // program.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ImbuingDialog.qml");

    TImbuingDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                             std::shared_ptr<config::TClientOptions> pClientOptions,
                             std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    // Must be defined where the message dialog and QML object types are complete: the unique_ptr
    // members delete them, and a forward declaration is not enough for that. A defaulted
    // destructor in this header would not compile for files that include nothing more.
    ~TImbuingDialogController() override;

    void close() override;
    void createQmlObject() override;

    void onGameSessionChanged(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    uint imbuedItemObjectID() const;
    uint imbuedItemObjectCount() const;
    uint imbuedItemObjectUpgradeTier() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection() const;
    // Hands out a copy of the list, but the pointers in it are the same ones m_SlotObjects owns.
    // They are good only until those objects are replaced.
    QList<QObject*> imbuementSlots() const { return m_SlotObjectsForQml; }
    QStringList imbuementCategories() const { return m_Categories; }
    QStringList imbuementNamesForCategory() const;
    QObject* currentImbuementData() const;
    QObject* existingImbuement() const;
    bool isPremium() const;
    // Its property is CONSTANT, so a binding gets no signal to read it again once the page is up.
    bool clientSettingSmoothFiltering() const;
    // 64 bits wide, as a balance can pass 2,147,483,647, the largest value an int property holds.
    qlonglong totalGoldBalance() const;

    // For tests: the three message dialogs.
    TMessageDialogController& resultDialog() const { return *m_pResultDialog; }
    // This and its two neighbours dereference a unique_ptr without a check, so the dialogs must
    // exist whenever they are called. The reference must not outlive this controller.
    TMessageDialogController& imbueConfirmationDialog() const { return *m_pImbueDialog; }
    TMessageDialogController& clearConfirmationDialog() const { return *m_pClearDialog; }
    std::uint8_t selectedSlotIndex() const { return m_SelectedSlot; }

signals:
    void imbuingQmlDataChanged();
    // Covers both the category list and the names within a category, so a change to either makes
    // the page read both.
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    void goldBalanceChanged();

public slots:
    void showDialog();
    void closeDialog();
    // The slot that follows a confirmation, onImbueSlotConfirmed, takes no argument, so the charm
    // choice given here has to be kept in a member while the question is open.
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    // The page passes a full uint, while m_SelectedSlot has 8 bits. Converted without a range
    // check, 256 would become slot 0.
    void requestSelectImbuementSlot(uint Slot);
    // Signed, so that the -1 a QML chooser reports when nothing is selected arrives as a negative
    // number and not as a huge index.
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

private slots:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(QString ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    // Closes the dialog and resets it; with tellServer the server hears of
    // it. The server's close of a closed dialog is not answered.
    void closeAndReset(bool tellServer);

    void refresh();
    void updateItemAndSlots();
    void showEmptySlot();
    void showExistingImbuement(const imbuing::TImbuementSlotInfo& slot);
    void updateComboBoxes();
    void buildImbuementQmlData();
    void releaseImbuementObjects();
    // An argument left out arrives as an invalid QVariant, which differs from an empty string or a
    // 0 that was passed on purpose; isValid() tells them apart.
    void callPage(const char* function, const QVariant& first = {}, const QVariant& second = {});

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<TMessageDialogController> m_pResultDialog;
    std::unique_ptr<TMessageDialogController> m_pImbueDialog;
    std::unique_ptr<TMessageDialogController> m_pClearDialog;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // Held by pointer because a QObject can be neither copied nor moved. The addresses therefore
    // stay the same even when the vector grows.
    std::vector<std::unique_ptr<imbuing::TQmlImbuementSlots>> m_SlotObjects;
    // The same objects as plain pointers, in the form the page's property needs. It owns nothing,
    // so it has to be renewed together with m_SlotObjects, or the page would be given pointers to
    // deleted objects.
    QList<QObject*> m_SlotObjectsForQml;
    QStringList m_Categories;
    // Also owns the material objects, through the destructor of TQmlImbuementData. Replacing or
    // resetting it makes each material pointer the page has read from it invalid at once.
    std::unique_ptr<imbuing::TQmlImbuementData> m_pCurrentImbuementData;
    std::unique_ptr<imbuing::TQmlExistingImbuement> m_pExistingImbuement;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pItemInstance;
    std::uint8_t m_SelectedSlot = 0;
    std::vector<imbuing::TImbuementInfo> m_CategoryImbuements;
    // A copy, not a pointer into m_CategoryImbuements, so it stays valid when that vector is
    // refilled. Empty means that nothing is selected.
    std::optional<imbuing::TImbuementInfo> m_Selection;
    // Holds its own copy of the slot's record. The empty state is distinct from a record whose
    // numbers are all 0.
    std::optional<imbuing::TImbuementSlotInfo> m_ExistingSlot;
    bool m_bUseProtectionCharm = false;
};

} // namespace orvan::gamewindow
