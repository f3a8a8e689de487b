import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The root of every fixed sidebar panel's QML. Panels are only reordered:
// dragged up or down inside the panel pane, they swap rows with the
// neighbour whose far half they enter. The controller
// (TSidebarPanelControllerBase) sets "panelController".
MouseArea {
    id: panel

    property alias panelController: contentFrame.controller
    property int identifier: 0
    property int extraContentPixel: 0
    property bool allowUICaching: true
    // The panel's lens help, over the whole panel.
    property string lenshelpCaption: ""
    property string lenshelpText: ""
    property bool movingUp: false
    property real lastMouseY: 0
    readonly property bool dragging: drag.active

    default property alias content: contentItem.data

    signal positionInSidebarChanged()
    signal rightClicked()

    width: OrvanStyle.sidebarWidth - 2 * OrvanStyle.sideBarPanelPaneBorderWidth
    height: contentItem.childrenRect.height + 4 + OrvanStyle.sideBarPanelVerticalDistance

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    drag.target: contentFrame
    drag.axis: Drag.YAxis
    drag.threshold: 1
    // Bounded to the panel pane while dragged; before that unbounded, since
    // a drag starts only once the frame may move.
    readonly property bool frameDetached: contentFrame.parent !== null && contentFrame.parent !== panel
    drag.minimumY: frameDetached ? 0 : -100000
    drag.maximumY: frameDetached ? Math.max(0, contentFrame.parent.height - height) : 100000

    function swapPanelsPostionWith(source, upwards) {
        if (!source || source === panel || source.identifier === undefined)
            return
        var upper = source.identifier < identifier ? source : panel
        var lower = upper === source ? panel : source
        if (Math.abs((upper.y + upper.height) - lower.y) > 1)
            return
        if (!((upwards && identifier < source.identifier) || (!upwards && identifier > source.identifier)))
            return
        var own = identifier
        identifier = source.identifier
        source.identifier = own
        positionInSidebarChanged()
    }

    onPressed: lastMouseY = mouse.y
    onClicked: if (mouse.button === Qt.RightButton) rightClicked()
    onPositionChanged: {
        if (mouse.y < lastMouseY)
            movingUp = true
        else if (mouse.y > lastMouseY)
            movingUp = false
        lastMouseY = mouse.y
    }
    onReleased: if (contentFrame.Drag.active) contentFrame.Drag.drop()

    drag.onActiveChanged: {
        if (drag.active) {
            slideBack.stop()
            // Over the panel pane's wrapper, the parent of the panel grid.
            var target = panel.parent && panel.parent.parent ? panel.parent.parent : panel
            var position = contentFrame.mapToItem(target, 0, 0)
            contentFrame.parent = target
            contentFrame.x = position.x
            contentFrame.y = position.y
            contentFrame.z = 999
        } else {
            var from = contentFrame.mapToItem(panel, 0, 0)
            contentFrame.parent = panel
            contentFrame.x = 0
            contentFrame.z = 0
            contentFrame.y = from.y
            slideBack.restart()
        }
    }
    NumberAnimation {
        id: slideBack
        target: contentFrame
        property: "y"
        to: 0
        duration: 50
        easing.type: Easing.OutQuad
    }

    DropArea {
        objectName: "panelUpperDropArea"
        width: parent.width
        height: Math.floor(parent.height / 2)
        keys: [OrvanStyle.dragKeySidebarPanel]
        enabled: !panel.dragging
        onEntered: panel.swapPanelsPostionWith(drag.source, true)
    }
    DropArea {
        objectName: "panelLowerDropArea"
        y: Math.floor(parent.height / 2)
        width: parent.width
        height: Math.ceil(parent.height / 2)
        keys: [OrvanStyle.dragKeySidebarPanel]
        enabled: !panel.dragging
        onEntered: panel.swapPanelsPostionWith(drag.source, false)
    }

    Item {
        id: contentFrame
        objectName: "panelContentFrame"
        property QtObject controller: null
        width: panel.width
        height: panel.height

        Drag.active: panel.drag.active
        Drag.source: panel
        Drag.keys: [OrvanStyle.dragKeySidebarPanel]
        Drag.hotSpot.x: Math.ceil(width / 2)
        Drag.hotSpot.y: panel.movingUp ? 1 : height - 1

        // The tiled background shown behind a panel on the move.
        Rectangle {
            anchors.fill: parent
            color: OrvanStyle.sidebarBackgroundColor
            visible: panel.dragging
        }
        Lenshelp {
            anchors.fill: parent
            caption: panel.lenshelpCaption
            content: panel.lenshelpText
        }
        Item {
            id: contentItem
            x: OrvanStyle.sideBarPanelHorizontalBorderDistance - panel.extraContentPixel
            y: 2 - panel.extraContentPixel
            width: parent.width - 2 * x
        }
    }
}
