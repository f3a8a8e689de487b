// One container window: a sidebar widget with the slots of one open
// container, paging through large containers, turning clicks, hovering,
// drags, drops and target selections on its slots into game actions. The
// container storage controller creates it, feeds it the render provider's
// record and drops it when the container closes.
#pragma once

#include "container/appearancelistmodels.h"
#include "container/containerslotqmlinformation.h"
#include "container/containerstorage.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "input/gameaction.h"
#include "input/tutorialmarkerid.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::container {
// Declaring the name is enough here, because this header takes the record by reference only; the
// source file includes the full type.
struct TContainerInformation;
}
namespace orvan::input {
class TMouseInputToGameActionMapper;
}

namespace orvan::gamewindow {

// QML reads the state through the properties and sends input through the slots. The properties
// follow two signals: containerPropertyChanged comes later from the event loop,
// containerIconChanged directly during the update. The model, the icon data and the timer are
// members, so they end with the controller.
class TContainerController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    using TQmlInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    // CONSTANT holds because the model is a member and its address stays the same for the
    // controller's life; what changes is the content of its rows.
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int indexOfFirstVisibleObject READ indexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QList<int> tutorialMarkerIDs READ tutorialMarkerIDsForQml NOTIFY containerPropertyChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages READ numberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage READ currentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots READ numberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfFilledContainerSlots READ numberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible READ levelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool configButtonVisible READ configButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages READ hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasViewFilterOptions READ hasViewFilterOptions NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY containerIconChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   containerIconChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY containerIconChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY containerIconChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/container.qml");
    // The empty area of the grid, from QML, and the slot a drop there targets.
    static constexpr int emptyAreaSlot = -1;
    // Has a second use as the number of the "others" filter in the filter menu, so changing it
    // affects both drops and filters.
    static constexpr std::uint32_t anySlot = 255;

    // Throws std::runtime_error when the item cannot be created.
    TContainerController(container::TContainerID containerId,
                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                         std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
                         QQmlEngine* pEngine);
    ~TContainerController() override;

    container::TContainerID containerId() const { return m_ContainerId; }

    // Null is allowed and detaches the window from the old session.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    void updateFromContainerInformation(const container::TContainerInformation& information);
    // Public so that the cursor can also be refreshed without a mouse move, for example after a
    // change of the keys held.
    void updateMouseCursorForCurrentSlot();
    TAppearanceInstanceListModel& slotModel() { return m_SlotModel; }

    QVariant appearanceTypeListModel() const
    {
        // The getter is const, as property readers usually are, but QML needs a non-const QObject
        // pointer, hence the const_cast. The variant holds a plain pointer and does not keep the
        // model alive.
        return QVariant::fromValue(static_cast<QObject*>(const_cast<TAppearanceInstanceListModel*>(&m_SlotModel)));
    }
    int indexOfFirstVisibleObject() const { return m_IndexOfFirstVisibleObject; }
    const QList<tutorial::TTutorialMarkerID>& tutorialMarkerIDs() const { return m_TutorialMarkerIds; }
    QString caption() const { return m_Caption; }
    uint numberOfPages() const { return m_NumberOfPages; }
    uint currentPage() const { return m_CurrentPage; }
    uint numberOfContainerSlots() const { return m_NumberOfSlots; }
    uint numberOfFilledContainerSlots() const { return m_NumberOfFilledSlots; }
    bool levelUpButtonVisible() const { return m_bLevelUpButtonVisible; }
    bool searchButtonVisible() const { return m_bSearchButtonVisible; }
    bool configButtonVisible() const { return m_bConfigButtonVisible; }
    bool isUpdatable() const { return m_bIsUpdatable; }
    bool hasPossiblyMorePages() const { return m_bHasPossiblyMorePages; }
    // Unlike the inline getters around it, this asks the session's storage on each call, so it is
    // false while no session is set.
    bool hasViewFilterOptions() const;
    uint objectID() const { return m_IconInfo.objectID(); }
    uint objectCount() const { return m_IconInfo.objectCount(); }
    TQmlInfo::ELiquidType liquidType() const { return m_IconInfo.liquidType(); }
    TQmlInfo::EHookDirection hookDirection() const { return m_IconInfo.hookDirection(); }
    uint decoItemObjectID() const { return m_IconInfo.decoItemObjectID(); }
    int hoveredSlot() const { return m_HoveredSlot; }

signals:
    // Sent from the zero timer after one or more fields changed, so a receiver sees the complete
    // new state and not one in the middle of an update.
    void containerPropertyChanged();
    void containerIconChanged();

public slots:
    // Needs the sidebar options of a session; without them the size is not stored.
    void saveWidgetOptions() override;
    void removeThisContainersOptions();
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    // The slot numbers in these handlers are those of the QML grid, with -1 for its empty area.
    // Only the drop handler translates them with toSlotIndex, for the destination of the move.
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();

private:
    QList<int> tutorialMarkerIDsForQml() const;
    std::vector<input::TGameActionPtr> candidatesFor(int slot) const;
    void resetScrollView();
    void selectViewFilter(std::uint32_t filter);
    void enterCursorRegion();
    void leaveCursorRegion();
    // The template is defined in the source file, so it can be used only there; a call from
    // another file would fail to link.
    template <typename T>
    void assign(T& member, const T& value);

    // The key under which this window finds its container in the storage, its actions, its
    // requests and its stored size. It is set in the constructor and not changed afterwards.
    container::TContainerID m_ContainerId;
    ::shared::TQtConnectionManager m_ItemConnections;
    // Has to stay declared before m_pClientOptions. Members are initialised in declaration order,
    // and the constructor hands the options to the model before moving the pointer into its own
    // member; the other way round the model would get an empty pointer.
    TAppearanceInstanceListModel m_SlotModel;
    // Started by assign, and a further start before it fires only restarts it. As a member it
    // stops when the window is destroyed, so no late signal follows.
    QTimer m_ChangeTimer;
    int m_IndexOfFirstVisibleObject = 0;
    QList<tutorial::TTutorialMarkerID> m_TutorialMarkerIds;
    QString m_Caption;
    uint m_NumberOfPages = 0;
    uint m_CurrentPage = 0;
    uint m_NumberOfSlots = 0;
    uint m_NumberOfFilledSlots = 0;
    bool m_bLevelUpButtonVisible = false;
    bool m_bSearchButtonVisible = false;
    bool m_bConfigButtonVisible = false;
    bool m_bIsUpdatable = false;
    bool m_bHasPossiblyMorePages = false;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Kept for comparison with the next record's object; the values QML shows come from
    // m_IconInfo, which is filled from it.
    container::TObjectPointer m_pContainerIcon;
    container::TContainerSlotQmlInformation m_IconInfo;
    // The same value as emptyAreaSlot, so "no slot hovered" and "over the empty area" are one
    // state; m_bInCursorRegion tells whether the mouse is over the window's region at all.
    int m_HoveredSlot = -1;
    // The cursor region this window entered, kept so that leaving it matches
    // even after isUpdatable changed.
    bool m_bInCursorRegion = false;
    bool m_bRegionWasUpdatable = false;
};

} // namespace orvan::gamewindow
