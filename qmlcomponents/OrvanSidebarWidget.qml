import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The root of every sidebar widget's QML. It draws the frame and header,
// keeps the height within the limits the widget sets, lets the player
// resize, minimise, maximise, reorder and drag the widget to another
// sidebar, and shares the sidebar's height with the widget pane. Its
// controller (TSidebarWidgetControllerBase) sets "widgetController".
MouseArea {
    id: widget

    property QtObject widgetController: null
    property string caption: "Sidebar Element"
    property bool highlightCaption: false
    property bool showHighlightFlash: true
    property url picSource: ""
    property int iconTypeid: 0
    property int iconCumulativeCount: 0
    property int iconLiquidType: 0
    property int iconHookDirection: 0
    property int iconDecoItemObjectID: 0
    property bool levelUpButtonVisible: false
    property bool highlightFocus: false
    property bool allowUICaching: true
    // The widget's lens help, over the whole widget; none while the text is
    // empty, so that a widget without one takes its clicks in lens-help mode.
    property string lenshelpCaption: caption
    property string lenshelpText: ""

    property int minContentHeight: OrvanStyle.defaultInitialContentHeight
    property int maxContentHeight: 1000000
    property int initialContentHeight: OrvanStyle.defaultInitialContentHeight
    property int widgetHeight: 0
    readonly property int minHeight: minContentHeight + OrvanStyle.widgetMinimizedHeight
    readonly property int maxHeight: maxContentHeight + OrvanStyle.widgetMinimizedHeight
    readonly property int initialHeight: Math.max(minContentHeight, initialContentHeight) + OrvanStyle.widgetMinimizedHeight
    property bool maximized: true
    property int maximizedHeight: initialHeight
    readonly property int maximizedContentHeight: (maximized ? widgetHeight : maximizedHeight) - OrvanStyle.widgetMinimizedHeight
    property bool maxHeightIsLazilyEnforced: false
    property int identifier: 0
    readonly property bool resizeable: maximized && minHeight < maxHeight
    readonly property bool validMaxHeight: minHeight <= maxHeight
    readonly property int parentSidebarId: widgetController ? widgetController.parentSidebarId : 255
    readonly property Item parentWhileDragging: widgetController && widgetController.gameWindowQuickItem
                                                ? widgetController.gameWindowQuickItem : widget
    readonly property bool validSidebarParent: parent !== null && parent.objectName === "sidebarLowerPane"

    // Dragging: free on both axes once the mouse went more than
    // dragStickTreshold pixels sideways.
    property bool allowFreeDrag: false
    property bool movingUp: false
    readonly property bool mouseDragActive: drag.active && pressed
    readonly property bool dragging: drag.active

    default property alias content: contentArea.data
    property alias customButtonContainerData: customButtons.data

    signal manuallyResizing()
    signal positionInSidebarChanged()

    property bool completed: false
    property real pressX: 0
    property real lastMouseY: 0
    // The resize in progress: where it started and the room below.
    property real resizeMouseYBefore: 0
    property int resizeHeightBefore: 0
    property int resizeRemainingHeight: 0

    width: OrvanStyle.sidebarWidth
    height: widgetHeight

    drag.target: widgetFrame
    drag.axis: allowFreeDrag ? Drag.XAndYAxis : Drag.YAxis
    drag.threshold: 1
    // Bounded to the item it is dragged over; before that unbounded, since a
    // drag starts only once the frame may move.
    readonly property bool frameDetached: widgetFrame.parent !== null && widgetFrame.parent !== widget
    drag.minimumX: frameDetached ? 0 : -100000
    drag.minimumY: frameDetached ? 0 : -100000
    drag.maximumX: frameDetached ? Math.max(0, widgetFrame.parent.width - width) : 100000
    drag.maximumY: frameDetached ? Math.max(0, widgetFrame.parent.height - height) : 100000

    function sidebarPane() {
        return validSidebarParent ? parent : null
    }

    function applyInitialContentHeight() {
        if (maximized) {
            if (initialHeight > widgetHeight)
                widgetHeight = initialHeight
        } else {
            maximizedHeight = initialHeight
            widgetHeight = OrvanStyle.widgetMinimizedHeight
        }
    }
    function maxHightFromShrinking() {
        return maximized ? Math.max(0, widgetHeight - minHeight) : 0
    }
    function tryShrink(amount) {
        var possible = maxHightFromShrinking()
        if (possible <= 0 || amount <= 0)
            return amount
        if (possible >= amount) {
            widgetHeight -= amount
            return 0
        }
        widgetHeight = minHeight
        return amount - possible
    }
    function tryClose(amount) {
        if (!widgetController)
            return amount
        // The sidebar's room closed it, not the player: its owner keeps it
        // in the stored layout. Its room is free at once, though its owner
        // deletes it only later: the widget leaves the pane's layout now.
        var freed = widgetHeight
        widgetController.closeForRoom(caption)
        visible = false
        return amount - freed
    }
    function tryExpandUpwards(amount) {
        var possible = validMaxHeight ? maxHeight - widgetHeight : amount
        if (possible <= 0 || !maximized || amount <= 0)
            return amount
        if (possible >= amount) {
            widgetHeight += amount
            return 0
        }
        widgetHeight = maxHeight
        return amount - possible
    }
    function requestMoveToSidebar(targetSidebar) {
        if (widgetController)
            widgetController.onRequestMoveToSidebar(targetSidebar)
    }
    function highlightFlash() {
        flashTimer.restart()
    }

    function maximizeNow() {
        var pane = sidebarPane()
        if (!pane) {
            widgetHeight = maximizedHeight
            return
        }
        var remaining = pane.remainingHeight
        var needed = maximizedHeight - widgetHeight - remaining
        widgetHeight = maximizedHeight
        if (needed > 0) {
            needed = tryShrink(needed)
            if (needed > 0)
                needed = pane.tryShrinkTaktikShrinkAllBeforeClose(needed, identifier)
        }
        if (widgetHeight < maximizedHeight && needed < 0)
            widgetHeight += Math.min(-needed, maximizedHeight - widgetHeight)
    }

    function tryChangeHeightTo(requested) {
        var delta = requested - widgetHeight
        var upper = maxHeightIsLazilyEnforced ? Math.max(widgetHeight, maxHeight) : maxHeight
        requested = Math.max(requested, minHeight)
        if (validMaxHeight)
            requested = Math.min(requested, upper)
        if (requested === widgetHeight)
            return
        if (maxHeightIsLazilyEnforced && widgetHeight > maxHeight && delta > 0)
            return
        var change = requested - widgetHeight
        var pane = sidebarPane()
        if (change > 0) {
            var notObtained = 0
            if (resizeRemainingHeight < change) {
                notObtained = pane ? pane.tryShrinkLowerWidgets(identifier, change - resizeRemainingHeight)
                                   : change - resizeRemainingHeight
                resizeRemainingHeight = 0
            } else {
                resizeRemainingHeight -= change
            }
            change = Math.max(0, change - notObtained)
            widgetHeight += change
        } else {
            widgetHeight += change
            if (pane)
                resizeRemainingHeight += pane.tryExpantLowerWidgets(identifier, -change)
        }
    }

    function beginResize(area, mouse) {
        resizeMouseYBefore = area.mapToItem(null, mouse.x, mouse.y).y
        resizeHeightBefore = widgetHeight
        var pane = sidebarPane()
        resizeRemainingHeight = pane ? Math.max(0, pane.remainingHeight) : 0
        if (widgetController)
            widgetController.setCursorToResizeVertical(true)
        manuallyResizing()
    }
    function stepResize(area, mouse) {
        tryChangeHeightTo(resizeHeightBefore + area.mapToItem(null, mouse.x, mouse.y).y - resizeMouseYBefore)
        manuallyResizing()
    }

    // The neighbour swaps with the dragged widget only when it enters the
    // half that faces away from it.
    function swapWidgetsPostionWith(source, upwards) {
        if (!source || source === widget || source.identifier === undefined)
            return
        var upper = source.identifier < identifier ? source : widget
        var lower = upper === source ? widget : source
        var neighbours = Math.abs((upper.y + upper.height) - lower.y) <= 1
        var swap = (source.allowFreeDrag && !neighbours)
                || (neighbours && ((upwards && identifier < source.identifier)
                                   || (!upwards && identifier > source.identifier)))
        if (!swap)
            return
        var own = identifier
        identifier = source.identifier
        source.identifier = own
        positionInSidebarChanged()
    }

    Component.onCompleted: {
        widgetHeight = minHeight
        completed = true
        if (showHighlightFlash)
            highlightFlash()
    }

    onMaximizedChanged: {
        if (!completed)
            return
        if (maximized) {
            maximizeNow()
        } else {
            maximizedHeight = widgetHeight
            widgetHeight = OrvanStyle.widgetMinimizedHeight
        }
    }
    onMinHeightChanged: {
        if (!completed || !maximized || minHeight <= widgetHeight)
            return
        var pane = sidebarPane()
        var shortfall = minHeight - widgetHeight
        if (pane && shortfall > pane.remainingHeight)
            pane.tryShrinkTaktikShrinkAllBeforeClose(shortfall, identifier)
        widgetHeight = minHeight
    }
    onMaxHeightChanged: {
        if (completed && !maxHeightIsLazilyEnforced && maxHeight < widgetHeight)
            widgetHeight = maxHeight
    }
    onMouseDragActiveChanged: if (widgetController) widgetController.onSetDragActive(mouseDragActive)

    onPressed: {
        pressX = mouse.x
        lastMouseY = mouse.y
        allowFreeDrag = false
    }
    onPositionChanged: {
        if (!pressed)
            return
        if (Math.abs(mouse.x - pressX) > OrvanStyle.dragStickTreshold)
            allowFreeDrag = true
        if (mouse.y < lastMouseY)
            movingUp = true
        else if (mouse.y > lastMouseY)
            movingUp = false
        lastMouseY = mouse.y
    }
    onReleased: {
        if (widgetFrame.Drag.active)
            widgetFrame.Drag.drop()
    }
    onDoubleClicked: if (mouse.y <= OrvanStyle.widgetHeaderLineHeight) maximized = !maximized

    drag.onActiveChanged: {
        if (drag.active) {
            returnAnimation.stop()
            var target = widget.parentWhileDragging
            var position = widgetFrame.mapToItem(target, 0, 0)
            widgetFrame.parent = target
            widgetFrame.x = position.x
            widgetFrame.y = position.y
            widgetFrame.z = 999
        } else {
            returnTimer.restart()
        }
    }

    Timer {
        id: returnTimer
        interval: 2
        onTriggered: {
            var slot = widget.mapToItem(widgetFrame.parent, 0, 0)
            returnAnimation.toX = slot.x
            returnAnimation.toY = slot.y
            returnAnimation.restart()
        }
    }
    ParallelAnimation {
        id: returnAnimation
        property real toX: 0
        property real toY: 0
        NumberAnimation { target: widgetFrame; property: "x"; to: returnAnimation.toX; duration: 100; easing.type: Easing.OutCubic }
        NumberAnimation { target: widgetFrame; property: "y"; to: returnAnimation.toY; duration: 100; easing.type: Easing.OutCubic }
        onFinished: {
            widgetFrame.parent = widget
            widgetFrame.x = 0
            widgetFrame.y = 0
            widgetFrame.z = 0
        }
    }
    Timer {
        id: flashTimer
        interval: 250
    }

    // Reordering inside the sidebar: the upper and lower half of this widget.
    DropArea {
        objectName: "widgetUpperDropArea"
        width: parent.width
        height: Math.floor(parent.height / 2)
        keys: [OrvanStyle.dragKeyWidgetInternal.arg(widget.parentSidebarId)]
        enabled: !widget.dragging
        onEntered: widget.swapWidgetsPostionWith(drag.source, true)
    }
    DropArea {
        objectName: "widgetLowerDropArea"
        y: Math.floor(parent.height / 2)
        width: parent.width
        height: Math.ceil(parent.height / 2)
        keys: [OrvanStyle.dragKeyWidgetInternal.arg(widget.parentSidebarId)]
        enabled: !widget.dragging
        onEntered: widget.swapWidgetsPostionWith(drag.source, false)
    }

    Item {
        id: widgetFrame
        objectName: "widgetFrame"
        width: widget.width
        height: widget.height

        Drag.active: widget.drag.active
        Drag.source: widget
        Drag.keys: [OrvanStyle.dragKeyWidgetInternal.arg(widget.parentSidebarId), OrvanStyle.dragKeyWidgetSidebar]
        Drag.hotSpot.x: Math.ceil(width / 2)
        Drag.hotSpot.y: widget.allowFreeDrag ? Math.ceil(height / 2) : (widget.movingUp ? 1 : height - 1)

        Rectangle {
            anchors.fill: parent
            color: OrvanStyle.widgetBackgroundColor
            border.color: widget.highlightFocus || flashTimer.running ? "white" : OrvanStyle.sidebarFrameColor
            border.width: widget.highlightFocus || flashTimer.running ? 2 : 1
        }

        Rectangle {
            id: header
            objectName: "widgetHeader"
            width: parent.width
            height: OrvanStyle.widgetHeaderLineHeight
            color: OrvanStyle.widgetHeaderColor

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Image {
                    width: 12
                    height: 12
                    source: widget.picSource
                    visible: widget.picSource != ""
                }
                Text {
                    objectName: "widgetCaption"
                    text: widget.caption
                    textFormat: Text.PlainText
                    color: widget.highlightCaption ? "#ffd060" : OrvanStyle.lightTextColor
                    font.pixelSize: 10
                    font.bold: widget.highlightCaption
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Row { id: customButtons; spacing: 2 }
                SidebarWidgetHeaderButton {
                    objectName: "levelUpButton"
                    visible: widget.levelUpButtonVisible
                    glyph: "\u2191"
                    tooltip: qsTrId("container_up_tooltip")
                    onClicked: if (widget.widgetController) widget.widgetController.onLevelUpClicked()
                }
                SidebarWidgetHeaderButton {
                    objectName: "minimizeButton"
                    visible: widget.maximized
                    glyph: "\u2013"
                    tooltip: qsTrId("widget_max_min_tooltip")
                    onClicked: widget.maximized = false
                }
                SidebarWidgetHeaderButton {
                    objectName: "maximizeButton"
                    visible: !widget.maximized
                    glyph: "+"
                    tooltip: qsTrId("widget_max_min_tooltip")
                    onClicked: widget.maximized = true
                }
                SidebarWidgetHeaderButton {
                    objectName: "closeButton"
                    glyph: "\u00d7"
                    tooltip: qsTrId("close_widget_tooltip")
                    onClicked: if (widget.widgetController) widget.widgetController.onCloseClicked()
                }
            }
        }

        Item {
            id: contentArea
            objectName: "widgetContent"
            x: OrvanStyle.widgetBorderWidth
            y: OrvanStyle.widgetHeaderLineHeight
            width: parent.width - 2 * OrvanStyle.widgetBorderWidth
            height: Math.max(0, widget.widgetHeight - OrvanStyle.widgetMinimizedHeight)
            visible: widget.maximized
            clip: true
        }

        // The bottom border and the grip at the lower left resize.
        MouseArea {
            id: resizeStrip
            objectName: "widgetResizeStrip"
            y: parent.height - OrvanStyle.widgetBorderWidth
            width: parent.width
            height: OrvanStyle.widgetBorderWidth
            enabled: widget.resizeable
            hoverEnabled: true
            onEntered: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(true)
            onExited: if (!pressed && widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
            onPressed: widget.beginResize(resizeStrip, mouse)
            onPositionChanged: if (pressed) widget.stepResize(resizeStrip, mouse)
            onReleased: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
        }
        MouseArea {
            id: resizeGrip
            objectName: "widgetResizeGrip"
            y: parent.height - 8
            width: 8
            height: 8
            enabled: widget.resizeable
            hoverEnabled: true
            onEntered: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(true)
            onExited: if (!pressed && widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
            onPressed: widget.beginResize(resizeGrip, mouse)
            onPositionChanged: if (pressed) widget.stepResize(resizeGrip, mouse)
            onReleased: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: OrvanStyle.sidebarFrameColor
                visible: widget.resizeable
            }
        }

        // Last, so that it lies over the header, the content and their hover
        // areas while the lens-help mode is on.
        Loader {
            objectName: "widgetLenshelp"
            anchors.fill: parent
            active: widget.lenshelpText !== ""
            sourceComponent: Lenshelp {
                caption: widget.lenshelpCaption
                content: widget.lenshelpText
            }
        }
    }
}
