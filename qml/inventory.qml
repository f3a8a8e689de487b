import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The inventory and status panel (TPlayerInventoryAndStatusController): the
// equipment slots in three columns, soul points and capacity, the blessing
// and store-inbox buttons, the state icons, the stop button and the combat
// controls. Minimised it keeps capacity, soul points, the combat controls
// and a drop area that takes an object to any inventory slot.
OrvanSidebarPanel {
    id: root

    property var inventoryContainerSlotsModel: []
    readonly property bool minimized: state === "MINIMIZED"
    property real lastCapacityWarning: 0

    signal slotClicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal slotEntered(int SlotID)
    signal slotExited(int SlotID)
    signal slotStartDrag(int SlotID, QtObject Source)
    signal slotDragDropped(int SlotID)
    signal slotTargetSelected(int SlotID)
    signal stopClicked()
    signal showCapacityWarningTooltip()
    signal resetCapacityWarningTooltip()

    lenshelpCaption: qsTrId("inventory_lenshelp_caption")
    lenshelpText: qsTrId("inventory_lenshelp")

    function slotAt(index) {
        return inventoryContainerSlotsModel && index < inventoryContainerSlotsModel.length
               ? inventoryContainerSlotsModel[index] : null
    }

    states: State { name: "MINIMIZED" }
    onStateChanged: if (panelController) panelController.inventoryMinimized = (state === "MINIMIZED")
    Connections {
        target: root.panelController
        function onInventoryMinimizedChanged() {
            root.state = root.panelController.inventoryMinimized ? "MINIMIZED" : ""
        }
        function onShowCapacityWarning() { root.showCapacityWarningTooltip() }
        function onGamesessionDisconnected() { root.resetCapacityWarningTooltip() }
    }
    onShowCapacityWarningTooltip: {
        var now = Date.now()
        if (now - lastCapacityWarning <= 120000)
            return
        lastCapacityWarning = now
        capacityWarning.text = qsTrId("inventory_capacity_warning1")
        capacityWarning.visible = true
    }
    onResetCapacityWarningTooltip: {
        lastCapacityWarning = 0
        capacityWarning.visible = false
    }

    component InventorySlot: Item {
        id: slot
        property int slotIndex: 0
        readonly property QtObject slotObject: root.slotAt(slotIndex)
        objectName: "inventorySlot" + slotIndex
        width: 32
        height: 32
        Image {
            anchors.fill: parent
            visible: !slot.slotObject || slot.slotObject.objectID === 0
            source: slot.slotObject ? slot.slotObject.backgroundImage : ""
        }
        ContainerSlot {
            objectName: "inventoryContainerSlot"
            anchors.fill: parent
            color: "transparent"
            border.color: dragOver ? "#ffffff"
                          : root.panelController && root.panelController.adventurersBlessing ? "#d4af37" : "#3a4656"
            dropsWhenEmpty: true
            slotId: slot.slotIndex
            tutorialMarkerId: slot.slotObject ? slot.slotObject.tutorialMarkerID : 0
            typeID: slot.slotObject ? slot.slotObject.objectID : 0
            cumulativeCount: slot.slotObject ? slot.slotObject.objectCount : 0
            alternativeSlotString: slot.slotObject ? slot.slotObject.text : ""
            liquideType: slot.slotObject ? slot.slotObject.liquidType : 0
            hookDirection: slot.slotObject ? slot.slotObject.hookDirection : 0
            managedContainerTooltip: slot.slotObject ? slot.slotObject.managedContainerTooltip : ""
            upgradeTier: slot.slotObject ? slot.slotObject.upgradeTier : 0
            decoItemObjectID: slot.slotObject ? slot.slotObject.decoItemObjectID : 0
            onClicked: root.slotClicked(slot.slotIndex, mouseButton, modifiers)
            onEntered: root.slotEntered(slot.slotIndex)
            onExited: root.slotExited(slot.slotIndex)
            onStartDrag: root.slotStartDrag(slot.slotIndex, source)
            onDropped: root.slotDragDropped(slot.slotIndex)
            onTargetSelected: root.slotTargetSelected(slot.slotIndex)
        }
    }

    Item {
        id: full
        objectName: "inventoryFull"
        visible: !root.minimized
        width: parent.width
        height: 142
        Row {
            id: slotColumns
            x: 2
            spacing: 4
            Column {
                spacing: 2
                Repeater { model: [2, 6, 9]; delegate: InventorySlot { slotIndex: modelData } }
                Rectangle {
                    objectName: "soulpointsBox"
                    width: 32; height: 20; color: "#202a36"; border.color: "#3a4656"
                    Column {
                        anchors.centerIn: parent
                        Text { text: qsTrId("inventory_soulpoints"); color: "#a0a0a0"; font.pixelSize: 8 }
                        Text { text: root.panelController ? root.panelController.soulpoints : 0; color: OrvanStyle.textColor; font.pixelSize: 9 }
                    }
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_soulpoints_tooltip") }
                }
            }
            Column {
                spacing: 2
                Repeater { model: [1, 4, 7, 8]; delegate: InventorySlot { slotIndex: modelData } }
            }
            Column {
                spacing: 2
                Repeater { model: [3, 5, 10]; delegate: InventorySlot { slotIndex: modelData } }
                Rectangle {
                    id: capacityBox
                    objectName: "capacityBox"
                    width: 32; height: 20; color: "#202a36"; border.color: "#3a4656"
                    Column {
                        anchors.centerIn: parent
                        Text { text: qsTrId("inventory_capacity"); color: "#a0a0a0"; font.pixelSize: 8 }
                        Text {
                            objectName: "capacityText"
                            text: root.panelController ? root.panelController.capacity : 0
                            color: !root.panelController ? OrvanStyle.textColor
                                   : root.panelController.hasZeroCapacity ? "#8a8a8a"
                                   : root.panelController.hasCapacityBoost ? "#44ad25" : OrvanStyle.textColor
                            font.pixelSize: 9
                        }
                    }
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_capacity_tooltip") }
                }
            }
        }
        Rectangle {
            objectName: "minimizeButton"
            anchors { left: slotColumns.right; leftMargin: 1; top: parent.top }
            width: 12; height: 12; color: OrvanStyle.widgetButtonColor; border.color: OrvanStyle.borderColor
            Text { anchors.centerIn: parent; text: "\u2212"; color: OrvanStyle.textColor; font.pixelSize: 9 }
            MouseArea { anchors.fill: parent; onClicked: root.state = "MINIMIZED" }
            ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_minimize_inventory_tooltip") }
        }
        OrvanToolTipBackground {
            id: capacityWarning
            property alias text: warningText.text
            objectName: "capacityWarning"
            visible: false
            z: 5
            anchors { left: slotColumns.left; top: slotColumns.bottom }
            width: warningText.width + 8; height: warningText.implicitHeight + 6
            OrvanToolTipText {
                id: warningText
                x: 4; y: 3
                font.pixelSize: 10
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (warningText.text === qsTrId("inventory_capacity_warning1"))
                        warningText.text = qsTrId("inventory_capacity_warning2")
                    else
                        capacityWarning.visible = false
                }
            }
        }
    }
    Item {
        objectName: "inventoryMinimized"
        visible: root.minimized
        width: 46
        height: 42
        OrvanObjectDropArea {
            id: minimizedDrop
            objectName: "minimizedDropArea"
            property bool dragOver: false
            anchors.fill: parent
            onEntered: dragOver = true
            onExited: dragOver = false
            onDropped: {
                dragOver = false
                root.slotDragDropped(0)
            }
            Rectangle { anchors.fill: parent; color: "transparent"; border.color: minimizedDrop.dragOver ? "white" : "transparent" }
        }
        Column {
            x: 2
            Text { text: root.panelController ? root.panelController.capacity : 0; color: OrvanStyle.textColor; font.pixelSize: 9 }
            Text { text: root.panelController ? root.panelController.soulpoints : 0; color: OrvanStyle.textColor; font.pixelSize: 9 }
        }
        Rectangle {
            objectName: "maximizeButton"
            anchors { right: parent.right; top: parent.top }
            width: 12; height: 12; color: OrvanStyle.widgetButtonColor; border.color: OrvanStyle.borderColor
            Text { anchors.centerIn: parent; text: "+"; color: OrvanStyle.textColor; font.pixelSize: 9 }
            MouseArea { anchors.fill: parent; onClicked: root.state = "" }
            ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_maximize_inventory_tooltip") }
        }
        // The combat controls' expert mode, whose own button the small
        // panel hides.
        // Says what it is also while the combat controls disable it.
        ControlHoverHolder {
            objectName: "expertButtonHolder"
            anchors { right: parent.right; bottom: parent.bottom }
            Rectangle {
                objectName: "expertButton"
                width: 12; height: 12
                enabled: combatControls.expertEnabled
                opacity: enabled ? 1 : 0.4
                color: combatControls.expertMode ? "#5a7090" : OrvanStyle.widgetButtonColor
                border.color: OrvanStyle.borderColor
                Text { anchors.centerIn: parent; text: "\u2605"; color: OrvanStyle.textColor; font.pixelSize: 8 }
                MouseArea { anchors.fill: parent; onClicked: combatControls.expertMode = !combatControls.expertMode }
            }
            ToolTipArea { objectName: "expertButtonTooltip"; acceptedButtons: Qt.NoButton; text: qsTrId("inventory_expert_button_tooltip") }
        }
    }
    Item {
        id: rightSide
        x: root.minimized ? 48 : parent.width - width
        width: root.minimized ? 112 : 42
        height: root.minimized ? 42 : 142
        Column {
            spacing: 2
            StatesBar {
                objectName: "inventoryStatesBar"
                width: root.minimized ? 108 : 42
                height: 13
                playerStatesList: root.panelController ? root.panelController.playerStates : []
            }
            Row {
                spacing: 2
                Image {
                    objectName: "blessingButton"
                    source: "/images/blessings/button-blessings-" + (root.panelController ? root.panelController.blessingButtonColor : "grey")
                            + (blessingArea.pressed ? "-pressed.png" : "-idle.png")
                    MouseArea {
                        id: blessingArea
                        anchors.fill: parent
                        onClicked: if (root.panelController) root.panelController.onBlessingsButtonClicked()
                    }
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: root.panelController ? root.panelController.blessings : "" }
                }
                Image {
                    objectName: "storeInboxButton"
                    source: "/images/inventory-store-inbox.png"
                    width: 10; height: 14
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (root.panelController) root.panelController.onStoreInboxButtonClicked()
                    }
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_store_inbox_button_tooltip") }
                }
            }
            Rectangle {
                objectName: "stopButton"
                width: 42; height: 14; color: stopArea.pressed ? "#40506a" : OrvanStyle.widgetButtonColor; border.color: OrvanStyle.borderColor
                Text { anchors.centerIn: parent; text: qsTrId("inventory_stop_button"); color: OrvanStyle.textColor; font.pixelSize: 9 }
                MouseArea { id: stopArea; anchors.fill: parent; onClicked: root.stopClicked() }
                ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("inventory_stop_tooltip") }
            }
            CombatControls {
                id: combatControls
                objectName: "combatControls"
                controller: root.panelController
                compact: root.minimized
            }
        }
    }
}
