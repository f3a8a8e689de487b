/*
 * Connects one container's QML item with the game session. Data comes in as a container record, is
 * compared field by field with the members QML reads, and changes are announced together from the
 * event loop, while the objects go to the slot model. Input comes back as slot numbers, for which
 * the session's action provider lists candidate actions; the chosen one leaves through
 * publishGameAction. Paging, moving up and filtering only send requests, and the fields shown
 * change with the next record. A session must be set before slots offer actions, since the
 * candidates come from it.
 */
#include "containerui/containercontroller.h"

#include "container/analysersources.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/gameactiontype.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

namespace orvan::gamewindow {

namespace {

using TRegion = TMouseCursorController::EMouseCursorRegion;

// The container window's context menu, in menu order; 1 is a separator.
const std::vector<qint32>& containerContextMenuTypes()
{
    // Built on the first call and then reused; the reference handed out stays valid until the
    // program ends.
    static const std::vector<qint32> types{9,  11,  242, 3, 4,   26,  27,  28, 12,  20,  21,  1, 29, 22,
                                           23, 144, 271, 1, 246, 255, 256, 1,  267, 264, 265, 1, 153};
    return types;
}

// Returns the earliest match, so the provider's order decides between two actions of the same
// type. The result is a shared pointer of its own, which lets callers pass the temporary list from
// candidatesFor.
input::TGameActionPtr firstCandidateOfType(const std::vector<input::TGameActionPtr>& candidates,
                                           input::EGameActionType type)
{
    for (const auto& pAction : candidates) {
        // The null test comes first, so an empty entry is passed over and the search goes on.
        if (pAction && pAction->hasType(type))
            return pAction;
    }
    return nullptr;
}

} // namespace

// The base class creates the QML item before this body runs, so widgetQuickItem can be asked for
// it here. The session comes later through setGameSession; until then the slot model has no price
// source and clicks do nothing.
TContainerController::TContainerController(container::TContainerID containerId,
                                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowQuickItem, pEngine)
    , m_ContainerId(containerId)
    , m_SlotModel(pClientOptions, 0, false)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
{
    // A single shot with interval 0 fires once control is back in the event loop. A record that
    // changes the caption, the page and the slot count starts the timer three times and still
    // gives one containerPropertyChanged.
    m_ChangeTimer.setSingleShot(true);
    m_ChangeTimer.setInterval(0);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TContainerController::containerPropertyChanged);

    QQuickItem* pItem = widgetQuickItem();
    if (!pItem)
        return;
    // Through this property the QML item can read the Q_PROPERTY values and call the public slots.
    // The cast matters because QVariant stores the static type it is given, and QML works with
    // QObject pointers.
    pItem->setProperty("widgetController", QVariant::fromValue(static_cast<QObject*>(this)));
    // The signals are declared in QML and have no C++ function to point at, so they are connected
    // by signature text. Names and argument types are checked at run time only: after a mismatch
    // Qt prints a warning and the slot stays unconnected.
    const auto link = [&](const char* signal, const char* slot) {
        m_ItemConnections.add(connect(pItem, signal, this, slot));
    };
    link(SIGNAL(slotClicked(int, int, int)), SLOT(onSlotClicked(int, int, int)));
    link(SIGNAL(slotEntered(int)), SLOT(onSlotEntered(int)));
    link(SIGNAL(slotExited(int)), SLOT(onSlotExited(int)));
    link(SIGNAL(nextPageClicked()), SLOT(onNextPageClicked()));
    link(SIGNAL(previousPageClicked()), SLOT(onPreviousPageClicked()));
    link(SIGNAL(slotStartDrag(int, QObject*)), SLOT(onSlotStartDrag(int, QObject*)));
    link(SIGNAL(slotDragDropped(int)), SLOT(onSlotDragDropped(int)));
    link(SIGNAL(slotTargetSelected(int)), SLOT(onSlotTargetSelected(int)));
    link(SIGNAL(searchButtonClicked()), SLOT(onSearchButtonClicked()));
}

TContainerController::~TContainerController()
{
    // A window that goes while the mouse is over it gives its cursor back.
    leaveCursorRegion();
}

