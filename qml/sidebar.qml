import QtQuick 2.15
import "qrc:/qmlcomponents"

// One sidebar (TSidebarController): the panel pane at the top, the widget
// pane below it and the free space under the widgets. The widget pane shares
// the sidebar's height between its widgets: a widget that does not fit makes
// others shrink and, if need be, close, bottom to top. Widgets dragged from
// another sidebar are dropped here while the controller accepts them.
Item {
    id: sidebar

    property QtObject controller: null
    readonly property int sidebarId: controller ? controller.sidebarId : -1
    // The free space below the widgets.
    readonly property int remainingHeight: fillArea.height
    // The space tactics and bound checks run only while true.
    property bool checkBoundsEnabled: true
    // False switches the checks off at once; true on again after 50 ms.
    property bool triggerCheckBoundsEnabled: true
    // A hidden sidebar lays out nothing, so the widgets placed in it meanwhile
    // (the login restores the layout before the game screen shows) have had
    // no share of its height yet: the first bound check once it shows keeps
    // them from the top while they fit whole at their heights and closes the
    // others for lack of room.
    property bool widgetsPlacedWhileHidden: false
    // Until then no widget gives or takes room: the widgets' heights come
    // only as they show.
    readonly property bool sharesRoom: checkBoundsEnabled && !widgetsPlacedWhileHidden

    readonly property int panelPaneHeight: upperPaneWrapper.height
    readonly property int widgetPaneHeight: lowerPaneWrapper.height
    readonly property int contentsHeight: panelPaneHeight + widgetPaneHeight

    width: OrvanStyle.sidebarWidth
    height: parent ? parent.height : implicitHeight

    function onApplyWindowBounds() {
        if (checkBoundsEnabled)
            boundsTimer.restart()
    }
    function applyWindowBoundsNow() {
        if (!checkBoundsEnabled)
            return
        if (widgetsPlacedWhileHidden && visible) {
            widgetsPlacedWhileHidden = false
            lowerPane.closeWidgetsThatDoNotFitWhole(height - panelPaneHeight)
        }
        var out = contentsHeight - height
        if (out > 0)
            lowerPane.tryShrinkTaktikShrinkEachBeforeClose(out)
    }

    onTriggerCheckBoundsEnabledChanged: {
        if (triggerCheckBoundsEnabled) {
            reenableTimer.restart()
        } else {
            reenableTimer.stop()
            checkBoundsEnabled = false
        }
    }
    onCheckBoundsEnabledChanged: onApplyWindowBounds()
    onVisibleChanged: if (visible && widgetsPlacedWhileHidden)
                          onApplyWindowBounds()
    // A sidebar that became shorter than its contents makes room at once.
    onHeightChanged: if (checkBoundsEnabled && contentsHeight > height)
                         lowerPane.tryShrinkTaktikShrinkEachBeforeClose(contentsHeight - height)
    onPanelPaneHeightChanged: onApplyWindowBounds()
    onWidgetPaneHeightChanged: onApplyWindowBounds()

    Timer {
        id: reenableTimer
        objectName: "checkBoundsReenableTimer"
        interval: 50
        onTriggered: sidebar.checkBoundsEnabled = true
    }
    Timer {
        id: boundsTimer
        interval: 1
        onTriggered: sidebar.applyWindowBoundsNow()
    }

    Rectangle {
        anchors.fill: parent
        color: OrvanStyle.sidebarBackgroundColor
    }

    // The fill area lies behind the panes, below the widgets.
    Rectangle {
        id: fillArea
        objectName: "sidebarFillArea"
        y: sidebar.contentsHeight
        width: parent.width
        height: Math.max(0, sidebar.height - sidebar.contentsHeight)
        color: OrvanStyle.sidebarBackgroundColor
        border.color: OrvanStyle.sidebarFrameColor
        border.width: 1
    }

    DropArea {
        objectName: "sidebarDropArea"
        anchors.fill: parent
        keys: [OrvanStyle.dragKeyWidgetSidebar]
        enabled: sidebar.controller ? sidebar.controller.acceptsWidgetDrops : false
        onDropped: {
            if (drop.source && drop.source.requestMoveToSidebar) {
                drop.source.requestMoveToSidebar(sidebar.sidebarId)
                drop.accept()
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "white"
            border.width: 2
            visible: parent.containsDrag
            z: 10
        }
    }

    // The panels, in a frame of 2-pixel borders; without height when no
    // panel shows. It stays visible, so that its panels' own visibility
    // decides.
    Rectangle {
        id: upperPaneWrapper
        objectName: "upperPaneWrapper"
        width: parent.width
        height: upperPane.contentHeight > 0 ? upperPane.contentHeight + 2 * OrvanStyle.sideBarPanelPaneBorderWidth : 0
        color: OrvanStyle.sidebarBackgroundColor
        border.color: OrvanStyle.sidebarFrameColor
        border.width: OrvanStyle.sideBarPanelPaneBorderWidth

        SidebarPane {
            id: upperPane
            objectName: "sidebarUpperPane"
            x: OrvanStyle.sideBarPanelPaneBorderWidth
            y: OrvanStyle.sideBarPanelPaneBorderWidth
            width: parent.width - 2 * x
            height: contentHeight
        }
    }

    Item {
        id: lowerPaneWrapper
        objectName: "lowerPaneWrapper"
        y: sidebar.panelPaneHeight
        width: parent.width
        height: lowerPane.contentHeight

        SidebarPane {
            id: lowerPane
            objectName: "sidebarLowerPane"
            width: parent.width
            height: contentHeight

            // May be negative while a widget is too tall.
            readonly property int remainingHeight: sidebar.height - lowerPaneWrapper.height - sidebar.panelPaneHeight

            onChildAdded: {
                if (child.applyInitialContentHeight === undefined)
                    return
                child.applyInitialContentHeight()
                if (!sidebar.visible) {
                    sidebar.widgetsPlacedWhileHidden = true
                    return
                }
                // The new widget is in the layout already: a negative
                // remainder is what it lacks.
                if (remainingHeight < 0)
                    tryShrinkTaktikShrinkThanCloseBottomToTop(-remainingHeight, child.identifier)
            }

            // From the top, the widgets that fit whole into the room stay;
            // from the first that does not, each is closed.
            function closeWidgetsThatDoNotFitWhole(room) {
                var list = sortedChildren(false)
                var bottom = 0
                for (var i = 0; i < list.length; ++i) {
                    bottom += list[i].height
                    if (bottom > room) {
                        for (var j = i; j < list.length; ++j)
                            list[j].tryClose(0)
                        return
                    }
                }
            }

            // Each function returns the pixels still missing.
            function tryShrinkLowerWidgets(identifier, amount) {
                if (!sidebar.sharesRoom)
                    return amount
                var list = sortedChildren(true)
                for (var i = 0; i < list.length && amount > 0; ++i) {
                    if (list[i].identifier > identifier)
                        amount = list[i].tryShrink(amount)
                }
                return amount
            }
            function tryExpantLowerWidgets(identifier, amount) {
                var list = sortedChildren(true)
                for (var i = 0; i < list.length && amount > 0; ++i) {
                    if (list[i].identifier > identifier)
                        amount = list[i].tryExpandUpwards(amount)
                }
                return amount
            }
            function tryShrinkTaktikShrinkEachBeforeClose(amount) {
                if (!sidebar.sharesRoom)
                    return amount
                var list = sortedChildren(true)
                for (var i = 0; i < list.length && amount > 0; ++i) {
                    amount = list[i].tryShrink(amount)
                    if (amount > 0)
                        amount = list[i].tryClose(amount)
                }
                return amount
            }
            function tryShrinkTaktikShrinkAllBeforeClose(amount, fitMeIdentifier) {
                if (!sidebar.sharesRoom)
                    return amount
                var list = sortedChildren(true)
                for (var i = 0; i < list.length && amount > 0; ++i)
                    amount = list[i].tryShrink(amount)
                for (var j = 0; j < list.length && amount > 0; ++j) {
                    if (list[j].identifier !== fitMeIdentifier)
                        amount = list[j].tryClose(amount)
                }
                return amount
            }
            function tryShrinkTaktikShrinkThanCloseBottomToTop(amount, fitMeIdentifier) {
                if (!sidebar.sharesRoom)
                    return amount
                var list = sortedChildren(true)
                var fitMe = null
                for (var i = 0; i < list.length; ++i) {
                    if (list[i].identifier === fitMeIdentifier)
                        fitMe = list[i]
                }
                var room = fitMe ? fitMe.maxHightFromShrinking() : 0
                if (fitMe && room >= amount)
                    return fitMe.tryShrink(amount)
                amount -= room
                for (var j = 0; j < list.length && amount > 0; ++j) {
                    if (list[j] === fitMe)
                        continue
                    amount = list[j].tryShrink(amount)
                    if (amount > 0)
                        amount = list[j].tryClose(amount)
                }
                // The new widget gives up only what the others left missing.
                var own = room + Math.min(0, amount)
                if (fitMe && own > 0)
                    fitMe.tryShrink(own)
                return Math.max(0, amount)
            }
        }
    }
}
