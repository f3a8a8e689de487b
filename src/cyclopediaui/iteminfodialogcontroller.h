// The cyclopedia's item tab: browse the object types by market category or
// by name, pick one, and see the server's inspection text, the NPCs that buy
// and sell it, its market and loot values; the player picks the price that
// counts, sets a sale value of his own (premium only), tracks the item's
// drops and puts it on the quick-loot list.
#pragma once

#include "game/gameprotocolmessagehandler.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace orvan::appearances {
// Forward declarations are enough here because the header only holds these types in shared
// pointers or names them by reference. Calling anything on them needs the full headers in the
// implementation file.
class TAppearancesManager;
class TAppearanceType;
} // namespace orvan::appearances
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TAppearanceTypeListModelSortFilterProxy;
// Incomplete at this point, so the compiler does not yet know that it converts to QObject*; that
// is why inspectData() is only declared below, not defined inline like its neighbours.
class TInspectObjectQMLData;
struct TAppearanceTypeFilter;

// The QML view reads state through the properties and hands user input back through the public
// slots. Every property that is not CONSTANT is refreshed only by its NOTIFY signal, so changing a
// member behind one without emitting that signal leaves the view showing the old value.
class TItemInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ lootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(
        bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    static constexpr int minimumInspectDelayMs = 100;
    static constexpr int inspectRequestSpacingMs = 500;
    // Differs from the -1 that m_LastSelectedCategory starts with, so the two values stay
    // distinguishable.
    static constexpr int allCategories = 255;

    TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                              std::shared_ptr<config::TClientOptions> pOptions, QObject* pParent = nullptr);
    // Must be defined where TAppearanceTypeListModelSortFilterProxy is complete, because
    // destroying the unique_ptr member deletes it; a defaulted destructor in this header would not
    // compile for users that see only the forward declaration.
    ~TItemInfoDialogController() override;

    // The session is not a constructor argument, so m_pSession starts out empty and code that can
    // run before this call has to cope with that. The same goes for the premium time storage set
    // below.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime);
    // Counterpart of restoreContext(): the tab's state leaves as a value here and comes back in
    // through that slot.
    TCyclopediaDialogContext captureContext() const override;
    // Restricts the list to the type and selects it.
    void showItem(std::uint16_t typeId);

    // Exposed as CONSTANT, without a change signal, so the list has to be complete before the view
    // first reads it; later additions would not reach existing bindings.
    QList<QObject*> categories() const { return m_Categories; }
    QVariant appearanceTypeListModel() const;
    // Dereferences without a check, so it may be called only while m_pItemList holds an object.
    // The reference must not outlive the controller, which owns the proxy.
    TAppearanceTypeListModelSortFilterProxy& itemList() const { return *m_pItemList; }
    int primaryLootValueSource() const { return m_PrimaryLootValueSource; }
    // Type id 0 is reserved for "nothing selected": with m_SelectedType at 0 this is false, with
    // 3031 it is true. An object type with id 0 therefore could not be shown as selected.
    bool hasItemSelected() const { return m_SelectedType != 0; }
    std::uint16_t selectedType() const { return m_SelectedType; }
    bool isPremium() const;
    QObject* inspectData() const;
    // Shares npcDataChanged with npcBuyData(), so both lists should be filled before the signal
    // goes out; otherwise the view may pair new sell lines with old buy lines.
    QStringList npcSellData() const { return m_NpcSellLines; }
    QStringList npcBuyData() const { return m_NpcBuyLines; }
    // This string, the market value, the loot value and its background all hang on
    // lootValueChanged, so one emission makes the view read all four again.
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    QString lootValueBackgroundUrlSource() const;
    bool isTracked() const;
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    int blackWhiteListType() const;
    bool enableTierAndClassificationSelection() const { return m_ClassificationSelectionEnabled; }
    int indexOfSelectedClassification() const { return m_SelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableClassifications() const;
    // The running timer itself is the pending flag; stopping it clears the pending state, and no
    // separate bool has to be kept in step.
    bool inspectRequestPending() const { return m_InspectTimer.isActive(); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    void npcDataChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    void disconnectFromControllerRequest();
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked, bool VocationFilterButtonShouldBeChecked,
                                    bool OneHandFilterButtonShouldBeChecked, bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(QString SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons);
    // The view passes an int, while the selection is stored in 16 bits. Only ids from 1 to 65535
    // can name an item: 65536 narrowed to std::uint16_t becomes 0, the value for no selection.
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    void requestCustomSaleValue(QString CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    void requestItemTracking(bool TrackItem);
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);

private slots:
    // The parameter types are spelled with their full namespaces because Qt's meta-object compiler
    // records signatures as text, and string-based connections match on that text.
    void onInspectObjectDataReceived(std::vector<orvan::game::TInspectObjectData> InspectObjectList,
                                     orvan::game::EInspectionListWindow ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    void selectItem(std::uint16_t typeId);
    void resetSelection();
    void setSelectedType(std::uint16_t typeId);
    // The pointer kept here is raw, so the member does not free its object on destruction.
    // Replacing it must also be followed by inspectDataChanged, or the view keeps the former
    // pointer.
    void replaceInspectData(TInspectObjectQMLData* pData);
    void buildNpcLines(const appearances::TAppearanceType& type);
    void setClassificationSelection(bool enabled);
    // Takes only the four button states. Anything else the filter needs, such as name, category or
    // classification, has to come from the members, so those must be updated before the call.
    TAppearanceTypeFilter buildFilter(bool level, bool vocation, bool oneHand, bool twoHand) const;
    void giveItemListItsSources();
    void readPrimaryLootValueSource();
    void sendPartyHuntPriceUpdate();
    bool hasLoadedConfiguration() const;
    qint64 nowMs() const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::unique_ptr<TAppearanceTypeListModelSortFilterProxy> m_pItemList;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    // Members are destroyed in reverse order, so the connection manager declared next goes before
    // this storage, the session, the item list and the options. Moving it above them would reverse
    // that.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTime;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_InspectTimer;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Has the same 64-bit type as nowMs(), so the two can be subtracted without narrowing.
    qint64 m_LastInspectRequestMs = 0;
    // Holds plain pointers; clearing or destroying the list does not delete the objects in it.
    QList<QObject*> m_Categories;
    std::uint16_t m_SelectedType = 0;
    int m_PrimaryLootValueSource = 0;
    TInspectObjectQMLData* m_pInspectData = nullptr;
    QStringList m_NpcSellLines;
    QStringList m_NpcBuyLines;
    bool m_ClassificationSelectionEnabled = false;
    // -1 means that no classification is chosen, since valid positions in
    // availableClassifications() start at 0.
    int m_SelectedClassification = -1;
    int m_LastSelectedCategory = -1;
    QString m_NameFilter;
};

} // namespace orvan::gamewindow