// An equal value starts no timer, so a record with unchanged fields does not make QML evaluate its
// bindings again. The member is written at once; a getter called before the timer fires already
// returns the new value.
template <typename T>
void TContainerController::assign(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    m_ChangeTimer.start();
}

// Can be called again with another session, or with null to detach. After null the sidebar options
// are empty too, which turns saving, removing and applying the stored size into calls without
// effect.
void TContainerController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Drop the old session's links before taking the new one.
    m_SessionConnections.disconnectAll();
    // The new price source is set further down and only for a real session, so after null the
    // model is left without one.
    m_SlotModel.releaseSourceStorages();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Follow the sidebar options shared by all containers.
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSidebarOptions = pManager->sidebarOptions();
    // Without a configuration manager there are no options to follow: the window keeps its present
    // size and stores none.
    if (m_pSidebarOptions)
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::optionsForAllContainersChanged, this,
                                         &TContainerController::onWidgetOptionsChanged));
    // The loot values of the objects.
    m_SlotModel.setSourceStorages(makeItemPriceSource(m_pGameSession->getItemPriceStorage()), nullptr);
    // Apply the options once for the new session.
    onWidgetOptionsChanged();
}

// Takes over one record. The order matters in two places: the hover is left while m_bIsUpdatable
// still has its old value, and the cursor is refreshed last, after the state it depends on.
void TContainerController::updateFromContainerInformation(const container::TContainerInformation& information)
{
    // The caption, pages, slot counts and markers as the server sent them.
    assign(m_IndexOfFirstVisibleObject, static_cast<int>(information.m_IndexOfFirstVisibleObject));
    assign(m_TutorialMarkerIds, information.m_TutorialMarkerIds);
    assign(m_Caption, information.m_Caption);
    // assign deduces one type from both arguments, so the record's numbers are cast to the
    // member's type; with two different types the call would not compile.
    assign(m_NumberOfPages, static_cast<uint>(information.m_NumberOfPages));
    assign(m_CurrentPage, static_cast<uint>(information.m_CurrentPage));
    assign(m_NumberOfSlots, static_cast<uint>(information.m_NumberOfSlots));
    assign(m_NumberOfFilledSlots, static_cast<uint>(information.m_NumberOfFilledSlots));
    // The buttons the container allows.
    assign(m_bLevelUpButtonVisible, information.m_HasParent);
    assign(m_bSearchButtonVisible, information.m_IsDepotSearchAvailable);
    assign(m_bConfigButtonVisible, information.m_HasViewFilterOptions);
    // Leave the hovered slot before updatability changes.
    if (m_bIsUpdatable != information.m_IsUpdatable && m_HoveredSlot != emptyAreaSlot)
        onSlotExited(m_HoveredSlot);
    // If a slot was hovered and the value differs, the hover has been reset by now and the cursor
    // update at the end returns early. The next slotEntered enters the region that fits the new
    // value.
    assign(m_bIsUpdatable, information.m_IsUpdatable);
    assign(m_bHasPossiblyMorePages, information.m_HasPossiblyMorePages);
    // The icon changes only with its object.
    if (information.m_pContainerObject != m_pContainerIcon) {
        // The comparison is by pointer. m_IconInfo has to be filled before the signal, because the
        // icon getters read from it, and the signal goes out directly instead of through the
        // timer.
        m_pContainerIcon = information.m_pContainerObject;
        container::TContainerSlotData iconData;
        iconData.m_pObject = m_pContainerIcon;
        m_IconInfo.setSlotData(iconData);
        emit containerIconChanged();
    }
    // The minimum is the container's slot count, not the number of objects sent: with 20 slots and
    // 3 objects the model is asked for at least 20 rows.
    m_SlotModel.setMinimumRowCount(static_cast<int>(information.m_NumberOfSlots));
    m_SlotModel.setItems(information.m_Objects);
    // A newly opened container starts at the top.
    if (information.m_IsNew)
        resetScrollView();
    // A mouse at rest sends no new slotEntered, although the object under it may have changed with
    // this record, so the cursor is worked out again for the hovered slot.
    updateMouseCursorForCurrentSlot();
}

// Asks the storage at the time of the call instead of a value kept from the last record. A missing
// session, storage or container gives false.
bool TContainerController::hasViewFilterOptions() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    const auto pContainer = pStorage ? pStorage->getContainer(m_ContainerId) : nullptr;
    return pContainer && pContainer->hasViewFilterOptions();
}

