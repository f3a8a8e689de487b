// The depot search sidebar widget: a searchable list of every object type
// with the counts of the last depot search result, and after a search the
// detail list of where the pieces of one type lie (depot and inbox grids,
// stash entries) with the buttons that retrieve them.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

namespace orvan::config {
// Forward declarations are enough for the shared_ptr parameters and members below. The code that
// creates, destroys or calls these objects needs the full definitions.
class TClientOptions;
}
namespace orvan::container {
class TDepotSearchDetailListStorage;
}
namespace orvan::input {
class TMouseInputToGameActionMapper;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::gamewindow {

class TAppearanceInstanceListModel;
class TAppearanceTypeListModelSortFilterProxy;
class TQmlObjectCategory;
struct TAppearanceTypeFilter;

// QML reads the properties and calls the public slots, and changes travel back through the NOTIFY
// signals. Nine detail list properties share detailListDataChanged, so one emission makes QML
// re-read the flag, name, totals and retrieve permission together, and a change to one of them has
// to emit it. The CONSTANT properties have no signal, so their values must be final before QML
// first binds to them.
class TDepotSearchWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant stashAppearanceTypeListModel READ stashAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant depotAppearanceTypeListModel READ depotAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant inboxAppearanceTypeListModel READ inboxAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showDetailList READ showDetailList NOTIFY detailListDataChanged)
    Q_PROPERTY(QString detailListObjectName READ detailListObjectName NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountDepot READ totalCountDepot NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountStash READ totalCountStash NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountInbox READ totalCountInbox NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountDepotString READ totalCountDepotString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountStashString READ totalCountStashString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountInboxString READ totalCountInboxString NOTIFY detailListDataChanged)
    Q_PROPERTY(bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged)
    Q_PROPERTY(
        int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)
    Q_PROPERTY(
        int indexOfSelectedNPC READ indexOfSelectedNPC WRITE setIndexOfSelectedNPC NOTIFY indexOfSelectedNPCChanged)
    Q_PROPERTY(QStringList availableNPCs READ availableNPCs NOTIFY availableNPCsChanged)

public:
    // Inline static lets the header define the string once for all translation units that include
    // it.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/DepotSearchWidget.qml");
    static constexpr int allCategories = 255;

    TDepotSearchWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                 std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine);
    // Has to be defined where the proxy and instance models are complete types, because the
    // unique_ptr members delete them there. Defaulting it in this header would not compile with
    // the forward declarations alone.
    ~TDepotSearchWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    // Once per frame: the depot and inbox grids' animations and expiry times.
    void updateWithTimestamp(std::int64_t timestamp);

    // Returns the list by value, but the entries are plain pointers, so a caller gets no ownership
    // and must not keep them past the objects' lifetime.
    QList<QObject*> categories() const { return m_Categories; }
    // The four model properties are CONSTANT, so QML keeps the model it read first. New search
    // results have to change the contents of that model, because replacing the object would leave
    // the view on the old one.
    QVariant appearanceTypeListModel() const;
    QVariant stashAppearanceTypeListModel() const;
    QVariant depotAppearanceTypeListModel() const;
    QVariant inboxAppearanceTypeListModel() const;
    // These accessors dereference the owning pointers without a check, so the models must exist
    // from construction on. The references end with the controller.
    TAppearanceTypeListModelSortFilterProxy& searchList() { return *m_pSearchProxy; }
    TAppearanceTypeListModelSortFilterProxy& stashList() { return *m_pStashProxy; }
    TAppearanceInstanceListModel& depotList() { return *m_pDepotModel; }
    bool showDetailList() const;
    QString detailListObjectName() const;
    uint totalCountDepot() const;
    uint totalCountStash() const;
    uint totalCountInbox() const;
    QString totalCountDepotString() const;
    QString totalCountStashString() const;
    QString totalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    bool showLockerOnly() const;
    // QML can read this flag but not write it, whereas the tier flag below also has a setter.
    bool enableTierAndClassificationSelection() const { return m_bTierAndClassificationEnabled; }
    bool enableTierSelection() const { return m_bTierSelectionEnabled; }
    void setEnableTierSelection(bool enabled);
    int indexOfSelectedTier() const { return m_SelectedTierIndex; }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_SelectedClassificationIndex; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;
    // Positions in availableNPCs. It starts at 0 rather than -1, so before the list is filled the
    // index does not yet name an entry.
    int indexOfSelectedNPC() const { return m_SelectedTraderIndex; }
    void setIndexOfSelectedNPC(int index);
    QStringList availableNPCs() const { return m_AvailableTraders; }
    std::uint16_t selectedTypeId() const { return m_SelectedTypeId; }

