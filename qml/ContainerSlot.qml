import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One cell of a container window's grid: the object of one row of the slot
// model with its count, markers and loot values. Mouse input and drops are
// forwarded to the grid, which knows the window's signals.
Rectangle {
    id: cell

    property int slotId: -1
    property int tutorialMarkerId: 0
    property bool isUpdatable: true
    property bool dragOver: false
    // Container windows drop on an empty cell through their grid; the
    // inventory's slots take drops whether they hold something or not.
    property bool dropsWhenEmpty: false
    readonly property bool occupied: typeID > 0

    // The model's roles.
    property int typeID: 0
    property int cumulativeCount: 0
    property string countString: ""
    property string alternativeSlotString: ""
    property int liquideType: 0
    property int hookDirection: 0
    property string framePicture: ""
    property string lootvalueImageSourceUnderItem: ""
    property string lootvalueImageSourceOverItem: ""
    property string managedContainerTooltip: ""
    property int upgradeTier: 0
    property int decoItemObjectID: 0

    signal clicked(int mouseButton, int modifiers)
    signal startDrag(QtObject source)
    signal dropped()
    signal entered()
    signal exited()

    width: 34
    height: 34
    color: OrvanStyle.fieldBackgroundColor
    border.width: 1
    border.color: dragOver ? (isUpdatable ? "#ffffff" : "#ff0000") : "#3a4a5a"

    // A slot picture (a resource path such as "/images/containerslot.png"),
    // which the one-pixel-border provider stretches to the slot's size; asked
    // for only once the slot has one. Inside the border, which marks a drag
    // over the slot.
    Image {
        objectName: "slotFrame"
        anchors.fill: parent
        anchors.margins: cell.dragOver ? 1 : 0
        visible: cell.framePicture !== ""
        sourceSize: Qt.size(width, height)
        source: visible && width > 0 && height > 0 ? "image://optimized1pixelborderimage/" + cell.framePicture : ""
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        source: cell.lootvalueImageSourceUnderItem
        visible: source != ""
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "slotObject"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: cell.occupied
        typeid: cell.typeID
        cumulativeCount: cell.cumulativeCount
        liquidType: cell.liquideType
        hookDirection: cell.hookDirection
        decoItemObjectID: cell.decoItemObjectID
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        source: cell.lootvalueImageSourceOverItem
        visible: source != ""
    }
    Rectangle {
        objectName: "managedMarker"
        visible: cell.managedContainerTooltip !== "" || cell.decoItemObjectID > 0
        anchors { left: parent.left; top: parent.top; margins: 2 }
        width: 6
        height: 6
        radius: 3
        color: cell.decoItemObjectID > 0 ? "#d0a040" : "#40c060"
        ToolTip.visible: markerArea.pointerOver
        ToolTip.text: cell.decoItemObjectID > 0 ? qsTrId("container_slot_wrappeditem_marker_tooltip")
                                                : cell.managedContainerTooltip
        PointerHoverArea {
            id: markerArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    Image {
        objectName: "tier"
        visible: cell.upgradeTier > 0
        anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
        width: 9
        height: 9
        source: cell.upgradeTier > 0 ? "image://upgrade-tiers/" + (cell.upgradeTier - 1) : ""
    }
    Text {
        objectName: "count"
        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
        text: cell.alternativeSlotString !== "" ? cell.alternativeSlotString
                                                : (cell.cumulativeCount > 1 ? cell.countString : "")
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 10
    }
    // Only a marked slot holds a marker: the tutorial overlay follows every
    // live marker and lets input through each one, hidden or not.
    Loader {
        anchors.fill: parent
        active: cell.tutorialMarkerId > 0
        sourceComponent: OrvanTutorialMarkerTemplate {
            markerID: cell.tutorialMarkerId
        }
    }

    MouseArea {
        id: area
        objectName: "slotMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        hoverEnabled: true

        property point pressPoint: Qt.point(0, 0)
        property bool dragStarted: false
        property bool bothPressed: false

        onEntered: cell.entered()
        onExited: cell.exited()
        onPressed: {
            pressPoint = Qt.point(mouse.x, mouse.y)
            dragStarted = false
            if ((pressedButtons & Qt.LeftButton) && (pressedButtons & Qt.RightButton))
                bothPressed = true
        }
        onPositionChanged: {
            if (!pressed || dragStarted || !(pressedButtons & Qt.LeftButton))
                return
            if (Math.abs(mouse.x - pressPoint.x) < 4 && Math.abs(mouse.y - pressPoint.y) < 4)
                return
            dragStarted = true
            cell.startDrag(cell)
        }
        onReleased: {
            if (dragStarted || pressedButtons !== Qt.NoButton)
                return
            if (bothPressed) {
                bothPressed = false
                cell.clicked(Qt.MiddleButton, Qt.NoModifier)
                return
            }
            cell.clicked(mouse.button, mouse.modifiers)
        }
    }
    OrvanObjectDropArea {
        objectName: "slotDropArea"
        anchors.fill: parent
        enabled: cell.occupied || cell.dropsWhenEmpty
        onEntered: cell.dragOver = true
        onExited: cell.dragOver = false
        onDropped: {
            cell.dragOver = false
            cell.dropped()
        }
    }
    OrvanTargetSelection {
        anchors.fill: parent
        onTargetSelected: cell.targetSelected()
    }
    signal targetSelected()
}