QList<int> TContainerController::tutorialMarkerIDsForQml() const
{
    return m_TutorialMarkerIds;
}

// Hovering, clicking, dragging and target selection share this lookup, so the cursor and the click
// choose from the same list. Without a session or provider the list is empty. The slot number is
// passed on as QML sent it, without toSlotIndex.
std::vector<input::TGameActionPtr> TContainerController::candidatesFor(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider)
        return {};
    return pProvider->getContainerSlotGameActions(m_ContainerId, slot);
}

void TContainerController::resetScrollView()
{
    // The function lives in the QML item and is called by name, so renaming it there would show
    // only at run time.
    if (QQuickItem* pItem = widgetQuickItem())
        QMetaObject::invokeMethod(pItem, "resetScrollView");
}

// Keeps enter and exit calls paired. If the region was entered as CONTAINER and the container has
// since become not updatable, entering again first exits CONTAINER and then enters
// CONTAINER_NO_DROP. Without a cursor controller the flag stays unset, so there is nothing to
// leave later.
void TContainerController::enterCursorRegion()
{
    const auto pCursor = TMouseCursorController::instance();
    if (!pCursor)
        return;
    if (m_bInCursorRegion)
        pCursor->onExitRegion(m_bRegionWasUpdatable ? TRegion::CONTAINER : TRegion::CONTAINER_NO_DROP);
    // Has to follow the exit above, which still needs the value the region was entered with.
    m_bRegionWasUpdatable = m_bIsUpdatable;
    m_bInCursorRegion = true;
    pCursor->onEnterRegion(m_bIsUpdatable ? TRegion::CONTAINER : TRegion::CONTAINER_NO_DROP);
}

void TContainerController::leaveCursorRegion()
{
    // Makes a second call harmless, as when the mouse has already left the slot and the destructor
    // calls this again.
    if (!m_bInCursorRegion)
        return;
    m_bInCursorRegion = false;
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(m_bRegionWasUpdatable ? TRegion::CONTAINER : TRegion::CONTAINER_NO_DROP);
}