signals:
    // Notifies for the whole detail list at once. Emit it after all of the values have been
    // updated, otherwise bindings re-read a mixture of old and new ones.
    void detailListDataChanged();
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();
    void indexOfSelectedNPCChanged();
    void availableNPCsChanged();
    // The one signal here that is not a property's NOTIFY: it hands an index to whoever listens
    // and leaves no state to read afterwards.
    void categoryListSelectionRequest(int Index);

public slots:
    void saveWidgetOptions() override;
    // QML passes arguments by position, and the five switches are all plain bools. Reordering them
    // here without changing the QML calls would still run, but would apply the wrong filters.
    void requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Arguments arrive as int, while m_SelectedTypeId holds 16 bits and the selected tier 8. A
    // value has to fit before it is stored: 65536 cast to 16 bits becomes 0.
    void requestItemSelect(int AppearanceId, int UpgradeTier);
    void requestItemChosen(int AppearanceId, int UpgradeTier);
    // The three selection slots take the current name text and switches along with the new index,
    // so one call carries everything that applyFilter needs.
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onNpcFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Button and modifiers cross from QML as raw integers and have to be cast back to the Qt enums
    // before use.
    void onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestSearch();
    void requestRefresh();
    void requestRetrieveFromStash(int TypeID);
    void requestRetrieveFromDepotInbox(int StorageLocation);
    // A slot is identified by location and slot number together, since depot and inbox each have a
    // grid of their own.
    void slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void slotEntered(int StorageLocation, int SlotIDRaw);
    void slotExited(int StorageLocation, int SlotIDRaw);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource);
    void slotTargetSelected(int StorageLocation, int SlotIDRaw);
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onDetailListChanged();

private:
    void updateTierAndClassificationSelection(int category);
    // Const, so it can read the current selections but not change them. It gets neither the name
    // text nor the locker switch; applyFilter receives those two besides the same four switches.
    TAppearanceTypeFilter buildTypeFilter(bool filterByLevel, bool filterByVocation, bool oneHanded,
                                          bool twoHanded) const;
    void applyFilter(const QString& nameFilter, bool filterByLevel, bool filterByVocation, bool oneHanded,
                     bool twoHanded, bool showLockerOnly);
    void setTierAndClassificationEnabled(bool enabled);
    // Gathers the actions that apply to one slot without changing the controller's state.
    std::vector<std::shared_ptr<input::IGameAction>> slotCandidates(int location, int slot) const;
    bool hasUpgradeClassification(std::uint16_t typeId) const;

    // Of the shared services given to the constructor, this is the one this class keeps in a
    // member of its own.
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    // Non-owning pointers for QML. Something else has to keep each object alive for as long as the
    // list contains it.
    QList<QObject*> m_Categories;
    std::shared_ptr<TQmlObjectCategory> m_pAllCategory;
    std::unique_ptr<TAppearanceTypeListModelSortFilterProxy> m_pSearchProxy;
    std::unique_ptr<TAppearanceTypeListModelSortFilterProxy> m_pStashProxy;
    std::unique_ptr<TAppearanceInstanceListModel> m_pDepotModel;
    std::unique_ptr<TAppearanceInstanceListModel> m_pInboxModel;
    std::uint16_t m_SelectedTypeId = 0;
    // Empty means that no tier is selected, which is different from a selected tier 0.
    std::optional<std::uint8_t> m_SelectedTier;
    // Location and slot belong together and both start at -1, so they should be set and cleared as
    // a pair.
    int m_HoveredLocation = -1;
    int m_HoveredSlot = -1;
    bool m_bInCursorRegion = false;
    // The classification and tier indices start at -1, which is no valid position in a
    // QStringList, so check them before using them as a subscript.
    int m_SelectedClassificationIndex = -1;
    int m_SelectedTierIndex = -1;
    int m_SelectedTraderIndex = 0;
    bool m_bTierAndClassificationEnabled = false;
    bool m_bTierSelectionEnabled = false;
    int m_LastCategory = -1;
    QString m_NameFilter;
    QStringList m_AvailableTraders;
    // Declared last, so this reference is released before the models above are destroyed.
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDetailList;
};

} // namespace orvan::gamewindow