// For emptyAreaSlot the region is entered as well, but updateMouseCursorForCurrentSlot returns
// before it looks up any action.
void TContainerController::onSlotEntered(int SlotIDRaw)
{
    // An exception must not travel out of a slot into Qt's signal delivery, which does not support
    // that. So the handlers that look up or build actions catch it here and log the slot and
    // container.
    try {
        // The hovered slot and the region are set first, because the cursor update reads both and
        // returns when either is missing.
        m_HoveredSlot = SlotIDRaw;
        enterCursorRegion();
        updateMouseCursorForCurrentSlot();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "Entering slot" << SlotIDRaw << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    if (m_HoveredSlot == SlotIDRaw)
        m_HoveredSlot = emptyAreaSlot;
    leaveCursorRegion();
}

// Shows what a left click on the hovered slot would do now. It may be called at any time: with no
// hovered slot, session or entered region it does nothing.
void TContainerController::updateMouseCursorForCurrentSlot()
{
    try {
        if (m_HoveredSlot == emptyAreaSlot || !m_pGameSession || !m_bInCursorRegion)
            return;
        const auto pCursor = TMouseCursorController::instance();
        if (!pCursor)
            return;
        const auto candidates = candidatesFor(m_HoveredSlot);
        // queryKeyboardModifiers asks for the keys held at this moment, not those of the last
        // event Qt handled, so a key pressed while the mouse rests is taken into account.
        const input::TGameActionPtr pAction =
            m_pMouseMapper && !candidates.empty()
                ? m_pMouseMapper->gameActionFor(input::EMouseInputArea::OBJECT_SLOT, Qt::LeftButton,
                                                static_cast<int>(QGuiApplication::queryKeyboardModifiers()), candidates)
                : nullptr;
        // The region is named as it was entered, whatever m_bIsUpdatable says now. With no
        // matching action the shape is set to DEFAULT, which replaces the one left by the slot
        // hovered before.
        pCursor->setRegionCursor(m_bRegionWasUpdatable ? TRegion::CONTAINER : TRegion::CONTAINER_NO_DROP,
                                 pAction ? TMouseCursorController::cursorShapeForGameAction(pAction)
                                         : TMouseCursorController::EMouseCursorKind::DEFAULT);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The cursor over container" << m_ContainerId << "failed:" << e.what();
    }
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    try {
        if (!m_pGameSession || !m_pMouseMapper)
            return;
        const auto candidates = candidatesFor(SlotIDRaw);
        // The area is the one the hover cursor uses, but button and modifiers are those QML sent
        // with the click. The window carries out nothing itself; the chosen action leaves through
        // the callback.
        actOnMouseClick(*m_pMouseMapper, input::EMouseInputArea::OBJECT_SLOT, MouseButtonRaw, KeyboardModifiersRaw,
                        candidates, containerContextMenuTypes(),
                        [this](input::TGameActionPtr pAction) { emit publishGameAction(pAction); });
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "A click on slot" << SlotIDRaw << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    try {
        if (!m_pGameSession)
            return;
        const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(
            firstCandidateOfType(candidatesFor(SlotIDRaw), input::EGameActionType::MoveObject));
        // Null covers both cases: the slot offers no MoveObject action, or the action found is not
        // a TGameActionMoveObject. Either way no drag starts.
        if (!pMove)
            return;
        // The drag controller is looked up in the engine's root context and not kept per window,
        // so the container that takes the drop can find the drag started here.
        TDragAndDropController* pDragAndDrop =
            qmlEngine() ? TDragAndDropController::fromQmlContext(qmlEngine()->rootContext()) : nullptr;
        if (pDragAndDrop)
            pDragAndDrop->startDrag(pSource, pMove);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "A drag from slot" << SlotIDRaw << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

// Completes a dragged move with its destination. A drop on the empty area, -1, gives slot 255; a
// drop on 3 gives what toSlotIndex returns for 3, or plain 3 when there is no storage.
void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    try {
        TDragAndDropController* pDragAndDrop =
            qmlEngine() ? TDragAndDropController::fromQmlContext(qmlEngine()->rootContext()) : nullptr;
        if (!pDragAndDrop)
            return;
        const Qt::KeyboardModifiers modifiers = pDragAndDrop->dropModifiers();
        const std::shared_ptr<input::TGameActionMoveObject> pMove = pDragAndDrop->takeDragData();
        // Without a move to finish the drop is ignored, and no destination is worked out.
        if (!pMove)
            return;
        std::uint32_t slot = anySlot;
        if (SlotIDRaw != emptyAreaSlot) {
            const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
            slot = pStorage ? pStorage->toSlotIndex(m_ContainerId, static_cast<std::uint32_t>(SlotIDRaw))
                            : static_cast<std::uint32_t>(SlotIDRaw);
        }
        pMove->setDestinationLocation(std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            m_ContainerId, static_cast<qint32>(slot)));
        // Without client options the drop counts as move all, the same as when the option is on.
        const bool moveAll = !m_pClientOptions ||
                             m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll);
        emit publishGameAction(applyStackModifiersToMoveAction(pMove, modifiers, moveAll));
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "A drop on slot" << SlotIDRaw << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    try {
        if (!m_pGameSession)
            return;
        if (const auto pAction = firstCandidateOfType(candidatesFor(SlotIDRaw), input::EGameActionType::TargetSelected))
            emit publishGameAction(pAction);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "A target selection on slot" << SlotIDRaw << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

// Only asks for the page. m_CurrentPage keeps its value until the next record, so the number shown
// stays in step with the objects shown.
void TContainerController::onNextPageClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
        pHandler->requestNextPageForContainer(m_ContainerId);
}

void TContainerController::onPreviousPageClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
        pHandler->requestPreviousPageForContainer(m_ContainerId);
}

void TContainerController::onLevelUpClicked()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr)
        pHandler->requestUpContainer(m_ContainerId);
}

// Does not wait for an answer: the request, the hiding and widgetClosed follow in one call.
// Without a session it returns at once and the window stays open.
void TContainerController::onRequestClose()
{
    if (!m_pGameSession)
        return;
    // The stored size goes first, so that a reopened container starts anew.
    removeThisContainersOptions();
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
        pHandler->requestCloseContainer(m_ContainerId);
    hideWidget();
    emit widgetClosed();
}

void TContainerController::onSearchButtonClicked()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::toNumber(input::EGameActionType::RequestDepotSearch)));
}

void TContainerController::onShowConfigurationMenu()
{
    try {
        const auto pMenu = globalContextMenu();
        if (!pMenu || !m_pGameSession)
            return;
        // Refill the menu from scratch.
        pMenu->clearEntries();
        emit pMenu->entriesChanged();
        // One checkable entry per filter, the selected one checked.
        const auto pStorage = m_pGameSession->getContainerStorage();
        // 0 is also the number of the "all" entry, so without a storage that entry is the checked
        // one.
        const std::uint32_t selected = pStorage ? pStorage->getSelectedViewFilter(m_ContainerId) : 0;
        const auto addFilterEntry = [&](const QString& text, std::uint32_t filter) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(text, QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(selected == filter);
            // The filter is captured by value, because the entry is triggered after this function
            // has returned. With this window as context object, Qt drops the connection when the
            // window is destroyed.
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, filter] { selectViewFilter(filter); });
        };
        addFilterEntry(qtTrId("inventory_store_inbox_filtername_all"), 0);
        // The server's filters by name, "others" last.
        const auto pContainer = pStorage ? pStorage->getContainer(m_ContainerId) : nullptr;
        const auto pOptions =
            pContainer && pContainer->hasViewFilterOptions() ? pContainer->getViewFilterOptions() : nullptr;
        // Without filter options the menu still opens, with "all" as its single entry.
        if (pOptions) {
            // The raw UTF-8 name is the sort key and becomes a QString only for display. Comparing
            // bytes puts ASCII capitals first: "Zinc" comes before "amber", since Z is 90 and a is
            // 97. Equal names keep the order of the options.
            std::vector<std::pair<QByteArray, std::uint32_t>> sorted;
            bool hasOthers = false;
            for (const auto& [filter, name] : *pOptions) {
                // Filter 255 is kept out of the sort so that it can close the menu; its entry
                // shows the translated text instead of the name received.
                if (filter == anySlot)
                    hasOthers = true;
                else
                    sorted.emplace_back(name, filter);
            }
            // Byte-wise, as the server sends them.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [name, filter] : sorted)
                addFilterEntry(QString::fromUtf8(name), filter);
            if (hasOthers)
                addFilterEntry(qtTrId("inventory_store_inbox_filtername_others"), anySlot);
        }
        pMenu->showMenu();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The filter menu of container" << m_ContainerId << "failed:" << e.what();
    }
}

// The choice is stored before the update is requested, so that the new filter is already in the
// storage when the answer comes. The next menu reads it back to set the check mark.
void TContainerController::selectViewFilter(std::uint32_t filter)
{
    try {
        if (!m_pGameSession)
            return;
        if (const auto pStorage = m_pGameSession->getContainerStorage())
            pStorage->setSelectedViewFilter(m_ContainerId, filter);
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
            pHandler->requestUpdateContainer(m_ContainerId);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController)
            << "Choosing filter" << filter << "of container" << m_ContainerId << "failed:" << e.what();
    }
}

void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // The options hold the sizes of all containers and are written back as a whole. So they are
    // copied first and changed at this id only; writing a map with just this entry would lose the
    // others.
    config::TContainersOptions options = m_pSidebarOptions->getOptionsForAllContainers();
    options[m_ContainerId] = config::TWidgetOptions{maximizedContentHeight(), isMaximized()};
    m_pSidebarOptions->setOptionsForAllContainers(options);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TContainersOptions options = m_pSidebarOptions->getOptionsForAllContainers();
    // Erasing an id that is not stored does nothing, so a window whose size was never saved can be
    // closed the same way.
    options.erase(m_ContainerId);
    m_pSidebarOptions->setOptionsForAllContainers(options);
}

// Runs when a session is set and whenever the shared options change, whichever container caused
// it, so only the entry of this id is looked up. Without an entry the present size stays.
void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const auto& options = m_pSidebarOptions->getOptionsForAllContainers();
    const auto it = options.find(m_ContainerId);
    if (it != options.end())
        setMaximizedWithInitialContentHeight(it->second.contentHeight, it->second.contentMaximized);
}

} // namespace orvan::gamewindow
